// ktxusb over the sim backend against an in-process SimServer in a per-test folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "EchoEngine.h"
#include "ktxusb.h"
#include "platform/usbdriver/UsbDriver.h"
#include "printersim/SimServer.h"

class SimTransport : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvsim-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        m_dir = m_root;
        setenv("ORVANT_USB_SIM", m_dir.c_str(), 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "3000", 1);
        ASSERT_TRUE(usbdriver::SelectBackend("sim"));
    }
    void TearDown() override {
        for (int slot = 0; slot < 128; ++slot) Ktxusb_Close(slot);
        m_server.reset();
        std::filesystem::remove_all(m_root);
    }
    // Starts the server with echo engines of the given serials; returns the first engine.
    EchoEngine* Start(std::vector<std::string> serials) {
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        EchoEngine* first = nullptr;
        for (auto& s : serials) {
            auto e = std::make_unique<EchoEngine>(s);
            if (!first) first = e.get();
            engines.push_back(std::move(e));
        }
        m_server = std::make_unique<printersim::SimServer>(m_dir, std::move(engines));
        return first;
    }
    // Waits (bounded) until the device logged at least n transfers.
    bool WaitForLog(size_t n) {
        for (int i = 0; i < 1000; ++i) {
            if (m_server->byteLog().size() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    static int32_t OpenPrinter() {
        return Ktxusb_Open_mask(KTXUSB_MATCH_VENDOR | KTXUSB_MATCH_PRODUCT, 0, 0, 0x2A5B, 0x0104, 0);
    }

    std::filesystem::path m_root;  // removed after the test
    std::filesystem::path m_dir;   // the simulators' folder, m_root or below it
    std::unique_ptr<printersim::SimServer> m_server;
};

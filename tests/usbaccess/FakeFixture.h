// ktxusb against the fake driver backend: devices defined here, every control recorded.
#pragma once

#include <gtest/gtest.h>

#include "ktxusb.h"
#include "platform/usbdriver/FakeUsb.h"
#include "platform/usbdriver/UsbDriver.h"

namespace fake = usbdriver::fake;

inline constexpr uint16_t kVid = 0x2A5B;
inline constexpr uint16_t kPid = 0x0104;

class KtxusbFake : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(usbdriver::SelectBackend("fake"));
        fake::Reset();
    }
    void TearDown() override {
        // Closing all 128 slots, the unopened ones included, lets a test end early without leaking
        // an open device into the count check that follows.
        for (int slot = 0; slot < 128; ++slot) Ktxusb_Close(slot);
        EXPECT_EQ(fake::OpenDeviceCount(), 0);
        fake::Reset();
    }
    static int AddPrinter(const std::string& serial, uint16_t pid = kPid) {
        return fake::AddDevice(fake::MakePrinter(kVid, pid, serial));
    }
    // The mask leaves the serial out, so two printers added with one product id cannot be told
    // apart here.
    static int32_t OpenById(uint16_t pid = kPid) {
        return Ktxusb_Open_mask(KTXUSB_MATCH_VENDOR | KTXUSB_MATCH_PRODUCT, 0, 0, kVid, pid, 0);
    }
};

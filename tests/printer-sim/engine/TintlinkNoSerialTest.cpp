// A simulated printer started without a serial number is found by the real Tintlink's scan and
// answers its name read, as the program's discovery needs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "printersim/SimServer.h"
#include "tintlink.h"

TEST(SimTintlinkNoSerial, AGeneratedSerialIsFoundByName) {
    char tmpl[] = "/tmp/orvsim-ns-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    setenv("ORVANT_USB_SIM", dir.c_str(), 1);
    setenv("ORVANT_USB_TIMEOUT_MS", "3000", 1);
    {
        printersim::DeviceOptions o;
        o.family = "XQ";
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(printersim::makeEngine(o));
        const std::string product = engines.back()->identity().product;
        printersim::SimServer server(dir, std::move(engines));

        int32_t indices[16] = {};
        ASSERT_EQ(USBLibGetDeviceInfo(indices), 1);
        char name[32] = {};
        ASSERT_EQ(USBLibGetDeviceName(1, name), 1);
        EXPECT_EQ(name, product);
    }
    std::filesystem::remove_all(dir);
}

// The shared library as the program loads it: every export is there by name, and it works without
// a printer attached.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tintlink.h"

namespace {

// The names are strings looked up at run time, so an export that is renamed or hidden fails under
// its own name in the loop below.
const char* const kExports[] = {
    "USBLibGetDeviceInfo",
    "USBLibGetDeviceName",
    "USB_Open",
    "pcUSB_Open",
    "USB_Close",
    "pcUSB_Close",
    "USB_GetPrintArea",
    "USB_GetPrinterInfo",
    "USB_GetInkInfo",
    "USB_GetPaperInfo",
    "USB_GetHeadInfo",
    "USB_GetReviseParameter",
    "USB_GetErrorLog",
    "USB_GetErrorLog2",
    "USB_GetMainteLog",
    "USB_GetUseTotalParameter",
    "USB_GetHeadLog",
    "USB_GetMediaRegAdjParameter",
    "USB_SetPaperInfo",
    "USB_SetReviseParameter",
    "USB_SetMediaRegAdjParameter",
    "USB_SetSystemProgram",
    "USB_ExecVersionUp",
    "USB_CancelVersionUp",
    "USB_SetWarningInfo",
    "pcUSB_GetPrinterInfo",
    "pcUSB_GetInkInfo",
    "pcUSB_GetPaperInfo",
    "pcUSB_GetHeadInfo",
    "pcUSB_GetReviseParameter",
    "pcUSB_GetUseTotalParameter",
    "pcUSB_GetHeadLog",
    "pcUSB_GetTotalMainteLog",
    "pcUSB_GetMediaRegAdjParameter",
    "pcUSB_GetCurrent",
    "pcUSB_GetSensor",
    "pcUSB_GetClickChargeJobLog",
    "pcUSB_GetClickChargeTotalLog",
    "pcUSB_GetLargeLogList",
    "pcUSB_GetErrorLog",
    "pcUSB_GetMainteLog",
    "pcUSB_GetBulkData",
    "pcUSB_SetPaperInfo",
    "pcUSB_SetReviseParameter",
    "pcUSB_SetMediaRegAdjParameter",
    "pcUSB_SetHeadInfo",
    "pcUSB_SetHeadProduct",
    "pcUSB_GetDeviceDescriptor",
    "pcUSB_GetConfigurationDescriptor",
    "pcUSB_GetInterfaceDescriptor",
    "pcUSB_GetEndpointDescriptor",
    "pcUSB_GetStringDescriptor",
    "pcUSBLibOffline",
    "pcUSBLibOfflineZK",
    "pcUSBLibSpecial",
    "pcUSBLibInformation",
    "pcUSBLibMaintenance",
    "pcUSBLibMaintenanceXQ",
    "pcUSBLibMaintenanceZK",
    "pcUSBLibHeater",
    "pcUSBLibKeyInfo",
    "pcUSBLibGetStatus",
    "pcUSBLibClose",
    "USBLibOpen",
    "USBLibOpenGLN",
    "USBLibOpenXQ",
    "USBLibOpenXQ2",
    "USBLibOpenZK",
    "USBLibWrite",
    "USBLibWriteforBandWidth",
    "USBLibWriteZK",
    "USBLibGetStatus",
    "USBLibGetStatusZK",
    "USBLibAbortPrintJob",
    "USBLibClose",
    "pcUSBLibConvBitmapData",
};
// Pins the length of the list: adding or dropping a name without changing the number stops the
// build. A misspelt name still compiles and shows up only in the lookup.
static_assert(sizeof kExports / sizeof kExports[0] == 76);

TEST(TintlinkLibrary, ExportsEveryFunctionByName) {
    // /proc/self/exe links to the running test binary, so the library is taken from the binary's
    // own folder whatever the working directory is.
    const auto self = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libTintlink.so";
    // RTLD_NOW resolves every undefined function at load, so a missing dependency fails here and
    // not at some later call.
    void* lib = dlopen(self.c_str(), RTLD_NOW | RTLD_LOCAL);
    // This has to stop the test: in glibc a null handle means RTLD_DEFAULT, and dlsym would then
    // search the program's global scope instead of this library.
    ASSERT_NE(lib, nullptr) << dlerror();
    // EXPECT lets the loop run on, so one run reports all the missing names.
    for (const char* name : kExports) EXPECT_NE(dlsym(lib, name), nullptr) << name;
    // Internals stay hidden.
    EXPECT_EQ(dlsym(lib, "_ZN8tintlink15GetPrinterCountEv"), nullptr);
    dlclose(lib);
}

TEST(TintlinkLibrary, NoPrinterMeansNoDevices) {
    const auto dir =
        std::filesystem::path(::testing::TempDir()) / ("tintlink-empty-" + std::to_string(::getpid()));
    // The folder stays empty because no simulation server is started in it, which is what leaves
    // the library without a printer.
    std::filesystem::create_directories(dir);
    ::setenv("ORVANT_USB_SIM", dir.c_str(), 1);
    ::setenv("ORVANT_USB_BACKEND", "sim", 1);
    int32_t indices[16] = {};
    EXPECT_EQ(USBLibGetDeviceInfo(indices), 0);  // five scans, once
    // The record is filled with 7 so that the check after the failed USB_Open shows DEVICE_STATUS
    // was left as it was.
    UsbStatusRecord st{7, 7, 7, 7, 7, 7};
    EXPECT_EQ(USB_Open(1, &st), -1);
    EXPECT_EQ(st.DEVICE_STATUS, 7);
    uint16_t rows[7] = {9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(pcUSBLibConvBitmapData(1, 'A', 0, rows), 1);
    EXPECT_EQ(pcUSBLibConvBitmapData(17, 'A', 0, rows), 1);
    // Still 9 after both calls, so neither of them wrote to the first element.
    EXPECT_EQ(rows[0], 9);
    std::filesystem::remove_all(dir);
}

}  // namespace

// The shared library exports its 18 functions by name, and nothing else of ours leaks.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "ktxusb.h"

namespace {

// The table is kept in ordinal order, because a running counter is compared with each ordinal and
// at the end with KTXUSB_EXPORT_COUNT. A new export therefore needs its row at its own position
// and a higher count.
TEST(KtxusbExports, AllEighteenResolveByName) {
    struct Export {
        int ordinal;
        const char* name;
    } exports[] = {
        {KTXUSB_ORD_OPEN_MASK, "Ktxusb_Open_mask"},
        {KTXUSB_ORD_OPEN, "Ktxusb_Open"},
        {KTXUSB_ORD_CLOSE, "Ktxusb_Close"},
        {KTXUSB_ORD_OPEN_PIPE, "Ktxusb_OpenPipe"},
        {KTXUSB_ORD_CLASS_REQUEST, "Ktxusb_ClassRequest"},
        {KTXUSB_ORD_VENDOR_REQUEST, "Ktxusb_VendorRequest"},
        {KTXUSB_ORD_CHECK, "Ktxusb_Check"},
        {KTXUSB_ORD_RESET_PIPE, "Ktxusb_ResetPipe"},
        {KTXUSB_ORD_RESET_DEVICE, "Ktxusb_ResetDevice"},
        {KTXUSB_ORD_GET_DEVICE_DESCRIPTOR, "Ktxusb_GetDeviceDescriptor"},
        {KTXUSB_ORD_GET_CONFIGURATION_DESCRIPTOR, "Ktxusb_GetConfigurationDescriptor"},
        {KTXUSB_ORD_GET_STATUS_ENDPOINT, "Ktxusb_GetStatusEndpoint"},
        {KTXUSB_ORD_OPEN_PIPE_OVERLAPPED, "Ktxusb_OpenPipe_Overlapped"},
        {KTXUSB_ORD_ABORT_PIPE, "Ktxusb_AbortPipe"},
        {KTXUSB_ORD_GET_OTHER_SPEED_CONFIGURATION_DESCRIPTOR, "Ktxusb_GetOtherSpeedConfigurationDescriptor"},
        {KTXUSB_ORD_GET_DEVICE_QUALIFIER_DESCRIPTOR, "Ktxusb_GetDeviceQualifierDescriptor"},
        {KTXUSB_ORD_GET_STRING_DESCRIPTOR, "Ktxusb_GetStringDescriptor"},
        {KTXUSB_ORD_OPEN_SERIAL, "Ktxusb_Open_serial"},
    };
    // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails the load
    // here rather than at a first call.
    void* lib = dlopen(KTXUSB_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    int ordinal = 0;
    for (const Export& e : exports) {
        EXPECT_EQ(e.ordinal, ++ordinal);
        EXPECT_NE(dlsym(lib, e.name), nullptr) << e.name;
    }
    EXPECT_EQ(ordinal, KTXUSB_EXPORT_COUNT);
    // This is the mangled name of usbdriver::CreateFile, an internal C++ function that must stay
    // hidden. Its parameter types are part of the string, so a changed signature needs a changed
    // string.
    EXPECT_EQ(dlsym(lib, "_ZN9usbdriver10CreateFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEj"),
              nullptr);
    EXPECT_EQ(dlclose(lib), 0);
}

}  // namespace

// The driver core over the fake backend: handle kinds, the one-handle rule, stale pipe handles,
// time-outs and the backend setting.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/usbdriver/FakeUsb.h"
#include "platform/usbdriver/UsbDriver.h"

namespace {

using namespace usbdriver;

class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SelectBackend("fake"));
        fake::Reset();
        unsetenv("ORVANT_USB_TIMEOUT_MS");
        m_id = fake::AddDevice(fake::MakePrinter(0x2A5B, 0x0108, "G1", "VRQKT-1500"));
    }
    void TearDown() override {
        unsetenv("ORVANT_USB_TIMEOUT_MS");
        fake::Reset();
    }
    int m_id = -1;
};

TEST_F(Driver, EnumeratesOnlyThePrinterClass) {
    auto path = GetInterfacePath(kKtxusbInterfaceGuid, 0);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, fake::PathOf(m_id));
    EXPECT_FALSE(GetInterfacePath(kKtxusbInterfaceGuid, 1));
    const Guid other = {0x7A3F19C2, 0x5E84, 0x4B0D, {0xA6, 0xC1, 0x2D, 0x9E, 0x80, 0xF4, 0xB3, 0x58}};
    EXPECT_FALSE(GetInterfacePath(other, 0));
}

TEST_F(Driver, OneHandlePerDeviceAndPipesOnlyOfOpenDevices) {
    const std::string path = fake::PathOf(m_id);
    EXPECT_EQ(CreateFile(path + "\\i000p001"), kInvalidHandle);  // device not open here
    const int device = CreateFile(path);
    ASSERT_GE(device, 0);
    EXPECT_EQ(CreateFile(path), kInvalidHandle);
    EXPECT_EQ(errno, EBUSY);
    EXPECT_EQ(CreateFile("\\\\?\\fake#none"), kInvalidHandle);
    EXPECT_EQ(errno, ENOENT);

    const int pipe = CreateFile(path + "\\i000p001");
    ASSERT_GE(pipe, 0);
    // Device controls on a pipe handle and pipe controls on a device handle are refused.
    uint8_t value[4];
    EXPECT_FALSE(DeviceIoControl(pipe, IOCTL_KTXUSB_CHECK, nullptr, 0, value, 4, nullptr));
    EXPECT_FALSE(DeviceIoControl(device, IOCTL_KTXUSB_RESET_PIPE, nullptr, 0, nullptr, 0, nullptr));
    EXPECT_FALSE(DeviceIoControl(device, CtlCode(9), nullptr, 0, nullptr, 0, nullptr));
    EXPECT_FALSE(DeviceIoControl(device, IOCTL_KTXUSB_CHECK, nullptr, 0, nullptr, 4, nullptr));
    uint32_t got = 0;
    EXPECT_TRUE(DeviceIoControl(device, IOCTL_KTXUSB_CHECK, nullptr, 0, value, 4, &got));
    EXPECT_EQ(got, 4u);

    // A pipe closed with close() and its number reused by another file is no pipe any more.
    close(pipe);
    const int other = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    ASSERT_EQ(dup2(other, pipe), pipe);
    close(other);
    EXPECT_FALSE(DeviceIoControl(pipe, IOCTL_KTXUSB_RESET_PIPE, nullptr, 0, nullptr, 0, nullptr));
    close(pipe);

    EXPECT_TRUE(CloseHandle(device));
    EXPECT_EQ(fake::OpenDeviceCount(), 0);
    EXPECT_FALSE(CloseHandle(-1));
    const int again = CreateFile(path);
    EXPECT_GE(again, 0);
    CloseHandle(again);
}

TEST_F(Driver, PipeReadsTimeOut) {
    struct Case {
        const char* value;
        int ms;
    } cases[] = {{nullptr, 5000}, {"250", 250},     {"0", 5000},
                 {"abc", 5000},   {"600001", 5000}, {"600000", 600000}};
    for (const Case& c : cases) {
        if (c.value)
            setenv("ORVANT_USB_TIMEOUT_MS", c.value, 1);
        else
            unsetenv("ORVANT_USB_TIMEOUT_MS");
        EXPECT_EQ(PipeTimeoutMs(), c.ms) << (c.value ? c.value : "unset");
    }
    setenv("ORVANT_USB_TIMEOUT_MS", "50", 1);
    const int device = CreateFile(fake::PathOf(m_id));
    const int pipe = CreateFile(fake::PathOf(m_id) + "\\i000p002");
    ASSERT_GE(pipe, 0);
    uint8_t buf[16];
    EXPECT_EQ(read(pipe, buf, sizeof buf), -1);  // a silent device: an error, not a hang
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
    close(pipe);
    CloseHandle(device);
}

TEST(DriverBackend, UnknownNamesAreRefused) {
    EXPECT_FALSE(SelectBackend("floppy"));
    EXPECT_TRUE(SelectBackend("fake"));
    EXPECT_EQ(BackendName(), "fake");
    EXPECT_TRUE(SelectBackend("none"));
    EXPECT_FALSE(GetInterfacePath(kKtxusbInterfaceGuid, 0));
    EXPECT_TRUE(SelectBackend("fake"));
}

// The libusb backend on a machine without a supported printer: nothing listed, nothing opened.
TEST(DriverBackend, LibusbWithoutPrintersListsNothing) {
    ASSERT_TRUE(SelectBackend("libusb"));
    EXPECT_FALSE(GetInterfacePath(kKtxusbInterfaceGuid, 0));
    EXPECT_EQ(CreateFile("\\\\?\\usb#vid_2a5b&pid_0104#1-1#{7a3f19c2-5e84-4b0d-a6c1-2d9e80f4b357}"),
              kInvalidHandle);
    EXPECT_TRUE(SelectBackend("fake"));
}

}  // namespace

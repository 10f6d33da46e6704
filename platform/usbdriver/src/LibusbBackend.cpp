// The libusb backend: real printers. Interface 0 is claimed on open (the one-handle rule); each pipe
// is one end of a socket pair whose other end a thread pumps to or from the pipe's bulk endpoint, so
// the caller still gets a plain descriptor.
#include <libusb-1.0/libusb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "UsbBackend.h"
#include "platform/usbdriver/LibusbMapping.h"
#include "platform/usbdriver/UsbDescriptors.h"
#include "platform/usbdriver/UsbDriver.h"

namespace usbdriver {

namespace {

// Finds supported printers on the bus, opens one by its path and turns the driver's controls into
// libusb requests. Listing and opening share one walk, ForEachPrinter. LibusbOpenDevice claims
// interface 0 and collects its endpoint addresses, whose order is the pipe numbering. The
// resulting LibusbDevice starts a Pump thread for each pipe that is opened; the pumps and the
// controls use the same libusb handle, so the threads must have ended before it is closed. Errors
// reach the caller as errno values through ErrnoOf.
constexpr unsigned kPumpSliceMs = 200;  // how often a pump looks whether its pipe was closed

// Started once, on first use. A failed start is remembered as null and not tried again, so the
// process then sees an empty printer list.
libusb_context* Context() {
    static libusb_context* ctx = [] {
        libusb_context* c = nullptr;
        if (libusb_init(&c) != 0) {
            std::fprintf(stderr, "usbdriver: libusb could not start; no printers\n");
            return static_cast<libusb_context*>(nullptr);
        }
        return c;
    }();
    return ctx;
}

// Codes without a case become EIO, among them LIBUSB_ERROR_INVALID_PARAM, which control() starts
// from for malformed or unknown requests.
int ErrnoOf(int libusbError) {
    switch (libusbError) {
        case LIBUSB_ERROR_BUSY:
            return EBUSY;
        case LIBUSB_ERROR_NO_DEVICE:
        case LIBUSB_ERROR_NOT_FOUND:
            return ENODEV;
        case LIBUSB_ERROR_ACCESS:
            return EACCES;
        case LIBUSB_ERROR_TIMEOUT:
            return ETIMEDOUT;
        case LIBUSB_ERROR_NO_MEM:
            return ENOMEM;
        case LIBUSB_ERROR_PIPE:
            return EPIPE;
        default:
            return EIO;
    }
}

std::string PathOf(libusb_device* dev, const libusb_device_descriptor& d) {
    // USB allows at most seven tiers, so eight entries are enough. A result of zero or an error
    // gives a path without port numbers.
    uint8_t ports[8];
    const int n = libusb_get_port_numbers(dev, ports, sizeof ports);
    return UsbDevicePath(d.idVendor, d.idProduct, libusb_get_bus_number(dev),
                         std::span<const uint8_t>(ports, n > 0 ? static_cast<size_t>(n) : 0));
}

// Calls f(device, path) for every supported printer in enumeration order until it returns true.
template <typename F>
void ForEachPrinter(F&& f) {
    libusb_context* ctx = Context();
    if (!ctx) return;
    libusb_device** list = nullptr;
    // On an error the count is negative and the list stays null, so the loop and the free below
    // are both skipped.
    const ssize_t n = libusb_get_device_list(ctx, &list);
    for (ssize_t i = 0; i < n; ++i) {
        libusb_device_descriptor d{};
        if (libusb_get_device_descriptor(list[i], &d) != 0 || !IsSupportedPrinter(d.idVendor, d.idProduct))
            continue;
        if (f(list[i], PathOf(list[i], d))) break;
    }
    // The 1 also drops the list's reference to each device, so f must not keep the device pointer
    // after it returns. A handle opened inside f holds its own reference.
    if (list) libusb_free_device_list(list, 1);
}

// Owns its end of the socket pair and one thread, and borrows the libusb handle, which must
// outlive it.
class Pump {
public:
    Pump(libusb_device_handle* h, uint8_t endpoint, int fd) : m_handle(h), m_endpoint(endpoint), m_fd(fd) {
        // Bit 7 of an endpoint address is the direction: 0x83 carries data to the host, 0x01 to
        // the printer. The thread starts in the constructor's body, when the members it reads are
        // set.
        m_thread = std::thread([this] { (m_endpoint & 0x80) ? pumpIn() : pumpOut(); });
    }
    // The order matters. The flag ends the loop, the shutdown wakes a waiting poll or recv, and
    // the descriptor is closed only after the join, because its number could otherwise be reused
    // while the thread still works with it. The join may wait for a running transfer: one slice
    // for reading, up to PipeTimeoutMs() for writing.
    ~Pump() {
        m_stop = true;
        shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }

private:
    // With no events asked for, poll still reports a hang-up or an error; the zero time-out makes
    // it a mere look.
    bool hostGone() {
        pollfd p{m_fd, 0, 0};
        return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR));
    }
    void pumpIn() {
        std::vector<uint8_t> buf(65536);
        while (!m_stop && !hostGone()) {
            int got = 0;
            const int r = libusb_bulk_transfer(m_handle, m_endpoint, buf.data(), static_cast<int>(buf.size()),
                                               &got, kPumpSliceMs);
            // The byte count is looked at before the result code, since a transfer that timed out
            // may still have delivered data. Each transfer is one send, which keeps its boundary
            // on a SOCK_SEQPACKET pipe. An empty one is not passed on, as the host would take a
            // zero-length read for the end.
            if (got > 0 && send(m_fd, buf.data(), static_cast<size_t>(got), MSG_NOSIGNAL) < 0) break;
            if (r == LIBUSB_ERROR_NO_DEVICE) break;
        }
        shutdown(m_fd, SHUT_RDWR);  // the host's reads end instead of waiting for the time-out
    }
    // Data the host wrote before closing its end is still received first; recv returns 0 only
    // after that. The buffer limits one transfer to 1 MiB, so a larger raster band goes out in
    // several.
    void pumpOut() {
        std::vector<uint8_t> buf(1 << 20);
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(kPumpSliceMs)) <= 0) continue;
            const ssize_t n = recv(m_fd, buf.data(), buf.size(), 0);
            if (n <= 0) break;
            int sent = 0;
            const int r = libusb_bulk_transfer(m_handle, m_endpoint, buf.data(), static_cast<int>(n), &sent,
                                               static_cast<unsigned>(PipeTimeoutMs()));
            if (r == LIBUSB_ERROR_NO_DEVICE) break;
        }
        shutdown(m_fd, SHUT_RDWR);
    }

    libusb_device_handle* m_handle;
    uint8_t m_endpoint;
    int m_fd;
    // Written by the thread that destroys the pump and read by the pump's own thread.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class LibusbDevice final : public BackendDevice {
public:
    // m_pumps takes its size from the member, because the parameter has been moved from by then.
    // This relies on m_endpoints being declared before m_pumps. Each entry stays null until its
    // pipe is opened.
    LibusbDevice(libusb_device_handle* h, std::vector<uint8_t> endpoints)
        : m_handle(h), m_endpoints(std::move(endpoints)), m_pumps(m_endpoints.size()) {}

    ~LibusbDevice() override {
        // Joins all pump threads while the handle is still valid; releasing or closing it first
        // would pull it from under a running transfer.
        m_pumps.clear();
        libusb_release_interface(m_handle, 0);
        libusb_close(m_handle);
    }

    int openPipe(int iface, int pipe) override {
        if (iface != 0 || pipe < 0 || static_cast<size_t>(pipe) >= m_endpoints.size()) {
            errno = ENOENT;
            return -1;
        }
        int sv[2];
        if (socketpair(AF_UNIX, PipeSocketType(pipe) | SOCK_CLOEXEC, 0, sv) != 0) return -1;
        std::lock_guard lock(m_mutex);
        // The old pump is gone before the new one starts, so two threads never serve the same
        // endpoint. The earlier host end of this pipe reaches its end.
        m_pumps[static_cast<size_t>(pipe)].reset();
        m_pumps[static_cast<size_t>(pipe)] =
            std::make_unique<Pump>(m_handle, m_endpoints[static_cast<size_t>(pipe)], sv[1]);
        // The caller owns this end. Closing it lets the thread finish, while the Pump object stays
        // until the pipe is reopened or the device closed.
        return sv[0];
    }

    std::optional<uint32_t> control(uint32_t code, std::span<const uint8_t> in,
                                    std::span<uint8_t> out) override {
        const unsigned timeout = static_cast<unsigned>(PipeTimeoutMs());
        // Stays in place when a case breaks early, so a short buffer, a bad header or an unknown
        // code ends as EIO.
        int r = LIBUSB_ERROR_INVALID_PARAM;
        switch (code) {
            case IOCTL_KTXUSB_CHECK: {
                if (out.size() < 4) break;
                int config = 0;
                // Only the success of the call counts, not the configuration number. A failure is
                // an answer here: four zero bytes, no errno.
                const bool present = libusb_get_configuration(m_handle, &config) == 0;
                std::memset(out.data(), 0, 4);
                out[0] = present ? 1 : 0;
                return 4;
            }
            case IOCTL_KTXUSB_GET_DESCRIPTOR: {
                const auto request = DecodeDescriptorRequest(in);
                if (!request) break;
                const uint8_t type = request->type, index = request->index;
                // The length field of a USB setup packet has 16 bits. The size comes from the
                // output buffer; the length in the request is not used.
                const int len = static_cast<int>(std::min<size_t>(out.size(), 0xFFFF));
                if (type == LIBUSB_DT_STRING) {
                    uint16_t lang = 0;
                    // String 0 is the language list itself and needs no language. For other
                    // strings the first listed one is used: 04 03 09 04 gives 0x0409. If the list
                    // cannot be read, 0 is sent.
                    if (index != 0) {
                        uint8_t langs[4] = {};
                        if (libusb_get_string_descriptor(m_handle, 0, 0, langs, sizeof langs) >= 4)
                            lang = static_cast<uint16_t>(langs[2] | (langs[3] << 8));
                    }
                    r = libusb_get_string_descriptor(m_handle, index, lang, out.data(), len);
                } else {
                    // The index in the request matters for strings only; the other types are read
                    // with index 0.
                    r = libusb_get_descriptor(m_handle, type, 0, out.data(), len);
                }
                break;
            }
            case IOCTL_KTXUSB_CONTROL_IN:
            case IOCTL_KTXUSB_CONTROL_OUT: {
                auto h = DecodeControlHeader(in);
                if (!h) break;
                // The control code decides the direction, whatever the transfer flags say, and
                // RequestType builds the setup packet from this field.
                h->dataIn = code == IOCTL_KTXUSB_CONTROL_IN;
                std::vector<uint8_t> data;
                uint8_t* p = out.data();
                size_t len = out.size();
                if (!h->dataIn) {
                    // The data follows the 16-byte header: an input of 20 bytes sends 4. It is
                    // copied because libusb takes a pointer to writable bytes.
                    data.assign(in.begin() + kKtxusbControlHeaderSize, in.end());
                    p = data.data();
                    len = data.size();
                }
                r = libusb_control_transfer(m_handle, RequestType(*h), h->request, h->value, h->index, p,
                                            static_cast<uint16_t>(std::min<size_t>(len, 0xFFFF)), timeout);
                // libusb returns the number of bytes sent, but the caller expects the number of
                // output bytes, which is none.
                if (r >= 0 && !h->dataIn) r = 0;
                break;
            }
            case IOCTL_KTXUSB_GET_STATUS: {
                if (in.size() < 4 || out.size() < 2) break;
                const uint16_t recipient = static_cast<uint16_t>(in[0] | (in[1] << 8));
                const uint16_t index = static_cast<uint16_t>(in[2] | (in[3] << 8));
                // 0x80 marks a standard request towards the host, so recipient 2 (endpoint) gives
                // 0x82. With input 02 00 02 00 and a third endpoint at 0x83, the wIndex sent is
                // 0x83.
                r = libusb_control_transfer(
                    m_handle, static_cast<uint8_t>(0x80 | (recipient & 0x1F)), LIBUSB_REQUEST_GET_STATUS, 0,
                    StatusIndex(recipient, index, m_endpoints), out.data(), 2, timeout);
                break;
            }
            case IOCTL_KTXUSB_RESET_DEVICE:
                // If the printer has to be enumerated anew, libusb reports NOT_FOUND, seen here as
                // ENODEV; the handle is then dead and the device must be opened again.
                r = libusb_reset_device(m_handle);
                break;
            default:
                break;
        }
        if (r < 0) {
            errno = ErrnoOf(r);
            return std::nullopt;
        }
        return static_cast<uint32_t>(r);
    }

    bool pipeControl(uint32_t /*code*/, int iface, int pipe) override {
        // Reset and abort both clear the endpoint's halt; what the printer held is then gone.
        if (iface != 0 || pipe < 0 || static_cast<size_t>(pipe) >= m_endpoints.size()) {
            errno = ENOENT;
            return false;
        }
        // Works on the endpoint address alone, so the pipe need not be open, and data already in
        // its socket pair stays there.
        const int r = libusb_clear_halt(m_handle, m_endpoints[static_cast<size_t>(pipe)]);
        if (r != 0) errno = ErrnoOf(r);
        return r == 0;
    }

private:
    libusb_device_handle* m_handle;
    std::vector<uint8_t> m_endpoints;
    // Guards m_pumps when pipes are opened from several threads; controls do not take it, so a
    // slow one does not hold up an open.
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Pump>> m_pumps;
};

// Takes a new device list on each call, so an index may name another printer once one has been
// plugged in or removed.
std::optional<std::string> LibusbInterfacePath(uint32_t index) {
    std::optional<std::string> found;
    uint32_t n = 0;
    ForEachPrinter([&](libusb_device*, const std::string& path) {
        if (n++ != index) return false;
        found = path;
        return true;
    });
    return found;
}

// A re-enumerated device gets a new address on its bus, so the address tells a replaced printer at the
// same port; the list is the system's own, read without a request to any device.
std::vector<InterfaceEntry> LibusbListInterfaces() {
    std::vector<InterfaceEntry> out;
    ForEachPrinter([&](libusb_device* dev, const std::string& path) {
        // The plus one keeps the value from being 0, which would mean that the path alone tells
        // the device; address 7 gives 8.
        out.push_back(InterfaceEntry{path, uint64_t{libusb_get_device_address(dev)} + 1});
        return false;
    });
    return out;
}

std::unique_ptr<BackendDevice> LibusbOpenDevice(const std::string& path) {
    std::unique_ptr<BackendDevice> result;
    // Remains ENOENT when no printer has the path. It is copied to errno after the walk, since
    // freeing the list could change errno in between.
    int err = ENOENT;
    ForEachPrinter([&](libusb_device* dev, const std::string& p) {
        if (p != path) return false;
        libusb_device_handle* h = nullptr;
        if (int r = libusb_open(dev, &h); r != 0) {
            err = ErrnoOf(r);
            return true;
        }
        // A kernel driver bound to the interface is detached by the claim and attached again by
        // the release. The result is not checked; the claim below shows whether the interface is
        // to be had.
        libusb_set_auto_detach_kernel_driver(h, 1);
        // The claim enforces one handle per device, across processes too: a second one gets
        // LIBUSB_ERROR_BUSY, thus EBUSY. The handle is closed here because no LibusbDevice owns it
        // yet.
        if (int r = libusb_claim_interface(h, 0); r != 0) {
            err = ErrnoOf(r);
            libusb_close(h);
            return true;
        }
        std::vector<uint8_t> endpoints;
        libusb_config_descriptor* cfg = nullptr;
        // Without a readable configuration the device still opens and takes controls, but its
        // endpoint list is empty and openPipe answers ENOENT for each pipe.
        if (libusb_get_active_config_descriptor(dev, &cfg) == 0) {
            for (int i = 0; i < cfg->bNumInterfaces; ++i) {
                const libusb_interface& itf = cfg->interface[i];
                if (itf.num_altsetting < 1 || itf.altsetting[0].bInterfaceNumber != 0) continue;
                for (int e = 0; e < itf.altsetting[0].bNumEndpoints; ++e)
                    endpoints.push_back(itf.altsetting[0].endpoint[e].bEndpointAddress);
            }
            libusb_free_config_descriptor(cfg);
        }
        result = std::make_unique<LibusbDevice>(h, std::move(endpoints));
        return true;
    });
    if (!result) errno = err;
    return result;
}

}  // namespace

const Backend kLibusbBackend = {"libusb", LibusbInterfacePath, LibusbOpenDevice, LibusbListInterfaces};

}  // namespace usbdriver

/* ktxusb: USB device access for the Tintara printers.
 *
 * Finds the device interfaces the printer driver publishes, opens a printer's device handle and keeps
 * it in a process-wide table of 128 slots; the slot index is the caller's device handle. Pipes are
 * opened as plain file descriptors that the caller reads, writes and closes itself (read/write/close);
 * reads and writes on them time out (ORVANT_USB_TIMEOUT_MS, default 5000 ms) so a silent or unplugged
 * printer fails the call instead of hanging it. A read that returns 0 means the device went away; a
 * write to a pipe of a printer that went away fails with EPIPE (the first pipe open sets SIGPIPE to
 * ignored when the program left it at its default, as a failed USB write must not end the program).
 * Pipe 0 (raster) is a byte stream, so a band of any size goes in one write; pipes 1 to 3 keep
 * transfer boundaries: each write is one transfer and each read returns one.
 *
 * The library starts no threads, shows nothing and reports every outcome as a plain integer. Every
 * export is safe to call from any thread; a caller must not close a slot another of its threads still
 * uses. Buffers always belong to the caller.
 */
#ifndef KTXUSB_H
#define KTXUSB_H

#include <stdint.h>

#if defined(KTXUSB_BUILDING)
#define KTXUSB_API __attribute__((visibility("default")))
#else
#define KTXUSB_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The export ordinals are fixed: the library above binds 1, 3, 4, 7, 10, 11, 17 and 18. */
enum KtxusbOrdinal {
    KTXUSB_ORD_OPEN_MASK = 1,
    KTXUSB_ORD_OPEN = 2,
    KTXUSB_ORD_CLOSE = 3,
    KTXUSB_ORD_OPEN_PIPE = 4,
    KTXUSB_ORD_CLASS_REQUEST = 5,
    KTXUSB_ORD_VENDOR_REQUEST = 6,
    KTXUSB_ORD_CHECK = 7,
    KTXUSB_ORD_RESET_PIPE = 8,
    KTXUSB_ORD_RESET_DEVICE = 9,
    KTXUSB_ORD_GET_DEVICE_DESCRIPTOR = 10,
    KTXUSB_ORD_GET_CONFIGURATION_DESCRIPTOR = 11,
    KTXUSB_ORD_GET_STATUS_ENDPOINT = 12,
    KTXUSB_ORD_OPEN_PIPE_OVERLAPPED = 13,
    KTXUSB_ORD_ABORT_PIPE = 14,
    KTXUSB_ORD_GET_OTHER_SPEED_CONFIGURATION_DESCRIPTOR = 15,
    KTXUSB_ORD_GET_DEVICE_QUALIFIER_DESCRIPTOR = 16,
    KTXUSB_ORD_GET_STRING_DESCRIPTOR = 17,
    KTXUSB_ORD_OPEN_SERIAL = 18,
    KTXUSB_EXPORT_COUNT = 18
};

/* Match flags of Ktxusb_Open_mask: each selects one argument that must equal the device descriptor. */
enum KtxusbMatchFlag {
    KTXUSB_MATCH_CLASS = 0x01,    /* device class (low 8 bits)    == bDeviceClass */
    KTXUSB_MATCH_SUBCLASS = 0x02, /* device subclass (low 8 bits) == bDeviceSubClass */
    KTXUSB_MATCH_VENDOR = 0x04,   /* vendor id (low 16 bits)      == idVendor */
    KTXUSB_MATCH_PRODUCT = 0x08,  /* product id (low 16 bits)     == idProduct */
    KTXUSB_MATCH_RELEASE = 0x10   /* release (low 8 bits only)    == bcdDevice (all 16 bits) */
};

/* Ordinal 1. Opens the first device of the printer interface class whose descriptor matches the fields
 * selected by flags (0: any) and that can be opened. The driver admits one open handle per device, so
 * while earlier handles stay open a repeated call yields the next matching device.
 * Returns the slot 0..127, or -1 when no device matched, could be opened and stored. */
KTXUSB_API int32_t Ktxusb_Open_mask(int32_t flags, int32_t deviceClass, int32_t deviceSubClass,
                                    int32_t vendorId, int32_t productId, int32_t deviceRelease);

/* Ordinal 2. Ktxusb_Open_mask with all six arguments 0. Returns the slot or -1. */
KTXUSB_API int32_t Ktxusb_Open(void);

/* Ordinal 18. As Ktxusb_Open_mask, but only the matching device whose serial-number string (as
 * Ktxusb_GetStringDescriptor gives it, at most 255 bytes) is byte for byte serial. The library remembers
 * which device each path holds, so only that device is opened; a device it has not met at its path
 * (new, back again or replaced) is opened once to learn its descriptor and serial number. Returns the
 * slot, or -1 when no such device is present, could be opened and stored (or serial is null or empty). */
KTXUSB_API int32_t Ktxusb_Open_serial(int32_t flags, int32_t deviceClass, int32_t deviceSubClass,
                                      int32_t vendorId, int32_t productId, int32_t deviceRelease,
                                      const char* serial);

/* Ordinal 3. Closes the slot's device handle and frees the slot; a free or out-of-range slot is ignored.
 * Pipe descriptors the caller holds are not touched. */
KTXUSB_API void Ktxusb_Close(int32_t slot);

/* Ordinal 4. Opens pipe (low 8 bits) of interface (low 8 bits) of the slot's device as a blocking file
 * descriptor owned by the caller. Returns the descriptor, or -1 for a bad slot or a failed open. */
KTXUSB_API int32_t Ktxusb_OpenPipe(int32_t slot, int32_t interfaceNumber, int32_t pipeNumber);

/* Ordinals 5 and 6. One class or vendor control transfer. dataIn non-zero: device to host into buffer.
 * recipient (low 8 bits): 0 device, 1 interface, 2 endpoint, 3 other; request 8 bits, value, index and
 * length 16 bits. Returns non-zero on success, 0 on failure, for a bad slot or a recipient above 3 (then
 * without any I/O). The number of bytes transferred is not reported. */
KTXUSB_API int32_t Ktxusb_ClassRequest(int32_t slot, int32_t dataIn, int32_t recipient, int32_t request,
                                       int32_t value, int32_t index, int32_t length, void* buffer);
KTXUSB_API int32_t Ktxusb_VendorRequest(int32_t slot, int32_t dataIn, int32_t recipient, int32_t request,
                                        int32_t value, int32_t index, int32_t length, void* buffer);

/* Ordinal 7. Returns 0 when the device is present, 1 when the slot is not open, 2 when it does not answer
 * (unplugged). */
KTXUSB_API int32_t Ktxusb_Check(int32_t slot);

/* Ordinals 8 and 14. Reset or abort the pipe behind a descriptor from Ktxusb_OpenPipe. A reset or abort
 * drops what the device holds for that pipe. Returns non-zero on success, 0 on failure. */
KTXUSB_API int32_t Ktxusb_ResetPipe(int32_t pipe);
KTXUSB_API int32_t Ktxusb_AbortPipe(int32_t pipe);

/* Ordinal 9. Resets the device. Returns non-zero on success, 0 on failure or for a bad slot. */
KTXUSB_API int32_t Ktxusb_ResetDevice(int32_t slot);

/* Ordinal 10. Reads the 18-byte device descriptor into buffer. Returns 1, or 0 on failure or for a bad
 * slot (the buffer is then untouched). */
KTXUSB_API int32_t Ktxusb_GetDeviceDescriptor(int32_t slot, void* buffer);

/* Ordinals 11 and 15. Reads up to length bytes of configuration 0 (or its other-speed form) with the
 * interface and endpoint descriptors behind it. Returns 1 or 0. */
KTXUSB_API int32_t Ktxusb_GetConfigurationDescriptor(int32_t slot, void* buffer, int32_t length);
KTXUSB_API int32_t Ktxusb_GetOtherSpeedConfigurationDescriptor(int32_t slot, void* buffer, int32_t length);

/* Ordinal 16. Reads the 10-byte device qualifier descriptor. Returns 1 or 0. */
KTXUSB_API int32_t Ktxusb_GetDeviceQualifierDescriptor(int32_t slot, void* buffer);

/* Ordinal 12. Reads the 16-bit status of endpoint index into *status. Returns non-zero or 0. */
KTXUSB_API int32_t Ktxusb_GetStatusEndpoint(int32_t slot, int32_t endpointIndex, uint16_t* status);

/* Ordinal 13. As Ktxusb_OpenPipe, but the descriptor is non-blocking (for poll-driven I/O). */
KTXUSB_API int32_t Ktxusb_OpenPipe_Overlapped(int32_t slot, int32_t interfaceNumber, int32_t pipeNumber);

/* Ordinal 17. String descriptor index (low 8 bits) as text of at most size (low 16 bits) bytes with its
 * terminator. Index 0 gives the first language id as "0x%04X" ("0x0409"), cut to fit size; any other
 * index gives the string in UTF-8 (the system's code page here), never splitting a character.
 * Returns 1, or 0 for a bad slot or a failed read. */
KTXUSB_API int32_t Ktxusb_GetStringDescriptor(int32_t slot, int32_t index, char* text, int32_t size);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(KTXUSB_ORD_OPEN_MASK == 1 && KTXUSB_ORD_CLOSE == 3 && KTXUSB_ORD_OPEN_PIPE == 4 &&
                  KTXUSB_ORD_CHECK == 7 && KTXUSB_ORD_GET_DEVICE_DESCRIPTOR == 10 &&
                  KTXUSB_ORD_GET_CONFIGURATION_DESCRIPTOR == 11 && KTXUSB_ORD_GET_STRING_DESCRIPTOR == 17 &&
                  KTXUSB_ORD_OPEN_SERIAL == 18 && KTXUSB_EXPORT_COUNT == 18,
              "ktxusb ordinals are fixed");
#else
_Static_assert(KTXUSB_ORD_OPEN_MASK == 1 && KTXUSB_ORD_CLOSE == 3 && KTXUSB_ORD_OPEN_PIPE == 4 &&
                   KTXUSB_ORD_CHECK == 7 && KTXUSB_ORD_GET_DEVICE_DESCRIPTOR == 10 &&
                   KTXUSB_ORD_GET_CONFIGURATION_DESCRIPTOR == 11 && KTXUSB_ORD_GET_STRING_DESCRIPTOR == 17 &&
                   KTXUSB_ORD_OPEN_SERIAL == 18 && KTXUSB_EXPORT_COUNT == 18,
               "ktxusb ordinals are fixed");
#endif

#endif /* KTXUSB_H */

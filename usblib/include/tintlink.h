/*
 * Tintlink: the printer's command/reply protocol over USB, as a plain C interface.
 *
 * A printer crosses this interface as a 1-based device index into the process-wide list that the
 * first call needing it builds (USBLibGetDeviceInfo). Every buffer belongs to the caller; Tintlink
 * keeps no pointer to one after a call returns. Every export that talks to a printer fills the
 * caller's UsbStatusRecord (exceptions: USBLibGetDeviceInfo, USBLibGetDeviceName, the four close
 * exports and pcUSBLibConvBitmapData).
 *
 * Common results of the exports that take a device index:
 *   - an index outside 1..count gives -1 (USBLibGetDeviceName: 0) before anything else is touched;
 *   - getters, setters and descriptor reads return 1 on success; printer commands and job opens return
 *     the device index on success;
 *   - failures are -1 or a negative exchange code (TINTLINK_E_*), with details in the status record.
 *
 * Getter convention: (device, buffer, size, outSize, status). A null buffer asks for the record size
 * of this printer's type (to *outSize, result 1; -1 and the no-device record for a type the getter
 * does not serve). With a buffer, up to size bytes of the reply are copied and *outSize tells how many.
 *
 * No export ever throws; any internal failure becomes the export's failure code.
 *
 * Waits on the printer (a band header answered "not ready", a command or job close while the printer
 * is busy) end after at most TINTLINK_WAIT_LIMIT_MS milliseconds in all (environment, read at load;
 * default 600000), and a job's waits also end when USBLibAbortPrintJob is called from another thread.
 * Pipe reads and writes time out in the driver layer, so a silent printer gives a failure, not a hang.
 *
 * Threads: calls for one device may come from several threads (a print worker writing while another
 * polls or aborts); each call holds that device's lock for its own duration only.
 */
#ifndef TINTLINK_H
#define TINTLINK_H

#include <stdint.h>

#if defined(TINTLINK_BUILDING)
#define TINTLINK_API __attribute__((visibility("default")))
#else
#define TINTLINK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of the command/reply exchange (getters, setters, bulk and piecewise reads). */
typedef enum UsbExchangeError {
    TINTLINK_OK = 1,
    TINTLINK_E_ARGUMENT = -1,    /* bad argument, no reply buffer, a required pipe not open, busy */
    TINTLINK_E_DEVICE_GONE = -2, /* the device check failed: the printer is gone */
    TINTLINK_E_PIPES_BUSY = -3,  /* the pipes of the exchange are held by another request or a job */
    TINTLINK_E_PIPE_OPEN = -4,   /* a pipe could not be opened */
    TINTLINK_E_WRITE = -5,       /* the request could not be written */
    TINTLINK_E_READ = -6         /* the reply could not be read, or it was incomplete */
} UsbExchangeError;

/* USBLibWrite / USBLibWriteforBandWidth: the call held more lines than fit the current band (or the
 * lines left in the job). The lines up to that point were sent; the rest were not, and no further
 * band was started. The caller sends at most one band per call. Its value is none of the other results
 * of these calls nor of the exchange codes above. */
#define TINTLINK_E_LINES_NOT_SENT (-7)

/* DEVICE_STATUS bits. A code word of the record is valid only when its bit is set. */
#define TINTLINK_DS_READY 0x0001u   /* accepted / ready for the next data */
#define TINTLINK_DS_BUSY 0x0002u    /* busy */
#define TINTLINK_DS_REFUSED 0x0004u /* refused (offline) */
#define TINTLINK_DS_BUSY_V 0x0008u  /* BUSY valid */
#define TINTLINK_DS_FATAL_V 0x0010u /* FATAL valid */
#define TINTLINK_DS_COR1_V 0x0020u  /* COR1 valid */
#define TINTLINK_DS_COR2_V 0x0040u  /* COR2 valid */
#define TINTLINK_DS_WARN_V 0x0080u  /* WARNING valid */

/* COR1 codes of the records Tintlink produces itself (with DEVICE_STATUS 0x20, or 0x21 aborted). */
#define TINTLINK_COR1_NO_JOB 12u
#define TINTLINK_COR1_ABORTED 13u
#define TINTLINK_COR1_NO_DEVICE 14u
/* The device is open in this process already (the caller's own open, a job or a printer command), so
 * an export that opens it itself sends nothing. No printer sends a code this high. */
#define TINTLINK_COR1_DEVICE_HELD 0x0100u

/* Twelve bytes in the caller's storage, host byte order. */
typedef struct UsbStatusRecord {
    uint16_t DEVICE_STATUS;
    uint16_t BUSY;
    uint16_t FATAL;
    uint16_t COR1;
    uint16_t COR2;
    uint16_t WARNING;
} UsbStatusRecord;

/* The ZW ink-and-media record (16 bytes; bytes 0..9 used, byte 7 unused). The set record that
 * USB_SetWarningInfo, USBLibWriteZK and USBLibGetStatusZK take has the same layout; its bytes are
 * then named SETINK_K ... SETINK_GY, SETTAKEUP and SETSKEW. */
typedef struct InkMediaRecord {
    uint8_t INK_K;
    uint8_t INK_C;
    uint8_t INK_M;
    uint8_t INK_Y;
    uint8_t INK_LC;
    uint8_t INK_LM;
    uint8_t INK_GY;
    uint8_t reserved7;
    uint8_t TAKEUP;
    uint8_t SKEW;
    uint8_t reserved[6];
} InkMediaRecord;

/* Print-job description read by USBLibOpenGLN, USBLibOpenXQ and USBLibOpenXQ2 (host byte order).
 * On XQ (USBLibOpenXQ) offset 38 holds word J and offset 40 word K; offset 42 is not read. */
typedef struct JobStartRecord {
    uint32_t horizontalDpi; /* 0 */
    uint32_t verticalDpi;   /* 4: 0 = same as horizontal */
    uint32_t width;         /* 8: line width in pixels */
    uint32_t totalLines;    /* 12 */
    uint32_t valueA;        /* 16 */
    uint32_t valueB;        /* 20 */
    uint32_t valueC;        /* 24 */
    uint8_t colorMask;      /* 28: one bit per colour plane */
    uint8_t byteD;          /* 29 */
    uint8_t byteE;          /* 30 */
    uint8_t bitsPerPixel;   /* 31 */
    uint16_t wordF;         /* 32: 0 = derive from word G */
    uint16_t wordG;         /* 34 */
    uint16_t wordH;         /* 36 */
    uint16_t wordI;         /* 38 (XQ: word J) */
    uint16_t wordJ;         /* 40 (XQ: word K) */
    uint16_t wordK;         /* 42 (not read on XQ) */
    uint32_t valueL;        /* 44 */
    uint32_t valueM;        /* 48 */
    uint32_t valueN;        /* 52 */
    uint32_t valueO;        /* 56 */
    uint16_t wordP;         /* 60 */
    uint16_t reserved62;
} JobStartRecord;

/* The older models' job description, read by USBLibOpen (host byte order). */
typedef struct JobStartRecordOld {
    uint32_t horizontalDpi; /* 0 */
    uint32_t verticalDpi;   /* 4: 0 = same as horizontal */
    uint32_t width;         /* 8 */
    uint32_t totalLines;    /* 12 */
    uint32_t valueA;        /* 16 */
    uint32_t valueB;        /* 20 */
    uint32_t valueC;        /* 24 */
    uint8_t colorMask;      /* 28: bits 0..5 */
    uint8_t byteD;          /* 29 */
    uint16_t wordG;         /* 30 */
    uint16_t wordH;         /* 32 */
    uint16_t wordJ;         /* 34 */
    uint16_t wordK;         /* 36 */
    uint16_t reserved38;
    uint32_t valueL; /* 40 */
    uint32_t valueM; /* 44 */
    uint32_t valueN; /* 48 */
    uint32_t valueO; /* 52 */
    uint16_t wordP;  /* 56 */
    uint16_t reserved58;
} JobStartRecordOld;

/* The ZW print-job description read by USBLibOpenZK (188 bytes, host byte order). */
typedef struct JobStartRecordZK {
    uint32_t horizontalDpi; /* 0: 720 or 900 print 1 bit per pixel, others 2 */
    uint32_t verticalDpi;   /* 4: 0 = same as horizontal */
    uint32_t width;         /* 8 */
    uint32_t totalLines;    /* 12 */
    uint32_t value16;       /* 16 */
    uint32_t value20;       /* 20 */
    uint32_t value24;       /* 24 */
    uint8_t colorMask;      /* 28: bits 0..6 */
    uint8_t byte29;         /* 29 */
    uint8_t byte30;         /* 30 */
    uint8_t reserved31;
    uint16_t word32;   /* 32 */
    uint16_t word34;   /* 34: not sent */
    uint16_t word36;   /* 36 */
    uint16_t word38;   /* 38 */
    uint32_t value40;  /* 40 */
    uint32_t value44;  /* 44 */
    uint32_t value48;  /* 48 */
    uint32_t value52;  /* 52 */
    uint16_t word56;   /* 56 */
    uint16_t word58;   /* 58 */
    char texts[4][32]; /* 60, 92, 124, 156: UTF-8, sent cut to 31 bytes on a character edge */
} JobStartRecordZK;

/* Offline print (pcUSBLibOffline), 16 bytes, host byte order. */
typedef struct OfflinePrintParams {
    uint8_t bytes[16]; /* u16 at 0, u32 at 2, bytes 6..9, u32 at 10, u16 at 14 (unaligned) */
} OfflinePrintParams;

/* Special print (pcUSBLibSpecial), 3 bytes: u16 code at 0 (host order), byte value at 2. */
typedef struct SpecialPrintParams {
    uint8_t bytes[3];
} SpecialPrintParams;

/* Heater settings (pcUSBLibHeater), host byte order: u16 at 0; u32 at 2, 6, 10; bytes 18..22;
 * u32 at 24 and 28. GLN uses the first 23 bytes, the other families 32. */
typedef struct HeaterParams {
    uint8_t bytes[32];
} HeaterParams;

/* ---- Device list, open and close ---- */

/* Fills indices[0..count-1] with 1..count and returns count (scans once per process). Null: 0. */
TINTLINK_API int32_t USBLibGetDeviceInfo(int32_t indices[16]);
/* Copies the product string (cut to 31 bytes) with a terminator; 1, or 0 on any failure. */
TINTLINK_API int32_t USBLibGetDeviceName(int32_t device, char name[32]);
/* Opens the device (with the open-retry rule): the index and the accepted record, or -1 and the
 * no-device record (the held record, COR1 TINTLINK_COR1_DEVICE_HELD, when this process has it open
 * already). A null status is a bad argument: -1, nothing opened. Every successful open must be
 * followed by a close. The printer commands and the job opens open the device themselves: call them
 * with the device closed, else they fail with the held record. */
TINTLINK_API int32_t USB_Open(int32_t device, UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_Open(int32_t device, UsbStatusRecord* status);
/* Close the plain-set (pc-set) pipes and, when none is left, the device. 1, or -1 for a bad index. */
TINTLINK_API int32_t USB_Close(int32_t device);
TINTLINK_API int32_t pcUSB_Close(int32_t device);

/* ---- Plain-set getters (reply pipe 2; records as the printer sent them) ---- */

TINTLINK_API int32_t USB_GetPrintArea(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetPrinterInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                        UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetInkInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                    UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetPaperInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetHeadInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                     UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetReviseParameter(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                            UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetErrorLog(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                     UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetErrorLog2(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetMainteLog(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetUseTotalParameter(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                              UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetHeadLog(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                    UsbStatusRecord* status);
TINTLINK_API int32_t USB_GetMediaRegAdjParameter(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                                 UsbStatusRecord* status);

/* ---- Plain-set setters: length must equal the record size of the printer's type, else -1 ---- */

/* On the types that carry the checksum inside the record, the checksum is written into the caller's
 * record at offset length - 4 before it is sent. */
TINTLINK_API int32_t USB_SetPaperInfo(int32_t device, void* data, int32_t length, UsbStatusRecord* status);
TINTLINK_API int32_t USB_SetReviseParameter(int32_t device, const void* data, int32_t length,
                                            UsbStatusRecord* status);
TINTLINK_API int32_t USB_SetMediaRegAdjParameter(int32_t device, const void* data, int32_t length,
                                                 UsbStatusRecord* status);

/* ---- Firmware ---- */

/* 1 success; -1 failure; -3 the file ended early; minus the printer's code for a refused block. */
TINTLINK_API int32_t USB_SetSystemProgram(int32_t device, const char* path, UsbStatusRecord* status);
/* 1 success; minus the printer's code when refused; -1 other failures. */
TINTLINK_API int32_t USB_ExecVersionUp(int32_t device, UsbStatusRecord* status);
/* 1 success; -1 refused or failed. */
TINTLINK_API int32_t USB_CancelVersionUp(int32_t device, UsbStatusRecord* status);

/* ---- Ink and media (ZW) ---- */

/* 1 once exchanged (outcome in the status record); -1 bad index or busy. */
TINTLINK_API int32_t USB_SetWarningInfo(int32_t device, const InkMediaRecord* set, UsbStatusRecord* status,
                                        InkMediaRecord* result);

/* ---- pc-set getters (reply pipe 3; numeric fields converted to host byte order) ---- */

TINTLINK_API int32_t pcUSB_GetPrinterInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                          UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetInkInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetPaperInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                        UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetHeadInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                       UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetReviseParameter(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                              UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetUseTotalParameter(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                                UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetHeadLog(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetTotalMainteLog(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                             UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetMediaRegAdjParameter(int32_t device, void* buffer, int32_t size,
                                                   int32_t* outSize, UsbStatusRecord* status);
/* The current status; works while the printer is busy (no busy check). */
TINTLINK_API int32_t pcUSB_GetCurrent(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                      UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetSensor(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                     UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetClickChargeJobLog(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                                UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetClickChargeTotalLog(int32_t device, void* buffer, int32_t size,
                                                  int32_t* outSize, UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetLargeLogList(int32_t device, uint16_t* buffer, int32_t size, int32_t* outSize,
                                           UsbStatusRecord* status);
/* large: only changes the size reported for the XQ and XQ2 families. */
TINTLINK_API int32_t pcUSB_GetErrorLog(int32_t device, void* buffer, int32_t size, int32_t large,
                                       int32_t* outSize, UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetMainteLog(int32_t device, void* buffer, int32_t size, int32_t large,
                                        int32_t* outSize, UsbStatusRecord* status);
/* One 65012-byte page of a ZW bulk object; kind and offset are passed through. */
TINTLINK_API int32_t pcUSB_GetBulkData(int32_t device, void* buffer, int32_t size, uint16_t kind,
                                       uint32_t offset, int32_t* outSize, UsbStatusRecord* status);

/* ---- pc-set setters: a converted copy is sent, the caller's record is not changed; length must
 *      equal the record size of the printer's type, else -1 and nothing is sent ---- */

TINTLINK_API int32_t pcUSB_SetPaperInfo(int32_t device, const void* data, int32_t length,
                                        UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_SetReviseParameter(int32_t device, const void* data, int32_t length,
                                              UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_SetMediaRegAdjParameter(int32_t device, const void* data, int32_t length,
                                                   UsbStatusRecord* status);
/* These two return 1 once the request was exchanged; the outcome is in the status record. */
TINTLINK_API int32_t pcUSB_SetHeadInfo(int32_t device, const void* data, int32_t length,
                                       UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_SetHeadProduct(int32_t device, const void* data, int32_t length,
                                          UsbStatusRecord* status);

/* ---- Descriptors cached by the last open (getter convention; nothing is exchanged) ---- */

TINTLINK_API int32_t pcUSB_GetDeviceDescriptor(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                               UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetConfigurationDescriptor(int32_t device, void* buffer, int32_t size,
                                                      int32_t* outSize, UsbStatusRecord* status);
TINTLINK_API int32_t pcUSB_GetInterfaceDescriptor(int32_t device, void* buffer, int32_t size,
                                                  int32_t* outSize, UsbStatusRecord* status);
/* 7 bytes per endpoint, back to back. */
TINTLINK_API int32_t pcUSB_GetEndpointDescriptor(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                                 UsbStatusRecord* status);
/* 256 bytes per string, string i at offset 256 x i with its terminator. */
TINTLINK_API int32_t pcUSB_GetStringDescriptor(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                                               UsbStatusRecord* status);

/* ---- Printer commands: they open the device themselves (call them while it is closed) and
 *      return the device index when accepted, -1 otherwise (refused: the refused record) ---- */

TINTLINK_API int32_t pcUSBLibOffline(int32_t device, const OfflinePrintParams* params,
                                     UsbStatusRecord* status);
TINTLINK_API int32_t pcUSBLibOfflineZK(int32_t device, const OfflinePrintParams* params,
                                       UsbStatusRecord* status);
TINTLINK_API int32_t pcUSBLibSpecial(int32_t device, const SpecialPrintParams* params,
                                     UsbStatusRecord* status);
TINTLINK_API int32_t pcUSBLibInformation(int32_t device, uint16_t code, UsbStatusRecord* status);
TINTLINK_API int32_t pcUSBLibMaintenance(int32_t device, uint16_t code, UsbStatusRecord* status);
TINTLINK_API int32_t pcUSBLibMaintenanceXQ(int32_t device, uint16_t code, uint16_t parameter,
                                           UsbStatusRecord* status);
TINTLINK_API int32_t pcUSBLibMaintenanceZK(int32_t device, uint16_t code, uint16_t parameter,
                                           UsbStatusRecord* status);
/* At most 23 (GLN) or 32 (other families) bytes of params are read, never more than length. */
TINTLINK_API int32_t pcUSBLibHeater(int32_t device, const HeaterParams* params, int32_t length,
                                    UsbStatusRecord* status);
/* Key down: the key code + 0x8000; key up: the plain code. */
TINTLINK_API int32_t pcUSBLibKeyInfo(int32_t device, uint16_t keyCode, UsbStatusRecord* status);
/* Status poll on the pipes a printer command left open; 1 (-1 bad index). */
TINTLINK_API int32_t pcUSBLibGetStatus(int32_t device, UsbStatusRecord* status);
/* Waits (bounded) until the printer has finished the command, then closes; 1 (-1 bad index). */
TINTLINK_API int32_t pcUSBLibClose(int32_t device);

/* ---- Print jobs ---- */

/* Open a job on a printer of the export's family (USBLibOpen: any type, older-model layout). The
 * device must have been opened once before in the process (that records its type). The device index,
 * or -1: status untouched for a wrong family or a job already open; the refused record when the
 * printer refuses; the reply's record when it does not accept. A start that is not accepted leaves
 * no job open and the device closed. */
TINTLINK_API int32_t USBLibOpen(int32_t device, const JobStartRecordOld* record, UsbStatusRecord* status);
TINTLINK_API int32_t USBLibOpenGLN(int32_t device, const JobStartRecord* record, UsbStatusRecord* status);
TINTLINK_API int32_t USBLibOpenXQ(int32_t device, const JobStartRecord* record, UsbStatusRecord* status);
TINTLINK_API int32_t USBLibOpenXQ2(int32_t device, const JobStartRecord* record, UsbStatusRecord* status);
TINTLINK_API int32_t USBLibOpenZK(int32_t device, const JobStartRecordZK* record, UsbStatusRecord* status);
/* Sends up to one band of raster lines (line size = bits per pixel x colours x ceil(width / 16) x 2).
 * 1 sent (also at once, nothing sent, after an abort); 0 band header not accepted (send the same
 * lines again); -1 bad index; -2 no job open or aborted during the call; TINTLINK_E_LINES_NOT_SENT
 * when more lines were given than fit the current band or the job. */
TINTLINK_API int32_t USBLibWrite(int32_t device, uint32_t lines, int32_t lineBytes, const uint8_t* raster,
                                 UsbStatusRecord* status);
TINTLINK_API int32_t USBLibWriteforBandWidth(int32_t device, uint32_t lines, int32_t lineBytes,
                                             const uint8_t* raster, int32_t bandWidth,
                                             UsbStatusRecord* status);
/* ZW: 1 sent; 0 printer not ready (send the same lines again); -1 bad index or reopen failed;
 * -2 no job or aborted; -3 band header failed. */
TINTLINK_API int32_t USBLibWriteZK(int32_t device, uint32_t lines, int32_t lineBytes, const uint8_t* raster,
                                   const InkMediaRecord* set, UsbStatusRecord* status,
                                   InkMediaRecord* result);
/* Status poll on the job's pipes; 1 (-1 bad index). */
TINTLINK_API int32_t USBLibGetStatus(int32_t device, UsbStatusRecord* status);
/* ZW status poll; 1, 0 (reopen failed; retried by the next job call), -1 bad index, a failed
 * pending reopen, or no job open (the no-job record). The device is closed and reopened after it. */
TINTLINK_API int32_t USBLibGetStatusZK(int32_t device, const InkMediaRecord* set, UsbStatusRecord* status,
                                       InkMediaRecord* result);
/* Pads the current band with zero lines and ends the job; may be called from another thread while
 * USBLibWrite runs. 1; -1 bad index or reopen failed; -2 no memory. */
TINTLINK_API int32_t USBLibAbortPrintJob(int32_t device, UsbStatusRecord* status);
/* Waits (bounded) while the printer is busy, closes the job's pipes and the device; 1 (-1 bad index). */
TINTLINK_API int32_t USBLibClose(int32_t device);

/* ---- Panel font ---- */

/* Seven 5x7 glyph rows of one panel character (bit 7 leftmost column ... bit 3 rightmost) in the
 * font of the device's family; page 0 or 1. Other types or indices leave rows untouched. Always 1. */
TINTLINK_API int32_t pcUSBLibConvBitmapData(int32_t device, uint8_t character, uint8_t page,
                                            uint16_t rows[7]);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TINTLINK_H */

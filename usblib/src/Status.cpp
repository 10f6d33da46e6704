/*
 * Turns a reply's raw status block into a record, and offers two separate ways to reduce it:
 * dropping code words that are not flagged valid, or collapsing DEVICE_STATUS to the ready bit.
 */
#include "Status.h"

#include "Wire.h"

namespace tintlink {

UsbStatusRecord DecodeStatusWords(const uint8_t* block) {
    UsbStatusRecord r{};
    // Only the low 11 bits count: 0xF821 becomes 0x0021.
    r.DEVICE_STATUS = static_cast<uint16_t>(GetBE16(block) & 0x07FF);
    r.BUSY = static_cast<uint16_t>(GetBE16(block + 2) & 0x001F);
    r.FATAL = GetBE16(block + 4);
    r.COR1 = GetBE16(block + 6);
    r.COR2 = GetBE16(block + 8);
    r.WARNING = GetBE16(block + 10);
    return r;
}

UsbStatusRecord MakeStatusRecord(const UsbStatusRecord& words) {
    UsbStatusRecord r{};
    const uint16_t ds = words.DEVICE_STATUS;
    r.DEVICE_STATUS = ds;
    r.BUSY = (ds & TINTLINK_DS_BUSY_V) ? words.BUSY : 0;
    r.FATAL = (ds & TINTLINK_DS_FATAL_V) ? words.FATAL : 0;
    r.COR1 = (ds & TINTLINK_DS_COR1_V) ? words.COR1 : 0;
    r.COR2 = (ds & TINTLINK_DS_COR2_V) ? words.COR2 : 0;
    r.WARNING = (ds & TINTLINK_DS_WARN_V) ? words.WARNING : 0;
    return r;
}

UsbStatusRecord AcceptedWins(UsbStatusRecord words) {
    // The code words stay as they were; only DEVICE_STATUS is replaced.
    if (words.DEVICE_STATUS & TINTLINK_DS_READY) words.DEVICE_STATUS = TINTLINK_DS_READY;
    return words;
}

}  // namespace tintlink

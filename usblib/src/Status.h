// The status record: validity masking and the records Tintlink produces without a reply.
#pragma once

#include <cstdint>

#include "tintlink.h"

namespace tintlink {

inline constexpr UsbStatusRecord kNoDeviceRecord{0x20, 0, 0, TINTLINK_COR1_NO_DEVICE, 0, 0};
inline constexpr UsbStatusRecord kHeldRecord{0x20, 0, 0, TINTLINK_COR1_DEVICE_HELD, 0, 0};
inline constexpr UsbStatusRecord kNoJobRecord{0x20, 0, 0, TINTLINK_COR1_NO_JOB, 0, 0};
inline constexpr UsbStatusRecord kAbortedRecord{0x21, 0, 0, TINTLINK_COR1_ABORTED, 0, 0};
inline constexpr UsbStatusRecord kRefusedRecord{0x04, 0, 0, 0, 0, 0};
inline constexpr UsbStatusRecord kAcceptedRecord{0x01, 0, 0, 0, 0, 0};

// Six big-endian words of a reply's status block -> the decoded (unmasked) words.
UsbStatusRecord DecodeStatusWords(const uint8_t* block);

// Each code word kept only when its validity bit is set in DEVICE_STATUS.
UsbStatusRecord MakeStatusRecord(const UsbStatusRecord& words);

// Command and job-open replies: an accepted request reports exactly 0x01, whatever else was set.
UsbStatusRecord AcceptedWins(UsbStatusRecord words);

inline void Store(UsbStatusRecord* out, const UsbStatusRecord& record) {
    if (out) *out = record;
}

}  // namespace tintlink

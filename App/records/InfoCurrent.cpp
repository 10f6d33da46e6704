/*
 * Fills a current-status record with fixed demo values. Fields at common offsets are written
 * directly, while those whose place differs between models are found through the DemoLayout passed
 * in.
 */
#include "records/InfoCurrent.h"

namespace {
// ﾌﾟﾘﾝﾄﾃﾞｷﾏｽ (ready to print) and ﾛｰﾙ:0/ in single-byte katakana.
constexpr uint8_t kLine1[10] = {0xCC, 0xDF, 0xD8, 0xDD, 0xC4, 0xC3, 0xDE, 0xB7, 0xCF, 0xBD};
constexpr uint8_t kLine2[6] = {0xDB, 0xB0, 0xD9, 0x3A, 0x30, 0x2F};
constexpr uint8_t kLine2TailZW[4] = {0x08, 0x09, 0x7F, 0x0F};
constexpr uint8_t kMediaName[6] = {0x50, 0x41, 0x50, 0x45, 0x52, 0x20};  // "PAPER "
}  // namespace

void CInfoCurrent::FillDemoCommon(const DemoLayout& o) {
    uint8_t* p = GetData();
    SetUInt16(4, 1);
    p[6] = 2;
    p[7] = 0;
    p[8] = 0;
    p[9] = 2;
    p[10] = o.bZW ? 0 : 2;
    SetUInt32(11, 1800);
    p[15] = o.bZW ? 3 : 0;
    SetUInt32(16, 1625);
    SetUInt32(20, 0);
    // Clearing the whole field first leaves zeros after the six name bytes, so nNameLength must be
    // at least 6.
    std::memset(p + 24, 0, static_cast<size_t>(o.nNameLength));
    std::memcpy(p + 24, kMediaName, sizeof kMediaName);
    for (int i = 0; i < 3; ++i) {
        SetUInt16(o.nHeaterSet + 2 * i, 0);
        SetUInt16(o.nHeaterCurrent + 2 * i, 180);
    }
    for (int i = 0; i < o.nInkCount; ++i) p[o.nInk + i] = 100;
    p[o.nCursor] = 0xFF;  // -1: no cursor
    p[o.nCursor + 1] = 41;
    uint8_t* text = p + o.nCursor + 2;
    // The 40 text bytes are blanked before the two lines are laid over them at 0 and 20. The ZW
    // tail at 36 ends exactly at byte 40.
    std::memset(text, 0x20, 40);
    std::memcpy(text, kLine1, sizeof kLine1);
    std::memcpy(text + 20, kLine2, sizeof kLine2);
    if (o.bZW) std::memcpy(text + 36, kLine2TailZW, sizeof kLine2TailZW);
}

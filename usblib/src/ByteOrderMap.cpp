/*
 * Swaps the byte order of known 16- and 32-bit fields inside a caller's record buffer, in place. A
 * printer type is first reduced to a family by FamilyOf; Find then turns record kind and family
 * into a constant table of field positions. MapRecordSize and ConvertRecord both go through Find,
 * so a reported size and a conversion rest on the same table. The tables are only read once built,
 * which leaves the caller's buffer as the sole data changed. Within a table no two fields overlap,
 * so a second identical call restores the bytes; new entries must keep that.
 */
#include "ByteOrderMap.h"

#include <utility>
#include <vector>

namespace tintlink {
namespace {

// count words of width bytes from offset, relative to the start of each entry.
struct Words {
    uint32_t offset;
    // Must be 2 or 4: ConvertRecord handles any width other than 2 as a four-byte swap. The words
    // lie back to back, so {38, 2, 3} covers bytes 38 to 43.
    uint32_t width;
    uint32_t count;
};

// entries repetitions of words, stride bytes apart, from base; a plain field list is one entry at 0.
struct Group {
    uint32_t base;
    uint32_t entries;
    // Distance between entry starts, which may exceed the bytes the words cover; the remainder of
    // each entry is left as it is.
    uint32_t stride;
    std::vector<Words> words;
};

struct Map {
    // Reported through MapRecordSize only. ConvertRecord checks against the size its caller
    // passes, not against this one.
    size_t size = 0;
    std::vector<Group> groups;
};

// With one entry at base 0, the offsets in words count from the start of the record.
Group Plain(std::vector<Words> words) { return Group{0, 1, 0, std::move(words)}; }

// The tables are function-local statics, built on the first call whichever record is asked for,
// and the returned pointer stays valid from then on. The result is null when the family has no
// layout for the record, which callers must check.
const Map* Find(PcRecord record, Family family) {
    static const Map kPrinterInfoGLN{
        512, {Plain({{8, 4, 1}, {38, 2, 3}, {256, 4, 1}, {340, 2, 4}, {362, 4, 1}, {366, 4, 1}})}};
    static const Map kPrinterInfoXQ{
        512,
        {Plain({{8, 4, 1}, {20, 2, 4}, {256, 4, 1}, {292, 2, 5}, {352, 4, 3}, {376, 4, 1}, {380, 4, 1}})}};
    static const Map kPrinterInfoZW{
        512,
        {Plain({{8, 4, 1}, {20, 2, 3}, {256, 4, 1}, {292, 2, 5}, {352, 4, 3}, {376, 4, 1}, {380, 4, 1}})}};

    static const Map kInkGLN{268, {Plain({{0, 4, 67}})}};
    // The last of the 8 entries starts at 7 * 40 = 280 and its nine words end at byte 315. Bytes
    // 36 to 39 of each entry are not swapped, and the single word at 320 follows the whole array.
    static const Map kInkXQ{512, {Group{0, 8, 40, {{0, 4, 9}}}, Plain({{320, 4, 1}})}};
    static const Map kInkZW{512, {Plain({{0, 4, 81}})}};

    // Twenty full strides from 12 would reach 3212, beyond the 3208-byte record. The last entry
    // starts at 3052, though, and its final word ends at 3164, so each listed word fits, as does
    // the closing one at 3206.
    static const Map kPaperGLN{
        3208,
        {Plain({{0, 4, 1}}),
         Group{12, 20, 160, {{0, 2, 2}, {16, 2, 3}, {24, 2, 36}, {98, 2, 3}, {108, 4, 1}}},
         Plain({{3206, 2, 1}})}};
    static const Map kPaperXQ{
        5128, {Plain({{0, 4, 1}}), Group{16, 20, 256, {{0, 4, 1}, {4, 2, 88}}}, Plain({{5124, 2, 1}})}};
    static const Map kPaperZW{
        5128,
        {Plain({{0, 4, 1}}), Group{16, 20, 256, {{0, 4, 1}, {4, 2, 68}, {174, 2, 1}, {176, 2, 1}}},
         Plain({{5124, 2, 1}})}};

    static const Map kHeadGLN{
        508, {Plain({{0, 4, 1}}), Group{16, 6, 84, {{0, 4, 2}, {8, 2, 7}, {26, 2, 5}, {44, 2, 11}}}}};
    static const Map kHeadXQ{676,
                             {Plain({{0, 4, 1}}), Group{4, 8, 84, {{0, 4, 9}, {36, 2, 8}, {60, 2, 11}}}}};
    static const Map kHeadZW{676,
                             {Plain({{0, 4, 1}}), Group{4, 8, 84, {{0, 4, 9}, {36, 2, 8}, {60, 2, 12}}}}};

    static const Map kReviseGLN{640, {Plain({{0, 4, 48}, {512, 4, 20}, {596, 4, 1}, {638, 2, 1}})}};
    static const Map kReviseXQ{
        508,
        {Plain({{0, 4, 1}, {4, 2, 19}, {44, 2, 3}, {128, 2, 32}, {256, 4, 15}, {320, 4, 15}, {506, 2, 1}})}};
    static const Map kReviseZW{
        508,
        {Plain({{0, 4, 1}, {4, 2, 16}, {44, 2, 35}, {128, 2, 32}, {256, 4, 16}, {384, 4, 7}, {506, 2, 1}})}};

    static const Map kUseTotalGLN{
        5056,
        {Plain({{0, 4, 7}, {44, 4, 1}, {64, 4, 1}, {84, 4, 1}, {104, 4, 1}, {124, 4, 1}}),
         Group{264, 120, 40, {{0, 4, 3}}}}};
    static const Map kUseTotalXQ{
        5560,
        {Plain({{0, 4, 3}, {24, 4, 6}}), Group{56, 7, 24, {{0, 4, 4}}}, Group{264, 160, 32, {{0, 4, 6}}}}};
    static const Map kUseTotalZW{
        5560,
        {Plain({{0, 4, 4}}), Group{32, 8, 24, {{0, 4, 1}, {8, 4, 2}}}, Group{264, 160, 32, {{0, 4, 6}}}}};

    static const Map kMediaRegAdjGLN{132, {Plain({{0, 4, 1}, {4, 2, 50}})}};
    static const Map kMediaRegAdjXQ{244, {Plain({{0, 4, 1}, {4, 2, 99}})}};
    static const Map kMediaRegAdjZW{244, {Plain({{0, 4, 1}, {4, 2, 2}, {40, 2, 64}})}};

    // The four-byte word at offset 11 is unaligned. That works because the conversion moves single
    // bytes and never loads a whole word.
    static const Map kCurrentGLN{512, {Plain({{0, 4, 1}, {4, 2, 1}, {11, 4, 1}, {16, 4, 2}, {30, 2, 6}})}};
    static const Map kCurrentXQ{
        512, {Plain({{0, 4, 1}, {4, 2, 1}, {11, 4, 1}, {16, 4, 2}, {32, 2, 6}, {122, 4, 1}, {152, 2, 1}})}};
    static const Map kCurrentZW{512,
                                {Plain({{0, 4, 1},
                                        {4, 2, 1},
                                        {11, 4, 1},
                                        {16, 4, 2},
                                        {32, 2, 6},
                                        {100, 4, 1},
                                        {108, 4, 2},
                                        {136, 4, 1},
                                        {160, 4, 2}})}};

    static const Map kSensorGLN{512, {Plain({{0, 4, 7}, {36, 4, 12}})}};
    static const Map kSensorXQ{512, {Plain({{0, 4, 25}, {116, 4, 16}, {196, 4, 7}, {324, 4, 3}})}};
    static const Map kSensorZW{
        512,
        {Plain({{0, 4, 25}, {116, 4, 16}, {196, 4, 1}, {204, 4, 1}, {216, 4, 1}, {244, 4, 5}, {352, 2, 8}})}};

    static const Map kSetHeadGLN{504, {Group{2, 6, 26, {{0, 2, 10}}}}};
    static const Map kSetHeadXQ{504, {Group{2, 8, 26, {{0, 2, 10}}}}};
    static const Map kSetHeadZW{504, {Group{2, 7, 26, {{0, 2, 11}}}}};
    static const Map kSetHeadProductGLN{504, {Group{10, 6, 26, {{0, 2, 2}}}}};

    // Only the first 12 bytes of this large record are swapped; everything after them passes
    // through unchanged.
    static const Map kBulkZW{65012, {Plain({{0, 4, 3}})}};

    // Chooses by family among the three candidates. A null candidate marks a family without this
    // record, and gives the caller the same answer as Family::None.
    auto pick = [family](const Map* gln, const Map* xq, const Map* zw) -> const Map* {
        switch (family) {
            case Family::GLN:
                return gln;
            case Family::XQ:
                return xq;
            case Family::ZW:
                return zw;
            case Family::None:
                break;
        }
        return nullptr;
    };
    switch (record) {
        case PcRecord::PrinterInfo:
            return pick(&kPrinterInfoGLN, &kPrinterInfoXQ, &kPrinterInfoZW);
        case PcRecord::Ink:
            return pick(&kInkGLN, &kInkXQ, &kInkZW);
        case PcRecord::Paper:
            return pick(&kPaperGLN, &kPaperXQ, &kPaperZW);
        case PcRecord::Head:
            return pick(&kHeadGLN, &kHeadXQ, &kHeadZW);
        case PcRecord::Revise:
            return pick(&kReviseGLN, &kReviseXQ, &kReviseZW);
        case PcRecord::UseTotal:
            return pick(&kUseTotalGLN, &kUseTotalXQ, &kUseTotalZW);
        case PcRecord::MediaRegAdj:
            return pick(&kMediaRegAdjGLN, &kMediaRegAdjXQ, &kMediaRegAdjZW);
        case PcRecord::Current:
            return pick(&kCurrentGLN, &kCurrentXQ, &kCurrentZW);
        case PcRecord::Sensor:
            return pick(&kSensorGLN, &kSensorXQ, &kSensorZW);
        case PcRecord::SetHead:
            return pick(&kSetHeadGLN, &kSetHeadXQ, &kSetHeadZW);
        case PcRecord::SetHeadProduct:
            return pick(&kSetHeadProductGLN, nullptr, nullptr);
        case PcRecord::Bulk:
            return pick(nullptr, nullptr, &kBulkZW);
    }
    return nullptr;
}

}  // namespace

Family FamilyOf(int printerType) {
    // Higher bits are dropped before the match, so 0x10C is treated as 12 and gives ZW.
    switch (printerType & 0xFF) {
        case 8:
        case 9:
            return Family::GLN;
        case 4:
        case 5:
        case 10:
        case 11:
            return Family::XQ;
        case 12:
            return Family::ZW;
        default:
            return Family::None;
    }
}

size_t MapRecordSize(PcRecord record, Family family) {
    const Map* map = Find(record, family);
    return map ? map->size : 0;
}

bool ConvertRecord(PcRecord record, Family family, uint8_t* data, size_t size) {
    const Map* map = Find(record, family);
    if (!map) return false;
    // A null buffer is tested after the lookup, so a caller can pass null to ask whether a map
    // exists without converting anything.
    if (!data) return true;
    for (const Group& g : map->groups) {
        for (uint32_t e = 0; e < g.entries; ++e) {
            const size_t entry = g.base + static_cast<size_t>(e) * g.stride;
            for (const Words& w : g.words) {
                for (uint32_t k = 0; k < w.count; ++k) {
                    const size_t at = entry + w.offset + static_cast<size_t>(k) * w.width;
                    // A word that would cross the end is skipped whole, never half swapped: with
                    // size 10, a four-byte word at 8 needs 12 bytes and stays as it was. The call
                    // still returns true, so a short buffer is not reported.
                    if (at + w.width > size) continue;
                    uint8_t* p = data + at;
                    if (w.width == 2) {
                        std::swap(p[0], p[1]);
                    } else {
                        std::swap(p[0], p[3]);
                        std::swap(p[1], p[2]);
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace tintlink

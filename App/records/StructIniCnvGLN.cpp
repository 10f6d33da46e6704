/*
 * Supplies the shared converter with this family's field table, section name and conversion
 * buffer. The table is built on the first construction of a converter and then reused by later
 * ones, so a converter holds only a pointer to its rows and their count. The base class walks
 * those rows in table order, taking each value's place in the 160-byte slot from its offset. Row
 * order thus sets the key order in the file, while offsets set the record layout, and the two can
 * be changed independently.
 */
#include "records/StructIniCnvGLN.h"

#include <string>

#include "records/StructIniFieldTable.h"

namespace {

// The family's one conversion buffer, shared by all its converters (UI thread only).
uint8_t g_aBuffer[CStructIniCnvGLN::kSlotSize];

// The bidirectional correction keys "BiDirPos" + side + set + "_" + head, by set (1..3), side (L
// before R), then head (1..6): key i is at 32 + 2 x i, i.e. 32 + 24 x (set - 1) + 12 x side +
// 2 x (head - 1).
constexpr const wchar_t* kBiDirPosKeys[36] = {
    L"BiDirPosL1_1", L"BiDirPosL1_2", L"BiDirPosL1_3", L"BiDirPosL1_4", L"BiDirPosL1_5", L"BiDirPosL1_6",
    L"BiDirPosR1_1", L"BiDirPosR1_2", L"BiDirPosR1_3", L"BiDirPosR1_4", L"BiDirPosR1_5", L"BiDirPosR1_6",
    L"BiDirPosL2_1", L"BiDirPosL2_2", L"BiDirPosL2_3", L"BiDirPosL2_4", L"BiDirPosL2_5", L"BiDirPosL2_6",
    L"BiDirPosR2_1", L"BiDirPosR2_2", L"BiDirPosR2_3", L"BiDirPosR2_4", L"BiDirPosR2_5", L"BiDirPosR2_6",
    L"BiDirPosL3_1", L"BiDirPosL3_2", L"BiDirPosL3_3", L"BiDirPosL3_4", L"BiDirPosL3_5", L"BiDirPosL3_6",
    L"BiDirPosR3_1", L"BiDirPosR3_2", L"BiDirPosR3_3", L"BiDirPosR3_4", L"BiDirPosR3_5", L"BiDirPosR3_6",
};

// The static local keeps the rows alive after the constructor returns; a table local to the call
// would leave the converter's row pointer dangling. It is const once built, so no later Add can
// move the rows.
const CIniFieldTable& Table() {
    static const CIniFieldTable table = [] {
        CIniFieldTable t;
        using C = CStructIniCnv;
        t.Add(L"Name", C::TYPE_HEX, 0, 6);
        t.Add(L"Registration", C::TYPE_UIS, 6);
        t.Add(L"FeedPriority", C::TYPE_UIS, 7);
        t.Add(L"FeedRevise", C::TYPE_UIM, 8);
        t.Add(L"ScanStandby", C::TYPE_UIM, 10);
        t.Add(L"PrintPriority", C::TYPE_UIS, 12);
        t.Add(L"PrintMode", C::TYPE_UIS, 13);
        t.Add(L"PrintDir", C::TYPE_UIS, 14);
        t.Add(L"Density", C::TYPE_UIS, 15);
        t.Add(L"TrainingMode", C::TYPE_UIS, 16);
        t.Add(L"EdgeGuard", C::TYPE_UIS, 17);
        t.Add(L"FeedMode", C::TYPE_UIS, 18);
        t.Add(L"WindMode", C::TYPE_UIS, 19);
        t.Add(L"PaperSave", C::TYPE_UIS, 20);
        t.Add(L"SuctionFan", C::TYPE_UIS, 21);
        t.Add(L"SkewCheck", C::TYPE_UIS, 22);
        t.Add(L"HeatPriority", C::TYPE_UIS, 23);
        t.Add(L"AfterHeater", C::TYPE_UIM, 24);
        t.Add(L"PrintHeater", C::TYPE_UIM, 26);
        t.Add(L"PreHeater", C::TYPE_UIM, 28);
        t.Add(L"ColorStripe", C::TYPE_UIS, 30);
        t.Add(L"HeadHeight", C::TYPE_UIS, 31);
        // Two bytes per key: i = 20 is BiDirPosR2_3 at 32 + 40 = 72. The last, i = 35, starts at
        // 102 and ends just before SmartPass at 104.
        for (int i = 0; i < 36; ++i) t.Add(kBiDirPosKeys[i], C::TYPE_UIM, 32 + 2 * i);
        t.Add(L"SmartPass", C::TYPE_UIS, 104);
        t.Add(L"CleaningMode", C::TYPE_UIS, 105);
        t.Add(L"BackFeed", C::TYPE_UIM, 106);
        t.Add(L"ScanInterval", C::TYPE_UIM, 108);
        t.Add(L"ScanWait", C::TYPE_UIM, 110);
        t.Add(L"ThermoGap", C::TYPE_UIS, 112);
        t.Add(L"HeadMode", C::TYPE_UIS, 113);
        // Bytes 114 and 115 have no row, so an import leaves them 0.
        t.Add(L"RestLength", C::TYPE_UIL, 116);
        return t;
    }();
    return table;
}

}  // namespace

CStructIniCnvGLN::CStructIniCnvGLN() : CStructIniCnv(Table().Rows(), Table().Count()) {}

// The same text for every slot, without a slot number. Changing it would keep files already
// exported from being found.
std::wstring CStructIniCnvGLN::GetSection() { return L"USB_IO_PaperInfo"; }
uint8_t* CStructIniCnvGLN::GetBuffer() { return g_aBuffer; }

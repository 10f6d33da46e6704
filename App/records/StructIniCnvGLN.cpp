#include "records/StructIniCnvGLN.h"

#include <string>

#include "records/StructIniFieldTable.h"

namespace {

// The family's one conversion buffer, shared by all its converters (UI thread only).
uint8_t g_aBuffer[CStructIniCnvGLN::kSlotSize];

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
        // "BiDirPos" + side + set + "_" + head: sets 1..3, side L before R, heads 1..6.
        for (int set = 1; set <= 3; ++set) {
            for (int side = 0; side < 2; ++side) {
                for (int head = 1; head <= 6; ++head) {
                    t.AddOwned(std::wstring(L"BiDirPos") + (side ? L"R" : L"L") + std::to_wstring(set) +
                                   L"_" + std::to_wstring(head),
                               C::TYPE_UIM, 32 + 24 * (set - 1) + 12 * side + 2 * (head - 1));
                }
            }
        }
        t.Add(L"SmartPass", C::TYPE_UIS, 104);
        t.Add(L"CleaningMode", C::TYPE_UIS, 105);
        t.Add(L"BackFeed", C::TYPE_UIM, 106);
        t.Add(L"ScanInterval", C::TYPE_UIM, 108);
        t.Add(L"ScanWait", C::TYPE_UIM, 110);
        t.Add(L"ThermoGap", C::TYPE_UIS, 112);
        t.Add(L"HeadMode", C::TYPE_UIS, 113);
        t.Add(L"RestLength", C::TYPE_UIL, 116);
        return t;
    }();
    return table;
}

}  // namespace

CStructIniCnvGLN::CStructIniCnvGLN() : CStructIniCnv(Table().Rows(), Table().Count()) {}

std::wstring CStructIniCnvGLN::GetSection() { return L"USB_IO_PaperInfo"; }
uint8_t* CStructIniCnvGLN::GetBuffer() { return g_aBuffer; }

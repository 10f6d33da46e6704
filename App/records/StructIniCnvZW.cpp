/*
 * Describes a 256-byte slot to the shared converter through a table built once, plus a section
 * name and a buffer. The rows follow the file's key order, not the order of the bytes, so each
 * offset must be read from its own row.
 */
#include "records/StructIniCnvZW.h"

#include "records/StructIniFieldTable.h"

namespace {

// The family's one conversion buffer, shared by all its converters (UI thread only).
uint8_t g_aBuffer[CStructIniCnvZW::kSlotSize];

const CIniFieldTable& Table() {
    static const CIniFieldTable table = [] {
        CIniFieldTable t;
        using C = CStructIniCnv;
        t.Add(L"Name", C::TYPE_HEX, 0, 8);
        t.Add(L"Registration", C::TYPE_UIS, 8);
        t.Add(L"FeedAdjusted", C::TYPE_UIS, 10);
        t.Add(L"BiDirAdjusted", C::TYPE_UIS, 11);
        t.Add(L"RestLength", C::TYPE_UIL, 12);
        t.Add(L"FeedRevise", C::TYPE_UIM, 16);
        t.Add(L"AfterHeater", C::TYPE_UIM, 18);
        t.Add(L"PrintHeater", C::TYPE_UIM, 20);
        t.Add(L"PreHeater", C::TYPE_UIM, 22);
        // Adds 64 two-byte rows at this point in the key order: i = 27 is BiDirVal2R_4 at 24 + 54
        // = 78, and the last starts at 150.
        AddBiDirValRows(t);
        t.Add(L"ScanInterval", C::TYPE_UIM, 186);
        t.Add(L"ScanWait", C::TYPE_UIM, 188);
        t.Add(L"WindMode", C::TYPE_UIS, 225);
        t.Add(L"Ionizer", C::TYPE_UIS, 226);
        t.Add(L"FeedRevisePriority", C::TYPE_UIS, 241);
        t.Add(L"HeaterPriority", C::TYPE_UIS, 242);
        t.Add(L"EdgeGuard", C::TYPE_UIS, 246);
        t.Add(L"FeedMode", C::TYPE_UIS, 247);
        t.Add(L"BackfeedMode", C::TYPE_UIS, 248);
        t.Add(L"AdsorbFan", C::TYPE_UIS, 249);
        t.Add(L"ColorStripe", C::TYPE_UIS, 250);
        t.Add(L"SkewCheck", C::TYPE_UIS, 251);
        t.Add(L"CarriageSpeed", C::TYPE_UIS, 252);
        t.Add(L"CleaningMode", C::TYPE_UIS, 253);
        // Offsets step back here, from 253 to 244 and 243; sorting the rows by offset would change
        // the key order of exported files.
        t.Add(L"DetectMediaWidth", C::TYPE_UIS, 244);
        t.Add(L"DetectMedia", C::TYPE_UIS, 243);
        t.Add(L"MediaAmountMng", C::TYPE_UIS, 254);
        t.Add(L"ReflectiveSheetMode", C::TYPE_UIS, 224);
        t.Add(L"CurrentMediaStatus", C::TYPE_UIS, 255);
        return t;
    }();
    return table;
}

}  // namespace

CStructIniCnvZW::CStructIniCnvZW() : CStructIniCnv(Table().Rows(), Table().Count()) {}

// The section ends in ZK, unlike the class name; files are matched by this text, so it must stay.
std::wstring CStructIniCnvZW::GetSection() { return L"USB_IO_PaperInfoZK"; }
uint8_t* CStructIniCnvZW::GetBuffer() { return g_aBuffer; }

// Where the adjustment and media-adjustment records keep each field the pages, the maintenance
// pages and the printer information read or write: one table written from the record layouts
// (offset, width of one value in bytes, signed, values in a row), held against the fields the
// program reads and writes through.
#include <gtest/gtest.h>

#include "records/InfoAdjustGLN.h"
#include "records/InfoAdjustXQ.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoMediaAdjXQ.h"
#include "records/InfoMediaAdjZW.h"
#include "records/RecordField.h"

namespace {

struct LayoutRow {
    const char* record;
    const char* field;
    RecordField program;
    // As the layout gives it.
    int offset, width;
    bool isSigned;
    int count;
};
#define FIELD(R, F) #R, #F, R::F

constexpr bool S = true, U = false;
const LayoutRow kLayouts[] = {
    // Revise parameters GLN: signed 32-bit fields; colours Y, M, C, K, Lm, Lc.
    {FIELD(CInfoAdjustGLN, HeadPosition), 4, 4, S, 6},
    {FIELD(CInfoAdjustGLN, NozzlePosition), 52, 4, S, 6},
    {FIELD(CInfoAdjustGLN, CapPosition), 148, 4, S, 1},
    {FIELD(CInfoAdjustGLN, WiperPosition), 152, 4, S, 1},
    {FIELD(CInfoAdjustGLN, SensorSidePosition), 156, 4, S, 1},
    {FIELD(CInfoAdjustGLN, SensorTopPosition), 160, 4, S, 1},
    {FIELD(CInfoAdjustGLN, CapUpDownPosition), 164, 4, S, 1},
    {FIELD(CInfoAdjustGLN, HeadLeftRight), 168, 4, S, 6},
    // unsigned 32-bit seconds until the next due date
    {FIELD(CInfoAdjustGLN, WiperBladeDue), 580, 4, U, 1},
    {FIELD(CInfoAdjustGLN, WiperSpongeDue), 584, 4, U, 1},
    {FIELD(CInfoAdjustGLN, WipeLiquidDue), 588, 4, U, 1},
    {FIELD(CInfoAdjustGLN, CapCleaningDue), 596, 4, U, 1},

    // Revise parameters XQ: signed 16-bit fields; heads Y, Lm, C, Gy, K, Lc, M, Lg.
    {FIELD(CInfoAdjustXQ, HeadPosition), 4, 2, S, 8},
    {FIELD(CInfoAdjustXQ, HeadLeftRight), 20, 2, S, 8},
    {FIELD(CInfoAdjustXQ, PlatenHeight), 36, 2, S, 1},
    {FIELD(CInfoAdjustXQ, WipeHeight), 38, 2, S, 1},
    {FIELD(CInfoAdjustXQ, GapThreshold), 40, 2, U, 1},
    {FIELD(CInfoAdjustXQ, CapPosition), 44, 2, S, 1},
    {FIELD(CInfoAdjustXQ, WiperPosition), 46, 2, S, 1},
    {FIELD(CInfoAdjustXQ, SensorSidePosition), 48, 2, S, 1},
    {FIELD(CInfoAdjustXQ, CapCleaningDue), 344, 4, S, 1},  // signed 32-bit, 1 = due

    // Revise parameters ZW: signed 16-bit fields; eight slots Lc, Lm, C, Y, K, M, Gy and one unused.
    {FIELD(CInfoAdjustZW, HeadPosition), 4, 2, S, 8},
    {FIELD(CInfoAdjustZW, HeadLeftRight), 20, 2, S, 8},
    {FIELD(CInfoAdjustZW, CapPosition), 44, 2, S, 1},
    {FIELD(CInfoAdjustZW, WiperPosition), 46, 2, S, 1},
    {FIELD(CInfoAdjustZW, EdgeSensorPosition), 48, 2, S, 1},
    {FIELD(CInfoAdjustZW, NozzlePosition), 50, 2, S, 8},
    {FIELD(CInfoAdjustZW, WipePosition), 66, 2, S, 8},
    {FIELD(CInfoAdjustZW, RemainderSensorA), 82, 2, S, 8},
    {FIELD(CInfoAdjustZW, RemainderSensorB), 98, 2, S, 8},
    {FIELD(CInfoAdjustZW, SupplyPump), 284, 4, U, 7},  // unsigned 32-bit per ink entry
    // signed 32-bit seconds since the last execution
    {FIELD(CInfoAdjustZW, SinceJobStartMaintenance), 384, 4, S, 1},
    {FIELD(CInfoAdjustZW, SinceCleaning), 388, 4, S, 1},
    {FIELD(CInfoAdjustZW, SinceSheetMountCleaning), 392, 4, S, 1},
    {FIELD(CInfoAdjustZW, SinceWiperBlade), 396, 4, S, 1},
    {FIELD(CInfoAdjustZW, SinceWiperLiquid), 400, 4, S, 1},
    {FIELD(CInfoAdjustZW, SinceWiperSponge), 404, 4, S, 1},
    {FIELD(CInfoAdjustZW, SinceIonizerCleaning), 408, 4, S, 1},

    // Media registration adjustment GLN: 16-bit fields, signed unless said; six colours.
    {FIELD(CInfoMediaAdjGLN, AdjustFlag), 4, 2, U, 1},
    {FIELD(CInfoMediaAdjGLN, FeedAdjustVal), 6, 2, S, 1},
    {FIELD(CInfoMediaAdjGLN, AutoRndAdjValL), 8, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, AutoRndAdjValR), 20, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, RndAdjVal1L), 32, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, RndAdjVal1R), 44, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, RndAdjVal2L), 56, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, RndAdjVal2R), 68, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, RndAdjVal3L), 80, 2, S, 6},
    {FIELD(CInfoMediaAdjGLN, RndAdjVal3R), 92, 2, S, 6},

    // XQ: eight colours, and the print-back value in pulses.
    {FIELD(CInfoMediaAdjXQ, AdjustFlag), 4, 2, U, 1},
    {FIELD(CInfoMediaAdjXQ, FeedAdjustVal), 6, 2, S, 1},
    {FIELD(CInfoMediaAdjXQ, AutoRndAdjValL), 8, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, AutoRndAdjValR), 24, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal1L), 40, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal1R), 56, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal2L), 72, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal2R), 88, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal3L), 104, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal3R), 120, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal4L), 136, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, RndAdjVal4R), 152, 2, S, 8},
    {FIELD(CInfoMediaAdjXQ, BackAdjustVal), 200, 2, S, 1},

    // ZW: the XQ layout without the print-back value; the page uses the four manual arrays.
    {FIELD(CInfoMediaAdjZW, AdjustFlag), 4, 2, U, 1},
    {FIELD(CInfoMediaAdjZW, FeedAdjustVal), 6, 2, S, 1},
    {FIELD(CInfoMediaAdjZW, RndAdjVal1L), 40, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal1R), 56, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal2L), 72, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal2R), 88, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal3L), 104, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal3R), 120, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal4L), 136, 2, S, 8},
    {FIELD(CInfoMediaAdjZW, RndAdjVal4R), 152, 2, S, 8},
};
#undef FIELD

int RecordSize(const std::string& record) {
    if (record == "CInfoAdjustGLN") return CInfoAdjustGLN::kSize;
    if (record == "CInfoAdjustXQ") return CInfoAdjustXQ::kSize;
    if (record == "CInfoAdjustZW") return CInfoAdjustZW::kSize;
    if (record == "CInfoMediaAdjGLN") return CInfoMediaAdjGLN::kSize;
    return CInfoMediaAdjXQ::kSize;  // XQ and ZW: 244
}

TEST(RecordLayout, EveryAdjustmentFieldStandsWhereTheLayoutPutsIt) {
    for (const LayoutRow& r : kLayouts) {
        const std::string name = std::string(r.record) + "::" + r.field;
        EXPECT_EQ(r.program.nOffset, r.offset) << name;
        EXPECT_EQ(r.program.nWidth, r.width) << name;
        EXPECT_EQ(r.program.bSigned, r.isSigned) << name;
        EXPECT_EQ(r.program.nCount, r.count) << name;
        EXPECT_LE(r.offset + r.width * r.count, RecordSize(r.record)) << name;
    }
    // No two fields of one record share a byte.
    for (const LayoutRow& a : kLayouts)
        for (const LayoutRow& b : kLayouts) {
            if (&a == &b || std::string(a.record) != b.record) continue;
            const bool apart =
                a.offset + a.width * a.count <= b.offset || b.offset + b.width * b.count <= a.offset;
            EXPECT_TRUE(apart) << a.record << "::" << a.field << " and " << b.field;
        }
}

// The sign and width decide what a page reads: the same two bytes are -45 in a signed field and
// 65491 in an unsigned one, and a value written lands in its own bytes only.
TEST(RecordLayout, FieldsReadAndWriteTheirOwnBytes) {
    CInfoAdjustXQ xq;
    xq.SetUInt16(46, 0xFFD3);
    xq.SetUInt16(40, 0xFFD3);
    EXPECT_EQ(GetField(xq, CInfoAdjustXQ::WiperPosition), -45);
    EXPECT_EQ(GetField(xq, CInfoAdjustXQ::GapThreshold), 65491);
    SetField(xq, CInfoAdjustXQ::SensorSidePosition, 250);
    EXPECT_EQ(xq.GetInt16(48), 250);
    EXPECT_EQ(xq.GetUInt16(50), 0);
    EXPECT_EQ(xq.GetUInt16(46), 0xFFD3);
    CInfoAdjustZW zw;
    SetField(zw, CInfoAdjustZW::RemainderSensorB, -7, 6);  // Gy
    EXPECT_EQ(zw.GetInt16(110), -7);
    EXPECT_EQ(zw.GetUInt16(112), 0);
    CInfoAdjustGLN gln;
    gln.SetUInt32(596, 0xFFFFFFF0u);
    EXPECT_EQ(static_cast<uint32_t>(GetField(gln, CInfoAdjustGLN::CapCleaningDue)), 0xFFFFFFF0u);
    SetField(gln, CInfoAdjustGLN::HeadLeftRight, -16, 5);  // Lc
    EXPECT_EQ(gln.GetInt32(188), -16);
}

}  // namespace

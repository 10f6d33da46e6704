// Byte-order conversions of the log records loaded from their files, and the head-log serial text.
#include <cstring>

#include "RecordTestSupport.h"
#include "records/InfoBulkDataBuffer.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHeadLog.h"
#include "records/InfoInkHisGLN.h"
#include "records/InfoLargeLogList.h"
#include "records/InfoMainteLog.h"

namespace {

// Copies the bytes as given, with no conversion and no bounds check, so each caller spells out the
// order they have in the file, most significant byte first.
void PutBytes(CInfoData& r, int o, std::initializer_list<uint8_t> bytes) {
    std::memcpy(r.GetData() + o, bytes.begin(), bytes.size());
}

TEST_F(RecordTest, ErrorLogConversionTurnsWordsAndLeavesBytes) {
    struct Case {
        const char* what;
        CInfoErrorLog* record;
        // Both converters take the common base CInfoErrorLog, which is why the ones named for ZW
        // and GLN can be run here on the two XQ revisions.
        void (*convert)(CInfoErrorLog&);
        int lastEntry;
    };
    CInfoErrorLogXQ_rev1 rev1;
    CInfoErrorLogXQ_rev0 rev0;
    for (const Case& c : {Case{"second revision", &rev1, &CInfoErrorLogZW::ToHostOrder, 1476},
                          Case{"first revision", &rev0, &CInfoErrorLogGLN::ToHostOrder, 1022}}) {
        SCOPED_TRACE(c.what);
        // Entries are 44 bytes long after a 4-byte head. Entry 1022 therefore starts at 44972 and
        // entry 1476 at 64948.
        const int e = 4 + 44 * c.lastEntry;
        PutBytes(*c.record, e, {0x00, 0x00, 0x01, 0x02});
        PutBytes(*c.record, e + 28, {0x11, 0x22, 0x33, 0x44});
        PutBytes(*c.record, e + 32, {0x12, 0x34});
        PutBytes(*c.record, e + 44, {0xAB, 0xCD});  // beyond the last entry
        c.convert(*c.record);
        EXPECT_EQ(c.record->GetUInt32(e), 258u);
        EXPECT_EQ(std::memcmp(c.record->GetData() + e + 28, "\x11\x22\x33\x44", 4), 0);
        EXPECT_EQ(c.record->GetUInt16(e + 32), 0x1234);
        // A conversion running one entry too far would reverse the 32-bit word here and move 0xAB
        // out of the first byte.
        EXPECT_EQ(c.record->GetData()[e + 44], 0xAB);
    }
}

TEST_F(RecordTest, MaintenanceInkHistoryAndHeadLogConversions) {
    CInfoMainteLogZW mainte;
    // The second word of the 8-byte entry 2999, at byte 24000. It reads 0x97 only if the
    // conversion reaches that far.
    PutBytes(mainte, 4 + 8 * 2999 + 4, {0, 0, 0, 0x97});
    CInfoMainteLogZW::ToHostOrder(mainte);
    EXPECT_EQ(mainte.GetUInt32(4 + 8 * 2999 + 4), 0x97u);

    CInfoInkHisGLN his;
    PutBytes(his, 188, {0, 0, 1, 0});
    PutBytes(his, 280 + 40 * 119, {0x01, 0x02});
    PutBytes(his, 280 + 40 * 119 + 2, {0x05, 0x06});
    CInfoInkHisGLN::ToHostOrder(his);
    EXPECT_EQ(his.GetUInt32(188), 256u);
    EXPECT_EQ(his.GetUInt16(280 + 40 * 119), 0x0102);
    EXPECT_EQ(his.GetUInt16(280 + 40 * 119 + 2), 0x0605);  // single bytes stay

    for (const bool zw : {false, true}) {
        SCOPED_TRACE(zw ? "ZW" : "XQ");
        CInfoHeadLogXQ xq;
        CInfoHeadLogZW z;
        CInfoHeadLog& log = zw ? static_cast<CInfoHeadLog&>(z) : static_cast<CInfoHeadLog&>(xq);
        const int e = CInfoHeadLog::EntryOffset(255);
        // As a turned word, 0x3C65 holds 30 in its top seven bits and 3 in the next four.
        PutBytes(log, e, {0x3C, 0x65, 'A', 'B', 'C', 'D'});
        PutBytes(log, e + 8, {0x00, 0x01, 0xE2, 0x40});  // 123456
        PutBytes(log, e + 22, {0x00, 0x01});
        zw ? CInfoHeadLogZW::ToHostOrder(log) : CInfoHeadLogXQ::ToHostOrder(log);
        EXPECT_EQ(log.GetUInt16(e), 0x3C65);
        // The same two bytes tell the converters apart: XQ turns them into 1, while ZW leaves them
        // and the host reads 0x0100.
        EXPECT_EQ(log.GetUInt16(e + 22), zw ? 0x0100 : 0x0001);
        std::wstring serial;
        CInfoHeadLog::FormatSerialNumber(log, 255, serial);
        // Only the last four digits of 123456 appear, set between the letters ABC and D.
        EXPECT_EQ(serial, L"03ABC3456D");  // year number 30, month 3
    }
}

TEST_F(RecordTest, SmallRecordsHoldTheirFields) {
    CInfoLargeLogListZW list;
    list.SetRequest();
    EXPECT_EQ(list.GetWord(), 0x6000);
    EXPECT_EQ(list.GetSize(), 2);

    CInfoBulkDataBuffer page;
    page.SetUInt32(0, 70000);
    page.SetUInt32(4, 65000);
    page.SetUInt32(8, 9);
    page.GetData()[12] = 0x77;
    // 65012 is the 12 bytes ahead of the chunk plus the chunk size of 65000, not the total of
    // 70000.
    EXPECT_EQ(page.GetSize(), 65012);
    EXPECT_EQ(page.GetTotalSize(), 70000);
    EXPECT_EQ(page.GetChunkSize(), 65000);
    EXPECT_EQ(page.GetSequenceId(), 9);
    EXPECT_EQ(page.GetChunk()[0], 0x77);
}

}  // namespace

/*
 * Formats head log entries as text and converts loaded XQ and ZW logs to host order. The
 * conversion must come before the formatting, which reads its words in host order.
 */
#include "records/InfoHeadLog.h"

#include "records/InfoHead.h"
#include "records/InfoLogEntries.h"

void CInfoHeadLog::FormatSerialNumber(CInfoHeadLog& record, int nEntry, std::wstring& strOut) {
    strOut.clear();
    const int e = EntryOffset(nEntry);
    if (nEntry < 0 || e + kEntrySize > record.GetSize()) return;
    const uint16_t wDate = record.GetUInt16(e);
    const uint8_t* p = record.GetData() + e;
    // The letters are taken byte by byte, so they do not depend on the byte order.
    const char letters[4] = {static_cast<char>(p[2]), static_cast<char>(p[3]), static_cast<char>(p[4]),
                             static_cast<char>(p[5])};
    // The year sits above bit 8 and the month in bits 5 to 8: 0x5399 gives year 41, so digit 1,
    // and month 12.
    strOut = FormatHeadSerialParts((wDate >> 9) % 10, (wDate >> 5) & 0xF, letters, record.GetUInt32(e + 8));
}

void CInfoHeadLog::FormatColors(uint16_t wBits, std::wstring& strOut) {
    strOut = FormatHeadColors(wBits, 8, false);
}

void CInfoHeadLogXQ::ToHostOrder(CInfoHeadLog& record) {
    ConvertLogEntries(record, {4, kEntrySize, kEntries, {0, 6, 16, 18, 20, 22}, {8, 12}});
}

void CInfoHeadLogZW::ToHostOrder(CInfoHeadLog& record) {
    ConvertLogEntries(record, {4, kEntrySize, kEntries, {0, 6, 16, 18, 20}, {8, 12}});
}

void CInfoHeadLogZW::FormatColors(int nEntry, CInfoHeadLog& record, std::wstring& strOut) {
    strOut.clear();
    const int e = EntryOffset(nEntry);
    if (nEntry < 0 || e + kEntrySize > record.GetSize()) return;
    // Seven colours leave out the table's last bit, 0x800.
    strOut = FormatHeadColors(record.GetUInt16(e + 18), 7, true);
}

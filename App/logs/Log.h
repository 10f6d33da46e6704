// One log or data block of the printer per object: read through the gateway, kept in memory, written
// unchanged as a BIN file and, for most kinds, as a CSV table; each file first under its fixed name
// in the printer's log folder (the working copy), then copied beside it under the caller's prefix.
// The kinds differ only in their record and their row of data (LogKindDef).
#pragma once

#include <string>

#include "logs/LogCsv.h"
#include "records/InfoData.h"

class CUsbIf;
class CInfoErrorLog;
class CInfoMainteLog;
class CInfoTotalMainteLog;
class CInfoHeadLog;
class CInfoPrinter;
class CInfoInkHis;
class CInfoHead;

struct LogKindDef {
    const char* pszBin;  // working-copy name of the BIN file
    const char* pszCsv;  // working-copy name of the CSV file; null: no CSV
    CsvLayout csv;
    int nEntries;  // entries of the CSV layout (error and maintenance logs)
    bool bLoads;   // Load reads the BIN file back
};

class CLog {
public:
    CLog(CInfoData& record, const LogKindDef& def) : m_record(record), m_def(def) {}
    virtual ~CLog() = default;
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // All return 1 for success and 0 for failure.
    virtual int Load();
    virtual int SaveBin(std::wstring strPrefix);
    virtual int Read();
    virtual int SaveCsv(std::wstring strPrefix);
    virtual int Save(std::wstring strPrefix);

    CInfoData& GetRecord() { return m_record; }
    const LogKindDef& GetDef() const { return m_def; }
    // The CSV table of the block in memory.
    std::string FormatCsv() const;

protected:
    // The kind's getter into the record; 1 or 0.
    virtual int ReadRecord(CUsbIf& usb) = 0;

private:
    int WriteTwice(const char* pszName, const std::string& strPrefix, const std::string& data);

    CInfoData& m_record;
    const LogKindDef& m_def;
};

// Writes data whole under path or leaves the path as it was (a failed or short write, a full disk);
// the test seam replaces it to inject failures.
using LogFileWriter = bool (*)(const std::string& path, const std::string& data);
bool WriteLogFile(const std::string& path, const std::string& data);
extern LogFileWriter g_pfnWriteLogFile;

// Reads exactly nSize bytes of a file into pData; false for a missing or shorter file (the bytes read
// stay in pData).
bool ReadLogFile(const std::string& path, void* pData, size_t nSize);

namespace logs_detail {
int ReadInto(CUsbIf& usb, CInfoErrorLog& r);
int ReadInto(CUsbIf& usb, CInfoMainteLog& r);
int ReadInto(CUsbIf& usb, CInfoTotalMainteLog& r);
int ReadInto(CUsbIf& usb, CInfoHeadLog& r);
int ReadInto(CUsbIf& usb, CInfoPrinter& r);
int ReadInto(CUsbIf& usb, CInfoInkHis& r);
int ReadInto(CUsbIf& usb, CInfoHead& r);
}  // namespace logs_detail

// A log kind over its own record.
template <class Record, const LogKindDef& Def>
class CLogOf : public CLog {
public:
    CLogOf() : CLog(m_Info, Def) {}
    Record m_Info;

protected:
    int ReadRecord(CUsbIf& usb) override { return logs_detail::ReadInto(usb, m_Info); }
};

// Conversion between one media slot and one INI section. A static field table per family names
// every exported field of a slot (key, type, place); the converter walks it and writes or reads one
// key per row. The file is read once and written once per export or import, of one slot or all. The INI files
// are a format users keep and exchange: section names, keys, key order and value formats are fixed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CInfoMedia;
class CProfileFile;

// One row of a family's field table.
struct IniFieldDef {
    const wchar_t* pszKey;
    int nType;      // CStructIniCnv::Type
    int nPosition;  // byte offset within the slot
    int nCount;     // elements for HEX, HEXM, HEXL; bytes for STR; 0 for the scalar types
    const wchar_t* pszDescription;
};

class CStructIniCnv {
public:
    enum Type {
        TYPE_UIS = 0,
        TYPE_UIM = 1,
        TYPE_UIL = 2,
        TYPE_STR = 3,
        TYPE_HEX = 4,
        TYPE_HEXM = 5,
        TYPE_HEXL = 6,
        TYPE_TIME = 7,
        TYPE_USB_STATUS = 8,
        TYPE_USB_BUSY = 9,
        TYPE_USB_WARNING = 10,
    };

    CStructIniCnv(const IniFieldDef* pTable, int nFieldCount);
    virtual ~CStructIniCnv() = default;
    CStructIniCnv(const CStructIniCnv&) = delete;
    CStructIniCnv& operator=(const CStructIniCnv&) = delete;

    // The family's conversion buffer cleared, copied into a record slot, filled from one.
    void ClearBuffer();
    void CopyToRecord(uint8_t* pDest);
    void CopyFromRecord(const uint8_t* pSource);
    virtual std::wstring GetSection() = 0;

    // Results: 0 every key written; 1 a key could not be written (the pass stopped there; keys already
    // written stay); -1 a missing path, converter or record, a slot outside 0..19, or a converter of
    // another family than the record (nothing touched).
    static int ExportSlot(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord, int nSlot);
    static int ExportAllSlots(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord);
    // Results: the corrections of the record's check after the read (0 = every value in range), or -1
    // as above. The whole slot is replaced: bytes no key names, and fields whose keys are missing, read 0.
    static int ImportSlot(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord, int nSlot);
    // A file that cannot be read as a profile (unreadable, not a regular file, over 16 MB, not text,
    // lines ended by CR alone) and, for all slots, one without any of the numbered sections give -1
    // with the record untouched; GetImportError() then says why.
    // A value that does not fit its field (FeedRevise=75736, Registration=257) is not cut to fit: the
    // import stops with result 1 and the record untouched.
    static int ImportAllSlots(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord);
    const std::string& GetImportError() const { return m_strImportError; }

    // Why the last import failed, for the message (kind None after a clean one): the file, or the
    // first key whose value did not fit, was out of range, or was missing (reads 0, out of range).
    struct ImportProblem {
        enum class Kind { None, File, NoSections, DoesNotFit, OutOfRange, Missing };
        Kind kind = Kind::None;
        std::wstring section;
        std::wstring key;
        std::wstring value;  // as the file gives it
    };
    const ImportProblem& GetImportProblem() const { return m_problem; }

    // One pass over the rows on m_strPath / m_strSection, the file read or written once.
    int WriteFields(const IniFieldDef* pTable, int nRows);
    void ReadFields(const IniFieldDef* pTable, int nRows);

    const IniFieldDef* GetTable() const { return m_pTable; }
    int GetFieldCount() const { return m_nFieldCount; }

protected:
    // The family's conversion buffer (one per family, shared by its converters) and its size.
    virtual uint8_t* GetBuffer() = 0;
    virtual int GetBufferSize() const = 0;

    // The per-type writers; a failed write is traced under the writer's name.
    bool SetTypeUIS(const IniFieldDef& row);
    bool SetTypeUIM(const IniFieldDef& row);
    bool SetTypeUIL(const IniFieldDef& row);
    bool SetTypeSTR(const IniFieldDef& row);
    bool SetTypeHEX(const IniFieldDef& row);
    bool SetTypeHEXM(const IniFieldDef& row);
    bool SetTypeHEXL(const IniFieldDef& row);
    bool SetTypeTIME(const IniFieldDef& row);
    bool SetUSB_Status(const IniFieldDef& row);
    bool SetUSB_Busy(const IniFieldDef& row);
    bool SetUSB_Warning(const IniFieldDef& row);

    std::wstring m_strPath;
    std::wstring m_strSection;
    int m_nErrorCount = 0;
    const IniFieldDef* m_pTable;
    int m_nFieldCount;

private:
    bool Fits(const IniFieldDef& row, int nWidth) const;
    bool WriteValue(const IniFieldDef& row, const std::wstring& strValue, const char* pszWriter, int nTraced);
    int WriteRows(const IniFieldDef* pTable, int nRows);
    void ReadRows(const IniFieldDef* pTable, int nRows);
    // Saves the pass's writes; a failed save counts, and is traced, as a failure of its first key.
    bool SaveFile();

    // The file of the running pass, loaded once.
    CProfileFile* m_pIniFile = nullptr;
    const char* m_pszFirstWriter = nullptr;
    int m_nFirstTraced = 0;
    static bool Usable(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord);
    bool LoadForImport(CProfileFile& file);
    // After a check that corrected something: the first corrected field of the slots, compared with
    // what was read into them, named by its key.
    void NoteCorrection(const CProfileFile& file, CInfoMedia& record, const std::vector<uint8_t>& read,
                        bool bAllSlots);
    std::string m_strImportError;
    ImportProblem m_problem;
};

// Field-value texts, for the converters and their tests.
std::wstring FormatIniTime(uint32_t dwSeconds);      // local time "%04d/%02d/%02d  %02d:%02d:%02d"
uint32_t ParseIniTime(const std::wstring& strText);  // 0xFFFFFFFF when the time is rejected

#pragma once
// CDocument: the document of the single-document shell; the program's holds no data.
class CDocument {
public:
    virtual ~CDocument() = default;
    virtual bool OnNewDocument() {
        m_bModified = false;
        return true;
    }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

private:
    bool m_bModified = false;
};

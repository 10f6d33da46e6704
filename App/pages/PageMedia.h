// Base of the media registration pages: the printer's 20 media slots, one shown at a time. It
// holds what every family shares: the slot and copy combos, the name rule, copying a slot, the
// INI export and import of one slot or all, the heater, scan and feed fields, and a Set that sends
// all 20 slots with the remaining length the printer counts. The families give their record, the
// fields of their slot and their converter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/FontStatic.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpin.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "controls/MyEdit.h"
#include "controls/MyStatic.h"
#include "pages/Page.h"

class CInfoMedia;
class CStructIniCnv;

// Where a family's 20 media slots keep the fields the shared flow reads and writes, and their limits.
struct MediaSlotLayout {
    int nNameBytes;
    int nShownNameBytes;  // the name bytes the page shows (the stored name may be longer)
    int nRegistration;
    int nRestLength;
    int nFeedRevise;
    int aHeaters[3];  // after, print, pre
    int nScanInterval;
    int nScanWait;
    int nAfterHeaterMaxC;
    int nAfterHeaterMaxF;
    double dFeedReviseMax;
    const char* pszClass;
};

class CPageMedia : public CPage {
public:
    // A combo whose field is one byte of the slot: item index = value unless the family maps it.
    struct ComboField {
        UINT nId;
        int nOffset;
        UINT nFirstString;
        int nCount;
        int nInitial;
    };

    bool IsModified() override;
    int GetCurrentSlot() const { return m_nCurrentSlot; }
    CInfoMedia& GetWorking() { return Working(); }
    CInfoMedia& GetPrinterCopy() { return PrinterCopy(); }

    // Controls into slot i of the working record. With bQuiet (the modified test on every poll)
    // a name that breaks the rule only answers false: no box, and the edit keeps what is typed.
    virtual bool InputMediaData(int nSlot, bool bQuiet = false);
    virtual void OutputMediaData(int nSlot);
    virtual void SetDefaultMediaData() = 0;

    void OnCbnSelchangeCmbSlot();
    // Enables the slot's controls by the registration check box and refreshes the slot lists.
    virtual void OnBnClickedChkRegistration();
    // The slot's controls enabled when the registration check box is ticked, disabled when it is
    // cleared, left alone when it is indeterminate.
    void EnableRegistrationControls();
    void OnBnClickedBtnCopy();
    void OnBnClickedBtnSet();
    void OnBnClickedBtnSavFil();
    void OnBnClickedBtnSavFilAll();
    void OnBnClickedBtnRedFil();
    void OnBnClickedBtnRedFilAll();
    // The bidirectional correction dialog of set 1 .. 4 for the selected slot.
    void OnBnClickedBtnBiDir1() { RunBiDirDialog(1, m_comboSlot.GetCurSel()); }
    void OnBnClickedBtnBiDir2() { RunBiDirDialog(2, m_comboSlot.GetCurSel()); }
    void OnBnClickedBtnBiDir3() { RunBiDirDialog(3, m_comboSlot.GetCurSel()); }
    void OnBnClickedBtnBiDir4() { RunBiDirDialog(4, m_comboSlot.GetCurSel()); }
    virtual void UpdateCopyButton();
    void RefreshSlotCombos();

    static bool IsAllowedNameChar(wchar_t ch) {
        return (ch >= 0x20 && ch <= 0x7E) || (ch >= 0xFF61 && ch <= 0xFF9F);
    }

protected:
    explicit CPageMedia(const MediaSlotLayout& layout) : m_layout(layout) {}

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override;

    // ---- what the family gives ----
    virtual CInfoMedia& Working() = 0;
    virtual CInfoMedia& PrinterCopy() = 0;
    int NameBytes() const { return m_layout.nNameBytes; }
    int RegistrationOffset() const { return m_layout.nRegistration; }
    int RestLengthOffset() const { return m_layout.nRestLength; }
    // Offsets of the feed correction and the three heaters (after, print, pre) and scan fields.
    int FeedReviseOffset() const { return m_layout.nFeedRevise; }
    const int* HeaterOffsets() const { return m_layout.aHeaters; }
    int ScanIntervalOffset() const { return m_layout.nScanInterval; }
    int ScanWaitOffset() const { return m_layout.nScanWait; }
    int AfterHeaterMax(bool bCelsius) const {
        return bCelsius ? m_layout.nAfterHeaterMaxC : m_layout.nAfterHeaterMaxF;
    }
    double FeedReviseMax() const { return m_layout.dFeedReviseMax; }
    virtual std::unique_ptr<CStructIniCnv> MakeConverter() = 0;
    // Reads the printer information (0, corrections, -1) and the printer's current slot in it.
    virtual int ReadPrinterInfo() = 0;
    virtual int GetCurrentMediaIndex() const = 0;
    // RestLength of the slot from the current status (32-bit at byte 20); false when unreadable.
    virtual bool UpdateRestLength(int nSlot) = 0;
    // The family's own controls: attached, filled from / read into the slot, enabled.
    virtual void AttachFamilyControls() = 0;
    virtual void OutputFamilyFields(int nSlot) = 0;
    virtual void InputFamilyFields(int nSlot) = 0;
    virtual void EnableFamilyControls(bool bEnable) = 0;
    virtual void RunBiDirDialog(int nSet, int nSlot) = 0;
    const char* ClassName() const { return m_layout.pszClass; }
    int ShownNameBytes() const { return m_layout.nShownNameBytes; }
    // The remaining length as shown: whole metres or feet unless the family shows more.
    virtual std::string RestLengthText(int nMillimetres) const;
    // Copies slot nSource onto slot nTarget of the working record (both valid and different).
    virtual void CopySlot(int nTarget, int nSource);
    // The Set's steps the family adds: just before the record is sent, and after the printer
    // answered (bAccepted false: refused, the box is shown).
    virtual void BeforeMediaSet() {}
    virtual void AfterMediaSet(bool /*bAccepted*/) {}
    // The slot's combos of the family that follow the plain rule.
    virtual std::vector<ComboField> PlainCombos() const = 0;

    uint8_t* Slot(CInfoMedia& record, int nSlot);
    // The XQ and ZW defaults: the working record cleared, each of its 20 slots "PAPER" with its
    // fields at 16 and 188 and the three heaters preset.
    void ResetMediaData();
    std::string GetSlotName(CInfoMedia& record, int nSlot);
    bool IsSlotRegistered(int nSlot);
    std::string Trace(const char* pszMethod) const;
    CMyCombo* PlainCombo(UINT nId);
    void ReportIniFailure(const char* pszMethod, int nResult, UINT nStringId);
    // The file dialog of an export (bSave) or import, in the printer's media folder; empty: cancelled.
    std::string AskIniPath(bool bSave, const std::string& strFileName);
    bool Import(const std::string& strPath, int nSlot, const char* pszMethod);
    // What was wrong with the file of a failed import (empty when nothing more is known).
    static std::string ImportProblemText(const CStructIniCnv& cnv);

    std::vector<uint8_t> m_vAsRead;  // the media record as the last read got it
    CMyCombo m_comboSlot;
    CMyCombo m_comboCopySource;
    CFontStatic m_staticCopyTarget;
    CMyEdit m_editName;
    CMyCheck m_chkRegistration;
    CIntegerEditAllowInvalidVal m_editHeater[3];
    CIntegerSpinAllowInvalidVal m_spinHeater[3];
    CIntegerEdit m_editScanInterval;
    CIntegerSpin m_spinScanInterval;
    CIntegerEdit m_editScanWait;
    CIntegerSpin m_spinScanWait;
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CMyStatic m_staticUnit[5];  // after, print, pre, rest length value, length unit
    CBmpButton m_btnIni[4];     // read one, save one, read all, save all
    CBmpButton m_btnSet;
    CBmpButton m_btnCopy;
    CMyButton m_btnBiDir[4];
    CBmpStatic m_picture;
    std::vector<std::unique_ptr<CMyCombo>> m_plainCombos;
    int m_nCurrentSlot = 0;

private:
    MediaSlotLayout m_layout;
};

// The XQ media registration page (model groups XQ, XQ2 and XQ3): 20 slots of 256 bytes with four
// sets of bidirectional corrections, back feed and head height; the groups differ in image quality
// or smart pass, print direction, carriage speed and safe scanning.
#pragma once

#include "core/PrinterKind.h"
#include "pages/PageMedia.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoPrinterXQ.h"

class CPageMediaXQ : public CPageMedia {
public:
    CPageMediaXQ();
    void SetDefaultMediaData() override;

    // The image-quality combo's text, as its item (off, mode 1 .. mode 4 in that order), to SmartPass
    // and SmartPass back to the item: mode 1 is 0, off is 1.
    static int CleaningModeFromText(int nItem);
    static int CleaningModeToText(int nValue);

protected:
    CInfoMedia& Working() override { return m_working; }
    CInfoMedia& PrinterCopy() override { return m_copy; }
    std::unique_ptr<CStructIniCnv> MakeConverter() override;
    int ReadPrinterInfo() override;
    int GetCurrentMediaIndex() const override { return m_printer.GetUInt8(30); }
    bool UpdateRestLength(int nSlot) override;
    void AttachFamilyControls() override;
    void OutputFamilyFields(int nSlot) override;
    void InputFamilyFields(int nSlot) override;
    void EnableFamilyControls(bool bEnable) override;
    void RunBiDirDialog(int nSet, int nSlot) override;
    std::vector<ComboField> PlainCombos() const override;
    static PrinterModel Group();

    CMyCombo m_comboQuality;  // XQ: image quality; XQ2: smart pass
    CMyCombo m_comboCleaning;
    CMyCombo m_comboRollEnd;
    CMyCombo m_comboFeedMode;
    CIntegerEdit m_editBackFeed;
    CIntegerSpin m_spinBackFeed;
    CDecimalEdit m_editHeadHeight;
    CDecimalSpin m_spinHeadHeight;
    CInfoMediaXQ m_working;
    CInfoMediaXQ m_copy;
    CInfoMediaXQ m_scratch;
    CInfoPrinterXQ m_printer;
};

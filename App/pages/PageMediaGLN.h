// The GLN media registration page: 20 slots of 160 bytes with the GLN print, feed, winding and
// heater settings and three sets of bidirectional corrections.
#pragma once

#include "pages/PageMedia.h"
#include "records/InfoMediaGLN.h"
#include "records/InfoPrinterGLN.h"

class CPageMediaGLN : public CPageMedia {
public:
    CPageMediaGLN();
    void SetDefaultMediaData() override;

protected:
    CInfoMedia& Working() override { return m_working; }
    CInfoMedia& PrinterCopy() override { return m_copy; }
    std::unique_ptr<CStructIniCnv> MakeConverter() override;
    int ReadPrinterInfo() override;
    int GetCurrentMediaIndex() const override { return m_printer.GetUInt8(21); }
    bool UpdateRestLength(int nSlot) override;
    void AttachFamilyControls() override;
    void OutputFamilyFields(int nSlot) override;
    void InputFamilyFields(int nSlot) override;
    void EnableFamilyControls(bool bEnable) override;
    void RunBiDirDialog(int nSet, int nSlot) override;
    std::vector<ComboField> PlainCombos() const override;

    CMyCombo m_comboSmartPass;
    CMyCombo m_comboCleaning;
    CInfoMediaGLN m_working;
    CInfoMediaGLN m_copy;
    CInfoMediaGLN m_scratch;
    CInfoPrinterGLN m_printer;
};

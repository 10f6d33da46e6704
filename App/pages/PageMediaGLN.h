// The GLN media registration page: 20 slots of 160 bytes with the GLN print, feed, winding and
// heater settings and three sets of bidirectional corrections.
#pragma once

#include "pages/PageMedia.h"
#include "records/InfoMediaGLN.h"
#include "records/InfoPrinterGLN.h"

class CPageMediaGLN : public CPageMedia {
public:
    CPageMediaGLN() { UseSetRecords(m_copy, m_scratch); }
    void SetDefaultMediaData() override;

protected:
    CInfoMedia& Working() override { return m_working; }
    CInfoMedia& PrinterCopy() override { return m_copy; }
    int NameBytes() const override { return 6; }
    int RegistrationOffset() const override { return 6; }
    int RestLengthOffset() const override { return 116; }
    int FeedReviseOffset() const override { return 8; }
    const int* HeaterOffsets() const override;
    int ScanIntervalOffset() const override { return 108; }
    int ScanWaitOffset() const override { return 110; }
    int AfterHeaterMax(bool bCelsius) const override { return bCelsius ? 55 : 131; }
    double FeedReviseMax() const override { return 103.0; }
    std::unique_ptr<CStructIniCnv> MakeConverter() override;
    int ReadPrinterInfo() override;
    int CurrentSlotOf() const override { return m_printer.GetUInt8(21); }
    bool UpdateRestLength(int nSlot) override;
    void AttachFamilyControls() override;
    void OutputFamilyFields(int nSlot) override;
    void InputFamilyFields(int nSlot) override;
    void EnableFamilyControls(bool bEnable) override;
    void RunBiDirDialog(int nSet, int nSlot) override;
    const char* ClassName() const override { return "CPageMediaGLN"; }
    std::vector<ComboField> PlainCombos() const override;

    CMyCombo m_comboSmartPass;
    CMyCombo m_comboCleaning;
    CInfoMediaGLN m_working;
    CInfoMediaGLN m_copy;
    CInfoMediaGLN m_scratch;
    CInfoPrinterGLN m_printer;
};

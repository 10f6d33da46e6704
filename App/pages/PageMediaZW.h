// The ZW media registration page: 20 slots of 256 bytes. Besides the shared slot fields it chooses
// which registration becomes the printer's current media (applied by the next Set), switches a
// registration into reflective-sheet mode with its preset and a per-slot backup of what the preset
// replaced, and prints the remaining-media amount.
#pragma once

#include "pages/PageMedia.h"
#include "records/InfoMediaZW.h"
#include "records/InfoPrintArea.h"
#include "records/InfoPrinterZW.h"

class CPageMediaZW : public CPageMedia {
public:
    CPageMediaZW();
    void SetDefaultMediaData() override;
    bool IsModified() override;
    void EnableControls(BOOL bEnable) override;
    void OnTrafficSignModeChanged() override { UpdateTrafficSignControls(); }
    void UpdateTrafficSignControls() { RefreshReflectiveSheetOption(); }

    void OutputMediaData(int nSlot) override;
    void OnBnClickedChkRegistration() override;
    void UpdateCopyButton() override;

    // Marks slot nIndex (0..19) as the printer's current media in the record, every other slot not.
    void SetCurrentMedia(CInfoMediaZW& record, int nIndex);
    // Shows the reflective-sheet check box while the mode is available; the panels call it (as
    // UpdateTrafficSignControls) when the traffic-sign mode changes.
    void RefreshReflectiveSheetOption();
    static bool IsReflectiveSheetAvailable();

    void OnBnClickedChkChangeCurrent();
    void OnBnClickedChkReflectiveSheet();
    void OnBnClickedBtnPrintMediaAmount();

    int GetPendingCurrentMedia() const { return m_nPendingCurrentMedia; }
    CInfoMediaZW& GetReflectiveSheetBackup() { return m_backup; }

    // Slot offsets of the fields the page edits beyond the shared ones.
    static constexpr int kReflectiveSheet = 224, kWindMode = 225, kIonizer = 226, kHeaterPriority = 242,
                         kDetectMedia = 243, kDetectMediaWidth = 244, kFeedMode = 247, kCarriageSpeed = 252,
                         kCleaningMode = 253, kMediaAmountMng = 254, kCurrentMediaStatus = 255;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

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
    std::string RestLengthText(int nMillimetres) const override;
    void CopySlot(int nTarget, int nSource) override;
    void BeforeMediaSet() override;
    void AfterMediaSet(bool bAccepted) override;

private:
    void UpdateCurrentMediaControls();
    void ApplyReflectiveSheetLock();
    // The reflective-sheet preset into the controls; the shown registration's backup of what the
    // preset replaces, kept before it is applied and put back when the mode is switched off.
    void ApplyReflectiveSheetPreset();
    void SaveReflectiveSheetBackup();
    void RestoreReflectiveSheetBackup();
    // The controls the reflective-sheet preset sets, from or into the preset fields of a slot image.
    void LoadPresetControls(const uint8_t* pSlot);
    void StorePresetControls(uint8_t* pSlot);
    bool IsChecked(const CMyCheck& check) const;

    CMyCombo m_comboFeedMode;
    CMyCombo m_comboCleaning;
    CMyCheck m_chkChangeCurrent;
    CMyCheck m_chkReflective;
    CMyButton m_btnPrintAmount;
    CInfoMediaZW m_working;
    CInfoMediaZW m_copy;
    CInfoMediaZW m_scratch;
    CInfoMediaZW m_backup;  // per slot, what the reflective-sheet preset replaced
    CInfoPrinterZW m_printer;
    CInfoSpecialPrintZW m_specialPrint;
    int m_nPendingCurrentMedia = -1;
    bool m_bShownIsCurrent = false;
    int m_nCurrentMediaReflective = 0;
};

// Base of the printer information pages: the display-mode list, the log save with its two check
// boxes and result boxes, the refresh on show split into the families' output operations, and the
// reading convention every output operation follows (one record, one box when it fails).
#pragma once

#include <memory>
#include <string>

#include "pages/Page.h"

class CInfoData;
class CUsbIf;
class CLogStringPlotter;

class CPagePrinterInfo : public CPage {
public:
    void RefreshPage() override;
    void EnableControls(BOOL bEnable) override;

    // The family-wide save of every log of the current printer into its log folder (0 saved,
    // 1 failed); the logs area's save unless a test puts another in. Without one the save fails.
    using SaveAllLogsFn = int (*)(int nFamily, bool bForce, const std::wstring& strPrefix,
                                  CLogStringPlotter* pPlotter);
    static SaveAllLogsFn s_pfnSaveAllLogs;

    // The ink type text of a code (unchanged text and false for a code above 5).
    static bool InkTypeText(uint32_t nCode, std::string& strText);
    // The text of the log-save success box: the string, one empty line, the folder.
    static std::string SavedText(const std::wstring& strFolder);

    void OnSelChangeDisplayMode();
    void OnBnClickedBtnLog();

protected:
    CPagePrinterInfo();
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

    virtual BOOL SetupControls() { return FALSE; }
    virtual int SaveLogs(CLogStringPlotter* pPlotter) = 0;
    // The family's analysed maintenance log: its plotter, and the report shown on it.
    virtual std::unique_ptr<CLogStringPlotter> CreatePlotter() = 0;
    virtual void ShowMainteLog(CLogStringPlotter& plotter) = 0;
    virtual void OutputDeviceData() {}
    virtual void OutputInkData() {}
    virtual void OutputHeadData() {}

    // The reading convention: the record cleared and read; a result other than 0 traced and boxed
    // (nFailedId for -1, 16025 for corrections); -1 clears the record again and answers false.
    bool ReadRecord(int nResult, CInfoData& record, const char* pszTrace, UINT nFailedId);
    void JudgeInkType(uint32_t nCode, std::string& strText);
    void ShowPrintDistance(uint32_t nMillimetres, const CUsbIf& usb, UINT nLabel);
    void SetLabel(UINT nId, const std::string& strText);
    // Texts of fixed-length fields end at the first NUL and never run past the field.
    static std::string FieldText(const CInfoData& record, int nOffset, int nLength);
    void ShowUsbSpeed(uint8_t nSpeed);
    int SaveWithFamily(int nFamily, CLogStringPlotter* pPlotter);
    static uint32_t Level();

    int m_nDateOrder = 0;
};

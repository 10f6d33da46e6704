#pragma once
// CFileDialog: the open and save dialogs with Windows-style filters ("Text (*.txt)|*.txt|All|*.*||").
#include <functional>
#include <string>

#include "platform/ui/Wnd.h"

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, const std::string& defExt = std::string(),
                const std::string& fileName = std::string(), DWORD flags = 0,
                const std::string& filter = std::string(), CWnd* pParent = nullptr);

    INT_PTR DoModal();  // IDOK or IDCANCEL
    std::string GetPathName() const { return m_path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string m_strInitialDir;
    std::string m_strTitle;

    BOOL IsOpenDialog() const { return m_bOpen; }
    const std::string& GetFilter() const { return m_filter; }
    // Qt filter list made from the Windows filter, e.g. "Text (*.txt);;All (*.*)".
    static std::string ConvertFilter(const std::string& windowsFilter);
    // A test seam: the hook's path is taken (empty = cancelled) instead of showing the dialog.
    static void SetTestHook(std::function<std::string(const CFileDialog&)> hook);

private:
    BOOL m_bOpen;
    std::string m_defExt;
    std::string m_path;
    DWORD m_flags;
    std::string m_filter;
    CWnd* m_pParent;
};

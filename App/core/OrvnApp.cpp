// COrvnApp: construction, the boot sequence, the shutdown and the last-resort exception filter.
#include "core/OrvnApp.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/AppContexts.h"
#include "core/PathText.h"
#include "core/ViewHost.h"
#include "platform/registry/RegKey.h"
#include "platform/res/Resources.h"
#include "platform/sys/Clock.h"
#include "platform/sys/CrashHandler.h"
#include "platform/sys/Module.h"
#include "platform/sys/Mutex.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramEnd.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/StartupEvent.h"
#include "platform/sys/Thread.h"
#include "platform/sys/Time.h"
#include "platform/ui/Document.h"
#include "platform/ui/FormView.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "res/named_ids.h"

COrvnApp theApp;
int g_bMessageBoxShowing = 0;

COrvnApp::EnumerateFn COrvnApp::s_pfnGetConnectPrinterList = nullptr;
COrvnApp::ProbeFn COrvnApp::s_pfnProbePrinter = nullptr;
COrvnApp::MakeWindowsFn COrvnApp::s_pfnMakeMainWindows = nullptr;
COrvnApp::AskDemoModelFn COrvnApp::s_pfnAskDemoModel = nullptr;
COrvnApp::AskDemoInkFn COrvnApp::s_pfnAskDemoInk = nullptr;
COrvnApp::AskLanguageFn COrvnApp::s_pfnAskLanguage = nullptr;
COrvnApp::ShowNotAcceptFn COrvnApp::s_pfnShowNotAccept = nullptr;

namespace {

// Prepared at boot for the crash filter, which may not allocate: where traces go, the data folder
// until the printer's log folder is known (empty: no folder, no trace).
char g_szCrashTracePath[1024];
char g_szCrashBoxLog[1024];

// A boot box: plain text with OK, shown only while no other box of the program is open. A start or an
// end the user cut short with SIGTERM shows none.
void BootBox(const std::wstring& text) {
    if (g_bMessageBoxShowing || IsProgramEnding()) return;
    g_bMessageBoxShowing = 1;
    AppMessageBox(orvn::ToUtf8(text), MB_OK);
    g_bMessageBoxShowing = 0;
}

// Makes the missing folders above the file path, one level at a time (mkdir only, safe in a signal).
void MakeFoldersOf(char* path) {
    for (char* p = path + 1; *p; ++p) {
        if (*p != '/') continue;
        *p = '\0';
        ::mkdir(path, 0777);
        *p = '/';
    }
}

// The last-resort handler: records its box, saves the trace log and lets the process end.
void TopLevelExceptionFilter(int /*cause*/, void* /*context*/) {
    // The box of the filter: with the message-box log set it is recorded there, as every box is.
    if (g_szCrashBoxLog[0]) {
        static const char kLine[] = "Orvant\tException Error.\n";
        CCrashHandler::AppendFile(g_szCrashBoxLog, kLine, sizeof kLine - 1);
    }
    if (!g_szCrashTracePath[0]) return;
    MakeFoldersOf(g_szCrashTracePath);
    theApp.m_TraceLog.Save(std::string(g_szCrashTracePath));
}

void CopyBounded(char* dst, size_t size, const std::string& src) {
    size_t n = src.size() < size - 1 ? src.size() : size - 1;
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

void SetCrashTraceFolder(const std::wstring& folder) {
    std::string path;
    if (!folder.empty()) path = orvn::ToUtf8(folder) + (folder.back() == L'/' ? "" : "/") + "TRACELOG.LOG";
    // a path the buffer cannot hold whole would name another file
    CopyBounded(g_szCrashTracePath, sizeof g_szCrashTracePath,
                path.size() < sizeof g_szCrashTracePath ? path : std::string());
}

}  // namespace

COrvnApp::COrvnApp() { InstallAppRecordContext(); }

COrvnApp::~COrvnApp() {
    if (m_pSharedList && m_hSharedMapping) m_hSharedMapping->UnmapView();
    delete m_hSharedMapping;
    delete m_pSharedMutex;
}

void CMyCommandLine::ParseParam(const wchar_t* pszParam, bool bFlag, bool bLast) {
    theApp.m_TraceLog.BootLog(L" param:%d,%d,%s\n", bFlag ? 1 : 0, bLast ? 1 : 0, pszParam);
    if (m_bNextIsHandle) {
        if (!bFlag) {
            wchar_t* end = nullptr;
            long v = std::wcstol(pszParam, &end, 10);
            m_nEventHandle = (end && *end == L'\0' && end != pszParam) ? static_cast<int>(v) : 0;
        }
        m_bNextIsHandle = 0;
        return;
    }
    if (bFlag && std::wcscmp(pszParam, L"Reboot") == 0) m_bNextIsHandle = 1;
}

void CMyCommandLine::Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool flag = !a.empty() && (a[0] == '/' || a[0] == '-');
        std::wstring text = orvn::FromUtf8(flag ? a.substr(1) : a);
        ParseParam(text.c_str(), flag, i + 1 == args.size());
    }
}

bool COrvnApp::BootFail(const wchar_t* pszTrace, const std::wstring& strBox) {
    if (pszTrace) m_TraceLog.BootLog(L"%s", pszTrace);
    BootBox(strBox);
    return false;
}

bool COrvnApp::StoreFail(const std::wstring& strFault) {
    return BootFail(L"ERROR can't use the settings store.\n",
                    L"The settings store cannot be used:\n" + strFault);
}

BOOL COrvnApp::InitInstance() {
    m_TraceLog.BootLog(L"Start Boot sequence.\n\n");

    m_TraceLog.BootLog(L"Start set exception filter...\n");
    CCrashHandler::Filter previous = CCrashHandler::Install(&TopLevelExceptionFilter, this);
    m_TraceLog.BootLog(L" top filter: 0x%p\n", reinterpret_cast<void*>(previous));
    if (const char* log = std::getenv("ORVANT_MSGBOX_LOG"))
        CopyBounded(g_szCrashBoxLog, sizeof g_szCrashBoxLog, log);
    SetCrashTraceFolder(DefaultDataRoot());
    m_TraceLog.BootLog(L"...end.\n\n");

    m_TraceLog.BootLog(L"Start ordinal windows initialize...\n");
    CWinApp::InitInstance();
    m_TraceLog.BootLog(L"...end.\n\n");

    m_TraceLog.BootLog(L"Start phase command line...\n");
    CMyCommandLine cmd;
    cmd.Parse(m_args);
    m_TraceLog.BootLog(L"...end.\n\n");

    m_TraceLog.BootLog(L"Start get module name...\n");
    std::wstring module = orvn::FromUtf8(GetModuleFileName().string());
    size_t slash = module.rfind(L'/');
    if (module.empty() || slash == std::wstring::npos)
        return BootFail(L"ERROR can't get module name.\n", L"Can't get module name.");
    m_strModulePath = module;
    m_strModuleFolder = module.substr(0, slash + 1);
    m_strDllFolder = m_strModuleFolder + L"DLL/";
    m_strPdfFolder = m_strModuleFolder + L"PDF/";
    m_strSoundFolder = m_strModuleFolder + L"SOUND/";
    m_strIniFolder = m_strModuleFolder;
    m_TraceLog.BootLog(L" module: %s\n", m_strModuleFolder.c_str());
    m_TraceLog.BootLog(L"...end.\n\n");

    m_TraceLog.BootLog(L"Start prepare share area...\n");
    {
        // a store that cannot be read (damaged, cut short, of a newer version) or not written (held by
        // another process) is named with its fault; it would otherwise read as a program without any
        // installed family, or lose this run's state at its end
        CRegKey probe;
        const bool opened = probe.Open(kOrvantKey);
        if ((!opened && !CRegKey::GetLastErrorText().empty()) || (opened && !CRegKey::CanWrite()))
            return StoreFail(orvn::FromUtf8(CRegKey::GetLastErrorText()));
        TakeStoreFault();
    }
    if (!PrepareShareArea(m_bFirstInstance, cmd)) return FALSE;
    SetCrashTraceFolder(m_strDataPath);
    m_TraceLog.BootLog(L"...end.\n\n");

    m_TraceLog.BootLog(L"Start read ORVN.INI...\n");
    // Only a hash of the password is stored, never the password itself (see CheckServicePassword).
    m_strServicePassword = GetSettingString(L"ServicePasswordHash");
    m_TraceLog.BootLog(L"...end.\n\n");

    m_TraceLog.BootLog(L"Start initial connect...\n");
    // Others post list changes to this thread: the port must be open before the entry is claimed.
    if (m_port.Open(0)) m_nPortWatch = UiWatchDescriptor(m_port.GetFd(), [this] { OnThreadPortReadable(); });
    InitialConnect();
    if (m_nCurDevice == -1) {
        if (!m_bFirstInstance)
            return BootFail(L"ERROR can't find device to connect.\n", L"Can't find device to connect.");
        m_TraceLog.BootLog(L"INFO start as Deomonstration.\n");
        m_bDemo = 1;
    } else if (!IsAddInInstalled(m_strCurDevice, m_dwCapability)) {
        return BootFail(L"ERROR add-in is not installed.\n", L"Add-in is not installed.");
    } else if (!m_bFirstInstance && !ReprobeOwnEntry()) {
        return BootFail(nullptr,
                        L"Unable to connect to the new printer. Restart all running Orvant instances.");
    }

    if (m_bDemo) {
        if (!RunDemoStart()) return FALSE;
    } else if (!RunNormalLanguage()) {
        return FALSE;
    }

    ResetDataPath(m_strDataPath);
    SetCrashTraceFolder(m_strLogFolder);
    // another process may have taken the store after the check at the start
    if (std::wstring fault = TakeStoreFault(); !fault.empty()) return StoreFail(fault);
    m_TraceLog.BootLog(L"...end.\n\n");

    if (!SetupWindows(cmd)) return FALSE;

    m_TraceLog.BootLog(L"Start init TraceLog...\n");
    m_TraceLog.Init(m_nTraceLogCnt);
    m_TraceLog.BootLog(L"...end.\n\n");
    m_TraceLog.BootLog(L"End Boot sequence.\n\n");
    m_bBootDone = true;
    return TRUE;
}

bool COrvnApp::PrepareShareArea(bool& bFirst, const CMyCommandLine& cmd) {
    m_pSharedMutex = new CMutex(false, "OrvnSharedMutex");
    // the box says which folder is wrong and why, not only that the start failed
    if (!m_pSharedMutex->IsValid())
        return BootFail(L"ERROR can't make mutex.\n",
                        L"Can't make mutex.\n" + orvn::FromUtf8(m_pSharedMutex->GetLastErrorText()));
    m_TraceLog.BootLog(L" mutex: 0x%p\n", static_cast<void*>(m_pSharedMutex));
    CSingleLock lock(m_pSharedMutex, true);
    m_hSharedMapping = new CSharedMemory;
    if (!m_hSharedMapping->Create("OrvnShared", sizeof(SharedPrinterList))) {
        lock.Unlock();
        return BootFail(L"ERROR can't make mapped file.\n",
                        L"Can't make mapped file.\n" + orvn::FromUtf8(m_hSharedMapping->GetLastErrorText()));
    }
    m_TraceLog.BootLog(L" mapped: 0x%08x\n",
                       static_cast<unsigned>(reinterpret_cast<uintptr_t>(m_hSharedMapping)));
    bFirst = !m_hSharedMapping->AlreadyExists();
    m_TraceLog.BootLog(L" already: %d\n", bFirst ? 0 : 1);
    void* view = m_hSharedMapping->MapView();
    if (!view) {
        lock.Unlock();
        return BootFail(L"ERROR can't view mapped file.\n", L"Can't view mapped file.");
    }
    m_pSharedList = static_cast<SharedPrinterList*>(view);
    m_TraceLog.BootLog(L" share area: 0x%p\n", view);
    LoadSettings();
    // a value the store failed to give is not its default: an unread "AcceptZK" is no missing family
    if (std::wstring fault = TakeStoreFault(); !fault.empty()) {
        lock.Unlock();
        return StoreFail(fault);
    }
    if (!bFirst) {
        m_TraceLog.BootLog(L" event handle: %d\n", cmd.m_nEventHandle);
        if (cmd.m_nEventHandle != 0) {
            m_TraceLog.BootLog(L" set event.\n");
            if (!CStartupEvent::Signal(cmd.m_nEventHandle)) {
                lock.Unlock();
                return BootFail(L"ERROR can't set event.\n", L"Can't set event.");
            }
        }
    } else {
        m_TraceLog.BootLog(L" about get printer list.\n");
        std::memset(m_pSharedList, 0, sizeof(SharedPrinterList));
        int count = s_pfnGetConnectPrinterList ? s_pfnGetConnectPrinterList(m_pSharedList->entries, 16) : 0;
        m_pSharedList->count = count < 0 ? 0 : (count > 16 ? 16 : count);
        m_TraceLog.BootLog(L" printers: %d\n", m_pSharedList->count);
    }
    lock.Unlock();
    return true;
}

bool COrvnApp::ReprobeOwnEntry() {
    if (!s_pfnProbePrinter || m_nCurPrnIdx < 0) return true;
    // The entry was filled by the first instance, possibly long ago. The probe writes into a local
    // copy, which replaces the shared entry only under the mutex.
    SharedPrinterEntry fresh;
    {
        CSingleLock lock(m_pSharedMutex, true);
        if (m_nCurPrnIdx >= EntryCount()) return false;
        fresh = m_pSharedList->entries[m_nCurPrnIdx];
    }
    const SharedPrinterEntry before = fresh;
    auto same = [&](SharedPrinterEntry& e) {
        return s_pfnProbePrinter(e) && std::memcmp(e.serial, before.serial, sizeof e.serial) == 0;
    };
    // Instances starting together hold printers for moments, so a probe that reaches none is tried
    // again. This process numbers the printers by its own scan: when the number leads to another
    // printer, the own one is looked for by its serial number among the others.
    bool found = false, other = false;
    for (int round = 0; round < 10 && !found && !other; ++round) {
        if (round > 0) Sleep(300);
        fresh = before;
        if (s_pfnProbePrinter(fresh)) {
            found = std::memcmp(fresh.serial, before.serial, sizeof fresh.serial) == 0;
            other = !found;
        }
    }
    for (int round = 0; round < 4 && other && !found; ++round) {
        if (round > 0) Sleep(300);
        for (int n = 1; n <= 16 && !found; ++n) {
            if (n == before.deviceIndex) continue;
            fresh = before;
            fresh.deviceIndex = n;
            found = same(fresh);
        }
    }
    if (!found) return false;
    CSingleLock lock(m_pSharedMutex, true);
    if (m_nCurPrnIdx >= EntryCount()) return false;
    fresh.owner = m_pSharedList->entries[m_nCurPrnIdx].owner;
    m_pSharedList->entries[m_nCurPrnIdx] = fresh;
    return ClaimSharedEntry(m_nCurPrnIdx, nullptr);
}

void COrvnApp::CascadeFrame(int rc[4], int nOthers) {
    constexpr int kStep = 26;  // a caption and a frame, the system's cascade step
    for (int k = 0; k < 4; ++k) rc[k] += kStep * std::max(nOthers, 0);
}

bool COrvnApp::SetupWindows(const CMyCommandLine& cmd) {
    m_TraceLog.BootLog(L"Start setup windows...\n");
    m_TraceLog.BootLog(L" init GDI++.\n");
    m_bGdiplusStarted = true;
    m_TraceLog.BootLog(L" make SDI frames.\n");
    if (!s_pfnMakeMainWindows)
        return BootFail(L"ERROR can't process shell command.\n", L"Can't process shell command.");
    MainWindows windows = s_pfnMakeMainWindows();
    CFrameWnd* frame = windows.pFrame.get();
    CDocument* doc = windows.pDocument.get();
    CFormView* view = windows.pView.get();
    m_pDocument = std::move(windows.pDocument);
    m_pFrameOwner = std::move(windows.pFrame);
    m_pViewOwner = std::move(windows.pView);
    m_TraceLog.BootLog(L" process shell command.\n");
    int rc[4];
    std::memcpy(rc, m_rcFrame, sizeof rc);
    if (!m_bFirstInstance && m_pSharedList && m_pSharedMutex) {
        CSingleLock lock(m_pSharedMutex, true);
        int others = 0;
        for (int i = 0; i < EntryCount(); ++i) {
            const uint32_t owner = m_pSharedList->entries[i].owner;
            others += owner != 0 && owner != GetCurrentThreadId();
        }
        CascadeFrame(rc, std::max(others, 1));
    }
    CRect rect(rc[0], rc[1], rc[2], rc[3]);
    std::string title = res::Resources::LoadString(IDS_MAIL_USER_AGENT);
    if (title.empty()) title = "Orvant";
    if (!frame->LoadFrame(title, rect, doc, view)) {
        return BootFail(L"ERROR can't process shell command.\n", L"Can't process shell command.");
    }
    m_pMainWnd = frame;
    UpdateWindowTitle();
    if (cmd.m_nEventHandle == 0) {
        m_TraceLog.BootLog(L" move windows.\n");
        m_TraceLog.BootLog(L" rect: %d,%d,%d,%d\n", rc[2], rc[1], rc[0], rc[3]);
        m_TraceLog.BootLog(L" show type: %d\n", m_nFrameShow);
        frame->MoveWindow(rect, TRUE);
        if (m_nFrameShow == 2) {
            frame->ShowWindow(SW_SHOWMAXIMIZED);
        } else {
            frame->ShowWindow(SW_SHOWNORMAL);
            // The frame's border is known only once the window is shown; placed again, the saved
            // outer rectangle comes back exactly instead of growing by the border at every start.
            frame->MoveWindow(rect, TRUE);
            // the saved place, at the size of the panels: a saved size (the default one is narrower
            // than the detail panels) would cut them off until the next change of view
            if (m_pView) m_pView->FitFrame();
            frame->UpdateWindow();
        }
    } else {
        // A copy keeps the position and size its parent passed in the start-up information.
        StartupPlacement placement = GetStartupPlacement();
        frame->ShowWindow(SW_SHOWNORMAL);
        if (placement.bPosition && placement.bSize)
            frame->MoveWindow(placement.x, placement.y, placement.cx, placement.cy, TRUE);
    }
    m_TraceLog.BootLog(L"...end.\n\n");
    return true;
}

int COrvnApp::ExitInstance() {
    m_bExiting = true;
    if (m_pSharedList && m_pSharedMutex) {
        {
            CSingleLock lock(m_pSharedMutex, true);
            if (m_nCurPrnIdx >= 0 && m_nCurPrnIdx < EntryCount()) {
                m_pSharedList->entries[m_nCurPrnIdx].owner = 0;
                NotifyOtherInstances(WM_INSTANCE_LEFT);
            }
        }
        m_hSharedMapping->UnmapView();
        m_hSharedMapping->Close();
        m_pSharedList = nullptr;
        delete m_hSharedMapping;
        m_hSharedMapping = nullptr;
        delete m_pSharedMutex;
        m_pSharedMutex = nullptr;
    }
    if (m_nPortWatch) UiUnwatchDescriptor(m_nPortWatch);
    m_nPortWatch = 0;
    m_port.Close();
    m_bGdiplusStarted = false;
    // A run ended by a quit message still has its window: destroying it stores its state.
    if (m_pFrameOwner && m_pFrameOwner->GetSafeHwnd()) m_pFrameOwner->DestroyWindow();
    // The view first: it is a child of the frame.
    m_pView = nullptr;
    m_pViewOwner.reset();
    m_pMainWnd = nullptr;
    m_pFrameOwner.reset();
    m_pDocument.reset();
    // A start that failed keeps the values of the last good run (the last printer, the view).
    if (m_bBootDone && !SaveCurrent()) {
        // said, not lost silently: on the terminal (an end by SIGTERM shows no box) and in a box
        const std::wstring text = L"The settings store cannot be used:\n" + TakeStoreFault() +
                                  L"\nThe state of this run is not saved.";
        std::fprintf(stderr, "Orvant: %s\n", orvn::ToUtf8(text).c_str());
        BootBox(text);
    }
    if (m_nDebug != 0) {
        SYSTEMTIME st{};
        GetLocalTime(st);
        wchar_t name[64];
        std::swprintf(name, 64, L"TRACE_%04d%02d%02d%02d%02d%02d%03d.LOG", st.wYear, st.wMonth, st.wDay,
                      st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
        m_TraceLog.Save(m_strLogFolder + name);
    }
    // a start that did not come through says so to whoever started it
    if (!m_bBootDone && m_nExitCode == 0) m_nExitCode = 1;
    return CWinApp::ExitInstance();
}

BOOL COrvnApp::PreTranslateMessage(uint32_t nMessage) {
    if (nMessage == WM_PRINTER_LIST_CHANGED || nMessage == WM_INSTANCE_LEFT) {
        RefreshPrinterList();
        return TRUE;
    }
    return FALSE;
}

void COrvnApp::OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!PreTranslateMessage(message)) CWinApp::OnThreadMessage(message, wParam, lParam);
}

void COrvnApp::OnThreadPortReadable() {
    ThreadMessage msg;
    while (m_port.Receive(msg)) {
        PreTranslateMessage(msg.message);
    }
}

void COrvnApp::PostExitCommand() {
    if (m_pMainWnd) m_pMainWnd->PostMessage(WM_CLOSE);
}

bool COrvnApp::GetMainWindowRect(int rc[4]) const {
    if (!m_pMainWnd) return false;
    CRect r;
    m_pMainWnd->GetWindowRect(&r);
    rc[0] = r.left;
    rc[1] = r.top;
    rc[2] = r.right;
    rc[3] = r.bottom;
    return true;
}

// The application object: program-wide state that every subsystem reads and writes directly,
// the boot and shutdown, the settings accessors, the shared printer list and the small services.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MailLock.h"
#include "core/PrinterKind.h"
#include "core/TraceLog.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessagePort.h"
#include "platform/ui/WinApp.h"
#include "tintlink.h"

class CBitmap;
class CComboBox;
class CDocument;
class CFormView;
class CFrameWnd;
class CMutex;
class IViewHost;
class CSharedMemory;
class CUsbIf;

// Selected bytes of the XQ current-status record image; readers address it by byte position.
struct PrinterInfoCache {
    uint8_t bytes[96];
};
static_assert(sizeof(PrinterInfoCache) == 96);

// ZW status snapshot, read and written whole under m_csUnitStatus.
struct UnitStatusZW {
    uint8_t bytes[16];
};
static_assert(sizeof(UnitStatusZW) == 16);

// One entry of the list of attached printers in the shared memory "OrvnShared".
#pragma pack(push, 1)
struct SharedPrinterEntry {
    uint32_t owner;       // UI thread identifier of the instance that uses the printer, 0 = free
    int32_t deviceIndex;  // Tintlink device index
    int32_t language;     // printer language
    int32_t sizeUnit;
    int32_t tempUnit;
    int32_t inkColors;
    int32_t colorVariant;
    int32_t dateFormat;
    char model[33];    // ANSI, NUL-terminated
    char serial[9];    // ANSI, NUL-terminated
    uint8_t inkSlots;  // the family's ink slot count of this printer (0: as many as inkColors)
    uint8_t reserved;
    uint32_t capability;
};
struct SharedPrinterList {
    int32_t count;  // 0 to 16
    SharedPrinterEntry entries[16];
};
#pragma pack(pop)
static_assert(sizeof(SharedPrinterEntry) == 80);
static_assert(offsetof(SharedPrinterEntry, model) == 32);
static_assert(offsetof(SharedPrinterEntry, serial) == 65);
static_assert(offsetof(SharedPrinterEntry, capability) == 76);
static_assert(sizeof(SharedPrinterList) == 1284);

// Thread messages between instances (posted to the owner thread of a shared entry).
inline constexpr uint32_t WM_PRINTER_LIST_CHANGED = 1125;  // an instance claimed or switched an entry
inline constexpr uint32_t WM_INSTANCE_LEFT = 1126;         // an instance freed its entry at exit

// One process-wide flag, set exactly while a message box of the program is open.
extern int g_bMessageBoxShowing;

// The command line the program understands: "/Reboot <handle>", as it starts its own copies.
class CMyCommandLine {
public:
    void ParseParam(const wchar_t* pszParam, bool bFlag, bool bLast);
    // Feeds argv[1..] the way the framework splits a command line into switches and parameters.
    void Parse(const std::vector<std::string>& args);

    int m_nEventHandle = 0;  // 0 when absent
    int m_bNextIsHandle = 0;
};

class COrvnApp : public CWinApp {
public:
    COrvnApp();
    ~COrvnApp() override;
    COrvnApp(const COrvnApp&) = delete;
    COrvnApp& operator=(const COrvnApp&) = delete;

    int m_bDemo = 0;
    IViewHost* m_pView = nullptr;  // the running main view
    int m_nViewMode = 0;
    int m_bPrintingSeen = 0;
    int m_bImagePrintActive = 0;
    int m_bPrinterBusy = 0;
    int m_bBusyCode = 0;
    int m_bServiceMode = 0;
    int TrafficSignModeUnlocked = 0;
    int TrafficSignModeOn = 0;
    int ReflectiveSheetModeOn = 0;
    std::wstring m_strModulePath;
    std::wstring m_strModuleFolder;
    std::wstring m_strDllFolder;
    std::wstring m_strPdfFolder;
    std::wstring m_strSoundFolder;
    std::wstring m_strLogFolder;
    std::wstring m_strMediaFolder;
    std::wstring m_strModelLogFolder;
    std::wstring m_strIniFolder;
    UsbStatusRecord m_LastPollStatus{};
    PrinterInfoCache m_PrinterInfoCache{};
    UnitStatusZW m_UnitStatusZW{};
    std::wstring m_strResourceDll;
    // A run without any data folder says so once: every later log and trace of it is lost.
    bool m_bToldNoDataFolder = false;

    // Settings block (read by LoadSettings).
    std::wstring m_strDataPath;
    int m_nDebug = 0;
    int m_bIsBackColor = 1;
    uint32_t m_clrBackColor = 0;
    uint32_t m_clrTransparentColor = 0xFF00FF;
    int m_nTraceLogCnt = 1000;
    int m_nAcceptZK = 0;
    int m_nAcceptXR = 0;
    int m_nAcceptXQ3 = 0;
    int m_nAcceptGL = 0;
    std::wstring m_strZKVersion;
    std::wstring m_strXRVersion;
    std::wstring m_strXQ3Version;
    std::wstring m_strGLVersion;
    std::wstring m_strLastConnDevice;
    std::wstring m_strLastConnSerial;
    int m_nLastDemoModel = 0;
    int m_nLastDemoLang = 0;
    int m_nFrameShow = 0;
    int m_rcFrame[4] = {100, 100, 1240, 800};  // left, top, right, bottom

    CTraceLog m_TraceLog;
    uintptr_t m_dwGdiplusToken = 0;
    int m_nCurDevice = -1;
    std::wstring m_strCurDevice;
    std::wstring m_strCurSerial;
    int m_nLaguage = 0;
    int m_nSizeUnit = 1;
    int m_nTempUnit = 1;
    int m_nInkSlots = 0;
    int m_nInkColors = 0;
    int m_nColorVariant = 0;
    int m_nPrinterDateFormat = 0;
    uint32_t m_dwCapability = 0;
    int m_bOperationLock = 0;
    std::wstring m_strServicePassword;
    int m_nDemoModelChoice = 0;
    int m_nDemoLangChoice = 0;
    int m_bAskBeforeClose = 1;
    CEvent HeaterTimerEvent{false, false};
    CEvent m_evMailGate{true, true};
    CMailLock m_MailLock;  // one lock for all mail sending of the process (the mail layer's)
    uint8_t m_bHandOverRunning = 0;
    CComboBox* m_pPrinterCombo = nullptr;
    int m_nCurPrnIdx = -1;
    CMutex* m_pSharedMutex = nullptr;
    CSharedMemory* m_hSharedMapping = nullptr;
    SharedPrinterList* m_pSharedList = nullptr;
    CRegKey m_hKeySetting;  // registry key handles, used only under m_csRegistry
    CRegKey m_hKeyCurrent;
    CCriticalSection m_csRegistry;
    CCriticalSection m_csUnitStatus;

    // --- Start-up and shutdown. ---
    BOOL InitInstance() override;
    int ExitInstance() override;
    // Thread messages 1125 and 1126 refill the printer list; TRUE when handled.
    BOOL PreTranslateMessage(uint32_t nMessage);
    void OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The program's arguments (argv[1..]), set by main before Run.
    void SetArguments(const std::vector<std::string>& args) { m_args = args; }

    // --- Shared printer list and instance coordination. ---
    void InitialConnect();
    bool ClaimSharedEntry(int nIndex, int* pChanged);
    void NotifyOtherInstances(uint32_t nMessage);
    bool IsModelListedTwice(const std::wstring& strModel, int nDeviceIndex);
    void RefreshPrinterList();
    bool SelectPrinter(int nIndex);
    bool RestartForPrinter();
    static int ClampInkSlots(int nSlots);
    // The saved frame rectangle {left, top, right, bottom} moved down and right one cascade step per
    // other running instance, as the system places a new window, so a second one does not hide the first.
    static void CascadeFrame(int rc[4], int nOthers);

    // The printer discovery of the boot and the family probe of a later instance, provided by the
    // printer gateway (set by main; tests put their own). The enumeration fills at most `max`
    // entries and returns their count; the probe refreshes one entry in place, false on failure.
    using EnumerateFn = int (*)(SharedPrinterEntry* entries, int max);
    using ProbeFn = bool (*)(SharedPrinterEntry& entry);
    static EnumerateFn s_pfnGetConnectPrinterList;
    static ProbeFn s_pfnProbePrinter;

    // What the application asks of the layers above it, filled in by the view layer before the program
    // runs (ConnectAppShell): the main window with its document and view, and the two questions of the
    // demonstration start. A question answers false when the user cancels it.
    struct MainWindows {
        std::unique_ptr<CDocument> pDocument;
        std::unique_ptr<CFrameWnd> pFrame;
        std::unique_ptr<CFormView> pView;
    };
    using MakeWindowsFn = MainWindows (*)();
    using AskDemoModelFn = bool (*)(int& nModelId, int& nLanguage);
    using AskDemoInkFn = bool (*)(int nMode, int& nInkId);
    static MakeWindowsFn s_pfnMakeMainWindows;
    static AskDemoModelFn s_pfnAskDemoModel;
    static AskDemoInkFn s_pfnAskDemoInk;
    // The first-start questions: the language (a "Language" value, false when cancelled) and the
    // notice of a model the installed parts do not serve (true when confirmed).
    using AskLanguageFn = bool (*)(int& nLanguage);
    using ShowNotAcceptFn = bool (*)(int nMessageId);
    static AskLanguageFn s_pfnAskLanguage;
    static ShowNotAcceptFn s_pfnShowNotAccept;

    // --- Settings store and data folders. Every accessor holds m_csRegistry. ---
    int GetSettingInt(const std::wstring& strName);
    void SetSettingInt(const std::wstring& strName, int nValue);
    std::wstring GetSettingString(const std::wstring& strName);
    void SetSettingString(const std::wstring& strName, const std::wstring& strValue);
    // Passwords and tokens: stored only in protected form; empty text on any failure.
    std::wstring GetProtectedString(const std::wstring& strName);
    // False when a value is stored but cannot be opened (damaged, or sealed on another machine);
    // a value never stored is empty and true.
    // Frees the shared entries whose owner instance is no longer alive.
    void FreeEntriesOfGoneOwners();
    // Whether the resource pack of a language (0..7) is there to load (Japanese always is).
    bool HasLanguagePack(int nLanguage) const;
    bool ReadProtectedString(const std::wstring& strName, std::wstring& strValue);
    void SetProtectedString(const std::wstring& strValue, const std::wstring& strName);
    // The "HeaterTimerSetting" bytes; null and nSize 0 when missing, empty or not binary.
    std::unique_ptr<uint8_t[]> GetHeaterTimerSetting(int& nSize);
    void SetHeaterTimerSetting(const uint8_t* pTable16);
    // "%d,%d,%d" as red, green, blue (red in the low byte); missing or empty gives the default.
    uint32_t GetSettingColor(const std::wstring& strName, uint32_t clrDefault);
    // left, top, right, bottom of the setting "FrameRect"; 100, 100, 1240, 800 when empty.
    void GetFrameRect(int rc[4]);
    void LoadSettings();
    // False when the store failed (locked by another process, damaged); the reason is then kept.
    bool SaveCurrent();
    // Why the settings store last failed since the last take, naming the store; "" when it did not.
    std::wstring TakeStoreFault();
    // Nickname of the current printer from "DeviceInfo.ini" (at most 15 characters).
    int GetNickname(wchar_t szName[16]);
    bool SetNickname(const std::wstring& strName);
    std::wstring ReadNickname(const std::wstring& strModel, const std::wstring& strSerial);
    bool CreateAllDirectory(const std::wstring& strPath);
    bool CreateDataPath(const std::wstring& strRoot);
    void ResetDataPath(const std::wstring& strRoot);
    // The user's data folder, the default "DataPath" ($XDG_DATA_HOME/Orvant/, else
    // ~/.local/share/Orvant/); empty when the user has none.
    static std::wstring DefaultDataRoot();

    // --- Application services. ---
    void GetTimeStamp(std::wstring& strOut) const;
    int GetDateFormat();
    void FormatLocalDate(int nOrder, uint32_t tTime, std::wstring& strOut) const;
    void FormatLocalDateTime(int nOrder, uint32_t tTime, std::wstring& strOut) const;
    void FormatDate(int nOrder, uint32_t tTime, std::wstring& strOut) const;
    void FormatDateTime(int nOrder, uint32_t tTime, bool bSeconds, std::wstring& strOut) const;
    void FormatYearMonth(int nFlag, uint32_t tTime, std::wstring& strOut) const;

    // Models and families of the current printer (exact comparison of m_strCurDevice).
    // The current printer's kind, from its model name, capability word and ink colours.
    PrinterKind Kind() const { return PrinterKind(m_strCurDevice, m_dwCapability, m_nInkColors); }
    bool IsModelGLN() const;
    bool IsModelXQ() const;
    bool IsModelXQ2() const;
    bool IsModelXQ3() const;
    bool IsFamilyXQ() const;
    // The family component serving this model is installed (acceptance setting on, version 4.2.0.0).
    bool IsAddInInstalled(const std::wstring& strModel, uint32_t dwCapability) const;
    bool IsAddInInstalledForEntry(int nIndex);
    // 0 (best) to 6 for a supported model, 255 otherwise.
    int GetModelPriority(const std::wstring& strModel) const;

    // Copies the byte ranges of the XQ current-status image (at least 256 bytes) into m_PrinterInfoCache.
    void SetPrinterInfoCache(const uint8_t* pImage);
    // Fills m_UnitStatusZW from the ZW current-status image and the poll's status record.
    void UpdateUnitStatusZW(const uint8_t* pImage, const UsbStatusRecord& status);
    void GetUnitStatusZW(uint8_t* pOut16);
    void SetUnitStatusZW(const uint8_t* pIn16);

    // The main window's text: application title, " - ", "Demo" or model and serial, a blank.
    void UpdateWindowTitle();
    // Opens the PDF named by string nId in the PDF folder; 1 on success.
    int ShowPdf(int nId);
    void ShowPdf(CWnd* pParent, const std::wstring& strCaption, int nId);
    bool OpenFolder(const std::wstring& strPath);
    std::wstring BrowseForFolder(CWnd* pOwner);
    // strEvent: "PrintEndFile", "CleaningEndFile", "WarningFile" or "ErrorFile".
    void PlayNotifySound(const std::wstring& strEvent);
    // The user's own sound files: a writable folder of the user's data (the program's folder may not be);
    // empty when the user has no data folder.
    std::wstring UserSoundFolder() const;
    // A picture of the program's own resources ("PNG" or a bitmap), scaled by the factors with each
    // size rounded up; bitmaps come back without alpha. Null when there is no such picture.
    std::unique_ptr<CBitmap> LoadImageResource(unsigned nId, const std::wstring& strType, double dScaleX,
                                               double dScaleY);
    // Its steps: a "PNG" resource decoded, a bitmap resource as 32-bit ARGB, the scaling (the
    // source is consumed; null in gives null out).
    static std::unique_ptr<CBitmap> LoadImageFromResource(unsigned nId);
    static std::unique_ptr<CBitmap> ConvertImageFormat(unsigned nId);
    static std::unique_ptr<CBitmap> ResizeImage(std::unique_ptr<CBitmap> source, double dScaleX,
                                                double dScaleY);
    // Wide text to a code page, without terminator; empty (and traced) when nothing converts.
    std::string ConvertCharCode(const std::wstring& strText, uint32_t nCodePage);

    // --- Demonstration start and language resources. ---
    bool IsRussianLocale() const;
    bool SelectResourceDll();

    // --- Log archives. ---
    // Packs the current printer's log folder into "<model>-<serial>-<time>.zip" beside it. 1 / 0.
    int CompressLog();
    // The ZW usage-log archive in strFolder: the log folder and the two usage records.
    bool SaveClickChargeLog(const std::wstring& strFolder, const void* pJobLog, size_t nJobLog,
                            const void* pTotalLog, size_t nTotalLog);

    // The current printer's model and serial number as safe folder / section / file name parts.
    std::wstring SafeModel() const;
    std::wstring SafeSerial() const;

    // The service-mode password check: the setting holds a salted hash; an unset or empty setting,
    // or an empty typed text, never matches.
    bool CheckServicePassword(const std::wstring& strTyped) const;

private:
    bool BootFail(const wchar_t* pszTrace, const std::wstring& strBox);
    // The box that names the settings store and why it cannot be used.
    bool StoreFail(const std::wstring& strFault);
    bool PrepareShareArea(bool& bFirst, const CMyCommandLine& cmd);
    bool ReprobeOwnEntry();
    bool RunNormalLanguage();
    bool RunDemoStart();
    bool SetupWindows(const CMyCommandLine& cmd);
    void OnThreadPortReadable();
    void PostExitCommand();
    bool GetMainWindowRect(int rc[4]) const;
    std::wstring EntryModel(int i) const;
    std::wstring EntrySerial(int i) const;
    int EntryCount();
    bool SharedListWhole();
    int GetCurrentInt(const std::wstring& strName, int nDefault);
    std::wstring GetCurrentString(const std::wstring& strName);
    static std::wstring AddInVersionText();
    bool IsComponentInstalled(int nAccept, const std::wstring& strVersion) const;

    // The single-document shell; the frame's window is gone or destroyed with it at exit.
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CWnd> m_pFrameOwner;
    std::unique_ptr<CWnd> m_pViewOwner;
    std::vector<std::string> m_args;
    CThreadMessagePort m_port;
    int m_nPortWatch = 0;
    bool m_bFirstInstance = false;
    // An accessor whose store failed (not a value that is simply missing) keeps the reason here,
    // under m_csRegistry: a start must not take a failed read for an unset value.
    void NoteStoreFault();
    std::wstring m_strStoreFault;
    bool m_bExiting = false;   // the exit says itself what its save lost
    bool m_bBootDone = false;  // the boot came through; only then does the exit store the "Current" values
    bool m_bGdiplusStarted = false;
};

extern COrvnApp theApp;

// COrvnApp: the settings store ("Setting" and "Current" under the program key), protected strings,
// "DeviceInfo.ini" and the data folders.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/DatedSet.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/protect/DataProtection.h"
#include "platform/registry/RegKey.h"
#include "platform/res/Resources.h"
#include "platform/sys/Folder.h"
#include "platform/sys/Module.h"
#include "platform/sys/SingleLock.h"
#include "platform/ui/MessageBox.h"
#include "res/core_ids.h"

namespace {

// Reads and writes the program's settings, seals protected strings, keeps printer nicknames and
// prepares the data folders. Each access to the store takes m_csRegistry, opens its subkey afresh
// through OpenSubKey and, on failure, calls NoteStoreFault, which keeps the reason until
// TakeStoreFault collects it. LoadSettings copies the stored values into members at one go, and
// SaveCurrent writes the "Current" ones back. ResetDataPath names its folders after the current
// device and serial, so both must be set before it is called.
const char* const kSetting = "Setting";
const char* const kCurrent = "Current";

std::string Name(const std::wstring& name) { return orvn::ToUtf8(name); }

// The optional entropy of the protected strings: the wide text "QV-TRELLIS" with its terminator, as
// UTF-16LE (22 bytes).
std::vector<uint8_t> ProtectEntropy() {
    // Sealing and opening must use the same bytes; a change here would leave strings already
    // stored impossible to open.
    std::vector<uint8_t> e;
    for (char c : std::string("QV-TRELLIS")) {
        e.push_back(static_cast<uint8_t>(c));
        e.push_back(0);
    }
    e.push_back(0);
    e.push_back(0);
    return e;
}

// Writes low byte first and ends with a zero unit, where FromUtf16Z stops. A zero character inside
// the text would therefore cut it short when read back.
std::vector<uint8_t> ToUtf16Z(const std::wstring& text) {
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t u) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (wchar_t wc : text) {
        auto c = static_cast<uint32_t>(wc);
        // wchar_t can hold a whole code point here, so one above 0xFFFF is split in two. 0x1F600
        // less 0x10000 is 0xF600, which gives the units 0xD83D and 0xDE00.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            // A value beyond the Unicode range becomes the replacement character, as it has no
            // UTF-16 form.
            put(c > 0xFFFF ? 0xFFFD : c);
        }
    }
    put(0);
    return out;
}

// Reads up to the first zero unit or the end of the bytes, and ignores an odd last byte. A
// surrogate without its partner is passed on as it is.
std::wstring FromUtf16Z(const std::vector<uint8_t>& bytes) {
    std::wstring out;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t u = bytes[i] | (bytes[i + 1] << 8);
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            uint32_t lo = bytes[i + 2] | (bytes[i + 3] << 8);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                // With the loop's own step this skips all four bytes of the pair.
                i += 2;
                continue;
            }
        }
        out += static_cast<wchar_t>(u);
    }
    return out;
}

// Reads exactly count numbers parted by commas; text after the last one is ignored. On failure the
// first entries of out may already be overwritten, so callers must not use them.
bool ParseInts(const std::wstring& text, int* out, int count) {
    std::string s = orvn::ToUtf8(text);
    const char* p = s.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an old error would
        // otherwise fail a good number.
        errno = 0;
        long v = std::strtol(p, &end, 10);
        // end == p means there were no digits, as in an empty field between two commas.
        if (end == p || errno != 0) return false;
        out[i] = static_cast<int>(v);
        p = end;
        if (i + 1 < count) {
            if (*p != ',') return false;
            ++p;
        }
    }
    return true;
}

}  // namespace

// Only absolute paths are accepted, since a relative one would depend on the working directory. A
// HOME of "/home/u" gives "/home/u/.local/share/Orvant/". The result ends with a slash, or is
// empty when neither variable serves, and callers test for that.
std::wstring COrvnApp::DefaultDataRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return orvn::FromUtf8(xdg) + L"/Orvant/";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return orvn::FromUtf8(home) + L"/.local/share/Orvant/";
    return std::wstring();
}

// An empty root stays empty, so it does not turn into a "SOUND/" relative to the working
// directory.
std::wstring COrvnApp::UserSoundFolder() const {
    const std::wstring root = DefaultDataRoot();
    return root.empty() ? root : root + L"SOUND/";
}

// Opens one subkey of the program key; false when the program key itself is missing, in which case
// readers give their defaults and writers do nothing. A writer makes a missing subkey; a reader
// finds nothing in it either way, so it only reads and never waits for another process's write.
static bool OpenSubKey(CRegKey& key, const char* subKey, bool bWrite) {
    CRegKey program;
    if (!program.Open(kOrvantKey)) return false;
    return bWrite ? key.Create(program, subKey) : key.Open(program, subKey);
}

// Call it with the lock held, straight after the failed access, because it relies on CRegKey's
// last error text. A newer fault replaces one not yet collected.
void COrvnApp::NoteStoreFault() {
    const std::string& why = CRegKey::GetLastErrorText();
    if (why.empty()) return;  // the value or key simply is not there
    m_strStoreFault = orvn::FromUtf8(why);
    m_TraceLog.Add(L"COrvnApp::SettingsStore", -1, 0);
    // a running program tells it where it was started from; its start and its end show the box
    if (m_bBootDone && !m_bExiting)
        std::fprintf(stderr, "Orvant: the settings store cannot be used: %s\n", why.c_str());
}

// The swap empties the member, so a fault is handed out once.
std::wstring COrvnApp::TakeStoreFault() {
    CSingleLock lock(&m_csRegistry, true);
    std::wstring fault;
    fault.swap(m_strStoreFault);
    return fault;
}

// Gives 0 for a missing value as well as for a stored 0. Where the two must differ, LoadSettings
// uses its own intOr.
int COrvnApp::GetSettingInt(const std::wstring& strName) {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    uint32_t value = 0;
    if (!OpenSubKey(key, kSetting, false) || !key.QueryDWORDValue(Name(strName), value)) {
        NoteStoreFault();
        return 0;
    }
    return static_cast<int>(value);
}

// Negative values survive the unsigned store: -1 is written as 4294967295 and cast back to -1 on
// reading.
void COrvnApp::SetSettingInt(const std::wstring& strName, int nValue) {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    if (!OpenSubKey(key, kSetting, true) || !key.SetDWORDValue(Name(strName), static_cast<uint32_t>(nValue)))
        NoteStoreFault();
}

std::wstring COrvnApp::GetSettingString(const std::wstring& strName) {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    std::wstring value;
    if (!OpenSubKey(key, kSetting, false) || !key.QueryStringValue(Name(strName), value)) {
        NoteStoreFault();
        return std::wstring();
    }
    return value;
}

void COrvnApp::SetSettingString(const std::wstring& strName, const std::wstring& strValue) {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    if (!OpenSubKey(key, kSetting, true) || !key.SetStringValue(Name(strName), strValue)) NoteStoreFault();
}

// Gives an empty text both for a missing value and for one that cannot be opened; a caller that
// must tell them apart uses ReadProtectedString.
std::wstring COrvnApp::GetProtectedString(const std::wstring& strName) {
    std::wstring text;
    ReadProtectedString(strName, text);
    return text;
}

// True with an empty text when there is no blob to open; false only when CryptUnprotectData
// refuses the one found. strValue is cleared first, so it holds no old text in either case.
bool COrvnApp::ReadProtectedString(const std::wstring& strName, std::wstring& strValue) {
    strValue.clear();
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    std::vector<uint8_t> blob;
    if (!OpenSubKey(key, kSetting, false) || !key.QueryBinaryValue(Name(strName), blob) || blob.empty()) {
        NoteStoreFault();
        return true;
    }
    std::vector<uint8_t> plain;
    std::vector<uint8_t> entropy = ProtectEntropy();
    if (!CryptUnprotectData(blob, entropy, plain)) return false;
    strValue = FromUtf16Z(plain);
    // Clears the opened bytes before their memory is given back; strValue is then the caller's to
    // clear, as SaveClickChargeLog does.
    std::fill(plain.begin(), plain.end(), 0);
    return true;
}

// The value comes first and the name second, the reverse of the other setters; both are wide
// strings, so the compiler does not notice a swap.
void COrvnApp::SetProtectedString(const std::wstring& strValue, const std::wstring& strName) {
    CSingleLock lock(&m_csRegistry, true);
    std::vector<uint8_t> plain = ToUtf16Z(strValue);
    std::vector<uint8_t> entropy = ProtectEntropy();
    std::vector<uint8_t> blob;
    bool sealed = CryptProtectData(plain, entropy, blob);
    // Cleared before the result is tested, so the plain bytes are wiped on both paths. If sealing
    // failed nothing is written and the earlier value stays.
    std::fill(plain.begin(), plain.end(), 0);
    if (!sealed) return;
    CRegKey key;
    if (!OpenSubKey(key, kSetting, true) || !key.SetBinaryValue(Name(strName), blob)) NoteStoreFault();
}

// The caller owns the array. nSize is the stored length, which need not be the 16 bytes
// SetHeaterTimerSetting writes; it is 0 when null is returned.
std::unique_ptr<uint8_t[]> COrvnApp::GetHeaterTimerSetting(int& nSize) {
    nSize = 0;
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    std::vector<uint8_t> bytes;
    if (!OpenSubKey(key, kSetting, false) || !key.QueryBinaryValue("HeaterTimerSetting", bytes) ||
        bytes.empty()) {
        NoteStoreFault();
        return nullptr;
    }
    auto out = std::make_unique<uint8_t[]>(bytes.size());
    std::memcpy(out.get(), bytes.data(), bytes.size());
    nSize = static_cast<int>(bytes.size());
    return out;
}

void COrvnApp::SetHeaterTimerSetting(const uint8_t* pTable16) {
    if (!pTable16) return;
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    if (!OpenSubKey(key, kSetting, true) ||
        !key.SetBinaryValue("HeaterTimerSetting", std::span<const uint8_t>(pTable16, 16)))
        NoteStoreFault();
}

// The text is "red,green,blue", with red in the lowest byte: "255,128,0" gives 0x0080FF. Each part
// is masked to 8 bits, so 256 counts as 0.
uint32_t COrvnApp::GetSettingColor(const std::wstring& strName, uint32_t clrDefault) {
    std::wstring text = GetSettingString(strName);
    int rgb[3];
    if (text.empty() || !ParseInts(text, rgb, 3)) return clrDefault;
    return static_cast<uint32_t>((rgb[0] & 0xFF) | ((rgb[1] & 0xFF) << 8) | ((rgb[2] & 0xFF) << 16));
}

// The defaults replace all four numbers, including those ParseInts had filled before it failed.
void COrvnApp::GetFrameRect(int rc[4]) {
    std::wstring text = GetCurrentString(L"FrameRect");
    static const int kDefault[4] = {100, 100, 1240, 800};
    if (text.empty() || !ParseInts(text, rc, 4)) std::memcpy(rc, kDefault, sizeof kDefault);
}

int COrvnApp::GetCurrentInt(const std::wstring& strName, int nDefault) {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    uint32_t value = 0;
    if (!OpenSubKey(key, kCurrent, false) || !key.QueryDWORDValue(Name(strName), value)) {
        NoteStoreFault();
        return nDefault;
    }
    return static_cast<int>(value);
}

std::wstring COrvnApp::GetCurrentString(const std::wstring& strName) {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    std::wstring value;
    if (!OpenSubKey(key, kCurrent, false) || !key.QueryStringValue(Name(strName), value)) {
        NoteStoreFault();
        return std::wstring();
    }
    return value;
}

void COrvnApp::LoadSettings() {
    // Returns the given default only when the value cannot be read, so a stored 0 is kept even
    // where the default is 1 or 1000.
    auto intOr = [this](const wchar_t* name, int def) {
        CSingleLock lock(&m_csRegistry, true);
        CRegKey key;
        uint32_t v = 0;
        if (!OpenSubKey(key, kSetting, false) || !key.QueryDWORDValue(Name(name), v)) {
            NoteStoreFault();
            return def;
        }
        return static_cast<int>(v);
    };
    m_strDataPath = GetSettingString(L"DataPath");
    // This system has no "root of the current drive": an empty setting means the user's data folder.
    if (m_strDataPath.empty()) m_strDataPath = DefaultDataRoot();
    // Folder names are appended straight to this path, so it must end with a slash.
    if (m_strDataPath.empty() || m_strDataPath.back() != L'/') m_strDataPath += L'/';
    m_nDebug = intOr(L"Debug", 0);
    m_bIsBackColor = intOr(L"IsBackColor", 1);
    m_clrBackColor = GetSettingColor(L"BackColor", 0);
    m_clrTransparentColor = GetSettingColor(L"TransparentColor", 0xFF00FF);
    m_nTraceLogCnt = intOr(L"TraceLogCnt", 1000);
    m_nAcceptZK = intOr(L"AcceptZK", 0);
    m_nAcceptXR = intOr(L"AcceptXR", 0);
    m_nAcceptXQ3 = intOr(L"AcceptXQ3", 0);
    m_nAcceptGL = intOr(L"AcceptGL", 0);
    m_strZKVersion = GetSettingString(L"ZKVersion");
    m_strXRVersion = GetSettingString(L"XRVersion");
    m_strXQ3Version = GetSettingString(L"XQ3Version");
    m_strGLVersion = GetSettingString(L"GLVersion");

    m_strLastConnDevice = GetCurrentString(L"LastConnDevice");
    m_strLastConnSerial = GetCurrentString(L"LastConnSerial");
    m_nLastDemoModel = GetCurrentInt(L"LastDemoModel", 0);
    m_nLastDemoLang = GetCurrentInt(L"LastDemoLang", 0);
    // The result is held to 0 or 1: a stored 2 becomes 1 and a negative value 0.
    int mode = GetCurrentInt(L"Mode", 1);
    // The maintenance view is never restored.
    m_nViewMode = mode < 0 ? 0 : (mode > 1 ? 1 : mode);
    m_nFrameShow = GetCurrentInt(L"FrameShow", 0);
    GetFrameRect(m_rcFrame);
}

// Holds the lock across all the writes, so other threads using these methods do not see half of
// them. It returns true when nothing could be written but no fault was recorded, as when the
// program key is simply missing.
bool COrvnApp::SaveCurrent() {
    CSingleLock lock(&m_csRegistry, true);
    CRegKey key;
    if (!OpenSubKey(key, kCurrent, true)) {
        NoteStoreFault();
        return CRegKey::GetLastErrorText().empty();
    }
    // the first write that fails stops the rest: a store held by another process would make each
    // of them wait its turn in vain
    bool ok = key.SetStringValue("LastConnDevice", m_strCurDevice) &&
              key.SetStringValue("LastConnSerial", m_strCurSerial) &&
              key.SetDWORDValue("LastDemoModel", static_cast<uint32_t>(m_nDemoModelChoice)) &&
              key.SetDWORDValue("LastDemoLang", static_cast<uint32_t>(m_nDemoLangChoice)) &&
              key.SetDWORDValue("Mode", static_cast<uint32_t>(m_nViewMode)) &&
              key.SetDWORDValue("FrameShow", static_cast<uint32_t>(m_nFrameShow));
    // In any other show state the rectangle saved earlier is left in place.
    if (ok && m_nFrameShow == 0) {
        wchar_t buf[64];
        // Four numbers of at most 11 characters and three commas need 47, within the 64.
        // GetFrameRect reads this same form.
        std::swprintf(buf, 64, L"%d,%d,%d,%d", m_rcFrame[0], m_rcFrame[1], m_rcFrame[2], m_rcFrame[3]);
        ok = key.SetStringValue("FrameRect", buf);
    }
    if (ok) return true;
    NoteStoreFault();
    return CRegKey::GetLastErrorText().empty();
}

std::wstring COrvnApp::SafeModel() const { return orvn::UniquePathComponent(m_strCurDevice); }

std::wstring COrvnApp::SafeSerial() const { return orvn::UniquePathComponent(m_strCurSerial); }

// Must build the section exactly as SetNickname does, with the same replaced characters, or a
// saved name would not be found again.
std::wstring COrvnApp::ReadNickname(const std::wstring& strModel, const std::wstring& strSerial) {
    // The section name comes from the printer; brackets and line breaks would address another section.
    std::wstring section = orvn::UniquePathComponent(strModel) + L" " + orvn::UniquePathComponent(strSerial);
    for (auto& c : section)
        if (c == L'[' || c == L']' || c == L'=') c = L'_';
    std::wstring name;
    GetPrivateProfileString(section, L"Name", L"", name, 16,
                            orvn::ToUtf8(m_strIniFolder + L"DeviceInfo.ini"));
    return name;
}

// szName must have room for 16 characters: up to 15 of the name and the terminator, which the "+
// 1" copies. Returns the length without it.
int COrvnApp::GetNickname(wchar_t szName[16]) {
    std::wstring name = ReadNickname(m_strCurDevice, m_strCurSerial);
    if (name.size() > 15) name.resize(15);
    std::wmemcpy(szName, name.c_str(), name.size() + 1);
    return static_cast<int>(name.size());
}

bool COrvnApp::SetNickname(const std::wstring& strName) {
    std::wstring section = SafeModel() + L" " + SafeSerial();
    for (auto& c : section)
        if (c == L'[' || c == L']' || c == L'=') c = L'_';
    // Cut to the 15 characters GetNickname can return. Control characters become blanks below,
    // because a line break would end the entry in the file.
    std::wstring value = strName.substr(0, 15);
    for (auto& c : value)
        if (c < 0x20) c = L' ';
    return WritePrivateProfileString(section, std::wstring_view(L"Name"), std::wstring_view(value),
                                     orvn::ToUtf8(m_strIniFolder + L"DeviceInfo.ini"));
}

// Makes each missing level in turn: "/a/b" is treated as "/a/b/" and gives "/a", then "/a/b".
// Levels already made remain if a later one fails.
bool COrvnApp::CreateAllDirectory(const std::wstring& strPath) {
    auto fail = [this]() {
        m_TraceLog.Add(L"COrvnApp::CreateAllDirectory", -1, 0);
        return false;
    };
    if (strPath.empty()) return fail();
    std::string path = orvn::ToUtf8(strPath);
    if (path.back() != '/') path += '/';
    // Every prefix up to a separator must be a folder; the root itself is taken as it is.
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string prefix = path.substr(0, pos);
        if (prefix.empty()) continue;
        if (!EnsureFolder(prefix)) return fail();
    }
    return true;
}

// Changes no member, so ResetDataPath can try several roots before it settles on one. Success
// needs both the LOG and the MEDIA branch.
bool COrvnApp::CreateDataPath(const std::wstring& strRoot) {
    std::wstring root = strRoot;
    if (root.empty() || root.back() != L'/') root += L'/';
    std::wstring model = SafeModel(), serial = SafeSerial();
    if (!CreateAllDirectory(root + L"LOG/" + model + L"/" + serial + L"/") ||
        !CreateAllDirectory(root + L"MEDIA/" + model + L"/" + serial + L"/")) {
        m_TraceLog.Add(L"COrvnApp::CreateDataPath", -1, 0);
        return false;
    }
    return true;
}

void COrvnApp::ResetDataPath(const std::wstring& strRoot) {
    std::wstring root = strRoot;
    if (!CreateDataPath(root)) {
        // An unusable root falls back to a folder beside the program, else to the user's data folder
        // (the program's folder may be read-only); each is made with its sub-folders.
        std::wstring module = orvn::FromUtf8(GetModuleFileName().string());
        size_t slash = module.rfind(L'/');
        std::vector<std::wstring> fallbacks;
        // Keeps the module path up to its last slash, so "/opt/x/app" gives "/opt/x/Orvant/". This
        // is tried ahead of the user's data folder.
        if (!module.empty() && slash != std::wstring::npos)
            fallbacks.push_back(module.substr(0, slash + 1) + L"Orvant/");
        if (!DefaultDataRoot().empty()) fallbacks.push_back(DefaultDataRoot());
        bool made = false;
        for (const std::wstring& f : fallbacks) {
            if (CreateDataPath(f)) {
                root = f;
                made = true;
                break;
            }
        }
        // root still holds the requested folder here, and the paths below are built from it even
        // though it could not be made.
        if (!made) {
            m_TraceLog.Add(L"COrvnApp::ResetDataPath", -1, 0);
            // said once a run: every later log and trace of this run is lost
            if (!m_bToldNoDataFolder && !g_bMessageBoxShowing) {
                // Both flags are set before the box opens, so a call made while it is showing does
                // not open a second one.
                m_bToldNoDataFolder = true;
                g_bMessageBoxShowing = 1;
                // the folder's name is put in as it is: a "%" in it is no format
                std::string text = res::Resources::LoadString(IDS_NO_DATA_FOLDER);
                if (const size_t at = text.find("%s"); at != std::string::npos)
                    text.replace(at, 2, orvn::ToUtf8(strRoot));
                AppMessageBox(text, MB_OK | MB_ICONWARNING);
                g_bMessageBoxShowing = 0;
            }
        }
    }
    if (root.empty() || root.back() != L'/') root += L'/';
    if (root != m_strDataPath) m_strDataPath = root;
    // A fallback is stored too, so LoadSettings finds it at the next start instead of the folder
    // that failed.
    SetSettingString(L"DataPath", root);
    std::wstring model = SafeModel(), serial = SafeSerial();
    // One level above the serial's folder. CompressLog writes its archive here and packs only the
    // serial's folder, so the archive does not take in itself.
    m_strModelLogFolder = root + L"LOG/" + model + L"/";
    m_strLogFolder = m_strModelLogFolder + serial + L"/";
    m_strMediaFolder = root + L"MEDIA/" + model + L"/" + serial + L"/";
    // what a save killed in an earlier run left of its dated set
    RemoveIncompleteSets(orvn::ToUtf8(m_strLogFolder));
}

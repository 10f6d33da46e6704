// COrvnApp: language and resource pack of a normal start, and the demonstration start.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "res/firststart_ids.h"
#include "res/named_ids.h"

namespace {

// Sets the language, resource library and printer fields a start needs, either for a connected
// printer or for a demonstration. RunNormalLanguage works from the device and language already
// held in the object: it may ask for a language, has SelectResourceDll build the library path,
// then loads the pack and ends the start if that fails. RunDemoStart takes its answers from
// question hooks, looks them up in the two tables here and fills the same device, language,
// capability and ink fields. A hook that is not set or is declined makes RunDemoStart return
// false.
const wchar_t* const kLangCodes[8] = {L"ENG", L"JPN", L"FRN", L"ITL", L"GRM", L"SPN", L"PRT", L"RUS"};

// One row per demonstration choice, found by nString. pszModel is no key, as several rows share a
// model text and differ in ink set-up or capability bits.
struct DemoModel {
    int nString;
    const wchar_t* pszModel;
    int nInkList;  // -1: fixed set-up below
    // Read only when nInkList is negative, as is dwBits; in the other rows the ink answer supplies
    // these values.
    int nSlots, nColors, nVariant;
    uint32_t dwBits;
};
const DemoModel kDemoModels[] = {
    {IDS_T_44X_KT_2200, L"VRQKT-2200", 2, 0, 0, 0, 0},
    {IDS_R2_88X_KT_4100_2X, L"VRQKT-4100-2x", 1, 0, 0, 0, 0},
    {IDS_R2_66X_KT_4300_2X, L"VRQKT-4300-2x", 1, 0, 0, 0, 0},
    {IDS_R2Y_88X_KT_4100_26, L"VRQKT-4100-2x", -1, 8, 4, 0, PrinterKind::kModelVariantBit},
    {IDS_R2Y_66X_KT_4300_26, L"VRQKT-4300-2x", -1, 8, 4, 0, PrinterKind::kModelVariantBit},
    {IDS_R_88X_KT_4100, L"VRQKT-4100", 1, 0, 0, 0, 0},
    {IDS_R_66X_KT_4300, L"VRQKT-4300", 1, 0, 0, 0, 0},
    {IDS_G_44X_KT_1600, L"VRQKT-1600", 0, 0, 0, 0, 0},
    {IDS_G_33X_KT_1500, L"VRQKT-1500", 0, 0, 0, 0, 0},
    {11169, L"VRQKT-1600", -1, 6, 6, 0, PrinterKind::kModelVariantBit},
    {11170, L"VRQKT-1500", -1, 6, 6, 0, PrinterKind::kModelVariantBit},
    {IDS_R3_88X_KT_4100_2X, L"VRQKT-4100-2x", -1, 8, 8, 0, PrinterKind::kXQ3Bit},
};

// The ink set-up one answer stands for, copied as a whole by RunDemoStart.
struct InkChoice {
    int nString;
    int nSlots, nColors, nVariant;
    uint32_t dwBits;
};
// Slots and colors are separate counts: IDS_4COLOR fills 8 slots with 4 colors. Some rows differ
// only in dwBits or nVariant, so the counts alone do not identify a choice.
const InkChoice kInkChoices[] = {
    {IDS_7COLOR, 7, 7, 0, 0},
    {IDS_6COLOR, 6, 6, 0, 0},
    {IDS_PAVO_6COLOR, 6, 6, 0, PrinterKind::kModelVariantBit},
    {IDS_EXTRA_IONIZERS_7COLOR, 7, 7, 0, PrinterKind::kXQ3Bit},
    {IDS_QB_AND_VB, 6, 6, 0, 0},
    {IDS_NEON, 6, 6, 2, 0},
    {IDS_8COLOR, 8, 8, 0, 0},
    {IDS_4COLOR, 8, 4, 0, 0},
};

bool LoadPack(const std::wstring& path) { return res::Resources::LoadLanguagePack(orvn::ToUtf8(path)); }

}  // namespace

// The first of the three variables that is not empty decides alone. With LC_ALL=en_US.UTF-8 and
// LANG=ru_RU.UTF-8 the result is false, because LANG is not reached.
bool COrvnApp::IsRussianLocale() const {
    // The locale names of Russian and of the languages the Windows identifiers 0x046D, 0x0485 and
    // 0x0444 stand for (Bashkir, Sakha, Tatar).
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        for (const char* prefix : {"ru", "ba", "sah", "tt"}) {
            size_t n = std::strlen(prefix);
            // The character after the prefix must end the language part, so "ba_RU" matches "ba"
            // but "bas_CM" does not.
            if (std::strncmp(v, prefix, n) == 0 && (v[n] == '_' || v[n] == '.' || v[n] == '\0')) return true;
        }
        return false;
    }
    return false;
}

// Only builds and logs the path; loading is left to the caller. Index 2 gives "Orvant_FRN.DLL" in
// m_strDllFolder, and an index outside 0 to 7 gives the English name.
bool COrvnApp::SelectResourceDll() {
    if (m_strCurDevice.empty()) return false;
    const wchar_t* code = (m_nLaguage >= 0 && m_nLaguage <= 7) ? kLangCodes[m_nLaguage] : L"ENG";
    m_strResourceDll = m_strDllFolder + L"Orvant_" + code + L".DLL";
    m_TraceLog.BootLog(L" DLL: %s\n", m_strResourceDll.c_str());
    return true;
}

bool COrvnApp::RunNormalLanguage() {
    // A Russian-language system is asked once which language to use; "follow the printer" (100) is
    // not stored, so the question comes again at the next start.
    int chosen = 100;
    // The tests run left to right, so the question appears only when the locale, the stored 100
    // and the hook all allow it. GetSettingInt gives 0 for a missing value, which therefore does
    // not lead to the question.
    if (IsRussianLocale() && GetSettingInt(L"Language") == 100 && s_pfnAskLanguage &&
        s_pfnAskLanguage(chosen) && chosen != 100) {
        SetSettingInt(L"Language", chosen);
        m_nLaguage = chosen;
    }
    if (!SelectResourceDll())
        return BootFail(L"ERROR can't select resouces.\n", L"Can't select resource DLL.");
    if (m_nLaguage == 1) return true;
    std::string why;
    if (!res::Resources::LoadLanguagePack(orvn::ToUtf8(m_strResourceDll), &why)) {
        m_TraceLog.BootLog(L"ERROR can't select connection.\n");
        // a pack that is there but cannot be read is told as such, with what is wrong with it
        std::error_code ec;
        // With the error_code form a failed file test does not throw; it counts as "not there" and
        // leads to the second message.
        if (std::filesystem::exists(orvn::ToUtf8(m_strResourceDll), ec))
            return BootFail(nullptr, L"The resource DLL cannot be read.\n" + m_strResourceDll + L"\n" +
                                         orvn::FromUtf8(why) + L"\nAbout to Exit.\n");
        return BootFail(nullptr, L"No resource DLL.\n" + m_strResourceDll + L"\nAbout to Exit.\n");
    }
    return true;
}

// Tells only that the file is present, not that it can be loaded. The range test must stay ahead
// of the table access.
bool COrvnApp::HasLanguagePack(int nLanguage) const {
    if (nLanguage == 1) return true;  // Japanese is built in
    if (nLanguage < 0 || nLanguage > 7) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(
        orvn::ToUtf8(m_strDllFolder + L"Orvant_" + kLangCodes[nLanguage] + L".DLL"), ec);
}

// Fields are set as the answers come in, so a false return can leave the device and language
// already changed.
bool COrvnApp::RunDemoStart() {
    int nModelId = 0;
    int nLanguage = 0;
    if (!s_pfnAskDemoModel || !s_pfnAskDemoModel(nModelId, nLanguage)) return false;
    const DemoModel* model = nullptr;
    for (const auto& m : kDemoModels)
        if (m.nString == nModelId) model = &m;
    if (!model) return false;
    m_strCurDevice = model->pszModel;
    // Set before IsAddInInstalled, which judges the model by these bits as well as by its name.
    if (model->nString == IDS_R3_88X_KT_4100_2X) m_dwCapability |= PrinterKind::kXQ3Bit;

    static const wchar_t* const kLibraries[8] = {L"Orvant_ENG.DLL", nullptr,           L"Orvant_FRN.DLL",
                                                 L"Orvant_ITL.DLL", L"Orvant_GRM.DLL", L"Orvant_SPN.DLL",
                                                 L"Orvant_PRT.DLL", L"Orvant_RUS.DLL"};
    // An answer outside 1 to 7 becomes 0, English. The null entry at index 1 is not used, since
    // that language takes the other branch.
    int lang = (nLanguage >= 1 && nLanguage <= 7) ? nLanguage : 0;
    m_nLaguage = lang;
    if (lang != 1) {
        m_strResourceDll = m_strDllFolder + kLibraries[lang];
        m_TraceLog.BootLog(L" DLL: %s\n", m_strResourceDll.c_str());
        // A missing library is not reported here: the program's own resources stay in use.
        LoadPack(m_strResourceDll);
    } else {
        m_strResourceDll.clear();
    }

    if (!IsAddInInstalled(m_strCurDevice, m_dwCapability)) {
        // The running program does not serve the chosen model: its functions are limited.
        if (!s_pfnShowNotAccept || !s_pfnShowNotAccept(IDS_MODEL_LIMITED)) return false;
    }

    m_strCurSerial = L"DEMO";
    // Clears what was held before except kXQ3Bit; the bits of the chosen row are added afterwards,
    // so this must come first.
    m_dwCapability = 4 | (m_dwCapability & PrinterKind::kXQ3Bit);
    if (model->nInkList < 0) {
        m_nInkSlots = model->nSlots;
        m_nInkColors = model->nColors;
        m_nColorVariant = model->nVariant;
        m_dwCapability |= model->dwBits;
        return true;
    }
    int nInkId = 0;
    if (!s_pfnAskDemoInk || !s_pfnAskDemoInk(model->nInkList, nInkId)) return false;
    const InkChoice* ink = nullptr;
    for (const auto& c : kInkChoices)
        if (c.nString == nInkId) ink = &c;
    if (!ink) return false;
    m_nInkSlots = ink->nSlots;
    m_nInkColors = ink->nColors;
    m_nColorVariant = ink->nVariant;
    m_dwCapability |= ink->dwBits;
    return true;
}

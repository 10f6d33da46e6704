// COrvnApp: window title, documents, folders, sounds, code pages and the service password check.
#include <cmath>
#include <filesystem>

#include "core/OrvnApp.h"
#include "core/PasswordHash.h"
#include "core/PathText.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "res/named_ids.h"

// Takes the model and serial that ClaimSharedEntry last stored, so the claim has to come before
// this call. The result reads like "Orvant - MODEL SERIAL " or "Orvant - Demo ", each with a
// trailing space; "Orvant" stands in only when the resource string is empty.
void COrvnApp::UpdateWindowTitle() {
    if (!m_pMainWnd) return;
    std::string title = res::Resources::LoadString(IDS_MAIL_USER_AGENT);
    if (title.empty()) title = "Orvant";
    title += " - ";
    if (m_bDemo)
        title += "Demo";
    else
        title += orvn::ToUtf8(m_strCurDevice) + " " + orvn::ToUtf8(m_strCurSerial);
    title += " ";
    m_pMainWnd->SetWindowText(title);
}

// Returns 1 only when the shell accepted the document. An unknown id or an empty name gives 0
// without a trace line; a refused name or a failed open gives 0 with one. The folder and the name
// are joined as they are, so m_strPdfFolder must already end in a separator.
int COrvnApp::ShowPdf(int nId) {
    std::optional<std::string> name = res::Resources::FindString(nId);
    if (!name || name->empty()) return 0;
    // The name comes from a resource pack: it must stay a file of the PDF folder.
    if (name->find_first_of("/\\") != std::string::npos || *name == "." || *name == "..") {
        m_TraceLog.Add(L"COrvnApp::ShowPdf", -1, 0);
        return 0;
    }
    if (ShellOpenDocument(orvn::ToUtf8(m_strPdfFolder) + *name)) return 1;
    m_TraceLog.Add(L"COrvnApp::ShowPdf", -1, 0);
    return 0;
}

void COrvnApp::ShowPdf(CWnd* pParent, const std::wstring& strCaption, int nId) {
    if (ShowPdf(nId)) return;
    m_TraceLog.Add(L"COrvnApp::ShowPdf", -1, 0);
    if (!pParent || g_bMessageBoxShowing) return;
    // The flag stays set for as long as the box call runs, so a second failure in that time is
    // only traced and does not stack another box.
    g_bMessageBoxShowing = 1;
    UiMessageBox(pParent->GetSafeHwnd(), res::Resources::LoadString(IDS_THE_PDF_FILE_COULD_NOT_2),
                 orvn::ToUtf8(strCaption), MB_OK | MB_ICONERROR);
    g_bMessageBoxShowing = 0;
}

bool COrvnApp::OpenFolder(const std::wstring& strPath) {
    if (ShellOpenFolder(orvn::ToUtf8(strPath))) return true;
    m_TraceLog.Add(L"COrvnApp::OpenFolder", -1, 0);
    return false;
}

std::wstring COrvnApp::BrowseForFolder(CWnd* pOwner) {
    return orvn::FromUtf8(
        ::BrowseForFolder(pOwner, res::Resources::LoadString(IDS_CHOOSE_THE_FOLDER_FOR_THE)));
}

// The event is named by its file setting, such as "PrintEndFile", which the table pairs with its
// on/off setting. A name outside the table plays nothing, and so does a switch with any value but
// 1.
void COrvnApp::PlayNotifySound(const std::wstring& strEvent) {
    static const struct {
        const wchar_t* file;
        const wchar_t* on;
    } kEvents[] = {{L"PrintEndFile", L"PrintEndOn"},
                   {L"CleaningEndFile", L"CleaningEndOn"},
                   {L"WarningFile", L"WarningOn"},
                   {L"ErrorFile", L"ErrorOn"}};
    for (const auto& e : kEvents) {
        if (strEvent != e.file) continue;
        if (GetSettingInt(e.on) != 1) return;
        std::wstring name = GetSettingString(e.file);
        // A setting naming a path outside the sound folder plays the default sound instead.
        if (name.find_first_of(L"/\\") != std::wstring::npos || name == L"..") name.clear();
        // A sound the user chose lies in the user's folder; the program's own ones beside the program.
        std::wstring path;
        if (!name.empty()) {
            // With no user folder the name alone would be looked up in the working directory,
            // hence the test for empty. The error_code form of exists does not throw; a lookup
            // that fails counts as not found and falls back to the program's folder.
            const std::wstring user = UserSoundFolder() + name;
            std::error_code ec;
            path = !UserSoundFolder().empty() && std::filesystem::exists(orvn::ToUtf8(user), ec)
                       ? user
                       : m_strSoundFolder + name;
        }
        PlayWaveFile(orvn::ToUtf8(path));
        return;
    }
}

std::unique_ptr<CBitmap> COrvnApp::LoadImageFromResource(unsigned nId) {
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadImageResource(nId, "PNG") || bitmap->IsNull()) return nullptr;
    return bitmap;
}

// CBitmap holds every picture it loads as 32-bit ARGB already.
std::unique_ptr<CBitmap> COrvnApp::ConvertImageFormat(unsigned nId) {
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadImageResource(nId, "BITMAP") || bitmap->IsNull()) return nullptr;
    return bitmap;
}

// Takes over the source and hands back either that same picture, when both factors are 1.0, or a
// new one. A null source comes back as null, so the loaders' results can be passed in unchecked.
std::unique_ptr<CBitmap> COrvnApp::ResizeImage(std::unique_ptr<CBitmap> source, double dScaleX,
                                               double dScaleY) {
    if (!source || (dScaleX == 1.0 && dScaleY == 1.0)) return source;
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!(dScaleX > 0.0) || !(dScaleY > 0.0)) return nullptr;
    // Rounding up keeps a small picture from shrinking to nothing: 33 pixels at 1.25 give 41.25,
    // so 42, and 1 pixel at 0.3 still gives 1.
    const int w = static_cast<int>(std::ceil(source->Width() * dScaleX));
    const int h = static_cast<int>(std::ceil(source->Height() * dScaleY));
    auto scaled = std::make_unique<CBitmap>(source->Scaled(w, h));
    if (scaled->IsNull()) return nullptr;
    return scaled;
}

std::unique_ptr<CBitmap> COrvnApp::LoadImageResource(unsigned nId, const std::wstring& strType,
                                                     double dScaleX, double dScaleY) {
    bool png = strType == L"PNG";
    auto bitmap = ResizeImage(png ? LoadImageFromResource(nId) : ConvertImageFormat(nId), dScaleX, dScaleY);
    // Every type but "PNG" is laid on black, after scaling; a PNG keeps its alpha for the caller
    // to blend.
    if (bitmap && !png) *bitmap = bitmap->OnBackground(RGB(0, 0, 0));
    return bitmap;
}

// An empty result means either empty input or a failed conversion; only the trace line tells them
// apart, with 0 for the first and 87 for the second.
std::string COrvnApp::ConvertCharCode(const std::wstring& strText, uint32_t nCodePage) {
    std::string out;
    if (strText.empty() || !WideCharToMultiByte(nCodePage, strText, out) || out.empty()) {
        m_TraceLog.Add(L"COrvnApp::ConvertCharCode", -1, strText.empty() ? 0 : 87);
        return std::string();
    }
    return out;
}

// The member holds the salted hash form that MakePasswordHash writes, not the password itself.
// While it is empty, no typed text is accepted.
bool COrvnApp::CheckServicePassword(const std::wstring& strTyped) const {
    return orvn::VerifyPasswordHash(m_strServicePassword, strTyped);
}

// Choosing, copying and trying the notification sounds.
#include "dialogs/DlgSoundSetting.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "controls/RowGap.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/PrinterKind.h"
#include "platform/ui/ChosenFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Shell.h"

namespace {

namespace fs = std::filesystem;

// Keeps one sound file name per event, lets the user replace it with a copied WAV file and play
// it. Names are read from the settings into m_strFile, shown in the labels, changed by
// ChooseSoundFile and read back from the labels in OnOK. The file itself is copied as soon as it
// is chosen, while the new name waits for OK. m_strFile also tells CopyIntoFolder which names the
// other events use, so it has to be loaded before a file is chosen.
struct SoundRow {
    int nName, nPlay, nChoose;
    const wchar_t* pszSetting;
};
// The order must follow the Row enum: the index also selects the m_strFile entry, and kCleaningEnd
// picks the row to hide.
constexpr SoundRow kSoundRows[CDlgSoundSetting::kRows] = {
    {IDC_SOUND_PRINT_END_NAME, IDC_SOUND_PRINT_END_PLAY, IDC_SOUND_PRINT_END_CHOOSE, L"PrintEndFile"},
    {IDC_SOUND_CLEANING_END_NAME, IDC_SOUND_CLEANING_END_PLAY, IDC_SOUND_CLEANING_END_CHOOSE,
     L"CleaningEndFile"},
    {IDC_SOUND_ERROR_NAME, IDC_SOUND_ERROR_PLAY, IDC_SOUND_ERROR_CHOOSE, L"ErrorFile"},
    {IDC_SOUND_WARNING_NAME, IDC_SOUND_WARNING_PLAY, IDC_SOUND_WARNING_CHOOSE, L"WarningFile"},
};
constexpr int kCleaningRowOnly[] = {IDC_SOUND_CLEANING_END_LABEL, IDC_SOUND_CLEANING_END_COLON};

// A file that cannot be opened counts as different. Both ends are passed to the comparison, so
// files of unequal length differ even when one is the start of the other.
bool SameContent(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    return std::equal(std::istreambuf_iterator<char>(fa), {}, std::istreambuf_iterator<char>(fb), {});
}

// Whole or not at all: copied aside, then renamed over the target.
bool CopyWhole(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // The error is not tested here; without the folder, the copy below fails and returns false.
    fs::create_directories(to.parent_path(), ec);
    // The temporary file lies beside the target, so the rename stays within one folder.
    const fs::path tmp = to.string() + ".part";
    if (!fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec)) return false;
    fs::rename(tmp, to, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace

CDlgSoundSetting::CDlgSoundSetting(CWnd* pParent) : CDialog(IDD_SOUND_SETTING, pParent) {
    for (int r = 0; r < kRows; ++r) {
        MapCommand(kSoundRows[r].nChoose, BN_CLICKED, [this, r] { ChooseSoundFile(r); });
        MapCommand(kSoundRows[r].nPlay, BN_CLICKED, [this, r] { PlaySoundFile(r); });
    }
}

BOOL CDlgSoundSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int r = 0; r < kRows; ++r) {
        m_staticName[r].Attach(this, static_cast<UINT>(kSoundRows[r].nName));
        m_btnPlay[r].Attach(this, static_cast<UINT>(kSoundRows[r].nPlay), IDB_SOUND_PLAY, 0, 4);
        m_btnChoose[r].Attach(this, static_cast<UINT>(kSoundRows[r].nChoose));
    }
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    // Must follow the attaching above, since it writes the names into the labels.
    LoadSoundSettings();
    // The cleaning-end sound is an event of the ZW printer only.
    const bool cleaning = PrinterKind::IsZWName(theApp.m_strCurDevice);
    // All five controls of the cleaning-end row, including its label and colon, which have no
    // member of their own.
    const int row[] = {kSoundRows[kCleaningEnd].nName, kSoundRows[kCleaningEnd].nPlay,
                       kSoundRows[kCleaningEnd].nChoose, kCleaningRowOnly[0], kCleaningRowOnly[1]};
    for (int id : row)
        if (CWnd* p = GetDlgItem(id)) p->ShowWindow(cleaning ? SW_SHOW : SW_HIDE);
    if (!cleaning) {
        // the rows below take the hidden row's place, and the window loses its height
        const int gap = CloseRowGap(this, std::vector<int>(std::begin(row), std::end(row)));
        CRect r;
        GetWindowRect(&r);
        MoveWindow(r.left, r.top, r.Width(), r.Height() - gap);
    }
    return TRUE;
}

// Replaces whatever m_strFile held, so each opening starts from the stored settings.
void CDlgSoundSetting::LoadSoundSettings() {
    for (int r = 0; r < kRows; ++r)
        m_strFile[r] = orvn::ToUtf8(theApp.GetSettingString(kSoundRows[r].pszSetting));
    ShowNames();
}

void CDlgSoundSetting::ShowNames() {
    for (int r = 0; r < kRows; ++r) m_staticName[r].SetWindowText(m_strFile[r]);
}

std::string CDlgSoundSetting::CopyIntoFolder(const std::string& strSource, const std::string& strFolder,
                                             int nRow) const {
    // Example for row 0: bell.wav is chosen while row 2 uses a different bell.wav, so the copy
    // becomes bell_2.wav. If only row 0 used that name, the old file would be replaced.
    const fs::path source(strSource);
    std::string name = source.filename().string();
    if (name.empty()) return {};
    const fs::path folder(strFolder);
    std::error_code ec;
    if (fs::equivalent(source, folder / name, ec)) return name;  // already there
    // Another event's sound of the same name stays: the new file gets a free name beside it.
    auto usedElsewhere = [&](const std::string& n) {
        for (int r = 0; r < kRows; ++r)
            if (r != nRow && m_strFile[r] == n) return true;
        return false;
    };
    const std::string stem = source.stem().string(), ext = source.extension().string();
    // Each try is built from the original stem, giving bell_2 and then bell_3, not bell_2_3. It
    // ends at a name that no other row uses, that is not in the folder, or that already holds the
    // same bytes.
    for (int k = 2;
         usedElsewhere(name) && fs::exists(folder / name, ec) && !SameContent(source, folder / name); ++k)
        name = stem + "_" + std::to_string(k) + ext;
    // An identical file is shared between rows and not copied again.
    if (fs::exists(folder / name, ec) && SameContent(source, folder / name)) return name;
    return CopyWhole(source, folder / name) ? name : std::string();
}

// An unknown row, Cancel or an empty sound folder leaves everything as it was.
void CDlgSoundSetting::ChooseSoundFile(int nRow) {
    if (nRow < 0 || nRow >= kRows) return;
    CFileDialog dlg(TRUE, "wav", ".wav", OFN_HIDEREADONLY, "WAV Files(*.wav)|*.wav|ALL(*.*)|*.*||", this);
    const std::string folder = orvn::ToUtf8(theApp.UserSoundFolder());
    dlg.m_strInitialDir = folder;
    if (dlg.DoModal() != IDOK || folder.empty()) return;
    if (dlg.GetFileName().empty() || !UiCheckChosenFileForWrite(dlg.GetPathName())) return;
    const std::string name = CopyIntoFolder(dlg.GetPathName(), folder, nRow);
    if (name.empty()) return;  // a failed copy keeps the previous sound
    m_strFile[nRow] = name;
    ShowNames();
}

void CDlgSoundSetting::PlaySoundFile(int nRow) const {
    if (nRow < 0 || nRow >= kRows || m_strFile[nRow].empty()) return;
    const std::string& name = m_strFile[nRow];
    // Only bare names are played, so a setting cannot lead out of the sound folders.
    if (name.find_first_of("/\\") != std::string::npos || name == "..") return;
    // The user's copy wins over a file of the same name in the common folder. Names are simply
    // appended, so both folder strings must end with a separator.
    const std::string user = orvn::ToUtf8(theApp.UserSoundFolder()) + name;
    std::error_code ec;
    PlayWaveFile(fs::exists(user, ec) ? user : orvn::ToUtf8(theApp.m_strSoundFolder) + name);
}

void CDlgSoundSetting::OnOK() {
    // The labels are the source of the result, so they must show the full, unshortened name.
    for (int r = 0; r < kRows; ++r) m_strFile[r] = m_staticName[r].GetWindowText();
    CDialog::OnOK();
}

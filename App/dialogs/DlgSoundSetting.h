// The sound options: which WAV file plays on print end, cleaning end, error and warning. A chosen
// file is copied into the user's sound folder and only its bare name is kept.
#pragma once

#include <array>
#include <string>

#include "controls/BmpButton.h"
#include "controls/MyButton.h"
#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"
#include "res/sound_ids.h"

class CDlgSoundSetting : public CDialog {
public:
    enum Row { kPrintEnd, kCleaningEnd, kError, kWarning, kRows };

    explicit CDlgSoundSetting(CWnd* pParent = nullptr);

    void ChooseSoundFile(int nRow);
    void PlaySoundFile(int nRow) const;
    // Copies strSource into strFolder as strName, or under a free name when another row's sound
    // of that name would be replaced by a different file. The name kept, empty when the copy failed.
    std::string CopyIntoFolder(const std::string& strSource, const std::string& strFolder, int nRow) const;

    // Results, in the rows' order; the caller stores them on OK.
    std::array<std::string, kRows> m_strFile;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void LoadSoundSettings();
    void ShowNames();

    CMyStatic m_staticName[kRows];
    CBmpButton m_btnPlay[kRows];
    CMyButton m_btnChoose[kRows];
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};

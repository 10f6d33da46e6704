// The program's settings page (template 14900), one class for every family in both tabbed panels.
// Every control writes its setting the moment it changes; there is no Set button and the page never
// counts as modified. The large operation panel belongs to the view: the view hands the page the
// three things it does with it.
#pragma once

#include <string>
#include <vector>

#include "pages/Page.h"

class CPageSetting : public CPage {
public:
    CPageSetting();

    // A check box and the setting it carries.
    struct Check {
        UINT nId;
        const wchar_t* pszSetting;
    };
    static const std::vector<Check> kChecks;
    // The language list: string id and stored value, in list order.
    struct Language {
        UINT nStringId;
        int nValue;
    };
    static const Language kLanguages[9];

    // The large panel: open it (or bring it to the front), tell an open one whether to come to the
    // front on an error, close it. Set by the view.
    struct ViewHooks {
        void (*showLargePanel)();
        void (*setForegroundOnError)(bool bOn);
        void (*closeLargePanel)();
    };
    static inline ViewHooks s_view{};  // empty until the view sets it

    virtual void LoadSettings();
    // "<chosen>/Orvant": the separator added only when the chosen folder lacks one.
    static std::wstring DataRootFor(const std::wstring& strChosen);

    void OnBnClickedBtnChangeDataPath();
    void OnBnClickedBtnNckNameSet();
    void OnBnClickedBtnSoundSetting();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnDestroy() override;

private:
    void StoreCheckSetting(UINT nId, const wchar_t* pszSetting);
    void ShowNickname();
    void ShowDataRoot();
    void CopyForegroundFlag();
    void OnLanguageChange();
    void OnDateFormatChange();
};

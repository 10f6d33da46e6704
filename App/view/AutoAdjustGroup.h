// The automatic feed and bidirectional adjustment group of the XQ3 and ZW simple panels, a component
// that owns its controls: a feed print and a bidirectional print, each with its mode list. No value
// is entered and the media-adjustment record is neither read nor written. One flow; the families
// differ in the table (AutoAdjustTable) and in their print records (AutoAdjustGroupOf).
#pragma once

#include <cstdint>
#include <string>

#include "controls/BmpButton.h"
#include "controls/MyCombo.h"
#include "view/AdjustGroup.h"

class CInfoOfflinePrint;
class CInfoSpecialPrint;
class CPanelSimple;

namespace simple {

struct AutoAdjustTable {
    UINT nFeedList;
    ListFill feedModes;
    ListFill feedModesVariant;  // printers of the model variant
    UINT nFeedButton;
    const char* pszFeedTrace;
    uint16_t wFeedKind;
    // Fills the cleared offline print from the chosen mode; bZW: the ZW record and request.
    void (*fillFeed)(CInfoOfflinePrint&, const std::wstring& strMode);
    bool bZW;
    UINT nBiDirList;
    ListFill biDirModes;
    ListFill biDirModesVariant;
    UINT nBiDirButton;
    const char* pszBiDirTrace;
    int (*biDirKind)(const std::wstring&);
    bool bDisabledAtStart;
};

extern const AutoAdjustTable kAutoAdjustXQ3;
extern const AutoAdjustTable kAutoAdjustZW;

class AutoAdjustGroup {
public:
    virtual ~AutoAdjustGroup() = default;

    void MapCommands(CPanelSimple& panel);
    void Attach(CPanelSimple& panel);
    void Enable(int bEnable);
    void OnFeedPrint();
    void OnBiDirPrint();

protected:
    explicit AutoAdjustGroup(const AutoAdjustTable& table) : m_t(table) {}
    // The family's records, once they are made.
    void Bind(CInfoOfflinePrint& offline, CInfoSpecialPrint& special) {
        m_pOffline = &offline;
        m_pSpecial = &special;
    }

private:
    const AutoAdjustTable& m_t;
    CPanelSimple* m_pPanel = nullptr;
    CInfoOfflinePrint* m_pOffline = nullptr;
    CInfoSpecialPrint* m_pSpecial = nullptr;
    CMyCombo m_comboFeed;
    CBmpButton m_btnFeed;
    CMyCombo m_comboBiDir;
    CBmpButton m_btnBiDir;
};

template <class Offline, class Special>
class AutoAdjustGroupOf : public AutoAdjustGroup {
public:
    explicit AutoAdjustGroupOf(const AutoAdjustTable& table) : AutoAdjustGroup(table) {
        Bind(m_offline, m_special);
    }

private:
    Offline m_offline;
    Special m_special;
};

}  // namespace simple

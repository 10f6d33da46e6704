// The feed and bidirectional adjustment group of the GLN, XQ and XQ2 simple panels, a component that
// owns its controls: the feed print with its print mode and level, the feed correction, the pattern
// list with pattern print and value entry, the correction values held in the value-entry dialogs
// until Set, and the media-adjustment record they are stored in. One flow; the families differ in
// the table (AdjustTable) and in the record and dialog types (AdjustGroupOf).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controls/BmpButton.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "dialogs/DlgAdjustValue.h"

class CInfoMediaAdj;
class CInfoOfflinePrint;
class CInfoSpecialPrint;
class CPanelSimple;

namespace simple {

// A list filled with the strings nFirst .. nFirst + nCount - 1, or with the nCount ids of pIds;
// entry nSel selected.
struct ListFill {
    int nFirst;
    int nCount;
    int nSel;
    const int* pIds = nullptr;
};
BOOL FillList(CMyCombo& combo, CWnd& panel, UINT nId, const ListFill& fill);

struct AdjustTable {
    const char* pszPanel;  // the panel's class, for the trace names
    // The feed print.
    UINT nFeedButton;
    const char* pszFeedTrace;
    bool bShowFeedControls;  // the template hides the button and the level list
    ListFill printModes;
    UINT nLevelList;
    UINT nLevelLabel;
    ListFill levels;
    ListFill levelsVariant;  // printers of the model variant
    bool bQualityLevel;      // the level is the quality mode's code, else the record's level of the text
    uint16_t wFeedKind;
    uint16_t wFeedNozzles;  // offset 6 of the offline print
    double dFeedMax;
    // The bidirectional adjustment.
    int nBlankId;  // the pattern list's first entry
    int nAutoId;   // the automatic entry's text
    int nEntries;
    int nPatterns;                // entries 1 .. nPatterns; nPatterns + 1 is the automatic one
    const int (*pRowOffsets)[2];  // automatic, then the patterns: left and right rows
    uint16_t wPatternMode;        // offset 4 while a pattern entry is chosen
    int (*patternCode)(const std::wstring&);
    bool bAutomaticPrintKind4;       // the automatic entry prints kind 4, the others 13
    bool bDisabledAtStart;           // pattern print and value entry
    bool bPatternQuestionSkipsFeed;  // an edited feed alone does not ask before another pattern
};

extern const AdjustTable kAdjustGLN;
extern const AdjustTable kAdjustXQ;
extern const AdjustTable kAdjustXQ2;

class AdjustGroup {
public:
    virtual ~AdjustGroup() = default;

    // Maps the group's buttons and list on the panel.
    void MapCommands(CPanelSimple& panel);
    void Attach(CPanelSimple& panel);
    // Each showing: reads the record, loads the controls, selects the blank entry. Returns whether
    // the record was read.
    bool Load();
    void Enable(int bEnable);
    // The controls hold values other than record A's (the bidirectional mode aside).
    bool IsModified();
    // What the pattern list asks about before another entry.
    bool IsAdjustModified();
    // Set: sends the controls' values; refused, traced and told.
    bool Save();
    // Reads record A from the printer and loads the controls; the read's result.
    int GetMediaAdjustValue();

    void OnFeedPrint();
    void OnPatternPrint();
    void OnValueEntry();
    void OnSelChangePattern();

    // 0 the automatic dialog, 1 .. nPatterns the patterns.
    CDlgAdjustValue* GetPatternDialog(int nIndex);
    const CInfoMediaAdj& GetRecordA() const { return *m_pA; }
    CMyButton& ValueEntryButton() { return m_btnValueEntry; }

protected:
    // One value-entry dialog, whatever its family.
    struct PatternDialog {
        CDlgAdjustValue* pDlg;
        int* pL;  // display values
        int* pR;
        int nRows;
        void (*getValues)(const CDlgAdjustValue&, int16_t*, int16_t*);
    };
    explicit AdjustGroup(const AdjustTable& table);
    // The family's records, once they are made.
    void Bind(CInfoMediaAdj& a, CInfoMediaAdj& b, CInfoOfflinePrint& offline, CInfoSpecialPrint& special);
    template <class Dlg>
    void AddDialog(Dlg& dlg) {
        m_vDialogs.push_back({&dlg, dlg.m_nValueL, dlg.m_nValueR, Dlg::kRows,
                              [](const CDlgAdjustValue& d, int16_t* l, int16_t* r) {
                                  static_cast<const Dlg&>(d).GetValues(l, r);
                              }});
    }

private:
    std::wstring PatternText() const;
    std::string Trace(const char* pszHandler) const;
    void ReadAdjustControls(CInfoMediaAdj& image);
    void LoadDialogsFromRecordA();
    bool Differs(bool bSkipFeed);

    const AdjustTable& m_t;
    CPanelSimple* m_pPanel = nullptr;
    CInfoMediaAdj* m_pA = nullptr;  // last read from or sent to the printer
    CInfoMediaAdj* m_pB = nullptr;  // scratch for comparisons
    CInfoOfflinePrint* m_pOffline = nullptr;
    CInfoSpecialPrint* m_pSpecial = nullptr;
    std::vector<PatternDialog> m_vDialogs;
    std::string m_strBlank;
    std::string m_strAuto;
    int m_nPatternIndex = 0;
    int m_nEnabled = 1;

    CBmpButton m_btnFeedPrint;
    CMyCombo m_comboPrintMode;
    CMyCombo m_comboLevel;
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CMyCombo m_comboPattern;
    CBmpButton m_btnPatternPrint;
    CMyButton m_btnValueEntry;
};

// A family's group: its records and its dialogs, the automatic one first.
template <class Record, class Offline, class Special, class... Dialogs>
class AdjustGroupOf : public AdjustGroup {
public:
    explicit AdjustGroupOf(const AdjustTable& table) : AdjustGroup(table) {
        Bind(m_a, m_b, m_offline, m_special);
        AddDialogs(std::index_sequence_for<Dialogs...>{});
    }

private:
    template <size_t... I>
    void AddDialogs(std::index_sequence<I...>) {
        (AddDialog(std::get<I>(m_dialogs)), ...);
    }

    Record m_a;
    Record m_b;
    Offline m_offline;
    Special m_special;
    std::tuple<Dialogs...> m_dialogs;
};

}  // namespace simple

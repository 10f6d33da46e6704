// The actuator rows: filling the lists, reading the chosen texts back and sending the code.
#include "pages/PageActuator.h"

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

// Turns a table of rows into working lists and buttons, and a button press into one request code
// for the printer. Initialisation takes the rows from the derived page once and builds buttons in
// the same order, so button and row share an index. A press then looks up its row, asks CanPress,
// matches the texts shown against the row's tables and hands the code found to Send. A missing
// choice or a refusal ends in a trace record and a box.
BOOL CPageActuator::OnInitDialog() {
    CPage::OnInitDialog();
    m_rows = MakeRows();
    for (const Row& row : m_rows) {
        for (const List* list : {&row.unit, &row.state})
            if (list->nId) FillList(*list);
        auto button = std::make_unique<CBmpButton>();
        button->Attach(this, row.nButton, IDB_BTN_CLEANING, 0, 0);
        m_buttons.push_back(std::move(button));
        const UINT id = row.nButton;
        MapCommand(static_cast<int>(id), BN_CLICKED, [this, id] { PressRow(id); });
    }
    LoadCaption(IDS_ACT_CAPTION);
    return TRUE;
}

void CPageActuator::FillList(const List& list) {
    auto combo = std::make_unique<CMyCombo>();
    combo->Attach(this, list.nId);
    for (size_t i = 0; i < list.items.size(); ++i) combo->SetItem(list.items[i], -1, -1);
    combo->SetCurSel(list.items.empty() ? -1 : 0);
    m_lists.push_back(std::move(combo));
}

CMyCombo* CPageActuator::ListOf(UINT nId) {
    for (auto& c : m_lists)
        if (c->GetDlgCtrlID() == static_cast<int>(nId)) return c.get();
    return nullptr;
}

const CPageActuator::Row* CPageActuator::FindRow(UINT nButton) const {
    for (const Row& row : m_rows)
        if (row.nButton == nButton) return &row;
    return nullptr;
}

void CPageActuator::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPage::OnShowWindow(bShow, nStatus);
    if (bShow) ShowPageState();
}

// Pairs buttons and rows by index, so both vectors must keep the order OnInitDialog gave them.
// Unavailable rows are skipped, not disabled.
void CPageActuator::EnableControls(BOOL bEnable) {
    for (size_t i = 0; i < m_buttons.size() && i < m_rows.size(); ++i)
        if (IsRowAvailable(m_rows[i])) m_buttons[i]->EnableWindow(bEnable);
}

int CPageActuator::IndexOf(const List& list, const char* pszHandler) {
    CMyCombo* combo = ListOf(list.nId);
    std::string text;
    if (combo) text = combo->GetWindowText();
    if (text.empty()) {
        theApp.m_TraceLog.Add(pszHandler, -1, 0);
        PageErrorBox(IDS_ACT_CHOOSE_ONE);
        return -1;
    }
    // The selection is matched by its text, not its list position, so a list may be shortened or
    // reordered without changing the codes sent. Where two compared texts are equal, the first
    // wins.
    const std::vector<UINT>& compare = list.compare.empty() ? list.items : list.compare;
    for (size_t i = 0; i < compare.size(); ++i)
        if (text == res::Resources::LoadString(static_cast<int>(compare[i]))) return static_cast<int>(i);
    theApp.m_TraceLog.Add(pszHandler, -1, 0);
    PageErrorBox(IDS_ACT_UNKNOWN_VALUE);
    return -1;
}

int CPageActuator::CodeOf(const Row& row) {
    int unit = 0;
    // Without a unit list, unit stays 0. A failed unit list returns before the state list is read,
    // so one press raises one box.
    if (row.unit.nId && (unit = IndexOf(row.unit, row.pszHandler)) < 0) return -1;
    const int state = IndexOf(row.state, row.pszHandler);
    if (state < 0) return -1;
    const size_t states = (row.state.compare.empty() ? row.state.items : row.state.compare).size();
    // With two states, the third unit and second state give 2 x 2 + 1 = 5, the sixth code.
    const size_t at = static_cast<size_t>(unit) * states + static_cast<size_t>(state);
    return at < row.codes.size() ? row.codes[at] : -1;
}

bool CPageActuator::PressRow(UINT nButton) {
    const Row* row = FindRow(nButton);
    if (!row || !CanPress(*row)) return false;
    const int code = CodeOf(*row);
    if (code < 0) return false;
    // The rows set no operation lock: the technician drives one actuator after the other.
    if (!Send(static_cast<uint16_t>(code))) {
        theApp.m_TraceLog.Add(row->pszHandler, -1, 0);
        ShowMainteError(static_cast<unsigned>(code));
        return false;
    }
    return true;
}

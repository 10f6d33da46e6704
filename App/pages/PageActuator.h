// Base of the actuator test pages: rows of a state list (sometimes after a unit list) and a button
// that turns the chosen texts into one maintenance request code. The families give their rows as
// tables and their request; the page reads nothing and never counts as modified.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "controls/BmpButton.h"
#include "controls/MyCombo.h"
#include "pages/Page.h"

class CPageActuator : public CPage {
public:
    // One list: the texts it is filled with and the texts a selection is compared with; the
    // index of a selection is its position among the compared texts, so a list that offers only
    // some of them still yields the full index.
    struct List {
        List() = default;
        List(UINT id, std::vector<UINT> vItems, std::vector<UINT> vCompare = {})
            : nId(id), items(std::move(vItems)), compare(std::move(vCompare)) {}
        UINT nId = 0;  // 0: the row has no such list
        std::vector<UINT> items;
        std::vector<UINT> compare;  // empty: the items themselves
    };
    struct Row {
        UINT nButton;
        const char* pszHandler;
        List unit;
        List state;
        std::vector<uint16_t> codes;  // by unit x (compared states) + state
    };

    void EnableControls(BOOL bEnable) override;
    // The request of one row as its button sends it; false when the lists gave no code.
    bool PressRow(UINT nButton);
    // The code the row's lists select, or -1 after the row's box (empty or unknown text).
    int CodeOf(const Row& row);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    virtual std::vector<Row> MakeRows() = 0;
    virtual bool Send(uint16_t wCode) = 0;
    // Rows whose button the page leaves alone (hidden rows).
    virtual bool IsRowAvailable(const Row&) { return true; }
    // Whether a press goes ahead at all (a row whose unit is not fitted does nothing).
    virtual bool CanPress(const Row&) { return true; }
    const Row* FindRow(UINT nButton) const;
    CMyCombo* ListOf(UINT nId);
    void FillList(const List& list);

    std::vector<Row> m_rows;
    std::vector<std::unique_ptr<CMyCombo>> m_lists;
    std::vector<std::unique_ptr<CBmpButton>> m_buttons;

private:
    // The index of the list's text among its compared texts; -1 after its box.
    int IndexOf(const List& list, const char* pszHandler);
};

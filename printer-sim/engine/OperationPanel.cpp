/*
 * Keeps the 40 cells of the display in step with the printer's state and the menu. Changes go to
 * the state members first, then show() redraws both lines from them. key() moves through the menu
 * itself and hands online and heater presses back as an Action. setOnline, setError and setWork
 * bring in the printer's state and redraw only on the ready screen, so an open menu is not
 * overwritten and the new state appears once it is left.
 */
#include "OperationPanel.h"

#include <algorithm>
#include <cstdio>

namespace printersim {

namespace {

const char* const kItems[] = {"MEDIA SETTING", "HEATER SETTING", "CLEANING", "TEST PRINT", "SETUP"};
constexpr int kItemCount = 5;

}  // namespace

// Codes 1 to 9 are the keys of the Key enum. GLN and ZW panels have two and four more, which key()
// accepts without acting on them.
OperationPanel::OperationPanel(const DeviceModel& model)
    : m_maxKey(model.isGLN()  ? 11
               : model.isZW() ? 13
                              : 9),
      m_zw(model.isZW()) {
    show();
}

// Writes all 20 cells, with blanks after the text and a longer text cut off, so nothing of the
// previous text remains.
void OperationPanel::setLine(int line, const std::string& s) {
    for (size_t i = 0; i < 20; ++i)
        m_cells[static_cast<size_t>(line) * 20 + i] = i < s.size() ? static_cast<uint8_t>(s[i]) : 0x20;
}

void OperationPanel::show() {
    switch (m_screen) {
        case 0:
            // The order of these branches sets the priority: an error hides everything else, even
            // when offline, and work shows only while online.
            if (m_errorClass != 0) {
                static const char* const kClass[] = {"", "FATAL", "COR1", "COR2"};
                char code[21];
                std::snprintf(code, sizeof code, "%s 0x%04X", kClass[m_errorClass], m_errorCode);
                setLine(0, m_errorClass == 1 ? "FATAL ERROR" : "ERROR");
                setLine(1, code);
            } else if (m_online && m_work != Work::None) {
                // "printing" and "processing" in single-byte katakana, as the printer shows them.
                setLine(0, m_work == Work::Printing ? "\xB2\xDD\xBB\xC2\xC1\xAD\xB3"
                                                    : "\xBC\xAE\xD8\xC1\xAD\xB3");
                setLine(1, "");
            } else if (m_online) {
                // "ready to print" and "roll: 0/" in single-byte katakana, as the printer shows them.
                setLine(0, "\xCC\xDF\xD8\xDD\xC4\xC3\xDE\xB7\xCF\xBD");
                setLine(1, "\xDB\xB0\xD9\x3A\x30\x2F");
                if (m_zw) {
                    const uint8_t marks[4] = {0x08, 0x09, 0x7F, 0x0F};
                    // Cells 36 to 39 are the last four of the second line. setLine blanks them, so
                    // the copy has to come after it.
                    std::copy(marks, marks + 4, m_cells.begin() + 36);
                }
            } else {
                setLine(0, "OFFLINE");
                setLine(1, "");
            }
            m_cursor = 0xFF;
            break;
        case 1:
            setLine(0, "MENU");
            setLine(1, std::string("> ") + kItems[m_item]);
            m_cursor = 20;
            break;
        default:
            setLine(0, kItems[m_item]);
            setLine(1, "SELECTED");
            m_cursor = std::clamp<uint8_t>(m_cursor, 20, 39);
            break;
    }
}

void OperationPanel::setError(int nClass, uint16_t code) {
    // show() indexes kClass with this value, so it must stay within 0 to 3.
    nClass = std::clamp(nClass, 0, 3);
    if (nClass == m_errorClass && code == m_errorCode) return;
    m_errorClass = nClass;
    m_errorCode = code;
    if (m_screen == 0) show();
}

void OperationPanel::setWork(Work work) {
    if (work == m_work) return;
    m_work = work;
    if (m_screen == 0) show();
}

void OperationPanel::setOnline(bool online) {
    m_online = online;
    if (m_screen == 0) show();
}

bool OperationPanel::key(uint16_t code, Action& action) {
    action = Action::None;
    const int k = code & 0x7FFF;
    if (k < 1 || k > m_maxKey) return false;
    if (!(code & 0x8000)) return true;  // release
    switch (k) {
        case kOnline:
            action = Action::ToggleOnline;
            // The flag changes here already, so a setOnline call in answer to the Action must pass
            // the new state.
            m_online = !m_online;
            m_screen = 0;
            break;
        case kHeater:
            action = Action::ToggleHeaters;
            break;
        case kMenu:
            m_screen = 1;
            break;
        case kCancel:
            m_screen = m_screen > 0 ? m_screen - 1 : 0;
            break;
        case kOk:
            if (m_screen == 1) {
                m_screen = 2;
                m_cursor = 20;
            }
            break;
        case kUp:
            // Adding kItemCount - 1 steps back without going negative: from item 0, (0 + 4) % 5
            // gives 4, the last item.
            if (m_screen == 1) m_item = (m_item + kItemCount - 1) % kItemCount;
            break;
        case kDown:
            if (m_screen == 1) m_item = (m_item + 1) % kItemCount;
            break;
        case kLeft:
            if (m_screen == 2 && m_cursor > 20) --m_cursor;
            break;
        case kRight:
            if (m_screen == 2 && m_cursor < 39) ++m_cursor;
            break;
        default:
            break;  // the family's extra keys (test prints, recovery, ...) only light the panel
    }
    show();
    return true;
}

std::string OperationPanel::text() const { return std::string(m_cells.begin(), m_cells.end()); }

}  // namespace printersim

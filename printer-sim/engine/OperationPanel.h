// The printer's own operation panel: two lines of 20 character cells, a cursor, and the keys that
// move through a small menu. Keys arrive as codes with 0x8000 added when pressed; releases change
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "DeviceModel.h"

namespace printersim {

class OperationPanel {
public:
    enum class Action { None, ToggleOnline, ToggleHeaters };
    enum Key : uint16_t {
        kOnline = 1,
        kOk = 2,
        kCancel = 3,
        kMenu = 4,
        kUp = 5,
        kDown = 6,
        kLeft = 7,
        kRight = 8,
        kHeater = 9
    };

    explicit OperationPanel(const DeviceModel& model);

    // False for a code the family's panel has no key for.
    bool key(uint16_t code, Action& action);
    void setOnline(bool online);
    // The error the printer reports (class 1 fatal, 2 and 3 the correctable ones; 0 none): while it
    // lasts the ready screen gives way to the error screen with its class and code.
    void setError(int nClass, uint16_t code);
    // What the printer is doing: while it works the ready screen gives way to the work's own.
    enum class Work { None, Busy, Printing };
    void setWork(Work work);

    const std::array<uint8_t, 40>& cells() const { return m_cells; }
    uint8_t cursor() const { return m_cursor; }  // 0xFF: no cursor
    std::string text() const;                    // both lines, for messages and tests

private:
    void show();
    void setLine(int line, const std::string& s);

    int m_maxKey;
    bool m_zw;
    bool m_online = true;
    int m_errorClass = 0;
    uint16_t m_errorCode = 0;
    Work m_work = Work::None;
    int m_screen = 0;  // 0 ready, 1 menu, 2 menu item chosen
    int m_item = 0;
    uint8_t m_cursor = 0xFF;
    std::array<uint8_t, 40> m_cells{};
};

}  // namespace printersim

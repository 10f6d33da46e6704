#pragma once
// A dialog template as the resource compiler stores it: sizes in dialog units, children in the
// template's order (the order of the script), which is also their sibling and tab order.
#include <cstdint>
#include <string>
#include <vector>

namespace res {

struct DialogItem {
    std::string className;  // "Button", "Static", "Edit", "ComboBox", "ListBox", "msctls_updown32", ...
    std::string text;       // window text; for a bitmap static the text is "#<bitmap id>" or empty
    int id = 0;             // control id (-1 for IDC_STATIC)
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::uint32_t style = 0;           // always includes WS_CHILD
    std::uint32_t exStyle = 0;
};

struct DialogTemplate {
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::string caption;
    std::string fontName;  // the template's font; the layout always uses the fixed base units
    int fontPointSize = 9;
    int fontWeight = 400;
    std::vector<DialogItem> items;
};

}  // namespace res

/*
 * Gives the flag words and small ids as inline constants at global scope, so any number of sources
 * can include them without clashing definitions. The WS_ window bits sit in the upper half of a
 * 32-bit style word and the dialog and control sets in the lower half, so a window style can be
 * or-ed with the set of one class. The sets of two classes reuse the same low bits and must not be
 * mixed. The script parser copies StyleNames() into a map, so a style constant added here is known
 * to scripts only if that table has it too or the script defines it.
 */
#pragma once
// Window, dialog and control style bits and the control ids with a fixed meaning. The values are the
// ones the program's templates and code are written against; the resource compiler resolves the same
// names in resource scripts, so both always agree.
#include <cstdint>

namespace res {

// One entry of a flat table that is read from the start until an entry whose name is nullptr. If a
// name were listed twice, the later value would win, because the parser assigns the entries into a
// map one after another.
struct StyleName {
    const char* name;
    // Unsigned, so it cannot hold the -1 of IDC_STATIC as such; Parser::Name handles that name
    // apart from the table.
    std::uint32_t value;
};

// All style names the resource compiler knows, in no particular order, ending with {nullptr, 0}.
const StyleName* StyleNames();

}  // namespace res

// Window styles.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000u;
// The top bit of the word: read as a signed 32-bit int this value is negative, which is why style
// words are kept unsigned.
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_CHILD = 0x40000000u;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000u;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000u;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000u;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000u;
inline constexpr std::uint32_t WS_MAXIMIZE = 0x01000000u;
// Two bits, WS_BORDER | WS_DLGFRAME (0x00800000 + 0x00400000). Test it by comparing the masked
// value with WS_CAPTION, since a plain nonzero test also matches a window that has WS_BORDER
// alone.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_BORDER = 0x00800000u;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000u;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000u;
inline constexpr std::uint32_t WS_GROUP = 0x00020000u;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
// Same bit as WS_GROUP: it means a minimize box on a framed window and the start of a group on a
// control in a dialog.
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000u;
// Same bit as WS_TABSTOP, again told apart by whether the window is a framed one or a control.
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000u;
// The sum of WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX: C0 + 08 +
// 04 + 02 + 01 = CF in the third byte.
inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000u;
// WS_EX_ values belong in the extended style word, not in the style word: WS_EX_STATICEDGE, for
// one, has the same value as WS_GROUP.
inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200u;
inline constexpr std::uint32_t WS_EX_STATICEDGE = 0x00020000u;
inline constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020u;

// Dialog styles.
inline constexpr std::uint32_t DS_SETFONT = 0x40u;
inline constexpr std::uint32_t DS_MODALFRAME = 0x80u;
inline constexpr std::uint32_t DS_FIXEDSYS = 0x0008u;
inline constexpr std::uint32_t DS_CONTROL = 0x0400u;
inline constexpr std::uint32_t DS_CENTER = 0x0800u;
// DS_SETFONT | DS_FIXEDSYS (0x40 + 0x08), so both bits have to be compared to recognise it.
inline constexpr std::uint32_t DS_SHELLFONT = 0x48u;

// Static styles (the low five bits are the type).
inline constexpr std::uint32_t SS_LEFT = 0x00u;
inline constexpr std::uint32_t SS_CENTER = 0x01u;
inline constexpr std::uint32_t SS_RIGHT = 0x02u;
inline constexpr std::uint32_t SS_ICON = 0x03u;
inline constexpr std::uint32_t SS_BLACKRECT = 0x04u;
inline constexpr std::uint32_t SS_WHITERECT = 0x06u;
inline constexpr std::uint32_t SS_BLACKFRAME = 0x07u;
inline constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x0Cu;
inline constexpr std::uint32_t SS_OWNERDRAW = 0x0Du;
inline constexpr std::uint32_t SS_BITMAP = 0x0Eu;
inline constexpr std::uint32_t SS_ETCHEDFRAME = 0x12u;
// Types are numbers, not flags, so mask first and then compare: SS_BITMAP | SS_CENTERIMAGE is
// 0x20E, and 0x20E & 0x1F gives 0x0E, SS_BITMAP again.
inline constexpr std::uint32_t SS_TYPEMASK = 0x1Fu;
inline constexpr std::uint32_t SS_NOTIFY = 0x100u;
inline constexpr std::uint32_t SS_CENTERIMAGE = 0x200u;
inline constexpr std::uint32_t SS_REALSIZEIMAGE = 0x800u;
inline constexpr std::uint32_t SS_SUNKEN = 0x1000u;

// Button styles (the low four bits are the type).
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0u;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1u;
inline constexpr std::uint32_t BS_CHECKBOX = 0x2u;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3u;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x4u;
inline constexpr std::uint32_t BS_3STATE = 0x5u;
inline constexpr std::uint32_t BS_AUTO3STATE = 0x6u;
inline constexpr std::uint32_t BS_GROUPBOX = 0x7u;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9u;
inline constexpr std::uint32_t BS_OWNERDRAW = 0xBu;
// Mask before comparing, because types share bits: BS_AUTOCHECKBOX (3) contains the bits of
// BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2).
inline constexpr std::uint32_t BS_TYPEMASK = 0xFu;
inline constexpr std::uint32_t BS_LEFTTEXT = 0x20u;
inline constexpr std::uint32_t BS_BITMAP = 0x80u;
inline constexpr std::uint32_t BS_LEFT = 0x100u;
inline constexpr std::uint32_t BS_RIGHT = 0x200u;
// BS_LEFT and BS_RIGHT together, so a test for either one alone also matches a centred button.
inline constexpr std::uint32_t BS_CENTER = 0x300u;
inline constexpr std::uint32_t BS_MULTILINE = 0x2000u;
inline constexpr std::uint32_t BS_NOTIFY = 0x4000u;
inline constexpr std::uint32_t BS_FLAT = 0x8000u;

// Edit styles.
inline constexpr std::uint32_t ES_LEFT = 0x0000u;
inline constexpr std::uint32_t ES_CENTER = 0x0001u;
inline constexpr std::uint32_t ES_RIGHT = 0x0002u;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004u;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020u;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040u;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080u;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100u;
inline constexpr std::uint32_t ES_READONLY = 0x0800u;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000u;
inline constexpr std::uint32_t ES_NUMBER = 0x2000u;

// Combo box and list box styles.
inline constexpr std::uint32_t CBS_SIMPLE = 0x1u;
inline constexpr std::uint32_t CBS_DROPDOWN = 0x2u;
// The combo box kind is a number in the low two bits: 3 is a kind of its own, not CBS_SIMPLE
// together with CBS_DROPDOWN.
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x3u;
inline constexpr std::uint32_t CBS_AUTOHSCROLL = 0x40u;
inline constexpr std::uint32_t CBS_SORT = 0x100u;
inline constexpr std::uint32_t CBS_HASSTRINGS = 0x200u;
inline constexpr std::uint32_t LBS_NOTIFY = 0x1u;
inline constexpr std::uint32_t LBS_SORT = 0x2u;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x100u;

// Up-down, progress and tab styles.
inline constexpr std::uint32_t UDS_WRAP = 0x1u;
inline constexpr std::uint32_t UDS_SETBUDDYINT = 0x2u;
inline constexpr std::uint32_t UDS_ALIGNRIGHT = 0x4u;
inline constexpr std::uint32_t UDS_ALIGNLEFT = 0x8u;
inline constexpr std::uint32_t UDS_AUTOBUDDY = 0x10u;
inline constexpr std::uint32_t UDS_ARROWKEYS = 0x20u;
inline constexpr std::uint32_t UDS_HORZ = 0x40u;
inline constexpr std::uint32_t UDS_NOTHOUSANDS = 0x80u;
inline constexpr std::uint32_t PBS_SMOOTH = 0x1u;
inline constexpr std::uint32_t TCS_MULTILINE = 0x200u;
inline constexpr std::uint32_t TCS_FIXEDWIDTH = 0x400u;
inline constexpr std::uint32_t TCS_OWNERDRAWFIXED = 0x2000u;

// Control ids with a fixed meaning.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// The shared id of controls that are not addressed one by one. The resource compiler rejects a
// repeated positive id within a dialog but lets this one repeat.
inline constexpr int IDC_STATIC = -1;

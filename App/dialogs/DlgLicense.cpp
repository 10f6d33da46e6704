// The licence notices of the libraries the program ships with: the JSON library's MIT notice first, in the
// layout the library ships it in, then every other library with its licence and where its full text is.
#include "dialogs/DlgLicense.h"

// The extern declaration in the header gives this const string external linkage; without it the
// name would stay private to this file and other users of the header would fail to link. It is
// filled during static initialisation, so initialisers of globals in other files must not rely on
// it.
const std::string g_strLicenseText =
    "======================================================================\n"
    "JsonCpp license\n"
    "======================================================================\n"
    "Copyright (c) 2007-2010 Baptiste Lepilleur and The JsonCpp Authors\n"
    "\n"
    "Permission is hereby granted, free of charge, to any person\n"
    "obtaining a copy of this software and associated documentation\n"
    "files (the \"Software\"), to deal in the Software without\n"
    "restriction, including without limitation the rights to use, copy,\n"
    "modify, merge, publish, distribute, sublicense, and/or sell copies\n"
    "of the Software, and to permit persons to whom the Software is\n"
    "furnished to do so, subject to the following conditions:\n"
    "\n"
    "The above copyright notice and this permission notice shall be\n"
    "included in all copies or substantial portions of the Software.\n"
    "\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND,\n"
    "EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF\n"
    "MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND\n"
    "NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS\n"
    "BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN\n"
    "ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN\n"
    "CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n"
    "SOFTWARE.\n"
    "======================================================================\n"
    "(END LICENSE TEXT)\n";

namespace {

// One row of the table below. The fields are plain pointers so that the table can be constexpr.
// AllNotices joins all four without a check, so a row must leave none of them null.
struct Library {
    const char* name;
    const char* use;
    const char* licence;
    // Printed as a line of its own with no label in front, so it must read as a full statement;
    // the SQLite row holds a public domain dedication here.
    const char* copyright;
};
// Every library the program links, in the order a reader meets them.
constexpr Library kLibraries[] = {
    {"Qt 6 (Core, Gui, Widgets, Svg, Multimedia)", "windows, drawing, movies",
     "GNU Lesser General Public License v3 (LGPL-3.0-only)",
     "Copyright (C) The Qt Company Ltd. and other contributors"},
    {"GStreamer", "movie playback under Qt Multimedia", "GNU Lesser General Public License v2.1 or later",
     "Copyright (C) the GStreamer authors"},
    {"OpenSSL 3", "encrypted mail connections, signatures", "Apache License 2.0",
     "Copyright (c) 1998-2024 The OpenSSL Project Authors"},
    {"libcurl", "mail and web requests", "curl license (MIT/X derivate)",
     "Copyright (c) 1996-2024 Daniel Stenberg and many contributors"},
    {"libsodium", "password hashing", "ISC License", "Copyright (c) 2013-2024 Frank Denis"},
    {"SQLite", "the maintenance history", "Public domain",
     "The SQLite authors dedicate the code to the public domain"},
    {"libusb 1.0", "the printer connection", "GNU Lesser General Public License v2.1 or later",
     "Copyright (C) the libusb authors"},
    {"libHaru", "PDF reports", "zlib/libpng License",
     "Copyright (C) 1999-2006 Takeshi Kanno, 2007-2009 Antony Dovgal"},
    {"zlib", "compression", "zlib License", "Copyright (C) 1995-2024 Jean-loup Gailly and Mark Adler"},
    {"minizip", "log archives", "zlib License",
     "Copyright (C) 1998-2010 Gilles Vollant, 2009-2010 Mathias Svensson"},
};

// Starts from a copy of the JSON library's notice and appends one section per row of kLibraries in
// table order, so a library added to the table appears in the dialog with no change here.
std::string AllNotices() {
    std::string text = g_strLicenseText;
    for (const Library& l : kLibraries) {
        // The text so far ends in a newline, so the leading one leaves a blank line between
        // sections. The zlib row gives the heading "zlib (compression)" between two rules of 70
        // signs.
        text +=
            "\n" + std::string(70, '=') + "\n" + l.name + " (" + l.use + ")\n" + std::string(70, '=') + "\n";
        // The explicit std::string is needed because two char pointers cannot be added.
        text += std::string("License: ") + l.licence + "\n" + l.copyright + "\n";
        text +=
            "The full license text is installed with the library, under /usr/share/doc/ and\n"
            "/usr/share/common-licenses/.\n";
    }
    return text;
}

}  // namespace

CDlgLicense::CDlgLicense(CWnd* pParent) : CDialog(IDD_LICENSE, pParent) {}

BOOL CDlgLicense::OnInitDialog() {
    CDialog::OnInitDialog();
    // The text is put together anew at each opening; nothing is kept between dialogs.
    SetDlgItemText(kText, AllNotices());
    return TRUE;
}

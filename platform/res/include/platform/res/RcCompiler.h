#pragma once
// The resource-script compiler behind the orvant-rc tool: a subset of the Win32 resource-script
// syntax, enough for the program's templates, string tables and images.
//
// Accepted:
//   // and /* */ comments; #include "file" (relative to the including file; a header with #define
//   lines is the usual case); #define NAME value; #pragma (ignored); LANGUAGE (ignored)
//   id STRINGTABLE / STRINGTABLE BEGIN id[,] "text" ... END     (also { })
//   id DIALOGEX x, y, cx, cy [, helpid]   with STYLE, EXSTYLE, CAPTION, FONT size, "face"[, weight,
//     italic, charset] and a BEGIN ... END block of controls:
//     LTEXT CTEXT RTEXT PUSHBUTTON DEFPUSHBUTTON GROUPBOX CHECKBOX AUTOCHECKBOX STATE3 AUTO3STATE
//     RADIOBUTTON AUTORADIOBUTTON  "text", id, x, y, cx, cy [, style [, exstyle]]
//     EDITTEXT COMBOBOX LISTBOX  id, x, y, cx, cy [, style [, exstyle]]
//     ICON  text, id, x, y [, cx, cy [, style]]
//     CONTROL "text", id, "class", style, x, y, cx, cy [, exstyle]
//   id BITMAP "file"   and   id PNG "file"   (files relative to the script)
// Strings are UTF-8 with the escapes \n \r \t \\ \" and "" for a quote.
// Numbers are decimal or 0x hex; style expressions combine names and numbers with |, +, - and NOT.
// Errors (a duplicate id, an unknown class, a bad statement, a missing file) name file and line.
#include <string>
#include <vector>

#include "platform/res/ResPack.h"

namespace res {

class RcCompiler {
public:
    // Compiles the scripts in order into one pack. Returns false when any error was found; *errors
    // then holds one "file:line: message" per error.
    bool Compile(const std::vector<std::string>& scripts, ResPack* pack, std::vector<std::string>* errors);

    // The files the last Compile read (scripts, includes and images), for build dependencies.
    const std::vector<std::string>& Dependencies() const { return m_dependencies; }

private:
    std::vector<std::string> m_dependencies;
};

}  // namespace res

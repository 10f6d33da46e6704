#!/usr/bin/env python3
"""Runs scripts/name-ids on a small tree of its own: a resource script, a hand-named header and code."""
import os
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]

RC = """#include "demo_ids.h"
10400 DIALOGEX 0, 0, 100, 100
CAPTION "Demo"
BEGIN
    PUSHBUTTON "", 10001, 1, 1, 1, 1
    EDITTEXT 10002, 1, 1, 1, 1
    LTEXT "Length", 10004, 1, 1, 1, 1
    LTEXT "x", IDC_HAND, 1, 1, 1, 1
END
STRINGTABLE
BEGIN
    16001 "Feed adjustment"
    10001 "Same number as a control"
END
10500 BITMAP "images/btn_start.svg"
"""

CODE = """// A panel.
#include "res/demo_ids.h"

void CPanelDemoXQ::Make() {
    MapCommand(10001, BN_CLICKED, [this] { OnBnClickedBtnStart(); });
    m_btnStart.Attach(this, 10001, 10500, 0, 4);
    m_spin.Attach(this, 10002, 1, 99999, 400);
    SetText(10003, res::Resources::LoadString(16001));
    ShowCtrl(10004, TRUE);
    bytes(20484, 8);
    // GetDlgItem(10001) in a comment
    const char* s = "LoadString(16001)";
    static const int kRows[] = {10004, 16001};
    constexpr uint32_t kWaitMs = 16001;
    for (UINT id : {10002u}) ShowCtrl(id, TRUE);
}
"""

EXPECTED = """// A panel.
#include "res/demo_ids.h"
#include "res/named_ids.h"

void CPanelDemoXQ::Make() {
    MapCommand(IDC_BTN_START, BN_CLICKED, [this] { OnBnClickedBtnStart(); });
    m_btnStart.Attach(this, IDC_BTN_START, IDB_BTN_START, 0, 4);
    m_spin.Attach(this, IDC_SPIN, 1, 99999, 400);
    SetText(IDC_HAND, res::Resources::LoadString(IDS_FEED_ADJUSTMENT));
    ShowCtrl(IDC_DEMO_LENGTH, TRUE);
    bytes(20484, 8);
    // GetDlgItem(10001) in a comment
    const char* s = "LoadString(16001)";
    static const int kRows[] = {IDC_DEMO_LENGTH, IDS_FEED_ADJUSTMENT};
    constexpr uint32_t kWaitMs = 16001;
    for (UINT id : {IDC_SPIN}) ShowCtrl(id, TRUE);
}
"""


def run(root, *args):
    return subprocess.run([sys.executable, SCRIPT, "--root", root, *args], capture_output=True, text=True)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    failures = []

    def expect(cond, what):
        if not cond:
            failures.append(what)

    with tempfile.TemporaryDirectory() as root:
        res = os.path.join(root, "App", "res")
        panel = os.path.join(root, "App", "view", "PanelDemoXQ.cpp")
        write(os.path.join(res, "demo.rc"), RC)
        write(os.path.join(res, "demo_ids.h"), "// Hand-named.\n#define IDC_HAND 10003\n")
        write(panel, CODE)
        # The resource scripts themselves are never rewritten.
        write(os.path.join(res, "probe.cpp"), "void f() { LoadString(16001); }\n")

        r = run(root, "--check")
        expect(r.returncode == 1 and "PanelDemoXQ.cpp:5: MapCommand takes the number 10001" in r.stderr,
               "check fails on a literal id: " + r.stderr)
        expect("99999" not in r.stderr and "20484" not in r.stderr, "check flags no non-id number: " + r.stderr)
        expect("PanelDemoXQ.cpp:13: the code takes the number 10004" in r.stderr, "check flags a table row: " + r.stderr)
        expect(":14:" not in r.stderr, "a time equal to an id is no id: " + r.stderr)

        r = run(root)
        expect(r.returncode == 0, "rewrite runs: " + r.stdout + r.stderr)
        expect(read(panel) == EXPECTED, "rewritten code:\n" + read(panel))
        header = read(os.path.join(res, "named_ids.h"))
        for line in ("#define IDC_BTN_START 10001", "#define IDB_BTN_START 10500", "#define IDC_SPIN 10002",
                     "#define IDS_FEED_ADJUSTMENT 16001", "#define IDC_DEMO_LENGTH 10004", '#include "demo_ids.h"'):
            expect(line + "\n" in header, "header has " + line + ":\n" + header)
        expect("IDC_HAND" not in header, "a hand name is not given twice")
        expect(read(os.path.join(res, "probe.cpp")).count("16001") == 1, "App/res is left alone")
        expect(run(root, "--check").returncode == 0, "check passes after the rewrite")

        # Again on the same tree: nothing changes.
        r = run(root)
        expect(read(panel) == EXPECTED and read(os.path.join(res, "named_ids.h")) == header,
               "a second run changes nothing")

        # Code merged later: the same number as a string gets its own name; old names stay.
        other = os.path.join(root, "App", "pages", "PageDemo.cpp")
        write(other, "#include <string>\nvoid g() { LoadString(10001); GetDlgItem(10002); }\n")
        r = run(root)
        expect("LoadString(IDS_SAME_NUMBER_AS_A_CONTROL); GetDlgItem(IDC_SPIN);" in read(other),
               "later code:\n" + read(other))
        expect(read(panel) == EXPECTED, "earlier code unchanged")
        header2 = read(os.path.join(res, "named_ids.h"))
        expect(all(l in header2 for l in header.splitlines()) and "IDS_SAME_NUMBER_AS_A_CONTROL 10001" in header2,
               "names only added:\n" + header2)

        # A hand-written header merged later gives one of these names another id: refused, nothing written.
        write(os.path.join(res, "later_ids.h"), "#define IDC_SPIN 10009\n")
        before = read(other)
        r = run(root)
        expect(r.returncode == 1 and "IDC_SPIN is 10002 in named_ids.h but 10009" in r.stderr,
               "a clash is refused: " + r.stderr)
        expect(read(other) == before, "nothing rewritten on a clash")

    for f in failures:
        print("FAIL: " + f)
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# Writes the heater timer dialog's resource scripts (heatertimer.rc, heatertimer_eng.rc): sixteen
# time slots as columns, each with an always-on and an only-while-printing radio, and an ALL column.
import os

HERE = os.path.dirname(os.path.abspath(__file__))
# Slot k from 1 to 14 ends at hour k + 7, which is its caption.
COLUMNS = ["0 - 7"] + [str(h) for h in range(8, 22)] + ["21 - 24", "ALL"]
TEXTS = {
    "ja": ("ヒータータイマー設定", "常時ON", "印刷中のみ", "OK", "キャンセル"),
    "en": ("Heater timer setting", "Always on", "Only while printing", "OK", "Cancel"),
}
LABEL_W, COL_W = 76, 30


def write(lang, name):
    caption, always, printing, ok, cancel = TEXTS[lang]
    width = 8 + LABEL_W + COL_W * len(COLUMNS) + 8
    lines = [
        "// The heater timer dialog: per time slot heaters always on or only while printing.",
        "// Made by make_heatertimer.py.",
        '#include "heatertimer_ids.h"',
        "",
        f"IDD_HEATER_TIMER DIALOGEX 0, 0, {width}, 84",
        "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU",
        f'CAPTION "{caption}"',
        'FONT 9, "MS UI Gothic"',
        "BEGIN",
        f'    LTEXT "{always}", IDC_STATIC, 8, 26, {LABEL_W - 4}, 10',
        f'    LTEXT "{printing}", IDC_STATIC, 8, 42, {LABEL_W - 4}, 10',
    ]
    for k, text in enumerate(COLUMNS):
        x = 8 + LABEL_W + COL_W * k
        lines.append(f'    CTEXT "{text}", IDC_STATIC, {x}, 10, {COL_W - 2}, 10')
        if k < 16:
            first, second = f"IDC_HEATER_ALWAYS{k}", f"IDC_HEATER_PRINTING{k}"
        else:
            first, second = "IDC_HEATER_ALL_ALWAYS", "IDC_HEATER_ALL_PRINTING"
        lines.append(f'    AUTORADIOBUTTON "", {first}, {x + 10}, 25, 10, 10, WS_GROUP | WS_TABSTOP')
        lines.append(f'    AUTORADIOBUTTON "", {second}, {x + 10}, 41, 10, 10')
    lines += [
        f'    DEFPUSHBUTTON "{ok}", IDOK, {width - 124}, 62, 56, 16, WS_GROUP',
        f'    PUSHBUTTON "{cancel}", IDCANCEL, {width - 64}, 62, 56, 16',
        "END",
        "",
    ]
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


write("ja", "heatertimer.rc")
write("en", "heatertimer_eng.rc")

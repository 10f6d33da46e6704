#!/usr/bin/env python3
"""Draws the frames of the printing windows (the GLN blinking picture, the XQ printing and
maintenance-advice animations) as SVG files beside this script and writes the resource scripts that
list them (indicators.rc, indicators_eng.rc, indicators_ids.h one folder up from images/).

Run it after changing a frame: python3 App/res/images/indicators/make_indicators.py
The windows paint black behind the pictures, so every frame stands on black."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(os.path.dirname(HERE))
ENTRIES = []  # (name, id, file, role)

BLACK = "#000000"
WHITE = "#FFFFFF"
PANEL = "#B4D700"


def add(name, rid, w, h, body, role):
    fname = f"{name.lower()}.svg"
    with open(os.path.join(HERE, fname), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<title>{role}</title><rect width="{w}" height="{h}" fill="{BLACK}"/>{body}</svg>\n')
    ENTRIES.append((name, rid, fname, role))


def printer(x, y, carriage):
    """The printer from the front, its carriage at offset carriage (0..1) over a sheet coming out."""
    cx = x + 30 + carriage * 180
    return (f'<rect x="{x}" y="{y}" width="240" height="70" rx="6" fill="#DADADA" stroke="#8A8A8A" stroke-width="2"/>'
            f'<rect x="{x + 12}" y="{y + 70}" width="14" height="44" fill="#9A9A9A"/>'
            f'<rect x="{x + 214}" y="{y + 70}" width="14" height="44" fill="#9A9A9A"/>'
            f'<rect x="{x + 20}" y="{y + 28}" width="200" height="10" fill="#404040"/>'
            f'<rect x="{cx}" y="{y + 18}" width="30" height="28" rx="3" fill="#303030" stroke="#B0B0B0"/>'
            f'<rect x="{x + 190}" y="{y + 6}" width="40" height="12" fill="{PANEL}"/>'
            f'<rect x="{x + 40}" y="{y + 52}" width="160" height="44" fill="{WHITE}" stroke="#A0A0A0"/>'
            f'<rect x="{x + 50}" y="{y + 60}" width="{int(20 + carriage * 120)}" height="6" fill="#00A0FF"/>'
            f'<rect x="{x + 50}" y="{y + 70}" width="{int(14 + carriage * 100)}" height="6" fill="#FF00A0"/>'
            f'<rect x="{x + 50}" y="{y + 80}" width="{int(18 + carriage * 110)}" height="6" fill="#FFD000"/>')


def score(x, y, value, colour):
    """The maintenance score gauge: a half dial with the needle at value (0..100)."""
    import math
    a = math.pi * (1 - value / 100)
    nx, ny = x + 40 * math.cos(a), y - 40 * math.sin(a)
    return (f'<path d="M{x - 44} {y} A44 44 0 0 1 {x + 44} {y}" fill="none" stroke="#505050" stroke-width="10"/>'
            f'<path d="M{x - 44} {y} A44 44 0 0 1 {x - 31} {y - 31}" fill="none" stroke="#E03030" stroke-width="10"/>'
            f'<line x1="{x}" y1="{y}" x2="{nx:.1f}" y2="{ny:.1f}" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="{x}" cy="{y}" r="5" fill="{colour}"/>')


def arrow(x1, y1, x2, y2):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#FFD000" stroke-width="5"/>'
            f'<circle cx="{x2}" cy="{y2}" r="7" fill="#FFD000"/>')


def gln():
    body = ('<rect x="14" y="8" width="120" height="34" rx="4" fill="#DADADA" stroke="#8A8A8A"/>'
            '<rect x="22" y="20" width="104" height="5" fill="#404040"/>'
            '<rect x="60" y="14" width="16" height="14" rx="2" fill="#303030"/>'
            '<rect x="40" y="30" width="70" height="18" fill="#FFFFFF" stroke="#A0A0A0"/>'
            '<rect x="46" y="34" width="50" height="3" fill="#00A0FF"/><rect x="46" y="39" width="36" height="3" fill="#FF00A0"/>'
            '<rect x="46" y="44" width="44" height="3" fill="#FFD000"/>'
            '<circle cx="160" cy="27" r="5" fill="#32FF32"/><circle cx="178" cy="27" r="5" fill="#32FF32"/>'
            '<circle cx="196" cy="27" r="5" fill="#32FF32"/>')
    add("IDB_PRINTING_GLN", 63001, 208, 54, body, "GLN printing window: the printer printing, three lit dots")


def xq():
    add("IDB_PRINTING_XQ_2", 11391, 400, 200, printer(80, 30, 0.85),
        "XQ printing window, second frame: the carriage at the far side")
    # The advice frames: the low score, then what brings it up, then printing on with a good score.
    add("IDB_PRINTING_ADVICE_1", 11392, 400, 200, printer(20, 30, 0.2) + score(330, 120, 45, "#E03030"),
        "maintenance advice 1: printing while the maintenance score is low")
    wiper = ('<rect x="100" y="110" width="200" height="16" fill="#404040"/>'
             '<rect x="180" y="50" width="16" height="62" fill="#2F6FD0"/>'
             '<path d="M110 100 q90 -30 180 0" fill="none" stroke="#2FA8FF" stroke-width="4"/>')
    add("IDB_PRINTING_ADVICE_2", 11393, 400, 200, wiper + arrow(330, 40, 290, 90),
        "maintenance advice 2: clean the wiper blade")
    cap = ('<rect x="120" y="100" width="160" height="40" rx="6" fill="#7A7A7A" stroke="#C0C0C0" stroke-width="2"/>'
           '<rect x="140" y="108" width="120" height="12" fill="#303030"/>'
           '<path d="M170 60 v30 M200 50 v40 M230 60 v30" stroke="#2FA8FF" stroke-width="4"/>')
    add("IDB_PRINTING_ADVICE_3", 11394, 400, 200, cap + arrow(330, 40, 282, 104),
        "maintenance advice 3: clean the caps")
    bottle = ('<path d="M180 30 H220 V52 L244 70 V180 H156 V70 L180 52 Z" fill="#EEEEEE" stroke="#505050" stroke-width="3"/>'
              '<rect x="160" y="110" width="80" height="66" fill="#404040"/>'
              '<line x1="150" y1="104" x2="250" y2="104" stroke="#E03030" stroke-width="3" stroke-dasharray="8 5"/>')
    add("IDB_PRINTING_ADVICE_4", 11395, 400, 200, bottle + arrow(330, 40, 252, 100),
        "maintenance advice 4: check the waste-ink bottle")
    nozzle = ''.join(f'<rect x="{110 + 12 * i}" y="{60 + (i % 2) * 4}" width="6" height="70" fill="#303030"/>'
                     for i in range(16) if i != 9)
    add("IDB_PRINTING_ADVICE_5", 11396, 400, 200,
        '<rect x="90" y="40" width="220" height="110" fill="#FFFFFF"/>' + nozzle
        + '<circle cx="221" cy="96" r="14" fill="none" stroke="#E03030" stroke-width="3"/>',
        "maintenance advice 5: a nozzle print shows a missing nozzle")
    menu = ('<rect x="70" y="50" width="260" height="80" rx="6" fill="#303030" stroke="#A0A0A0" stroke-width="2"/>'
            f'<rect x="86" y="64" width="228" height="52" fill="{PANEL}"/>'
            + ''.join(f'<rect x="{96 + 18 * i}" y="74" width="12" height="14" fill="#1A2A00"/>' for i in range(11))
            + ''.join(f'<rect x="{96 + 18 * i}" y="94" width="12" height="14" fill="#1A2A00"/>' for i in range(7)))
    add("IDB_PRINTING_ADVICE_6", 11397, 400, 200,
        menu + '<circle cx="200" cy="160" r="12" fill="#E0E0E0"/>' + arrow(330, 170, 214, 162),
        "maintenance advice 6: run the maintenance from the printer's panel menu")
    job = (menu + '<rect x="120" y="146" width="160" height="36" rx="6" fill="#E0E0E0" stroke="#808080"/>'
           '<path d="M140 164 l10 10 l20 -22" fill="none" stroke="#20A020" stroke-width="5"/>'
           '<rect x="180" y="156" width="84" height="6" fill="#606060"/><rect x="180" y="168" width="64" height="6" fill="#606060"/>')
    add("IDB_PRINTING_ADVICE_JOB_MENU", 11399, 400, 200, job + arrow(340, 40, 286, 150),
        "maintenance advice 6 (job-maintenance models): run the maintenance before the job")
    add("IDB_PRINTING_ADVICE_7", 11398, 400, 200, printer(20, 30, 0.6) + score(330, 120, 92, "#32D032"),
        "maintenance advice 7: printing on with a good maintenance score")


def write_scripts():
    ids = ["// Ids of the printing windows' frames. Written by images/indicators/make_indicators.py."]
    ids += [f"#define {name} {rid}" for name, rid, _, _ in ENTRIES]
    with open(os.path.join(RES, "indicators_ids.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(ids) + "\n")
    for fname, title in (("indicators.rc", "Japanese, the program's own resources"), ("indicators_eng.rc", "English")):
        lines = [f"// The printing windows' frames ({title}). Written by images/indicators/make_indicators.py.",
                 '#include "indicators_ids.h"', ""]
        lines += [f'{name} BITMAP "images/indicators/{file}"' for name, _, file, _ in ENTRIES]
        with open(os.path.join(RES, fname), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    for old in os.listdir(HERE):
        if old.endswith(".svg"):
            os.remove(os.path.join(HERE, old))
    gln()
    xq()
    write_scripts()
    print(f"{len(ENTRIES)} frames")

#!/usr/bin/env python3
"""Draws the pictures of the tabbed printer usage windows: a tab picture for every chapter and a
picture for every item, as SVG files beside this script, and writes the resource scripts that list
them (usage.rc, usage_eng.rc one folder up). The pictures carry no words, so both packs list the
same files; the manual PDFs show them beside their steps.

Run it after changing a picture: python3 App/res/usage/make_usage.py"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

W, H = 172, 96       # an item tile
TAB = 28             # a tab picture
BLUE, DARK, GREY, LIGHT = "#2F6FD0", "#303030", "#9A9A9A", "#DADADA"
CYAN, MAGENTA, YELLOW, ORANGE, GREEN, RED = "#00A0FF", "#FF00A0", "#FFD000", "#FF7A1A", "#2E9D3A", "#E03030"

ENTRIES = []  # (id, file, role)


def save(rid, w, h, body, role):
    fname = f"usage_{rid}.svg"
    with open(os.path.join(HERE, fname), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<title>{role}</title>{body}</svg>\n')
    ENTRIES.append((rid, fname, role))


# --- parts of the scenes -------------------------------------------------------------------------
def arrow(x1, y1, x2, y2, colour=GREEN, width=4):
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    hx1, hy1 = x2 - 9 * math.cos(a - 0.5), y2 - 9 * math.sin(a - 0.5)
    hx2, hy2 = x2 - 9 * math.cos(a + 0.5), y2 - 9 * math.sin(a + 0.5)
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}"/>'
            f'<polygon points="{x2},{y2} {hx1:.1f},{hy1:.1f} {hx2:.1f},{hy2:.1f}" fill="{colour}"/>')


def circle_arrow(cx, cy, r, colour=GREEN):
    return (f'<path d="M{cx + r} {cy} A{r} {r} 0 1 1 {cx} {cy - r}" fill="none" stroke="{colour}" stroke-width="3"/>'
            f'<polygon points="{cx},{cy - r - 5} {cx + 7},{cy - r} {cx},{cy - r + 5}" fill="{colour}"/>')


def check(x, y, colour=GREEN):
    return f'<path d="M{x} {y} l6 6 l12 -14" fill="none" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>'


def cross(x, y, colour=RED):
    return (f'<path d="M{x} {y} l12 12 M{x + 12} {y} l-12 12" stroke="{colour}" stroke-width="4" '
            'stroke-linecap="round"/>')


def printer(x=16, y=14, w=140, open_cover=False):
    """The printer from the front: body, legs, the front cover and the panel."""
    s = (f'<rect x="{x}" y="{y + 10}" width="{w}" height="34" rx="4" fill="{LIGHT}" stroke="#707070" stroke-width="1.5"/>'
         f'<rect x="{x + 8}" y="{y + 44}" width="8" height="30" fill="{GREY}"/>'
         f'<rect x="{x + w - 16}" y="{y + 44}" width="8" height="30" fill="{GREY}"/>'
         f'<rect x="{x + w - 30}" y="{y + 14}" width="22" height="8" fill="#B4D700" stroke="#506000"/>')
    if open_cover:
        s += (f'<path d="M{x + 14} {y + 10} L{x + 24} {y - 6} H{x + w - 40} L{x + w - 34} {y + 10} Z" '
              f'fill="#C8E4FF" stroke="#607080"/>')
    else:
        s += f'<rect x="{x + 14}" y="{y + 18}" width="{w - 50}" height="14" fill="#C8E4FF" stroke="#607080"/>'
    return s


def head(x, y, scale=1.0):
    s = f'<rect x="{x}" y="{y}" width="{40 * scale}" height="{22 * scale}" rx="3" fill="{GREY}" stroke="{DARK}" stroke-width="1.5"/>'
    for i, c in enumerate([CYAN, MAGENTA, YELLOW, DARK]):
        s += f'<rect x="{x + (4 + i * 9) * scale}" y="{y + 22 * scale}" width="{6 * scale}" height="{5 * scale}" fill="{c}"/>'
    return s


def swab(x, y, angle=-30):
    return (f'<g transform="rotate({angle} {x} {y})"><rect x="{x - 2}" y="{y}" width="4" height="40" fill="#E8D8B0" '
            f'stroke="#806040"/><rect x="{x - 5}" y="{y - 10}" width="10" height="12" rx="3" fill="#FFFFFF" '
            f'stroke="#606060"/></g>')


def cap_unit(x, y):
    return (f'<rect x="{x}" y="{y}" width="60" height="18" rx="3" fill="#6A6A6A" stroke="{DARK}"/>'
            + "".join(f'<rect x="{x + 5 + i * 14}" y="{y + 3}" width="10" height="8" rx="1" fill="#B0B0B0"/>'
                      for i in range(4)))


def wiper(x, y, new=False):
    return (f'<rect x="{x}" y="{y + 30}" width="44" height="10" fill="#505050"/>'
            f'<rect x="{x + 17}" y="{y}" width="10" height="32" rx="2" fill="{"#3FA34D" if new else BLUE}" stroke="{DARK}"/>')


def bottle(x, y, fill=0.7, liquid=DARK, body="#F2F2F2"):
    h = 60
    top = y + 12 + (1 - fill) * (h - 14)
    return (f'<path d="M{x + 12} {y} H{x + 28} V{y + 10} L{x + 38} {y + 18} V{y + h} H{x + 2} V{y + 18} L{x + 12} {y + 10} Z" '
            f'fill="{body}" stroke="#404040" stroke-width="2"/>'
            f'<rect x="{x + 4}" y="{top:.0f}" width="32" height="{y + h - 2 - top:.0f}" fill="{liquid}"/>')


def roll(x, y, r=16, length=70):
    return (f'<rect x="{x}" y="{y - r}" width="{length}" height="{2 * r}" fill="#F5F5F5" stroke="#707070"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r / 2}" ry="{r}" fill="#FFFFFF" stroke="#707070"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r / 6}" ry="{r / 3}" fill="#707070"/>')


def sheet(x, y, w, h, colour="#FFFFFF"):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}" stroke="#808080"/>'


def nozzle_pattern(x, y, missing=None):
    s = sheet(x, y, 70, 56)
    for i, c in enumerate([CYAN, MAGENTA, YELLOW, DARK]):
        for k in range(6):
            if missing == (i, k):
                continue
            s += f'<rect x="{x + 6 + i * 16 + (k % 2) * 6}" y="{y + 6 + k * 8}" width="5" height="6" fill="{c}"/>'
    return s


def filter_pad(x, y, dirty=False):
    colour = "#B8A080" if dirty else "#FFFFFF"
    return (f'<rect x="{x}" y="{y}" width="40" height="40" fill="{colour}" stroke="#606060" stroke-width="2"/>'
            + "".join(f'<line x1="{x}" y1="{y + 6 + i * 7}" x2="{x + 40}" y2="{y + 6 + i * 7}" stroke="#A0A0A0"/>'
                      for i in range(5)))


def fan(cx, cy):
    blades = "".join(f'<ellipse cx="{cx}" cy="{cy - 9}" rx="4" ry="9" fill="{GREY}" transform="rotate({a} {cx} {cy})"/>'
                     for a in (0, 90, 180, 270))
    return (f'<rect x="{cx - 22}" y="{cy - 22}" width="44" height="44" rx="4" fill="#E8E8E8" stroke="#606060"/>'
            + blades + f'<circle cx="{cx}" cy="{cy}" r="4" fill="{DARK}"/>')


def panel_keys(x, y, lit=None):
    s = (f'<rect x="{x}" y="{y}" width="96" height="56" rx="4" fill="{DARK}"/>'
         f'<rect x="{x + 8}" y="{y + 8}" width="52" height="20" fill="#B4D700"/>')
    for i in range(3):
        colour = YELLOW if lit == i else "#D0D0D0"
        s += f'<circle cx="{x + 18 + i * 20}" cy="{y + 42}" r="6" fill="{colour}"/>'
    s += f'<circle cx="{x + 78}" cy="{y + 30}" r="9" fill="#D0D0D0"/>'
    return s


def warning(x, y):
    return (f'<polygon points="{x},{y + 30} {x + 17},{y} {x + 34},{y + 30}" fill="{YELLOW}" stroke="#A06000" stroke-width="2"/>'
            f'<rect x="{x + 15}" y="{y + 9}" width="4" height="12" fill="#000000"/>'
            f'<rect x="{x + 15}" y="{y + 23}" width="4" height="4" fill="#000000"/>')


def power(cx, cy, colour=GREEN):
    return (f'<circle cx="{cx}" cy="{cy}" r="20" fill="#FFFFFF" stroke="{DARK}" stroke-width="2"/>'
            f'<path d="M{cx - 8} {cy - 8} A11 11 0 1 0 {cx + 8} {cy - 8}" fill="none" stroke="{colour}" stroke-width="4"/>'
            f'<line x1="{cx}" y1="{cy - 14}" x2="{cx}" y2="{cy}" stroke="{colour}" stroke-width="4"/>')


def clock(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy}" r="18" fill="#FFFFFF" stroke="{DARK}" stroke-width="2"/>'
            f'<path d="M{cx} {cy - 12} V{cy} H{cx + 10}" fill="none" stroke="{DARK}" stroke-width="3"/>')


def ink_pack(x, y, colour=MAGENTA):
    return (f'<rect x="{x}" y="{y}" width="54" height="26" rx="4" fill="{colour}" stroke="{DARK}" stroke-width="1.5"/>'
            f'<rect x="{x + 54}" y="{y + 9}" width="8" height="8" fill="{DARK}"/>')


def ink_bottle(x, y, colour=CYAN):
    return (f'<rect x="{x}" y="{y + 12}" width="30" height="48" rx="5" fill="{colour}" stroke="{DARK}" stroke-width="1.5"/>'
            f'<rect x="{x + 9}" y="{y}" width="12" height="14" fill="{DARK}"/>')


def pressure_roller(x, y):
    return "".join(f'<rect x="{x + i * 24}" y="{y}" width="16" height="12" rx="6" fill="#707070" stroke="{DARK}"/>'
                   for i in range(4))


def ionizer(x, y):
    return (f'<rect x="{x}" y="{y}" width="90" height="12" rx="3" fill="#5A7AA0" stroke="{DARK}"/>'
            + "".join(f'<path d="M{x + 10 + i * 18} {y + 16} l-4 8 h6 l-4 8" fill="none" stroke="{BLUE}" stroke-width="2"/>'
                      for i in range(5)))


def sign(cx, cy):
    return (f'<polygon points="{cx},{cy - 22} {cx + 22},{cy} {cx},{cy + 22} {cx - 22},{cy}" fill="{YELLOW}" '
            f'stroke="{DARK}" stroke-width="2"/><path d="M{cx - 8} {cy + 6} l8 -14 l8 14" fill="none" stroke="{DARK}" '
            'stroke-width="3"/>')


def book(x, y, colour=RED):
    return (f'<path d="M{x} {y} H{x + 40} V{y + 52} H{x + 6} A6 6 0 0 1 {x} {y + 46} Z" fill="{colour}" stroke="{DARK}"/>'
            f'<path d="M{x + 6} {y + 44} H{x + 40}" stroke="#FFFFFF" stroke-width="2"/>'
            f'<path d="M{x + 10} {y + 12} h22 M{x + 10} {y + 20} h22 M{x + 10} {y + 28} h16" stroke="#FFFFFF" stroke-width="2"/>')


def tile(body):
    return (f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="6" fill="#FFFFFF" stroke="#B0C4DE"/>' + body)


# --- the item pictures ---------------------------------------------------------------------------
def cap_cleaning():
    return tile(cap_unit(20, 56) + swab(98, 40) + head(24, 10) + arrow(44, 40, 44, 52))


def nozzle_print():
    return tile(head(14, 14) + nozzle_pattern(84, 20) + arrow(58, 26, 80, 34))


def nozzle_map():
    return tile(nozzle_pattern(14, 20, (1, 3)) + f'<circle cx="{14 + 6 + 16 + 6 + 2}" cy="{20 + 6 + 24 + 3}" r="8" '
                f'fill="none" stroke="{RED}" stroke-width="2.5"/>' + arrow(88, 48, 96, 48) + nozzle_pattern(98, 20))


def wiper_blade():
    return tile(wiper(24, 24) + arrow(60, 40, 90, 40) + wiper(104, 24, True) + check(150, 20))


def wiper_liquid():
    return tile(bottle(22, 20, 0.2, "#8FD0FF", "#E8F4FF") + arrow(70, 50, 100, 50) +
                bottle(110, 20, 0.9, "#8FD0FF", "#E8F4FF"))


def waste_bottle():
    return (tile(bottle(22, 20, 0.85) + f'<line x1="18" y1="40" x2="66" y2="40" stroke="{RED}" stroke-width="2" '
                 'stroke-dasharray="5 3"/>' + arrow(72, 50, 102, 50) + bottle(110, 20, 0.05)))


def pressure_roller_cleaning():
    return tile(printer(10, 10, open_cover=True) + pressure_roller(40, 22) + swab(128, 30, -50))


def spit_liquid():
    return tile(bottle(20, 20, 0.9, "#FFD59A", "#FFF4E0") + arrow(64, 50, 88, 50) +
                f'<rect x="96" y="40" width="60" height="30" rx="3" fill="#C0C0C0" stroke="{DARK}"/>'
                f'<rect x="102" y="46" width="48" height="12" fill="#FFD59A"/>')


def edge_guard_cleaning():
    return tile(sheet(20, 50, 132, 16, "#F8F8F8") +
                f'<path d="M16 44 h18 v28 h-18 M156 44 h-18 v28 h18" fill="{BLUE}" stroke="#1E4A90" stroke-width="2"/>'
                + head(66, 12) + swab(36, 22, -20))


def exhaust_filter():
    return tile(fan(40, 48) + arrow(70, 48, 96, 48) + filter_pad(104, 14, True) + filter_pad(124, 38))


def carriage_cover():
    return tile(printer(10, 18, open_cover=True) + head(62, 30, 0.8) + swab(140, 16, 30))


def dust_filter():
    return tile(filter_pad(20, 26, True) + arrow(68, 46, 98, 46) + filter_pad(108, 26) + check(150, 20))


def sheet_mount():
    return tile(printer(16, 12) + sheet(30, 68, 112, 10, "#E0E0E0") + swab(120, 46, -70))


def media_after_use():
    return tile(roll(20, 44, 18, 60) + arrow(90, 44, 110, 44) + power(140, 30) + clock(140, 72))


def media_loading():
    return tile(printer(70, 12, 90) + roll(16, 50, 16, 50) + arrow(72, 50, 100, 40))


def take_up(mode):
    s = roll(34, 30, 12, 120) + roll(34, 72, 14, 60)
    if mode == "slack":
        s += f'<path d="M150 40 q10 20 -20 30" fill="none" stroke="#808080" stroke-width="2"/>'
    elif mode == "tension":
        s += f'<path d="M150 40 L84 62" fill="none" stroke="#808080" stroke-width="2"/>' + arrow(100, 86, 70, 86, ORANGE, 3)
    s += circle_arrow(34, 72, 20)
    return tile(s)


def media_removal():
    return tile(printer(70, 12, 90) + roll(16, 50, 16, 50) + arrow(100, 40, 72, 50, ORANGE))


def cutting():
    return tile(sheet(16, 30, 140, 40, "#FAFAFA") + f'<line x1="96" y1="22" x2="96" y2="78" stroke="{RED}" '
                'stroke-width="2" stroke-dasharray="6 4"/>' + f'<rect x="88" y="10" width="16" height="12" rx="2" '
                f'fill="{DARK}"/>' + arrow(96, 84, 96, 72, RED, 2))


def feed_adjustment():
    s = sheet(16, 14, 80, 68)
    for k in range(5):
        s += f'<rect x="26" y="{22 + k * 12}" width="60" height="6" fill="{DARK if k != 2 else BLUE}"/>'
    return tile(s + arrow(112, 20, 112, 76, BLUE) + arrow(112, 76, 112, 20, BLUE))


def bidirectional():
    s = sheet(16, 14, 80, 68)
    for k in range(6):
        s += (f'<line x1="{30 + k * 10}" y1="22" x2="{30 + k * 10}" y2="46" stroke="{CYAN}" stroke-width="3"/>'
              f'<line x1="{30 + k * 10 + (k - 3)}" y1="48" x2="{30 + k * 10 + (k - 3)}" y2="72" stroke="{MAGENTA}" stroke-width="3"/>')
    return tile(s + arrow(104, 48, 156, 48, BLUE) + arrow(156, 56, 104, 56, BLUE))


def registration():
    s = roll(16, 48, 16, 40)
    for k in range(3):
        s += (f'<rect x="86" y="{14 + k * 24}" width="70" height="18" rx="2" fill="{"#E8F0FF" if k else "#C8DCFF"}" '
              f'stroke="{BLUE}"/><rect x="92" y="{20 + k * 24}" width="30" height="6" fill="{BLUE}"/>')
    return tile(s + arrow(62, 48, 82, 48))


def media_types():
    s = ""
    for k, c in enumerate(["#FFFFFF", "#FFF2C0", "#DDEEFF", "#E8E8E8"]):
        s += roll(24 + k * 36, 48, 14, 26).replace("#F5F5F5", c)
    return tile(s + check(146, 80))


def power_on_off():
    return tile(power(52, 48) + power(120, 48, RED))


def panel_operation():
    return tile(panel_keys(20, 20, 1) + f'<path d="M118 72 l12 -24 l4 12 l10 -2 Z" fill="#FFFFFF" stroke="{DARK}" stroke-width="2"/>')


def ink_pack_replacement():
    return tile(ink_pack(16, 20, "#E0E0E0") + arrow(32, 56, 32, 80, ORANGE, 3) + ink_pack(94, 48) + arrow(110, 42, 110, 24))


def ink_bottle_replacement():
    return tile(ink_bottle(24, 18, "#D8F0FF") + arrow(64, 48, 94, 48) + ink_bottle(110, 18))


def wrinkles():
    return tile(f'<path d="M16 30 q12 -8 24 0 t24 0 t24 0" fill="none" stroke="#808080" stroke-width="2"/>'
                + sheet(16, 36, 72, 40) + f'<path d="M30 40 l6 32 M50 40 l4 32" stroke="#A0A0A0" stroke-width="2"/>'
                + arrow(96, 56, 118, 56) + sheet(122, 36, 40, 40) + check(132, 60))


def system_error():
    return tile(panel_keys(14, 20) + warning(124, 24) + power(142, 74, ORANGE).replace('r="20"', 'r="14"'))


def extra_ionizer():
    return tile(ionizer(40, 16) + sheet(30, 56, 112, 16, "#F8F8F8"))


def traffic_guide():
    return tile(book(30, 20) + sign(120, 48))


XQ3 = {38641: ("cap cleaning", cap_cleaning), 38642: ("nozzle print", nozzle_print),
       38643: ("wiper blade check and replacement", wiper_blade),
       38644: ("wiper cleaning liquid check and replacement", wiper_liquid),
       38645: ("waste ink bottle check and replacement", waste_bottle),
       38646: ("spit liquid refill and spit case replacement", spit_liquid),
       38647: ("media edge guard and head guard cleaning", edge_guard_cleaning),
       38648: ("exhaust fan filter replacement", exhaust_filter),
       38649: ("carriage and front cover cleaning", carriage_cover),
       38650: ("dust fan filter replacement", dust_filter), 38651: ("sheet mount cleaning", sheet_mount),
       38652: ("removing the media after use, power kept on", media_after_use),
       38653: ("media loading", media_loading), 38655: ("take-up unit, slack winding", lambda: take_up("slack")),
       38656: ("take-up unit, tension winding", lambda: take_up("tension")), 38657: ("media removal", media_removal),
       38658: ("feed adjustment", feed_adjustment), 38659: ("bidirectional adjustment", bidirectional),
       38660: ("media registration", registration), 38661: ("power on and off", power_on_off),
       38662: ("panel operation", panel_operation), 38663: ("ink pack replacement", ink_pack_replacement),
       38706: ("removing wrinkles", wrinkles), 38708: ("system error", system_error)}
ZW = {38582: ("cap cleaning", cap_cleaning), 38583: ("nozzle print", nozzle_print),
      38628: ("automatic nozzle map", nozzle_map), 38584: ("wiper blade", wiper_blade),
      38585: ("wiper cleaning liquid", wiper_liquid), 38586: ("waste ink bottle", waste_bottle),
      38587: ("pressure roller cleaning", pressure_roller_cleaning), 38588: ("sheet mount cleaning", sheet_mount),
      38589: ("removing the media after use, power kept on", media_after_use), 38590: ("media loading", media_loading),
      38591: ("take-up unit", lambda: take_up("plain")), 38592: ("media removal", media_removal),
      38634: ("cutting the media", cutting), 38593: ("feed adjustment", feed_adjustment),
      38594: ("bidirectional adjustment", bidirectional), 38595: ("media registration", registration),
      38623: ("printable media types", media_types), 38596: ("power on and off", power_on_off),
      38597: ("panel operation", panel_operation), 38598: ("ink pack replacement", ink_pack_replacement),
      38618: ("ink bottle replacement", ink_bottle_replacement), 38626: ("system error", system_error),
      38631: ("additional ioniser", extra_ionizer), 38639: ("traffic-sign printer guide", traffic_guide)}


# --- the tab pictures: a coloured tile with the chapter's symbol -----------------------------------
def tab(colour, symbol):
    return (f'<rect x="0.5" y="0.5" width="{TAB - 1}" height="{TAB - 1}" rx="5" fill="{colour}" stroke="{DARK}"/>'
            + symbol)


TAB_SYMBOLS = {
    "daily": '<path d="M7 19 l7 -12 l7 12 Z" fill="#FFFFFF"/><circle cx="14" cy="15" r="3" fill="#2F6FD0"/>',
    "periodic": '<circle cx="14" cy="14" r="8" fill="#FFFFFF"/><path d="M14 8 V14 H19" fill="none" stroke="#2E9D3A" stroke-width="2.5"/>',
    "after": '<path d="M18 6 A9 9 0 1 0 22 18 A7 7 0 1 1 18 6 Z" fill="#FFFFFF"/>',
    "media": '<ellipse cx="9" cy="14" rx="4" ry="8" fill="#FFFFFF"/><path d="M9 6 H22 V22 H9" fill="#FFFFFF"/>'
             '<ellipse cx="9" cy="14" rx="1.5" ry="3" fill="#707070"/>',
    "adjust": '<path d="M5 9 H23 M5 19 H23" stroke="#FFFFFF" stroke-width="2.5"/><rect x="8" y="5" width="5" height="8" fill="#FFFFFF"/>'
              '<rect x="15" y="15" width="5" height="8" fill="#FFFFFF"/>',
    "operate": '<circle cx="14" cy="14" r="8" fill="none" stroke="#FFFFFF" stroke-width="3"/><line x1="14" y1="4" x2="14" y2="14" '
               'stroke="#FFFFFF" stroke-width="3"/>',
    "sign": '<polygon points="14,4 24,14 14,24 4,14" fill="#FFD000" stroke="#303030"/><path d="M10 17 l4 -7 l4 7" fill="none" '
            'stroke="#303030" stroke-width="2"/>',
}
TABS = [(38664, BLUE, "daily", "XQ3 daily care"), (38665, GREEN, "periodic", "XQ3 periodic care"),
        (38666, "#5A4AA0", "after", "XQ3 after the day's work"), (38667, ORANGE, "media", "XQ3 media"),
        (38668, "#0090A0", "adjust", "XQ3 media registration and adjustment"), (38669, RED, "operate", "XQ3 operating"),
        (38555, BLUE, "daily", "ZW daily care"), (38556, "#5A4AA0", "after", "ZW after the day's work"),
        (38557, ORANGE, "media", "ZW media"), (38558, "#0090A0", "adjust", "ZW media registration and adjustment"),
        (38559, RED, "operate", "ZW operating"), (38636, "#505050", "sign", "ZW traffic-sign manual")]


def main():
    for old in os.listdir(HERE):
        if old.endswith(".svg"):
            os.remove(os.path.join(HERE, old))
    for rid, colour, sym, role in TABS:
        save(rid, TAB, TAB, tab(colour, TAB_SYMBOLS[sym]), "usage tab: " + role)
    for table, family in ((XQ3, "XQ3"), (ZW, "ZW")):
        for rid, (role, draw) in table.items():
            save(rid, W, H, draw(), f"usage item ({family}): {role}")
    for fname, title in (("usage.rc", "Japanese, the program's own resources"), ("usage_eng.rc", "English")):
        lines = [f"// The usage windows' tab and item pictures ({title}); they carry no words. "
                 "Written by usage/make_usage.py.", ""]
        lines += [f'{rid} PNG "usage/{f}"' for rid, f, _ in ENTRIES]
        with open(os.path.join(RES, fname), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    print(f"{len(ENTRIES)} pictures")


if __name__ == "__main__":
    main()

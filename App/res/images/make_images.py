#!/usr/bin/env python3
"""Draws the pictures of the control kit and the panels as small SVG files and writes the resource
scripts that list them (controls.rc, controls_eng.rc and the shared controls_ids.h).

Run it after changing a picture: python3 App/res/images/make_images.py
Pictures of the status panels stand on the panel's black background, those of the simple panels on
the button face; button faces use the transparent key colour (magenta) around the symbol; PNG
pictures keep a transparent background."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

BLACK = "#000000"
FACE = "#F0F0F0"
KEY = "#FF00FF"

ENTRIES = []  # (name, id, kind, file, role)


def svg(w, h, body, back=None, crisp_back=True):
    bg = ""
    if back:
        bg = f'<rect width="{w}" height="{h}" fill="{back}" shape-rendering="crispEdges"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{bg}{body}</svg>\n')


def add(name, rid, kind, w, h, body, back, role):
    fname = f"{name.lower()}.svg"
    if kind == "BITMAP" and back == KEY:
        # The symbol stands on button face inside a one-pixel ring of the key colour: its smooth edges
        # blend into the face, never into the key, and the ring is left out when it is drawn.
        body = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" fill="{FACE}"/>{body}'
    with open(os.path.join(HERE, fname), "w", encoding="utf-8") as f:
        f.write(svg(w, h, f"<title>{role}</title>" + body, back))
    ENTRIES.append((name, rid, kind, fname, role))


def text(x, y, s, size=9, fill="#FFFFFF", anchor="middle", weight="bold"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}">{s}</text>')


# --- status panel: lamps -------------------------------------------------------------------------
def lamp(on_colour, lit, size=16):
    c = size / 2
    r = size / 2 - 1.5
    if lit:
        return (f'<defs><radialGradient id="g" cx="40%" cy="35%" r="65%">'
                f'<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.35" stop-color="{on_colour}"/>'
                f'<stop offset="1" stop-color="{on_colour}" stop-opacity="0.75"/></radialGradient></defs>'
                f'<circle cx="{c}" cy="{c}" r="{r + 1}" fill="{on_colour}" opacity="0.35"/>'
                f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#g)" stroke="#FFFFFF" stroke-width="0.6"/>')
    return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="#2A2A2A" stroke="#6E6E6E" stroke-width="1"/>'
            f'<circle cx="{c - 2}" cy="{c - 2}" r="{r / 3}" fill="#4A4A4A"/>')


def status_pictures():
    add("IDB_LAMP_ONLINE_ON", 11357, "BITMAP", 16, 16, lamp("#32FF32", True), BLACK, "ONLINE lamp, lit green")
    add("IDB_LAMP_ONLINE_OFF", 11358, "BITMAP", 16, 16, lamp("#32FF32", False), BLACK, "ONLINE lamp, dark")
    add("IDB_LAMP_ON", 11359, "BITMAP", 16, 16, lamp("#32FF32", True), BLACK, "status lamp, lit green")
    add("IDB_LAMP_WARNING_ON", 11360, "BITMAP", 16, 16, lamp("#FF2A2A", True), BLACK, "warning lamp, lit red")
    add("IDB_LAMP_OFF", 11361, "BITMAP", 16, 16, lamp("#32FF32", False), BLACK, "status lamp, dark")
    add("IDB_LAMP_HEATER_ON", 11362, "BITMAP", 16, 16, lamp("#FF9A1E", True), BLACK, "heater indicator, lit orange")
    add("IDB_LAMP_HEATER_ON_ZW", 11341, "BITMAP", 16, 16, lamp("#FF9A1E", True), BLACK,
        "heater and traffic-sign indicator (ZW), lit orange")

    # label pictures: white words on black
    def strip(words, w, h, size=8):
        step = w / len(words)
        return "".join(text(step * i + step / 2, h - 3, s, size) for i, s in enumerate(words))
    add("IDB_LABEL_ONLINE", 11352, "BITMAP", 44, 12, text(22, 9, "ONLINE", 8), BLACK, "caption of the ONLINE lamp")
    add("IDB_LABEL_LAMPS_ZW", 11342, "BITMAP", 200, 12, strip(["ONLINE", "HEATER", "WARNING", "INK"], 200, 12),
        BLACK, "captions of the four ZW lamps")
    add("IDB_LABEL_KEY_ADJUST", 11281, "BITMAP", 60, 11, text(30, 8, "ADJUST", 7), BLACK, "caption of the ADJUST key")
    add("IDB_LABEL_KEY_MAINTE", 11283, "BITMAP", 60, 11, text(30, 8, "MAINTENANCE", 7), BLACK,
        "caption of the MAINTENANCE key")
    add("IDB_LABEL_KEY_NOZZLE", 11284, "BITMAP", 60, 11, text(30, 8, "NOZZLE PRINT", 7), BLACK,
        "caption of the NOZZLE PRINT key")
    add("IDB_LABEL_KEY_RECOVERY", 11289, "BITMAP", 60, 11, text(30, 8, "PH.RECOVERY", 7), BLACK,
        "caption of the PH.RECOVERY key")

    # icons of the base panel
    printer = ('<rect x="3" y="6" width="18" height="9" rx="2" fill="#D8D8D8"/>'
               '<rect x="6" y="2" width="12" height="5" fill="#FFFFFF"/>'
               '<rect x="6" y="13" width="12" height="8" fill="#FFFFFF" stroke="#888" stroke-width="0.8"/>'
               '<circle cx="18" cy="9" r="1.2" fill="#32FF32"/>')
    add("IDB_INFO_PRINTER", 11353, "BITMAP", 24, 24, printer, BLACK, "printer of the status header")
    thermo = ('<rect x="9" y="2" width="6" height="15" rx="3" fill="none" stroke="#FFFFFF" stroke-width="1.4"/>'
              '<circle cx="12" cy="19" r="4" fill="#FF3030" stroke="#FFFFFF" stroke-width="1.2"/>'
              '<rect x="11" y="8" width="2" height="10" fill="#FF3030"/>')
    add("IDB_INFO_ROOMTEMP", 11356, "BITMAP", 24, 24, thermo, BLACK, "room temperature: a thermometer")
    roll = ('<ellipse cx="7" cy="12" rx="4" ry="7" fill="#E8E8E8" stroke="#FFFFFF"/>'
            '<ellipse cx="7" cy="12" rx="1.5" ry="2.5" fill="#555"/>'
            '<path d="M7 5 H19 V19 H7" fill="#E8E8E8" stroke="#BDBDBD"/>')
    add("IDB_INFO_MEDIA", 11367, "BITMAP", 24, 24, roll, BLACK, "media: a roll")
    drop = '<path d="M12 2 C16 9 19 12 19 16 A7 7 0 0 1 5 16 C5 12 8 9 12 2 Z" fill="#2FA8FF" stroke="#FFFFFF"/>'
    add("IDB_INFO_INK", 11351, "BITMAP", 24, 24, drop, BLACK, "ink: a drop")

    # thermometer scale 0 .. 50
    ticks = "".join(f'<line x1="{5 + i * 95 / 50:.1f}" y1="{0 if i % 10 == 0 else 3}" x2="{5 + i * 95 / 50:.1f}" '
                    f'y2="6" stroke="#FFFFFF" stroke-width="0.8"/>' for i in range(0, 51, 5))
    nums = "".join(text(5 + i * 95 / 50, 13, str(i), 6, weight="normal") for i in range(0, 51, 10))
    add("IDB_THERMO_SCALE", 11386, "BITMAP", 105, 14, ticks + nums, BLACK, "room temperature scale 0 to 50")
    # the same scale in Fahrenheit, for the panels that show the room temperature in degrees F
    nums_f = "".join(text(5 + i * 95 / 50, 13, str(32 + i * 9 // 5), 6, weight="normal") for i in range(0, 51, 10))
    add("IDB_THERMO_SCALE_F", 61000, "BITMAP", 105, 14, ticks + nums_f, BLACK,
        "room temperature scale 32 to 122 degrees F")

    # heaters: pre, print and after heater under the media path
    def heater(w, labelled=True):
        zone = w / 3
        out = f'<line x1="1" y1="3" x2="{w - 1}" y2="3" stroke="#E0E0E0" stroke-width="1.5"/>'
        for i, name in enumerate(["PRE", "PRINT", "AFTER"]):
            x = i * zone + 2
            out += (f'<rect x="{x}" y="5" width="{zone - 4}" height="5" rx="1" fill="#FF7A1A"/>'
                    f'<path d="M{x + 2} 9 q2 -3 4 0 t4 0" fill="none" stroke="#FFE08A" stroke-width="0.8"/>')
            if labelled:
                out += text(x + (zone - 4) / 2, 17, name, 5.5, weight="normal")
        return out
    add("IDB_HEATER_GLN", 11355, "BITMAP", 66, 18, heater(66), BLACK, "the three heaters (GLN)")
    add("IDB_HEATER_XQ", 11372, "BITMAP", 66, 18, heater(66), BLACK, "the three heaters (XQ)")
    add("IDB_HEATER_ZW", 11279, "BITMAP", 45, 15, heater(45, labelled=False), BLACK,
        "the three heaters (ZW)")

    # media kinds
    empty = ('<rect x="3" y="6" width="30" height="20" rx="2" fill="none" stroke="#8A8A8A" stroke-dasharray="3 2"/>'
             + text(18, 20, "?", 10, "#8A8A8A"))
    add("IDB_MEDIA_NONE", 11363, "BITMAP", 36, 32, empty, BLACK, "media kind unknown: an empty holder")
    rollm = ('<ellipse cx="9" cy="16" rx="5" ry="10" fill="#F5F5F5" stroke="#FFFFFF"/>'
             '<ellipse cx="9" cy="16" rx="2" ry="3.5" fill="#444"/>'
             '<path d="M9 6 H30 V26 H9" fill="#F5F5F5" stroke="#BDBDBD"/>')
    add("IDB_MEDIA_ROLL", 11364, "BITMAP", 36, 32, rollm, BLACK, "media kind roll")
    sheet = "".join(f'<rect x="{6 + i * 2}" y="{6 + i * 3}" width="20" height="16" fill="#FFFFFF" stroke="#9A9A9A"/>'
                    for i in range(3))
    add("IDB_MEDIA_SHEET", 11365, "BITMAP", 36, 32, sheet, BLACK, "media kind sheet: a stack of sheets")
    takeup = ('<ellipse cx="7" cy="16" rx="4" ry="8" fill="#F5F5F5" stroke="#FFF"/>'
              '<ellipse cx="29" cy="16" rx="4" ry="8" fill="#D0D0D0" stroke="#FFF"/>'
              '<path d="M7 8 H29 M7 24 H29" stroke="#BDBDBD"/><path d="M13 16 H23 l-3 -3 M23 16 l-3 3" '
              'stroke="#32FF32" fill="none" stroke-width="1.5"/>')
    add("IDB_MEDIA_TAKEUP", 11368, "BITMAP", 36, 32, takeup, BLACK, "media kind roll with take-up")
    board = ('<path d="M4 20 L14 10 H32 L22 20 Z" fill="#E6E6E6" stroke="#FFFFFF"/>'
             '<path d="M4 20 V24 H22 L32 14 V10 L22 20 Z" fill="#A0A0A0" stroke="#FFFFFF"/>')
    add("IDB_MEDIA_BOARD", 11369, "BITMAP", 36, 32, board, BLACK, "media kind rigid board")

    # ink colour labels: a colour chip and the colour's name for every slot, left to right
    def labels(names, w, h=12):
        step = w / len(names)
        out = ""
        for i, (name, colour) in enumerate(names):
            x = step * i + step / 2
            out += (f'<rect x="{x - 14}" y="2" width="7" height="8" fill="{colour}" stroke="#FFFFFF" stroke-width="0.5"/>'
                    + text(x + 4, 10, name, 8))
        return out
    Y, M, C, K = "#FFFF00", "#FF0000", "#0000FF", "#404040"
    add("IDB_INK_LABELS_GLN", 11354, "BITMAP", 285, 12,
        labels([("Lc", "#00FFFF"), ("Lm", "#FF40FF"), ("K", K), ("C", "#0000FF".replace("0000FF", "00A0FF")),
                ("M", "#FF00A0"), ("Y", Y)], 285), BLACK, "ink labels Lc Lm K C M Y")
    add("IDB_INK_LABELS_GLN_NEON", 11389, "BITMAP", 285, 12,
        labels([("Ny", "#FFFF00"), ("Np", "#FF32FF"), ("K", K), ("C", "#00A0FF"), ("M", "#FF00A0"), ("Y", Y)], 285),
        BLACK, "ink labels Ny Np K C M Y (neon inks)")
    add("IDB_INK_LABELS_XQ", 11370, "BITMAP", 285, 12,
        labels([("Lg", "#B4B4B4"), ("M", "#FF00A0"), ("Lc", "#00FFFF"), ("K", K), ("Gy", "#5F5F5F"),
                ("C", "#00A0FF"), ("Lm", "#FF40FF"), ("Y", Y)], 285), BLACK, "ink labels of the eight XQ slots")
    add("IDB_INK_LABELS_XQ4", 11371, "BITMAP", 285, 12,
        labels([("Y8", Y), ("M7", "#FF00A0"), ("C6", "#00A0FF"), ("K5", K), ("K4", K), ("C3", "#00A0FF"),
                ("M2", "#FF00A0"), ("Y1", Y)], 285), BLACK, "ink labels of the four colours twice")
    zw_inks = [("Lc", "#00FFFF"), ("Lm", "#FF40FF"), ("C", "#00A0FF"), ("Y", Y), ("K", K), ("M", "#FF00A0"),
               ("Gy", "#5F5F5F")]
    for i, (name, colour) in enumerate(zw_inks):
        add(f"IDB_INK_LABEL_ZW_{name.upper()}", 11291 + i, "BITMAP", 30, 12,
            f'<rect x="2" y="2" width="7" height="8" fill="{colour}" stroke="#FFFFFF" stroke-width="0.5"/>'
            + text(19, 10, name, 8), BLACK, f"ink label {name}")
        dropc = (f'<path d="M15 3 C20 11 23 14 23 19 A8 8 0 0 1 7 19 C7 14 10 11 15 3 Z" fill="{colour}" '
                 f'stroke="#FFFFFF"/>' + text(15, 23, "!", 9, "#FF2020" if colour != "#FF0000" else "#FFFFFF"))
        add(f"IDB_INK_DROP_ZW_{name.upper()}", 11320 + i, "BITMAP", 30, 30, dropc, BLACK,
            f"ink drop of {name}: the slot needs attention")
        for n in range(1, 4):
            body = ""
            for k in range(n):
                x = 3 + k * 9
                body += (f'<rect x="{x}" y="6" width="7" height="30" rx="1" fill="{colour}" stroke="#FFFFFF" '
                         f'stroke-width="0.7"/><rect x="{x + 2}" y="3" width="3" height="3" fill="#CCCCCC"/>')
            add(f"IDB_CARTRIDGE_ZW_{name.upper()}_{n}", 17117 + 3 * i + n - 1, "BITMAP", 30, 40, body, BLACK,
                f"{n} cartridge(s) of {name}")
    add("IDB_CARTRIDGE_ZW_EMPTY", 17138, "BITMAP", 30, 40,
        '<rect x="3" y="6" width="24" height="30" rx="2" fill="none" stroke="#777" stroke-dasharray="3 2"/>',
        BLACK, "no cartridge in the slot")

    # virtual keys: arrows and the OK key, normal and disabled, on the key colour
    def arrow(direction, colour):
        pts = {"up": "10,3 17,12 13,12 13,17 7,17 7,12 3,12", "down": "10,17 17,8 13,8 13,3 7,3 7,8 3,8",
               "left": "3,10 12,3 12,7 17,7 17,13 12,13 12,17", "right": "17,10 8,3 8,7 3,7 3,13 8,13 8,17"}[direction]
        return f'<polygon points="{pts}" fill="{colour}"/>'
    for d, (normal, disabled) in {"up": (11375, 11380), "right": (11376, 11381), "down": (11377, 11382),
                                  "left": (11378, 11383)}.items():
        add(f"IDB_KEY_{d.upper()}", normal, "BITMAP", 20, 20, arrow(d, "#202020"), KEY, f"arrow key {d}")
        add(f"IDB_KEY_{d.upper()}_DIS", disabled, "BITMAP", 20, 20, arrow(d, "#A0A0A0"), KEY,
            f"arrow key {d}, disabled")
    okkey = lambda c: (f'<circle cx="10" cy="10" r="7" fill="none" stroke="{c}" stroke-width="2"/>'
                       f'<path d="M6 10 l3 3 l5 -6" fill="none" stroke="{c}" stroke-width="2"/>')
    add("IDB_KEY_OK", 11379, "BITMAP", 20, 20, okkey("#1E7A1E"), KEY, "OK key: a tick")
    add("IDB_KEY_OK_DIS", 11384, "BITMAP", 20, 20, okkey("#A0A0A0"), KEY, "OK key, disabled")

    # frames around the keys
    def pad(w, h):
        cx, cy = w / 2, h / 2
        return (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="10" fill="#1C1C1C" stroke="#7A7A7A" stroke-width="1.5"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{min(w, h) / 2 - 6}" fill="#2C2C2C" stroke="#9A9A9A"/>'
                f'<path d="M{cx} 8 V{h - 8} M8 {cy} H{w - 8}" stroke="#3C3C3C" stroke-width="10"/>')
    add("IDB_KEYPAD", 11385, "BITMAP", 105, 113, pad(105, 113), BLACK, "the cross pad around the arrow keys")
    add("IDB_KEYPAD_ZW", 11298, "BITMAP", 105, 113, pad(105, 113).replace("#1C1C1C", "#101830"), BLACK,
        "the cross pad around the arrow keys (ZW)")
    side = lambda w, h: (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="6" fill="#1C1C1C" '
                         f'stroke="#7A7A7A" stroke-width="1.5"/>')
    add("IDB_KEYPAD_LEFT", 11387, "BITMAP", 44, 113, side(44, 113), BLACK, "the frame of the keys left of the pad")
    add("IDB_KEYPAD_RIGHT", 11388, "BITMAP", 44, 113, side(44, 113), BLACK, "the frame of the keys right of the pad")
    keys_icon = ('<rect x="1" y="1" width="22" height="22" rx="3" fill="#303030" stroke="#9A9A9A"/>'
                 '<path d="M12 5 l3 4 h-6 Z M12 19 l3 -4 h-6 Z M5 12 l4 -3 v6 Z M19 12 l-4 -3 v6 Z" fill="#FFFFFF"/>')
    lcd_icon = ('<rect x="1" y="1" width="22" height="22" rx="3" fill="#303030" stroke="#9A9A9A"/>'
                '<rect x="4" y="7" width="16" height="10" fill="#B4D700"/>'
                '<path d="M6 10 h8 M6 14 h11" stroke="#1E2A00" stroke-width="1.5"/>')
    add("IDB_SWITCH_TO_KEYS", 11373, "BITMAP", 24, 24, keys_icon, BLACK, "switch: show the virtual keys")
    add("IDB_SWITCH_TO_DISPLAY", 11374, "BITMAP", 24, 24, lcd_icon, BLACK, "switch: show the status display")

    # ZW extras
    clock = ('<circle cx="9" cy="8" r="6.5" fill="#FFFFFF" stroke="#9A9A9A"/>'
             '<path d="M9 4 V8 L12 10" stroke="#202020" stroke-width="1.3" fill="none"/>')
    add("IDB_ZW_ESTIMATE", 11280, "BITMAP", 18, 16, clock, BLACK, "print-time estimate: a clock")

    def mediabar(origin, manual):
        out = '<rect x="6" y="5" width="78" height="6" fill="#E8E8E8" stroke="#FFFFFF" stroke-width="0.5"/>'
        if origin:
            out += '<polygon points="6,0 10,4 2,4" fill="#32FF32"/><rect x="5" y="4" width="2" height="10" fill="#32FF32"/>'
        if manual:
            out += '<polygon points="84,0 88,4 80,4" fill="#FFB000"/><rect x="83" y="4" width="2" height="10" fill="#FFB000"/>'
        return out
    add("IDB_ZW_MEDIABAR", 11343, "BITMAP", 90, 15, mediabar(False, False), BLACK, "media bar")
    add("IDB_ZW_MEDIABAR_MANUAL", 11345, "BITMAP", 90, 15, mediabar(False, True), BLACK,
        "media bar with the manual mark")
    add("IDB_ZW_MEDIABAR_ORIGIN", 11344, "BITMAP", 90, 15, mediabar(True, False), BLACK,
        "media bar with the origin mark")
    add("IDB_ZW_MEDIABAR_BOTH", 11346, "BITMAP", 90, 15, mediabar(True, True), BLACK,
        "media bar with origin and manual marks")

    def bottle(mark):
        out = ('<path d="M12 3 H21 V9 L27 14 V52 H6 V14 L12 9 Z" fill="none" stroke="#DDDDDD" stroke-width="1.5"/>'
               '<rect x="11" y="1" width="11" height="3" fill="#9A9A9A"/>')
        if mark:
            out += (f'<circle cx="16.5" cy="30" r="7" fill="{mark}"/>' + text(16.5, 34, "!", 11, "#000000"))
        return out
    add("IDB_ZW_BOTTLE", 11285, "BITMAP", 33, 55, bottle(None), BLACK, "waste-ink bottle")
    add("IDB_ZW_BOTTLE_FULL", 11286, "BITMAP", 33, 55, bottle("#FF2A2A"), BLACK, "waste-ink bottle full")
    add("IDB_ZW_BOTTLE_NEAR", 11287, "BITMAP", 33, 55, bottle("#FFD000"), BLACK, "waste-ink bottle nearly full")
    sign = ('<polygon points="11,2 21,20 1,20" fill="#FFD000" stroke="#FFFFFF" stroke-width="1"/>'
            '<polygon points="11,6 18,18 4,18" fill="none" stroke="#C00000" stroke-width="1.5"/>')
    add("IDB_ZW_TRAFFIC_SIGN", 11400, "BITMAP", 22, 22, sign, BLACK, "traffic-sign mode: a road sign")
    drawer = ('<rect x="10" y="10" width="180" height="50" rx="3" fill="#3A3A3A" stroke="#AAAAAA"/>'
              '<rect x="20" y="56" width="160" height="18" fill="#5A5A5A" stroke="#CCCCCC"/>'
              '<rect x="85" y="62" width="30" height="5" rx="2" fill="#DDDDDD"/>'
              + "".join(f'<rect x="{26 + i * 22}" y="20" width="14" height="34" rx="1" fill="{c}" stroke="#FFF" '
                        f'stroke-width="0.5"/>' for i, (_, c) in enumerate(zw_inks))
              + '<path d="M100 86 V78 l-5 5 M100 78 l5 5" stroke="#FFD000" stroke-width="2" fill="none"/>')
    add("IDB_ZW_INK_DRAWER_OUT", 17139, "BITMAP", 200, 90, drawer, BLACK, "the ink drawer pulled out")
    bottom = ('<path d="M20 16 H265" stroke="#555555" stroke-width="1"/>'
              '<rect x="120" y="3" width="45" height="11" rx="2" fill="#3A3A3A" stroke="#8A8A8A"/>'
              '<rect x="126" y="6" width="20" height="4" fill="#B4D700"/>')
    add("IDB_ZW_BOTTOM", 11340, "BITMAP", 285, 20, bottom, BLACK, "the printer at the bottom of the panel")


# --- printing dialog pictures (ZW) ---------------------------------------------------------------
def printer_body(extra=""):
    return ('<rect x="10" y="30" width="100" height="34" rx="4" fill="#DADADA" stroke="#707070"/>'
            '<rect x="14" y="64" width="8" height="20" fill="#9A9A9A"/><rect x="98" y="64" width="8" height="20" fill="#9A9A9A"/>'
            '<rect x="20" y="44" width="80" height="6" fill="#404040"/>'
            '<rect x="84" y="34" width="20" height="6" fill="#B4D700"/>' + extra)


def printing_pictures():
    white = "#FFFFFF"
    add("IDB_PRINTING", 11390, "BITMAP", 120, 90,
        printer_body('<rect x="30" y="50" width="60" height="26" fill="#FFFFFF" stroke="#A0A0A0"/>'
                     '<rect x="36" y="54" width="48" height="4" fill="#00A0FF"/><rect x="36" y="60" width="36" height="4" '
                     'fill="#FF00A0"/><rect x="36" y="66" width="42" height="4" fill="#FFD000"/>'
                     '<rect x="52" y="40" width="14" height="8" fill="#303030"/>'), white, "the printer printing")
    add("IDB_PRINTING_MODEL", 17046, "BITMAP", 120, 90, printer_body(), white, "the printer seen from the front")
    add("IDB_PRINTING_MODEL_DRYER", 17053, "BITMAP", 120, 90,
        printer_body('<rect x="18" y="8" width="84" height="16" rx="3" fill="#C8C8C8" stroke="#707070"/>'
                     '<path d="M30 14 q4 -4 8 0 t8 0 t8 0 t8 0 t8 0" fill="none" stroke="#FF7A1A" stroke-width="1.5"/>'),
        white, "the printer with its dryer")

    def warn(symbol):
        return (symbol + '<polygon points="96,6 116,40 76,40" fill="#FFD000" stroke="#A06000"/>'
                + text(96, 36, "!", 20, "#000000"))
    ink = '<rect x="20" y="20" width="26" height="56" rx="3" fill="#00A0FF" stroke="#303030"/><rect x="20" y="20" width="26" height="44" fill="#FFFFFF" opacity="0.8"/>'
    media = ('<ellipse cx="30" cy="50" rx="12" ry="24" fill="#F5F5F5" stroke="#707070"/>'
             '<ellipse cx="30" cy="50" rx="4" ry="8" fill="#707070"/><path d="M30 26 H70 V74 H30" fill="#F5F5F5" stroke="#707070"/>')
    bottle = ('<path d="M26 14 H44 V24 L54 32 V80 H16 V32 L26 24 Z" fill="#EEEEEE" stroke="#505050" stroke-width="2"/>'
              '<rect x="18" y="40" width="34" height="38" fill="#404040"/>')
    wrench = ('<path d="M20 70 L50 40 A12 12 0 1 1 60 30 L30 80 Z" fill="#9A9A9A" stroke="#404040"/>'
              '<circle cx="62" cy="26" r="5" fill="#FFFFFF"/>')
    wiper = ('<rect x="14" y="50" width="60" height="10" fill="#404040"/><rect x="36" y="24" width="8" height="28" '
             'fill="#2F6FD0"/><path d="M18 46 q20 -8 40 0" fill="none" stroke="#2FA8FF" stroke-width="2"/>')
    add("IDB_PRINTING_INK_NEAR", 17050, "BITMAP", 120, 90, warn(ink), white, "warning: ink nearly used up")
    add("IDB_PRINTING_MEDIA_NEAR", 17045, "BITMAP", 120, 90, warn(media), white, "warning: media nearly used up")
    add("IDB_PRINTING_WASTE_NEAR", 17049, "BITMAP", 120, 90, warn(bottle), white, "warning: waste-ink bottle nearly full")
    add("IDB_PRINTING_MAINTE_DUE", 17047, "BITMAP", 120, 90, warn(wrench), white, "warning: maintenance due")
    add("IDB_PRINTING_WIPER", 17048, "BITMAP", 120, 90, warn(wiper), white, "warning: wiper needs care")


# --- simple panels -------------------------------------------------------------------------------
def face(colour, mouth):
    return (f'<circle cx="16" cy="16" r="14" fill="{colour}" stroke="#404040" stroke-width="1.2"/>'
            '<circle cx="11" cy="12" r="2" fill="#202020"/><circle cx="21" cy="12" r="2" fill="#202020"/>'
            f'<path d="{mouth}" fill="none" stroke="#202020" stroke-width="2" stroke-linecap="round"/>')


def simple_pictures():
    add("IDB_FACE_GOOD", 11554, "BITMAP", 32, 32, face("#5FD35F", "M9 19 Q16 26 23 19"), FACE, "diagnosis: happy face")
    add("IDB_FACE_FAIR", 11555, "BITMAP", 32, 32, face("#C8E65A", "M10 20 Q16 23 22 20"), FACE, "diagnosis: content face")
    add("IDB_FACE_POOR", 11556, "BITMAP", 32, 32, face("#FFB347", "M10 21 H22"), FACE, "diagnosis: neutral face")
    add("IDB_FACE_BAD", 11557, "BITMAP", 32, 32, face("#FF6B6B", "M9 23 Q16 16 23 23"), FACE, "diagnosis: sad face")
    small_printer = ('<rect x="6" y="16" width="40" height="18" rx="3" fill="#D8D8D8" stroke="#606060"/>'
                     '<rect x="12" y="26" width="28" height="4" fill="#404040"/>'
                     '<rect x="10" y="34" width="4" height="10" fill="#909090"/><rect x="38" y="34" width="4" height="10" fill="#909090"/>')
    wrench = '<path d="M44 40 L54 30 A5 5 0 1 1 58 26 L48 44 Z" fill="#7A7A7A" stroke="#303030"/>'
    play = '<polygon points="48,6 60,13 48,20" fill="#2E9E2E"/>'
    stop = '<rect x="48" y="6" width="12" height="12" fill="#C03030"/>'
    add("IDB_JOBSTART_MAINTE", 11550, "BITMAP", 64, 48, small_printer + wrench + play, FACE,
        "maintenance before the job")
    add("IDB_JOBSTART_MAINTE_XQ3", 11560, "BITMAP", 64, 48,
        small_printer.replace("#D8D8D8", "#C9D6E8") + wrench + play, FACE, "maintenance before the job (XQ3)")
    add("IDB_JOBEND_MAINTE", 11551, "BITMAP", 64, 48, small_printer + wrench + stop, FACE, "maintenance after the job")

    # daily checks (PNG, transparent)
    bottle = ('<path d="M15 4 H25 V10 L32 16 V36 H8 V16 L15 10 Z" fill="#F2F2F2" stroke="#404040" stroke-width="1.5"/>'
              '<rect x="9" y="22" width="22" height="13" fill="#3A3A3A"/>')
    add("IDP_CHECK_WASTE_INK", 17001, "PNG", 40, 40, bottle, None, "daily check: waste-ink bottle")
    blade = ('<rect x="6" y="26" width="28" height="8" rx="1" fill="#505050"/>'
             '<rect x="16" y="6" width="8" height="22" fill="#2F6FD0"/><path d="M8 22 q12 -6 24 0" fill="none" '
             'stroke="#2FA8FF" stroke-width="1.5"/>')
    add("IDP_CHECK_WIPER", 17018, "PNG", 40, 40, blade, None, "daily check: wiper blade")
    liquid = ('<rect x="12" y="10" width="16" height="26" rx="3" fill="#CDEBFF" stroke="#2F6FD0" stroke-width="1.5"/>'
              '<rect x="16" y="4" width="8" height="6" fill="#2F6FD0"/><path d="M14 24 H26" stroke="#2F6FD0"/>')
    add("IDP_CHECK_WIPE_LIQUID", 17019, "PNG", 40, 40, liquid, None, "daily check: wipe cleaning liquid")
    spit = (liquid.replace("#CDEBFF", "#FFE7C2").replace("#2F6FD0", "#C07000")
            + '<circle cx="32" cy="30" r="2" fill="#C07000"/><circle cx="35" cy="24" r="1.5" fill="#C07000"/>')
    add("IDP_CHECK_SPIT_LIQUID", 17022, "PNG", 40, 40, spit, None, "daily check: spit liquid")
    heads = ('<rect x="6" y="8" width="28" height="16" rx="2" fill="#B0B0B0" stroke="#404040"/>'
             + "".join(f'<rect x="{9 + i * 6}" y="24" width="4" height="6" fill="{c}"/>'
                       for i, c in enumerate(["#00A0FF", "#FF00A0", "#FFD000", "#303030"]))
             + '<circle cx="12" cy="34" r="1.5" fill="#00A0FF"/><circle cx="24" cy="35" r="1.5" fill="#FFD000"/>')
    add("IDP_CHECK_HEADS", 17023, "PNG", 40, 40, heads, None, "daily check: print heads")
    guard = ('<rect x="4" y="20" width="32" height="6" fill="#F5F5F5" stroke="#606060"/>'
             '<path d="M4 18 h6 v10 h-6 M36 18 h-6 v10 h6" fill="#2F6FD0" stroke="#1E4A90"/>')
    add("IDP_CHECK_EDGE_GUARD", 17024, "PNG", 40, 40, guard, None, "daily check: media edge guard")
    view = ('<rect x="1" y="2" width="14" height="9" rx="1" fill="#2F6FD0" stroke="#1E4A90"/>'
            '<rect x="3" y="4" width="10" height="5" fill="#CDEBFF"/><rect x="6" y="11" width="4" height="3" fill="#606060"/>')
    add("IDP_VIEW_MODE", 17012, "PNG", 16, 16, view, None, "view-mode choice: a screen")

    def heaters(w, h):
        out = (f'<rect x="2" y="4" width="{w - 4}" height="6" fill="#F5F5F5" stroke="#707070"/>')
        zone = (w - 4) / 3
        for i in range(3):
            x = 2 + i * zone
            out += (f'<rect x="{x + 2}" y="13" width="{zone - 4}" height="8" rx="2" fill="#FF7A1A" stroke="#A04000"/>'
                    f'<path d="M{x + 6} {h - 7} q3 -5 6 0 t6 0" fill="none" stroke="#FF7A1A" stroke-width="1.5"/>')  # both humps inside the picture
        return out
    add("IDP_HEATER_GLN", 17007, "PNG", 80, 32, heaters(80, 32), None, "the three heaters (GLN)")
    add("IDP_HEATER_XQ", 17026, "PNG", 80, 32, heaters(80, 32), None, "the three heaters (XQ)")
    add("IDP_HEATER_ZW", 17036, "PNG", 80, 32, heaters(80, 32), None, "the three heaters (ZW)")
    flame = ('<path d="M8 1 C12 5 13 8 12 11 A4.5 4.5 0 0 1 4 11 C3 8 5 6 6 4 C7 6 8 7 8 1 Z" fill="#FF7A1A" stroke="#A04000"/>'
             '<path d="M8 8 C10 10 10 12 8 13 C6 12 6 10 8 8 Z" fill="#FFD000"/>')
    add("IDP_PREHEAT", 17008, "PNG", 16, 16, flame, None, "preheat mode: a flame")
    calendar = ('<rect x="4" y="8" width="32" height="30" rx="2" fill="#FFFFFF" stroke="#404040"/>'
                '<rect x="4" y="8" width="32" height="8" fill="#C03030"/>'
                + "".join(f'<rect x="{8 + (i % 4) * 7}" y="{20 + (i // 4) * 6}" width="4" height="3" fill="#909090"/>'
                          for i in range(8))
                + '<path d="M34 44 L42 36 A4 4 0 1 1 45 33 L37 46 Z" fill="#7A7A7A" stroke="#303030"/>')
    add("IDP_DAILY_MAINTE", 11558, "PNG", 48, 48, calendar, None, "daily maintenance: a calendar and a wrench")
    usage = ('<rect x="4" y="16" width="30" height="16" rx="2" fill="#D8D8D8" stroke="#606060"/>'
             '<rect x="10" y="24" width="18" height="3" fill="#404040"/>'
             '<path d="M26 30 h18 v16 h-18 Z" fill="#FFFFFF" stroke="#2F6FD0" stroke-width="1.5"/>'
             '<path d="M35 30 v16" stroke="#2F6FD0"/>')
    add("IDP_PRINTER_USAGE", 11561, "PNG", 48, 48, usage, None, "printer usage: a printer and a book")


def button_faces():
    def b(name, rid, body, role, w=24, h=24):
        add(name, rid, "BITMAP", w, h, body, KEY, role)
    paper = ('<rect x="3" y="9" width="18" height="9" rx="2" fill="#B8B8B8" stroke="#404040"/>'
             '<rect x="7" y="3" width="10" height="7" fill="#FFFFFF" stroke="#404040"/>'
             '<rect x="7" y="15" width="10" height="7" fill="#FFFFFF" stroke="#404040"/>'
             '<path d="M9 18 h6 M9 20 h4" stroke="#2F6FD0"/>')
    b("IDB_BTN_PRINT", 17002, paper, "print: a printer with a page")
    save = ('<path d="M4 3 H17 L21 7 V21 H4 Z" fill="#2F6FD0" stroke="#1E4A90"/>'
            '<rect x="7" y="3" width="9" height="6" fill="#FFFFFF"/><rect x="7" y="13" width="11" height="8" fill="#E8E8E8"/>'
            '<path d="M12.5 14 v5 m-2 -2 l2 2 l2 -2" stroke="#1E4A90" fill="none"/>')
    b("IDB_BTN_LOG_SAVE", 17003, save, "save the logs: a disk with an arrow")
    guide = ('<circle cx="12" cy="12" r="9" fill="#2F6FD0" stroke="#1E4A90"/>'
             '<path d="M9 9.5 a3 3 0 1 1 4.5 2.5 c-1 .6 -1.5 1.2 -1.5 2.5" fill="none" stroke="#FFFFFF" stroke-width="2"/>'
             '<circle cx="12" cy="17.5" r="1.3" fill="#FFFFFF"/>')
    b("IDB_BTN_GUIDE", 17006, guide, "guide: a question mark")
    clean = ('<rect x="5" y="3" width="14" height="9" rx="1" fill="#909090" stroke="#404040"/>'
             '<path d="M8 12 v3 M12 12 v3 M16 12 v3" stroke="#303030" stroke-width="1.5"/>'
             '<path d="M8 17 c-1 2 1 3 0 4 M12 17 c-1 2 1 3 0 4 M16 17 c-1 2 1 3 0 4" stroke="#2FA8FF" stroke-width="1.5" fill="none"/>')
    b("IDB_BTN_CLEANING", 17009, clean, "cleaning: a print head with drops")
    brush = ('<rect x="10" y="2" width="4" height="11" rx="1" fill="#A0522D"/>'
             '<path d="M7 13 H17 L18 21 H6 Z" fill="#F2C14E" stroke="#8A6A10"/>'
             '<path d="M9 15 v5 M12 15 v5 M15 15 v5" stroke="#8A6A10"/>')
    b("IDB_BTN_CLEANING2", 17027, brush, "cleaning: a brush")
    def book(colour, mark):
        return (f'<path d="M4 4 H18 V21 H6 A2 2 0 0 1 4 19 Z" fill="{colour}" stroke="#303030"/>'
                '<path d="M6 17 H18" stroke="#FFFFFF"/>' + mark)
    b("IDB_BTN_USER_GUIDE", 17017, book("#C03030", text(11.5, 13, "PDF", 6, "#FFFFFF")), "user's guide: a PDF book")
    b("IDB_BTN_MANUAL_BASIC", 17020, book("#2F6FD0", '<path d="M8 9 h7 M8 12 h7" stroke="#FFFFFF"/>'),
      "basic manual: a blue book")
    b("IDB_BTN_MANUAL_ADVANCED", 17021, book("#2E7D32", '<path d="M8 8 h7 M8 10.5 h7 M8 13 h7" stroke="#FFFFFF"/>'),
      "advanced manual: a green book")
    def setface(colour):
        return (f'<path d="M7 3 v7 h-3 l6 6 l6 -6 h-3 v-7 Z" fill="{colour}" stroke="#303030" stroke-width="0.8"/>'
                f'<path d="M14 6 v5 h-2 l4 4 l4 -4 h-2 v-5 Z" fill="{colour}" stroke="#303030" stroke-width="0.8"/>'
                '<rect x="3" y="18" width="18" height="4" rx="1" fill="#707070"/>')
    b("IDB_BTN_SET", 17033, setface("#3FA34D"), "Set: arrows into the printer")
    b("IDB_BTN_SET_PRESSED", 17034, setface("#A8A8A8"), "Set, pressed or disabled")
    b("IDB_BTN_SET_CHANGED", 17035, setface("#E53935"), "Set with changes to send: red arrows")
    click = ('<path d="M8 3 v11 l2.5 -2.5 l2 5 l2 -1 l-2 -5 h3.5 Z" fill="#FFFFFF" stroke="#202020" stroke-width="1.2"/>'
             '<path d="M16 4 l2 -2 M18 8 h3 M16 12 l2 2" stroke="#E53935" stroke-width="1.5"/>')
    b("IDB_BTN_CLICK", 17038, click, "click here: a mouse pointer")
    chart = ('<rect x="3" y="3" width="15" height="18" fill="#FFFFFF" stroke="#404040"/>'
             '<rect x="5" y="13" width="3" height="6" fill="#2F6FD0"/><rect x="9" y="9" width="3" height="10" fill="#2F6FD0"/>'
             '<rect x="13" y="11" width="3" height="8" fill="#2F6FD0"/>'
             '<path d="M19 12 v9 m-3 -3 l3 3 l3 -3" stroke="#2E7D32" stroke-width="2" fill="none"/>')
    b("IDB_BTN_USAGE_LOG", 17057, chart, "save the usage logs: a chart with an arrow")
    post = ('<rect x="11" y="3" width="2.5" height="19" fill="#8D6E63"/>'
            '<path d="M4 5 H18 L21 8 L18 11 H4 Z" fill="#2E7D32"/><path d="M20 12 H7 L4 15 L7 18 H20 Z" fill="#2F6FD0"/>')
    b("IDB_BTN_GUIDANCE", 38500, post, "guidance: a signpost")


def tab_icons():
    def t(name, rid, body, role):
        add(name, rid, "PNG", 16, 16, body, None, "tab icon: " + role)
    roll = ('<ellipse cx="5" cy="8" rx="3" ry="6" fill="#F5F5F5" stroke="#505050"/>'
            '<path d="M5 2 H14 V14 H5" fill="#F5F5F5" stroke="#505050"/><ellipse cx="5" cy="8" rx="1" ry="2" fill="#505050"/>')
    t("IDP_TAB_MEDIA", 11602, roll, "media registration, a roll")
    t("IDP_TAB_HEATER", 11802, '<rect x="2" y="9" width="12" height="5" rx="1" fill="#FF7A1A" stroke="#A04000"/>'
      '<path d="M4 7 q1.5 -3 0 -5 M8 7 q1.5 -3 0 -5 M12 7 q1.5 -3 0 -5" fill="none" stroke="#FF7A1A" stroke-width="1.3"/>',
      "heater settings, a heater")
    wrench = ('<path d="M2.5 13.5 L9 7 A3.5 3.5 0 1 1 11.5 9.5 L5 16 Z" fill="#7A7A7A" stroke="#303030"/>'
              '<circle cx="12" cy="5" r="1.5" fill="#FFFFFF"/>')
    t("IDP_TAB_MAINTE", 12002, wrench, "maintenance, a wrench")
    t("IDP_TAB_MAINTE_SERVICE", 13602, wrench.replace("#7A7A7A", "#C07000"), "service maintenance, a wrench")
    t("IDP_TAB_MEDIA_ADJUST", 12202, roll + '<path d="M8 8 h5 m-2 -2 l2 2 l-2 2" stroke="#2E7D32" fill="none" stroke-width="1.3"/>',
      "media adjustment, a roll with an arrow")
    gear = ('<circle cx="8" cy="8" r="5" fill="#909090" stroke="#303030" stroke-width="2.5" stroke-dasharray="2.2 1.7"/>'
            '<circle cx="8" cy="8" r="2" fill="#FFFFFF" stroke="#303030"/>')
    t("IDP_TAB_MECHA", 12402, gear, "mechanical adjustment, a gear")
    help_ = ('<circle cx="8" cy="8" r="7" fill="#2F6FD0"/><path d="M6 6 a2 2 0 1 1 3 1.8 c-.7 .4 -1 .8 -1 1.7" '
             'fill="none" stroke="#FFFFFF" stroke-width="1.5"/><circle cx="8" cy="12" r="1" fill="#FFFFFF"/>')
    t("IDP_TAB_HELP", 12602, help_, "help, a question mark")
    head = ('<rect x="3" y="2" width="10" height="7" rx="1" fill="#909090" stroke="#303030"/>'
            + "".join(f'<rect x="{4 + i * 2.5}" y="9" width="1.6" height="3" fill="{c}"/>'
                      for i, c in enumerate(["#00A0FF", "#FF00A0", "#FFD000", "#303030"]))
            + '<circle cx="6" cy="14" r="1" fill="#00A0FF"/><circle cx="10" cy="14.5" r="1" fill="#FF00A0"/>')
    t("IDP_TAB_HEAD", 13202, head, "head maintenance, a print head")
    t("IDP_TAB_HEAD_SERVICE", 14402, head.replace("#909090", "#C09060"), "service head maintenance, a print head")
    info = ('<circle cx="8" cy="8" r="7" fill="#2E7D32"/><rect x="7" y="7" width="2" height="6" fill="#FFFFFF"/>'
            '<circle cx="8" cy="4.5" r="1.2" fill="#FFFFFF"/>')
    t("IDP_TAB_PRINTER_INFO", 12792, info, "printer information, an i")
    t("IDP_TAB_PRINTER_INFO_SERVICE", 14002, info.replace("#2E7D32", "#C07000"), "service printer information, an i")
    sliders = ('<path d="M3 4 H13 M3 8 H13 M3 12 H13" stroke="#505050" stroke-width="1.2"/>'
               '<rect x="5" y="2.5" width="3" height="3" fill="#2F6FD0"/><rect x="9" y="6.5" width="3" height="3" fill="#2F6FD0"/>'
               '<rect x="4" y="10.5" width="3" height="3" fill="#2F6FD0"/>')
    t("IDP_TAB_SETTING", 14902, sliders, "settings, sliders")
    page = ('<rect x="3" y="1.5" width="10" height="13" fill="#FFFFFF" stroke="#505050"/>'
            '<rect x="5" y="4" width="6" height="2" fill="#00A0FF"/><rect x="5" y="7" width="6" height="2" fill="#FF00A0"/>'
            '<rect x="5" y="10" width="6" height="2" fill="#FFD000"/>')
    t("IDP_TAB_TEST_PRINT", 13002, page, "test print, a page with colour bars")
    sensor = ('<circle cx="6" cy="10" r="2.5" fill="#C03030"/><path d="M9 7 a4 4 0 0 1 0 6 M11.5 5 a7 7 0 0 1 0 10" '
              'fill="none" stroke="#C03030" stroke-width="1.3"/>')
    t("IDP_TAB_SENSOR", 13402, sensor, "sensor, a sensor sending waves")
    motor = ('<rect x="2" y="4" width="9" height="8" rx="1" fill="#909090" stroke="#303030"/>'
             '<rect x="11" y="7" width="3" height="2" fill="#303030"/><path d="M4 14 h7 m-2 -1.5 l2 1.5 l-2 1.5" '
             'stroke="#2E7D32" fill="none"/>')
    t("IDP_TAB_ACTUATOR", 14602, motor, "actuator, a motor")


def guide_pages():
    # The bitmap guidance: each page shows the part its step is about, what the hand does with it
    # (an arrow, a cloth, a magnifier ...) and the step's place in the procedure (a row of dots, the
    # current one filled). No words: the page's text says it in the pack's language.
    sys.path.insert(0, os.path.join(RES, "guidance"))
    from guide_texts import PAGES, PROCEDURES
    grey = 'stroke="#404040" stroke-width="3"'
    objects = {
        "bottle": (f'<path d="M60 20 H90 V36 L110 52 V140 H40 V52 L60 36 Z" fill="#F2F2F2" {grey}/>'
                   '<rect x="44" y="96" width="62" height="40" fill="#3A3A3A"/><path d="M44 80 h62" stroke="#D03030" stroke-width="3"/>'),
        "cover": (f'<rect x="10" y="70" width="140" height="60" rx="4" fill="#D8D8D8" {grey}/>'
                  '<rect x="22" y="134" width="12" height="14" fill="#404040"/><rect x="126" y="134" width="12" height="14" fill="#404040"/>'),
        "wiper": ('<rect x="30" y="110" width="100" height="24" rx="3" fill="#505050"/>'
                  '<rect x="66" y="40" width="28" height="74" fill="#2F6FD0"/>'),
        "liquid": (f'<rect x="55" y="40" width="50" height="100" rx="8" fill="#CDEBFF" stroke="#2F6FD0" stroke-width="3"/>'
                   '<rect x="68" y="20" width="24" height="20" fill="#2F6FD0"/><rect x="58" y="90" width="44" height="47" fill="#7FC4F0"/>'),
        "spit": ('<rect x="55" y="40" width="50" height="100" rx="8" fill="#FFE7C2" stroke="#C07000" stroke-width="3"/>'
                 '<rect x="68" y="20" width="24" height="20" fill="#C07000"/><rect x="58" y="96" width="44" height="41" fill="#F0B060"/>'),
        "panel": (f'<rect x="20" y="40" width="120" height="80" rx="6" fill="#E8E8E8" {grey}/>'
                  '<rect x="32" y="52" width="60" height="30" fill="#9FD0A0" stroke="#404040"/>'
                  + "".join(f'<circle cx="{40 + i * 24}" cy="102" r="7" fill="#2F6FD0"/>' for i in range(4))),
        "stick": ('<rect x="20" y="72" width="90" height="10" rx="4" fill="#A07040" transform="rotate(-20 80 80)"/>'
                  '<rect x="100" y="48" width="34" height="22" rx="10" fill="#FFFFFF" stroke="#808080" stroke-width="3" transform="rotate(-20 80 80)"/>'),
        "cap": ('<rect x="20" y="100" width="120" height="30" rx="4" fill="#707070"/>'
                + "".join(f'<rect x="{28 + i * 28}" y="84" width="22" height="18" rx="3" fill="#B0B0B0" stroke="#404040" stroke-width="2"/>' for i in range(4))),
        "paper": (f'<rect x="10" y="30" width="140" height="50" rx="4" fill="#D8D8D8" {grey}/>'
                  '<rect x="35" y="78" width="90" height="66" fill="#FFFFFF" stroke="#606060" stroke-width="2"/>'
                  + "".join(f'<path d="M{45 + i * 9} 88 v22" stroke="{c}" stroke-width="3"/>'
                            for i, c in enumerate(["#00A0FF", "#FF00A0", "#FFD000", "#303030"] * 2))),
        "pattern": ('<rect x="15" y="20" width="130" height="125" fill="#FFFFFF" stroke="#606060" stroke-width="2"/>'
                    + "".join(f'<rect x="{24 + (i % 3) * 40}" y="{30 + (i // 3) * 55}" width="32" height="34" fill="#FFFFFF" stroke="#A0A0A0"/>'
                              + "".join(f'<path d="M{28 + (i % 3) * 40 + k * 6} {34 + (i // 3) * 55} v26" stroke="#303030" stroke-width="2"/>' for k in range(5))
                              + f'<rect x="{34 + (i % 3) * 40}" y="{70 + (i // 3) * 55}" width="12" height="6" fill="#{"D03030" if i == 4 else "A0A0A0"}"/>'
                              for i in range(6))),
        "head": (f'<rect x="20" y="30" width="120" height="50" rx="6" fill="#B0B0B0" {grey}/>'
                 + "".join(f'<rect x="{30 + i * 28}" y="80" width="18" height="26" fill="{c}"/>'
                           for i, c in enumerate(["#00A0FF", "#FF00A0", "#FFD000", "#303030"]))),
        "carriage": (f'<rect x="20" y="40" width="120" height="60" rx="6" fill="#B0B0B0" {grey}/>'
                     '<rect x="30" y="100" width="100" height="12" fill="#707070"/>'),
        "swab": ('<rect x="74" y="14" width="12" height="100" fill="#E0C090"/>'
                 '<ellipse cx="80" cy="120" rx="14" ry="14" fill="#FFFFFF" stroke="#808080" stroke-width="2"/>'),
        "sponge": (f'<path d="M20 80 h120 l-10 50 h-100 Z" fill="#D8D8D8" {grey}/>'
                   '<rect x="36" y="66" width="88" height="28" rx="4" fill="#F6D34A" stroke="#B08A10" stroke-width="2"/>'),
        "mirror": ('<rect x="76" y="80" width="8" height="66" fill="#606060"/>'
                   '<ellipse cx="80" cy="60" rx="40" ry="26" fill="#DDEEFF" stroke="#606060" stroke-width="4"/>'
                   '<rect x="20" y="10" width="120" height="20" fill="#B0B0B0" stroke="#404040" stroke-width="2"/>'),
        "guard": ('<rect x="10" y="90" width="140" height="20" fill="#F5F5F5" stroke="#606060" stroke-width="2"/>'
                  '<path d="M10 80 h30 v40 h-30 M150 80 h-30 v40 h30" fill="#2F6FD0" stroke="#1E4A90" stroke-width="2"/>'),
        "gloves": ('<path d="M56 140 V70 q0 -12 10 -12 V30 h8 v24 h6 V22 h8 v32 h6 V30 h8 v40 q0 14 -8 24 V140 Z" '
                   'fill="#80C0FF" stroke="#2F6FD0" stroke-width="3"/>'),
        "ruler": ('<rect x="15" y="20" width="130" height="110" fill="#FFFFFF" stroke="#606060" stroke-width="2"/>'
                  '<rect x="35" y="40" width="90" height="70" fill="none" stroke="#303030" stroke-width="2"/>'
                  '<rect x="0" y="64" width="60" height="16" fill="#F6D34A" stroke="#806000"/>'
                  + "".join(f'<path d="M{4 + k * 5} 64 v{6 if k % 2 else 10}" stroke="#806000"/>' for k in range(12))),
    }
    green, red, blue = "#2E7D32", "#D03030", "#2F6FD0"

    def arrow(x1, y1, x2, y2, c=green):
        # A shaft and a filled head (no markers: the program's picture renderer draws SVG Tiny).
        import math
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = x2 - ux * 22, y2 - uy * 22
        pts = f"{x2},{y2} {bx - uy * 16:.1f},{by + ux * 16:.1f} {bx + uy * 16:.1f},{by - ux * 16:.1f}"
        return (f'<path d="M{x1} {y1} L{bx:.1f} {by:.1f}" stroke="{c}" stroke-width="8"/>'
                f'<polygon points="{pts}" fill="{c}"/>')
    actions = {
        "look": '<circle cx="40" cy="60" r="28" fill="#FFFFFF" fill-opacity="0.6" stroke="#303030" stroke-width="8"/>'
                '<path d="M60 80 L90 115" stroke="#303030" stroke-width="12" stroke-linecap="round"/>',
        "wipe": '<path d="M10 60 q20 -20 45 0 t45 0 v36 q-22 14 -45 0 t-45 0 Z" fill="#FFF2CC" stroke="#C0A040" stroke-width="3"/>'
                '<path d="M10 120 q45 20 90 0" fill="none" stroke="#2FA8FF" stroke-width="5"/>',
        "open": arrow(50, 130, 50, 30),
        "close": arrow(50, 30, 50, 130),
        "pour": '<path d="M50 20 q-22 34 0 50 q22 -16 0 -50 Z" fill="#2FA8FF"/>' + arrow(50, 80, 50, 138, blue),
        "press": '<circle cx="50" cy="100" r="24" fill="#2F6FD0"/><path d="M50 20 v44" stroke="#303030" stroke-width="12" stroke-linecap="round"/>',
        "fit": arrow(90, 20, 14, 110),
        "remove": arrow(0, 75, 84, 75),
        "print": '<rect x="20" y="20" width="60" height="30" fill="#D8D8D8" stroke="#404040" stroke-width="3"/>' + arrow(50, 55, 50, 135),
        "ng": f'<path d="M20 40 L80 110 M80 40 L20 110" stroke="{red}" stroke-width="12" stroke-linecap="round"/>',
        "ok": f'<path d="M10 80 l28 28 l56 -64" fill="none" stroke="{green}" stroke-width="12" stroke-linecap="round"/>',
        "lever": f'<path d="M30 120 A50 50 0 0 1 80 40" fill="none" stroke="{green}" stroke-width="8"/>'
                 f'<path d="M30 120 A50 50 0 0 0 80 40" fill="none" stroke="{green}" stroke-width="8" stroke-dasharray="8 6"/>',
        "enter": '<rect x="10" y="30" width="90" height="100" rx="6" fill="#E8E8E8" stroke="#404040" stroke-width="3"/>'
                 + "".join(f'<rect x="{20 + (k % 3) * 26}" y="{44 + (k // 3) * 26}" width="20" height="20" rx="3" fill="#2F6FD0"/>' for k in range(9)),
        "bag": '<path d="M15 50 h80 l-8 90 h-64 Z" fill="#EEF4FF" stroke="#606060" stroke-width="3"/>' + arrow(55, 0, 55, 70),
        "measure": '<path d="M10 75 h90" stroke="#303030" stroke-width="3"/>' + arrow(50, 75, 14, 75, red) + arrow(50, 75, 86, 75, red),
    }
    for first, last, family, en, ja in PROCEDURES:
        count = last - first + 1
        for step in range(count):
            pid = first + step
            obj, act = PAGES[pid][0]
            dots = "".join(f'<circle cx="{160 - (count - 1) * 8 + i * 16}" cy="186" r="5" '
                           f'fill="{"#2F6FD0" if i == step else "#FFFFFF"}" stroke="#2F6FD0" stroke-width="2"/>' for i in range(count))
            body = (f'<g transform="translate(30,14)">{objects[obj]}</g>'
                    f'<g transform="translate(200,14)">{actions[act]}</g>' + dots)
            add(f"IDB_GUIDE_{family}_{pid}", pid, "BITMAP", 320, 200, body, "#FFFFFF",
                f"guide page {step + 1} of {count}: {en.lower()}, {obj} ({act})")


def write_scripts():
    ids = ["// Ids of the control kit's pictures and texts. Written by images/make_images.py."]
    for name, rid, kind, fname, role in ENTRIES:
        ids.append(f"#define {name} {rid}")
    ids += ["#define IDS_INPUT_ERROR_TITLE 16023", "#define IDS_INPUT_ONE_POINT 16021",
            "#define IDS_INPUT_DECIMAL_CHARS 16022", "#define IDS_INPUT_MINUS_FIRST 16024"]
    with open(os.path.join(RES, "controls_ids.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(ids) + "\n")
    strings = {
        "ja": ['    IDS_INPUT_ONE_POINT "「.」(ドット)は1つのみ入力可能です。"',
               '    IDS_INPUT_DECIMAL_CHARS "数値、「.」(ドット)、「－」(マイナス記号)のみ入力可能です。"',
               '    IDS_INPUT_ERROR_TITLE "入力エラー"',
               '    IDS_INPUT_MINUS_FIRST "「-」(マイナス記号)は1文字目以外には入力出来ません。"'],
        "en": ['    IDS_INPUT_ONE_POINT "Only one \\".\\" (point) can be entered."',
               '    IDS_INPUT_DECIMAL_CHARS "Only digits, \\".\\" (point) and \\"-\\" (minus sign) can be entered."',
               '    IDS_INPUT_ERROR_TITLE "Input error"',
               '    IDS_INPUT_MINUS_FIRST "\\"-\\" (minus sign) can only be entered as the first character."'],
    }
    for lang, fname, title in (("ja", "controls.rc", "Japanese, the program's own resources"),
                               ("en", "controls_eng.rc", "English")):
        lines = [f"// The control kit's texts and pictures ({title}). Written by images/make_images.py.",
                 '#include "controls_ids.h"', "", "STRINGTABLE", "BEGIN"] + strings[lang] + ["END", ""]
        for name, rid, kind, file, role in ENTRIES:
            lines.append(f'{name} {kind} "images/{file}"')
        with open(os.path.join(RES, fname), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    # Only the pictures this script wrote last time go: the folder also holds other scripts' pictures.
    import re
    with open(os.path.join(RES, "controls.rc"), encoding="utf-8") as f:
        for old in re.findall(r'"images/([^"/]+\.svg)"', f.read()):
            if os.path.exists(os.path.join(HERE, old)):
                os.remove(os.path.join(HERE, old))
    status_pictures()
    printing_pictures()
    simple_pictures()
    button_faces()
    tab_icons()
    guide_pages()
    seen = set()
    for e in ENTRIES:
        key = (e[1], e[2])
        assert key not in seen, f"duplicate {e}"
        seen.add(key)
    write_scripts()
    print(f"{len(ENTRIES)} pictures")

#!/usr/bin/env python3
"""Writes the resources of the image print and the test-print pages: the "Data Sending..." dialog,
the five test-print page templates (GLN 13000, XQ 13060, XQ2 13052, XQ3 13163, ZW 13076), their
strings in Japanese and English, the ids header and the pattern pictures (SVG, each showing the
pattern its button prints).

Run it after changing a layout: python3 App/res/make_print.py"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "images")

# ---- pattern pictures ----------------------------------------------------------------------------
W, H = 32, 24


def svg(body, role):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<title>{role}</title><rect width="{W}" height="{H}" fill="#FFFFFF" shape-rendering="crispEdges"/>'
            f'<g fill="#000000" shape-rendering="crispEdges">{body}</g>'
            f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" fill="none" stroke="#808080"/></svg>\n')


def rects(cells):
    return "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>' for x, y, w, h in cells)


def checker(size):
    return rects((x, y, size, size) for y in range(0, H, size) for x in range(0, W, size)
                 if (x // size + y // size) % 2 == 0)


def grid(step):
    cells = [(x, 0, 1, H) for x in range(0, W, step)] + [(0, y, W, 1) for y in range(0, H, step)]
    return rects(cells)


PATTERNS = [
    (13151, "idb_pattern_vzebra", rects((x, 0, 2, H) for x in range(0, W, 4)), "vertical zebra pattern"),
    (13152, "idb_pattern_hzebra", rects((0, y, W, 2) for y in range(0, H, 4)), "horizontal zebra pattern"),
    (13153, "idb_pattern_checker", checker(8), "checker pattern"),
    (13154, "idb_pattern_grid1", grid(3), "1-dot grid pattern"),
    (13155, "idb_pattern_grid2", grid(5), "2-dot grid pattern"),
    (13156, "idb_pattern_solid", rects([(2, 2, W - 4, H - 4)]), "solid pattern"),
    (13157, "idb_pattern_chequer1", checker(1), "1-dot chequer pattern"),
    (13158, "idb_pattern_chequer2", checker(2), "2-dot chequer pattern"),
    (13159, "idb_pattern_chequer4", checker(4), "4-dot chequer pattern"),
    (13160, "idb_pattern_gradation",
     "".join(f'<rect x="{x}" y="0" width="2" height="{H}" opacity="{x / W:.3f}"/>' for x in range(0, W, 2)),
     "gradation pattern"),
    (13161, "idb_pattern_diagonal",
     "".join(f'<line x1="{x}" y1="{H}" x2="{x + H}" y2="0" stroke="#000" stroke-width="1.5"/>'
             for x in range(-H, W, 6)), "diagonal line pattern"),
    (13162, "idb_pattern_grid4", grid(8), "4-dot grid pattern"),
    (11274, "idb_pattern_feed", rects([(0, y, W, 1) for y in range(2, H, 5)] + [(15, 0, 2, H)]),
     "media feed accuracy pattern"),
]

# ---- ids -------------------------------------------------------------------------------------------
IDS = {
    "IDD_PRINT_IMAGE": 38200, "IDC_PRINT_IMAGE_STATUS": 38201, "IDC_PRINT_IMAGE_PROGRESS": 38202,
    "IDC_PRINT_IMAGE_COUNT": 38203, "IDC_PRINT_IMAGE_REMAIN": 38204,
    "IDD_TESTPRINT_GLN": 13000, "IDD_TESTPRINT_XQ": 13060, "IDD_TESTPRINT_XQ2": 13052,
    "IDD_TESTPRINT_XQ3": 13163, "IDD_TESTPRINT_ZW": 13076,
    "IDS_TESTPRINT_CAPTION": 13001,
    # pattern group
    "IDC_TP_EXT_DATA": 38086, "IDC_TP_PRINT_MODE": 13003, "IDC_TP_DIRECTION": 13004, "IDC_TP_QUALITY": 13064,
    "IDC_TP_DENSITY": 13041, "IDC_TP_SMART_PASS": 13043, "IDC_TP_LENGTH": 13005, "IDC_TP_LENGTH_SPIN": 13007,
    "IDC_TP_COPIES": 13006, "IDC_TP_COPIES_SPIN": 13008, "IDC_TP_RND_PARAM": 13049,
    "IDC_TP_PAT_0": 13015, "IDC_TP_PAT_1": 13016, "IDC_TP_PAT_2": 13017, "IDC_TP_PAT_3": 13018,
    "IDC_TP_PAT_4": 13019, "IDC_TP_PAT_5": 13020, "IDC_TP_PAT_6": 13021, "IDC_TP_PAT_7": 13022,
    "IDC_TP_PAT_8": 13023, "IDC_TP_PAT_9": 13024, "IDC_TP_PAT_10": 13025, "IDC_TP_PAT_11": 13026,
    "IDC_TP_PAT_12": 13042, "IDC_TP_PAT_20": 13038, "IDC_TP_PAT_21": 13039, "IDC_TP_PAT_22": 13040,
    "IDC_TP_PAT_25": 13061, "IDC_TP_PAT_26": 13062, "IDC_TP_PAT_27": 13063,
    "IDC_TP_CHK_NOZ": 13028, "IDC_TP_CHK_ADJ": 13029, "IDC_TP_CHK_HEADPOS": 13030, "IDC_TP_CHK_SLP": 13031,
    "IDC_TP_CHK_RND1": 13032, "IDC_TP_CHK_RND2": 13044, "IDC_TP_CHK_RND3": 13045, "IDC_TP_CHK_RND": 13050,
    "IDC_TP_CHK_RNDALL": 13048, "IDC_TP_CHK_MECHA_S": 13051, "IDC_TP_CHK_HEDCHG": 13075,
    "IDC_TP_BOX_Y": 11152, "IDC_TP_BOX_C": 11153, "IDC_TP_BOX_M": 11154, "IDC_TP_BOX_K": 11155,
    "IDC_TP_BOX_LC": 11156, "IDC_TP_BOX_LM": 11157, "IDC_TP_BOX_GY": 11158, "IDC_TP_BOX_LG": 11159,
    "IDC_TP_LBL_Y": 11110, "IDC_TP_LBL_M": 11111, "IDC_TP_LBL_C": 11112, "IDC_TP_LBL_K": 11113,
    "IDC_TP_LBL_LM": 11114, "IDC_TP_LBL_LC": 11115, "IDC_TP_LBL_GY": 11116, "IDC_TP_LBL_LG": 11117,
    # image group
    "IDC_TI_PRINT_MODE": 38045, "IDC_TI_DIRECTION": 38046, "IDC_TI_DENSITY": 38107, "IDC_TI_SMART_PASS": 38047,
    "IDC_TI_WIDTH_SCAN": 38082, "IDC_TI_FEED": 38081, "IDC_TI_FEED_EDIT": 38097, "IDC_TI_FEED_SPIN": 38098,
    "IDC_TI_AFTER": 38083, "IDC_TI_AFTER_EDIT": 38091, "IDC_TI_AFTER_SPIN": 38092, "IDC_TI_AFTER_UNIT": 38025,
    "IDC_TI_PRINTH": 38084, "IDC_TI_PRINTH_EDIT": 38093, "IDC_TI_PRINTH_SPIN": 38094, "IDC_TI_PRINTH_UNIT": 38089,
    "IDC_TI_PRE": 38085, "IDC_TI_PRE_EDIT": 38095, "IDC_TI_PRE_SPIN": 38096, "IDC_TI_PRE_UNIT": 38090,
    "IDC_TI_WIDTH": 38052, "IDC_TI_WIDTH_SPIN": 38058, "IDC_TI_HEIGHT": 38053, "IDC_TI_HEIGHT_SPIN": 38059,
    "IDC_TI_LEFT": 38054, "IDC_TI_LEFT_SPIN": 38060, "IDC_TI_TOP": 38055, "IDC_TI_TOP_SPIN": 38061,
    "IDC_TI_SAME_JOB": 38087, "IDC_TI_NUMBER": 38056, "IDC_TI_NUMBER_SPIN": 38062,
    "IDC_TI_INTERVAL": 38057, "IDC_TI_INTERVAL_SPIN": 38063, "IDC_TI_BIN_MODE": 38088,
    "IDC_TI_BIN_FILE": 38101, "IDC_TI_BIN_BROWSE": 38102, "IDC_TI_LOG": 38065,
    "IDC_TI_USB": 38066, "IDC_TI_AREA": 38072, "IDC_TI_START": 38067, "IDC_TI_SAVE": 38068, "IDC_TI_LOAD": 38069,
    "IDC_TI_GROUP": 46000,
    "IDC_TP_GRP_SETTINGS": 13035, "IDC_TP_GRP_SETTINGS_ZW": 38019, "IDC_TP_GRP_PATTERN": 13034,
    "IDC_TP_GRP_COLOR": 13036, "IDC_TP_GRP_CHECK": 13037, "IDC_TP_LBL_MODE": 13066, "IDC_TP_LBL_DIR": 13068,
    "IDC_TP_LBL_DENSITY": 13069, "IDC_TP_LBL_SMART": 13070, "IDC_TP_LBL_QUALITY": 13065, "IDC_TP_LBL_LENGTH": 38000,
    "IDC_TP_LBL_COPIES": 13067, "IDC_TP_LBL_COPIES_ZW": 38001,
    "IDC_TI_LBL_MODE": 38103, "IDC_TI_LBL_DIR": 38104, "IDC_TI_LBL_DENSITY": 38105, "IDC_TI_LBL_SMART": 38106,
    "IDC_TI_LBL_WIDTH_SCAN": 38020, "IDC_TI_LBL_FEED": 38021, "IDC_TI_LBL_PERCENT": 38002, "IDC_TI_LBL_AFTER": 38022,
    "IDC_TI_LBL_PRINTH": 38023, "IDC_TI_LBL_PRE": 38024, "IDC_TI_LBL_WIDTH": 38048, "IDC_TI_LBL_HEIGHT": 38026,
    "IDC_TI_LBL_LEFT": 38049, "IDC_TI_LBL_TOP": 38050, "IDC_TI_LBL_SAME_JOB": 38071, "IDC_TI_LBL_NUMBER": 38027,
    "IDC_TI_LBL_INTERVAL": 38051, "IDC_TI_LBL_BIN": 38100,
}

# Image colour rows: colour, box, labels (colour statics), file edit, browse button, ink string.
ROWS = [("K", 38033, 38041, 38077, 38015, 38007, 16103), ("C", 38031, 38039, 38075, 38013, 38005, 16102),
        ("M", 38034, 38042, 38078, 38016, 38008, 16101), ("Y", 38032, 38040, 38076, 38014, 38006, 16100),
        ("Lc", 38029, 38037, 38073, 38011, 38003, 16104), ("Lm", 38030, 38038, 38074, 38012, 38004, 16105),
        ("Gy", 38035, 38043, 38079, 38017, 38009, 16106), ("Lg", 38036, 38044, 38080, 38018, 38010, 16107)]

# ---- templates ------------------------------------------------------------------------------------
PAT_TEXT = {
    # id: (GLN/XQ ja, en, ZW ja, en)
    13015: ("0  縦ゼブラ", "0  Vertical zebra", "縦縞", "Vertical stripes"),
    13016: ("1  横ゼブラ", "1  Horizontal zebra", "横縞", "Horizontal stripes"),
    13017: ("2  チェッカー", "2  Checker", "チェッカー", "Checker"),
    13018: ("3  1ドット格子", "3  1-dot grid", "1ドット格子", "1-dot grid"),
    13019: ("4  2ドット格子", "4  2-dot grid", None, None),
    13020: ("5  べた", "5  Solid", "ベタパターン", "Solid pattern"),
    13021: ("6  1ドット市松", "6  1-dot chequer", None, None),
    13022: ("7  2ドット市松", "7  2-dot chequer", None, None),
    13023: ("8  4ドット市松", "8  4-dot chequer", None, None),
    13024: ("9  グラデーション", "9  Gradation", "グラデーション", "Gradation"),
    13025: ("10  斜線", "10  Diagonal lines", None, None),
    13026: ("11  搬送精度", "11  Feed accuracy", "メディア搬送精度", "Media feed accuracy"),
    13042: ("12  4ドット格子", "12  4-dot grid", "線幅測定", "Line width measurement"),
    13038: ("20  送り調整(シングル)", "20  Feed adjustment (single)", None, None),
    13039: ("21  送り調整(マルチ)", "21  Feed adjustment (multi)", None, None),
    13040: ("22  戻し調整", "22  Back-feed adjustment", None, None),
    13061: ("25  送り調整(シンプル)", "25  Feed adjustment (simple)", None, None),
    13062: ("26  送り調整(ラフ)", "26  Feed adjustment (rough)", None, None),
    13063: ("27  送り調整(詳細)", "27  Feed adjustment (detailed)", None, None),
}
CHECK_TEXT = {
    13028: ("ノズル確認", "Nozzle check"), 13029: ("調整確認", "Adjustment check"),
    13030: ("ヘッド位置確認", "Head position check"),
    13032: ("往復着弾位置確認 1", "Bidir. landing check 1"), 13044: ("往復着弾位置確認 2", "Bidir. landing check 2"),
    13045: ("往復着弾位置確認 3", "Bidir. landing check 3"),
    13051: ("メカニカル確認(S)", "Mechanical check (S)"), 13075: ("ヘッド交換確認", "Head replacement check"),
}
SLOPE = {"GLN": ("傾き確認", "Slope check"), "XQ": ("メカニカル確認", "Mechanical check"),
         "ZW": ("ヘッド傾き確認", "Head slope check")}
RND = {"XQ": ("往復着弾位置確認", "Bidir. landing check"), "ZW": ("往復確認", "Bidirectional check")}
RNDALL = {"XQ": ("往復着弾位置確認 ALL", "Bidir. landing check ALL"), "ZW": ("往復確認 ALL", "Bidirectional check ALL")}

PAGES = {
    "GLN": dict(id=13000, combos=[(13003, 13066), (13004, 13068), (13041, 13069), (13043, 13070)],
                boxes=[11152, 11154, 11153, 11155, 11157, 11156],
                patterns=[13015, 13016, 13017, 13018, 13019, 13020, 13021, 13022, 13023, 13024, 13025, 13026, 13042,
                          13038, 13039],
                checks=[13028, 13029, 13031, 13032, 13044, 13045], rnd=False, rows=6,
                image_combos=[(38045, 38103), (38046, 38104), (38107, 38105), (38047, 38106)], copies_label=13067),
    "XQ": dict(id=13060, combos=[(13003, 13066), (13004, 13068), (13064, 13065)],
               boxes=[11152, 11154, 11153, 11155, 11157, 11156, 11158, 11159],
               patterns=[13015, 13016, 13017, 13018, 13019, 13020, 13021, 13022, 13023, 13024, 13025, 13026, 13042,
                         13040, 13061, 13062, 13063],
               checks=[13030, 13028, 13029, 13031, 13051, 13050, 13048], rnd=True, rows=8,
               image_combos=[(38045, 38103), (38046, 38104)], copies_label=13067),
    "XQ2": dict(id=13052, combos=[(13003, 13066), (13004, 13068), (13041, 13069), (13043, 13070)],
                boxes=[11152, 11154, 11153, 11155, 11157, 11156, 11158, 11159],
                patterns=[13015, 13016, 13017, 13018, 13019, 13020, 13021, 13022, 13023, 13024, 13025, 13026, 13042,
                          13038, 13039, 13040],
                checks=[13030, 13028, 13029, 13031, 13051, 13050, 13048], rnd=True, rows=8,
                image_combos=[(38045, 38103), (38046, 38104), (38107, 38105), (38047, 38106)], copies_label=13067),
    "XQ3": dict(id=13163, combos=[(13003, 13066), (13004, 13068), (13041, 13069)],
                boxes=[11152, 11154, 11153, 11155, 11157, 11156, 11158, 11159],
                patterns=[13015, 13016, 13017, 13018, 13019, 13020, 13021, 13022, 13023, 13024, 13025, 13026, 13042,
                          13038, 13039, 13040],
                checks=[13030, 13028, 13029, 13031, 13051, 13050, 13048], rnd=True, rows=8,
                image_combos=[(38045, 38103), (38046, 38104), (38107, 38105)], copies_label=13067),
    "ZW": dict(id=13076, combos=[(13003, None), (13004, None), (13043, 13070)],
               boxes=[11156, 11157, 11153, 11152, 11155, 11154, 11158],
               patterns=[13015, 13016, 13017, 13018, 13020, 13024, 13026, 13042],
               checks=[13028, 13029, 13050, 13048, 13031, 13075], rnd=True, rows=7,
               image_combos=[], copies_label=38001),
}
BOX_LABEL = {11152: 11110, 11154: 11111, 11153: 11112, 11155: 11113, 11157: 11114, 11156: 11115, 11158: 11116,
             11159: 11117}
LABEL_TEXT = {
    13066: ("印刷モード", "Print mode"), 13068: ("印刷方向", "Direction"), 13069: ("濃度", "Density"),
    13070: ("スマートパス", "Smart pass"), 13065: ("画質モード", "Quality mode"),
    38000: ("印刷長さ(mm)", "Print length (mm)"), 13067: ("印刷枚数", "Copies"), 38001: ("印刷枚数", "Copies"),
    38103: ("印刷モード", "Print mode"), 38104: ("印刷方向", "Direction"), 38105: ("濃度", "Density"),
    38106: ("スマートパス", "Smart pass"),
}
BITMAP_OF = {13015: 13151, 13016: 13152, 13017: 13153, 13018: 13154, 13019: 13155, 13020: 13156, 13021: 13157,
             13022: 13158, 13023: 13159, 13024: 13160, 13025: 13161, 13042: 13162}


def q(s):
    return '"' + s.replace('"', '""') + '"'


def template(family, page, en):
    L = []
    zw = family == "ZW"
    t = lambda ja, e: e if en else ja  # noqa: E731

    def add(line):
        L.append("    " + line)

    add(f'AUTOCHECKBOX {q(t("外部データモード", "External data mode"))}, 38086, 10, 4, 140, 10, WS_TABSTOP')
    # -- pattern face: print settings (left), colours (left, below), patterns (right), check prints (bottom)
    if zw:
        add(f'GROUPBOX {q(t("印刷設定", "Print settings"))}, 38019, 6, 18, 268, 150')
    else:
        add(f'GROUPBOX {q(t("印刷設定", "Print settings"))}, 13035, 6, 18, 268, 150')
    y = 32
    for cid, lid in page["combos"]:
        text = {13003: ("印刷モード", "Print mode"), 13004: ("印刷方向", "Direction")}.get(cid) if lid is None else LABEL_TEXT[lid]
        add(f'LTEXT {q(t(*text))}, {lid if lid else "IDC_STATIC"}, 14, {y + 2}, 64, 10')
        add(f"COMBOBOX {cid}, 80, {y}, 136, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        y += 16
    y = max(y, 96)
    add(f'LTEXT {q(t(*LABEL_TEXT[38000]))}, 38000, 14, {y + 2}, 64, 10')
    add(f"EDITTEXT 13005, 80, {y}, 50, 12, ES_NUMBER | WS_TABSTOP")
    add(f'CONTROL "", 13007, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 130, {y}, 8, 12')
    y += 16
    add(f'LTEXT {q(t(*LABEL_TEXT[page["copies_label"]]))}, {page["copies_label"]}, 14, {y + 2}, 64, 10')
    add(f"EDITTEXT 13006, 80, {y}, 30, 12, ES_NUMBER | WS_TABSTOP")
    add(f'CONTROL "", 13008, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 110, {y}, 8, 12')
    add(f'GROUPBOX {q(t("印刷色", "Ink colours"))}, 13036, 6, 172, 268, 44')
    for i, box in enumerate(page["boxes"]):
        x = 14 + i * 32
        add(f'CONTROL "", {BOX_LABEL[box]}, "Static", SS_OWNERDRAW, {x}, 184, 24, 10')
        add(f'CONTROL "", {box}, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, {x + 8}, 198, 10, 10')
    add(f'GROUPBOX {q(t("テスト印刷　　　", "Test print"))}, 13034, 280, 18, 274, 284')
    for i, pid in enumerate(page["patterns"]):
        col, row = i % 2, i // 2
        ja, e, zja, zen = PAT_TEXT[pid]
        text = (zen if en else zja) if zw else (e if en else ja)
        add(f"PUSHBUTTON {q(text)}, {pid}, {286 + col * 134}, {30 + row * 30}, 130, 26")
    add(f'GROUPBOX {q(t("確認印刷", "Check print"))}, 13037, 6, 306, 548, 68')
    x, y = 12, 320
    checks = list(page["checks"])
    for cid in checks:
        if cid == 13031:
            text = SLOPE["GLN" if family == "GLN" else ("ZW" if zw else "XQ")]
        elif cid == 13050:
            text = RND["ZW" if zw else "XQ"]
        elif cid == 13048:
            text = RNDALL["ZW" if zw else "XQ"]
        else:
            text = CHECK_TEXT[cid]
        add(f"PUSHBUTTON {q(t(*text))}, {cid}, {x}, {y}, 104, 20")
        x += 108
        if x > 450:
            x, y = 12, y + 26
    if page["rnd"]:
        add(f"COMBOBOX 13049, {x}, {y + 3}, 40, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    # -- image face (hidden until 38086 is ticked)
    add(f'GROUPBOX {q(t("画像印刷", "Image print"))}, 46000, 6, 18, 548, 356, NOT WS_VISIBLE')
    y = 32
    for cid, lid in page["image_combos"]:
        add(f'LTEXT {q(t(*LABEL_TEXT[lid]))}, {lid}, 14, {y + 2}, 70, 10, NOT WS_VISIBLE')
        add(f"COMBOBOX {cid}, 86, {y}, 110, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | NOT WS_VISIBLE")
        y += 16
    y = 100

    def hidden(line):
        add(line + ", NOT WS_VISIBLE" if not line.endswith("WS_TABSTOP") else line + " | NOT WS_VISIBLE")

    add(f'LTEXT {q(t("画像幅スキャン設定", "Image-width scan"))}, 38020, 28, {y + 1}, 100, 10, NOT WS_VISIBLE')
    add(f'CONTROL "", 38082, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | NOT WS_VISIBLE, 14, {y}, 10, 10')
    y += 16
    add(f'CONTROL "", 38081, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | NOT WS_VISIBLE, 14, {y}, 10, 10')
    add(f'LTEXT {q(t("送り調整値", "Feed adjustment"))}, 38021, 28, {y + 1}, 80, 10, NOT WS_VISIBLE')
    add(f"EDITTEXT 38097, 120, {y - 1}, 46, 12, WS_TABSTOP | NOT WS_VISIBLE")
    add(f'CONTROL "", 38098, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | NOT WS_VISIBLE, 166, {y - 1}, 8, 12')
    add(f'LTEXT "%", 38002, 178, {y + 1}, 20, 10, NOT WS_VISIBLE')
    for box, lid, edit, spin, unit, ja, e in [(38083, 38022, 38091, 38092, 38025, "アフターヒーター", "After heater"),
                                             (38084, 38023, 38093, 38094, 38089, "プリントヒーター", "Print heater"),
                                             (38085, 38024, 38095, 38096, 38090, "プリヒーター", "Pre heater")]:
        y += 16
        add(f'CONTROL "", {box}, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | NOT WS_VISIBLE, 14, {y}, 10, 10')
        add(f'LTEXT {q(t(ja, e))}, {lid}, 28, {y + 1}, 80, 10, NOT WS_VISIBLE')
        add(f"EDITTEXT {edit}, 120, {y - 1}, 40, 12, ES_NUMBER | WS_TABSTOP | NOT WS_VISIBLE")
        add(f'CONTROL "", {spin}, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | NOT WS_VISIBLE, 160, {y - 1}, 8, 12')
        add(f'LTEXT "", {unit}, 172, {y + 1}, 20, 10, NOT WS_VISIBLE')
    for edit, spin, lid, ja, e in [(38052, 38058, 38048, "印刷幅 (px)", "Print width (px)"),
                                   (38053, 38059, 38026, "印刷長さ (px)", "Print length (px)"),
                                   (38054, 38060, 38049, "左側オフセット (1/10mm)", "Left offset (1/10mm)"),
                                   (38055, 38061, 38050, "上側オフセット (1/10mm)", "Top offset (1/10mm)")]:
        y += 16
        add(f'LTEXT {q(t(ja, e))}, {lid}, 14, {y + 1}, 104, 10, NOT WS_VISIBLE')
        add(f"EDITTEXT {edit}, 120, {y - 1}, 60, 12, ES_NUMBER | WS_TABSTOP | NOT WS_VISIBLE")
        add(f'CONTROL "", {spin}, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS | NOT WS_VISIBLE, 180, {y - 1}, 8, 12')
    y += 16
    add(f'CONTROL "", 38087, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | NOT WS_VISIBLE, 14, {y}, 10, 10')
    add(f'LTEXT {q(t("同一ジョブ連続印刷", "Repeat within one job"))}, 38071, 28, {y + 1}, 120, 10, NOT WS_VISIBLE')
    for edit, spin, lid, ja, e in [(38056, 38062, 38027, "印刷枚数", "Number of prints"),
                                   (38057, 38063, 38051, "印刷間隔 [s]", "Interval [s]")]:
        y += 16
        add(f'LTEXT {q(t(ja, e))}, {lid}, 14, {y + 1}, 104, 10, NOT WS_VISIBLE')
        add(f"EDITTEXT {edit}, 120, {y - 1}, 40, 12, ES_NUMBER | WS_TABSTOP | NOT WS_VISIBLE")
        add(f'CONTROL "", {spin}, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | NOT WS_VISIBLE, 160, {y - 1}, 8, 12')
    # right column: colour rows, bin file, log, buttons
    y = 30
    for colour, box, lab1, lab2, edit, browse, _s in ROWS[:page["rows"]]:
        add(f'CONTROL "", {box}, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | NOT WS_VISIBLE, 210, {y + 1}, 10, 10')
        add(f'CONTROL "", {lab1}, "Static", SS_OWNERDRAW | NOT WS_VISIBLE, 224, {y}, 20, 11')
        add(f'CONTROL "", {lab2}, "Static", SS_OWNERDRAW | NOT WS_VISIBLE, 248, {y}, 20, 11')
        add(f"EDITTEXT {edit}, 272, {y - 1}, 250, 12, ES_AUTOHSCROLL | WS_TABSTOP | NOT WS_VISIBLE")
        add(f'PUSHBUTTON "..", {browse}, 526, {y - 1}, 20, 12, NOT WS_VISIBLE')
        y += 15
    y = 30 + 15 * 8 + 4
    add(f'CONTROL "", 38088, "Button", BS_AUTOCHECKBOX | WS_TABSTOP | NOT WS_VISIBLE, 210, {y + 1}, 10, 10')
    add(f'LTEXT {q(t("binファイルを印刷する", "Print a bin file"))}, 38100, 224, {y + 1}, 120, 10, NOT WS_VISIBLE')
    y += 15
    add(f"EDITTEXT 38101, 272, {y - 1}, 250, 12, ES_AUTOHSCROLL | WS_TABSTOP | NOT WS_VISIBLE")
    add(f'PUSHBUTTON "..", 38102, 526, {y - 1}, 20, 12, NOT WS_VISIBLE')
    add("EDITTEXT 38065, 210, 196, 336, 136, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | NOT WS_VISIBLE")
    x = 210
    for bid, ja, e in [(38066, "USB接続", "USB connection"), (38072, "印刷領域", "Print area"),
                       (38067, "印刷開始", "Print start"), (38068, "設定保存", "Save settings"),
                       (38069, "設定読み込み", "Load settings")]:
        add(f"PUSHBUTTON {q(t(ja, e))}, {bid}, {x}, 340, 64, 18, WS_TABSTOP | NOT WS_VISIBLE")
        x += 68
    head = [f"{page['id']} DIALOGEX 0, 0, 560, 380", "STYLE DS_CONTROL | WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    return "\n".join(head + L + ["END", ""])


def dialog_print_image(en):
    return f"""IDD_PRINT_IMAGE DIALOGEX 0, 0, 220, 86
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Data Sending..."
FONT 9, "MS UI Gothic"
BEGIN
    LTEXT "", IDC_PRINT_IMAGE_STATUS, 10, 8, 200, 10
    CONTROL "", IDC_PRINT_IMAGE_PROGRESS, "msctls_progress32", WS_BORDER, 10, 22, 200, 12
    LTEXT "", IDC_PRINT_IMAGE_COUNT, 10, 40, 90, 10
    LTEXT "", IDC_PRINT_IMAGE_REMAIN, 110, 40, 100, 10
    PUSHBUTTON {q("Abort" if en else "中止")}, IDCANCEL, 85, 62, 50, 16
END
"""


def main():
    for rid, name, body, role in PATTERNS:
        with open(os.path.join(IMAGES, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(body, role))
    with open(os.path.join(HERE, "print_ids.h"), "w", encoding="utf-8") as f:
        f.write("// Ids of the image-print dialog and the test-print pages (written by make_print.py).\n")
        for k, v in IDS.items():
            f.write(f"#define {k} {v}\n")
        for colour, box, lab1, lab2, edit, browse, _s in ROWS:
            c = colour.upper()
            f.write(f"#define IDC_TI_BOX_{c} {box}\n#define IDC_TI_LBL_{c} {lab1}\n#define IDC_TI_LBL2_{c} {lab2}\n"
                    f"#define IDC_TI_FILE_{c} {edit}\n#define IDC_TI_BROWSE_{c} {browse}\n")
        for rid, name, _b, _r in PATTERNS:
            f.write(f"#define {name.upper()} {rid}\n")
    for en in (False, True):
        out = []
        out.append("// The image-print dialog and the test-print pages " +
                   ("(English" if en else "(Japanese, the program's own resources") +
                   "; written by make_print.py).\n")
        out.append('#include "print_ids.h"\n\n')
        for rid, name, _b, _r in PATTERNS:
            out.append(f'{name.upper()} BITMAP "images/{name}.svg"\n')
        out.append("\n")
        out.append(dialog_print_image(en) + "\n")
        for family, page in PAGES.items():
            out.append(template(family, page, en) + "\n")
        with open(os.path.join(HERE, "print_eng.rc" if en else "print.rc"), "w", encoding="utf-8") as f:
            f.write("".join(out))


if __name__ == "__main__":
    main()

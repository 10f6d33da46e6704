#!/usr/bin/env python3
"""Writes the templates, texts and pictures of the maintenance area's pages: pages.rc (Japanese,
the program's own), pages_eng.rc (English), pages_ids.h and the SVG pictures in pages_images/.

Run it after changing a page layout: python3 App/res/make_pages.py
Every page is 560 x 380 dialog units. A text id already given by another script is left to it."""
import glob
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
IMG = os.path.join(HERE, "pages_images")
W, H = 560, 380
LANGS = ("ja", "en")


# ---- templates -----------------------------------------------------------------------------------
class Page:
    def __init__(self, rid, name, role):
        self.rid, self.name, self.role = rid, name, role
        self.items = []  # (kind, id, (ja, en) or None, x, y, w, h, style)

    def add(self, kind, cid, text, x, y, w, h, style=""):
        self.items.append((kind, cid, text, x, y, w, h, style))

    def group(self, t, x, y, w, h, cid=-1):
        self.add("GROUPBOX", cid, t, x, y, w, h)

    def label(self, cid, t, x, y, w, h=9, style=""):
        self.add("LTEXT", cid, t, x, y, w, h, style)

    def center(self, cid, t, x, y, w, h=9, style=""):
        self.add("CTEXT", cid, t, x, y, w, h, style)

    def value(self, cid, x, y, w, h=9, right=False):
        self.add("RTEXT" if right else "LTEXT", cid, ("", ""), x, y, w, h)

    def button(self, cid, t, x, y, w, h, style=""):
        self.add("PUSHBUTTON", cid, t, x, y, w, h, style)

    def picture(self, cid, x, y, w, h, style=""):
        self.add("PICTURE", cid, None, x, y, w, h, style)

    def check(self, cid, t, x, y, w, h=10, style=""):
        self.add("AUTOCHECKBOX", cid, t, x, y, w, h, style)

    def combo(self, cid, x, y, w, h=100):
        self.add("COMBOBOX", cid, None, x, y, w, h, "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")

    def edit(self, cid, x, y, w, h=11, style="ES_AUTOHSCROLL | WS_TABSTOP"):
        self.add("EDITTEXT", cid, None, x, y, w, h, style)

    def spin(self, cid, x, y, h=11):
        self.add("SPIN", cid, None, x, y, 8, h, "")

    def emit(self, lang):
        k = 0 if lang == "ja" else 1
        out = [f"// {self.role}", f"{self.name} DIALOGEX 0, 0, {W}, {H}", "STYLE WS_CHILD",
               'FONT 8, "MS Shell Dlg"', "BEGIN"]
        for kind, cid, t, x, y, w, h, style in self.items:
            s = "" if t is None else t[k].replace('"', '""').replace("\n", "\\r\\n")
            sid = "IDC_STATIC" if cid == -1 else str(cid)
            tail = f", {style}" if style else ""
            if kind == "PICTURE":
                out.append(f'    CONTROL "", {sid}, "Static", SS_BITMAP{(" | " + style) if style else ""}, {x}, {y}, {w}, {h}')
            elif kind == "SPIN":
                out.append(f'    CONTROL "", {sid}, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, '
                           f"{x}, {y}, {w}, {h}")
            elif kind in ("COMBOBOX", "EDITTEXT"):
                out.append(f"    {kind} {sid}, {x}, {y}, {w}, {h}{tail}")
            else:
                out.append(f'    {kind} "{s}", {sid}, {x}, {y}, {w}, {h}{tail}')
        out += ["END", ""]
        return "\n".join(out)


PAGES = []
STRINGS = {}  # id -> (ja, en)
PICTURES = []  # (name, id, kind, file, role)


def page(rid, name, role):
    p = Page(rid, name, role)
    PAGES.append(p)
    return p


def s(rid, ja, en):
    STRINGS[rid] = (ja, en)


HIDDEN = "NOT WS_VISIBLE"
SUNKEN = "SS_SUNKEN"


def cmd(p, x, y, cid, t, guide=None, guide_hidden=False, due=None, w=100, h=22):
    """A command button with its small guidance button at the right and its due mark above."""
    if due:
        p.center(due, ("", ""), x, y - 11, w, 10, "SS_CENTERIMAGE")
    p.button(cid, t, x, y, w, h, "BS_MULTILINE")
    if guide:
        p.button(guide, ("", ""), x + w + 2, y, 20, h, HIDDEN if guide_hidden else "")


# ---- maintenance pages ---------------------------------------------------------------------------
T_CAP = ("キャップ\nクリーニング", "Cap\ncleaning")
T_CLN = ("ヘッドクリーニング\n(通常)", "Head cleaning\n(normal)")
T_CLN_HARD = ("ヘッドクリーニング\n(強)", "Head cleaning\n(strong)")
T_NOZ = ("ノズルプリント", "Nozzle print")
T_SVC = ("サービスクリーン", "Service clean")
T_WASH = ("ヘッド洗浄", "Head wash")
T_FILL = ("インク充填(初期)", "Initial ink fill")
T_FILCAP = ("キャップ液充填", "Fill cap")
T_CHKHED = ("ヘッドチェック", "Head check")
T_RMV = ("インク排出", "Ink removal")
T_CAPCL = ("キャップ洗浄液充填", "Cap cleaning-liquid fill")
T_NOZCHK = ("ノズルチェック", "Nozzle check")
T_BLADE = ("ワイパーブレード交換", "Replace wiper blade")
T_LIQ = ("ワイプ洗浄液交換", "Replace wipe liquid")
T_SPONGE = ("ワイパースポンジ交換", "Replace wiper sponge")
T_CAPOPEN = ("キャップオープン", "Cap open")
T_CAPCLOSE = ("キャップクローズ", "Cap close")
COL = [8, 148, 288, 428]


def mainte_gln(rid, mainte):
    p = page(rid, str(rid), f"GLN maintenance page, {'maintenance' if mainte else 'detail'} panel")
    p.group(("日常点検", "Daily checks"), 3, 3, 554, 44)
    checks = [(13642, 13603, ("廃インクボトルの確認", "Check the waste-ink bottle")),
              (13643, 13604, ("ワイパーブレードの汚れ確認", "Check the wiper blade for dirt")),
              (13644, 13605, ("ワイプ洗浄液の確認", "Check the wipe cleaning liquid"))]
    for i, (pic, guide, t) in enumerate(checks):
        x = 8 + 183 * i
        p.picture(pic, x, 14, 28, 28)
        p.label(-1, t, x + 32, 22, 110, 18)
        p.button(guide, ("", ""), x + 146, 17, 20, 22)
    p.group(("日常メンテナンス", "Daily maintenance"), 3, 52, 554, 48)
    cmd(p, COL[0], 73, 13607, T_CAP, 13608, due=13606)
    cmd(p, COL[1], 73, 13610, T_CLN, 13611, True)
    cmd(p, COL[2], 73, 13613, T_NOZ, 13614)
    cmd(p, COL[3], 73, 13623, T_CLN_HARD, 13624, True)
    p.group(("メンテナンス", "Maintenance"), 3, 105, 554, 150)
    rows = [(13615, T_SVC, 13616, True), (13617, T_WASH, 13618, True), (13619, T_FILL, 13620, True),
            (13621, ("ヘッド高さ調整", "Head height adjustment"), 13622, False), (13625, T_FILCAP, 13626, True),
            (13627, T_CHKHED, 13628, False), (13629, T_RMV, 13630, True), (13701, T_CAPCL, None, False)]
    if mainte:
        rows += [(13631, ("インク充填(ヘッドまで)", "Ink fill up to the head"), 13632, True),
                 (13645, T_CAPOPEN, 13647, True), (13646, T_CAPCLOSE, 13648, True), (13650, T_NOZCHK, 13651, True)]
    for i, (cid, t, g, gh) in enumerate(rows):
        cmd(p, COL[i % 4], 118 + 34 * (i // 4), cid, t, g, gh)
    p.button(13702, ("", ""), 530, 230, 20, 20, "NOT WS_VISIBLE | WS_DISABLED")
    p.group(("消耗品交換", "Consumables"), 3, 260, 554, 60)
    cmd(p, COL[0], 285, 13634, T_BLADE, 13635, due=13633)
    cmd(p, COL[1], 285, 13637, T_LIQ, 13638, due=13636)
    cmd(p, COL[2], 285, 13640, T_SPONGE, 13641, due=13639)


def mainte_xq(rid, mainte, layout):
    """layout: 'old' (XQ, XQ2 without a feature level), 'new' or 'xq3'."""
    p = page(rid, str(rid), f"XQ maintenance page ({layout} layout), {'maintenance' if mainte else 'detail'} panel")
    if layout == "old":
        p.group(("日常点検", "Daily checks"), 3, 3, 554, 76)
        checks = [(11430, 11406, ("廃インクボトル", "Waste-ink bottle")), (11431, 11407, ("ワイパーブレード", "Wiper blade")),
                  (11432, 11408, ("ワイプ洗浄液", "Wipe cleaning liquid")), (11457, 11454, ("吐出液", "Spit liquid")),
                  (11458, 11455, ("ヘッド", "Head")), (11459, 11456, ("メディアエッジガード", "Media edge guard"))]
        for i, (pic, guide, t) in enumerate(checks):
            x, y = 8 + 183 * (i % 3), 14 + 32 * (i // 3)
            p.picture(pic, x, y, 28, 28)
            p.label(-1, t, x + 32, y + 10, 110, 10)
            p.button(guide, ("", ""), x + 146, y + 3, 20, 22)
        top = 84
    else:
        p.group(("ジョブ前後メンテナンス", "Job-start and job-end maintenance"), 3, 3, 360, 76)
        p.picture(13750, 8, 14, 40, 40)
        p.center(11467, ("", ""), 52, 14, 100, 10)
        p.button(13734, ("ジョブ前\nメンテナンス", "Job-start\nmaintenance"), 52, 26, 100, 26, "BS_MULTILINE")
        p.label(13735, ("プリント前に実施します", "Before printing"), 52, 56, 100, 18)
        p.picture(13751, 180, 14, 40, 40)
        p.center(11468, ("", ""), 224, 14, 100, 10)
        p.button(13736, ("ジョブ後\nメンテナンス", "Job-end\nmaintenance"), 224, 26, 100, 26, "BS_MULTILINE")
        p.label(13737, ("プリント後に実施します", "After printing"), 224, 56, 100, 18)
        p.group(("メンテナンス診断", "Maintenance diagnosis"), 368, 3, 189, 76)
        p.picture(13740, 374, 14, 40, 40)
        p.label(10510, ("スコア", "Score"), 420, 18, 40, 9)
        p.value(11490, 462, 18, 30, 9, True)
        p.label(13730, ("点", "pts"), 494, 18, 20, 9)
        p.label(13733, ("今月", "This month"), 420, 34, 41, 9)
        p.value(11492, 462, 34, 30, 9, True)
        p.label(13732, ("点", "pts"), 494, 34, 20, 9)
        p.label(10493, ("スコアが低いほど点検が必要です", "A low score asks for care"), 374, 58, 178, 16)
        top = 84
    p.group(("日常メンテナンス", "Daily maintenance"), 3, top, 554, 50)
    y = top + 22
    cmd(p, COL[0], y, 13607, T_CAP, 13608, due=13606)
    cmd(p, COL[1], y, 13610, T_CLN, 13611, True, due=13752 if layout == "xq3" else None)
    cmd(p, COL[2], y, 13613, T_NOZ, 13614)
    cmd(p, COL[3], y, 13623, T_CLN_HARD, 13624, True)
    top += 55
    p.group(("メンテナンス", "Maintenance"), 3, top, 554, 120)
    rows = [(13615, T_SVC, 13616), (13617, T_WASH, 13618), (13619, T_FILL, 13620),
            (13703, ("インクパックから充填", "Ink charge from the pack"), 13704), (13625, T_FILCAP, 13626),
            (13627, T_CHKHED, None)]
    if layout != "xq3":
        rows.append((13701, T_CAPCL, 13702))
    if layout == "old":
        rows.append((13705, ("サービス用\nヘッドクリーニング", "Head cleaning\nfor service"), 13706))
    else:
        rows.append((13739, ("シートマウント\nクリーニング", "Sheet-mount\ncleaning"), None))
    if mainte:
        rows += [(13629, T_RMV, 13630), (13650, T_NOZCHK, 13651)]
    if mainte and layout == "xq3":
        rows += [(13681, T_CAPOPEN, None), (13682, T_CAPCLOSE, None), (13685, ("シワセンサーチェック", "Wrinkle-sensor check"), None)]
    for i, (cid, t, g) in enumerate(rows):
        cmd(p, COL[i % 4], top + 14 + 30 * (i // 4), cid, t, g, True)
    top += 125
    if mainte:
        p.group(("キャリッジ移動", "Carriage move"), 3, top, 274, 40)
        p.combo(13708, 8, top + 16, 120)
        p.button(13707, ("移動", "Move"), 136, top + 13, 100, 20)
    if layout == "xq3":
        p.group(("消耗品交換", "Consumables"), 282, top, 275, 60)
        cmd(p, 290, top + 28, 13634, T_BLADE, 13635, due=13633)
        cmd(p, 420, top + 28, 13637, T_LIQ, 13638, due=13636, w=110)
        p.button(11464, ("プリンターの使い方", "Printer usage"), 8, 340, 130, 24)
        p.picture(10525, 142, 338, 28, 28)
        p.label(13771, ("使い方マニュアルを開きます", "Opens the usage manual"), 174, 348, 150, 10)


def mainte_zw(rid, mainte):
    p = page(rid, str(rid), f"ZW maintenance page, {'maintenance' if mainte else 'detail'} panel")
    p.group(("日常メンテナンス", "Daily maintenance"), 3, 3, 270, 76)
    p.picture(13750, 8, 14, 40, 40)
    p.center(11467, ("", ""), 52, 14, 100, 10)
    p.button(10517, ("ジョブ前\nメンテナンス", "Job-start\nmaintenance"), 52, 26, 100, 26, "BS_MULTILINE")
    p.button(13734, ("", ""), 154, 26, 20, 26)
    p.group(("メンテナンス率", "Maintenance rate"), 278, 3, 140, 76)
    p.picture(13740, 284, 14, 40, 40)
    p.label(10493, ("メンテナンス率", "Rate"), 328, 18, 60, 9)
    p.value(11490, 328, 32, 30, 9, True)
    p.label(13732, ("%", "%"), 360, 32, 10, 9)
    p.label(13730, ("実施状況の目安です", "How well kept"), 284, 58, 128, 16)
    p.button(11464, ("プリンターの\n使い方", "Printer\nusage"), 424, 10, 80, 30, "BS_MULTILINE")
    p.picture(10525, 508, 10, 28, 28)
    p.label(13771, ("使い方マニュアル", "Usage manual"), 424, 46, 128, 10)
    p.group(("目的別メンテナンス", "Maintenance by purpose"), 3, 84, 554, 120)
    cmd(p, COL[0], 108, 13610, T_CLN, 13611, due=13752)
    p.center(13753, ("", ""), COL[0], 132, 100, 10)
    cmd(p, COL[1], 108, 13623, T_CLN_HARD)
    cmd(p, COL[2], 108, 13613, T_NOZ, 13614)
    cmd(p, COL[3], 108, 13205, ("オートノズル\nマップ", "Automatic\nnozzle map"), 13773)
    cmd(p, COL[0], 168, 13764, ("シートマウント\nクリーニング", "Sheet-mount\ncleaning"), 13765, due=13768)
    cmd(p, COL[1], 168, 13774, ("除電器\nクリーニング", "Ionizer\ncleaning"), 13775)
    p.button(13754, ("ヘッドメンテナンス", "Head maintenance"), COL[2], 168, 100, 22)
    if mainte:
        p.button(13759, ("その他のメンテナンス", "Other maintenance"), COL[3], 168, 100, 22)
    p.group(("消耗品交換", "Consumables"), 3, 209, 554, 60)
    cmd(p, COL[0], 234, 13634, T_BLADE, 13635, due=13633)
    cmd(p, COL[1], 234, 13637, T_LIQ, 13638, due=13636)
    cmd(p, COL[2], 234, 13640, T_SPONGE, 13641, due=13639)
    p.button(13713, ("メンテナンス履歴", "Maintenance history"), 8, 280, 120, 22)


# ---- head maintenance pages ----------------------------------------------------------------------
def head_common_buttons(p, mainte, xq):
    p.button(14466, T_NOZ, 8, 8, 100, 22)
    p.button(14467, ("", ""), 110, 8, 20, 22, HIDDEN if xq else "")
    if xq:
        p.button(14560, ("ヘッド交換チェック", "Head replacement check"), 140, 8, 100, 22)
    if mainte:
        p.button(14436, ("ヘッド交換開始", "Start head replacement"), 250, 8, 100, 22)
        p.button(14437, ("", ""), 352, 8, 20, 22, HIDDEN)
        p.button(14435, T_NOZCHK, 380, 8, 100, 22)
        p.button(14464, ("", ""), 482, 8, 20, 22, HIDDEN)
    p.button(14462, ("設定", "Set"), 460, 350, 90, 24)


ROWS10 = [f"{i:02d}" for i in range(1, 11)]


def head_gln(rid, mainte):
    p = page(rid, str(rid), f"GLN head maintenance page, {'maintenance' if mainte else 'detail'} panel")
    head_common_buttons(p, mainte, False)
    if mainte:
        p.button(14461, ("インク充填\n(ヘッドまで)", "Ink fill\nup to the head"), 8, 34, 100, 22, "BS_MULTILINE")
        p.button(14463, ("", ""), 110, 34, 20, 22, HIDDEN)
        p.button(14438, ("ヘッド交換チェック", "Head replacement check"), 140, 34, 100, 22)
        p.button(14465, ("", ""), 242, 34, 20, 22, HIDDEN)
    p.group(("ヘッド情報", "Head information"), 3, 62, 554, 284, 14468)
    heads = [("Y", 11110, 14454, 14403, 14407, 14404, 14408, 14406, 14410, 14476),
             ("M", 11111, 14453, 14411, 14413, 14412, 14414, 14420, 14448, 14486),
             ("C", 11112, 14452, 14415, 14417, 14416, 14418, 14422, 14446, 14496),
             ("K", 11113, 14451, 14423, 14459, 14424, 14460, 14430, 14444, 14506),
             ("Lm", 11114, 14450, 14425, 14457, 14426, 14458, 14432, 14442, 14516),
             ("Lc", 11115, 14449, 14427, 14455, 14428, 14456, 14434, 14440, 14526)]
    labels = []
    if mainte:
        labels = [("シリアル番号", "Serial number"), ("ランク電圧A", "Rank voltage A"), ("ランク電圧B", "Rank voltage B"),
                  ("オフセット電圧", "Offset voltage")]
    y0 = 76
    for i, t in enumerate(labels):
        p.label(-1, t, 8, y0 + 12 + 14 * i, 70, 9)
    ny = y0 + 12 + 14 * len(labels) + 4
    p.label(-1, ("ノズルマップ", "Nozzle map"), 8, ny, 70, 9)
    for r in range(10):
        p.label(-1, (ROWS10[r], ROWS10[r]), 60, ny + 12 + 14 * r, 16, 9)
    for c, (name, lab, serial, ra, ras, rb, rbs, off, offs, noz) in enumerate(heads):
        x = 84 + 78 * c
        p.center(lab, (name, name), x, y0, 60, 10, SUNKEN)
        if mainte:
            p.edit(serial, x, y0 + 12, 60)
            for k, (e, sp) in enumerate([(ra, ras), (rb, rbs), (off, offs)]):
                p.edit(e, x, y0 + 26 + 14 * k, 52, 11, "ES_RIGHT | WS_TABSTOP")
                p.spin(sp, x + 52, y0 + 26 + 14 * k)
        for r in range(10):
            p.edit(noz + r, x, ny + 12 + 14 * r, 40, 11, "ES_RIGHT | WS_TABSTOP")


XQ_HEADS = [("Y", 11110, 14405, 14409, 14406, 14410, 14476), ("M", 11111, 14419, 14447, 14420, 14448, 14486),
            ("C", 11112, 14421, 14445, 14422, 14446, 14496), ("K", 11113, 14429, 14443, 14430, 14444, 14506),
            ("Lm", 11114, 14431, 14441, 14432, 14442, 14516), ("Lc", 11115, 14433, 14439, 14434, 14440, 14526),
            ("Gy", 11116, 14556, 14557, 14558, 14559, 14546), ("Lg", 11117, 14472, 14473, 14474, 14475, 14536)]


def head_xq(rid, mainte):
    p = page(rid, str(rid), f"XQ head maintenance page, {'maintenance' if mainte else 'detail'} panel")
    head_common_buttons(p, mainte, True)
    p.group(("ヘッド情報", "Head information"), 3, 36, 554, 310, 14572)
    y0 = 50
    ny = y0 + 12
    if mainte:
        p.label(-1, ("オフセット電圧A", "Offset voltage A"), 8, y0 + 14, 60, 9)
        p.label(-1, ("オフセット電圧B", "Offset voltage B"), 8, y0 + 28, 60, 9)
        ny = y0 + 44
    for r in range(10):
        p.label(14562 + r, (ROWS10[r], ROWS10[r]), 48, ny + 2 + 14 * r, 16, 9)
    for c, (name, lab, oa, oas, ob, obs, noz) in enumerate(XQ_HEADS):
        x = 72 + 60 * c
        p.center(lab, (name, name), x, y0, 52, 10, SUNKEN)
        if mainte:
            p.edit(oa, x, y0 + 12, 44, 11, "ES_RIGHT | WS_TABSTOP")
            p.spin(oas, x + 44, y0 + 12)
            p.edit(ob, x, y0 + 26, 44, 11, "ES_RIGHT | WS_TABSTOP")
            p.spin(obs, x + 44, y0 + 26)
        for r in range(10):
            p.edit(noz + r, x, ny + 14 * r, 40, 11, "ES_RIGHT | WS_TABSTOP")


ZW_HEADS = [("Lc", 11115, 13277, 14433, 14439, 14434, 14440, 14526, 13207),
            ("Lm", 11114, 13278, 14431, 14441, 14432, 14442, 14516, 13217),
            ("C", 11112, 13279, 14421, 14445, 14422, 14446, 14496, 13227),
            ("Y", 11110, 13280, 14405, 14409, 14406, 14410, 14476, 13237),
            ("K", 11113, 13281, 14429, 14443, 14430, 14444, 14506, 13247),
            ("M", 11111, 13282, 14419, 14447, 14420, 14448, 14486, 13257),
            ("Gy", 11116, 13283, 14556, 14557, 14558, 14559, 14546, 13267)]


def head_zw(rid, mainte):
    p = page(rid, str(rid), f"ZW head maintenance page, {'maintenance' if mainte else 'detail'} panel")
    head_common_buttons(p, mainte, True)
    p.button(13205, ("オートノズルマップ", "Automatic nozzle map"), 140, 34, 100, 22)
    p.group(("ヘッド情報", "Head information"), 3, 60, 554, 286, 14572)
    y0 = 72
    ny = y0 + 24
    if mainte:
        p.label(-1, ("オフセット電圧A", "Offset voltage A"), 8, y0 + 26, 60, 9)
        p.label(-1, ("オフセット電圧B", "Offset voltage B"), 8, y0 + 40, 60, 9)
        ny = y0 + 56
    for r in range(10):
        p.label(14562 + r, (ROWS10[r], ROWS10[r]), 48, ny + 2 + 14 * r, 16, 9)
    for c, (name, lab, lock, oa, oas, ob, obs, noz, box) in enumerate(ZW_HEADS):
        x = 72 + 68 * c
        p.center(lab, (name, name), x, y0, 52, 10, SUNKEN)
        p.picture(lock, x + 18, y0 + 11, 12, 12)
        if mainte:
            p.edit(oa, x, y0 + 24, 44, 11, "ES_RIGHT | WS_TABSTOP")
            p.spin(oas, x + 44, y0 + 24)
            p.edit(ob, x, y0 + 38, 44, 11, "ES_RIGHT | WS_TABSTOP")
            p.spin(obs, x + 44, y0 + 38)
        for r in range(10):
            p.edit(noz + r, x, ny + 14 * r, 36, 11, "ES_RIGHT | WS_TABSTOP")
            p.check(box + r, ("", ""), x + 40, ny + 14 * r, 10, 11)


# ---- help pages ----------------------------------------------------------------------------------
def help_tiles(p, tiles, top=8):
    for i, (pic, cap, btn, t) in enumerate(tiles):
        x, y = 8 + 182 * (i % 3), top + 118 * (i // 3)
        p.picture(pic, x, y, 170, 80)
        p.center(cap, t, x, y + 84, 146, 18)
        p.button(btn, ("", ""), x + 150, y + 84, 20, 20)


def help_gln():
    p = page(12600, "12600", "GLN help page")
    help_tiles(p, [(12650, 12609, 12603, ("警告メッセージが表示された", "A warning message is shown")),
                   (12651, 12612, 12604, ("パネルが操作できない", "The panel cannot be operated")),
                   (12652, 12610, 12606, ("メディアが斜行する", "Media is fed askew")),
                   (12653, 12613, 12605, ("ヒーターが温まらない", "The heater does not warm up")),
                   (12654, 12611, 12607, ("印刷に汚れやスジがある", "Dirt or stripes on prints"))])
    p.button(12608, ("ユーザーズガイド", "User's guide"), 372, 250, 170, 30)


XQ_TILES = [(12655, 12632, 12636, ("警告メッセージが表示された", "A warning message is shown")),
            (12656, 12629, 12637, ("エラーメッセージが表示された", "An error message is shown")),
            (12657, 12628, 12639, ("メディアジャムの処置", "Clearing a media jam")),
            (12658, 12631, 12638, ("スキューが検出された", "A skew is detected")),
            (12659, 12633, 12635, ("ヒーターの設定", "Setting the heaters")),
            (12660, 12630, 12640, ("印刷中にインクが切れた", "Ink runs out while printing")),
            (12661, 12634, 12607, ("印刷に汚れやスジがある", "Dirt or stripes on prints"))]


def help_xq(rid, xq3):
    p = page(rid, str(rid), f"XQ help page{' (XQ3)' if xq3 else ''}")
    tiles = [(a, b, c, d) for a, b, c, d in XQ_TILES]
    help_tiles(p, tiles[:6], 4)
    x, y = 8, 240
    p.picture(12661, 8, 240, 170, 80)
    p.center(12634, XQ_TILES[6][3], 8, 324, 146, 18)
    p.button(12607, ("", ""), 158, 324, 20, 20)
    p.button(11410, ("", ""), 372, 250, 30, 30)
    p.label(12643, ("基本操作ガイド", "Basic operation guide"), 406, 260, 140, 10)
    p.button(11453, ("", ""), 372, 290, 30, 30)
    p.label(12642, ("応用操作ガイド", "Advanced operation guide"), 406, 300, 140, 10)
    p.button(12641, ("クイックリファレンス", "Quick reference"), 372, 330, 140, 20, HIDDEN)


def help_zw():
    p = page(12644, "12644", "ZW troubleshooting page")
    tiles = list(XQ_TILES)
    tiles[2] = (12665, 12628, 12639, XQ_TILES[2][3])
    help_tiles(p, tiles[:6], 4)
    p.picture(12661, 8, 240, 170, 80)
    p.center(12634, XQ_TILES[6][3], 8, 324, 146, 18)
    p.button(12607, ("", ""), 158, 324, 20, 20)
    p.button(11410, ("ユーザーズガイド", "User's guide"), 372, 260, 170, 30)
    p.button(12641, ("クイックリファレンス", "Quick reference"), 372, 330, 140, 20, HIDDEN)


# ---- printer information pages -------------------------------------------------------------------
def info_top(p, zw=False):
    p.picture(14161, 420, 6, 16, 16)
    p.combo(14017, 440, 6, 112)
    p.check(12796, ("解析済みメンテナンスログを表示", "Show analysed maintenance log"), 420, 24, 136)
    p.check(14179, ("保存後にフォルダーを開く", "Open the folder after saving"), 420, 36, 136)
    p.button(14018, ("ログ保存", "Save logs"), 420, 48, 64 if zw else 132, 20)
    if zw:
        p.button(38751, ("使用ログ", "Usage logs"), 488, 48, 64, 20)
        p.label(14197, ("交通信号モード", "Traffic sign mode"), 434, 72, 100, 9, HIDDEN)
        p.check(14198, ("", ""), 420, 71, 12, 10, HIDDEN)  # the box left of its text


def status_rows(p, rows, x=3, y=3, w=412, per_col=8):
    n = (len(rows) + 1) // 2 if len(rows) > per_col else len(rows)
    p.group(("プリンター状態", "Printer status"), x, y, w, 14 + 10 * n, 14162)
    for i, (cid, t) in enumerate(rows):
        cx = x + 6 + (w // 2) * (i // n)
        cy = y + 12 + 10 * (i % n)
        lid, colon = -1, -1
        if len(t) == 3:
            lid, colon, t = t
        p.label(lid, t, cx, cy, 88, 9)
        p.label(colon, (":", ":"), cx + 88, cy, 6, 9)
        p.value(cid, cx + 96, cy, w // 2 - 104, 9)
    return y + 14 + 10 * n


def columns(p, labels, x0, y, w, cw, ids_text):
    for i, (cid, name) in enumerate(zip(labels, ids_text)):
        p.center(cid, (name, name), x0 + cw * i, y, cw - 4, 10, SUNKEN)


def grid(p, row_labels, col_ids, x0, y, cw, rh=9, label_ids=None):
    """row_labels: list of (ja, en) or (label id, colon id, (ja, en)); col_ids[c][r] the value ids."""
    for r, t in enumerate(row_labels):
        if len(t) == 3:
            lid, cid, tt = t
            p.label(lid, tt, 8, y + rh * r, 74, 9)
            p.label(cid, (":", ":"), 82, y + rh * r, 6, 9)
        else:
            p.label(-1, t, 8, y + rh * r, 72, 9)
            p.label(-1, (":", ":"), 81, y + rh * r, 4, 9)
    for c, ids in enumerate(col_ids):
        for r, vid in enumerate(ids):
            if vid:
                p.value(vid, x0 + cw * c, y + rh * r, cw - 2, 9, True)  # a ten-character serial fits


GLN_STATUS = [(14003, ("デバイスID", "Device ID")), (14004, ("シリアル番号", "Serial number")),
              (14005, ("印刷距離1", "Print distance 1")), (14006, ("印刷距離2", "Print distance 2")),
              (14007, ("USBスピード", "USB speed")), (14008, ("日常メンテ実施率", "Daily maintenance rate")),
              (14009, ("Boot Ver", "Boot Ver")), (14010, ("F/W Ver", "F/W Ver")), (14011, ("LEE Ver", "LEE Ver")),
              (14012, ("LEC Ver", "LEC Ver")), (14013, ("BTC Ver", "BTC Ver")), (14014, ("ATG Ver", "ATG Ver")),
              (14015, ("RSM Ver", "RSM Ver")), (14016, ("PTG Ver", "PTG Ver"))]
# Columns Lc, Lm, K, C, M, Y: (name, ink label, head label, type, cap, used, date, serial, rankA, rankB, offset,
# dots, jam, nozzle)
GLN_COLS = [("Lc", 11115, 11123, 14019, 14020, 14021, 14022, 14067, 14043, 14049, 14061, 14073, 14079, 14085),
            ("Lm", 11114, 11122, 14023, 14024, 14025, 14026, 14068, 14044, 14050, 14062, 14074, 14080, 14095),
            ("K", 11113, 11121, 14027, 14028, 14029, 14030, 14069, 14045, 14051, 14063, 14075, 14081, 14105),
            ("C", 11112, 11120, 14031, 14032, 14033, 14034, 14070, 14046, 14052, 14064, 14076, 14082, 14115),
            ("M", 11111, 11119, 14035, 14036, 14037, 14038, 14071, 14047, 14053, 14065, 14077, 14083, 14125),
            ("Y", 11110, 11118, 14039, 14040, 14041, 14042, 14072, 14048, 14054, 14066, 14078, 14084, 14135)]
T_TYPE, T_CAPY, T_USED, T_DATE = ("種類", "Type"), ("容量", "Capacity"), ("使用量", "Used"), ("製造日", "Manufactured")
T_SERIAL, T_RA, T_RB = ("シリアル番号", "Serial number"), ("ランク電圧A", "Rank voltage A"), ("ランク電圧B", "Rank voltage B")
T_DOTS, T_JAM = ("ドットカウンタ", "Dot counter"), ("ジャムカウンタ", "Jam counter")


def info_gln(rid, mainte):
    p = page(rid, str(rid), f"GLN printer information page, {'maintenance' if mainte else 'detail'} panel")
    info_top(p)
    y = status_rows(p, GLN_STATUS) + 4
    cw, x0 = 76, 90
    if mainte:
        p.group(("インクカートリッジ情報", "Ink cartridge information"), 3, y, 554, 60, 14163)
        columns(p, [c[1] for c in GLN_COLS], x0, y + 10, 554, cw, [c[0] for c in GLN_COLS])
        grid(p, [T_TYPE, T_CAPY, T_USED, T_DATE], [c[3:7] for c in GLN_COLS], x0, y + 22, cw)
        y += 64
    rows = [T_SERIAL, T_RA, T_RB, ("オフセット電圧", "Offset voltage")] + ([T_DOTS] if mainte else []) + [T_JAM]
    rows += [(f"ノズルマップ{r}", f"Nozzle map {r}") for r in ROWS10]
    p.group(("ヘッド情報", "Head information"), 3, y, 554, 376 - y, 14164)
    columns(p, [c[2] for c in GLN_COLS], x0, y + 10, 554, cw, [c[0] for c in GLN_COLS])
    vals = []
    for c in GLN_COLS:
        v = [c[7], c[8], c[9], c[10]] + ([c[11]] if mainte else []) + [c[12]] + [c[13] + r for r in range(10)]
        vals.append(v)
    grid(p, rows, vals, x0, y + 22, cw, 8 if mainte else 9)


XQ_STATUS = [(14009, ("Boot Ver", "Boot Ver")), (14010, ("F/W Ver", "F/W Ver")), (14003, ("デバイスID", "Device ID")),
             (14004, ("シリアル番号", "Serial number")), (14005, ("印刷距離1", "Print distance 1")),
             (14180, (14181, 14182, ("印刷距離2", "Print distance 2"))), (14007, ("USBスピード", "USB speed")),
             (14175, ("IPB Ver", "IPB Ver")), (14176, ("HCB Ver", "HCB Ver")), (14177, ("ACT Ver", "ACT Ver")),
             (14013, ("BTC Ver", "BTC Ver")), (14014, ("ATG Ver", "ATG Ver")), (14015, ("RSM Ver", "RSM Ver")),
             (14016, ("PTG Ver", "PTG Ver")), (14178, ("ABC Ver", "ABC Ver"))]
# Table rows Y, M, C, K, Lm, Lc, Gy, Lg (label = 11110 + r / 11118 + r); columns from left Lg, M, Lc, K, Gy, C, Lm, Y.
XQ_ROWS = {
    "Y": (0, 14040, 14041, 14042, 14072, 12846, 12854, 12862, 12910, 14048, 14054, 14060, 14066, 14078, 14084, 12898, 14135),
    "M": (1, 14036, 14037, 14038, 14071, 12847, 12855, 12863, 12904, 14047, 14053, 14059, 14065, 14077, 14083, 12900, 14125),
    "C": (2, 14032, 14033, 14034, 14070, 12848, 12856, 12864, 12908, 14046, 14052, 14058, 14064, 14076, 14082, 12897, 14115),
    "K": (3, 14028, 14029, 14030, 14069, 12849, 12857, 12865, 12906, 14045, 14051, 14057, 14063, 14075, 14081, 12899, 14105),
    "Lm": (4, 14024, 14025, 14026, 14068, 12850, 12858, 12866, 12909, 14044, 14050, 14056, 14062, 14074, 14080, 12896, 14095),
    "Lc": (5, 14020, 14021, 14022, 14067, 12851, 12859, 12867, 12905, 14043, 14049, 14055, 14061, 14073, 14079, 12895, 14085),
    "Gy": (6, 12805, 12806, 12807, 12820, 12852, 12860, 12868, 12907, 12812, 12814, 12816, 12818, 12822, 12824, 12901, 12826),
    "Lg": (7, 12809, 12810, 12811, 12821, 12853, 12861, 12869, 12903, 12813, 12815, 12817, 12819, 12823, 12825, 12911, 12836),
}
XQ_ORDER = ["Lg", "M", "Lc", "K", "Gy", "C", "Lm", "Y"]


def info_xq(rid, kind):
    """kind: 'status' (12794), 'nozzles' (12793), 'full' (12870), 'full_nozzles' (14174), 'full_more' (14145)."""
    mainte = kind.startswith("full")
    p = page(rid, str(rid), f"XQ printer information page ({kind})")
    info_top(p)
    y = status_rows(p, XQ_STATUS) + 4
    if kind == "status":
        return
    cw, x0 = 58, 86  # the last column keeps clear of the frame and the window edge
    cols = [XQ_ROWS[n] for n in XQ_ORDER]
    if mainte:
        p.group(("インクカートリッジ情報", "Ink cartridge information"), 3, y, 554, 50, 14163)
        columns(p, [11110 + c[0] for c in cols], x0, y + 10, 554, cw, XQ_ORDER)
        grid(p, [T_CAPY, T_USED, T_DATE], [c[1:4] for c in cols], x0, y + 22, cw, 8)
        y += 52
    p.group(("ヘッド情報", "Head information"), 3, y, 554, 376 - y, 14164)
    columns(p, [11118 + c[0] for c in cols], x0, y + 10, 554, cw, XQ_ORDER)
    if not mainte:
        grid(p, [(f"ノズルマップ{r}", f"Nozzle map {r}") for r in ROWS10], [[c[16] + r for r in range(10)] for c in cols],
             x0, y + 22, cw)
        return
    rows = [T_SERIAL, ("製造日", "Manufactured"), ("使用開始日", "Start of use"), ("色履歴1", "Colour history 1"),
            ("色履歴2", "Colour history 2"), T_RA, T_RB, ("オフセット電圧A", "Offset voltage A"),
            ("オフセット電圧B", "Offset voltage B"), T_DOTS, (14183, 14184, T_JAM)]
    vals = [[c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14]] for c in cols]
    if kind == "full":
        rows.append((14146, 14147, ("ヘッドタイプ", "Head type")))
        for v, c in zip(vals, cols):
            v.append(c[15])
    if kind == "full_nozzles":
        rows += [(f"ノズルマップ{r}", f"Nozzle map {r}") for r in ROWS10]
        for v, c in zip(vals, cols):
            v += [c[16] + r for r in range(10)]
    grid(p, rows, vals, x0, y + 22, cw, 8)
    if kind == "full_more":
        p.button(12871, ("さらに見る", "See more"), 460, 350, 90, 20)


ZW_STATUS = [(12894, ("インクシステム", "Ink system")), (14009, ("Boot Ver", "Boot Ver")), (14010, ("F/W Ver", "F/W Ver")),
             (14003, ("デバイスID", "Device ID")), (14004, ("シリアル番号", "Serial number")),
             (14005, ("印刷距離1", "Print distance 1")), (14006, ("印刷距離2", "Print distance 2")),
             (14007, ("USBスピード", "USB speed")), (14175, ("IPB Ver", "IPB Ver")), (14176, ("HCB Ver", "HCB Ver")),
             (14177, ("ACT Ver", "ACT Ver")), (14013, ("BTC Ver", "BTC Ver")), (14014, ("ATG Ver", "ATG Ver")),
             (14015, ("RSM Ver", "RSM Ver")), (14016, ("PTG Ver", "PTG Ver")), (14178, ("ABC Ver", "ABC Ver"))]
# Rows Lc, Lm, C, Y, K, M, Gy: (name, capacity, used, date, total ink, pump, serial, head date, start, history, rankA,
# rankB, offA, offB, dots, jams, nozzle, lock marks, labels of the three sets)
ZW_COLS = [("Lc", 14020, 14021, 14022, 12872, 12873, 14067, 12851, 12859, 12867, 14043, 14049, 14055, 14061, 14073, 14079, 14085, 12912, 11115),
           ("Lm", 14024, 14025, 14026, 12874, 12875, 14068, 12850, 12858, 12866, 14044, 14050, 14056, 14062, 14074, 14080, 14095, 12922, 11114),
           ("C", 14032, 14033, 14034, 12876, 12877, 14070, 12848, 12856, 12864, 14046, 14052, 14058, 14064, 14076, 14082, 14115, 12932, 11112),
           ("Y", 14040, 14041, 14042, 12878, 12879, 14072, 12846, 12854, 12862, 14048, 14054, 14060, 14066, 14078, 14084, 14135, 12942, 11110),
           ("K", 14028, 14029, 14030, 12880, 12881, 14069, 12849, 12857, 12865, 14045, 14051, 14057, 14063, 14075, 14081, 14105, 12952, 11113),
           ("M", 14036, 14037, 14038, 12882, 12883, 14071, 12847, 12855, 12863, 14047, 14053, 14059, 14065, 14077, 14083, 14125, 12962, 11111),
           ("Gy", 12805, 12806, 12807, 12884, 12885, 12820, 12852, 12860, 12868, 12812, 12814, 12816, 12818, 12822, 12824, 12826, 12972, 11116)]


def info_zw(rid, mainte):
    p = page(rid, str(rid), f"ZW printer information page, {'maintenance' if mainte else 'detail'} panel")
    info_top(p, True)
    y = status_rows(p, ZW_STATUS) + 4
    cw, x0 = 64, 90
    names = [c[0] for c in ZW_COLS]
    top = y
    p.group(("インクカートリッジ情報", "Ink cartridge information"), 3, y, 554, 50 if mainte else 32, 14163)
    columns(p, [c[18] for c in ZW_COLS], x0, y + 10, 554, cw, names)
    if mainte:
        grid(p, [(14185, 14186, T_CAPY), (14187, 14188, T_USED), (14189, 14190, T_DATE)], [c[1:4] for c in ZW_COLS],
             x0, y + 22, cw, 8)
    else:
        grid(p, [(14189, 14190, T_DATE)], [[c[3]] for c in ZW_COLS], x0, y + 22, cw, 8)
    p.group(("拡張インク情報", "Extended ink information"), 3, top, 554, 32, 14193)
    p.label(14194, ("使用可能インク量", "Available ink amount"), 8, top + 14, 80, 9)
    p.label(14195, (":", ":"), 90, top + 14, 6, 9)
    p.value(14192, 98, top + 14, 80, 9)
    y += (52 if mainte else 34)
    if mainte:
        p.group(("インク情報", "Ink information"), 3, y, 554, 40)
        columns(p, [c[18] + 8 for c in ZW_COLS], x0, y + 10, 554, cw, names)
        grid(p, [("総インク使用量", "Total ink used"), (12902, -1, ("供給ポンプ回転数", "Supply pump turns"))],
             [[c[4], c[5]] for c in ZW_COLS], x0, y + 22, cw, 8)
        y += 42
        p.group(("ヘッド情報", "Head information"), 3, y, 554, 376 - y, 12886)
        columns(p, [c[18] + 16 for c in ZW_COLS], x0, y + 10, 554, cw, names)
        rows = [T_SERIAL, ("製造日", "Manufactured"), ("使用開始日", "Start of use"), ("色履歴", "Colour history"), T_RA, T_RB,
                ("オフセット電圧A", "Offset voltage A"), ("オフセット電圧B", "Offset voltage B"), T_DOTS, T_JAM]
        grid(p, rows, [list(c[6:16]) for c in ZW_COLS], x0, y + 22, cw, 8)
        # the Gy column's separators stand empty: a dash there read as part of the value beside it
        p.label(12888, ("", ""), x0 + cw * 6 + cw - 4, y + 22 + 8 * 6, 4, 8)
        p.label(12889, ("", ""), x0 + cw * 6 + cw - 4, y + 22 + 8 * 7, 4, 8)
        p.button(12871, ("さらに見る", "See more"), 460, 356, 90, 18)
        return
    p.group(("ヘッド情報", "Head information"), 3, y, 554, 376 - y, 14164)
    columns(p, [c[18] + 8 for c in ZW_COLS], x0, y + 10, 554, cw, names)
    for c, col in enumerate(ZW_COLS):
        p.picture(13277 + c, x0 + cw * c + 2, y + 22, 10, 10)
    grid(p, [(f"ノズルマップ{r}", f"Nozzle map {r}") for r in ROWS10], [[c[16] + r for r in range(10)] for c in ZW_COLS],
         x0, y + 34, cw, 9)
    for c, col in enumerate(ZW_COLS):
        for r in range(10):
            p.value(col[17] + r, x0 + cw * c, y + 34 + 9 * r, 8, 9)


# ---- settings page -------------------------------------------------------------------------------
def settings():
    p = page(14900, "14900", "settings page")
    p.group(("言語", "Language"), 3, 3, 270, 44)
    p.combo(14908, 8, 15, 150)
    p.label(-1, ("変更はプログラムの再起動後に有効になります", "The change takes effect at the next start"), 8, 32, 260, 9)
    p.group(("ニックネーム", "Nickname"), 3, 50, 270, 30)
    p.edit(14907, 8, 62, 190)
    p.button(14906, ("SET", "SET"), 204, 61, 60, 13)
    p.group(("日付表示", "Date display"), 3, 83, 270, 30, 14944)
    p.label(14943, ("日付の形式", "Date format"), 8, 97, 60, 9)
    p.combo(14927, 70, 95, 150)
    p.group(("ヒータータイマー", "Heater timer"), 3, 116, 270, 30)
    p.check(14966, ("ヒータータイマーを使う", "Use the heater timer"), 8, 130, 150)
    p.button(14962, ("設定", "Settings"), 180, 126, 84, 16)
    p.group(("保存フォルダー", "Save folder"), 3, 149, 270, 76, 14162)
    p.edit(14903, 8, 162, 256, 11, "ES_AUTOHSCROLL | ES_READONLY")
    p.button(14926, ("変更", "Change"), 8, 178, 80, 16)
    p.button(14913, ("メディアフォルダーを開く", "Open the media folder"), 92, 178, 84, 16)
    p.button(14914, ("ログフォルダーを開く", "Open the log folder"), 180, 178, 84, 16)
    p.button(14905, ("ユーザーズガイド", "User's guide"), 8, 200, 120, 20)
    p.button(14970, ("ライセンス", "Licence"), 144, 200, 120, 20)
    p.group(("通知", "Notification"), 280, 3, 277, 260)
    p.group(("大型パネル", "Large panel"), 286, 14, 265, 58, 14969)
    p.check(14968, ("エラー・警告時に前面に表示", "Bring to the front on an error or warning"), 292, 27, 200)
    p.check(14954, ("起動時に表示", "Show when the program starts"), 292, 41, 200)
    p.button(14967, ("大型パネルを開く", "Open the large panel"), 292, 54, 120, 14)
    p.group(("サウンド", "Sound"), 286, 75, 265, 80, 14950)
    p.check(14909, ("印刷終了", "Print end"), 292, 88, 120)
    # the box left of its text, as every other option; the label stays before it for its name
    p.label(14924, ("クリーニング終了", "Cleaning end"), 434, 88, 80, 9)
    p.check(14910, ("", ""), 420, 87, 12)
    p.check(14912, ("エラー", "Error"), 292, 102, 120)
    p.check(14911, ("警告", "Warning"), 292, 116, 120)
    p.button(14919, ("サウンド設定", "Sound settings"), 292, 134, 120, 16)
    p.group(("メール通知", "Mail notification"), 286, 158, 265, 100, 14164)
    p.check(14952, ("印刷終了", "Print end"), 292, 171, 120)
    p.label(14928, ("進捗", "Progress"), 434, 171, 80, 9)
    p.check(14921, ("", ""), 420, 170, 12)
    p.label(14925, ("クリーニング終了", "Cleaning end"), 434, 185, 80, 9)
    p.check(14920, ("", ""), 420, 184, 12)
    p.check(14922, ("エラー", "Error"), 292, 185, 120)
    p.check(14923, ("警告", "Warning"), 292, 199, 120)
    p.button(14953, ("メール設定", "Mail settings"), 292, 236, 120, 16)


# ---- texts ---------------------------------------------------------------------------------------
def texts():
    s(13657, "%d日後", "In %d days")
    s(13658, "取得できません", "Not obtained")
    s(13677, "次回実施時期の取得に失敗しました。", "Failed to obtain the next execution time.")
    for i in (13678, 13679, 13680):
        s(i, "次回交換時期の取得に失敗しました。", "Failed to obtain the next replacement time.")
    s(13709, "ホーム", "Home")
    s(13710, "ワイプ", "Wipe")
    s(13711, "メンテナンスエリア", "Maintenance area")
    s(13712, "プラテン", "Platen")
    s(14625, "リスト外の値が選択されています。", "A value outside the list is selected.")
    s(14469, "ヘッド情報の取得に失敗しました。", "Failed to obtain the head information.")
    s(14470, "ヘッド情報の設定に失敗しました。", "Failed to set the head information.")
    s(16014, "交換するヘッドの情報を入力しましたか？", "Have you entered the information of the head to be replaced?")
    s(14165, "インク", "Ink")
    s(14166, "CL", "CL")
    s(14167, "SL", "SL")
    s(14168, "プリンター装置情報の取得に失敗しました。", "Failed to obtain the printer device information.")
    s(14169, "インク履歴の取得に失敗しました。", "Failed to obtain the ink history.")
    s(14170, "インクカートリッジ情報の取得に失敗しました。", "Failed to obtain the ink cartridge information.")
    s(14171, "ヘッド情報の取得に失敗しました。", "Failed to obtain the head information.")
    s(14172, "インクの種類が不正です。", "The ink type is invalid.")
    s(14173, "USBスピードが不正です。", "The USB speed is invalid.")
    s(14191, "現在情報の取得に失敗しました。", "Failed to obtain the current information.")
    s(12893, "インクシステム情報が不正です。", "The ink system information is invalid.")
    s(14196, "供給ポンプ稼働時間", "Supply pump time")
    s(16009, "Full Speed", "Full Speed")
    s(16010, "High Speed", "High Speed")
    s(16084, "インクシステム1", "Ink system 1")
    s(16085, "インクシステム2", "Ink system 2")
    s(12646, "印刷中にリザーバーへインクを補充する", "Refilling ink into the reservoir while printing")
    s(14930, "English", "English")
    s(14937, "English (ロシア語PDFマニュアル)", "English (Russian PDF manuals)")
    s(14931, "日本語", "Japanese")
    s(14932, "Français", "French")
    s(14933, "Italiano", "Italian")
    s(14934, "Deutsch", "German")
    s(14935, "Español", "Spanish")
    s(14936, "Português", "Portuguese")
    s(14938, "プリンターの設定に従う", "Follow the printer's setting")
    s(14939, "YYYY/MM/DD", "YYYY/MM/DD")
    s(14940, "MM/DD/YYYY", "MM/DD/YYYY")
    s(14941, "DD/MM/YYYY", "DD/MM/YYYY")
    s(14942, "プリンターの設定に従う", "Follow the printer's setting")
    s(14945, "ニックネームの登録に失敗しました。", "Registering the nickname failed.")
    s(16048, "Orvant_UG_JP_07.pdf", "Orvant_UG_EN_07.pdf")
    s(21000, "このガイダンスにはまだデータがありません。", "This guidance has no data yet.")
    pdfs = {16033: "KT-1600_TS1", 16034: "KT-1600_TS2", 16035: "KT-1600_TS3", 16036: "KT-1600_TS4",
            16037: "KT-1600_TS5", 16058: "KT-1600_TS1_E", 16059: "KT-1600_TS2_E", 16060: "KT-1600_TS3_E",
            16061: "KT-1600_TS4_E", 16062: "KT-1600_TS5_E", 16041: "KT-4100_TS_JAM", 16042: "KT-4100_TS_ERR",
            16043: "KT-4100_TS_INK", 16044: "KT-4100_TS_SKEW", 16045: "KT-4100_TS_WARN", 16046: "KT-4100_TS_HEATER",
            16047: "KT-4100_TS_PRINT", 16050: "KT-4300-2x_QR", 16051: "KT-4100-2x_QR", 16052: "KT-4300_QR",
            16053: "KT-4100_QR", 16088: "KT-4100-22_TS_HEATER", 16089: "KT-4100-22_TS_WARN",
            16090: "KT-4100-22_TS_ERR", 16091: "KT-4100-22_TS_SKEW", 16092: "KT-4100-22_TS_JAM",
            16093: "KT-4100-22_TS_INK", 16094: "KT-4100-22_TS_PRINT", 16067: "KT-2200_TS_JAM",
            16068: "KT-2200_TS_ERR", 16069: "KT-2200_TS_INK", 16070: "KT-2200_TS_SKEW", 16071: "KT-2200_TS_WARN",
            16072: "KT-2200_TS_HEATER", 16073: "KT-2200_TS_PRINT", 16077: "KT-2200_QR", 16079: "KT-2200_TS_INK2",
            16327: "KT-2200_M2", 16329: "KT-2200_M3", 16330: "KT-2200_M4", 16331: "KT-2200_M5", 16332: "KT-2200_M6",
            16345: "KT-2200_M7", 16382: "KT-2200_M8", 16383: "KT-2200_M9"}
    for rid, base in pdfs.items():
        s(rid, f"{base}_J_01.pdf", f"{base}_E_01.pdf")


# ---- pictures ------------------------------------------------------------------------------------
def svg(w, h, role, body, back=None):
    bg = f'<rect width="{w}" height="{h}" fill="{back}"/>' if back else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<title>{role}</title>{bg}{body}</svg>\n")


def picture(name, rid, kind, w, h, role, body, back=None):
    fname = f"{name.lower()}.svg"
    with open(os.path.join(IMG, fname), "w", encoding="utf-8") as f:
        f.write(svg(w, h, role, body, back))
    PICTURES.append((name, rid, kind, fname, role))


def caption(x, y, t, size=9, fill="#303030"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" font-weight="bold" fill="{fill}" '
            f'text-anchor="middle">{t}</text>')


PRINTER = ('<rect x="20" y="30" width="120" height="34" rx="4" fill="#D8D8D8" stroke="#505050"/>'
           '<rect x="30" y="64" width="8" height="40" fill="#707070"/><rect x="122" y="64" width="8" height="40" fill="#707070"/>'
           '<rect x="40" y="38" width="60" height="6" fill="#404040"/>')


def pictures():
    def tile(name, rid, role, mark):
        picture(name, rid, "BITMAP", 170, 110, role, PRINTER + mark, "#FFFFFF")
    warn = '<path d="M120 70 l14 24 h-28 Z" fill="#FFC107" stroke="#705000"/>' + caption(120, 90, "!", 14)
    err = '<circle cx="120" cy="84" r="13" fill="#E53935"/>' + caption(120, 89, "×", 14, "#FFFFFF")
    jam = '<path d="M40 64 q20 30 40 0 q20 -30 40 0" stroke="#2F6FD0" stroke-width="4" fill="none"/>'
    skew = '<path d="M45 100 L115 70" stroke="#2F6FD0" stroke-width="6"/>'
    heat = ('<path d="M60 100 q5 -10 0 -20 q-5 -10 0 -20 M80 100 q5 -10 0 -20 q-5 -10 0 -20 M100 100 q5 -10 0 -20 '
            'q-5 -10 0 -20" stroke="#E53935" stroke-width="3" fill="none"/>')
    ink = '<path d="M120 70 q12 16 0 24 q-12 -8 0 -24 Z" fill="#2F6FD0"/><path d="M108 98 h24" stroke="#E53935" stroke-width="3"/>'
    stripes = ('<rect x="40" y="72" width="80" height="30" fill="#FFFFFF" stroke="#505050"/>'
               '<path d="M40 80 h80 M40 88 h80 M40 96 h80" stroke="#9E9E9E"/>')
    panel = '<rect x="104" y="34" width="30" height="22" fill="#303030"/>' + caption(119, 49, "?", 12, "#FFEB3B")
    refill = ink.replace("#E53935", "#2E7D32")
    tile("IDB_HELP_GLN_WARNING", 12751, "help tile: a printer with a warning sign", warn)
    tile("IDB_HELP_GLN_PANEL", 12753, "help tile: the operation panel with a question mark", panel)
    tile("IDB_HELP_GLN_SKEW", 12752, "help tile: media fed askew", skew)
    tile("IDB_HELP_GLN_HEATER", 12754, "help tile: heater waves", heat)
    tile("IDB_HELP_GLN_STRIPES", 12755, "help tile: a print with stripes", stripes)
    tile("IDB_HELP_XQ_WARNING", 12625, "help tile: a printer with a warning sign", warn)
    tile("IDB_HELP_XQ_ERROR", 12622, "help tile: a printer with an error mark", err)
    tile("IDB_HELP_XQ_JAM", 12621, "help tile: a media jam", jam)
    tile("IDB_HELP_XQ_SKEW", 12624, "help tile: media fed askew", skew)
    tile("IDB_HELP_XQ_HEATER", 12626, "help tile: heater waves", heat)
    tile("IDB_HELP_XQ_INK", 12623, "help tile: an ink drop running out", ink)
    tile("IDB_HELP_XQ_STRIPES", 12627, "help tile: a print with stripes", stripes)
    tile("IDB_HELP_ZW_WARNING", 12662, "help tile: a printer with a warning sign", warn)
    tile("IDB_HELP_ZW_JAM", 12665, "help tile: a media jam", jam)
    tile("IDB_HELP_ZW_SKEW", 12663, "help tile: media fed askew", skew)
    tile("IDB_HELP_ZW_HEATER", 12664, "help tile: heater waves", heat)
    tile("IDB_HELP_ZW_REFILL", 12647, "help tile: refilling ink into the reservoir", refill)
    book = ('<rect x="6" y="4" width="16" height="20" rx="2" fill="#2F6FD0" stroke="#1E4A90"/>'
            '<path d="M9 9 h10 M9 13 h10 M9 17 h7" stroke="#FFFFFF"/>')
    picture("IDP_USAGE_ZW", 13780, "PNG", 28, 28, "printer usage manual: a blue book", book)
    picture("IDP_USAGE_XQ3", 13781, "PNG", 28, 28, "printer usage manual: a blue book", book)
    lock = ('<rect x="2" y="6" width="8" height="6" rx="1" fill="#F2C14E" stroke="#705000"/>'
            '<path d="M3.5 6 v-2 a2.5 2.5 0 0 1 5 0 v2" stroke="#705000" fill="none" stroke-width="1.2"/>')
    picture("IDP_NOZZLE_LOCK", 13206, "PNG", 12, 12, "nozzle lock: a padlock", lock)

    def face(name, rid, role, body):
        ring = '<rect x="1" y="1" width="22" height="22" fill="#F0F0F0"/>'
        picture(name, rid, "BITMAP", 24, 24, role, ring + body, "#FF00FF")
    face("IDB_BTN_COMPANION_GUIDE", 17029, "the program's user guide: a book with a question mark",
         book.replace("#2F6FD0", "#6A1B9A") + caption(14, 20, "?", 8, "#FFFFFF"))
    face("IDB_BTN_SEE_MORE", 17037, "see more: three dots",
         '<circle cx="6" cy="12" r="2.5" fill="#2F6FD0"/><circle cx="12" cy="12" r="2.5" fill="#2F6FD0"/>'
         '<circle cx="18" cy="12" r="2.5" fill="#2F6FD0"/>')
    face("IDB_BTN_LICENSE", 17056, "licence: a certificate with a seal",
         '<rect x="4" y="4" width="16" height="14" fill="#FFFFFF" stroke="#505050"/><path d="M7 8 h10 M7 11 h8" stroke="#9E9E9E"/>'
         '<circle cx="16" cy="17" r="3.5" fill="#E53935"/>')


# ---- output --------------------------------------------------------------------------------------
def known_string_ids():
    known = set()
    for f in glob.glob(os.path.join(HERE, "*.rc")):
        if os.path.basename(f).startswith("pages"):
            continue
        in_table = False
        for line in open(f, encoding="utf-8"):
            if line.startswith("STRINGTABLE"):
                in_table = True
            elif line.startswith("END"):
                in_table = False
            elif in_table:
                m = re.match(r"\s+(\d+)\s", line)
                if m:
                    known.add(int(m.group(1)))
    return known


def write():
    known = known_string_ids()
    ids = ["// Ids of the maintenance area's page templates and pictures. Written by make_pages.py."]
    for p in PAGES:
        ids.append(f"// template {p.rid}: {p.role}")
    for name, rid, kind, fname, role in PICTURES:
        ids.append(f"#define {name} {rid}")
    with open(os.path.join(HERE, "pages_ids.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(ids) + "\n")
    for lang, fname, title in (("ja", "pages.rc", "Japanese, the program's own resources"),
                               ("en", "pages_eng.rc", "English")):
        k = 0 if lang == "ja" else 1
        out = [f"// The maintenance area's pages ({title}). Written by make_pages.py.", '#include "pages_ids.h"', ""]
        out += ["STRINGTABLE", "BEGIN"]
        for rid in sorted(STRINGS):
            if rid in known:
                continue
            t = STRINGS[rid][k].replace('"', '""').replace("\n", "\\n")
            out.append(f'    {rid} "{t}"')
        out += ["END", ""]
        for name, rid, kind, f2, role in PICTURES:
            out.append(f'{name} {kind} "pages_images/{f2}"')
        out.append("")
        for p in PAGES:
            out.append(p.emit(lang))
        with open(os.path.join(HERE, fname), "w", encoding="utf-8") as f:
            f.write("\n".join(out))


if __name__ == "__main__":
    os.makedirs(IMG, exist_ok=True)
    for old in glob.glob(os.path.join(IMG, "*.svg")):
        os.remove(old)
    mainte_gln(12000, False)
    mainte_gln(13600, True)
    for rid, mainte, layout in ((12003, False, "old"), (13700, True, "old"), (12004, False, "new"), (13720, True, "new"),
                                (12006, False, "xq3"), (13778, True, "xq3")):
        mainte_xq(rid, mainte, layout)
    mainte_zw(12005, False)
    mainte_zw(13760, True)
    head_gln(13200, False)
    head_gln(14400, True)
    head_xq(13203, False)
    head_xq(14471, True)
    head_zw(13204, False)
    head_zw(14574, True)
    help_gln()
    help_xq(12620, False)
    help_xq(12648, True)
    help_zw()
    info_gln(12790, False)
    info_gln(14000, True)
    info_xq(12794, "status")
    info_xq(12793, "nozzles")
    info_xq(12870, "full")
    info_xq(14174, "full_nozzles")
    info_xq(14145, "full_more")
    info_zw(12795, False)
    info_zw(12887, True)
    settings()
    texts()
    pictures()
    write()
    print(f"{len(PAGES)} pages, {len(STRINGS)} texts, {len(PICTURES)} pictures")

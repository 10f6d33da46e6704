#!/usr/bin/env python3
"""Writes the resource scripts of the service pages (service.rc, Japanese, and service_eng.rc,
English): the page templates laid out from the row tables below and their string tables.
Run it from anywhere; it writes beside itself."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from textwidth import dlu, pixels  # noqa: E402

# Strings: id -> (Japanese, English).
S = {}


def s(i, ja, en):
    S[i] = (ja, en)


# Shared states of the actuator lists ("OFF", 16118, is the mail layer's string).
s(16119, "ON", "ON"); s(16120, "CLOSE", "CLOSE"); s(16121, "OPEN", "OPEN")
s(16122, "STOP", "STOP"); s(16123, "UP", "UP"); s(16124, "DOWN", "DOWN")
s(16216, "停止", "Stop"); s(16217, "閉", "Close"); s(16218, "開", "Open")
s(44001, "プリンターから現在の設定値を取得できなかったため、設定しません。画面を開き直してください。",
  "The printer's current values could not be read, so nothing was set. Please open the page again.")
cmp_texts = [("オフ", "Off"), ("オン", "On"), ("送り", "Feed"), ("逆送り", "Back feed"),
             ("キャップ閉", "Cap close"), ("キャップ半開", "Cap half"), ("キャップ開", "Cap open"),
             ("ポンプオン", "Pump on"), ("ワイパーオン", "Wiper on")]
for k, (ja, en) in enumerate(cmp_texts):
    s(14636 + k, ja, en)
gln_items = [0, 2, 3, 4, 5, 6, 0, 7, 8] + [0, 1] * 7
for k, c in enumerate(gln_items):
    s(14701 + k, *cmp_texts[c])
s(14730, "70-55-55", "70-55-55"); s(14731, "65-45-50", "65-45-50"); s(14732, "30°C", "30°C")
s(14733, "FAST", "FAST"); s(14734, "SLOW", "SLOW")
s(14735, "STOP (CLOSE)", "STOP (CLOSE)"); s(14736, "STOP (OPEN)", "STOP (OPEN)")
s(14737, "TO SUBTANK", "TO SUBTANK"); s(14738, "TO INKPACK", "TO INKPACK")
for k in range(2):
    s(14739 + k, f"吸引モーター{k + 1}", f"Suction motor {k + 1}")
for k in range(4):
    s(14741 + k, f"電磁弁{k + 1}", f"Solenoid {k + 1}")
for k in range(8):
    s(14745 + k, f"供給モーター{k + 1}", f"Supply motor {k + 1}")
for k in range(5):
    s(14753 + k, f"吸着ファン{k + 1}", f"Suction fan {k + 1}")
    s(14758 + k, f"乾燥ファン{k + 1}", f"Drying fan {k + 1}")
s(14763, "55-55-55", "55-55-55"); s(14764, "45-40-45", "45-40-45")
s(14765, "Red", "Red"); s(14766, "Green", "Green"); s(14767, "Blue", "Blue")
s(14787, "ワイプモーター中速", "Wipe motor medium speed"); s(14788, "ワイプモーター高速", "Wipe motor high speed")
s(14789, "ワイプモーター低速", "Wipe motor low speed"); s(14790, "吸引ポンプオン", "Suction pump on")
s(14791, "キャップ開", "Cap open"); s(14792, "キャップ閉", "Cap close")
s(14793, "ポンプ閉で停止", "Stop at pump close"); s(14794, "ポンプ開で停止", "Stop at pump open")
s(14795, "カートリッジ→サブタンク", "Cartridge to sub-tank"); s(14796, "サブタンク→カートリッジ", "Sub-tank to cartridge")
s(14799, "イオナイザー", "Ionizer"); s(14800, "追加イオナイザー", "Additional ionizer")
s(14801, "バー型イオナイザー", "Bar-type ionizer")

# Actuator rows: (label ja, label en, unit list or 0, state list, button).
ACT_GLN = [
    ("メディア送りモーター", "Media feed motor", 0, 14610, 14603),
    ("キャップモーター", "Cap motor", 0, 14612, 14604),
    ("ポンプ/ワイパーモーター", "Pump/wiper motor", 0, 14613, 14605),
    ("ファンモーター1", "Fan motor 1", 0, 14614, 14606),
    ("ファンモーター2", "Fan motor 2", 0, 14615, 14607),
    ("ファンモーター3", "Fan motor 3", 0, 14616, 14608),
    ("ファンモーター4", "Fan motor 4", 0, 14617, 14609),
    ("ヘッド冷却ファン", "Head cooling fan", 0, 14618, 14611),
    ("巻取りモーター", "Take-up motor", 0, 14619, 14621),
    ("モーター冷却ファン", "Motor cooling fan", 0, 14620, 14623),
]
ACT_XQ = [
    ("メディアヒーター", "Media heater", 0, 14656, 14646),
    ("ヘッドヒーター", "Head heater", 0, 14657, 14647),
    ("キャップモーター", "Cap motor", 0, 14612, 14604),
    ("ワイプモーター", "Wipe motor", 0, 14662, 14650),
    ("ギャップセンサーソレノイド", "Gap sensor solenoid", 0, 14665, 14652),
    ("排気ファン", "Exhaust fan", 0, 14666, 14653),
    ("ヘッド冷却ファン", "Head cooling fan", 0, 14618, 14611),
    ("インク吸引モーター", "Ink suction motor", 14658, 14659, 14648),
    ("大気開放電磁弁", "Air release solenoid", 14660, 14661, 14649),
    ("インク供給モーター", "Ink supply motor", 14663, 14664, 14651),
    ("吸着ファン", "Suction fan", 14667, 14668, 14654),
    ("メディア乾燥ファン", "Media drying fan", 14669, 14670, 14655),
    ("自動印刷調整LED", "Auto print adjustment LED", 14780, 14781, 14774),
]
ACT_ZW = [
    ("メディアヒーター", "Media heater", 0, 14656, 14646),
    ("ヘッドヒーター", "Head heater", 0, 14657, 14647),
    ("リアファン", "Rear fan", 0, 14783, 14776),
    ("キャリッジ冷却ファン", "Carriage cooling fan", 0, 14777, 14772),
    ("ミスト排気ファン", "Mist exhaust fan", 0, 14778, 14773),
    ("吸着ファン", "Suction fan", 14667, 14668, 14654),
    ("電源", "Power", 0, 14798, 14797),
    ("自動印刷調整LED", "Auto print adjustment LED", 14780, 14781, 14774),
    ("ポンプ/ワイプモーター", "Pump/wipe motor", 0, 14613, 14605),
    ("キャップモーター", "Cap motor", 0, 14612, 14604),
    ("巻取りユニットモーター", "Take-up unit motor", 0, 14619, 14621),
    ("インク供給モーター", "Ink supply motor", 14663, 14664, 14651),
    ("巻取り電磁クラッチ", "Take-up magnetic clutch", 0, 14786, 14785),
    ("大気開放電磁弁", "Air release solenoid", 14660, 14661, 14649),
    ("イオナイザー", "Ionizer", 14782, 14769, 14775),
    ("外部乾燥システム", "External drying system", 0, 14672, 14673),
]


def actuator_template(tid, rows, lang, left_rows, dryer_group=False):
    # two columns of 280: the label, the list or lists, then the button clear of them
    out = [f"{tid} DIALOGEX 0, 0, 560, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    send = "実行" if lang == 0 else "Run"
    for n, (ja, en, unit, state, button) in enumerate(rows):
        col, r = (0, n) if n < left_rows else (1, n - left_rows)
        x, y = 5 + col * 280, 8 + r * 26
        label = (ja, en)[lang]
        if dryer_group and button == 14673:
            out.append(f'    GROUPBOX "{label}", 14671, {x - 2}, {y - 8}, 272, 26')
        if unit:
            # two lists take the whole row beside the button, their name on a line above them
            out.append(f'    LTEXT "{label}", IDC_STATIC, {x}, {y - 6}, 224, 9')
            out.append(f"    COMBOBOX {unit}, {x}, {y + 4}, 104, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
            out.append(f"    COMBOBOX {state}, {x + 106}, {y + 4}, 122, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        else:
            if button != 14673:  # the drying system's group box carries its name
                out.append(f'    LTEXT "{label}", IDC_STATIC, {x}, {y + 2}, 80, 16')
            out.append(f"    COMBOBOX {state}, {x + 82}, {y}, 144, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        out.append(f'    PUSHBUTTON "{send}", {button}, {x + 230}, {y - 2}, 36, 18')
    out.append("END")
    return out


# Heater pages.
s(11826, "ヒーター情報の設定に失敗しました。", "The heater settings could not be sent.")
s(11827, "カレント情報の取得に失敗しました。", "The current information could not be read.")
s(11828, "プリンター情報の取得に失敗しました。", "The printer information could not be read.")
for k, (ja, en) in enumerate([("なし", "None"), ("30分", "30 min"), ("60分", "60 min"), ("90分", "90 min"),
                              ("120分", "120 min"), ("無制限", "Endless")]):
    s(11901 + k, ja, en)
s(11907, "印刷中のみ", "Only while printing"); s(11908, "常時", "Always")


def updown(spin, x, y):
    """The up-down control beside the edit before it."""
    return f'    CONTROL "", {spin}, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, {x}, {y}, 8, 12'


def heater_rows(lang, y0=36):
    names = [("アフター", "After"), ("プリント", "Print"), ("プレ", "Pre")]
    ids = [(11803, 11804, 11805, 11824), (11806, 11807, 11808, 11825), (11809, 11810, 11811, 11823)]
    out = []
    for n, ((ja, en), (chk, edit, spin, unit)) in enumerate(zip(names, ids)):
        y = y0 + n * 18
        out.append(f'    AUTOCHECKBOX "{(ja, en)[lang]}", {chk}, 12, {y}, 60, 12')
        out.append(f"    EDITTEXT {edit}, 76, {y}, 30, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(spin, 106, y))
        out.append(f'    LTEXT "", {unit}, 118, {y + 2}, 20, 9')
    return out


def heater_template(tid, family, lang, mainte):
    t = lambda ja, en: (ja, en)[lang]
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append(f'    GROUPBOX "{t("ヒーター温度", "Heater temperatures")}", IDC_STATIC, 5, 5, 190, 100')
    out.append('    CONTROL "", 11813, "Static", SS_BITMAP, 12, 16, 66, 18')
    out.append('    CONTROL "", 11820, "Static", SS_BITMAP, 150, 16, 28, 24')
    out += heater_rows(lang)
    if family == "ZW":
        out.append(f'    AUTOCHECKBOX "ALL", 10516, 150, 54, 40, 12')
    out.append(f'    GROUPBOX "{t("ヒーター動作", "Heater operation")}", IDC_STATIC, 200, 5, 205, 100')
    out.append(f'    LTEXT "{t("スタンバイ時間", "Standby time")}", IDC_STATIC, 208, 20, 80, 9')
    out.append("    COMBOBOX 11816, 300, 18, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    if family in ("GLN", "ZW"):
        out.append(f'    LTEXT "{t("ディレイ時間(分)", "Delay time (min)")}", IDC_STATIC, 208, 38, 80, 9')
        out.append("    EDITTEXT 11814, 300, 36, 30, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(11815, 330, 36))
    if family == "GLN":
        out.append(f'    LTEXT "{t("ヒーター動作", "Heater operation")}", IDC_STATIC, 208, 56, 80, 9')
        out.append("    COMBOBOX 11817, 300, 54, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    if family == "XQ":
        out.append(f'    AUTOCHECKBOX "{t("プリヒートモード", "Pre-heat mode")}", 11835, 208, 38, 120, 12')
    if family == "ZW":
        out.append(f'    AUTORADIOBUTTON "{t("常時", "Always")}", 10513, 208, 56, 80, 12, WS_GROUP')
        out.append(f'    AUTORADIOBUTTON "{t("印刷中のみ", "Only while printing")}", 10514, 290, 56, 100, 12')
    if mainte:
        out.append(f'    GROUPBOX "{t("スタンバイ温度", "Standby temperature")}", IDC_STATIC, 5, 110, 190, 50')
        out.append(f'    LTEXT "{t("スタンバイ", "Standby")}", IDC_STATIC, 12, 126, 60, 9')
        out.append("    EDITTEXT 11829, 76, 124, 30, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(11830, 106, 124))
        out.append('    LTEXT "", 11833, 118, 126, 20, 9')
        if family == "XQ":
            out.append(f'    LTEXT "{t("アフター", "After")}", IDC_STATIC, 12, 144, 60, 9')
            out.append("    EDITTEXT 11831, 76, 142, 30, 12, ES_RIGHT | WS_TABSTOP")
            out.append(updown(11832, 106, 142))
            out.append('    LTEXT "", 11834, 118, 144, 20, 9')
    if family == "ZW":
        out.append(f'    GROUPBOX "{t("外部乾燥システム", "External drying system")}", 11840, 200, 110, 205, 50')
        out.append('    CONTROL "", 11843, "Static", SS_BITMAP, 208, 122, 28, 24')
        out.append('    CONTROL "", 11844, "Static", SS_BITMAP, 370, 122, 28, 24')
        out.append(f'    AUTORADIOBUTTON "{t("プリヒートモード", "Pre-heat mode")}", 11841, 240, 122, 120, 12, WS_GROUP')
        out.append(f'    AUTORADIOBUTTON "{t("印刷中のみ", "Only while printing")}", 11842, 240, 138, 120, 12')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 11818, 343, 240, 62, 48')
    out.append("END")
    return out


# Media registration pages.
s(11654, "メディア情報の設定に失敗しました。", "The media registrations could not be sent.")
s(11655, "メディア番号が不正です。", "The media number is invalid.")
s(11656, "メディア情報の取得に失敗しました。", "The media registrations could not be read.")
s(11657, "メディア情報の読み込みに失敗しました。", "The media information could not be read.")
s(11658, "メディア情報の保存に失敗しました。", "The media information could not be saved.")
# Why a media INI import failed, shown under 11657: section, key and the file's value.
s(44061, "[%s] %s=%s : 値がこの項目に収まりません。", "[%s] %s=%s : the value does not fit its field.")
s(44062, "[%s] %s=%s : 値が範囲外です。", "[%s] %s=%s : the value is out of range.")
s(44063, "[%s] %s : キーがありません(値は 0 になり、0 は範囲外です)。",
  "[%s] %s : the key is missing (it reads as 0, which is out of range).")
s(44064, "全スロットの書き出しのセクション([%s_1]～[%s_20])がありません。",
  "The file holds none of the sections of an export of all slots ([%s_1] to [%s_20]).")
s(44065, "ファイルを INI ファイルとして読めません(%s)。", "The file cannot be read as an INI file (%s).")
for k in range(20):
    s(11690 + k, f"{k + 1:02d}", f"{k + 1:02d}")
for i, (ja, en) in {
        11710: ("標準", "Normal"), 11711: ("高濃度", "High density"),
        11714: ("なし", "None"), 11715: ("30分", "30 min"), 11716: ("1時間", "1 hour"), 11717: ("2時間", "2 hours"),
        11718: ("4時間", "4 hours"), 11719: ("使用する", "Used"), 11720: ("使用しない", "Not used"),
        11721: ("オン", "On"), 11722: ("オフ", "Off"), 11724: ("シーケンス1", "Sequence 1"),
        11725: ("シーケンス2", "Sequence 2"), 11726: ("シーケンス3", "Sequence 3"), 11727: ("シーケンス4", "Sequence 4"),
        11728: ("カスタム1", "Custom 1"), 11729: ("カスタム2", "Custom 2"),
        11730: ("スラック巻取り", "Slack winding"), 11731: ("テンション巻取り", "Tension winding"),
        11732: ("標準", "Normal"), 11733: ("オン", "On"), 11734: ("標準", "Normal"), 11735: ("弱", "Weak"),
        11736: ("オン", "On"), 11737: ("オフ", "Off"), 11738: ("標準", "Standard"), 11739: ("高", "High"),
        11740: ("オン", "On"), 11741: ("オフ", "Off"), 11742: ("セーブ", "Save"), 11743: ("オフ", "Off"),
        11744: ("標準", "Normal"), 11745: ("データ優先", "Data priority"), 11746: ("パネル優先", "Panel priority"),
        11747: ("データ優先", "Data priority"), 11748: ("パネル優先", "Panel priority"),
        11749: ("データ優先", "Data priority"), 11750: ("パネル優先", "Panel priority"),
        11753: ("強", "Strong"), 11754: ("中", "Medium"), 11755: ("弱", "Weak"), 11756: ("オフ", "Off"),
        11757: ("戻す", "Return"), 11758: ("戻さない", "Do not return"),
        11759: ("モード1", "Mode 1"), 11760: ("モード2", "Mode 2"), 11761: ("モード3", "Mode 3"), 11762: ("オフ", "Off"),
        11763: ("検知モード1", "Detection mode 1"), 11764: ("検知モード2", "Detection mode 2"),
        11770: ("標準", "Standard"), 11771: ("低速", "Low speed"),
        11787: ("印刷前後", "Before and after printing"), 11788: ("印刷前と印刷中1", "Before and during printing 1"),
        11789: ("印刷前と印刷中2", "Before and during printing 2"), 11790: ("セーブ", "Save"),
        11791: ("印刷停止", "Stop printing"), 11792: ("印刷一時停止", "Pause printing"),
        11793: ("警告して停止", "Warn and stop"), 11794: ("警告して継続", "Warn and continue")}.items():
    s(i, ja, en)

# Rows of a media page: (label ja, label en, kind, id, extra).
MEDIA_GLN_LEFT = [
    ("印刷モード", "Print mode", "combo", 11605), ("スマートパス", "Smart pass", "combo", 11606),
    ("濃度", "Density", "combo", 11607), ("印刷方向", "Print direction", "combo", 11608),
    ("トレーニング", "Training", "combo", 11609), ("エッジガード", "Edge guard", "combo", 11610),
    ("スキュー検出", "Skew check", "combo", 11611), ("送りモード", "Feed mode", "combo", 11612),
    ("巻取り", "Winding", "combo", 11613), ("先端短縮", "Leading edge", "combo", 11614),
    ("吸着ファン", "Suction fan", "combo", 11615), ("カラーストライプ", "Colour stripe", "combo", 11622),
    ("ヘッド高さ", "Head height", "combo", 11623), ("クリーニング", "Cleaning", "combo", 11624),
]
MEDIA_XQ_LEFT = {
    "XQ": [("画質", "Image quality", "combo", 11681), ("印刷方向", "Print direction", "combo", 11608)],
    "XQ2": [("スマートパス", "Smart pass", "combo", 11606), ("濃度", "Density", "combo", 11607),
            ("印刷方向", "Print direction", "combo", 11608)],
    "XQ3": [("キャリッジ速度", "Carriage speed", "combo", 11685), ("安全スキャン", "Safe scanning", "combo", 11795)],
}
MEDIA_XQ_COMMON = [
    ("エッジガード", "Edge guard", "combo", 11610), ("スキュー検出", "Skew check", "combo", 11611),
    ("送りモード", "Feed mode", "combo", 11612), ("バックフィード", "Back feed", "combo", 11668),
    ("吸着ファン", "Suction fan", "combo", 11615), ("カラーストライプ", "Colour stripe", "combo", 11622),
    ("クリーニング", "Cleaning", "combo", 11624), ("ロール終端検知", "Roll end", "combo", 11625),
]


def media_heaters(t, x):
    """The heater group of the media pages: after, print and pre heater, each an edit with its spin."""
    out = [f'    GROUPBOX "{t("ヒーター", "Heaters")}", IDC_STATIC, {x}, 3, 110, 62']
    for n, (ja, en, e, sp, u) in enumerate([("アフター", "After", 11616, 11617, 11648),
                                            ("プリント", "Print", 11618, 11619, 11649),
                                            ("プレ", "Pre", 11620, 11621, 11650)]):
        y = 14 + n * 16
        out.append(f'    LTEXT "{t(ja, en)}", IDC_STATIC, {x + 5}, {y + 2}, 40, 9')
        out.append(f"    EDITTEXT {e}, {x + 48}, {y}, 28, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(sp, x + 76, y))
        out.append(f'    LTEXT "", {u}, {x + 88}, {y + 2}, 18, 9')
    return out


def media_template(tid, family, lang):
    t = lambda ja, en: (ja, en)[lang]
    out = [f"{tid} DIALOGEX 0, 0, 560, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append(f'    LTEXT "{t("メディア番号", "Media number")}", IDC_STATIC, 5, 7, 55, 9')
    out.append("    COMBOBOX 11603, 62, 5, 80, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    AUTOCHECKBOX "{t("登録", "Registered")}", 11661, 114, 22, 55, 12')
    out.append(f'    LTEXT "{t("名称", "Name")}", IDC_STATIC, 5, 24, 50, 9')
    out.append("    EDITTEXT 11604, 58, 22, 52, 12, ES_AUTOHSCROLL | WS_TABSTOP")
    rows = MEDIA_GLN_LEFT if family == "GLN" else MEDIA_XQ_LEFT[family] + MEDIA_XQ_COMMON
    pri = [("送り優先", "Feed priority", "combo", 11626), ("ヒーター優先", "Heater priority", "combo", 11628)]
    if family != "XQ3":
        pri.insert(1, ("印刷優先", "Print priority", "combo", 11627))
    rows = rows + pri
    for n, (ja, en, kind, cid) in enumerate(rows):
        y = 40 + n * 14
        label_id = 11673 if cid == 11625 else "IDC_STATIC"
        out.append(f'    LTEXT "{t(ja, en)}", {label_id}, 5, {y + 2}, 60, 9')
        # wide enough for the longest entry ("Before and during printing 1")
        out.append(f"    COMBOBOX {cid}, 68, {y}, 122, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    if family == "GLN":
        out.append(f'    LTEXT "", 11641, 5, 290, 10, 9, NOT WS_VISIBLE')
    # Right column: heaters, scans, feed, corrections, length, files, copy, Set.
    x = 200
    out += media_heaters(t, x)
    y = 70
    singles = [("スキャン間隔", "Scan interval", 11629, 11630), ("待ち時間(秒)", "Wait (s)", 11631, 11632),
               ("送り補正(%)", "Feed (%)", 11633, 11634)]
    if family != "GLN":
        singles += [("バックフィード補正", "Back feed", 11665, 11666), ("ヘッド高さ(mm)", "Head height (mm)", 11663, 11664)]
    for ja, en, e, sp in singles:
        out.append(f'    LTEXT "{t(ja, en)}", IDC_STATIC, {x}, {y + 2}, 72, 9')
        out.append(f"    EDITTEXT {e}, {x + 74}, {y}, 46, 12, ES_RIGHT | WS_TABSTOP")  # "100.00" beside its arrows
        out.append(updown(sp, x + 120, y))
        y += 15
    bidir = [11635, 11636, 11637] + ([] if family == "GLN" else [11667])
    for n, b in enumerate(bidir):
        out.append(f'    PUSHBUTTON "{t("双方向補正", "Bi-dir.")} {n + 1}", {b}, {x + (n % 2) * 56}, {y + (n // 2) * 16}, 52, 14')
    y += 34
    out.append(f'    LTEXT "{t("残量", "Remaining")}", IDC_STATIC, {x}, {y}, 40, 9')
    out.append(f'    RTEXT "", 11651, {x + 40}, {y}, 40, 9')
    out.append(f'    LTEXT "", 11652, {x + 84}, {y}, 20, 9')
    media_files_copy_set(out, t)
    return out


def media_files_copy_set(out, t):
    """The far right column every media page shares: the INI buttons, the copy group and Set."""
    fx = 360  # clear of the middle column's edits and their arrows
    for n, (b, ja, en) in enumerate([(11642, "読込", "Read"), (11643, "保存", "Save"),
                                     (11644, "全読込", "Read all"), (11645, "全保存", "Save all")]):
        out.append(f'    PUSHBUTTON "{t(ja, en)}", {b}, {fx + (n % 2) * 58}, {5 + (n // 2) * 26}, 56, 24')
    # each label above its field, so a number and name ("01 : MEDIA01") has the group's width
    out.append(f'    GROUPBOX "{t("コピー", "Copy")}", IDC_STATIC, {fx}, 60, 115, 82')
    out.append(f'    CONTROL "", 11672, "Static", SS_BITMAP, {fx + 5}, 72, 24, 24')
    out.append(f'    LTEXT "{t("コピー元", "From")}", IDC_STATIC, {fx + 32}, 70, 80, 9')
    out.append(f"    COMBOBOX 11670, {fx + 32}, 80, 80, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    LTEXT "{t("コピー先", "To")}", IDC_STATIC, {fx + 32}, 95, 80, 9')
    out.append(f'    LTEXT "", 11671, {fx + 32}, 105, 80, 12')
    out.append(f'    PUSHBUTTON "{t("コピー", "Copy")}", 11669, {fx + 32}, 121, 80, 16')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 11646, {fx + 53}, 240, 62, 48')
    out.append("END")


# The ZW media registration page: its own combo items, the current-media and reflective-sheet check
# boxes and the remaining-media print.
for i, (ja, en) in {
        11723: ("オン(余白固定)", "On (fixed margin)"),
        11765: ("オフ", "Off"), 11766: ("オン", "On"), 11767: ("オン（追加イオナイザー）", "On (additional ionizer)"),
        11772: ("使用する", "Use"), 11773: ("使用しない", "Do not use"),
        11774: ("オン", "On"), 11775: ("オフ", "Off"),
        11776: ("通常", "Normal"), 11777: ("引き剥がし弱", "Peel weak"), 11778: ("引き剥がし強", "Peel strong"),
        11779: ("しわ軽減", "Wrinkle reduction"), 11780: ("引き剥がし最強", "Peel strongest"),
        11781: ("印刷前 & 印刷後", "Before & after printing"), 11782: ("印刷前 & 印刷途中", "Before & during printing"),
        11783: ("オフ", "Off"), 11784: ("節約", "Economy"),
        38137: ("自動", "Automatic"), 38138: ("手動", "Manual"), 38139: ("オン", "On"), 38140: ("オフ", "Off"),
        38141: ("管理しない", "Not managed"), 38142: ("管理する", "Managed")}.items():
    s(i, ja, en)

MEDIA_ZW_LEFT = [
    ("メディア送りモード", "Feed mode", 11612, "IDC_STATIC"), ("エッジガード", "Edge guard", 11610, "IDC_STATIC"),
    ("スキューチェック", "Skew check", 11611, "IDC_STATIC"),
    ("メディア戻しモード", "Back feed mode", 11668, "IDC_STATIC"),
    ("吸着ファン", "Suction fan", 11615, "IDC_STATIC"), ("カラーストライプ", "Colour stripe", 11622, "IDC_STATIC"),
    ("オートクリーニング", "Auto cleaning", 11624, "IDC_STATIC"), ("巻き取り方式", "Winding", 11613, "IDC_STATIC"),
    ("イオナイザー", "Ionizer", 11683, "IDC_STATIC"), ("キャリッジ速度", "Carriage speed", 11685, "IDC_STATIC"),
    ("送り調整値選択", "Feed value from", 11626, "IDC_STATIC"),
    ("ヒーター設定値選択", "Heater values from", 11628, "IDC_STATIC"),
    ("メディア幅検出モード", "Media width detection", 38144, 38147),
    ("メディア検出", "Media detection", 38145, 38148), ("メディア残量管理", "Remaining media", 38146, 38149),
]


def media_zw_template(lang):
    t = lambda ja, en: (ja, en)[lang]
    out = ["11682 DIALOGEX 0, 0, 560, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append(f'    LTEXT "{t("メディア番号", "Media number")}", IDC_STATIC, 5, 7, 80, 9')
    out.append("    COMBOBOX 11603, 86, 5, 80, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    LTEXT "{t("メディア登録名", "Registration name")}", IDC_STATIC, 5, 24, 80, 9')
    out.append("    EDITTEXT 11604, 86, 22, 52, 12, ES_AUTOHSCROLL | WS_TABSTOP")
    out.append(f'    AUTOCHECKBOX "{t("このメディア登録を有効にする", "Enable this registration")}", 11661, 5, 38, 160, 12')
    out.append(f'    AUTOCHECKBOX "{t("このメディア登録に変更する", "Change to this registration")}", 11785, 5, 51, 160, 12')
    for n, (ja, en, cid, label) in enumerate(MEDIA_ZW_LEFT):
        y = 66 + n * 14
        out.append(f'    LTEXT "{t(ja, en)}", {label}, 5, {y + 2}, 86, 9')
        out.append(f"    COMBOBOX {cid}, 92, {y}, 122, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    y = 66 + len(MEDIA_ZW_LEFT) * 14 + 2
    out.append(f'    AUTOCHECKBOX "", 11687, 5, {y}, 10, 12')
    out.append(f'    LTEXT "{t("反射シートモード", "Reflective-sheet mode")}", 11686, 18, {y + 2}, 100, 9')
    # Right column: heaters, scans, feed, corrections, the remaining media.
    x = 220
    out += media_heaters(t, x)
    y = 70
    for ja, en, e, sp, unit in [("スキャン間隔", "Scan interval", 11629, 11630, "Scan"),
                                ("待ち時間", "Wait", 11631, 11632, "Sec"),
                                ("送り補正", "Feed correction", 11633, 11634, "%")]:
        out.append(f'    LTEXT "{t(ja, en)}", IDC_STATIC, {x}, {y + 2}, 60, 9')
        out.append(f"    EDITTEXT {e}, {x + 62}, {y}, 44, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(sp, x + 106, y))
        out.append(f'    LTEXT "{unit}", IDC_STATIC, {x + 115}, {y + 2}, 20, 9')
        y += 15
    y += 3
    for n, b in enumerate([11635, 11636, 11637, 11667]):
        out.append(f'    LTEXT "{t("往復調整値", "Bidirectional ")}{n + 1}", IDC_STATIC, {x}, {y + 3}, 62, 9')
        out.append(f'    PUSHBUTTON "{t("表示/入力", "Show/enter")}", {b}, {x + 64}, {y}, 50, 14')
        y += 16
    y += 4
    out.append(f'    LTEXT "{t("メディア残量", "Remaining media")}", IDC_STATIC, {x}, {y}, 65, 9')
    out.append(f'    RTEXT "", 11651, {x + 66}, {y}, 32, 9')
    out.append(f'    LTEXT "", 11652, {x + 100}, {y}, 16, 9')
    out.append(f'    PUSHBUTTON "{t("メディア残量印刷", "Print remaining media")}", 38143, {x}, {y + 14}, 110, 18')
    media_files_copy_set(out, t)
    return out


# Mechanical adjustment pages.
s(12518, "メカニカル調整値の設定に失敗しました。", "The mechanical adjustment could not be sent.")


def mecha_gln_template(tid, lang, mainte):
    t = lambda ja, en: (ja, en)[lang]
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append(f'    GROUPBOX "{t("ヘッド位置補正", "Head position")}", 12501, 3, 3, 300, 66')
    out.append(f'    GROUPBOX "{t("ノズル位置補正", "Nozzle position")}", 12502, 3, 72, 300, 38')
    rows = [(t("ヘッド位置", "Position"), 11115, 12403, 12423, 26),
            (t("ヘッド左右", "Left/right"), 11123, 12409, 12429, 52),
            (t("ノズル位置", "Nozzle"), 11131, 12415, 12435, 94)]
    for label, lab, edit, spin, y in rows:
        out.append(f'    LTEXT "{label}", IDC_STATIC, 8, {y + 2}, 50, 9')
        for c in range(6):
            x = 62 + c * 40
            out.append(f'    CONTROL "", {lab - c}, "Static", SS_OWNERDRAW, {x}, {y - 10}, 30, 9')
            # wide enough for "-32" beside the arrows the edit gives room to
            out.append(f"    EDITTEXT {edit + c}, {x}, {y}, 30, 12, ES_RIGHT | WS_TABSTOP")
            out.append(updown(spin + c, x + 30, y))
    out.append(f'    PUSHBUTTON "{t("ヘッド調整", "Head")}\\r\\n{t("印刷", "pattern")}", 12500, 310, 8, 70, 24')
    out.append('    PUSHBUTTON "", 12444, 381, 8, 25, 24')
    out.append(f'    PUSHBUTTON "{t("ノズル位置", "Nozzle")}\\r\\n{t("調整印刷", "pattern")}", 12447, 310, 78, 70, 24')
    out.append('    PUSHBUTTON "", 12448, 381, 78, 25, 24, NOT WS_VISIBLE')
    out.append(f'    GROUPBOX "{t("センサー位置補正", "Sensor position")}", 12503, 3, 114, 300, 38')
    for n, (ja, en, e, sp, u) in enumerate([("上", "Top", 12421, 12441, 12507), ("横", "Side", 12422, 12442, 12508)]):
        x = 8 + n * 120
        out.append(f'    LTEXT "{t(ja, en)}", IDC_STATIC, {x}, 132, 30, 9')
        out.append(f"    EDITTEXT {e}, {x + 32}, 130, 34, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(sp, x + 66, 130))
        out.append(f'    LTEXT "mm", {u}, {x + 78}, 132, 20, 9')
    out.append(f'    PUSHBUTTON "{t("センサー位置", "Sensor")}\\r\\n{t("調整印刷", "pattern")}", 12449, 310, 118, 70, 24')
    out.append('    PUSHBUTTON "", 12450, 381, 118, 25, 24')
    if mainte:
        items = [(12504, t("キャップ位置補正", "Cap position"), 12494, 12496, 12509, 12488, 12489, "mm"),
                 (12505, t("ワイパー位置補正", "Wiper position"), 12495, 12497, 12510, 12490, 12491, "mm"),
                 (12506, t("キャップ上下位置補正", "Cap up/down"), 12476, 12477, 12511, 12492, 12493, "")]
        for n, (grp, label, e, sp, u, btn, helpb, unit) in enumerate(items):
            y = 156 + n * 34
            out.append(f'    GROUPBOX "{label}", {grp}, 3, {y}, 300, 32')
            out.append(f"    EDITTEXT {e}, 40, {y + 12}, 34, 12, ES_RIGHT | WS_TABSTOP")
            out.append(updown(sp, 74, y + 12))
            out.append(f'    LTEXT "{unit}", {u}, 86, {y + 14}, 20, 9')
            out.append(f'    PUSHBUTTON "{t("調整", "Adjust")}", {btn}, 310, {y + 4}, 70, 24')
            out.append(f'    PUSHBUTTON "", {helpb}, 381, {y + 4}, 25, 24, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 12451, 343, 258, 62, 40')
    out.append("END")
    return out


s(12562, "KT-4100_MC1_J_01.pdf", "KT-4100_MC1_E_01.pdf")
s(12563, "KT-4100_MC2_J_01.pdf", "KT-4100_MC2_E_01.pdf")
s(13805, "これらの項目はプリンター設置時に調整済みです。送り調整や双方向調整で色ずれが直らない特別な場合に、変更すると改善することがあります。設定を誤ると新たな色ずれや故障の原因になるため、再変更はお勧めしません。",
  "These items were adjusted when the printer was installed. In special cases, when feed or bidirectional adjustment does not cure a colour shift, changing them may help. A wrong setting can cause new colour shifts or faults, so changing them again is not recommended.")


def mecha_note_height(lang, width):
    """The height of the installer's note: the page puts the longer note in it when it shows."""
    text = S[13805][lang]
    room = width * 3 // 2 - 8
    lines = -(-pixels(text) * 115 // 100 // room)  # word wrapping leaves the ends of lines short
    return lines * 9 + 2


def mecha_xq_template(tid, lang, xq3, mainte, wiper_group):
    t = lambda ja, en: (ja, en)[lang]
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    y0 = 3
    if xq3:
        out.append(f'    LTEXT "{t("これらの値はプリンター設置時に設定済みです。通常は変更の必要はありません。", "These values were set when the printer was installed; normally they need not be changed.")}", 12557, 3, 3, 404, {mecha_note_height(lang, 404)}')
        y0 = 3 + mecha_note_height(lang, 404) + 3
    out.append(f'    GROUPBOX "{t("ヘッド位置補正", "Head position")}", 12501, 3, {y0}, 300, 66')
    # Screen order Lg, M, Lc, K, Gy, C, Lm, Y: the row table places 7, 1, 5, 3, 6, 2, 4, 0.
    rows = [(12408, 12428, 12414, 12434), (12407, 12427, 12413, 12433), (12406, 12426, 12412, 12432),
            (12405, 12425, 12411, 12431), (12404, 12424, 12410, 12430), (12403, 12423, 12409, 12429),
            (12521, 12522, 12525, 12526), (12523, 12524, 12527, 12528)]
    screen = [7, 1, 5, 3, 6, 2, 4, 0]
    out.append(f'    LTEXT "{t("ヘッド位置", "Position")}", IDC_STATIC, 8, {y0 + 25}, 44, 9')
    out.append(f'    LTEXT "{t("ヘッド左右", "Left/right")}", IDC_STATIC, 8, {y0 + 51}, 44, 9')
    for col, place in enumerate(screen):
        x = 54 + col * 31
        pe, ps, le, ls = rows[place]
        out.append(f'    CONTROL "", {11110 + place}, "Static", SS_OWNERDRAW, {x}, {y0 + 12}, 28, 9')
        out.append(f"    EDITTEXT {pe}, {x}, {y0 + 23}, 28, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(ps, x + 28, y0 + 23))
        out.append(f'    CONTROL "", {11118 + place}, "Static", SS_OWNERDRAW, {x}, {y0 + 38}, 28, 9')
        out.append(f"    EDITTEXT {le}, {x}, {y0 + 49}, 28, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(ls, x + 28, y0 + 49))
    wide = 94 if xq3 else 70
    out.append(f'    PUSHBUTTON "{t("ヘッド調整", "Head")}\\r\\n{t("印刷", "pattern")}", 12500, 310, {y0 + 6}, 70, 24')
    out.append(f'    PUSHBUTTON "{t("ガイダンス", "Guidance") if xq3 else ""}", 12444, {310 if xq3 else 381}, {y0 + (34 if xq3 else 6)}, {wide if xq3 else 25}, {16 if xq3 else 24}')
    y = y0 + 72
    out.append(f'    GROUPBOX "{t("センサー位置補正", "Sensor position")}", 12503, 3, {y}, 300, 34')
    out.append(f'    LTEXT "{t("横", "Side")}", IDC_STATIC, 8, {y + 15}, 30, 9')
    out.append(f"    EDITTEXT 12422, 40, {y + 13}, 34, 12, ES_RIGHT | WS_TABSTOP")
    out.append(updown(12442, 74, y + 13))
    out.append(f'    LTEXT "mm", 12508, 86, {y + 15}, 20, 9')
    out.append(f'    PUSHBUTTON "{t("センサー位置", "Sensor")}\\r\\n{t("調整印刷", "pattern")}", 12449, 310, {y + 4}, 70, 24')
    out.append(f'    PUSHBUTTON "{t("ガイダンス", "Guidance") if xq3 else ""}", 12450, {310 if xq3 else 381}, {y + (30 if xq3 else 4)}, {wide if xq3 else 25}, {16 if xq3 else 24}')
    if mainte:
        y += 52 if xq3 else 38
        out.append(f'    GROUPBOX "{t("プラテン高さ", "Platen height")}", IDC_STATIC, 3, {y}, 148, 34')
        out.append(f'    RTEXT "", 12531, 8, {y + 15}, 30, 9')
        out.append(f'    LTEXT "mm", IDC_STATIC, 42, {y + 15}, 14, 9')
        out.append(f'    LTEXT "", 12532, 60, {y + 15}, 30, 9')
        out.append(f'    PUSHBUTTON "{t("測定", "Measure")}", 12530, 91, {y + 10}, 57, 20')
        out.append(f'    PUSHBUTTON "", 12529, 130, {y + 10}, 16, 20, NOT WS_VISIBLE')
        out.append(f'    GROUPBOX "{t("ワイプ高さ", "Wipe height")}", IDC_STATIC, 155, {y}, 148, 34')
        out.append(f'    RTEXT "", 12535, 160, {y + 15}, 30, 9')
        out.append(f'    LTEXT "mm", IDC_STATIC, 194, {y + 15}, 14, 9')
        out.append(f'    PUSHBUTTON "{t("測定", "Measure")}", 12534, 240, {y + 10}, 58, 20')
        out.append(f'    PUSHBUTTON "", 12533, 280, {y + 10}, 16, 20, NOT WS_VISIBLE')
        y += 38
        out.append(f'    GROUPBOX "{t("キャップ位置補正", "Cap position")}", IDC_STATIC, 3, {y}, 148, 34')
        out.append(f"    EDITTEXT 12494, 8, {y + 13}, 34, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(12496, 42, y + 13))
        out.append(f'    LTEXT "mm", 12509, 54, {y + 15}, 20, 9')
        out.append(f'    PUSHBUTTON "", 12489, 130, {y + 10}, 16, 20, NOT WS_VISIBLE')
        out.append(f'    GROUPBOX "{t("ワイパー位置補正", "Wiper position")}", IDC_STATIC, 155, {y}, 148, 34')
        if not xq3:
            out.append(f"    EDITTEXT 12495, 160, {y + 13}, 34, 12, ES_RIGHT | WS_TABSTOP")
            out.append(updown(12497, 194, y + 13))
            out.append(f'    LTEXT "mm", 12510, 206, {y + 15}, 20, 9')
        if wiper_group:
            out.append(f'    PUSHBUTTON "{t("調整", "Adjust")}", 12490, 246, {y + 10}, 52, 20')
        out.append(f'    PUSHBUTTON "", 12491, 280, {y + 10}, 16, 20, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 12451, 343, 258, 62, 40')
    out.append("END")
    return out


def mecha_zw_template(tid, lang, mainte):
    t = lambda ja, en: (ja, en)[lang]
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    y0 = 3
    if not mainte:
        out.append(f'    LTEXT "{t("これらの値はプリンター設置時に設定済みです。通常は変更の必要はありません。", "These values were set when the printer was installed; normally they need not be changed.")}", 12557, 3, 3, 404, {mecha_note_height(lang, 404)}')
        y0 = 3 + mecha_note_height(lang, 404) + 3
    ids = [(12403, 12423, 12409, 12429, 12415, 12435, 12542, 12543), (12404, 12424, 12410, 12430, 12416, 12436, 12544, 12545),
           (12406, 12426, 12412, 12432, 12418, 12438, 12546, 12547), (12408, 12428, 12414, 12434, 12420, 12440, 12548, 12549),
           (12405, 12425, 12411, 12431, 12417, 12437, 12550, 12551), (12407, 12427, 12413, 12433, 12419, 12439, 12552, 12553),
           (12521, 12522, 12525, 12526, 12539, 12540, 12554, 12555)]
    labels = [(11115, 11114, 11112, 11110, 11113, 11111, 11116), (11123, 11122, 11120, 11118, 11121, 11119, 11124),
              (11131, 11130, 11128, 11126, 11129, 11127, 11132), (11139, 11138, 11136, 11134, 11137, 11135, 11140)]

    def row(r, y, decimal=False):
        for d in range(7):
            x = 56 + d * 35
            e, sp = ids[d][2 * r], ids[d][2 * r + 1]
            out.append(f'    CONTROL "", {labels[r][d]}, "Static", SS_OWNERDRAW, {x}, {y - 11}, 30, 9')
            out.append(f"    EDITTEXT {e}, {x}, {y}, 30, 12, ES_RIGHT | WS_TABSTOP")
            out.append(updown(sp, x + 30, y))

    out.append(f'    GROUPBOX "{t("ヘッド位置調整", "Head position adjustment")}", 12501, 3, {y0}, 300, 62')
    out.append(f'    LTEXT "{t("ヘッド位置", "Position")}", IDC_STATIC, 8, {y0 + 22}, 46, 9')
    row(0, y0 + 20)
    out.append(f'    LTEXT "{t("ヘッド左右", "Left/right")}", IDC_STATIC, 8, {y0 + 46}, 46, 9')
    row(1, y0 + 44)
    out.append(f'    PUSHBUTTON "{t("ヘッド調整", "Head")}\\r\\n{t("印刷", "pattern")}", 12500, 310, {y0 + 6}, 70, 24')
    out.append(f'    PUSHBUTTON "", 12444, 381, {y0 + 6}, 25, 24, NOT WS_VISIBLE')
    y = y0 + 64
    out.append(f'    GROUPBOX "{t("ノズル位置調整", "Nozzle position adjustment")}", 12502, 3, {y}, 300, 36')
    out.append(f'    LTEXT "{t("ノズル位置", "Nozzle")}", IDC_STATIC, 8, {y + 22}, 46, 9')
    row(2, y + 20)
    out.append(f'    PUSHBUTTON "{t("ノズル位置", "Nozzle")}\\r\\n{t("調整印刷", "pattern")}", 12536, 310, {y + 6}, 70, 24')
    out.append(f'    PUSHBUTTON "", 12448, 381, {y + 6}, 25, 24, NOT WS_VISIBLE')
    y += 38
    out.append(f'    GROUPBOX "{t("エッジセンサー位置調整", "Edge sensor position")}", 12503, 3, {y}, 300, 30')
    out.append(f"    EDITTEXT 12422, 40, {y + 12}, 34, 12, ES_RIGHT | WS_TABSTOP")
    out.append(updown(12442, 74, y + 12))
    out.append(f'    LTEXT "mm", 12508, 86, {y + 14}, 20, 9')
    out.append(f'    PUSHBUTTON "{t("エッジセンサー", "Edge sensor")}\\r\\n{t("調整印刷", "pattern")}", 12449, 310, {y + 3}, 70, 24')
    out.append(f'    PUSHBUTTON "", 12450, 381, {y + 3}, 25, 24, NOT WS_VISIBLE')
    if mainte:
        y += 32
        out.append(f'    GROUPBOX "{t("ワイプ位置調整", "Wipe position adjustment")}", 12505, 3, {y}, 300, 36')
        out.append(f'    LTEXT "{t("ワイプ位置", "Wipe")}", IDC_STATIC, 8, {y + 22}, 46, 9')
        row(3, y + 20, True)
        out.append(f'    PUSHBUTTON "{t("ワイパー調整", "Wiper unit")}", 12490, 305, {y + 2}, 76, 16')
        out.append(f'    PUSHBUTTON "{t("単色調整", "One colour")}", 12556, 310, {y + 19}, 70, 16')
        out.append(f'    PUSHBUTTON "", 12489, 381, {y + 2}, 25, 16, NOT WS_VISIBLE')
        out.append(f'    PUSHBUTTON "", 12491, 381, {y + 19}, 25, 16, NOT WS_VISIBLE')
        y += 38
        out.append(f'    GROUPBOX "{t("キャップ位置調整", "Cap position adjustment")}", 12504, 3, {y}, 148, 30')
        out.append(f"    EDITTEXT 12494, 8, {y + 12}, 34, 12, ES_RIGHT | WS_TABSTOP")
        out.append(updown(12496, 42, y + 12))
        out.append(f'    LTEXT "mm", IDC_STATIC, 54, {y + 14}, 20, 9')
        out.append(f'    GROUPBOX "{t("残量センサー調整", "Remainder sensors")}", 12506, 155, {y}, 148, 30')
        out.append(f'    PUSHBUTTON "{t("初期調整", "Initial")}", 12559, 160, {y + 10}, 64, 16')
        out.append(f'    PUSHBUTTON "{t("交換後調整", "After replacement")}", 12560, 230, {y + 10}, 68, 16')
        out.append(f'    PUSHBUTTON "", 12558, 280, {y + 10}, 16, 16, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 12451, 343, 258, 62, 40')
    out.append("END")
    return out


# Media adjustment pages.
s(12244, "自動往復調整", "Automatic values")
s(12245, "往復補正値1", "Values 1")


def media_adjust_gln_template(lang):
    t = lambda ja, en: (ja, en)[lang]
    out = ["12200 DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append(f'    GROUPBOX "{t("送り調整", "Feed adjustment")}", 12241, 3, 3, 200, 82')
    out.append(f'    LTEXT "{t("印刷モード", "Print mode")}", IDC_STATIC, 8, 18, 60, 9')
    out.append("    COMBOBOX 12231, 70, 16, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    LTEXT "{t("スマートパス", "Smart pass")}", IDC_STATIC, 8, 34, 60, 9')
    out.append("    COMBOBOX 12232, 70, 32, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    PUSHBUTTON "{t("送り調整", "Feed")}\\r\\n{t("(シングル)", "(single)")}", 12233, 8, 52, 90, 28')
    out.append(f'    PUSHBUTTON "{t("送り調整", "Feed")}\\r\\n{t("(マルチ)", "(multi)")}", 12234, 104, 52, 90, 28')
    out.append(f'    GROUPBOX "{t("補正値入力", "Value entry")}", 12242, 208, 3, 198, 82')
    out.append(f'    LTEXT "{t("送り補正値", "Feed correction")}", IDC_STATIC, 214, 22, 60, 9')
    out.append("    EDITTEXT 12229, 280, 20, 44, 12, ES_RIGHT | WS_TABSTOP")
    out.append(updown(12227, 324, 20))
    out.append('    LTEXT "%", IDC_STATIC, 336, 22, 10, 9')
    out.append('    PUSHBUTTON "", 12221, 370, 16, 30, 24')
    out.append(f'    GROUPBOX "{t("往復調整", "Bidirectional adjustment")}", 12243, 3, 90, 403, 130')
    out.append(f'    AUTOCHECKBOX "{t("自動往復補正", "Automatic bidirectional correction")}", 12220, 8, 104, 160, 12')
    out.append('    PUSHBUTTON "", 12226, 370, 100, 30, 24')
    modes = [(12259, t("高速", "Fast")), (12260, t("標準", "Standard")), (12261, t("高画質", "Fine")),
             (12262, t("最高画質", "Finest"))]
    for n, (b, cap, val) in enumerate([(12217, 12236, 12223), (12218, 12237, 12224), (12219, 12238, 12225)]):
        y = 124 + n * 30
        out.append(f'    PUSHBUTTON "{t("往復調整", "Bidirectional")}{n + 1}", {b}, 8, {y}, 90, 26')
        out.append(f'    LTEXT "{t("往復補正値", "Values ")}{n + 1}", {cap}, 106, {y + 8}, 80, 9')
        out.append(f'    PUSHBUTTON "{t("表示/入力", "Show/enter")}", {val}, 190, {y + 4}, 60, 18')
        if n == 0:
            out.append(f'    LTEXT "{modes[0][1]}", {modes[0][0]}, 256, {y + 8}, 40, 9')
            out.append(f'    LTEXT "{modes[1][1]}", {modes[1][0]}, 300, {y + 8}, 40, 9')
        else:
            out.append(f'    LTEXT "{modes[n + 1][1]}", {modes[n + 1][0]}, 256, {y + 8}, 60, 9')
    out.append(f'    PUSHBUTTON "{t("自動往復調整", "Automatic")}", 12239, 8, 124, 90, 26, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("表示/入力", "Show/enter")}", 12240, 190, 128, 60, 18, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 12214, 343, 250, 62, 48')
    out.append("END")
    return out


# Sensor monitor pages: one table per family of (offset, format, value id, unit id or 0, label ja, label en,
# condition). The same tables become the templates and App/pages/SensorTables.h.
s(13455, "センサー情報の取得に失敗しました。", "The sensor information could not be read.")


def label_id(n, vid, cond):
    # Labels of rows that come and go get an id of this area (44100 on) so the page hides them too.
    if vid == 13597:
        return 13595
    return 44100 + n if cond not in ("Always", "Hidden") else 0
TEMP, TEMP16, PTEMP, VOLT, STATE, GRAMS = "Tenths32", "Tenths16", "PrinterTemp", "Volt", "State", "Grams"

# The layout items of a sensor page, in order: ("head", ja, en) a heading over the rows that follow;
# ("row", row) one value row; ("group", id, ja, en, cond, rows, separator id) a group box of rows.
# A row: (offset, format, value id, unit id, ja, en, cond, label id or None, unit text).


def rows(offsets, fmt, ids, units, ja, en, cond="Always", labels=None, unit_text=""):
    out = []
    for k, (o, i) in enumerate(zip(offsets, ids)):
        u = units[k] if units else 0
        out.append((o, fmt, i, u, ja[k] if isinstance(ja, list) else f"{ja}{k + 1}",
                    en[k] if isinstance(en, list) else f"{en}{k + 1}", cond,
                    labels[k] if labels else None, unit_text))
    return out


def items(*parts):
    out = []
    for p in parts:
        out += p if isinstance(p, list) and p and isinstance(p[0], tuple) and p[0][0] in ("head", "group") \
            else [("row", r) for r in p]
    return out


def head(ja, en, body):
    return [("head", ja, en)] + [("hrow", r) for r in body]


def group(gid, ja, en, cond, body, sep=0):
    return [("group", gid, ja, en, cond, body, sep)]


def table_rows(layout):
    out = []
    for it in layout:
        if it[0] in ("row", "hrow"):
            out.append(it[1])
        elif it[0] == "group":
            out += it[5]
    return out


SENSOR_GLN = items(
    head("ヘッド温度", "Head temperature",
         rows(range(4, 28, 4), TEMP16, range(13403, 13409), list(range(13443, 13449)), "HeadNo", "HeadNo"))
    + head("ヘッド駆動電圧", "Head drive voltage",
           rows(range(36, 60, 4), VOLT, range(13409, 13415), None, "HeadNo", "HeadNo")
           # Rows 7 to 12 exist for the record's twelve cells; the template keeps them hidden.
           + [r[:4] + (f"HeadNo{7 + k}", f"HeadNo{7 + k}", "Hidden") + r[7:]
              for k, r in enumerate(rows(range(60, 84, 4), VOLT, range(13449, 13455), None, "", ""))]),
    rows(range(100, 112), STATE, list(range(13415, 13425)) + [13439, 13426], None,
         ["メディアエッジ", "給紙側", "排紙側", "たるみ", "ホームポジション", "レバー", "紙切れ", "廃インクボトル", "カバー1", "カバー2", "キャップダウン", "ワイパー"],
         ["Media edge", "Feed side", "Output side", "Slack", "Home position", "Lever", "Paper out", "Waste ink bottle", "Cover 1", "Cover 2", "Cap down", "Wiper"]),
    rows(range(112, 118), STATE, range(13427, 13433), None, "インクエンド", "Ink end "),
    rows(range(120, 126), STATE, range(13433, 13439), None, "インクカートリッジ", "Ink cartridge "))

SENSOR_XQ = items(
    head("ヘッド温度", "Head temperature",
         rows(range(4, 36, 4), TEMP, list(range(13403, 13409)) + [13458, 13459], list(range(13443, 13449)) + [13460, 13461], "HeadNo", "HeadNo")),
    head("ヘッドIC温度", "Head IC temperature",
         rows(range(36, 68, 4), TEMP, range(13470, 13478), list(range(13493, 13501)), "HeadIC A", "HeadIC A")
         + rows(range(68, 100, 4), TEMP, range(13478, 13486), list(range(13501, 13509)), "HeadIC B", "HeadIC B")),
    head("ヘッド駆動電圧", "Head drive voltage",
         rows(range(116, 180, 8), VOLT, list(range(13409, 13415)) + [13449, 13450], None,
              [f"HeadNo{k + 1}A" for k in range(8)], [f"HeadNo{k + 1}A" for k in range(8)])
         + rows(range(120, 184, 8), VOLT, range(13462, 13470), None,
                [f"HeadNo{k + 1}B" for k in range(8)], [f"HeadNo{k + 1}B" for k in range(8)])),
    head("ヒーター温度", "Heater temperature",
         rows(range(196, 224, 4), PTEMP, range(13486, 13493), list(range(13509, 13516)),
              ["プリヒーター", "プリントヒーターL", "プリントヒーターC", "プリントヒーターR", "アフターヒーターL", "アフターヒーターC", "アフターヒーターR"],
              ["Pre-heater", "Print heater L", "Print heater C", "Print heater R", "After heater L", "After heater C", "After heater R"])),
    rows(range(240, 250), STATE, range(13516, 13526), None,
         ["エッジ", "ホームハイト", "給紙", "排紙", "ホームポジション", "キャップ", "スピッティングケース", "ワイプポジション", "グリップ", "フロントカバー"],
         ["Edge", "Home height", "Feed", "Output", "Home position", "Cap", "Spitting case", "Wipe position", "Grip", "Front cover"]),
    rows(range(250, 258), STATE, range(13526, 13534), None, "インク供給", "Ink supply "),
    rows([258], STATE, [13545], None, ["インクカバー"], ["Ink cover"]),
    rows(range(259, 267), STATE, range(13546, 13554), None, "インクトレイ", "Ink tray "),
    rows([267], STATE, [13554], None, ["サブタンクカバー"], ["Sub-tank cover"]),
    rows(range(268, 276), STATE, range(13555, 13563), None, "サブタンク", "Sub-tank "),
    rows(range(276, 284), STATE, range(13563, 13571), None, "サブタンクフル", "Sub-tank full "),
    rows(range(284, 292), STATE, range(13571, 13579), None, "サブタンクエンド", "Sub-tank end "),
    rows([296], STATE, [13534], None, ["廃インクボトル"], ["Waste ink bottle"]),
    rows(range(300, 304), STATE, range(13535, 13539), None, ["給紙タルミ", "給紙上限", "巻き戻しスイッチ", "給紙スイッチ"],
         ["Feed slack", "Feed upper limit", "Rewind switch", "Feed switch"]),
    rows(range(308, 314), STATE, range(13539, 13545), None,
         ["巻き取りスイッチ", "弛ませスイッチ", "巻き取りタルミ上限", "巻き取りタルミ下限", "機能スイッチ1", "機能スイッチ2"],
         ["Take-up switch", "Slack switch", "Take-up slack upper", "Take-up slack lower", "Function switch 1", "Function switch 2"]),
    rows([320], STATE, [13579], None, ["ギャップ"], ["Gap"]),
    rows([324, 328, 332], VOLT, range(13591, 13594), None, ["自動印刷調整LED(R)", "自動印刷調整LED(G)", "自動印刷調整LED(B)"],
         ["Auto adjust LED (R)", "Auto adjust LED (G)", "Auto adjust LED (B)"], "NewerHeads"))

SENSOR_ZW = items(
    head("ヘッド温度", "Head temperature",
         rows(range(4, 32, 4), TEMP, list(range(13403, 13409)) + [13458], None, "HeadNo", "HeadNo")),
    head("ヘッドIC温度", "Head IC temperature",
         rows(range(36, 92, 8), TEMP, range(13470, 13477), None, "HeadIC A", "HeadIC A")
         + rows(range(40, 96, 8), TEMP, range(13478, 13485), None, "HeadIC B", "HeadIC B")),
    head("ヘッド駆動電圧", "Head drive voltage",
         rows(range(116, 172, 8), VOLT, list(range(13409, 13415)) + [13449], None,
              [f"HeadNo{k + 1}A" for k in range(7)], [f"HeadNo{k + 1}A" for k in range(7)])
         + rows(range(120, 176, 8), VOLT, range(13462, 13469), None,
                [f"HeadNo{k + 1}B" for k in range(7)], [f"HeadNo{k + 1}B" for k in range(7)])),
    head("ヒーター温度", "Heater temperature",
         rows([196, 204, 216], PTEMP, [13486, 13581, 13582], None, ["プリヒーター", "プリントヒーター", "アフターヒーター"],
              ["Pre-heater", "Print heater", "After heater"])),
    rows([244, 248, 252, 256, 260], VOLT, range(13562, 13567), None,
         ["自動印刷調整LED(R)", "自動印刷調整LED(G)", "自動印刷調整LED(B)", "イオナイザー(+)", "イオナイザー(-)"],
         ["Auto adjust LED (R)", "Auto adjust LED (G)", "Auto adjust LED (B)", "Ionizer (+)", "Ionizer (-)"]),
    rows(range(280, 290), STATE, list(range(13516, 13524)) + [13525, 13526], None,
         ["メディアエッジ", "ホームポジション", "キャップポジション", "ワイパーポジション", "給紙側", "排紙側", "ロールエンド", "レバー", "フロントカバー(右)", "フロントカバー(左)"],
         ["Media edge", "Home position", "Cap position", "Wiper position", "Feed side", "Output side", "Roll end", "Lever", "Front cover (right)", "Front cover (left)"]),
    rows(range(294, 301), STATE, range(13534, 13541), None, "インク供給 ", "Ink supply ", "NoReservoir",
         labels=list(range(17081, 17088))),
    # The ink cover label reads "リザーバー引き出し" (17060) on printers with the ink reservoir.
    rows([302], STATE, [13533], None, ["インクカバー"], ["Ink cover"], labels=[17062]),
    rows(range(303, 310), STATE, range(13541, 13548), None, "インクトレイ ", "Ink tray ", "NoReservoir",
         labels=list(range(17089, 17096))),
    rows(range(319, 326), STATE, range(13548, 13555), None, "サブタンクフル ", "Sub-tank full "),
    rows(range(327, 334), STATE, range(13555, 13562), None, "サブタンクエンド", "Sub-tank end "),
    rows([339], STATE, [13524], None, ["廃インクボトル"], ["Waste ink bottle"]),
    rows(range(343, 349), STATE, range(13527, 13533), None,
         ["巻き取り検出(右)", "巻き取り検出(左)", "巻き取りタルミ上限", "巻き取りタルミ下限", "機能スイッチ 1", "機能スイッチ 2"],
         ["Take-up detect (right)", "Take-up detect (left)", "Take-up slack upper", "Take-up slack lower", "Function switch 1", "Function switch 2"]),
    group(17061, "インク残量", "Ink remaining", "Reservoir",
          rows(range(352, 364, 2), GRAMS, range(13567, 13573), list(range(17075, 17081)), "インク残量", "Ink remaining ",
               "Reservoir", labels=list(range(17063, 17069)), unit_text="g")),
    group(13594, "外部乾燥システム", "External drying system", "Dryer",
          rows([368], STATE, [13597], None, ["外部乾燥システム加熱動作"], ["Heating"], "Dryer", labels=[13595]), sep=13596))


def sensor_template(tid, layout, lang):
    # Columns as wide as their longest label, so every label stays whole; a column of states (0-255)
    # has a narrower value field, a column without units no unit field. Rows under a heading are
    # indented by 4, rows in a group box by 8 (and a separator ":" before the value takes 6); a group
    # row too long for one line takes two. Headings and group boxes stay whole in one column.
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]

    def text(r):
        return (r[4], r[5])[lang]

    def two_lines(r):
        return dlu(text(r), 1) > 80

    def label_room(it, r):
        if it[0] == "group":
            need = (dlu(text(r), 1) + 1) // 2 + 8 if two_lines(r) else dlu(text(r), 1)
            return need + 8 + (6 if it[6] else 0)
        return dlu(text(r), 1) + (4 if it[0] == "hrow" else 0)

    def height(it):  # in rows; a row the template keeps hidden takes no room
        if it[0] in ("row", "hrow"):
            return 0 if it[1][6] == "Hidden" else 1
        if it[0] != "group":
            return 1
        return 2 + sum(2 if two_lines(r) else 1 for r in it[5])

    def columns_for(capacity):
        cols, cur, used = [], [], 0
        for it in layout:
            h = height(it)
            nxt = 1 if it[0] == "head" else 0  # a heading stays with its first row
            if cur and used + h + nxt > capacity:
                cols.append(cur)
                cur, used = [], 0
            cur.append(it)
            used += h
        if cur:
            cols.append(cur)
        return cols

    def col_width(col):
        pairs = [(it, r) for it in col for r in ([it[1]] if it[0] in ("row", "hrow") else
                                                 it[5] if it[0] == "group" else [])]
        lw = max([label_room(it, r) for it, r in pairs] +
                 [dlu((it[1], it[2])[lang], 1) - 24 for it in col if it[0] == "head"] +
                 [dlu((it[2], it[3])[lang], 1) - 24 for it in col if it[0] == "group"])
        vw = 24 if any(r[1] != STATE for _, r in pairs) else 18
        uw = 12 if any(r[3] for _, r in pairs) else 0
        return lw, vw, uw

    best = None
    total = sum(height(it) for it in layout)
    for capacity in range(max(8, (total + 5) // 6), 33):
        cols = columns_for(capacity)
        widths = [col_width(c) for c in cols]
        if sum(lw + vw + uw + 3 for lw, vw, uw in widths) <= 406:
            best = (capacity, cols, widths)
            break
    assert best, f"sensor page {tid}: the labels do not fit"
    capacity, cols, widths = best
    pitch = min(11, 294 // capacity)
    rh = min(9, pitch)  # a row's height
    spare = (406 - sum(lw + vw + uw + 3 for lw, vw, uw in widths)) // len(cols)
    x = 3
    n = 0

    def row_lines(r, x, y, lw, vw, uw, n, sep=0, lines_=1):
        o, fmt, vid, uid, ja, en, cond, lid, unit_text = r
        lid = lid or label_id(n, vid, cond) or "IDC_STATIC"
        hidden = ", NOT WS_VISIBLE" if cond == "Hidden" else ""
        sw = 6 if sep else 0
        lines = [f'    LTEXT "{text(r)}", {lid}, {x}, {y}, {lw - sw}, {rh + (lines_ - 1) * pitch}{hidden}']
        if sep:
            lines.append(f'    CTEXT ":", {sep}, {x + lw - sw}, {y}, {sw}, {rh}')
        lines.append(f'    RTEXT "", {vid}, {x + lw}, {y}, {vw}, {rh}, SS_SUNKEN{hidden}')
        if uid:
            lines.append(f'    LTEXT "{unit_text}", {uid}, {x + lw + vw + 2}, {y}, {uw - 2}, {rh}{hidden}')
        return lines

    for col, (lw, vw, uw) in zip(cols, widths):
        lw += spare
        y = 3
        for it in col:
            if it[0] == "head":
                out.append(f'    LTEXT "{(it[1], it[2])[lang]}", IDC_STATIC, {x}, {y}, {lw + vw}, {rh}')
                y += pitch
            elif it[0] in ("row", "hrow"):
                indent = 4 if it[0] == "hrow" else 0
                out += row_lines(it[1], x + indent, y, lw - indent, vw, uw, n)
                n += 1
                y += pitch * height(it)
            else:
                gid, ja, en, cond, body, sep = it[1:]
                gh = (height(it) - 1) * pitch + 4
                out.append(f'    GROUPBOX "{(ja, en)[lang]}", {gid}, {x}, {y}, {lw + vw + uw}, {gh}')
                y += pitch
                for r in body:
                    k = 2 if two_lines(r) else 1
                    out += row_lines(r, x + 4, y, lw - 8, vw, uw, n, sep, k)
                    n += 1
                    y += k * pitch
                y += pitch
        x += lw + vw + uw + 3
    out.append("END")
    return out


def write_sensor_tables():
    lines = ["// The sensor fields of each family: offset in the sensor record, format, value control,",
             "// unit control and label control (0: none) and when the row is in use; offset -1: a group box",
             "// or separator shown with its rows. Written by App/res/make_service_rc.py.",
             "#pragma once", "", '#include "pages/PageSensor.h"', "", "namespace sensor {", ""]
    for name, layout in (("kFieldsGLN", SENSOR_GLN), ("kFieldsXQ", SENSOR_XQ), ("kFieldsZW", SENSOR_ZW)):
        lines.append(f"inline constexpr CPageSensor::Field {name}[] = {{")
        for n, (o, fmt, vid, uid, ja, en, cond, lid, unit_text) in enumerate(table_rows(layout)):
            lines.append(f"    {{{o}, CPageSensor::Format::{fmt}, {vid}, {uid}, {lid or label_id(n, vid, cond)}, "
                         f"CPageSensor::When::{cond}}},")
        for it in layout:
            if it[0] == "group":
                for gid in (it[1], it[6]):
                    if gid:
                        lines.append(f"    {{-1, CPageSensor::Format::State, {gid}, 0, 0, CPageSensor::When::{it[4]}}},")
        lines.append("};")
        lines.append("")
    lines.append("}  // namespace sensor")
    with open(os.path.join(HERE, "..", "pages", "SensorTables.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

s(17060, "リザーバー引き出し", "Reservoir drawer")
s(12362, "KT-4100_MD1_J_01.pdf", "KT-4100_MD1_E_01.pdf")
s(12363, "KT-4100_MD2_J_01.pdf", "KT-4100_MD2_E_01.pdf")
s(12364, "KT-4100_MD3_J_01.pdf", "KT-4100_MD3_E_01.pdf")


def media_adjust_xq_template(tid, group, lang):
    t = lambda ja, en: (ja, en)[lang]
    c = group == "XQ3"
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append(f'    GROUPBOX "{t("送り調整", "Feed adjustment")}", 12241, 3, 3, 200, 92')
    out.append(f'    LTEXT "{t("印刷モード", "Print mode")}", IDC_STATIC, 8, 16, 60, 9')
    out.append("    COMBOBOX 12231, 70, 14, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    if group == "XQ":
        out.append(f'    LTEXT "{t("画質モード", "Quality mode")}", IDC_STATIC, 8, 32, 60, 9')
        out.append("    COMBOBOX 12301, 70, 30, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        for n, (b, ja, en) in enumerate([(12302, "シンプル", "simple"), (12303, "ラフ", "rough"), (12304, "詳細", "detail")]):
            out.append(f'    PUSHBUTTON "{t("送り調整", "Feed")}\\r\\n({t(ja, en)})", {b}, {8 + n * 64}, 50, 60, 28')
    else:
        if group == "XQ2":
            out.append(f'    LTEXT "{t("スマートパス", "Smart pass")}", IDC_STATIC, 8, 32, 60, 9')
            out.append("    COMBOBOX 12232, 70, 30, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        else:
            out.append(f'    AUTOCHECKBOX "{t("自動送り調整", "Automatic feed adjustment")}", 12356, 8, 32, 120, 12')
            out.append(f'    PUSHBUTTON "{t("自動送り調整", "Automatic feed")}", 12358, 8, 50, 90, 28')
            out.append('    CTEXT "", 12354, 104, 82, 90, 10')
            out.append('    CTEXT "", 12360, 8, 82, 90, 10')
        out.append(f'    PUSHBUTTON "{t("送り調整", "Feed")}\\r\\n{t("(シングル)", "(single)")}", 12233, 8, 50, 90, 28')
        out.append(f'    PUSHBUTTON "{t("送り調整", "Feed")}\\r\\n{t("(マルチ)", "(multi)")}", 12234, 104, 50, 90, 28')
    out.append(f'    GROUPBOX "{t("補正値入力", "Value entry")}", {12353 if c else 12242}, 208, 3, 198, 40')
    out.append(f'    LTEXT "{t("送り補正値", "Feed correction")}", {12351 if c else "IDC_STATIC"}, 214, 20, 60, 9')
    out.append("    EDITTEXT 12229, 280, 18, 44, 12, ES_RIGHT | WS_TABSTOP")
    out.append(updown(12227, 324, 18))
    out.append(f'    LTEXT "%", {12352 if c else "IDC_STATIC"}, 336, 20, 10, 9')
    out.append(f'    PUSHBUTTON "{t("ガイダンス", "Guidance") if c else ""}", 12221, 346, 14, 58, 22')
    out.append(f'    GROUPBOX "{t("戻し調整", "Print-back adjustment")}", 12266, 208, 46, 198, 50')
    if c:
        out.append(f'    LTEXT "{t("印刷モード", "Print mode")}", IDC_STATIC, 214, 58, 40, 9')
        out.append("    COMBOBOX 12361, 256, 56, 73, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    PUSHBUTTON "{t("戻し調整", "Print back")}", 12263, 330, 54, 70, 18')
    out.append(f'    GROUPBOX "{t("補正値入力", "Value entry")}", 12267, 212, 72, 130, 22')
    out.append(f'    LTEXT "{t("戻し補正値", "Back value")}", 12268, 216, 81, 44, 9')
    out.append("    EDITTEXT 12264, 262, 79, 40, 12, ES_RIGHT | WS_TABSTOP")
    out.append(updown(12265, 302, 79))
    out.append(f'    LTEXT "{t("パルス", "pulses")}", 12269, 314, 81, 26, 9')
    out.append(f'    PUSHBUTTON "{t("ガイダンス", "Guidance") if c else ""}", 12222, 346, 74, 58, 20')
    out.append(f'    GROUPBOX "{t("往復調整", "Bidirectional adjustment")}", 12243, 3, 100, 403, 150')
    if group != "XQ":
        out.append(f'    AUTOCHECKBOX "{t("自動往復補正", "Automatic bidirectional")}", 12220, 8, 112, 120, 12')
    if c:
        out.append(f'    LTEXT "{t("印刷モード", "Print mode")}", 12355, 104, 140, 40, 9')
        out.append("    COMBOBOX 12357, 146, 138, 100, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        out.append('    CTEXT "", 12359, 250, 112, 90, 10')
    out.append(f'    PUSHBUTTON "{t("ガイダンス", "Guidance") if c else ""}", 12226, 346, 108, 58, 20')
    modes = {"XQ": [], "XQ2": None, "XQ3": None}
    for n, (b, cap, val) in enumerate([(12217, 12236, 12223), (12218, 12237, 12224), (12219, 12238, 12225),
                                       (12255, 12257, 12256)]):
        y = 130 + n * 28
        out.append(f'    PUSHBUTTON "{t("往復調整", "Bidirectional")}{n + 1}", {b}, 8, {y}, 90, 24')
        out.append(f'    LTEXT "{t("往復補正値", "Values ")}{n + 1}", {cap}, 104, {y + 8}, 70, 9')
        out.append(f'    PUSHBUTTON "{t("表示/入力", "Show/enter")}", {val}, 178, {y + 4}, 60, 18')
    row_labels = [(12258, t("最高速", "Fastest"), 0), (12259, t("高速", "Fast"), 0), (12260, t("標準", "Standard"), 1),
                  (12261, t("高画質", "Fine"), 2), (12262, t("最高画質", "Finest"), 3)]
    for lid, text, row in row_labels:
        x = 246 + (40 if lid == 12259 else 0)
        hidden = ", NOT WS_VISIBLE" if group == "XQ" else ""
        out.append(f'    LTEXT "{text}", {lid}, {x}, {138 + row * 28}, 40, 9{hidden}')
    out.append(f'    PUSHBUTTON "{t("自動往復調整", "Automatic")}", 12239, 8, 130, 90, 24, NOT WS_VISIBLE')
    if group == "XQ2":
        out.append(f'    PUSHBUTTON "{t("表示/入力", "Show/enter")}", 12240, 178, 134, 60, 18, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 12214, 343, 256, 62, 40')
    out.append("END")
    return out


def media_adjust_zw_template(lang):
    t = lambda ja, en: (ja, en)[lang]
    out = ["12318 DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    out.append('    LTEXT "No00 : Paper", 12310, 5, 4, 200, 14')
    out.append(f'    GROUPBOX "{t("送り調整", "Feed adjustment")}", 12241, 3, 20, 200, 92')
    out.append(f'    AUTOCHECKBOX "{t("自動送り調整", "Automatic feed adjustment")}", 12319, 8, 32, 120, 12')
    out.append(f'    LTEXT "{t("印刷モード", "Print mode")}", IDC_STATIC, 8, 50, 60, 9')
    out.append("    COMBOBOX 12231, 70, 48, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append("    COMBOBOX 12320, 70, 48, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append(f'    PUSHBUTTON "{t("パターン１種", "One pattern")}", 12233, 8, 66, 90, 24')
    out.append(f'    PUSHBUTTON "{t("パターン３種", "Three patterns")}", 12234, 104, 66, 90, 24')
    out.append(f'    PUSHBUTTON "{t("自動調整", "Automatic")}", 12317, 8, 66, 90, 24')
    out.append('    CTEXT "", 12321, 104, 96, 90, 10')
    out.append('    CTEXT "", 12323, 8, 96, 90, 10')
    out.append(f'    GROUPBOX "{t("調整値入力", "Value entry")}", 12313, 208, 20, 198, 40')
    out.append(f'    LTEXT "{t("送り調整値", "Feed value")}", 12314, 214, 38, 60, 9')
    out.append("    EDITTEXT 12229, 280, 36, 44, 12, ES_RIGHT | WS_TABSTOP")
    out.append(updown(12227, 324, 36))
    out.append('    LTEXT "%", 12315, 336, 38, 10, 9')
    out.append('    PUSHBUTTON "", 12221, 370, 30, 30, 20, NOT WS_VISIBLE')
    out.append(f'    GROUPBOX "{t("往復調整", "Bidirectional adjustment")}", 12243, 3, 116, 403, 136')
    out.append(f'    AUTOCHECKBOX "{t("自動往復調整", "Automatic bidirectional")}", 12220, 8, 128, 120, 12')
    out.append('    CTEXT "", 12324, 250, 128, 90, 10')
    out.append(f'    LTEXT "{t("印刷モード", "Print mode")}", 12311, 104, 152, 40, 9')
    out.append("    COMBOBOX 12316, 146, 150, 128, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
    out.append('    PUSHBUTTON "", 12226, 370, 124, 30, 20, NOT WS_VISIBLE')
    for n, (b, cap, val, lab) in enumerate([(12217, 12236, 12223, 12258), (12218, 12237, 12224, 12259),
                                            (12219, 12238, 12225, 12260), (12255, 12257, 12256, 12261)]):
        y = 144 + n * 26
        out.append(f'    PUSHBUTTON "{t("往復調整", "Bidirectional")}{n + 1}", {b}, 8, {y}, 90, 22')
        out.append(f'    LTEXT "{t("往復調整値", "Values ")}{n + 1}", {cap}, 104, {y + 7}, 60, 9')
        out.append(f'    PUSHBUTTON "{t("表示/入力", "Show/enter")}", {val}, 168, {y + 3}, 60, 16')
        out.append(f'    LTEXT "", {lab}, 234, {y + 7}, 120, 9')
    out.append(f'    PUSHBUTTON "{t("自動調整", "Automatic")}", 12239, 8, 144, 90, 22, NOT WS_VISIBLE')
    out.append(f'    PUSHBUTTON "{t("設定", "Set")}", 12214, 343, 256, 62, 40')
    out.append("END")
    return out


# Pictures of the service pages, made here as SVG beside the scripts.
PICTURES = []


def picture(name, w, h, body, role, kind="PNG"):
    folder = os.path.join(HERE, "service_images")
    os.makedirs(folder, exist_ok=True)
    fname = f"{name.lower()}.svg"
    with open(os.path.join(folder, fname), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f"<title>{role}</title>{body}</svg>\n")
    PICTURES.append(f'{name} {kind} "service_images/{fname}"')


picture("IDP_DRYER_ZW", 32, 32,
        '<rect x="3" y="6" width="26" height="14" rx="2" fill="#D8D8D8" stroke="#505050"/>'
        '<rect x="7" y="9" width="18" height="4" fill="#FF7A1A"/>'
        + "".join(f'<path d="M{8 + 6 * i} 22 q3 4 0 8" fill="none" stroke="#FF7A1A" stroke-width="1.5"/>'
                  for i in range(3)),
        "external drying system: a dryer blowing warm air onto the media")

FACE = '<rect x="0" y="0" width="{w}" height="{h}" fill="#F0F0F0"/>'


def file_face(save, all_slots):
    body = FACE.format(w=24, h=24) + '<path d="M5 3 h10 l4 4 v14 h-14 Z" fill="#FFFFFF" stroke="#404040"/>'
    if all_slots:
        body += '<path d="M8 1 h10 l4 4 v14" fill="none" stroke="#404040"/>'
    arrow = ('<path d="M12 8 v8 M8 12 l4 4 l4 -4" fill="none" stroke="#2F6FD0" stroke-width="2"/>' if not save
             else '<path d="M12 16 v-8 M8 12 l4 -4 l4 4" fill="none" stroke="#2F8F2F" stroke-width="2"/>')
    return body + arrow


picture("IDB_MEDIA_SAVE_FILE", 24, 24, file_face(True, False), "save one media slot to a file: a page, arrow out", "BITMAP")
picture("IDB_MEDIA_SAVE_ALL", 24, 24, file_face(True, True), "save all media slots to a file: pages, arrow out", "BITMAP")
picture("IDB_MEDIA_READ_FILE", 24, 24, file_face(False, False), "read one media slot from a file: a page, arrow in", "BITMAP")
picture("IDB_MEDIA_READ_ALL", 24, 24, file_face(False, True), "read all media slots from a file: pages, arrow in", "BITMAP")
picture("IDB_MEDIA_COPY", 16, 16, FACE.format(w=16, h=16)
        + '<rect x="2" y="2" width="8" height="9" fill="#FFFFFF" stroke="#404040"/>'
        + '<rect x="6" y="5" width="8" height="9" fill="#FFFFFF" stroke="#404040"/>',
        "copy a media slot: two overlapping pages", "BITMAP")
picture("IDP_MEDIA_PAGE", 24, 24, '<rect x="3" y="4" width="18" height="14" rx="7" fill="#E8E8E8" stroke="#505050"/>'
        '<circle cx="12" cy="11" r="3" fill="#909090"/><path d="M12 14 v8 h9" fill="none" stroke="#505050"/>',
        "a media roll whose settings are copied from one slot to another")


def write(lang, name):
    lines = [f"// The service pages: actuator tests ({'Japanese' if lang == 0 else 'English'}). "
             "Written by make_service_rc.py.",
             '#include "service_ids.h"', ""]
    lines += actuator_template(14600, ACT_GLN, lang, 7) + [""]
    lines += actuator_template(14645, ACT_XQ, lang, 7) + [""]
    lines += actuator_template(14784, ACT_ZW, lang, 8, dryer_group=True) + [""]
    lines += mecha_gln_template(12400, lang, False) + [""]
    lines += mecha_gln_template(13800, lang, True) + [""]
    for tid, xq3, mainte, wiper in [(12520, False, False, False), (12561, True, False, False),
                                    (13801, False, True, False), (13807, False, True, True),
                                    (13806, True, True, True)]:
        lines += mecha_xq_template(tid, lang, xq3, mainte, wiper) + [""]
    lines += media_adjust_gln_template(lang) + [""]
    lines += media_adjust_zw_template(lang) + [""]
    for tid, group in ((12300, "XQ"), (12254, "XQ2"), (12350, "XQ3")):
        lines += media_adjust_xq_template(tid, group, lang) + [""]
    for tid, table in ((13400, SENSOR_GLN), (13457, SENSOR_XQ), (13590, SENSOR_XQ), (13580, SENSOR_ZW)):
        lines += sensor_template(tid, table, lang) + [""]
    lines += mecha_zw_template(12541, lang, False) + [""]
    lines += mecha_zw_template(13804, lang, True) + [""]
    for tid, family in [(11600, "GLN"), (11680, "XQ"), (11662, "XQ2"), (11786, "XQ3")]:
        lines += media_template(tid, family, lang) + [""]
    lines += media_zw_template(lang) + [""]
    for tid, family, mainte in [(11800, "GLN", False), (11836, "XQ", False), (11837, "XQ", True),
                                (11838, "ZW", False), (11839, "ZW", True)]:
        lines += heater_template(tid, family, lang, mainte) + [""]
    lines += PICTURES + [""]
    lines += ["STRINGTABLE", "BEGIN"]
    for i in sorted(S):
        t = S[i][lang].replace('"', '""')
        lines.append(f'    {i} "{t}"')
    lines += ["END", ""]
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


write_sensor_tables()
# The tables are program code: their control ids go in by name, as everywhere in the program's code.
import subprocess  # noqa: E402

subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "scripts", "name-ids")], check=True,
               stdout=subprocess.DEVNULL)
write(0, "service.rc")
write(1, "service_eng.rc")

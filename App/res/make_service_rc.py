#!/usr/bin/env python3
"""Writes the resource scripts of the service pages (service.rc, Japanese, and service_eng.rc,
English): the page templates laid out from the row tables below and their string tables.
Run it from anywhere; it writes beside itself."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Strings: id -> (Japanese, English).
S = {}


def s(i, ja, en):
    S[i] = (ja, en)


# Shared states of the actuator lists.
s(16118, "OFF", "OFF"); s(16119, "ON", "ON"); s(16120, "CLOSE", "CLOSE"); s(16121, "OPEN", "OPEN")
s(16122, "STOP", "STOP"); s(16123, "UP", "UP"); s(16124, "DOWN", "DOWN")
s(16216, "停止", "Stop"); s(16217, "閉", "Close"); s(16218, "開", "Open")
s(44001, "プリンターから現在の設定値を取得できなかったため、設定しません。画面を開き直してください。",
  "The printer's current values could not be read, so nothing was set. Please open the page again.")
s(14624, "リストから項目を一つ選択してください。", "Please choose one item of the list.")
s(14625, "リストに定義外の値が含まれています。", "The list holds a value outside the defined ones.")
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
    ("巻取り電磁クラッチ", "Take-up electromagnetic clutch", 0, 14786, 14785),
    ("大気開放電磁弁", "Air release solenoid", 14660, 14661, 14649),
    ("イオナイザー", "Ionizer", 14782, 14769, 14775),
    ("外部乾燥システム", "External drying system", 0, 14672, 14673),
]


def actuator_template(tid, rows, lang, left_rows, dryer_group=False):
    out = [f"{tid} DIALOGEX 0, 0, 410, 300", "STYLE WS_CHILD", 'FONT 9, "MS UI Gothic"', "BEGIN"]
    send = "実行" if lang == 0 else "Run"
    for n, (ja, en, unit, state, button) in enumerate(rows):
        col, r = (0, n) if n < left_rows else (1, n - left_rows)
        x, y = 5 + col * 205, 8 + r * 26
        label = (ja, en)[lang]
        if dryer_group and button == 14673:
            out.append(f'    GROUPBOX "{label}", 14671, {x - 2}, {y - 8}, 200, 26')
        out.append(f'    LTEXT "{label}", IDC_STATIC, {x}, {y + 2}, 70, 16')
        if unit:
            out.append(f"    COMBOBOX {unit}, {x + 72}, {y}, 52, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        out.append(f"    COMBOBOX {state}, {x + 72 + (54 if unit else 0)}, {y}, {70 if unit else 124}, 120, "
                   "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
        out.append(f'    PUSHBUTTON "{send}", {button}, {x + 160}, {y - 2}, 36, 18')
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


def heater_rows(lang, y0=36):
    names = [("アフター", "After"), ("プリント", "Print"), ("プレ", "Pre")]
    ids = [(11803, 11804, 11805, 11824), (11806, 11807, 11808, 11825), (11809, 11810, 11811, 11823)]
    out = []
    for n, ((ja, en), (chk, edit, spin, unit)) in enumerate(zip(names, ids)):
        y = y0 + n * 18
        out.append(f'    AUTOCHECKBOX "{(ja, en)[lang]}", {chk}, 12, {y}, 60, 12')
        out.append(f"    EDITTEXT {edit}, 76, {y}, 30, 12, ES_RIGHT | WS_TABSTOP")
        out.append(f'    CONTROL "", {spin}, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, '
                   f"106, {y}, 8, 12")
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
        out.append('    CONTROL "", 11815, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, '
                   "330, 36, 8, 12")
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
        out.append('    CONTROL "", 11830, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, '
                   "106, 124, 8, 12")
        out.append('    LTEXT "", 11833, 118, 126, 20, 9')
        if family == "XQ":
            out.append(f'    LTEXT "{t("アフター", "After")}", IDC_STATIC, 12, 144, 60, 9')
            out.append("    EDITTEXT 11831, 76, 142, 30, 12, ES_RIGHT | WS_TABSTOP")
            out.append('    CONTROL "", 11832, "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, '
                       "106, 142, 8, 12")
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


# Pictures of the service pages, made here as SVG beside the scripts.
PICTURES = []


def picture(name, w, h, body, role):
    folder = os.path.join(HERE, "service_images")
    os.makedirs(folder, exist_ok=True)
    fname = f"{name.lower()}.svg"
    with open(os.path.join(folder, fname), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f"<title>{role}</title>{body}</svg>\n")
    PICTURES.append(f'{name} PNG "service_images/{fname}"')


picture("IDP_DRYER_ZW", 32, 32,
        '<rect x="3" y="6" width="26" height="14" rx="2" fill="#D8D8D8" stroke="#505050"/>'
        '<rect x="7" y="9" width="18" height="4" fill="#FF7A1A"/>'
        + "".join(f'<path d="M{8 + 6 * i} 22 q3 4 0 8" fill="none" stroke="#FF7A1A" stroke-width="1.5"/>'
                  for i in range(3)),
        "external drying system: a dryer blowing warm air onto the media")


def write(lang, name):
    lines = [f"// The service pages: actuator tests ({'Japanese' if lang == 0 else 'English'}). "
             "Written by make_service_rc.py.",
             '#include "service_ids.h"', ""]
    lines += actuator_template(14600, ACT_GLN, lang, 7) + [""]
    lines += actuator_template(14645, ACT_XQ, lang, 7) + [""]
    lines += actuator_template(14784, ACT_ZW, lang, 8, dryer_group=True) + [""]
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


write(0, "service.rc")
write(1, "service_eng.rc")

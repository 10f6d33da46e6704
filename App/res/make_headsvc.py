#!/usr/bin/env python3
"""Writes the head service and head information windows: headsvc.rc (Japanese), headsvc_eng.rc
(English) and headsvc_ids.h. The padlock of the ZW lock column is the pages' picture 13206.

Run it after changing a layout or a text: python3 App/res/make_headsvc.py
The head information columns follow the dialogs' row tables (App/dialogs/DlgHeadInfoXQ.cpp and DlgHeadInfoZW.cpp): the
same label ids in the same order, so a column here is the head the code fills."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Service buttons: (command id, guidance id, Japanese, English, guidance hidden in the template).
USER_COMMANDS = [
    (13627, 13628, "ヘッドチェック", "Head check"),
    (13615, 13616, "サービスクリーニング", "Service cleaning"),
    (13617, 13618, "ヘッド洗浄", "Head wash"),
    (13619, 13620, "インク充填", "Ink fill"),
    (13625, 13626, "キャップ充填", "Fill cap"),
    (13621, 13622, "ヘッド高さ調整", "Head height adjustment"),
    (13766, 13767, "全インク排出", "Remove all ink"),
]
SERVICE_COMMANDS = [
    (13755, 13756, "個別インク充填", "Individual ink fill"),
    (13757, 13758, "個別ヘッドインクチャージ", "Individual head ink charge"),
    (13629, 13630, "個別インク排出", "Individual ink removal"),
    (13650, 13651, "ノズルチェック", "Nozzle check"),
    (13769, 13770, "フィルターチャージ", "Filter charge"),
]

STRINGS = [
    (15760, "実行してもよろしいですか？", "Do you want to execute it?"),
    (16333, "KT-2200_S1_J_07Rev.B.pdf", "KT-2200_S1_J_07Rev.B.pdf"),
    (16334, "KT-2200_S2_J_07Rev.B.pdf", "KT-2200_S2_J_07Rev.B.pdf"),
    (16335, "KT-2200_S3_J_07Rev.B.pdf", "KT-2200_S3_J_07Rev.B.pdf"),
    (16336, "KT-2200_S4_J_07Rev.B.pdf", "KT-2200_S4_J_07Rev.B.pdf"),
    (16337, "KT-2200_S5_J_07Rev.B.pdf", "KT-2200_S5_J_07Rev.B.pdf"),
    (16338, "KT-2200_S6_J_07Rev.B.pdf", "KT-2200_S6_J_07Rev.B.pdf"),
    (16367, "KT-2200F_S1_J_01Rev.A.pdf", "KT-2200F_S1_J_01Rev.A.pdf"),
    (16368, "KT-2200F_S2_J_01Rev.A.pdf", "KT-2200F_S2_J_01Rev.A.pdf"),
    (16369, "KT-2200F_S3_J_01Rev.A.pdf", "KT-2200F_S3_J_01Rev.A.pdf"),
    (16347, "（このガイダンスはありません）", "(no guidance for this command)"),
]

# Head information rows: caption texts, then the label ids per column, left to right.
XQ_CAPTIONS = [("シリアル番号", "Serial number"), ("製造日", "Manufacture date"),
               ("使用開始日", "Usage start date"), ("色履歴1", "Colour history 1"),
               ("色履歴2", "Colour history 2"), ("ランク電圧A [V]", "Rank voltage A [V]"),
               ("ランク電圧B [V]", "Rank voltage B [V]"), ("オフセット電圧A [V]", "Offset voltage A [V]"),
               ("オフセット電圧B [V]", "Offset voltage B [V]"), ("ドットカウンタ", "Dot counter"),
               ("ジャムカウンタ", "Jam counter"), ("ヘッドタイプ", "Head type")]
ZW_CAPTIONS = XQ_CAPTIONS[:3] + [("色履歴", "Colour history")] + XQ_CAPTIONS[5:]

# (colour label, value ids..., first nozzle id)
XQ_COLUMNS = [
    (11117, [12821, 12853, 12861, 12869, 12903, 12813, 12815, 12817, 12819, 12823, 12825, 12911], 12836),
    (11111, [14071, 12847, 12855, 12863, 12904, 14047, 14053, 14059, 14065, 14077, 14083, 12900], 14125),
    (11115, [14067, 12851, 12859, 12867, 12905, 14043, 14049, 14055, 14061, 14073, 14079, 12895], 14085),
    (11113, [14069, 12849, 12857, 12865, 12906, 14045, 14051, 14057, 14063, 14075, 14081, 12899], 14105),
    (11116, [12820, 12852, 12860, 12868, 12907, 12812, 12814, 12816, 12818, 12822, 12824, 12901], 12826),
    (11112, [14070, 12848, 12856, 12864, 12908, 14046, 14052, 14058, 14064, 14076, 14082, 12897], 14115),
    (11114, [14068, 12850, 12858, 12866, 12909, 14044, 14050, 14056, 14062, 14074, 14080, 12896], 14095),
    (11110, [14072, 12846, 12854, 12862, 12910, 14048, 14054, 14060, 14066, 14078, 14084, 12898], 14135),
]
# (colour label, lock icon, value ids..., first nozzle id, first lock mark id)
ZW_COLUMNS = [
    (11115, 13277, [14067, 12851, 12859, 12867, 14043, 14049, 14055, 14061, 14073, 14079, 12895], 14085, 12912),
    (11114, 13278, [14068, 12850, 12858, 12866, 14044, 14050, 14056, 14062, 14074, 14080, 12896], 14095, 12922),
    (11112, 13279, [14070, 12848, 12856, 12864, 14046, 14052, 14058, 14064, 14076, 14082, 12897], 14115, 12932),
    (11110, 13280, [14072, 12846, 12854, 12862, 14048, 14054, 14060, 14066, 14078, 14084, 12898], 14135, 12942),
    (11113, 13281, [14069, 12849, 12857, 12865, 14045, 14051, 14057, 14063, 14075, 14081, 12899], 14105, 12952),
    (11111, 13282, [14071, 12847, 12855, 12863, 14047, 14053, 14059, 14065, 14077, 14083, 12900], 14125, 12962),
    (11116, 13283, [12820, 12852, 12860, 12868, 12812, 12814, 12816, 12818, 12822, 12824, 12901], 12826, 12972),
]

ROW_H = 11
CAPTION_W = 88


def head(rid, w, h, caption):
    return [f"{rid} DIALOGEX 0, 0, {w}, {h}", "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU",
            f'CAPTION "{caption}"', 'FONT 9, "MS UI Gothic"', "BEGIN"]


def service(lang, rid, commands_right):
    t = 0 if lang == "ja" else 1
    caption = ("ヘッドメンテナンス", "Head maintenance")[t]
    if commands_right:
        caption = ("ヘッドメンテナンス（サービス）", "Head maintenance (service)")[t]
    width = 340 if commands_right else 170
    lines = head(rid, width, 212, caption)
    for i, (cmd, gid, ja, en) in enumerate(USER_COMMANDS):
        y = 8 + 26 * i
        lines.append(f'    PUSHBUTTON "{(ja, en)[t]}", {cmd}, 8, {y}, 126, 22')
        hidden = ", NOT WS_VISIBLE" if gid == 13767 else ""
        lines.append(f'    PUSHBUTTON "", {gid}, 138, {y}, 24, 22{hidden}')
    if commands_right:
        for i, (cmd, gid, ja, en) in enumerate(SERVICE_COMMANDS):
            y = 8 + 26 * i
            lines.append(f'    PUSHBUTTON "{(ja, en)[t]}", {cmd}, 178, {y}, 126, 22')
            lines.append(f'    PUSHBUTTON "", {gid}, 308, {y}, 24, 22, NOT WS_VISIBLE')
    lines.append(f'    DEFPUSHBUTTON "{("閉じる", "Close")[t]}", IDCANCEL, {width - 58}, 190, 50, 14')
    return lines + ["END", ""]


def head_info(lang, zw):
    t = 0 if lang == "ja" else 1
    captions = ZW_CAPTIONS if zw else XQ_CAPTIONS
    columns = ZW_COLUMNS if zw else XQ_COLUMNS
    col_w = 64 if zw else 62  # a count of nine digits and its tenth fits
    top = 22
    nozzle_top = top + ROW_H * len(captions) + (16 if zw else 4)
    width = CAPTION_W + col_w * len(columns) + 8
    height = nozzle_top + ROW_H * 10 + 8
    lines = head(15800 if zw else 15801, width, height, ("ヘッド情報", "Head information")[t])
    for r, cap in enumerate(captions):
        lines.append(f'    LTEXT "{cap[t]}", IDC_STATIC, 6, {top + ROW_H * r}, {CAPTION_W - 8}, 10')
    for k in range(10):
        label = (f"ノズルマップ{k + 1:02d}", f"Nozzle map {k + 1:02d}")[t]
        lines.append(f'    LTEXT "{label}", IDC_STATIC, 6, {nozzle_top + ROW_H * k}, {CAPTION_W - 8}, 10')
    for c, col in enumerate(columns):
        x = CAPTION_W + col_w * c
        lines.append(f'    CONTROL "", {col[0]}, "Static", SS_OWNERDRAW, {x + 2}, 6, {col_w - 6}, 12')
        values = col[2] if zw else col[1]
        for r, vid in enumerate(values):
            lines.append(f'    RTEXT "", {vid}, {x}, {top + ROW_H * r}, {col_w - 6}, 10')
        first = col[3] if zw else col[2]
        value_w = col_w - 18 if zw else col_w - 6
        for k in range(10):
            lines.append(f'    RTEXT "", {first + k}, {x}, {nozzle_top + ROW_H * k}, {value_w}, 10')
        if zw:
            lines.append(f'    CONTROL "", {col[1]}, "Static", SS_OWNERDRAW, {x + col_w - 16}, {nozzle_top - 14}, '
                         '12, 12')
            for k in range(10):
                lines.append(f'    CTEXT "*", {col[4] + k}, {x + col_w - 16}, {nozzle_top + ROW_H * k}, 10, 10')
    return lines + ["END", ""]


def main():
    ids = ["// Ids of the head service and head information windows. Written by make_headsvc.py.",
           "#pragma once", "#define IDD_SERVICE 15761", "#define IDD_SERVICE_MAINTE 15762",
           "#define IDD_HEAD_INFO_ZW 15800", "#define IDD_HEAD_INFO_XQ 15801", "#define IDP_HEAD_LOCK 13206",
           "#define IDS_SERVICE_TITLE 13201", "#define IDS_SERVICE_WASTE_BOTTLE 16013",
           "#define IDS_SERVICE_EXECUTE 15760", "#define IDS_SERVICE_SELECT_CAPTION 16150",
           "#define IDS_SERVICE_SELECT_MESSAGE 16151", "#define IDS_SERVICE_FAILED 16027",
           "#define IDS_SERVICE_PRINT_FAILED 16029"]
    names = {13627: "HEAD_CHECK", 13615: "CLEANING", 13617: "HEAD_WASH", 13619: "INK_FILL", 13625: "FILL_CAP",
             13621: "HEAD_HEIGHT", 13766: "REMOVE_ALL_INK", 13755: "INK_FILL_IND", 13757: "CHARGE_IND",
             13629: "REMOVE_INK_IND", 13650: "NOZZLE_CHECK", 13769: "FILTER_CHARGE"}
    for cmd, gid, _, _ in USER_COMMANDS + SERVICE_COMMANDS:
        ids.append(f"#define IDC_SVC_{names[cmd]} {cmd}")
        ids.append(f"#define IDC_SVC_{names[cmd]}_GUIDE {gid}")
    with open(os.path.join(HERE, "headsvc_ids.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(ids) + "\n")
    for lang, fname, title in (("ja", "headsvc.rc", "Japanese"), ("en", "headsvc_eng.rc", "English")):
        t = 0 if lang == "ja" else 1
        lines = [f"// The head service and head information windows ({title}). Written by make_headsvc.py.",
                 '#include "headsvc_ids.h"', ""]
        lines += service(lang, 15761, False) + service(lang, 15762, True)
        lines += head_info(lang, False) + head_info(lang, True)
        lines += ["STRINGTABLE", "BEGIN"] + [f'    {sid} "{texts[t]}"' for sid, *texts in STRINGS] + ["END", ""]
        with open(os.path.join(HERE, fname), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the content of the movie guidance: the texts of every guidance row (titles, descriptions,
step texts, movie names, question captions) in Japanese and English, the step pictures and tiles as
small SVG files, and the list of movies and stills that tools/make_movies.py turns into clips.

Run it after changing a text or a picture: python3 App/res/guidance/make_guidance.py
Outputs: App/res/guidance.rc, App/res/guidance_eng.rc, App/res/guidance/*.svg, App/res/guidance/movies.tsv,
App/res/guidance/guide_pages.tsv. The texts themselves are in guide_texts.py.
The row layout (titles, step counts, questions) mirrors App/dialogs/GuidanceTable.cpp."""
import ast
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from guide_texts import PAGES, PROCEDURES, STEPS  # noqa: E402

# row: (title id, steps, English procedure, Japanese procedure)
ROWS = {
    0: (31010, 7, "Remove the sheet cleaning parts", "シートクリーニング部品の取り外し"),
    1: (31050, 6, "Check the media for wrinkles", "メディアのしわの確認"),
    2: (32150, 22, "Replace the spit unit or the spit case", "スピットユニット・スピットケースの交換"),
    3: (31850, 16, "Replace the dust filter", "ダストフィルターの交換"),
    4: (31800, 11, "Replace the exhaust fan filter", "排気ファンフィルターの交換"),
    5: (31900, 4, "Clean the exterior", "外装の清掃"),
    6: (32000, 6, "Clean the carriage", "キャリッジの清掃"),
    7: (31100, 10, "Check the wiper blade", "ワイパーブレードの確認"),
    8: (31150, 8, "Refill the wiper cleaning liquid", "ワイパー洗浄液の補充"),
    9: (31200, 8, "Refill the spit liquid", "スピット液の補充"),
    10: (31250, 8, "Clean the media edge guard", "メディアエッジガードの清掃"),
    11: (31300, 16, "Clean the head guard", "ヘッドガードの清掃"),
    12: (31350, 9, "Check the waste ink bottle", "廃インクボトルの確認"),
    13: (31500, 3, "Before-work maintenance complete", "作業前メンテナンス完了"),
    14: (31550, 15, "Wind up the media", "メディアの巻き取り"),
    15: (31600, 13, "Run cap cleaning", "キャップクリーニングの実行"),
    16: (32050, 13, "Run sheet mount cleaning", "シートマウントクリーニングの実行"),
    17: (32200, 2, "Run light cleaning", "ライトクリーニングの実行"),
    18: (35200, 1, "Close the front cover", "フロントカバーを閉じる"),
    19: (32100, 3, "After-work maintenance complete", "作業後メンテナンス完了"),
    20: (31400, 1, "Set the media", "メディアのセット"),
    21: (31650, 2, "Run cleaning", "クリーニングの実行"),
    22: (31450, 10, "Nozzle print", "ノズルプリント"),
    23: (35300, 7, "Nozzle print", "ノズルプリント"),
    24: (32250, 1, "Select the media type", "メディアの種類の選択"),
    25: (32600, 1, "Select the media type", "メディアの種類の選択"),
    26: (32300, 10, "Prepare the roll media", "ロールメディアの準備"),
    27: (32350, 5, "Load the roll media", "ロールメディアの装着"),
    28: (32400, 14, "Set the media on the print surface", "メディアを印刷面にセット"),
    29: (32450, 3, "Select the loaded media", "セットしたメディアの選択"),
    30: (32500, 9, "Make the slack buffer", "たるみの作成"),
    31: (32550, 1, "Media loading complete", "メディアのセット完了"),
    32: (32650, 8, "Prepare the roll media", "ロールメディアの準備"),
    33: (32700, 3, "Load the roll media", "ロールメディアの装着"),
    34: (32750, 14, "Set the media on the print surface", "メディアを印刷面にセット"),
    35: (32800, 3, "Select the loaded media", "セットしたメディアの選択"),
    36: (32850, 9, "Make the slack buffer", "たるみの作成"),
    37: (32900, 1, "Media loading complete", "メディアのセット完了"),
    38: (34550, 1, "Attach the media to the take-up unit", "巻き取りユニットへの取り付け"),
    39: (34600, 1, "Attach the media to the take-up unit", "巻き取りユニットへの取り付け"),
    40: (33000, 10, "Prepare the paper core", "紙管の準備"),
    41: (33050, 3, "Set the paper core", "紙管のセット"),
    42: (33100, 7, "Attach the media to the paper core", "メディアを紙管に貼り付ける"),
    43: (33150, 8, "Set the tension bar", "テンションバーのセット"),
    44: (33200, 1, "Take-up attachment complete", "巻き取りの取り付け完了"),
    45: (33300, 8, "Prepare the paper core", "紙管の準備"),
    46: (33350, 3, "Set the paper core", "紙管のセット"),
    47: (33400, 7, "Attach the media to the paper core", "メディアを紙管に貼り付ける"),
    48: (33450, 8, "Set the tension bar", "テンションバーのセット"),
    49: (33500, 1, "Take-up attachment complete", "巻き取りの取り付け完了"),
    50: (34000, 7, "Prepare the paper core", "紙管の準備"),
    51: (34050, 3, "Set the paper core", "紙管のセット"),
    52: (34100, 7, "Attach the media to the paper core", "メディアを紙管に貼り付ける"),
    53: (34150, 1, "Take-up attachment complete", "巻き取りの取り付け完了"),
    54: (34300, 11, "Prepare the paper core", "紙管の準備"),
    55: (34350, 3, "Set the paper core", "紙管のセット"),
    56: (34400, 8, "Set the paper core flange", "紙管フランジのセット"),
    57: (34450, 6, "Attach the media to the paper core", "メディアを紙管に貼り付ける"),
    58: (34500, 1, "Take-up attachment complete", "巻き取りの取り付け完了"),
    59: (34650, 18, "Remove the media on the output side", "排紙側のメディアの取り外し"),
    60: (34700, 7, "Remove the media on the feed side", "給紙側のメディアの取り外し"),
    61: (34750, 1, "Media removal complete", "メディアの取り外し完了"),
    62: (34800, 18, "Remove the media on the output side", "排紙側のメディアの取り外し"),
    63: (34850, 7, "Remove the media on the feed side", "給紙側のメディアの取り外し"),
    64: (34900, 1, "Media removal complete", "メディアの取り外し完了"),
    65: (35000, 11, "Replace the ink pack", "インクパックの交換"),
    66: (35050, 1, "Ink pack replacement complete", "インクパックの交換完了"),
    67: (35100, 10, "Print the feed adjustment pattern", "送り補正パターンの印刷"),
    68: (35350, 9, "Print the feed adjustment pattern", "送り補正パターンの印刷"),
    69: (35150, 6, "Print the bidirectional adjustment pattern", "双方向補正パターンの印刷"),
}
# Titles and descriptions the table leaves without a string.
ABSENT = {35200, 35201, 32101}

# Steps with their own text: (row, step) -> (English, Japanese).
Q = "Answer with the buttons below."
QJ = "下のボタンで答えてください。"
SPECIAL = {
    (1, 1): ("Open the front cover.", "フロントカバーを開けてください。"),
    (1, 2): ("Are there wrinkles in the media? " + Q, "メディアにしわがありますか？" + QJ),
    (1, 5): ("Close the front cover and check the media again.", "フロントカバーを閉じて、もう一度メディアを確認してください。"),
    (2, 1): ("Do you have a new spit unit at hand? Answer No to replace only the spit case.",
             "新しいスピットユニットがありますか？スピットケースだけを交換するときは［いいえ］を押してください。"),
    (3, 3): ("Is the dust filter dirty? " + Q, "ダストフィルターが汚れていますか？" + QJ),
    (3, 15): ("Is the work done? " + Q, "作業は終わりましたか？" + QJ),
    (4, 2): ("Is the exhaust fan filter dirty? " + Q, "排気ファンフィルターが汚れていますか？" + QJ),
    (4, 10): ("Is the work done? " + Q, "作業は終わりましたか？" + QJ),
    (5, 4): ("Is the work done? " + Q, "作業は終わりましたか？" + QJ),
    (6, 3): ("Is the carriage dirty? " + Q, "キャリッジが汚れていますか？" + QJ),
    (7, 3): ("Is the wiper blade dirty or damaged? " + Q, "ワイパーブレードが汚れたり傷んだりしていますか？" + QJ),
    (8, 4): ("Is the wiper cleaning liquid low? " + Q, "ワイパー洗浄液が少なくなっていますか？" + QJ),
    (9, 4): ("Is the spit liquid low? " + Q, "スピット液が少なくなっていますか？" + QJ),
    (10, 3): ("Is the media edge guard dirty? " + Q, "メディアエッジガードが汚れていますか？" + QJ),
    (11, 6): ("Is the head guard dirty? " + Q, "ヘッドガードが汚れていますか？" + QJ),
    (12, 2): ("Is the waste ink bottle full? " + Q, "廃インクボトルがいっぱいですか？" + QJ),
    (13, 2): ("The maintenance before work is complete. You can start printing.",
              "作業前のメンテナンスが完了しました。印刷を始められます。"),
    (13, 3): ("The maintenance may have been interrupted. Run the maintenance before work again.",
              "メンテナンスが中断された可能性があります。もう一度作業前のメンテナンスを行ってください。"),
    (18, 1): ("Close the front cover, then press Next.", "フロントカバーを閉じてから［次へ］を押してください。"),
    (19, 1): ("", ""),
    (19, 2): ("The maintenance after work is complete. Keep the printer's power on.",
              "作業後のメンテナンスが完了しました。プリンターの電源は入れたままにしてください。"),
    (19, 3): ("The maintenance may have been interrupted. Run the maintenance after work again.",
              "メンテナンスが中断された可能性があります。もう一度作業後のメンテナンスを行ってください。"),
    (20, 1): ("Press Next to set the media.", "［次へ］を押してメディアをセットしてください。"),
    (21, 1): ("Run a cleaning of the heads? " + Q, "ヘッドのクリーニングを行いますか？" + QJ),
    (22, 1): ("Print the nozzle print? " + Q, "ノズルプリントを印刷しますか？" + QJ),
    (22, 5): ("Are nozzles missing? Answer Yes to run a cleaning.", "ノズル抜けがありますか？［はい］でクリーニングを行います。"),
    (22, 8): ("Print the nozzle print again? " + Q, "もう一度ノズルプリントを印刷しますか？" + QJ),
    (22, 9): ("Enter a nozzle map for the missing nozzles? " + Q, "抜けたノズルのノズルマップを入力しますか？" + QJ),
    (23, 1): ("Print the nozzle print? " + Q, "ノズルプリントを印刷しますか？" + QJ),
    (23, 4): ("Are nozzles missing? Answer Yes to run a cleaning.", "ノズル抜けがありますか？［はい］でクリーニングを行います。"),
    (23, 7): ("Print the nozzle print again? " + Q, "もう一度ノズルプリントを印刷しますか？" + QJ),
    (24, 1): ("Which media do you set? Choose the type.", "セットするメディアの種類を選んでください。"),
    (25, 1): ("Which media do you set? Choose the type.", "セットするメディアの種類を選んでください。"),
    (38, 1): ("How do you wind up the media? Choose the winding mode.", "メディアの巻き取り方法を選んでください。"),
    (39, 1): ("How do you wind up the media? Choose the winding mode.", "メディアの巻き取り方法を選んでください。"),
}
# Steps whose request makes the printer move first.
WAITING = {(2, 1), (3, 2), (4, 2), (5, 1), (6, 2), (7, 2), (8, 2), (9, 2), (10, 2), (11, 2), (12, 1),
           (15, 2), (16, 2), (17, 1), (21, 1), (22, 1), (22, 6), (22, 8), (23, 1)}

CAPTIONS = {
    15210: ("No", "いいえ"), 15211: ("Yes", "はい"), 15260: ("No", "いいえ"), 15261: ("Yes", "はい"),
    15270: ("No", "いいえ"), 15280: ("No", "いいえ"), 15281: ("Yes", "はい"), 15301: ("Yes", "はい"),
    15302: ("No", "いいえ"), 15310: ("No", "いいえ"), 15311: ("Yes", "はい"), 15320: ("No", "いいえ"),
    15321: ("Yes", "はい"), 15330: ("No", "いいえ"), 15331: ("Yes", "はい"), 15340: ("No", "いいえ"),
    15341: ("Yes", "はい"), 15350: ("No", "いいえ"), 15351: ("Yes", "はい"), 15370: ("No", "いいえ"),
    15371: ("Yes", "はい"), 15380: ("No", "いいえ"), 15381: ("Yes", "はい"), 15400: ("No", "いいえ"),
    15401: ("Yes", "はい"), 15410: ("Vinyl・Paper", "塩ビ・紙"), 15411: ("Banner", "ターポリン"),
    15420: ("Tension winding", "テンション巻き"), 15421: ("Slack winding", "たるみ巻き"),
    15001: ("Guidance", "ガイダンス"),
    16049: ("The maintenance failed.\\r\\nCode: ", "メンテナンスに失敗しました。\\r\\nコード："),
    16026: ("The timer could not be started. The program will end.",
            "タイマーを開始できませんでした。プログラムを終了します。"),
    21000: ("There is no guidance for this item yet.", "この項目のガイダンスはまだありません。"),
    15510: ("Media loading", "メディアのセット"), 15511: ("Take-up unit attachment", "巻き取りユニットの取り付け"),
    15512: ("Media removal", "メディアの取り外し"), 15513: ("Ink pack replacement", "インクパックの交換"),
    15514: ("Feed adjustment", "送り補正"), 15515: ("Bidirectional adjustment", "双方向補正"),
}

# Which steps are stills (looping pictures): questions and single-page rows.
def is_still(row, step, steps):
    return (row, step) in SPECIAL and (row, step) not in WAITING or steps == 1


def step_ids(row, step):
    title = ROWS[row][0]
    if row in (13, 19) and step == 1:
        return 0, 0
    if row == 57 and step == 5:
        return 34460, 34471
    if row == 57 and step == 6:
        return 34472, 34473
    text = title + 2 * step
    return text, text + 1


def esc(s):
    return s.replace('"', '""')


def build_strings():
    """(id, English, Japanese) for every string, and the movie list."""
    out = []
    movies = []
    pics = table_pictures()
    for row, (title, steps, en, ja) in sorted(ROWS.items()):
        if title not in ABSENT:
            out.append((title, en, ja))
        if title + 1 not in ABSENT:
            out.append((title + 1, f"{en}: {steps} step{'s' if steps > 1 else ''} at the printer.",
                        f"{ja}（プリンターでの作業 {steps} 手順）"))
        for s in range(1, steps + 1):
            text, movie = step_ids(row, s)
            if text == 0:
                continue
            if (row, s) in SPECIAL:
                t_en, t_ja = SPECIAL[(row, s)]
            else:
                t_en, t_ja = STEPS[row][s]
            out.append((text, t_en, t_ja))
            name = f"{'S' if is_still(row, s, steps) else 'M'}{row}_{s}.{'jpg' if is_still(row, s, steps) else 'wmv'}"
            out.append((movie, name, name))
            left, right = pics.get((row, s), (0, 0))
            movies.append((name, s, steps, right or left or 30026))
    for sid, (en, ja) in CAPTIONS.items():
        out.append((sid, en, ja))
    # The bitmap guidance pages: text and picture share the page id (pictures: images/make_images.py).
    for pid, (scene, en, ja) in sorted(PAGES.items()):
        out.append((pid, en, ja))
    return out, movies


def table_pictures():
    """(row, step) -> (left picture, right picture), read from the program's own guidance table so
    that a step's movie shows the picture the wizard shows beside it."""
    with open(os.path.join(RES, "..", "dialogs", "GuidanceTable.cpp"), encoding="utf-8") as f:
        src = f.read()
    body = src[src.index("t = {", src.index("kTable")) + 4:]
    body = body[:body.index("};")] + "}"
    body = re.sub(r"/\*.*?\*/", "", body, flags=re.S)
    body = re.sub(r"\b([A-Za-z_]\w*)\b(?!\s*\()", r"'\1'", body)
    rows = ast.literal_eval("[" + re.sub(r"\b(MakeRow|Plain)\(", r"('\1',", body.strip()[1:-1]
                                       .replace("{", "[").replace("}", "]")) + "]")
    # The table names its pictures as the id headers do.
    names = {}
    for fname in sorted(os.listdir(RES)):
        if fname.endswith(".h"):
            with open(os.path.join(RES, fname), encoding="utf-8") as f:
                names.update((m.group(1), int(m.group(2)))
                             for m in re.finditer(r"^#define\s+(\w+)\s+(\d+)", f.read(), re.M))
    out = {}
    for r, call in enumerate(rows):
        if call[0] == "Plain":
            last, left, right = call[2], [[0, call[2]]], call[3]
        else:
            last, left, right = call[3], call[5], call[6]
        def runs(rs):
            return [p if isinstance(p, int) else names[p] for p, n in rs for _ in range(n)]
        lp, rp = runs(left), runs(right)
        for s in range(1, last + 1):
            out[(r, s)] = (lp[s - 1] if s <= len(lp) else 0, rp[s - 1] if s <= len(rp) else 0)
    assert len(rows) == 71, len(rows)
    return out


# --- pictures -------------------------------------------------------------------------------------
PICTURES = {}  # id -> (file, role, svg)


def svg(w, h, body, back="#FFFFFF"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="{back}"/>{body}</svg>\n')


def add(pid, name, role, w, h, body, back="#FFFFFF"):
    fname = f"gid_{pid}_{name}.svg"
    PICTURES[pid] = (fname, role, svg(w, h, f"<title>{role}</title>" + body, back))


def label(s, y=106, size=10):
    return f'<text x="80" y="{y}" font-family="sans-serif" font-size="{size}" text-anchor="middle" fill="#303030">{s}</text>'


# Step pictures: each shows the part of the printer or the tool its steps are about.
STEP_PICTURES = {
    30010: ("ink_pack", "ink pack", '<rect x="50" y="20" width="60" height="70" rx="6" fill="#2F6FD0"/><rect x="70" y="10" width="20" height="12" fill="#1E4A90"/>'),
    30011: ("cap", "cap unit", '<rect x="35" y="60" width="90" height="26" rx="4" fill="#707070"/><rect x="50" y="30" width="60" height="26" rx="4" fill="#B0B0B0"/>'),
    30012: ("carriage", "carriage", '<rect x="30" y="30" width="100" height="50" rx="6" fill="#B0B0B0" stroke="#404040" stroke-width="3"/>'),
    30014: ("spit_unit", "spit unit", '<rect x="45" y="30" width="70" height="56" rx="4" fill="#FFE7C2" stroke="#C07000" stroke-width="3"/>'),
    30015: ("dust_filter", "dust filter", '<rect x="40" y="25" width="80" height="64" fill="#EEEEEE" stroke="#606060" stroke-width="3"/>' + "".join(f'<path d="M{48 + i * 10} 30 v54" stroke="#A0A0A0"/>' for i in range(7))),
    30016: ("front", "printer, front view", '<rect x="15" y="30" width="130" height="50" rx="4" fill="#D8D8D8" stroke="#404040" stroke-width="2"/><rect x="30" y="80" width="10" height="16" fill="#404040"/><rect x="120" y="80" width="10" height="16" fill="#404040"/>'),
    30017: ("cover_open", "front cover open", '<rect x="15" y="40" width="130" height="40" fill="#D8D8D8" stroke="#404040" stroke-width="2"/><path d="M15 40 L40 12 H145 L145 40" fill="#F4F4F4" stroke="#404040" stroke-width="2"/>'),
    30018: ("print_area", "print area", '<rect x="20" y="40" width="120" height="30" fill="#FFFFFF" stroke="#404040" stroke-width="2"/><rect x="60" y="30" width="30" height="20" fill="#B0B0B0"/>'),
    30019: ("wiper", "wiper unit", '<rect x="35" y="66" width="90" height="18" rx="3" fill="#505050"/><rect x="68" y="24" width="24" height="44" fill="#2F6FD0"/>'),
    30020: ("take_up", "take-up unit", '<circle cx="80" cy="56" r="30" fill="#E0E0E0" stroke="#404040" stroke-width="3"/><circle cx="80" cy="56" r="8" fill="#404040"/>'),
    30024: ("core", "paper core", '<ellipse cx="40" cy="56" rx="10" ry="22" fill="#C8A070"/><rect x="40" y="34" width="80" height="44" fill="#D8B080"/><ellipse cx="120" cy="56" rx="10" ry="22" fill="#C8A070"/>'),
    30025: ("tension_bar", "tension bar", '<rect x="20" y="50" width="120" height="10" rx="5" fill="#606060"/><path d="M30 60 v24 M130 60 v24" stroke="#404040" stroke-width="4"/>'),
    30026: ("printer", "the printer", '<rect x="15" y="30" width="130" height="44" rx="4" fill="#D8D8D8" stroke="#404040" stroke-width="2"/><rect x="60" y="40" width="40" height="10" fill="#2F6FD0"/>'),
    30027: ("waste_bottle", "waste ink bottle", '<path d="M65 15 H95 V28 L110 40 V96 H50 V40 L65 28 Z" fill="#F2F2F2" stroke="#404040" stroke-width="3"/><rect x="54" y="64" width="52" height="28" fill="#3A3A3A"/>'),
    30030: ("roll", "roll media", '<circle cx="50" cy="56" r="26" fill="#F4F4F4" stroke="#404040" stroke-width="3"/><rect x="50" y="30" width="90" height="52" fill="#FFFFFF" stroke="#404040" stroke-width="2"/>'),
    30031: ("roll_off", "roll taken off", '<circle cx="80" cy="56" r="26" fill="#F4F4F4" stroke="#404040" stroke-width="3"/><path d="M80 14 v14 m-6 -6 l6 -8 l6 8" stroke="#2E7D32" stroke-width="3" fill="none"/>'),
    30032: ("holder", "roll holder", '<rect x="20" y="40" width="20" height="40" fill="#707070"/><rect x="120" y="40" width="20" height="40" fill="#707070"/><rect x="40" y="54" width="80" height="12" fill="#B0B0B0"/>'),
    30033: ("lever", "media lever", '<rect x="70" y="20" width="14" height="70" rx="6" fill="#2F6FD0"/><circle cx="77" cy="90" r="8" fill="#404040"/>'),
    30034: ("flange", "roll flange", '<circle cx="80" cy="56" r="34" fill="#B0B0B0" stroke="#404040" stroke-width="3"/><circle cx="80" cy="56" r="12" fill="#FFFFFF"/>'),
    30035: ("cut", "cut the media", '<rect x="20" y="40" width="120" height="40" fill="#FFFFFF" stroke="#404040" stroke-width="2"/><path d="M80 30 v60" stroke="#D03030" stroke-width="3" stroke-dasharray="6 4"/>'),
    30036: ("slack", "slack of the media", '<path d="M20 30 Q80 100 140 30" fill="none" stroke="#404040" stroke-width="4"/>'),
    30037: ("feed", "feed the media", '<rect x="20" y="44" width="120" height="24" fill="#FFFFFF" stroke="#404040" stroke-width="2"/><path d="M40 56 h70 m-10 -8 l10 8 l-10 8" stroke="#2E7D32" stroke-width="3" fill="none"/>'),
    30039: ("media", "media path", '<path d="M20 80 Q40 20 80 40 T140 30" fill="none" stroke="#2F6FD0" stroke-width="5"/>'),
    30050: ("swab", "cleaning swab", '<rect x="74" y="14" width="12" height="70" fill="#E0C090"/><ellipse cx="80" cy="86" rx="12" ry="10" fill="#FFFFFF" stroke="#808080"/>'),
    30051: ("liquid", "cleaning liquid", '<rect x="56" y="28" width="48" height="66" rx="8" fill="#CDEBFF" stroke="#2F6FD0" stroke-width="3"/>'),
    30052: ("gloves", "gloves", '<path d="M60 90 V44 q0 -10 8 -10 V20 h6 v14 h4 V16 h6 v18 h4 V20 h6 v26 q0 10 -6 18 V90 Z" fill="#80C0FF" stroke="#2F6FD0" stroke-width="2"/>'),
    30053: ("spit_case", "spit case", '<rect x="40" y="40" width="80" height="40" fill="#FFE7C2" stroke="#C07000" stroke-width="3"/>'),
    30054: ("new_unit", "new spit unit", '<rect x="45" y="30" width="70" height="56" rx="4" fill="#FFFFFF" stroke="#C07000" stroke-width="3"/><path d="M80 42 l5 11 l12 1 l-9 8 l3 12 l-11 -6 l-11 6 l3 -12 l-9 -8 l12 -1 Z" fill="#F6D34A" stroke="#C07000"/>'),
    30055: ("spit_bottle", "spit liquid bottle", '<rect x="56" y="28" width="48" height="66" rx="8" fill="#FFE7C2" stroke="#C07000" stroke-width="3"/>'),
    30057: ("screw", "screwdriver", '<rect x="76" y="10" width="8" height="50" fill="#909090"/><rect x="70" y="60" width="20" height="34" rx="4" fill="#D03030"/>'),
    30059: ("cloth", "soft cloth", '<path d="M30 40 q20 -20 50 0 t50 0 v40 q-25 16 -50 0 t-50 0 Z" fill="#FFF2CC" stroke="#C0A040" stroke-width="2"/>'),
    30060: ("cloth_wet", "damp cloth", '<path d="M30 40 q20 -20 50 0 t50 0 v40 q-25 16 -50 0 t-50 0 Z" fill="#CDEBFF" stroke="#2F6FD0" stroke-width="2"/>'),
    30061: ("blade", "wiper blade", '<rect x="66" y="20" width="28" height="70" fill="#2F6FD0"/>'),
    30062: ("sheet", "cleaning sheet", '<rect x="30" y="30" width="100" height="56" fill="#FFFFFF" stroke="#606060" stroke-width="2" stroke-dasharray="4 2"/>'),
    30063: ("guard", "edge guard", '<path d="M20 40 h30 v40 h-30 M140 40 h-30 v40 h30" fill="#2F6FD0" stroke="#1E4A90" stroke-width="2"/>'),
    30064: ("tweezers", "tweezers", '<path d="M60 16 L78 92 M100 16 L82 92" stroke="#606060" stroke-width="5"/>'),
    30065: ("mount", "sheet mount", '<rect x="20" y="60" width="120" height="20" fill="#909090"/><rect x="40" y="40" width="80" height="20" fill="#D8D8D8"/>'),
    30066: ("new_blade", "new wiper blade", '<rect x="66" y="20" width="28" height="70" fill="#FFFFFF" stroke="#2F6FD0" stroke-width="3"/>'),
    30067: ("refill", "refill bottle", '<rect x="56" y="36" width="48" height="58" rx="8" fill="#CDEBFF" stroke="#2F6FD0" stroke-width="3"/><path d="M80 36 V14" stroke="#2F6FD0" stroke-width="6"/>'),
    30068: ("brush", "cleaning brush", '<rect x="76" y="10" width="8" height="56" fill="#A07040"/><rect x="64" y="66" width="32" height="24" fill="#303030"/>'),
    30069: ("tray", "cleaning tray", '<path d="M30 50 h100 l-10 36 h-80 Z" fill="#D8D8D8" stroke="#404040" stroke-width="2"/>'),
    30072: ("check", "check done", '<path d="M50 56 l20 20 l40 -44" fill="none" stroke="#2E7D32" stroke-width="8"/>'),
}


def pictures():
    for pid, (name, role, body) in STEP_PICTURES.items():
        # The step pictures sit in 165 x 91 pixel boxes: the drawing scaled to leave room for its label.
        # The step pictures sit in 165 x 91 pixel boxes and carry no words: the drawing is the message.
        add(pid, name, f"step picture: {role}", 160, 90, f'<g transform="translate(12,-4) scale(0.85)">{body}</g>')
    add(30000, "bar", "phase list bar", 6, 400, '<rect width="6" height="400" fill="#359FFE"/>', "#359FFE")
    add(30001, "marker", "marker of the current phase", 14, 13, '<path d="M2 1 L12 6.5 L2 12 Z" fill="#D03030"/>')
    add(21000, "none", "no guidance for this item yet", 320, 134,
        '<circle cx="160" cy="60" r="40" fill="none" stroke="#A0A0A0" stroke-width="6"/>'
        '<text x="160" y="78" font-size="50" text-anchor="middle" fill="#A0A0A0">?</text>')
    # The face of the sound options' play buttons: a loudspeaker, on the transparent key colour.
    add(15749, "sound_play", "play the sound", 16, 16,
        '<path d="M2 6 H5 L9 2 V14 L5 10 H2 Z" fill="#2F6FD0"/><path d="M11 5 q3 3 0 6" fill="none" stroke="#2F6FD0" stroke-width="1.5"/>',
        "#FF00FF")
    tiles = {15610: ("media", "media loading", 30039), 15611: ("take_up", "take-up unit attachment", 30020),
             15612: ("removal", "media removal", 30031), 15613: ("ink_pack", "ink pack replacement", 30010),
             15614: ("feed", "feed adjustment", 30037), 15615: ("bidir", "bidirectional adjustment", 30018)}
    for pid, (name, role, base) in tiles.items():
        add(pid, name, f"usage tile: {role}", 160, 112, STEP_PICTURES[base][2] + label(role))


def write():
    strings, movies = build_strings()
    ids = [s[0] for s in strings]
    assert len(ids) == len(set(ids)), "duplicate string id"
    pictures()
    for old in os.listdir(HERE):
        if old.endswith(".svg"):
            os.remove(os.path.join(HERE, old))
    for pid, (fname, role, body) in PICTURES.items():
        with open(os.path.join(HERE, fname), "w", encoding="utf-8") as f:
            f.write(body)
    for lang, fname, title in (("ja", "guidance.rc", "Japanese"), ("en", "guidance_eng.rc", "English")):
        lines = [f"// The movie guidance's texts, movie names and pictures ({title}). Written by "
                 "guidance/make_guidance.py.", "", "STRINGTABLE", "BEGIN"]
        for sid, en, ja in sorted(strings):
            lines.append(f'    {sid} "{esc(ja if lang == "ja" else en)}"')
        lines += ["END", ""]
        for pid, (f_, role, body) in sorted(PICTURES.items()):
            lines.append(f'{pid} BITMAP "guidance/{f_}"')
        with open(os.path.join(RES, fname), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    with open(os.path.join(HERE, "movies.tsv"), "w", encoding="utf-8") as f:
        f.write("# name\tstep\tsteps\tpicture (the step's picture the clip shows); written by make_guidance.py\n")
        for name, step, steps, pic in movies:
            f.write(f"{name}\t{step}\t{steps}\t{PICTURES[pic][0]}\n")
    # The bitmap guidance pages for the tests, which compare what the wizard shows with this text.
    with open(os.path.join(HERE, "guide_pages.tsv"), "w", encoding="utf-8") as f:
        f.write("# first\tlast\tpage\tEnglish\tJapanese; written by make_guidance.py\n")
        for first, last, family, en, ja in PROCEDURES:
            for pid in range(first, last + 1):
                f.write(f"{first}\t{last}\t{pid}\t{PAGES[pid][1]}\t{PAGES[pid][2]}\n")
    print(f"{len(strings)} strings, {len(PICTURES)} pictures, {len(movies)} movies")


if __name__ == "__main__":
    write()

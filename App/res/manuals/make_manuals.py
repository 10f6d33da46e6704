#!/usr/bin/env python3
"""Makes every manual PDF the program opens by name from its "PDF/" folder: each ".pdf" name of the
resource scripts. Orvant's own user's guide (string 16048) describes the program chapter by chapter
with pictures of its windows, rendered offscreen from the built resources by orvant-screenshot; the
usage window's manuals lay out their procedure's steps beside the item's picture; the printer
manuals lay out the steps of their kind (steps.py) and the bitmap guidance texts and pictures the
resource scripts hold for the same procedures. The language is the one the file name gives (_J_,
_JP_ / _E_, _EN_, _en), else that of the pack naming it.

Run by the build: make_manuals.py OUT_DIR RES_DIR HTMLPDF SCREENSHOT BUILTIN_PACK ENGLISH_PACK"""
import html
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import steps  # noqa: E402

USER_GUIDE_ID = 16048


def read_packs(res_dir):
    """Strings, pictures and template notes of both packs: {lang: {id: text}}, {id: file}, [...]."""
    strings = {"ja": {}, "en": {}}
    pdfs = {"ja": {}, "en": {}}
    pictures = {}
    templates = []
    notes = {}
    defines = {}
    for fname in sorted(os.listdir(res_dir)):
        if fname.endswith(".h"):
            with open(os.path.join(res_dir, fname), encoding="utf-8") as f:
                for m in re.finditer(r"^#define\s+(\w+)\s+(\d+)", f.read(), re.M):
                    defines[m.group(1)] = int(m.group(2))
    for fname in sorted(os.listdir(res_dir)):
        if not fname.endswith(".rc"):
            continue
        lang = "en" if fname.endswith("_eng.rc") else "ja"
        with open(os.path.join(res_dir, fname), encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r'^\s*(\w+)\s+"((?:[^"\\]|\\.|"")*)"\s*$', text, re.M):
            key = m.group(1)
            rid = int(key) if key.isdigit() else defines.get(key)
            if rid is None:
                continue
            value = m.group(2).replace('""', '"').replace('\\"', '"').replace("\\n", "\n").replace("\\\\", "\\")
            strings[lang][rid] = value
            if value.endswith(".pdf") and "/" not in value and "\\" not in value:
                pdfs[lang][rid] = value
        for m in re.finditer(r'^(\w+)\s+(?:BITMAP|PNG)\s+"([^"]+)"', text, re.M):
            rid = int(m.group(1)) if m.group(1).isdigit() else defines.get(m.group(1))
            if rid is not None:
                pictures.setdefault(rid, os.path.join(res_dir, m.group(2)))
        for m in re.finditer(r"(?:^// (.+)\n)?^(\w+) DIALOGEX[^\n]*\n", text, re.M):
            rid = int(m.group(2)) if m.group(2).isdigit() else defines.get(m.group(2))
            if rid is None:
                continue
            head = text[m.end():text.find("BEGIN", m.end())]
            caption = re.search(r'^CAPTION "([^"]*)"', head, re.M)
            key = fname.replace("_eng.rc", ".rc")
            entry = notes.setdefault((key, rid), {})
            entry[lang] = (m.group(1), caption.group(1) if caption else None)
    for (key, rid), entry in notes.items():
        templates.append((rid, key, entry))
    return strings, pdfs, pictures, templates


def language_of(name, pack_lang):
    tags = re.findall(r"_(JP|J|EN|E|en|ja)(?=[_.])", name)
    if tags:
        return "ja" if tags[-1] in ("JP", "J", "ja") else "en"
    return pack_lang


def esc(s):
    return html.escape(s).replace("\n", "<br/>")


def page(title, body, lang):
    return (f'<html><head><meta charset="utf-8"/><title>{esc(title)}</title></head><body lang="{lang}" style="font-family: {FONTS[lang]}">'
            f"<h1>{esc(title)}</h1>{body}</body></html>")


FONTS = {"ja": "IPAPGothic", "en": "DejaVu Sans"}  # TrueType faces: their text reads back from the PDF


def steps_html(items):
    return "<ol>" + "".join(f"<li>{esc(s)}</li>" for s in items) + "</ol>"


def picture(path, width=None):
    w = f' width="{width}"' if width else ""
    return f'<img src="file://{html.escape(path)}"{w}/>'


# --- the usage window's manuals --------------------------------------------------------------------
def id_names():
    """name -> number of every id the headers beside the resource scripts define."""
    names = {}
    res_dir = os.path.dirname(HERE)
    for fname in sorted(os.listdir(res_dir)):
        if fname.endswith(".h"):
            with open(os.path.join(res_dir, fname), encoding="utf-8") as f:
                for m in re.finditer(r"^#define\s+(\w+)\s+(\d+)", f.read(), re.M):
                    names[m.group(1)] = int(m.group(2))
    return names


def id_of(token, names):
    """The number an id in program code stands for: written as a number or as its name."""
    return int(token) if token.isdigit() else names[token]


def usage_table():
    """pdf id -> (picture id, caption id), read from the usage window's chapter tables."""
    src = os.path.join(os.path.dirname(os.path.dirname(HERE)), "dialogs", "DlgPrinterManualTab.cpp")
    with open(src, encoding="utf-8") as f:
        code = f.read()
    names = id_names()
    return {id_of(a, names): (id_of(b, names), id_of(c, names))
            for a, b, c in re.findall(r"\{(ID\w+|\d{5}), (ID\w+|\d{5}), (ID\w+|\d{5}), \w+\}", code)}


def usage_manual(pdf_id, lang, strings, pictures, table):
    pic, cap = table[pdf_id]
    title = strings[lang].get(cap) or strings["ja"].get(cap, "")
    ja, en = steps.USAGE[cap]
    heading = "手順" if lang == "ja" else "Steps"
    body = (f"<table><tr><td>{picture(pictures[pic], 344)}</td></tr></table>"
            f"<h2>{heading}</h2>{steps_html(ja if lang == 'ja' else en)}")
    return title, page(title, body, lang)


def usage_chapters():
    """family -> [(tab picture id, caption id, [(picture id, caption id)])] of the usage windows."""
    src = os.path.join(os.path.dirname(os.path.dirname(HERE)), "dialogs", "DlgPrinterManualTab.cpp")
    with open(src, encoding="utf-8") as f:
        code = f.read()
    names = id_names()
    out = {}
    for family in ("XQ3", "ZW"):
        block = code[code.index(f"kChapters{family}[6] = {{"):]
        block = block[:block.index("};")]
        out[family] = [(id_of(t, names), id_of(c, names),
                        [(id_of(p, names), id_of(q, names)) for _, p, q in
                         re.findall(r"\{(ID\w+|\d{5}), (ID\w+|\d{5}), (ID\w+|\d{5}), \w+\}", items)])
                       for t, c, items in re.findall(r"\{(ID\w+|\d{5}),\s+(ID\w+|\d{5}),\s+\d+,\s+\{((?:\{[^{}]*\},?\s*)+)\}\}",
                                                     block)]
    return out


def usage_overview(lang, strings, pictures):
    """What the usage windows hold: each chapter's items with their pictures."""
    body = ""
    for family, chapters in usage_chapters().items():
        body += f"<h3>{family}</h3>"
        for tab, caption, items in chapters:
            cells = "".join(f'<td width="25%">{picture(pictures[p], 120)}<br/>{esc(strings[lang].get(c, ""))}</td>'
                            for p, c in items)
            rows = re.sub(r"((?:<td.*?</td>){4})", r"\1</tr><tr>", cells)
            body += (f"<p>{picture(pictures[tab], 20)} <b>{esc(strings[lang].get(caption, ''))}</b></p>"
                     f"<table><tr>{rows}</tr></table>")
    return body


# --- the printer manuals ---------------------------------------------------------------------------
KIND_PATTERNS = [(r"_TS_INK2_", "TS_INK2"), (r"_TS_(JAM|ERR|INK|SKEW|WARN|HEATER|PRINT)_", None),
                 (r"_QR_", "QR"), (r"_UG_", "UG"), (r"_BOG_", "BOG"), (r"_AOG_", "AOG"), (r"_TS\d", "TS"),
                 (r"_(MD|MC)\d", "ADJ"), (r"_(SM|EM|S|M)\d", "MAINT")]
MODELS = [("KT-1600", "GLN"), ("KT-4100", "XQ"), ("KT-4300", "XQ"), ("KT-2200", "ZW")]


def kind_of(name):
    for pattern, kind in KIND_PATTERNS:
        m = re.search(pattern, name)
        if m:
            return kind or "TS_" + m.group(1)
    return "TS"


def guidance_rows(ranges, lang, strings, pictures):
    rows = []
    for first, last in ranges:
        for rid in range(first, last + 1):
            text = strings[lang].get(rid)
            if text and rid in pictures:
                rows.append(f"<tr><td>{picture(pictures[rid], 160)}</td><td>{esc(text)}</td></tr>")
    if not rows:
        return ""
    return f"<h2>{'ガイダンスの各ページ' if lang == 'ja' else 'The guidance pages'}</h2><table>{''.join(rows)}</table>"


def model_title(name, title):
    family = next((fam for prefix, fam in MODELS if name.startswith(prefix)), "")
    return f"{name.split('_')[0]} ({family}): {title}"


def topic_manual(pdf_id, name, lang, strings, pictures, table):
    """A printer manual page of one procedure: its steps, its picture and its guidance pages."""
    topic, ranges = steps.PDF_TOPICS[pdf_id]
    if isinstance(topic, int):
        title = strings[lang].get(topic) or strings["ja"][topic]
        ja, en = steps.USAGE[topic]
        pic = next(p for p, c in table.values() if c == topic)
    else:
        t_ja, t_en, ja, en = steps.TOPICS[topic]
        title = t_ja if lang == "ja" else t_en
        pic = steps.TOPIC_PICTURES[topic]
    title = model_title(name, title)
    body = (f"<p>{picture(pictures[pic], 344)}</p><h2>{'手順' if lang == 'ja' else 'Steps'}</h2>"
            + steps_html(ja if lang == "ja" else en) + guidance_rows(ranges, lang, strings, pictures))
    return title, page(title, body, lang)


def printer_manual(name, lang, strings, pictures):
    kind = kind_of(name)
    title_ja, title_en, sections = steps.KINDS[kind]
    title = model_title(name, title_ja if lang == "ja" else title_en)
    body = f"<p>{picture(pictures[steps.KIND_PICTURES[kind]], 344)}</p>"
    for h_ja, h_en, s_ja, s_en in sections:
        body += f"<h2>{esc(h_ja if lang == 'ja' else h_en)}</h2>" + steps_html(s_ja if lang == "ja" else s_en)
    return title, page(title, body, lang)


# --- Orvant's user's guide ---------------------------------------------------------------------------
WORDS_JA = [("head maintenance page", "ヘッドメンテナンスページ"), ("maintenance page", "メンテナンスページ"),
            ("printer information page", "プリンター情報ページ"), ("troubleshooting page", "トラブルシューティングページ"),
            ("help page", "ヘルプページ"), ("settings page", "設定ページ"), ("detail panel", "詳細パネル"),
            ("maintenance panel", "メンテナンスパネル"), ("old layout", "旧レイアウト"), ("new layout", "新レイアウト"),
            ("xq3 layout", "XQ3 レイアウト"), ("status", "状態"), ("nozzles", "ノズル"), ("full", "全項目")]

CHAPTERS = [
    ("start", "起動と画面構成", "Starting Orvant and its window",
     "Orvant を起動すると、接続されたプリンターを探し、左にステータスパネル、右にシンプルパネル（または詳細パネル、メンテナンスパネル）を表示します。"
     "プリンターが見つからないときは、デモモードを選べます。ウィンドウのタイトルには機種名とシリアル番号が表示されます。",
     "When you start Orvant, it looks for the connected printer and shows the status panel on the left and the simple "
     "panel (or the detail or maintenance panel) on the right. Without a printer you may choose the demonstration mode. "
     "The window's title shows the model and the serial number.", r"^(core|firststart)\.rc"),
    ("views", "ステータスパネル", "The status panels",
     "ステータスパネルはプリンターの状態、インク残量、ヒーター温度、メディアの情報を表示します。プリンター一覧から操作するプリンターを選べます。",
     "The status panel shows the printer's state, the ink levels, the heater temperatures and the media. Choose the "
     "printer to work with from the printer list.", r"^view2?\.rc"),
    ("simple", "シンプルパネル", "The simple panels",
     "シンプルパネルは毎日の作業をまとめています: ノズルチェック、クリーニング、ヒーター、送り補正と双方向調整、ユーザーズガイド、ログの保存。",
     "The simple panel holds the everyday tasks: nozzle check, cleaning, heaters, feed and bidirectional adjustment, "
     "the user's guide and saving the logs.", r"^(simple|heatertimer|sound)\.rc"),
    ("usage", "プリンターの使い方とガイダンス", "Using the printer, and the guidance",
     "XQ3 と ZW では、起動時に「プリンターの使い方」ウィンドウが開きます。上のタブで章を選び、項目の [開く] で手順のマニュアルを表示します。"
     "「次回から自動で表示しない」をチェックすると、起動時には開きません。ガイダンスのボタンは、作業の手順を絵と動画で一つずつ示します。",
     "On XQ3 and ZW printers the \"Using the printer\" window opens at start. Choose a chapter with the tabs along the top "
     "and press an item's [Open] for the manual of its procedure. Tick \"Do not open automatically next time\" to keep it "
     "closed at start. The guidance buttons show a task step by step in pictures and movies.", r"^(manual|wizard)\.rc"),
    ("pages", "詳細パネルとメンテナンスパネルのページ", "The pages of the detail and maintenance panels",
     "詳細パネルとメンテナンスパネルはタブでページを切り替えます。機種ごとのページを以下に示します。各ページの設定は [設定] ボタンでプリンターに送ります。",
     "The detail and maintenance panels switch their pages with the tabs along the top. Every family's pages are shown "
     "below. Press [Set] to send a page's values to the printer.", r"^(pages|zwmainte)\.rc"),
    ("service", "サービスモード", "Service mode",
     "サービスモードは技術者向けです。バージョン表示を Ctrl キーを押しながらクリックし、パスワードを入力すると開きます。ヘッドの交換、センサー、アクチュエーターのページが加わります。",
     "Service mode is for technicians. Ctrl+click the version text and enter the service password; the head "
     "replacement, sensor and actuator pages are added.", r"^(service|headsvc|sensor)\.rc"),
    ("logs", "ログ", "Logs",
     "[ログ保存] でプリンターのログをフォルダーに保存します。メンテナンス履歴は PDF に書き出せます。",
     "[Save logs] saves the printer's logs into a folder. The maintenance history can be written as a PDF.", r"^logs\.rc"),
    ("mail", "メール通知", "Mail notices",
     "メール設定でサーバー、ポート、暗号化、宛先を設定すると、エラーやインク切れをメールで知らせます。[テスト送信] で設定を確かめます。",
     "In the mail settings, enter the server, port, security and addresses; Orvant then mails errors and ink-outs. "
     "Use [Send a test] to check the settings.", r"^mail\.rc"),
    ("print", "画像印刷", "Image print",
     "画像印刷ではファイルを選び、サイズと位置を決めてプリンターで印刷します。",
     "Image print takes a picture file, lets you set its size and position, and prints it. The test print pages "
     "print the printer's own patterns.", r"^print\.rc"),
    ("settings", "設定", "Settings",
     "設定ページでは表示言語、単位、日付表示、起動時の動作を選びます。",
     "On the settings page choose the language, the units, the date display and what happens at start. "
     "The licence window lists the libraries Orvant ships with.", r"^(pages|license)\.rc"),
]


SETTINGS_PAGE = 14900
# what the templates without a note or a caption show: id -> (ja, en)
NAMES = {
    14600: ("GLN アクチュエーターページ", "GLN actuator page"), 14645: ("XQ アクチュエーターページ", "XQ actuator page"),
    14784: ("ZW アクチュエーターページ", "ZW actuator page"),
    12400: ("GLN メカ調整ページ、詳細パネル", "GLN mechanical adjustment page, detail panel"),
    13800: ("GLN メカ調整ページ、メンテナンスパネル", "GLN mechanical adjustment page, maintenance panel"),
    12520: ("XQ メカ調整ページ、詳細パネル", "XQ mechanical adjustment page, detail panel"),
    12561: ("XQ3 メカ調整ページ、詳細パネル", "XQ3 mechanical adjustment page, detail panel"),
    13801: ("XQ メカ調整ページ、メンテナンスパネル", "XQ mechanical adjustment page, maintenance panel"),
    13807: ("XQ メカ調整ページ（ワイパー付き）、メンテナンスパネル", "XQ mechanical adjustment page with wiper, maintenance panel"),
    13806: ("XQ3 メカ調整ページ、メンテナンスパネル", "XQ3 mechanical adjustment page, maintenance panel"),
    12200: ("GLN メディア調整ページ", "GLN media adjustment page"), 12318: ("ZW メディア調整ページ", "ZW media adjustment page"),
    12300: ("XQ メディア調整ページ", "XQ media adjustment page"), 12254: ("XQ2 メディア調整ページ", "XQ2 media adjustment page"),
    12350: ("XQ3 メディア調整ページ", "XQ3 media adjustment page"),
    13400: ("GLN センサーページ", "GLN sensor page"), 13457: ("XQ センサーページ", "XQ sensor page"),
    13590: ("XQ3 センサーページ", "XQ3 sensor page"), 13580: ("ZW センサーページ", "ZW sensor page"),
    12541: ("ZW メカ調整ページ、詳細パネル", "ZW mechanical adjustment page, detail panel"),
    13804: ("ZW メカ調整ページ、メンテナンスパネル", "ZW mechanical adjustment page, maintenance panel"),
    11600: ("GLN メディア登録ページ", "GLN media registration page"), 11680: ("XQ メディア登録ページ", "XQ media registration page"),
    11662: ("XQ2 メディア登録ページ", "XQ2 media registration page"), 11786: ("XQ3 メディア登録ページ", "XQ3 media registration page"),
    11682: ("ZW メディア登録ページ", "ZW media registration page"),
    11800: ("GLN ヒーターページ", "GLN heater page"), 11836: ("XQ ヒーターページ、詳細パネル", "XQ heater page, detail panel"),
    11837: ("XQ ヒーターページ、メンテナンスパネル", "XQ heater page, maintenance panel"),
    11838: ("ZW ヒーターページ、詳細パネル", "ZW heater page, detail panel"),
    11839: ("ZW ヒーターページ、メンテナンスパネル", "ZW heater page, maintenance panel"),
    13000: ("GLN テスト印刷ページ", "GLN test print page"), 13060: ("XQ テスト印刷ページ", "XQ test print page"),
    13052: ("XQ2 テスト印刷ページ", "XQ2 test print page"), 13163: ("XQ3 テスト印刷ページ", "XQ3 test print page"),
    13076: ("ZW テスト印刷ページ", "ZW test print page"),
    11403: ("GLN シンプルパネル", "GLN simple panel"), 11452: ("XQ シンプルパネル", "XQ simple panel"),
    11460: ("XQ2 シンプルパネル", "XQ2 simple panel"), 10519: ("XQ3 シンプルパネル", "XQ3 simple panel"),
    10511: ("ZW シンプルパネル", "ZW simple panel"), 11001: ("メインウィンドウ", "The main window"),
    11200: ("GLN ステータスパネル", "GLN status panel"), 11300: ("XQ ステータスパネル", "XQ status panel"),
    11282: ("ZW ステータスパネル", "ZW status panel"), 11011: ("詳細パネル", "The detail panel"),
    11012: ("メンテナンスパネル", "The maintenance panel"),
}


def template_name(rid, entry, lang):
    if rid in NAMES:
        return NAMES[rid][0 if lang == "ja" else 1]
    comment, caption = entry.get(lang) or entry.get("en") or entry.get("ja")
    if comment:
        if lang == "ja":
            for en, ja in WORDS_JA:
                comment = comment.replace(en, ja)
        return comment
    return caption or str(rid)


def user_guide(lang, templates, shots, strings, pictures):
    title = "Orvant ユーザーズガイド" if lang == "ja" else "Orvant user's guide"
    body = ("<p>" + esc("Orvant は Tintara の大判インクジェットプリンター（GLN、XQ、XQ2、XQ3、ZW）を管理するプログラムです。"
                        "プリンターの状態を表示し、設定とメンテナンスを行い、ログを保存し、エラーをメールで知らせます。"
                        if lang == "ja" else
                        "Orvant manages the Tintara large-format inkjet printers (GLN, XQ, XQ2, XQ3, ZW): it shows "
                        "the printer's state, sets it up, runs its maintenance, saves its logs and mails its errors.")
            + f"</p><h2>{'目次' if lang == 'ja' else 'Contents'}</h2><ol>"
            + "".join(f"<li>{esc(c[1] if lang == 'ja' else c[2])}</li>" for c in CHAPTERS) + "</ol>")
    figure = 0
    for key, h_ja, h_en, t_ja, t_en, files in CHAPTERS:
        body += f'<h2 style="page-break-before: always">{esc(h_ja if lang == "ja" else h_en)}</h2>'
        body += f"<p>{esc(t_ja if lang == 'ja' else t_en)}</p>"
        used = 60 + 18 * (len(t_ja if lang == "ja" else t_en) // (40 if lang == "ja" else 80) + 1)
        if key == "usage":
            body += usage_overview(lang, strings, pictures)
            used = 1000  # the windows' pictures start on a page of their own
        for rid, fname, entry in templates:
            if not re.search(files, fname) or (key != "settings" and rid == SETTINGS_PAGE):
                continue
            if key == "settings" and fname == "pages.rc" and rid != SETTINGS_PAGE:
                continue
            shot = shots.get((rid, lang))
            if not shot:
                continue
            figure += 1
            caption = template_name(rid, entry, lang)
            caption = f"図 {figure}: {caption}" if lang == "ja" else f"Figure {figure}: {caption}"
            w, h = png_size(shot)
            scale = min(1.0, 460 / w, 520 / h)
            # caption and picture in one cell, so a page break never parts them
            # A figure that would not fit below what the page holds starts the next page, so a page
            # break never parts a caption from its picture (the page holds about 1000 px at 96 dpi).
            need = int(h * scale) + 44
            brk = ""
            if used + need > 940:
                brk = ' style="page-break-before: always"'
                used = 0
            used += need
            body += (f'<table{brk}><tr><td><b>{esc(caption)}</b><br/><img src="file://{html.escape(shot)}" '
                     f'width="{int(w * scale)}" height="{int(h * scale)}"/></td></tr></table>')
    return title, page(title, body, lang)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def render_shots(tool, pack, english, templates, work):
    shots = {}
    for rid, _, _ in templates:
        for lang in ("ja", "en"):
            out = os.path.join(work, f"shot_{rid}_{lang}.png")
            cmd = [tool, "--pack", pack, "--template", str(rid), "--out", out]
            if lang == "en":
                cmd[3:3] = ["--language-pack", english]
            r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen")))
            if r.returncode == 0 and os.path.exists(out):
                shots[(rid, lang)] = out
    return shots


def main():
    out_dir, res_dir, htmlpdf, screenshot, pack, english = sys.argv[1:7]
    pdf_dir = os.path.join(out_dir, "PDF")
    os.makedirs(pdf_dir, exist_ok=True)
    strings, pdfs, pictures, templates = read_packs(res_dir)
    table = usage_table()
    work = tempfile.mkdtemp(prefix="orvant-manuals-")
    shots = render_shots(screenshot, pack, english, templates, work)
    jobs = []
    done = set()
    for pack_lang in ("ja", "en"):
        for rid, name in sorted(pdfs[pack_lang].items()):
            if name in done:
                continue
            done.add(name)
            lang = language_of(name, pack_lang)
            if rid == USER_GUIDE_ID:
                title, doc = user_guide(lang, templates, shots, strings, pictures)
            elif rid in table:
                title, doc = usage_manual(rid, lang, strings, pictures, table)
            elif rid in steps.PDF_TOPICS:
                title, doc = topic_manual(rid, name, lang, strings, pictures, table)
            else:
                title, doc = printer_manual(name, lang, strings, pictures)
            src = os.path.join(work, name[:-4] + ".html")
            with open(src, "w", encoding="utf-8") as f:
                f.write(doc)
            jobs.append(f"{src}\t{os.path.join(pdf_dir, name)}\t{title}")
    listing = os.path.join(work, "jobs.tsv")
    with open(listing, "w", encoding="utf-8") as f:
        f.write("\n".join(jobs) + "\n")
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    subprocess.run([htmlpdf, listing], check=True, env=env)
    print(f"make_manuals: {len(jobs)} manuals, {len(shots)} window pictures")


if __name__ == "__main__":
    main()

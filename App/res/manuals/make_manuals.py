#!/usr/bin/env python3
"""Makes every manual PDF the program opens by name from its "PDF/" folder: each ".pdf" name of the
resource scripts. Orvant's own user's guide (string 16048) takes its chapters from guide.py and its
pictures from the program itself, run offscreen against simulated printers by orvant-guide-shots; its
contents and outline lead to the chapters' pages. The usage window's manuals lay out their
procedure's steps beside the item's picture; the printer manuals lay out the steps of their kind
(steps.py) and the bitmap guidance texts and pictures the resource scripts hold for the same
procedures. The language is the one the file name gives (_J_, _JP_ / _E_, _EN_, _en), else that of
the pack naming it.

Run by the build: make_manuals.py OUT_DIR RES_DIR HTMLPDF ENGLISH_PACK GUIDE_SHOTS"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import guide  # noqa: E402
import steps  # noqa: E402

USER_GUIDE_ID = 16048


def read_packs(res_dir):
    """Strings, manual names and pictures of both packs: {lang: {id: text}}, {lang: {id: name}}, {id: file}."""
    strings = {"ja": {}, "en": {}}
    pdfs = {"ja": {}, "en": {}}
    pictures = {}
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
    return strings, pdfs, pictures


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
HEAD = {"ja": {"title": "Orvant ユーザーズガイド", "contents": "目次", "figure": "図", "value": "項目", "meaning": "意味",
               "about": "このガイドは Orvant の画面ごとに、その画面で何ができるか、作業の手順とプログラムの応答、"
                        "表示される値の意味と単位を説明します。図はプログラムを実際に動かして撮ったものです。"},
        "en": {"title": "Orvant user's guide", "contents": "Contents", "figure": "Figure", "value": "Value",
               "meaning": "Meaning",
               "about": "This guide goes through Orvant window by window: what each is for, the tasks done there "
                        "as steps with what the program answers, and what each value shown means, with its unit. "
                        "The figures are taken from the program as it runs."}}


# How much of a page the guide's parts take, in the layout's units (a page holds about 720 below its
# margins and its number); counted high, so that a figure that might not fit starts the next page and
# a page break never parts a picture from its caption.
PAGE_ROOM = 700
LINE = 12
CHARS = {"ja": 48, "en": 90}  # characters a full line holds


def lines(text, lang, share=1.0):
    per = max(1, int(CHARS[lang] * share))
    return sum(max(1, -(-len(part) // per)) for part in text.split("\n"))


def user_guide(lang, shots):
    """The guide's HTML and the chapter titles in order; shots: picture name -> file."""
    i = 0 if lang == "ja" else 1
    h = HEAD[lang]
    body = f"<p>{esc(h['about'])}</p><h2>{esc(h['contents'])}</h2><ol>"
    body += "".join(f'<li><a href="#{key}">{esc(t[i])}</a></li>' for key, *t, _ in guide.CHAPTERS) + "</ol>"
    titles = []
    figure = 0
    for key, t_ja, t_en, parts in guide.CHAPTERS:
        title = (t_ja, t_en)[i]
        titles.append(title)
        body += f'<h2 style="page-break-before: always"><a name="{key}"></a>{number(len(titles), lang)}{esc(title)}</h2>'
        used = 34 + LINE * lines(title, lang, 0.7)
        for part in parts:
            kind = part[0]
            if kind == "para":
                body += f"<p>{esc(part[1 + i])}</p>"
                used += 10 + LINE * lines(part[1 + i], lang)
            elif kind == "steps":
                body += f"<h3>{esc(part[1 + i])}</h3>" + steps_html([s[i] for s in part[3]])
                used += 26 + 10 + sum(3 + LINE * lines(s[i], lang, 0.9) for s in part[3])
            elif kind == "values":
                rows = "".join(f'<tr><td width="30%"><b>{esc(v[i])}</b></td><td>{esc(v[2 + i])}</td></tr>'
                               for v in part[1])
                body += (f'<table border="1" cellspacing="0" cellpadding="3" width="100%"><tr><th>{h["value"]}</th>'
                         f'<th>{h["meaning"]}</th></tr>{rows}</table>')
                used += 30 + sum(10 + LINE * max(lines(v[i], lang, 0.27), lines(v[2 + i], lang, 0.65))
                                 for v in part[1])
            elif kind == "fig":
                shot = shots.get(part[1])
                if not shot:
                    print(f"make_manuals: the guide's picture {part[1]} ({lang}) is missing; left out", file=sys.stderr)
                    continue
                figure += 1
                w, hgt = png_size(shot)
                scale = min(1.0, 470 / w, 420 / hgt)
                caption = f"{h['figure']} {figure}: {part[2 + i]}"
                need = int(hgt * scale) + 20 + LINE * lines(caption, lang)
                brk = ""
                if used + need > PAGE_ROOM:
                    brk = ' style="page-break-before: always"'
                    used = 0
                used += need
                body += (f'<table{brk}><tr><td><img src="file://{html.escape(shot)}" width="{int(w * scale)}" '
                         f'height="{int(hgt * scale)}"/><br/><b>{esc(caption)}</b></td></tr></table>')
            if used > PAGE_ROOM:
                used %= PAGE_ROOM
    return h["title"], page(h["title"], body, lang), titles


def number(n, lang):
    return f"{n}. " if lang == "en" else f"{n}．"


def render_guide_shots(tool, english, work):
    """Both languages' pictures, taken at once; name -> file per language."""
    script = os.path.join(work, "guide_shots.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(guide.SCRIPT)
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    runs = {}
    for lang in ("ja", "en"):
        out = os.path.join(work, "guide_" + lang)
        cmd = [tool, script, out] + ([english] if lang == "en" else [])
        runs[lang] = (out, subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True))
    shots = {}
    for lang, (out, proc) in runs.items():
        try:
            _, err = proc.communicate(timeout=900)
        except subprocess.TimeoutExpired:
            proc.kill()
            _, err = proc.communicate()
            print(f"make_manuals: the guide's pictures ({lang}) took too long", file=sys.stderr)
        for line in (err or "").splitlines():  # the commands that failed, by their line of the script
            if line.startswith(script + ":"):
                print(f"make_manuals: {lang}: {line}", file=sys.stderr)
        shots[lang] = {n[:-4]: os.path.join(out, n) for n in os.listdir(out) if n.endswith(".png")} \
            if os.path.isdir(out) else {}
    return shots


# --- the guide's outline and contents links, added to the PDF as an incremental update ---------------
def words_by_page(pdf):
    """[(page width, height, [(xMin, yMin, xMax, yMax, text)])] of every page, from pdftotext -bbox."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
    pages = []
    for m in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', out, re.S):
        words = [(float(a), float(b), float(c), float(d), html.unescape(t)) for a, b, c, d, t in
                 re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>',
                            m.group(3))]
        pages.append((float(m.group(1)), float(m.group(2)), words))
    return pages


def lines_of(words):
    """Words grouped into lines: [(text without blanks, xMin, yMin, xMax, yMax)]."""
    lines = []
    for w in sorted(words, key=lambda w: (round(w[1]), w[0])):
        if lines and abs(lines[-1][2] - w[1]) < 3:
            t, x0, y0, x1, y1 = lines[-1]
            lines[-1] = (t + w[4], min(x0, w[0]), min(y0, w[1]), max(x1, w[2]), max(y1, w[3]))
        else:
            lines.append((w[4], w[0], w[1], w[2], w[3]))
    return lines


def squeeze(text):
    return re.sub(r"\s+", "", text)


def add_outline(pdf, titles, lang):
    """Bookmarks to each chapter and links from its contents entry to its page."""
    pages = words_by_page(pdf)
    targets, links = [], []
    for n, title in enumerate(titles, 1):
        want = squeeze(number(n, lang) + title)
        at = next((p for p in range(1, len(pages)) if any(squeeze(t) == want for t, *_ in lines_of(pages[p][2])[:2])),
                  None)
        if at is None:
            raise RuntimeError(f"{pdf}: chapter {title!r} not found on a page of its own")
        targets.append(at)
        entry = next((ln for ln in lines_of(pages[0][2]) if squeeze(ln[0]).endswith(squeeze(title))), None)
        if entry:
            links.append((entry, at))
    with open(pdf, "rb") as f:
        data = f.read()
    root = int(re.findall(rb"/Root (\d+) 0 R", data)[-1])
    size = int(re.findall(rb"/Size (\d+)", data)[-1])
    info = re.findall(rb"/Info (\d+) 0 R", data)
    prev = int(re.findall(rb"startxref\s+(\d+)", data)[-1])

    def obj(n):
        m = re.search(rb"(?<![0-9])%d 0 obj\s*(.*?)endobj" % n, data, re.S)
        return m.group(1)
    kids = [int(k) for k in re.findall(rb"(\d+) 0 R", re.search(rb"/Kids\s*\[(.*?)\]",
                                                                obj(int(re.search(rb"/Pages (\d+) 0 R", obj(root)).group(1))), re.S).group(1))]
    first_page = obj(kids[0])
    annots = re.search(rb"/Annots (\d+) 0 R", first_page)
    new = {}
    outlines = size
    items = list(range(size + 1, size + 1 + len(titles)))
    nxt = size + 1 + len(titles)
    new[outlines] = b"<< /Type /Outlines /First %d 0 R /Last %d 0 R /Count %d >>" % (items[0], items[-1], len(items))
    for k, (title, at) in enumerate(zip(titles, targets)):
        text = b"<FEFF" + title.encode("utf-16-be").hex().upper().encode() + b">"
        d = b"<< /Title %s /Parent %d 0 R /Dest [%d 0 R /XYZ 0 %d 0]" % (text, outlines, kids[at], int(pages[at][1]))
        if k:
            d += b" /Prev %d 0 R" % items[k - 1]
        if k + 1 < len(items):
            d += b" /Next %d 0 R" % items[k + 1]
        new[items[k]] = d + b" >>"
    annot_refs = []
    for (t, x0, y0, x1, y1), at in links:
        height = pages[0][1]
        new[nxt] = (b"<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [%.1f %.1f %.1f %.1f] "
                    b"/Dest [%d 0 R /XYZ 0 %d 0] >>" % (x0, height - y1, x1, height - y0, kids[at], int(pages[at][1])))
        annot_refs.append(nxt)
        nxt += 1
    # the page's own links are the layout's "#chapter" addresses, which lead nowhere in a PDF: replaced
    if annots:
        new[int(annots.group(1))] = b"[" + b" ".join(b"%d 0 R" % r for r in annot_refs) + b"]"
    else:
        raise RuntimeError(f"{pdf}: the contents page has no links to replace")
    cat = obj(root).strip()
    new[root] = cat[:-2].rstrip() + b" /Outlines %d 0 R /PageMode /UseOutlines >>" % outlines
    out = bytearray(data if data.endswith(b"\n") else data + b"\n")
    offsets = {}
    for n in sorted(new):
        offsets[n] = len(out)
        out += b"%d 0 obj\n" % n + new[n] + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n"
    for n in sorted(offsets):
        out += b"%d 1\n%010d 00000 n \n" % (n, offsets[n])
    out += b"trailer\n<< /Size %d /Root %d 0 R " % (max(nxt, size), root)
    if info:
        out += b"/Info %s 0 R " % info[-1]
    out += b"/Prev %d >>\nstartxref\n%d\n%%%%EOF\n" % (prev, xref)
    part = pdf + ".part"
    with open(part, "wb") as f:
        f.write(out)
    os.replace(part, pdf)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def main():
    out_dir, res_dir, htmlpdf, english, guide_shots = sys.argv[1:6]
    pdf_dir = os.path.join(out_dir, "PDF")
    os.makedirs(pdf_dir, exist_ok=True)
    strings, pdfs, pictures = read_packs(res_dir)
    table = usage_table()
    work = tempfile.mkdtemp(prefix="orvant-manuals-")
    shots = render_guide_shots(guide_shots, english, work)
    outlines = []
    jobs = []
    done = set()
    for pack_lang in ("ja", "en"):
        for rid, name in sorted(pdfs[pack_lang].items()):
            if name in done:
                continue
            done.add(name)
            lang = language_of(name, pack_lang)
            if rid == USER_GUIDE_ID:
                title, doc, chapters = user_guide(lang, shots[lang])
                outlines.append((os.path.join(pdf_dir, name), chapters, lang))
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
    for pdf, chapters, lang in outlines:
        add_outline(pdf, chapters, lang)
    shutil.rmtree(work, ignore_errors=True)
    print(f"make_manuals: {len(jobs)} manuals, {sum(len(s) for s in shots.values())} pictures of the program")


if __name__ == "__main__":
    main()

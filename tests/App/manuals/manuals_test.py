#!/usr/bin/env python3
"""Reads every manual PDF the program opens (each ".pdf" name of the resource scripts) with pdftotext,
pdfimages and pdftohtml: each is there, reads in its language, has headings and steps, and the pages of
the usage window carry their pictures. The user's guide is read as a reader would: every chapter on a
page of its own with its steps and its figures, no blank picture, no caption that is a number, no word
of the other language, and its contents and outline leading to the chapters' pages.

manuals_test.py PDF_DIR RES_DIR"""
import collections
import html
import os
import re
import subprocess
import sys
import tempfile
import unittest

PDF_DIR, RES_DIR = sys.argv[1], sys.argv[2]
KANA = re.compile(r"[\u3040-\u30ff]")


def text(name):
    """The text as lines, each line's runs of blanks one space, the ligatures spelt out."""
    out = subprocess.run(["pdftotext", "-layout", os.path.join(PDF_DIR, name), "-"], check=True,
                         capture_output=True, text=True).stdout
    out = out.replace("\ufb01", "fi").replace("\ufb02", "fl")
    return "\n".join(re.sub(r"\s+", " ", line).strip() for line in out.splitlines())


def flat(body):
    """Lines joined, for headings that wrap (Japanese lines join without a space)."""
    return re.sub(r"(?<=[^\x00-\x7f])\n(?=[^\x00-\x7f])", "", body).replace("\n", " ")


def pages(name):
    info = subprocess.run(["pdfinfo", os.path.join(PDF_DIR, name)], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def images(name):
    out = subprocess.run(["pdfimages", "-list", os.path.join(PDF_DIR, name)], check=True, capture_output=True,
                         text=True).stdout
    return len(out.splitlines()) - 2


def names():
    found = {}
    for fname in sorted(os.listdir(RES_DIR)):
        if fname.endswith(".rc"):
            with open(os.path.join(RES_DIR, fname), encoding="utf-8") as f:
                for m in re.finditer(r'^\s*(\d+)\s+"([^"/\\]+\.pdf)"', f.read(), re.M):
                    found.setdefault(m.group(2), int(m.group(1)))
    return found


class Manuals(unittest.TestCase):
    def test_every_manual_is_there_with_real_content(self):
        all_names = names()
        self.assertGreater(len(all_names), 200)
        for name in all_names:
            with self.subTest(name=name):
                self.assertTrue(os.path.exists(os.path.join(PDF_DIR, name)), "missing")
                body = text(name)
                self.assertNotIn("Manual:", body)
                japanese = bool(re.search(r"_(J|JP)[_.]", name)) or (name.startswith("usage_") and "_en" not in name)
                self.assertEqual(bool(KANA.search(body)), japanese, "in its language")
                if not name.startswith("Orvant_UG_"):  # the guide's chapters are below
                    self.assertGreaterEqual(len(re.findall(r"^\d+\. \S", body, re.M)), 2, "steps")
                    self.assertGreaterEqual(images(name), 1, "the procedure's picture")

    def test_usage_manuals_show_their_procedure(self):
        cases = [("usage_38565.pdf", "キャップクリーニング", "綿棒"), ("usage_38565_en.pdf", "Cap cleaning", "swab"),
                 ("usage_38569.pdf", "廃インクボトルの確認と交換", "廃インク"),
                 ("usage_38569_en.pdf", "Waste ink bottle check and replacement", "waste ink counter"),
                 ("usage_38676_en.pdf", "Spit liquid refill and spit case replacement", "spit case"),
                 ("usage_38624_en.pdf", "What to do on system error 2320", "error number"),
                 ("usage_38707.pdf", "2e0x", "エラー番号")]
        for name, title, phrase in cases:
            with self.subTest(name=name):
                body = text(name)
                self.assertIn(title, flat(body))
                self.assertRegex(body, r"(Steps|手順)")
                self.assertIn(phrase, body)
                self.assertEqual(pages(name), 1)
                self.assertGreaterEqual(images(name), 1, "the item's picture")

    def test_printer_manuals_of_the_guidance_buttons(self):
        cases = [("KT-4100_MD1_E_01.pdf", "Entering the feed correction"), ("KT-4100_MD1_J_01.pdf", "送り補正値の入力"),
                 ("KT-4100_MC1_E_01.pdf", "Head position correction"), ("KT-4100_SM14_J_01.pdf", "廃インクボトル"),
                 ("KT-2200_S3_J_07Rev.B.pdf", "インク充填"), ("KT-2200_M4_E_01.pdf", "Wiper blade"),
                 ("KT-1600_TS3_E_01.pdf", "Troubleshooting: skewed media"), ("KT-2200_TS_JAM_E_01.pdf", "Clearing a jam")]
        for name, heading in cases:
            with self.subTest(name=name):
                body = text(name)
                self.assertIn(heading, flat(body))
                self.assertIn(name.split("_")[0], body, "the model in the title")

    def test_users_guide_in_both_languages(self):
        for name, titles in GUIDE_CHAPTERS.items():
            japanese = "JP" in name
            body = text(name)
            chapters = guide_chapters(name, titles)
            with self.subTest(name=name, check="chapters"):
                self.assertEqual([t for t, _ in chapters], titles, "every chapter, in order, on a page of its own")
            for title, part in chapters:
                with self.subTest(name=name, check="steps and figures", chapter=title):
                    self.assertRegex(part, r"(?m)^1\. \S(.|\n)*^2\. \S", "numbered steps")
                    self.assertRegex(part, r"(?m)^(Figure|図) \d+: \S", "a picture of the program")
            captions = re.findall(r"^(?:Figure|図) \d+: (.*)$", body, re.M)
            with self.subTest(name=name, check="captions"):
                self.assertGreaterEqual(len(captions), 20)
                for caption in captions:
                    self.assertNotRegex(caption, r"^[\d\s.:]*$", "a caption that says what the figure shows")
                    self.assertNotRegex(caption, r"\b\d{5}\b", "no resource number in a caption")
            with self.subTest(name=name, check="one language"):
                if japanese:
                    foreign = sorted(set(re.findall(r"[A-Za-z]+", body)) - LATIN_IN_JAPANESE)
                    self.assertEqual(foreign, [], "English words in the Japanese guide")
                else:
                    self.assertEqual(re.findall(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]+", body), [],
                                     "Japanese in the English guide")
            with self.subTest(name=name, check="pictures"):
                self.assertGreaterEqual(images(name), len(captions), "each figure's picture")
                for n, (w, h, share, colours) in enumerate(picture_stats(name)):
                    self.assertTrue(share < 0.97 and colours > 16,
                                    f"picture {n} ({w}x{h}) is blank: {share:.0%} one colour, {colours} colours")

    def test_users_guide_contents_and_outline_lead_to_the_chapters(self):
        for name, titles in GUIDE_CHAPTERS.items():
            with self.subTest(name=name):
                pages = {t: p for t, p in guide_chapters(name, titles, pages_too=True)}
                xml = subprocess.run(["pdftohtml", "-xml", "-i", "-stdout", os.path.join(PDF_DIR, name)], check=True,
                                     capture_output=True, text=True).stdout
                outline = re.findall(r'<item page="(\d+)">(.*?)</item>', xml)
                self.assertEqual([(t, pages[t]) for t in titles], [(html.unescape(t), int(p)) for p, t in outline])
                first = xml[:xml.index("</page>")]
                for title in titles:
                    link = re.search(r'<a href="[^"#]*#(\d+)">' + re.escape(html.escape(title, quote=False)) + "</a>",
                                     first)
                    self.assertIsNotNone(link, f"contents entry {title!r} is a link")
                    self.assertEqual(int(link.group(1)), pages[title], f"contents entry {title!r} leads to its page")


GUIDE_CHAPTERS = {
    "Orvant_UG_EN_07.pdf": ["Starting Orvant and choosing a printer", "Reading the status panel",
                            "Head cleaning and nozzle checks", "Feed adjustment and bidirectional adjustment",
                            "Registering, exporting and importing media", "Heaters and the heater timer",
                            "The guidance", "Test prints and image prints", "Saving the logs and reading the analysis",
                            "Mail notices", "Sounds, language and settings", "Service mode (for technicians)"],
    "Orvant_UG_JP_07.pdf": ["Orvant の起動とプリンターの選択", "ステータスパネルを読む", "ヘッドクリーニングとノズルチェック",
                            "送り補正と双方向調整", "メディアの登録、書き出し、読み込み", "ヒーターとヒータータイマー",
                            "ガイダンス", "テスト印刷と画像印刷", "ログの保存と解析", "メール通知", "サウンド、言語、設定",
                            "サービスモード（技術者向け）"],
}
# What the Japanese guide may write in Latin letters: names, file kinds, keys and units, and the labels
# the program itself shows in Latin letters (the status panel's, the printer's lamps).
LATIN_IN_JAPANESE = {
    "Orvant", "Tintara", "Google", "GLN", "XQ", "ZW", "USB", "PDF", "INI", "CSV", "BIN", "TIFF", "bin", "WAV", "SMTP", "SOUND",
    "LOG", "ID", "Ctrl", "OK", "ALL", "SET", "L", "R", "A", "B", "mm", "m", "px", "C", "F", "Ver",
    "ONLINE", "DATA", "HEATER", "WARNING", "INK", "MEDIA", "Room", "Heater", "Pre", "Print", "Post", "Set", "Now", "ON", "OFF", "STOP", "IC", "Low",
}


def guide_chapters(name, titles, pages_too=False):
    """(title, text) of each chapter, found as the heading at the top of a page: "N. title"."""
    out = []
    pages = subprocess.run(["pdftotext", "-layout", os.path.join(PDF_DIR, name), "-"], check=True,
                           capture_output=True, text=True).stdout.split("\f")
    current = None
    for number, page in enumerate(pages, 1):
        lines = [re.sub(r"\s+", " ", ln).strip() for ln in page.splitlines() if ln.strip()]
        head = re.match(r"^(\d+)[.．] ?(.*)$", lines[0]) if lines else None
        if head and int(head.group(1)) == len(out) + 1 and len(out) < len(titles) and \
                flat("\n".join(lines[:2])).replace(" ", "").startswith(
                    (head.group(1) + "." + titles[len(out)]).replace(" ", "")
                    if "．" not in lines[0] else (head.group(1) + "．" + titles[len(out)]).replace(" ", "")):
            current = [titles[len(out)], "", number]
            out.append(current)
        if current:
            current[1] += "\n".join(lines) + "\n"
    return [(t, p) if pages_too else (t, body) for t, body, p in out]


def picture_stats(name):
    """(width, height, share of the commonest colour, colours seen) of every picture of the PDF."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["pdfimages", os.path.join(PDF_DIR, name), os.path.join(tmp, "p")], check=True)
        stats = []
        for fname in sorted(os.listdir(tmp)):
            with open(os.path.join(tmp, fname), "rb") as f:
                data = f.read()
            kind, w, h, _, pixels = data.split(maxsplit=4)
            if kind != b"P6":  # masks and monochrome pictures
                continue
            w, h = int(w), int(h)
            seen = collections.Counter(pixels[i:i + 3] for i in range(0, min(len(pixels), w * h * 3), 3 * 5))
            stats.append((w, h, seen.most_common(1)[0][1] / sum(seen.values()), len(seen)))
        return stats


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)

#!/usr/bin/env python3
"""Reads every manual PDF the program opens (each ".pdf" name of the resource scripts) with pdftotext
and pdfimages: each is there, reads in its language, has headings and steps, and the pages of the
usage window and of the user's guide carry their pictures.

manuals_test.py PDF_DIR RES_DIR"""
import os
import re
import subprocess
import sys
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
        chapters = {
            "Orvant_UG_EN_07.pdf": ["Orvant user's guide", "Starting Orvant and its window", "The status panels",
                                    "The simple panels", "Using the printer, and the guidance",
                                    "The pages of the detail and maintenance panels", "Service mode", "Logs",
                                    "Mail notices", "Image print", "Settings"],
            "Orvant_UG_JP_07.pdf": ["Orvant ユーザーズガイド", "起動と画面構成", "ステータスパネル", "シンプルパネル",
                                    "プリンターの使い方とガイダンス", "詳細パネルとメンテナンスパネルのページ",
                                    "サービスモード", "ログ", "メール通知", "画像印刷", "設定"],
        }
        for name, headings in chapters.items():
            with self.subTest(name=name):
                body = text(name)
                at = 0
                for h in headings:
                    found = flat(body).find(h, at)
                    self.assertGreaterEqual(found, 0, f"heading {h!r} in order")
                    at = found + len(h)
                self.assertGreaterEqual(pages(name), 30)
                figures = re.findall(r"^(Figure|図) \d+: \S", body, re.M)
                self.assertGreaterEqual(len(figures), 80, "a picture of every window")
                self.assertGreaterEqual(images(name), len(figures))
                for window in (["GLN maintenance page, detail panel", "ZW simple panel", "XQ3 sensor page",
                                "Mail settings", "settings page"] if "EN" in name else
                               ["GLN メンテナンスページ, 詳細パネル", "ZW シンプルパネル", "XQ3 センサーページ", "メール設定"]):
                    self.assertIn(window, flat(body))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)

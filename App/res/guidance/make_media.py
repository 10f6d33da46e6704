#!/usr/bin/env python3
"""Makes the movies and stills the program opens by name from its "MOVIE/" folder: every clip listed
in movies.tsv (a second of the step's caption over a moving marker, Windows Media video in an ASF
file, or a JPEG still for the "S" names). The manual PDFs come from manuals/make_manuals.py.

Run by the build: make_media.py OUT_DIR RES_DIR. Files already made are kept, so a rebuild is quick.
Without ffmpeg nothing is made (the wizards go on without their movies)."""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def clip(path, caption, still):
    text = caption.replace("\\", "").replace("'", "").replace(":", " -").replace("%", "")
    draw = f"drawbox=x='20+t*90':y=36:w=28:h=28:color=white:t=fill"
    if os.path.exists(FONT):
        draw += f",drawtext=fontfile={FONT}:text='{text}':fontsize=8:fontcolor=black:x=4:y=100"
    src = "color=c=0x359FFE:s=160x120:r=5:d=" + ("0.2" if still else "1")
    cmd = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", src, "-vf", draw]
    cmd += ["-frames:v", "1", "-q:v", "5", "-f", "mjpeg"] if still else ["-c:v", "wmv2", "-b:v", "48k", "-f", "asf"]
    tmp = path + ".part"
    subprocess.run(cmd + [tmp], check=True)
    os.replace(tmp, path)  # whole or not at all


def main():
    out_dir, res_dir = sys.argv[1], sys.argv[2]
    movie_dir = os.path.join(out_dir, "MOVIE")
    os.makedirs(movie_dir, exist_ok=True)
    if not shutil.which("ffmpeg"):
        print("make_media: no ffmpeg, movies left out")
        return
    jobs = []
    with open(os.path.join(HERE, "movies.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, caption = line.rstrip("\n").split("\t", 1)
            target = os.path.join(movie_dir, name)
            if not os.path.exists(target):
                jobs.append((target, caption, name.startswith("S")))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for fut in [pool.submit(clip, *j) for j in jobs]:
            fut.result()


if __name__ == "__main__":
    main()

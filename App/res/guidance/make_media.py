#!/usr/bin/env python3
"""Makes the movies and stills the program opens by name from its "MOVIE/" folder: every clip listed
in movies.tsv (two seconds of the step's picture with a sweeping marker, the step number and the
procedure's step bar, Windows Media video in an ASF file, or a JPEG still for the "S" names). The
manual PDFs come from manuals/make_manuals.py.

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


def clip(path, picture, step, steps, still):
    # The step's picture on white, a marker that sweeps over it, the step number and a bar of the
    # procedure's steps (done, current, to come): digits and shapes only, so one clip serves both
    # languages. Stills are the first frame.
    w, h, bar = 320, 240, 12
    seg = (w - 20) / steps
    draw = [f"drawbox=x={10 + int(seg * k)}:y={h - bar - 6}:w={max(2, int(seg) - 2)}:h={bar}:"
            f"color={'0x2F6FD0' if k + 1 < step else '0xFF8C1A' if k + 1 == step else '0xD0D0D0'}:t=fill"
            for k in range(steps)]
    if not still:
        draw.append("drawbox=x='30+mod(t*120\\,240)':y=20:w=36:h=150:color=0xFF8C1A@0.35:t=fill")
    if os.path.exists(FONT):
        draw.append(f"drawtext=fontfile={FONT}:text='{step} / {steps}':fontsize=18:fontcolor=0x303030:x=w-tw-10:y=8")
    cmd = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
           "-f", "lavfi", "-i", f"color=c=white:s={w}x{h}:r=10:d={0.1 if still else 2}",
           "-i", os.path.join(HERE, picture),
           "-filter_complex", f"[1]scale=288:162[p];[0][p]overlay=16:34,{','.join(draw)}"]
    cmd += ["-frames:v", "1", "-q:v", "4", "-f", "mjpeg"] if still else ["-c:v", "wmv2", "-b:v", "200k", "-f", "asf"]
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
            name, step, steps, picture = line.rstrip("\n").split("\t")
            target = os.path.join(movie_dir, name)
            if not os.path.exists(target) or os.path.getmtime(target) < os.path.getmtime(os.path.join(HERE, picture)):
                jobs.append((target, picture, int(step), int(steps), name.startswith("S")))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for fut in [pool.submit(clip, *j) for j in jobs]:
            fut.result()


if __name__ == "__main__":
    main()

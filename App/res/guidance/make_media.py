#!/usr/bin/env python3
"""Makes the movies, stills and manual PDFs the program opens by name from its "MOVIE/" and "PDF/"
folders: every clip listed in movies.tsv (two seconds of the step's picture with a sweeping marker, the step
number and the procedure's step bar, Windows Media video in an ASF file, or a JPEG still for the "S" names) and every ".pdf" name of the
resource scripts (a one-page PDF that names the manual).

Run by the build: make_media.py OUT_DIR RES_DIR. Files already made are kept, so a rebuild is quick.
Without ffmpeg only the PDFs are made (the wizards go on without their movies)."""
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


def pdf(path, title):
    # A minimal single-page PDF: one line of Helvetica text.
    safe = re.sub(r"[^ -~]", "?", title).replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
    stream = f"BT /F1 18 Tf 72 720 Td (Manual: {safe}) Tj ET".encode()
    objs = [b"<< /Type /Catalog /Pages 2 0 R >>",
            b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
            b"/Resources << /Font << /F1 5 0 R >> >> >>",
            b"<< /Length " + str(len(stream)).encode() + b" >>\nstream\n" + stream + b"\nendstream",
            b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for i, body in enumerate(objs, 1):
        offsets.append(len(out))
        out += f"{i} 0 obj\n".encode() + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objs) + 1}\n0000000000 65535 f \n".encode()
    for o in offsets:
        out += f"{o:010d} 00000 n \n".encode()
    out += f"trailer\n<< /Size {len(objs) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(out)
    os.replace(tmp, path)


def main():
    out_dir, res_dir = sys.argv[1], sys.argv[2]
    movie_dir = os.path.join(out_dir, "MOVIE")
    pdf_dir = os.path.join(out_dir, "PDF")
    os.makedirs(movie_dir, exist_ok=True)
    os.makedirs(pdf_dir, exist_ok=True)
    names = set()
    for fname in sorted(os.listdir(res_dir)):
        if fname.endswith(".rc"):
            with open(os.path.join(res_dir, fname), encoding="utf-8") as f:
                names.update(re.findall(r'"([^"/\\]+\.pdf)"', f.read()))
    for name in sorted(names):
        target = os.path.join(pdf_dir, name)
        if not os.path.exists(target):
            pdf(target, name[:-4])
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

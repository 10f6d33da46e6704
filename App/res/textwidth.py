# The dialog font's advance widths (12 pixels, the proportional IPA Gothic the program draws with), so the
# template scripts can size a label for its text in either language. A dialog unit is 1.5 pixels wide.
_ASCII = [3, 4, 4, 8, 8, 10, 8, 2, 4, 4, 4, 8, 3, 4, 3, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 4, 4, 8, 8, 8, 7, 11, 8, 8,
          9, 9, 7, 7, 9, 9, 3, 5, 8, 6, 11, 9, 10, 7, 10, 8, 7, 7, 9, 8, 11, 8, 7, 8, 4, 8, 4, 6, 6, 6, 7, 7, 7, 7, 7,
          4, 7, 7, 3, 3, 6, 3, 10, 7, 7, 7, 7, 4, 6, 4, 7, 6, 9, 6, 6, 6, 4, 2, 4, 6]


def pixels(text):
    """The widest line of text in pixels (a label's own line breaks are kept)."""
    widest = 0
    for line in text.replace("\\r\\n", "\n").replace("\r\n", "\n").split("\n"):
        w = 0
        for ch in line:
            o = ord(ch)
            w += _ASCII[o - 32] if 32 <= o < 127 else (4 if ch == "°" else 12)
        widest = max(widest, w)
    return widest


def dlu(text, spare=2):
    """The width in dialog units a label needs for text, with a little spare."""
    return (pixels(text) * 2 + 2) // 3 + spare

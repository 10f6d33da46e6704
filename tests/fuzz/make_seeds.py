#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz corpora (the resource-pack seeds are packs compiled from the
tests' own scripts by orvant-rc). Run it after changing the input format of a target:
    python3 tests/fuzz/make_seeds.py"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    d = os.path.join(HERE, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


# INI files as Windows and Linux write them.
put("ini_file", "utf8_lf.ini", b"[Setting]\nName=Tintara\n[MEDIA01]\nFeedRevise = 10000\n")
put("ini_file", "utf16_crlf.ini", b"\xff\xfe" + "[USB_IO_PaperInfo]\r\nPaperName=\"PAPER\"\r\n".encode("utf-16-le"))
put("ini_file", "cp932.ini", b"[Setting]\r\nName=\x83\x65\x83\x58\x83\x67\r\n; comment\r\n")


# Media INI files: byte 0 chooses the slot (0-19, 20: all) and the family (bits 5-6).
def media(first, text):
    return bytes([first]) + text.encode()


put("media_import", "gln_slot0.ini", media(0, "[USB_IO_PaperInfo]\r\nPaperName=PAPER\r\nFeedRevise=10000\r\n"
                                              "ScanWait=10\r\nThickness=HEX:01 02\r\n"))
put("media_import", "xq_all.ini", media(0x20 | 20, "[USB_IO_PaperInfo01]\r\nPaperName=FILM\r\n"
                                                    "[USB_IO_PaperInfo20]\r\nPaperName=LAST\r\n"))
put("media_import", "zw_slot3.ini", media(0x40 | 3, "[USB_IO_PaperInfoZK]\r\nPaperName=BANNER\r\nHeaterPre=495\r\n"))


# Printer replies: byte 0 chooses the export; then packets [flags][length BE16][bytes].
def reply(code, long_head=False, data=b"", ready=True):
    head = 20 if long_head else 16
    r = bytearray(head) + data
    struct.pack_into(">HH", r, 0, code, head - 4 + len(data))
    if ready:
        r[9 if long_head else 5] = 1
    return bytes(r)


def packet(pipe, data):
    return bytes([1 if pipe == 3 else 0]) + struct.pack(">H", len(data)) + data


status = packet(2, reply(0x0202))
put("tintlink_replies", "printer_info.bin", bytes([0]) + status + packet(2, reply(0x0101, True, bytes(512))))
put("tintlink_replies", "pc_printer_info.bin",
    bytes([1]) + packet(3, reply(0x8202)) + packet(3, reply(0x8101, True, bytes(512))))
put("tintlink_replies", "pc_current.bin", bytes([2]) + packet(3, reply(0x8202)) + packet(3, reply(0x8111, True, bytes(256))))
put("tintlink_replies", "maintenance.bin", bytes([6]) + packet(3, reply(0x8202)) + packet(3, reply(0x8404, True)))
put("tintlink_replies", "job.bin", bytes([10]) + status + packet(2, reply(0x0102, True)) + status * 4)
put("tintlink_replies", "short.bin", bytes([0]) + packet(2, b"\x02\x02\x00"))


# Mail answers: byte 0 bit 0 chooses the web API token answer, else an SMTP reply read in pieces of
# 1 + byte 0 / 2 bytes.
put("mail_answers", "smtp_greeting.txt", b"\x10220 mail.example ESMTP ready\r\n")
put("mail_answers", "smtp_ehlo.txt", b"\x00250-mail.example\r\n250-STARTTLS\r\n250 AUTH PLAIN LOGIN\r\n")
put("mail_answers", "token.json", b'\x01{"access_token":"a1","refresh_token":"r1","expires_in":3599}')
put("mail_answers", "token_access_only.json", b'\x01{"access_token":"a2"}')

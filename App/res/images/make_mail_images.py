#!/usr/bin/env python3
"""Draws the two pictures of the mail settings dialog as SVG files beside this script:
idp_mail_account.svg (an envelope leaving through a server: the account that sends) and
idp_mail_recipient.svg (an envelope arriving at a person: the address that receives).

Run it after changing a picture: python3 App/res/images/make_mail_images.py"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
            f'{body}</svg>\n')


ENVELOPE = ('<rect x="{x}" y="{y}" width="26" height="18" rx="2" fill="#FFFFFF" stroke="#2B5797" stroke-width="2"/>'
            '<polyline points="{x},{y} {mx},{my} {rx},{y}" fill="none" stroke="#2B5797" stroke-width="2"/>')


def envelope(x, y):
    return ENVELOPE.format(x=x, y=y, mx=x + 13, my=y + 10, rx=x + 26)


ACCOUNT = svg(
    # the server the mail leaves through
    '<rect x="30" y="6" width="14" height="36" rx="2" fill="#5A5A5A"/>'
    '<rect x="33" y="10" width="8" height="3" fill="#9FD46E"/>'
    '<rect x="33" y="16" width="8" height="3" fill="#CCCCCC"/>'
    '<rect x="33" y="22" width="8" height="3" fill="#CCCCCC"/>'
    + envelope(3, 20)
    + '<path d="M16 12 h10 l-3 -3 M26 12 l-3 3" fill="none" stroke="#E07B00" stroke-width="2"/>')

RECIPIENT = svg(
    # the person who receives it
    '<circle cx="36" cy="14" r="7" fill="#E0A070"/>'
    '<path d="M24 42 q12 -20 24 0 z" fill="#3C7DC4"/>'
    + envelope(2, 8)
    + '<path d="M8 34 h14 l-3 -3 M22 34 l-3 3" fill="none" stroke="#E07B00" stroke-width="2"/>')

for name, body in (("idp_mail_account.svg", ACCOUNT), ("idp_mail_recipient.svg", RECIPIENT)):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(body)

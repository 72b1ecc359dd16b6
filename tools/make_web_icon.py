#!/usr/bin/env python3
"""Writes the web page's icon: the opening's pizza on the game's dark ground, inside the
middle 80 % that a phone's home screen never crops. Usage: make_web_icon.py PIZZA.svg OUT.svg"""
import re
import sys

source = open(sys.argv[1], encoding="utf-8").read()
opening = re.search(r"<svg\b[^>]*>", source)
body = source[opening.end():source.rindex("</svg>")]
size = float(re.search(r'viewBox="0 0 ([\d.]+)', opening.group(0)).group(1))
inset = size * 0.1
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" '
        f'viewBox="0 0 {size:g} {size:g}">\n'
        f'<rect width="{size:g}" height="{size:g}" fill="#16110E"/>\n'
        f'<g transform="translate({inset:g} {inset:g}) scale(0.8)">{body}</g>\n</svg>\n')

#!/usr/bin/env python3
"""Writes the web page with the game's opening screen drawn into it as the game's first
frame shows it, so that the page shows it the moment it arrives, long before the game
has loaded. That is the drawings of the opening's layout, each nested at its place on
the 480 x 800 stage and drawn as the game draws one (scaled to fit its box from the
top left, and cut to it); the pizza as it starts to grow, and no texts, which come in
later. Each drawing's ids are prefixed with its name, so that two drawings' gradients
never clash.
Usage: make_web_opening.py LAYOUT.json ART_FOLDER PAGE.html OUT.html
(the page's @OPENING@ is replaced by the drawing)"""
import json
import re
import sys
from pathlib import Path

STAGE_WIDTH, STAGE_HEIGHT = 480, 800
# What a drawing of the layout may say; anything else the page could not show alike.
DRAWING_KEYS = {"name", "drawing", "x", "y", "w", "h"}
# The drawings that the opening sequence grows out of their centre, at the size they
# start from (GameMain::playOpeningSequence).
GROWS_FROM = {"pizza": 0.1}


def nested(child, art):
    unknown = set(child) - DRAWING_KEYS
    if unknown:
        sys.exit(f"make_web_opening: {child['name']} has {sorted(unknown)}, "
                 "which the page's opening does not draw")
    source = (art / f"{child['drawing']}.svg").read_text(encoding="utf-8")
    opening = re.search(r"<svg\b[^>]*>", source)
    view_box = re.search(r'viewBox="([^"]*)"', opening.group(0)).group(1)
    body = source[opening.end():source.rindex("</svg>")].strip()
    prefix = f"opening-{child['name']}-"
    body = re.sub(r'\bid="', f'id="{prefix}', body)
    body = re.sub(r"url\(#", f"url(#{prefix}", body)
    body = re.sub(r'href="#', f'href="#{prefix}', body)
    scale = GROWS_FROM.get(child["name"], 1)
    w, h = child["w"] * scale, child["h"] * scale
    x = child.get("x", 0) + (child["w"] - w) / 2
    y = child.get("y", 0) + (child["h"] - h) / 2
    return (f'<svg x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" viewBox="{view_box}" '
            'preserveAspectRatio="xMinYMin meet">\n'
            f'{body}\n</svg>')


def main():
    layout_path, art, page_path, out_path = sys.argv[1:5]
    layout = json.loads(Path(layout_path).read_text(encoding="utf-8"))
    drawings = [nested(child, Path(art)) for child in layout["children"] if "drawing" in child]
    svg = (f'<svg viewBox="0 0 {STAGE_WIDTH} {STAGE_HEIGHT}" aria-hidden="true">\n'
           + "\n".join(drawings) + "\n</svg>")
    page = Path(page_path).read_text(encoding="utf-8")
    if page.count("@OPENING@") != 1:
        sys.exit(f"make_web_opening: {page_path} has no single @OPENING@")
    Path(out_path).write_text(page.replace("@OPENING@", svg), encoding="utf-8")


main()

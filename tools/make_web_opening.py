#!/usr/bin/env python3
"""Writes the web page with the game's opening screen in it as the game's first frame
shows it, so that the page shows it the moment it arrives, long before the game has
loaded. That is the drawings of the opening's layout, each at its place on the
480 x 800 stage and drawn as the game draws one (scaled to fit its box from the top
left, and cut to it); the pizza as it starts to grow, and no texts, which come in
later.
Each drawing is made into a picture here rather than left for the browser to draw: a
phone's browser takes far longer to put a drawing's gradients and shapes on the screen
the first time than a picture's pixels, and holds back the game's first frame while
it does.
Usage: make_web_opening.py LAYOUT.json ART_FOLDER PAGE.html OUT.html
(the page's @OPENING@ is replaced by the pictures; needs rsvg-convert and cwebp)"""
import base64
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

STAGE_WIDTH, STAGE_HEIGHT = 480, 800
# A picture's pixels a stage unit: four, the most the game draws, unless a drawing is
# smooth enough to be scaled up from fewer (the background's gradients are), which
# makes a far smaller picture that the browser puts on the screen sooner.
PIXELS_PER_UNIT = {"background": 1}
MOST_PIXELS_PER_UNIT = 4
# WebP's lossy quality, and its sharper colour edges, which keep the small pizza crisp.
WEBP_OPTIONS = ["-q", "80", "-sharp_yuv", "-m", "6", "-quiet"]
# What a drawing of the layout may say; anything else the page could not show alike.
DRAWING_KEYS = {"name", "drawing", "x", "y", "w", "h"}
# The drawings that the opening sequence grows out of their centre, at the size they
# start from (GameMain::playOpeningSequence).
GROWS_FROM = {"pizza": 0.1}


def webp_of(svg, width, height):
    with tempfile.TemporaryDirectory() as folder:
        png, webp = Path(folder, "drawing.png"), Path(folder, "drawing.webp")
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png)],
                       input=svg.encode("utf-8"), check=True)
        subprocess.run(["cwebp", *WEBP_OPTIONS, str(png), "-o", str(webp)], check=True)
        return webp.read_bytes()


def picture(child, art):
    unknown = set(child) - DRAWING_KEYS
    if unknown:
        sys.exit(f"make_web_opening: {child['name']} has {sorted(unknown)}, "
                 "which the page's opening does not draw")
    source = (art / f"{child['drawing']}.svg").read_text(encoding="utf-8")
    opening = re.search(r"<svg\b[^>]*>", source)
    view_box = re.search(r'viewBox="([^"]*)"', opening.group(0)).group(1)
    body = source[opening.end():source.rindex("</svg>")].strip()
    scale = GROWS_FROM.get(child["name"], 1)
    w, h = child["w"] * scale, child["h"] * scale
    x = child.get("x", 0) + (child["w"] - w) / 2
    y = child.get("y", 0) + (child["h"] - h) / 2
    # The drawing fitted into its box, the box filling the picture.
    boxed = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w:g} {h:g}">\n'
             f'<svg width="{w:g}" height="{h:g}" viewBox="{view_box}" '
             f'preserveAspectRatio="xMinYMin meet">\n{body}\n</svg>\n</svg>')
    pixels = PIXELS_PER_UNIT.get(child["name"], MOST_PIXELS_PER_UNIT)
    webp = webp_of(boxed, round(w * pixels), round(h * pixels))
    return (f'<image x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" '
            f'href="data:image/webp;base64,{base64.b64encode(webp).decode("ascii")}"/>')


def main():
    layout_path, art, page_path, out_path = sys.argv[1:5]
    layout = json.loads(Path(layout_path).read_text(encoding="utf-8"))
    pictures = [picture(child, Path(art)) for child in layout["children"] if "drawing" in child]
    svg = (f'<svg viewBox="0 0 {STAGE_WIDTH} {STAGE_HEIGHT}" aria-hidden="true">\n'
           + "\n".join(pictures) + "\n</svg>")
    page = Path(page_path).read_text(encoding="utf-8")
    if page.count("@OPENING@") != 1:
        sys.exit(f"make_web_opening: {page_path} has no single @OPENING@")
    Path(out_path).write_text(page.replace("@OPENING@", svg), encoding="utf-8")


main()

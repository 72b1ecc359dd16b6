#!/usr/bin/env python3
"""Draws the pictures of the shops' items.

Writes into assets/art:
  cashRecipeNN.svg   the 13 recipes of the shop, NN their row in the table of cash recipes
  coinRecipeNN.svg   the 9 recipes of the coin shop, NN their row in the coin recipes
  drinkUpgradeNN.svg the four drink upgrades I to IV
  treatPackNN.svg    the packs of 1, 5 and 10 treats
  exchangeNN.svg     the eight exchanges of coins for cash, smallest first

Each pizza is drawn from its recipe: a crust, the sauce, a cheese layer that grows
with the cheese, and one piece of topping for each unit of pepperoni, jalapeno,
mushroom, olive and bacon, and for each unit of cheese and tomato beyond the two of
every plain pizza, spread evenly over the pie. So a pizza shows what a customer's
order card will ask for. The recipes and the exchange offers are the game's own
tables, printed by the build's export-shop-tables; run it again after changing one:

    python3 tools/generate_shop_pictures.py [build folder, "build" unless told]
"""

import json
import math
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "assets" / "art"

PLAIN_UNITS = 2  # cheese and tomato every pizza has without extra pieces
CHEESE = "#FFD45A"
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def svg(width, height, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" ' \
           f'viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + "\n".join(body) + "\n</svg>\n"


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


# ---- toppings: each drawn round (0, 0) at size s, turned by a degrees ----

def cheese_piece(s, a):
    return (f'<g transform="rotate({f(a)})"><path d="M{f(-s)} {f(s * .55)}L{f(s * .2)} {f(-s * .8)}'
            f'L{f(s)} {f(s * .55)}Z" fill="#FFF0A0" stroke="#B87A00" stroke-width="1.3" '
            f'stroke-linejoin="round"/><circle cx="{f(s * .1)}" cy="{f(s * .15)}" r="{f(s * .2)}" '
            f'fill="#E8B800"/></g>')


def tomato_piece(s, a):
    seeds = "".join(
        f'<ellipse cx="{f(math.cos(t) * s * .5)}" cy="{f(math.sin(t) * s * .5)}" rx="{f(s * .17)}" '
        f'ry="{f(s * .11)}" fill="#FFD9A0" transform="rotate({f(math.degrees(t))} '
        f'{f(math.cos(t) * s * .5)} {f(math.sin(t) * s * .5)})"/>'
        for t in (0.4, 2.5, 4.6))
    return (f'<g transform="rotate({f(a)})"><circle r="{f(s)}" fill="#E5382A" stroke="#7A130B" '
            f'stroke-width="1.3"/><circle r="{f(s * .72)}" fill="#F36B55"/>'
            f'<path d="M0 0L0 {f(-s * .72)}M0 0L{f(s * .62)} {f(s * .36)}M0 0L{f(-s * .62)} '
            f'{f(s * .36)}" stroke="#E5382A" stroke-width="{f(s * .16)}"/>{seeds}</g>')


def pepperoni_piece(s, a):
    fat = "".join(f'<circle cx="{f(x * s)}" cy="{f(y * s)}" r="{f(s * .14)}" fill="#F4CDB9"/>'
                  for x, y in ((-.4, -.3), (.35, -.4), (.1, .2), (-.3, .45), (.5, .3)))
    return (f'<g transform="rotate({f(a)})"><circle r="{f(s)}" fill="#5E1519" stroke="#33070D" '
            f'stroke-width="1.2"/><circle r="{f(s * .8)}" fill="#9A3034"/>{fat}</g>')


def jalapeno_piece(s, a):
    seeds = "".join(f'<circle cx="{f(x * s)}" cy="{f(y * s)}" r="{f(s * .12)}" fill="#FFF6C8"/>'
                    for x, y in ((-.2, -.15), (.2, -.1), (0, .22)))
    return (f'<g transform="rotate({f(a)})"><circle r="{f(s)}" fill="#2F8A2C" stroke="#15461A" '
            f'stroke-width="1.3"/><circle r="{f(s * .58)}" fill="#CDEB9A" stroke="#15461A" '
            f'stroke-width=".8"/>{seeds}</g>')


def mushroom_piece(s, a):
    return (f'<g transform="rotate({f(a)})"><path d="M{f(-s)} {f(-s * .05)}C{f(-s)} {f(-s * .75)} '
            f'{f(s)} {f(-s * .75)} {f(s)} {f(-s * .05)}L{f(s * .35)} {f(-s * .05)}L{f(s * .42)} '
            f'{f(s * .8)}L{f(-s * .42)} {f(s * .8)}L{f(-s * .35)} {f(-s * .05)}Z" fill="#E6CDA2" '
            f'stroke="#6B4A2A" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M{f(-s * .85)} {f(-s * .2)}C{f(-s * .7)} {f(-s * .62)} {f(s * .7)} '
            f'{f(-s * .62)} {f(s * .85)} {f(-s * .2)}" fill="none" stroke="#A4622F" '
            f'stroke-width="{f(s * .22)}" stroke-linecap="round"/></g>')


def olive_piece(s, a):
    return (f'<path d="M{f(-s)} 0A{f(s)} {f(s)} 0 1 0 {f(s)} 0A{f(s)} {f(s)} 0 1 0 {f(-s)} 0Z'
            f'M{f(-s * .45)} 0A{f(s * .45)} {f(s * .45)} 0 1 1 {f(s * .45)} 0A{f(s * .45)} '
            f'{f(s * .45)} 0 1 1 {f(-s * .45)} 0Z" fill="#2A2431" fill-rule="evenodd" '
            f'stroke="#0A070D" stroke-width="1.1"/>'
            f'<path d="M{f(-s * .7)} {f(-s * .35)}A{f(s * .78)} {f(s * .78)} 0 0 1 0 {f(-s * .78)}" '
            f'fill="none" stroke="#8E84A6" stroke-width="{f(s * .16)}" stroke-linecap="round"/>')


def bacon_piece(s, a):
    w, h = s * 1.25, s * .5
    return (f'<g transform="rotate({f(a)})"><path d="M{f(-w)} {f(-h)}C{f(-w * .5)} {f(-h * 1.8)} '
            f'{f(w * .1)} {f(-h * .2)} {f(w)} {f(-h)}L{f(w)} {f(h)}C{f(w * .1)} {f(h * 1.8)} '
            f'{f(-w * .5)} {f(h * .2)} {f(-w)} {f(h)}Z" fill="#E8707F" stroke="#7A2A2A" '
            f'stroke-width="1.2" stroke-linejoin="round"/><path d="M{f(-w * .9)} {f(-h * .1)}'
            f'C{f(-w * .4)} {f(-h * .9)} {f(w * .1)} {f(h * .7)} {f(w * .9)} {f(-h * .1)}" '
            f'fill="none" stroke="#FFEBD2" stroke-width="{f(s * .26)}" stroke-linecap="round"/></g>')


PIECES = [cheese_piece, tomato_piece, pepperoni_piece, jalapeno_piece, mushroom_piece,
          olive_piece, bacon_piece]


def pieces_of(amounts):
    """The pieces to lay on the pie, the kinds interleaved so that each spreads out."""
    counts = [max(0, a - PLAIN_UNITS) if k < 2 else a for k, a in enumerate(amounts)]
    queues = [[k] * c for k, c in enumerate(counts)]
    order = []
    while any(queues):
        for q in sorted((q for q in queues if q), key=len, reverse=True):
            order.append(q.pop())
    return order


def pizza(amounts):
    cx, cy = 50, 50
    cheese_r = 25 + 2.2 * min(amounts[0], 5)
    body = [
        f'<ellipse cx="{cx + 1.5}" cy="{cy + 4}" rx="45" ry="44" fill="#3A1A0A" fill-opacity="0.25"/>',
        f'<circle cx="{cx}" cy="{cy}" r="45" fill="url(#crust)" stroke="#6B3A12" stroke-width="2.5"/>',
        f'<circle cx="{cx}" cy="{cy}" r="38" fill="#C8321F" stroke="#8A2412" stroke-width="1.2"/>',
    ]
    # The cheese melts over the sauce in a wavy edge.
    edge = []
    for i in range(24):
        t = i / 24 * 2 * math.pi
        r = cheese_r + (1.8 if i % 2 else -1.2)
        edge.append(f"{f(cx + math.cos(t) * r)} {f(cy + math.sin(t) * r)}")
    body.append(f'<path d="M{"L".join(edge)}Z" fill="{CHEESE}" stroke="#E8A800" '
                f'stroke-width="1.2" stroke-linejoin="round"/>')
    for x, y, r in ((-14, -12, 3.2), (10, -18, 2.4), (16, 8, 3), (-8, 16, 2.6), (2, 2, 2)):
        body.append(f'<ellipse cx="{cx + x}" cy="{cy + y}" rx="{r}" ry="{r * .7}" fill="#FFF0A8"/>')
    order = pieces_of(amounts)
    n = len(order)
    if n:
        spread = 30 if n > 3 else 18
        size = max(4.2, min(9.5, 0.5 * spread * math.sqrt(math.pi / n)))
        for i, kind in enumerate(order):
            r = spread * math.sqrt((i + 0.5) / n)
            t = i * GOLDEN_ANGLE + 0.6
            x, y = cx + math.cos(t) * r, cy + math.sin(t) * r
            body.append(f'<g transform="translate({f(x)} {f(y)})">'
                        f'{PIECES[kind](size, (i * 67) % 360)}</g>')
    body.append('<path d="M16 36C20 24 30 14 42 10" stroke="#FFFFFF" stroke-opacity="0.45" '
                'stroke-width="3" stroke-linecap="round" fill="none"/>')
    defs = ('<radialGradient id="crust" cx="44" cy="42" r="56" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.7" stop-color="#F2B766"/><stop offset="1" stop-color="#B8702E"/>'
            '</radialGradient>')
    return svg(100, 100, body, defs)


# ---- drinks ----

def numeral(n, x, y, h):
    """A Roman numeral I to IV drawn in strokes, its left edge at x, top at y."""
    strokes, pos = [], x
    parts = {1: "I", 2: "II", 3: "III", 4: "IV"}[n]
    for ch in parts:
        if ch == "I":
            strokes.append(f"M{f(pos)} {f(y)}V{f(y + h)}")
            pos += h * .42
        else:
            strokes.append(f"M{f(pos - h * .1)} {f(y)}L{f(pos + h * .22)} {f(y + h)}"
                           f"L{f(pos + h * .54)} {f(y)}")
            pos += h * .7
    width = pos - x - h * .42 + (h * .3 if parts.endswith("V") else 0)
    return " ".join(strokes), width


def drink_upgrade(n):
    # Each upgrade makes a bigger drink.
    grow = 0.86 + 0.07 * n
    body = ['<ellipse cx="48" cy="92" rx="30" ry="4" fill="#000000" fill-opacity="0.22"/>']
    top, bottom = 90 - 66 * grow, 90
    half_top, half_bottom = 22 * grow, 16 * grow
    cup = (f"M{f(48 - half_top)} {f(top)}H{f(48 + half_top)}L{f(48 + half_bottom)} {f(bottom)}"
           f"H{f(48 - half_bottom)}Z")
    body.append(f'<path d="{cup}" fill="#FFFFFF" stroke="#5A1008" stroke-width="2.4" '
                f'stroke-linejoin="round"/>')
    for band in (0.22, 0.5, 0.78):
        y0, y1 = top + (bottom - top) * band, top + (bottom - top) * (band + 0.13)
        w0 = half_top - (half_top - half_bottom) * band
        w1 = half_top - (half_top - half_bottom) * (band + 0.13)
        body.append(f'<path d="M{f(48 - w0 + 1.2)} {f(y0)}H{f(48 + w0 - 1.2)}L{f(48 + w1 - 1.2)} '
                    f'{f(y1)}H{f(48 - w1 + 1.2)}Z" fill="#E8412C"/>')
    body.append(f'<rect x="{f(48 - half_top - 3)}" y="{f(top - 6)}" width="{f(2 * half_top + 6)}" '
                f'height="8" rx="3" fill="#E8E0D2" stroke="#5A1008" stroke-width="2"/>')
    body.append(f'<path d="M{f(56)} {f(top - 5)}L{f(62)} {f(top - 14)}H{f(70)}" fill="none" '
                f'stroke="#2E9A33" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    body.append(f'<path d="M{f(48 - half_top + 6)} {f(top + 8)}L{f(48 - half_bottom + 4)} '
                f'{f(bottom - 8)}" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="2.5" '
                f'stroke-linecap="round"/>')
    # A golden badge with the upgrade's number.
    body.append('<circle cx="74" cy="70" r="19" fill="#000000" fill-opacity="0.2"/>')
    body.append('<circle cx="73" cy="67" r="18" fill="#FFD23F" stroke="#8A5A00" stroke-width="2.4"/>')
    body.append('<circle cx="73" cy="67" r="13.5" fill="none" stroke="#E9A912" stroke-width="1.5"/>')
    h = 13
    path, width = numeral(n, 0, 0, h)
    ox, oy = 73 - width / 2, 67 - h / 2
    body.append(f'<path d="{path}" transform="translate({f(ox)} {f(oy)})" fill="none" '
                f'stroke="#5A2A00" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    for i in range(n - 1):
        x, y = 14 + i * 7, 22 - i * 5
        body.append(f'<path d="M{x} {y - 5}L{x + 1.5} {y - 1.5}L{x + 5} {y}L{x + 1.5} {y + 1.5}'
                    f'L{x} {y + 5}L{x - 1.5} {y + 1.5}L{x - 5} {y}L{x - 1.5} {y - 1.5}Z" '
                    f'fill="#FFE27A" stroke="#B87A00" stroke-width="1"/>')
    return svg(100, 100, body)


# ---- treats ----

def cookie(x, y, r, turn):
    chips = "".join(
        f'<ellipse cx="{f(x + dx * r)}" cy="{f(y + dy * r)}" rx="{f(r * .15)}" ry="{f(r * .12)}" '
        f'fill="#4A2410"/>'
        for dx, dy in ((-.45, -.3), (.3, -.45), (.05, .1), (-.3, .45), (.5, .25))[: 5])
    return (f'<g transform="rotate({turn} {f(x)} {f(y)})"><circle cx="{f(x)}" cy="{f(y)}" '
            f'r="{f(r)}" fill="url(#dough)" stroke="#6B3A12" stroke-width="1.8"/>{chips}'
            f'<path d="M{f(x - r * .7)} {f(y - r * .2)}A{f(r * .75)} {f(r * .75)} 0 0 1 '
            f'{f(x - r * .1)} {f(y - r * .72)}" fill="none" stroke="#FFE2A8" stroke-width="1.6" '
            f'stroke-linecap="round"/></g>')


def treat_pack(count):
    defs = ('<radialGradient id="dough" cx="45" cy="40" r="60" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#F2C47A"/><stop offset="1" stop-color="#C9843E"/>'
            '</radialGradient>'
            '<linearGradient id="box" x1="0" y1="40" x2="0" y2="92" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#F0563E"/><stop offset="1" stop-color="#B52A1A"/>'
            '</linearGradient>')
    body = ['<ellipse cx="50" cy="90" rx="38" ry="5" fill="#000000" fill-opacity="0.22"/>']
    if count == 1:
        body.append(cookie(50, 54, 30, 15))
    elif count == 5:
        body.append('<ellipse cx="50" cy="84" rx="40" ry="8" fill="#FFFFFF" stroke="#C9B48A" '
                    'stroke-width="2"/>')
        for i, (x, y) in enumerate(((28, 70), (50, 72), (72, 70), (39, 50), (61, 50))):
            body.append(cookie(x, y, 14, i * 70))
    else:
        for i, (x, y) in enumerate(((22, 46), (41, 42), (60, 42), (79, 46), (31, 30), (50, 26),
                                    (69, 30), (40, 14), (60, 14), (50, 38))):
            body.append(cookie(x, y + 8, 11, i * 53))
        body.append('<path d="M8 52H92L86 90H14Z" fill="url(#box)" stroke="#5A1008" '
                    'stroke-width="2.4" stroke-linejoin="round"/>')
        body.append('<path d="M8 52H92V60H8Z" fill="#FFF3D6" stroke="#5A1008" stroke-width="2"/>')
        body.append('<path d="M50 60V90" stroke="#FFD23F" stroke-width="6"/>')
        body.append('<path d="M14 66L18 84" stroke="#FFFFFF" stroke-opacity="0.5" '
                    'stroke-width="2.5" stroke-linecap="round"/>')
    return svg(100, 100, body, defs)


# ---- exchanges ----

def coin(x, y, rx=10):
    ry = rx * .36
    return (f'<path d="M{f(x - rx)} {f(y)}V{f(y + 4)}A{f(rx)} {f(ry)} 0 0 0 {f(x + rx)} '
            f'{f(y + 4)}V{f(y)}Z" fill="#E9A912" stroke="#8A5A00" stroke-width="1.4" '
            f'stroke-linejoin="round"/><ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" '
            f'ry="{f(ry)}" fill="#FFD23F" stroke="#8A5A00" stroke-width="1.4"/>')


def bill_bundle(x, y):
    return (f'<rect x="{f(x)}" y="{f(y + 2.5)}" width="30" height="14" rx="2" fill="#2E7D32" '
            f'stroke="#174A1A" stroke-width="1.4"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="30" height="14" rx="2" fill="#7CCB6A" '
            f'stroke="#174A1A" stroke-width="1.4"/>'
            f'<circle cx="{f(x + 8)}" cy="{f(y + 7)}" r="3.6" fill="#4FA843" '
            f'stroke="#174A1A" stroke-width="1"/>'
            f'<rect x="{f(x + 17)}" y="{f(y)}" width="6" height="14" fill="#F4E8C8" '
            f'stroke="#174A1A" stroke-width="1"/>')


def exchange(offer):
    body = ['<ellipse cx="80" cy="74" rx="74" ry="4" fill="#000000" fill-opacity="0.2"/>']
    # Coins on the left: more stacks and taller ones for the bigger offers.
    stacks = 1 + offer // 3
    height = 3 + offer
    for s in range(stacks):
        x = 20 + (s % 2) * 18 + (s // 2) * 6
        base = 70 - (s // 2) * 8
        for c in range(height - (s % 2) * 2):
            body.append(coin(x, base - c * 4.2))
    # The arrow from coins to cash.
    body.append('<path d="M56 38H72V30L86 42L72 54V46H56Z" fill="#6BDB4F" stroke="#1D5A26" '
                'stroke-width="2.2" stroke-linejoin="round"/>')
    # Cash on the right: a pile of bundles that grows with the offer.
    bundles = 1 + offer
    for b in range(bundles):
        row, col = divmod(b, 2)
        body.append(bill_bundle(92 + col * 32 + (row % 2) * 8, 56 - row * 11))
    return svg(160, 80, body)


def game_tables(build):
    """The shops' tables as the game holds them: recipes with their amounts of cheese,
    tomato, pepperoni, jalapeno, mushroom, olive and bacon, and the exchange offers."""
    tool = pathlib.Path(build) / "export-shop-tables"
    if not tool.exists():
        sys.exit(f"{tool} is missing: build the game first (cmake --build {build})")
    return json.loads(subprocess.run([str(tool)], check=True, capture_output=True,
                                     text=True).stdout)


def main():
    tables = game_tables(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build")
    written = []
    for prefix, table in (("cashRecipe", tables["cashRecipes"]),
                          ("coinRecipe", tables["coinRecipes"])):
        for row, recipe in enumerate(table, start=1):
            written.append((f"{prefix}{row:02d}.svg", pizza(tuple(recipe["amounts"]))))
    for n in range(1, 5):
        written.append((f"drinkUpgrade{n:02d}.svg", drink_upgrade(n)))
    for i, count in enumerate((1, 5, 10), start=1):
        written.append((f"treatPack{i:02d}.svg", treat_pack(count)))
    for offer in range(len(tables["exchangeCoins"])):
        written.append((f"exchange{offer + 1:02d}.svg", exchange(offer)))
    for name, text in written:
        (ART / name).write_text(text)
    print(f"wrote {len(written)} pictures into {ART}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the picture of every app in the catalogue of other apps.

Reads assets/data/apps.json and writes assets/art/appPictureNN.svg, where NN is the
entry's place in the catalogue counted from 1 (the state of the "appPicture" symbol
that shows it). Each picture is a rounded tile in the game's flat, softly shaded
style: a two-colour backdrop with a light pattern, the app's motif in front and, for
the sequels, a small badge. What each app shows is chosen by the PICTURES table
below, keyed by the app's package name. Run it again after changing the catalogue:

    python3 tools/generate_app_pictures.py
"""

import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "assets" / "data" / "apps.json"
ART = ROOT / "assets" / "art"

# Backdrops: (top colour, bottom colour).
PALETTES = {
    "sky": ("#8AD8FA", "#2A88D2"),
    "navy": ("#4A5CC0", "#1A2360"),
    "teal": ("#66DCCB", "#138276"),
    "mint": ("#B2EFC6", "#38AE6A"),
    "green": ("#A6E463", "#3A962C"),
    "sun": ("#FFE47E", "#F2A100"),
    "orange": ("#FFB45C", "#E4560C"),
    "red": ("#FF8262", "#C22A22"),
    "pink": ("#FFB0CC", "#DD4479"),
    "magenta": ("#F79AE4", "#9E1CAA"),
    "purple": ("#BE9AF6", "#6634C2"),
    "lilac": ("#E0CCFF", "#8E68D6"),
    "brown": ("#DEA870", "#86461E"),
    "coral": ("#FFA690", "#E0524A"),
    "ice": ("#DDF4FF", "#78B2E4"),
    "sand": ("#FFE4AE", "#DC9C44"),
    "night": ("#323A82", "#0C1034"),
}


def darker(colour, share=0.45):
    """The colour mixed with black."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(int(v * (1 - share)) for v in (r, g, b))


# ---------------------------------------------------------------- patterns

def pattern_dots():
    out = []
    for row, y in enumerate(range(18, 112, 16)):
        for x in range(18 + (row % 2) * 8, 112, 16):
            out.append('<circle cx="%d" cy="%d" r="3"/>' % (x, y))
    return '<g fill="#FFFFFF" fill-opacity="0.2">%s</g>' % "".join(out)


def pattern_rays():
    out = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        out.append("M64 64L%.1f %.1fL%.1f %.1fZ" % (64 + 56 * math.cos(a0), 64 + 56 * math.sin(a0),
                                                   64 + 56 * math.cos(a1), 64 + 56 * math.sin(a1)))
    return '<path d="%s" fill="#FFFFFF" fill-opacity="0.16"/>' % "".join(out)


def pattern_stripes():
    bands = "".join('<rect x="%d" y="12" width="12" height="104" rx="6"/>' % x
                    for x in range(16, 112, 24))
    return '<g fill="#FFFFFF" fill-opacity="0.14">%s</g>' % bands


def pattern_checks():
    out = []
    for row in range(8):
        for col in range(8):
            if (row + col) % 2 == 0:
                out.append('<rect x="%d" y="%d" width="12" height="12" rx="2"/>' %
                           (16 + col * 12, 16 + row * 12))
    return '<g fill="#FFFFFF" fill-opacity="0.12">%s</g>' % "".join(out)


def pattern_waves():
    out = []
    for y in (22, 40, 58, 76, 94, 108):
        d = "M14 %d" % y
        for x in range(14, 114, 20):
            d += "Q%d %d %d %d T%d %d" % (x + 5, y - 5, x + 10, y, x + 20, y)
        out.append(d)
    return ('<path d="%s" fill="none" stroke="#FFFFFF" stroke-opacity="0.2" stroke-width="3" '
            'stroke-linecap="round"/>' % "".join(out))


def pattern_rings():
    return "".join('<circle cx="64" cy="64" r="%d" fill="none" stroke="#FFFFFF" '
                   'stroke-opacity="0.14" stroke-width="7"/>' % r for r in (18, 34, 50))


def sparkle(x, y, s):
    return ("M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" %
            (x, y - s, x, y, x + s, y, x, y, x, y + s, x, y, x - s, y, x, y, x, y - s))


def pattern_sparkles():
    spots = [(22, 24, 6), (100, 20, 5), (108, 56, 4), (20, 70, 5), (34, 104, 4), (96, 102, 6),
             (60, 16, 4), (112, 88, 3), (16, 44, 3)]
    return '<path d="%s" fill="#FFFFFF" fill-opacity="0.45"/>' % "".join(sparkle(*s) for s in spots)


PATTERNS = {
    "dots": pattern_dots, "rays": pattern_rays, "stripes": pattern_stripes,
    "checks": pattern_checks, "waves": pattern_waves, "rings": pattern_rings,
    "sparkles": pattern_sparkles,
}

# ---------------------------------------------------------------- motifs
# Each draws in the 128 x 128 tile, about 84 across, centred near (64, 64).

INK = "#4A2414"  # the outline of most motifs, as on the board's ingredients


def motif_pizza():
    toppings = "".join('<circle cx="%d" cy="%d" r="7" fill="#B8281A" stroke="#6E140C" stroke-width="2"/>'
                       '<circle cx="%d" cy="%d" r="2" fill="#FFFFFF" fill-opacity="0.4"/>' %
                       (x, y, x - 2, y - 2) for x, y in ((50, 48), (78, 50), (62, 66), (44, 76), (82, 78)))
    return ('<circle cx="64" cy="64" r="40" fill="#E9A24A" stroke="#7A3A10" stroke-width="3"/>'
            '<circle cx="64" cy="64" r="32" fill="#D9381E"/>'
            '<path d="M40 52C44 38 60 32 74 36C90 40 98 56 92 72C88 86 72 96 58 92C42 88 34 70 40 52Z" fill="#FFD45A"/>'
            + toppings +
            '<path d="M66 58l8-5 1 8zM54 82l7-6 2 8z" fill="#3FA34D" stroke="#1D5A26" stroke-width="1.5" stroke-linejoin="round"/>'
            '<path d="M36 46C40 38 48 31 58 28" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_burger():
    seeds = "".join('<ellipse cx="%d" cy="%d" rx="3" ry="1.8" fill="#FFF3D0" transform="rotate(%d %d %d)"/>' %
                    (x, y, r, x, y) for x, y, r in ((48, 40, -20), (62, 34, 0), (76, 40, 20), (56, 48, 10), (72, 50, -10)))
    return ('<rect x="30" y="82" width="68" height="18" rx="8" fill="#E89A3A" stroke="#7A3A10" stroke-width="3"/>'
            '<rect x="24" y="66" width="80" height="18" rx="9" fill="#7A3B1E" stroke="#3E1A0A" stroke-width="3"/>'
            '<path d="M26 66L98 66L94 76L86 68L78 80L70 68L60 78L52 68L42 76L34 68Z" fill="#FFD23F" stroke="#A87400" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M22 62Q28 54 34 62T46 62T58 62T70 62T82 62T94 62T106 62L104 68H24Z" fill="#5DBB4A" stroke="#2C6A22" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M24 60C24 36 42 24 64 24C86 24 104 36 104 60Z" fill="#F2A541" stroke="#7A3A10" stroke-width="3" stroke-linejoin="round"/>'
            + seeds +
            '<path d="M36 46C40 36 48 31 58 29" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_donut(icing="#F58CB5"):
    sprinkles = "".join('<rect x="%d" y="%d" width="9" height="3.5" rx="1.7" fill="%s" transform="rotate(%d %d %d)"/>' %
                        (x, y, c, r, x + 4, y + 2) for x, y, c, r in (
                            (38, 48, "#FFFFFF", -30), (56, 34, "#FFE04A", 20), (76, 40, "#6EC6E8", -50),
                            (84, 62, "#FFFFFF", 40), (72, 82, "#FFE04A", -20), (46, 78, "#6EC6E8", 30),
                            (36, 62, "#FFE04A", 70)))
    return ('<circle cx="64" cy="64" r="40" fill="#E3A866" stroke="#7A3A10" stroke-width="3"/>'
            '<path d="M64 30C74 28 82 34 88 38C96 44 98 52 98 60C100 70 94 76 92 84C86 94 76 96 66 98C56 98 46 96 40 90C34 84 28 76 30 66C28 56 32 48 38 42C44 34 54 30 64 30Z" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="64" cy="64" r="12" fill="#FFFFFF" fill-opacity="0.85" stroke="#7A3A10" stroke-width="3"/>'
            % (icing, darker(icing, 0.4)) + sprinkles +
            '<path d="M40 50C44 40 52 35 62 33" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_cupcake():
    return ('<path d="M36 70H92L84 106H44Z" fill="#6EC6E8" stroke="#1E5E8A" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M48 72L52 104M64 72V104M80 72L76 104" stroke="#1E5E8A" stroke-opacity="0.5" stroke-width="3"/>'
            '<path d="M30 72C26 62 34 54 42 56C40 46 50 40 58 44C60 34 72 34 74 42C82 38 92 46 88 56C98 56 102 66 96 72Z" fill="#FFB0CC" stroke="#B03A68" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M42 62C52 60 60 64 70 60C78 58 84 62 90 62" stroke="#B03A68" stroke-opacity="0.5" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            '<path d="M64 30C66 24 70 20 76 18" stroke="#2C6A22" stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<circle cx="64" cy="34" r="8" fill="#E5382A" stroke="#7A130B" stroke-width="2.5"/>'
            '<circle cx="61" cy="31" r="2.5" fill="#FFFFFF" fill-opacity="0.7"/>')


def motif_taco():
    return ('<path d="M24 84C24 58 42 40 64 40C86 40 104 58 104 84" fill="#5DBB4A" stroke="#2C6A22" stroke-width="3"/>'
            '<circle cx="42" cy="54" r="7" fill="#E5382A" stroke="#7A130B" stroke-width="2"/>'
            '<circle cx="62" cy="44" r="7" fill="#E5382A" stroke="#7A130B" stroke-width="2"/>'
            '<circle cx="84" cy="52" r="7" fill="#E5382A" stroke="#7A130B" stroke-width="2"/>'
            '<path d="M30 70C34 58 44 50 56 50M74 50C86 52 94 60 98 70" stroke="#8A4A22" stroke-width="8" stroke-linecap="round" fill="none"/>'
            '<path d="M18 96C18 68 38 50 64 50C90 50 110 68 110 96Z" fill="#F2C14E" stroke="#8A5A08" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="46" cy="78" r="3" fill="#C98A00"/><circle cx="72" cy="70" r="3" fill="#C98A00"/>'
            '<circle cx="88" cy="84" r="3" fill="#C98A00"/><circle cx="60" cy="88" r="2.5" fill="#C98A00"/>'
            '<path d="M28 86C30 72 40 62 52 58" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_sushi():
    return ('<path d="M28 52V84C28 96 44 104 64 104C84 104 100 96 100 84V52Z" fill="#2F4A2A" stroke="#16240F" stroke-width="3"/>'
            '<path d="M36 62V90" stroke="#FFFFFF" stroke-opacity="0.15" stroke-width="6" stroke-linecap="round"/>'
            '<ellipse cx="64" cy="52" rx="36" ry="16" fill="#FFFFFF" stroke="#16240F" stroke-width="3"/>'
            '<ellipse cx="64" cy="52" rx="28" ry="11" fill="#FAF4E8"/>'
            '<ellipse cx="64" cy="52" rx="14" ry="6.5" fill="#FF8A5C" stroke="#B8461E" stroke-width="2"/>'
            '<ellipse cx="48" cy="50" rx="5" ry="3" fill="#7CCB5A"/><ellipse cx="80" cy="54" rx="5" ry="3" fill="#7CCB5A"/>')


def motif_icecream(scoop1="#FFB0CC", scoop2="#9BE3C0"):
    return ('<path d="M44 64L84 64L64 110Z" fill="#E8A95A" stroke="#7A3A10" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M50 72L74 96M60 68L80 88M70 66L82 78M78 72L56 96M68 68L52 84M58 66L48 74" stroke="#7A3A10" stroke-opacity="0.45" stroke-width="2"/>'
            '<circle cx="52" cy="58" r="17" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="76" cy="58" r="17" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="64" cy="40" r="17" fill="#FFF3DA" stroke="#A8784A" stroke-width="3"/>'
            '<circle cx="64" cy="22" r="6" fill="#E5382A" stroke="#7A130B" stroke-width="2"/>'
            '<path d="M54 34C56 30 60 27 64 26" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round" fill="none"/>'
            % (scoop1, darker(scoop1, 0.45), scoop2, darker(scoop2, 0.45)))


def motif_coffee():
    return ('<ellipse cx="62" cy="104" rx="40" ry="8" fill="#FFFFFF" stroke="#6B4A3A" stroke-width="3"/>'
            '<circle cx="92" cy="72" r="12" fill="none" stroke="#6B4A3A" stroke-width="9"/>'
            '<circle cx="92" cy="72" r="12" fill="none" stroke="#FFF7EC" stroke-width="4"/>'
            '<path d="M30 52H92L88 90C87 98 80 102 72 102H50C42 102 35 98 34 90Z" fill="#FFF7EC" stroke="#6B4A3A" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="61" cy="53" rx="30" ry="6" fill="#7A4A2A" stroke="#6B4A3A" stroke-width="2"/>'
            '<path d="M36 60L39 90" stroke="#6B4A3A" stroke-opacity="0.15" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M48 74C52 68 58 68 61 74C64 68 70 68 74 74C74 82 61 88 61 88C61 88 48 82 48 74Z" fill="#E8412C"/>'
            '<path d="M50 40C46 34 54 30 50 22M64 40C60 34 68 30 64 22M78 40C74 34 82 30 78 22" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="3.5" stroke-linecap="round" fill="none"/>')


def motif_cookie():
    chips = "".join('<path d="M%d %dl4 -2 4 3 -1 4 -5 1z" fill="#5A2A12"/>' % (x, y)
                    for x, y in ((44, 48), (66, 40), (80, 58), (52, 70), (70, 78), (40, 66), (84, 80), (58, 56)))
    return ('<path d="M64 24C86 24 104 42 104 64C104 86 86 104 64 104C42 104 24 86 24 64C24 42 42 24 64 24Z" fill="#D9A35A" stroke="#7A4A12" stroke-width="3"/>'
            '<path d="M64 30C82 30 98 46 98 64" stroke="#F2C98A" stroke-width="4" stroke-linecap="round" fill="none"/>'
            + chips +
            '<circle cx="106" cy="98" r="3" fill="#D9A35A" stroke="#7A4A12" stroke-width="1.5"/>'
            '<circle cx="98" cy="108" r="2" fill="#D9A35A" stroke="#7A4A12" stroke-width="1.5"/>')


def motif_noodles():
    return ('<path d="M78 20L52 62M92 24L62 62" stroke="#8A4A22" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M34 62C34 50 40 44 46 52C48 42 56 42 58 52C62 42 70 42 72 52C76 44 84 46 84 54C90 48 96 54 94 62" fill="#FFD45A" stroke="#A87400" stroke-width="2.5"/>'
            '<path d="M40 60C42 54 46 54 48 60M56 58C58 52 62 52 64 58M72 58C74 52 78 52 80 58" stroke="#A87400" stroke-width="2" fill="none"/>'
            '<path d="M22 62H106C106 88 88 106 64 106C40 106 22 88 22 62Z" fill="#E8412C" stroke="#7A130B" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M26 72H102" stroke="#FFFFFF" stroke-width="4"/>'
            '<path d="M46 84l6 6 6-6 6 6 6-6 6 6" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-linejoin="round"/>'
            '<path d="M30 80C32 90 38 96 46 100" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_pancakes():
    layers = "".join('<ellipse cx="64" cy="%d" rx="38" ry="11" fill="#E8B070" stroke="#7A3A10" stroke-width="3"/>'
                     '<path d="M30 %dC40 %d 88 %d 98 %d" stroke="#F7D29A" stroke-width="3" fill="none"/>' %
                     (y, y + 2, y + 8, y + 8, y + 2) for y in (92, 78, 64))
    return ('<ellipse cx="64" cy="100" rx="46" ry="9" fill="#FFFFFF" stroke="#6B4A3A" stroke-width="3"/>' + layers +
            '<path d="M34 56C40 46 88 46 94 56C96 62 90 64 88 72C86 78 82 78 82 70C80 64 72 66 66 68C60 70 56 78 52 74C50 70 48 64 42 64C36 64 32 62 34 56Z" fill="#B8641A" stroke="#6E3408" stroke-width="2.5" stroke-linejoin="round"/>'
            '<rect x="54" y="40" width="20" height="14" rx="3" fill="#FFE27A" stroke="#B88A00" stroke-width="2.5"/>'
            '<path d="M57 43H66" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>')


def motif_hotdog():
    return ('<g transform="rotate(-18 64 66)">'
            '<rect x="22" y="56" width="84" height="30" rx="15" fill="#F2B25E" stroke="#7A3A10" stroke-width="3"/>'
            '<rect x="14" y="58" width="100" height="18" rx="9" fill="#C8472A" stroke="#6E1A0A" stroke-width="3"/>'
            '<path d="M26 66Q32 58 38 66T50 66T62 66T74 66T86 66T98 66" stroke="#FFD23F" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M28 80H100" stroke="#F7D29A" stroke-width="3" stroke-linecap="round"/>'
            '</g>')


def motif_lemon():
    segments = "".join('<path d="M64 64L%.1f %.1fA27 27 0 0 1 %.1f %.1fZ" fill="#FFE24A"/>' %
                       (64 + 27 * math.cos(math.radians(a + 4)), 64 + 27 * math.sin(math.radians(a + 4)),
                        64 + 27 * math.cos(math.radians(a + 41)), 64 + 27 * math.sin(math.radians(a + 41))) for a in range(0, 360, 45))
    return ('<circle cx="64" cy="64" r="40" fill="#FFD21F" stroke="#A88A00" stroke-width="3"/>'
            '<circle cx="64" cy="64" r="33" fill="#FFFBE0"/>' + segments +
            '<circle cx="64" cy="64" r="4" fill="#FFFBE0"/>'
            '<path d="M34 48C38 38 46 32 56 29" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_cherries():
    return ('<path d="M46 78C50 56 60 40 72 28M82 78C80 58 76 42 72 28" stroke="#4A7A22" stroke-width="4" fill="none" stroke-linecap="round"/>'
            '<path d="M72 28C80 18 94 18 100 26C92 34 80 34 72 28Z" fill="#5DBB4A" stroke="#2C6A22" stroke-width="2.5" stroke-linejoin="round"/>'
            '<circle cx="44" cy="84" r="19" fill="#D8232A" stroke="#6E0A0E" stroke-width="3"/>'
            '<circle cx="84" cy="84" r="19" fill="#E8343A" stroke="#6E0A0E" stroke-width="3"/>'
            '<ellipse cx="37" cy="78" rx="5" ry="7" fill="#FFFFFF" fill-opacity="0.5"/>'
            '<ellipse cx="77" cy="78" rx="5" ry="7" fill="#FFFFFF" fill-opacity="0.5"/>')


def motif_candy():
    return ('<path d="M40 64L18 46L22 64L16 82Z" fill="#FFD23F" stroke="#A87400" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M88 64L110 46L106 64L112 82Z" fill="#FFD23F" stroke="#A87400" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="64" cy="64" r="26" fill="#F2508A" stroke="#8A1A44" stroke-width="3"/>'
            '<path d="M64 38C76 46 76 58 64 64C52 70 52 82 64 90M40 58C52 52 60 56 64 64C68 72 76 76 88 70" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round"/>'
            '<path d="M46 50C50 44 56 41 62 40" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" fill="none" stroke-linecap="round"/>')


def motif_croissant():
    parts = [(30, 78, 10, 14, -50), (44, 62, 12, 18, -25), (64, 56, 14, 22, 0), (84, 62, 12, 18, 25), (98, 78, 10, 14, 50)]
    body = "".join('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#E8A040" stroke="#7A3A10" stroke-width="3" transform="rotate(%d %d %d)"/>' %
                   (x, y, rx, ry, r, x, y) for x, y, rx, ry, r in parts)
    shine = "".join('<path d="M%d %dq3 -6 8 -8" stroke="#FFE0A0" stroke-width="3" fill="none" stroke-linecap="round"/>' % (x - 6, y - 4)
                    for x, y, _, _, _ in parts)
    return body + shine


def motif_watermelon():
    seeds = "".join('<ellipse cx="%d" cy="%d" rx="2.5" ry="4" fill="#2A1A14" transform="rotate(%d %d %d)"/>' % (x, y, r, x, y)
                    for x, y, r in ((44, 58, -30), (60, 62, 0), (76, 60, 20), (52, 74, -10), (70, 76, 10), (86, 70, 30)))
    return ('<path d="M18 46H110C110 74 90 98 64 98C38 98 18 74 18 46Z" fill="#3FA34D" stroke="#1D5A26" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M25 46H103C103 70 86 90 64 90C42 90 25 70 25 46Z" fill="#E8F5C8"/>'
            '<path d="M30 46H98C98 66 83 84 64 84C45 84 30 66 30 46Z" fill="#F0455A"/>' + seeds +
            '<path d="M18 46H110" stroke="#1D5A26" stroke-width="3" stroke-linecap="round"/>')


def motif_strawberry():
    seeds = "".join('<ellipse cx="%d" cy="%d" rx="2" ry="3" fill="#FFE27A"/>' % p for p in
                    ((48, 56), (64, 54), (80, 56), (56, 68), (72, 68), (46, 74), (84, 74), (64, 82), (56, 92), (72, 92)))
    return ('<path d="M64 108C44 100 28 80 30 60C32 46 44 40 64 44C84 40 96 46 98 60C100 80 84 100 64 108Z" fill="#E8383A" stroke="#7A0E12" stroke-width="3" stroke-linejoin="round"/>'
            + seeds +
            '<path d="M64 48L52 36L58 46L42 42L56 52L64 50L72 52L86 42L70 46L76 36Z" fill="#5DBB4A" stroke="#2C6A22" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M64 44V26" stroke="#2C6A22" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M38 64C38 56 42 52 48 50" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_cake():
    return ('<path d="M22 60L92 40L106 62V96L22 96Z" fill="#FFE8B0" stroke="#7A3A10" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M22 60L92 40L106 62Z" fill="#FFB0CC" stroke="#7A3A10" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M22 60H106V70H22Z" fill="#FFB0CC" stroke="#7A3A10" stroke-width="2.5"/>'
            '<path d="M22 82H106" stroke="#D8323A" stroke-width="6"/>'
            '<path d="M22 60H106V96H22Z" fill="none" stroke="#7A3A10" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M36 70v6M58 70v9M82 70v5" stroke="#FFB0CC" stroke-width="5" stroke-linecap="round"/>'
            '<circle cx="84" cy="38" r="8" fill="#E5382A" stroke="#7A130B" stroke-width="2.5"/>'
            '<path d="M84 30C86 24 90 20 96 20" stroke="#2C6A22" stroke-width="2.5" fill="none" stroke-linecap="round"/>')


def motif_popcorn():
    puffs = "".join('<circle cx="%d" cy="%d" r="%d" fill="#FFF6D0" stroke="#B8985A" stroke-width="2.5"/>' % p for p in
                    ((44, 50, 11), (58, 42, 12), (74, 44, 12), (86, 52, 10), (52, 58, 10), (68, 56, 11), (64, 30, 9)))
    return (puffs +
            '<path d="M36 58H92L84 108H44Z" fill="#FFFFFF" stroke="#7A130B" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M44 58L50 108M64 58V108M84 58L78 108" stroke="#E8343A" stroke-width="8"/>'
            '<path d="M36 58H92L84 108H44Z" fill="none" stroke="#7A130B" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="58" cy="41" r="3" fill="#FFD45A"/><circle cx="74" cy="43" r="3" fill="#FFD45A"/>')


def motif_egg():
    return ('<path d="M40 38C52 26 76 30 88 38C100 46 108 62 100 76C92 90 80 100 62 100C44 100 28 92 24 76C20 60 30 48 40 38Z" fill="#FFFFFF" stroke="#8A7A6A" stroke-width="3"/>'
            '<circle cx="62" cy="62" r="18" fill="#FFB52E" stroke="#B86A00" stroke-width="3"/>'
            '<ellipse cx="56" cy="56" rx="6" ry="4" fill="#FFFFFF" fill-opacity="0.7" transform="rotate(-30 56 56)"/>'
            '<path d="M34 80C40 90 50 94 60 95" stroke="#E0D8D0" stroke-width="4" stroke-linecap="round" fill="none"/>')


def motif_cheese():
    holes = "".join('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#C98A00"/>' % h for h in
                    ((38, 86, 6, 5), (64, 78, 8, 6), (88, 72, 5, 6), (52, 94, 4, 3)))
    return ('<path d="M16 72L74 28L112 46V86L16 100Z" fill="#F2B705"/>'
            '<path d="M16 72L74 28L112 46Z" fill="#FFDD55"/>' + holes +
            '<ellipse cx="72" cy="42" rx="6" ry="3.5" fill="#E8B800"/>'
            '<path d="M28 70L70 38" stroke="#FFF4B8" stroke-width="3.5" stroke-linecap="round"/>'
            '<path d="M16 72L74 28L112 46V86L16 100Z M16 72L112 46" fill="none" stroke="#6B3F00" stroke-width="3" stroke-linejoin="round"/>')


def motif_fish(body="#FF8A3A"):
    edge = darker(body, 0.5)
    return ('<path d="M86 64L110 44L106 64L110 84Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M18 64C26 42 50 34 68 38C82 42 92 52 92 64C92 76 82 86 68 90C50 94 26 86 18 64Z" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M54 40C60 30 70 28 78 32L70 42Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M56 50C62 56 62 72 56 78M70 46C76 54 76 74 70 82" stroke="%s" stroke-opacity="0.5" stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<circle cx="36" cy="58" r="7" fill="#FFFFFF" stroke="%s" stroke-width="2"/><circle cx="37" cy="58" r="3.5" fill="#1A1A2A"/>'
            '<path d="M24 72C28 74 32 74 36 72" stroke="%s" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            '<circle cx="24" cy="34" r="5" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>'
            '<circle cx="34" cy="22" r="3.5" fill="none" stroke="#FFFFFF" stroke-width="2"/>'
            % (body, edge, body, edge, body, edge, edge, edge, edge))


def motif_cat():
    return ('<path d="M30 50L32 20L54 36ZM98 50L96 20L74 36Z" fill="#F2A65A" stroke="#7A3A10" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M35 42L36 28L48 37ZM93 42L92 28L80 37Z" fill="#FFB0CC"/>'
            '<ellipse cx="64" cy="66" rx="40" ry="34" fill="#F2A65A" stroke="#7A3A10" stroke-width="3"/>'
            '<path d="M56 34C58 40 58 44 56 48M64 32V46M72 34C70 40 70 44 72 48" stroke="#C8742A" stroke-width="3" stroke-linecap="round"/>'
            '<ellipse cx="48" cy="64" rx="6" ry="8" fill="#2A1A14"/><ellipse cx="80" cy="64" rx="6" ry="8" fill="#2A1A14"/>'
            '<circle cx="50" cy="61" r="2.2" fill="#FFFFFF"/><circle cx="82" cy="61" r="2.2" fill="#FFFFFF"/>'
            '<path d="M59 76H69L64 82Z" fill="#E86A8A"/>'
            '<path d="M64 82C62 88 56 88 54 86M64 82C66 88 72 88 74 86" stroke="#7A3A10" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            '<path d="M22 74L42 78M22 86L42 82M106 74L86 78M106 86L86 82" stroke="#7A3A10" stroke-width="2" stroke-linecap="round"/>'
            '<ellipse cx="40" cy="80" rx="6" ry="4" fill="#FF8FAF" fill-opacity="0.5"/><ellipse cx="88" cy="80" rx="6" ry="4" fill="#FF8FAF" fill-opacity="0.5"/>')


def motif_dog():
    return ('<ellipse cx="64" cy="66" rx="34" ry="34" fill="#E8C08A" stroke="#6E3A14" stroke-width="3"/>'
            '<path d="M34 40C22 44 16 66 22 84C28 90 36 84 38 74Z" fill="#8A4A22" stroke="#4A2210" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M94 40C106 44 112 66 106 84C100 90 92 84 90 74Z" fill="#8A4A22" stroke="#4A2210" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="76" cy="52" rx="12" ry="10" fill="#FFFFFF" fill-opacity="0.45"/>'
            '<circle cx="52" cy="60" r="5" fill="#2A1A14"/><circle cx="76" cy="60" r="5" fill="#2A1A14"/>'
            '<circle cx="53.5" cy="58.5" r="1.8" fill="#FFFFFF"/><circle cx="77.5" cy="58.5" r="1.8" fill="#FFFFFF"/>'
            '<ellipse cx="64" cy="78" rx="16" ry="12" fill="#FFF0DA"/>'
            '<ellipse cx="64" cy="72" rx="7" ry="5" fill="#2A1A14"/>'
            '<path d="M64 77V83M56 84C60 88 68 88 72 84" stroke="#2A1A14" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            '<path d="M60 86C60 96 68 96 68 86Z" fill="#F2708A" stroke="#A83A52" stroke-width="2"/>')


def motif_bunny():
    return ('<ellipse cx="48" cy="34" rx="10" ry="26" fill="#FFFFFF" stroke="#7A6A7A" stroke-width="3" transform="rotate(-10 48 34)"/>'
            '<ellipse cx="80" cy="34" rx="10" ry="26" fill="#FFFFFF" stroke="#7A6A7A" stroke-width="3" transform="rotate(10 80 34)"/>'
            '<ellipse cx="48" cy="36" rx="5" ry="18" fill="#FFB0CC" transform="rotate(-10 48 36)"/>'
            '<ellipse cx="80" cy="36" rx="5" ry="18" fill="#FFB0CC" transform="rotate(10 80 36)"/>'
            '<ellipse cx="64" cy="78" rx="34" ry="28" fill="#FFFFFF" stroke="#7A6A7A" stroke-width="3"/>'
            '<circle cx="52" cy="74" r="4.5" fill="#2A1A2A"/><circle cx="76" cy="74" r="4.5" fill="#2A1A2A"/>'
            '<circle cx="53.5" cy="72.5" r="1.6" fill="#FFFFFF"/><circle cx="77.5" cy="72.5" r="1.6" fill="#FFFFFF"/>'
            '<path d="M60 84H68L64 88Z" fill="#F2708A"/>'
            '<path d="M64 88C62 92 58 92 56 90M64 88C66 92 70 92 72 90" stroke="#7A6A7A" stroke-width="2" fill="none" stroke-linecap="round"/>'
            '<ellipse cx="42" cy="86" rx="6" ry="4" fill="#FF8FAF" fill-opacity="0.55"/><ellipse cx="86" cy="86" rx="6" ry="4" fill="#FF8FAF" fill-opacity="0.55"/>')


def motif_owl():
    return ('<path d="M34 40L40 22L52 34ZM94 40L88 22L76 34Z" fill="#8A5A3A" stroke="#3E220E" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="64" cy="68" rx="36" ry="40" fill="#8A5A3A" stroke="#3E220E" stroke-width="3"/>'
            '<ellipse cx="64" cy="82" rx="22" ry="22" fill="#E8C89A"/>'
            '<path d="M54 80l4 4 4-4 4 4 4-4 4 4M52 92l4 4 4-4 4 4 4-4 4 4" stroke="#B88A5A" stroke-width="2" fill="none"/>'
            '<circle cx="48" cy="54" r="15" fill="#FFFFFF" stroke="#E8912A" stroke-width="4"/>'
            '<circle cx="80" cy="54" r="15" fill="#FFFFFF" stroke="#E8912A" stroke-width="4"/>'
            '<circle cx="50" cy="55" r="7" fill="#1A1A2A"/><circle cx="78" cy="55" r="7" fill="#1A1A2A"/>'
            '<circle cx="52" cy="52" r="2.5" fill="#FFFFFF"/><circle cx="80" cy="52" r="2.5" fill="#FFFFFF"/>'
            '<path d="M58 64H70L64 74Z" fill="#F2A541" stroke="#8A4A10" stroke-width="2" stroke-linejoin="round"/>')


def motif_frog():
    return ('<ellipse cx="64" cy="74" rx="42" ry="30" fill="#6CC04A" stroke="#2C6A22" stroke-width="3"/>'
            '<circle cx="44" cy="44" r="15" fill="#6CC04A" stroke="#2C6A22" stroke-width="3"/>'
            '<circle cx="84" cy="44" r="15" fill="#6CC04A" stroke="#2C6A22" stroke-width="3"/>'
            '<circle cx="44" cy="44" r="9" fill="#FFFFFF"/><circle cx="84" cy="44" r="9" fill="#FFFFFF"/>'
            '<circle cx="46" cy="45" r="5" fill="#1A1A2A"/><circle cx="82" cy="45" r="5" fill="#1A1A2A"/>'
            '<path d="M40 76C50 90 78 90 88 76" stroke="#2C6A22" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
            '<ellipse cx="34" cy="78" rx="7" ry="4.5" fill="#FF8FAF" fill-opacity="0.6"/><ellipse cx="94" cy="78" rx="7" ry="4.5" fill="#FF8FAF" fill-opacity="0.6"/>'
            '<ellipse cx="64" cy="96" rx="20" ry="6" fill="#A8E08A" fill-opacity="0.7"/>')


def motif_bee():
    return ('<ellipse cx="52" cy="44" rx="14" ry="18" fill="#FFFFFF" fill-opacity="0.85" stroke="#7A8AAA" stroke-width="2.5" transform="rotate(-25 52 44)"/>'
            '<ellipse cx="74" cy="42" rx="13" ry="17" fill="#FFFFFF" fill-opacity="0.85" stroke="#7A8AAA" stroke-width="2.5" transform="rotate(20 74 42)"/>'
            '<path d="M24 72L14 76L24 80Z" fill="#2A1A14"/>'
            '<ellipse cx="60" cy="72" rx="36" ry="26" fill="#FFD23F"/>'
            '<ellipse cx="50" cy="72" rx="6" ry="25" fill="#2A1A14"/><ellipse cx="68" cy="72" rx="6" ry="24" fill="#2A1A14"/>'
            '<ellipse cx="60" cy="72" rx="36" ry="26" fill="none" stroke="#2A1A14" stroke-width="3"/>'
            '<circle cx="90" cy="66" r="16" fill="#FFD23F" stroke="#2A1A14" stroke-width="3"/>'
            '<circle cx="94" cy="63" r="4" fill="#2A1A14"/><circle cx="95.5" cy="61.5" r="1.4" fill="#FFFFFF"/>'
            '<path d="M88 72C92 76 98 76 100 72" stroke="#2A1A14" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            '<path d="M86 52C84 44 86 38 90 34M96 52C98 44 102 40 106 38" stroke="#2A1A14" stroke-width="2.5" fill="none" stroke-linecap="round"/>')


def motif_rocket():
    return ('<g transform="rotate(40 64 64)">'
            '<path d="M54 92C50 104 56 112 64 120C72 112 78 104 74 92Z" fill="#FFB52E"/>'
            '<path d="M58 92C56 100 60 106 64 112C68 106 72 100 70 92Z" fill="#FFF08A"/>'
            '<path d="M50 70L34 90L50 88ZM78 70L94 90L78 88Z" fill="#E8412C" stroke="#7A130B" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M64 10C80 24 82 50 78 92H50C46 50 48 24 64 10Z" fill="#F4F4F8" stroke="#4A4A6A" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M64 10C72 17 76 26 77 34H51C52 26 56 17 64 10Z" fill="#E8412C" stroke="#7A130B" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="64" cy="54" r="9" fill="#6EC6E8" stroke="#4A4A6A" stroke-width="3"/>'
            '<path d="M60 51C61 49 63 48 65 48" stroke="#FFFFFF" stroke-width="2" fill="none" stroke-linecap="round"/>'
            '<path d="M56 40V84" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>'
            '</g>')


def motif_moon():
    return ('<path d="M74 22C54 24 38 42 38 64C38 86 56 104 78 104C88 104 96 100 102 94C78 96 60 80 60 58C60 42 66 30 74 22Z" fill="#FFE38A" stroke="#A88A2A" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="54" cy="60" r="5" fill="#E8C45A"/><circle cx="62" cy="84" r="6" fill="#E8C45A"/><circle cx="50" cy="78" r="3" fill="#E8C45A"/>'
            '<path d="%s" fill="#FFF6C8"/>' % "".join(sparkle(x, y, s) for x, y, s in ((88, 40, 9), (100, 64, 6), (80, 70, 5))))


def motif_gem(face="#E84A8A"):
    light, dark = "#FFFFFF", darker(face, 0.4)
    return ('<path d="M40 34H88L108 56L64 108L20 56Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M40 34L52 56H76L88 34Z" fill="%s" fill-opacity="0.35"/>'
            '<path d="M20 56H108M52 56L64 108L76 56M40 34L52 56M88 34L76 56M64 34L52 56M64 34L76 56" stroke="%s" stroke-width="2.5" fill="none" stroke-linejoin="round"/>'
            '<path d="M20 56L64 108L52 56Z" fill="%s" fill-opacity="0.25"/>'
            '<path d="M76 56L64 108L108 56Z" fill="#000000" fill-opacity="0.15"/>'
            '<path d="M44 40L40 50" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>'
            % (face, dark, light, dark, light))


def motif_star():
    points = []
    for i in range(10):
        r = 44 if i % 2 == 0 else 20
        a = math.radians(-90 + i * 36)
        points.append("%.1f %.1f" % (64 + r * math.cos(a), 68 + r * math.sin(a)))
    return ('<path d="M%sZ" fill="#FFD23F" stroke="#B87A00" stroke-width="3.5" stroke-linejoin="round"/>' % "L".join(points) +
            '<ellipse cx="56" cy="66" rx="3.5" ry="5" fill="#5A2A12"/><ellipse cx="72" cy="66" rx="3.5" ry="5" fill="#5A2A12"/>'
            '<path d="M56 78C60 82 68 82 72 78" stroke="#5A2A12" stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<ellipse cx="50" cy="76" rx="4" ry="2.5" fill="#FF8F5A" fill-opacity="0.6"/><ellipse cx="78" cy="76" rx="4" ry="2.5" fill="#FF8F5A" fill-opacity="0.6"/>'
            '<path d="M60 38L64 30" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')


def motif_flower():
    petals = "".join('<ellipse cx="64" cy="38" rx="14" ry="22" fill="#FFFFFF" stroke="#B03A68" stroke-width="2.5" transform="rotate(%d 64 64)"/>' % a
                     for a in range(0, 360, 60))
    return (petals +
            '<circle cx="64" cy="64" r="16" fill="#FFD23F" stroke="#B87A00" stroke-width="3"/>'
            '<circle cx="58" cy="60" r="2" fill="#B87A00"/><circle cx="68" cy="58" r="2" fill="#B87A00"/><circle cx="64" cy="68" r="2" fill="#B87A00"/>'
            '<circle cx="72" cy="66" r="2" fill="#B87A00"/><circle cx="57" cy="69" r="2" fill="#B87A00"/>')


def motif_balloon():
    return ('<path d="M84 66C80 82 90 96 80 112" stroke="#FFFFFF" stroke-width="2.5" fill="none"/>'
            '<ellipse cx="84" cy="48" rx="18" ry="22" fill="#FFD23F" stroke="#A87400" stroke-width="3"/>'
            '<path d="M80 70H88L84 64Z" fill="#FFD23F" stroke="#A87400" stroke-width="2"/>'
            '<path d="M54 80C50 94 60 104 54 116" stroke="#FFFFFF" stroke-width="2.5" fill="none"/>'
            '<ellipse cx="54" cy="54" rx="24" ry="28" fill="#E8343A" stroke="#7A0E12" stroke-width="3"/>'
            '<path d="M50 84H58L54 80Z" fill="#E8343A" stroke="#7A0E12" stroke-width="2"/>'
            '<ellipse cx="45" cy="42" rx="6" ry="10" fill="#FFFFFF" fill-opacity="0.5" transform="rotate(20 45 42)"/>'
            '<ellipse cx="78" cy="40" rx="4" ry="7" fill="#FFFFFF" fill-opacity="0.5" transform="rotate(20 78 40)"/>')


def motif_snowman():
    return ('<circle cx="64" cy="86" r="26" fill="#FFFFFF" stroke="#7A8AAA" stroke-width="3"/>'
            '<circle cx="64" cy="50" r="19" fill="#FFFFFF" stroke="#7A8AAA" stroke-width="3"/>'
            '<path d="M42 64C54 70 74 70 86 64L88 72C76 78 52 78 40 72Z" fill="#E8343A" stroke="#7A0E12" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M76 70L82 90L88 88L84 70Z" fill="#E8343A" stroke="#7A0E12" stroke-width="2.5" stroke-linejoin="round"/>'
            '<rect x="46" y="28" width="36" height="6" rx="3" fill="#2A2A3A"/>'
            '<rect x="52" y="10" width="24" height="20" rx="3" fill="#2A2A3A"/>'
            '<circle cx="57" cy="48" r="3" fill="#2A2A3A"/><circle cx="71" cy="48" r="3" fill="#2A2A3A"/>'
            '<path d="M63 54L80 58L63 59Z" fill="#FF8A2A" stroke="#A84A00" stroke-width="1.5" stroke-linejoin="round"/>'
            '<circle cx="64" cy="84" r="3" fill="#2A2A3A"/><circle cx="64" cy="96" r="3" fill="#2A2A3A"/>')


def motif_dino():
    return ('<path d="M30 78C20 76 12 68 10 58C18 66 26 68 34 66Z" fill="#6CC04A" stroke="#2C6A22" stroke-width="3" stroke-linejoin="round"/>'
            '<rect x="38" y="84" width="12" height="20" rx="5" fill="#5AAE3A" stroke="#2C6A22" stroke-width="3"/>'
            '<rect x="66" y="84" width="12" height="20" rx="5" fill="#5AAE3A" stroke="#2C6A22" stroke-width="3"/>'
            '<path d="M34 60L40 48L46 60L52 46L58 60L64 48L68 60" fill="#FFB52E" stroke="#A85A00" stroke-width="2.5" stroke-linejoin="round"/>'
            '<ellipse cx="56" cy="76" rx="28" ry="18" fill="#6CC04A" stroke="#2C6A22" stroke-width="3"/>'
            '<path d="M74 70C80 58 82 42 86 34" stroke="#2C6A22" stroke-width="17" stroke-linecap="round" fill="none"/>'
            '<path d="M74 70C80 58 82 42 86 34" stroke="#6CC04A" stroke-width="11" stroke-linecap="round" fill="none"/>'
            '<ellipse cx="94" cy="32" rx="16" ry="11" fill="#6CC04A" stroke="#2C6A22" stroke-width="3"/>'
            '<circle cx="96" cy="28" r="3.5" fill="#1A1A2A"/><circle cx="97" cy="27" r="1.2" fill="#FFFFFF"/>'
            '<path d="M100 37C104 37 106 35 108 33" stroke="#2C6A22" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
            '<circle cx="48" cy="74" r="4" fill="#A8E08A"/><circle cx="62" cy="80" r="5" fill="#A8E08A"/><circle cx="66" cy="68" r="3" fill="#A8E08A"/>')


def motif_chest():
    coins = "".join('<circle cx="%d" cy="%d" r="7" fill="#FFD23F" stroke="#A87400" stroke-width="2"/>' % c
                    for c in ((40, 54), (54, 48), (68, 50), (82, 52), (92, 58), (48, 58), (74, 56)))
    return (coins +
            '<rect x="26" y="60" width="76" height="44" rx="5" fill="#A8642A" stroke="#4A2210" stroke-width="3"/>'
            '<path d="M26 60C26 44 36 34 64 34C92 34 102 44 102 60" fill="none" stroke="#4A2210" stroke-width="3"/>'
            '<path d="M28 58C26 40 44 30 64 30C84 30 102 40 100 58L98 44C90 40 80 42 64 42C48 42 38 40 30 44Z" fill="#B8743A" stroke="#4A2210" stroke-width="3" stroke-linejoin="round"/>'
            '<rect x="26" y="66" width="76" height="8" fill="#FFD23F" stroke="#A87400" stroke-width="2"/>'
            '<rect x="38" y="60" width="8" height="44" fill="#FFD23F" stroke="#A87400" stroke-width="2"/>'
            '<rect x="82" y="60" width="8" height="44" fill="#FFD23F" stroke="#A87400" stroke-width="2"/>'
            '<rect x="56" y="64" width="16" height="18" rx="3" fill="#FFD23F" stroke="#A87400" stroke-width="2.5"/>'
            '<circle cx="64" cy="72" r="3" fill="#4A2210"/>')


def motif_crown():
    return ('<path d="M22 92L18 44L42 66L64 30L86 66L110 44L106 92Z" fill="#FFD23F" stroke="#A87400" stroke-width="3" stroke-linejoin="round"/>'
            '<rect x="20" y="88" width="88" height="16" rx="4" fill="#F2B705" stroke="#A87400" stroke-width="3"/>'
            '<circle cx="18" cy="42" r="6" fill="#FFF3B0" stroke="#A87400" stroke-width="2.5"/>'
            '<circle cx="64" cy="26" r="6" fill="#FFF3B0" stroke="#A87400" stroke-width="2.5"/>'
            '<circle cx="110" cy="42" r="6" fill="#FFF3B0" stroke="#A87400" stroke-width="2.5"/>'
            '<circle cx="42" cy="96" r="4.5" fill="#E8343A"/><circle cx="64" cy="96" r="4.5" fill="#3A8AE8"/><circle cx="86" cy="96" r="4.5" fill="#3FA34D"/>'
            '<path d="M64 56L70 66L64 76L58 66Z" fill="#E8343A" stroke="#7A0E12" stroke-width="2"/>'
            '<path d="M30 60L32 82" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3.5" stroke-linecap="round"/>')


def motif_ghost():
    return ('<path d="M28 104V58C28 36 44 22 64 22C84 22 100 36 100 58V104L88 94L76 106L64 94L52 106L40 94Z" fill="#F6F2FF" stroke="#6A5A9A" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="52" cy="56" rx="6" ry="9" fill="#2A1A3A"/><ellipse cx="76" cy="56" rx="6" ry="9" fill="#2A1A3A"/>'
            '<circle cx="54" cy="52" r="2.2" fill="#FFFFFF"/><circle cx="78" cy="52" r="2.2" fill="#FFFFFF"/>'
            '<ellipse cx="64" cy="76" rx="8" ry="10" fill="#2A1A3A"/><ellipse cx="64" cy="80" rx="5" ry="4" fill="#F2708A"/>'
            '<ellipse cx="42" cy="70" rx="6" ry="4" fill="#FF8FAF" fill-opacity="0.5"/><ellipse cx="86" cy="70" rx="6" ry="4" fill="#FF8FAF" fill-opacity="0.5"/>'
            '<path d="M36 52C36 42 42 34 50 30" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" fill="none"/>')


MOTIFS = {
    "pizza": motif_pizza, "burger": motif_burger, "donut": motif_donut,
    "donutMint": lambda: motif_donut("#8FE0B8"), "cupcake": motif_cupcake, "taco": motif_taco,
    "sushi": motif_sushi, "icecream": motif_icecream,
    "icecreamSummer": lambda: motif_icecream("#FFE27A", "#FF9A7A"), "coffee": motif_coffee,
    "cookie": motif_cookie, "noodles": motif_noodles, "pancakes": motif_pancakes,
    "hotdog": motif_hotdog, "lemon": motif_lemon, "cherries": motif_cherries, "candy": motif_candy,
    "croissant": motif_croissant, "watermelon": motif_watermelon, "strawberry": motif_strawberry,
    "cake": motif_cake, "popcorn": motif_popcorn, "egg": motif_egg, "cheese": motif_cheese,
    "fish": motif_fish, "fishBlue": lambda: motif_fish("#5AB8F0"), "cat": motif_cat,
    "dog": motif_dog, "bunny": motif_bunny, "owl": motif_owl, "frog": motif_frog, "bee": motif_bee,
    "rocket": motif_rocket, "moon": motif_moon, "gem": motif_gem,
    "gemBlue": lambda: motif_gem("#3AB0E8"), "star": motif_star, "flower": motif_flower,
    "balloon": motif_balloon, "snowman": motif_snowman, "dino": motif_dino, "chest": motif_chest,
    "crown": motif_crown, "ghost": motif_ghost,
}

# ---------------------------------------------------------------- badges of the sequels

BADGES = {
    # the figure 2, drawn as a stroke
    "two": '<path d="M97 21C97 15 108 15 108 21C108 26 98 29 97 34H109" stroke="#FFFFFF" stroke-width="3.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
    "snow": '<path d="M103 15V35M94 20L112 30M94 30L112 20" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>',
    "sun": '<circle cx="103" cy="25" r="5" fill="#FFFFFF"/><path d="M103 15v3M103 32v3M93 25h3M110 25h3M96 18l2 2M108 30l2 2M96 32l2-2M108 20l2-2" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>',
}


def badge(kind, colour):
    return ('<circle cx="103" cy="26" r="16" fill="#000000" fill-opacity="0.2"/>'
            '<circle cx="103" cy="25" r="15" fill="%s" stroke="#FFFFFF" stroke-width="3"/>%s' % (colour, BADGES[kind]))


# ---------------------------------------------------------------- the pictures

# package name: (motif, backdrop, pattern, badge or None)
PICTURES = {
    "crustrush": ("pizza", "red", "rays", None),
    "burgerblitz": ("burger", "sky", "dots", None),
    "burgerblitz2": ("burger", "purple", "rays", "two"),
    "donutdash": ("donut", "pink", "dots", None),
    "donutdashholiday": ("donutMint", "navy", "sparkles", "snow"),
    "cupcakecastle": ("cupcake", "lilac", "checks", None),
    "tacotumble": ("taco", "orange", "stripes", None),
    "sushistack": ("sushi", "teal", "waves", None),
    "scoopshop": ("icecream", "mint", "dots", None),
    "scoopshopsummer": ("icecreamSummer", "sky", "rays", "sun"),
    "coffeecraze": ("coffee", "brown", "checks", None),
    "cookiecrumble": ("cookie", "sky", "rings", None),
    "noodleknot": ("noodles", "sun", "waves", None),
    "pancakeflip": ("pancakes", "coral", "rays", None),
    "hotdoghustle": ("hotdog", "teal", "stripes", None),
    "lemonadelane": ("lemon", "green", "dots", None),
    "cherrypop": ("cherries", "pink", "sparkles", None),
    "candycannon": ("candy", "purple", "stripes", None),
    "croissantcorner": ("croissant", "ice", "checks", None),
    "melonmatch": ("watermelon", "mint", "waves", None),
    "berrybounce": ("strawberry", "sun", "dots", None),
    "cakeslicesaga": ("cake", "lilac", "rays", None),
    "popcornpanic": ("popcorn", "navy", "sparkles", None),
    "eggscramble": ("egg", "orange", "rings", None),
    "cheesechase": ("cheese", "sky", "checks", None),
    "bubblereef": ("fish", "sky", "waves", None),
    "bubblereef2": ("fishBlue", "teal", "dots", "two"),
    "kittykingdom": ("cat", "lilac", "dots", None),
    "puppyparade": ("dog", "green", "stripes", None),
    "bunnyburrow": ("bunny", "mint", "rings", None),
    "owlnight": ("owl", "night", "sparkles", None),
    "froghop": ("frog", "teal", "rings", None),
    "busybeegarden": ("bee", "sky", "checks", None),
    "rockethop": ("rocket", "navy", "sparkles", None),
    "moonminers": ("moon", "night", "dots", None),
    "gardengems": ("gem", "green", "rays", None),
    "gemcascade": ("gemBlue", "magenta", "checks", None),
    "starsprint": ("star", "purple", "rays", None),
    "petalpuzzle": ("flower", "pink", "rings", None),
    "balloonbreeze": ("balloon", "sky", "waves", None),
    "snowballslide": ("snowman", "ice", "sparkles", None),
    "dinodig": ("dino", "sand", "stripes", None),
    "treasuretides": ("chest", "teal", "waves", None),
    "crownjewels": ("crown", "magenta", "rays", None),
    "ghostlygobble": ("ghost", "purple", "dots", None),
}


def picture(motif, backdrop, pattern, badge_kind):
    top, bottom = PALETTES[backdrop]
    edge = darker(bottom, 0.4)
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">',
        '<defs><linearGradient id="back" x1="0" y1="4" x2="0" y2="124" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
        '<radialGradient id="glow" cx="64" cy="58" r="58" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.4"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>'
        '</radialGradient></defs>' % (top, bottom),
        '<rect x="5" y="8" width="120" height="119" rx="26" fill="#000000" fill-opacity="0.22"/>',
        '<rect x="4" y="4" width="120" height="120" rx="26" fill="url(#back)"/>',
        PATTERNS[pattern](),
        '<rect x="4" y="4" width="120" height="120" rx="26" fill="url(#glow)"/>',
        '<ellipse cx="66" cy="108" rx="38" ry="7" fill="#000000" fill-opacity="0.16"/>',
        MOTIFS[motif](),
        '<rect x="4" y="4" width="120" height="120" rx="26" fill="none" stroke="%s" stroke-width="3"/>' % edge,
        '<rect x="8.5" y="8.5" width="111" height="111" rx="22" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="1.5"/>',
    ]
    if badge_kind:
        parts.append(badge(badge_kind, edge))
    parts.append("</svg>\n")
    return "\n".join(parts)


def main():
    apps = json.loads(CATALOGUE.read_text())["apps"]
    for place, app in enumerate(apps, start=1):
        package = app["address"].rsplit(".", 1)[-1]
        if package not in PICTURES:
            sys.exit("no picture for %s (%s): add it to PICTURES" % (app["title"], package))
        (ART / ("appPicture%02d.svg" % place)).write_text(picture(*PICTURES[package]))
    print("drew %d pictures" % len(apps))


if __name__ == "__main__":
    main()

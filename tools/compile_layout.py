#!/usr/bin/python3
"""Compiles the layout files into the compact form the game reads at start-up.

Usage: tools/compile_layout.py LAYOUT_FOLDER OUTPUT.cpp

Reads the layout files as screens/Layout.h describes them, lays every symbol under
the items that name it, and writes OUTPUT.cpp: the bytes of the compiled layout as a
C++ array (screens/CompiledLayout.h reads them). The build runs it whenever a layout
file changes; a test checks that the compiled layout builds the same items as the
files read by screens::Layout::load.

The compiled form, all numbers little-endian:
  "CRLAYOUT" u32 version
  u32 strings, each u32 length and its bytes  (every name, drawing and text once)
  u32 screens, each u32 string, u32 offset    (the stage's states, in order; where the
                                              list of the screen's art starts)
  u32 symbols, each u32 string, u32 offset    (sorted by name; where its item starts)
  the items: each screen's art, a u32 count and the items, then each symbol's item
An item: u32 0xFFFFFFFF and the u32 offset of an item alike in every way (children
  too) written before it; or u32 name, u16 flags, then by flag: f64 x, y, w, h, scaleX, scaleY, alpha;
  u32 drawing; u32 tint; the text (u32 value, f64 size, u32 colour, u8 align,
  u8 bold, u32 outline if flagged); i32 state; then u32 children with their items
  (always there), u32 states, each u32 name, u32 drawing, u32 children and items.
"""

import copy
import json
import struct
import sys
from pathlib import Path

VERSION = 3
MAX_DEPTH = 32  # as deep as the game's loader resolves symbols

# The flags of an item: which of its fields differ from the defaults and follow.
FIELDS = ["x", "y", "w", "h", "scaleX", "scaleY", "alpha"]
DEFAULTS = {"x": 0.0, "y": 0.0, "w": 0.0, "h": 0.0, "scaleX": 1.0, "scaleY": 1.0, "alpha": 1.0}
HIDDEN, NO_TOUCHES, NO_CHILD_TOUCHES, DRAWING, TINT, TEXT, OUTLINE, STATE = (
    1 << (len(FIELDS) + i) for i in range(8))
ALIGNS = {"left": 0, "center": 1, "right": 2}
REFERENCE = 0xFFFFFFFF  # in place of a name: the item is the one at the offset that follows


class LayoutError(Exception):
    pass


def read(path):
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError) as error:
        raise LayoutError(f"{path}: {error}") from error


def colour(text):
    if not isinstance(text, str) or len(text) != 7 or text[0] != "#":
        raise LayoutError(f"bad colour {text}")
    return int(text[1:], 16)


class Layout:
    def __init__(self, folder):
        folder = Path(folder)
        self.symbols = {}
        self.defined_in = {}
        self.add_symbols(read(folder / "symbols.json"), "symbols.json")
        for file in sorted((folder / "symbols").glob("*.json")):
            self.add_symbols(read(file), "symbols/" + file.name)
        self.screens = []
        self.art = {}
        for name in read(folder / "screens.json")["screens"]:
            art = read(folder / f"{name}.json")
            self.add_symbols(art, f"{name}.json")
            self.art[name] = art.get("children", [])
            self.screens.append(name)

    def add_symbols(self, file, file_name):
        for name, spec in file.get("symbols", {}).items():
            if name in self.defined_in:
                raise LayoutError(f"symbol {name} is defined in both "
                                  f"{self.defined_in[name]} and {file_name}")
            self.defined_in[name] = file_name
            self.symbols[name] = spec

    def resolve(self, given, depth):
        """The description with its symbol (and that symbol's own...) laid under it."""
        if depth > MAX_DEPTH:
            raise LayoutError("layout nested too deeply")
        if "symbol" not in given:
            return given
        name = given["symbol"]
        if name not in self.symbols:
            raise LayoutError(f"unknown symbol {name}")
        merged = copy.deepcopy(self.resolve(self.symbols[name], depth + 1))
        for key, value in given.items():
            if key == "symbol":
                continue
            if key == "children" and "children" in merged:
                merged["children"].extend(value)
            elif key == "text" and "text" in merged and isinstance(value, dict):
                merged["text"].update(value)
            else:
                merged[key] = value
        return merged


class Writer:
    def __init__(self, layout):
        self.layout = layout
        self.strings = {}
        self.body = bytearray()
        self.placed = {}  # where each item written whole starts, by its bytes

    def string(self, text):
        if not isinstance(text, str):
            raise LayoutError(f"{text!r} is not a text")
        return self.strings.setdefault(text, len(self.strings))

    def item(self, given, depth, out=None):
        """Writes the item into `out`, or into the body, where an item that is already
        there whole, children and all, is written as a reference to it."""
        if out is None:
            whole = bytearray()
            self.item(given, depth, whole)
            whole = bytes(whole)
            if whole in self.placed:
                self.body += struct.pack("<II", REFERENCE, self.placed[whole])
                return
            self.placed[whole] = len(self.body)
        target = self.body if out is None else out

        def put(fmt, *values):
            target.extend(struct.pack("<" + fmt, *values))

        def children(specs):
            put("I", len(specs))
            for spec in specs:
                self.item(spec, depth + 1, out)

        spec = self.layout.resolve(given, depth)
        values = dict(DEFAULTS)
        for key in ("x", "y", "w", "h", "alpha"):
            values[key] = float(spec.get(key, DEFAULTS[key]))
        if "scale" in spec:
            values["scaleX"] = values["scaleY"] = float(spec["scale"])
        for key in ("scaleX", "scaleY"):
            if key in spec:
                values[key] = float(spec[key])
        flags = 0
        for bit, key in enumerate(FIELDS):
            if values[key] != DEFAULTS[key]:
                flags |= 1 << bit
        text = spec.get("text")
        states = spec.get("states", [])
        flags |= HIDDEN if not spec.get("visible", True) else 0
        flags |= NO_TOUCHES if not spec.get("touches", True) else 0
        flags |= NO_CHILD_TOUCHES if not spec.get("childrenTouches", True) else 0
        flags |= DRAWING if spec.get("drawing", "") else 0
        flags |= TINT if "tint" in spec else 0
        flags |= TEXT if text is not None else 0
        flags |= OUTLINE if text is not None and "outline" in text else 0
        flags |= STATE if "state" in spec else 0

        put("IH", self.string(spec.get("name", "")), flags)
        for bit, key in enumerate(FIELDS):
            if flags & (1 << bit):
                put("d", values[key])
        if flags & DRAWING:
            put("I", self.string(spec["drawing"]))
        if flags & TINT:
            put("I", colour(spec["tint"]))
        if flags & TEXT:
            align = text.get("align", "center")
            put("IdIBB", self.string(text.get("value", "")), float(text.get("size", 24)),
                colour(text["color"]) if "color" in text else 0xFFFFFF,
                ALIGNS.get(align, ALIGNS["center"]), 1 if text.get("bold", True) else 0)
            if flags & OUTLINE:
                put("I", colour(text["outline"]))
        if flags & STATE:
            put("i", self.state_number(spec, states))
        children(spec.get("children", []))
        put("I", len(states))
        for state in states:
            put("II", self.string(state.get("name", "")), self.string(state.get("drawing", "")))
            children(state.get("children", []))

    @staticmethod
    def state_number(spec, states):
        state = spec["state"]
        if isinstance(state, bool) or not isinstance(state, (int, str)):
            raise LayoutError(f"item {spec.get('name', '')}: a state is a number or a name")
        if isinstance(state, int):
            return state
        for number, candidate in enumerate(states, start=1):
            if candidate.get("name", "") == state:
                return number
        raise LayoutError(f"item {spec.get('name', '')} has no state {state}")

    def compile(self):
        layout = self.layout
        screens = []  # each screen's name, and where the list of its art starts
        for name in layout.screens:
            screens.append((self.string(name), len(self.body)))
            art = layout.art[name]
            self.body += struct.pack("<I", len(art))
            for spec in art:
                self.item(spec, 1)
        offsets = []
        for name in sorted(layout.symbols):
            offsets.append((self.string(name), len(self.body)))
            self.item({"symbol": name}, 0)
        head = bytearray(b"CRLAYOUT") + struct.pack("<II", VERSION, len(self.strings))
        for text in self.strings:  # in the order of their numbers
            data = text.encode("utf-8")
            head += struct.pack("<I", len(data)) + data
        for table in (screens, offsets):
            head += struct.pack("<I", len(table))
            for name, offset in table:
                head += struct.pack("<II", name, offset)
        return bytes(head + self.body)


def as_cpp(data):
    lines = ["// Made by tools/compile_layout.py from the layout files; not to be edited.",
             "#include \"screens/CompiledLayout.h\"", "", "namespace screens {", "",
             "const unsigned char kCompiledLayout[] = {"]
    for start in range(0, len(data), 24):
        lines.append("    " + ",".join(str(b) for b in data[start:start + 24]) + ",")
    lines += ["};", "const std::size_t kCompiledLayoutSize = sizeof kCompiledLayout;", "",
              "}  // namespace screens", ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    try:
        data = Writer(Layout(sys.argv[1])).compile()
    except (LayoutError, KeyError, TypeError) as error:
        sys.exit(f"compile_layout.py: {error}")
    output = Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    text = as_cpp(data)
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main()

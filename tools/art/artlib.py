"""Small helpers for writing the game's art files (the JSON schema of assets/README.md).

A drawing is a list of items; a symbol is frames, labels and layers of spans. These helpers only
build the Python dictionaries that json.dump writes, so a generator reads like a description of
the picture: `circle(0, 0, 40, fill="#ffd23f")`, `span("BtnPlay", symbol="MenuButtonPlay", x=400)`.
"""

import json
import math
import os


# ------------------------------------------------------------------ drawing items


def _paint(item, fill=None, stroke=None, width=None, alpha=None):
    if fill is not None:
        item["fill"] = fill
    if stroke is not None:
        item["stroke"] = stroke
        item["strokeWidth"] = width if width is not None else 2
    if alpha is not None:
        item["alpha"] = alpha
    return item


def path(d, fill=None, stroke=None, width=None, alpha=None, evenodd=False):
    item = {"path": " ".join(d.split())}
    if evenodd:
        item["fillRule"] = "evenodd"
    return _paint(item, fill, stroke, width, alpha)


def rect(x, y, w, h, r=0, fill=None, stroke=None, width=None, alpha=None):
    item = {"rect": [x, y, w, h]}
    if r:
        item["radius"] = r
    return _paint(item, fill, stroke, width, alpha)


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None, alpha=None):
    return _paint({"ellipse": [cx, cy, rx, ry]}, fill, stroke, width, alpha)


def circle(cx, cy, r, fill=None, stroke=None, width=None, alpha=None):
    return ellipse(cx, cy, r, r, fill, stroke, width, alpha)


def text(s, x, y, w, h, size, color, align="center", bold=True, alpha=None):
    item = {"text": s, "box": [x, y, w, h], "size": size, "color": color, "align": align, "bold": bold}
    if alpha is not None:
        item["alpha"] = alpha
    return item


def outlined_text(s, x, y, w, h, size, color, outline, thickness=3, shadow=None):
    """A text with a dark rim (copies nudged around it) and an optional drop shadow."""
    items = []
    if shadow:
        items.append(text(s, x + thickness, y + thickness * 2, w, h, size, shadow))
    steps = 12
    for i in range(steps):
        a = 2 * math.pi * i / steps
        items.append(text(s, round(x + thickness * math.cos(a), 2), round(y + thickness * math.sin(a), 2), w, h,
                          size, outline))
    items.append(text(s, x, y, w, h, size, color))
    return items


def linear(x1, y1, x2, y2, *stops):
    return {"linear": [x1, y1, x2, y2], "stops": [[o, c] for o, c in stops]}


def radial(cx, cy, r, *stops):
    return {"radial": [cx, cy, r], "stops": [[o, c] for o, c in stops]}


def polygon(points, fill=None, stroke=None, width=None, alpha=None):
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"
    return path(d, fill, stroke, width, alpha)


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gear_path(cx, cy, outer, inner, hole, teeth=8):
    """A cog wheel with a round hole (filled even-odd)."""
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for frac, r in ((0.0, inner), (0.12, outer), (0.42, outer), (0.54, inner)):
            a = a0 + frac * step
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z "
    d += circle_path(cx, cy, hole)
    return d


def circle_path(cx, cy, r):
    return (f"M {fmt(cx - r)} {fmt(cy)} A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r)} {fmt(cy)} "
            f"A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r)} {fmt(cy)} Z")


def heart_path(cx, cy, s):
    """A heart of about 2s across, its point at the bottom."""
    return (f"M {fmt(cx)} {fmt(cy + s)} "
            f"C {fmt(cx - s * 1.6)} {fmt(cy + s * 0.1)} {fmt(cx - s * 1.0)} {fmt(cy - s * 1.1)} {fmt(cx)} {fmt(cy - s * 0.45)} "
            f"C {fmt(cx + s * 1.0)} {fmt(cy - s * 1.1)} {fmt(cx + s * 1.6)} {fmt(cy + s * 0.1)} {fmt(cx)} {fmt(cy + s)} Z")


def fmt(v):
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


# ------------------------------------------------------------------ symbols


def span(name=None, frames=1, drawing=None, symbol=None, text_field=None, x=None, y=None, scale=None,
         scale_x=None, scale_y=None, rotation=None, alpha=None, keys=None, mouse_enabled=None,
         mouse_children=None, visible=None):
    s = {"frames": list(frames) if isinstance(frames, (list, tuple)) else frames}
    if drawing is not None:
        s["drawing"] = drawing
    if symbol is not None:
        s["symbol"] = symbol
    if text_field is not None:
        s["text"] = text_field
    if name is not None:
        s["name"] = name
    at = {}
    for k, v in (("x", x), ("y", y), ("scale", scale), ("scaleX", scale_x), ("scaleY", scale_y),
                 ("rotation", rotation), ("alpha", alpha)):
        if v is not None:
            at[k] = v
    if keys is not None:
        s["keys"] = keys
    elif at:
        s["at"] = at
    if mouse_enabled is not None:
        s["mouseEnabled"] = mouse_enabled
    if mouse_children is not None:
        s["mouseChildren"] = mouse_children
    if visible is not None:
        s["visible"] = visible
    return s


def layer(name, *spans):
    return {"name": name, "spans": list(spans)}


def symbol(layers, frames=1, labels=None):
    s = {"frames": frames}
    if labels:
        s["labels"] = labels
    s["layers"] = layers
    return s


def drawing(*items):
    """A drawing of the items given, in order; lists of items (nested too) are laid out flat."""
    flat = []

    def add(it):
        if isinstance(it, list):
            for sub in it:
                add(sub)
        else:
            flat.append(it)

    add(list(items))
    return {"items": flat}


# ------------------------------------------------------------------ files


WIDTH = 120  # the longest line a value is written on whole


def dumps(value, indent=0, lead=0):
    """JSON text of `value`, compact: a value that fits on its line (after `indent` spaces and
    `lead` characters of its key) stays on one line; a longer object or list puts one member a
    line, indented by two more."""
    one = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if indent + lead + len(one) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return one
    inner = indent + 2
    if isinstance(value, dict):
        parts = []
        for k, v in value.items():
            name = json.dumps(k, ensure_ascii=False) + ": "
            parts.append(" " * inner + name + dumps(v, inner, len(name)))
        open_, close = "{", "}"
    else:
        parts = [" " * inner + dumps(v, inner) for v in value]
        open_, close = "[", "]"
    return open_ + "\n" + ",\n".join(parts) + "\n" + " " * indent + close


def write(path_, drawings, symbols):
    """Writes one asset file with its tables in a stable order, one item per line where short."""
    doc = {"drawings": drawings, "symbols": symbols}
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(dumps(doc))
        f.write("\n")


def write_files(files, root=None):
    """Writes {path under assets/: (drawings, symbols)} under `root` (the repository's assets/)."""
    root = root or os.path.join(repo_root(), "assets")
    for rel, (drawings, symbols) in files.items():
        write(os.path.join(root, rel), drawings, symbols)


def repo_root():
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

"""The flower-card mini game's art: assets/levels/level2/flowercard.json.

Run `python3 tools/art/level2_flowercard.py` after changing a picture; the JSON file is committed
and the asset checker tests it with the rest of the art.

The scene Step5_Quillaby is a craft table seen from above. In the middle lies the card
`flowerMc` on a green cutting mat: blank at first with a pencilled flower; then the leaf on its
stem and eight paper petals waiting for glue; each petal, once glued, turns into a bright paper
petal; the smiley sits in the middle; a second glue spot goes on seven petals, where the seven
photos of the friends go; the finished card sparkles and gets its banner. Pomsy stands on the
left; on the right lie the four item buttons on plates (the leaf, the glue bottle, the smiley,
the photo stack), each shaking while its item is wanted.

How the pieces move:
  - The card is one clip of six frames (the scene moves it); its petals are clips of their own
    that span frames 2 to 6, so a petal stays the same object from the first glue pass to the
    photos. A petal's frames 2 to 8 are the first glue (a squiggle of glue, then the coloured
    paper drops on), 9 to 15 the second (a shiny glue spot grows in its middle); the bottom
    petal p8 is glued once, over frames 2 to 9.
  - An item button shakes its plate and item over frames 2 to 10 and loops from "fr_cnt".
  - Pomsy's figure holds one frame per label, each with a pose of her own.
  - The progress bar, the score and clock pills, the custom cursor and the input blocker are
    the mini games' shared pieces, placed here by name.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hud  # noqa: E402
import rig  # noqa: E402
from artlib import (circle, drawing, ellipse, fmt, heart_path, layer, linear, path, polygon, radial,  # noqa: E402
                    rect, span, star_points, symbol, text, write_files)
from rig import Extra, Pose, faces_around, key, last_key, talk  # noqa: E402

INK = "#3b2a3f"
WHITE = "#ffffff"
HIDE = "#0000"  # the fill of an invisible hit area: it takes taps and shows nothing

# Where things stand on the stage.
CENTRE = (372, 226)     # the flower's middle
PETAL_R = 64            # from the middle to a petal's centre
STEM = (372, 300, 426)  # the stem's x, top and bottom
LEAF_AT = (410, 370)    # the leaf's place
CARD = (216, 104, 312, 340)  # the card sheet: x, y, width, height
POMSY_AT = (108, 456)
BUTTONS = {"leaf": (622, 168), "glue": (730, 168), "smiley": (622, 298), "photo": (730, 298)}

# The petals: p8 hangs at the bottom over the stem, p1 to p7 go round clockwise from lower left.
PETAL_ANGLE = {f"p{k}": 90 + 45 * k for k in range(1, 8)}
PETAL_ANGLE["p8"] = 90
PETAL_COLOURS = {"p1": "#ff70a6", "p2": "#ff9770", "p3": "#ffd670", "p4": "#70d6ff", "p5": "#9b5de5",
                 "p6": "#3cc46b", "p7": "#ff595e", "p8": "#ff9ecf"}
# The photos in the order they go on: on p5, p6, p7, p1, p2, p3, p4.
PHOTO_ORDER = ["p5", "p6", "p7", "p1", "p2", "p3", "p4"]
# Who is on photo k (1 to 7), with the colour behind them.
PHOTOS = [("pomsy", "#ffd6e8"), ("wendo", "#d8f3dc"), ("ruffo", "#ffe5b4"), ("oriko", "#fff3b0"),
          ("dalla", "#e9d5ff"), ("teacher", "#cfe8ff"), ("class", "#ffe0e0")]
# The head drawings' middle of the face, from the feet, and the photo's scale for each.
FACE_Y = {"pomsy": 116, "wendo": 148, "ruffo": 148, "oriko": 148, "dalla": 148, "teacher": 212}


def still(name=None, frames=1, **kw):
    """A span that decorates: neither it nor anything in it takes a tap, so it covers nothing."""
    if kw.get("symbol"):
        kw["mouse_children"] = False
    return span(name, frames=frames, mouse_enabled=False, **kw)


def part(frames, **kw):
    """A drawing inside a clip that takes taps as one element (a petal, a button, a hit area)."""
    return span(frames=frames, **kw)


def petal_centre(name):
    a = math.radians(PETAL_ANGLE[name])
    return CENTRE[0] + PETAL_R * math.cos(a), CENTRE[1] + PETAL_R * math.sin(a)


# ------------------------------------------------------------------ items


def leaf_items(s=1.0):
    return [
        path(f"M {fmt(-40 * s)} 0 Q {fmt(-6 * s)} {fmt(-30 * s)} {fmt(40 * s)} 0 Q {fmt(-6 * s)} {fmt(30 * s)} "
             f"{fmt(-40 * s)} 0 Z", fill=linear(-40 * s, 0, 40 * s, 0, (0, "#2d9d4f"), (1, "#7ae582")), stroke="#1b6b34",
             width=3 * s),
        path(f"M {fmt(-38 * s)} 0 Q {fmt(0)} {fmt(-4 * s)} {fmt(34 * s)} 0", stroke="#1b6b34", width=2 * s),
        *[path(f"M {fmt(x * s)} {fmt(-1 * s)} L {fmt((x + 10) * s)} {fmt(-12 * s)} M {fmt(x * s)} {fmt(1 * s)} "
               f"L {fmt((x + 10) * s)} {fmt(12 * s)}", stroke="#1b6b34", width=1.5 * s) for x in (-20, -4, 12)],
    ]


def glue_items():
    return [
        rect(-16, -22, 32, 50, r=8, fill=WHITE, stroke=INK, width=3),
        rect(-16, -4, 32, 16, fill="#ffd23f"),
        text("GLUE", -16, -4, 32, 16, 10, INK),
        rect(-16, -22, 32, 50, r=8, stroke=INK, width=3),
        path("M -10 -22 L -6 -36 L 6 -36 L 10 -22 Z", fill="#ff7b00", stroke=INK, width=2.5),
        path("M -3 -36 L 0 -48 L 3 -36 Z", fill="#ff7b00", stroke=INK, width=2),
        ellipse(-8, 16, 3, 6, fill=WHITE, alpha=0.6),
    ]


def smiley_items(r=30):
    return [
        circle(0, 0, r, fill=radial(-r * 0.3, -r * 0.3, r * 1.2, (0, "#fff6a8"), (1, "#ffc300")), stroke="#c77d00",
               width=3),
        ellipse(-r * 0.33, -r * 0.22, r * 0.1, r * 0.16, fill=INK),
        ellipse(r * 0.33, -r * 0.22, r * 0.1, r * 0.16, fill=INK),
        ellipse(-r * 0.6, r * 0.2, r * 0.15, r * 0.1, fill="#ff8fab", alpha=0.8),
        ellipse(r * 0.6, r * 0.2, r * 0.15, r * 0.1, fill="#ff8fab", alpha=0.8),
        path(f"M {fmt(-r * 0.45)} {fmt(r * 0.2)} Q 0 {fmt(r * 0.75)} {fmt(r * 0.45)} {fmt(r * 0.2)}", stroke=INK,
             width=3),
    ]


def item_drawings():
    d = {
        "fcLeaf": drawing(leaf_items()),
        "fcGlue": drawing(glue_items()),
        "fcSmiley": drawing(smiley_items()),
        # What a button shows once its item is taken: a faint outline where it lay.
        "fcLeafGone": drawing(path("M -40 0 Q -6 -30 40 0 Q -6 30 -40 0 Z", stroke="#1b6b3466", width=2)),
        "fcGlueGone": drawing(rect(-16, -22, 32, 50, r=8, stroke="#3b2a3f44", width=2)),
        "fcSmileyGone": drawing(circle(0, 0, 30, stroke="#c77d0066", width=2)),
        "fcPhotoGone": drawing(rect(-26, -26, 52, 52, r=6, stroke="#3b2a3f44", width=2)),
        # The glue bottle as the pointer carries it: tipped over, a drop at its nozzle.
        "fcGlueHeld": drawing(glue_items(), path("M -2 -50 Q 0 -58 2 -50 Q 4 -44 0 -43 Q -4 -44 -2 -50 Z",
                                                 fill=WHITE, stroke="#8ecae6", width=1.5)),
        "fcPlate": drawing(circle(0, 4, 48, fill="#00000022"), circle(0, 0, 46, fill=WHITE, stroke="#adb5bd", width=3),
                           circle(0, 0, 36, stroke="#e9ecef", width=3)),
    }
    return d


# ------------------------------------------------------------------ photos


def photo_drawings():
    d = {}
    for k, (who, back) in enumerate(PHOTOS, start=1):
        d[f"fcPhotoBack{k}"] = drawing(rect(-24, -24, 48, 48, r=5, fill=WHITE, stroke=INK, width=2),
                                       rect(-20, -20, 40, 40, r=3, fill=back))
    d["fcPhotoShine"] = drawing(path("M -20 -20 L -6 -20 L -20 -6 Z", fill=WHITE, alpha=0.55))
    # The whole class: five little smiling heads in a row.
    d["fcClassHeads"] = drawing(*[item for i, c in enumerate(("#8d5524", "#3b2a3f", "#e07a1f", "#1f1f1f", "#f6d04d"))
                                  for item in (circle(-14 + i * 7, 2 + (i % 2) * 5, 6, fill="#ffdcbf", stroke=INK,
                                                      width=1),
                                               path(f"M {fmt(-20 + i * 7)} {fmt(-1 + (i % 2) * 5)} Q {fmt(-14 + i * 7)} "
                                                    f"{fmt(-9 + (i % 2) * 5)} {fmt(-8 + i * 7)} "
                                                    f"{fmt(-1 + (i % 2) * 5)} Z", fill=c))])
    return d


def photo_symbols():
    s = {}
    for k, (who, _) in enumerate(PHOTOS, start=1):
        layers = [layer("back", still(frames=1, drawing=f"fcPhotoBack{k}"))]
        if who == "class":
            layers.append(layer("heads", still(frames=1, drawing="fcClassHeads", scale=1.2)))
        else:
            sc = 0.3 if who != "pomsy" else 0.36
            fy = FACE_Y[who] * sc
            layers += [layer("head", still(frames=1, drawing=f"{who}Head", y=round(fy + 4, 2), scale=sc)),
                       layer("face", still(frames=1, drawing="faceHappy", y=4, scale=round(sc * 0.95, 3)))]
        layers.append(layer("shine", still(frames=1, drawing="fcPhotoShine")))
        s[f"FcPhoto{k}"] = symbol(layers)
    # The photos as the pointer carries them, one a frame.
    s["FcPhotos"] = symbol([layer("photo", *[still(frames=k, symbol=f"FcPhoto{k}", scale=1.15) for k in range(1, 8)])],
                           frames=7)
    return s


# ------------------------------------------------------------------ the card


def petal_path(rx=24, ry=38):
    return (f"M 0 {-ry} C {rx * 1.3} {-ry * 0.6} {rx * 1.1} {ry * 0.7} 0 {ry} "
            f"C {-rx * 1.1} {ry * 0.7} {-rx * 1.3} {-ry * 0.6} 0 {-ry} Z")


def card_drawings():
    x, y, w, h = CARD
    cx, cy = CENTRE
    sx, stop, sbottom = STEM
    lx, ly = LEAF_AT
    d = {
        "fcCardSheet": drawing(
            rect(x + 6, y + 8, w, h, r=14, fill="#00000026"),
            rect(x, y, w, h, r=14, fill="#fffdf5", stroke="#e0c9a6", width=3),
            # The pencilled middle and stem of the flower.
            circle(cx, cy, 30, stroke="#c9b79c", width=2),
            path(f"M {sx} {stop} L {sx} {sbottom}", stroke="#c9b79c", width=2),
        ),
        "fcPetalGuide": drawing(path(petal_path(), stroke="#c9b79c", width=1.5)),
        "fcLeafGuide": drawing(path("M -40 0 Q -6 -30 40 0 Q -6 30 -40 0 Z", stroke="#7fb889", width=2.5)),
        "fcStem": drawing(path(f"M {sx} {stop} Q {sx - 10} {(stop + sbottom) / 2} {sx} {sbottom}", stroke="#2d9d4f",
                               width=8),
                          path(f"M {sx} {stop} Q {sx - 10} {(stop + sbottom) / 2} {sx} {sbottom}", stroke="#7ae582",
                               width=3)),
        "fcGlueSquiggle": drawing(path("M -12 -22 Q 10 -14 -8 -4 Q 14 4 -8 12 Q 8 18 0 24", stroke=WHITE, width=6),
                                  path("M -12 -22 Q 10 -14 -8 -4 Q 14 4 -8 12 Q 8 18 0 24", stroke="#bde0fe",
                                       width=2)),
        "fcGlueSpot": drawing(circle(0, 0, 12, fill="#ffffff99", stroke="#8ecae6", width=2),
                              ellipse(-4, -4, 4, 2.5, fill=WHITE)),
        "fcPetalBlank": drawing({"path": " ".join(petal_path().split()), "fill": "#ffffff",
                                 "stroke": "#b8a58a", "strokeWidth": 2}),
        "fcSparkle": drawing(polygon(star_points(0, 0, 14, 4, n=4, turn=-90), fill="#fff3b0", stroke="#ffb703",
                                     width=1.5)),
        "fcBanner": drawing(
            path("M -130 -18 L 130 -18 L 118 0 L 130 18 L -130 18 L -118 0 Z", fill="#ef476f", stroke="#a82346",
                 width=2.5),
            text("Happy Quillaby!", -120, -14, 240, 28, 20, WHITE),
        ),
        "fcHeart": drawing(path(heart_path(0, 0, 10), fill="#ff4d6d", stroke="#a82346", width=1.5)),
    }
    for name, colour in PETAL_COLOURS.items():
        d[f"fcPetal_{name}"] = drawing({"path": " ".join(petal_path().split()), "fill": colour, "stroke": INK,
                                        "strokeWidth": 2},
                                       path("M -6 -26 Q -12 -4 -6 20", stroke=WHITE, width=3, alpha=0.5))
    return d


# The symbol of each petal: the two-stage petals share one clip class, each with its own colour.
PETAL_SYMBOL = {"p1": "Mc_paper_7_797", **{f"p{k}": f"FcPetal{k}" for k in range(2, 8)}, "p8": "Mc_paer_leafcopy_803"}


def petal_symbol(name, two_stage):
    """A petal: frame 1 the blank paper; the first glue over 2 to 8 (9 for the bottom petal); the
    second over 9 to 15."""
    first_end = 8 if two_stage else 9
    total = 15 if two_stage else 9
    layers = [
        layer("blank", part([1, first_end - 3], drawing="fcPetalBlank")),
        layer("glue", part([2, first_end - 2], drawing="fcGlueSquiggle", keys=last_key([
            key(2, scale=0.2, alpha=0.4), key(4, scale=1.0, alpha=1.0), key(first_end - 2, scale=1.0, alpha=0.8)]))),
        layer("paper", part([first_end - 3, total], drawing=f"fcPetal_{name}", keys=last_key([
            key(first_end - 3, scale=1.35, alpha=0.2, tween="in"), key(first_end - 1, scale=0.95, alpha=1.0),
            key(first_end, scale=1.0), *([key(total, scale=1.0)] if total > first_end else [])]))),
    ]
    if two_stage:
        layers.append(layer("spot", part([9, 15], drawing="fcGlueSpot", keys=last_key([
            key(9, scale=0.1, alpha=0.3), key(13, scale=1.1, alpha=1.0), key(15, scale=1.0)]))))
    return symbol(layers, frames=total)


def card_symbol():
    """flowerMc: six frames, the petals and slots named children."""
    lx, ly = LEAF_AT
    cx, cy = CENTRE
    layers = [
        layer("sheet", still(frames=[1, 6], drawing="fcCardSheet")),
        layer("leafGuide", still(frames=1, drawing="fcLeafGuide", x=lx, y=ly, rotation=-28)),
        layer("stem", still(frames=[2, 6], drawing="fcStem")),
        layer("leaf", still(frames=[2, 6], drawing="fcLeaf", x=lx, y=ly, rotation=-28)),
        *[layer(f"guide{p}", still(frames=1, drawing="fcPetalGuide", x=round(petal_centre(p)[0], 2),
                                   y=round(petal_centre(p)[1], 2), rotation=PETAL_ANGLE[p] - 90)) for p in PETAL_ANGLE],
        layer("p8", span("p8", frames=[2, 6], symbol=PETAL_SYMBOL["p8"], x=round(petal_centre("p8")[0], 2),
                         y=round(petal_centre("p8")[1], 2), rotation=0, mouse_children=False)),
    ]
    for k in range(1, 8):
        name = f"p{k}"
        px, py = petal_centre(name)
        layers.append(layer(name, span(name, frames=[2, 6], symbol=PETAL_SYMBOL[name], x=round(px, 2), y=round(py, 2),
                                       rotation=PETAL_ANGLE[name] - 90, mouse_children=False)))
    for k, petal in enumerate(PHOTO_ORDER, start=1):
        px, py = petal_centre(petal)
        layers.append(layer(petal + petal[1:], still(petal + petal[1:], frames=[4, 6], symbol=f"FcPhoto{k}",
                                                      x=round(px, 2), y=round(py, 2), scale=0.78)))
    layers.append(layer("flower", still("flower", frames=[3, 6], drawing="fcSmiley", x=cx, y=cy, scale=1.15)))
    layers.append(layer("sparkles", still(frames=[5, 6], symbol="FcSparkles")))
    layers.append(layer("banner", still(frames=6, drawing="fcBanner", x=cx, y=CARD[1] + 4)))
    layers += [layer(f"heart{i}", still(frames=6, drawing="fcHeart", x=hx, y=hy, scale=sc))
               for i, (hx, hy, sc) in enumerate(((248, 140, 1.0), (498, 150, 1.2), (250, 404, 1.1), (494, 410, 0.9)))]
    return symbol(layers, frames=6)


def sparkles_symbol():
    """Twinkling stars round the finished card, looping."""
    cx, cy = CENTRE
    layers = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        sx, sy = cx + 124 * math.cos(a), cy + 118 * math.sin(a) + 20
        start = 1 + (i % 4) * 3
        layers.append(layer(f"s{i}", still(frames=[1, 12], drawing="fcSparkle", keys=last_key([
            key(1, x=round(sx, 1), y=round(sy, 1), scale=0.4 if start > 1 else 1.0, rotation=0),
            key(6, x=round(sx, 1), y=round(sy, 1), scale=1.2 if i % 2 else 0.5, rotation=45),
            key(12, x=round(sx, 1), y=round(sy, 1), scale=0.4 if i % 2 else 1.1, rotation=90)]))))
    return symbol(layers, frames=12)


# ------------------------------------------------------------------ buttons


def item_symbols():
    s = {}
    for item in ("Leaf", "Glue", "Smiley"):
        s[f"Fc{item}Item"] = symbol([layer("item", still(frames=1, drawing=f"fc{item}"),
                                           still(frames=2, drawing=f"fc{item}Gone"))], frames=2)
    s["FcPhotoItem"] = symbol([layer("item", *[still(frames=k, symbol=f"FcPhoto{k}", scale=1.15) for k in range(1, 8)],
                                     still(frames=8, drawing="fcPhotoGone"))], frames=8, labels={"blank": 8})
    return s


def button_symbol(item):
    """An item button: the plate and the item, still on frame 1, shaking over 2 to 10."""
    wobble = [(1, 0, 1.0), (2, -14, 1.12), (4, 12, 1.08), (6, -12, 1.1), (8, 10, 1.06), (10, 0, 1.0)]
    return symbol([
        layer("plate", part([1, 10], drawing="fcPlate", keys=last_key(
            [key(f, rotation=round(r / 3, 2), scale=sc) for f, r, sc in wobble]))),
        layer("item", span("mc", frames=[1, 10], symbol=f"Fc{item}Item", keys=last_key(
            [key(f, rotation=r, scale=sc) for f, r, sc in wobble]))),
    ], frames=10, labels={"fr_cnt": 3})


# ------------------------------------------------------------------ the hint hand and the hit areas


def pointer_symbol():
    """The hint hand bobbing up to the place it shows (its fingertip at the origin)."""
    return symbol([layer("hand", still(frames=[1, 16], drawing=hud.HINT_HAND, keys=last_key([
        key(1, x=0, y=10, scale=1.1), key(8, x=0, y=0, scale=1.1), key(16, x=0, y=10, scale=1.1)])))], frames=16)


def hint_symbol():
    cx, cy = CENTRE
    lx, ly = LEAF_AT
    return symbol([layer("hand", still(frames=2, symbol="FcPointer", x=lx + 4, y=ly + 14),
                         still(frames=3, symbol="FcPointer", x=cx + 6, y=cy + 18))], frames=3)


def hit_drawings():
    lx, ly = LEAF_AT
    cx, cy = CENTRE
    return {
        "fcHitLeaf": drawing(rect(lx - 56, ly - 40, 112, 80, r=16, fill=HIDE)),
        "fcHitSmiley": drawing(circle(cx, cy, 40, fill=HIDE)),
    }


# ------------------------------------------------------------------ the table


def backdrop():
    x, y, w, h = CARD
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#f3c98b"), (1, "#d9a066"))),
        *[path(f"M 0 {yy} Q 400 {yy + 14} 800 {yy - 6}", stroke="#c98f52", width=2, alpha=0.6)
          for yy in range(90, 480, 46)],
        # The green cutting mat under the card.
        rect(x - 26, y - 18, w + 52, h + 34, r=16, fill="#2a9d8f", stroke="#1d6f66", width=3),
        *[path(f"M {xx} {y - 10} L {xx} {y + h + 8}", stroke="#ffffff33", width=1.5)
          for xx in range(x - 10, x + w + 20, 26)],
        *[path(f"M {x - 18} {yy} L {x + w + 18} {yy}", stroke="#ffffff33", width=1.5)
          for yy in range(y, y + h + 10, 26)],
        # The tray the item plates sit on.
        rect(566, 104, 222, 262, r=22, fill="#fff1d6", stroke="#c98f52", width=3),
        # Crayons and a pair of scissors lying about.
        *[item for i, c in enumerate(("#ef476f", "#3a86ff", "#ffd23f"))
          for item in (rect(590 + i * 40, 392, 16, 64, r=5, fill=c, stroke=INK, width=2),
                       polygon([(590 + i * 40, 392), (606 + i * 40, 392), (598 + i * 40, 376)], fill="#ffe8d6",
                               stroke=INK, width=2))],
        circle(730, 430, 14, stroke="#3a86ff", width=5),
        circle(760, 430, 14, stroke="#3a86ff", width=5),
        path("M 738 418 L 780 376 M 752 418 L 710 376", stroke="#868e96", width=5),
    )


# ------------------------------------------------------------------ Pomsy

# Her calls after a wrong drop and her praises, built from the rig by what she does; each voice
# clip of the two sets is (what, frames, key frame).
VOICE_CLIPS = {
    "Babystep2oops_418": ("oops", 11, 7), "Babystep2focus_421": ("focus", 26, 5),
    "Babystep2d4copy10_423": ("comeOn", 13, 4), "Babystep2d4copy11_424": ("good", 14, 4),
    "Babystep2d4copy12_426": ("superb", 18, 4), "Babystep2d4awesome_429": ("awesome", 20, 6),
    "Babystep2d4copy15_440": ("oops", 11, 3), "Babystep2d4copy16_442": ("focus", 8, 4),
    "Babystep2d4copy18_444": ("good", 16, 4), "Babystep2d4copy19_445": ("superb", 11, 4),
    "Babystep2d4copy20_449": ("awesome", 14, 5),
}
# Her labels in this scene and the clip under each (the first set of voice clips).
POMSY_LABELS = {"normal": "FcPomsyNormal", "watch": "FcPomsyWatch", "oopsAnim": "Babystep2oops_418",
                "focusAnim": "Babystep2focus_421", "comeOnAnim": "Babystep2d4copy10_423",
                "goodAnim": "Babystep2d4copy11_424", "superbAnim": "Babystep2d4copy12_426",
                "awesomeAnim": "Babystep2d4awesome_429", "laugh": "Babyhappycopy_451"}


def voice_pose(what, n, k):
    """Pomsy saying one of her lines from frame k: what her body does with it."""
    said = faces_around(n, talk(k, n - 2))
    if what == "oops":
        # Both hands to her cheeks and a step back: "Oops!".
        return Pose(n, [(1, dict(armL=0, armR=0)), (k - 2, dict(armL=150, armR=150, lean=-4, bob=-3)),
                        (n, dict(armL=150, armR=150, lean=0, bob=0))],
                    faces_around(n, [(k - 2, k, "faceSurprise"), *talk(k + 1, n - 1, speak="faceSurprise")]))
    if what == "focus":
        # One finger up, nodding: "Look carefully!".
        keys = [(1, dict(armR=0)), (k, dict(armR=160, hy=0))]
        keys += [(f, dict(hy=4 if i % 2 == 0 else 0)) for i, f in enumerate(range(k + 3, n - 2, 3))]
        keys.append((n, dict(armR=10, hy=0)))
        return Pose(n, keys, said)
    if what == "comeOn":
        # Waving both arms towards herself: "Come on!".
        keys = [(1, dict(armL=20, armR=20))]
        keys += [(f, dict(armL=110 if i % 2 == 0 else 60, armR=110 if i % 2 == 0 else 60, bob=-3 * (i % 2)))
                 for i, f in enumerate(range(k, n, 2))]
        keys.append((n, dict(armL=20, armR=20, bob=0)))
        return Pose(n, keys, said)
    if what == "good":
        # A thumbs-up and a nod.
        pose = rig.ok_pose("pomsy", n)
        pose.faces = faces_around(n, [*talk(k, n - 4), (n - 3, n, "faceLaugh")])
        return pose
    if what == "superb":
        # Clapping for the smiley.
        clap = rig.clap_angle("pomsy")
        keys = [(1, dict(armL=-clap * 0.4, armR=-clap * 0.4))]
        keys += [(f, dict(armL=-clap if i % 2 == 0 else -clap * 0.4, armR=-clap if i % 2 == 0 else -clap * 0.4,
                          bob=-4 if i % 2 == 0 else 0)) for i, f in enumerate(range(k, n, 2))]
        keys.append((n, dict(armL=-clap * 0.4, armR=-clap * 0.4, bob=0)))
        return Pose(n, keys, faces_around(n, talk(k, n - 1, rest="faceLaugh")))
    # "awesome": jumping for joy with both arms up, and confetti.
    pose = rig.cheer_pose(n)
    pose.extras = rig.confetti(n, -190, 70)
    return pose


def pomsy_symbols():
    s = {}
    everyday = rig.everyday_poses("pomsy", looks={})
    s["FcPomsyNormal"] = rig.pose_symbol("pomsy", everyday["normal"])
    watch = everyday["watch"]
    watch.extras = [Extra("watchBubble", 4, 30, "none", [(4, -62, -176, 0.3, 0.0), (9, -62, -180, 1.0, 1.0),
                                                         (30, -62, -180, 1.0, 1.0)])]
    s["FcPomsyWatch"] = rig.pose_symbol("pomsy", watch)
    for name, (what, n, k) in VOICE_CLIPS.items():
        s[name] = rig.pose_symbol("pomsy", voice_pose(what, n, k))
    # Her happy laugh, with the hand whose band frame the shared state chooses.
    laugh = everyday["laugh"]
    happy = rig.pose_symbol("pomsy", laugh)
    happy["layers"].append(layer("hand", rig.keyed_span(
        "hand", 1, laugh.frames, laugh.key_frames(1, laugh.frames),
        lambda f: rig.part_transform("pomsy", "handR", laugh.at(f)), "symbol", "FcPomsyHand")))
    s["Babyhappycopy_451"] = happy
    s["FcPomsyHand"] = symbol([layer("hand", part([1, 2], drawing="fcHandDot")),
                               layer("band", part(2, drawing="friendshipBand", scale=0.6))], frames=2)
    labels = list(POMSY_LABELS)
    s["FcPomsyFigure"] = rig.pose_set(labels, lambda label: POMSY_LABELS[label], inner="pose")
    s["FcPomsy"] = symbol([layer("figure", still("innerPomsy", frames=1, symbol="FcPomsyFigure", scale=1.3))])
    return s


def pomsy_drawings():
    return {"fcHandDot": drawing(ellipse(0, 0, 7, 8, fill="#ffdcbf", stroke="#e4a77c", width=2))}


# ------------------------------------------------------------------ the scene


def scene_symbol():
    px, py = POMSY_AT
    buttons = {"leaf": "Mc_mini_game_button_1_816", "glue": "FcButtonGlue", "smiley": "FcButtonSmiley",
               "photo": "FcButtonPhoto"}
    images = {"Dleaf": "FcDragLeaf", "Dglue": "FcDragGlue", "Dsmiley": "FcDragSmiley", "Dphoto": "FcPhotos"}
    layers = [
        layer("backdrop", still(frames=1, drawing="fcBackdrop")),
        # While an item is held this takes the taps that miss everything else; it lies under the
        # card, so a tap on a petal names the petal.
        layer("soundPannel", span("soundPannel", frames=1, symbol="ProfBlocker", mouse_enabled=False,
                                  mouse_children=False)),
        layer("flowerMc", span("flowerMc", frames=1, symbol="FlowerCard_Quillaby")),
        layer("hitLeaf", span("hitLeaf", frames=1, symbol="FcHitLeaf", mouse_children=False)),
        layer("hitSmiley", span("hitSmiley", frames=1, symbol="FcHitSmiley", mouse_children=False)),
        layer("pomsy", span("pomsy", frames=1, symbol="FcPomsy", x=px, y=py, mouse_enabled=False,
                            mouse_children=False)),
        *[layer(name, span(name, frames=1, symbol=sym, x=BUTTONS[name][0], y=BUTTONS[name][1], mouse_children=False))
          for name, sym in buttons.items()],
        *hud.top_bar_layers(1, "ProfBar_Quillaby", "00:00"),
        hud.pause_layer(1),
        *[layer(name, span(name, frames=1, symbol=sym, x=-300, y=240, mouse_enabled=False, mouse_children=False))
          for name, sym in images.items()],
        # The hint hand over what is carried, so that it shows where the carried thing goes.
        layer("hand1", span("hand1", frames=1, symbol="FcHintHand", mouse_enabled=False, mouse_children=False)),
        hud.cursor_layer(1),
    ]
    return symbol(layers)


def build():
    drawings = {"fcBackdrop": backdrop()}
    drawings.update(item_drawings())
    drawings.update(photo_drawings())
    drawings.update(card_drawings())
    drawings.update(hit_drawings())
    drawings.update(pomsy_drawings())

    symbols = {}
    symbols.update(photo_symbols())
    symbols.update(item_symbols())
    symbols["Mc_mini_game_button_1_816"] = button_symbol("Leaf")
    symbols["FcButtonGlue"] = button_symbol("Glue")
    symbols["FcButtonSmiley"] = button_symbol("Smiley")
    symbols["FcButtonPhoto"] = button_symbol("Photo")
    for petal, name in PETAL_SYMBOL.items():
        symbols[name] = petal_symbol(petal, petal != "p8")
    symbols["FcSparkles"] = sparkles_symbol()
    symbols["FlowerCard_Quillaby"] = card_symbol()
    symbols["FcDragLeaf"] = symbol([layer("item", still(frames=1, drawing="fcLeaf", rotation=-28))])
    symbols["FcDragGlue"] = symbol([layer("item", still(frames=1, drawing="fcGlueHeld", rotation=150))])
    symbols["FcDragSmiley"] = symbol([layer("item", still(frames=1, drawing="fcSmiley", scale=1.15))])
    symbols["FcPointer"] = pointer_symbol()
    symbols["FcHintHand"] = hint_symbol()
    symbols["FcHitLeaf"] = symbol([layer("area", part(1, drawing="fcHitLeaf"))])
    symbols["FcHitSmiley"] = symbol([layer("area", part(1, drawing="fcHitSmiley"))])
    symbols.update(pomsy_symbols())
    symbols["Step5_Quillaby"] = scene_symbol()
    return drawings, symbols


def files():
    return {"levels/level2/flowercard.json": build()}


if __name__ == "__main__":
    write_files(files())

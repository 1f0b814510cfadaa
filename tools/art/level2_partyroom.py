"""The party room of Level 2: assets/levels/level2/partyroom.json.

The room before and after the children decorate it (the door, the light switch, the shelf, the
table, the places of the lights, the disco balls, the yellow paper and the flower card), the
props they carry (ball, flower bowl, two sprays, lights, four disco balls, pen, yellow and orange
paper, scissors, the flower card, the remote), the fan, the confetti cannon, the lighting of the
room, the knocking at the door, the fifteen placements of the five children with every pose and
mood their labels name, the need bubbles with their hint pictures, the hint hand, the drag images
and the interface places of the scene `Step4_Quillaby`, for both of its visits.

The characters move on the shared rig (tools/art/rig.py); the interface pieces (the progress bar,
the clock and score pills, the pause button, the cursor, the photo holder, the level-up panel, the
hit area and the pointing hand) are the ones the classroom uses, found by their names.

Clips with frame actions (written in C++ beside the scene) are named below by the class the scene
registers; each one's comment says which frame does what, in the words of the scene's clip table.
Every multi-frame clip that the scene moves by frame and that has no class of its own ("state"
clips: the door, the fan, the lighting, the papers, the slots ...) stops on its frame 1; they are
listed in STOPPED.

Run: python3 tools/art/level2_partyroom.py (or tools/art/generate.py for every art file)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import hud  # noqa: E402
import rig  # noqa: E402
from rig import RIGS, Extra, Pose, breathe, clap_angle, compose, confetti, faces_around, talk, tf, with_blink  # noqa: E402
from artlib import (circle, drawing, ellipse, fmt, layer, linear, path, polygon, radial, rect, span,  # noqa: E402
                    star_points, symbol, text, write_files)

INK = ch.INK
WHITE = "#ffffff"

# ------------------------------------------------------------------ where everything stands

# Feet position on the stage and the scale of each placement.
PLACE = {
    # Pomsy: at the opening and at the table (front left), showing her card (by the wall), at the end.
    "pomsy1": (330, 466, 0.78),
    "pomsy2": (330, 466, 0.78),
    "pomsy3": (300, 338, 0.78),
    "pomsy4": (300, 462, 0.78),
    # The friends coming in for the photo, in front of the table.
    "ruffo1": (472, 418, 0.72),
    "oriko1": (560, 418, 0.72),
    "dalla1": (704, 414, 0.72),
    # At the table (behind it).
    "ruffo2": (480, 372, 0.72),
    "oriko2": (570, 372, 0.72),
    "dalla2": (672, 372, 0.72),
    "dalla3": (672, 372, 0.72),
    # The end group: Ruffo by the light switch, Oriko and Dalla behind the table.
    "ruffo3": (95, 362, 0.72),
    "oriko3": (440, 362, 0.72),
    "dalla4": (565, 362, 0.72),
    # Wendo, in at the door.
    "wendo": (724, 446, 0.75),
}

TABLE = (420, 330, 240, 20, 58)  # left, top of the table top, width, depth of the top, height of the front
TABLE_TOP = TABLE[1]
CANNON_AT = (200, 452)
FAN_AT = (622, 452)
DOOR = (690, 108, 86, 194)  # left, top, width, height
SWITCH_AT = (38, 232)
SHELF = (140, 290, 116)  # left, top, width
YELLOW_AT = (78, 162)  # the yellow paper's place on the wall
FLOWER_AT = (200, 228)  # the flower card's place on the wall
LIGHTS = (196, 160, 368, 44)  # where the lights hang: left, top, width, height
# The four disco balls' places: each a gold hook on the ceiling rod, well below the top bar, with
# a dotted ring where its ball hangs (the middle of the ball).
SLOTS = [(252, 132), (334, 132), (416, 132), (498, 132)]
ROD_Y = 76  # the ceiling rod the hooks hang from
BANNER_AT = (584, 64)
PILE_AT = (456, 341)  # the orange pieces gathered on the table, by Pomsy
BOWL_AT = (646, 338)  # where Dalla's bowl goes on the table
SHEET_AT = (566, 340)  # the orange paper on the table, before the fan blows it apart
CARD_ON_TABLE = (600, 342)  # the flower card, back from the mini game

PROPS = {  # name: (drawing symbol, x, y)
    "ball": ("L2Ball", 58, 456),
    # The two party-string cans are alike: either one is the can a child asks for and sprays with.
    "spray1": ("L2SprayCan", 398, 458),
    "spray2": ("L2SprayCan", 432, 458),
    "flowerBowl": ("L2FlowerBowl", 484, 458),
    "lightMc": ("L2LightsBox", 546, 460),
    "discoBall1": ("L2DiscoBall", 676, 456),
    "discoBall2": ("L2DiscoBall", 710, 452),
    "discoBall3": ("L2DiscoBall", 744, 456),
    "discoBall4": ("L2DiscoBall", 768, 428),
    "pen": ("L2Pen", 162, 288),
    "scissor": ("L2Scissors", 200, 288),
    "remote": ("L2Remote", 238, 290),
}

# Where the fan blows the seven orange pieces: open spots no one stands on.
PIECES = {"p1": (92, 300), "p2": (236, 410), "p3": (414, 418), "p4": (522, 446), "p5": (770, 342),
          "p6": (160, 196), "p7": (94, 404)}

# ------------------------------------------------------------------ the hint hand

# The hint hand's frames: (fingertip x, y, rotation); 180 points down from above, -90 points left
# from the right. The hand bobs 4 to 16 units short of the point, so each point lies that deep in
# its place. The scene never shows frames 4 and 6; they point at the fan and the switch.
HAND = {
    2: ((540, 366, 180), "hitPlace1"),        # the group goes to the table
    3: ((648, 372, 180), "hitBowl"),          # the bowl onto the table, by Dalla
    4: ((622, 416, 180), "fan"),              # the fan (never shown: the fan's bubbles ask for it)
    5: ((380, LIGHTS[1] + 32, 180), "hitLight"),  # the lights onto the wall
    6: ((SWITCH_AT[0], SWITCH_AT[1] + 4, 180), "lightBtn"),  # the light switch (never shown either)
    7: ((78, 170, 180), "hitYellow"),         # the yellow paper onto the wall
    8: ((444, 352, -90), "hitOrange"),        # each orange piece onto the pile, from the right
    9: ((300, 286, 180), "hitPlace2"),        # Pomsy by the wall
    10: ((200, 236, 180), "hitFlower1"),      # the flower card onto its place
    11: ((733, 214, 180), "doorMc"),          # open the door
    12: ((206, 428, 180), "cannon"),          # fire the cannon
}

# ------------------------------------------------------------------ small helpers


def local(place, x, y):
    """A stage point in the coordinates of a placement."""
    px, py, s = PLACE[place]
    return ((x - px) / s, (y - py) / s)


def at_stage(place):
    """The transform keys that put a stage-drawn picture inside a placement: (x, y, scale)."""
    px, py, s = PLACE[place]
    return (-px / s, -py / s, 1 / s)


def still(ref, mouse=True):
    """A one-frame symbol showing one drawing."""
    return symbol([layer("art", span(frames=1, drawing=ref))])


def fixed(ref, first, last, place, x=None, y=None, scale=1.0):
    """An extra that stands still in the figure's own place; with x and y given in stage
    coordinates it is drawn there (a picture drawn about its own origin), without them the
    picture is one drawn in stage coordinates."""
    px, py, s = PLACE[place]
    if x is None:
        lx, ly, ls = at_stage(place)
    else:
        lx, ly = local(place, x, y)
        ls = scale / s
    return Extra(ref, first, last, "none", [(first, lx, ly, ls, 1), (last, lx, ly, ls, 1)])


# ------------------------------------------------------------------ the room


def room_drawing():
    items = [
        # The wall, papered with soft stripes, and the floor boards.
        rect(0, 0, 800, 302, fill=linear(0, 0, 0, 302, (0, "#d9f0ff"), (1, "#bfe3ff"))),
    ]
    for x in range(20, 800, 56):
        items.append(rect(x, 0, 22, 302, fill="#ffffff", alpha=0.28))
    items += [
        rect(0, 292, 800, 12, fill="#7a9cc6"),
        rect(0, 302, 800, 178, fill=linear(0, 302, 0, 480, (0, "#f2c38b"), (1, "#dc9c5a"))),
    ]
    for y in (336, 378, 426):
        items.append(path(f"M 0 {y} L 800 {y}", stroke="#c98a4b", width=2))
    for i, y0 in enumerate((302, 336, 378, 426)):
        for x in range(70 + (i % 2) * 100, 800, 200):
            items.append(path(f"M {x} {y0} L {x} {y0 + (34, 42, 48, 54)[i]}", stroke="#c98a4b", width=1.5))
    # A round party rug in the middle of the floor.
    items += [ellipse(380, 452, 150, 26, fill="#ff9fc4", stroke="#d9608f", width=3),
              ellipse(380, 452, 118, 18, stroke="#ffffff", width=3)]
    # A low cupboard against the wall, the small things on top of it.
    sx, sy, sw = SHELF
    items += [
        rect(sx + 4, sy + 8, sw - 8, 40, r=3, fill="#ffd6a5", stroke="#b5651d", width=2.5),
        path(f"M {sx + sw / 2} {sy + 12} L {sx + sw / 2} {sy + 44}", stroke="#b5651d", width=2),
        circle(sx + sw / 2 - 8, sy + 28, 3, fill="#b5651d"), circle(sx + sw / 2 + 8, sy + 28, 3, fill="#b5651d"),
        rect(sx, sy, sw, 10, r=3, fill="#c98a4b", stroke="#6b3d18", width=2),
    ]
    # The frames that wait on the wall for the yellow paper and the flower card.
    yx, yy = YELLOW_AT
    fx, fy = FLOWER_AT
    items += [
        rect(yx - 34, yy - 30, 68, 60, r=4, fill="#ffffff", stroke="#9bb7d4", width=2.5, alpha=0.7),
        circle(yx, yy - 34, 4, fill="#e63946", stroke="#9e1b26", width=1.5),
        rect(fx - 32, fy - 28, 64, 56, r=4, fill="#ffffff", stroke="#9bb7d4", width=2.5, alpha=0.7),
        circle(fx, fy - 32, 4, fill="#3a86ff", stroke="#1d4f99", width=1.5),
    ]
    # The disco balls' places: a painted rod under the ceiling with a gold hook over each place,
    # a short string and a ring of white dots where the ball will hang. Then the nails for the lights.
    x0, x1 = SLOTS[0][0] - 44, SLOTS[-1][0] + 44
    items += [rect(x0, ROD_Y - 5, x1 - x0, 10, r=5, fill="#9b5de5", stroke=INK, width=2),
              circle(x0, ROD_Y, 8, fill="#ff4d8d", stroke=INK, width=2), circle(x1, ROD_Y, 8, fill="#ff4d8d", stroke=INK, width=2)]
    for x, y in SLOTS:
        items += disco_place_items(x, y)
    lx, ly, lw, _ = LIGHTS
    items += [circle(lx, ly + 6, 3, fill="#8d99ae"), circle(lx + lw, ly + 6, 3, fill="#8d99ae")]
    # The door's frame (the door itself is a clip of its own).
    dx, dy, dw, dh = DOOR
    items.append(rect(dx - 8, dy - 8, dw + 16, dh + 8, r=4, fill="#ffffff", stroke="#8d99ae", width=2.5))
    # The light switch's plate.
    wx, wy = SWITCH_AT
    items.append(rect(wx - 16, wy - 24, 32, 48, r=6, fill="#ffffff", stroke="#8d99ae", width=2))
    return drawing(items)


def table_items():
    x, top, w, depth, front = TABLE
    return [
        rect(x + 10, top + depth + front - 4, 12, 16, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
        rect(x + w - 22, top + depth + front - 4, 12, 16, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
        rect(x, top + depth, w, front, r=4, fill="#ff8fab", stroke="#c9506f", width=2.5),
        path(f"M {x} {top + depth + 10} Q {x + w / 8} {top + depth + 26} {x + w / 4} {top + depth + 10} "
             f"Q {x + 3 * w / 8} {top + depth + 26} {x + w / 2} {top + depth + 10} "
             f"Q {x + 5 * w / 8} {top + depth + 26} {x + 3 * w / 4} {top + depth + 10} "
             f"Q {x + 7 * w / 8} {top + depth + 26} {x + w} {top + depth + 10}", stroke="#ffffff", width=3),
        path(f"M {x + 6} {top + depth} L {x + 14} {top} L {x + w - 14} {top} L {x + w - 6} {top + depth} Z",
             fill="#ffe0ea", stroke="#c9506f", width=2.5),
    ]


# ------------------------------------------------------------------ props


def ball_items(r=18):
    return [
        circle(0, -r, r, fill="#ff4d6d", stroke="#a4161a", width=2.5),
        path(f"M {-r} {-r} Q 0 {-r + 10} {r} {-r}", stroke="#ffffff", width=4),
        path(f"M 0 {-2 * r} Q -8 {-r} 0 0", stroke="#ffd23f", width=4),
        circle(-6, -r - 8, 3.5, fill="#ffffff", alpha=0.8),
    ]


def spray_items(body="#3cc46b", cap="#ffd23f"):
    return [
        rect(-11, -44, 22, 44, r=5, fill=body, stroke=INK, width=2.5),
        rect(-11, -30, 22, 10, fill="#ffffff", alpha=0.85),
        polygon(star_points(0, -25, 5, 2.2), fill="#ff4d6d"),
        rect(-7, -54, 14, 10, r=2, fill=cap, stroke=INK, width=2),
        rect(-2, -60, 10, 6, r=2, fill="#8d99ae", stroke=INK, width=1.5),
    ]


def bowl_items():
    items = []
    for dx, dy, col in ((-16, -46, "#ff4d6d"), (0, -54, "#ffd23f"), (16, -46, "#9b5de5"), (-6, -40, "#ff9f1c"),
                        (9, -38, "#3a86ff")):
        items.append(path(f"M {dx * 0.4} -18 Q {dx * 0.7} {dy + 16} {dx} {dy}", stroke="#2f9e44", width=2.5))
    items.append(ellipse(-12, -30, 7, 4, fill="#52b788", stroke="#2f9e44", width=1.5))
    items.append(ellipse(12, -28, 7, 4, fill="#52b788", stroke="#2f9e44", width=1.5))
    for dx, dy, col in ((-16, -46, "#ff4d6d"), (0, -54, "#ffd23f"), (16, -46, "#9b5de5"), (-6, -40, "#ff9f1c"),
                        (9, -38, "#3a86ff")):
        items += [circle(dx + ox, dy + oy, 4.5, fill=col, stroke=INK, width=1)
                  for ox, oy in ((0, -5), (5, 0), (0, 5), (-5, 0))]
        items.append(circle(dx, dy, 3.5, fill="#ffffff", stroke=INK, width=1))
    items.append(path("M -26 -20 L 26 -20 Q 24 0 0 0 Q -24 0 -26 -20 Z", fill="#3a86ff", stroke="#1d4f99", width=2.5))
    items.append(path("M -22 -12 Q 0 -6 22 -12", stroke="#ffffff", width=2.5))
    return items


BULBS = ["#ff4d6d", "#ffd23f", "#3cc46b", "#3a86ff", "#c77dff", "#ff9f1c"]


def bulb(x, y, col, r=6, rot=0, lit=False):
    items = []
    if lit:
        items.append(circle(x, y + r, r * 2.2, fill=radial(x, y + r, r * 2.2, (0, col + "99"), (1, col + "00"))))
    items += [rect(x - 3, y - 4, 6, 6, r=1, fill="#8d99ae", stroke=INK, width=1),
              ellipse(x, y + r, r * 0.8, r * 1.1, fill=col, stroke=INK, width=1.5),
              circle(x - 2, y + r - 2, 1.6, fill="#ffffff", alpha=0.8)]
    return items


def lights_garland(x0, y0, w, sag=26, n=9, lit=True):
    """A string of coloured bulbs hanging between two nails."""
    items = [path(f"M {x0} {y0} Q {x0 + w / 2} {y0 + 2 * sag} {x0 + w} {y0}", stroke="#2f6b4f", width=3)]
    for i in range(1, n + 1):
        u = i / (n + 1)
        x = x0 + w * u
        y = y0 + 2 * sag * 2 * u * (1 - u)
        items += bulb(x, y, BULBS[i % len(BULBS)], lit=lit)
    return items


def lights_box_items():
    """The lights rolled up in their box."""
    items = [rect(-26, -26, 52, 26, r=3, fill="#ffd6a5", stroke="#b5651d", width=2.5),
             path("M -26 -26 L -20 -36 L 20 -36 L 26 -26", fill="#ffe8c8", stroke="#b5651d", width=2)]
    items.append(path("M -18 -32 Q -8 -48 2 -32 Q 12 -48 20 -32", stroke="#2f6b4f", width=3))
    for i, (x, y) in enumerate(((-14, -40), (-3, -44), (8, -40), (17, -38))):
        items += bulb(x, y, BULBS[i])
    return items


def hook_items(x, top):
    """A gold hook hanging from `top`, its bend about 18 below."""
    return [path(f"M {x} {top} L {x} {top + 10} Q {x} {top + 18} {x - 6} {top + 18} Q {x - 11} {top + 18} {x - 11} {top + 12}",
                 stroke=INK, width=6),
            path(f"M {x} {top} L {x} {top + 10} Q {x} {top + 18} {x - 6} {top + 18} Q {x - 11} {top + 18} {x - 11} {top + 12}",
                 stroke="#ffc300", width=3.5)]


def disco_place_items(x, y, r=18):
    """An empty place for a disco ball: the hook, a string, and a ring of dots where the ball goes."""
    items = hook_items(x, ROD_Y + 4)
    items.append(path(f"M {x} {ROD_Y + 22} L {x} {y - r - 2}", stroke="#ffffff", width=2.5))
    items.append(circle(x, y, r, fill="#ffffff", alpha=0.35))
    for i in range(12):
        a = math.radians(30 * i)
        items.append(circle(round(x + r * math.cos(a), 2), round(y + r * math.sin(a), 2), 2.6, fill="#ffffff",
                            stroke="#9b5de5", width=1.2))
    return items


def disco_items(r=16):
    items = [circle(0, 0, r, fill=radial(-5, -5, r * 1.4, (0, "#ffffff"), (1, "#9aa7b8")), stroke=INK, width=2)]
    for i in range(-3, 4):
        yy = i * r / 4
        half = math.sqrt(max(0.0, r * r - yy * yy))
        items.append(path(f"M {fmt(-half)} {fmt(yy)} L {fmt(half)} {fmt(yy)}", stroke="#6c7a8f", width=1))
    for i in range(-2, 3):
        xx = i * r / 3
        items.append(path(f"M {fmt(xx)} {fmt(-r)} Q {fmt(xx * 1.5)} 0 {fmt(xx)} {fmt(r)}", stroke="#6c7a8f", width=1))
    items += [rect(-5, -5, 4, 4, fill="#ff9fc4"), rect(4, 2, 4, 4, fill="#7ec8ff"), rect(-3, 7, 4, 4, fill="#ffe066"),
              path("M -8 -10 L -6 -14 L -4 -10 L -6 -6 Z", fill="#ffffff")]
    return items


def pen_items():
    """A big felt pen, lying on its side."""
    return [rect(-20, -14, 32, 12, r=3, fill="#ff4d6d", stroke=INK, width=2),
            rect(-22, -14, 8, 12, r=2, fill="#a4161a", stroke=INK, width=2),
            path("M 12 -14 L 22 -8 L 12 -2 Z", fill="#ffe0b2", stroke=INK, width=2),
            path("M 19 -10 L 23 -8 L 19 -6 Z", fill="#a4161a")]


def scissors_items():
    # An invisible pad under the open blades, so that a tap between them still takes the scissors.
    return [rect(-19, -25, 44, 26, r=6, fill="#0000"),
            circle(-12, -6, 6, fill="#ffffff", stroke="#3a86ff", width=3.5),
            circle(-12, -18, 6, fill="#ffffff", stroke="#3a86ff", width=3.5),
            path("M -6 -8 L 22 -16 L 24 -13 L -4 -4 Z", fill="#d9e2ec", stroke=INK, width=1.5),
            path("M -6 -16 L 22 -8 L 24 -11 L -4 -20 Z", fill="#d9e2ec", stroke=INK, width=1.5),
            circle(2, -12, 2, fill=INK)]


def remote_items():
    return [rect(-9, -34, 18, 34, r=5, fill="#495057", stroke=INK, width=2),
            circle(0, -26, 3.5, fill="#ff4d6d"),
            rect(-5, -19, 4, 3, fill="#ffd23f"), rect(1, -19, 4, 3, fill="#3cc46b"),
            rect(-5, -13, 4, 3, fill="#3a86ff"), rect(1, -13, 4, 3, fill="#ffffff"),
            rect(-5, -7, 10, 3, fill="#adb5bd")]


def paper_items(w=56, h=44, col="#ffd23f", edge="#d99a00", smile=False):
    items = [rect(-w / 2 + 2, -h / 2 + 3, w, h, r=3, fill="#00000022"),
             rect(-w / 2, -h / 2, w, h, r=3, fill=col, stroke=edge, width=2)]
    if smile:
        items += [circle(-9, -6, 3.5, fill=INK), circle(9, -6, 3.5, fill=INK),
                  path("M -12 4 Q 0 16 12 4", stroke=INK, width=3.5)]
    return items


def flat_items(col, edge, smile=False):
    """A sheet lying on the table, seen a little from above."""
    items = [path("M -26 9 L -19 -9 L 26 -9 L 19 9 Z", fill=col, stroke=edge, width=2)]
    if smile:
        items += [ellipse(-6, -3, 2.5, 1.6, fill=INK), ellipse(7, -3, 2.5, 1.6, fill=INK),
                  path("M -8 2 Q 1 7 9 2", stroke=INK, width=2.2)]
    return items


def orange_piece(shape, r=12):
    """One piece of the orange paper: a star, a heart, a circle or a diamond."""
    if shape == 0:
        return [polygon(star_points(0, 0, r, r * 0.45), fill="#ff9f1c", stroke="#c2410c", width=2)]
    if shape == 1:
        return [path(heart(0, 0, r * 0.9), fill="#ff9f1c", stroke="#c2410c", width=2)]
    if shape == 2:
        return [circle(0, 0, r * 0.85, fill="#ff9f1c", stroke="#c2410c", width=2)]
    return [polygon([(0, -r), (r * 0.8, 0), (0, r), (-r * 0.8, 0)], fill="#ff9f1c", stroke="#c2410c", width=2)]


def heart(cx, cy, s):
    return (f"M {fmt(cx)} {fmt(cy + s)} "
            f"C {fmt(cx - s * 1.6)} {fmt(cy + s * 0.1)} {fmt(cx - s * 1.0)} {fmt(cy - s * 1.1)} {fmt(cx)} {fmt(cy - s * 0.45)} "
            f"C {fmt(cx + s * 1.0)} {fmt(cy - s * 1.1)} {fmt(cx + s * 1.6)} {fmt(cy + s * 0.1)} {fmt(cx)} {fmt(cy + s)} Z")


def flower_card_items(w=60, h=52):
    """The card Pomsy made in the flower-card game: a flower with a leaf, petals, a smiley and two
    little photos."""
    items = [rect(-w / 2 + 2, -h / 2 + 3, w, h, r=4, fill="#00000022"),
             rect(-w / 2, -h / 2, w, h, r=4, fill="#fff3b0", stroke="#d99a00", width=2.5),
             path(f"M -4 {h / 2 - 6} Q -6 6 -2 -2", stroke="#2f9e44", width=3),
             ellipse(-12, 10, 8, 4, fill="#52b788", stroke="#2f9e44", width=1.5)]
    for i in range(6):
        a = math.radians(60 * i)
        items.append(ellipse(-2 + 10 * math.cos(a), -8 + 10 * math.sin(a), 6, 6, fill="#ff6fa8", stroke="#c93a72",
                             width=1.2))
    items += [circle(-2, -8, 7, fill="#ffd23f", stroke="#d99a00", width=1.2),
              circle(-4.5, -10, 1.2, fill=INK), circle(0.5, -10, 1.2, fill=INK),
              path("M -5 -6 Q -2 -3 1 -6", stroke=INK, width=1.2),
              rect(w / 2 - 20, -h / 2 + 5, 15, 12, fill="#7ec8ff", stroke="#ffffff", width=1.5),
              rect(w / 2 - 20, -h / 2 + 20, 15, 12, fill="#b7e4c7", stroke="#ffffff", width=1.5),
              circle(w / 2 - 12.5, -h / 2 + 11, 3, fill="#ffdcbf"), circle(w / 2 - 12.5, -h / 2 + 26, 3, fill="#a8693f")]
    return items


def fan_items(running=False):
    items = [rect(-5, -44, 10, 34, fill="#adb5bd", stroke=INK, width=2),
             ellipse(0, -6, 24, 8, fill="#6c757d", stroke=INK, width=2),
             circle(0, -66, 28, fill="#e9f5ff", stroke="#3a86ff", width=3)]
    for i in range(8):
        a = math.radians(22.5 * i)
        items.append(path(f"M {fmt(-28 * math.cos(a))} {fmt(-66 - 28 * math.sin(a))} "
                          f"L {fmt(28 * math.cos(a))} {fmt(-66 + 28 * math.sin(a))}", stroke="#9bb7d4", width=1))
    items.append(circle(22, -20, 5, fill="#ff4d6d" if not running else "#3cc46b", stroke=INK, width=1.5))
    return items


def fan_blades():
    items = []
    for i in range(3):
        a = 120 * i
        items.append(path(blade_path(a), fill="#7ec8ff", stroke="#1d4f99", width=1.5))
    items.append(circle(0, 0, 6, fill="#ffd23f", stroke=INK, width=1.5))
    return drawing(items)


def blade_path(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)

    def p(x, y):
        return f"{fmt(x * c - y * s)} {fmt(x * s + y * c)}"
    return f"M {p(0, 0)} Q {p(-12, -10)} {p(-6, -24)} Q {p(4, -26)} {p(6, -14)} Q {p(6, -6)} {p(0, 0)} Z"


def cannon_items():
    """The confetti cannon on its wheels, its mouth up and to the right."""
    return [
        path("M -34 -22 L 20 -62 L 34 -44 L -20 -4 Z", fill="#9b5de5", stroke="#5a2e9c", width=3),
        path("M -22 -31 L 26 -58", stroke="#ffd23f", width=5),
        path("M -28 -14 L 30 -52", stroke="#ff4d6d", width=4),
        ellipse(27, -53, 9, 12, fill="#3b2a3f", stroke="#5a2e9c", width=2.5),
        circle(-22, -10, 14, fill="#ffd23f", stroke="#b07d00", width=3),
        circle(-22, -10, 4, fill="#b07d00"),
        circle(14, -10, 14, fill="#ffd23f", stroke="#b07d00", width=3),
        circle(14, -10, 4, fill="#b07d00"),
        path("M -34 -22 Q -46 -20 -44 -8", stroke="#5e3a1f", width=2.5),
        circle(-44, -6, 3, fill="#ff9f1c"),
    ]


def door_items(open_):
    x, y, w, h = DOOR
    if not open_:
        return [rect(x, y, w, h, r=3, fill="#ff9f1c", stroke="#b5651d", width=3),
                rect(x + 10, y + 12, w - 20, 70, r=3, fill="#ffb347", stroke="#b5651d", width=2),
                rect(x + 10, y + 96, w - 20, 84, r=3, fill="#ffb347", stroke="#b5651d", width=2),
                path(heart(x + w / 2, y + 46, 12), fill="#ff4d6d", stroke="#a4161a", width=1.5),
                circle(x + w - 14, y + 100, 5, fill="#ffd23f", stroke="#8a6d00", width=1.5)]
    return [rect(x, y, w, h, r=3, fill="#3b2a3f"),
            rect(x + 4, y + 4, w - 8, h - 4, fill=linear(0, y, 0, y + h, (0, "#5c4a70"), (1, "#2b2036"))),
            path(f"M {x} {y} L {x - 22} {y + 12} L {x - 22} {y + h + 6} L {x} {y + h} Z", fill="#ff9f1c",
                 stroke="#b5651d", width=3),
            circle(x - 16, y + 100, 4, fill="#ffd23f", stroke="#8a6d00", width=1.5)]


def switch_items(state):
    """The light switch: 0 up (on), 1 glowing to be pressed, 2 down (off)."""
    items = []
    if state == 1:
        items.append(circle(0, 0, 26, fill=radial(0, 0, 26, (0, "#fff3b0"), (1, "#fff3b000"))))
    items.append(rect(-9, -15, 18, 30, r=4, fill="#e9ecef", stroke=INK, width=2))
    if state == 2:
        items.append(rect(-6, 0, 12, 13, r=3, fill="#ff4d6d", stroke=INK, width=1.5))
    else:
        items.append(rect(-6, -13, 12, 13, r=3, fill="#3cc46b" if state == 0 else "#ffd23f", stroke=INK, width=1.5))
    return items


def banner_drawings():
    """The welcome banner over the door, decorated in four steps."""
    x0, y0 = BANNER_AT
    w = 200
    string = path(f"M {x0} {y0} Q {x0 + w / 2} {y0 + 30} {x0 + w} {y0}", stroke="#6c7a8f", width=2)

    def flag(i, n, col):
        u = (i + 0.5) / n
        x = x0 + w * u
        y = y0 + 30 * 2 * u * (1 - u)
        return polygon([(x - 10, y - 1), (x + 10, y - 1), (x, y + 22)], fill=col, stroke=INK, width=1.5)

    cols = ["#ff4d6d", "#ffd23f", "#3cc46b", "#3a86ff", "#c77dff", "#ff9f1c", "#ff4d6d", "#ffd23f"]
    step1 = [string] + [flag(i, 8, cols[i]) for i in range(0, 8, 2)]
    step2 = step1 + [flag(i, 8, cols[i]) for i in range(1, 8, 2)]
    stars = [polygon(star_points(x0 + 18 + 41 * i, y0 + 44 + (8 if i % 2 else 0), 9, 4), fill="#ffd23f",
                     stroke="#d99a00", width=1.5) for i in range(5)]
    step3 = step2 + stars
    hearts = [path(heart(x0 + 38 + 41 * i, y0 + 58, 7), fill="#ff6fa8", stroke="#c93a72", width=1.2) for i in range(4)]
    step4 = step3 + hearts
    return {"l2Banner1": drawing(step1), "l2Banner2": drawing(step2), "l2Banner3": drawing(step3),
            "l2Banner4": drawing(step4)}


def dark_drawings():
    x, y, w, h = DOOR
    wx, wy, _ = PLACE["wendo"]
    cx, cy = CANNON_AT
    party = [rect(0, 0, 800, 480, fill="#2b2d6e", alpha=0.18)]
    for i, (bx, by) in enumerate(((160, 380), (330, 420), (520, 380), (690, 430), (420, 250), (250, 300))):
        party.append(ellipse(bx, by, 46, 20, fill=BULBS[i % len(BULBS)], alpha=0.28))
    dark = [rect(0, 0, 800, 480, fill="#101433", alpha=0.62),
            path(f"M {x + 2} {y + h} L {x + w - 2} {y + h} L {x + w + 30} {y + h + 26} L {x - 30} {y + h + 26} Z",
                 fill="#fff3b0", alpha=0.35)]
    # Wendo is in: two round spotlights, on him and on the cannon.
    spots = (f"M 0 0 L 800 0 L 800 480 L 0 480 Z "
             f"M {wx - 70} {wy - 80} A 70 110 0 1 0 {wx + 70} {wy - 80} A 70 110 0 1 0 {wx - 70} {wy - 80} Z "
             f"M {cx - 70} {cy - 30} A 70 52 0 1 0 {cx + 70} {cy - 30} A 70 52 0 1 0 {cx - 70} {cy - 30} Z")
    spot = [path(spots, fill="#101433", alpha=0.55, evenodd=True)]
    return {"l2DarkParty": drawing(party), "l2DarkRoom": drawing(dark), "l2DarkSpots": drawing(spot)}


def knock_drawings():
    arcs = []
    for r in (14, 24):
        arcs.append(path(f"M {-r} {-r * 0.6} Q {-r * 1.3} 0 {-r} {r * 0.6}", stroke="#ff4d6d", width=3.5))
        arcs.append(path(f"M {r} {-r * 0.6} Q {r * 1.3} 0 {r} {r * 0.6}", stroke="#ff4d6d", width=3.5))
    fist = [circle(0, 0, 9, fill="#ffdcbf", stroke=INK, width=2),
            path("M -6 -3 L 6 -3 M -6 2 L 6 2", stroke="#d9926a", width=1.5)]
    return {"l2KnockArcs": drawing(arcs), "l2KnockFist": drawing(fist),
            "l2KnockStar": drawing(polygon(star_points(0, 0, 14, 6, n=8), fill="#ffd23f", stroke="#e07a00", width=2))}


# ------------------------------------------------------------------ bubbles and their pictures


bubble_drawing = hud.thought_bubble


def arrow(length=40, fill="#ff9f1c"):
    """A fat arrow pointing right, its tip at (length/2, 0)."""
    h = length / 2
    return drawing(path(f"M {fmt(-h)} -6 L {fmt(h - 14)} -6 L {fmt(h - 14)} -14 L {fmt(h)} 0 L {fmt(h - 14)} 14 "
                        f"L {fmt(h - 14)} 6 L {fmt(-h)} 6 Z", fill=fill, stroke=INK, width=2))


head_pic = hud.head_picture


def give(thing, key, s=1.0, r=0):
    """Bring this thing to me: the thing, an arrow, my head."""
    return [thing(-24, 2, s, r), ("drawing", "l2Arrow", 2, -2, 0.55, 0)] + head_pic(key, 30, -2, 0.3)


def pic(ref, kind="drawing"):
    return lambda x, y, s, r: (kind, ref, x, y, s, r)


def tap_on(things, x=16, y=18):
    """Tap here: a finger tapping, with its rings."""
    return things + [("drawing", hud.HINT_HAND, x, y, 0.5, -40), ("drawing", "l1TapRings", x - 4, y - 14, 0.7, -130)]


def group_pic():
    """The four friends' heads together, and an arrow to the table."""
    return hud.group_pictures(["ruffo", "oriko", "dalla", "pomsy"], -25, 0, s=0.3, dx=30, dy=28) + [
        ("drawing", "l2Arrow", 18, -2, 0.4, 0), ("drawing", "l2TableSmall", 40, 10, 0.66, 0)]


HINTS = {
    "H": ("pomsy", {
        "wantBall": give(pic("l2BallPic"), "pomsy"),
        "pickUs": group_pic(),
        "placeLights": [("drawing", "l2LightsPic", -20, 6, 1.25, 0), ("drawing", "l2Arrow", 6, -18, 0.5, -40),
                        ("drawing", "l2WallPic", 30, -14, 0.8, 0)],
        "placeDisco": [("drawing", "l2DiscoPic", -18, 22, 0.9, 0), ("drawing", "l2ArrowGreen", -18, -4, 0.5, -90),
                       ("drawing", "l2HookPic", -18, -30, 1.0, 0), ("drawing", "l2DiscoPic", 22, -8, 0.7, 0),
                       ("drawing", "l2HookPic", 22, -30, 1.0, 0)],
        "wantPen": give(pic("l2PenPic"), "pomsy", 1.1),
        "switchOffFan": tap_on([("drawing", "l2FanPic", -14, 34, 0.62, 0), ("drawing", "l2FanBlades", -14, -7, 0.62, 0),
                                ("drawing", "l2StopPic", -14, -7, 0.9, 0)]),
        "placeYellow": [("drawing", "l2YellowSmilePic", -22, 4, 0.6, -6), ("drawing", "l2Arrow", 4, -6, 0.5, -25),
                        ("drawing", "l2WallPic", 30, -12, 0.8, 0)],
        "wantScissor": give(pic("l2ScissorsPic"), "pomsy", 1.2),
        "clickMe": tap_on(head_pic("pomsy", -10, -2, 0.42), 22, 20),
        "wantFlower": give(pic("l2CardPic"), "pomsy", 0.55),
        "pickMe": [("symbol", "PomsyFigure", -30, 30, 0.3, 0), ("drawing", "l2Arrow", 2, -8, 0.55, -20),
                   ("drawing", "l2WallPic", 30, -14, 0.8, 0)],
        "dropFlower": [("drawing", "l2CardPic", -22, 4, 0.55, -6), ("drawing", "l2Arrow", 4, -6, 0.5, -25),
                       ("drawing", "l2WallPic", 30, -12, 0.8, 0)],
        "pickUs1": group_pic(),
    }),
    "M": ("dalla", {
        "wantBowl": [("drawing", "l2BowlPic", -24, 16, 0.7, 0), ("drawing", "l2Arrow", 2, -2, 0.5, 0),
                     ("drawing", "l2TableSmall", 30, 14, 0.8, 0)],
        "clickMe": tap_on(head_pic("dalla", -10, -4, 0.36), 24, 20),
    }),
    "J": ("ruffo", {
        "wantSpray": give(pic("l2SprayPic"), "ruffo", 0.7),
        "lightOff": tap_on([("drawing", "l2SwitchPic", -14, 0, 1.3, 0), ("drawing", "l2MoonPic", 20, -16, 0.8, 0)]),
    }),
    "A": ("oriko", {
        "wantSpray": give(pic("l2SprayPic"), "oriko", 0.7),
        "fanOn": tap_on([("drawing", "l2FanPic", -18, 34, 0.62, 0), ("drawing", "l2FanBlades", -18, -7, 0.62, 0),
                         ("drawing", "l2WindPic", 14, -14, 0.8, 0)]),
        "wantRemote": give(pic("l2RemotePic"), "oriko", 0.9),
    }),
    "K": ("wendo", {"clickMe": tap_on(head_pic("wendo", -10, -4, 0.36), 24, 20)}),
}

BUBBLES = {  # class, stop frame ("canAct"), element, where it stands at first
    "H": ("hintbubbletpmy2_753", 4, (371, 255)),
    "M": ("hintbubblelothercharacter2_762", 4, None),
    "J": ("hintbubblelothercharacter2copy2_768", 4, None),
    "A": ("hintbubblelothercharacter2copy_771", 4, None),
    "K": ("hintbubblelothercharacter2copy3_767", 3, None),
}
BUBBLE_OF = {"M": "dalla2", "J": "ruffo2", "A": "oriko2", "K": "wendo"}


def bubble_at(letter):
    """Where a bubble stands at first: above its thinker's head, with the tail at the head."""
    fixed_at = BUBBLES[letter][2]
    if fixed_at:
        return fixed_at
    place = BUBBLE_OF[letter]
    key = {"M": "dalla", "J": "ruffo", "A": "oriko", "K": "wendo"}[letter]
    x, y, s = PLACE[place]
    top = {"dalla": 198, "ruffo": 208, "oriko": 202, "wendo": 190}[key]
    return (round(x + 60, 1), round(y - top * s - 66, 1))


def hint_symbol(letter):
    return hud.hint_pictures_symbol(HINTS[letter][1])


def bubble_symbol(letter):
    """Frame 1 closed (nothing shows); played from frame 2 it pops open and stands on its stop frame,
    labelled "canAct". Frame actions: 1 stop; the stop frame: stop, call actHint<letter>."""
    _cls, stop, _at = BUBBLES[letter]
    grow = [{"frame": 1, "alpha": 0, "scale": 0.2, "tween": "linear"},
            {"frame": 2, "alpha": 1, "scale": 0.5, "tween": "out"}]
    if stop == 4:
        grow.append({"frame": 3, "alpha": 1, "scale": 0.85, "tween": "out"})
    grow.append({"frame": stop, "alpha": 1, "scale": 1})
    return symbol([
        layer("bubble", span(frames=[1, stop], drawing="l2Bubble", keys=grow)),
        layer("hint", span("hint", frames=[1, stop], symbol=f"L2Hint{letter}", keys=[dict(k) for k in grow])),
    ], frames=stop, labels={"canAct": stop})


def hint_hand_symbol():
    """Frame 1 shows nothing; frames 2 to 12 a bobbing hand whose fingertip points into one place
    (HAND)."""
    spans = [span(frames=f, symbol="L1HintHandBob", x=x, y=y, rotation=r) for f, ((x, y, r), _) in sorted(HAND.items())]
    return symbol([layer("hand", *spans)], frames=12)


# ------------------------------------------------------------------ the characters' poses

# Each placement's labels, in frame order (frame 1 is where the scene finds it); the pose clips
# under them are named by CLASS_OF or L2<Key><Label>. "blank" is the last frame, empty.
MOODS = ["watch", "tense", "sobbing"]
MOODS1 = ["normal1", "watch1", "tense1", "sobbing1"]
LABELS = {
    "pomsy1": ["normal", *MOODS, "ballAnim", "pullAnim", "laugh", "lookFriends", "helloAnim", "blank"],
    "pomsy2": ["normal", *MOODS, "thumbsUpAnim", "penAnim", "shockAnim", "helpDiag", "countAnim", "cutAnim",
               "spreadAnim", "normal1", "tense1", "sobbing1", "blank"],
    "pomsy3": ["normal", *MOODS, "seeDiag", "normal2", "thankAnim", "normal1", "tense1", "sobbing1", "clap", "blank"],
    "pomsy4": ["normal", *MOODS, "lookDalla", "sad", "comediag", "happyAnim", "lookWendo", "endLaugh", "blank"],
    "ruffo1": ["normal", *MOODS, "comeAnim", "fingerPointAnim", "hiAnim", "blank"],
    "ruffo2": ["normal", *MOODS, "sprayAnim", "niceDiag", "clap", "blank"],
    "ruffo3": ["normal", *MOODS, "lookDalla", "sad", "happyAnim", "lookWendo", "laugh", "blank"],
    "oriko1": ["normal", *MOODS, "comeAnim", "headTouchAnim", "hiAnim", "blank"],
    "oriko2": ["normal", *MOODS, "sprayAnim", "thinkAnim", *MOODS1, "niceDiag", "clap", "blank"],
    "oriko3": ["normal", *MOODS, "lookDalla", "sad", "remoteAnim", "happyAnim", "lookWendo", "laugh", "blank"],
    "dalla1": ["normal", *MOODS, "comeAnim", "laugh", "hiAnim", "blank"],
    "dalla2": ["normal", *MOODS, "flowerAnim", "blank"],
    "dalla3": ["normal", *MOODS, "niceDiag", "clap", "blank"],
    "dalla4": ["normal", *MOODS, "wishDiag", "sad", "happyAnim", "laugh", "blank"],
    "wendo": ["normal", *MOODS, "comeAnim", "laugh", "thanksAnim", "blank"],
}

# The placements' own classes (each stops on its frame 1; the scene moves them by label).
HOLDER_CLASS = {
    "pomsy1": "Mc_Baby_step2sit_711",  # frame 1: stop; children take no pointer input
}

# The pose clips the scene's code knows by class: (key, label) -> class. A pose that plays in
# several placements is one clip; where a placement needs its own, the key is (placement, label).
CLASS_OF = {
    ("pomsy", "ballAnim"): "Babyputting_ball_721",        # 13: stop, holder to "pullAnim"
    ("pomsy", "pullAnim"): "Babypulling_rope_723",        # 1: key "pull". 4: call callEveyone. 5: key "ball".
                                                          # 13: call ballDone1. 18: stop, call ballDone
    ("pomsy", "helloAnim"): "Baby_step2d1_725",           # 9: loopCntH + 1; at 4: stop, 0, call pomsyHelloDone
    ("pomsy", "thumbsUpAnim"): "Babythumbsup_644",        # 4: key "gWork". 18: stop, call thumbShown
    ("pomsy", "penAnim"): "Babymakingsmiley_645",         # 15: call askForFan. 22: gotoAndPlay "fr_loop".
                                                          # 34: stop, call penDone ("fr_loop" 16, "fr_cnt" 23)
    ("pomsy", "shockAnim"): "Babyshoking_640",            # 11: loopCntH + 1; at 3: stop, 0, call shockDone
    ("pomsy", "helpDiag"): "Babystep2d3_655",             # 4: key "talk". 30: key "stopTalk". 32: stop, call startHelp
    ("pomsy", "countAnim"): "Babystep2d4_656",            # 3: txtMc to frame ballCount. 6: key "fr_" + ballCount.
                                                          # 20: stop, call checkNum
    ("pomsy", "cutAnim"): "Babycutting_paper_658",        # 20: stop SOUND_CUT. 23: stop, call cutDone
    ("pomsy", "spreadAnim"): "Babypapertrow_662",         # 14: stop, call spreadDone
    ("pomsy", "seeDiag"): "Babystep2d5_670",              # 5: key "talk". 20: key "stopTalk". 23: stop, call seeDiagDone
    ("pomsy", "thankAnim"): "Babystep2d6_671",            # 5: key "thanks". 18: stop, call pomsyThankDone
    ("pomsy", "comediag"): "Babythumb_clap_673",          # 4: key "chutki". 7: key "talk". 28: key "stopTalk".
                                                          # 30: stop, call comeOnDiagDone
    ("pomsy", "happyAnim"): "Babystep2d7_674",            # 9: loopCntH + 1; at 4: stop, 0, call happyDone
    ("pomsy", "clap"): "Babyclap_643",                    # hand shows pomsyHand on 1, 5, 9. Loops
    ("pomsy", "normal2"): "Babyhappysit_718",             # hand shows pomsyHand on 1, 7, 13. Loops
    ("pomsy", "laugh"): "Babylaughcopy_636",              # hand shows pomsyHand on 1, 3, 5. Loops
    ("oriko1", "comeAnim"): "Mc_oriko_in_698",            # 5: stop, holder to "normal"
    ("oriko", "hiAnim"): "Japni_step_2d1_699",            # 9: loopCntA + 1; at 2: stop, 0, call hiDone
    ("oriko", "thinkAnim"): "Japni_step2d2_585",          # 25: stop, call turnOnFan
    ("oriko", "sprayAnim"): "Japni_step2spraycopy_583",   # 2: sprayCnt + 1; key "spray" while <= 3, else "spray1". Loops
    ("oriko", "niceDiag"): "Japni_nice_586",              # 9: loopCntA + 1; at 4: stop, 0, call niceDone
    ("oriko", "remoteAnim"): "Japni_remoteon_588",        # 8: key "light". 12: darkPatchMc to 2. 19: stop, call remoteDone
    ("oriko", "clap"): "Japni_clapcopy2_696",             # hand shows orikoHand on 1, 3, 5. Loops
    ("ruffo", "sprayAnim"): "Mc_Ulbrostep2spray_554",     # 2: sprayCnt1 + 1; key "spray" while <= 3; above,
                                                          # "spray1" only while sprayFlag. Loops
    ("ruffo", "laugh"): "Mc_Ulbrolaughcopy_541",          # hand shows ruffoHand on 1, 3, 5. Loops
    ("ruffo", "tense"): "Mc_Ulbrotensecopy_543",          # hand shows ruffoHand on 1, 6, 11. Loops
    ("dalla", "wishDiag"): "teffastep2d2_629",            # 53: stop, call wishDiagDone
    ("wendo", "comeAnim"): "wendo_in_709",                # 5: stop, call wendoCame
    ("wendo", "thanksAnim"): "wendostep2d1_710",          # 5: key "kWow". 21: stop, call wendoThankDone
    ("wendo", "laugh"): "wendoclapcopy_708",              # hand shows wendoHand on 1, 5, 9. Loops
    ("wendo", "sobbing"): "wendosobcopy_707",             # hand shows wendoHand on 1, 6, 11. Loops
}
# The pose clips whose class shows the character's hand: they hold a child "hand" at the right hand.
HAND_CLIPS = {"Babyclap_643", "Babyhappysit_718", "Babylaughcopy_636", "Japni_clapcopy2_696", "Mc_Ulbrolaughcopy_541",
              "Mc_Ulbrotensecopy_543", "wendoclapcopy_708", "wendosobcopy_707"}

# Each figure's tap area in its own coordinates. Behind the table it ends at the table's top.
HIT_FIGURE = {
    "pomsy": (-46, -178, 92, 170),
    "wendo": (-50, -200, 100, 196),
    "ruffo": (-50, -212, 100, 206),
    "oriko": (-54, -206, 108, 200),
    "dalla": (-76, -200, 152, 194),
}
HIT_NAME = {"pomsy": "hHit", "wendo": "kHit", "ruffo": "jHit", "oriko": "aHit", "dalla": "mHit"}


# Placements the scene never lets take taps (set-up switches them off and nothing switches them on):
# they carry no tap area.
NO_TAP = {"ruffo1", "oriko1", "dalla1", "pomsy3", "wendo"}


def key_of(place):
    return "".join(c for c in place if c.isalpha())


def tap_area(place):
    key = key_of(place)
    x, y, w, h = HIT_FIGURE[key]
    px, py, s = PLACE[place]
    if py + (y + h) * s > TABLE_TOP and py < TABLE_TOP + 60 and key != "pomsy" and place not in ("ruffo3",):
        # Standing behind the table: only what shows above it takes taps.
        h = (TABLE_TOP - py) / s - y
    if place == "pomsy2":
        return ("hit", (x, y, w, h))
    return (HIT_NAME[key], (x, y, w, h))


def pose_name(place, label):
    key = key_of(place)
    if (place, label) in CLASS_OF:
        return CLASS_OF[(place, label)]
    if (key, label) in CLASS_OF:
        return CLASS_OF[(key, label)]
    return f"L2{key.capitalize()}{label[0].upper()}{label[1:]}"


def look(d, n=40, face=None):
    return Pose(n, breathe(n, lean=3 * d, tilt=9 * d), with_blink(n, face or ("faceLookR" if d > 0 else "faceLookL")))


def holding(key, n, ref, first=1, last=None, dy=0.0, s=1.0, arms=None, keys=None, faces=None, extras=()):
    """A pose with both hands in front holding a picture against the chest."""
    last = last or n
    c = clap_angle(key) * 0.8 if arms is None else arms
    rig_ = RIGS[key]
    y = rig_["pivots"]["R"][1] + rig_["reach"] * 0.75 + dy
    base = [(1, dict(armL=-c, armR=-c))] + list(keys or breathe(n, arms=-c))
    return Pose(n, base, faces or with_blink(n), [Extra(ref, first, last, "torso", [(first, 0, y, s, 1)])] + list(extras))


def held_up(key, n, ref, faces, s=1.0):
    """Holding a picture up high with both hands, bobbing with pride."""
    reach = RIGS[key]["reach"]
    return Pose(n, [(1, dict(armL=150, armR=150, bob=0)), (n // 2, dict(bob=-5)), (n, dict(bob=0))], faces,
                [Extra(ref, 1, n, "torso", [(1, 0, RIGS[key]["pivots"]["R"][1] - reach * 0.95, s, 1)])])


def jump(n=12, hi=-14, arms=(140, 165), faces=None):
    a, b = arms
    return Pose(n, [(1, dict(bob=0, armL=a, armR=a)), (n // 3, dict(bob=hi, armL=b, armR=b)),
                    (2 * n // 3, dict(bob=0, armL=a, armR=a)), (n, dict(bob=0, armL=a, armR=a))],
                faces or [(1, n, "faceLaugh")])


def sad(n=30):
    return Pose(n, [(1, dict(hy=4, tilt=-6, armL=4, armR=4)), (n // 2, dict(hy=6, tilt=6, bob=1)),
                    (n, dict(hy=4, tilt=-6, bob=0))], [(1, n, "faceSad")])


def walk_in(n, from_dx, from_bob=0.0, hold=0):
    """Walking in from the side: a bob at each step, then standing (and holding for `hold` frames)."""
    keys = []
    for f in range(1, n + 1):
        u = (f - 1) / max(1, n - 1)
        keys.append((f, dict(dx=from_dx * (1 - u), bob=from_bob * (1 - u) + (-5 if f % 2 == 0 and f < n else 0),
                             armL=20 if f % 2 else -10, armR=-10 if f % 2 else 20)))
    if hold:
        keys.append((n + hold, dict(dx=0, bob=0, armL=6, armR=6)))
    total = n + hold
    return Pose(total, keys, [(1, total, "faceHappy")])


def loop_wave(n, side="R", up=150, swing=20):
    arm = "armR" if side == "R" else "armL"
    return [(1, {arm: up}), (n // 4 + 1, {arm: up + swing / 2}), (n // 2 + 1, {arm: up - swing / 2}),
            (3 * n // 4 + 1, {arm: up + swing / 2}), (n, {arm: up})]


def spray_pose(key, n=12):
    """Holding a spray can up and spraying party string, on every pass."""
    reach = RIGS[key]["reach"]
    return Pose(n, [(1, dict(armR=140, lean=-2)), (3, dict(armR=150, bob=-2)), (7, dict(armR=136, bob=0)), (n, dict(armR=140))],
                [(1, 2, "faceHappy"), (3, 8, "faceLaugh"), (9, n, "faceHappy")],
                [Extra("l2SprayHeld", 1, n, "armR", [(1, 0, reach + 2, 0.9, 1)], upright=True),
                 Extra("l2SprayString", 2, 8, "armR", [(2, 0, reach + 2, 0.8, 1), (8, 0, reach + 2, 1.3, 0.4)], upright=True),
                 Extra("l2SprayString2", 4, 10, "armR", [(4, 0, reach + 2, 0.8, 1), (10, 0, reach + 2, 1.3, 0.4)], upright=True)])


def clap_pose(key, n=12):
    """Clapping and laughing, the hands meeting every fourth frame (long enough for the hand frames
    its class shows)."""
    c = clap_angle(key)
    spark_y = RIGS[key]["pivots"]["R"][1] + RIGS[key]["reach"] * 0.8
    keys, sparks = [], []
    for f in range(1, n + 1, 2):
        meet = (f // 2) % 2 == 1
        keys.append((f, dict(armL=-c * (1.0 if meet else 0.45), armR=-c * (1.0 if meet else 0.45), bob=-3 if meet else 0)))
        if meet and f + 1 <= n:
            sparks.append(Extra("clapSpark", f, f + 1, "torso", [(f, 0, spark_y, 0.7, 1), (f + 1, 0, spark_y, 1.0, 0.6)]))
    keys.append((n, dict(armL=-c * 0.7, armR=-c * 0.7, bob=-1)))
    return Pose(n, keys, [(1, n, "faceLaugh")], sparks)


def tense_pose(key, n=12):
    """Worried: a tremble with the hands held in, the sweat drop of the tense face."""
    c = clap_angle(key)
    keys = [(f, dict(dx=-2.5 if (f // 2) % 2 == 0 else 2.5, armL=-c * 0.5, armR=-c * 0.5)) for f in range(1, n, 2)]
    keys.append((n, dict(dx=0)))
    return Pose(n, keys, [(1, n, "faceTense")])


def with_can(key, pose):
    """The same pose with the spray can in the right hand (Oriko waiting for the fan)."""
    reach = RIGS[key]["reach"]
    pose.extras.append(Extra("l2SprayHeld", 1, pose.frames, "armR", [(1, 0, reach + 2, 0.9, 1)], upright=True))
    return pose


def pomsy_poses():
    key = "pomsy"
    reach = RIGS[key]["reach"]
    card = "l2CardHeld"
    p = rig.everyday_poses(key, {"lookFriends": 1, "lookDalla": 1, "lookWendo": 1})
    p["clap"] = clap_pose(key)
    cx, cy = CANNON_AT
    # The cannon she loads and fires stands where the scene's cannon stands.
    cannon = fixed("l2Cannon", 1, 13, "pomsy1", cx, cy)
    lx, ly = local("pomsy1", cx + 27, cy - 53)  # the cannon's mouth, in her coordinates
    p.update({
        # She lifts the ball into the cannon.
        "ballAnim": Pose(13, [(1, dict(armL=-30, armR=-30)), (5, dict(armL=110, armR=-10, lean=-8)),
                              (10, dict(armL=125, lean=-10)), (13, dict(armL=20, armR=10, lean=0))],
                         [(1, 13, "faceHappy")],
                         [cannon, Extra("l2BallSmall", 1, 8, "handL", [(1, 0, 12, 1.7, 1), (8, 0, 12, 1.7, 1)], upright=True),
                          Extra("l2BallSmall", 9, 13, "none", [(9, lx, ly + 4, 1.6, 1), (13, lx, ly + 12, 1.2, 0)])]),
        # She pulls the cannon's string: bang, the ball flies up and confetti rains.
        "pullAnim": Pose(18, [(1, dict(armL=60, lean=-6)), (3, dict(armL=30, lean=4, bob=2)), (5, dict(armL=40, lean=0)),
                              (8, dict(armL=150, armR=150, bob=-10)), (12, dict(bob=0)), (15, dict(bob=-8)),
                              (18, dict(armL=140, armR=140, bob=0))],
                         [(1, 4, "faceHappy"), (5, 7, "faceSurprise"), (8, 18, "faceLaugh")],
                         [fixed("l2Cannon", 1, 18, "pomsy1", cx, cy),
                          fixed("l2CannonString", 1, 4, "pomsy1", cx - 44, cy - 6),
                          Extra("l2Bang", 5, 8, "none", [(5, lx + 6, ly - 8, 0.6, 1), (8, lx + 14, ly - 16, 1.4, 0)]),
                          Extra("l2BallSmall", 5, 12, "none", [(5, lx, ly, 1.6, 1), (12, lx + 120, ly - 260, 2.0, 0.2)])]
                         + [Extra(c, 6, 18, "none", [(6, lx, ly, 1.4, 1),
                                                     (11, lx + 34 * (i - 2.5), ly - 110 - 18 * (i % 3), 2.2, 1),
                                                     (18, lx + 44 * (i - 2.5), ly - 30 - 10 * (i % 2), 2.0, 0.5)])
                            for i, c in enumerate(["confettiRed", "confettiYellow", "confettiBlue", "confettiGreen",
                                                   "confettiRed", "confettiYellow"])]),
        # "Hi!": waving to her friends (loops).
        "helloAnim": Pose(12, loop_wave(12), faces_around(12, talk(2, 10), after="faceLaugh")),
        # "Good work!": both thumbs up.
        "thumbsUpAnim": Pose(18, [(1, dict(armL=10, armR=10)), (4, dict(armL=120, armR=120, bob=-4)), (10, dict(bob=0)),
                                  (18, dict(armL=120, armR=120))],
                             faces_around(18, talk(4, 14), after="faceLaugh"),
                             [Extra("thumbUp", 4, 18, "armR", [(4, 0, reach + 6, 0.9, 1)], upright=True),
                              Extra("thumbUpL", 4, 18, "armL", [(4, 0, reach + 6, 0.9, 1)], upright=True)]),
        # Drawing a smiley on the yellow paper at the table; the drawing goes on from "fr_loop" until
        # the fan has blown, then ends on "fr_cnt" with the smiley finished.
        "penAnim": Pose(34, [(1, dict(armR=-20, armL=-40, tilt=10, hy=3)), (8, dict(armR=-55)), (12, dict(armR=-35)),
                             (16, dict(armR=-55)), (19, dict(armR=-35)), (22, dict(armR=-55)), (26, dict(armR=-35)),
                             (30, dict(armR=-55)), (34, dict(armR=40, tilt=0, hy=0))],
                        [(1, 22, "faceLookUp"), (23, 34, "faceLaugh")],
                        [fixed("l2TableOnly", 1, 34, "pomsy2"),
                         Extra("l2YellowPlain", 1, 22, "torso", [(1, 0, -40, 0.8, 1)]),
                         Extra("l2SmileHalf", 16, 22, "torso", [(16, 0, -40, 0.8, 1)]),
                         Extra("l2YellowSmile", 23, 34, "torso", [(23, 0, -40, 0.8, 1)]),
                         Extra("l2PenHeld", 1, 34, "handR", [(1, 0, 0, 1, 1)], upright=True)]),
        # Oh no! The papers fly: hands up to her cheeks (loops, counted).
        "shockAnim": Pose(14, [(1, dict(armL=-100, armR=-100, dx=-2)), (4, dict(dx=2, bob=-3)), (7, dict(dx=-2, bob=0)),
                               (10, dict(dx=2, bob=-3)), (14, dict(dx=0, bob=0))],
                          [(1, 14, "faceSurprise")],
                          [Extra("l2ShockMarks", 1, 14, "head", [(1, 0, -186, 1, 1), (7, 0, -190, 1.1, 1), (14, 0, -186, 1, 1)])]),
        # "Help me pick them up!": arms open, talking.
        "helpDiag": Pose(32, [(1, dict(armL=10, armR=10)), (6, dict(armL=80, armR=80)), (14, dict(armL=95, armR=95)),
                              (22, dict(armL=80, armR=80)), (32, dict(armL=60, armR=60))],
                         faces_around(32, talk(4, 29))),
        # Counting the pieces: one finger up and the number over her head.
        "countAnim": Pose(20, [(1, dict(armR=20)), (4, dict(armR=150, bob=-4)), (10, dict(bob=0)), (20, dict(armR=140))],
                          [(1, 5, "faceHappy"), (6, 11, "faceTalk"), (12, 20, "faceLaugh")]),
        # Cutting shapes out of the gathered paper at the table.
        "cutAnim": Pose(23, [(1, dict(armL=-40, armR=-30, tilt=8)), (4, dict(armR=-50)), (7, dict(armR=-30)),
                             (10, dict(armR=-50)), (13, dict(armR=-30)), (16, dict(armR=-50)), (20, dict(armR=-30)),
                             (23, dict(armL=10, armR=10, tilt=0))],
                        [(1, 20, "faceLookR"), (21, 23, "faceLaugh")],
                        [fixed("l2TableOnly", 1, 23, "pomsy2"),
                         Extra("l2OrangePile7", 1, 19, "torso", [(1, 0, -40, 1.2, 1)]),
                         Extra("l2OrangeCut", 20, 23, "torso", [(20, 0, -40, 1.2, 1)]),
                         Extra("l2ScissorsHeld", 1, 20, "handR", [(1, 0, 0, 1, 1), (4, 0, 0, 0.8, 1), (7, 0, 0, 1, 1),
                                                                  (10, 0, 0, 0.8, 1), (13, 0, 0, 1, 1), (16, 0, 0, 0.8, 1),
                                                                  (20, 0, 0, 1, 1)], upright=True)]),
        # Throwing the cut-out shapes up into the air.
        "spreadAnim": Pose(14, [(1, dict(armL=-30, armR=-30)), (4, dict(armL=-10, armR=-10, bob=4)),
                                (7, dict(armL=165, armR=165, bob=-12)), (14, dict(armL=150, armR=150, bob=0))],
                           [(1, 6, "faceHappy"), (7, 14, "faceLaugh")],
                           [fixed("l2TableOnly", 1, 14, "pomsy2")]
                           + [Extra(f"l2Piece{i % 4}", 7, 14, "none", [(7, 0, -150, 0.8, 1), (14, (i - 3) * 40, -260 - (i % 3) * 30,
                                                                                          1.4, 0.6)])
                              for i in range(7)]),
        # Showing the flower card: held up high, talking.
        "seeDiag": held_up(key, 23, card, faces_around(23, talk(5, 20), after="faceLaugh")),
        "normal2": held_up(key, 18, card, [(1, 18, "faceLaugh")]),
        # "Thank you!": a little bow, the card in her hands.
        "thankAnim": holding(key, 18, card, keys=[(1, dict(hy=0, lean=0)), (5, dict(hy=6, lean=6)), (12, dict(hy=6, lean=6)),
                                                  (18, dict(hy=0, lean=0))],
                             faces=faces_around(18, talk(5, 15), after="faceLaugh")),
        # With the card in her hands: calm, worried, crying.
        "normal1": holding(key, 40, card),
        "tense1": holding(key, 8, card, keys=[(1, dict(dx=-2.5)), (3, dict(dx=2.5)), (5, dict(dx=-2.5)), (7, dict(dx=2.5)),
                                              (8, dict(dx=0))], faces=[(1, 8, "faceTense")]),
        "sobbing1": holding(key, 24, card, keys=[(1, dict(tilt=-4)), (6, dict(tilt=4, bob=-2)), (12, dict(tilt=-4, bob=0)),
                                                 (18, dict(tilt=4, bob=-2)), (24, dict(tilt=-4, bob=0))],
                            faces=[(1, 24, "faceSad")], extras=rig.tear_extras(24, key)),
        "sad": sad(),
        # "Come on, let us get ready!": a snap of the fingers, then talking.
        "comediag": Pose(30, [(1, dict(armR=10)), (3, dict(armR=120)), (4, dict(armR=135)), (7, dict(armR=60, armL=60)),
                              (16, dict(armR=80, armL=70)), (24, dict(armR=60, armL=80)), (30, dict(armR=30, armL=30))],
                         [(1, 3, "faceHappy"), (4, 6, "faceLaugh")] + talk(7, 28) + [(29, 30, "faceHappy")],
                         [Extra("l2Snap", 4, 6, "handR", [(4, 0, 0, 0.8, 1), (6, 0, 0, 1.4, 0)], upright=True)]),
        # Jumping for joy with Wendo (loops, counted).
        "happyAnim": jump(12),
        "endLaugh": Pose(12, [(1, dict(bob=0, armL=150, armR=150)), (4, dict(bob=-14, armL=168, armR=168)),
                              (7, dict(bob=0, armL=150, armR=150)), (10, dict(bob=-14, armL=168, armR=168)),
                              (12, dict(bob=0, armL=150, armR=150))],
                         [(1, 12, "faceLaugh")], confetti(12, -220, 80)),
        # Carried: arms up, swinging happily (frame 1), and the same with her flower card (frame 2).
        "drag": Pose(20, [(1, dict(bob=88, lean=-8, armL=155, armR=155)), (10, dict(lean=8)), (20, dict(lean=-8))],
                     [(1, 20, "faceLaugh")]),
        "dragCard": Pose(20, [(1, dict(bob=88, lean=-8, armL=150, armR=150)), (10, dict(lean=8)), (20, dict(lean=-8))],
                         [(1, 20, "faceLaugh")],
                         [Extra(card, 1, 20, "torso", [(1, 0, RIGS[key]["pivots"]["R"][1] - reach * 0.95, 1, 1)])]),
    })
    return p


def friend_poses(key):
    reach = RIGS[key]["reach"]
    clap = clap_angle(key)
    p = rig.everyday_poses(key, {"lookDalla": 1, "lookWendo": 1, "lookPomsy": -1})
    p["clap"] = clap_pose(key)
    if key == "ruffo":
        p["tense"] = tense_pose(key)
    if key == "dalla":
        p["lookDalla"] = look(1)
    p.update({
        # In through the door on the right, then standing for the photo.
        "comeAnim": walk_in(5, 180, hold=0 if key == "oriko" else 40),
        "hiAnim": Pose(12, loop_wave(12), faces_around(12, talk(2, 10), after="faceLaugh")),
        "sad": sad(),
        "happyAnim": jump(12),
        # Everyone admires the card: clapping and "Nice!" (loops).
        "niceDiag": Pose(12, [(1, dict(armL=-clap * 0.45, armR=-clap * 0.45)), (3, dict(armL=-clap, armR=-clap, bob=-3)),
                              (6, dict(armL=-clap * 0.45, armR=-clap * 0.45, bob=0)), (9, dict(armL=-clap, armR=-clap, bob=-3)),
                              (12, dict(armL=-clap * 0.45, armR=-clap * 0.45, bob=0))],
                         [(1, 2, "faceLaugh"), (3, 8, "faceTalk"), (9, 12, "faceLaugh")]),
        "sprayAnim": spray_pose(key),
    })
    if key == "oriko":
        p.update({
            "headTouchAnim": Pose(16, [(1, dict(armR=10)), (4, dict(armR=168, tilt=-6)), (10, dict(armR=172, tilt=4)),
                                       (16, dict(armR=168, tilt=-6))], [(1, 3, "faceHappy"), (4, 16, "faceLaugh")]),
            # Thinking of the fan: a hand at his chin and thought dots (then his bubble asks for it).
            "thinkAnim": with_can(key, Pose(25, [(1, dict(armL=-118, tilt=8)), (12, dict(tilt=11, bob=-1.5)), (25, dict(tilt=8, bob=0))],
                                            [(1, 25, "faceLookUp")],
                                            [Extra("l1ThinkDot", 4, 25, "head", [(4, -52, -200, 1.0, 1), (25, -52, -200, 1.2, 1)]),
                                             Extra("l1ThinkDot", 10, 25, "head", [(10, -70, -224, 1.5, 1), (25, -70, -224, 1.7, 1)]),
                                             Extra("l1ThinkDot", 16, 25, "head", [(16, -96, -256, 2.1, 1), (25, -96, -256, 2.4, 1)])])),
            # Working the remote: it points at the room and blinks.
            "remoteAnim": Pose(19, [(1, dict(armR=10)), (5, dict(armR=95, lean=-3)), (19, dict(armR=95, lean=-3))],
                               [(1, 7, "faceHappy"), (8, 19, "faceLaugh")],
                               [Extra("l2RemoteHeld", 1, 19, "handR", [(1, 0, 0, 1, 1)], upright=True),
                                Extra("l2RemoteBeam", 8, 14, "handR", [(8, 14, -24, 0.5, 1), (14, 30, -40, 1.3, 0.2)], upright=True)]),
        })
        for mood in ("normal", "watch", "tense", "sobbing"):
            p[mood + "1"] = with_can(key, rig.everyday_poses(key, {})[mood])
    if key == "ruffo":
        p["fingerPointAnim"] = Pose(16, [(1, dict(armR=10)), (4, dict(armR=118, lean=-2)), (9, dict(armR=124)),
                                         (16, dict(armR=118))], [(1, 3, "faceHappy"), (4, 16, "faceLaugh")])
    if key == "dalla":
        bx, by = BOWL_AT
        p["flowerAnim"] = Pose(24, [(1, dict(armR=10, armL=10)), (6, dict(armR=-40, lean=4, hy=3)), (12, dict(armR=-30)),
                                    (18, dict(armR=-40)), (24, dict(armR=10, lean=0, hy=0))],
                               [(1, 24, "faceLaugh")],
                               [fixed("l2FlowerBowl", 1, 24, "dalla2", bx, by)])
        # Her wish: hands together, eyes up, and a long "I wish ..." (53 frames).
        p["wishDiag"] = Pose(53, [(1, dict(armL=-clap, armR=-clap, tilt=0)), (8, dict(tilt=8)), (30, dict(tilt=-6)),
                                  (53, dict(tilt=0))],
                             [(1, 2, "faceLookUp")] + talk(3, 50) + [(51, 53, "faceLookUp")],
                             [Extra("l2WishStar", 6, 53, "head", [(6, 56, -200, 0.6, 1), (30, 64, -214, 1.0, 1),
                                                                  (53, 56, -200, 0.8, 1)])])
    del reach
    return p


def wendo_poses():
    key = "wendo"
    p = rig.everyday_poses(key, {})
    dx, dy, dw, dh = DOOR
    wx, wy, s = PLACE["wendo"]
    p.update({
        # In through the door: from the doorway (higher up and smaller) to his place.
        "comeAnim": walk_in(5, (dx + dw / 2 - wx) / s, from_bob=(dy + dh - wy) / s),
        # Clapping and laughing with everyone.
        "laugh": clap_pose(key),
        # "Wow! Thank you, friends!"
        "thanksAnim": Pose(21, [(1, dict(armL=20, armR=20)), (5, dict(armL=130, armR=130, bob=-6)), (10, dict(bob=0)),
                                (15, dict(armL=110, armR=110, bob=-4)), (21, dict(armL=120, armR=120, bob=0))],
                           [(1, 4, "faceHappy"), (5, 10, "faceSurprise")] + talk(11, 19) + [(20, 21, "faceLaugh")]),
    })
    return p


def hand_layer(key, pose):
    """The child "hand" of a pose clip that shows the character's hand: riding on the right hand,
    frame 1 bare and frame 2 wearing the friendship band."""
    n = pose.frames
    return layer("hand", rig.keyed_span("hand", 1, n, pose.key_frames(1, n),
                                        lambda f: rig.part_transform(key, "handR", pose.at(f)), "symbol", "L2Hand"))


def count_layer(pose_sym):
    """The number Pomsy counts, over her head: the child txtMc shows 1 to 7 by frame."""
    pose_sym["layers"].append(layer("number", span("txtMc", frames=[1, 20], symbol="L2CountNumber", x=34, y=-230)))


def holder_symbol(place, poses):
    labels = LABELS[place]
    key = key_of(place)
    inner = "innerPomsy" if key == "pomsy" else f"inner{key.capitalize()}"
    spans = []
    for i, label in enumerate(labels, start=1):
        if label == "blank":
            continue
        name = "ballAnim" if (place, label) == ("pomsy1", "ballAnim") else inner
        spans.append(span(name, frames=i, symbol=pose_name(place, label)))
    layers = [layer("pose", *spans)]
    if place in NO_TAP:
        return symbol(layers, frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})
    hit, (x, y, w, h) = tap_area(place)
    last = len(labels) - 1
    layers.append(layer("tap", span(hit, frames=[1, last], symbol="L1HitArea", x=round(x + w / 2, 2), y=round(y + h / 2, 2),
                                    scale_x=round(w / 100, 4), scale_y=round(h / 100, 4), mouse_children=False)))
    return symbol(layers, frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})


def pose_symbols():
    sets = {"pomsy": pomsy_poses(), "ruffo": friend_poses("ruffo"), "oriko": friend_poses("oriko"),
            "dalla": friend_poses("dalla"), "wendo": wendo_poses()}
    out = {}
    for place, labels in LABELS.items():
        key = key_of(place)
        for label in labels:
            if label == "blank":
                continue
            name = pose_name(place, label)
            if name in out:
                continue
            if label not in sets[key]:
                raise SystemExit(f"{place}: no pose for {label}")
            pose = sets[key][label]
            sym = rig.pose_symbol(key, pose)
            if name in HAND_CLIPS:
                sym["layers"].append(hand_layer(key, pose))
            if name == "Babystep2d4_656":
                count_layer(sym)
            if name == "Babymakingsmiley_645":
                sym["labels"] = {"fr_loop": 16, "fr_cnt": 23}
            out[name] = sym
        out[HOLDER_CLASS.get(place, f"L2{place.capitalize()}_Quillaby")] = holder_symbol(place, sets[key])
    # Pomsy carried: frame 1 as she is, frame 2 with her flower card.
    out["L2PomsyDragPlain"] = rig.pose_symbol("pomsy", sets["pomsy"]["drag"])
    out["L2PomsyDragCard"] = rig.pose_symbol("pomsy", sets["pomsy"]["dragCard"])
    return out


def holder_of(place):
    return HOLDER_CLASS.get(place, f"L2{place.capitalize()}_Quillaby")


# ------------------------------------------------------------------ drawings


def prop_drawings():
    d = {
        "l2Ball": drawing(ball_items()),
        "l2BallSmall": drawing(ball_items(10)),
        "l2SprayCan": drawing(spray_items()),
        "l2SprayHeld": drawing([dict(it) for it in spray_items()]),
        # Party string out of the can's nozzle (the can's foot is the origin).
        "l2SprayString": drawing(path("M 4 -62 Q 16 -72 10 -82 Q 2 -92 14 -102", stroke="#ff4d6d", width=4),
                                 path("M 8 -62 Q 24 -68 20 -82", stroke="#ffd23f", width=4)),
        "l2SprayString2": drawing(path("M 2 -62 Q -10 -72 -4 -82 Q 4 -92 -8 -102", stroke="#3cc46b", width=4),
                                  path("M -2 -62 Q -16 -68 -12 -82", stroke="#c77dff", width=4)),
        "l2FlowerBowl": drawing(bowl_items()),
        "l2LightsBox": drawing(lights_box_items()),
        "l2Lights": drawing(lights_garland(-70, -8, 140, sag=14, n=6)),
        "l2DiscoBall": drawing(disco_items()),
        "l2DiscoHanging": drawing(path(f"M 0 {ROD_Y + 22 - SLOTS[0][1]} L 0 -16", stroke="#6c7a8f", width=2), disco_items(18)),
        "l2Pen": drawing(pen_items()),
        "l2PenHeld": drawing(path("M -4 4 L 14 -22", stroke=INK, width=9), path("M -4 4 L 14 -22", stroke="#ff4d6d", width=6),
                             path("M -4 4 L -8 10", stroke="#ffe0b2", width=5)),
        "l2Scissors": drawing(scissors_items()),
        "l2ScissorsHeld": drawing([dict(it) for it in scissors_items()]),
        "l2Remote": drawing(remote_items()),
        "l2RemoteHeld": drawing(rect(-5, -26, 10, 26, r=3, fill="#495057", stroke=INK, width=2), circle(0, -21, 2.5, fill="#ff4d6d")),
        "l2RemoteBeam": drawing([path(f"M 0 {-r} Q {r * 0.8} {-r * 0.8} {r} 0", stroke="#ffd23f", width=3) for r in (8, 16, 24)]),
        "l2YellowPlain": drawing(paper_items()),
        "l2YellowSmile": drawing(paper_items(smile=True)),
        "l2SmileHalf": drawing(circle(-9, -6, 3.5, fill=INK), circle(9, -6, 3.5, fill=INK)),
        "l2OrangeSheet": drawing(paper_items(64, 40, "#ff9f1c", "#c2410c")),
        "l2OrangeFlat": drawing(flat_items("#ff9f1c", "#c2410c")),
        "l2YellowFlat": drawing(flat_items("#ffd23f", "#d99a00")),
        "l2YellowFlatSmile": drawing(flat_items("#ffd23f", "#d99a00", smile=True)),
        "l2FlowerCard": drawing(flower_card_items()),
        "l2CardHeld": drawing(flower_card_items(56, 48)),
        "l2Fan": drawing(fan_items()),
        "l2FanRunning": drawing(fan_items(True)),
        "l2FanPad": drawing(rect(-32, -100, 130, 104, r=16, fill="#0000")),
        "l2FanBlades": fan_blades(),
        "l2FanWind": drawing([path(f"M {34 + 6 * i} {-90 + 24 * i} Q {56 + 6 * i} {-96 + 24 * i} {76 + 6 * i} {-86 + 24 * i}",
                                   stroke="#7ec8ff", width=3) for i in range(3)]),
        "l2Cannon": drawing(cannon_items()),
        "l2CannonString": drawing(path("M 0 0 Q 40 20 92 -10", stroke="#5e3a1f", width=2)),
        "l2Bang": drawing(polygon(star_points(0, 0, 30, 12, n=9), fill="#ffd23f", stroke="#ff4d6d", width=3)),
        "l2TableOnly": drawing(table_items()),
        "l2ShockMarks": drawing(path("M -20 0 L -26 -14", stroke="#ff4d6d", width=3.5), path("M 0 -4 L 0 -20", stroke="#ff4d6d", width=3.5),
                                path("M 20 0 L 26 -14", stroke="#ff4d6d", width=3.5)),
        "l2Snap": drawing(polygon(star_points(0, -16, 10, 4, n=6), fill="#ffd23f", stroke="#e07a00", width=1.5)),
        "l2WishStar": drawing(polygon(star_points(0, 0, 14, 6), fill="#ffd23f", stroke="#e07a00", width=2),
                              circle(-18, 12, 2.5, fill="#ffd23f"), circle(16, 16, 2, fill="#ffd23f")),
        "l2Confetti": drawing([rect(-30 + 12 * i, -8 * (i % 3), 7, 5, fill=BULBS[i % 6]) for i in range(6)]),
        "l2Door": drawing(door_items(False)),
        "l2DoorOpen": drawing(door_items(True)),
        "l2Switch0": drawing(switch_items(0)),
        "l2Switch1": drawing(switch_items(1)),
        "l2Switch2": drawing(switch_items(2)),
        "l2WallLights": drawing(lights_garland(LIGHTS[0], LIGHTS[1] + 6, LIGHTS[2], sag=LIGHTS[3] / 2, n=11)),
        "l2Table": drawing(table_items()),
        "l2Room": room_drawing(),
        "l2Bubble": bubble_drawing(),
        "l2Arrow": arrow(),
        "l2ArrowGreen": arrow(fill="#3cc46b"),
        "l2Number": drawing(circle(0, 0, 24, fill="#ffd23f", stroke=INK, width=3)),
    }
    for i in range(4):
        d[f"l2Piece{i}"] = drawing(orange_piece(i))
    # The pile of gathered pieces: 1 to 7, then the shapes cut out.
    for n in range(1, 8):
        items = []
        for i in range(n):
            dx = ((i * 7) % 5 - 2) * 3
            items.append(path(f"M {-16 + dx} {4 - i * 3} L {-12 + dx} {-6 - i * 3} L {16 + dx} {-6 - i * 3} L {12 + dx} {4 - i * 3} Z",
                              fill="#ff9f1c", stroke="#c2410c", width=1.5))
        d[f"l2OrangePile{n}"] = drawing(items)
    d["l2OrangeCut"] = drawing(polygon(star_points(-14, -6, 9, 4), fill="#ff9f1c", stroke="#c2410c", width=1.5),
                               path(heart(4, -8, 7), fill="#ff9f1c", stroke="#c2410c", width=1.5),
                               circle(18, -6, 6, fill="#ff9f1c", stroke="#c2410c", width=1.5))
    d.update(banner_drawings())
    d.update(dark_drawings())
    d.update(knock_drawings())
    d.update(hint_drawings())
    return d


def hint_drawings():
    return {
        "l2BallPic": drawing(ball_items(16)),
        "l2SprayPic": drawing(spray_items()),
        "l2BowlPic": drawing(bowl_items()),
        "l2LightsPic": drawing(lights_garland(-26, -10, 52, sag=8, n=4)),
        "l2DiscoPic": drawing(disco_items(12)),
        "l2HookPic": drawing(hook_items(0, -6)),
        "l2PenPic": drawing(pen_items()),
        "l2ScissorsPic": drawing(scissors_items()),
        "l2RemotePic": drawing(remote_items()),
        "l2YellowSmilePic": drawing(paper_items(smile=True)),
        "l2CardPic": drawing(flower_card_items()),
        "l2FanPic": drawing(fan_items(True)),
        "l2StopPic": drawing(circle(0, 0, 12, fill="#ff4d6d", stroke="#a4161a", width=2), rect(-7, -2.5, 14, 5, fill="#ffffff")),
        "l2WindPic": drawing([path(f"M -14 {-8 + 8 * i} Q 0 {-14 + 8 * i} 14 {-6 + 8 * i}", stroke="#3a86ff", width=3) for i in range(3)]),
        "l2SwitchPic": drawing(switch_items(2)),
        "l2MoonPic": drawing(path("M 6 -12 A 12 12 0 1 0 6 12 A 9 9 0 1 1 6 -12 Z", fill="#ffd23f", stroke="#d99a00", width=1.5)),
        "l2WallPic": drawing(rect(-14, -22, 28, 36, r=3, fill="#bfe3ff", stroke="#7a9cc6", width=2),
                             rect(-9, -16, 18, 14, r=2, fill="#ffffff", stroke="#9bb7d4", width=1.5)),
        "l2TableSmall": drawing(rect(-20, -6, 40, 8, r=2, fill="#ffe0ea", stroke="#c9506f", width=2),
                                rect(-16, 2, 5, 12, fill="#ff8fab", stroke="#c9506f", width=1.2),
                                rect(11, 2, 5, 12, fill="#ff8fab", stroke="#c9506f", width=1.2)),
    }


# ------------------------------------------------------------------ symbols of the room


# The frame actions of the clips the scene does not know as poses (the pose clips' are beside
# CLASS_OF). Each is written in C++ by the clip's class, registered for the symbol's name.
#
#   hintbubbletpmy2_753 (bubbleH), hintbubblelothercharacter2_762 (bubbleM),
#   hintbubblelothercharacter2copy2_768 (bubbleJ), hintbubblelothercharacter2copy_771 (bubbleA):
#                             1: stop. 4 ("canAct"): stop, call actHintH / actHintM / actHintJ / actHintA
#   hintbubblelothercharacter2copy3_767 (bubbleK): 1: stop. 3 ("canAct"): stop, call actHintK
#   confetticopy2_727 (cannon): 1: stop. 9: key "shower". 17: stop SOUND_SHOWER. 19: stop, call cannonDone
#   music_button_3_744 (lightBtn): 1: stop. 7: stop; children take no pointer input; call turnOffLights.
#                             9: stop; the scene's waitFlag set
#   knock_535 (on frame 2 of knockMc): 2: key "knock" on the scene two levels up. Loops (12 frames)
#   Mc_paper_3copy_740 (frame 2 of orangePaper1): 4: key "paper". 22: stop; the holder on to its next frame
#   Darkroom_750 (darkPatchMc): 1: stop; takes no pointer input; children take no pointer input
#   Mc_Baby_step2sit_711 (pomsy1): 1: stop; children take no pointer input (a tap anywhere is "pomsy1");
#                             its child is "ballAnim" under "ballAnim" and "innerPomsy" under the others
#   L2PaintStages (the child mc of paintMc): 1, 6, 11, 16: stop (the scene plays it on three times; 16 is
#                             its last frame)
#   FXGDFGDGF_786 (Dball), GHFGHFH_791 (Dpen), HFGG_785 (Dspray), JGHFG_788 (Dscissor),
#   XFGHXFFH_781 (DyellowPaper), sdadasd_780 (DflowerBowl), all_dragcopy_778 (Djodi; holds Druffo and
#   Ddalla): 1: takes no pointer input; children take no pointer input
#
# The placements of the characters (PLACEMENT classes: L2Pomsy2_Quillaby ...) and the state clips
# below stop on their frame 1 and have no other action; the scene moves them by label or frame.
# L2Pomsy2_Quillaby keeps its children taking taps, so its child "hit" reports itself as placed.
STOPPED = ["L2HintHand", "L2HintH", "L2HintM", "L2HintJ", "L2HintA", "L2HintK", "L2Door", "L2KnockHolder", "L2Fan",
           "L2WallLight", "L2Paint", "L2YellowPaper", "L2YellowOnTable", "L2OrangePaper", "L2OrangePile", "L2Hand",
           "L2CountNumber", "L2PomsyDrag"]


def prop(ref):
    """A prop the child can pick up: one drawing, reported by its own name."""
    return symbol([layer("art", span(frames=1, drawing=ref))])


def room_symbols():
    s = {}
    for ref in ("l2Ball", "l2SprayCan", "l2FlowerBowl", "l2LightsBox", "l2DiscoBall", "l2Pen", "l2Scissors",
                "l2Remote", "l2FlowerCard", "l2Table", "l2DiscoHanging"):
        s["L2" + ref[2:]] = prop(ref)
    # The door: frame 1 shut, frame 2 open.
    s["L2Door"] = symbol([layer("door", span(frames=1, drawing="l2Door"), span(frames=2, drawing="l2DoorOpen"))], frames=2)
    # The knocking: frame 1 quiet, frame 2 the knocking clip, which loops.
    s["L2KnockHolder"] = symbol([layer("knock", span(frames=2, symbol="knock_535"))], frames=2)
    # knock_535: a fist knocking and rings going out, once a pass. Frame actions: 2: key "knock" on the
    # scene two levels up. Loops (no stop).
    s["knock_535"] = symbol([
        layer("rings", span(frames=[2, 7], drawing="l2KnockArcs", keys=[{"frame": 2, "scale": 0.6, "alpha": 1, "tween": "out"},
                                                                       {"frame": 7, "scale": 1.4, "alpha": 0}])),
        layer("star", span(frames=[2, 4], drawing="l2KnockStar", keys=[{"frame": 2, "scale": 0.5, "tween": "out"},
                                                                      {"frame": 4, "scale": 1.2}])),
        layer("fist", span(frames=[1, 12], drawing="l2KnockFist", keys=[
            {"frame": 1, "x": 14, "scale": 1.2, "tween": "in"}, {"frame": 2, "x": 0, "scale": 1.2, "tween": "out"},
            {"frame": 6, "x": 16, "tween": "linear"}, {"frame": 12, "x": 14}])),
    ], frames=12)
    # The fan: frame 1 off; frame 2 running, the blades turning and the wind blowing.
    s["L2FanSpin"] = symbol([layer("blades", span(frames=[1, 6], drawing="l2FanBlades", keys=[
        {"frame": 1, "rotation": 0, "tween": "linear"}, {"frame": 6, "rotation": 300}])),
        layer("wind", span(frames=[1, 3], drawing="l2FanWind"), span(frames=[4, 6], drawing="l2FanWind", x=6, y=2))],
        frames=6)
    # Running, an invisible pad over the fan and its wind takes the taps, so that a tap anywhere on
    # what the running fan covers switches it off (its middle lies between the blades and the wind).
    s["L2Fan"] = symbol([
        layer("fan", span(frames=1, drawing="l2Fan"), span(frames=2, drawing="l2FanRunning")),
        layer("blades", span(frames=1, drawing="l2FanBlades", x=0, y=-66, rotation=20),
              span(frames=2, symbol="L2FanSpin", x=0, y=-66)),
        layer("tap", span(frames=2, drawing="l2FanPad")),
    ], frames=2)
    # The confetti cannon (confetticopy2_727): frame 1 standing; played, it bangs and showers the room.
    # Frame actions: 1: stop. 9: key "shower". 17: stop SOUND_SHOWER. 19: stop, call cannonDone.
    shower = []
    for i in range(10):
        col = ["confettiRed", "confettiYellow", "confettiBlue", "confettiGreen"][i % 4]
        tx, ty = 40 + 60 * (i % 5) + (i // 5) * 30, -260 + (i % 3) * 40
        shower.append(layer(f"confetti{i + 1}", span(frames=[9, 19], drawing=col, keys=[
            {"frame": 9, "x": 27, "y": -53, "scale": 2, "tween": "out"}, {"frame": 14, "x": tx, "y": ty, "scale": 2.6, "tween": "linear"},
            {"frame": 19, "x": tx + 10, "y": ty + 90, "scale": 2.4, "alpha": 0.3}])))
    s["confetticopy2_727"] = symbol([
        layer("cannon", span(frames=[1, 19], drawing="l2Cannon", keys=[
            {"frame": 1, "x": 0, "tween": "none"}, {"frame": 2, "x": 0, "tween": "in"}, {"frame": 8, "x": 3, "rotation": 3, "tween": "out"},
            {"frame": 10, "x": -8, "rotation": -4, "tween": "out"}, {"frame": 19, "x": 0, "rotation": 0}])),
        layer("bang", span(frames=[9, 12], drawing="l2Bang", keys=[{"frame": 9, "x": 30, "y": -58, "scale": 0.5, "tween": "out"},
                                                                 {"frame": 12, "x": 36, "y": -64, "scale": 1.6, "alpha": 0}])),
        *shower,
    ], frames=19)
    # The light switch (music_button_3_744): frame 1 on; played, it glows to be pressed and waits on 7;
    # played on, it clicks off on 9. Frame actions: 1: stop. 7: stop; children take no pointer input;
    # call turnOffLights. 9: stop; the scene's waitFlag set.
    s["music_button_3_744"] = symbol([
        layer("switch", span(frames=[1, 1], drawing="l2Switch0"),
              span(frames=[2, 7], drawing="l2Switch1", keys=[{"frame": 2, "scale": 1, "tween": "out"}, {"frame": 5, "scale": 1.25, "tween": "in"},
                                                            {"frame": 7, "scale": 1.12}]),
              span(frames=[8, 9], drawing="l2Switch2")),
    ], frames=9)
    # The room's lighting (Darkroom_750): 1 as it is; 2 party lights (the remote); 3 dark (the switch);
    # 4 spotlights on Wendo and the cannon. Frame actions: 1: stop; takes no pointer input; children take
    # no pointer input.
    s["Darkroom_750"] = symbol([layer("light", span(frames=2, drawing="l2DarkParty"), span(frames=3, drawing="l2DarkRoom"),
                                      span(frames=4, drawing="l2DarkSpots"))], frames=4)
    # The lights on the wall: frame 1 only the nails, frame 2 the lights hung.
    s["L2WallLight"] = symbol([layer("lights", span(frames=2, drawing="l2WallLights"))], frames=2)
    # The banner over the door: frame 2 holds the child mc, decorated in steps. mc stops on 1, 6, 11
    # and 16 (its last frame); the scene plays it on three times.
    s["L2Paint"] = symbol([layer("mc", span("mc", frames=2, symbol="L2PaintStages"))], frames=2)
    stages = []
    for n, (a, b) in enumerate(((2, 6), (7, 11), (12, 16)), start=1):
        stages.append(span(frames=[a, b], drawing=f"l2Banner{n + 1}", keys=[
            {"frame": a, "alpha": 0.3, "tween": "out"}, {"frame": b, "alpha": 1}]))
    s["L2PaintStages"] = symbol([layer("banner", span(frames=1, drawing="l2Banner1"), *stages)], frames=16)
    # The disco balls hanging in their slots (their alpha is their state).
    # The yellow paper (on the table, then on the wall): frame 1 plain, frame 2 with Pomsy's smiley.
    s["L2YellowPaper"] = symbol([layer("paper", span(frames=1, drawing="l2YellowPlain"), span(frames=2, drawing="l2YellowSmile"))],
                                frames=2)
    # The orange paper: frame 1 on the table; frame 2 the fan blows it apart (Mc_paper_3copy_740); frame 3
    # its seven pieces lie about the room, each a child p1 to p7.
    pieces = [layer(f"piece {n}", span(n, frames=3, symbol=f"L2Piece{i % 4}", x=x - SHEET_AT[0], y=y - SHEET_AT[1],
                                       mouse_children=False))
              for i, (n, (x, y)) in enumerate(PIECES.items())]
    s["L2YellowOnTable"] = symbol([layer("paper", span(frames=1, drawing="l2YellowFlat"),
                                         span(frames=2, drawing="l2YellowFlatSmile"))], frames=2)
    s["L2OrangePaper"] = symbol([layer("sheet", span(frames=1, drawing="l2OrangeFlat"),
                                       span(frames=2, symbol="Mc_paper_3copy_740")), *pieces], frames=3)
    for i in range(4):
        s[f"L2Piece{i}"] = symbol([layer("piece", span(frames=1, drawing=f"l2Piece{i}", scale=1.4))])
    # Mc_paper_3copy_740: the sheet lifts and tears into pieces that fly to their places.
    # Frame actions: 4: key "paper". 22: stop; the holder on to its next frame.
    flying = [layer(f"flying {n}", span(frames=[6, 22], drawing=f"l2Piece{i % 4}", keys=[
        {"frame": 6, "x": 0, "y": -10, "scale": 1.0, "tween": "out"},
        {"frame": 14, "x": round((x - SHEET_AT[0]) * 0.6, 1), "y": round(min(y - SHEET_AT[1], 0) - 80, 1), "scale": 1.4, "rotation": 180,
         "tween": "in"},
        {"frame": 22, "x": x - SHEET_AT[0], "y": y - SHEET_AT[1], "scale": 1.4, "rotation": 360}]))
        for i, (n, (x, y)) in enumerate(PIECES.items())]
    s["Mc_paper_3copy_740"] = symbol([layer("sheet", span(frames=[1, 5], drawing="l2OrangeSheet", keys=[
        {"frame": 1, "rotation": 0, "tween": "linear"}, {"frame": 3, "rotation": -12, "y": -10, "tween": "linear"},
        {"frame": 5, "rotation": 10, "y": -24, "scale": 1.1}])), *flying], frames=22)
    # The pile of pieces by Pomsy: frames 1 to 7 one to seven pieces, frame 8 the shapes cut out.
    s["L2OrangePile"] = symbol([layer("pile", *[span(frames=n, drawing=f"l2OrangePile{n}") for n in range(1, 8)],
                                      span(frames=8, drawing="l2OrangeCut", scale=1.4))], frames=8)
    # The friendship band on a wrist: frame 1 bare, frame 2 the band.
    # The wrist: frame 2 wears the friendship band the children make in Level 3.
    s["L2Hand"] = symbol([layer("band", span(frames=2, drawing="friendshipBand", rotation=90))], frames=2)
    # Pomsy's count: frames 1 to 7 show the numbers.
    s["L2CountNumber"] = symbol([layer("disc", span(frames=[1, 7], drawing="l2Number")),
                                 layer("digit", *[span(frames=n, text_field={"text": str(n), "width": 40, "height": 40, "size": 34,
                                                                             "color": INK, "align": "center", "bold": True},
                                                       x=-20, y=-22) for n in range(1, 8)])], frames=7)
    # Pomsy carried: frame 1 as she is, frame 2 with her card (the scene shows frame 2).
    s["L2PomsyDrag"] = symbol([layer("pomsy", span(frames=1, symbol="L2PomsyDragPlain"),
                                     span(frames=2, symbol="L2PomsyDragCard"))], frames=2)
    # The group carried: Pomsy with Ruffo, Oriko and Dalla.
    s["all_dragcopy_778"] = symbol([
        layer("ruffo", span("Druffo", frames=1, symbol="RuffoFigure", x=-50, y=70, scale=0.5)),
        layer("dalla", span("Ddalla", frames=1, symbol="DallaFigure", x=50, y=70, scale=0.5)),
        layer("oriko", span(frames=1, symbol="OrikoFigure", x=0, y=62, scale=0.48)),
        layer("pomsy", span(frames=1, symbol="PomsyFigure", x=-4, y=92, scale=0.56)),
    ])
    drags = {"FXGDFGDGF_786": ("l2Ball", 0, 18), "GHFGHFH_791": ("l2Pen", 0, 8), "HFGG_785": ("l2SprayCan", 0, 24),
             "JGHFG_788": ("l2Scissors", 0, 12), "XFGHXFFH_781": ("l2YellowSmile", 0, 0), "sdadasd_780": ("l2FlowerBowl", 0, 26)}
    for cls, (ref, x, y) in drags.items():
        # Drag images: frame actions 1: takes no pointer input; children take no pointer input.
        s[cls] = symbol([layer("art", span(frames=1, drawing=ref, x=x, y=y, scale=1.2))])
    s["L2DragLights"] = symbol([layer("art", span(frames=1, drawing="l2Lights", scale=1.1))])
    s["L2DragDisco"] = symbol([layer("art", span(frames=1, drawing="l2DiscoBall", y=0, scale=1.3))])
    s["L2DragPaper"] = symbol([layer("art", span(frames=1, drawing="l2Piece0", scale=1.8))])
    s["L2DragCard"] = symbol([layer("art", span(frames=1, drawing="l2FlowerCard", scale=1.2))])
    s["L2DragRemote"] = symbol([layer("art", span(frames=1, drawing="l2Remote", y=16, scale=1.3))])
    return s


DRAG = [("Dball", "FXGDFGDGF_786"), ("Djodi", "all_dragcopy_778"), ("DflowerBowl", "sdadasd_780"), ("Dspray", "HFGG_785"),
        ("DlightMc", "L2DragLights"), ("DdiscoBall", "L2DragDisco"), ("Dpen", "GHFGHFH_791"), ("DyellowPaper", "XFGHXFFH_781"),
        ("Dpaper", "L2DragPaper"), ("Dscissor", "JGHFG_788"), ("Dflower", "L2DragCard"), ("Dpomsy", "L2PomsyDrag"),
        ("Dremote", "L2DragRemote")]

# The hit areas (x, y, width, height on the stage), lowest first: each smaller one above the larger ones.
HITS = {
    "hitPlace": (292, 282, 440, 150),             # over Pomsy and her friends at the opening: tap to pick them up
    "hitBowl": (TABLE[0] - 4, TABLE[1] - 12, TABLE[2] + 8, TABLE[3] + TABLE[4] + 36),  # the whole table
    "hitPlace1": (424, 306, 232, 100),            # the table, where the group goes (both visits)
    "hitPlace3": (256, 196, 484, 138),            # Pomsy and her friends at the table (second visit): tap to pick them up
    "hitPlace2": (258, 196, 84, 142),             # by the wall, where Pomsy shows her card
    "hitFlower": (270, 258, 60, 60),              # the card in her hands there
    "hitFlower1": (FLOWER_AT[0] - 34, FLOWER_AT[1] - 30, 68, 60),
    "hitDisco1": (SLOTS[0][0] - 30, ROD_Y, 60, SLOTS[0][1] + 26 - ROD_Y),
    "hitDisco2": (SLOTS[1][0] - 30, ROD_Y, 60, SLOTS[1][1] + 26 - ROD_Y),
    "hitDisco3": (SLOTS[2][0] - 30, ROD_Y, 60, SLOTS[2][1] + 26 - ROD_Y),
    "hitDisco4": (SLOTS[3][0] - 30, ROD_Y, 60, SLOTS[3][1] + 26 - ROD_Y),
    "hitLight": (LIGHTS[0], LIGHTS[1] - 6, LIGHTS[2], LIGHTS[3] + 20),
    "hitYellow": (YELLOW_AT[0] - 36, YELLOW_AT[1] - 34, 72, 68),
    "hitOrange": (PILE_AT[0] - 32, TABLE_TOP - 6, 66, 50),
}


def scene_symbol():
    def placed(name, sym=None):
        x, y, s = PLACE[name]
        return span(name, frames=1, symbol=sym or holder_of(name), x=x, y=y, scale=s)

    def hit(name):
        x, y, w, h = HITS[name]
        return span(name, frames=1, symbol="L1HitArea", x=round(x + w / 2, 2), y=round(y + h / 2, 2), scale_x=round(w / 100, 4),
                    scale_y=round(h / 100, 4), mouse_children=False)

    def prop_span(name):
        ref, x, y = PROPS[name]
        return span(name, frames=1, symbol=ref, x=x, y=y, mouse_children=False)

    def stacked(name, *spans):
        return [layer(name if i == 0 else f"{name} {i + 1}", sp) for i, sp in enumerate(spans)]

    layers = [
        *stacked("room", span(frames=1, drawing="l2Room")),
        *stacked("banner", span("paintMc", frames=1, symbol="L2Paint")),
        *stacked("wall lights", span("wallLight", frames=1, symbol="L2WallLight")),
        *stacked("disco slots", *[span(f"discoBall{n}{n}", frames=1, symbol="L2DiscoHanging", x=x, y=y)
                                  for n, (x, y) in enumerate(SLOTS, start=1)]),
        *stacked("yellow on the wall", span("yellowPaper1", frames=1, symbol="L2YellowPaper", x=YELLOW_AT[0], y=YELLOW_AT[1])),
        *stacked("flower card on the wall", span("flower1", frames=1, symbol="L2FlowerCard", x=FLOWER_AT[0], y=FLOWER_AT[1])),
        *stacked("light switch", span("lightBtn", frames=1, symbol="music_button_3_744", x=SWITCH_AT[0], y=SWITCH_AT[1],
                                      mouse_children=False)),
        *stacked("door", span("doorMc", frames=1, symbol="L2Door", mouse_children=False)),
        *stacked("knocking", span("knockMc", frames=1, symbol="L2KnockHolder", x=DOOR[0] + DOOR[2] / 2, y=DOOR[1] + 80,
                                  mouse_enabled=False, mouse_children=False)),
        *stacked("back", placed("pomsy3"), placed("ruffo3"), placed("ruffo2"), placed("oriko2"), placed("oriko3"),
                 placed("dalla2"), placed("dalla3"), placed("dalla4")),
        *stacked("table", span("table", frames=1, symbol="L2Table")),
        *stacked("on the table",
                 span("yellowPaper", frames=1, symbol="L2YellowOnTable", x=450, y=340, mouse_children=False),
                 span("orangePaper2", frames=1, symbol="L2OrangePile", x=PILE_AT[0], y=PILE_AT[1]),
                 span("flower", frames=1, symbol="L2FlowerCard", x=CARD_ON_TABLE[0], y=CARD_ON_TABLE[1], scale=0.8,
                      mouse_children=False),
                 span("orangePaper1", frames=1, symbol="L2OrangePaper", x=SHEET_AT[0], y=SHEET_AT[1], mouse_children=False)),
        *stacked("front", placed("ruffo1"), placed("oriko1"), placed("dalla1"), placed("pomsy1"), placed("pomsy2"),
                 placed("pomsy4"), placed("wendo")),
        *stacked("props", *[prop_span(n) for n in PROPS],
                 span("fan", frames=1, symbol="L2Fan", x=FAN_AT[0], y=FAN_AT[1], mouse_children=False),
                 span("cannon", frames=1, symbol="confetticopy2_727", x=CANNON_AT[0], y=CANNON_AT[1], mouse_children=False)),
        *stacked("hit areas", *[hit(n) for n in HITS]),
        *stacked("lighting", span("darkPatchMc", frames=1, symbol="Darkroom_750", mouse_enabled=False, mouse_children=False)),
        *stacked("bubbles", *[span(f"bubble{letter}", frames=1, symbol=BUBBLES[letter][0], x=bubble_at(letter)[0],
                                   y=bubble_at(letter)[1], mouse_enabled=False, mouse_children=False) for letter in BUBBLES]),
        *stacked("drag images", *[span(n, frames=1, symbol=sym, x=-300, y=240, scale=0.78 if n == "Dpomsy" else None,
                                       mouse_enabled=False, mouse_children=False) for n, sym in DRAG]),
        # The hint hand over what is carried, so that it shows where the carried thing goes.
        *stacked("hint hand", span("hand1", frames=1, symbol="L2HintHand", mouse_enabled=False, mouse_children=False)),
        *stacked("sound pannel", span("soundPannel", frames=1, symbol="L1Blocker", mouse_enabled=False, mouse_children=False)),
        *hud.top_bar_layers(1, "L1ProgressBar", "06:00"),
        hud.pause_layer(1),
        *stacked("photo", span("photoAnim", frames=1, symbol="L1PhotoHolder")),
        *stacked("level up", span("levelUp", frames=1, symbol="Levelup_341")),
        hud.cursor_layer(1),
    ]
    return symbol(layers, frames=1)


def build():
    d = prop_drawings()
    s = room_symbols()
    s.update(pose_symbols())
    for letter in BUBBLES:
        s[f"L2Hint{letter}"] = hint_symbol(letter)
        s[BUBBLES[letter][0]] = bubble_symbol(letter)
    s["L2HintHand"] = hint_hand_symbol()
    s["Step4_Quillaby"] = scene_symbol()
    return d, s


def files():
    return {"levels/level2/partyroom.json": build()}


if __name__ == "__main__":
    write_files(files())

"""The bus trip of Level 4: assets/levels/level4/bus.json.

The class rides a bus to the fair. The bus is seen from the side and cut open, its rear on the
left and its front on the right: the five children sit in a row on its seat (Pomsy, Ruffo,
Oriko, Dalla and Wendo, left to right) and the teacher stands at the front. Behind them, through
the bus's windows and ahead of its front, the road side runs by: houses, trees, a windmill and,
when the bus stops, the food stall or the carnival ride. A balloon bunch is tied to the bus's
roof at the rear; three party balloons wait on the roof for the arrival.

How the pieces move (Step8_Quillaby):
  - The bus `busMc` loops 8 frames (its wheels turn and it bobs); its inside `inBus` is one span
    over all of them, so the seated characters, the tray and the toys keep their state while the
    bus drives. The bus takes no taps: invisible hit areas over it do.
  - The backdrop `bgMc` (the road's dashes run), the far trees `tree1` to `tree3` and the road
    side `treespan_1293` loop by themselves; the scene stops them when the bus halts. The road
    side's piece `mc2` stands right of the bus on its frames 1 to 7, where its stop picture
    `stallMc` shows the ride (frame 2) or the food stall (frame 3).
  - The tray `trayMc` pops in (2), stands (3) and goes (4); its `tray` holds the gift box `box`
    (frame 1) or the ear bands `ears` (frame 2). The box shakes, opens and lifts its gift (`gift`,
    the toy of the child whose label it shows), which bobs from "fr_loop" until the box goes to
    "end".
  - Each character is one clip with a frame per label; its pose plays as the child `pose`. Every
    child's pose holds the wrist `hand` (Dalla's also `band`): frame 1 bare, frame 2 with the
    friendship band. "normal1" and the poses after it wear the ear band.
  - The hint hand `hand1`: 1 none, 2 the balloon bunch, 3 the tray, 4 Ruffo, 5 Oriko, 6 Dalla,
    7 Pomsy, 8 Wendo.

The frame actions are written in C++ beside the scene, by the class the scene registers for each
symbol named below as the game names it; the symbols of this file's own (Bt...) that stand on the
frame they are sent to are listed in STOPPED.

Run: python3 tools/art/level4_bus.py (or tools/art/generate.py for every art file)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import hud  # noqa: E402
import rig  # noqa: E402
from artlib import (circle, drawing, ellipse, fmt, heart_path, layer, linear, path, polygon, rect,  # noqa: E402
                    span, star_points, symbol, text, write_files)
from rig import Extra, Pose, breathe, clap_angle, compose, faces_around, key, last_key, talk, tf, with_blink  # noqa: E402

INK = ch.INK
WHITE = "#ffffff"
HIDE = "#0000"

# ------------------------------------------------------------------ where everything stands

KIDS = ["pomsy", "ruffo", "oriko", "dalla", "wendo"]
FIGURES = KIDS + ["teacher"]
# Feet and scale of each character in the bus (the seat hides the children's legs).
SEAT = {"pomsy": (92, 364, 0.72), "ruffo": (180, 380, 0.7), "oriko": (268, 380, 0.7), "dalla": (356, 380, 0.7),
        "wendo": (444, 380, 0.7), "teacher": (580, 384, 0.62)}
BUS = (14, 150, 640, 404)     # left, roof, right (front), bottom of the body
PANEL_TOP = 346               # the bus's side below the seat: it hides the children's legs
WHEELS = ((140, 408), (520, 408))
WHEEL_R = 30
ROAD_TOP = 400
TRAY_AT = (512, 338)
BUNCH_AT = (112, 114)         # the balloon bunch's origin: where a missed balloon flies back
PARTY_BALLOONS = {"balloon1": 80, "balloon2": 176, "balloon3": 592}
STOP_X = 765                  # the road side's stop piece on frame 1 (it runs 10 units a frame)

# The hit areas on the stage: x, y, width, height.
HITS = {
    "hitBalloon": (76, 58, 74, 94),
    "hitTeacher": (548, 202, 64, 148),
    # The tray with all it holds: the gift box and its lid, or the five ear bands standing on it.
    "hitGift": (462, 268, 100, 86),
    "hitGift1": (478, 240, 68, 62),
    "hitpomsy": (60, 242, 64, 108),
    "hitruffo": (146, 234, 68, 116),
    "hitoriko": (234, 234, 68, 116),
    "hitdalla": (322, 234, 68, 116),
    "hitwendo": (410, 234, 68, 116),
}

# The hint hand: (fingertip x, y, rotation) per frame; 180 points down from above, -90 points
# left from the right. The hand bobs 4 to 16 units short of the point.
HAND = {
    2: (BUNCH_AT[0] + 4, 100, -90),
    3: (TRAY_AT[0], 300, 180),  # down at the gift box on the tray, between Wendo and the teacher
    4: (SEAT["ruffo"][0], 254, 180),
    5: (SEAT["oriko"][0], 254, 180),
    6: (SEAT["dalla"][0], 254, 180),
    7: (SEAT["pomsy"][0], 262, 180),
    8: (SEAT["wendo"][0], 254, 180),
}

# The need bubbles: class, centre, and whether the tail runs down to the right.
BUBBLES = {
    "H": ("hintbubblepmy_step4_1489", (206, 166), False),
    "T": ("hintbubblepmy_step4copy_1498", (498, 150), True),
    "J": ("hintbubbleteachr_step4_1484", (250, 176), False),
    "M": ("hintbubbleteachr_step4copy3_1493", (426, 176), False),
    "K": ("hintbubbleteachr_step4copy4_1496", (380, 176), True),
    "A": ("hintbubbleteachr_step4copy_1497", (338, 176), False),
}

# Each child's toy: the gift picture's element, the toy's drawing, and the drag image's element.
TOYS = {"pomsy": ("teddy", "btTeddy", "Dpomsy"), "ruffo": ("piano", "btPiano", "Druffo"),
        "oriko": ("car", "btCar", "Doriko"), "dalla": ("ball", "btBall", "Ddalla"),
        "wendo": ("robot", "btGuitar", "Dwendo")}
LAP_Y = 336   # where a toy stands on its owner's lap, on the stage

# ------------------------------------------------------------------ the labels and the classes

MOODS = ["normal", "watch", "tense", "sobbing"]
SETUP = ["singAnim", "lookFront", "viewGift"]
BANDED = ["posAnim", "normal1", "cheerAnim", "finalLaugh"]
LABELS = {
    "pomsy": MOODS + SETUP + ["balloonAnim", "laugh", "laugh1", "viewOut", "viewDalla", "posAnim", "normal1",
                              "cheerAnim", "endLaugh", "okAnim", "ruffoAnim", "orikoDiag", "wendoDiag", "itsDiag",
                              "clap", "giftAnim"],
    "ruffo": MOODS + SETUP + ["viewDalla"] + BANDED + ["okAnim", "orikoDiag", "wendoDiag", "laugh", "clap",
                                                        "giftAnim"],
    "oriko": MOODS + SETUP + ["viewDalla"] + BANDED + ["okAnim", "wendoDiag", "laugh", "clap", "giftAnim"],
    "dalla": MOODS + SETUP + ["viewOut", "fingerAnim"] + BANDED + ["okAnim", "orikoDiag", "wendoDiag", "itsDiag",
                                                                    "laugh", "clap", "giftAnim"],
    "wendo": MOODS + SETUP + ["viewDalla"] + BANDED + ["okAnim", "orikoDiag", "laugh", "clap", "giftAnim"],
    "teacher": ["normal", "tense", "normal2", "tense2", "singAnim", "foodDiag", "viewDalla", "posAnim", "laugh",
                "giftDiag", "ruffo", "oriko", "wendo", "dalla", "pomsy"],
}

# The poses the scene's code knows by class, with the frames they need (the code writes their
# frame actions: callbacks, effect keys and pass counts).
CLASS_OF = {
    ("pomsy", "balloonAnim"): ("Babysitstpdwithballonfly_1413", 13),
    ("pomsy", "okAnim"): ("Babysayok_1419", 17),
    ("pomsy", "ruffoAnim"): ("Babyhandatruffo_1420", 19),
    ("pomsy", "orikoDiag"): ("Babyhandatoriko_1426", 20),
    ("pomsy", "wendoDiag"): ("Babyhandatwendo_1427", 17),
    ("pomsy", "itsDiag"): ("Babyshowing_pony_1422", 27),
    ("pomsy", "giftAnim"): ("Baby_cuddle_1423", 13),
    ("oriko", "okAnim"): ("Japni_sayok_1366", 16),
    ("oriko", "wendoDiag"): ("Japni_atwendo_1369", 20),
    ("oriko", "giftAnim"): ("Japni_playing_car_1367", 13),
    ("ruffo", "orikoDiag"): ("Mc_Ulbrosayitsoriko_1386", 17),
    ("ruffo", "wendoDiag"): ("Mc_Ulbrosayitswendo_1387", 14),
    ("ruffo", "giftAnim"): ("Mc_Ulbroplayingpiano_1384", 9),
    ("dalla", "itsDiag"): ("teffayeahcopy2_1347", 21),
    ("dalla", "giftAnim"): ("teffayeahcopy3_1348", 11),
    ("dalla", "fingerAnim"): ("teffastep4d1copy_1343", 20),
    ("wendo", "giftAnim"): ("wendonormalstep4playing_harp_1450", 11),
    ("teacher", "giftDiag"): ("Tchr_Stndnormalcopy3_1322", 45),
    ("teacher", "ruffo"): ("Tchr_Stndstep4d2_1323", 25),
    ("teacher", "dalla"): ("Tchr_Stndstep4d3_1324", 26),
    ("teacher", "pomsy"): ("Tchr_Stndstep4d4_1325", 20),
    ("teacher", "oriko"): ("Tchr_Stndstep4d5_1326", 20),
    ("teacher", "wendo"): ("Tchr_Stndstep4d6_1327", 26),
    ("teacher", "foodDiag"): ("Tchr_Stndstep4d7_1328", 21),
}

# The symbols of this file that stand on the frame they are sent to (the code registers them as
# still clips); BtRibbon also stops on its frame 1 and its last.
STOPPED = ["BtPomsy", "BtRuffo", "BtOriko", "BtDalla", "BtWendo", "BtTeacher", "BtTray", "BtGift", "BtEars", "BtStop",
           "BtPartyBalloonMc", "BtHintHand", "BtHintH", "BtHintT", "BtHintJ", "BtHintM", "BtHintK", "BtHintA", "BtHand",
           "BtBand", "BtBalloonSize", "BtHearts"]


def cap(s):
    return s[0].upper() + s[1:]


def holder_name(who):
    return f"Bt{cap(who)}"


def pose_name(who, label):
    if (who, label) in CLASS_OF:
        return CLASS_OF[(who, label)][0]
    return f"Bt{cap(who)}{cap(label)}"


def still(name=None, frames=1, **kw):
    """A span that decorates: neither it nor anything in it takes a tap."""
    if kw.get("symbol"):
        kw["mouse_children"] = False
    return span(name, frames=frames, mouse_enabled=False, **kw)


def direction(who, other):
    """1 when `other` sits right of `who`, -1 when left."""
    return 1 if SEAT[other][0] > SEAT[who][0] else -1


# ------------------------------------------------------------------ the road and the road side


def backdrop_drawing():
    items = [rect(0, 0, 800, 480, fill=linear(0, 0, 0, 340, (0, "#6ec6ff"), (1, "#d6f1ff"))),
             circle(700, 96, 34, fill="#ffe066", stroke="#ffb703", width=3)]
    for x, y, s in ((120, 120, 1.0), (420, 84, 1.2), (640, 170, 0.8)):
        items += [ellipse(x, y, 40 * s, 16 * s, fill=WHITE), ellipse(x - 22 * s, y + 4, 22 * s, 12 * s, fill=WHITE),
                  ellipse(x + 24 * s, y + 5, 24 * s, 11 * s, fill=WHITE)]
    items += [path("M 0 300 Q 120 236 260 290 Q 400 230 560 286 Q 690 240 800 280 L 800 360 L 0 360 Z",
                   fill="#9bd46a"),
              path("M 0 330 Q 200 296 400 326 Q 600 300 800 322 L 800 370 L 0 370 Z", fill="#7cc04d"),
              rect(0, 360, 800, ROAD_TOP - 360, fill="#5fae3a"),
              rect(0, ROAD_TOP, 800, 480 - ROAD_TOP, fill="#8d99ae"),
              rect(0, ROAD_TOP, 800, 6, fill="#6c757d"),
              rect(0, 474, 800, 6, fill="#6c757d")]
    return drawing(items)


def dashes_drawing():
    return drawing([rect(x, 446, 44, 7, r=3, fill=WHITE) for x in range(0, 1280, 80)])


def backdrop_symbol():
    """The road's dashes run left 8 units a frame; one loop of 50 frames moves them 400."""
    return symbol([layer("land", still(frames=[1, 50], drawing="btLand")),
                   layer("dashes", still(frames=[1, 50], drawing="btDashes", keys=last_key([
                       key(1, x=0), key(50, x=-392)])))], frames=50)


def tree_items(s=1.0, tone="#3cc46b"):
    return [rect(-5 * s, -34 * s, 10 * s, 34 * s, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
            circle(0, -52 * s, 24 * s, fill=tone, stroke="#1f9a4c", width=2),
            circle(-14 * s, -40 * s, 14 * s, fill=tone, stroke="#1f9a4c", width=2),
            circle(14 * s, -40 * s, 14 * s, fill=tone, stroke="#1f9a4c", width=2)]


def far_tree_symbol(n, frames, y, s):
    """A tree on the hills, drifting from the right edge to the left one."""
    return symbol([layer("tree", still(frames=[1, frames], drawing=f"btFarTree{n}", keys=last_key([
        key(1, x=860, y=y), key(frames, x=-60, y=y)])))], frames=frames)


def house_items():
    return [rect(-56, -70, 112, 70, fill="#ffe8d6", stroke=INK, width=2.5),
            polygon([(-66, -68), (0, -118), (66, -68)], fill="#e63946", stroke=INK, width=2.5),
            rect(-14, -40, 28, 40, r=3, fill="#8a5a34", stroke=INK, width=2),
            rect(-46, -56, 22, 20, fill="#bde0fe", stroke=INK, width=2),
            rect(24, -56, 22, 20, fill="#bde0fe", stroke=INK, width=2),
            rect(28, -118, 14, 26, fill="#9d8189", stroke=INK, width=2)]


def windmill_items():
    items = [polygon([(-22, 0), (22, 0), (12, -110), (-12, -110)], fill="#f8edeb", stroke=INK, width=2.5),
             rect(-8, -30, 16, 30, r=3, fill="#8a5a34", stroke=INK, width=1.5)]
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        items.append(path(f"M 0 -110 L {fmt(60 * math.cos(r))} {fmt(-110 + 60 * math.sin(r))}", stroke="#6c584c",
                          width=9))
    items.append(circle(0, -110, 7, fill="#ffd23f", stroke=INK, width=2))
    return items


def flowers_items():
    items = tree_items(1.3, "#52b788")
    for i, (x, c) in enumerate(((-70, "#ff4d6d"), (-50, "#ffd23f"), (50, "#c77dff"), (70, "#ff9f1c"))):
        items += [path(f"M {x} 0 L {x} -16", stroke="#2f9e44", width=2.5), circle(x, -20, 7, fill=c, stroke=INK,
                                                                                   width=1.5)]
    return items


def meadow_sign_items():
    return [rect(-4, -80, 8, 80, fill="#8a5a34", stroke=INK, width=1.5),
            rect(-52, -100, 104, 36, r=6, fill="#fff3b0", stroke=INK, width=2.5),
            polygon(star_points(-30, -82, 10, 4), fill="#ff4d6d"),
            path("M -10 -82 L 34 -82 M 24 -92 L 36 -82 L 24 -72", stroke="#3a86ff", width=5),
            *[circle(x, -6, 6, fill=c, stroke=INK, width=1) for x, c in ((-60, "#ff4d6d"), (-36, "#ffd23f"),
                                                                            (40, "#c77dff"), (62, "#ff9f1c"))]]


def ride_stop_items():
    """The carnival ride at the road side: a big wheel with its coloured cars and a flag on top."""
    items = [polygon([(-60, 0), (-6, -150), (6, -150), (60, 0)], fill="#c1121f", stroke=INK, width=2.5),
             circle(0, -150, 76, stroke="#7b2cbf", width=6)]
    for i in range(8):
        a = math.radians(45 * i)
        items.append(path(f"M 0 -150 L {fmt(76 * math.cos(a))} {fmt(-150 + 76 * math.sin(a))}", stroke="#9d4edd",
                          width=3))
    for i, c in enumerate(("#ff006e", "#ffd23f", "#3a86ff", "#3cc46b", "#ff9f1c", "#06d6a0", "#ef476f", "#8338ec")):
        a = math.radians(45 * i + 22)
        x, y = 76 * math.cos(a), -150 + 76 * math.sin(a)
        items.append(rect(x - 11, y - 4, 22, 16, r=5, fill=c, stroke=INK, width=1.5))
    items += [circle(0, -150, 10, fill="#ffd23f", stroke=INK, width=2),
              path("M 0 -236 L 0 -262", stroke=INK, width=2),
              polygon([(0, -262), (24, -254), (0, -246)], fill="#ffd23f", stroke=INK, width=1.5)]
    return items


def stall_stop_items():
    """The food stall: a striped awning, a counter with a burger, a drink and a muffin."""
    items = [rect(-78, -70, 156, 70, fill="#ffe8d6", stroke=INK, width=2.5),
             rect(-84, -78, 168, 12, fill="#8a5a34", stroke=INK, width=2),
             rect(-70, -150, 8, 80, fill="#8a5a34", stroke=INK, width=1.5),
             rect(62, -150, 8, 80, fill="#8a5a34", stroke=INK, width=1.5)]
    for i in range(6):
        x = -84 + i * 28
        items.append(path(f"M {x} -150 L {x + 28} -150 L {x + 28} -128 Q {x + 14} -116 {x} -128 Z",
                          fill="#ff4d6d" if i % 2 == 0 else WHITE, stroke=INK, width=2))
    items += [rect(-60, -180, 120, 30, r=8, fill="#ffd23f", stroke=INK, width=2.5),
              text("YUM!", -60, -180, 120, 30, 22, "#c1121f"),
              # A burger, a drink and a muffin on the counter.
              ellipse(-40, -92, 18, 9, fill="#f4a259", stroke=INK, width=1.5),
              rect(-58, -92, 36, 6, fill="#6b3d18"), rect(-58, -86, 36, 4, fill="#3cc46b"),
              ellipse(-40, -82, 18, 5, fill="#f4a259", stroke=INK, width=1.5),
              rect(0, -112, 18, 30, r=3, fill="#ff9fc4", stroke=INK, width=1.5),
              path("M 12 -112 L 18 -126", stroke="#3a86ff", width=2.5),
              rect(36, -96, 24, 14, r=2, fill="#c77dff", stroke=INK, width=1.5),
              ellipse(48, -98, 15, 10, fill="#8a5a34", stroke=INK, width=1.5)]
    return items


def stop_symbol():
    """The road side's stop: 1 as placed (a meadow and a sign), 2 the carnival ride, 3 the food stall."""
    return symbol([layer("stop", still(frames=1, drawing="btStopMeadow"), still(frames=2, drawing="btStopRide", scale=0.9),
                         still(frames=3, drawing="btStopStall", scale=0.9))], frames=3)


def roadside_symbol():
    """100 frames: four pieces run left 10 units a frame, one every 250 units; a piece that leaves
    on the left comes back on the right, off the stage. `mc2` (the stop) stands right of the bus
    on frames 1 to 7."""
    starts = {"mc1": STOP_X - 250, "mc2": STOP_X, "mc3": STOP_X - 750, "mc4": STOP_X - 500}
    refs = {"mc1": "BtRoadHouse", "mc2": "BtRoadStop", "mc3": "BtRoadFlowers", "mc4": "BtRoadMill"}
    layers = []
    for name in ("mc1", "mc2", "mc3", "mc4"):
        x0 = starts[name]
        keys = []
        x_of = lambda f: x0 - 10 * (f - 1)  # noqa: E731
        wrap = next((f for f in range(1, 101) if x_of(f) < -100), None)
        if wrap is None:
            keys = [key(1, x=x0, y=ROAD_TOP + 2), key(100, x=x_of(100), y=ROAD_TOP + 2)]
        else:
            if wrap > 1:
                keys += [key(1, x=x0, y=ROAD_TOP + 2), key(wrap - 1, tween=None, x=x_of(wrap - 1))]
            keys += [key(wrap, x=x_of(wrap) + 1000, y=ROAD_TOP + 2), key(100, x=x_of(100) + 1000)]
        layers.append(layer(name, span(name, frames=[1, 100], symbol=refs[name], mouse_enabled=False,
                                       mouse_children=False, keys=last_key(keys))))
    return symbol(layers, frames=100)


# ------------------------------------------------------------------ the bus


def bus_body_drawing():
    """The bus's shell over the cut-open inside: roof, rear and front, the side below the seat."""
    left, roof, right, bottom = BUS
    items = [
        # Roof with a rack and a stripe.
        path(f"M {left} {roof + 30} Q {left} {roof} {left + 30} {roof} L {right - 50} {roof} "
             f"Q {right - 10} {roof} {right} {roof + 40} L {right - 6} {roof + 34} L {left} {roof + 30} Z",
             fill="#ffd23f", stroke=INK, width=3),
        rect(left + 40, roof - 8, 200, 8, r=3, fill="#adb5bd", stroke=INK, width=1.5),
        # The rear pillar and the back light.
        rect(left, roof + 26, 26, bottom - roof - 26, fill="#ffd23f", stroke=INK, width=3),
        rect(left + 4, 300, 12, 22, r=3, fill="#ff4d6d", stroke=INK, width=1.5),
        # The side below the seat, with its stripe and the wheel arches.
        path(f"M {left} {PANEL_TOP} L {right - 38} {PANEL_TOP} L {right - 38} {bottom} L {left} {bottom} Z",
             fill="#ffd23f", stroke=INK, width=3),
        rect(left + 2, PANEL_TOP + 14, right - left - 42, 10, fill="#ff9f1c"),
        text("SCHOOL", 230, PANEL_TOP + 26, 200, 28, 22, "#c1121f"),
    ]
    for x, y in WHEELS:
        items.append(path(f"M {x - 42} {bottom} A 42 42 0 0 1 {x + 42} {bottom} Z", fill="#3b2a3f"))
    return drawing(items)


def bus_front_drawing():
    """The bus's front, seen from inside behind the teacher: the windscreen, the headlight, the
    bumper."""
    _left, roof, right, bottom = BUS
    return drawing(
        path(f"M {right - 40} {roof + 36} L {right - 4} {roof + 40} Q {right + 18} {roof + 120} {right + 14} "
             f"{bottom - 10} L {right - 40} {bottom - 10} Z", fill="#ffd23f", stroke=INK, width=3),
        path(f"M {right - 32} {roof + 46} L {right - 4} {roof + 50} Q {right + 8} {roof + 100} {right + 6} "
             f"{roof + 130} L {right - 32} {roof + 130} Z", fill="#bde0fe", stroke=INK, width=2.5),
        circle(right + 2, 352, 9, fill="#fff3b0", stroke=INK, width=2),
        rect(right - 20, bottom - 16, 40, 12, r=5, fill="#adb5bd", stroke=INK, width=2))


def wheel_drawing():
    items = [circle(0, 0, WHEEL_R, fill="#2b2233", stroke=INK, width=3), circle(0, 0, 16, fill="#ced4da",
                                                                                 stroke=INK, width=2)]
    for a in (0, 60, 120):
        r = math.radians(a)
        items.append(path(f"M {fmt(-14 * math.cos(r))} {fmt(-14 * math.sin(r))} L {fmt(14 * math.cos(r))} "
                          f"{fmt(14 * math.sin(r))}", stroke="#6c757d", width=3))
    items.append(circle(0, 0, 4, fill=INK))
    return drawing(items)


def inside_wall_drawing():
    """The inside of the bus: the far wall with its windows open to the road side, the seat."""
    left, roof, right, _ = BUS
    x0, x1, y0, y1 = left + 20, right - 40, roof + 24, PANEL_TOP
    wall = f"M {x0} {y0} L {x1} {y0} L {x1} {y1} L {x0} {y1} Z "
    for i in range(6):
        wx = x0 + 14 + i * 92
        wall += f"M {wx} {y0 + 16} L {wx + 76} {y0 + 16} L {wx + 76} {y0 + 92} L {wx} {y0 + 92} Z "
    items = [path(wall, fill="#ffe8c8", stroke=INK, width=2.5, evenodd=True)]
    for i in range(6):
        wx = x0 + 14 + i * 92
        items.append(rect(wx, y0 + 16, 76, 76, r=6, stroke="#c9a227", width=3))
    items += [rect(x0, y0 + 100, x1 - x0, 6, fill="#e9c46a"),
              # The long seat's back behind the children.
              rect(x0 + 10, 268, 470, 80, r=14, fill="#3a86ff", stroke="#1d4f99", width=2.5),
              *[rect(x0 + 22 + i * 88, 276, 70, 64, r=10, fill="#5ea0ff") for i in range(5)]]
    return drawing(items)


def in_bus_symbol():
    layers = [layer("wall", still(frames=1, drawing="btInside")),
              layer("front", still(frames=1, drawing="btBusFront"))]
    for who in FIGURES:
        x, y, s = SEAT[who]
        layers.append(layer(who, still(who, frames=1, symbol=holder_name(who), x=x, y=y, scale=s)))
    tx, ty = TRAY_AT
    layers.append(layer("trayMc", still("trayMc", frames=1, symbol="Mc_tray_1_1468", x=tx, y=ty)))
    for who, (name, _pic, _drag) in TOYS.items():
        layers.append(layer(name, still(name, frames=1, symbol=f"Bt{cap(name)}", x=SEAT[who][0], y=LAP_Y, scale=0.85)))
    return symbol(layers)


def bus_symbol():
    """8 frames: the wheels turn and the body bobs; the inside is one span throughout."""
    bob = last_key([key(1, x=0, y=0), key(3, y=-1.5), key(5, y=0), key(7, y=-1.5), key(8, y=-0.5)])
    layers = [
        layer("inBus", still("inBus", frames=[1, 8], symbol="BtInBus", keys=[dict(k) for k in bob])),
        layer("body", still(frames=[1, 8], drawing="btBusBody", keys=[dict(k) for k in bob])),
        *[layer(f"wheel{i + 1}", still(frames=[1, 8], drawing="btWheel", keys=last_key(
            [key(1, x=x, y=y, rotation=0), key(8, rotation=315)]))) for i, (x, y) in enumerate(WHEELS)],
        layer("balloon", still("balloon", frames=[1, 8], symbol="BtBalloonBunch", x=BUNCH_AT[0], y=BUNCH_AT[1])),
        *[layer(name, still(name, frames=[1, 8], symbol="BtPartyBalloon", x=x, y=BUS[1] - 2))
          for name, x in PARTY_BALLOONS.items()],
    ]
    return symbol(layers, frames=8)


# ------------------------------------------------------------------ balloons, toys, tray, bands

BALLOON_COLOURS = ["#ff4d6d", "#ffd23f", "#3a86ff", "#3cc46b", "#c77dff"]


def balloon_items(c, r=16, string=40, shine=True):
    """A balloon on its string, the string's end at the origin."""
    items = [path(f"M 0 0 Q 6 {-string / 2} 0 {-string}", stroke="#6c757d", width=1.5),
             polygon([(-4, -string + 2), (4, -string + 2), (0, -string - 4)], fill=c, stroke=INK, width=1),
             ellipse(0, -string - 4 - r * 1.15, r, r * 1.2, fill=c, stroke=INK, width=2)]
    if shine:
        items.append(ellipse(-r * 0.4, -string - 4 - r * 1.5, r * 0.22, r * 0.35, fill=WHITE, alpha=0.8))
    return items


def bunch_items(held=0):
    """Three balloons tied together, the knot at the origin and its string running 36 down to the
    roof; `held` lifts the knot that far above the origin, where a hand holds the string."""
    k = -held
    items = [path(f"M 0 {36 if not held else 0} L 0 {k}", stroke="#6c757d", width=2)]
    for dx, dy, c in ((-22, 4, "#ff4d6d"), (22, 2, "#3a86ff"), (0, -6, "#ffd23f")):
        dy += k
        items.append(path(f"M 0 {k} Q {dx / 2} {k - 10} {dx} {dy - 14}", stroke="#6c757d", width=1.5))
        items += [ellipse(dx, dy - 34, 17, 21, fill=c, stroke=INK, width=2),
                  polygon([(dx - 4, dy - 13), (dx + 4, dy - 13), (dx, dy - 18)], fill=c, stroke=INK, width=1),
                  ellipse(dx - 6, dy - 42, 4, 6, fill=WHITE, alpha=0.8)]
    return items


def teddy_items(s=1.0):
    b, d = "#c68b59", "#8a5a34"
    return [circle(-14 * s, -46 * s, 8 * s, fill=b, stroke=d, width=2), circle(14 * s, -46 * s, 8 * s, fill=b,
                                                                               stroke=d, width=2),
            ellipse(0, -12 * s, 17 * s, 14 * s, fill=b, stroke=d, width=2),
            circle(0, -34 * s, 15 * s, fill=b, stroke=d, width=2),
            ellipse(0, -29 * s, 7 * s, 5 * s, fill="#f1d3b3"),
            circle(-5 * s, -37 * s, 2.2 * s, fill=INK), circle(5 * s, -37 * s, 2.2 * s, fill=INK),
            circle(0, -30 * s, 2 * s, fill=INK),
            path(heart_path(0, -12 * s, 5 * s), fill="#ff4d6d")]


def piano_items(s=1.0):
    items = [rect(-30 * s, -30 * s, 60 * s, 30 * s, r=4 * s, fill="#ff4d6d", stroke=INK, width=2),
             rect(-26 * s, -16 * s, 52 * s, 14 * s, fill=WHITE, stroke=INK, width=1.5)]
    for i in range(1, 7):
        x = (-26 + i * 52 / 7) * s
        items.append(path(f"M {fmt(x)} {fmt(-16 * s)} L {fmt(x)} {fmt(-2 * s)}", stroke=INK, width=1))
    for i in (1, 2, 4, 5, 6):
        x = (-26 + i * 52 / 7) * s
        items.append(rect(x - 2.5 * s, -16 * s, 5 * s, 8 * s, fill=INK))
    items.append(circle(-20 * s, -24 * s, 3 * s, fill="#ffd23f"))
    return items


def car_items(s=1.0):
    return [path(f"M {-30 * s} {-8 * s} L {-26 * s} {-20 * s} L {-10 * s} {-22 * s} L {0} {-34 * s} L {18 * s} "
                 f"{-34 * s} L {26 * s} {-20 * s} L {32 * s} {-18 * s} L {32 * s} {-8 * s} Z", fill="#3a86ff",
                 stroke=INK, width=2),
            rect(2 * s, -31 * s, 14 * s, 10 * s, r=2, fill="#bde0fe"),
            circle(-16 * s, -6 * s, 7 * s, fill=INK), circle(18 * s, -6 * s, 7 * s, fill=INK),
            circle(-16 * s, -6 * s, 2.5 * s, fill="#ced4da"), circle(18 * s, -6 * s, 2.5 * s, fill="#ced4da"),
            circle(30 * s, -14 * s, 2.5 * s, fill="#ffd23f")]


def ball_items(s=1.0):
    r = 17 * s
    return [circle(0, -r, r, fill="#ff9f1c", stroke=INK, width=2),
            path(f"M {-r} {-r} Q 0 {-r + 9 * s} {r} {-r}", stroke=WHITE, width=3.5 * s),
            path(f"M 0 {-2 * r} Q {-9 * s} {-r} 0 0", stroke="#3a86ff", width=3.5 * s),
            circle(-6 * s, -r - 7 * s, 3 * s, fill=WHITE, alpha=0.8)]


def guitar_items(s=1.0):
    """A toy guitar lying on the slant, its neck up to the right."""
    return [path(f"M {4 * s} {-20 * s} L {28 * s} {-40 * s}", stroke=INK, width=9 * s),
            path(f"M {4 * s} {-20 * s} L {28 * s} {-40 * s}", stroke="#8a5a34", width=6 * s),
            rect(25 * s, -49 * s, 12 * s, 9 * s, r=2, fill="#6b3d18", stroke=INK, width=1.5),
            ellipse(-8 * s, -9 * s, 17 * s, 12 * s, fill="#3cc46b", stroke=INK, width=2),
            ellipse(2 * s, -19 * s, 12 * s, 9 * s, fill="#3cc46b", stroke=INK, width=2),
            circle(-4 * s, -13 * s, 4.5 * s, fill=INK),
            path(f"M {-12 * s} {-6 * s} L {30 * s} {-44 * s}", stroke="#ffe8c8", width=1.2)]


TOY_ITEMS = {"btTeddy": teddy_items, "btPiano": piano_items, "btCar": car_items, "btBall": ball_items,
             "btGuitar": guitar_items}
TOY_OF = {who: pic for who, (_n, pic, _d) in TOYS.items()}


# Where the five ear bands lie on the tray: three at the back, two in front (the front ones are
# taken first). All pink, as the children wear them and the teacher's bubble shows them.
EARS_ON_TRAY = [(-26, -30, "#ff4d8d"), (0, -34, "#ff4d8d"), (26, -30, "#ff4d8d"), (-14, -8, "#ff4d8d"),
                (14, -8, "#ff4d8d")]


def ears_on_tray_items(n):
    """n ear bands standing on the tray."""
    items = []
    for dx, dy, colour in EARS_ON_TRAY[:n]:
        items += [shift(it, dx, dy) for it in ch.ear_band_items(0.5, ears=colour)]
    return items


def shift(item, dx, dy):
    """Moves a drawn item (a rect, an ellipse or a path of M, L, Q and Z) by dx, dy in place."""
    if "rect" in item:
        item["rect"][0] = round(item["rect"][0] + dx, 2)
        item["rect"][1] = round(item["rect"][1] + dy, 2)
    elif "ellipse" in item:
        item["ellipse"][0] = round(item["ellipse"][0] + dx, 2)
        item["ellipse"][1] = round(item["ellipse"][1] + dy, 2)
    elif "path" in item:
        out, xy = [], 0
        for tok in item["path"].split():
            if tok.isalpha():
                out.append(tok)
                xy = 0
                continue
            v = float(tok) + (dx if xy % 2 == 0 else dy)
            out.append(fmt(v))
            xy += 1
        item["path"] = " ".join(out)
    return item


def tray_drawing():
    return drawing(ellipse(0, 2, 46, 10, fill="#adb5bd", stroke=INK, width=2.5),
                   ellipse(0, 0, 39, 7, fill="#dee2e6"))


def box_drawings():
    return {
        "btBoxBase": drawing(rect(-22, -34, 44, 34, r=3, fill="#ff4d8d", stroke=INK, width=2.5),
                             rect(-4, -34, 8, 34, fill="#ffd23f", stroke=INK, width=1)),
        "btBoxOpen": drawing(rect(-22, -34, 44, 34, r=3, fill="#ff4d8d", stroke=INK, width=2.5),
                             rect(-19, -34, 38, 6, fill="#b5179e"),
                             rect(-4, -28, 8, 28, fill="#ffd23f", stroke=INK, width=1)),
        # The lid with its bow, its middle at the origin.
        "btBoxLid": drawing(rect(-25, -7, 50, 12, r=3, fill="#ff6fa8", stroke=INK, width=2.5),
                            rect(-4, -7, 8, 12, fill="#ffd23f", stroke=INK, width=1),
                            ellipse(-10, -13, 10, 6, fill="#ffd23f", stroke=INK, width=1.5),
                            ellipse(10, -13, 10, 6, fill="#ffd23f", stroke=INK, width=1.5),
                            circle(0, -10, 4, fill="#ffb703", stroke=INK, width=1)),
        "btSparkle": drawing(*[polygon(star_points(x, y, 8, 3, n=4), fill="#fff3b0", stroke="#ffb703", width=1)
                               for x, y in ((-30, -40), (28, -52), (0, -66), (-20, -70), (34, -30))]),
    }


def box_symbol():
    """The gift box, 18 frames: 1 closed; 3 it shakes; 5 the lid pops off; 8 the gift rises out;
    13 ("fr_loop") to 17 the gift bobs over the open box; 18 ("end") the box stands open and empty."""
    lid = last_key([key(1, x=0, y=-40, rotation=0), key(3, rotation=0), key(4, rotation=-10), key(5, x=0, y=-40,
                                                                                              rotation=10),
                    key(6, x=18, y=-72, rotation=30), key(8, x=34, y=-14, rotation=75), key(18, x=34, y=-14,
                                                                                        rotation=75)])
    gift = last_key([key(1, x=0, y=-30, scale=0.3, alpha=0, tween=None), key(7, y=-30, scale=0.3, alpha=0),
                     key(8, y=-40, scale=0.5, alpha=1), key(12, y=-62, scale=1.0, alpha=1),
                     key(13, y=-62), key(15, y=-68), key(17, y=-62, tween=None), key(18, y=-62, alpha=0)])
    return symbol([
        layer("box", still(frames=[1, 4], drawing="btBoxBase", keys=last_key([
            key(1, rotation=0), key(2, rotation=0), key(3, rotation=-6), key(4, rotation=6)])),
              still(frames=[5, 18], drawing="btBoxOpen")),
        layer("gift", span("gift", frames=[1, 18], symbol="BtGift", mouse_enabled=False, mouse_children=False,
                           keys=gift)),
        layer("lid", still(frames=[1, 18], drawing="btBoxLid", keys=lid)),
        layer("sparkle", still(frames=[5, 9], drawing="btSparkle", keys=last_key([key(5, scale=0.4, alpha=1),
                                                                                 key(9, scale=1.3, alpha=0)]))),
    ], frames=18, labels={"fr_loop": 13, "end": 18})


def gift_symbol():
    return symbol([layer("toy", *[still(frames=i, drawing=TOY_OF[who], scale=1.1)
                                  for i, who in enumerate(KIDS, start=1)])],
                  frames=len(KIDS), labels={who: i for i, who in enumerate(KIDS, start=1)})


def tray_symbol():
    """1 the gift tray with the box, 2 the ear-band tray."""
    return symbol([layer("tray", still(frames=[1, 2], drawing="btTray")),
                   layer("box", span("box", frames=1, symbol="mc_giftboxcapanimation_1471", y=-2, mouse_enabled=False,
                                     mouse_children=False)),
                   layer("ears", span("ears", frames=2, symbol="BtEars", y=-2, mouse_enabled=False,
                                      mouse_children=False))], frames=2)


def tray_clip_symbol():
    """The tray: 1 gone, 2 pops in, 3 stands, 4 goes."""
    return symbol([layer("tray", span("tray", frames=[1, 4], symbol="BtTray", mouse_enabled=False, mouse_children=False,
                                      keys=last_key([key(1, scale=0.1, alpha=0, tween=None), key(2, scale=0.7, alpha=1),
                                                     key(3, scale=1, alpha=1, tween=None), key(4, scale=0.2,
                                                                                              alpha=0)])))],
                  frames=4)


def ears_symbol():
    return symbol([layer("ears", *[still(frames=f, drawing=f"btEarsOnTray{6 - f}") for f in range(1, 6)])], frames=6)


def party_balloon_symbols():
    return {
        "BtPartyBalloonMc": symbol([layer("balloon", still(frames=1, drawing="btBalloonKnot"),
                                          still(frames=2, drawing="btPartyBalloon"))], frames=2),
        "BtPartyBalloon": symbol([layer("mc", span("mc", frames=1, symbol="BtPartyBalloonMc", mouse_enabled=False,
                                                   mouse_children=False))]),
    }


# ------------------------------------------------------------------ the poses


def band_extra(who, first, last):
    """The ear band on the head, from `first` to `last`."""
    cy = -118 if who == "pomsy" else -152
    s = 0.98 if who == "pomsy" else 1.05
    return Extra("earBand", first, last, "head", [(first, 0, cy, s, 1)])


def notes_extras(n, who):
    top = -190 if who == "pomsy" else (-300 if who == "teacher" else -230)
    return [Extra("btNote", 1, n // 2, "none", [(1, 30, top + 30, 1.0, 1), (n // 2, 46, top - 10, 1.2, 0.2)]),
            Extra("btNote2", n // 2, n, "none", [(n // 2, -30, top + 30, 1.0, 1), (n, -48, top - 10, 1.2, 0.2)])]


def look(d, n=40, face=None, arms=0.0):
    return Pose(n, breathe(n, arms=arms, lean=3 * d, tilt=9 * d),
                with_blink(n, face or ("faceLookR" if d > 0 else "faceLookL")))


def sing(who, n=24):
    return Pose(n, [(1, dict(lean=-4, tilt=-6, armL=20, armR=20)), (n // 2, dict(lean=4, tilt=6)),
                    (n, dict(lean=-4, tilt=-6))],
                talk(1, n, period=4, rest="faceLaugh"), notes_extras(n, who))


def point_at(who, d, n, talk_from=3, talk_to=None, arm=100, face_after="faceLaugh"):
    """Pointing at someone to the right (d 1) or left (d -1), saying their name."""
    talk_to = talk_to or n - 3
    arm_ = "armR" if d > 0 else "armL"
    return Pose(n, [(1, {arm_: 10, "lean": 0}), (4, {arm_: arm, "lean": 4 * d}), (n - 2, {arm_: arm}),
                    (n, {arm_: arm - 10})],
                faces_around(n, talk(talk_from, talk_to), before="faceHappy", after=face_after))


def its_me(who, n):
    """"It's me!": both hands on the chest, a little jump and a big smile."""
    c = clap_angle(who)
    return Pose(n, [(1, dict(armL=10, armR=10, bob=0)), (5, dict(armL=-c, armR=-c)), (n // 2, dict(bob=-8)),
                    (n // 2 + 4, dict(bob=0)), (n, dict(armL=-c, armR=-c))],
                faces_around(n, talk(4, n - 6), after="faceLaugh"))


def view_out(who, d=1, n=40):
    """Looking out of the window ahead, surprised: a lean that way and a "!" over the head."""
    top = -150 if who == "pomsy" else -196
    keys = [(1, dict(lean=7 * d, tilt=12 * d, armL=14, armR=14)), (n // 2, dict(bob=-3)), (n, dict(bob=0))]
    return Pose(n, keys, [(1, n, "faceLookR" if d > 0 else "faceLookL")],
                [Extra("btExclaim", 1, n, "head", [(1, 40 * d, top, 1.0, 1), (n // 2, 44 * d, top - 6, 1.1, 1),
                                                   (n, 40 * d, top, 1.0, 1)])])


def view_gift(who, d=1, n=40):
    c = clap_angle(who)
    return Pose(n, [(1, dict(armL=-c * 0.9, armR=-c * 0.9, lean=3 * d, tilt=8 * d)), (n // 2, dict(bob=-2)),
                    (n, dict(bob=0))], [(1, n, "faceLookR" if d > 0 else "faceLookL")])


def pose_photo(who, n=20):
    """Posing for the photo: both arms up in a V, the widest smile."""
    return Pose(n, [(1, dict(armL=128, armR=128, bob=0)), (n // 2, dict(bob=-3)), (n, dict(bob=0))],
                [(1, n, "faceLaugh")])


def final_laugh(who, n=12):
    p = rig.everyday_poses(who, {})["laugh"]
    p.extras = list(p.extras) + rig.confetti(n, -240 if who != "pomsy" else -200, 70)
    return p


def toy_extra(ref, first, last, keys):
    return Extra(ref, first, last, "none", keys)


def gift_poses():
    """The five toys played with once: each its own animation."""
    return {
        # Ruffo plays his toy piano on his lap: hands up and down, notes rising.
        "ruffo": Pose(9, [(1, dict(armL=-36, armR=-30)), (3, dict(armL=-20, armR=-46, bob=-1)),
                          (5, dict(armL=-46, armR=-20, bob=0)), (7, dict(armL=-20, armR=-46, bob=-1)),
                          (9, dict(armL=-36, armR=-30, bob=0))],
                      [(1, 9, "faceLaugh")],
                      [toy_extra("btPiano", 1, 9, [(1, 0, -52, 1.3, 1)]),
                       Extra("btNote", 2, 9, "none", [(2, 30, -150, 1.0, 1), (9, 44, -220, 1.4, 0.2)])]),
        # Oriko flies his toy car up through the air and back, whoosh.
        "oriko": Pose(13, [(1, dict(armR=40)), (5, dict(armR=150, lean=-3)), (9, dict(armR=170, lean=-5, bob=-4)),
                           (13, dict(armR=40, lean=0, bob=0))],
                      [(1, 4, "faceHappy"), (5, 13, "faceLaugh")],
                      [Extra("btCar", 1, 13, "handR", [(1, 0, 8, 1.5, 1)], upright=True),
                       Extra("btWhoosh", 5, 10, "handR", [(5, -30, 4, 1.3, 1), (10, -40, 4, 1.5, 0.2)],
                             upright=True)]),
        # Wendo strums his toy guitar.
        "wendo": Pose(11, [(1, dict(armL=-50, armR=-24)), (3, dict(armR=-44, bob=-1)), (5, dict(armR=-24, bob=0)),
                           (7, dict(armR=-44, bob=-1)), (9, dict(armR=-24, bob=0)), (11, dict(armR=-30))],
                      [(1, 11, "faceLaugh")],
                      [toy_extra("btGuitar", 1, 11, [(1, -4, -62, 1.4, 1)]),
                       Extra("btNote2", 2, 11, "none", [(2, -40, -150, 1.0, 1), (11, -56, -220, 1.4, 0.2)])]),
        # Dalla bounces her ball up and catches it.
        "dalla": Pose(11, [(1, dict(armL=60, armR=60)), (4, dict(armL=130, armR=130, bob=-3)), (7, dict(armL=90, armR=90)),
                           (11, dict(armL=60, armR=60, bob=0))],
                      [(1, 3, "faceHappy"), (4, 11, "faceLaugh")],
                      [toy_extra("btBall", 1, 11, [(1, 0, -130, 1.2, 1), (4, 0, -250, 1.2, 1), (8, 0, -150, 1.2, 1),
                                                   (11, 0, -130, 1.2, 1)])]),
        # Pomsy cuddles her teddy.
        "pomsy": Pose(13, [(1, dict(armL=-40, armR=-40, lean=0)), (4, dict(lean=-5, tilt=-8)), (8, dict(lean=5, tilt=8)),
                           (13, dict(lean=0, tilt=0))],
                      [(1, 13, "faceLaugh")],
                      [toy_extra("btTeddy", 1, 13, [(1, 0, -30, 1.2, 1)]),
                       Extra("btHeart", 4, 13, "none", [(4, 30, -160, 0.8, 1), (13, 40, -200, 1.3, 0.2)])]),
    }


def kid_poses(who):
    """Every pose of a child in the bus, by label."""
    p = rig.everyday_poses(who, {})
    d_dalla = 0 if who == "dalla" else direction(who, "dalla")
    p.update({
        "singAnim": sing(who),
        "lookFront": look(1),
        "viewGift": view_gift(who),
        "viewOut": view_out(who),
        "posAnim": pose_photo(who),
        "cheerAnim": rig.cheer_pose(16),
        "finalLaugh": final_laugh(who),
        "giftAnim": gift_poses()[who],
    })
    if d_dalla:
        p["viewDalla"] = look(d_dalla)
    p["normal1"] = Pose(40, breathe(40), with_blink(40))
    for other in ("oriko", "wendo"):
        if other != who:
            p[f"{other}Diag"] = point_at(who, direction(who, other), CLASS_FRAMES.get((who, f"{other}Diag"), 18))
    ok_n = CLASS_FRAMES.get((who, "okAnim"), 13)
    p["okAnim"] = rig.ok_pose(who, ok_n)
    if who == "pomsy":
        n = CLASS_FRAMES[("pomsy", "ruffoAnim")]
        p["ruffoAnim"] = point_at(who, 1, n)
        p["itsDiag"] = its_me(who, CLASS_FRAMES[("pomsy", "itsDiag")])
        p["laugh"] = Pose(12, [(1, dict(bob=0, armR=150, armL=24, tilt=-4)), (4, dict(bob=-9, armL=34)),
                               (7, dict(bob=0, tilt=4)), (10, dict(bob=-9)), (12, dict(bob=0, tilt=-4))],
                          [(1, 12, "faceLaugh")],
                          [Extra("btBunchHeld", 1, 12, "handR", [(1, 0, 0, 1.3, 1)], upright=True)])
        p["laugh1"] = rig.everyday_poses(who, {})["laugh"]
        p["endLaugh"] = final_laugh(who)
        p["balloonAnim"] = Pose(13, [(1, dict(armR=150, armL=20, bob=0)), (4, dict(armR=165, bob=-6)),
                                     (8, dict(armR=140, bob=0)), (13, dict(armR=150))],
                                [(1, 13, "faceLaugh")])
    if who == "dalla":
        p["itsDiag"] = its_me(who, CLASS_FRAMES[("dalla", "itsDiag")])
        n = CLASS_FRAMES[("dalla", "fingerAnim")]
        p["fingerAnim"] = point_at(who, 1, n, arm=150)
    for label in BANDED + ["endLaugh"]:
        if label in p and label in LABELS[who]:
            p[label] = with_band(who, p[label])
    return p


def with_band(who, pose):
    pose = Pose(pose.frames, list(pose.track.keys and [(f, v) for f, v in pose.track.keys]), pose.faces,
                list(pose.extras) + [band_extra(who, 1, pose.frames)], pose.stack)
    return pose


def teacher_poses():
    who = "teacher"
    p = rig.everyday_poses(who, {})
    c = clap_angle(who)
    clasped = [(1, dict(armL=-c * 0.8, armR=-c * 0.8))]
    p.update({
        "normal2": Pose(40, clasped + breathe(40, arms=-c * 0.8), with_blink(40)),
        "tense2": Pose(8, [(1, dict(dx=-2.5, armL=-c * 0.8, armR=-c * 0.8)), (3, dict(dx=2.5)), (5, dict(dx=-2.5)),
                           (7, dict(dx=2.5)), (8, dict(dx=0))], [(1, 8, "faceTense")]),
        "singAnim": sing(who),
        "viewDalla": look(-1),
        "posAnim": Pose(20, [(1, dict(armL=60, armR=60)), (10, dict(bob=-2)), (20, dict(bob=0))], [(1, 20, "faceLaugh")]),
        # "Look, a food stall!": pointing out ahead, talking.
        "foodDiag": point_at(who, 1, 21, arm=95, face_after="faceHappy"),
        # "I have a gift for each of you!": holding up a wrapped gift, talking.
        "giftDiag": Pose(45, [(1, dict(armR=10, armL=10)), (6, dict(armR=150, armL=20)), (40, dict(armR=150)),
                              (45, dict(armR=140))],
                         faces_around(45, talk(6, 40)),
                         [Extra("btGiftPic", 6, 45, "handR", [(6, 0, -24, 1.7, 1)], upright=True)]),
    })
    for kid in KIDS:
        n = CLASS_FRAMES[("teacher", kid)]
        # The clue: a card held up with the child's sign, and talking.
        p[kid] = Pose(n, [(1, dict(armR=10)), (4, dict(armR=140, tilt=-4)), (n, dict(armR=140, tilt=0))],
                      faces_around(n, talk(4, n - 2)),
                      [Extra(f"btClue{cap(kid)}", 4, n, "handR", [(4, 0, -34, 1.9, 1)], upright=True)])
    return p


CLASS_FRAMES = {k: n for k, (_cls, n) in CLASS_OF.items()}


def hand_layers(who, pose):
    """The wrist children: `hand` at the right hand (Dalla also `band` at the left), frame 1 bare,
    frame 2 the friendship band."""
    n = pose.frames
    out = [layer("hand", rig.keyed_span("hand", 1, n, pose.key_frames(1, n),
                                        lambda f: compose(rig.part_transform(who, "handR", pose.at(f)), tf(0, -10)),
                                        "symbol", "BtHand"))]
    if who == "dalla":
        out.append(layer("band", rig.keyed_span("band", 1, n, pose.key_frames(1, n),
                                                lambda f: compose(rig.part_transform(who, "handL", pose.at(f)),
                                                                  tf(0, -10)), "symbol", "BtBand")))
    return out


def balloon_layers(pose):
    """Pomsy's balloon animation: the balloon she holds (`balloon`, its picture `inBalloon`) and
    the hearts over her head (`hBalloon`)."""
    n = pose.frames
    return [layer("balloon", rig.keyed_span("balloon", 1, n, pose.key_frames(1, n),
                                            lambda f: (0,) + tuple(rig.apply(rig.part_transform("pomsy", "handR",
                                                                                               pose.at(f)), 0, 0)) + (1,),
                                            "symbol", "BtHeldBalloon")),
            layer("hBalloon", still("hBalloon", frames=[1, n], symbol="BtHearts", x=-30, y=-190, scale=1.6))]


def pose_symbols():
    out = {}
    sets = {who: kid_poses(who) for who in KIDS}
    sets["teacher"] = teacher_poses()
    for who in FIGURES:
        for label in LABELS[who]:
            name = pose_name(who, label)
            if label not in sets[who]:
                raise SystemExit(f"{who}: no pose for {label}")
            pose = sets[who][label]
            if (who, label) in CLASS_OF and pose.frames < CLASS_OF[(who, label)][1]:
                raise SystemExit(f"{who} {label}: {pose.frames} frames, its actions need {CLASS_OF[(who, label)][1]}")
            sym = rig.pose_symbol(who, pose)
            if who != "teacher":
                sym["layers"] += hand_layers(who, pose)
            if (who, label) == ("pomsy", "balloonAnim"):
                sym["layers"] += balloon_layers(pose)
            out[name] = sym
        out[holder_name(who)] = rig.pose_set(LABELS[who], lambda label, who=who: pose_name(who, label), inner="pose")
    out["BtHand"] = symbol([layer("band", still(frames=2, drawing="friendshipBand", scale=0.7))], frames=2)
    out["BtBand"] = symbol([layer("band", still(frames=2, drawing="friendshipBand", scale=0.7))], frames=2)
    out["BtHeldBalloon"] = symbol([layer("inBalloon", span("inBalloon", frames=1, symbol="BtBalloonSize",
                                                           mouse_enabled=False, mouse_children=False))])
    # The bunch she plays with grows a little on each pass.
    out["BtBalloonSize"] = symbol([layer("balloon", *[still(frames=i, drawing="btBunchHeld", scale=1.2 + 0.1 * i)
                                                      for i in range(1, 5)])], frames=4)
    out["BtHearts"] = symbol([layer("hearts", *[still(frames=i, drawing=f"btHearts{i}") for i in range(1, 4)])],
                             frames=3)
    return out


def clue_drawings():
    """The teacher's clue cards: a sign of the child the gift is for."""
    card = [rect(-22, -30, 44, 34, r=5, fill=WHITE, stroke=INK, width=2)]
    return {
        "btCluePomsy": drawing(card, path("M 0 -13 L 14 -22 L 12 -4 Z", fill="#ff4d8d", stroke="#c93a72", width=1.5),
                               path("M 0 -13 L -14 -22 L -12 -4 Z", fill="#ff4d8d", stroke="#c93a72", width=1.5),
                               circle(0, -13, 4, fill="#ff7fb0", stroke="#c93a72", width=1.5)),
        "btClueRuffo": drawing(card, polygon(star_points(0, -13, 13, 5.5), fill="#ffd23f", stroke="#d99a00", width=1.5)),
        "btClueOriko": drawing(card, path("M -14 -4 Q -15 -26 0 -26 Q 15 -26 14 -4 L 8 -12 L -8 -12 Z",
                                          fill="#1d1d2b"), circle(9, -22, 4, fill="#ff4d6d")),
        "btClueDalla": drawing(card, circle(-12, -16, 8, fill="#ffd36b", stroke="#d9a23a", width=1.5),
                               circle(12, -16, 8, fill="#ffd36b", stroke="#d9a23a", width=1.5),
                               path("M -12 -10 Q 0 -22 12 -10", stroke="#9b5de5", width=4)),
        "btClueWendo": drawing(card, rect(-14, -26, 28, 22, r=3, fill="#3cc46b", stroke="#1f9a4c", width=1.5),
                               rect(-14, -20, 28, 4, fill=WHITE), rect(-14, -12, 28, 4, fill=WHITE),
                               rect(-9, -26, 4, 22, fill="#ff9f1c"), rect(5, -26, 4, 22, fill="#ff9f1c")),
    }


# ------------------------------------------------------------------ bubbles, hints and the hint hand


head_pic = hud.head_picture


def tap_on(things, x=18, y=20):
    """Tap here: a finger whose tip is at (x, y), pointing up and to the left, with the rings of a
    tap about its tip."""
    return things + [("drawing", hud.HINT_HAND, x, y, 0.42, -40), ("drawing", "btTapRings", x - 3, y - 2, 0.6, -40)]


def give(ref, who, s=1.0, y=10):
    return [("drawing", ref, -26, y, s, 0), ("drawing", "btArrow", 0, -4, 0.5, 0)] + head_pic(who, 30, -4, 0.3)


HINTS = {
    "H": {"wantBalloon": [("drawing", "btBunch", -26, 16, 0.62, 0), ("drawing", "btArrow", 2, -4, 0.5, 0)]
          + head_pic("pomsy", 30, -4, 0.34),
          "openBox": tap_on([("drawing", "btBoxBase", -10, 18, 1.1, 0), ("drawing", "btBoxLid", -10, -24, 1.1, 0)], 12, 8)},
    "T": {
        "clickMe": tap_on([("drawing", "btGiftPic", -36, 16, 0.9, 0)] + head_pic("teacher", -2, -16, 0.32), 14, 2),
        "saeDiag": tap_on([("drawing", "btGiftPic", -36, 16, 0.9, 0), ("drawing", "btQuestion", -36, -24, 1.0, 0)]
                          + head_pic("teacher", -2, -16, 0.32), 14, 2),
        "giveGift": [("drawing", "btGiftPic", -26, 14, 0.9, 0), ("drawing", "btArrow", 2, -4, 0.5, 0),
                     ("drawing", "btQuestion", 30, 4, 1.0, 0)],
        "giveEars": [("drawing", "earBand", -28, 14, 0.5, 0), ("drawing", "btArrow", -2, -4, 0.45, 0)]
        + head_pic("ruffo", 22, -16, 0.2) + head_pic("dalla", 40, -4, 0.2) + head_pic("pomsy", 24, 12, 0.22),
        **{f"fr_{who}": give(TOY_OF[who], who, 0.8, 14) for who in KIDS},
    },
}
for _letter, _who in (("J", "ruffo"), ("M", "dalla"), ("K", "wendo"), ("A", "oriko")):
    HINTS[_letter] = {"clickMe": tap_on(head_pic(_who, -8, -10, 0.36), 12, 8)}


def bubble_symbol(letter):
    """Frame 1 closed (nothing shows); played from frame 2 it pops open and stands on frame 3,
    labelled "canAct"."""
    _cls, _at, flip = BUBBLES[letter]
    grow = [{"frame": 1, "alpha": 0, "scale": 0.2, "tween": "linear"},
            {"frame": 2, "alpha": 1, "scale": 0.6, "tween": "out"}, {"frame": 3, "alpha": 1, "scale": 1}]
    return symbol([
        layer("bubble", still(frames=[1, 3], drawing="btBubbleR" if flip else "btBubble", keys=grow)),
        layer("hint", span("hint", frames=[1, 3], symbol=f"BtHint{letter}", mouse_enabled=False, mouse_children=False,
                           keys=[dict(k) for k in grow])),
    ], frames=3, labels={"canAct": 3})


def hint_hand_symbol():
    spans = [still(frames=f, symbol="L1HintHandBob", x=x, y=y, rotation=r) for f, (x, y, r) in sorted(HAND.items())]
    return symbol([layer("hand", *spans)], frames=8)


# ------------------------------------------------------------------ the celebration


def ribbon_symbol():
    """Frame 1 nothing; played, bunting swings down across the top and streamers fall; it stands
    on frame 30."""
    flags = []
    for i in range(16):
        x = 20 + i * 50
        c = BALLOON_COLOURS[i % len(BALLOON_COLOURS)]
        flags.append(polygon([(x - 18, 0), (x + 18, 0), (x, 30)], fill=c, stroke=INK, width=1.5))
    return symbol([
        layer("bunting", still(frames=[2, 30], drawing="btBunting", keys=last_key([
            key(2, x=0, y=-60), key(10, y=70), key(14, y=62), key(30, y=66)]))),
        *[layer(f"streamer{i}", still(frames=[2 + i * 2, 30], drawing=f"btStreamer{i % 3}", keys=last_key([
            key(2 + i * 2, x=60 + i * 95, y=40, alpha=1), key(30, x=80 + i * 95, y=300 + (i % 3) * 30, alpha=0.2)])))
          for i in range(8)],
    ], frames=30)


def greeting_symbol():
    """The greeting text: 1 nothing; 2 to 4 it comes up; 5 to 7 it goes away."""
    return symbol([layer("text", still(frames=[2, 7], drawing="btGreeting", keys=last_key([
        key(2, x=400, y=140, scale=0.3, alpha=0), key(3, scale=1.15, alpha=1), key(4, scale=1.0, alpha=1, tween=None),
        key(5, scale=1.0, alpha=1), key(7, scale=0.4, alpha=0)])))], frames=7)


# ------------------------------------------------------------------ drawings


def drawings():
    d = {
        "btLand": backdrop_drawing(),
        "btDashes": dashes_drawing(),
        "btFarTree1": drawing(tree_items(0.6)),
        "btFarTree2": drawing(tree_items(0.5, "#52b788")),
        "btFarTree3": drawing(tree_items(0.7, "#2f9e44")),
        "btHouse": drawing(house_items()),
        "btMill": drawing(windmill_items()),
        "btFlowers": drawing(flowers_items()),
        "btStopMeadow": drawing(meadow_sign_items()),
        "btStopRide": drawing(ride_stop_items()),
        "btStopStall": drawing(stall_stop_items()),
        "btBusBody": bus_body_drawing(),
        "btWheel": wheel_drawing(),
        "btBusFront": bus_front_drawing(),
        "btInside": inside_wall_drawing(),
        "btBunch": drawing(bunch_items()),
        "btBunchHeld": drawing(bunch_items(held=44)),
        "btBalloonKnot": drawing(path("M 0 0 L 0 -10", stroke="#6c757d", width=1.5),
                                 ellipse(0, -14, 5, 6, fill="#ff4d6d", stroke=INK, width=1.5)),
        "btPartyBalloon": drawing(balloon_items("#ff4d6d", 20, 34), balloon_items("#ffd23f", 16, 26)[1:]),
        "btTray": tray_drawing(),
        "btArrow": drawing(path("M -20 -6 L 6 -6 L 6 -14 L 20 0 L 6 14 L 6 6 L -20 6 Z", fill="#ff9f1c", stroke=INK,
                                width=2)),
        "btTapRings": drawing(path("M -10 -4 Q 0 -14 10 -4", stroke="#ff4d6d", width=3),
                              path("M -16 -8 Q 0 -24 16 -8", stroke="#ff4d6d", width=3)),
        "btQuestion": drawing(circle(0, 0, 13, fill="#ffd23f", stroke=INK, width=2),
                              text("?", -13, -13, 26, 26, 22, INK)),
        "btGiftPic": drawing(rect(-18, -30, 36, 30, r=3, fill="#ff4d8d", stroke=INK, width=2),
                             rect(-3, -30, 6, 30, fill="#ffd23f"), rect(-20, -36, 40, 8, r=2, fill="#ff6fa8",
                                                                        stroke=INK, width=2),
                             ellipse(-8, -40, 8, 5, fill="#ffd23f", stroke=INK, width=1.5),
                             ellipse(8, -40, 8, 5, fill="#ffd23f", stroke=INK, width=1.5)),
        "btNote": drawing(path("M 0 0 L 0 -22 L 12 -26", stroke=INK, width=3), ellipse(-4, 0, 6, 4.5, fill="#3a86ff")),
        "btNote2": drawing(path("M 0 0 L 0 -22 L 12 -26 L 12 -4", stroke=INK, width=3),
                           ellipse(-4, 0, 6, 4.5, fill="#ff4d6d"), ellipse(8, -4, 6, 4.5, fill="#ff4d6d")),
        "btWhoosh": drawing(*[path(f"M {-4 * i} {-8 + 8 * i} L {-24 - 4 * i} {-8 + 8 * i}", stroke="#7ec8ff", width=3)
                              for i in range(3)]),
        "btExclaim": drawing(circle(0, 0, 15, fill="#ffd23f", stroke=INK, width=2.5),
                             text("!", -15, -15, 30, 30, 24, "#c1121f")),
        "btHeart": drawing(path(heart_path(0, 0, 9), fill="#ff4d6d", stroke="#a4161a", width=1.5)),
        "btBunting": drawing(path("M 0 0 Q 400 40 800 0", stroke="#6c584c", width=2),
                             *[polygon([(20 + i * 50 - 16, 3 + 40 * (1 - ((20 + i * 50 - 400) / 400) ** 2) * 0.5),
                                        (20 + i * 50 + 16, 3 + 40 * (1 - ((20 + i * 50 - 400) / 400) ** 2) * 0.5),
                                        (20 + i * 50, 32 + 40 * (1 - ((20 + i * 50 - 400) / 400) ** 2) * 0.5)],
                                       fill=BALLOON_COLOURS[i % 5], stroke=INK, width=1.5) for i in range(16)]),
        "btGreeting": drawing(rect(-190, -40, 380, 80, r=36, fill="#ffffffee", stroke="#ff4d8d", width=5),
                              text("Happy Quillaby!", -190, -30, 380, 60, 44, "#9b2c9b"),
                              polygon(star_points(-196, -34, 18, 8), fill="#ffd23f", stroke=INK, width=2),
                              polygon(star_points(196, 30, 18, 8), fill="#ffd23f", stroke=INK, width=2)),
    }
    for i in range(3):
        c = ("#ff4d6d", "#3a86ff", "#ffd23f")[i]
        d[f"btStreamer{i}"] = drawing(path("M 0 0 Q 10 14 0 28 Q -10 42 0 56", stroke=c, width=4))
    for ref, make in TOY_ITEMS.items():
        d[ref] = drawing(make())
    for n in range(0, 6):
        d[f"btEarsOnTray{n}"] = drawing(ears_on_tray_items(n)) if n else drawing(circle(0, 0, 1, fill=HIDE))
    for n in range(1, 4):
        d[f"btHearts{n}"] = drawing(*[path(heart_path(-16 + 16 * i, -4 * (i % 2), 7), fill="#ff4d6d", stroke="#a4161a",
                                           width=1.5) for i in range(n)])
    d.update(box_drawings())
    d.update(clue_drawings())
    d["btBubble"] = hud.thought_bubble()
    d["btBubbleR"] = hud.thought_bubble(True)
    for name, (x, y, w, h) in HITS.items():
        d[f"btHit_{name}"] = drawing(rect(x, y, w, h, fill=HIDE))
    return d


# ------------------------------------------------------------------ the scene


def drag_symbols():
    return {
        "BtDragBalloon": symbol([layer("art", still(frames=1, drawing="btBunch", scale=1.0))]),
        "BtDragEar": symbol([layer("art", still(frames=1, drawing="earBand", y=40, scale=0.8))]),
        "BtDragTeddy": symbol([layer("art", still(frames=1, drawing="btTeddy", y=30, scale=1.3))]),
        "BtDragPiano": symbol([layer("art", still(frames=1, drawing="btPiano", y=20, scale=1.3))]),
        "BtDragCar": symbol([layer("art", still(frames=1, drawing="btCar", y=20, scale=1.3))]),
        "BtDragBall": symbol([layer("art", still(frames=1, drawing="btBall", y=20, scale=1.3))]),
        "BtDragGuitar": symbol([layer("art", still(frames=1, drawing="btGuitar", y=30, scale=1.3))]),
    }


DRAG = [("Dballoon", "BtDragBalloon"), ("Dear", "BtDragEar"), ("Dpomsy", "BtDragTeddy"), ("Druffo", "BtDragPiano"),
        ("Doriko", "BtDragCar"), ("Ddalla", "BtDragBall"), ("Dwendo", "BtDragGuitar")]


def scene_symbol():
    def hit(name):
        return span(name, frames=1, symbol=f"BtHit_{name}", mouse_children=False)

    layers = [
        layer("bgMc", still("bgMc", frames=1, symbol="BtBackdrop")),
        *[layer(f"tree{i}", still(f"tree{i}", frames=1, symbol=f"BtTree{i}")) for i in (1, 2, 3)],
        layer("roadside", still("roadside", frames=1, symbol="treespan_1293")),
        layer("busMc", still("busMc", frames=1, symbol="BtBus")),
        layer("ribbon", still("ribbon", frames=1, symbol="BtRibbon")),
        layer("qlbyMc", still("qlbyMc", frames=1, symbol="haapy_quillaby_text_1477")),
        # While something is carried this takes the taps that miss everything else; it lies under
        # the hit areas, so a tap on one of them names it.
        layer("soundPannel", still("soundPannel", frames=1, symbol="L1Blocker")),
        *[layer(name, hit(name)) for name in HITS],
        *[layer(f"bubble{letter}", still(f"bubble{letter}", frames=1, symbol=cls, x=at[0], y=at[1]))
          for letter, (cls, at, _flip) in BUBBLES.items()],
        *[layer(n, still(n, frames=1, symbol=sym, x=-300, y=240)) for n, sym in DRAG],
        # The hint hand over what is carried, so that it shows where the carried thing goes.
        layer("hand1", still("hand1", frames=1, symbol="BtHintHand")),
        *hud.top_bar_layers(1, "L1ProgressBar", "10:00"),
        hud.pause_layer(1),
        layer("photoAnim", span("photoAnim", frames=1, symbol="L1PhotoHolder")),
        layer("levelUp", span("levelUp", frames=1, symbol="Levelup_341")),
        hud.cursor_layer(1),
    ]
    return symbol(layers)


def build():
    d = drawings()
    s = {}
    s["BtBackdrop"] = backdrop_symbol()
    for i, (frames, y, sc) in enumerate(((150, 320, 0.6), (190, 306, 0.5), (120, 336, 0.7)), start=1):
        s[f"BtTree{i}"] = far_tree_symbol(i, frames, y, sc)
    s["BtRoadHouse"] = symbol([layer("art", still(frames=1, drawing="btHouse"))])
    s["BtRoadMill"] = symbol([layer("art", still(frames=1, drawing="btMill"))])
    s["BtRoadFlowers"] = symbol([layer("art", still(frames=1, drawing="btFlowers"))])
    s["BtRoadStop"] = symbol([layer("stallMc", span("stallMc", frames=1, symbol="BtStop", mouse_enabled=False,
                                                    mouse_children=False))])
    s["BtStop"] = stop_symbol()
    s["treespan_1293"] = roadside_symbol()
    s["BtBus"] = bus_symbol()
    s["BtInBus"] = in_bus_symbol()
    s["BtBalloonBunch"] = symbol([layer("art", still(frames=1, drawing="btBunch"))])
    s.update(party_balloon_symbols())
    for who, (name, pic, _d) in TOYS.items():
        s[f"Bt{cap(name)}"] = symbol([layer("toy", still(frames=1, drawing=pic))])
    s["Mc_tray_1_1468"] = tray_clip_symbol()
    s["BtTray"] = tray_symbol()
    s["mc_giftboxcapanimation_1471"] = box_symbol()
    s["BtGift"] = gift_symbol()
    s["BtEars"] = ears_symbol()
    s.update(pose_symbols())
    for letter in BUBBLES:
        s[f"BtHint{letter}"] = hud.hint_pictures_symbol(HINTS[letter])
        s[BUBBLES[letter][0]] = bubble_symbol(letter)
    s["BtHintHand"] = hint_hand_symbol()
    s["BtRibbon"] = ribbon_symbol()
    s["haapy_quillaby_text_1477"] = greeting_symbol()
    s.update(drag_symbols())
    for name in HITS:
        s[f"BtHit_{name}"] = symbol([layer("area", span(frames=1, drawing=f"btHit_{name}"))])
    s["Step8_Quillaby"] = scene_symbol()
    return d, s


def files():
    return {"levels/level4/bus.json": build()}


if __name__ == "__main__":
    write_files(files())

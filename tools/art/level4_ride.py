"""The carnival-ride mini game's art: assets/levels/level4/ride.json.

Run `python3 tools/art/level4_ride.py` (or tools/art/generate.py) after changing a picture; the
JSON file is committed and the asset checker tests it with the rest of the art.

The scene Step9_Quillaby is a fairground at dusk. On the left stands the swing ride: an A-frame
tower with a car hanging from its pivot on a long arm; the car has six seats behind a front
panel and a yellow safety bar across them. On the right the class waits beside the ride (Pomsy,
Ruffo, Oriko, Dalla, Wendo and the teacher). Between them rises the ride's controller, a small
console with a lever.

How the pieces move:
  - The ride `ride` is 59 frames: its car `inRide` swings out and back about the pivot and comes
    to rest on frame 59; "fr_cnt" marks where a second pass would go on from.
  - The safety bar `rodMc` of the car swings down over frames 2 to 6 and up again over 7 to 11.
  - The controller rises out of its base over frames 1 to 3; frame 4 lights its lamp amber and
    frame 5 green. Its console `mc` holds the lever `mc1`, which turns over frames 1 to 17.
  - The backdrop `bgMc` is the still fair on frame 1; frame 2 holds the moving fair of the
    running ride (bunting and lights that sway and blink for 59 frames).
  - The figures beside the ride and in the seats are the shared rig's figures, one frame per
    label and a last "blank" frame that shows nothing.
  - The hit areas are invisible rectangles that take taps and show nothing.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hud  # noqa: E402
import rig  # noqa: E402
from artlib import (circle, drawing, ellipse, layer, linear, path, polygon, radial, rect, span,  # noqa: E402
                    star_points, symbol, write_files)
from rig import key, last_key  # noqa: E402

INK = "#3b2a3f"
WHITE = "#ffffff"
HIDE = "#0000"  # the fill of an invisible hit area: it takes taps and shows nothing

PIVOT = (250, 96)              # where the car's arm hangs from the tower
CAR = (-150, 118, 300, 110)    # the car in the arm's coordinates: x, y, width, height
SEAT_FEET = 214                # the seated figures' feet, in the arm's coordinates
SEAT_SCALE = 0.5
SEATS = {"teacher": -122, "pomsy": -72, "ruffo": -24, "oriko": 24, "dalla": 72, "wendo": 122}
GROUND = 455                   # the standing figures' feet
STAND_SCALE = 0.62
STANDING = {"pomsy": 498, "ruffo": 548, "oriko": 598, "dalla": 648, "wendo": 698, "teacher": 752}
CONTROLLER = (420, 420)        # the controller's base
BUBBLE_AT = (742, 270)         # the teacher's bubble beside the ride (the scene moves it later)

# The hit areas on the stage: x, y, width, height.
HIT_PLACE = (PIVOT[0] + CAR[0], PIVOT[1] + CAR[1] - 20, CAR[2], CAR[3] + 20)
HIT_ALL = (466, 296, 322, 168)
HIT_CONTROLLER = (CONTROLLER[0] - 32, CONTROLLER[1] - 92, 64, 100)

FIGURES = ["teacher", "pomsy", "ruffo", "oriko", "dalla", "wendo"]
STAND_LABELS = {"kid": ["normal", "laugh", "blank"], "teacher": ["normal", "laugh", "tense", "blank"]}
SEAT_LABELS = {"kid": ["normal", "yeahAnim", "clap", "blank"], "teacher": ["normal", "laugh", "tense", "blank"]}
# The rig's pose for each label of this scene.
RIG_POSE = {"normal": "normal", "laugh": "laugh", "tense": "tense", "yeahAnim": "yehAnim", "clap": "clap"}


def still(name=None, frames=1, **kw):
    """A span that decorates: neither it nor anything in it takes a tap, so it covers nothing."""
    if kw.get("symbol"):
        kw["mouse_children"] = False
    return span(name, frames=frames, mouse_enabled=False, **kw)


def cap(key_):
    return key_[0].upper() + key_[1:]


# ------------------------------------------------------------------ the fair


def sky():
    return [rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#3d2c8d"), (0.55, "#ff8fab"), (1, "#ffc971"))),
            *[circle(x, y, r, fill="#fff3b0", alpha=0.8) for x, y, r in ((70, 90, 2), (180, 70, 1.5), (610, 80, 2),
                                                                         (700, 120, 1.5), (460, 100, 1.5))]]


def tents():
    out = []
    for x, w, c in ((520, 150, "#ef476f"), (640, 170, "#118ab2"), (40, 120, "#06d6a0")):
        out += [polygon([(x, 260), (x + w / 2, 196), (x + w, 260)], fill=c, stroke=INK, width=2),
                rect(x, 260, w, 70, fill=WHITE, stroke=INK, width=2),
                *[rect(x + i * w / 6, 260, w / 12, 70, fill=c, alpha=0.8) for i in range(6)]]
    return out


def ground():
    return [rect(0, 380, 800, 100, fill=linear(0, 380, 0, 480, (0, "#7cb518"), (1, "#4f772d"))),
            path("M 0 392 Q 400 372 800 392", stroke="#90be6d", width=3),
            rect(440, 438, 360, 30, r=12, fill="#e9c46a", alpha=0.6)]


def lamp(x, y, on):
    return [rect(x - 3, y, 6, 120, fill="#495057"),
            circle(x, y, 10, fill="#fff3b0" if on else "#adb5bd", stroke=INK, width=2),
            *([circle(x, y, 22, fill="#fff3b055")] if on else [])]


def still_fair():
    return drawing(sky(), tents(), ground(), lamp(466, 262, False), lamp(790, 262, False),
                   path("M 460 170 Q 620 210 800 160", stroke=INK, width=2))


def bunting(dy):
    flags = []
    for i in range(9):
        x = 470 + i * 36
        y = 178 + (i % 3) * 6 + dy * (1 if i % 2 else -1)
        flags.append(polygon([(x - 10, y), (x + 10, y), (x, y + 20)],
                             fill=("#ffd23f", "#ef476f", "#3a86ff")[i % 3], stroke=INK, width=1.5))
    return flags


def moving_fair_drawings():
    """The running ride's fair: the lamps lit and the bunting swinging, in three poses."""
    d = {}
    for k, dy in enumerate((0, 5, -5), start=1):
        d[f"rdFair{k}"] = drawing(sky(), tents(), ground(), lamp(466, 262, True), lamp(790, 262, True),
                                  path("M 460 170 Q 620 210 800 160", stroke=INK, width=2), bunting(dy))
    for k in range(1, 3):
        d[f"rdSparkle{k}"] = drawing(*[polygon(star_points(x, y, 9, 3, n=4), fill="#fff3b0", stroke="#ffb703",
                                               width=1) for x, y in (((90, 120), (560, 140), (720, 110))
                                                                     if k == 1 else ((150, 60), (640, 90), (770, 60)))])
    return d


def moving_fair_symbol():
    """59 frames: the fair sways (a pose every 4 frames) and sparkles; "fr_cnt" at frame 22."""
    spans = []
    f, k = 1, 0
    while f <= 59:
        spans.append(still(frames=[f, min(59, f + 3)] if f < 59 else 59, drawing=f"rdFair{k % 3 + 1}"))
        f += 4
        k += 1
    sparks = []
    f, k = 1, 0
    while f <= 59:
        sparks.append(still(frames=[f, min(59, f + 5)] if f < 59 else 59, drawing=f"rdSparkle{k % 2 + 1}"))
        f += 6
        k += 1
    return symbol([layer("fair", *spans), layer("sparkles", *sparks)], frames=59, labels={"fr_cnt": 22})


def backdrop_symbol():
    return symbol([layer("fair", still(frames=1, drawing="rdStillFair"),
                         still(frames=2, symbol="Mc_step4bg_1_1511"))], frames=2)


# ------------------------------------------------------------------ the ride


def tower():
    px, py = PIVOT
    return drawing(
        polygon([(px - 8, py), (px + 8, py), (px + 150, 446), (px + 126, 446)], fill="#c1121f", stroke=INK, width=3),
        polygon([(px - 8, py), (px + 8, py), (px - 126, 446), (px - 150, 446)], fill="#c1121f", stroke=INK, width=3),
        path(f"M {px - 60} 260 L {px + 60} 260 M {px - 100} 360 L {px + 100} 360", stroke="#780000", width=6),
        rect(px - 170, 440, 340, 16, r=6, fill="#6c757d", stroke=INK, width=2),
        *[circle(px + dx, y, 5, fill="#ffd23f", stroke=INK, width=1) for dx, y in
          ((-40, 200), (40, 200), (-80, 300), (80, 300), (-118, 400), (118, 400))],
    )


def car_drawings():
    x, y, w, h = CAR
    return {
        "rdArm": drawing(rect(-8, 0, 16, y + 12, r=6, fill="#adb5bd", stroke=INK, width=3),
                         circle(0, 0, 16, fill="#ffd23f", stroke=INK, width=3), circle(0, 0, 5, fill=INK)),
        "rdSeatBack": drawing(rect(x + 6, y, w - 12, 64, r=16, fill="#5e60ce", stroke=INK, width=3),
                              *[rect(sx - 20, y + 10, 40, 50, r=10, fill="#7400b8", alpha=0.6)
                                for sx in SEATS.values()]),
        "rdCarFront": drawing(
            path(f"M {x} {y + 62} L {x + w} {y + 62} L {x + w - 18} {y + h} Q 0 {y + h + 22} {x + 18} {y + h} Z",
                 fill=linear(0, y + 62, 0, y + h, (0, "#ff006e"), (1, "#b5179e")), stroke=INK, width=3),
            *[circle(x + 30 + i * 40, y + 86, 6, fill="#ffd23f", stroke=INK, width=1.5) for i in range(7)],
        ),
        "rdBar": drawing(rect(0, -6, w - 20, 12, r=6, fill="#ffd23f", stroke=INK, width=2.5),
                         circle(0, 0, 9, fill="#adb5bd", stroke=INK, width=2)),
    }


def rod_symbol():
    """The safety bar, hinged at the car's left: up on frame 1, down by 6, up again by 11."""
    x, y, _, _ = CAR
    up, down = -16, 0
    return symbol([layer("bar", still(frames=[1, 11], drawing="rdBar", keys=last_key([
        key(1, x=x + 10, y=y + 58, rotation=up), key(2, rotation=up), key(6, rotation=down),
        key(7, rotation=down), key(11, rotation=up)])))], frames=11)


def seated_symbol(key_):
    kind = "teacher" if key_ == "teacher" else "kid"
    labels = SEAT_LABELS[kind]
    return rig.pose_set(labels, lambda label: f"Rd{cap(key_)}{cap(RIG_POSE[label])}", inner="pose")


def in_ride_symbol():
    layers = [layer("arm", still(frames=1, drawing="rdArm")),
              layer("seat back", still(frames=1, drawing="rdSeatBack"))]
    for who in FIGURES:
        layers.append(layer(f"{who}2", span(f"{who}2", frames=1, symbol=f"RdSeated{cap(who)}", x=SEATS[who],
                                            y=SEAT_FEET, scale=SEAT_SCALE, mouse_enabled=False,
                                            mouse_children=False)))
    layers.append(layer("front", still(frames=1, drawing="rdCarFront")))
    layers.append(layer("rodMc", span("rodMc", frames=1, symbol="mc_rod_1546", mouse_enabled=False,
                                      mouse_children=False)))
    return symbol(layers)


def ride_symbol():
    """59 frames: the car swings out and back and rests again on 59."""
    swing = [(1, 0), (4, 0), (10, -22), (16, 24), (22, -28), (30, 30), (38, -30), (44, 26), (50, -16), (55, 8),
             (59, 0)]
    px, py = PIVOT
    return symbol([
        layer("tower", still(frames=[1, 59], drawing="rdTower")),
        layer("inRide", span("inRide", frames=[1, 59], symbol="RdInRide", mouse_enabled=False, keys=last_key(
            [key(f, x=px, y=py, rotation=r) for f, r in swing]))),
    ], frames=59, labels={"fr_cnt": 22})


# ------------------------------------------------------------------ the controller


def controller_drawings():
    return {
        "rdBase": drawing(rect(-40, -6, 80, 20, r=6, fill="#495057", stroke=INK, width=2.5)),
        "rdConsole": drawing(rect(-28, -84, 56, 84, r=8, fill="#ffb703", stroke=INK, width=3),
                             rect(-20, -76, 40, 22, r=4, fill="#023047"),
                             *[circle(-10 + i * 10, -20, 4, fill=c, stroke=INK, width=1)
                               for i, c in enumerate(("#ef476f", "#06d6a0", "#118ab2"))]),
        "rdLever": drawing(rect(-4, -46, 8, 46, r=3, fill="#adb5bd", stroke=INK, width=2),
                           circle(0, -50, 9, fill="#ef476f", stroke=INK, width=2.5)),
        "rdLampOff": drawing(circle(0, 0, 7, fill="#6c757d", stroke=INK, width=1.5)),
        "rdLampAmber": drawing(circle(0, 0, 12, fill="#ffd16688"), circle(0, 0, 7, fill="#ffd166", stroke=INK,
                                                                         width=1.5)),
        "rdLampGreen": drawing(circle(0, 0, 14, fill="#06d6a088"), circle(0, 0, 7, fill="#06d6a0", stroke=INK,
                                                                         width=1.5)),
    }


def handle_symbol():
    """The lever turns from left to right over 17 frames, about its foot."""
    return symbol([layer("lever", still(frames=[1, 17], drawing="rdLever", keys=last_key([
        key(1, x=0, y=-60, rotation=-40), key(9, rotation=0), key(17, rotation=40)])))], frames=17)


def console_symbol():
    return symbol([layer("lamp holder", still(frames=1, drawing="rdConsole")),
                   layer("mc1", span("mc1", frames=1, symbol="handle_1566", mouse_enabled=False,
                                     mouse_children=False))])


def controller_symbol():
    """Frame 1 sunk in its base, up by 3; the lamp amber on 4 and green on 5."""
    return symbol([
        layer("console", span("mc", frames=[1, 5], symbol="RdConsole", mouse_enabled=False, mouse_children=False,
                              keys=last_key([key(1, y=70, scale_y=0.2), key(3, y=0, scale_y=1.0),
                                             key(5, y=0, scale_y=1.0)]))),
        layer("lamp", still(frames=[1, 3], drawing="rdLampOff", y=-96, alpha=0), still(frames=4, drawing="rdLampAmber",
                                                                                        y=-96),
              still(frames=5, drawing="rdLampGreen", y=-96)),
        layer("base", still(frames=[1, 5], drawing="rdBase")),
    ], frames=5)


# ------------------------------------------------------------------ the teacher's bubble and the hint hand


def bubble_drawings():
    return {
        # The body lies up and to the left of the tail's tip at the origin.
        "rdBubble": drawing(path("M -34 -30 L 0 0 L -56 -22 Z", fill=WHITE, stroke=INK, width=3),
                            ellipse(-80, -46, 78, 38, fill=WHITE, stroke=INK, width=3),
                            path("M -34 -30 L -56 -22", stroke=WHITE, width=5)),
        "rdArrow": drawing(path("M -18 0 L 12 0 M 4 -9 L 14 0 L 4 9", stroke="#ef476f", width=5)),
        "rdMiniCar": drawing(rect(-26, -12, 52, 24, r=8, fill="#ff006e", stroke=INK, width=2),
                             rect(-2, -36, 4, 24, fill="#adb5bd", stroke=INK, width=1)),
    }


def group_heads(x0, scale=0.21, gap=22):
    """Five heads and the teacher's as happy faces, in two rows of three big enough to know at a
    glance, the first head's middle at x0."""
    spans = []
    for i, who in enumerate(["teacher", "ruffo", "dalla", "oriko", "wendo", "pomsy"]):
        row, col = divmod(i, 3)
        for kind, ref, x, y, s, _r in hud.head_picture(who, x0 + col * gap, (row - 0.5) * (gap + 1), scale):
            spans.append(still(frames=1, drawing=ref, x=x, y=y, scale=s))
    return spans


def mirrored(sp, about):
    """The span turned over left to right about the upright line x = about."""
    at = sp["at"]
    at["x"] = round(2 * about - at.get("x", 0), 2)
    scale = at.pop("scale", 1)
    at["scaleX"], at["scaleY"] = -at.get("scaleX", scale), at.get("scaleY", scale)
    return sp


def hint_symbol():
    """The need in the bubble: "pickAll" the group into the car, "pickUs" the group out of it.
    The scene shows "pickUs" only in the bubble it has mirrored over the seats, so that picture is
    drawn turned over about the bubble's middle: in the mirrored bubble it reads the right way
    round, the car on the left and the class on the right."""
    cx, cy = -80, -46
    heads_in = group_heads(cx - 66)
    heads_out = group_heads(cx + 22)
    layers = [
        layer("car", still(frames=1, drawing="rdMiniCar", x=cx + 40, y=cy + 10),
              mirrored(still(frames=2, drawing="rdMiniCar", x=cx - 42, y=cy + 10), cx)),
        layer("arrow", still(frames=1, drawing="rdArrow", x=cx, y=cy + 8),
              mirrored(still(frames=2, drawing="rdArrow", x=cx, y=cy + 8), cx)),
    ]
    for i, s in enumerate(heads_in):
        s["frames"] = 1
        s["at"]["y"] = s["at"]["y"] + cy + 12
        layers.append(layer(f"in{i}", s))
    for i, s in enumerate(heads_out):
        s["frames"] = 2
        s["at"]["y"] = s["at"]["y"] + cy + 12
        layers.append(layer(f"out{i}", mirrored(s, cx)))
    return symbol(layers, frames=2, labels={"pickAll": 1, "pickUs": 2})


def bubble_symbol():
    """Closed on frame 1 (the hint already there, shrunk away), opening on 2, open on 3."""
    return symbol([
        layer("body", still(frames=2, drawing="rdBubble", scale=0.6), still(frames=3, drawing="rdBubble")),
        layer("hint", span("hint", frames=[1, 3], symbol="RdHint", mouse_enabled=False, mouse_children=False,
                           keys=last_key([key(1, alpha=0, scale=0.01), key(2, alpha=1, scale=0.6),
                                          key(3, alpha=1, scale=1.0)]))),
    ], frames=3, labels={"canAct": 3})


def pointer_symbol():
    """The hint hand bobbing up to the place it shows (its fingertip at the origin)."""
    return symbol([layer("hand", still(frames=[1, 16], drawing=hud.HINT_HAND, keys=last_key([
        key(1, x=0, y=10, scale=1.1), key(8, x=0, y=0, scale=1.1), key(16, x=0, y=10, scale=1.1)])))], frames=16)


def centre(box, dy=0):
    x, y, w, h = box
    return x + w / 2, y + h / 2 + dy


def hint_hand_symbol():
    """Frame 1 none, 2 the seats, 3 the controller, 4 the place beside the ride. The seats are
    shown from below; the controller from the right and the place beside the ride from above, as
    below them the stage ends."""
    cx, cy = centre(HIT_CONTROLLER)
    spots = {2: (*centre(HIT_PLACE, 10), None), 3: (HIT_CONTROLLER[0] + HIT_CONTROLLER[2] - 12, cy - 10, -90),
             4: (*centre(HIT_ALL), 180)}
    return symbol([layer("hand", *[still(frames=f, symbol="RdPointer", x=x, y=y, rotation=r)
                                   for f, (x, y, r) in spots.items()])], frames=4)


# ------------------------------------------------------------------ the group


def pose_symbols():
    s = {}
    for who in FIGURES:
        kind = "teacher" if who == "teacher" else "kid"
        poses = rig.everyday_poses(who, looks={})
        wanted = {RIG_POSE[label] for label in set(STAND_LABELS[kind] + SEAT_LABELS[kind]) if label != "blank"}
        for pose in sorted(wanted):
            s[f"Rd{cap(who)}{cap(pose)}"] = rig.pose_symbol(who, poses[pose])
    # Wendo's laugh beside the ride holds the hand whose band frame the shared state chooses.
    laugh = rig.everyday_poses("wendo", looks={})["laugh"]
    happy = rig.pose_symbol("wendo", laugh)
    happy["layers"].append(layer("hand", rig.keyed_span(
        "hand", 1, laugh.frames, laugh.key_frames(1, laugh.frames),
        lambda f: rig.part_transform("wendo", "handR", laugh.at(f)), "symbol", "RdWendoHand")))
    s["wendolaughcopy3_1560"] = happy
    s["RdWendoHand"] = symbol([layer("hand", still(frames=[1, 2], drawing="rdHandDot")),
                               layer("band", still(frames=2, drawing="friendshipBand", scale=0.6))], frames=2)
    return s


def standing_symbol(who):
    kind = "teacher" if who == "teacher" else "kid"

    def name_of(label):
        if who == "wendo" and label == "laugh":
            return "wendolaughcopy3_1560"
        return f"Rd{cap(who)}{cap(RIG_POSE[label])}"

    return rig.pose_set(STAND_LABELS[kind], name_of, inner="pose")


def group_symbol():
    """The group as the pointer carries it: the six in a huddle."""
    layers = []
    for i, who in enumerate(["ruffo", "dalla", "teacher", "pomsy", "oriko", "wendo"]):
        x = -60 + i * 24
        y = 40 if who != "teacher" else 44
        layers.append(layer(who, still(frames=1, symbol=f"Rd{cap(who)}Laugh", x=x, y=y, scale=0.42)))
    return symbol(layers)


# ------------------------------------------------------------------ the scene


def hit_symbol(name, box):
    x, y, w, h = box
    return {f"rdHit{name}": drawing(rect(x, y, w, h, r=14, fill=HIDE))}


def scene_symbol():
    cx, cy = CONTROLLER
    bx, by = BUBBLE_AT
    layers = [
        layer("bgMc", span("bgMc", frames=1, symbol="RdBackdrop", mouse_enabled=False, mouse_children=False)),
        # While the group is carried this takes the taps that miss everything else; it lies under
        # the hit areas, so a tap on one of them names it.
        layer("soundPannel", span("soundPannel", frames=1, symbol="ProfBlocker", mouse_enabled=False,
                                  mouse_children=False)),
        layer("ride", span("ride", frames=1, symbol="MC_ride_1_1512", mouse_enabled=False, mouse_children=False)),
        layer("controllerMc", span("controllerMc", frames=1, symbol="Mc_cantroler_1_1564", x=cx, y=cy,
                                   mouse_enabled=False, mouse_children=False)),
        *[layer(f"{who}1", span(f"{who}1", frames=1, symbol=f"RdStanding{cap(who)}", x=STANDING[who], y=GROUND,
                                scale=STAND_SCALE, mouse_enabled=False, mouse_children=False)) for who in FIGURES],
        layer("hitPlace", span("hitPlace", frames=1, symbol="RdHitPlace", mouse_children=False)),
        layer("hitAll", span("hitAll", frames=1, symbol="RdHitAll", mouse_children=False)),
        layer("hitController", span("hitController", frames=1, symbol="RdHitController", mouse_children=False)),
        layer("bubbleT", span("bubbleT", frames=1, symbol="hintbubblepmy_step4copy2_1569", x=bx, y=by,
                              mouse_enabled=False, mouse_children=False)),
        *hud.top_bar_layers(1, "ProfBar_Quillaby", "00:00"),
        hud.pause_layer(1),
        layer("Djodi", span("Djodi", frames=1, symbol="RdGroup", x=-300, y=240, mouse_enabled=False,
                            mouse_children=False)),
        # The hint hand over the carried group, so that it shows where the group goes.
        layer("hand1", span("hand1", frames=1, symbol="RdHintHand", mouse_enabled=False, mouse_children=False)),
        hud.cursor_layer(1),
    ]
    return symbol(layers)


def build():
    drawings = {"rdStillFair": still_fair(), "rdTower": tower(),
                "rdHandDot": drawing(ellipse(0, 0, 7, 8, fill="#8d5524", stroke="#5e3515", width=2))}
    drawings.update(moving_fair_drawings())
    drawings.update(car_drawings())
    drawings.update(controller_drawings())
    drawings.update(bubble_drawings())
    drawings.update(hit_symbol("Place", HIT_PLACE))
    drawings.update(hit_symbol("All", HIT_ALL))
    drawings.update(hit_symbol("Controller", HIT_CONTROLLER))

    symbols = {}
    symbols.update(pose_symbols())
    for who in FIGURES:
        symbols[f"RdSeated{cap(who)}"] = seated_symbol(who)
        symbols[f"RdStanding{cap(who)}"] = standing_symbol(who)
    symbols["Mc_step4bg_1_1511"] = moving_fair_symbol()
    symbols["RdBackdrop"] = backdrop_symbol()
    symbols["mc_rod_1546"] = rod_symbol()
    symbols["RdInRide"] = in_ride_symbol()
    symbols["MC_ride_1_1512"] = ride_symbol()
    symbols["handle_1566"] = handle_symbol()
    symbols["RdConsole"] = console_symbol()
    symbols["Mc_cantroler_1_1564"] = controller_symbol()
    symbols["RdHint"] = hint_symbol()
    symbols["hintbubblepmy_step4copy2_1569"] = bubble_symbol()
    symbols["RdPointer"] = pointer_symbol()
    symbols["RdHintHand"] = hint_hand_symbol()
    symbols["RdGroup"] = group_symbol()
    for name in ("Place", "All", "Controller"):
        symbols[f"RdHit{name}"] = symbol([layer("area", span(frames=1, drawing=f"rdHit{name}"))])
    symbols["Step9_Quillaby"] = scene_symbol()
    return drawings, symbols


def files():
    return {"levels/level4/ride.json": build()}


if __name__ == "__main__":
    write_files(files())

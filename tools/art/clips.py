"""The shared interface clips, the pause screen and the end screens:
assets/game/clips.json, assets/game/pause.json and assets/game/end.json.

Run `python3 tools/art/clips.py` after changing a picture (after `characters.py`, whose drawings
the end screens reuse); the JSON files are committed and the asset checker tests them with the
rest of the art.

clips.json   the level-up panel Levelup_341 (with its score box, the star clip star_appe4_01_343
             and the Next button nextBTcopy_351), the pause button Mc_pausebuttoncopy_329, the
             photo flash Mc_photo_frame_1_360 with its six pictures, the maker's logo
             CorvellEntertainment_16, the two-face switches MusicBTcopy_34 (music) and
             EffectsBTcopy_Quillaby (effects), the "paused" sign _1stpausecopy_330 and the band
             clip Babystndstpbandfixwendo_1226 (Pomsy ties the friendship band on Wendo).
pause.json   PauseScreen_Quillaby.
end.json     YouLose_Quillaby and YouWin_Quillaby with Pomsy's and Wendo's clips.

The level-up panel is drawn in stage coordinates: a scene places it at (0, 0). Everything that
only decorates takes no taps (mouseEnabled false), so a tap lands on a button or passes through;
the panel's full-stage shade catches taps only on its last frame, where the panel stands at "end".
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hud  # noqa: E402
from artlib import (circle, drawing, ellipse, heart_path, layer, linear, outlined_text, path, polygon,  # noqa: E402
                    radial, rect, span, star_points, symbol, text, write_files)

INK = "#3b2a3f"
WHITE = "#ffffff"
SHADE = "#1b1040"
GOLD = ("#ffd23f", "#e09a00")

COLOURS = {
    "green": ("#3cc46b", "#1f8a45"),
    "orange": ("#ff9f1c", "#c96f00"),
    "blue": ("#3a86ff", "#1f56b8"),
    "yellow": ("#ffd23f", "#c99700"),
    "grey": ("#adb5bd", "#6c757d"),
    "pink": ("#ff6fa8", "#c93a72"),
}

# Where each character's face sits on its figure (as characters.py draws them).
FACE_AT = {"pomsy": (0, -116, 0.95), "wendo": (0, -148, 1.0)}
# Wendo's wrist nearest Pomsy when he stands to her right (his own left hand).
WENDO_WRIST = (-31, -62)


def still(name=None, frames=1, **kw):
    """A span that decorates: it never takes a tap."""
    return span(name, frames=frames, mouse_enabled=False, **kw)


def disc(colour, r=46):
    face, rim = COLOURS[colour]
    return [
        circle(0, 6, r + 6, fill="#00000033"),
        circle(0, 0, r + 6, fill=rim),
        circle(0, 0, r, fill=radial(-14, -18, r * 1.5, (0, "#ffffff"), (0.18, face), (1, rim))),
        ellipse(-12, -r * 0.52, r * 0.48, r * 0.24, fill=WHITE, alpha=0.35),
    ]


def star_item(cx, cy, outer, fill=GOLD, shine=True):
    items = [polygon(star_points(cx, cy + 3, outer, outer * 0.48), fill="#00000030"),
             polygon(star_points(cx, cy, outer, outer * 0.48), fill=radial(cx - outer * 0.3, cy - outer * 0.3,
                                                                             outer * 1.6, (0, "#fff6c0"),
                                                                             (0.45, fill[0]), (1, fill[1])),
                     stroke=INK, width=3)]
    if shine:
        items.append(ellipse(cx - outer * 0.22, cy - outer * 0.28, outer * 0.22, outer * 0.12, fill=WHITE, alpha=0.7))
    return items


def sparkle(cx, cy, s, colour="#fff3b0"):
    return path(f"M {cx} {cy - s} Q {cx + s * 0.18} {cy - s * 0.18} {cx + s} {cy} Q {cx + s * 0.18} {cy + s * 0.18} "
                f"{cx} {cy + s} Q {cx - s * 0.18} {cy + s * 0.18} {cx - s} {cy} Q {cx - s * 0.18} {cy - s * 0.18} "
                f"{cx} {cy - s} Z", fill=colour, stroke="#e09a00", width=1.5)


# ------------------------------------------------------------------ icons


def icon_next():
    return drawing(polygon([(-24, -11), (2, -11), (2, -27), (30, 0), (2, 27), (2, 11), (-24, 11)], fill=WHITE,
                           stroke=INK, width=3))


def icon_replay():
    # A round arrow: most of a ring, with the arrow head at its end.
    r0, r1 = 14, 26
    a0, a1 = math.radians(-60), math.radians(220)

    def pt(r, a):
        return f"{r * math.cos(a):.2f} {r * math.sin(a):.2f}"

    ring = (f"M {pt(r1, a0)} A {r1} {r1} 0 1 1 {pt(r1, a1)} L {pt(r0, a1)} A {r0} {r0} 0 1 0 {pt(r0, a0)} Z")
    hx, hy = 20 * math.cos(a0), 20 * math.sin(a0)
    head = [(hx - 16, hy - 4), (hx + 14, hy - 10), (hx + 4, hy + 18)]
    return drawing(path(ring, fill=WHITE, stroke=INK, width=3), polygon(head, fill=WHITE, stroke=INK, width=3))


def icon_home():
    return drawing(
        polygon([(-30, -2), (0, -28), (30, -2), (22, -2), (22, 26), (-22, 26), (-22, -2)], fill=WHITE, stroke=INK,
                width=3),
        rect(-8, 6, 16, 20, r=3, fill="#ff9f1c", stroke=INK, width=2.5),
        rect(12, -24, 8, 14, fill=WHITE, stroke=INK, width=2.5),
    )


def icon_pause():
    return drawing(rect(-17, -22, 12, 44, r=4, fill=WHITE, stroke=INK, width=3),
                   rect(5, -22, 12, 44, r=4, fill=WHITE, stroke=INK, width=3))


def icon_note():
    return drawing(
        path("M -6 16 L -6 -22 L 20 -28 L 20 8", stroke=INK, width=9),
        path("M -6 16 L -6 -22 L 20 -28 L 20 8", stroke=WHITE, width=5),
        ellipse(-13, 17, 10, 8, fill=WHITE, stroke=INK, width=3),
        ellipse(13, 9, 10, 8, fill=WHITE, stroke=INK, width=3),
    )


def icon_speaker():
    return drawing(
        polygon([(-24, -9), (-12, -9), (4, -24), (4, 24), (-12, 9), (-24, 9)], fill=WHITE, stroke=INK, width=3),
        path("M 12 -12 Q 20 0 12 12", stroke=WHITE, width=5),
        path("M 18 -20 Q 31 0 18 20", stroke=WHITE, width=5),
    )


def cross_out():
    return drawing(path("M -34 -34 L 34 34", stroke="#ffffff", width=13), path("M -34 -34 L 34 34", stroke="#e63946",
                                                                            width=8))


def button_symbol(colour, icon, r=46, extra=None):
    # A button's own drawings take the taps, so a tap anywhere on it names the button.
    layers = [layer("disc", span(frames=1, drawing=f"clipDisc_{colour}_{r}")),
              layer("icon", span(frames=1, drawing=icon))]
    if extra:
        layers.append(layer("mark", span(frames=1, drawing=extra)))
    return symbol(layers)


# ------------------------------------------------------------------ the level-up panel


def score_box_drawing():
    w, h = 440, 300
    x, y = -w / 2, -180
    return drawing(
        rect(x + 6, y + 12, w, h, r=36, fill="#00000038"),
        rect(x, y, w, h, r=36, fill=linear(0, y, 0, y + h, (0, "#fffbe8"), (1, "#ffe9b8")), stroke="#ff9f1c",
             width=8),
        # Confetti on the board's corners.
        [circle(cx, cy, 5, fill=c) for cx, cy, c in
         ((-190, -150, "#ef476f"), (-170, -128, "#3a86ff"), (188, -148, "#3cc46b"), (170, -126, "#9b5de5"),
          (-192, 90, "#ffd23f"), (192, 92, "#ef476f"))],
        # The title ribbon.
        path("M -200 -186 L -160 -206 L -160 -156 L -200 -140 L -186 -164 Z", fill="#d62850", stroke=INK, width=3),
        path("M 200 -186 L 160 -206 L 160 -156 L 200 -140 L 186 -164 Z", fill="#d62850", stroke=INK, width=3),
        rect(-165, -222, 330, 64, r=30, fill="#ef476f", stroke=INK, width=3.5),
        outlined_text("Well done!", -165, -219, 330, 56, 36, WHITE, INK, thickness=2.5),
        # The two rows: a trophy cup for the score, a clock for the time bonus.
        rect(-190, -12, 380, 46, r=20, fill=WHITE, stroke="#f3c27a", width=3),
        rect(-190, 44, 380, 46, r=20, fill=WHITE, stroke="#f3c27a", width=3),
        path("M -172 -2 L -148 -2 L -150 14 Q -160 22 -170 14 Z", fill=GOLD[0], stroke=INK, width=2),
        rect(-164, 16, 4, 8, fill=GOLD[1]),
        rect(-170, 23, 16, 5, r=2, fill=GOLD[1], stroke=INK, width=1.5),
        circle(-160, 67, 14, fill=WHITE, stroke="#3a86ff", width=3.5),
        path("M -160 67 L -160 58 M -160 67 L -153 71", stroke=INK, width=2.5),
        text("Score", -138, -8, 150, 38, 26, INK, align="left"),
        text("Time bonus", -138, 48, 170, 38, 26, INK, align="left"),
    )


def score_field(name, y):
    return still(name, frames=1, text_field={"text": "0", "width": 150, "height": 40, "size": 30,
                                             "color": "#d62850", "align": "right", "bold": True}, x=22, y=y)


def score_box_symbol():
    return symbol([
        layer("board", still(frames=1, drawing="clipScoreBoard")),
        layer("stars", span("mySmiley", frames=1, symbol="star_appe4_01_343", y=-98, mouse_enabled=False)),
        layer("score", score_field("levelScore", -9)),
        layer("bonus", score_field("happyScore", 47)),
        layer("next", span("btnNext", frames=1, symbol="nextBTcopy_351", x=0, y=150, scale=1.05,
                           mouse_children=False)),
    ])


def levelup_symbol():
    # Frame 1: the panel rests unseen (its score box waits above the stage, where the scene
    # writes the scores). Frames 2 to 14: the shade fades in, the box drops in with a bounce and
    # the two small buttons rise from below. Frame 15 ("end"): it stands; the shade now catches
    # every tap that misses a button.
    # It stands low enough that its "Well done!" ribbon is wholly on the stage.
    box_keys = [{"frame": 1, "x": 400, "y": -330}, {"frame": 2, "tween": "out"}, {"frame": 10, "y": 244,
                                                                                   "tween": "out"},
                {"frame": 12, "y": 230, "tween": "in"}, {"frame": 14, "y": 236}]

    def rising(x):
        return [{"frame": 2, "x": x, "y": 560, "scale": 0.8, "tween": "out"}, {"frame": 11, "y": 424},
                {"frame": 13, "scale": 0.9}]

    return symbol([
        layer("shade", still(frames=[2, 14], drawing="clipPanelShade",
                             keys=[{"frame": 2, "alpha": 0, "tween": "linear"}, {"frame": 8, "alpha": 1}]),
              span(frames=15, drawing="clipPanelShade")),
        layer("glow", still(frames=[10, 15], drawing="clipPanelRays",
                            keys=[{"frame": 10, "x": 400, "y": 128, "scale": 0.3, "alpha": 0, "tween": "out"},
                                  {"frame": 15, "scale": 1, "alpha": 1}])),
        layer("box", still("scoreBox", frames=[1, 15], symbol="ScoreBox_342", keys=box_keys)),
        layer("replay", span("btnReplay", frames=[2, 15], symbol="PanelReplayButton", keys=rising(268),
                             mouse_children=False)),
        layer("home", span("btnHome", frames=[2, 15], symbol="PanelHomeButton", keys=rising(532),
                           mouse_children=False)),
    ], frames=15, labels={"appear": 2, "end": 15})


def star_clip_symbol():
    # Three slots, the middle one higher and larger; each star pops up over five frames with a
    # little burst of sparkles.
    slots = [(-112, 16, 44), (0, -6, 56), (112, 16, 44)]
    appear = [(2, 7), (8, 12), (13, 18)]
    layers = [layer("slots", still(frames=[1, 18], drawing="clipStarSlots"))]
    for i, ((x, y, _), (first, rest)) in enumerate(zip(slots, appear)):
        layers.append(layer(f"star{i + 1}", still(frames=[first, 18], drawing=f"clipStar{i + 1}", keys=[
            {"frame": first, "x": x, "y": y, "scale": 0.1, "rotation": -40, "tween": "out"},
            {"frame": first + 3, "scale": 1.3, "rotation": 8, "tween": "in"},
            {"frame": rest, "scale": 1, "rotation": 0}])))
        layers.append(layer(f"burst{i + 1}", still(frames=[first + 2, rest], drawing="clipBurst", keys=[
            {"frame": first + 2, "x": x, "y": y, "scale": 0.5, "alpha": 1, "tween": "out"},
            {"frame": rest, "scale": 1.5, "alpha": 0}])))
    return symbol(layers, frames=18)


def star_drawings():
    out = {
        "clipStarSlots": drawing([polygon(star_points(x, y, r, r * 0.48), fill="#b08a5a40", stroke="#c9a97a",
                                          width=3) for x, y, r in ((-112, 16, 44), (0, -6, 56), (112, 16, 44))]),
        "clipBurst": drawing([sparkle(round(62 * math.cos(math.radians(a)), 1), round(62 * math.sin(math.radians(a)),
                                                                                       1), 11)
                              for a in range(0, 360, 60)]),
    }
    for i, r in enumerate((44, 56, 44)):
        out[f"clipStar{i + 1}"] = drawing(star_item(0, 0, r))
    return out


def panel_drawings():
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = math.radians(i * 30 + 14)
        rays.append(polygon([(0, 0), (300 * math.cos(a0), 300 * math.sin(a0)), (300 * math.cos(a1),
                                                                                 300 * math.sin(a1))],
                            fill=radial(0, 0, 300, (0, "#ffe066e0"), (0.6, "#ffd23f60"), (1, "#ffd23f00"))))
    return {
        "clipPanelShade": drawing(rect(0, 0, 800, 480, fill=SHADE, alpha=0.55)),
        "clipPanelRays": drawing(rays),
        "clipScoreBoard": score_box_drawing(),
    }


# ------------------------------------------------------------------ the pause button


def pause_button_symbol():
    return symbol([
        layer("ready", span(frames=1, drawing="clipDisc_yellow_30"), span(frames=2, drawing="clipDisc_orange_30",
                                                                          y=3, scale=0.9)),
        layer("bars", span(frames=1, drawing="clipIconPauseSmall"), span(frames=2, drawing="clipIconPauseSmall",
                                                                         y=3, scale=0.85)),
    ], frames=2, labels={"ready": 1, "pressed": 2})


# ------------------------------------------------------------------ the photo flash and its pictures


def picture_background(n):
    x, y, w, h = -115, -95, 230, 175
    sky = {
        1: ("#fff3c4", "#ffe08a"),
        2: ("#ffd6e8", "#ffb3d1"),
        3: ("#e0f0ff", "#b8dcff"),
        4: ("#ffe3d3", "#ffc4a8"),
        5: ("#e9ddff", "#cdb8ff"),
        6: ("#bfe9ff", "#8fd6ff"),
    }[n]
    items = [rect(x, y, w, h, fill=linear(0, y, 0, y + h, (0, sky[0]), (1, sky[1])))]
    if n == 1:  # the classroom: the board, the clock and the floor
        items += [rect(-80, -82, 160, 62, r=6, fill="#2d6a4f", stroke="#8a5a34", width=5),
                  text("A B C", -80, -76, 160, 40, 28, WHITE),
                  circle(90, -66, 14, fill=WHITE, stroke=INK, width=2.5),
                  path("M 90 -66 L 90 -75 M 90 -66 L 96 -62", stroke=INK, width=2),
                  rect(x, 46, w, 34, fill="#d9a066")]
    elif n == 2:  # the party room: bunting and balloons
        items += [path("M -115 -80 Q 0 -50 115 -80", stroke="#7a5c3e", width=2)]
        items += [polygon([(bx - 9, -80 + abs(bx) * -0.25 + 28), (bx + 9, -80 + abs(bx) * -0.25 + 28),
                           (bx, -80 + abs(bx) * -0.25 + 46)], fill=c)
                  for bx, c in ((-90, "#ef476f"), (-54, "#ffd23f"), (-18, "#3cc46b"), (18, "#3a86ff"),
                                (54, "#9b5de5"), (90, "#ff9f1c"))]
        items += [ellipse(bx, by, 15, 19, fill=c, stroke=INK, width=1.5) for bx, by, c in
                  ((-92, -20, "#ef476f"), (94, -26, "#3a86ff"), (-70, -40, "#ffd23f"))]
        items += [rect(x, 50, w, 30, fill="#f4a259")]
    elif n == 3:  # the party room: the cake with candles
        items += [rect(-60, -4, 120, 50, r=8, fill="#ffb3d1", stroke=INK, width=2.5),
                  rect(-48, -40, 96, 40, r=8, fill="#fff3c4", stroke=INK, width=2.5),
                  path("M -48 -22 Q -36 -10 -24 -22 Q -12 -10 0 -22 Q 12 -10 24 -22 Q 36 -10 48 -22", stroke="#ef476f",
                       width=4)]
        items += [rect(cx - 3, -62, 6, 22, fill=c, stroke=INK, width=1) for cx, c in
                  ((-30, "#3a86ff"), (0, "#3cc46b"), (30, "#9b5de5"))]
        items += [ellipse(cx, -68, 4, 7, fill="#ff9f1c") for cx in (-30, 0, 30)]
        items += [rect(x, 46, w, 34, fill="#c77dff")]
    elif n == 4:  # the celebration: roses and hearts
        items += [path(heart_path(hx, hy, s), fill=c, stroke=INK, width=1.5) for hx, hy, s, c in
                  ((-86, -64, 12, "#ef476f"), (88, -60, 14, "#ff6fa8"), (0, -78, 10, "#ef476f"))]
        for rx in (-60, 60):
            items += [path(f"M {rx} 40 L {rx} -4", stroke="#2d6a4f", width=4),
                      circle(rx, -10, 14, fill="#e63946", stroke="#9e1b26", width=2),
                      path(f"M {rx - 7} -12 Q {rx} -20 {rx + 7} -12", stroke="#9e1b26", width=2)]
        items += [rect(x, 50, w, 30, fill="#ffd6a5")]
    elif n == 5:  # the celebration: the dance with music notes and confetti
        items += [circle(cx, cy, 4, fill=c) for cx, cy, c in
                  ((-96, -76, "#ef476f"), (-50, -84, "#3cc46b"), (20, -78, "#3a86ff"), (70, -86, "#ffd23f"),
                   (100, -60, "#ff9f1c"), (-100, -30, "#9b5de5"))]
        items += [path(f"M {nx} -40 L {nx} -70 L {nx + 14} -74", stroke=INK, width=3) for nx in (-80, 74)]
        items += [ellipse(nx - 4, -40, 7, 5, fill=INK) for nx in (-80, 74)]
        items += [rect(x, 50, w, 30, fill="#ffc6ff")]
    elif n == 6:  # the bus trip: the class at the fair in their ear bands, the big wheel behind
        items += [circle(62, -30, 52, stroke="#7b2cbf", width=4),
                  path("M 62 -82 L 62 22 M 10 -30 L 114 -30 M 25 -67 L 99 7 M 25 7 L 99 -67", stroke="#9d4edd",
                       width=2),
                  path("M -115 -78 Q 0 -52 115 -78", stroke="#7a5c3e", width=2),
                  rect(x, 44, w, 36, fill="#8ee06b")]
        items += [polygon([(bx - 8, -72 + abs(bx) * -0.2 + 22), (bx + 8, -72 + abs(bx) * -0.2 + 22),
                           (bx, -72 + abs(bx) * -0.2 + 38)], fill=c)
                  for bx, c in ((-96, "#ef476f"), (-64, "#ffd23f"), (-32, "#3cc46b"), (0, "#3a86ff"),
                                (32, "#9b5de5"), (64, "#ff9f1c"), (96, "#ef476f"))]
        # Their shoulders in their own colours, under the heads.
        items += [ellipse(sx, 66, 20, 13, fill=c, stroke=INK, width=2) for sx, c in
                  ((-92, "#ff6fa8"), (-46, "#ff5a36"), (0, "#ffd23f"), (46, "#9b5de5"), (92, "#3cc46b"))]
        items.append(ellipse(0, 18, 24, 16, fill="#2e86de", stroke=INK, width=2))
    items.append(rect(x, y, w, h, stroke="#00000040", width=2))
    return drawing(items)


# Who is in each picture: (head drawing, x, y of the head's middle, scale). The shared head
# drawings have their middle 118 (Pomsy), 216 (the teacher) or 150 (the others) units above the
# feet, and their face point as characters.py places it.
PICTURE_HEADS = {
    1: [("teacherHead", -84, 40, 0.46), ("wendoHead", -28, 52, 0.5), ("pomsyHead", 28, 50, 0.52),
        ("orikoHead", 82, 52, 0.48)],
    2: [("dallaHead", -58, 50, 0.52), ("ruffoHead", 8, 52, 0.52), ("pomsyHead", 70, 48, 0.54)],
    3: [("pomsyHead", -84, 44, 0.5), ("wendoHead", 84, 46, 0.48)],
    4: [("teacherHead", 0, 36, 0.5), ("pomsyHead", -64, 48, 0.5), ("dallaHead", 66, 52, 0.46)],
    5: [("orikoHead", -72, 50, 0.5), ("pomsyHead", 0, 44, 0.54), ("ruffoHead", 72, 50, 0.5)],
    6: [("teacherHead", 0, -18, 0.4), ("pomsyHead", -92, 38, 0.42), ("ruffoHead", -46, 38, 0.4),
        ("orikoHead", 0, 38, 0.4), ("dallaHead", 46, 38, 0.4), ("wendoHead", 92, 38, 0.4)],
}
HEAD_MIDDLE = {"pomsyHead": 118, "teacherHead": 216}
FACE_POINT = {"pomsyHead": -116, "teacherHead": -212}


# The pictures whose children wear the ear bands of the fair.
EAR_BANDS = {6}


def pictures_symbol():
    layers = [layer("scene", *[still(frames=n, drawing=f"clipPicture{n}") for n in range(1, 7)])]
    slots = max(len(heads) for heads in PICTURE_HEADS.values())
    for slot in range(slots):
        spans = []
        for n in range(1, 7):
            heads = PICTURE_HEADS[n]
            if slot < len(heads):
                d, hx, cy, sc = heads[slot]
                spans.append(still(frames=n, drawing=d, x=hx, y=round(cy + HEAD_MIDDLE.get(d, 150) * sc, 2), scale=sc))
        layers.append(layer(f"friend{slot + 1}", *spans))
    # Happy faces on the heads: the shared face drawn at each head's face point.
    for slot in range(slots):
        spans = []
        for n in range(1, 7):
            heads = PICTURE_HEADS[n]
            if slot < len(heads):
                d, hx, cy, sc = heads[slot]
                feet = cy + HEAD_MIDDLE.get(d, 150) * sc
                spans.append(still(frames=n, drawing="faceLaugh" if n in (2, 5, 6) else "faceHappy", x=hx,
                                   y=round(feet + FACE_POINT.get(d, -148) * sc, 2), scale=round(sc * 0.95, 3)))
        layers.append(layer(f"face{slot + 1}", *spans))
    # The ear bands over the children's heads (the teacher wears none).
    for slot in range(slots):
        spans = [still(frames=n, drawing="earBand", x=PICTURE_HEADS[n][slot][1], y=PICTURE_HEADS[n][slot][2],
                       scale=PICTURE_HEADS[n][slot][3] * (0.98 if PICTURE_HEADS[n][slot][0] == "pomsyHead" else 1.05))
                 for n in sorted(EAR_BANDS)
                 if slot < len(PICTURE_HEADS[n]) and PICTURE_HEADS[n][slot][0] != "teacherHead"]
        if spans:
            layers.append(layer(f"band{slot + 1}", *spans))
    return symbol(layers, frames=6)


def photo_flash_symbol():
    photo_keys = [{"frame": 3, "x": 400, "y": 230, "scale": 0.2, "rotation": -24, "alpha": 0, "tween": "out"},
                  {"frame": 4, "alpha": 1, "tween": "out"},
                  {"frame": 8, "scale": 1.05, "rotation": -5},
                  {"frame": 14, "tween": "in"},
                  {"frame": 16, "x": 980, "y": 110, "rotation": 28, "scale": 0.55}]
    return symbol([
        layer("camera", still(frames=[1, 4], drawing="clipCamera",
                              keys=[{"frame": 1, "x": 400, "y": 240, "scale": 1.2, "alpha": 1, "tween": "linear"},
                                    {"frame": 4, "scale": 1.5, "alpha": 0}])),
        layer("card", still(frames=[3, 16], drawing="clipPhotoCard", keys=photo_keys)),
        layer("picture", still("mc1", frames=[3, 16], symbol="PhotoPictures_Quillaby", keys=photo_keys)),
        layer("flash", still(frames=[1, 5], drawing="clipFlash",
                             keys=[{"frame": 1, "alpha": 0.7, "tween": "linear"}, {"frame": 2, "alpha": 1,
                                                                                   "tween": "in"},
                                   {"frame": 5, "alpha": 0}])),
    ], frames=16)


def photo_drawings():
    out = {f"clipPicture{n}": picture_background(n) for n in range(1, 7)}
    out.update({
        "clipFlash": drawing(rect(0, 0, 800, 480, fill=WHITE)),
        "clipPhotoCard": drawing(
            rect(-128, -104, 264, 262, r=6, fill="#00000040"),
            rect(-132, -110, 264, 262, r=6, fill=WHITE, stroke="#d0c8c0", width=2),
            text("Quillaby day", -132, 96, 264, 40, 26, "#6a2c91"),
            path(heart_path(104, 116, 9), fill="#ef476f"),
        ),
        "clipCamera": drawing(
            rect(-60, -36, 120, 80, r=14, fill="#5c677d", stroke=INK, width=3),
            rect(-34, -50, 44, 18, r=5, fill="#5c677d", stroke=INK, width=3),
            circle(0, 4, 28, fill="#2b2d42", stroke=WHITE, width=4),
            circle(0, 4, 15, fill="#8ecae6"),
            circle(-6, -2, 5, fill=WHITE, alpha=0.8),
            rect(34, -28, 16, 10, r=3, fill="#ffd23f"),
        ),
    })
    return out


# ------------------------------------------------------------------ small clips


def corvell_symbol():
    return symbol([layer("logo", span(frames=1, drawing="clipCorvellLogo"))])


def corvell_drawing():
    return drawing(
        rect(-70, -26, 140, 52, r=26, fill=WHITE, stroke="#6a2c91", width=3),
        polygon(star_points(-44, 0, 16, 7), fill=GOLD[0], stroke=INK, width=2),
        text("Corvell", -26, -16, 90, 32, 22, "#6a2c91", align="left"),
    )


def switch_symbol(on_name, off_name, icon):
    # Frame 1 shows the sound on (its child switches it off), frame 2 shows it off.
    return symbol([
        layer("face", span(on_name, frames=1, symbol=f"Clip{icon}On", mouse_children=False),
              span(off_name, frames=2, symbol=f"Clip{icon}Off", mouse_children=False)),
    ], frames=2, labels={"on": 1, "off": 2})


def switch_face(icon, on):
    layers = [layer("disc", span(frames=1, drawing="clipDisc_green_40" if on else "clipDisc_grey_40")),
              layer("icon", span(frames=1, drawing=f"clipIcon{icon}", scale=0.85))]
    if not on:
        layers.append(layer("cross", span(frames=1, drawing="clipCrossOut", scale=0.85)))
    return symbol(layers)


def paused_sign_symbol():
    return symbol([layer("sign", span(frames=1, drawing="clipPausedSign"))])


def paused_sign_drawing():
    return drawing(
        rect(-150, -34, 300, 68, r=34, fill="#3a86ff", stroke=INK, width=3.5),
        circle(-112, 0, 24, fill=WHITE, stroke=INK, width=2.5),
        rect(-121, -12, 7, 24, r=2, fill="#3a86ff"),
        rect(-110, -12, 7, 24, r=2, fill="#3a86ff"),
        outlined_text("Paused", -80, -30, 210, 56, 38, WHITE, INK, thickness=2.5),
    )


# ------------------------------------------------------------------ the characters' poses


FACE_DRAWINGS = {"happy": "faceHappy", "talk": "faceTalk", "laugh": "faceLaugh", "sad": "faceSad",
                 "shock": "clipFaceShock"}


def figure(who, face, extras=()):
    """A character standing (feet at 0, 0) with one face, and extra drawings on top."""
    fx, fy, fs = FACE_AT[who]
    layers = [layer("body", still(frames=1, drawing=f"{who}Body")),
              layer("head", still(frames=1, drawing=f"{who}Head")),
              layer("face", still(frames=1, drawing=FACE_DRAWINGS[face], x=fx, y=fy, scale=fs))]
    for i, (d, x, y, s) in enumerate(extras):
        layers.append(layer(f"extra{i + 1}", still(frames=1, drawing=d, x=x, y=y, scale=s)))
    return symbol(layers)


def band_on_wendo():
    return ("friendshipBand", WENDO_WRIST[0], WENDO_WRIST[1], 0.9)


def pose_symbols():
    return {
        "ClipPomsyHappy": figure("pomsy", "happy"),
        "ClipPomsyTalk": figure("pomsy", "talk"),
        "ClipPomsyLaugh": figure("pomsy", "laugh"),
        "ClipPomsySad": figure("pomsy", "sad"),
        "ClipPomsyShock": figure("pomsy", "shock"),
        "ClipPomsyPen": figure("pomsy", "happy", [("clipPen", 34, -58, 1)]),
        "ClipWendoHappy": figure("wendo", "happy"),
        "ClipWendoBand": figure("wendo", "happy", [band_on_wendo()]),
        "ClipWendoTalkBand": figure("wendo", "talk", [band_on_wendo()]),
        "ClipWendoLaughBand": figure("wendo", "laugh", [band_on_wendo()]),
    }


def pose_drawings():
    return {
        "clipFaceShock": drawing(
            ellipse(-15, -6, 8, 10, fill=WHITE, stroke="#2b2233", width=2.5),
            ellipse(15, -6, 8, 10, fill=WHITE, stroke="#2b2233", width=2.5),
            circle(-15, -5, 4, fill="#2b2233"),
            circle(15, -5, 4, fill="#2b2233"),
            path("M -24 -22 L -10 -18", stroke="#5a3b2e", width=3),
            path("M 24 -22 L 10 -18", stroke="#5a3b2e", width=3),
            ellipse(0, 18, 8, 10, fill="#8a2e3b"),
        ),
        "clipPen": drawing(
            path("M -4 10 L 20 -28 L 27 -24 L 3 14 Z", fill="#3a86ff", stroke=INK, width=2),
            path("M -4 10 L 3 14 L -6 20 Z", fill=INK),
        ),
        "clipTear": drawing(path("M 0 -8 Q -7 4 0 8 Q 7 4 0 -8 Z", fill="#5fc8ff", stroke="#2b8fd6", width=1.5)),
        "clipShockMarks": drawing(
            path("M -46 -196 L -56 -220", stroke="#ef476f", width=5),
            path("M 0 -204 L 0 -230", stroke="#ef476f", width=5),
            path("M 46 -196 L 56 -220", stroke="#ef476f", width=5),
        ),
        "clipSmoke": drawing(
            [circle(round(16 * math.cos(math.radians(a)), 1), round(16 * math.sin(math.radians(a)), 1), 11,
                    fill="#ffffff", stroke="#c9d6df", width=2) for a in range(0, 360, 60)],
            sparkle(0, 0, 14),
            sparkle(26, -24, 9, "#ffb3d1"),
            sparkle(-24, 22, 8, "#bde0fe"),
        ),
        "clipWishBubblePomsy": wish_bubble("Happy Quillaby!", "#ff6fa8", tail_left=False),
        "clipWishBubbleWendo": wish_bubble("Best friends!", "#3cc46b", tail_left=True),
    }


def wish_bubble(words, colour, tail_left):
    tail = [(-30, 36), (-52, 66), (-6, 38)] if tail_left else [(30, 36), (52, 66), (6, 38)]
    return drawing(
        polygon(tail, fill=WHITE, stroke=colour, width=4),
        rect(-120, -36, 240, 72, r=34, fill=WHITE, stroke=colour, width=4),
        polygon(tail, fill=WHITE),
        path(heart_path(-92, -2, 11), fill="#ef476f", stroke=INK, width=1.5),
        text(words, -76, -18, 190, 40, 21, INK),
    )


def bob(frames, lo=0, hi=-8, period=6, start=1, x=0, rot=0.0):
    """Keyframes that bob a figure up and down (and tilt it) from `start` to `frames`."""
    keys = []
    f = start
    up = True
    while f < frames:
        keys.append({"frame": f, "x": x, "y": hi if up else lo, "rotation": rot if up else -rot, "tween": "linear"})
        f += period // 2
        up = not up
    keys.append({"frame": frames, "x": x, "y": lo, "rotation": 0})
    return keys


def band_clip_symbol():
    # Pomsy (at 0, 0) ties the friendship band on Wendo (standing 140 to her right): the band goes
    # from her hand to his wrist, a puff of sparkles as it is tied (frame 7), and there it stays.
    wx, wy = 140 + WENDO_WRIST[0], WENDO_WRIST[1]
    return symbol([
        layer("wendo", still(frames=[1, 6], symbol="ClipWendoHappy", x=140),
              still(frames=[7, 15], symbol="ClipWendoBand", x=140)),
        layer("pomsy", still(frames=[1, 15], symbol="ClipPomsyTalk", keys=[
            {"frame": 1, "rotation": 0, "tween": "out"}, {"frame": 5, "x": 8, "rotation": 6, "tween": "in"},
            {"frame": 9, "x": 0, "rotation": 0}])),
        layer("band", still(frames=[1, 6], drawing="friendshipBand", keys=[
            {"frame": 1, "x": 30, "y": -56, "scale": 0.9, "tween": "out"}, {"frame": 6, "x": wx, "y": wy}])),
        layer("smoke", still(frames=[7, 13], drawing="clipSmoke", keys=[
            {"frame": 7, "x": wx, "y": wy, "scale": 0.4, "alpha": 1, "tween": "out"},
            {"frame": 13, "scale": 1.6, "alpha": 0}])),
    ], frames=15)


# ------------------------------------------------------------------ the pause screen


def pause_screen_symbol():
    return symbol([
        layer("shade", span("backdrop", frames=1, drawing="pauseShade")),
        layer("board", still(frames=1, drawing="pauseBoard")),
        layer("title", still("pauseTitle", frames=1, symbol="_1stpausecopy_330", x=400, y=92)),
        layer("music", span("soundBn", frames=1, symbol="MusicBTcopy_34", x=320, y=196)),
        layer("effects", span("soundBnEffects", frames=1, symbol="EffectsBTcopy_Quillaby", x=480, y=196)),
        layer("home", span("BtnHome", frames=1, symbol="PauseHomeButton", x=320, y=342, mouse_children=False)),
        layer("play", span("btnPlay", frames=1, symbol="PausePlayButton", x=480, y=342, scale=1.15,
                           mouse_children=False)),
        # Exactly over the scene's own logo in the picture behind, so that one logo shows.
        layer("logo", span("circleLogo", frames=1, symbol="PYLogo_Quillaby", x=hud.LOGO_AT[0], y=hud.LOGO_AT[1],
                           scale=hud.LOGO_AT[2])),
    ])


def pause_drawings():
    return {
        # Over the still picture of the scene: a shade that takes every tap the buttons miss.
        "pauseShade": drawing(rect(0, 0, 800, 480, fill=SHADE, alpha=0.5)),
        "pauseBoard": drawing(
            rect(206, 66, 400, 366, r=40, fill="#00000033"),
            rect(200, 56, 400, 366, r=40, fill=linear(0, 56, 0, 422, (0, "#f2f8ff"), (1, "#d6e9ff")),
                 stroke="#3a86ff", width=8),
            text("Music", 260, 240, 120, 34, 24, INK),
            text("Sounds", 420, 240, 120, 34, 24, INK),
            path("M 230 272 L 570 272", stroke="#a9c9ee", width=3),
        ),
    }


# ------------------------------------------------------------------ the end screens


def lose_background():
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#b8c6ff"), (1, "#e3e8ff"))),
        # The window with the evening sky.
        rect(40, 60, 170, 140, r=10, fill="#4a4e8f", stroke="#8a5a34", width=8),
        circle(160, 100, 20, fill="#fff3b0"),
        circle(170, 94, 18, fill="#4a4e8f"),
        [circle(sx, sy, 3, fill="#fff3b0") for sx, sy in ((70, 90), (100, 150), (130, 80), (190, 170))],
        path("M 125 60 L 125 200 M 40 130 L 210 130", stroke="#8a5a34", width=6),
        # The floor.
        rect(0, 390, 800, 90, fill=linear(0, 390, 0, 480, (0, "#c99a6b"), (1, "#a97c50"))),
        [path(f"M {fx} 390 L {fx - 40} 480", stroke="#8f6842", width=2) for fx in range(80, 800, 120)],
        # The title.
        outlined_text("Oh no, time is up!", 200, 14, 560, 64, 44, "#ffd23f", INK, thickness=3, shadow="#00000040"),
        # The clock that ran out.
        circle(600, 160, 46, fill=WHITE, stroke="#ef476f", width=7),
        path("M 600 160 L 600 126 M 600 160 L 626 160", stroke=INK, width=5),
        circle(600, 160, 5, fill=INK),
        path("M 556 112 L 568 124 M 644 112 L 632 124", stroke="#ef476f", width=6),
    )


def lose_table():
    return drawing(
        rect(300, 326, 280, 18, r=6, fill="#ff9f1c", stroke=INK, width=3),
        rect(320, 344, 16, 56, fill="#c96f00", stroke=INK, width=2.5),
        rect(544, 344, 16, 56, fill="#c96f00", stroke=INK, width=2.5),
        # A remote and a pair of scissors on the table.
        rect(500, 304, 56, 20, r=8, fill="#5c677d", stroke=INK, width=2.5),
        circle(512, 314, 4, fill="#ef476f"), circle(526, 314, 3, fill="#ffd23f"), circle(538, 314, 3, fill="#3cc46b"),
        path("M 470 322 L 432 300 M 470 306 L 432 324", stroke="#adb5bd", width=5),
        circle(476, 326, 7, stroke="#ef476f", width=4), circle(476, 302, 7, stroke="#ef476f", width=4),
    )


def score_badge(x, y):
    return [rect(x - 90, y - 44, 180, 88, r=26, fill="#00000030"),
            rect(x - 94, y - 50, 188, 92, r=26, fill=WHITE, stroke="#9b5de5", width=5),
            text("Score", x - 94, y - 46, 188, 34, 24, "#6a2c91")]


def final_score_field(x, y):
    return span("finalScore", frames=1, text_field={"text": "0", "width": 170, "height": 48, "size": 36,
                                                    "color": "#d62850", "align": "center", "bold": True},
                x=x - 85, y=y - 14, mouse_enabled=False)


def paper_drawings():
    return {
        "endPaper": drawing(rect(-34, -6, 68, 12, r=2, fill="#ff9f1c", stroke="#c96f00", width=2)),
        "endPaperFlying": drawing(
            path("M -40 -30 Q 0 -40 40 -30 L 34 30 Q 0 22 -34 30 Z", fill="#ffb347", stroke="#c96f00", width=2.5),
            circle(-10, -8, 3.5, fill=INK), circle(10, -8, 3.5, fill=INK),
            path("M -14 6 Q 0 18 14 6", stroke=INK, width=3)),
        "endPaperLanded": drawing(
            path("M -40 -4 L 36 -8 L 40 6 L -36 8 Z", fill="#ffb347", stroke="#c96f00", width=2.5),
            path("M -8 -2 Q 0 4 8 -2", stroke=INK, width=2)),
    }


def orange_paper_symbol():
    # Frame 1: the sheet on the table; frame 2: the paper clip flies it away; frame 3: it lies
    # where it landed, on the floor by the window.
    return symbol([
        layer("paper", still(frames=1, drawing="endPaper"),
              still(frames=2, symbol="Mc_paper_3copy3_1712"),
              still(frames=3, drawing="endPaperLanded", x=96, y=80)),
    ], frames=3)


def paper_clip_symbol():
    return symbol([
        layer("paper", still(frames=[1, 22], drawing="endPaperFlying", keys=[
            {"frame": 1, "x": 0, "y": 0, "scale": 0.5, "rotation": 0, "tween": "out"},
            {"frame": 6, "x": 50, "y": -120, "scale": 1, "rotation": 30, "tween": "linear"},
            {"frame": 12, "x": 140, "y": -70, "rotation": -40, "tween": "linear"},
            {"frame": 17, "x": 120, "y": 20, "rotation": 20, "tween": "in"},
            {"frame": 22, "x": 96, "y": 80, "scale": 0.9, "rotation": 0}])),
    ], frames=22)


def pomsy_lose_symbols():
    # Her pen goes round the smiley she draws; the paper flies off under it (frame 7, the screen's
    # orangePaper), she goes on staring and is shocked at frame 24.
    pen = symbol([
        layer("pomsy", still(frames=[1, 24], symbol="ClipPomsyPen", keys=[
            {"frame": 1, "rotation": 0, "tween": "linear"}, {"frame": 3, "rotation": 4, "tween": "linear"},
            {"frame": 5, "rotation": -2, "tween": "linear"}, {"frame": 7, "rotation": 3, "tween": "out"},
            {"frame": 14, "x": 0, "rotation": 0, "tween": "in"}, {"frame": 24, "x": -4, "rotation": -2}])),
    ], frames=24)
    shock = symbol([
        layer("pomsy", still(frames=[1, 16], symbol="ClipPomsyShock",
                             keys=[{"frame": 1, "x": -5, "rotation": -3, "tween": "linear"},
                                   {"frame": 3, "x": 5, "rotation": 3, "tween": "linear"},
                                   {"frame": 5, "x": -5, "rotation": -3, "tween": "linear"},
                                   {"frame": 7, "x": 5, "rotation": 3, "tween": "linear"},
                                   {"frame": 9, "x": 0, "rotation": 0}])),
        layer("marks", still(frames=[9, 16], drawing="clipShockMarks",
                             keys=[{"frame": 9, "scale": 0.8, "tween": "out"}, {"frame": 13, "scale": 1.05}])),
    ], frames=16)
    tears = []
    for i, (tx, start) in enumerate(((-17, 1), (17, 6), (-17, 11), (17, 16))):
        tears.append(layer(f"tear{i + 1}", still(frames=[start, min(start + 8, 20)], drawing="clipTear", keys=[
            {"frame": start, "x": tx, "y": -108, "scale": 0.6, "tween": "in"},
            {"frame": min(start + 8, 20), "y": -52, "scale": 1.1, "alpha": 0.3}])))
    sob = symbol([layer("pomsy", still(frames=[1, 20], symbol="ClipPomsySad", keys=bob(20, 0, 4, 10)))] + tears,
                 frames=20)
    holder = symbol([
        layer("pose", still(frames=1, symbol="ClipPomsyPen"),
              still(frames=2, symbol="Babymakingsmileycopy_1710"),
              still(frames=3, symbol="Babyshokingulose_1709"),
              still(frames=4, symbol="EndPomsySobbing")),
    ], frames=4, labels={"rest": 1, "penAnim": 2, "shockAnim": 3, "sobbing": 4})
    return {"Babymakingsmileycopy_1710": pen, "Babyshokingulose_1709": shock, "EndPomsySobbing": sob,
            "EndPomsyLose": holder}


def play_again_symbol():
    return symbol([
        layer("disc", span(frames=1, drawing="clipDisc_green_52")),
        layer("icon", span(frames=1, drawing="clipIconReplay", scale=1.3)),
        layer("words", span(frames=1, drawing="endPlayAgainWords")),
    ])


def lose_symbol():
    return symbol([
        layer("background", still(frames=1, drawing="endLoseBackground")),
        layer("table", still(frames=1, drawing="endLoseTable")),
        layer("pomsy", span("pomsy", frames=1, symbol="EndPomsyLose", x=260, y=398, scale=1.25,
                            mouse_enabled=False, mouse_children=False)),
        layer("paper", span("orangePaper", frames=1, symbol="EndOrangePaper", x=362, y=318,
                            mouse_enabled=False, mouse_children=False)),
        layer("score", still(frames=1, drawing="endLoseScore")),
        layer("scoreText", final_score_field(680, 270)),
        layer("again", span("BtnPlayAgain", frames=1, symbol="EndPlayAgainButton", x=680, y=378,
                            mouse_children=False)),
        layer("appStore", span("applePlayBtn", frames=1, symbol="applebtn_logo_1727", x=54, y=440, scale=0.62)),
        layer("googlePlay", span("googlePlayBtn", frames=1, symbol="gp_logo_1725", x=122, y=440, scale=0.62)),
        layer("social", span("button_FB", frames=1, symbol="fbbutton_1724", x=190, y=440, scale=0.62)),
        layer("portal", span("zentoria", frames=1, symbol="zntlogo_1717", x=258, y=440, scale=0.62)),
    ])


def win_background():
    bunting = [path("M -10 36 Q 400 96 810 36", stroke="#7a5c3e", width=3)]
    colours = ["#ef476f", "#ffd23f", "#3cc46b", "#3a86ff", "#9b5de5", "#ff9f1c"]
    for i in range(14):
        bx = 20 + i * 58
        t = bx / 800
        by = 36 + 4 * 60 * t * (1 - t)
        bunting.append(polygon([(bx - 16, by), (bx + 16, by + 2), (bx, by + 30)], fill=colours[i % 6], stroke=INK,
                               width=1.5))
    confetti = [rect(cx, cy, 8, 14, r=2, fill=colours[(cx + cy) % 6]) for cx, cy in
                ((60, 120), (130, 200), (220, 150), (560, 190), (640, 120), (730, 210), (90, 300), (760, 300),
                 (520, 90), (300, 110))]
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#8fd6ff"), (1, "#e0f7ff"))),
        rect(0, 400, 800, 80, fill=linear(0, 400, 0, 480, (0, "#8ee06b"), (1, "#5fbf4a"))),
        bunting,
        confetti,
        outlined_text("You did it!", 500, 12, 290, 60, 44, "#ffd23f", INK, thickness=3, shadow="#00000040"),
        # Letter blocks, shapes and a pearl.
        rect(404, 360, 46, 46, r=6, fill="#ef476f", stroke=INK, width=3), text("A", 404, 364, 46, 38, 30, WHITE),
        rect(454, 360, 46, 46, r=6, fill="#3a86ff", stroke=INK, width=3), text("B", 454, 364, 46, 38, 30, WHITE),
        rect(429, 314, 46, 46, r=6, fill="#3cc46b", stroke=INK, width=3), text("C", 429, 318, 46, 38, 30, WHITE),
        polygon([(14, 400), (40, 352), (66, 400)], fill="#ffd23f", stroke=INK, width=3),
        rect(20, 310, 36, 36, fill="#9b5de5", stroke=INK, width=3),
        circle(520, 394, 13, fill=radial(515, 388, 17, (0, "#ffffff"), (0.6, "#f1e9ff"), (1, "#c9b8e8")),
               stroke="#9d8ec4", width=2),
    )


def pomsy_win_symbols():
    wish = symbol([
        layer("wendo", still(frames=[1, 25], symbol="ClipWendoBand", x=140, keys=bob(25, 0, -4, 8, x=140)),
              still(frames=[26, 55], symbol="ClipWendoTalkBand", keys=bob(55, 0, -6, 6, start=26, x=140))),
        layer("pomsy", still(frames=[1, 3], symbol="ClipPomsyHappy"),
              still(frames=[4, 25], symbol="ClipPomsyTalk", keys=bob(25, 0, -6, 6, start=4)),
              still(frames=[26, 55], symbol="ClipPomsyHappy", keys=bob(55, 0, -3, 10, start=26))),
        layer("bubblePomsy", still(frames=[4, 25], drawing="clipWishBubblePomsy", keys=[
            {"frame": 4, "x": 10, "y": -262, "scale": 0.2, "tween": "out"}, {"frame": 8, "scale": 1}])),
        layer("bubbleWendo", still(frames=[26, 55], drawing="clipWishBubbleWendo", keys=[
            {"frame": 26, "x": 210, "y": -272, "scale": 0.2, "tween": "out"}, {"frame": 30, "scale": 1}])),
    ], frames=55)
    laugh = symbol([layer("pomsy", still(frames=[1, 12], symbol="ClipPomsyLaugh", keys=bob(12, 0, -14, 6, rot=3)))],
                   frames=12)
    holder = symbol([
        layer("pose", still(frames=1, symbol="ClipPomsyHappy"),
              still(frames=2, symbol="Babystndstpbandfixwendo_1226"),
              still(frames=3, symbol="BabystndstphappyQlbywendocopy_1738"),
              still(frames=4, symbol="EndPomsyLaugh")),
    ], frames=4, labels={"rest": 1, "wendoAnim": 2, "wendoWishAnim": 3, "laugh": 4})
    wendo_laugh = symbol([layer("wendo", still(frames=[1, 12], symbol="ClipWendoLaughBand",
                                              keys=bob(12, 0, -12, 6, rot=-3)))], frames=12)
    wendo_holder = symbol([
        layer("pose", still(frames=1, symbol="ClipWendoHappy"), still(frames=3, symbol="EndWendoLaugh")),
    ], frames=3, labels={"rest": 1, "blank": 2, "laugh": 3})
    return {"BabystndstphappyQlbywendocopy_1738": wish, "EndPomsyLaugh": laugh, "EndPomsyWin": holder,
            "EndWendoLaugh": wendo_laugh, "EndWendoWin": wendo_holder}


def win_symbol():
    return symbol([
        layer("background", still(frames=1, drawing="endWinBackground")),
        layer("stars", still("mySmiley", frames=1, symbol="star_appe4_01_343", x=650, y=138, scale=0.8)),
        layer("pomsy", span("pomsy", frames=1, symbol="EndPomsyWin", x=150, y=420, scale=1.2,
                            mouse_enabled=False, mouse_children=False)),
        layer("wendo", span("wendo", frames=1, symbol="EndWendoWin", x=318, y=420, scale=1.2,
                            mouse_enabled=False, mouse_children=False)),
        layer("score", still(frames=1, drawing="endWinScore")),
        layer("scoreText", final_score_field(650, 264)),
        layer("again", span("BtnPlayAgain", frames=1, symbol="EndPlayAgainButton", x=650, y=374,
                            mouse_children=False)),
        layer("maker", span("makerLogo", frames=1, symbol="CorvellEntertainment_16", x=84, y=452, scale=0.7)),
    ])


# ------------------------------------------------------------------ the files


def disc_drawings():
    out = {}
    for colour, r in (("green", 46), ("orange", 46), ("blue", 46), ("yellow", 30), ("orange", 30), ("green", 40),
                      ("grey", 40), ("green", 52), ("pink", 46)):
        out[f"clipDisc_{colour}_{r}"] = drawing(disc(colour, r))
    return out


def clips_file():
    drawings = disc_drawings()
    drawings.update({
        "clipIconNext": icon_next(),
        "clipIconPlay": drawing(path("M -14 -26 L 28 0 L -14 26 Z", fill=WHITE, stroke=INK, width=3)),
        "clipIconReplay": icon_replay(),
        "clipIconHome": icon_home(),
        "clipIconPauseSmall": drawing(rect(-11, -14, 8, 28, r=3, fill=WHITE, stroke=INK, width=2.5),
                                      rect(3, -14, 8, 28, r=3, fill=WHITE, stroke=INK, width=2.5)),
        "clipIconPause": icon_pause(),
        "clipIconNote": icon_note(),
        "clipIconSpeaker": icon_speaker(),
        "clipCrossOut": cross_out(),
        "clipCorvellLogo": corvell_drawing(),
        "clipPausedSign": paused_sign_drawing(),
    })
    drawings.update(star_drawings())
    drawings.update(panel_drawings())
    drawings.update(photo_drawings())
    drawings.update(pose_drawings())

    symbols = {
        "Levelup_341": levelup_symbol(),
        "ScoreBox_342": score_box_symbol(),
        "star_appe4_01_343": star_clip_symbol(),
        "nextBTcopy_351": symbol([
            layer("disc", span(frames=[1, 2], drawing="clipDisc_green_46")),
            layer("icon", span(frames=[1, 2], drawing="clipIconNext")),
        ], frames=2),
        "PanelReplayButton": button_symbol("orange", "clipIconReplay"),
        "PanelHomeButton": button_symbol("blue", "clipIconHome"),
        "Mc_pausebuttoncopy_329": pause_button_symbol(),
        "Mc_photo_frame_1_360": photo_flash_symbol(),
        "PhotoPictures_Quillaby": pictures_symbol(),
        "CorvellEntertainment_16": corvell_symbol(),
        "ClipNoteOn": switch_face("Note", True),
        "ClipNoteOff": switch_face("Note", False),
        "ClipSpeakerOn": switch_face("Speaker", True),
        "ClipSpeakerOff": switch_face("Speaker", False),
        "MusicBTcopy_34": switch_symbol("s1", "s2", "Note"),
        "EffectsBTcopy_Quillaby": switch_symbol("s3", "s4", "Speaker"),
        "_1stpausecopy_330": paused_sign_symbol(),
        "Babystndstpbandfixwendo_1226": band_clip_symbol(),
    }
    symbols.update(pose_symbols())
    return drawings, symbols


def pause_file():
    drawings = pause_drawings()
    symbols = {
        "PauseScreen_Quillaby": pause_screen_symbol(),
        "PausePlayButton": button_symbol("green", "clipIconPlay"),
        "PauseHomeButton": button_symbol("blue", "clipIconHome"),
    }
    return drawings, symbols


def end_file():
    drawings = paper_drawings()
    drawings.update({
        "endLoseBackground": lose_background(),
        "endLoseTable": lose_table(),
        "endLoseScore": drawing(score_badge(680, 266)),
        "endWinBackground": win_background(),
        "endWinScore": drawing(score_badge(650, 260)),
        "endPlayAgainWords": drawing(
            rect(-74, 58, 148, 36, r=18, fill="#1f8a45", stroke=INK, width=2.5),
            text("Play again", -74, 60, 148, 32, 22, WHITE)),
    })
    symbols = {
        "YouLose_Quillaby": lose_symbol(),
        "YouWin_Quillaby": win_symbol(),
        "EndPlayAgainButton": play_again_symbol(),
        "EndOrangePaper": orange_paper_symbol(),
        "Mc_paper_3copy3_1712": paper_clip_symbol(),
    }
    symbols.update(pomsy_lose_symbols())
    symbols.update(pomsy_win_symbols())
    return drawings, symbols


def files():
    return {f"game/{name}.json": make() for name, make in (("clips", clips_file), ("pause", pause_file),
                                                              ("end", end_file))}


if __name__ == "__main__":
    write_files(files())

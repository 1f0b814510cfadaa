"""The band-making mini game's art: assets/levels/level3/bands.json.

Run `python3 tools/art/level3_bands.py` after changing a picture; the JSON file is committed and
the asset checker tests it with the rest of the art.

The scene Step7_Quillaby is the craft corner of the party room: bunting on the wall, a long work
table with a mat in the middle (the work place, where a band lies while it is decorated). Pomsy
stands on the left, her need bubble above her; each friend walks in from the right to stand
beside her. On the right the panels take turns: the band panel with its round carousel of four
plain bands (the one at the front is the one taken, the two arrows turn the tray), the letters
panel with the pieces of the band's recipe, and the tray with the juice or the candy.

How the pieces move:
  - The carousel `bandMc1` turns its child `band` a quarter at a time: it rests on frames 1, 7,
    14 and 21 ("fr_1" to "fr_4"); the backward slides run 22-28, 29-35 and 36-42.
  - The band panel, the letters panel and the tray slide in from the right and out again.
  - The figures are the shared rig's; a friend's poses carry a wrist clip `hand` whose frame 2
    shows the band.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hud  # noqa: E402
import rig  # noqa: E402
from artlib import (circle, drawing, ellipse, heart_path, layer, linear, path, polygon, rect, span,  # noqa: E402
                    star_points, symbol, text, write_files)
from rig import Extra, Pose, breathe, faces_around, key, last_key, talk, with_blink  # noqa: E402

INK = "#3b2a3f"
WHITE = "#ffffff"
HIDE = "#0000"

# Pomsy on the left and the friend who comes beside her, both clear of the work place (the mat),
# which lies between them and the panels on the right.
POMSY_AT = (100, 452)
FRIEND_AT = (226, 452)
PAIR_AT = (163, 452)
PLACE = (446, 400)        # the middle of the work place
MAT_W, BAND_W = 260, 236  # the mat's width and the band's on it
CAROUSEL = (692, 387)     # the carousel's middle, where a missed plain band flies
BAND_R = 40               # how far each plain band stands from the carousel's middle
LETTERS_AT = (640, 290)   # the letters panel's middle
TRAY_AT = (692, 392)
BUBBLE_AT = (166, 178)
SIGN_AT = (690, 150)      # the two letter tiles on the wall, above the panels

BANDS = {"fr_1": "#ff70a6", "fr_2": "#3a86ff", "fr_3": "#ffbe0b", "fr_4": "#2dc653"}
BAND_PICTURES = {"fr_1": "band1_1269", "fr_2": "_2_band_1270", "fr_3": "_3_band_1271", "fr_4": "_4_band_1272"}
RECIPES = {
    "fr_1": ["letterfr_1", "letterfr_2", "letterfr_3", "letterfr_4", "letterfr_5", "letterfr_6"],
    "fr_2": ["shapefr_1", "shapefr_3", "shapefr_6", "shapefr_7", "shapefr_9", "shapefr_2"],
    "fr_3": ["letterfr_7", "letterfr_8", "letterfr_5", "shapefr_3", "shapefr_4", "shapefr_8", "shapefr_9"],
    "fr_4": ["shapefr_3", "shapefr_4", "shapefr_6", "shapefr_8", "shapefr_9", "shapefr_2"],
}
LETTERS = {1: "F", 2: "R", 3: "I", 4: "E", 5: "N", 6: "D", 7: "B", 8: "F"}
SHAPES = [1, 2, 3, 4, 6, 7, 8, 9]
FRIENDS = ["oriko", "wendo", "dalla", "ruffo"]


def still(name=None, frames=1, **kw):
    if kw.get("symbol"):
        kw["mouse_children"] = False
    return span(name, frames=frames, mouse_enabled=False, **kw)


def part(frames, **kw):
    return span(frames=frames, **kw)


def panel_name(piece):
    return "inLetter" + piece[6:] if piece.startswith("letter") else "inShape" + piece[5:]


# ------------------------------------------------------------------ pieces


def shape_items(n, s=1.0, fill=None):
    c = {1: "#ff4d6d", 2: "#ffd23f", 3: "#ff8fab", 4: "#9b5de5", 6: "#00bbf9", 7: "#06d6a0", 8: "#f15bb5",
         9: "#fb8500"}[n]
    fill = fill or c
    r = 14 * s
    if n == 1:
        return [path(heart_path(0, -2 * s, 9 * s), fill=fill, stroke=INK, width=1.5)]
    if n == 2:
        return [polygon(star_points(0, 0, r, r * 0.45), fill=fill, stroke=INK, width=1.5)]
    if n == 3:
        return [*[circle(r * 0.55 * dx, r * 0.55 * dy, r * 0.45, fill=fill, stroke=INK, width=1.2)
                  for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))],
                circle(0, 0, r * 0.35, fill="#ffd23f", stroke=INK, width=1.2)]
    if n == 4:
        return [path(f"M {3 * s} {-r} A {r} {r} 0 1 0 {3 * s} {r} A {r * 0.75} {r * 0.75} 0 1 1 {3 * s} {-r} Z",
                     fill=fill, stroke=INK, width=1.5)]
    if n == 6:
        return [circle(0, 0, r * 0.85, fill=fill, stroke=INK, width=1.5), circle(0, 0, r * 0.35, fill=WHITE)]
    if n == 7:
        return [polygon([(0, -r), (r * 0.75, 0), (0, r), (-r * 0.75, 0)], fill=fill, stroke=INK, width=1.5)]
    if n == 8:
        return [polygon([(0, -r), (r * 0.9, r * 0.75), (-r * 0.9, r * 0.75)], fill=fill, stroke=INK, width=1.5)]
    return [circle(0, 0, r * 0.9, fill=fill, stroke=INK, width=1.5),
            circle(-r * 0.3, -r * 0.2, r * 0.12, fill=INK), circle(r * 0.3, -r * 0.2, r * 0.12, fill=INK),
            path(f"M {-r * 0.45} {r * 0.2} Q 0 {r * 0.7} {r * 0.45} {r * 0.2}", stroke=INK, width=1.5)]


def letter_items(n, s=1.0):
    r = 14 * s
    return [circle(0, 0, r, fill=WHITE, stroke=INK, width=1.5), text(LETTERS[n], -r, -r, 2 * r, 2 * r, 18 * s, INK)]


def piece_items(piece, s=1.0):
    kind, n = piece.split("fr_")
    return letter_items(int(n), s) if kind.endswith("etter") else shape_items(int(n), s)


def piece_drawings():
    d = {}
    for n in LETTERS:
        d[f"pbLetter{n}"] = drawing(*letter_items(n))
    for n in SHAPES:
        d[f"pbShape{n}"] = drawing(*shape_items(n))
    d["pbMissing"] = drawing(circle(0, 0, 13, stroke="#ffffffcc", width=2))
    d["pbTile"] = drawing(rect(-24, -24, 48, 48, r=10, fill="#fff8e7", stroke="#c98f52", width=2))
    d["pbTileUsed"] = drawing(rect(-24, -24, 48, 48, r=10, fill="#e9ecef", stroke="#adb5bd", width=2),
                              path("M -10 0 L -3 8 L 11 -8", stroke="#2dc653", width=4))
    return d


def drawing_of(piece):
    kind, n = piece.split("fr_")
    return f"pbLetter{n}" if kind.endswith("etter") else f"pbShape{n}"


# ------------------------------------------------------------------ bands


def ring_items(colour, r=18):
    return [circle(0, 0, r, stroke=INK, width=10), circle(0, 0, r, stroke=colour, width=7),
            *[circle(r * dx, r * dy, 2.2, fill=WHITE) for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1))]]


def strip_items(colour, w=BAND_W):
    return [rect(-w / 2 - 14, -4, 16, 8, r=3, fill=colour, stroke=INK, width=1.5),
            rect(w / 2 - 2, -4, 16, 8, r=3, fill=colour, stroke=INK, width=1.5),
            rect(-w / 2, -20, w, 40, r=20, fill=colour, stroke=INK, width=3),
            path(f"M {-w / 2 + 14} -12 L {w / 2 - 14} -12", stroke="#ffffff66", width=3)]


def piece_x(k, count, w=BAND_W):
    step = (w - 40) / count
    return round(-w / 2 + 20 + step * (k + 0.5), 1)


def band_drawings():
    d = {}
    for band, colour in BANDS.items():
        d[f"pbRing_{band}"] = drawing(*ring_items(colour))
        d[f"pbStrip_{band}"] = drawing(*strip_items(colour))
    d["pbTray"] = drawing(ellipse(0, 6, 68, 24, fill="#00000022"), circle(0, 0, 64, fill="#e9c46a", stroke="#8d5524",
                                                                           width=4),
                          circle(0, 0, 50, stroke="#f4a261", width=3), circle(0, 0, 8, fill="#8d5524"))
    d["pbFrontMark"] = drawing(path("M -12 -12 L 12 -12 L 0 4 Z", fill="#ef476f", stroke=INK, width=2))
    # The band panel's board, wholly on the stage where it rests, its arrows at its edges.
    d["pbBoard"] = drawing(rect(-118, -80, 216, 160, r=22, fill="#fff1d6", stroke="#c98f52", width=4))
    d["pbArrow"] = drawing(circle(0, 0, 18, fill="#3a86ff", stroke=INK, width=3),
                           polygon([(6, -9), (6, 9), (-8, 0)], fill=WHITE))
    return d


def band_symbols():
    s = {}
    for band, pic in BAND_PICTURES.items():
        s[pic] = symbol([layer("ring", part(1, drawing=f"pbRing_{band}"))])
    # The plain bands in the carousel: there (1) or taken (2, a faint dashed place).
    for i, band in enumerate(BANDS, start=1):
        s[f"PbPlainBand{i}"] = symbol([layer("band", part(1, symbol=BAND_PICTURES[band], mouse_children=False),
                                             part(2, drawing="pbRingGone"))], frames=2)
    # The turning tray holds the four, a quarter turn apart; band k comes to the front.
    s["PbBandStrip"] = symbol([layer(f"b{i}", span(f"inbandfr_{i}", frames=1, symbol=f"PbPlainBand{i}",
                                                   x=round(BAND_R * [0, -1, 0, 1][i - 1], 1),
                                                   y=round(BAND_R * [1, 0, -1, 0][i - 1], 1), mouse_children=False))
                               for i in range(1, 5)])
    turns = [(1, 0), (7, 90), (14, 180), (21, 270), (22, 270), (28, 180), (29, 180), (35, 90), (36, 90), (42, 0)]
    s["boxband_1265"] = symbol([
        layer("tray", still(frames=[1, 42], drawing="pbTray")),
        layer("band", span("band", frames=[1, 42], symbol="PbBandStrip", mouse_children=False,
                           keys=last_key([key(f, rotation=r) for f, r in turns]))),
        layer("mark", still(frames=[1, 42], drawing="pbFrontMark", y=72)),
    ], frames=42, labels={"fr_1": 1, "fr_1Next": 2, "fr_2": 7, "fr_2Next": 8, "fr_3": 14, "fr_3Next": 15, "fr_4": 21,
                          "fr_4Prev": 22, "fr_3Prev": 29, "fr_2Prev": 36})
    slide = [(1, 330), (6, 0), (9, 330)]
    s["fband_appear_1261"] = symbol([
        layer("board", still(frames=[1, 9], drawing="pbBoard", keys=last_key([key(f, x=x) for f, x in slide]))),
        layer("carousel", span("bandMc1", frames=[1, 9], symbol="boxband_1265", mouse_children=False,
                               keys=last_key([key(f, x=x) for f, x in slide]))),
    ], frames=9, labels={"canAct": 6})
    # The band on the work place, and the finished band as carried: every piece on it.
    layers = []
    for i, (band, pieces) in enumerate(RECIPES.items(), start=1):
        layers.append(layer(f"strip{i}", still(frames=i, drawing=f"pbStrip_{band}")))
        for k, p in enumerate(pieces):
            layers.append(layer(f"{band}{p}", span(p, frames=i, symbol=f"PbOnBand_{p}", x=piece_x(k, len(pieces)),
                                                   mouse_children=False)))
    s["PbFriendBand"] = symbol(layers, frames=4, labels={b: i for i, b in enumerate(BANDS, start=1)})
    done = []
    for i, (band, pieces) in enumerate(RECIPES.items(), start=1):
        done.append(layer(f"strip{i}", part(i, drawing=f"pbStrip_{band}")))
        done += [layer(f"p{i}{k}", part(i, drawing=drawing_of(p), x=piece_x(k, len(pieces)))) for k, p in
                 enumerate(pieces)]
    s["dragbandcopy_1276"] = symbol(done, frames=4, labels={b: i for i, b in enumerate(BANDS, start=1)})
    s["PbDragBand"] = symbol([layer("band", *[part(i, symbol=pic, scale=1.2) for i, pic in
                                              enumerate(BAND_PICTURES.values(), start=1)])], frames=4,
                             labels={b: i for i, b in enumerate(BANDS, start=1)})
    s["PbHint"] = symbol([layer("band", *[part(i, drawing=f"pbStrip_{b}", scale=0.28) for i, b in
                                          enumerate(BANDS, start=1)]),
                          layer("heart", part([1, 4], drawing="pbHeartSmall", y=-22))], frames=4,
                         labels={b: i for i, b in enumerate(BANDS, start=1)})
    return s


def piece_symbols():
    s = {}
    pieces = sorted({p for ps in RECIPES.values() for p in ps})
    for p in pieces:
        s[f"PbOnBand_{p}"] = symbol([layer("piece", part(1, drawing=drawing_of(p)), part(2, drawing="pbMissing"))],
                                    frames=2)
        s[f"PbInPanel_{panel_name(p)}"] = symbol([
            layer("tile", part(1, drawing="pbTile"), part(2, drawing="pbTile"), part(3, drawing="pbTileUsed")),
            layer("piece", part(1, drawing=drawing_of(p), scale=1.2), part(3, drawing=drawing_of(p), alpha=0.35)),
        ], frames=3)
    layers = []
    for i, (band, ps) in enumerate(RECIPES.items(), start=1):
        for k, p in enumerate(ps):
            col, row = k % 4, k // 4
            layers.append(layer(f"{band}{p}", span(panel_name(p), frames=i, symbol=f"PbInPanel_{panel_name(p)}",
                                                   x=-84 + 56 * col, y=-18 + 58 * row, mouse_children=False)))
    s["PbLetters"] = symbol(layers, frames=4, labels={b: i for i, b in enumerate(BANDS, start=1)})
    slide = [(1, 400), (6, 0), (9, 400)]
    s["txtboxappear_1257"] = symbol([
        layer("board", still(frames=[1, 9], drawing="pbLettersBoard", keys=last_key([key(f, x=x) for f, x in slide]))),
        layer("letters", span("letterMc", frames=[1, 9], symbol="PbLetters",
                              keys=last_key([key(f, x=x) for f, x in slide]))),
    ], frames=9, labels={"end": 6})
    s["drglettercopy_1277"] = symbol([layer("a", part(1, symbol="PbInPanel_inLetterfr_7", x=-26)),
                                      layer("b", part(1, symbol="PbInPanel_inLetterfr_8", x=26))])
    s["PbDragLetter"] = symbol([layer("piece", *[part(n, drawing=f"pbLetter{n}", scale=1.5) for n in LETTERS])],
                               frames=8, labels={f"fr_{n}": n for n in LETTERS})
    s["PbDragShape"] = symbol([layer("piece", *[part(n, drawing=f"pbShape{n}", scale=1.5) for n in SHAPES])],
                              frames=9, labels={f"fr_{n}": n for n in SHAPES})
    return s


# ------------------------------------------------------------------ food


def food_drawings():
    return {
        "pbGlassFull": drawing(path("M -14 -26 L 14 -26 L 10 24 L -10 24 Z", fill="#ffffffaa", stroke=INK, width=2.5),
                               path("M -12 -12 L 12 -12 L 9.5 22 L -9.5 22 Z", fill="#ff9f1c"),
                               path("M 4 -36 L 8 -10", stroke="#ef476f", width=4)),
        "pbGlassEmpty": drawing(path("M -14 -26 L 14 -26 L 10 24 L -10 24 Z", fill="#ffffffaa", stroke=INK,
                                     width=2.5), path("M -9.5 18 L 9.5 18 L 9.5 22 L -9.5 22 Z", fill="#ff9f1c")),
        "pbCandy": drawing(polygon([(-30, -10), (-16, 0), (-30, 10)], fill="#ff70a6", stroke=INK, width=2),
                           polygon([(30, -10), (16, 0), (30, 10)], fill="#ff70a6", stroke=INK, width=2),
                           ellipse(0, 0, 18, 13, fill="#ff70a6", stroke=INK, width=2.5),
                           path("M -8 -10 Q 0 0 -8 10 M 4 -12 Q 12 0 4 12", stroke=WHITE, width=3)),
        "pbTrayBoard": drawing(ellipse(0, 30, 70, 12, fill="#00000022"),
                               rect(-70, 10, 140, 22, r=10, fill="#adb5bd", stroke=INK, width=3),
                               rect(-60, 4, 120, 10, r=5, fill="#dee2e6")),
        "pbLettersBoard": drawing(rect(-130, -72, 260, 150, r=20, fill="#fff1d6", stroke="#c98f52", width=4),
                                  text("Letters and shapes", -120, -66, 240, 26, 16, "#8d5524")),
        "pbRingGone": drawing(circle(0, 0, 18, stroke="#8d552466", width=3)),
        "pbHeartSmall": drawing(path(heart_path(0, 0, 6), fill="#ff4d6d", stroke=INK, width=1)),
        "pbBubble": drawing(ellipse(0, 0, 64, 44, fill=WHITE, stroke=INK, width=3),
                            circle(-34, 52, 8, fill=WHITE, stroke=INK, width=2.5),
                            circle(-46, 68, 5, fill=WHITE, stroke=INK, width=2)),
        "pbHandDot": drawing(ellipse(0, 0, 6, 7, fill="#ffdcbf", stroke="#e4a77c", width=1.5)),
        "pbSmoke": drawing(*[circle(x, y, r, fill="#ffffffdd", stroke="#ced4da", width=2)
                             for x, y, r in ((-14, 0, 14), (10, -8, 16), (16, 10, 12), (-4, 14, 12))]),
        "pbWish": drawing(rect(-92, -20, 184, 40, r=20, fill="#ffd6e8", stroke="#ef476f", width=3),
                          text("Happy Quillaby!", -88, -16, 176, 32, 18, "#a82346")),
    }


def food_symbols():
    s = {
        "PbJuice": symbol([layer("glass", part(1, drawing="pbGlassFull"), part(2, drawing="pbGlassEmpty"))], frames=2),
        "PbCandy": symbol([layer("candy", part(1, drawing="pbCandy"))]),
    }
    s["PbFood"] = symbol([layer("juice", span("juice", frames=1, symbol="PbJuice", y=-20)),
                          layer("candy", span("candy", frames=2, symbol="PbCandy", y=-6))], frames=2)
    slide = [(1, 360), (5, 0), (9, 360)]
    s["Mc_tray_1251"] = symbol([
        layer("tray", still(frames=[1, 9], drawing="pbTrayBoard", keys=last_key([key(f, x=x) for f, x in slide]))),
        layer("food", span("food", frames=[1, 9], symbol="PbFood", mouse_children=False,
                           keys=last_key([key(f, x=x) for f, x in slide]))),
    ], frames=9, labels={"end": 5})
    return s


# ------------------------------------------------------------------ the figures


def wrist_layers(who, pose, side="handR", name="hand", ref="PbWristHand"):
    return layer(name, rig.keyed_span(name, 1, pose.frames, pose.key_frames(1, pose.frames),
                                      lambda f: rig.part_transform(who, side, pose.at(f)), "symbol", ref))


def wrist_pose(who, n=18, walk=False):
    if walk:
        keys = [(f, dict(bob=-5 if i % 2 else 0, armL=20 if i % 2 else -10, armR=-10 if i % 2 else 20))
                for i, f in enumerate(range(1, n + 1, 4))]
        return Pose(n, keys, with_blink(n))
    return Pose(n, breathe(n), with_blink(n))


def wrist_symbol(who, pose, band=False):
    s = rig.pose_symbol(who, pose)
    s["layers"].append(wrist_layers(who, pose))
    if band:
        s["layers"].append(wrist_layers(who, pose, "handL", "band", "PbWristBand"))
    return s


PAIR_POMSY = POMSY_AT[0] - PAIR_AT[0]
PAIR_FRIEND = FRIEND_AT[0] - PAIR_AT[0]


def pair_symbol(who, n, pomsy_pose, friend_pose, extra_layers):
    return symbol([layer("pomsy", still(frames=[1, n], symbol=pomsy_pose, x=PAIR_POMSY)),
                   layer("friend", still(frames=[1, n], symbol=friend_pose, x=PAIR_FRIEND)),
                   *extra_layers], frames=n)


TYING = {"oriko": ("Babystndstpbandfixoriko_1231", 15, 7), "wendo": ("Babystndstpbandfixwendo_1226", 15, 7),
         "dalla": ("Babystndstpbandfixdalla_1228", 15, 7), "ruffo": ("Babystndstpbandfixruffo_1217", 16, 9)}
WISH = {"oriko": ("BabystndstphappyQlbyoriko_1233", 4, 31), "wendo": ("BabystndstphappyQlbywendo_1227", 4, 31),
        "dalla": ("BabystndstphappyQlbydalla_1230", 3, 30), "ruffo": ("BabystndstphappyQlbyruffo_1225", 9, 33)}
COME = {"oriko": "Mc_oriko_in3copy2_1245", "wendo": "PbWendoCome", "dalla": "PbDallaCome", "ruffo": "PbRuffoCome"}
GO = {"oriko": "Mc_oriko_in3copy3_1246", "wendo": "PbWendoGo", "dalla": "PbDallaGo", "ruffo": "PbRuffoGo"}
NORMAL = {"oriko": "Japni_normalband_1244", "wendo": "PbWendoWrist", "dalla": "teffanormalbandband_1238",
          "ruffo": "PbRuffoWrist"}
WALK = {"oriko": "Japni_normalbandcopy_1247", "wendo": "PbWendoWrist", "dalla": "teffanormalbandband_1238",
        "ruffo": "PbRuffoWrist"}
FIGURE = {"oriko": "PbOrikoFigure", "wendo": "PbWendoFigure", "dalla": "PbDallaFigure", "ruffo": "PbRuffoFigure"}


def friend_symbols():
    s = {}
    for who in FRIENDS:
        if who == "oriko":
            s["Japni_normalband_1244"] = wrist_symbol(who, wrist_pose(who, 18))
            s["Japni_normalbandcopy_1247"] = wrist_symbol(who, wrist_pose(who, 40, walk=True))
        elif who == "dalla":
            s["teffanormalbandband_1238"] = wrist_symbol(who, wrist_pose(who, 18), band=True)
        else:
            s[NORMAL[who]] = wrist_symbol(who, wrist_pose(who, 18))
        s[COME[who]] = symbol([layer("walk", still(frames=[1, 5], symbol=WALK[who], keys=last_key(
            [key(1, x=320), key(5, x=0)])))], frames=5)
        s[GO[who]] = symbol([layer("walk", still(frames=[1, 5], symbol=WALK[who], keys=last_key(
            [key(1, x=0), key(5, x=360)])))], frames=5)
        labels = ["blank", "comeAnim", "normal", "goAnim"]
        refs = {"comeAnim": COME[who], "normal": NORMAL[who], "goAnim": GO[who]}
        s[FIGURE[who]] = rig.pose_set(labels, lambda label: refs[label], inner="pose")
        # Together with Pomsy: tying the band on, then the wish.
        tie_name, n, smoke = TYING[who]
        if who != "wendo":  # Wendo's is the game's shared band clip
            tie = Pose(n, [(1, dict(armL=10)), (4, dict(armL=70)), (n, dict(armL=70))], [(1, n, "faceHappy")])
            s[f"PbTieFriend_{who}"] = rig.pose_symbol(who, tie)
            s[f"PbTieFriend_{who}"]["layers"].append(layer("band", rig.keyed_span(
                None, smoke, n, tie.key_frames(smoke, n), lambda f, p=tie, who=who: rig.part_transform(who, "handL", p.at(f)),
                "drawing", "friendshipBand")))
            s[tie_name] = pair_symbol(who, n, "PbTiePomsy", f"PbTieFriend_{who}", [
                layer("smoke", still(frames=[smoke, n], drawing="pbSmoke", keys=last_key(
                    [key(smoke, x=10, y=-110, scale=0.3, alpha=1.0), key(n, x=10, y=-120, scale=1.4, alpha=0.0)])))])
        wish_name, pf, ff = WISH[who]
        friend_wish = Pose(55, [(1, dict(armL=70)), (ff, dict(armL=140)), (ff + 10, dict(armL=70)), (55, dict(armL=70))],
                           faces_around(55, talk(ff, ff + 16)))
        s[f"PbWishFriend_{who}"] = rig.pose_symbol(who, friend_wish)
        s[f"PbWishFriend_{who}"]["layers"].append(layer("band", rig.keyed_span(
            None, 1, 55, friend_wish.key_frames(1, 55), lambda f, p=friend_wish, who=who: rig.part_transform(
                who, "handL", p.at(f)), "drawing", "friendshipBand")))
        s[f"PbWishPomsy_{who}"] = rig.pose_symbol("pomsy", Pose(55, [(1, dict(armR=20)), (pf, dict(armR=140)),
                                                                     (pf + 12, dict(armR=20)), (55, dict(armR=20))],
                                                                faces_around(55, talk(pf, pf + 16))))
        s[wish_name] = pair_symbol(who, 55, f"PbWishPomsy_{who}", f"PbWishFriend_{who}", [
            layer("wish", still(frames=[pf, 55], drawing="pbWish", y=-250))])
    s["PbTiePomsy"] = rig.pose_symbol("pomsy", Pose(16, [(1, dict(armR=20)), (5, dict(armR=80, lean=4)),
                                                         (9, dict(armR=70)), (16, dict(armR=80, lean=0))],
                                                    faces_around(16, [(1, 16, "faceHappy")])))
    s["PbWristHand"] = symbol([layer("hand", part([1, 2], drawing="pbHandDot")),
                               layer("band", part(2, drawing="friendshipBand", scale=0.8))], frames=2)
    s["PbWristBand"] = symbol([layer("band", part(2, drawing="friendshipBand", scale=0.5))], frames=2)
    labels = ["blank"] + [f"{w}{suffix}" for w in FRIENDS for suffix in ("Anim", "WishAnim")]
    refs = {f"{w}Anim": TYING[w][0] for w in FRIENDS} | {f"{w}WishAnim": WISH[w][0] for w in FRIENDS}
    s["PbPomsyFriend"] = rig.pose_set(labels, lambda label: refs[label], inner="pose")
    return s


POMSY_CLIPS = {"bandMakeDiag": ("BabyLetsmake_900", 25, 4, 23), "thirstyDiag": ("Babythirsty_901", 25, 5, 23),
               "candyDiag": ("Babythirstycopy_902", 40, 5, 38)}
PRAISES = {"praise1": ("Babythumbsupcopy2_898", 28), "praise2": ("Babythumbsupcopy3_899", 28),
           "praise3": ("Babythumbsupcopy_7_896", 20), "praise4": ("Babythumbsupcopy_897", 28)}
POMSY_LABELS = ["blank", "normal", "watch", "tense", "sobbing", "laugh", "bandMakeDiag", "praise1", "praise2",
                "praise3", "praise4", "thirstyDiag", "candyDiag", "juiceAnim", "candyAnim"]


def pomsy_symbols():
    s = {}
    everyday = rig.everyday_poses("pomsy", looks={})
    refs = {}
    for label in ("normal", "watch", "tense", "sobbing", "laugh"):
        s[f"PbPomsy_{label}"] = rig.pose_symbol("pomsy", everyday[label])
        refs[label] = f"PbPomsy_{label}"
    for label, (name, n, a, b) in POMSY_CLIPS.items():
        keys = [(1, dict(armR=10)), (a, dict(armR=60 if label != "bandMakeDiag" else 140)), (b, dict(armR=40)),
                (n, dict(armR=10))]
        extras = []
        if label == "thirstyDiag":
            extras = [Extra("pbGlassFull", a, n, "none", [(a, 70, -200, 0.5, 0.0), (a + 4, 70, -204, 0.8, 1.0)])]
        if label == "candyDiag":
            extras = [Extra("pbCandy", a, n, "none", [(a, 74, -200, 0.5, 0.0), (a + 4, 74, -204, 0.8, 1.0)])]
        s[name] = rig.pose_symbol("pomsy", Pose(n, keys, faces_around(n, talk(a, b)), extras))
        refs[label] = name
    for label, (name, n) in PRAISES.items():
        pose = rig.ok_pose("pomsy", n)
        pose.faces = faces_around(n, [*talk(7, n - 6), (n - 5, n, "faceLaugh")])
        s[name] = rig.pose_symbol("pomsy", pose)
        refs[label] = name
    drink = Pose(49, [(1, dict(armR=20)), (4, dict(armR=150, tilt=-8)), (19, dict(armR=150)), (22, dict(armR=60)),
                      (27, dict(armR=150)), (47, dict(armR=150)), (49, dict(armR=20, tilt=0))],
                 [(1, 49, "faceHappy")], [Extra("pbGlassFull", 1, 49, "handR", [(1, 0, 0, 0.8, 1.0)], upright=True)])
    s["Babydrink_903"] = rig.pose_symbol("pomsy", drink)
    refs["juiceAnim"] = "Babydrink_903"
    eat = Pose(40, [(1, dict(armR=20)), (6, dict(armR=150)), (14, dict(armR=120, hy=3)), (22, dict(armR=150)),
                    (30, dict(armR=120, hy=0)), (40, dict(armR=20))],
               faces_around(40, talk(8, 30)), [Extra("pbCandy", 1, 40, "handR", [(1, 0, 0, 0.6, 1.0)], upright=True)])
    s["Babycake_907"] = rig.pose_symbol("pomsy", eat)
    refs["candyAnim"] = "Babycake_907"
    fig = rig.pose_set(POMSY_LABELS, lambda label: refs[label], inner="pose")
    fig["layers"].append(layer("hit", span("hit", frames=[1, len(POMSY_LABELS)], drawing="pbPomsyHit",
                                           mouse_enabled=False)))
    s["PbPomsyFigure"] = fig
    return s


# ------------------------------------------------------------------ the scene


def backdrop():
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#fde2e4"), (1, "#fad2e1"))),
        *[polygon([(x, 64), (x + 40, 64), (x + 20, 96)], fill=c, stroke=INK, width=1.5)
          for x, c in zip(range(10, 800, 48), ["#ff70a6", "#ffd670", "#70d6ff", "#9b5de5", "#3cc46b"] * 4)],
        path("M 0 64 Q 400 76 800 64", stroke=INK, width=2),
        rect(0, 330, 800, 150, fill="#d9a066"),
        rect(0, 326, 800, 10, fill="#b07d48"),
        rect(PLACE[0] - MAT_W / 2, PLACE[1] - 38, MAT_W, 76, r=16, fill="#2a9d8f", stroke="#1d6f66", width=3),
    )


def hits():
    px, py = PLACE
    cx, cy = CAROUSEL
    tx, ty = TRAY_AT
    return {
        "pbHitPlace": drawing(rect(px - MAT_W / 2, py - 38, MAT_W, 76, r=16, fill=HIDE)),
        "pbHitBand": drawing(circle(cx, cy, 66, fill=HIDE)),
        "pbHitFood": drawing(rect(tx - 60, ty - 60, 120, 96, r=14, fill=HIDE)),
        "pbPomsyHit": drawing(rect(-60, -230, 120, 230, fill=HIDE)),
    }


def scene_symbol():
    cx, cy = CAROUSEL
    images = {"Dband": "PbDragBand", "Dletter": "PbDragLetter", "Dshape": "PbDragShape",
              "DfriendBand": "dragbandcopy_1276", "Djuice": "PbDragJuice", "Dcandy": "PbDragCandy"}
    layers = [
        layer("backdrop", still(frames=1, drawing="pbBackdrop")),
        layer("sign", still(frames=1, symbol="drglettercopy_1277", x=SIGN_AT[0], y=SIGN_AT[1], scale=0.9)),
        layer("soundPannel", span("soundPannel", frames=1, symbol="ProfBlocker", mouse_enabled=False,
                                  mouse_children=False)),
        layer("hitPlace", span("hitPlace", frames=1, symbol="PbHitPlace", mouse_children=False)),
        layer("friendBand", still("friendBand", frames=1, symbol="PbFriendBand", x=PLACE[0], y=PLACE[1])),
        layer("pomsy", still("pomsy", frames=1, symbol="PbPomsyFigure", x=POMSY_AT[0], y=POMSY_AT[1])),
        *[layer(w, still(w, frames=1, symbol=FIGURE[w], x=FRIEND_AT[0], y=FRIEND_AT[1])) for w in FRIENDS],
        layer("pomsy1", still("pomsy1", frames=1, symbol="PbPomsyFriend", x=PAIR_AT[0], y=PAIR_AT[1])),
        layer("bubbleH", still("bubbleH", frames=1, symbol="hintbubbletpmy2copy_1273", x=BUBBLE_AT[0],
                               y=BUBBLE_AT[1])),
        layer("bandMc", still("bandMc", frames=1, symbol="fband_appear_1261", x=cx, y=cy)),
        layer("popMc", span("popMc", frames=1, symbol="txtboxappear_1257", x=LETTERS_AT[0], y=LETTERS_AT[1])),
        layer("foodMc", still("foodMc", frames=1, symbol="Mc_tray_1251", x=TRAY_AT[0], y=TRAY_AT[1])),
        layer("hitBand", span("hitBand", frames=1, symbol="PbHitBand", mouse_children=False)),
        layer("hitFood", span("hitFood", frames=1, symbol="PbHitFood", mouse_children=False)),
        layer("Prev", span("Prev", frames=1, symbol="PbArrow", x=cx - 88, y=cy, mouse_children=False)),
        layer("Next", span("Next", frames=1, symbol="PbArrow", x=cx + 86, y=cy, scale_x=-1, scale_y=1,
                           mouse_children=False)),
        *hud.top_bar_layers(1, "ProfBar_Quillaby", "00:00"),
        hud.pause_layer(1),
        *[layer(name, still(name, frames=1, symbol=sym, x=-300, y=240)) for name, sym in images.items()],
        # The hint hand over what is carried, so that it shows where the carried thing goes.
        layer("hand1", still("hand1", frames=1, symbol="PbHintHand")),
        hud.cursor_layer(1),
    ]
    return symbol(layers)


def build():
    drawings = {"pbBackdrop": backdrop()}
    for part_ in (piece_drawings(), band_drawings(), food_drawings(), hits()):
        drawings.update(part_)
    symbols = {}
    for part_ in (band_symbols(), piece_symbols(), food_symbols(), friend_symbols(), pomsy_symbols()):
        symbols.update(part_)
    symbols["hintbubbletpmy2copy_1273"] = symbol([
        layer("bubble", still(frames=[2, 3], drawing="pbBubble", keys=last_key([key(2, scale=0.5), key(3, scale=1.0)]))),
        layer("hint", still("hint", frames=[1, 3], symbol="PbHint", keys=last_key(
            [key(1, alpha=0.0, scale=0.5), key(2, alpha=1.0, scale=0.5), key(3, scale=1.0)]))),
    ], frames=3, labels={"canAct": 3})
    symbols["PbPointer"] = symbol([layer("hand", still(frames=[1, 16], drawing=hud.HINT_HAND, keys=last_key([
        key(1, x=0, y=12), key(8, x=0, y=0), key(16, x=0, y=12)])))], frames=16)
    # 1 none, 2 the work place (down from above, so the stage's bottom edge cuts nothing), 3 the
    # carousel's front band (the one a tap takes), pointing at it
    # from the left, under the Prev arrow.
    symbols["PbHintHand"] = symbol([layer("hand", still("pointer", frames=2, symbol="PbPointer", x=PLACE[0] + 40,
                                                        y=PLACE[1] - 20, rotation=180),
                                          still("pointer", frames=3, symbol="PbPointer", x=CAROUSEL[0] + 8,
                                                y=CAROUSEL[1] + BAND_R + 6, rotation=90))], frames=3)
    symbols["PbArrow"] = symbol([layer("arrow", part(1, drawing="pbArrow"))])
    symbols["PbHitPlace"] = symbol([layer("area", part(1, drawing="pbHitPlace"))])
    symbols["PbHitBand"] = symbol([layer("area", part(1, drawing="pbHitBand"))])
    symbols["PbHitFood"] = symbol([layer("area", part(1, drawing="pbHitFood"))])
    symbols["PbDragJuice"] = symbol([layer("glass", part(1, drawing="pbGlassFull", scale=1.2))])
    symbols["PbDragCandy"] = symbol([layer("candy", part(1, drawing="pbCandy", scale=1.2))])
    symbols["Step7_Quillaby"] = scene_symbol()
    return drawings, symbols


def files():
    return {"levels/level3/bands.json": build()}


if __name__ == "__main__":
    write_files(files())

"""The six characters as shared drawings: assets/game/characters.json.

Every character is drawn standing with the feet at (0, 0), the y axis pointing down, in three
drawings that the levels reuse: `<name>Body` (legs, clothes, arms and hands), `<name>Head` (head,
ears, hair, glasses, bows) and one of the shared faces (`faceHappy`, `faceSad`, `faceTalk`,
`faceLaugh`, drawn about the middle of the face) placed at `<name>` face point below. The symbol
`<Name>Figure` puts the three together; the title screen and the level cards place those.

Who is who at a glance:
  Pomsy   the baby girl: small and round, pink dress, a brown curl and a pink bow
  Wendo   the new classmate: green striped shirt, orange backpack straps, black curls
  Ruffo   orange-red shirt with a yellow star, blue jeans, spiky ginger hair
  Oriko   sunny yellow dress, straight black bob with a fringe
  Dalla   purple dress with dots, two big blonde puffs and a purple hair band
  teacher tall, blue cardigan, brown bun, round glasses and a red heart brooch
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (circle, drawing, ellipse, layer, path, polygon, rect, span, star_points,  # noqa: E402
                    symbol, write_files)

INK = "#3b2a3f"  # outlines

# Skin tones: fill and outline.
SKIN_LIGHT = ("#ffdcbf", "#e4a77c")
SKIN_OLIVE = ("#f1c59b", "#c9925f")
SKIN_BROWN = ("#a8693f", "#7a4526")
SKIN_ROSY = ("#ffe3cc", "#e8ab84")

# Where each character's face sits, and how large it is drawn.
FACE_AT = {
    "pomsy": (0, -116, 0.95),
    "wendo": (0, -148, 1.0),
    "ruffo": (0, -148, 1.0),
    "oriko": (0, -148, 1.0),
    "dalla": (0, -148, 1.0),
    "teacher": (0, -212, 0.95),
}


# ------------------------------------------------------------------ shared parts


def kid_legs(leg, shoe, shoe_stroke):
    return [
        rect(-19, -46, 13, 42, r=5, fill=leg[0], stroke=leg[1], width=2),
        rect(6, -46, 13, 42, r=5, fill=leg[0], stroke=leg[1], width=2),
        ellipse(-14, -6, 15, 7, fill=shoe, stroke=shoe_stroke, width=2),
        ellipse(14, -6, 15, 7, fill=shoe, stroke=shoe_stroke, width=2),
    ]


def kid_arms(sleeve, sleeve_stroke, skin):
    items = []
    for side in (-1, 1):
        x0 = -38 if side < 0 else 24
        items += [
            rect(x0 + 1, -84, 12, 28, r=6, fill=skin[0], stroke=skin[1], width=2),
            circle(x0 + 7, -56, 8.5, fill=skin[0], stroke=skin[1], width=2),
            rect(x0, -108, 14, 30, r=7, fill=sleeve, stroke=sleeve_stroke, width=2.5),
        ]
    return items


def neck(skin, top=-118):
    return rect(-7, top, 14, 14, fill=skin[0], stroke=skin[1], width=1.5)


def head_circle(skin, cy=-152, r=44):
    return [
        ellipse(-r + 1, cy + 2, 7, 9, fill=skin[0], stroke=skin[1], width=2),
        ellipse(r - 1, cy + 2, 7, 9, fill=skin[0], stroke=skin[1], width=2),
        ellipse(0, cy, r, r - 1, fill=skin[0], stroke=skin[1], width=2.5),
    ]


def eyes():
    return [
        ellipse(-15, -6, 5.5, 6.5, fill="#2b2233"),
        ellipse(15, -6, 5.5, 6.5, fill="#2b2233"),
        circle(-13, -8.5, 2, fill="#ffffff"),
        circle(17, -8.5, 2, fill="#ffffff"),
    ]


def cheeks():
    return [
        ellipse(-27, 8, 7, 4.5, fill="#ff8fa3", alpha=0.6),
        ellipse(27, 8, 7, 4.5, fill="#ff8fa3", alpha=0.6),
    ]


def ear_band_items(s=1.0, ears="#ff4d8d", inner="#ffd1e3"):
    """The ear band of the fair: a band over the head with two round ears and a star, its middle
    at the middle of a head of radius 44 (drawn about the origin)."""
    arc = f"M {-44 * s} {-8 * s} Q {-44 * s} {-50 * s} 0 {-50 * s} Q {44 * s} {-50 * s} {44 * s} {-8 * s}"
    return [circle(-27 * s, -43 * s, 11 * s, fill=ears, stroke=INK, width=2),
            circle(27 * s, -43 * s, 11 * s, fill=ears, stroke=INK, width=2),
            circle(-27 * s, -43 * s, 5.5 * s, fill=inner), circle(27 * s, -43 * s, 5.5 * s, fill=inner),
            path(arc, stroke=INK, width=6 * s),
            path(arc, stroke=ears, width=3.5 * s),
            polygon(star_points(0, -50 * s, 7 * s, 3 * s), fill="#ffd23f", stroke=INK, width=1)]


def faces():
    mouth = "#8a2e3b"
    return {
        "faceHappy": drawing(cheeks(), eyes(), path("M -12 9 Q 0 23 12 9", stroke=mouth, width=4)),
        "faceSad": drawing(
            eyes(),
            path("M -23 -15 L -9 -20", stroke="#5a3b2e", width=3),
            path("M 23 -15 L 9 -20", stroke="#5a3b2e", width=3),
            path("M -10 19 Q 0 9 10 19", stroke=mouth, width=4),
            path("M -17 2 Q -23 13 -17 16 Q -11 13 -17 2 Z", fill="#5fc8ff", stroke="#2b8fd6", width=1.5),
            path("M 17 2 Q 11 13 17 16 Q 23 13 17 2 Z", fill="#5fc8ff", stroke="#2b8fd6", width=1.5),
        ),
        "faceTalk": drawing(cheeks(), eyes(), ellipse(0, 14, 8, 6.5, fill=mouth),
                            ellipse(0, 17.5, 5, 2.5, fill="#ff7a8a")),
        "faceLaugh": drawing(
            cheeks(),
            path("M -21 -4 Q -15 -13 -9 -4", stroke="#2b2233", width=3.5),
            path("M 9 -4 Q 15 -13 21 -4", stroke="#2b2233", width=3.5),
            path("M -14 7 L 14 7 Q 13 27 0 27 Q -13 27 -14 7 Z", fill=mouth),
            ellipse(0, 22, 7, 3.5, fill="#ff7a8a"),
        ),
        # The ear band the class wears at the fair (Level 4).
        "earBand": drawing(ear_band_items()),
        # The friendship band that Level 3 ties round a wrist: the pink band of the band game, its
        # white letter beads (the "FRIEND" one the children make), small.
        "friendshipBand": drawing(
            rect(-11, -5, 22, 10, r=5, fill="#ff70a6", stroke=INK, width=1.5),
            path("M -7 -2.6 L 7 -2.6", stroke="#ffffff66", width=1.5),
            *[circle(x, 0.5, 2.6, fill="#ffffff", stroke=INK, width=0.8) for x in (-6, 0, 6)],
        ),
    }


# ------------------------------------------------------------------ the characters


def pomsy():
    skin = SKIN_LIGHT
    body = drawing(
        ellipse(-11, -20, 9.5, 16, fill=skin[0], stroke=skin[1], width=2),
        ellipse(11, -20, 9.5, 16, fill=skin[0], stroke=skin[1], width=2),
        ellipse(-12, -5, 12, 6.5, fill="#ff4d8d", stroke="#c93a72", width=2),
        ellipse(12, -5, 12, 6.5, fill="#ff4d8d", stroke="#c93a72", width=2),
        ellipse(-29, -56, 8, 15, fill=skin[0], stroke=skin[1], width=2),
        ellipse(29, -56, 8, 15, fill=skin[0], stroke=skin[1], width=2),
        path("M -19 -82 Q -33 -44 -35 -32 Q 0 -22 35 -32 Q 33 -44 19 -82 Z", fill="#ff6fa8", stroke="#d94c87",
             width=2.5),
        path("M -33 -36 Q 0 -27 33 -36", stroke="#ffffff", width=3),
        ellipse(0, -80, 15, 6, fill="#ffffff", stroke="#d94c87", width=2),
        circle(-12, -56, 3, fill="#ffffff"),
        circle(10, -48, 3, fill="#ffffff"),
        circle(-4, -40, 3, fill="#ffffff"),
    )
    head = drawing(
        head_circle(skin, cy=-118, r=42),
        path("M -6 -156 Q -4 -174 10 -170 Q 18 -166 12 -158 Q 8 -164 2 -160 Q 0 -156 -6 -156 Z",
             fill="#8a5a34", stroke="#5e3a1f", width=2),
        path("M -18 -150 Q -8 -162 4 -158", stroke="#8a5a34", width=4),
        path("M 16 -156 L 36 -166 L 34 -146 Z", fill="#ff4d8d", stroke="#c93a72", width=2),
        path("M 16 -156 L 0 -170 L 2 -148 Z", fill="#ff4d8d", stroke="#c93a72", width=2),
        circle(16, -156, 5, fill="#ff7fb0", stroke="#c93a72", width=2),
    )
    return body, head


def wendo():
    skin = SKIN_BROWN
    shirt, shirt_dark = "#3cc46b", "#1f9a4c"
    body = drawing(
        kid_legs(skin, "#ffffff", "#8d99ae"),
        rect(-24, -64, 48, 24, r=6, fill="#2f4a8a", stroke="#1d2f5c", width=2),
        path("M -24 -110 L 24 -110 L 27 -58 L -27 -58 Z", fill=shirt, stroke=shirt_dark, width=2.5),
        rect(-25, -96, 50, 6, fill="#ffffff", alpha=0.85),
        rect(-26, -80, 52, 6, fill="#ffffff", alpha=0.85),
        rect(-17, -110, 8, 52, r=3, fill="#ff9f1c", stroke="#c96f00", width=1.5),
        rect(9, -110, 8, 52, r=3, fill="#ff9f1c", stroke="#c96f00", width=1.5),
        kid_arms(shirt, shirt_dark, skin),
        neck(skin),
    )
    curls = [circle(x, y, 12, fill="#241812") for x, y in
             ((-34, -170), (-22, -184), (-7, -190), (8, -190), (23, -184), (35, -170), (40, -156), (-40, -156))]
    head = drawing(head_circle(skin), curls)
    return body, head


def ruffo():
    skin = SKIN_LIGHT
    shirt, shirt_dark = "#ff5a36", "#d13b1c"
    body = drawing(
        rect(-21, -62, 17, 58, r=5, fill="#3f7fd6", stroke="#2a5ea8", width=2),
        rect(4, -62, 17, 58, r=5, fill="#3f7fd6", stroke="#2a5ea8", width=2),
        ellipse(-14, -6, 15, 7, fill="#d62828", stroke="#8f1b1b", width=2),
        ellipse(14, -6, 15, 7, fill="#d62828", stroke="#8f1b1b", width=2),
        path("M -25 -110 L 25 -110 L 28 -56 L -28 -56 Z", fill=shirt, stroke=shirt_dark, width=2.5),
        polygon(star_points(0, -84, 15, 6.5), fill="#ffd23f", stroke="#d99a00", width=1.5),
        kid_arms(shirt, shirt_dark, skin),
        neck(skin),
    )
    spikes = [(-46, -150), (-44, -176), (-30, -172), (-24, -200), (-10, -184), (0, -208), (10, -184),
              (26, -200), (30, -172), (46, -178), (44, -150), (30, -164), (-30, -164)]
    head = drawing(
        head_circle(skin),
        polygon(spikes, fill="#f07b2a", stroke="#b5521a", width=2.5),
        circle(-24, -140, 1.8, fill="#c9773f"),
        circle(-29, -135, 1.8, fill="#c9773f"),
        circle(-20, -134, 1.8, fill="#c9773f"),
        circle(24, -140, 1.8, fill="#c9773f"),
        circle(29, -135, 1.8, fill="#c9773f"),
        circle(20, -134, 1.8, fill="#c9773f"),
    )
    return body, head


def oriko():
    skin = SKIN_OLIVE
    dress, dress_dark = "#ffd23f", "#d9a400"
    body = drawing(
        kid_legs(skin, "#e63946", "#a4161a"),
        path("M -22 -110 L 22 -110 L 38 -42 Q 0 -34 -38 -42 Z", fill=dress, stroke=dress_dark, width=2.5),
        path("M -36 -46 Q 0 -38 36 -46", stroke="#ffffff", width=3),
        circle(0, -96, 4, fill="#ffffff", stroke=dress_dark, width=1.5),
        circle(0, -80, 4, fill="#ffffff", stroke=dress_dark, width=1.5),
        kid_arms(dress, dress_dark, skin),
        neck(skin),
    )
    hair = "#1d1d2b"
    head = drawing(
        path("M -50 -150 Q -52 -202 0 -202 Q 52 -202 50 -150 L 50 -112 L -50 -112 Z", fill=hair),
        head_circle(skin),
        path("M -45 -150 Q -46 -198 0 -198 Q 46 -198 45 -150 L 30 -164 L -30 -164 Z", fill=hair,
             stroke="#000000", width=1.5),
        path("M -34 -164 L 34 -164", stroke="#3a3a55", width=2),
        circle(32, -184, 7, fill="#ff4d6d", stroke="#b3143a", width=1.5),
    )
    return body, head


def dalla():
    skin = SKIN_ROSY
    dress, dress_dark = "#9b5de5", "#6f3bb8"
    body = drawing(
        kid_legs(skin, "#7a3fc4", "#4b2380"),
        path("M -22 -110 L 22 -110 L 38 -42 Q 0 -34 -38 -42 Z", fill=dress, stroke=dress_dark, width=2.5),
        circle(-14, -86, 4, fill="#ffffff"),
        circle(10, -96, 4, fill="#ffffff"),
        circle(14, -66, 4, fill="#ffffff"),
        circle(-20, -56, 4, fill="#ffffff"),
        circle(0, -72, 4, fill="#ffffff"),
        kid_arms(dress, dress_dark, skin),
        neck(skin),
    )
    hair, hair_dark = "#ffd36b", "#d9a23a"
    head = drawing(
        circle(-52, -170, 22, fill=hair, stroke=hair_dark, width=2.5),
        circle(52, -170, 22, fill=hair, stroke=hair_dark, width=2.5),
        head_circle(skin),
        path("M -44 -156 Q -44 -198 0 -198 Q 44 -198 44 -156 Q 30 -176 0 -172 Q -30 -176 -44 -156 Z", fill=hair,
             stroke=hair_dark, width=2),
        path("M -40 -172 Q 0 -200 40 -172", stroke="#9b5de5", width=6),
        circle(-36, -176, 5, fill="#c77dff"),
        circle(36, -176, 5, fill="#c77dff"),
    )
    return body, head


def teacher():
    skin = SKIN_LIGHT
    coat, coat_dark = "#2e86de", "#1b5fa8"
    legs = [
        rect(-17, -50, 13, 44, r=5, fill=skin[0], stroke=skin[1], width=2),
        rect(4, -50, 13, 44, r=5, fill=skin[0], stroke=skin[1], width=2),
        ellipse(-12, -6, 15, 7, fill="#5a2e1a", stroke="#2e160b", width=2),
        ellipse(12, -6, 15, 7, fill="#5a2e1a", stroke="#2e160b", width=2),
    ]
    arms = []
    for x0 in (-44, 30):
        arms += [
            rect(x0 + 1, -118, 12, 40, r=6, fill=skin[0], stroke=skin[1], width=2),
            circle(x0 + 7, -76, 9, fill=skin[0], stroke=skin[1], width=2),
            rect(x0, -168, 14, 56, r=7, fill=coat, stroke=coat_dark, width=2.5),
        ]
    body = drawing(
        legs,
        path("M -26 -120 L 26 -120 L 40 -46 L -40 -46 Z", fill="#ff8fab", stroke="#d45d7e", width=2.5),
        path("M -30 -172 L 30 -172 L 34 -96 L -34 -96 Z", fill=coat, stroke=coat_dark, width=2.5),
        path("M -12 -172 L 0 -150 L 12 -172 Z", fill="#ffffff", stroke="#c9d6df", width=1.5),
        rect(-4, -150, 8, 54, fill="#ffffff", alpha=0.9),
        path("M 20 -150 C 12 -158 12 -146 20 -140 C 28 -146 28 -158 20 -150 Z", fill="#e63946", stroke="#9e1b26",
             width=1),
        arms,
        neck(skin, top=-182),
    )
    hair, hair_dark = "#7b4a2a", "#4f2e17"
    head = drawing(
        circle(0, -266, 18, fill=hair, stroke=hair_dark, width=2.5),
        head_circle(skin, cy=-216, r=42),
        path("M -43 -214 Q -44 -258 0 -258 Q 44 -258 43 -214 Q 36 -238 10 -240 Q -20 -244 -43 -214 Z", fill=hair,
             stroke=hair_dark, width=2),
        circle(-14.25, -217.7, 11, stroke="#33334d", width=3),
        circle(14.25, -217.7, 11, stroke="#33334d", width=3),
        path("M -3.5 -219 Q 0 -222 3.5 -219", stroke="#33334d", width=3),
    )
    return body, head


CHARACTERS = {"pomsy": pomsy, "wendo": wendo, "ruffo": ruffo, "oriko": oriko, "dalla": dalla, "teacher": teacher}


def figure_symbol(key):
    fx, fy, fs = FACE_AT[key]
    return symbol([
        layer("body", span(frames=1, drawing=f"{key}Body")),
        layer("head", span(frames=1, drawing=f"{key}Head")),
        layer("face", span("face", frames=1, drawing="faceHappy", x=fx, y=fy, scale=fs)),
    ])


def build():
    drawings = faces()
    symbols = {}
    for key, make in CHARACTERS.items():
        body, head = make()
        drawings[f"{key}Body"] = body
        drawings[f"{key}Head"] = head
        symbols[key[0].upper() + key[1:] + "Figure"] = figure_symbol(key)
    return drawings, symbols


def files():
    """The shared figures, with the rig's parts and moods that every level's poses place."""
    import rig  # the rig builds on the drawings above
    drawings, symbols = build()
    drawings.update(rig.drawings())
    return {"game/characters.json": (drawings, symbols)}


if __name__ == "__main__":
    write_files(files())

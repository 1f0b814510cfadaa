"""The top bar and the pointer that every playing scene shows: assets/game/hud.json.

One layout for every scene, so that the circle logo, the progress bar with its star, the clock,
the score and the pause button never move when the game goes from one scene to the next (the
pause screen lays its own circle logo exactly over the scene's). A scene generator places them
with `top_bar_layers()` and `pause_layer()` and gives its bar symbol the frames of `bar_symbol()`;
its cursor element `bigHand` shows the symbol CURSOR, a star wand whose star is at the pointer,
drawn unlike the hint hand (the drawing HINT_HAND) that points at what to tap.

Run: python3 tools/art/hud.py (or tools/art/generate.py for every art file)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (circle, drawing, ellipse, layer, linear, path, polygon, rect, span, star_points, symbol,  # noqa: E402
                    write_files)

INK = "#3b2a3f"
WHITE = "#ffffff"

LOGO_AT = (36, 32, 0.56)  # the circle logo's middle and scale
BAR_AT = (92, 30)         # the left end of the progress bar, at its middle line
CLOCK_AT = 396            # the left ends of the clock's and the score's pills
SCORE_AT = 540
PILL_Y = 30
PAUSE_AT = (760, 38)       # low enough that the whole button, its rim too, is on the stage
CURSOR = "Cursor_Quillaby"
HINT_HAND = "hudHintHand"  # the drawing of the hint hand, its fingertip at (0, 0), pointing up


def pointing_hand(skin=("#ffdcbf", "#d9926a"), cuff="#3cc46b"):
    """The hint hand: a friendly hand pointing up with its fingertip at (0, 0)."""
    f, sh = skin
    return [
        rect(-7, 0, 14, 36, r=7, fill=f, stroke=INK, width=2.5),
        path("M -12 30 Q -12 24 -6 24 L 22 24 Q 30 24 30 32 L 30 52 Q 30 64 18 64 L -6 64 Q -16 64 -16 54 Z",
             fill=f, stroke=INK, width=2.5),
        path("M 7 26 Q 13 24 14 32", stroke=sh, width=2),
        path("M 16 26 Q 22 24 23 32", stroke=sh, width=2),
        path("M -12 36 Q -24 34 -22 44 Q -20 50 -12 48", fill=f, stroke=INK, width=2.5),
        rect(-14, 62, 42, 12, r=5, fill=cuff, stroke=INK, width=2.5),
        circle(-2, 6, 2.5, fill="#ffffff", alpha=0.7),
    ]


def drawings():
    return {
        # The hint hand of every scene, pointing at what to tap; the scenes turn it to point.
        HINT_HAND: drawing(pointing_hand()),
        "hudBarTrack": drawing(rect(-4, -16, 248, 32, r=16, fill=WHITE, stroke=INK, width=3),
                               rect(2, -10, 236, 20, r=10, fill="#ffe0ec")),
        "hudBarFill": drawing(rect(0, -10, 236, 20, r=10, fill=linear(0, 0, 236, 0, (0, "#3cc46b"), (0.5, "#ffd23f"),
                                                                      (1, "#ff9f1c")))),
        "hudBarStar": drawing(polygon(star_points(0, 0, 20, 9), fill="#ffd23f", stroke=INK, width=2.5)),
        "hudClock": drawing(circle(0, 0, 15, fill=WHITE, stroke=INK, width=3),
                            path("M 0 -9 L 0 0 L 7 4", stroke=INK, width=3)),
        "hudScore": drawing(circle(0, 0, 15, fill="#ffd23f", stroke=INK, width=3),
                            polygon(star_points(0, 0, 9, 4), fill=WHITE)),
        "hudPill": drawing(rect(0, -18, 120, 36, r=18, fill="#ffffffdd", stroke=INK, width=2.5)),
        # The pointer: a purple wand with a big yellow star at its tip, where the finger is, and two
        # sparkles. No hand: the hand is the hint that shows what to tap.
        "hudCursor": drawing(
            path("M 5 7 L 31 47", stroke=INK, width=11),
            path("M 5 7 L 31 47", stroke="#9b5de5", width=7),
            path("M 14 21 L 17 25.5 M 22 33 L 25 37.5", stroke=WHITE, width=7),
            polygon(star_points(0, 0, 17, 7.5), fill="#ffd23f", stroke=INK, width=3),
            polygon(star_points(-2, -2, 7, 3), fill="#fff3b0"),
            path("M -22 -14 L -14 -14 M -18 -18 L -18 -10", stroke="#ff4d8d", width=2.5),
            path("M 16 -22 L 22 -22 M 19 -25 L 19 -19", stroke="#3a86ff", width=2.5),
        ),
    }


def symbols():
    return {CURSOR: symbol([layer("wand", span(frames=1, drawing="hudCursor"))])}


def bar_symbol():
    """The progress bar: frame n of 100 shows the bar n per cent full, the star at its end."""
    keys = [{"frame": 1, "x": 2, "y": 0, "scaleX": 0.06, "tween": "linear"}, {"frame": 100, "x": 2, "y": 0, "scaleX": 1}]
    return symbol([
        layer("track", span(frames=[1, 100], drawing="hudBarTrack")),
        layer("fill", span(frames=[1, 100], drawing="hudBarFill", keys=keys)),
        layer("star", span(frames=[1, 100], drawing="hudBarStar", x=246, y=0)),
    ], frames=100)


def _text(name, frames, text, x):
    return span(name, frames=frames, x=x + 32, y=PILL_Y - 17, mouse_enabled=False, text_field={
        "text": text, "width": 86, "height": 34, "size": 26, "color": INK, "align": "center", "bold": True})


def top_bar_layers(frames, bar, time_text):
    """The logo, the bar (the scene's bar symbol `bar`, element gameBar), the clock (txtTime, first
    showing `time_text`) and the score (scoreText), on `frames` ([first, last] or one frame)."""
    lx, ly, ls = LOGO_AT
    return [
        layer("logo", span("circleLogo", frames=frames, symbol="PYLogo_Quillaby", x=lx, y=ly, scale=ls)),
        layer("bar", span("gameBar", frames=frames, symbol=bar, x=BAR_AT[0], y=BAR_AT[1], mouse_enabled=False)),
        layer("clock", span(frames=frames, drawing="hudPill", x=CLOCK_AT, y=PILL_Y, mouse_enabled=False)),
        layer("clock icon", span(frames=frames, drawing="hudClock", x=CLOCK_AT + 18, y=PILL_Y, mouse_enabled=False)),
        layer("clock text", _text("txtTime", frames, time_text, CLOCK_AT)),
        layer("score", span(frames=frames, drawing="hudPill", x=SCORE_AT, y=PILL_Y, mouse_enabled=False)),
        layer("score icon", span(frames=frames, drawing="hudScore", x=SCORE_AT + 18, y=PILL_Y, mouse_enabled=False)),
        layer("score text", _text("scoreText", frames, "0", SCORE_AT)),
    ]


def pause_layer(frames):
    return layer("pause", span("btnPause", frames=frames, symbol="Mc_pausebuttoncopy_329", x=PAUSE_AT[0],
                               y=PAUSE_AT[1], mouse_children=False))


def cursor_layer(frames):
    """The custom pointer `bigHand`, off the stage until the scene moves it to the pointer."""
    return layer("cursor", span("bigHand", frames=frames, symbol=CURSOR, x=-500, y=240, mouse_enabled=False,
                                mouse_children=False))


# ------------------------------------------------------------------ need bubbles and their pictures


def thought_bubble(flip=False):
    """A thought bubble about its centre, its tail of two dots running down to the thinker's head
    at about (-60, 62), or at (60, 62) when flipped."""
    m = -1 if flip else 1
    puffs = [(-34, -12, 28), (-6, -26, 30), (28, -16, 28), (34, 12, 26), (4, 22, 28), (-30, 16, 24)]
    items = [ellipse(3, 5, 62, 50, fill="#00000018")]
    items += [circle(x * m, y, r, fill=WHITE, stroke=INK, width=3) for x, y, r in puffs]
    items += [ellipse(0, 0, 56, 42, fill=WHITE)]
    items += [circle(-40 * m, 44, 8, fill=WHITE, stroke=INK, width=2.5),
              circle(-56 * m, 60, 5, fill=WHITE, stroke=INK, width=2.5)]
    return drawing(items)


def head_picture(key, x, y, s, face="faceHappy"):
    """A character's head and face as pictures of a hint, the head's middle at (x, y)."""
    import characters as ch  # the figures' drawings and face points
    head_y = {"pomsy": 118, "teacher": 216}.get(key, 152)
    fx, fy, fs = ch.FACE_AT[key]
    return [("drawing", f"{key}Head", x, y + head_y * s, s, 0),
            ("drawing", face, x + fx * s, y + (fy + head_y) * s, s * fs, 0)]


def group_pictures(keys, x, y, s=0.26, cols=2, dx=27, dy=26):
    """A whole group as a bubble's picture: the heads of `keys` in rows of `cols`, each big enough
    to know at a glance (about 25 units across at the usual scale), the group's middle at (x, y).
    The first row is the back one; later rows are drawn over it."""
    rows = (len(keys) + cols - 1) // cols
    items = []
    for i, key in enumerate(keys):
        row, col = divmod(i, cols)
        in_row = min(cols, len(keys) - row * cols)
        hx = x + (col - (in_row - 1) / 2) * dx
        hy = y + (row - (rows - 1) / 2) * dy
        items += head_picture(key, round(hx, 2), round(hy, 2), s)
    return items


def hint_pictures_symbol(pictures):
    """A bubble's hint: one labelled frame per need, each showing its pictures, a list of
    (kind "drawing" or "symbol", name, x, y, scale, rotation) about the bubble's centre."""
    labels = list(pictures)
    layers = []
    depth = max(len(v) for v in pictures.values())
    for d in range(depth):
        spans = []
        for i, label in enumerate(labels, start=1):
            pics = pictures[label]
            if d >= len(pics):
                continue
            kind, ref, x, y, s, r = pics[d]
            spans.append(span(frames=i, x=x, y=y, scale=s, rotation=r or None, **{kind: ref}))
        layers.append(layer(f"picture{d + 1}", *spans))
    return symbol(layers, frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})


def files():
    return {"game/hud.json": (drawings(), symbols())}


if __name__ == "__main__":
    write_files(files())

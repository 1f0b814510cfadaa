"""The sunrise that opens Level 2: assets/levels/level2/sunrise.json.

Run `python3 tools/art/level2_sunrise.py` after changing a picture; the JSON file is committed and
the asset checker tests it with the rest of the art.

The scene Step3_Quillaby is an early-morning view of the school: a pink and gold dawn sky, the
schoolhouse with its bell tower, clock and flag on a green hill, trees and a path to the door.
The zoom clip `zoomMc` (school_bg_1_832) waits on frame 1 until the scene plays it, then closes in
on the school over frames 1 to 5; the sun `inMc` (school_bg_833) rises behind the roof over its
frames 1 to 6 and the sky brightens, and the scene hands over to the party room.

The zoom moves three layers together (the sky, the sun and the foreground), so the sun rises
between the sky and the hill.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hud  # noqa: E402
from artlib import (circle, drawing, ellipse, layer, linear, path, polygon, radial, rect, span,  # noqa: E402
                    symbol, write_files)

INK = "#3b2a3f"
WHITE = "#ffffff"

# The school's middle, which the zoom keeps in place while it closes in.
SCHOOL = (470, 250)
ZOOM = 1.35


def still(name=None, frames=1, **kw):
    return span(name, frames=frames, mouse_enabled=False, **kw)


def zoom_keys(first, last):
    """The zoom from the whole view at `first` to the school close up at `last`."""
    cx, cy = SCHOOL
    return [{"frame": first, "x": 0, "y": 0, "scale": 1, "tween": "out"},
            {"frame": last, "x": round(cx - cx * ZOOM, 2), "y": round(cy - cy * ZOOM, 2), "scale": ZOOM}]


# ------------------------------------------------------------------ drawings


def sky():
    return drawing(
        rect(-40, -40, 880, 560, fill=linear(0, 0, 0, 330, (0, "#4f6fc9"), (0.45, "#c98bd1"), (0.8, "#ffb38a"),
                                               (1, "#ffe3a3"))),
        # A last star and the thin moon going down.
        path("M 112 62 A 17 17 0 1 0 112 96 A 22 22 0 0 1 112 62 Z", fill="#fff6d5"),
        *[circle(x, y, r, fill="#fff6d5", alpha=0.8) for x, y, r in ((220, 40, 2.5), (640, 54, 2), (730, 96, 2.5),
                                                                     (330, 92, 1.8))],
    )


def cloud(cx, cy, s, colour="#ffd9e8"):
    return [ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, fill=colour)
            for dx, dy, rx, ry in ((-34, 6, 30, 18), (0, -6, 38, 26), (36, 6, 30, 18), (4, 12, 56, 14))]


def sunrise_glow():
    """The brightening sky behind the sun: a soft golden disc of light."""
    return drawing(circle(0, 0, 260, fill=radial(0, 0, 260, (0, "#fff3b0cc"), (0.45, "#ffd16688"),
                                                 (1, "#ffd16600"))))


def sun():
    rays = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        x1, y1 = 62 * math.cos(a), 62 * math.sin(a)
        x2, y2 = 88 * math.cos(a), 88 * math.sin(a)
        rays.append(path(f"M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}", stroke="#ffb703", width=9))
    return drawing(
        *rays,
        circle(0, 0, 54, fill=radial(-12, -14, 60, (0, "#fff6a8"), (1, "#ffc300")), stroke="#f48c06", width=4),
        # A sleepy-happy morning face.
        path("M -26 -6 Q -18 -14 -10 -6", stroke=INK, width=4),
        path("M 10 -6 Q 18 -14 26 -6", stroke=INK, width=4),
        ellipse(-30, 12, 9, 6, fill="#ff8fab", alpha=0.7),
        ellipse(30, 12, 9, 6, fill="#ff8fab", alpha=0.7),
        path("M -16 14 Q 0 30 16 14", stroke=INK, width=4),
    )


def tree(x, y, s):
    return [
        rect(x - 7 * s, y - 40 * s, 14 * s, 44 * s, r=4 * s, fill="#8d5524", stroke=INK, width=2.5),
        circle(x, y - 62 * s, 34 * s, fill="#3cb44b", stroke=INK, width=2.5),
        circle(x - 22 * s, y - 44 * s, 22 * s, fill="#3cb44b", stroke=INK, width=2.5),
        circle(x + 22 * s, y - 44 * s, 22 * s, fill="#3cb44b", stroke=INK, width=2.5),
        circle(x - 10 * s, y - 72 * s, 8 * s, fill="#7ae582", alpha=0.7),
    ]


def school():
    x, y = 360, 190  # the front's top left corner
    w, h = 220, 120
    brick = "#e76f51"
    items = [
        # The bell tower behind the roof.
        rect(x + 88, y - 112, 44, 70, fill="#f4a261", stroke=INK, width=3),
        polygon([(x + 80, y - 110), (x + 110, y - 146), (x + 140, y - 110)], fill="#9b2226", stroke=INK, width=3),
        path(f"M {x + 102} {y - 96} Q {x + 110} {y - 110} {x + 118} {y - 96} L {x + 118} {y - 70} "
             f"L {x + 102} {y - 70} Z", fill="#3b2a3f"),
        path(f"M {x + 104} {y - 84} Q {x + 110} {y - 100} {x + 116} {y - 84} Z", fill="#ffd23f", stroke=INK,
             width=1.5),
        # The flag on the tower.
        path(f"M {x + 110} {y - 146} L {x + 110} {y - 184}", stroke=INK, width=3),
        path(f"M {x + 110} {y - 184} Q {x + 128} {y - 190} {x + 142} {y - 180} Q {x + 128} {y - 172} {x + 110} "
             f"{y - 174} Z", fill="#3a86ff", stroke=INK, width=2),
        # The front and the roof.
        rect(x, y, w, h, fill=brick, stroke=INK, width=3),
        *[path(f"M {x} {y + yy} L {x + w} {y + yy}", stroke="#c8553d", width=2) for yy in range(20, h, 20)],
        polygon([(x - 20, y + 4), (x + w / 2, y - 62), (x + w + 20, y + 4)], fill="#9b2226", stroke=INK, width=3),
        # The clock under the gable.
        circle(x + w / 2, y - 20, 18, fill=WHITE, stroke=INK, width=3),
        path(f"M {x + w / 2} {y - 20} L {x + w / 2} {y - 32} M {x + w / 2} {y - 20} L {x + w / 2 + 9} {y - 16}",
             stroke=INK, width=3),
        # Windows with warm light, and the door.
        *[rect(x + wx, y + 30, 40, 36, r=4, fill="#ffe8a3", stroke=INK, width=3) for wx in (18, 162)],
        *[path(f"M {x + wx + 20} {y + 30} L {x + wx + 20} {y + 66} M {x + wx} {y + 48} L {x + wx + 40} {y + 48}",
               stroke=INK, width=2) for wx in (18, 162)],
        rect(x + 86, y + 52, 48, h - 52, r=6, fill="#6b4226", stroke=INK, width=3),
        circle(x + 124, y + 90, 3.5, fill="#ffd23f"),
        rect(x + 70, y + h - 8, 80, 10, fill="#adb5bd", stroke=INK, width=2),
        # The sign over the door.
        rect(x + 72, y + 10, 76, 24, r=6, fill="#ffd23f", stroke=INK, width=2.5),
        {"text": "SCHOOL", "box": [x + 72, y + 12, 76, 22], "size": 15, "color": INK, "align": "center",
         "bold": True},
    ]
    return items


def foreground():
    return drawing(
        *cloud(170, 120, 1.0),
        *cloud(660, 150, 0.8, "#ffe5ec"),
        # The far hill and the school's hill.
        path("M -40 300 Q 120 240 300 290 L 300 520 L -40 520 Z", fill="#95d5b2"),
        path("M 600 300 Q 720 250 840 290 L 840 520 L 600 520 Z", fill="#95d5b2"),
        path("M -40 330 Q 200 280 470 300 Q 700 290 840 330 L 840 520 L -40 520 Z", fill="#74c69d"),
        *school(),
        # The path from the door down the hill, and the grass in front.
        path("M 446 312 Q 430 380 330 520 L 560 520 Q 500 380 494 312 Z", fill="#e9c46a", stroke="#c9a227",
             width=2),
        path("M -40 400 Q 200 360 420 420 Q 640 470 840 400 L 840 520 L -40 520 Z", fill="#52b788"),
        *tree(250, 330, 1.1),
        *tree(690, 340, 1.25),
        *tree(110, 400, 1.4),
        # Flowers along the path.
        *[circle(x, y, 6, fill=c, stroke=INK, width=1.5) for x, y, c in
          ((380, 440, "#ff70a6"), (402, 470, "#ffd23f"), (560, 446, "#ff70a6"), (590, 474, "#ffffff"),
           (150, 462, "#ffd23f"), (700, 450, "#ffffff"))],
    )


# ------------------------------------------------------------------ symbols


def sun_symbol():
    """school_bg_833: the sun rises behind the school's roof and the sky brightens around it."""
    sx = SCHOOL[0] + 110
    return symbol([
        layer("light", still(frames=[1, 6], drawing="sunriseGlow", keys=[
            {"frame": 1, "x": sx, "y": 330, "scale": 0.4, "alpha": 0.2, "tween": "out"},
            {"frame": 6, "x": sx, "y": 150, "scale": 1.0, "alpha": 1.0}])),
        layer("sun", still(frames=[1, 6], drawing="sunFace", keys=[
            {"frame": 1, "x": sx, "y": 330, "rotation": -20, "tween": "out"},
            {"frame": 6, "x": sx, "y": 128, "rotation": 0}])),
    ], frames=6)


def zoom_symbol():
    """school_bg_1_832: the whole view, closing in on the school over frames 1 to 5."""
    return symbol([
        layer("sky", still(frames=[1, 5], drawing="dawnSky", keys=zoom_keys(1, 5))),
        layer("sun", span("inMc", frames=[1, 5], symbol="school_bg_833", mouse_enabled=False, keys=zoom_keys(1, 5))),
        layer("view", still(frames=[1, 5], drawing="schoolView", keys=zoom_keys(1, 5))),
    ], frames=5)


def scene_symbol():
    return symbol([
        layer("zoom", span("zoomMc", frames=1, symbol="school_bg_1_832", mouse_enabled=False)),
        layer("circleLogo", span("circleLogo", frames=1, symbol="PYLogo_Quillaby", x=hud.LOGO_AT[0],
                                 y=hud.LOGO_AT[1], scale=hud.LOGO_AT[2])),
    ])


def build():
    drawings = {"dawnSky": sky(), "sunriseGlow": sunrise_glow(), "sunFace": sun(), "schoolView": foreground()}
    symbols = {"school_bg_833": sun_symbol(), "school_bg_1_832": zoom_symbol(), "Step3_Quillaby": scene_symbol()}
    return drawings, symbols


def files():
    return {"levels/level2/sunrise.json": build()}


if __name__ == "__main__":
    write_files(files())

"""The menu screens' art: assets/game/menus.json, and the circle logo: assets/game/circle_logo.json.

Run `python3 tools/art/menus.py` (and `characters.py`) after changing a picture; the JSON files are
committed and the asset checker tests them with the rest of the art.

The screens are symbols named by their classes (Welcome_Quillaby, Instruction_Quillaby,
SettingScreen_Quillaby, CreditScreen_Quillaby, ExitScreen_Quillaby, Tutorial_Quillaby and the two
sound switches SoundSymbol_Quillaby and SoundSymbol1_Quillaby). Their named children are the
elements the screen classes act on. Every overlay has a full-stage shade at the bottom, so a tap
anywhere lands on the overlay and never on the screen beneath it. Buttons are round, big and
carry a picture: a play triangle, a question mark, a gear, an "i", an exit door, a back arrow.
Everything inside a button is drawing, so a tap on any part of it names the button.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (circle, circle_path, drawing, ellipse, gear_path, heart_path, layer, linear,  # noqa: E402
                    outlined_text, path, polygon, radial, rect, span, star_points, symbol, text, write_files)

INK = "#3b2a3f"
WHITE = "#ffffff"
SHADE = "#1b1040"

# Button colours: face, rim.
COLOURS = {
    "green": ("#3cc46b", "#1f8a45"),
    "orange": ("#ff9f1c", "#c96f00"),
    "blue": ("#3a86ff", "#1f56b8"),
    "purple": ("#9b5de5", "#6336a8"),
    "teal": ("#19c3b3", "#0d8177"),
    "red": ("#ef476f", "#a82346"),
    "yellow": ("#ffd23f", "#c99700"),
    "pink": ("#ff6fa8", "#c93a72"),
    "sky": ("#4cc9f0", "#1b8fb8"),
    "grey": ("#adb5bd", "#6c757d"),
}

R = 46  # a button's radius before scaling


def disc(colour):
    face, rim = COLOURS[colour]
    return drawing(
        circle(0, 6, R + 6, fill="#00000033"),
        circle(0, 0, R + 6, fill=rim),
        circle(0, 0, R, fill=radial(-14, -18, R * 1.5, (0, "#ffffff"), (0.18, face), (1, rim))),
        ellipse(-12, -24, 22, 11, fill=WHITE, alpha=0.35),
    )


# ------------------------------------------------------------------ icons (white on a button)


def icons():
    w = WHITE
    return {
        "iconPlay": drawing(path("M -14 -26 L 28 0 L -14 26 Z", fill=w, stroke=INK, width=3)),
        "iconQuestion": drawing(
            path("M -15 -12 C -15 -36 17 -38 17 -15 C 17 -2 3 0 3 12", stroke=INK, width=16),
            path("M -15 -12 C -15 -36 17 -38 17 -15 C 17 -2 3 0 3 12", stroke=w, width=10),
            circle(3, 27, 8.5, fill=w, stroke=INK, width=3),
        ),
        "iconGear": drawing(path(gear_path(0, 0, 32, 23, 9, teeth=8), fill=w, stroke=INK, width=3, evenodd=True)),
        "iconInfo": drawing(
            circle(0, -22, 8, fill=w, stroke=INK, width=3),
            rect(-7, -8, 14, 36, r=5, fill=w, stroke=INK, width=3),
        ),
        "iconBack": drawing(
            polygon([(-28, 0), (-4, -24), (-4, -11), (24, -11), (24, 11), (-4, 11), (-4, 24)], fill=w, stroke=INK,
                    width=3)),
        "iconDoor": drawing(
            rect(-20, -30, 34, 60, r=3, fill="#5a2e1a", stroke=INK, width=3),
            polygon([(-20, -30), (6, -24), (6, 34), (-20, 30)], fill="#ffb703", stroke=INK, width=3),
            circle(0, 4, 3, fill=INK),
            polygon([(14, -8), (26, 2), (14, 12)], fill=w, stroke=INK, width=2.5),
            rect(6, -3, 10, 10, fill=w),
        ),
        "iconStar": drawing(polygon(star_points(0, 2, 32, 14), fill="#fff3b0", stroke=INK, width=3)),
        "iconHeart": drawing(
            path("M -26 -22 L 26 -22 Q 32 -22 32 -16 L 32 14 Q 32 20 26 20 L -4 20 L -16 32 L -14 20 L -26 20 "
                 "Q -32 20 -32 14 L -32 -16 Q -32 -22 -26 -22 Z", fill=w, stroke=INK, width=3),
            path(heart_path(0, 2, 13), fill="#ef476f"),
        ),
        "iconBlocks": drawing(
            rect(-26, -26, 24, 24, r=5, fill="#ffd23f", stroke=INK, width=2.5),
            rect(2, -26, 24, 24, r=5, fill="#3cc46b", stroke=INK, width=2.5),
            rect(-26, 2, 24, 24, r=5, fill="#3a86ff", stroke=INK, width=2.5),
            rect(2, 2, 24, 24, r=5, fill="#ef476f", stroke=INK, width=2.5),
        ),
        "iconGlobe": drawing(
            circle(0, 0, 28, fill="#90e0ef", stroke=INK, width=3),
            path("M -18 -12 Q -8 -22 2 -16 Q 8 -6 -2 0 Q -12 6 -18 -2 Z", fill="#52b788"),
            path("M 8 6 Q 20 2 22 12 Q 14 24 6 18 Z", fill="#52b788"),
            ellipse(0, 0, 12, 28, stroke=INK, width=2),
            path("M -28 0 L 28 0", stroke=INK, width=2),
        ),
        "iconHouse": drawing(
            polygon([(-30, -2), (0, -30), (30, -2)], fill="#ef476f", stroke=INK, width=3),
            rect(-22, -4, 44, 32, r=3, fill=w, stroke=INK, width=3),
            path(heart_path(0, 10, 9), fill="#ef476f"),
        ),
        "iconNote": drawing(
            path("M -8 14 L -8 -26 L 22 -32 L 22 8", stroke=INK, width=9),
            path("M -8 14 L -8 -26 L 22 -32 L 22 8", stroke=w, width=5),
            ellipse(-16, 16, 11, 8, fill=w, stroke=INK, width=3),
            ellipse(14, 10, 11, 8, fill=w, stroke=INK, width=3),
        ),
        "iconSpeaker": drawing(
            polygon([(-28, -10), (-16, -10), (0, -26), (0, 26), (-16, 10), (-28, 10)], fill=w, stroke=INK,
                    width=3),
            path("M 8 -12 Q 16 0 8 12", stroke=w, width=5),
            path("M 16 -22 Q 30 0 16 22", stroke=w, width=5),
        ),
        "iconCrossOut": drawing(path("M -30 -30 L 30 30", stroke="#d00000", width=10)),
        "iconWaves": drawing(
            path("M 30 -24 Q 40 -14 30 -4", stroke=w, width=4),
            path("M 36 -32 Q 50 -14 36 4", stroke=w, width=4),
        ),
    }


# A button symbol: its disc and its picture, nothing that takes a tap of its own.
BUTTONS = {
    "MenuButtonPlay": ("green", "iconPlay"),
    "MenuButtonHelp": ("orange", "iconQuestion"),
    "MenuButtonSettings": ("blue", "iconGear"),
    "MenuButtonMore": ("purple", "iconBlocks"),
    "MenuButtonBack": ("teal", "iconBack"),
    "MenuButtonInfo": ("purple", "iconInfo"),
    "MenuButtonRate": ("yellow", "iconStar"),
    "MenuButtonSocial": ("sky", "iconHeart"),
    "MenuButtonExit": ("red", "iconDoor"),
    "MenuButtonStay": ("green", "iconPlay"),
    "MenuButtonGlobe": ("blue", "iconGlobe"),
    "MenuButtonStudio": ("pink", "iconHouse"),
}


def button_symbol(colour, icon, extra=None):
    layers = [layer("disc", span(frames=1, drawing=f"disc_{colour}")),
              layer("icon", span(frames=1, drawing=icon))]
    if extra:
        layers.append(layer("mark", span(frames=1, drawing=extra)))
    return symbol(layers)


def button(name, sym, x, y, scale=None, frames=1, keys=None):
    """A named button on a screen: the button clip is what every tap on it reaches."""
    if keys is not None:
        return span(name, frames=frames, symbol=sym, keys=keys, mouse_children=False)
    return span(name, frames=frames, symbol=sym, x=x, y=y, scale=scale, mouse_children=False)


# ------------------------------------------------------------------ shared screen parts


def overlay_shade():
    return drawing(rect(0, 0, 800, 480, fill=SHADE, alpha=0.6))


def panel(x, y, w, h, face, rim, title, ribbon):
    """A rounded board with a ribbon on top carrying its title."""
    rw = max(260, 22 * len(title) + 80)
    return [
        rect(x + 6, y + 10, w, h, r=34, fill="#00000033"),
        rect(x, y, w, h, r=34, fill=face, stroke=rim, width=8),
        rect(400 - rw / 2, y - 22, rw, 58, r=29, fill=ribbon, stroke=INK, width=3),
        outlined_text(title, 400 - rw / 2, y - 18, rw, 50, 32, WHITE, INK, thickness=2),
    ]


def label(s, x, y, w, size=24, colour=INK, align="left"):
    return text(s, x, y, w, size * 1.4, size, colour, align=align)


# ------------------------------------------------------------------ title screen


def bunting(y0, sag, colours):
    items = [path(f"M -10 {y0} Q 400 {y0 + 2 * sag} 810 {y0}", stroke="#7a5c3e", width=3)]
    n = 16
    for i in range(n):
        t = (i + 0.5) / n
        x = -10 + 820 * t
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 2 * sag) + t ** 2 * y0
        c = colours[i % len(colours)]
        items.append(polygon([(x - 17, y), (x + 17, y), (x, y + 30)], fill=c, stroke=INK, width=1.5))
    return items


def cloud(cx, cy, s):
    return [
        ellipse(cx, cy + 8 * s, 46 * s, 20 * s, fill=WHITE),
        circle(cx - 22 * s, cy, 20 * s, fill=WHITE),
        circle(cx + 4 * s, cy - 10 * s, 26 * s, fill=WHITE),
        circle(cx + 28 * s, cy + 2 * s, 18 * s, fill=WHITE),
    ]


def sun(cx, cy, r):
    rays = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        a1, a2 = a - 0.12, a + 0.12
        rays.append(polygon([(cx + (r + 6) * math.cos(a1), cy + (r + 6) * math.sin(a1)),
                             (cx + (r + 30) * math.cos(a), cy + (r + 30) * math.sin(a)),
                             (cx + (r + 6) * math.cos(a2), cy + (r + 6) * math.sin(a2))], fill="#ffd23f"))
    return rays + [
        circle(cx, cy, r, fill=radial(cx - r / 3, cy - r / 3, r * 1.4, (0, "#fff7b0"), (1, "#ffb703")),
               stroke="#f48c06", width=3),
        circle(cx - 14, cy - 6, 4, fill=INK),
        circle(cx + 14, cy - 6, 4, fill=INK),
        path(f"M {cx - 14} {cy + 10} Q {cx} {cy + 22} {cx + 14} {cy + 10}", stroke=INK, width=3.5),
    ]


def school(x, y):
    return [
        rect(x, y, 150, 90, fill="#ffe8d6", stroke=INK, width=3),
        polygon([(x - 14, y + 2), (x + 75, y - 52), (x + 164, y + 2)], fill="#ef476f", stroke=INK, width=3),
        circle(x + 75, y - 18, 14, fill=WHITE, stroke=INK, width=2.5),
        path(f"M {x + 75} {y - 18} L {x + 75} {y - 27} M {x + 75} {y - 18} L {x + 82} {y - 14}", stroke=INK,
             width=2.5),
        rect(x + 60, y + 40, 30, 50, r=4, fill="#8d5524", stroke=INK, width=2.5),
        rect(x + 14, y + 24, 32, 28, r=3, fill="#bde0fe", stroke=INK, width=2.5),
        rect(x + 104, y + 24, 32, 28, r=3, fill="#bde0fe", stroke=INK, width=2.5),
        path(f"M {x + 75} {y - 52} L {x + 75} {y - 80}", stroke=INK, width=2.5),
        polygon([(x + 75, y - 80), (x + 100, y - 72), (x + 75, y - 64)], fill="#ffd23f", stroke=INK, width=2),
    ]


def title_background():
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 330, (0, "#6ccff6"), (1, "#dff6ff"))),
        sun(690, 300, 52),
        cloud(210, 190, 1.0),
        cloud(560, 220, 0.8),
        cloud(120, 300, 0.6),
        path("M 0 330 Q 200 270 420 320 Q 620 360 800 300 L 800 480 L 0 480 Z", fill="#8ee06b"),
        school(470, 240),
        path("M 0 380 Q 260 330 520 380 Q 680 410 800 370 L 800 480 L 0 480 Z", fill="#5cc445"),
        [circle(x, y, 5, fill="#ffd23f") for x, y in
         ((40, 420), (150, 452), (250, 404), (350, 440), (455, 410), (560, 455), (660, 418), (770, 446))],
        [circle(x + 9, y + 3, 4, fill="#ff6fa8") for x, y in ((40, 420), (250, 404), (455, 410), (660, 418))],
        bunting(6, 26, ["#ef476f", "#ffd23f", "#3cc46b", "#3a86ff", "#9b5de5", "#ff9f1c"]),
    )


def title_logo():
    return drawing(
        outlined_text("Quillaby", 150, 40, 500, 120, 96, "#ffd23f", "#6a2c91", thickness=6, shadow="#1b104055"),
        path(heart_path(148, 100, 14), fill="#ef476f", stroke=INK, width=2.5),
        path(heart_path(654, 100, 14), fill="#ef476f", stroke=INK, width=2.5),
        polygon(star_points(172, 52, 13, 5.5), fill="#ffd23f", stroke=INK, width=2),
        polygon(star_points(628, 52, 13, 5.5), fill="#ffd23f", stroke=INK, width=2),
    )


def welcome_symbol():
    figures = [("TeacherFigure", 78, 0.8), ("RuffoFigure", 190, 0.82), ("OrikoFigure", 296, 0.82),
               ("PomsyFigure", 400, 0.9), ("DallaFigure", 506, 0.82), ("WendoFigure", 614, 0.82)]
    layers = [
        layer("background", span(frames=[1, 30], drawing="titleBackground")),
        layer("title", span(frames=[1, 30], drawing="titleLogo")),
    ]
    for i, (sym, x, s) in enumerate(figures):
        # Each friend hops a little, one after the other.
        hop = 1 + i * 4
        keys = [{"frame": 1, "x": x, "y": 468, "scale": s}]
        if hop > 1:
            keys.append({"frame": hop, "y": 468, "tween": "out"})
        else:
            keys[0]["tween"] = "out"
        if hop + 4 <= 30:
            keys.append({"frame": hop + 4, "y": 456, "tween": "in"})
        if hop + 8 <= 30:
            keys.append({"frame": hop + 8, "y": 468})
        layers.append(layer(f"friend{i + 1}", span(frames=[1, 30], symbol=sym, keys=keys, mouse_enabled=False,
                                                   mouse_children=False)))
    layers += [
        layer("play", button("BtnPlay", "MenuButtonPlay", 0, 0, frames=[1, 30], keys=[
            {"frame": 1, "x": 400, "y": 222, "scale": 1.35, "tween": "out"},
            {"frame": 15, "y": 212, "tween": "in"},
            {"frame": 30, "y": 221},
        ])),
        layer("instruction", button("BtnInstruction", "MenuButtonHelp", 62, 62, frames=[1, 30])),
        layer("setting", button("BtnSetting", "MenuButtonSettings", 738, 62, frames=[1, 30])),
        layer("moreGames", span("moreGames", frames=[1, 30], symbol="MoreGamesGroup", x=738, y=168, scale=0.7)),
    ]
    return symbol(layers, frames=30)


def more_games_group():
    # The more-games button sits inside a group, so its name is found wherever it is.
    return symbol([
        layer("button", span("BtnMoreGame", frames=1, symbol="MenuButtonMore", mouse_children=False)),
    ])


# ------------------------------------------------------------------ instructions


def instruction_panel():
    cards = [("#ffe5ec", "#ff8fab"), ("#e0f7fa", "#4cc9f0"), ("#fff3bf", "#ffb703"), ("#e9f5db", "#52b788")]
    items = panel(40, 34, 720, 420, "#fffaf0", "#ff9f1c", "How to play", "#ff9f1c")
    captions = [("See what", "a friend needs"), ("Tap the friend", "to help"), ("Tap a thing,", "then its place"),
                ("Be quick and", "win stars!")]
    for i, (face, rim) in enumerate(cards):
        x = 66 + i * 172
        items += [
            rect(x, 96, 152, 258, r=20, fill=face, stroke=rim, width=4),
            circle(x + 24, 120, 16, fill=rim, stroke=INK, width=2),
            text(str(i + 1), x + 8, 104, 32, 30, 22, WHITE),
            text(captions[i][0], x + 4, 282, 144, 30, 20, INK),
            text(captions[i][1], x + 4, 310, 144, 30, 20, INK),
        ]
    # 1: a thought bubble with a sheet of paper in it
    x = 66
    items += [
        circle(x + 40, 250, 6, fill=WHITE, stroke=INK, width=2),
        circle(x + 54, 230, 9, fill=WHITE, stroke=INK, width=2),
        ellipse(x + 86, 180, 52, 40, fill=WHITE, stroke=INK, width=3),
        rect(x + 66, 154, 40, 52, r=3, fill="#ffffff", stroke="#3a86ff", width=3),
        path(f"M {x + 73} 168 L {x + 99} 168 M {x + 73} 180 L {x + 99} 180 M {x + 73} 192 L {x + 92} 192",
             stroke="#3a86ff", width=3),
    ]
    # 2: a finger tapping, with rings where it taps
    x = 238
    items += [
        circle(x + 96, 178, 16, stroke="#ef476f", width=4),
        circle(x + 96, 178, 28, stroke="#ef476f", width=3, alpha=0.6),
        path(f"M {x + 100} 186 L {x + 112} 236 Q {x + 116} 250 {x + 130} 246 L {x + 140} 242 "
             f"Q {x + 150} 236 {x + 146} 222 L {x + 134} 196 Q {x + 128} 186 {x + 120} 192 L {x + 118} 198 "
             f"L {x + 112} 178 Q {x + 106} 168 {x + 100} 176 Z", fill="#ffdcbf", stroke=INK, width=2.5),
    ]
    # 3: a sheet carried along a dotted path to a desk
    x = 410
    items += [
        rect(x + 14, 148, 34, 44, r=3, fill=WHITE, stroke="#3a86ff", width=3),
        path(f"M {x + 22} 162 L {x + 40} 162 M {x + 22} 174 L {x + 40} 174", stroke="#3a86ff", width=3),
        path(f"M {x + 52} 176 Q {x + 90} 140 {x + 112} 196", stroke="#ef476f", width=4),
        polygon([(x + 104, 190), (x + 118, 206), (x + 122, 186)], fill="#ef476f"),
        rect(x + 82, 214, 64, 12, r=3, fill="#b07d48", stroke=INK, width=2.5),
        rect(x + 88, 226, 8, 30, fill="#8d5524"),
        rect(x + 132, 226, 8, 30, fill="#8d5524"),
    ]
    # 4: a clock and three stars
    x = 582
    items += [
        circle(x + 76, 180, 38, fill=WHITE, stroke=INK, width=4),
        path(f"M {x + 76} 180 L {x + 76} 154 M {x + 76} 180 L {x + 96} 190", stroke=INK, width=4),
        polygon(star_points(x + 30, 244, 18, 8), fill="#ffd23f", stroke=INK, width=2),
        polygon(star_points(x + 76, 236, 22, 9.5), fill="#ffd23f", stroke=INK, width=2),
        polygon(star_points(x + 122, 244, 18, 8), fill="#ffd23f", stroke=INK, width=2),
    ]
    return drawing(items)


def instruction_symbol():
    return symbol([
        layer("shade", span(frames=1, drawing="overlayShade")),
        layer("panel", span(frames=1, drawing="instructionPanel")),
        layer("friend", span(frames=1, symbol="PomsyFigure", x=300, y=262, scale=0.45, mouse_enabled=False,
                             mouse_children=False)),
        layer("back", button("BtnBack", "MenuButtonBack", 96, 410, scale=0.9)),
    ])


# ------------------------------------------------------------------ settings and its switches


def setting_panel():
    return drawing(
        panel(110, 40, 580, 400, "#eef7ff", "#3a86ff", "Settings", "#3a86ff"),
        label("Music", 280, 146, 140, size=28),
        label("Sounds", 280, 262, 140, size=28),
        label("Rate us", 530, 146, 140, size=26),
        label("Our page", 530, 262, 140, size=26),
        label("About", 500, 372, 100, size=24, align="right"),
    )


def setting_symbol():
    return symbol([
        layer("shade", span(frames=1, drawing="overlayShade")),
        layer("panel", span(frames=1, drawing="settingPanel")),
        layer("music", span("soundBn", frames=1, symbol="SoundSymbol_Quillaby", x=216, y=166)),
        layer("effects", span("soundBnEffects", frames=1, symbol="SoundSymbol1_Quillaby", x=216, y=282)),
        layer("links", span("links", frames=1, symbol="SettingLinks")),
        layer("back", button("BtnBack", "MenuButtonBack", 196, 392, scale=0.85)),
        layer("credit", button("BtnCredit", "MenuButtonInfo", 670, 392, scale=0.85)),
    ])


def setting_links():
    # The rate and social buttons sit together in one group on the settings board.
    return symbol([
        layer("rate", button("BtnRate", "MenuButtonRate", 470, 166, scale=0.85)),
        layer("social", button("BtnFacebook", "MenuButtonSocial", 470, 282, scale=0.85)),
    ])


def switch_face(colour, icon, off):
    layers = [layer("disc", span(frames=1, drawing=f"disc_{colour}")),
              layer("icon", span(frames=1, drawing=icon))]
    layers.append(layer("mark", span(frames=1, drawing="iconCrossOut" if off else "iconWaves")))
    return symbol(layers)


def switch_symbol(on_name, off_name, on_face, off_face):
    # Frame 1 shows the sound on (its child switches it off), frame 2 shows it off.
    return symbol([
        layer("face", span(on_name, frames=1, symbol=on_face, mouse_children=False),
              span(off_name, frames=2, symbol=off_face, mouse_children=False)),
    ], frames=2, labels={"on": 1, "off": 2})


# ------------------------------------------------------------------ credits


def credit_panel():
    return drawing(
        panel(90, 34, 620, 420, "#fff0f6", "#ff6fa8", "Who made this game", "#ff6fa8"),
        text("Quillaby: a school day with friends", 110, 92, 580, 40, 28, "#6a2c91"),
        text("Made with love by the Quillaby team", 110, 140, 580, 34, 22, INK),
        text("Pictures, music and sounds made for this game", 110, 172, 580, 34, 22, INK),
        text("Voices by a speech synthesiser", 110, 204, 580, 34, 22, INK),
        text("Our games", 200, 334, 180, 32, 22, INK),
        text("Our studio", 420, 334, 180, 32, 22, INK),
    )


def credit_address():
    return drawing(
        rect(-150, -20, 300, 40, r=20, fill=WHITE, stroke="#ff6fa8", width=3),
        text("quillaby.example.org", -146, -16, 292, 32, 20, "#c93a72"),
    )


def credit_symbol():
    return symbol([
        layer("shade", span(frames=1, drawing="overlayShade")),
        layer("panel", span(frames=1, drawing="creditPanel")),
        layer("family", button("btnPYGUrl", "MenuButtonGlobe", 290, 284, scale=0.9)),
        layer("maker", button("btnZNTUrl", "MenuButtonStudio", 510, 284, scale=0.9)),
        layer("address", span("ourURL", frames=1, symbol="CreditAddress", x=400, y=400, mouse_children=False)),
        layer("back", button("BtnBack", "MenuButtonBack", 150, 404, scale=0.85)),
    ])


# ------------------------------------------------------------------ exit question


def exit_panel():
    return drawing(
        rect(-214, -122, 440, 260, r=34, fill="#00000033"),
        rect(-220, -130, 440, 260, r=34, fill="#fffaf0", stroke="#ef476f", width=8),
        outlined_text("Leave the game?", -200, -112, 400, 56, 38, "#ef476f", INK, thickness=2),
        text("Yes", -150, 92, 120, 34, 26, INK),
        text("No", 30, 92, 120, 34, 26, INK),
    )


def exit_popup_symbol():
    return symbol([
        layer("panel", span(frames=1, drawing="exitPanel")),
        layer("yes", button("btnYes", "MenuButtonExit", -90, 28, scale=0.95)),
        layer("no", button("btnNo", "MenuButtonStay", 90, 28, scale=0.95)),
    ])


def exit_symbol():
    return symbol([
        layer("shade", span("blackPatch", frames=1, symbol="ExitBlackPatch", x=400, y=240, alpha=0.9)),
        layer("popup", span("exitpopup", frames=1, symbol="ExitPopup", x=400, y=265)),
    ])


# ------------------------------------------------------------------ level card


CARD = {
    # level: (first frame, last frame, sky top, sky bottom, ribbon, caption)
    1: (1, 2, "#a0e7e5", "#e8fbfa", "#3cc46b", "A new friend at school"),
    2: (3, 5, "#ffc8dd", "#fff0f6", "#ff6fa8", "Get the party room ready"),
    3: (6, 7, "#ffe5a0", "#fff8e1", "#ff9f1c", "Bands and roses for friends"),
    4: (8, 8, "#bde0fe", "#eef6ff", "#3a86ff", "A bus trip to the fair"),
}

PIC = (170, 96, 460, 280)  # the picture's frame on every card


def card_background(level):
    _, _, top, bottom, ribbon, caption = CARD[level]
    x, y, w, h = PIC
    confetti = []
    for i in range(26):
        cx = (i * 137) % 800
        cy = (i * 71) % 480
        if x - 20 < cx < x + w + 20 and y - 20 < cy < y + h + 60:
            continue
        c = ["#ef476f", "#ffd23f", "#3cc46b", "#3a86ff", "#9b5de5"][i % 5]
        confetti.append(rect(cx, cy, 12, 12, r=3, fill=c, alpha=0.8))
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, top), (1, bottom))),
        confetti,
        rect(x - 10, y - 10, w + 20, h + 20, r=26, fill=WHITE, stroke=INK, width=4),
        rect(280, 10, 240, 64, r=32, fill=ribbon, stroke=INK, width=3),
        outlined_text(f"Level {level}", 280, 14, 240, 56, 38, WHITE, INK, thickness=2),
        text(caption, 150, 392, 500, 44, 30, INK),
    )


def card_number(level):
    """The level's number on a big star, over the picture's corner."""
    return drawing(
        polygon(star_points(650, 104, 54, 26), fill="#ffd23f", stroke=INK, width=4),
        outlined_text(str(level), 610, 68, 80, 76, 58, WHITE, INK, thickness=3),
    )


def card_picture(level):
    x, y, w, h = PIC
    if level == 1:  # the classroom: the board, a desk with papers
        return drawing(
            rect(x, y, w, h, r=18, fill="#fff1d0"),
            rect(x, y + 200, w, 80, r=18, fill="#d4a373"),
            # The board stands high enough for its letters and numbers to clear Wendo's curls.
            rect(x + 110, y + 12, 240, 116, r=8, fill="#2d6a4f", stroke="#8d5524", width=8),
            text("A B C", x + 120, y + 20, 220, 48, 36, WHITE),
            text("1 2 3", x + 120, y + 64, 220, 40, 30, "#ffd23f"),
            rect(x + 330, y + 186, 110, 16, r=4, fill="#b07d48", stroke=INK, width=2.5),
            rect(x + 340, y + 202, 10, 58, fill="#8d5524"),
            rect(x + 420, y + 202, 10, 58, fill="#8d5524"),
            rect(x + 350, y + 170, 30, 18, fill=WHITE, stroke="#3a86ff", width=2),
            rect(x + 386, y + 166, 30, 22, fill=WHITE, stroke="#3a86ff", width=2),
        )
    if level == 2:  # the party room: a garland, balloons and a cake
        balloons = []
        for bx, by, c in ((x + 60, y + 90, "#ef476f"), (x + 100, y + 70, "#ffd23f"), (x + 390, y + 80, "#3a86ff"),
                          (x + 420, y + 110, "#3cc46b")):
            balloons += [path(f"M {bx} {by + 34} Q {bx + 8} {by + 70} {bx - 4} {by + 110}", stroke=INK, width=2),
                         ellipse(bx, by, 26, 33, fill=c, stroke=INK, width=2.5),
                         ellipse(bx - 8, by - 12, 6, 10, fill=WHITE, alpha=0.5)]
        flags = []
        for i in range(9):
            fx = x + 20 + i * 48
            fy = y + 20 + 16 * math.sin(math.pi * i / 8)
            flags.append(polygon([(fx, fy), (fx + 40, fy + 4), (fx + 20, fy + 36)],
                                 fill=["#ef476f", "#ffd23f", "#3cc46b", "#9b5de5"][i % 4], stroke=INK, width=1.5))
        return drawing(
            rect(x, y, w, h, r=18, fill="#ffe3ef"),
            rect(x, y + 220, w, 60, r=18, fill="#cdb4db"),
            rect(x + 170, y + 60, 120, 90, r=8, fill="#ffd6a5", stroke="#8d5524", width=6),
            circle(x + 230, y + 150, 34, fill="#ffb703"),
            rect(x + 170, y + 150, 120, 6, fill="#8d5524"),
            flags,
            balloons,
            rect(x + 190, y + 200, 80, 40, r=6, fill="#ffc8dd", stroke=INK, width=2.5),
            rect(x + 196, y + 182, 68, 22, r=6, fill="#fff0f6", stroke=INK, width=2.5),
            rect(x + 227, y + 164, 6, 18, fill="#3a86ff"),
            ellipse(x + 230, y + 160, 4, 6, fill="#ff9f1c"),
        )
    if level == 3:  # the garden: two birds carrying a rose, a big friendship band
        def bird(bx, by, c):
            return [
                ellipse(bx, by, 26, 17, fill=c, stroke=INK, width=2.5),
                path(f"M {bx - 6} {by - 6} Q {bx + 4} {by - 36} {bx + 18} {by - 10} Z", fill=c, stroke=INK,
                     width=2),
                circle(bx + 24, by - 8, 11, fill=c, stroke=INK, width=2.5),
                circle(bx + 27, by - 10, 2.5, fill=INK),
                polygon([(bx + 34, by - 8), (bx + 44, by - 5), (bx + 34, by - 2)], fill="#ff9f1c"),
            ]
        return drawing(
            rect(x, y, w, h, r=18, fill="#d8f3dc"),
            rect(x, y + 210, w, 70, r=18, fill="#95d5b2"),
            bird(x + 150, y + 60, "#4cc9f0"),
            bird(x + 270, y + 50, "#ff8fab"),
            path(f"M {x + 174} {y + 74} Q {x + 220} {y + 110} {x + 294} {y + 64}", stroke="#7a5c3e", width=2),
            path(f"M {x + 232} {y + 96} L {x + 232} {y + 150}", stroke="#2d6a4f", width=5),
            path(f"M {x + 232} {y + 130} Q {x + 250} {y + 118} {x + 258} {y + 128} Q {x + 246} {y + 138} "
                 f"{x + 232} {y + 132} Z", fill="#52b788"),
            circle(x + 232, y + 94, 16, fill="#e63946", stroke="#9e1b26", width=2.5),
            path(f"M {x + 222} {y + 92} Q {x + 232} {y + 80} {x + 242} {y + 92}", stroke="#9e1b26", width=2.5),
            [circle(fx, y + 236 + (i % 2) * 14, 9, fill=["#ffd23f", "#ef476f", "#9b5de5"][i % 3], stroke=INK,
                    width=1.5) for i, fx in enumerate(range(x + 30, x + w - 20, 52))],
        )
    # level 4: a yellow bus on the road to the fair, with the big wheel behind it
    wheel = [circle(x + 340, y + 110, 86, stroke="#9b5de5", width=6)]
    for i in range(8):
        a = 2 * math.pi * i / 8
        wx, wy = x + 340 + 86 * math.cos(a), y + 110 + 86 * math.sin(a)
        wheel += [path(f"M {x + 340} {y + 110} L {wx:.1f} {wy:.1f}", stroke="#9b5de5", width=3),
                  rect(wx - 11, wy - 4, 22, 18, r=4, fill=["#ef476f", "#ffd23f", "#3cc46b", "#3a86ff"][i % 4],
                       stroke=INK, width=1.5)]
    return drawing(
        rect(x, y, w, h, r=18, fill="#caf0f8"),
        wheel,
        polygon([(x + 340, y + 110), (x + 300, y + 214), (x + 380, y + 214)], fill="#7b2cbf"),
        rect(x, y + 204, w, 76, r=18, fill="#8ee06b"),
        rect(x, y + 226, w, 30, fill="#6c757d"),
        path(f"M {x + 10} {y + 241} L {x + w - 10} {y + 241}", stroke=WHITE, width=3),
        rect(x + 40, y + 140, 230, 92, r=18, fill="#ffd23f", stroke=INK, width=3.5),
        [rect(x + 56 + i * 50, y + 154, 38, 34, r=6, fill="#bde0fe", stroke=INK, width=2.5) for i in range(4)],
        [circle(x + 75 + i * 50, y + 176, 11, fill=c, stroke=INK, width=1.5)
         for i, c in enumerate(["#ffdcbf", "#a8693f", "#f1c59b", "#ffe3cc"])],
        rect(x + 40, y + 198, 230, 10, fill="#ef476f"),
        circle(x + 90, y + 234, 18, fill=INK),
        circle(x + 90, y + 234, 7, fill="#adb5bd"),
        circle(x + 224, y + 234, 18, fill=INK),
        circle(x + 224, y + 234, 7, fill="#adb5bd"),
        circle(x + 262, y + 190, 6, fill="#fff3b0", stroke=INK, width=1.5),
    )


# Who stands on each level's picture: (symbol, x, y, scale).
CARD_FIGURES = {
    1: [("TeacherFigure", 230, 368, 0.72), ("WendoFigure", 420, 372, 0.78), ("PomsyFigure", 530, 372, 0.72)],
    2: [("DallaFigure", 330, 372, 0.72), ("RuffoFigure", 470, 372, 0.72)],
    3: [("PomsyFigure", 340, 372, 0.78), ("OrikoFigure", 470, 372, 0.72)],
    4: [],
}


def tutorial_symbol():
    layers = []
    bg = [span(frames=[CARD[n][0], CARD[n][1]], drawing=f"cardBackground{n}") for n in CARD]
    pics = [span(frames=[CARD[n][0], CARD[n][1]], drawing=f"cardPicture{n}") for n in CARD]
    layers.append(layer("background", *bg))
    layers.append(layer("picture", *pics))
    for slot in range(3):
        spans = []
        for n in CARD:
            figs = CARD_FIGURES[n]
            if slot < len(figs):
                sym, fx, fy, s = figs[slot]
                spans.append(span(frames=[CARD[n][0], CARD[n][1]], symbol=sym, x=fx, y=fy, scale=s,
                                  mouse_enabled=False, mouse_children=False))
        layers.append(layer(f"friend{slot + 1}", *spans))
    # The level 3 friends hold up the band they made.
    layers.append(layer("band", span(frames=[6, 7], drawing="friendshipBand", x=366, y=329, scale=1.3,
                                     mouse_enabled=False)))
    layers.append(layer("number", *[span(frames=[CARD[n][0], CARD[n][1]], drawing=f"cardNumber{n}") for n in CARD]))
    layers.append(layer("start", button("btnStart", "MenuButtonPlay", 700, 396, scale=1.25, frames=[1, 8])))
    layers.append(layer("logo", span("circleLogo", frames=[1, 8], symbol="PYLogo_Quillaby", x=70, y=404)))
    return symbol(layers, frames=8)


# ------------------------------------------------------------------ the circle logo


def circle_logo_file():
    rainbow = ["#ef476f", "#ff9f1c", "#ffd23f", "#3cc46b", "#3a86ff", "#9b5de5"]
    ring = []
    for i, c in enumerate(rainbow):
        a0 = 2 * math.pi * i / 6 - math.pi / 2
        a1 = a0 + 2 * math.pi / 6
        ro, ri = 44, 32
        ring.append(path(
            f"M {ro * math.cos(a0):.2f} {ro * math.sin(a0):.2f} A {ro} {ro} 0 0 1 {ro * math.cos(a1):.2f} "
            f"{ro * math.sin(a1):.2f} L {ri * math.cos(a1):.2f} {ri * math.sin(a1):.2f} A {ri} {ri} 0 0 0 "
            f"{ri * math.cos(a0):.2f} {ri * math.sin(a0):.2f} Z", fill=c))
    badge = drawing(
        circle(0, 4, 48, fill="#00000033"),
        circle(0, 0, 46, fill=WHITE, stroke=INK, width=3),
        ring,
        circle(0, 0, 31, fill=radial(-8, -10, 40, (0, "#fffbe0"), (1, "#ffe066")), stroke=INK, width=2),
        path(heart_path(0, 2, 15), fill="#ef476f", stroke=INK, width=2),
        circle(-5, -6, 3, fill=WHITE, alpha=0.8),
    )
    drawings = {"circleLogoBadge": badge}
    symbols = {
        "CircleLogoBadge": symbol([layer("badge", span(frames=1, drawing="circleLogoBadge"))]),
        "PYLogo_Quillaby": symbol([
            layer("logo", span("btnLogo", frames=1, symbol="CircleLogoBadge", mouse_children=False)),
        ]),
    }
    return drawings, symbols


# ------------------------------------------------------------------ the file


def build():
    drawings = {f"disc_{c}": disc(c) for c in COLOURS}
    drawings.update(icons())
    drawings.update({
        "overlayShade": overlay_shade(),
        "titleBackground": title_background(),
        "titleLogo": title_logo(),
        "instructionPanel": instruction_panel(),
        "settingPanel": setting_panel(),
        "creditPanel": credit_panel(),
        "creditAddress": credit_address(),
        "exitShade": drawing(rect(-400, -240, 800, 480, fill=SHADE)),
        "exitPanel": exit_panel(),
    })
    for n in CARD:
        drawings[f"cardBackground{n}"] = card_background(n)
        drawings[f"cardPicture{n}"] = card_picture(n)
        drawings[f"cardNumber{n}"] = card_number(n)

    symbols = {name: button_symbol(colour, icon) for name, (colour, icon) in BUTTONS.items()}
    symbols.update({
        "MusicOnFace": switch_face("green", "iconNote", off=False),
        "MusicOffFace": switch_face("grey", "iconNote", off=True),
        "SoundOnFace": switch_face("green", "iconSpeaker", off=False),
        "SoundOffFace": switch_face("grey", "iconSpeaker", off=True),
        "MoreGamesGroup": more_games_group(),
        "SettingLinks": setting_links(),
        "CreditAddress": symbol([layer("address", span(frames=1, drawing="creditAddress"))]),
        "ExitBlackPatch": symbol([layer("shade", span(frames=1, drawing="exitShade"))]),
        "ExitPopup": exit_popup_symbol(),
        "Welcome_Quillaby": welcome_symbol(),
        "Instruction_Quillaby": instruction_symbol(),
        "SettingScreen_Quillaby": setting_symbol(),
        "SoundSymbol_Quillaby": switch_symbol("s1", "s2", "MusicOnFace", "MusicOffFace"),
        "SoundSymbol1_Quillaby": switch_symbol("s3", "s4", "SoundOnFace", "SoundOffFace"),
        "CreditScreen_Quillaby": credit_symbol(),
        "ExitScreen_Quillaby": exit_symbol(),
        "Tutorial_Quillaby": tutorial_symbol(),
    })
    return drawings, symbols


def files():
    return {"game/menus.json": build(), "game/circle_logo.json": circle_logo_file()}


if __name__ == "__main__":
    write_files(files())

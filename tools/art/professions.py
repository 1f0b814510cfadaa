"""The professions mini game's art: assets/levels/level1/professions.json.

Run `python3 tools/art/professions.py` after changing a picture (and `characters.py` first, whose
drawings this file reuses by name: pomsyBody, pomsyHead, wendoBody, wendoHead and the shared faces).
The JSON file is committed and the asset checker tests it with the rest of the art.

The scene Step2_Quillaby is a little theatre stage. In the middle the costume friend, a round
man with a big red nose, stands in one of five outfits with what his work needs beside him: a
stove with a pot (chef), a patch of soil (farmer), an easel (painter), a burning house
(firefighter), a cat on a stool (doctor). The tool panel drops in from the top with three tools
on white plates; Pomsy stands bottom left and Wendo bottom right, each with a speech caption
above. Every element the scene names is a named child spanning all five frames of the scene, so
it stays the same object from turn to turn.

How the pieces move:
  - A pose is a symbol whose layers place a body drawing, a head symbol (one per face: its origin
    is the neck, so a rotation tilts the head) and, for the costume friend, an arm symbol (its
    origin is the shoulder, holding the tool). Keyframes on those spans make the bob, the nod,
    the stirring, digging, painting, spraying and listening.
  - Figures (Pomsy's, Wendo's, the costume friend's) hold one frame per pose label; the class
    StillClip keeps them still on the label the scene sends them to.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hud  # noqa: E402
from rig import Track, key, last_key, talk as rig_talk  # noqa: E402
from artlib import (circle, circle_path, drawing, ellipse, heart_path, layer, linear, path, polygon,  # noqa: E402
                    radial, rect, span, star_points, symbol, text, write_files)

INK = "#3b2a3f"
WHITE = "#ffffff"
HIDE = "#0000"  # the fill of an invisible hit area: it takes taps and shows nothing

# Where things stand on the stage.
CHAR_AT = (330, 452)       # the costume friend's feet (charMc)
PANEL_X = 400              # the tool panel's centre (optMc)
PANEL_Y = 108              # the panel's centre once it has come in
SLOT_DX = (-120, 0, 120)   # the three slots, from the panel's centre
POMSY_AT = (95, 456)
WENDO_AT = (705, 456)
POMSY_CAPTION_AT = (172, 214)
WENDO_CAPTION_AT = (628, 214)


def still(name=None, frames=1, **kw):
    """A span that decorates: it never takes a tap."""
    return span(name, frames=frames, mouse_enabled=False, **kw)


# What the poses here key, and each control's value where no key has set it yet.
COSTUME_CONTROLS = {"dy": 0.0, "head": 0.0, "arm": 0.0}
KID_CONTROLS = {"dx": 0.0, "dy": 0.0, "sy": 1.0, "head": 0.0}


def controls_track(controls, defaults):
    """The rig's track of a pose's controls [(frame, {control: value})]: value(frame, control),
    and keys_for(first, last, make), a span's keys made on its ends and every control key between."""
    track = Track(controls, defaults)

    def value(f, what):
        return track.value(f, what)

    def keys_for(first, last, make):
        return last_key([make(f) for f in track.marks(first, last)])

    return value, keys_for


# ------------------------------------------------------------------ tools


def tool_drawings():
    wood, wood_dark = "#c68642", "#8a5a2b"
    steel, steel_dark = "#dfe6ee", "#6f7a88"
    return {
        # A kitchen turner: a slotted steel blade on a wooden handle.
        "toolSpatula": drawing(
            rect(-5, 2, 10, 42, r=4, fill=wood, stroke=wood_dark, width=2),
            rect(-7, -4, 14, 9, r=2, fill="#b0b7c3", stroke=steel_dark, width=1.5),
            path("M -21 -46 L 21 -46 Q 23 -46 22 -43 L 9 -3 L -9 -3 L -22 -43 Q -23 -46 -21 -46 Z", fill=steel,
                 stroke=steel_dark, width=2.5),
            rect(-12, -39, 4, 24, r=2, fill=steel_dark),
            rect(-2, -39, 4, 26, r=2, fill=steel_dark),
            rect(8, -39, 4, 24, r=2, fill=steel_dark),
        ),
        # A garden spade: a D handle, a wooden shaft and a pointed steel blade.
        "toolSpade": drawing(
            path("M -13 -44 L 13 -44 L 6 -30 L -6 -30 Z", stroke=wood_dark, width=5),
            rect(-4, -32, 8, 52, r=3, fill=wood, stroke=wood_dark, width=2),
            path("M -19 16 L 19 16 L 19 34 Q 0 52 -19 34 Z", fill="#9aa5b1", stroke="#5f6b78", width=2.5),
            path("M -12 22 L -12 32", stroke=WHITE, width=2, alpha=0.6),
        ),
        # A paint brush with blue paint on its tip.
        "toolBrush": drawing(
            rect(-4.5, -4, 9, 48, r=4, fill="#e63946", stroke="#9e1b26", width=2),
            rect(-7, -16, 14, 14, r=2, fill="#c0c7d0", stroke="#6f7a88", width=1.5),
            path("M -8 -16 L 8 -16 L 5 -36 Q 0 -48 -5 -36 Z", fill="#7a4a26", stroke="#4f2e17", width=1.5),
            path("M -6 -28 L 6 -28 L 5 -36 Q 0 -48 -5 -36 Z", fill="#3a86ff", stroke="#1f56b8", width=1.5),
        ),
        # A rolled red fire hose with its brass nozzle.
        "toolHose": drawing(
            circle(0, 12, 26, stroke="#b5172e", width=11),
            circle(0, 12, 26, stroke="#ff4d6d", width=6),
            circle(0, 12, 12, stroke="#b5172e", width=8),
            circle(0, 12, 12, stroke="#ff4d6d", width=4),
            rect(-8, -20, 16, 10, r=2, fill="#d9a400", stroke="#8a6500", width=1.5),
            path("M -7 -20 L 7 -20 L 4 -46 L -4 -46 Z", fill="#ffd23f", stroke="#a87a00", width=2),
        ),
        # The hose's nozzle as the firefighter holds it, with a bit of hose behind.
        "toolHoseNozzle": drawing(
            path("M 0 8 Q -6 30 -22 40", stroke="#b5172e", width=11),
            path("M 0 8 Q -6 30 -22 40", stroke="#ff4d6d", width=6),
            rect(-8, -4, 16, 12, r=2, fill="#d9a400", stroke="#8a6500", width=1.5),
            path("M -7 -4 L 7 -4 L 4 -32 L -4 -32 Z", fill="#ffd23f", stroke="#a87a00", width=2),
        ),
        # A stethoscope: two ear pieces, the tubes and the round chest piece.
        "toolStetho": drawing(
            path("M -15 -42 Q -18 -12 0 -2 Q 18 -12 15 -42", stroke="#2b2d42", width=4.5),
            circle(-15, -44, 4, fill="#adb5bd", stroke="#495057", width=1.5),
            circle(15, -44, 4, fill="#adb5bd", stroke="#495057", width=1.5),
            path("M 0 -2 Q 14 16 0 26", stroke="#2b2d42", width=4.5),
            circle(0, 34, 11, fill="#dee2e6", stroke="#495057", width=2.5),
            circle(0, 34, 5, fill="#adb5bd"),
        ),
        # The tools that belong to no one here.
        "toolHammer": drawing(
            rect(-4.5, -18, 9, 62, r=4, fill=wood, stroke=wood_dark, width=2),
            rect(-24, -40, 48, 22, r=5, fill="#868e96", stroke="#495057", width=2.5),
            rect(-24, -40, 10, 22, r=3, fill="#495057"),
        ),
        "toolUmbrella": drawing(
            path("M -44 -4 Q -42 -44 0 -46 Q 42 -44 44 -4 Q 33 -12 22 -4 Q 11 -12 0 -4 Q -11 -12 -22 -4 Q -33 -12 "
                 "-44 -4 Z", fill="#9b5de5", stroke="#6336a8", width=2.5),
            path("M 0 -46 Q -10 -26 -22 -4 M 0 -46 Q 10 -26 22 -4", stroke="#6336a8", width=2),
            path("M 0 -6 L 0 36 Q 0 46 -9 46 Q -16 46 -16 38", stroke="#3b2a3f", width=4.5),
        ),
        "toolScissors": drawing(
            path("M -4 4 L 16 -44", stroke="#868e96", width=6),
            path("M 4 4 L -16 -44", stroke="#adb5bd", width=6),
            circle(-12, 22, 13, stroke="#3a86ff", width=6),
            circle(12, 22, 13, stroke="#3a86ff", width=6),
            circle(0, 2, 3, fill="#495057"),
        ),
        "toolBall": drawing(
            circle(0, 0, 36, fill=WHITE, stroke=INK, width=2.5),
            path("M 0 -36 Q -26 0 0 36 Q -34 30 -36 0 Q -34 -30 0 -36 Z", fill="#ef476f"),
            path("M 0 -36 Q 26 0 0 36 Q 34 30 36 0 Q 34 -30 0 -36 Z", fill="#ffd23f"),
            circle(0, 0, 36, stroke=INK, width=2.5),
            ellipse(-12, -18, 8, 5, fill=WHITE, alpha=0.7),
        ),
        "toolBook": drawing(
            rect(-32, -38, 64, 76, r=5, fill="#3a86ff", stroke="#1f56b8", width=2.5),
            rect(24, -34, 6, 68, fill="#f8f9fa"),
            rect(-20, -24, 36, 12, r=3, fill="#ffd23f"),
            polygon(star_points(-2, 12, 12, 5), fill="#ffd23f"),
        ),
    }


# The tool icons as one-frame symbols: the drag images and the panel's right tool.
TOOL_ICONS = {"spatula": "toolSpatula", "spade": "toolSpade", "brush": "toolBrush", "hose": "toolHose",
              "stetho": "toolStetho"}

# The five turns: the right tool, its slot (1 to 3), the two other tools.
TURNS = [
    ("spatula", 2, ("toolHammer", "toolUmbrella")),
    ("spade", 1, ("toolScissors", "toolBall")),
    ("brush", 3, ("toolBook", "toolScissors")),
    ("hose", 1, ("toolBall", "toolBook")),
    ("stetho", 3, ("toolHammer", "toolUmbrella")),
]


def icon_symbol_name(tool):
    return "ProfTool" + tool[0].upper() + tool[1:]


# ------------------------------------------------------------------ the costume friend

SKIN = ("#ffd7b5", "#d9996b")
HAND_AT = 58  # the hand, down the arm from the shoulder
SHOULDER = (36, -150)
NECK_Y = -160

OUTFITS = {
    #           jacket, jacket rim, trousers, trousers rim, shoes, sleeve, sleeve rim
    "chef": ("#ffffff", "#9aa5b1", "#495057", "#212529", "#212529", "#ffffff", "#9aa5b1"),
    "farmer": ("#3f7fd6", "#2a5ea8", "#3f7fd6", "#2a5ea8", "#6b4226", "#e63946", "#9e1b26"),
    "painter": ("#fff7e6", "#c9b28f", "#6c757d", "#343a40", "#343a40", "#fff7e6", "#c9b28f"),
    "fire": ("#f4a261", "#b86a2e", "#343a40", "#212529", "#212529", "#f4a261", "#b86a2e"),
    "doctor": ("#ffffff", "#adb5bd", "#2ec4b6", "#1a8a80", "#495057", "#ffffff", "#adb5bd"),
}


def costume_body(outfit):
    jacket, jacket_rim, trousers, trousers_rim, shoes, sleeve, sleeve_rim = OUTFITS[outfit]
    items = [
        rect(-30, -76, 24, 70, r=8, fill=trousers, stroke=trousers_rim, width=2.5),
        rect(6, -76, 24, 70, r=8, fill=trousers, stroke=trousers_rim, width=2.5),
        ellipse(-20, -7, 19, 8, fill=shoes, stroke=INK, width=2),
        ellipse(20, -7, 19, 8, fill=shoes, stroke=INK, width=2),
        # The round belly of a jolly man.
        path("M -32 -162 L 32 -162 Q 52 -120 44 -78 Q 0 -62 -44 -78 Q -52 -120 -32 -162 Z", fill=jacket,
             stroke=jacket_rim, width=3),
        # His left arm (our left) hangs by his side; the right one is the arm symbol.
        rect(-56, -156, 18, 60, r=9, fill=sleeve, stroke=sleeve_rim, width=2.5),
        circle(-47, -90, 10, fill=SKIN[0], stroke=SKIN[1], width=2),
        rect(-8, -172, 16, 14, fill=SKIN[0], stroke=SKIN[1], width=1.5),
    ]
    if outfit == "chef":
        items += [
            circle(-12, -140, 4, fill="#adb5bd"), circle(12, -140, 4, fill="#adb5bd"),
            circle(-12, -118, 4, fill="#adb5bd"), circle(12, -118, 4, fill="#adb5bd"),
            circle(-12, -96, 4, fill="#adb5bd"), circle(12, -96, 4, fill="#adb5bd"),
            path("M -20 -164 L 20 -164 L 0 -146 Z", fill="#e63946", stroke="#9e1b26", width=2),
        ]
    elif outfit == "farmer":
        items += [
            # A checked shirt under the overalls' bib.
            path("M -32 -162 L 32 -162 L 36 -140 L -36 -140 Z", fill="#e63946", stroke="#9e1b26", width=2),
            path("M -16 -162 L -16 -140 M 0 -162 L 0 -140 M 16 -162 L 16 -140", stroke="#ffb3bd", width=2),
            rect(-22, -142, 44, 40, r=5, fill="#5a9bf0", stroke="#2a5ea8", width=2),
            circle(-16, -136, 4, fill="#ffd23f"), circle(16, -136, 4, fill="#ffd23f"),
            rect(-10, -126, 20, 14, r=3, fill="#2a5ea8"),
        ]
    elif outfit == "painter":
        items += [
            path("M -20 -162 L 0 -150 L 20 -162", stroke="#c9b28f", width=3),
            circle(-18, -120, 7, fill="#ef476f"), circle(14, -130, 6, fill="#3a86ff"),
            circle(8, -98, 7, fill="#ffd23f"), circle(-24, -92, 5, fill="#3cc46b"),
            # A palette in his left hand.
            path("M -78 -104 Q -78 -126 -52 -124 Q -30 -122 -34 -104 Q -40 -96 -48 -100 Q -56 -84 -72 -90 "
                 "Q -80 -94 -78 -104 Z", fill="#e9c46a", stroke="#a8842c", width=2),
            circle(-68, -112, 4, fill="#ef476f"), circle(-56, -116, 4, fill="#3a86ff"),
            circle(-46, -110, 4, fill="#3cc46b"),
        ]
    elif outfit == "fire":
        items += [
            rect(-44, -104, 88, 9, fill="#ffd23f"), rect(-46, -88, 92, 9, fill="#ffd23f"),
            rect(-56, -124, 18, 8, fill="#ffd23f"),
            path("M 0 -162 L 0 -74", stroke="#b86a2e", width=2.5),
            circle(-10, -136, 3.5, fill="#6c757d"), circle(-10, -118, 3.5, fill="#6c757d"),
        ]
    elif outfit == "doctor":
        items += [
            path("M -18 -162 L 0 -134 L 18 -162 Z", fill="#2ec4b6", stroke="#1a8a80", width=2),
            path("M -10 -162 L -22 -120 M 10 -162 L 22 -120", stroke="#adb5bd", width=2.5),
            rect(14, -118, 20, 16, r=2, fill="#e9ecef", stroke="#adb5bd", width=1.5),
            path("M 19 -118 L 19 -126 M 25 -118 L 25 -124", stroke="#3a86ff", width=2.5),
            rect(-34, -114, 16, 16, r=3, fill="#ffffff", stroke="#e63946", width=1.5),
            path("M -26 -111 L -26 -101 M -31 -106 L -21 -106", stroke="#e63946", width=3),
        ]
    return drawing(items)


def costume_head():
    """His head, in the pose's coordinates (neck at y = -160, head centre at y = -200)."""
    return drawing(
        ellipse(-39, -198, 8, 11, fill=SKIN[0], stroke=SKIN[1], width=2),
        ellipse(39, -198, 8, 11, fill=SKIN[0], stroke=SKIN[1], width=2),
        ellipse(0, -200, 40, 39, fill=SKIN[0], stroke=SKIN[1], width=2.5),
        # Brown tufts above the ears.
        path("M -40 -214 Q -44 -232 -28 -234 Q -34 -222 -30 -212 Z", fill="#7b4a2a", stroke="#4f2e17", width=1.5),
        path("M 40 -214 Q 44 -232 28 -234 Q 34 -222 30 -212 Z", fill="#7b4a2a", stroke="#4f2e17", width=1.5),
    )


def costume_nose():
    # The big red nose that makes him himself, and bushy brows.
    return drawing(
        path("M -24 -222 Q -15 -229 -6 -222", stroke="#4f2e17", width=4.5),
        path("M 6 -222 Q 15 -229 24 -222", stroke="#4f2e17", width=4.5),
        circle(0, -196, 9, fill="#ef476f", stroke="#a82346", width=2),
        circle(-3, -199, 3, fill=WHITE, alpha=0.7),
    )


def hats():
    return {
        "hatChef": drawing(
            rect(-30, -250, 60, 18, r=4, fill=WHITE, stroke="#9aa5b1", width=2.5),
            path("M -30 -248 Q -50 -266 -34 -284 Q -26 -304 -6 -296 Q 6 -314 22 -298 Q 46 -296 38 -276 Q 48 -258 "
                 "30 -248 Z", fill=WHITE, stroke="#9aa5b1", width=2.5),
        ),
        "hatFarmer": drawing(
            ellipse(0, -232, 62, 12, fill="#f6d365", stroke="#c99700", width=2.5),
            path("M -30 -234 Q -30 -270 0 -270 Q 30 -270 30 -234 Z", fill="#f6d365", stroke="#c99700", width=2.5),
            rect(-30, -246, 60, 10, fill="#e63946"),
            path("M -44 -230 L -36 -236 M 40 -236 L 48 -230 M -10 -262 L -4 -266", stroke="#c99700", width=2),
        ),
        "hatPainter": drawing(
            ellipse(-4, -236, 44, 14, fill="#212529", stroke="#000000", width=2),
            path("M -40 -238 Q -30 -262 2 -260 Q 36 -258 40 -236 Z", fill="#343a40", stroke="#000000", width=2),
            path("M 2 -260 L 6 -270", stroke="#000000", width=4),
        ),
        "hatFire": drawing(
            path("M -48 -226 Q -40 -222 0 -222 Q 40 -222 50 -228 L 44 -234 L -44 -234 Z", fill="#c1121f",
                 stroke="#780000", width=2.5),
            path("M -38 -232 Q -38 -276 0 -276 Q 38 -276 38 -232 Z", fill="#e63946", stroke="#780000", width=2.5),
            path("M 0 -276 L 0 -234", stroke="#c1121f", width=5),
            path("M -12 -262 L 12 -262 L 12 -244 Q 0 -236 -12 -244 Z", fill="#ffd23f", stroke="#c99700", width=2),
        ),
        "hatDoctor": drawing(
            path("M -40 -216 Q 0 -236 40 -216", stroke="#495057", width=5),
            circle(0, -232, 14, fill="#dee2e6", stroke="#6c757d", width=2.5),
            circle(0, -232, 6, fill="#ffffff", stroke="#adb5bd", width=1.5),
        ),
    }


HAT_OF = {"chef": "hatChef", "farmer": "hatFarmer", "painter": "hatPainter", "fire": "hatFire",
          "doctor": "hatDoctor"}
FACES = {"happy": "faceHappy", "talk": "faceTalk", "laugh": "faceLaugh", "sad": "faceSad"}


def costume_head_symbol(outfit, face):
    """His head with its hat and one face; the origin is the neck."""
    return symbol([
        layer("head", still(frames=1, drawing="costumeHead", y=-NECK_Y)),
        layer("face", still(frames=1, drawing=FACES[face], y=-200 - NECK_Y + 4, scale=0.85)),
        layer("nose", still(frames=1, drawing="costumeNose", y=-NECK_Y)),
        layer("hat", still(frames=1, drawing=HAT_OF[outfit], y=-NECK_Y)),
    ])


def costume_arm_drawings():
    out = {}
    for outfit, (*_, sleeve, sleeve_rim) in OUTFITS.items():
        out["costumeArm" + outfit.capitalize()] = drawing(
            rect(-9, -8, 18, 54, r=9, fill=sleeve, stroke=sleeve_rim, width=2.5),
            circle(0, HAND_AT, 10, fill=SKIN[0], stroke=SKIN[1], width=2),
        )
    return out


# How each tool sits in his hand: the drawing, its grip point, the turn it is given.
TOOL_IN_HAND = {
    "spatula": ("toolSpatula", (0, 30), 180),
    "spade": ("toolSpade", (0, -26), 0),
    "brush": ("toolBrush", (0, 26), 180),
    "hose": ("toolHoseNozzle", (0, 2), 180),
    "stetho": ("toolStetho", (0, -2), 0),
    None: None,
}


def costume_arm_symbol(outfit, tool):
    """His right arm from the shoulder (the origin), hanging down, with a tool in his hand."""
    layers = [layer("arm", still(frames=1, drawing="costumeArm" + outfit.capitalize()))]
    if tool:
        name, (gx, gy), rot = TOOL_IN_HAND[tool]
        if rot == 180:
            x, y = gx, HAND_AT + gy
        else:
            x, y = -gx, HAND_AT - gy
        layers.insert(0, layer("tool", still(frames=1, drawing=name, x=x, y=y, rotation=rot)))
        # The fingers close over the handle.
        layers.append(layer("grip", still(frames=1, drawing="costumeFist")))
    return symbol(layers)


def arm_name(outfit, tool):
    return f"CostArm{outfit.capitalize()}{(tool or 'empty').capitalize()}"


def head_name(outfit, face):
    return f"CostHead{outfit.capitalize()}{face.capitalize()}"


def costume_pose(outfit, frames, controls, faces, tool=None, props_below=(), props_above=(), labels=None):
    """A pose of the costume friend.

    controls: [(frame, {"dy", "head", "arm", "tween"})] keyframes of the bob, the head's tilt
    (degrees about the neck) and the right arm's swing (degrees about the shoulder; negative
    lifts it to our right). faces: [(first, last, face)] covering the frames.
    props_below / props_above: layers drawn behind / in front of him.
    """
    value, keys_for = controls_track(controls, COSTUME_CONTROLS)

    body_keys = keys_for(1, frames, lambda f: key(f, y=value(f, "dy")))
    arm_keys = keys_for(1, frames, lambda f: key(f, x=SHOULDER[0], y=SHOULDER[1] + value(f, "dy"),
                                                  rotation=value(f, "arm")))
    head_spans = []
    for first, last, face in faces:
        head_spans.append(still(frames=[first, last], symbol=head_name(outfit, face),
                                keys=keys_for(first, last, lambda f: key(f, y=NECK_Y + value(f, "dy"),
                                                                         rotation=value(f, "head")))))
    layers = list(props_below)
    layers += [
        layer("body", still(frames=[1, frames], drawing="costume" + outfit.capitalize(), keys=body_keys)),
        layer("head", *head_spans),
        # His working arm in front of him, so the tool in his hand shows.
        layer("arm", still(frames=[1, frames], symbol=arm_name(outfit, tool), keys=arm_keys)),
    ]
    layers += list(props_above)
    return symbol(layers, frames=frames, labels=labels)


def idle_controls(frames=24):
    return [(1, {"dy": 0, "head": 0, "arm": 0}), (frames // 2, {"dy": -4, "head": 3, "arm": -4}),
            (frames, {"dy": 0, "head": 0, "arm": 0})]


def talk_faces(first, last, step=4, talk="talk", rest="happy"):
    """The rig's talking faces, by this file's short face names."""
    return rig_talk(first, last, period=step, rest=rest, speak=talk)


# ------------------------------------------------------------------ what each profession needs


def prop_drawings():
    return {
        # The chef's stove with a pot on it.
        "propStove": drawing(
            rect(92, -72, 96, 72, r=6, fill="#adb5bd", stroke="#495057", width=2.5),
            rect(104, -56, 72, 40, r=5, fill="#343a40"),
            circle(116, -64, 4, fill="#e63946"), circle(164, -64, 4, fill="#e63946"),
            path("M 110 -74 Q 120 -84 130 -74 Q 140 -84 150 -74 Q 160 -84 170 -74", stroke="#ff9f1c", width=4),
        ),
        "propPot": drawing(
            rect(102, -118, 76, 44, r=10, fill="#f4a261", stroke="#9c5a1f", width=3),
            rect(96, -122, 88, 10, r=5, fill="#e76f51", stroke="#9c5a1f", width=2.5),
            rect(86, -112, 16, 6, r=3, fill="#9c5a1f"), rect(178, -112, 16, 6, r=3, fill="#9c5a1f"),
        ),
        "propSoup": drawing(ellipse(140, -120, 38, 6, fill="#ffd166", stroke="#e09f3e", width=1.5)),
        "propSteam": drawing(
            path("M 0 0 Q -8 -10 0 -20 Q 8 -30 0 -40", stroke=WHITE, width=6, alpha=0.85),
        ),
        # The farmer's patch of soil with carrots growing.
        "propSoil": drawing(
            path("M 70 0 Q 80 -30 130 -32 Q 180 -30 196 0 Z", fill="#8b5a2b", stroke="#5e3a1f", width=2.5),
            path("M 150 -30 L 146 -50 M 150 -30 L 156 -50 M 150 -30 L 162 -44", stroke="#3cc46b", width=4),
            path("M 176 -16 L 172 -34 M 176 -16 L 182 -34", stroke="#3cc46b", width=4),
            path("M 144 -30 L 156 -30 L 150 -18 Z", fill="#ff9f1c"),
        ),
        "propClod": drawing(circle(0, 0, 6, fill="#8b5a2b", stroke="#5e3a1f", width=1.5)),
        # The painter's easel and its canvas.
        "propEasel": drawing(
            path("M 104 0 L 128 -200 M 176 0 L 152 -200 M 140 -210 L 140 0", stroke="#8a5a2b", width=6),
            rect(92, -196, 96, 96, r=3, fill=WHITE, stroke="#8a5a2b", width=4),
            rect(86, -104, 108, 8, r=3, fill="#8a5a2b"),
        ),
        "paintSun": drawing(circle(114, -174, 13, fill="#ffd23f", stroke="#ff9f1c", width=2),
                            path("M 114 -194 L 114 -190 M 94 -174 L 98 -174 M 130 -174 L 134 -174 "
                                 "M 100 -188 L 103 -185 M 128 -188 L 125 -185", stroke="#ff9f1c", width=3)),
        "paintHouse": drawing(rect(138, -148, 36, 30, fill="#ef476f", stroke="#a82346", width=2),
                              polygon([(132, -148), (156, -170), (180, -148)], fill="#3a86ff", stroke="#1f56b8",
                                       width=2),
                              rect(150, -134, 10, 16, fill="#ffd23f")),
        "paintGrass": drawing(rect(96, -118, 88, 14, fill="#3cc46b"),
                              path("M 96 -112 Q 140 -128 184 -112", stroke="#1f9a4c", width=3)),
        # The house the firefighter saves.
        "propHouse": drawing(
            rect(120, -96, 92, 96, fill="#ffe8a3", stroke="#a8842c", width=3),
            polygon([(110, -94), (166, -146), (222, -94)], fill="#e76f51", stroke="#9c3c25", width=3),
            rect(132, -76, 26, 24, fill="#8ecae6", stroke="#a8842c", width=2),
            rect(174, -76, 26, 24, fill="#8ecae6", stroke="#a8842c", width=2),
            rect(154, -40, 24, 40, fill="#9c5a1f", stroke="#5e3a1f", width=2),
        ),
        "flame": drawing(
            path("M 0 0 Q -22 -4 -18 -26 Q -14 -40 -4 -50 Q -4 -36 4 -32 Q 8 -48 16 -56 Q 14 -36 22 -24 "
                 "Q 24 -4 0 0 Z", fill="#ff6d00", stroke="#d00000", width=2),
            path("M 0 -4 Q -10 -6 -8 -18 Q -4 -28 2 -32 Q 4 -22 8 -20 Q 14 -10 0 -4 Z", fill="#ffd23f"),
        ),
        "smoke": drawing(circle(0, 0, 10, fill="#ced4da", alpha=0.8), circle(10, -8, 8, fill="#dee2e6", alpha=0.8),
                         circle(-8, -10, 7, fill="#e9ecef", alpha=0.8)),
        "waterDrop": drawing(path("M -10 0 Q 2 -9 12 0 Q 2 9 -10 0 Z", fill="#4cc9f0", stroke="#1b8fb8", width=2),
                             circle(-14, -8, 4, fill="#90e0ef"), circle(-16, 8, 3.5, fill="#90e0ef")),
        "waterJet": drawing(path("M 0 0 Q 24 -22 52 -10", stroke="#4cc9f0", width=9, alpha=0.75),
                            path("M 0 0 Q 24 -22 52 -10", stroke="#caf0f8", width=3)),
        # The doctor's patient: a ginger cat on a stool.
        "propStool": drawing(
            rect(64, -46, 80, 12, r=5, fill="#3a86ff", stroke="#1f56b8", width=2),
            path("M 74 -34 L 70 0 M 134 -34 L 138 0", stroke="#1f56b8", width=6),
        ),
        "catHappy": cat(False),
        "catMeow": cat(True),
        "heartBeat": drawing(path(heart_path(0, 0, 12), fill="#ef476f", stroke="#a82346", width=2)),
        "meowLines": drawing(path("M 0 0 L 14 -8 M 2 10 L 18 8 M 0 20 L 14 26", stroke="#ff9f1c", width=3.5)),
        "costumeFist": drawing(circle(0, HAND_AT, 10, fill=SKIN[0], stroke=SKIN[1], width=2),
                               path(f"M -7 {HAND_AT - 3} L 7 {HAND_AT - 3} M -7 {HAND_AT + 3} L 7 {HAND_AT + 3}",
                                    stroke=SKIN[1], width=1.5)),
        # A soft spotlight on the floor of the stage.
        "spotlight": drawing(ellipse(0, 0, 170, 26, fill=radial(0, 0, 170, (0, "#fff3b0"), (1, "#fff3b000")))),
    }


def cat(meowing):
    fur, rim = "#ff9f1c", "#c96f00"
    items = [
        path("M 134 -52 Q 158 -60 150 -88 Q 146 -98 140 -92", stroke=rim, width=7),
        ellipse(104, -72, 26, 26, fill=fur, stroke=rim, width=2.5),
        ellipse(104, -64, 14, 16, fill="#ffe8cc"),
        polygon([(84, -122), (86, -146), (100, -130)], fill=fur, stroke=rim, width=2),
        polygon([(124, -122), (122, -146), (108, -130)], fill=fur, stroke=rim, width=2),
        circle(104, -118, 22, fill=fur, stroke=rim, width=2.5),
        path("M 80 -112 L 94 -114 M 80 -106 L 94 -110 M 128 -112 L 114 -114 M 128 -106 L 114 -110", stroke=INK,
             width=1.5),
        path("M 101 -113 L 107 -113 L 104 -109 Z", fill="#ff6fa8"),
    ]
    if meowing:
        items += [
            path("M 94 -126 Q 97 -130 100 -126 M 108 -126 Q 111 -130 114 -126", stroke=INK, width=2.5),
            ellipse(104, -102, 6, 7, fill="#8a2e3b"),
        ]
    else:
        items += [
            ellipse(97, -124, 3, 4, fill=INK), ellipse(111, -124, 3, 4, fill=INK),
            path("M 98 -106 Q 104 -102 110 -106", stroke=INK, width=2),
        ]
    return drawing(items)


def costume_symbols():
    s = {}
    for outfit in OUTFITS:
        for face in ("happy", "talk", "laugh"):
            s[head_name(outfit, face)] = costume_head_symbol(outfit, face)
    tools = {"chef": "spatula", "farmer": "spade", "painter": "brush", "fire": "hose", "doctor": "stetho"}
    for outfit, tool in tools.items():
        s[arm_name(outfit, None)] = costume_arm_symbol(outfit, None)
        s[arm_name(outfit, tool)] = costume_arm_symbol(outfit, tool)

    # The idle poses, one per outfit, each with what the work needs beside him.
    s["CostChefIdle"] = costume_pose("chef", 24, idle_controls(), [(1, 24, "happy")],
                                     props_below=[layer("stove", still(frames=[1, 24], drawing="propStove")),
                                                  layer("pot", still(frames=[1, 24], drawing="propPot"))])
    s["CostFarmerIdle"] = costume_pose("farmer", 24, idle_controls(), [(1, 24, "happy")],
                                       props_below=[layer("soil", still(frames=[1, 24], drawing="propSoil"))])
    s["CostPainterIdle"] = costume_pose("painter", 24, idle_controls(), [(1, 24, "happy")],
                                        props_below=[layer("easel", still(frames=[1, 24], drawing="propEasel"))])
    flames = [layer(f"flame{i}", still(frames=[1, 24], drawing="flame", keys=last_key([
        key(1, x=x, y=y), key(6 + i * 3, x=x, y=y, scale_y=1.15), key(24, x=x, y=y)])))
        for i, (x, y) in enumerate(FLAMES)]
    s["CostFireIdle"] = costume_pose("fire", 24, idle_controls(), [(1, 24, "talk")],
                                     props_below=[layer("house", still(frames=[1, 24], drawing="propHouse"))],
                                     props_above=flames)
    s["CostDoctorIdle"] = costume_pose("doctor", 24, idle_controls(), [(1, 24, "happy")],
                                       props_below=[layer("stool", still(frames=[1, 24], drawing="propStool")),
                                                    layer("cat", still(frames=[1, 24], drawing="catHappy"))])

    # The chef stirs the pot: a loop of 12 frames, counted on frame 9.
    s["CostStove"] = symbol([
        layer("stove", still(frames=[1, 8], drawing="propStove")),
        layer("pot", still(frames=[1, 8], drawing="propPot")),
        layer("soup", still(frames=[1, 8], drawing="propSoup")),
        layer("steam1", still(frames=[1, 8], drawing="propSteam", keys=last_key([
            key(1, x=124, y=-126, alpha=0.0), key(3, x=124, y=-134, alpha=1.0), key(8, x=120, y=-156, alpha=0.0)]))),
        layer("steam2", still(frames=[1, 8], drawing="propSteam", keys=last_key([
            key(1, x=156, y=-140, alpha=1.0), key(5, x=160, y=-156, alpha=0.6), key(8, x=156, y=-128, alpha=0.0)]))),
    ], frames=8)
    s["gorvincookcopy_390"] = costume_pose(
        "chef", 12,
        [(1, {"dy": 0, "head": 4, "arm": -52}), (4, {"dy": -3, "head": 6, "arm": -66}),
         (7, {"dy": 0, "head": 2, "arm": -58}), (10, {"dy": -3, "head": -2, "arm": -48}),
         (12, {"dy": 0, "head": 4, "arm": -52})],
        talk_faces(1, 12, step=3, talk="laugh"), tool="spatula",
        props_below=[layer("stove", span("stove", frames=[1, 12], symbol="CostStove", mouse_enabled=False))])

    # The farmer digs: 14 frames, the spade goes down on frame 2 (the dig) and comes up again.
    clods = []
    for i, (dx, top) in enumerate(((-14, -62), (6, -74), (22, -58))):
        clods.append(layer(f"clod{i}", still(frames=[2, 9], drawing="propClod", keys=last_key([
            key(2, x=110 + dx * 0.2, y=-24, alpha=1.0), key(5, x=110 + dx, y=top),
            key(9, x=110 + dx * 2.2, y=-14, alpha=0.0)]))))
    s["gorvinfarmercopy_479"] = costume_pose(
        "farmer", 14,
        [(1, {"dy": 0, "head": 6, "arm": -44}), (2, {"dy": 2, "head": 10, "arm": -26}),
         (6, {"dy": 2, "head": 8, "arm": -28}), (10, {"dy": -4, "head": 0, "arm": -52}),
         (14, {"dy": 0, "head": 6, "arm": -44})],
        talk_faces(1, 14, step=7, talk="laugh"), tool="spade",
        props_below=[layer("soil", still(frames=[1, 14], drawing="propSoil"))], props_above=clods)

    # The painter paints a picture: a sun, then a house, then the grass; 56 frames, played once.
    strokes = []
    for f in range(1, 57, 6):
        strokes.append((f, {"dy": -2 if (f // 6) % 2 else 0, "head": 4, "arm": -96 if (f // 6) % 2 else -70}))
    strokes.append((56, {"dy": 0, "head": 0, "arm": -20}))
    s["gorvinpaintercopy_487"] = costume_pose(
        "painter", 56, strokes, [(1, 20, "happy"), *talk_faces(21, 40), (41, 56, "laugh")], tool="brush",
        props_below=[layer("easel", still(frames=[1, 56], drawing="propEasel")),
                     layer("sun", still(frames=[10, 56], drawing="paintSun")),
                     layer("grass", still(frames=[26, 56], drawing="paintGrass")),
                     layer("house", still(frames=[40, 56], drawing="paintHouse"))])

    # The firefighter sprays the house: a loop of 12 frames, counted on frame 7. The flames over
    # the house are charMc's fire1 to fire3 now, going out.
    drops = []
    arc = [(128, -112), (150, -134), (176, -108)]  # from the nozzle to the flames

    def drop_span(first, last, t0, t1):
        def at(t):
            (x0, y0), (x1, y1), (x2, y2) = arc
            return ((1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2,
                    (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2)
        mid = (t0 + t1) / 2
        fm = (first + last) // 2
        ks = [key(first, x=at(t0)[0], y=at(t0)[1])]
        if first < fm < last:
            ks.append(key(fm, x=at(mid)[0], y=at(mid)[1]))
        ks.append(key(last, x=at(t1)[0], y=at(t1)[1]))
        return still(frames=[first, last], drawing="waterDrop", keys=last_key(ks))

    drops.append(layer("jet", still(frames=[1, 12], drawing="waterJet", keys=last_key([
        key(1, x=118, y=-104, scale=0.9), key(6, x=118, y=-104, scale=1.05), key(12, x=118, y=-104, scale=0.9)]))))
    for i, first in enumerate((1, 4, 7, 10)):
        # Each drop flies for 6 frames; the last one wraps round the loop's end.
        if first + 5 <= 12:
            drops.append(layer(f"drop{i}", drop_span(first, first + 5, 0.0, 1.0)))
        else:
            cut = 12 - first  # frames flown before the loop ends
            drops.append(layer(f"drop{i}", drop_span(1, 5 - cut, (cut + 1) / 6, 1.0),
                               drop_span(first, 12, 0.0, cut / 6)))
    s["gorvinpainterfiremencopy_499"] = costume_pose(
        "fire", 12,
        [(1, {"dy": 0, "head": -4, "arm": -62}), (6, {"dy": -2, "head": -6, "arm": -70}),
         (12, {"dy": 0, "head": -4, "arm": -62})],
        talk_faces(1, 12, step=6, talk="laugh"), tool="hose",
        props_below=[layer("house", still(frames=[1, 12], drawing="propHouse"))], props_above=drops)

    # The doctor listens to the cat's heart (frames 5 to 15), the cat meows (16) and all is well.
    hearts = layer("heart", still(frames=[5, 15], drawing="heartBeat", keys=last_key([
        key(5, x=150, y=-150, scale=0.6), key(7, x=150, y=-154, scale=1.1), key(9, x=150, y=-150, scale=0.7),
        key(11, x=150, y=-154, scale=1.1), key(13, x=150, y=-150, scale=0.7), key(15, x=150, y=-154, scale=1.0)])))
    s["gorvinpainterdoctercopy_513"] = costume_pose(
        "doctor", 25,
        [(1, {"dy": 0, "head": 0, "arm": -30}), (4, {"dy": 2, "head": 8, "arm": -44}),
         (15, {"dy": 2, "head": 10, "arm": -44}), (18, {"dy": 0, "head": 0, "arm": -36}),
         (25, {"dy": -3, "head": 0, "arm": -20})],
        [(1, 3, "happy"), (4, 15, "talk"), (16, 25, "laugh")], tool="stetho",
        props_below=[layer("stool", still(frames=[1, 25], drawing="propStool")),
                     layer("cat", still(frames=[1, 15], drawing="catHappy"), still(frames=[16, 22], drawing="catMeow"),
                           still(frames=[23, 25], drawing="catHappy"))],
        props_above=[hearts, layer("meow", still(frames=[16, 22], drawing="meowLines", x=132, y=-112))])

    # The costume friend: one frame per turn (his idle pose) and one per profession animation.
    order = [("fr_1", "CostChefIdle"), ("mixAnim", "gorvincookcopy_390"), ("fr_2", "CostFarmerIdle"),
             ("speadAnim", "gorvinfarmercopy_479"), ("fr_3", "CostPainterIdle"), ("paintAnim", "gorvinpaintercopy_487"),
             ("fr_4", "CostFireIdle"), ("waterAnim", "gorvinpainterfiremencopy_499"), ("fr_5", "CostDoctorIdle"),
             ("checkAnim", "gorvinpainterdoctercopy_513")]
    s["CostumeCharacter_Quillaby"] = symbol(
        [layer("pose", *[still(frames=i + 1, symbol=sym) for i, (_, sym) in enumerate(order)])],
        frames=len(order), labels={label: i + 1 for i, (label, _) in enumerate(order)})

    # A flame over the house: at rest (nothing) on frame 1; played, it shrinks, smokes and is out
    # on frame 10.
    s["_207_09_036_flamecomp_492"] = symbol([
        layer("flame", still(frames=[2, 8], drawing="flame", keys=last_key([
            key(2, scale=1.0), key(4, scale_x=0.9, scale_y=1.1), key(8, scale=0.15, alpha=0.3)]))),
        layer("smoke", still(frames=[5, 9], drawing="smoke", keys=last_key([
            key(5, y=-10, alpha=0.0, scale=0.5), key(7, y=-24, alpha=1.0, scale=1.0), key(9, y=-40, alpha=0.0,
                                                                                           scale=1.3)]))),
    ], frames=10)

    # The holder of the costume friend, with the flames over the firefighter's house.
    s["CostumeStage_Quillaby"] = symbol([
        layer("light", still(frames=1, drawing="spotlight", x=60, y=-4)),
        layer("char", span("innerChar", frames=1, symbol="CostumeCharacter_Quillaby", mouse_enabled=False,
                           mouse_children=False)),
        *[layer(f"fire{i + 1}", span(f"fire{i + 1}", frames=1, symbol="_207_09_036_flamecomp_492", x=x, y=y,
                                     mouse_enabled=False, mouse_children=False))
          for i, (x, y) in enumerate(FLAMES)],
    ])
    return s


# The flames on the burning house, in the costume friend's coordinates.
FLAMES = [(146, -92), (186, -104), (166, -132)]


# ------------------------------------------------------------------ Pomsy and Wendo


FIG = {
    # neck (the head symbol's origin), the face's place and size, in the shared drawings' units
    "pomsy": {"neck": -80, "face": (0, -116, 0.95)},
    "wendo": {"neck": -112, "face": (0, -148, 1.0)},
}


def kid_head_symbol(who, face):
    neck = FIG[who]["neck"]
    fx, fy, fs = FIG[who]["face"]
    return symbol([
        layer("head", still(frames=1, drawing=f"{who}Head", y=-neck)),
        layer("face", still(frames=1, drawing=FACES[face], x=fx, y=fy - neck, scale=fs)),
    ])


def kid_head_name(who, face):
    return f"Prof{who.capitalize()}Head{face.capitalize()}"


def kid_pose(who, frames, controls, faces, above=(), below=()):
    """A pose of Pomsy or Wendo: the shared body and a head symbol per face, with a bob (dy, dx),
    a squash (sy) and the head's tilt (head, degrees about the neck)."""
    neck = FIG[who]["neck"]

    value, keys_for = controls_track(controls, KID_CONTROLS)

    body = still(frames=[1, frames], drawing=f"{who}Body", keys=keys_for(
        1, frames, lambda f: key(f, x=value(f, "dx"), y=value(f, "dy"), scale_y=value(f, "sy"))))
    heads = [still(frames=[a, b], symbol=kid_head_name(who, face), keys=keys_for(
        a, b, lambda f: key(f, x=value(f, "dx"), y=neck * value(f, "sy") + value(f, "dy"),
                            rotation=value(f, "head"))))
             for a, b, face in faces]
    return symbol([*below, layer("body", body), layer("head", *heads), *above], frames=frames)


def bob(frames, dy=-4, head=3):
    return [(1, {"dy": 0, "head": 0}), (frames // 2, {"dy": dy, "head": head}), (frames, {"dy": 0, "head": 0})]


def kid_symbols():
    s = {}
    for who in ("pomsy", "wendo"):
        for face in FACES:
            s[kid_head_name(who, face)] = kid_head_symbol(who, face)

    # Pomsy. Her idle bob; a glance at her wristwatch; the match line; the naming line; sobbing.
    s["ProfPomsyNormal"] = kid_pose("pomsy", 24, bob(24), [(1, 24, "happy")])
    watch = layer("watch", still(frames=[1, 30], drawing="pomsyWatch"))
    clock_hint = layer("clock", still(frames=[4, 30], drawing="watchBubble", keys=last_key([
        key(4, x=-64, y=-158, scale=0.3, alpha=0.0, tween="out"), key(9, x=-64, y=-162, scale=1.0, alpha=1.0),
        key(30, x=-64, y=-162, scale=1.0)])))
    s["ProfPomsyWatch"] = kid_pose("pomsy", 30, [(1, {"dy": 0, "head": 0}), (6, {"dy": 0, "head": -14}),
                                                 (30, {"dy": 0, "head": -14})],
                                   [(1, 30, "talk")], above=[watch, clock_hint])
    for cls, frames in (("Babystep2d4copy13_427", 45), ("Babystep2d4copy8_446", 30)):
        controls = [(1, {"dy": 0, "head": 0})]
        for f in range(4, frames, 6):
            controls.append((f, {"dy": -6, "head": -4}))
            controls.append((min(frames, f + 3), {"dy": 0, "head": 3}))
        controls.append((frames, {"dy": 0, "head": 0}))
        controls = sorted({c[0]: c for c in controls}.values())
        s[cls] = kid_pose("pomsy", frames, controls, [(1, 5, "happy"), *talk_faces(6, frames - 4), (frames - 3,
                                                                                                     frames, "happy")])
    for cls, frames in (("Babystep2d4copy14_428", 20), ("Babystep2d4copy9_448", 16)):
        jump = [(1, {"dy": 0, "sy": 1.0}), (3, {"dy": 2, "sy": 0.92}), (6, {"dy": -18, "sy": 1.04}),
                (9, {"dy": 0, "sy": 0.94}), (11, {"dy": 0, "sy": 1.0}), (frames, {"dy": 0, "sy": 1.0})]
        s[cls] = kid_pose("pomsy", frames, jump, [(1, 5, "laugh"), *talk_faces(6, frames - 1, step=3, rest="laugh"),
                                                   (frames, frames, "happy")])
    s["ProfPomsyHand"] = symbol([
        layer("hand", still(frames=[1, 2], drawing="pomsyHand")),
        layer("band", still(frames=2, drawing="friendshipBand", y=-6, scale=0.7)),
    ], frames=2)
    shake = [(1, {"dx": 0}), (3, {"dx": -3, "head": -4}), (5, {"dx": 3, "head": 4}), (7, {"dx": -3, "head": -4}),
             (9, {"dx": 3, "head": 4}), (12, {"dx": 0, "head": 0})]
    s["Babysobbingcopy_455"] = kid_pose("pomsy", 12, shake, [(1, 12, "sad")], above=[
        layer("hand", span("hand", frames=[1, 12], symbol="ProfPomsyHand", x=29, y=-44, mouse_enabled=False))])
    s["ProfPomsyFigure"] = symbol(
        [layer("pose", still(frames=1, symbol="ProfPomsyNormal"), still(frames=2, symbol="ProfPomsyWatch"),
               still(frames=3, symbol="Babystep2d4copy13_427"), still(frames=4, symbol="Babystep2d4copy14_428"),
               still(frames=5, symbol="Babysobbingcopy_455"))],
        frames=5, labels={"normal": 1, "watch": 2, "matchAnim": 3, "diagAnim": 4, "sobbing": 5})

    # Wendo. His idle bob; "try again" with a shake of the head; "think it over" with his head on
    # one side and thinking dots; the naming line with a hop.
    s["ProfWendoNormal"] = kid_pose("wendo", 24, bob(24), [(1, 24, "happy")])
    s["wendonormalminigamecopy4_403"] = kid_pose(
        "wendo", 20, [(1, {"head": 0}), (4, {"head": -10}), (9, {"head": 10}), (14, {"head": -10}),
                      (18, {"head": 6}), (20, {"head": 0})],
        talk_faces(1, 20, step=3), above=[layer("again", still(frames=[1, 20], drawing="tryAgainArrow",
                                                              keys=last_key([key(1, x=58, y=-214, rotation=0),
                                                                             key(20, x=58, y=-214, rotation=350)])))])
    dots = [layer(f"dot{i}", still(frames=[1 + i * 4, 20], drawing="thinkDot", x=46 + i * 14, y=-214 - i * 14,
                                   scale=0.7 + i * 0.2)) for i in range(3)]
    s["ProfWendoThink"] = kid_pose("wendo", 20, [(1, {"head": 12, "dy": 0}), (10, {"head": 16, "dy": -2}),
                                                 (20, {"head": 12, "dy": 0})],
                                   [(1, 6, "talk"), (7, 12, "happy"), (13, 17, "talk"), (18, 20, "happy")],
                                   above=dots)
    hop = [(1, {"dy": 0, "sy": 1.0}), (3, {"dy": 2, "sy": 0.92}), (6, {"dy": -16, "sy": 1.04}),
           (9, {"dy": 0, "sy": 0.95}), (11, {"dy": 0, "sy": 1.0}), (19, {"dy": 0, "sy": 1.0})]
    s["wendonormalminigamecopy_404"] = kid_pose("wendo", 19, hop,
                                                [(1, 4, "laugh"), *talk_faces(5, 18, step=3, rest="laugh"),
                                                 (19, 19, "happy")])
    s["ProfWendoFigure"] = symbol(
        [layer("pose", still(frames=1, symbol="ProfWendoNormal"), still(frames=2, symbol="wendonormalminigamecopy4_403"),
               still(frames=3, symbol="ProfWendoThink"), still(frames=4, symbol="wendonormalminigamecopy_404"))],
        frames=4, labels={"normal": 1, "tryAnim": 2, "thinkAnim": 3, "diagAnim": 4})

    # The holders: pomsy -> innerPomsy -> innerPomsy (her figure), wendo -> inWendo -> innerWendo.
    s["ProfPomsyStand"] = symbol([layer("figure", span("innerPomsy", frames=1, symbol="ProfPomsyFigure"))])
    s["ProfWendoStand"] = symbol([layer("figure", span("innerWendo", frames=1, symbol="ProfWendoFigure", scale=0.95))])
    for holder, child, stand in (("ProfPomsyPop_Quillaby", "innerPomsy", "ProfPomsyStand"),
                                 ("ProfWendoPop_Quillaby", "inWendo", "ProfWendoStand")):
        s[holder] = symbol([layer("figure", span(child, frames=[1, 9], symbol=stand, keys=last_key([
            key(1, alpha=0.0, scale=0.2, tween="none"), key(2, alpha=1.0, scale=0.3, tween="out"),
            key(6, alpha=1.0, scale=1.12, tween="in"), key(9, scale=1.0)])))], frames=9)
    return s


def kid_drawings():
    skin = ("#ffdcbf", "#e4a77c")
    return {
        "pomsyWatch": drawing(rect(-36, -66, 14, 9, r=3, fill="#3a86ff", stroke="#1f56b8", width=1.5),
                              circle(-29, -62, 6, fill=WHITE, stroke="#1f56b8", width=2)),
        "watchBubble": drawing(
            circle(0, 0, 20, fill=WHITE, stroke="#3a86ff", width=3.5),
            path("M 0 0 L 0 -13 M 0 0 L 9 4", stroke=INK, width=3),
            circle(0, 0, 2.5, fill=INK),
            circle(16, 22, 4, fill=WHITE, stroke="#3a86ff", width=2),
            circle(22, 32, 2.5, fill=WHITE, stroke="#3a86ff", width=1.5),
        ),
        "pomsyHand": drawing(ellipse(0, 0, 8, 9, fill=skin[0], stroke=skin[1], width=2)),
        "tryAgainArrow": drawing(
            path("M -16 0 A 16 16 0 1 1 0 16", stroke="#3cc46b", width=6),
            polygon([(-24, -4), (-8, -4), (-16, 8)], fill="#3cc46b"),
        ),
        "thinkDot": drawing(circle(0, 0, 6, fill=WHITE, stroke="#6c757d", width=2)),
    }


# ------------------------------------------------------------------ captions


def caption_bubble(tail_left):
    tail = ([(-70, 38), (-96, 70), (-40, 40)] if tail_left else [(70, 38), (96, 70), (40, 40)])
    return drawing(
        rect(-116, -44, 232, 88, r=26, fill="#00000022"),
        polygon(tail, fill=WHITE, stroke=INK, width=3),
        rect(-118, -48, 236, 88, r=26, fill=WHITE, stroke=INK, width=3),
        polygon([(p[0], p[1] - 3) for p in tail], fill=WHITE),
    )


def caption_icons():
    return {
        "iconMatch": drawing(
            circle(0, 0, 26, fill="#ffd23f", stroke="#c99700", width=2.5),
            text("?", -20, -22, 40, 44, 36, INK),
        ),
        "iconChefHat": drawing(hats()["hatChef"]["items"], ),
        "iconPalette": drawing(
            path("M -26 4 Q -28 -24 2 -24 Q 30 -24 26 0 Q 22 10 12 6 Q 2 26 -16 20 Q -26 16 -26 4 Z",
                 fill="#e9c46a", stroke="#a8842c", width=2.5),
            circle(-14, -8, 5, fill="#ef476f"), circle(0, -14, 5, fill="#3a86ff"), circle(14, -8, 5, fill="#3cc46b"),
            circle(-12, 8, 4, fill="#ffd23f"),
        ),
        "iconDoctor": drawing(
            rect(-24, -24, 48, 48, r=10, fill=WHITE, stroke="#e63946", width=3),
            path("M 0 -14 L 0 14 M -14 0 L 14 0", stroke="#e63946", width=8),
        ),
        "iconTry": drawing(
            path("M -14 -2 A 16 16 0 1 1 2 16", stroke="#3cc46b", width=7),
            polygon([(-24, -6), (-6, -6), (-15, 8)], fill="#3cc46b"),
        ),
        "iconThink": drawing(
            ellipse(0, -4, 20, 20, fill="#ffd23f", stroke="#c99700", width=2.5),
            rect(-8, 14, 16, 10, r=2, fill="#adb5bd", stroke="#6c757d", width=1.5),
            path("M -6 -6 Q 0 4 6 -6", stroke="#c99700", width=2),
        ),
        "iconFarmer": drawing(
            path("M -4 -8 L 10 -8 L 3 26 Z", fill="#ff9f1c", stroke="#c96f00", width=2),
            path("M 3 -8 L -6 -24 M 3 -8 L 4 -26 M 3 -8 L 14 -22", stroke="#3cc46b", width=4),
        ),
        "iconFire": drawing(
            path("M -30 18 Q -30 -8 0 -8 Q 30 -8 30 18 Z", fill="#e63946", stroke="#780000", width=2.5),
            rect(-34, 14, 68, 8, r=3, fill="#c1121f", stroke="#780000", width=2),
            path("M -8 -4 L 8 -4 L 8 10 Q 0 16 -8 10 Z", fill="#ffd23f", stroke="#c99700", width=1.5),
        ),
    }


CAPTION_LINES = {
    "pomsy": [("fr_match", "Match the tools to the picture!", "iconMatch", 0.9),
              ("fr_chef", "A chef!", "iconChefHat", 0.45),
              ("fr_painter", "A painter!", "iconPalette", 0.9),
              ("fr_doctor", "A doctor!", "iconDoctor", 0.9)],
    "wendo": [("fr_try", "Try again!", "iconTry", 0.9),
              ("fr_think", "Just think it over!", "iconThink", 0.9),
              ("fr_farmer", "A farmer!", "iconFarmer", 0.9),
              ("fr_fire", "A firefighter!", "iconFire", 0.9)],
}


def caption_symbols():
    s = {}
    for who, lines in CAPTION_LINES.items():
        tail_left = who == "pomsy"
        n = len(lines)
        texts = []
        icons = []
        for i, (label, words, icon, icon_scale) in enumerate(lines):
            size = 20 if len(words) < 16 else 17
            texts.append(still(frames=i + 1, text_field={"text": words, "width": 150, "height": 60, "size": size,
                                                         "color": INK, "align": "center", "bold": True},
                               x=-58, y=-34 if len(words) >= 16 else -22))
            icon_y = -4 if icon != "iconChefHat" else 118
            icons.append(still(frames=i + 1, drawing=icon, x=-78, y=icon_y, scale=icon_scale))
        s[f"ProfCaptionLines{who.capitalize()}"] = symbol([
            layer("bubble", still(frames=[1, n], drawing=f"captionBubble{who.capitalize()}")),
            layer("disc", still(frames=[1, n], drawing="captionDisc", x=-78, y=-4)),
            layer("icon", *icons),
            layer("words", *texts),
        ], frames=n, labels={label: i + 1 for i, (label, *_) in enumerate(lines)})
        # Frame 1 closed, frame 2 open; played from frame 2 it shrinks away to frame 1.
        s[f"ProfCaption{who.capitalize()}_Quillaby"] = symbol([layer("line", span(
            "hint", frames=[1, 8], symbol=f"ProfCaptionLines{who.capitalize()}", mouse_enabled=False,
            keys=last_key([key(1, alpha=0.0, scale=0.3, tween="none"), key(2, alpha=1.0, scale=1.0, tween="none"),
                           key(3, alpha=1.0, scale=1.06, tween="in"), key(8, alpha=0.0, scale=0.2)])))], frames=8)
    return s


# ------------------------------------------------------------------ the tool panel


def panel_drawings():
    d = {
        "panelBoard": drawing(
            rect(-178, -58, 356, 124, r=30, fill="#00000030"),
            rect(-180, -62, 360, 124, r=30, fill="#8d5524", stroke="#5e3a1f", width=4),
            rect(-168, -50, 336, 100, r=22, fill="#c68642"),
            *[circle(dx, 0, 50, fill=WHITE, stroke="#ffd23f", width=5) for dx in SLOT_DX],
        ),
        "wrongMark": drawing(
            circle(0, 0, 50, fill="#ef476f55", stroke="#d00000", width=6),
            path("M -26 -26 L 26 26 M 26 -26 L -26 26", stroke="#d00000", width=10),
        ),
        "hitSlot": drawing(rect(-52, -54, 104, 108, fill=HIDE)),
        # Over the costume friend and what he works with: the tool is dropped anywhere on it.
        "hitChar": drawing(rect(0, 0, 300, 262, fill=HIDE)),
        "blocker": drawing(rect(0, 0, 800, 480, fill=HIDE)),
    }
    return d


def panel_symbols():
    s = {}
    for tool, drawing_name in TOOL_ICONS.items():
        s[icon_symbol_name(tool)] = symbol([layer("tool", still(frames=1, drawing=drawing_name))])
    # The stethoscope's drag image holds a child of the same name.
    s["Dstethocfxc_472"] = symbol([layer("tool", span("Dstetho", frames=1, symbol=icon_symbol_name("stetho")))])
    s["ProfWrongMark"] = symbol([layer("mark", still(frames=2, drawing="wrongMark"))], frames=2)

    # opt: frame n shows the tools of turn n; mcRight is the right one, which goes on the pointer.
    right = []
    wrong_tools = []
    for n, (tool, slot, others) in enumerate(TURNS, start=1):
        right.append(span("mcRight", frames=n, symbol=icon_symbol_name(tool), x=SLOT_DX[slot - 1],
                          mouse_enabled=False))
        free = [i for i in range(3) if i != slot - 1]
        for i, other in zip(free, others):
            wrong_tools.append((i, n, other))
    layers = [layer("board", still(frames=[1, 5], drawing="panelBoard"))]
    for i in range(3):
        spans = [still(frames=n, drawing=other, x=SLOT_DX[i]) for (j, n, other) in wrong_tools if j == i]
        layers.append(layer(f"tools{i + 1}", *spans))
    layers.append(layer("right", *right))
    for i in range(3):
        layers.append(layer(f"wrong{i + 1}", span(f"wrong{i + 1}", frames=[1, 5], symbol="ProfWrongMark",
                                                  x=SLOT_DX[i], mouse_enabled=False)))
    s["ProfToolSets_Quillaby"] = symbol(layers, frames=5)

    # The panel: comes in from the top on frames 1 to 4, leaves on 5 to 10.
    s["toolsicon_457"] = symbol([layer("opt", span("opt", frames=[1, 10], symbol="ProfToolSets_Quillaby", keys=last_key([
        key(1, y=-210, tween="out"), key(3, y=PANEL_Y + 8, tween="in"), key(4, y=PANEL_Y, tween="none"),
        key(5, y=PANEL_Y, tween="in"), key(10, y=-210)])))], frames=10)
    return s


# ------------------------------------------------------------------ the stage and the HUD


def stage_drawings():
    return {
        "profBackdrop": drawing(
            rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#bde0fe"), (0.62, "#fff1c1"), (1, "#ffd6a5"))),
            # Bunting across the top of the stage.
            path("M 0 52 Q 200 86 400 56 Q 600 86 800 52", stroke="#6c757d", width=2),
            *[polygon([(x - 12, 60 + 14 * math.sin(x / 130)), (x + 12, 60 + 14 * math.sin(x / 130)),
                       (x, 84 + 14 * math.sin(x / 130))], fill=c)
              for x, c in zip(range(20, 800, 48), ["#ef476f", "#ffd23f", "#3cc46b", "#3a86ff", "#9b5de5"] * 4)],
            # The stage floor.
            rect(0, 380, 800, 100, fill=linear(0, 380, 0, 480, (0, "#d4a373"), (1, "#a56c3e"))),
            path("M 0 380 L 800 380", stroke="#8a5a2b", width=4),
            *[path(f"M {x} 384 L {x - 40} 480", stroke="#b7834f", width=2) for x in range(60, 900, 110)],
            # The curtains at both sides.
            path("M 0 0 L 62 0 Q 40 140 58 300 Q 30 380 0 400 Z", fill="#c1121f", stroke="#780000", width=3),
            path("M 800 0 L 738 0 Q 760 140 742 300 Q 770 380 800 400 Z", fill="#c1121f", stroke="#780000", width=3),
            path("M 20 0 Q 14 150 28 330 M 780 0 Q 786 150 772 330", stroke="#e63946", width=4),
            rect(0, 0, 800, 24, fill="#9d0208"),
            *[path(f"M {x} 24 Q {x + 25} 44 {x + 50} 24", fill="#c1121f", stroke="#780000", width=2)
              for x in range(0, 800, 50)],
        ),
    }


def stage_symbols():
    s = {}
    s["ProfBar_Quillaby"] = hud.bar_symbol()
    s["ProfNoHint"] = symbol([], frames=1)
    # The hit areas are clips around an invisible drawing, so that a tap names them (a drawing
    # alone takes no taps of its own).
    s["ProfHitSlot"] = symbol([layer("area", span(frames=1, drawing="hitSlot"))])
    s["ProfHitChar"] = symbol([layer("area", span(frames=1, drawing="hitChar"))])
    s["ProfBlocker"] = symbol([layer("area", span(frames=1, drawing="blocker"))])
    return s


def scene_symbol():
    all5 = [1, 5]
    cx, cy = CHAR_AT
    px, py = POMSY_AT
    wx, wy = WENDO_AT
    tools = {"Dspatula": "spatula", "Dspead": "spade", "Dbrush": "brush", "Dpipe": "hose"}
    layers = [
        layer("backdrop", still(frames=all5, drawing="profBackdrop")),
        layer("character", span("charMc", frames=all5, symbol="CostumeStage_Quillaby", x=cx, y=cy,
                                mouse_enabled=False, mouse_children=False)),
        layer("panel", span("optMc", frames=all5, symbol="toolsicon_457", x=PANEL_X, y=0, mouse_enabled=False,
                            mouse_children=False)),
        layer("hitChar", span("hitChar", frames=all5, symbol="ProfHitChar", x=cx - 70, y=cy - 262,
                              mouse_children=False)),
        *[layer(f"hit{i + 1}", span(f"hit{i + 1}", frames=all5, symbol="ProfHitSlot", x=PANEL_X + dx, y=PANEL_Y,
                                    mouse_children=False))
          for i, dx in enumerate(SLOT_DX)],
        layer("pomsy", span("pomsy", frames=all5, symbol="ProfPomsyPop_Quillaby", x=px, y=py)),
        layer("wendo", span("wendo", frames=all5, symbol="ProfWendoPop_Quillaby", x=wx, y=wy)),
        layer("txtMc", span("txtMc", frames=all5, symbol="ProfCaptionPomsy_Quillaby", x=POMSY_CAPTION_AT[0],
                            y=POMSY_CAPTION_AT[1], mouse_enabled=False, mouse_children=False)),
        layer("txtMc1", span("txtMc1", frames=all5, symbol="ProfCaptionWendo_Quillaby", x=WENDO_CAPTION_AT[0],
                             y=WENDO_CAPTION_AT[1], mouse_enabled=False, mouse_children=False)),
        # The top bar, laid out as in every scene.
        *hud.top_bar_layers(all5, "ProfBar_Quillaby", "00:00"),
        # While a tool is held, this takes every tap that is not on the pause button.
        layer("soundPannel", span("soundPannel", frames=all5, symbol="ProfBlocker", mouse_enabled=False,
                                  mouse_children=False)),
        hud.pause_layer(all5),
        *[layer(name, span(name, frames=all5, symbol=icon_symbol_name(tool), x=-300, y=240, mouse_enabled=False,
                           mouse_children=False)) for name, tool in tools.items()],
        layer("Dstetho", span("Dstetho", frames=all5, symbol="Dstethocfxc_472", x=-300, y=240)),
        # The hint hand over what is carried.
        layer("hand1", span("hand1", frames=all5, symbol="ProfNoHint", mouse_enabled=False)),
        hud.cursor_layer(all5),
    ]
    return symbol(layers, frames=5, labels={"fr_2": 2, "fr_3": 3, "fr_4": 4})


def build():
    drawings = {}
    drawings.update(tool_drawings())
    drawings.update(prop_drawings())
    drawings.update(hats())
    drawings.update(costume_arm_drawings())
    drawings["costumeHead"] = costume_head()
    drawings["costumeNose"] = costume_nose()
    for outfit in OUTFITS:
        drawings["costume" + outfit.capitalize()] = costume_body(outfit)
    drawings.update(kid_drawings())
    drawings.update(caption_icons())
    drawings["captionDisc"] = drawing(circle(0, 0, 32, fill="#d7ecff", stroke="#8ecae6", width=2))
    drawings["captionBubblePomsy"] = caption_bubble(True)
    drawings["captionBubbleWendo"] = caption_bubble(False)
    drawings.update(panel_drawings())
    drawings.update(stage_drawings())

    symbols = {}
    symbols.update(costume_symbols())
    symbols.update(kid_symbols())
    symbols.update(caption_symbols())
    symbols.update(panel_symbols())
    symbols.update(stage_symbols())
    symbols["Step2_Quillaby"] = scene_symbol()
    return drawings, symbols


def files():
    return {"levels/level1/professions.json": build()}


if __name__ == "__main__":
    write_files(files())

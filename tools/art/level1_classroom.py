"""The classroom of Level 1: assets/levels/level1/classroom.json.

The room (wall, board, window, door, the teacher's desk and four pupils' tables), the six
characters' pose sets, the need bubbles with their hint pictures, the hint hand, the custom
cursor, the progress bar, the drag images, the papers, the bell and the interface places of the
scene `Step1_Quillaby`.

The characters move on the shared rig (tools/art/rig.py): each pose here is a few keyframed
parameters of a figure (a bob, a lean, a head tilt, arm angles), and the rig turns it into a
symbol of keyed spans of the figure's torso, arms, head and face, the drawings of
assets/game/characters.json. This file holds what is the classroom's own: where everyone stands,
the figures' poses for its story, the room and its props.

Run: python3 tools/art/level1_classroom.py (or tools/art/generate.py for every art file)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import hud  # noqa: E402
import rig  # noqa: E402
from rig import RIGS, Extra, Pose, clap_angle, compose, confetti, faces_around, intro_pose, ok_pose, pose_symbol  # noqa: E402
from rig import apply, breathe, talk, tf, wave_keys, with_blink  # noqa: E402
from artlib import (circle, drawing, ellipse, fmt, layer, linear, path, polygon, radial, rect, span,  # noqa: E402
                    star_points, symbol, text, write_files)

INK = ch.INK
WHITE = "#ffffff"

# ------------------------------------------------------------------ where everyone stands

# Feet position on the stage and the scale of each placement.
PLACE = {
    "teacher": (210, 446, 0.78),
    "front": (305, 441, 0.75),  # the front of the class: pomsy2 and wendo2
    "pomsy1": (450, 456, 0.76),  # the baby of the class, a little nearer than the others
    "wendo1": (552, 456, 0.72),
    "dalla": (712, 456, 0.72),
    # The back row stands behind its tables, the table tops at their waists.
    "ruffo": (512, 340, 0.56),
    "oriko": (722, 340, 0.56),
}

# The tables: (left, top of the table top, width, depth of the top, height of the front).
TABLES = {
    1: (398, 428, 206, 18, 38),  # Pomsy's, which she shares with Wendo
    2: (459, 298, 106, 14, 28),  # Ruffo's
    3: (669, 298, 106, 14, 28),  # Oriko's
    4: (650, 428, 122, 18, 38),  # Dalla's
}
# Where each table's paper lies.
PAPER_AT = {1: (452, 437), 2: (512, 305), 3: (722, 305), 4: (712, 437)}

TEACHER_DESK = (16, 346, 150, 20, 78)
STACK_AT = (92, 352)  # the teacher's paper stack on her desk
WEIGHT_AT = (STACK_AT[0] - 2, STACK_AT[1] - 11)  # the paperweight, on top of the tidy stack

# ------------------------------------------------------------------ the classroom's poses


def poses_for(key, look_dirs, extra_poses):
    """The everyday poses of the rig, the looks at the classmates, and the figure's own poses."""
    p = rig.everyday_poses(key, look_dirs)
    p.update(extra_poses)
    return p


def look_dir(me, target):
    return 1 if PLACE[target][0] > PLACE[me][0] else -1


def pomsy_poses():
    key = "pomsy"
    reach = RIGS[key]["reach"]
    looks = {"lookLirra": look_dir("pomsy1", "ruffo"), "lookOriko": look_dir("pomsy1", "oriko"),
             "lookMam": look_dir("pomsy1", "teacher"), "lookPomsy": 1}
    clap = clap_angle(key)
    extra = {
        "introAnim": intro_pose(40, 7, 36),
        "okAnim": ok_pose(key, 13),
        "okAnim1": Pose(13, [(1, dict(armL=10, armR=10)), (4, dict(armL=150, armR=150, bob=-10)), (7, dict(bob=0)),
                             (10, dict(bob=-10)), (13, dict(bob=0, armL=150, armR=150))],
                        [(1, 1, "faceHappy"), (2, 9, "faceTalk"), (10, 13, "faceLaugh")]),
        # Boo! She jumps up with her arms high and waits there for the photo (frame 7).
        "booAnim": Pose(15, [(1, dict(bob=6, armL=20, armR=20)), (4, dict(bob=6, armL=40, armR=40)),
                             (6, dict(bob=-16, armL=150, armR=150)), (7, dict(bob=-12, armL=145, armR=145)),
                             (11, dict(bob=0, armL=60, armR=60)), (15, dict(bob=0, armL=10, armR=10))],
                        [(1, 4, "faceHappy"), (5, 10, "faceSurprise"), (11, 15, "faceLaugh")]),
        # "I have finished!": her paper held up high.
        "finishDiag": Pose(20, [(1, dict(armR=10)), (4, dict(armR=140)), (8, dict(armR=128)), (12, dict(armR=145)),
                                (16, dict(armR=128)), (20, dict(armR=140))],
                           faces_around(20, talk(2, 19)),
                           [Extra("l1PaperHeld", 3, 20, "armR", [(3, 0, reach + 4, 0.75, 1)], upright=True)]),
        # Thinking: a hand at her chin, eyes up, thought dots coming one by one.
        "thinkAnim": Pose(16, [(1, dict(armR=-118, tilt=8, bob=0)), (8, dict(tilt=11, bob=-1.5)),
                               (16, dict(tilt=8, bob=0))],
                          [(1, 16, "faceLookUp")],
                          [Extra("l1ThinkDot", 3, 16, "head", [(3, -50, -166, 1.0, 1), (16, -50, -166, 1.2, 1)]),
                           Extra("l1ThinkDot", 7, 16, "head", [(7, -70, -192, 1.5, 1), (16, -70, -192, 1.7, 1)]),
                           Extra("l1ThinkDot", 11, 16, "head", [(11, -98, -226, 2.1, 1), (16, -98, -226, 2.4, 1)])]),
        # A party! Arms up, bouncing, confetti.
        "partyDiag": Pose(24, [(1, dict(armL=20, armR=20)), (4, dict(armL=150, armR=150, bob=-6)),
                               (8, dict(armL=130, armR=165, bob=0)), (12, dict(armL=165, armR=130, bob=-6)),
                               (16, dict(armL=130, armR=165, bob=0)), (20, dict(armL=165, armR=130, bob=-6)),
                               (24, dict(armL=150, armR=150, bob=0))],
                          faces_around(24, talk(5, 23, speak="faceLaugh", rest="faceTalk")),
                          confetti(24, -230, 70)),
        # High five with Wendo, who stands to her right: hands meet on frame 6.
        "highfiveAnim": Pose(30, [(1, dict(armR=10, lean=0)), (5, dict(armR=140, lean=10)), (14, dict(armR=140, lean=10)),
                                  (20, dict(armR=20, lean=0)), (30, dict(armR=10))],
                             [(1, 5, "faceHappy"), (6, 30, "faceLaugh")],
                             [Extra("l1HighFiveStar", 6, 14, "handR", [(6, 8, 6, 1.0, 1), (10, 8, 6, 2.2, 1), (14, 8, 6, 2.6, 0)], upright=True)]),
        # At the front: "Surprise!" with her arms wide open.
        "surpriseDiag": Pose(26, [(1, dict(armL=10, armR=10)), (4, dict(armL=115, armR=115, bob=-4)),
                                  (10, dict(armL=100, armR=100, bob=0)), (16, dict(armL=118, armR=118, bob=-4)),
                                  (22, dict(armL=100, armR=100, bob=0)), (26, dict(armL=110, armR=110))],
                             faces_around(26, talk(3, 25, speak="faceTalk", rest="faceLaugh"))),
        "endLaugh": Pose(12, [(1, dict(bob=0, armL=150, armR=150)), (4, dict(bob=-14, armL=168, armR=168)),
                              (7, dict(bob=0, armL=150, armR=150)), (10, dict(bob=-14, armL=168, armR=168)),
                              (12, dict(bob=0, armL=150, armR=150))],
                         [(1, 12, "faceLaugh")], confetti(12, -220, 80)),
        # Carried: arms up, swinging happily.
        "drag": Pose(20, [(1, dict(bob=88, lean=-8, armL=155, armR=155)), (10, dict(lean=8)), (20, dict(lean=-8))],
                     [(1, 20, "faceLaugh")]),
    }
    del clap
    return poses_for(key, looks, extra)


def wendo_poses():
    key = "wendo"
    looks = {"lookPomsy": look_dir("wendo1", "pomsy1"), "lookLirra": look_dir("wendo1", "ruffo"),
             "lookOriko": look_dir("wendo1", "oriko")}
    extra = {
        # At the front: "Hello, I am Wendo!", waving.
        "talkAnim": Pose(17, wave_keys(17, "R", first_up=4, down_from=15, lean=-3), faces_around(17, talk(2, 16))),
        # High five with Pomsy, who stands to his left.
        "highfiveAnim": Pose(30, [(1, dict(armL=10, lean=0)), (6, dict(armL=140, lean=-10)), (14, dict(armL=140, lean=-10)),
                                  (20, dict(armL=20, lean=0)), (30, dict(armL=10))],
                             [(1, 6, "faceHappy")] + talk(7, 20, speak="faceTalk", rest="faceLaugh") + [(21, 30, "faceLaugh")]),
        # Off he goes to get ready for the surprise: a wave and a quick step to the left.
        "goAnim": Pose(3, [(1, dict(dx=0, armL=120)), (3, dict(dx=-70, armL=150, lean=-6))], [(1, 3, "faceLaugh")]),
        "booAnim": Pose(16, [(1, dict(bob=0, armL=140, armR=140)), (5, dict(bob=-12, armL=152, armR=152)),
                             (9, dict(bob=0, armL=138, armR=138)), (13, dict(bob=-12, armL=152, armR=152)),
                             (16, dict(bob=0, armL=140, armR=140))],
                        [(1, 16, "faceSurprise")]),
        "drag": Pose(20, [(1, dict(bob=100, lean=-8, armL=155, armR=155)), (10, dict(lean=8)), (20, dict(lean=-8))],
                     [(1, 20, "faceLaugh")]),
    }
    return poses_for(key, looks, extra)


def friend_poses(key, place, intro):
    n, talk_from, talk_to = intro
    targets = {"lookPomsy": "pomsy1", "lookLirra": "ruffo", "lookOriko": "oriko", "lookDalla": "dalla"}
    looks = {label: look_dir(place, t) for label, t in targets.items() if t != place}
    extra = {"introAnim": intro_pose(n, talk_from, talk_to)}
    return poses_for(key, looks, extra)


def teacher_poses():
    key = "teacher"
    reach = RIGS[key]["reach"]
    clap = clap_angle(key)
    hold = clap * 0.78  # arms in, the hands at the stack's sides
    stack = ("L1HeldStack", 0, RIGS[key]["pivots"]["R"][1] + math.cos(math.radians(hold)) * reach - 4)
    p = {
        "normal": Pose(40, breathe(40), with_blink(40)),
        "normal1": Pose(40, breathe(40, arms=-clap), with_blink(40, blink_at=20)),
        # Impatient: arms folded in, a tapping foot and a worried face.
        "tense": Pose(16, [(1, dict(armL=-clap * 1.05, armR=-clap * 1.05, bob=0)), (4, dict(bob=-3)), (8, dict(bob=0)),
                           (12, dict(bob=-3)), (16, dict(bob=0))],
                      [(1, 16, "faceTense")]),
        # In through the door on the left.
        "comeAnim": Pose(3, [(1, dict(dx=-120)), (2, dict(dx=-50)), (3, dict(dx=0))], [(1, 3, "faceHappy")]),
        # She looks at the class and waves hello.
        "lookKids": Pose(13, [(1, dict(tilt=0, armR=10)), (4, dict(tilt=8, armR=130)), (7, dict(armR=150)),
                              (10, dict(armR=125)), (13, dict(armR=140, tilt=8))],
                         [(1, 3, "faceHappy"), (4, 13, "faceLookR")]),
        # "This is Wendo, our new friend": a hand towards the front of the class.
        "newDiag": Pose(23, [(1, dict(armR=10)), (5, dict(armR=62)), (12, dict(armR=75)), (18, dict(armR=62)),
                             (23, dict(armR=70))],
                        faces_around(23, talk(4, 22))),
        # "Now tell us your names": both arms open to the class.
        "intraDiag": Pose(20, [(1, dict(armL=10, armR=10)), (5, dict(armL=55, armR=55)), (12, dict(armL=65, armR=65)),
                               (20, dict(armL=55, armR=55))],
                          faces_around(20, talk(3, 19))),
        # "Today we work": pointing up at the board.
        "workDiag": Pose(23, [(1, dict(armR=10)), (5, dict(armR=140, tilt=6)), (14, dict(armR=148)),
                              (23, dict(armR=140, tilt=6))],
                         faces_around(23, talk(2, 22))),
        # "Pomsy, will you help me?": a hand towards the class.
        "helpDiag": Pose(23, [(1, dict(armR=10)), (5, dict(armR=85, tilt=6)), (14, dict(armR=95)),
                              (23, dict(armR=85))],
                         faces_around(23, talk(2, 22))),
        # "Very good!": both thumbs up.
        "goodDiag": Pose(16, [(1, dict(armL=10, armR=10)), (4, dict(armL=120, armR=120, bob=-3)), (10, dict(bob=0)),
                              (16, dict(armL=120, armR=120))],
                         faces_around(16, talk(4, 15, speak="faceTalk", rest="faceLaugh"), after="faceLaugh"),
                         [Extra("thumbUp", 4, 16, "armR", [(4, 0, reach + 8, 1.2, 1)], upright=True),
                          Extra("thumbUpL", 4, 16, "armL", [(4, 0, reach + 8, 1.2, 1)], upright=True)]),
        "goAnim": Pose(3, [(1, dict(dx=0, armL=100)), (2, dict(dx=-50)), (3, dict(dx=-120))], [(1, 3, "faceHappy")]),
        # Holding the papers she has collected.
        "normal2": Pose(40, breathe(40, arms=-hold), with_blink(40), stack=stack),
        "tense2": Pose(16, [(1, dict(armL=-hold, armR=-hold, dx=-2)), (5, dict(dx=2)), (9, dict(dx=-2)),
                            (13, dict(dx=2)), (16, dict(dx=0))],
                       [(1, 16, "faceTense")], stack=stack),
    }
    return p


# ------------------------------------------------------------------ pose sets (the placed clips)

# The labels of each figure's pose set, in frame order; the frame of a label shows its pose clip
# (named inner<Name>) and the tap area. "blank" is the last frame, empty.
POMSY_LABELS = ["normal", "watch", "tense", "sobbing", "clap", "introAnim", "lookLirra", "lookOriko", "lookPomsy",
                "okAnim", "okAnim1", "lookMam", "booAnim", "finishDiag", "laugh", "thinkAnim", "partyDiag",
                "highfiveAnim", "surpriseDiag", "endLaugh", "blank"]
WENDO_LABELS = ["normal", "watch", "tense", "sobbing", "clap", "lookPomsy", "lookLirra", "lookOriko", "okAnim",
                "booAnim", "laugh", "highfiveAnim", "talkAnim", "goAnim", "blank"]
RUFFO_LABELS = ["normal", "watch", "tense", "sobbing", "clap", "introAnim", "lookPomsy", "lookOriko", "lookDalla",
                "okAnim", "yehAnim", "laugh", "blank"]
ORIKO_LABELS = ["normal", "watch", "tense", "sobbing", "clap", "introAnim", "lookPomsy", "lookLirra", "lookDalla",
                "okAnim", "yehAnim", "laugh", "blank"]
DALLA_LABELS = ["normal", "watch", "tense", "sobbing", "clap", "introAnim", "lookPomsy", "lookLirra", "lookOriko",
                "okAnim", "yehAnim", "laugh", "blank"]
TEACHER_LABELS = ["normal", "blank", "comeAnim", "lookKids", "normal1", "newDiag", "intraDiag", "workDiag",
                  "helpDiag", "goodDiag", "normal2", "tense", "tense2", "goAnim"]

# The pose clips that carry frame actions have the class names the game's code registers.
CLASS_OF = {
    ("pomsy", "introAnim"): "Babystnd3_4step_1d1_213",
    ("pomsy", "okAnim"): "Babystnd3_4step_1d2copy2_226",
    ("pomsy", "okAnim1"): "Babystnd3_4step_1d2copy_227",
    ("pomsy", "booAnim"): "Babystnd3_4step_boom_229",
    ("pomsy", "finishDiag"): "Babystnd3_4step_1d4_228",
    ("pomsy", "thinkAnim"): "Babystnd3_4step1d3_230",
    ("pomsy", "partyDiag"): "Babystnd3_4step1d4_234",
    ("pomsy", "highfiveAnim"): "Babystnd3_4step_hifive_235",
    ("pomsy", "surpriseDiag"): "Babystnd3_4step_1d3_307",
    ("pomsy", "drag"): "Babystnd3_4normal1drag_365",
    ("wendo", "talkAnim"): "wendodiloofddf_295",
    ("wendo", "highfiveAnim"): "wendohifive_260",
    ("wendo", "goAnim"): "wendo_going_out_304",
    ("ruffo", "introAnim"): "Mc_Ulbrostep_1d1_92",
    ("oriko", "introAnim"): "Japni_step1_d1_173",
    ("dalla", "introAnim"): "teffastep_1d1_123",
    ("oriko", "okAnim"): "Japni_step1_d2_180",
    ("oriko", "yehAnim"): "Japni_yeah_181",
    ("teacher", "comeAnim"): "teacher_coming_in_282",
    ("teacher", "lookKids"): "Tchr_Stndlookatkids_283",
    ("teacher", "newDiag"): "Tchr_Stndstep1_d1_286",
    ("teacher", "intraDiag"): "Tchr_Stndstep1_d2_287",
    ("teacher", "workDiag"): "Tchr_Stndstep1_d3_288",
    ("teacher", "helpDiag"): "Tchr_Stndstep1_d3copy_289",
    ("teacher", "goodDiag"): "Tchr_Stndstep1_d4_290",
    ("teacher", "goAnim"): "teacher_going_out_291",
    ("teacher", "normal2"): "Tchr_Stnddovrin_275",
    ("teacher", "tense2"): "L1TeacherTenseHolding",
}

HOLDER_OF = {
    "pomsy": "PomsyInClass_Quillaby",
    "wendo": "WendoInClass_Quillaby",
    "ruffo": "RuffoInClass_Quillaby",
    "oriko": "OrikoInClass_Quillaby",
    "dalla": "DallaInClass_Quillaby",
    "teacher": "Mc_teacherstandingstep1_261",
}

# Each child's tap area in its own figure's coordinates, over the part that shows above the table.
HITS = {
    "pomsy": ("hHit", (-46, -182, 92, 145)),
    "wendo": ("kHit", (-50, -206, 100, 167)),
    "ruffo": ("jHit", (-50, -212, 100, 141)),  # the back row down to its table tops
    "oriko": ("aHit", (-54, -206, 108, 135)),
    "dalla": ("mHit", (-76, -200, 152, 161)),
}


def pose_name(key, label):
    return CLASS_OF.get((key, label), f"L1{key.capitalize()}{label[0].upper()}{label[1:]}")


def pose_set(key, labels):
    """The placed clip of one figure: one frame per label, each showing that label's pose clip
    (named inner<Name>) and the tap area."""
    return rig.pose_set(labels, lambda label: pose_name(key, label), f"inner{key.capitalize()}", HITS.get(key))


# ------------------------------------------------------------------ small pictures


def paper_sheet(w=44, h=32, star=True):
    items = [
        rect(-w / 2 + 2, -h / 2 + 3, w, h, r=3, fill="#00000022"),
        rect(-w / 2, -h / 2, w, h, r=3, fill=WHITE, stroke="#8d99ae", width=1.5),
        path(f"M {fmt(-w / 2 + 6)} {fmt(-h / 2 + 8)} L {fmt(w / 2 - 16)} {fmt(-h / 2 + 8)}", stroke="#3a86ff", width=2),
        path(f"M {fmt(-w / 2 + 6)} {fmt(-h / 2 + 15)} L {fmt(w / 2 - 6)} {fmt(-h / 2 + 15)}", stroke="#c9d6df", width=2),
        path(f"M {fmt(-w / 2 + 6)} {fmt(-h / 2 + 22)} L {fmt(w / 2 - 12)} {fmt(-h / 2 + 22)}", stroke="#c9d6df", width=2),
    ]
    if star:
        items.append(polygon(star_points(w / 2 - 8, -h / 2 + 8, 5, 2.2), fill="#ffd23f", stroke="#d99a00", width=1))
    return items


def flat_paper(x, y, w=36, h=14, rot_skew=4):
    """A paper lying on a table, seen a little from above."""
    return [
        path(f"M {fmt(x - w / 2)} {fmt(y + h / 2)} L {fmt(x - w / 2 + rot_skew)} {fmt(y - h / 2)} "
             f"L {fmt(x + w / 2 + rot_skew)} {fmt(y - h / 2)} L {fmt(x + w / 2)} {fmt(y + h / 2)} Z",
             fill=WHITE, stroke="#8d99ae", width=1.2),
        path(f"M {fmt(x - w / 2 + 6)} {fmt(y - 1)} L {fmt(x + w / 2 - 6)} {fmt(y - 1)}", stroke="#3a86ff", width=1.6),
        path(f"M {fmt(x - w / 2 + 5)} {fmt(y + 3)} L {fmt(x + w / 2 - 10)} {fmt(y + 3)}", stroke="#c9d6df", width=1.6),
    ]


def stack_drawing(count, messy=False):
    """The teacher's papers: `count` sheets in a pile, drawn about (0, 0) at the pile's foot."""
    items = []
    for i in range(count):
        dy = -i * 3.2
        dx = ((i * 7) % 5 - 2) * (3 if messy else 0.6)
        skew = (i % 2) * 2 - 1 if messy else 0
        items.append(path(f"M {fmt(-26 + dx)} {fmt(dy + 4)} L {fmt(-20 + dx + skew * 4)} {fmt(dy - 8)} "
                          f"L {fmt(26 + dx + skew * 4)} {fmt(dy - 8)} L {fmt(20 + dx)} {fmt(dy + 4)} Z",
                          fill=WHITE, stroke="#8d99ae", width=1.3))
    if count:
        top = -(count - 1) * 3.2
        items.append(path(f"M -14 {fmt(top - 3)} L 14 {fmt(top - 3)}", stroke="#3a86ff", width=1.6))
        items.append(path(f"M -16 {fmt(top + 0.5)} L 10 {fmt(top + 0.5)}", stroke="#c9d6df", width=1.6))
    return drawing(items)


def arrow(length=44, fill="#ff9f1c"):
    """A fat arrow pointing right, its tip at (length/2, 0)."""
    h = length / 2
    return path(f"M {fmt(-h)} -6 L {fmt(h - 14)} -6 L {fmt(h - 14)} -14 L {fmt(h)} 0 L {fmt(h - 14)} 14 "
                f"L {fmt(h - 14)} 6 L {fmt(-h)} 6 Z", fill=fill, stroke=INK, width=2)


def small_desk():
    return [
        rect(-26, -6, 52, 9, r=2, fill="#c98a4b", stroke="#7a4a21", width=2),
        rect(-22, 3, 6, 20, fill="#a8703a", stroke="#7a4a21", width=1.5),
        rect(16, 3, 6, 20, fill="#a8703a", stroke="#7a4a21", width=1.5),
    ]


def door_icon():
    return [
        rect(-20, -30, 40, 60, r=3, fill="#b86b3c", stroke="#5e3219", width=2.5),
        rect(-14, -24, 28, 22, r=2, fill="#d88c58", stroke="#5e3219", width=1.5),
        circle(12, 4, 3, fill="#ffd23f", stroke="#8a6d00", width=1),
    ]


def front_spot():
    """The star rug at the front of the class."""
    return [
        ellipse(0, 0, 48, 14, fill="#ff7fb0", stroke="#c93a72", width=2.5),
        ellipse(0, 0, 38, 10, stroke="#ffffff", width=2),
        polygon([(x, y * 0.3) for x, y in star_points(0, 0, 22, 9)], fill="#ffd23f", stroke="#d99a00", width=1.5),
    ]


def paperweight():
    """The paperweight: a glass dome with a flower inside, standing at (0, 0) on its flat base."""
    return [
        ellipse(0, 0, 17, 3.5, fill="#00000030"),
        path("M -15 -1 Q -16 -21 0 -22 Q 16 -21 15 -1 Z",
             fill=radial(-4, -14, 20, (0, "#ffffff"), (0.5, "#c9ecff"), (1, "#6fb8ef")), stroke="#2b6fa8", width=2),
        circle(-4, -9, 3.2, fill="#ff4d6d"), circle(4, -9, 3.2, fill="#ff4d6d"),
        circle(0, -13, 3.2, fill="#ff4d6d"), circle(0, -5, 3.2, fill="#ff4d6d"),
        circle(0, -9, 2.6, fill="#ffd23f"),
        path("M -9 -8 Q -9 -16 -3 -18", stroke="#ffffff", width=2.5),
        rect(-16, -3, 32, 4, r=2, fill="#2b6fa8"),
    ]


# ------------------------------------------------------------------ the drawings


def small_drawings():
    d = {
        "l1ThinkDot": drawing(circle(0, 0, 6, fill=WHITE, stroke=INK, width=2)),
        "l1HighFiveStar": drawing(polygon(star_points(0, 0, 16, 7), fill="#ffd23f", stroke="#e07a00", width=2)),
        "l1PaperHeld": drawing(paper_sheet(40, 30)),
        "l1HitRect": drawing(rect(-50, -50, 100, 100, fill="#0000")),
        "l1Blocker": drawing(rect(0, 0, 800, 480, fill="#0000")),
        "l1PaperOnTable": drawing(flat_paper(0, 0)),
        "l1PaperDrag": drawing(paper_sheet(56, 42)),
        "l1Paperweight": drawing(paperweight()),
        "l1PaperweightShine": drawing(paperweight(), path("M 12 -22 L 15 -28 M 18 -16 L 25 -18", stroke="#ffd23f",
                                                          width=2.5)),
        "l1Arrow": drawing(arrow()),
        "l1ArrowGreen": drawing(arrow(fill="#3cc46b")),
        "l1Desk": drawing(small_desk()),
        "l1Door": drawing(door_icon()),
        "l1Spot": drawing(front_spot()),
        "l1TapRings": drawing(path("M -12 -10 Q -16 0 -12 10", stroke="#ff4d6d", width=3),
                              path("M -20 -16 Q -27 0 -20 16", stroke="#ff4d6d", width=3)),
        "l1BubbleSmall": drawing(circle(0, 0, 5, fill=WHITE, stroke=INK, width=2)),
    }
    for n in range(1, 5):
        d[f"l1Stack{n}"] = stack_drawing(n)
    d["l1StackMessy"] = stack_drawing(4, messy=True)
    # The stack the teacher holds in her arms (in her figure's coordinates, larger).
    for n in range(1, 5):
        items = []
        for i in range(n):
            y = -i * 9 - 6
            items.append(rect(-36 + (i % 2) * 3, y, 72, 12, r=2, fill=WHITE, stroke="#6c7a8f", width=2))
            items.append(path(f"M {-28 + (i % 2) * 3} {fmt(y + 6)} L {18 + (i % 2) * 3} {fmt(y + 6)}",
                              stroke="#3a86ff", width=2))
        d[f"l1Held{n}"] = drawing(items)
    return d


def bubble_drawing(rise):
    """A thought bubble whose tail ends at (0, 0) and whose middle is at `rise` (x, y): up and to
    the right for a positive x, to the left for a negative one; two small puffs lead to it."""
    cx, cy = rise
    s = 1 if cx >= 0 else -1
    puffs = [(cx + dx * s, cy + dy, r) for dx, dy, r in
             ((-34, -10, 30), (-6, -30, 32), (28, -18, 30), (34, 12, 28), (4, 26, 30), (-30, 18, 26))]
    items = [ellipse(cx + 3, cy + 5, 66, 54, fill="#00000018")]
    items += [circle(x, y, r, fill=WHITE, stroke=INK, width=3) for x, y, r in puffs]
    items += [ellipse(cx, cy, 60, 46, fill=WHITE)]
    items += [circle(fmt_round(cx * 12 / 70), fmt_round(cy * 10 / 66), 5, fill=WHITE, stroke=INK, width=2.5),
              circle(fmt_round(cx * 24 / 70), fmt_round(cy * 24 / 66), 8, fill=WHITE, stroke=INK, width=2.5)]
    return drawing(items)


def fmt_round(v):
    return round(v, 2)


# ------------------------------------------------------------------ the room


def room_drawing():
    items = [
        rect(0, 0, 800, 300, fill=linear(0, 0, 0, 300, (0, "#fff6d6"), (1, "#ffe9a8"))),
        rect(0, 248, 800, 52, fill="#ffd08a"),
        rect(0, 246, 800, 5, fill="#e8a95c"),
        rect(0, 300, 800, 180, fill=linear(0, 300, 0, 480, (0, "#e9b97a"), (1, "#d89a58"))),
    ]
    for y in (330, 368, 412, 460):
        items.append(path(f"M 0 {y} L 800 {y}", stroke="#c98a4b", width=2))
    for i, y0 in enumerate((300, 330, 368, 412)):
        for x in range(60 + (i % 2) * 90, 800, 180):
            items.append(path(f"M {x} {y0} L {x} {y0 + (30, 38, 44, 48)[i]}", stroke="#c98a4b", width=1.5))
    # The board with the day's letters and numbers.
    items += [
        rect(252, 64, 316, 146, r=10, fill="#8a5a34", stroke="#5e3a1f", width=3),
        rect(264, 76, 292, 122, r=4, fill="#2f6b4f"),
        text("A B C", 264, 86, 292, 48, 40, "#ffffff"),
        text("1 2 3", 264, 136, 292, 44, 34, "#ffd23f"),
        rect(300, 208, 220, 8, r=3, fill="#a8703a", stroke="#5e3a1f", width=2),
        rect(330, 202, 16, 6, r=2, fill="#ffffff"),
        rect(360, 202, 12, 6, r=2, fill="#ff8fab"),
    ]
    # The window with the sun and a cloud.
    items += [
        rect(612, 64, 150, 142, r=6, fill="#ffffff", stroke="#8d99ae", width=3),
        rect(622, 74, 130, 122, fill=linear(0, 74, 0, 196, (0, "#7ec8ff"), (1, "#d8f1ff"))),
        circle(718, 108, 18, fill="#ffd23f", stroke="#f4a300", width=2),
        ellipse(660, 150, 24, 12, fill="#ffffff"),
        ellipse(680, 144, 18, 12, fill="#ffffff"),
        path("M 687 74 L 687 196 M 622 135 L 752 135", stroke="#ffffff", width=6),
        rect(604, 200, 166, 10, r=3, fill="#ffffff", stroke="#8d99ae", width=2),
        # A flower pot on the sill.
        rect(736, 184, 22, 18, r=3, fill="#e07a5f", stroke="#9c4a33", width=2),
        circle(747, 172, 9, fill="#ff4d6d", stroke="#b3143a", width=1.5),
        circle(747, 172, 3.5, fill="#ffd23f"),
    ]
    # The door on the left, where the teacher comes in and goes out.
    items += [
        rect(20, 104, 92, 198, r=4, fill="#b86b3c", stroke="#5e3219", width=3),
        rect(32, 118, 68, 70, r=3, fill="#d88c58", stroke="#5e3219", width=2),
        rect(32, 202, 68, 84, r=3, fill="#d88c58", stroke="#5e3219", width=2),
        circle(98, 204, 5, fill="#ffd23f", stroke="#8a6d00", width=1.5),
    ]
    # Letter cards strung above the door.
    items.append(path("M 18 66 Q 66 84 114 66", stroke=INK, width=1.5))
    for i, col in enumerate(("#ff4d6d", "#ff9f1c", "#ffd23f", "#3cc46b", "#3a86ff")):
        x = 30 + i * 18
        y = 68 + (8 - abs(2 - i) * 3)
        items.append(rect(x - 7, y, 14, 17, r=2, fill=col, stroke=INK, width=1.2))
        items.append(text("ABCDE"[i], x - 7, y, 14, 17, 12, "#ffffff"))
    # The star rug at the front of the class.
    items.append([moved_item for moved_item in translate_items(front_spot(), PLACE["front"][0], PLACE["front"][1])])
    return drawing(items)


def translate_items(items, dx, dy):
    out = []
    for it in items:
        it = dict(it)
        if "rect" in it:
            x, y, w, h = it["rect"]
            it["rect"] = [x + dx, y + dy, w, h]
        elif "ellipse" in it:
            cx, cy, rx, ry = it["ellipse"]
            it["ellipse"] = [cx + dx, cy + dy, rx, ry]
        elif "path" in it:
            it["path"] = shift_path(it["path"], dx, dy)
        out.append(it)
    return out


def shift_path(d, dx, dy):
    """Moves absolute M/L/Q/C path data (the only kinds these helpers write)."""
    tokens = d.replace(",", " ").split()
    out, coords, i = [], [], 0
    for t in tokens:
        if t.isalpha():
            out.append(t)
            i = 0
        else:
            v = float(t) + (dx if i % 2 == 0 else dy)
            out.append(fmt(v))
            i += 1
    del coords
    return " ".join(out)


def table_drawing(n):
    x, top, w, depth, front = TABLES[n]
    return drawing(
        rect(x + 8, top + depth + front - 4, 10, 14, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
        rect(x + w - 18, top + depth + front - 4, 10, 14, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
        rect(x, top + depth, w, front, r=4, fill="#c98a4b", stroke="#7a4a21", width=2.5),
        path(f"M {x + 6} {top + depth} L {x + 14} {top} L {x + w - 14} {top} L {x + w - 6} {top + depth} Z",
             fill="#e0a968", stroke="#7a4a21", width=2.5),
        rect(x + w / 2 - 18, top + depth + 12, 36, 8, r=3, fill="#a8703a"),
    )


def teacher_desk_drawing():
    x, top, w, depth, front = TEACHER_DESK
    return drawing(
        rect(x, top + depth, w, front, r=4, fill="#b0703c", stroke="#6b3d18", width=2.5),
        rect(x + 12, top + depth + 12, w - 24, 20, r=3, fill="#c98a4b", stroke="#6b3d18", width=1.5),
        circle(x + w / 2, top + depth + 22, 3, fill="#ffd23f"),
        path(f"M {x + 4} {top + depth} L {x + 12} {top} L {x + w - 12} {top} L {x + w - 4} {top + depth} Z",
             fill="#d28c4e", stroke="#6b3d18", width=2.5),
        # An apple for the teacher and a pot of pencils.
        circle(x + 24, top + 2, 8, fill="#e63946", stroke="#9e1b26", width=1.5),
        path(f"M {x + 24} {top - 6} L {x + 26} {top - 11}", stroke="#5e3a1f", width=2),
        rect(x + w - 30, top - 14, 14, 18, r=2, fill="#3a86ff", stroke="#1d4f99", width=1.5),
        path(f"M {x + w - 27} {top - 14} L {x + w - 29} {top - 24} M {x + w - 23} {top - 14} L {x + w - 23} {top - 26} "
             f"M {x + w - 19} {top - 14} L {x + w - 17} {top - 23}", stroke="#ff9f1c", width=3),
    )


def ui_drawings():
    return {
        "l1BellStill": drawing(bell_items()),
        "l1BellWaves": drawing(path("M -30 -2 Q -36 12 -30 24", stroke="#ff9f1c", width=3),
                               path("M 30 -2 Q 36 12 30 24", stroke="#ff9f1c", width=3),
                               path("M -38 -8 Q -46 12 -38 30", stroke="#ff9f1c", width=3),
                               path("M 38 -8 Q 46 12 38 30", stroke="#ff9f1c", width=3)),
    }


def bell_items():
    """A school bell hanging from its bracket; the origin is where it hangs."""
    return [
        rect(-18, -8, 36, 6, r=3, fill="#8d99ae", stroke=INK, width=2),
        path("M 0 -2 C -16 -2 -18 14 -20 26 L -24 32 L 24 32 L 20 26 C 18 14 16 -2 0 -2 Z",
             fill="#ffd23f", stroke="#b07d00", width=2.5),
        ellipse(0, 34, 5, 4, fill="#b07d00"),
        path("M -10 8 Q -12 18 -13 26", stroke="#fff3b0", width=3),
    ]


# ------------------------------------------------------------------ symbols


def still(ref):
    """A one-frame symbol showing one drawing."""
    return symbol([layer("art", span(frames=1, drawing=ref))])


def hint_symbol(letter, key):
    """What each need looks like inside a bubble: one frame per need, labelled with it."""
    fig = f"{key.capitalize()}Figure"
    head_y = {"pomsy": 118, "teacher": 216}.get(key, 152)
    pictures = {
        # Bring Wendo to the star rug at the front.
        "wantWendo": [("symbol", "WendoFigure", 22, 30, 0.3, 0), ("drawing", "l1Arrow", -6, -8, 0.8, 160),
                      ("drawing", "l1Spot", -26, 24, 0.55, 0)],
        # Take Wendo to his table.
        "placeWendo": [("symbol", "WendoFigure", -22, 30, 0.3, 0), ("drawing", "l1Arrow", 6, -6, 0.7, 20),
                       ("drawing", "l1Desk", 26, 16, 0.8, 0)],
        # Tap me: this character's face and a finger tapping it.
        "clickMe": [("drawing", f"{key}Head", -8, head_y * 0.42 + 2, 0.42, 0),
                    ("drawing", "faceHappy", -8, 2 + (ch.FACE_AT[key][1] + head_y) * 0.42, 0.42 * ch.FACE_AT[key][2], 0),
                    ("drawing", hud.HINT_HAND, 20, 20, 0.5, -40), ("drawing", "l1TapRings", 16, 6, 0.7, -130)],
        # Tidy the papers away under the paperweight.
        "keepAside": [("drawing", "l1Stack4", -2, 26, 1.6, 0), ("drawing", "l1Paperweight", -4, 8, 1.5, 0)],
        # Give each table a paper.
        "wantPaper": [("drawing", "l1PaperHeld", -22, -8, 0.9, -10), ("drawing", "l1Arrow", 4, -4, 0.6, 25),
                      ("drawing", "l1Desk", 24, 18, 0.8, 0)],
        # Bring the papers back to the teacher.
        "collectPaper": [("drawing", "l1Desk", -24, 18, 0.8, 0), ("drawing", "l1PaperHeld", -24, 0, 0.6, 0),
                         ("drawing", "l1Arrow", 2, -6, 0.6, -25), ("drawing", "l1Stack4", 26, -12, 0.7, 0)],
        # Time to go: the door, and out.
        "wannaGo": [("drawing", "l1Door", -14, 2, 1.0, 0), ("drawing", "l1ArrowGreen", 22, 0, 0.6, 0)],
        # Tap your paper.
        "clickPaper": [("drawing", "l1PaperHeld", -10, -6, 1.3, -6), ("drawing", hud.HINT_HAND, 14, 12, 0.5, -40),
                       ("drawing", "l1TapRings", 10, -2, 0.7, -130)],
        # Carry me to the star rug at the front.
        "pickMe": [("symbol", fig, 22, 30 if key != "pomsy" else 24, 0.3 if key != "pomsy" else 0.34, 0),
                   ("drawing", "l1Arrow", -6, -8, 0.8, 160), ("drawing", "l1Spot", -26, 24, 0.55, 0)],
    }
    return hud.hint_pictures_symbol(pictures)  # one labelled frame per need, in this order


BUBBLES = {  # class, character
    "H": ("hintbubbletpmy1_320", "pomsy"),
    "K": ("hintbubbletwendo_322", "wendo"),
    "J": ("hintbubbletruffo_327", "ruffo"),
    "M": ("hintbubbletdalla_328", "dalla"),
    "A": ("hintbubbletoriko_326", "oriko"),
    "T": ("hintbubbleteacher1_317", "teacher"),
}

# Where each bubble's middle is from the end of its tail. The bubbles that open (the teacher's,
# Pomsy's and Wendo's) rise into the room's free space, clear of every other child's face and tap
# area: Pomsy's and Wendo's go up between the back row's children (Wendo's also from where the
# scene puts it beside him at the front); the teacher's towards the board.
RISE = {
    "T": (70, -66),
    "H": (-32, -100),
    "K": (34, -100),
    "J": (70, -66),
    "A": (-70, -66),
    "M": (-70, -66),
}


def bubble_drawing_name(letter):
    return f"l1Bubble{letter}"


def bubble_symbol(letter):
    """Closed on frame 1 (nothing shows), popping open on frame 2, standing on frame 3 ("canAct")."""
    cx, cy = RISE[letter]
    grow = [{"frame": 1, "alpha": 0, "scale": 0.2, "tween": "linear"}, {"frame": 2, "alpha": 1, "scale": 0.7, "tween": "out"},
            {"frame": 3, "alpha": 1, "scale": 1}]
    hint_grow = [dict(k, x=cx, y=cy) for k in grow]
    return symbol([
        layer("bubble", span(frames=[1, 3], drawing=bubble_drawing_name(letter), keys=grow)),
        layer("hint", span("hint", frames=[1, 3], symbol=f"L1Hint{letter}", keys=hint_grow)),
    ], frames=3, labels={"canAct": 3})


def hint_hand_symbol():
    """Frame 1 shows nothing; every other frame a big hand pointing at one place."""
    fx, fy, fs = PLACE["front"]
    w1x, w1y, _ = PLACE["wendo1"]

    def at_head(place, key, below_top=0.0):
        # Pointing down at a child's head: the fingertip bobs between 4 and 16 above this point,
        # so it stays inside the top of the child's tap area.
        x, y, s = PLACE[place]
        _, (hx, hy, hw, hh) = HITS[key]
        return (x, y + hy * s + 22 + below_top, 180)

    # (x, y, rotation) of the point the hand bobs towards: 180 points down from above, -90 left
    # from the right, 90 right from the left, 45 up and to the right from below on the left.
    teacher = (PLACE["teacher"][0] + 12, PLACE["teacher"][1] - 116, -90)  # at her cardigan
    stack = (STACK_AT[0], STACK_AT[1] + 6, 180)
    dx, dy, ds = PLACE["dalla"]

    def paper(n):
        # From the side, at the table's paper: from the left at the right-hand tables.
        x, y = PAPER_AT[n]
        return (x - 22, y, 90) if n in (3, 4) else (x + 22, y, -90)

    targets = {
        2: (fx, fy - 30, 180),                       # the front of the class
        3: (w1x, w1y - 70, 180),                     # Wendo's place
        4: at_head("pomsy1", "pomsy", 8),
        5: at_head("ruffo", "ruffo"),
        6: at_head("wendo1", "wendo", 8),
        7: at_head("oriko", "oriko"),
        # Dalla from below on the left: from above the hand would hide Oriko behind her.
        8: (dx - 10, dy - 116 * ds, 45),
        9: teacher,
        10: stack,
        11: paper(1),
        12: paper(2),
        13: paper(3),
        14: paper(4),
        15: stack,
        16: teacher,
    }
    spans = [span(frames=f, symbol="L1HintHandBob", x=x, y=y, rotation=r) for f, (x, y, r) in targets.items()]
    return symbol([layer("hand", *spans)], frames=16)


def paper_stack_symbol():
    """The teacher's papers on her desk: loose on frame 1, a tidy pile of four on frame 2, then one
    fewer on each frame to none on frame 6."""
    return symbol([
        layer("papers", span(frames=1, symbol="L1PapersFlutter"),
              *[span(frames=f, drawing=f"l1Stack{6 - f}") for f in range(2, 6)]),
        layer("tap", span(frames=[1, 6], drawing="l1StackHit")),
    ], frames=6)


def held_stack_symbol():
    return symbol([layer("papers", *[span(frames=f, drawing=f"l1Held{f - 1}") for f in range(2, 6)])], frames=5)


def stacked(name, *spans):
    """Spans that stand on the same frames, one layer each, the first lowest."""
    return [layer(name if i == 0 else f"{name} {i + 1}", sp) for i, sp in enumerate(spans)]


def scene_symbol():
    tx, ty, ts = PLACE["teacher"]
    fx, fy, fs = PLACE["front"]

    def placed(name, place, sym):
        x, y, s = PLACE[place]
        return span(name, frames=1, symbol=sym, x=x, y=y, scale=s)

    def hit(name, x, y, w, h):
        # One piece: switched off it lets taps through, switched on it reports its own name.
        return span(name, frames=1, symbol="L1HitArea", x=x + w / 2, y=y + h / 2, scale_x=w / 100, scale_y=h / 100,
                    mouse_children=False)

    def bubble(letter, x, y):
        return span(f"bubble{letter}", frames=1, symbol=BUBBLES[letter][0], x=x, y=y, mouse_enabled=False,
                    mouse_children=False)

    def head_tip(place, key, facing):
        x, y, s = PLACE[place]
        fx_, fy_, _ = ch.FACE_AT[key]
        return x + facing * 40 * s, y + (fy_ - 36) * s

    def head_top(place, key, side):
        # Just above the head, `side` of a head's width off its middle.
        x, y, s = PLACE[place]
        _, fy_, _ = ch.FACE_AT[key]
        return x + side * 80 * s, y + (fy_ - 68) * s

    layers = [
        *stacked("room", span(frames=1, drawing="l1Room")),
        *stacked("bell", span("bell", frames=1, symbol="L1Bell", x=196, y=72)),
        *stacked("back row", placed("ruffo", "ruffo", HOLDER_OF["ruffo"]), placed("oriko", "oriko", HOLDER_OF["oriko"])),
        *stacked("back tables", span(frames=1, drawing="l1Table2"), span(frames=1, drawing="l1Table3")),
        *stacked("back papers", span("paper2", frames=1, symbol="L1PaperOnTable", x=PAPER_AT[2][0], y=PAPER_AT[2][1], scale=0.85),
              span("paper3", frames=1, symbol="L1PaperOnTable", x=PAPER_AT[3][0], y=PAPER_AT[3][1], scale=0.85)),
        *stacked("teacher", span("teacher", frames=1, symbol=HOLDER_OF["teacher"], x=tx, y=ty, scale=ts)),
        *stacked("teacher's desk", span(frames=1, drawing="l1TeacherDesk")),
        *stacked("stack", span("paper", frames=1, symbol="L1PaperStack", x=STACK_AT[0], y=STACK_AT[1])),
        *stacked("weight", span("pWeight", frames=1, symbol="octagonpearl_153", x=WEIGHT_AT[0], y=WEIGHT_AT[1],
                                    mouse_enabled=False, mouse_children=False)),  # taps reach the stack
        *stacked("front row", placed("pomsy1", "pomsy1", HOLDER_OF["pomsy"]), placed("wendo1", "wendo1", HOLDER_OF["wendo"]),
              placed("dalla", "dalla", HOLDER_OF["dalla"])),
        *stacked("front tables", span(frames=1, drawing="l1Table1"), span(frames=1, drawing="l1Table4")),
        *stacked("front papers", span("paper1", frames=1, symbol="L1PaperOnTable", x=PAPER_AT[1][0], y=PAPER_AT[1][1]),
              span("paper4", frames=1, symbol="L1PaperOnTable", x=PAPER_AT[4][0], y=PAPER_AT[4][1])),
        *stacked("at the front", span("wendo2", frames=1, symbol=HOLDER_OF["wendo"], x=fx, y=fy, scale=fs),
              span("pomsy2", frames=1, symbol=HOLDER_OF["pomsy"], x=fx, y=fy, scale=fs)),
        *stacked("hit areas",
              hit("hitPlace1", PLACE["wendo1"][0] - 48, 318, 96, 110),
              *[hit(f"hitTable{n}", TABLES[n][0], TABLES[n][1] - 10, TABLES[n][2], TABLES[n][3] + TABLES[n][4] + 10)
                for n in (1, 2, 3, 4)],
              hit("hitPlace", fx - 55, fy - 160, 110, 172)),
        *stacked("bubbles",
              bubble("T", *head_tip("teacher", "teacher", 1)),
              # Pomsy's and Wendo's from just above their heads, so that the tail clears the friend
              # beside them.
              bubble("K", *head_top("wendo1", "wendo", 0.28)),
              bubble("H", *head_top("pomsy1", "pomsy", -0.25)),
              bubble("J", *head_tip("ruffo", "ruffo", 1)),
              bubble("A", *head_tip("oriko", "oriko", -1)),
              bubble("M", *head_tip("dalla", "dalla", -1))),
        *stacked("drag images",
              span("Dwendo", frames=1, symbol="L1WendoDrag", x=-300, y=240, scale=fs),
              span("Dpomsy", frames=1, symbol="Babystnd3_4normal1drag_365", x=-300, y=240, scale=fs),
              span("Dpaper", frames=1, symbol="D_144", x=-300, y=240)),
        # The hint hand over what is carried, so that it shows where the carried thing goes.
        *stacked("hint hand", span("hand1", frames=1, symbol="L1HintHand", mouse_enabled=False, mouse_children=False)),
        *stacked("sound pannel", span("soundPannel", frames=1, symbol="L1Blocker", mouse_enabled=False, mouse_children=False)),
        *hud.top_bar_layers(1, "L1ProgressBar", "06:00"),
        hud.pause_layer(1),
        *stacked("photo", span("photoAnim", frames=1, symbol="L1PhotoHolder")),
        *stacked("level up", span("levelUp", frames=1, symbol="Levelup_341")),
        hud.cursor_layer(1),
    ]
    return symbol(layers, frames=1)



def build():
    d = {}
    d.update(small_drawings())
    d.update(ui_drawings())
    d["l1Room"] = room_drawing()
    for n in TABLES:
        d[f"l1Table{n}"] = table_drawing(n)
    d["l1TeacherDesk"] = teacher_desk_drawing()
    for letter in BUBBLES:
        d[bubble_drawing_name(letter)] = bubble_drawing(RISE[letter])
    d["l1StackHit"] = drawing(rect(-32, -26, 64, 36, fill="#0000"))
    d["l1PaperHit"] = drawing(rect(-24, -14, 48, 28, fill="#0000"))

    s = {}
    # The figures' pose clips and pose sets.
    sets = {
        "pomsy": (POMSY_LABELS, pomsy_poses()),
        "wendo": (WENDO_LABELS, wendo_poses()),
        "ruffo": (RUFFO_LABELS, friend_poses("ruffo", "ruffo", (20, 3, 18))),
        "oriko": (ORIKO_LABELS, friend_poses("oriko", "oriko", (20, 4, 18))),
        "dalla": (DALLA_LABELS, friend_poses("dalla", "dalla", (19, 3, 17))),
        "teacher": (TEACHER_LABELS, teacher_poses()),
    }
    for key, (labels, poses) in sets.items():
        for label in labels:
            if label == "blank":
                continue
            if label not in poses:
                raise SystemExit(f"{key}: no pose for {label}")
            s[pose_name(key, label)] = pose_symbol(key, poses[label])
        s[HOLDER_OF[key]] = pose_set(key, labels)
    s["Babystnd3_4normal1drag_365"] = pose_symbol("pomsy", sets["pomsy"][1]["drag"])
    s["L1WendoDrag"] = pose_symbol("wendo", sets["wendo"][1]["drag"])

    # Props.
    s["L1HitArea"] = still("l1HitRect")
    s["L1Blocker"] = still("l1Blocker")
    s["L1PaperOnTable"] = symbol([layer("paper", span(frames=1, drawing="l1PaperOnTable")),
                                  layer("tap", span(frames=1, drawing="l1PaperHit"))])
    s["D_144"] = symbol([layer("paper", span(frames=1, drawing="l1PaperDrag", rotation=-8))])
    s["octagonpearl_153"] = symbol([layer("weight", span(frames=1, drawing="l1Paperweight"),
                                          span(frames=2, drawing="l1PaperweightShine"))], frames=2)
    s["L1PapersFlutter"] = symbol([layer("papers", span(frames=[1, 12], drawing="l1StackMessy", keys=[
        {"frame": 1, "rotation": -3, "tween": "linear"}, {"frame": 6, "rotation": 3, "tween": "linear"},
        {"frame": 12, "rotation": -3}]))], frames=12)
    s["L1PaperStack"] = paper_stack_symbol()
    s["L1HeldStack"] = held_stack_symbol()
    s["L1Bell"] = symbol([layer("bell", span(frames=1, drawing="l1BellStill"), span(frames=2, symbol="L1BellRinging"))],
                         frames=2)
    s["L1BellRinging"] = symbol([
        layer("bell", span(frames=[1, 6], drawing="l1BellStill", keys=[
            {"frame": 1, "rotation": -16, "tween": "linear"}, {"frame": 3, "rotation": 16, "tween": "linear"},
            {"frame": 5, "rotation": -16, "tween": "linear"}, {"frame": 6, "rotation": 0}])),
        layer("waves", span(frames=[1, 3], drawing="l1BellWaves", y=6), span(frames=[4, 6], drawing="l1BellWaves", y=6,
                                                                               scale=1.15)),
    ], frames=6)
    s["L1PhotoHolder"] = symbol([layer("flash", span(frames=2, symbol="Mc_photo_frame_1_360"))], frames=2)

    # Bubbles and their hints.
    for letter, (cls, key) in BUBBLES.items():
        s[f"L1Hint{letter}"] = hint_symbol(letter, key)
        s[cls] = bubble_symbol(letter)

    # The hint hand and the progress bar (the top bar's and the cursor's drawings are the HUD's).
    s["L1HintHandBob"] = symbol([layer("hand", span(frames=[1, 20], drawing=hud.HINT_HAND, keys=[
        {"frame": 1, "y": 16, "tween": "out"}, {"frame": 10, "y": 4, "tween": "in"}, {"frame": 20, "y": 16}]))],
        frames=20)
    s["L1HintHand"] = hint_hand_symbol()
    s["L1ProgressBar"] = hud.bar_symbol()

    s["Step1_Quillaby"] = scene_symbol()
    return d, s


def files():
    return {"levels/level1/classroom.json": build()}


if __name__ == "__main__":
    write_files(files())

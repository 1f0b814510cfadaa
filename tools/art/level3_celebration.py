"""The celebration of Level 3: assets/levels/level3/celebration.json.

The classroom decorated for Quillaby (bunting, "Happy Quillaby!" on the blackboard, the window
with the birds' perch, the door, the table with the box of chits, the phone and the craft basket,
the music system on its cabinet, four disco lights), the class standing in the room and sitting
cross-legged on floor cushions on the rug, the budgie and the cockatoo Pibbo with every flight of the rose
deliveries, the phone call with Quenna in its close-up, and the scene's second frame: the dice
game's close-up on the green table (the die, the four dice faces, the four glasses on their
dotted mats, the turn card).

The scene `Step6_Quillaby` has two frames. Everything of the room spans both, so it keeps its
state while the close-up is shown; on frame 2 the close-up's picture covers the room and takes
the pointer, and the close-up's pieces, which span frame 2 only, are made afresh on every entry.

The figures move on the shared rig (tools/art/rig.py). Every pose of a child carries the wrist
clip `hand` (L2Hand, the party room's: frame 1 bare, frame 2 the friendship band), Dalla's also
`band` on her other wrist, so a friend who has been given a band wears it in every pose.
The knocking at the door is the party room's (L2KnockHolder holding knock_535), found by name.

Run: python3 tools/art/level3_celebration.py (or tools/art/generate.py for every art file);
`--hand-poses` lists the pose clips that show a wrist, with whose hand field they read.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import hud  # noqa: E402
import level2_partyroom as l2  # noqa: E402
import rig  # noqa: E402
from artlib import (circle, drawing, ellipse, fmt, heart_path, layer, linear, path, polygon, radial, rect,  # noqa: E402
                    span, star_points, symbol, text, write_files)
from rig import RIGS, Extra, Pose, clap_angle, faces_around, talk  # noqa: E402

INK = ch.INK
WHITE = "#ffffff"
HIDE = "#0000"

# ------------------------------------------------------------------ where everything stands

# Feet and scale of each placement. The room: the class standing in a row on the rug; the circle:
# the class sitting down on the rug, on cushions along its far edge, the teacher on her stool at
# its left end (the bubbles the scene moves to (494, 171), (576, 170), (674, 174) and (248, 169)
# stand over Pomsy's, Dalla's, Oriko's and the teacher's heads there).
PLACE = {
    "teacher1": (150, 446, 0.9),
    "oriko1": (236, 446, 0.72),
    "pomsy1": (318, 452, 0.78),
    "dalla1": (410, 446, 0.72),
    "ruffo1": (502, 446, 0.72),
    "wendo1": (592, 446, 0.72),
    "pomsy2": (722, 376, 0.78),
    "teacher2": (190, 452, 0.72),
    "wendo2": (270, 434, 0.7),
    "ruffo2": (350, 426, 0.7),
    "pomsy3": (434, 420, 0.78),
    "dalla2": (524, 428, 0.7),
    "oriko2": (620, 446, 0.7),
}
ROOM = ["teacher1", "oriko1", "pomsy1", "dalla1", "ruffo1", "wendo1"]
CIRCLE = ["teacher2", "wendo2", "ruffo2", "pomsy3", "dalla2", "oriko2"]

DOOR = (22, 118, 84, 212)        # left, top, width, height
WINDOW = (604, 78, 160, 108)     # left, top, width, height; the sill is the birds' home
BOARD = (300, 84, 220, 112)      # the blackboard
TABLE = (656, 318, 136, 20, 54)  # left, top, width, depth of the top, height of the front
CABINET = (534, 232, 86, 40)     # the music system's cabinet: left, top, width, height
MUSIC_AT = (577, 232)            # the music system's foot
BOX_AT = (690, 330)              # where the box of chits first stands, on the table
MOBILE_AT = (768, 330)
BASKET_AT = (730, 330)
RUG = (420, 436, 232, 36)        # middle and radii of the round rug
BOX1_AT = (124, 474)             # the box by the teacher, on the floor at her left
ROSES_AT = (700, 456)            # the vase of roses, on the floor by the circle
LIGHTS = [(146, 70), (262, 70), (560, 70), (784, 110)]

# The birds: their home on the window sill, and where they hover by each friend.
BUDGIE_HOME = (646, 178)
PIBBO_HOME = (722, 176)
BUDGIE_AT = {key_: (PLACE[f"{key_}1"][0], 246) for key_ in ("oriko", "dalla", "pomsy", "ruffo", "wendo", "teacher")}
BUDGIE_AT["pomsy"] = (PLACE["pomsy1"][0], 262)
BUDGIE_AT["teacher"] = (PLACE["teacher1"][0], 210)
PIBBO_AT = {k: (x + 44, y + 18) for k, (x, y) in BUDGIE_AT.items()}
PIBBO_AT["teacher"] = (238, 198)
# On Wendo: the budgie on his shoulder, Pibbo on his raised hand.
BUDGIE_ON_WENDO = (632, 360)
PIBBO_ON_WENDO = (538, 358)

# ------------------------------------------------------------------ the hint hand

# Fingertip (x, y) and rotation (180: pointing down from above) of each frame, and what it points
# at. The hand bobs 4 to 16 units short of the point.
HAND = {
    2: ((724, 346, 180), "hitTable"),
    3: ((64, 306, 180), "doorMc"),  # low on the door, clear of the knocking over it
    4: ((BUDGIE_HOME[0], BUDGIE_HOME[1] + 10, 180), "budgie"),
    5: ((BUDGIE_AT["dalla"][0], BUDGIE_AT["dalla"][1] + 10, 180), "budgie"),
    6: ((BUDGIE_AT["pomsy"][0], BUDGIE_AT["pomsy"][1] + 10, 180), "budgie"),
    7: ((BUDGIE_AT["ruffo"][0], BUDGIE_AT["ruffo"][1] + 10, 180), "budgie"),
    8: ((BUDGIE_AT["wendo"][0], BUDGIE_AT["wendo"][1] + 10, 180), "budgie"),
    9: ((PLACE["pomsy1"][0] - 10, 414, 90), "pomsy1"),  # from her left, at her dress: her face stays clear
    10: ((MOBILE_AT[0], MOBILE_AT[1] - 10, 180), "mobile"),
    11: ((420, 470, 180), "hitAll"),
    12: ((130, 440, 90), "hitBox"),  # from the left at the floor by the teacher, where the box goes
    13: ((BOX_AT[0], BOX_AT[1] - 6, 180), "hitBox1"),
    14: ((420, 470, 180), "hitAll"),
    15: ((MUSIC_AT[0], MUSIC_AT[1] - 14, 180), "musicSystem"),
}

# The hit areas (x, y, width, height on the stage).
HITS = {
    "hitTable": (656, 296, 136, 96),
    "hitAll": (112, 216, 540, 262),
    "hitBox": (96, 290, 142, 188),  # the teacher seated, and the floor at her left where the box goes
    "hitBox1": (BOX_AT[0] - 30, BOX_AT[1] - 44, 60, 56),
    "hitBand": (PLACE["pomsy1"][0] + 2, 380, 44, 36),
}

# ------------------------------------------------------------------ labels of the placements

M = ["normal", "watch", "tense", "sobbing"]
M1 = ["normal1", "watch1", "tense1", "sobbing1"]
STAND = ["laugh", "laugh1", "clap", "lookOriko", "lookMam", "wishTeacherAnim", "roseAnim", "danceAnim", "yeahAnim"]
LABELS = {
    "pomsy1": M + M1 + ["laugh", "laugh1", "endLaugh", "clap", "bandDiag", "lookOriko", "bandAnim", "wishAnim", "lookMam",
                        "wishTeacherAnim", "roseAnim", "thanksAnim", "meetDiag", "danceAnim", "yeahAnim", "blank"],
    "pomsy2": M + ["blank"],
    "pomsy3": M + ["lookMam", "clap", "laugh", "lookDalla", "lookWendo", "danceDiag", "blank"],
    "oriko1": M + M1 + ["laugh", "laugh1", "clap", "thankDiag", "lookOriko", "lookMam", "wishTeacherAnim", "roseAnim",
                        "danceAnim", "yeahAnim", "blank"],
    "dalla1": M + ["normal1"] + ["laugh", "laugh1", "clap", "lookOriko", "thinkAnim", "bandAnim", "lookMam",
                                 "wishTeacherAnim", "roseAnim", "danceAnim", "yeahAnim", "blank"],
    "ruffo1": M + ["normal1"] + STAND + ["blank"],
    "wendo1": M + ["normal1", "normal2"] + STAND + ["hiDiag", "blank"],
    "teacher1": ["normal", "tense", "normal1", "normal2", "tense2", "comeAnim", "wishDiag", "roseAnim", "laugh1",
                 "danceAnim", "arrangeDiag", "laugh", "blank"],
    "wendo2": M + ["lookMam", "clap", "laugh", "thankAnim", "blank"],
    "ruffo2": M + ["lookMam", "clap", "laugh", "blank"],
    "oriko2": M + ["lookMam", "clap", "laugh", "blank"],
    "dalla2": M + ["lookMam", "clap", "laugh", "wowAnim", "blank"],
    "teacher2": ["normal", "tense", "letsDiag", "pickChitAnim", "praiseAnim", "lookKids", "blank"],
}

# The pose clips the scene's code knows by class: (placement, label) -> (class, frames).
CLASS_OF = {
    ("pomsy1", "bandDiag"): ("BabyDilogeuser_878", 25),        # 1: hand. 4: "talk". 24: "stopTalk". 25: stop, diagDone
    ("pomsy1", "bandAnim"): ("BabyFbanddalla_879", 17),        # 17: stop, holder to "wishAnim"
    ("pomsy1", "wishAnim"): ("Babyhappyqlby_889", 55),         # 5: "mqb". 31: "thanks". 55: stop, knockTime
    ("pomsy1", "wishTeacherAnim"): ("Babyhappyqlbyther_890", 15),  # 1: hand. 3: "allWish". 15: stop, allWishDone
    ("pomsy1", "laugh"): ("Babylaughcopy5_873", 12),           # hand on 1, 6, 11
    ("pomsy1", "roseAnim"): ("Babyrose_891", 11),              # 1: hand. 11: stop, pomsyRoseTaken
    ("pomsy1", "thanksAnim"): ("Babythanxbaggi_892", 26),      # 1: hand. 3: "thanks". 26: stop, pomsyThanksDone
    ("pomsy1", "meetDiag"): ("Babystepmeetmypets_893", 30),    # 1: hand. 5: "talk". 29: "stopTalk". 30: stop, meetDiagDone
    ("pomsy1", "danceAnim"): ("Babydancecopy_894", 10),        # hand on 1, 3, 5, 7, 9
    ("pomsy1", "yeahAnim"): ("Babyyeah_895", 12),              # hand on 1, 5, 9; 9: loopCntH + 1, at 4 stop, yeahDone
    ("oriko1", "thankDiag"): ("Japni_thankupmy_942", 20),      # 3: "aThanx". 20: stop, orikoThanksDone
    ("oriko1", "wishTeacherAnim"): ("Japni_happyqlbyyy_944", 15),  # 15: stop, holder to "normal"
    ("oriko1", "roseAnim"): ("Japni_rose_945", 11),            # 1: hand. 11: stop, orikoTaken
    ("dalla1", "thinkAnim"): ("teffathink_920", 13),           # 1: hand, band. 13: loopCntM + 1; at 3 stop, dallaThinkDone
    ("dalla1", "bandAnim"): ("teffanormalhairband_922", 19),   # 19: stop, tieBand
    ("dalla1", "wishTeacherAnim"): ("teffahqlby_923", 15),     # 1: hand, band. 15: stop, holder to "normal"
    ("dalla1", "roseAnim"): ("teffarose_924", 11),             # 1: hand, band. 11: stop, dallaRoseTaken
    ("dalla1", "danceAnim"): ("teffadance_926", 10),           # hand, band on 1, 3, 5, 7, 9
    ("dalla1", "clap"): ("teffaclapst_919", 8),                # hand, band on 1, 4, 7
    ("dalla1", "sobbing"): ("teffasobbingst_918", 12),         # hand, band on 1, 6, 11
    ("ruffo1", "wishTeacherAnim"): ("Mc_Ulbroqlbytcher_850", 15),  # hand on 1, 2, 14; 15: stop, holder to "normal", hand
    ("ruffo1", "roseAnim"): ("Mc_Ulbrorose_851", 11),          # hand on 1, 5, 7, 9; 11: stop, ruffoRoseTaken, hand
    ("ruffo1", "laugh1"): ("Mc_Ulbrolaughrose_849", 13),       # hand on 1, 7, 13
    ("ruffo1", "danceAnim"): ("Mc_Ulbrodance_867", 10),        # hand on 1, 3, 5, 7, 9
    ("ruffo1", "yeahAnim"): ("Mc_Ulbroyeah_868", 12),          # hand on 1, 5, 9
    ("wendo1", "wishTeacherAnim"): ("wendoqlbyther_954", 15),  # hand on 1, 2, 14; 15: stop, holder to "normal", hand
    ("wendo1", "roseAnim"): ("wendorose_955", 11),             # hand on 1, 5, 7; 11: stop, wendoRoseTaken, hand
    ("wendo1", "hiDiag"): ("wendohipibbo_957", 19),            # hand 1, 2, 18; 4 "kHi"; 8 "budgie"; 12 "pibbo"; 19 stop, wendoHiDone
    ("wendo1", "normal2"): ("wendolaughrose_953", 13),         # hand on 1, 7, 13
    ("wendo1", "laugh1"): ("wendolaughrose_953", 13),
    ("wendo1", "danceAnim"): ("wendodance_959", 10),           # hand on 1, 3, 5, 7, 9
    ("teacher1", "comeAnim"): ("teacher_going_outVX_983", 3),  # 3: stop, teacherCame
    ("teacher1", "wishDiag"): ("Tchr_Stndstep1_happyqlbyVX_979", 20),  # 3: "tqb". 20: stop, teacherWishDone
    ("teacher1", "roseAnim"): ("Tchr_StndroseVX_980", 11),     # 11: stop, teacherRoseTaken
    ("teacher1", "arrangeDiag"): ("Tchr_Stndstep1_letsplayVX_981", 19),  # 19: stop, arrangeDone
    ("teacher2", "letsDiag"): ("Tchr_Stndstep1_letsVX_1051", 44),  # 4: "tDiag". 44: stop, startTrivia
    ("teacher2", "pickChitAnim"): ("Tchr_SittingpickchitVX_1046", 13),  # 13: stop, holder to "praiseAnim"
    ("teacher2", "praiseAnim"): ("Tchr_SittingchitdailogVX_1048", 25),  # 1: txtMc to randAct. 3: key randAct. 25: stop, praiseDone
    ("pomsy3", "danceDiag"): ("BabyDilogeuserdance_997", 29),  # 1: hand. 6: "hDiag". 29: stop, danceDiagDone
    ("wendo2", "thankAnim"): ("wendothnku_1034", 15),          # hand 1, 2, 14; 4: "kThanx". 15: stop, wendothanksDone, hand
    ("wendo2", "clap"): ("wendolaughsitting_1029", 8),         # hand on 1, 4, 7
    ("dalla2", "wowAnim"): ("teffaclapstep_2wow_1009", 17),    # 1: hand, band. 4: "mWow". 17: stop, dallaWowDone
    ("dalla2", "sobbing"): ("teffasobbingsttep_2sit_1007", 12),  # hand, band on 1, 7, 12
    ("oriko2", "clap"): ("Japni_clapsitting_1020", 8),         # hand on 1
    ("oriko2", "normal"): ("Japni_happysitting_1016", 11),     # hand on 1, 6, 11
    ("oriko2", "watch"): ("Japni_normalwatchsitting_1017", 25),  # hand on 1, 13, 25
    ("ruffo2", "clap"): ("Mc_Ulbroclapsittting_991", 8),       # hand on 1, 4, 7
}

KIDS = ("pomsy", "wendo", "ruffo", "oriko", "dalla")
HAND_FIELD = {"pomsy": "pomsyHand", "wendo": "wendoHand", "ruffo": "ruffoHand", "oriko": "orikoHand",
              "dalla": "dallaHand"}
# Each figure's tap area in its own coordinates (taken whole: a tap anywhere on it is the figure).
HIT_FIGURE = {
    "pomsy": (-46, -178, 92, 172),
    "wendo": (-48, -198, 96, 194),
    "ruffo": (-48, -208, 96, 204),
    "oriko": (-52, -204, 104, 200),
    "dalla": (-62, -200, 124, 196),
    "teacher": (-44, -282, 88, 276),
}
# Placements the scene never lets take taps.
NO_TAP = {"pomsy2"}


def key_of(place):
    return "".join(c for c in place if c.isalpha())


def seated(place):
    return place in CIRCLE


def local(place, x, y):
    """A stage point in the coordinates of a placement."""
    px, py, s = PLACE[place]
    return ((x - px) / s, (y - py) / s)


# ------------------------------------------------------------------ the characters' poses


def with_rose(key, pose, first=1, last=None, s=1.0):
    """The same pose with a rose held up in the right hand."""
    pose.extras.append(Extra("l3RoseHeld", first, last or pose.frames, "handR", [(first, 0, 4, s, 1)], upright=True))
    return pose


def look_at(place, target):
    """Looking towards another placement: 1 to the right, -1 to the left."""
    return l2.look(1 if PLACE[target][0] > PLACE[place][0] else -1)


def laugh13():
    """Laughing, 13 frames (long enough for the hand frames of the laughs with a rose)."""
    return Pose(13, [(1, dict(bob=0, armL=24, armR=24, tilt=-4)), (4, dict(bob=-8, armL=36)), (7, dict(bob=0, tilt=4)),
                     (10, dict(bob=-8)), (13, dict(bob=0, tilt=-4))], [(1, 13, "faceLaugh")])


def dance(n=10):
    """Dancing: the arms up in turn, swaying and bobbing (loops)."""
    return Pose(n, [(1, dict(armL=150, armR=30, lean=-6, bob=0)), (3, dict(armL=40, armR=150, lean=6, bob=-8)),
                    (5, dict(armL=150, armR=30, lean=-6, bob=0)), (7, dict(armL=40, armR=150, lean=6, bob=-8)),
                    (9, dict(armL=150, armR=30, lean=-6, bob=0)), (n, dict(armL=120, armR=60, lean=-2, bob=-3))],
                [(1, n, "faceLaugh")])


def wave_talk(n, talk_from=3, talk_to=None, first_up=3):
    """Waving and talking ("Happy Quillaby!")."""
    return Pose(n, rig.wave_keys(n, "R", first_up=first_up, down_from=n - 2),
                faces_around(n, talk(talk_from, talk_to or n - 3), after="faceLaugh"))


def take_rose(key, place, n=11):
    """Reaching up for the rose the birds bring: it lands in the hand on frame 5 and stays."""
    pose = Pose(n, [(1, dict(armR=10, tilt=-6)), (4, dict(armR=150, tilt=-10, bob=-4)), (7, dict(armR=120, bob=0)),
                    (n, dict(armR=40, tilt=0))],
                [(1, 4, "faceLookUp"), (5, n, "faceLaugh")])
    with_rose(key, pose, 5, n)
    # Pibbo hands the rose over, hovering where the birds wait by this friend.
    px, py = local(place, *PIBBO_AT[key])
    s = 1 / PLACE[place][2]
    pose.extras.append(Extra("l3PibboFly1", 1, n, "none", [(1, px, py, s, 1), (6, px + 6, py - 8, s, 1), (n, px, py, s, 1)]))
    return pose


def talk_pose(n, a, b, arms=60, both=True, extra=(), face_after="faceHappy"):
    keys = [(1, dict(armR=10, armL=10)), (a + 1, dict(armR=arms, armL=arms * 0.7 if both else 10)),
            ((a + b) // 2, dict(armR=arms + 20, armL=(arms + 10) * 0.7 if both else 10)), (b, dict(armR=arms)),
            (n, dict(armR=10, armL=10))]
    return Pose(n, keys, faces_around(n, talk(a, b), after=face_after), list(extra))


def thought_dots(first, n):
    return [Extra("l1ThinkDot", first, n, "head", [(first, -52, -200, 1.0, 1), (n, -52, -200, 1.2, 1)]),
            Extra("l1ThinkDot", first + 3, n, "head", [(first + 3, -70, -224, 1.5, 1), (n, -70, -224, 1.7, 1)]),
            Extra("l1ThinkDot", first + 6, n, "head", [(first + 6, -96, -256, 2.1, 1), (n, -96, -256, 2.4, 1)])]


def kid_pose(place, label):
    key = key_of(place)
    every = rig.everyday_poses(key, {})
    clap = clap_angle(key)
    reach = RIGS[key]["reach"]
    if label in M:
        return every[label]
    if label in M1:
        return with_rose(key, every[label[:-1]])
    if label == "laugh":
        return every["laugh"]
    if label == "laugh1":
        return with_rose(key, laugh13())
    if label == "clap":
        return l2.clap_pose(key, 8)
    if label == "lookOriko":
        return look_at(place, "oriko1") if key != "oriko" else l2.look(1)
    if label == "lookMam":
        return look_at(place, "teacher2" if seated(place) else "teacher1")
    if label == "lookDalla":
        return look_at(place, "dalla2")
    if label == "lookWendo":
        return look_at(place, "wendo2")
    if label == "wishTeacherAnim":
        return wave_talk(15, 3, 12)
    if label == "roseAnim":
        return take_rose(key, place)
    if label == "danceAnim":
        return dance()
    if label == "yeahAnim":
        return rig.cheer_pose(12)
    if label == "normal2":  # Wendo laughing with his rose, Pibbo on his other hand, the budgie on his shoulder
        pose = laugh13()
        pose.track = rig.Track([(1, dict(armL=70, armR=24, tilt=-4)), (4, dict(bob=-4, tilt=0)), (7, dict(bob=0, tilt=4)),
                                (10, dict(bob=-4)), (13, dict(bob=0, tilt=-4))], {p: 0.0 for p in rig.PARAMS}, start=1)
        return with_rose(key, pose)
    if label == "thankDiag":  # Oriko: "Thank you, Pomsy!", a little bow with the hands together
        return Pose(20, [(1, dict(armL=-clap * 0.8, armR=-clap * 0.8, hy=0, lean=0)), (5, dict(hy=6, lean=5)),
                         (14, dict(hy=6, lean=5)), (20, dict(hy=0, lean=0))],
                    faces_around(20, talk(3, 17), after="faceLaugh"))
    if label == "thinkAnim":  # Dalla thinks: a hand at her chin and thought dots
        return Pose(13, [(1, dict(armL=-118, tilt=8)), (7, dict(tilt=11, bob=-1.5)), (13, dict(tilt=8, bob=0))],
                    [(1, 13, "faceLookUp")], thought_dots(2, 13))
    if label == "bandAnim" and key == "dalla":  # Dalla brings a band to Pomsy
        dx = (PLACE["pomsy1"][0] + TIE_GAP - PLACE["dalla1"][0]) / PLACE["dalla1"][2]
        keys = [(1, dict(armR=120, dx=0))]
        for f in range(3, 18, 2):
            u = (f - 1) / 16
            keys.append((f, dict(dx=dx * u, bob=-4 if f % 4 == 1 else 0, armR=120)))
        keys.append((19, dict(dx=dx, bob=0, armR=70)))
        return Pose(19, keys, [(1, 19, "faceLaugh")],
                    [Extra("friendshipBand", 1, 19, "handR", [(1, 0, -6, 1.6, 1)], upright=True)])
    if label == "hiDiag":  # Wendo says hello to the birds, his rose in the other hand
        pose = Pose(19, rig.wave_keys(19, "L", first_up=3, down_from=17), faces_around(19, talk(4, 15), after="faceLaugh"))
        return with_rose(key, pose)
    if label == "thankAnim":  # Wendo: "Thank you!"
        return Pose(15, [(1, dict(armL=-clap * 0.8, armR=-clap * 0.8, hy=0)), (4, dict(hy=5)), (11, dict(hy=5)),
                         (15, dict(hy=0))], faces_around(15, talk(4, 12), after="faceLaugh"))
    if label == "wowAnim":  # Dalla: "Wow!"
        return Pose(17, [(1, dict(armL=20, armR=20, bob=0)), (4, dict(armL=160, armR=160, bob=-8)), (9, dict(bob=0)),
                         (13, dict(bob=-6)), (17, dict(armL=140, armR=140, bob=0))],
                    [(1, 3, "faceHappy"), (4, 10, "faceSurprise"), (11, 17, "faceLaugh")])
    if key == "pomsy":
        return pomsy_pose(place, label, every, reach)
    raise SystemExit(f"{place}: no pose for {label}")


TIE_GAP = 70  # where Dalla stands when she ties Pomsy's band: this far right of Pomsy


def pomsy_pose(place, label, every, reach):
    key = "pomsy"
    if label == "bandDiag":  # "Let us make friendship bands!" holding a band up
        return talk_pose(25, 4, 23, arms=130, both=False,
                         extra=[Extra("friendshipBand", 4, 25, "handR", [(4, 0, -8, 1.5, 1)], upright=True)])
    if label in ("bandAnim", "wishAnim"):
        return pomsy_with_dalla(label)
    if label == "thanksAnim":  # "Thank you, birds!" waving up to them, her rose in hand
        pose = Pose(26, rig.wave_keys(26, "L", first_up=3, down_from=23, up=160), faces_around(26, talk(3, 20),
                                                                                                 after="faceLaugh"))
        return with_rose(key, pose)
    if label == "meetDiag":  # "Wendo, meet my pets!" pointing to Wendo
        pose = Pose(30, [(1, dict(armL=10, tilt=0)), (5, dict(armL=100, tilt=8)), (15, dict(armL=110)),
                         (28, dict(armL=100)), (30, dict(armL=10, tilt=0))],
                    faces_around(30, [(f, e, "faceLookR" if face == "faceHappy" else face) for f, e, face in talk(5, 28)]))
        return with_rose(key, pose)
    if label == "endLaugh":
        return Pose(12, [(1, dict(bob=0, armL=150, armR=150)), (4, dict(bob=-14, armL=168, armR=168)),
                         (7, dict(bob=0, armL=150, armR=150)), (10, dict(bob=-14, armL=168, armR=168)),
                         (12, dict(bob=0, armL=150, armR=150))],
                    [(1, 12, "faceLaugh")], rig.confetti(12, -220, 80))
    if label == "danceDiag":  # "Come, let us dance!"
        return Pose(29, [(1, dict(armL=10, armR=10)), (6, dict(armL=150, armR=150, bob=-4)), (12, dict(armL=130, armR=160)),
                         (18, dict(armL=160, armR=130, bob=0)), (24, dict(armL=150, armR=150, bob=-4)),
                         (29, dict(armL=20, armR=20, bob=0))],
                    faces_around(29, talk(6, 26), after="faceLaugh"), [Extra("l3Note", 8, 29, "head", [
                        (8, 56, -190, 0.6, 1), (29, 70, -230, 1.0, 0.3)])])
    raise SystemExit(f"{place}: no pose for {label}")


def pomsy_with_dalla(label):
    """Pomsy's band being tied on by Dalla (who stands beside her in the clip), then Dalla's wish
    and Pomsy's thank you. The band shows on Pomsy's wrist from the tying on."""
    key = "pomsy"
    if label == "bandAnim":
        pose = Pose(17, [(1, dict(armR=70)), (17, dict(armR=70))], [(1, 5, "faceHappy"), (6, 17, "faceLaugh")],
                    [Extra("friendshipBand", 8, 17, "handR", [(8, 0, -4, 1.0, 1)], upright=True),
                     Extra("l3Sparkle", 8, 14, "handR", [(8, 0, -4, 0.5, 1), (14, 0, -4, 1.6, 0)], upright=True)])
    else:
        pose = Pose(55, [(1, dict(armR=70)), (31, dict(armR=70)), (34, dict(armR=140)), (48, dict(armR=140)),
                         (55, dict(armR=70))],
                    [(1, 4, "faceLookR"), (5, 28, "faceLookR"), (29, 30, "faceHappy")] + talk(31, 46) +
                    [(47, 55, "faceLaugh")],
                    [Extra("friendshipBand", 1, 55, "handR", [(1, 0, -4, 1.0, 1)], upright=True),
                     Extra("l2WishStar", 6, 28, "none", [(6, 60, -230, 0.6, 1), (28, 84, -250, 1.1, 1)])])
    return pose


def teacher_pose(place, label):
    key = "teacher"
    every = rig.everyday_poses(key, {})
    if label in ("normal", "normal1"):
        return every["normal"]
    if label == "tense":
        return every["tense"]
    if label == "normal2":
        return with_rose(key, every["normal"])
    if label == "tense2":
        return with_rose(key, every["tense"])
    if label == "laugh":
        return every["laugh"]
    if label == "laugh1":
        return with_rose(key, laugh13())
    if label == "comeAnim":  # in through the door, three steps
        dx = (DOOR[0] + DOOR[2] / 2 - PLACE["teacher1"][0]) / PLACE["teacher1"][2]
        return Pose(3, [(1, dict(dx=dx, bob=0, armL=20, armR=-10)), (2, dict(dx=dx / 2, bob=-5, armL=-10, armR=20)),
                        (3, dict(dx=0, bob=0, armL=6, armR=6))], [(1, 3, "faceHappy")])
    if label == "wishDiag":  # "Happy Quillaby, children!" arms open
        return talk_pose(20, 3, 18, arms=110)
    if label == "roseAnim":
        return take_rose(key, place)
    if label == "danceAnim":
        return dance()
    if label == "arrangeDiag":  # "Come together, everyone!" beckoning
        return Pose(19, [(1, dict(armL=20, armR=20)), (4, dict(armL=100, armR=100)), (8, dict(armL=70, armR=70)),
                         (12, dict(armL=100, armR=100)), (16, dict(armL=70, armR=70)), (19, dict(armL=90, armR=90))],
                    faces_around(19, talk(3, 17), after="faceLaugh"))
    if label == "letsDiag":  # "Let us play a game!"
        return talk_pose(44, 4, 40, arms=90)
    if label == "pickChitAnim":  # her hand into the box by her side, out with a chit
        return Pose(13, [(1, dict(armR=10, lean=0)), (5, dict(armR=-40, lean=-8)), (9, dict(armR=-40, lean=-8)),
                         (13, dict(armR=120, lean=0))], [(1, 9, "faceLookR"), (10, 13, "faceHappy")],
                    [Extra("l3ChitBlank", 10, 13, "handR", [(10, 0, -10, 0.8, 1)], upright=True)])
    if label == "praiseAnim":  # reading the chit out: the name of the child whose turn it is
        return Pose(25, [(1, dict(armR=150)), (12, dict(armR=160)), (25, dict(armR=150))],
                    faces_around(25, talk(3, 22), after="faceLaugh"))
    if label == "lookKids":
        return l2.look(1)
    raise SystemExit(f"{place}: no pose for {label}")


def pose_for(place, label):
    if key_of(place) == "teacher":
        return teacher_pose(place, label)
    return kid_pose(place, label)


def pose_name(place, label):
    if (place, label) in CLASS_OF:
        return CLASS_OF[(place, label)][0]
    key = key_of(place)
    sit = "Sit" if seated(place) else ""
    return f"L3{key.capitalize()}{sit}{label[0].upper()}{label[1:]}"


def wrist_layer(key, pose, side, name):
    """The wrist clip of a pose: riding on a hand, frame 1 bare and frame 2 the friendship band."""
    n = pose.frames
    part = "handR" if side == "R" else "handL"
    # A little larger than the hand, so that the band reads at a glance.
    return layer(name, rig.keyed_span(name, 1, n, pose.key_frames(1, n),
                                      lambda f: rig.compose(rig.part_transform(key, part, pose.at(f)), rig.tf(scale=1.35)),
                                      "symbol", "L2Hand"))


def pose_clip(key, pose):
    """A pose's timeline; a child's carries its wrist clips."""
    s = rig.pose_symbol(key, pose)
    if key in KIDS:
        s["layers"].append(wrist_layer(key, pose, "R", "hand"))
        if key == "dalla":
            s["layers"].append(wrist_layer(key, pose, "L", "band"))
    return s


def holder_symbol(place, names):
    labels = LABELS[place]
    key = key_of(place)
    tap = None if place in NO_TAP else ("tapArea", HIT_FIGURE[key])
    s = rig.pose_set(labels, lambda label: names[label], inner="pose", tap=tap)
    if seated(place):
        # Sitting cross-legged on a floor cushion, under every pose but "blank".
        last = len(labels) - 1
        s["layers"].insert(0, layer("cushion", span(frames=[1, last], drawing="l3Cushion" if key != "teacher" else
                                                     "l3Stool", y=HIP[key] + 26, mouse_enabled=False)))
    return s


# Where the clothes end at the hips: a sitting figure's crossed legs and cushion are there.
HIP = {"pomsy": -32, "wendo": -46, "ruffo": -52, "oriko": -42, "dalla": -42, "teacher": -48}
# The colours of each figure's legs and shoes: (fill, outline) of the legs, shoe, shoe outline.
LEGS = {"pomsy": (ch.SKIN_LIGHT, "#ff4d8d", "#c93a72"), "wendo": (ch.SKIN_BROWN, "#ffffff", "#8d99ae"),
        "ruffo": (("#3f7fd6", "#2a5ea8"), "#d62828", "#8f1b1b"), "oriko": (ch.SKIN_OLIVE, "#e63946", "#a4161a"),
        "dalla": (ch.SKIN_ROSY, "#7a3fc4", "#4b2380"), "teacher": (ch.SKIN_LIGHT, "#5a2e1a", "#2e160b")}


def sitting_torso(key):
    """A figure's torso sitting cross-legged: the standing legs (the body's first four items) taken
    away, two crossed shins and the shoes drawn in front of the lap."""
    body, _head = ch.CHARACTERS[key]()
    torso, _arms = rig.split_body(key, body)
    (leg, edge), shoe, shoe_edge = LEGS[key]
    w = 30 if key != "pomsy" else 24
    y = HIP[key]
    legs = [rect(-w - 6, y - 6, 2 * w, 15, r=7, fill=leg, stroke=edge, width=2),
            rect(-w + 6, y + 2, 2 * w, 15, r=7, fill=leg, stroke=edge, width=2),
            ellipse(-w - 8, y + 10, 11, 7, fill=shoe, stroke=shoe_edge, width=2),
            ellipse(w + 8, y + 2, 11, 7, fill=shoe, stroke=shoe_edge, width=2)]
    return drawing(torso["items"][4:] + legs)


def sit(key, sym):
    """A pose's timeline with the sitting torso in place of the standing one."""
    for ly in sym["layers"]:
        if ly["name"] == "torso":
            for sp in ly["spans"]:
                sp["drawing"] = f"{key}TorsoSit"
    return sym


def holder_name(place):
    return f"L3{place.capitalize()}_Quillaby"


HAND_POSES = {}  # pose clip -> whose hand it shows (for the code's registration)


def pose_symbols():
    out = {}
    for place, labels in LABELS.items():
        key = key_of(place)
        names = {}
        for label in labels:
            if label == "blank":
                continue
            name = pose_name(place, label)
            names[label] = name
            if name in out:
                continue
            pose = pose_for(place, label)
            want = CLASS_OF.get((place, label), (None, pose.frames))[1]
            if pose.frames < want:
                raise SystemExit(f"{place} {label}: {name} has {pose.frames} frames, its actions need {want}")
            out[name] = pose_clip(key, pose)
            if seated(place):
                sit(key, out[name])
            if key in KIDS:
                HAND_POSES[name] = key
            if name == "Tchr_SittingchitdailogVX_1048":
                # The chit held up, its child txtMc showing the name.
                out[name]["layers"].append(layer("chit", rig.keyed_span(
                    "txtMc", 1, pose.frames, pose.key_frames(1, pose.frames),
                    lambda f, p=pose: rig.compose(rig.part_transform("teacher", "handR", p.at(f)),
                                                  rig.tf(0, 0, -rig.part_transform("teacher", "handR", p.at(f))[0], 1)),
                    "symbol", "L3ChitText")))
            if name in ("BabyFbanddalla_879", "Babyhappyqlby_889"):
                out[name]["layers"].insert(0, dalla_beside(name, pose.frames))
        out[holder_name(place)] = holder_symbol(place, names)
    # Dalla beside Pomsy while she ties the band and wishes her a happy Quillaby.
    tie = Pose(17, [(1, dict(armR=70, armL=60)), (5, dict(armR=95, armL=80)), (9, dict(armR=75)), (13, dict(armR=95)),
                    (17, dict(armR=70, armL=60))], [(1, 17, "faceHappy")],
               [Extra("friendshipBand", 1, 7, "handR", [(1, 0, -6, 1.4, 1)], upright=True)])
    wish = Pose(55, [(1, dict(armR=70)), (5, dict(armR=140, armL=20)), (28, dict(armR=140)), (32, dict(armR=20)),
                     (55, dict(armR=20))], faces_around(55, talk(5, 27)))
    out["L3DallaTies"] = pose_clip("dalla", tie)
    out["L3DallaWishes"] = pose_clip("dalla", wish)
    HAND_POSES["L3DallaTies"] = "dalla"
    HAND_POSES["L3DallaWishes"] = "dalla"
    # Pomsy carried to the table: arms up, swinging happily.
    out["L3PomsyDrag"] = rig.pose_symbol("pomsy", Pose(20, [(1, dict(bob=88, lean=-8, armL=155, armR=155)),
                                                           (10, dict(lean=8)), (20, dict(lean=-8))],
                                                       [(1, 20, "faceLaugh")]))
    return out


def dalla_beside(name, n):
    """Dalla standing at Pomsy's right in Pomsy's own clip (Pomsy's coordinates)."""
    ps = PLACE["pomsy1"][2]
    ds = PLACE["dalla1"][2]
    inner = "L3DallaTies" if name == "BabyFbanddalla_879" else "L3DallaWishes"
    dy = (PLACE["dalla1"][1] - PLACE["pomsy1"][1]) / ps
    return layer("dalla", span(frames=[1, n], symbol=inner, x=round(TIE_GAP / ps, 2), y=round(dy, 2), scale=round(ds / ps, 4),
                               mouse_children=False))


# ------------------------------------------------------------------ the room


def room_drawing():
    items = [rect(0, 0, 800, 322, fill=linear(0, 0, 0, 322, (0, "#fff6d8"), (1, "#ffe8b0")))]
    for x in range(0, 800, 40):
        items.append(rect(x, 0, 20, 322, fill="#ffffff", alpha=0.25))
    items += [rect(0, 312, 800, 12, fill="#d9a066"),
              rect(0, 322, 800, 158, fill=linear(0, 322, 0, 480, (0, "#e3b27a"), (1, "#c98a4b")))]
    for y in (352, 392, 438):
        items.append(path(f"M 0 {y} L 800 {y}", stroke="#b5773e", width=2))
    # Bunting across the wall, under the top bar.
    items.append(path("M 0 66 Q 200 92 400 70 Q 600 92 800 66", stroke="#7a5c3e", width=2))
    cols = ["#ef476f", "#ffd23f", "#3cc46b", "#3a86ff", "#9b5de5", "#ff9f1c"]
    for i in range(20):
        x = 20 + 40 * i
        u = (x % 400) / 400
        y = 66 + 4 * 22 * u * (1 - u) + (4 if x > 400 else 0)
        items.append(polygon([(x - 12, y), (x + 12, y), (x, y + 22)], fill=cols[i % 6], stroke=INK, width=1.5))
    # The blackboard, with the festival written on it.
    bx, by, bw, bh = BOARD
    items += [rect(bx - 8, by - 8, bw + 16, bh + 16, r=6, fill="#b5773e", stroke="#6b3d18", width=3),
              rect(bx, by, bw, bh, r=3, fill="#2d6a4f"),
              text("Happy", bx, by + 10, bw, 40, 34, "#ffffff"),
              text("Quillaby!", bx, by + 52, bw, 44, 36, "#ffd23f"),
              path(heart_path(bx + 26, by + 30, 9), stroke="#ff8fab", width=2.5),
              path(heart_path(bx + bw - 26, by + 30, 9), stroke="#ff8fab", width=2.5),
              rect(bx + 30, by + bh + 8, 40, 8, r=2, fill="#ffffff"), rect(bx + 90, by + bh + 8, 26, 8, r=2, fill="#ffd23f")]
    # The window with the sky, and its sill where the birds live.
    wx, wy, ww, wh = WINDOW
    items += [rect(wx - 6, wy - 6, ww + 12, wh + 12, r=4, fill="#ffffff", stroke="#8d99ae", width=3),
              rect(wx, wy, ww, wh, fill=linear(0, wy, 0, wy + wh, (0, "#8fd6ff"), (1, "#d8f3ff"))),
              circle(wx + 30, wy + 28, 14, fill="#ffd23f"),
              ellipse(wx + 104, wy + 40, 26, 10, fill="#ffffff"), ellipse(wx + 124, wy + 34, 18, 10, fill="#ffffff"),
              path(f"M {wx} {wy + wh - 20} Q {wx + ww / 2} {wy + wh - 44} {wx + ww} {wy + wh - 18} L {wx + ww} {wy + wh} "
                   f"L {wx} {wy + wh} Z", fill="#8ee06b"),
              path(f"M {wx + ww / 2} {wy} L {wx + ww / 2} {wy + wh} M {wx} {wy + wh / 2} L {wx + ww} {wy + wh / 2}",
                   stroke="#ffffff", width=5),
              rect(wx - 14, wy + wh + 4, ww + 28, 12, r=3, fill="#ffffff", stroke="#8d99ae", width=2)]
    # A perch for the budgie on the sill.
    hx, hy = BUDGIE_HOME
    items += [path(f"M {hx - 20} {hy + 14} L {hx + 20} {hy + 14}", stroke="#8a5a34", width=4),
              path(f"M {hx} {hy + 14} L {hx} {wy + wh + 4}", stroke="#8a5a34", width=3)]
    # The door's frame (the door is a clip of its own).
    dx, dy, dw, dh = DOOR
    items.append(rect(dx - 8, dy - 8, dw + 16, dh + 8, r=4, fill="#ffffff", stroke="#8d99ae", width=2.5))
    # The music system's cabinet.
    cx, cy, cw, ch_ = CABINET
    items += [rect(cx, cy, cw, ch_ + 50, r=4, fill="#ffb3c6", stroke="#c9506f", width=2.5),
              path(f"M {cx + cw / 2} {cy + 6} L {cx + cw / 2} {cy + ch_ + 44}", stroke="#c9506f", width=2),
              circle(cx + cw / 2 - 8, cy + 40, 3, fill="#c9506f"), circle(cx + cw / 2 + 8, cy + 40, 3, fill="#c9506f")]
    # The round rug of the floor circle.
    rx, ry, rw, rh = RUG
    items += [ellipse(rx, ry, rw, rh, fill="#9b5de5", stroke="#6f3bb8", width=3),
              ellipse(rx, ry, rw - 22, rh - 9, fill="#c77dff", stroke="#ffffff", width=3),
              ellipse(rx, ry, rw - 70, rh - 20, stroke="#ffd23f", width=3)]
    return drawing(items)


def table_items():
    x, top, w, depth, front = TABLE
    return [
        rect(x + 10, top + depth + front - 4, 12, 20, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
        rect(x + w - 22, top + depth + front - 4, 12, 20, fill="#8a5a34", stroke="#5e3a1f", width=1.5),
        rect(x, top + depth, w, front, r=4, fill="#ffd166", stroke="#c98a00", width=2.5),
        path(f"M {x + 10} {top + depth + 16} L {x + w - 10} {top + depth + 16}", stroke="#ffffff", width=3),
        path(f"M {x + 6} {top + depth} L {x + 14} {top} L {x + w - 14} {top} L {x + w - 6} {top + depth} Z",
             fill="#fff1c1", stroke="#c98a00", width=2.5),
    ]


def door_items(open_):
    x, y, w, h = DOOR
    if not open_:
        return [rect(x, y, w, h, r=3, fill="#3a86ff", stroke="#1d4f99", width=3),
                rect(x + 10, y + 12, w - 20, 74, r=3, fill="#7ec8ff", stroke="#1d4f99", width=2),
                rect(x + 10, y + 100, w - 20, 96, r=3, fill="#5fa8ff", stroke="#1d4f99", width=2),
                polygon(star_points(x + w / 2, y + 50, 14, 6), fill="#ffd23f", stroke="#d99a00", width=1.5),
                circle(x + w - 14, y + 110, 5, fill="#ffd23f", stroke="#8a6d00", width=1.5)]
    return [rect(x, y, w, h, r=3, fill="#3b2a3f"),
            rect(x + 4, y + 4, w - 8, h - 4, fill=linear(0, y, 0, y + h, (0, "#fff3b0"), (1, "#ffd6a5"))),
            path(f"M {x + w} {y} L {x + w + 22} {y + 12} L {x + w + 22} {y + h + 6} L {x + w} {y + h} Z",
                 fill="#3a86ff", stroke="#1d4f99", width=3),
            circle(x + w + 16, y + 110, 4, fill="#ffd23f", stroke="#8a6d00", width=1.5)]


def box_items(s=1.0):
    """The box of chits: a red gift-like box with paper chits peeking out."""
    return [rect(-24 * s, -30 * s, 48 * s, 30 * s, r=3, fill="#ef476f", stroke=INK, width=2.5),
            path(f"M {-12 * s} {-30 * s} L {-8 * s} {-44 * s} L {2 * s} {-42 * s} L {-2 * s} {-30 * s} Z", fill=WHITE,
                 stroke=INK, width=1.5),
            path(f"M {4 * s} {-30 * s} L {10 * s} {-46 * s} L {20 * s} {-42 * s} L {14 * s} {-30 * s} Z", fill="#fff3b0",
                 stroke=INK, width=1.5),
            rect(-27 * s, -34 * s, 54 * s, 8 * s, r=2, fill="#ff85a1", stroke=INK, width=2),
            polygon(star_points(0, -15 * s, 9 * s, 4 * s), fill="#ffd23f", stroke=INK, width=1.2)]


def mobile_items(ringing=False):
    items = [rect(-12, -36, 24, 36, r=5, fill="#495057", stroke=INK, width=2),
             rect(-9, -32, 18, 24, r=2, fill="#8fd6ff" if ringing else "#adb5bd"),
             circle(0, -4, 2.5, fill="#dee2e6")]
    if ringing:
        items += [path(heart_path(0, -21, 5), fill="#ef476f")]
    return items


def ring_waves():
    return drawing([path(f"M {s * r} {-18 - r * 0.7} Q {s * r * 1.3} -18 {s * r} {-18 + r * 0.7}", stroke="#ff4d6d", width=3)
                    for r in (18, 26) for s in (-1, 1)])


def basket_items():
    """The craft basket: threads and beads for friendship bands."""
    items = [path("M -22 -22 L 22 -22 L 17 0 L -17 0 Z", fill="#e9c46a", stroke="#8d5524", width=2.5),
             path("M -20 -14 L 20 -14 M -18 -7 L 18 -7", stroke="#b07d48", width=1.5),
             path("M -16 -22 Q 0 -44 16 -22", stroke="#8d5524", width=3)]
    for i, c in enumerate(("#ff4d6d", "#3cc46b", "#3a86ff", "#ffd23f")):
        items.append(circle(-12 + 8 * i, -26, 4.5, fill=c, stroke=INK, width=1))
    return items


def music_items(playing=False):
    items = [rect(-40, -34, 80, 34, r=6, fill="#5c677d", stroke=INK, width=2.5),
             circle(-24, -17, 12, fill="#343a40", stroke="#adb5bd", width=2), circle(-24, -17, 4, fill="#adb5bd"),
             circle(24, -17, 12, fill="#343a40", stroke="#adb5bd", width=2), circle(24, -17, 4, fill="#adb5bd"),
             rect(-8, -28, 16, 8, r=2, fill="#8fd6ff"),
             circle(0, -10, 5, fill="#3cc46b" if playing else "#ff4d6d", stroke=INK, width=1.5),
             rect(-30, -42, 60, 8, r=3, fill="#6c757d", stroke=INK, width=2)]
    return items


def note_items(c="#9b5de5"):
    return [ellipse(-4, 0, 6, 4.5, fill=c), path("M 1 0 L 1 -20 L 10 -16", stroke=c, width=2.5)]


def light_items(on, col):
    items = []
    if on:
        items.append(path("M -6 4 L -40 90 L 40 90 L 6 4 Z", fill=col, alpha=0.35))
    items += [rect(-10, -10, 20, 14, r=4, fill="#343a40", stroke=INK, width=2),
              circle(0, 4, 7, fill=col if on else "#6c757d", stroke=INK, width=1.5)]
    return items


def roses_items():
    items = []
    for i, dx in enumerate((-16, -9, -2, 5, 12, 19)):
        top = -40 - (i % 3) * 7
        items.append(path(f"M {dx * 0.4} -14 Q {dx * 0.7} {top / 2} {dx} {top}", stroke="#2f9e44", width=2.5))
    for i, dx in enumerate((-16, -9, -2, 5, 12, 19)):
        top = -40 - (i % 3) * 7
        items += rose_head(dx, top, 6)
    items += [path("M -14 -16 L 14 -16 L 10 6 L -10 6 Z", fill="#8fd6ff", stroke=INK, width=2, alpha=0.9),
              path("M -10 -8 L 10 -8", stroke=WHITE, width=2)]
    return items


def rose_head(x, y, r):
    return [circle(x, y, r, fill="#e63946", stroke="#9e1b26", width=1.5),
            path(f"M {fmt(x - r * 0.6)} {fmt(y)} Q {fmt(x)} {fmt(y - r * 0.9)} {fmt(x + r * 0.6)} {fmt(y)}",
                 stroke="#9e1b26", width=1.2)]


def rose_held():
    """A rose on its stem, held at the stem's foot (0, 0)."""
    return [path("M 0 8 L 0 -26", stroke="#2f9e44", width=3),
            ellipse(-6, -12, 6, 3, fill="#52b788", stroke="#2f9e44", width=1)] + rose_head(0, -32, 8)


def die_items(face, s=1.5):
    r = 28 * s
    items = [rect(-r, -r, 2 * r, 2 * r, r=10 * s, fill=WHITE, stroke=INK, width=3),
             rect(-r + 4 * s, r - 10 * s, 2 * r - 8 * s, 6 * s, r=3, fill="#dee2e6")]
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
            4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
            6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[face]
    col = {1: "#ef476f", 2: "#3a86ff", 3: "#3cc46b", 4: "#9b5de5"}.get(face, INK)
    items += [circle(px * 14 * s, py * 14 * s, 5.5 * s, fill=col) for px, py in pips]
    return items


def cup_items():
    """An upturned plastic glass."""
    return [path("M -22 -60 L 22 -60 L 28 0 L -28 0 Z", fill="#bde0fe", stroke=INK, width=3, alpha=0.95),
            path("M -14 -52 L -18 -8", stroke=WHITE, width=4),
            rect(-30, -4, 60, 8, r=3, fill="#a2d2ff", stroke=INK, width=2)]


def mat_items(n, col):
    items = [ellipse(0, 0, 46, 16, fill=col, stroke=INK, width=2.5)]
    for i in range(n):
        items.append(circle((i - (n - 1) / 2) * 16, 8, 5, fill=WHITE, stroke=INK, width=1.5))
    return items


GLASSES_AT = [(230, 404), (350, 404), (470, 404), (590, 404)]
GLASS_COLOURS = ["#ef476f", "#3a86ff", "#3cc46b", "#9b5de5"]
DIE_AT = (430, 250)
TURN_AT = (112, 232)


def closeup_drawing():
    return drawing(rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#52b788"), (1, "#2d6a4f"))),
                   rect(20, 72, 760, 394, r=30, fill="#40916c", stroke="#8a5a34", width=12),
                   *[circle(x, y, 3, fill="#ffffff", alpha=0.15) for x in range(60, 780, 70) for y in (110, 300)])


# ------------------------------------------------------------------ the birds


def budgie_items(flap):
    wing = ("M -6 -8 Q -22 -34 -30 -30 Q -20 -14 -8 0 Z" if flap == 0 else
            "M -6 -6 Q -26 4 -32 14 Q -16 10 -6 2 Z")
    return [path("M -16 4 L -40 16 L -36 8 L -42 6 Z", fill="#2a9d8f", stroke=INK, width=1.5),
            ellipse(0, 0, 17, 12, fill="#7bd389", stroke=INK, width=2),
            path(wing, fill="#2f9e44", stroke=INK, width=1.5),
            circle(13, -10, 10, fill="#ffe066", stroke=INK, width=2),
            circle(16, -12, 2.2, fill=INK),
            path("M 21 -9 Q 28 -6 22 -2 Z", fill="#ff9f1c", stroke=INK, width=1),
            ellipse(8, -4, 3, 2, fill="#3a86ff")]


def pibbo_items(flap, perched=False):
    if perched:
        wing = "M -12 -6 Q -24 10 -14 22 Q -2 14 0 0 Z"
    elif flap == 0:
        wing = "M -6 -10 Q -28 -46 -40 -40 Q -26 -18 -10 0 Z"
    else:
        wing = "M -6 -6 Q -34 6 -42 18 Q -20 14 -6 4 Z"
    items = [path("M -18 10 L -36 30 L -26 28 L -30 36 L -14 18 Z", fill=WHITE, stroke="#8d99ae", width=1.5),
             ellipse(0, 4, 21, 17, fill=WHITE, stroke="#8d99ae", width=2),
             path(wing, fill="#f1f3f5", stroke="#8d99ae", width=1.5),
             circle(14, -14, 13, fill=WHITE, stroke="#8d99ae", width=2),
             path("M 6 -24 Q 0 -46 8 -50 Q 10 -36 14 -28 Q 16 -48 24 -46 Q 20 -34 18 -26 Z", fill="#ffd23f",
                  stroke="#d99a00", width=1.2),
             circle(18, -16, 2.4, fill=INK),
             path("M 25 -16 Q 34 -12 27 -4 Q 26 -9 22 -10 Z", fill="#495057", stroke=INK, width=1),
             ellipse(12, -8, 4, 2.5, fill="#ffb3c6", alpha=0.8)]
    if perched:
        items += [path("M -4 20 L -6 28 M 6 20 L 8 28", stroke="#8d99ae", width=2.5)]
    return items


def bird_drawings():
    return {
        "l3Budgie0": drawing(budgie_items(0)), "l3Budgie1": drawing(budgie_items(1)),
        "l3Pibbo0": drawing(pibbo_items(0)), "l3Pibbo1": drawing(pibbo_items(1)),
        "l3PibboPerched": drawing(pibbo_items(0, perched=True)),
        "l3PibboFly1": drawing(pibbo_items(1)),
        "l3BeakRose": drawing(path("M 0 0 Q 6 8 14 10", stroke="#2f9e44", width=2.5), *rose_head(16, 12, 6)),
        "l3FallingRose": drawing(rose_held()),
        "l3BirdHit": drawing(circle(0, -2, 30, fill=HIDE)),
        "l3Heart": drawing(path(heart_path(0, 0, 7), fill="#ff4d6d", stroke=INK, width=1)),
    }


def still(name=None, frames=1, **kw):
    """A span that takes no taps (a picture, a clip only shown)."""
    if kw.get("symbol"):
        kw["mouse_children"] = False
    return span(name, frames=frames, mouse_enabled=False, **kw)


def flight(n, points, bird, name=None):
    """A bird flying through `points` [(frame, x, y)] on the stage, facing the way it goes, and
    hovering at the last point to the end."""
    going_left = points[-1][1] < points[0][1]
    keys = []
    for f, x, y in points:
        k = {"frame": f, "x": x, "y": y, "tween": "linear"}
        if going_left:
            k["scaleX"] = -1
        keys.append(k)
    if points[-1][0] < n:
        last = dict(keys[-1])
        last["frame"] = n
        keys.append(last)
    keys[-1].pop("tween", None)
    return symbol([layer("bird", still(name, frames=[1, n], symbol=bird, keys=keys))], frames=n)


def arc(a, b, f0, f1, lift=40, steps=3):
    """Points from a to b over frames f0..f1, rising `lift` in the middle."""
    out = []
    for i in range(steps + 1):
        u = i / steps
        f = round(f0 + (f1 - f0) * u)
        out.append((f, round(a[0] + (b[0] - a[0]) * u, 1), round(a[1] + (b[1] - a[1]) * u - lift * 4 * u * (1 - u), 1)))
    return out


def bird_symbols():
    s = {}
    flap = lambda ref: symbol([layer("bird", still(frames=[1, 2], drawing=f"{ref}0"), still(frames=[3, 4], drawing=f"{ref}1"))],
                              frames=4)
    s["L3BudgieFlap"] = flap("l3Budgie")
    s["L3PibboFlap"] = flap("l3Pibbo")
    s["L3BudgieCarry"] = symbol([layer("bird", still(frames=1, symbol="L3BudgieFlap")),
                                 layer("rose", still(frames=1, drawing="l3BeakRose", x=22, y=-6))])
    s["L3PibboCarry"] = symbol([layer("bird", still(frames=1, symbol="L3PibboFlap")),
                                layer("rose", still(frames=1, drawing="l3BeakRose", x=28, y=-8))])
    # The beak's rose: one picture a frame (the rose the bird carries now).
    s["L3Beak"] = symbol([layer("rose", *[still(frames=f, drawing="l3BeakRose") for f in range(1, 14)])], frames=13)
    bob = [{"frame": 1, "y": 0, "tween": "linear"}, {"frame": 6, "y": -5, "tween": "linear"}, {"frame": 12, "y": 0}]
    lip_bob = [dict(k, x=22, y=k["y"] - 6) for k in bob]
    # Birdonly_fly_1055: the budgie flying in place with the rose in its beak. 1 (every pass): lip
    # to roseFrame.
    s["Birdonly_fly_1055"] = symbol([
        layer("tap", span(frames=[1, 12], drawing="l3BirdHit")),
        layer("bird", still(frames=[1, 12], symbol="L3BudgieFlap", keys=[dict(k) for k in bob])),
        layer("lip", still("lip", frames=[1, 12], symbol="L3Beak", keys=lip_bob)),
    ], frames=12)
    # Birdonly_rosedrop_1069: the budgie lets the rose fall. 1: lip to roseFrame. 2: roseFrame + 1,
    # lip to roseFrame. 13: stop, RoseTaken.
    s["Birdonly_rosedrop_1069"] = symbol([
        layer("tap", span(frames=[1, 13], drawing="l3BirdHit")),
        layer("bird", still(frames=[1, 13], symbol="L3BudgieFlap", keys=[
            {"frame": 1, "y": 0, "tween": "linear"}, {"frame": 3, "y": -8, "tween": "linear"}, {"frame": 13, "y": -4}])),
        layer("lip", still("lip", frames=[1, 2], symbol="L3Beak", x=22, y=-6)),
        layer("falling rose", still(frames=[3, 13], drawing="l3FallingRose", keys=[
            {"frame": 3, "x": 24, "y": 20, "rotation": 20, "tween": "in"},
            {"frame": 13, "x": 18, "y": 110, "rotation": -10, "alpha": 0.3}])),
    ], frames=13)
    s["L3PibboPerch"] = symbol([layer("bird", still(frames=[1, 20], drawing="l3PibboPerched", keys=[
        {"frame": 1, "rotation": 0, "tween": "linear"}, {"frame": 10, "rotation": -6, "tween": "linear"},
        {"frame": 20, "rotation": 0}]))], frames=20)
    s["L3PibboHover"] = symbol([layer("bird", still(frames=[1, 12], symbol="L3PibboFlap", keys=[dict(k) for k in bob]))],
                               frames=12)
    s["L3BudgiePamper"] = symbol([
        layer("bird", still(frames=[1, 16], drawing="l3Budgie1", keys=[
            {"frame": 1, "rotation": 0, "tween": "linear"}, {"frame": 8, "rotation": 14, "tween": "linear"},
            {"frame": 16, "rotation": 0}])),
        layer("heart", still(frames=[4, 16], drawing="l3Heart", keys=[
            {"frame": 4, "x": 20, "y": -20, "alpha": 1, "tween": "linear"}, {"frame": 16, "x": 28, "y": -48, "alpha": 0}])),
    ], frames=16)
    home, phome = BUDGIE_HOME, PIBBO_HOME
    at, pat = BUDGIE_AT, PIBBO_AT
    out_of_window = (WINDOW[0] + WINDOW[2] + 80, WINDOW[1] + 30)
    # The budgie's flights (stage coordinates: the holder stands at the stage's origin).
    s["Birdflyin_1068"] = flight(31, [(1, *out_of_window)] + arc(out_of_window, home, 6, 28, 30)[1:], "L3BudgieFlap")
    s["Birdflytopibbo_1070"] = flight(11, arc(home, at["dalla"], 1, 10), "L3BudgieCarry")
    s["Birdflytopmy_1071"] = flight(11, arc(at["dalla"], at["pomsy"], 1, 10), "L3BudgieCarry")
    s["Birdflytoruffo_1072"] = flight(11, arc(at["pomsy"], at["ruffo"], 1, 10), "L3BudgieCarry")
    s["Birdflytowendo_1073"] = flight(10, arc(at["ruffo"], at["wendo"], 1, 9), "L3BudgieCarry")
    s["Birdflyreturn_1074"] = flight(30, arc(at["wendo"], home, 1, 26, 50), "L3BudgieFlap")
    s["Birdflywendoshoulder_1076"] = flight(25, arc(home, BUDGIE_ON_WENDO, 1, 22, 30), "L3BudgieFlap")
    s["Birdflyout_1092"] = flight(21, arc(BUDGIE_ON_WENDO, out_of_window, 1, 20, 60), "L3BudgieFlap")
    # Pibbo's.
    s["birdflytodog_step01_1079"] = flight(30, [(1, out_of_window[0] + 40, out_of_window[1] - 20)] +
                                           arc((out_of_window[0] + 40, out_of_window[1] - 20), phome, 6, 26, 30)[1:],
                                           "L3PibboFlap")
    s["flyoriko_1080"] = flight(15, arc(phome, pat["oriko"], 1, 14, 60), "L3PibboCarry")
    s["gotodalla_1082"] = flight(10, arc(pat["oriko"], pat["dalla"], 1, 9), "L3PibboCarry")
    s["gotopmy_1083"] = flight(10, arc(pat["dalla"], pat["pomsy"], 1, 9), "L3PibboCarry")
    s["gotoruffo_1084"] = flight(10, arc(pat["pomsy"], pat["ruffo"], 1, 9), "L3PibboCarry")
    s["gotowendo_1085"] = flight(10, arc(pat["ruffo"], pat["wendo"], 1, 9), "L3PibboCarry")
    s["gotowendocopy_1086"] = flight(15, arc(pat["wendo"], pat["teacher"], 1, 14, 60), "L3PibboCarry")
    s["gotowendocopy2_1087"] = flight(28, arc(pat["teacher"], phome, 1, 26, 60), "L3PibboFlap")
    s["gotowendohand_1088"] = flight(25, arc(phome, PIBBO_ON_WENDO, 1, 22, 30), "L3PibboFlap")
    s["gotowendoout_1099"] = flight(26, arc(PIBBO_ON_WENDO, out_of_window, 1, 24, 60), "L3PibboFlap")

    def holder(labels, spans_of):
        spans = []
        for i, label in enumerate(labels, start=1):
            if label == "blank":
                continue
            for sp in spans_of(label):
                sp["frames"] = i
                spans.append(sp)
        return labels, spans

    budgie_labels = ["normal", "comeAnim", "orikoRoseAnim", "goDallaAnim", "dallaRoseAnim", "fr_dalla", "goPomsyAnim",
                     "pomsyRoseAnim", "fr_pomsy", "goRuffoAnim", "ruffoRoseAnim", "fr_ruffo", "goWendoAnim",
                     "wendoRoseAnim", "fr_wendo", "goBack", "wendoAnim", "blank"]
    budgie_flights = {"comeAnim": "Birdflyin_1068", "goDallaAnim": "Birdflytopibbo_1070",
                      "goPomsyAnim": "Birdflytopmy_1071", "goRuffoAnim": "Birdflytoruffo_1072",
                      "goWendoAnim": "Birdflytowendo_1073", "goBack": "Birdflyreturn_1074",
                      "wendoAnim": "Birdflywendoshoulder_1076"}

    def budgie_spans(label):
        if label in budgie_flights:
            return [span("pose", symbol=budgie_flights[label], mouse_children=False)]
        if label == "normal":
            return [span("pose", symbol="Birdonly_fly_1055", x=home[0], y=home[1], mouse_children=False)]
        if label.startswith("fr_"):
            x, y = at[label[3:]]
            return [span("pose", symbol="Birdonly_fly_1055", x=x, y=y, mouse_children=False)]
        who = label[:-len("RoseAnim")]
        x, y = home if who == "oriko" else at[who]
        # Pibbo waits beside the budgie while it lets the rose fall.
        px, py = phome if who == "oriko" else pat[who]
        pib = (span(symbol="L3PibboPerch", x=px, y=py, mouse_enabled=False, mouse_children=False) if who == "oriko" else
               span(symbol="L3PibboHover", x=px, y=py, mouse_enabled=False, mouse_children=False))
        return [pib, span("pose", symbol="Birdonly_rosedrop_1069", x=x, y=y, mouse_children=False)]

    s["L3Budgie_Quillaby"] = bird_holder(*holder(budgie_labels, budgie_spans))
    pibbo_labels = ["normal", "comeAnim", "orikoFlyAnim", "fr_oriko", "goDallaAnim", "fr_dalla", "goPomsyAnim", "fr_pomsy",
                    "goRuffoAnim", "fr_ruffo", "goWendoAnim", "fr_wendo", "goTeacherAnim", "fr_teacher", "goBack",
                    "wendoAnim", "blank"]
    pibbo_flights = {"comeAnim": "birdflytodog_step01_1079", "orikoFlyAnim": "flyoriko_1080",
                     "goDallaAnim": "gotodalla_1082", "goPomsyAnim": "gotopmy_1083", "goRuffoAnim": "gotoruffo_1084",
                     "goWendoAnim": "gotowendo_1085", "goTeacherAnim": "gotowendocopy_1086",
                     "goBack": "gotowendocopy2_1087", "wendoAnim": "gotowendohand_1088"}

    def pibbo_spans(label):
        if label in pibbo_flights:
            return [span("pose", symbol=pibbo_flights[label], mouse_children=False)]
        if label == "normal":
            return [span("pose", symbol="L3PibboPerch", x=phome[0], y=phome[1], mouse_children=False)]
        x, y = pat[label[3:]]
        return [span("pose", symbol="L3PibboHover", x=x, y=y, mouse_children=False)]

    s["L3Pibbo_Quillaby"] = bird_holder(*holder(pibbo_labels, pibbo_spans))
    s["L3Budgie1_Quillaby"] = bird_holder(*holder(["pamper", "outAnim", "blank"], lambda label: [
        span("pose", symbol="L3BudgiePamper" if label == "pamper" else "Birdflyout_1092",
             x=BUDGIE_ON_WENDO[0] if label == "pamper" else None, y=BUDGIE_ON_WENDO[1] if label == "pamper" else None,
             mouse_children=False)]))
    s["L3Pibbo1_Quillaby"] = bird_holder(*holder(["normal", "outAnim", "blank"], lambda label: [
        span("pose", symbol="L3PibboPerch" if label == "normal" else "gotowendoout_1099",
             x=PIBBO_ON_WENDO[0] if label == "normal" else None, y=PIBBO_ON_WENDO[1] if label == "normal" else None,
             mouse_children=False)]))
    return s


def bird_holder(labels, spans):
    # Two spans may share a frame (Pibbo beside the dropping budgie): one layer each.
    layers = [layer("pose", *[sp for sp in spans if sp.get("name") == "pose"]),
              layer("beside", *[sp for sp in spans if sp.get("name") != "pose"])]
    layers = [ly for ly in layers if ly["spans"]]
    return symbol(layers[::-1], frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})


# ------------------------------------------------------------------ the phone call

PHONE_AT = (400, 250)
PHONE_WHO = ["lirra", "pomsy", "ruffo", "oriko", "dalla", "wendo"]
TILE_AT = {"lirra": (0, -86), "pomsy": (-200, 48), "ruffo": (-100, 48), "oriko": (0, 48), "dalla": (100, 48),
           "wendo": (200, 48)}
CAPTIONS = ["Happy Quillaby, my friends!", "Happy Quillaby, Quenna!", "Hello friends! I miss you all!",
            "We are also missing you!"]


def quenna_head():
    """Quenna, the friend far away: brown skin, two red bunches and a green clip."""
    skin = ch.SKIN_BROWN
    return drawing(
        circle(-50, -160, 16, fill="#d62828", stroke="#8f1b1b", width=2.5),
        circle(50, -160, 16, fill="#d62828", stroke="#8f1b1b", width=2.5),
        ch.head_circle(skin),
        path("M -44 -156 Q -44 -198 0 -198 Q 44 -198 44 -156 Q 24 -182 0 -178 Q -24 -182 -44 -156 Z", fill="#d62828",
             stroke="#8f1b1b", width=2),
        circle(30, -180, 6, fill="#3cc46b", stroke="#1f9a4c", width=1.5),
    )


def phone_drawings():
    d = {"l3QuennaHead": quenna_head(),
         "l3PhoneBig": drawing(rect(-270, -190, 540, 370, r=34, fill="#343a40", stroke=INK, width=4),
                               rect(-250, -172, 500, 312, r=14, fill="#e9f5ff"),
                               circle(0, 162, 9, fill="#6c757d")),
         "l3TileBack": drawing(rect(-47, -46, 94, 92, r=10, fill="#ffffff", stroke="#8d99ae", width=2.5)),
         "l3TileLit": drawing(rect(-50, -50, 100, 100, r=12, fill="#ffd23f", stroke="#e07a00", width=3)),
         "l3TileBigBack": drawing(rect(-100, -66, 200, 132, r=12, fill="#ffe5ec", stroke="#8d99ae", width=2.5)),
         "l3TileBigLit": drawing(rect(-106, -72, 212, 144, r=14, fill="#ffd23f", stroke="#e07a00", width=3)),
         "l3CaptionBox": drawing(rect(-230, -22, 460, 44, r=20, fill="#ffffff", stroke=INK, width=3),
                                 path("M -150 22 L -162 38 L -130 22 Z", fill="#ffffff", stroke=INK, width=3))}
    for i, words in enumerate(CAPTIONS, start=1):
        d[f"l3Caption{i}"] = drawing(text(words, -224, -17, 448, 34, 24, "#6a2c91"))
    return d


def phone_symbols():
    s = {}
    for who in PHONE_WHO:
        big = who == "lirra"
        head = "l3QuennaHead" if big else f"{who}Head"
        head_mid = {"pomsy": 118}.get(who, 150)
        sc = 0.9 if big else 0.44 if who != "pomsy" else 0.5
        fx, fy, fs = ch.FACE_AT.get(who, (0, -148, 1.0))
        hy = head_mid * sc + 8
        face_y = round(hy + fy * sc, 2)

        def face(frames, ref):
            return still(frames=frames, drawing=ref, x=round(fx * sc, 2), y=face_y, scale=round(fs * sc, 3))
        rest = symbol([layer("head", still(frames=1, drawing=head, y=round(hy, 2), scale=sc)),
                       layer("face", face(1, "faceHappy"))])
        s[f"L3PhoneRest_{who}"] = rest
        talks = {"lirra": [("diagAnim", "J_step2Happqb_1135", 25), ("diagAnim1", "J_step2Happqbcopy_1136", 25)],
                 "pomsy": [("diagAnim", "Babyhappyqlbytherphon_1141", 26),
                           ("diagAnim1", "Babyhappyqlbytherphoncopy_1142", 26)],
                 "oriko": [("diagAnim", "Japni_happyqlbyphon_1147", 25)]}.get(
            who, [("diagAnim", f"L3PhoneTalk_{who}", 24)])
        for label, cls, n in talks:
            s[cls] = symbol([layer("head", still(frames=[1, n], drawing=head, y=round(hy, 2), scale=sc,
                                                 keys=[{"frame": 1, "y": round(hy, 2), "scale": sc, "tween": "linear"},
                                                       {"frame": n // 2, "y": round(hy - 3, 2), "tween": "linear"},
                                                       {"frame": n, "y": round(hy, 2)}])),
                             layer("face", *[face([a, b], f) for a, b, f in faces_around(n, talk(2, n - 2))])],
                            frames=n)
        labels = ["normal"] + [label for label, _, _ in talks]
        refs = {"normal": f"L3PhoneRest_{who}", **{label: cls for label, cls, _ in talks}}
        s[f"L3PhoneFace_{who}"] = symbol([layer("pose", *[span("pose", frames=i, symbol=refs[label])
                                                         for i, label in enumerate(labels, start=1)])],
                                         frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})
        back, lit = ("l3TileBigBack", "l3TileBigLit") if big else ("l3TileBack", "l3TileLit")
        s[f"L3PhoneTile_{who}"] = symbol([
            layer("tile", still(frames=1, drawing=back), still(frames=2, drawing=lit)),
            layer("front", still(frames=2, drawing=back, scale=0.94)),
            layer("mc", still("mc", frames=[1, 2], symbol=f"L3PhoneFace_{who}", y=-4 if big else -2)),
        ], frames=2)
    s["L3Captions"] = symbol([layer("words", *[still(frames=i, drawing=f"l3Caption{i}") for i in range(1, 5)])], frames=4)
    s["L3PhoneCaption"] = symbol([
        layer("box", still(frames=[1, 8], drawing="l3CaptionBox", keys=[
            {"frame": 1, "scale": 0.7, "alpha": 0.4, "tween": "out"}, {"frame": 5, "scale": 1.05, "alpha": 1, "tween": "in"},
            {"frame": 8, "scale": 1.0}])),
        layer("mc", still("mc", frames=[1, 8], symbol="L3Captions", keys=[
            {"frame": 1, "scale": 0.7, "alpha": 0.4, "tween": "out"}, {"frame": 5, "scale": 1.05, "alpha": 1, "tween": "in"},
            {"frame": 8, "scale": 1.0}])),
    ], frames=8)
    # Mc_phon_1121: the close-up. 1: stop (nothing shows). 2-10: it grows out of the phone on the
    # table (10: stop, zoomFlag). 11-16: back into the phone (16: stop, zoomOutDone).
    cx, cy = PHONE_AT
    mx, my = MOBILE_AT[0], MOBILE_AT[1] - 18

    def zoom(ox, oy):
        def at(x0, y0, sc):
            return round(x0 + ox * sc, 2), round(y0 + oy * sc, 2)
        k = []
        for f, (x0, y0), sc, tw in ((2, (mx, my), 0.06, "out"), (10, (cx, cy), 1.0, "none"), (11, (cx, cy), 1.0, "in"),
                                    (16, (mx, my), 0.06, None)):
            x, y = at(x0, y0, sc)
            key = {"frame": f, "x": x, "y": y, "scale": sc}
            if tw and tw != "none":
                key["tween"] = tw
            k.append(key)
        return k
    layers = [layer("dim", still(frames=[2, 16], drawing="l3Dim", keys=[
        {"frame": 2, "alpha": 0, "tween": "linear"}, {"frame": 10, "alpha": 1}, {"frame": 11, "alpha": 1, "tween": "linear"},
        {"frame": 16, "alpha": 0}])),
        layer("phone", still(frames=[2, 16], drawing="l3PhoneBig", keys=zoom(0, 0)))]
    for who in PHONE_WHO:
        ox, oy = TILE_AT[who]
        layers.append(layer(who, still(who, frames=[2, 16], symbol=f"L3PhoneTile_{who}", keys=zoom(ox, oy))))
    layers.append(layer("caption", still("txtMc", frames=[2, 16], symbol="L3PhoneCaption", keys=zoom(0, 140))))
    s["Mc_phon_1121"] = symbol(layers, frames=16)
    return s


# ------------------------------------------------------------------ the dice game


def dice_symbols():
    s = {}
    for face in range(1, 5):
        s[f"L3DieFace{face}"] = symbol([layer("die", span(frames=1, drawing=f"l3Die{face}"))])
    s["L3DiceWobble"] = symbol([
        layer("glow", still(frames=[1, 12], drawing="l3DieGlow", keys=[
            {"frame": 1, "scale": 0.9, "alpha": 0.5, "tween": "linear"}, {"frame": 6, "scale": 1.1, "alpha": 1,
                                                                           "tween": "linear"},
            {"frame": 12, "scale": 0.9, "alpha": 0.5}])),
        layer("die", still(frames=[1, 12], drawing="l3Die6", keys=[
            {"frame": 1, "rotation": -8, "tween": "linear"}, {"frame": 6, "rotation": 8, "tween": "linear"},
            {"frame": 12, "rotation": -8}]))], frames=12)
    # The throw: up, tumbling, and down with a bounce. 3: "dice". 14: "dice1". 27: stop, dice to 3.
    s["dicedrop1_1208"] = symbol([layer("die", still(frames=[1, 27], drawing="l3Die5", keys=[
        {"frame": 1, "y": 0, "rotation": 0, "tween": "out"}, {"frame": 8, "y": -150, "rotation": 200, "scale": 1.3,
                                                             "tween": "in"},
        {"frame": 16, "y": 0, "rotation": 400, "scale": 1.0, "tween": "out"}, {"frame": 21, "y": -30, "rotation": 450,
                                                                               "tween": "in"},
        {"frame": 27, "y": 0, "rotation": 540}])),
        layer("shadow", still(frames=[1, 27], drawing="l3DieShadow", y=48))], frames=27)
    # The spin: the die turns over its faces and rests on the frame of the child's turn (1: four,
    # 6: three, 13: two, 20: one). 1, 6, 13, 20: the rest test of the turn.
    faces = {1: 4, 6: 3, 13: 2, 20: 1}
    others = [5, 6, 2, 1, 3]
    spans = []
    for f in range(1, 21):
        face = faces.get(f, others[f % len(others)])
        spans.append(still(frames=f, drawing=f"l3Die{face}", rotation=0 if f in faces else (f * 37) % 40 - 20))
    s["dicerotret_1210"] = symbol([layer("shadow", still(frames=[1, 20], drawing="l3DieShadow", y=48)),
                                   layer("die", *spans)], frames=20)
    # Mc_dice_1206: 1 at rest (its child mc wobbles when played), 2 the throw, 3 the spin.
    s["Mc_dice_1206"] = symbol([
        layer("rest", still("mc", frames=1, symbol="L3DiceWobble")),
        layer("throw", still("throw", frames=2, symbol="dicedrop1_1208")),
        layer("spin", still("spin", frames=3, symbol="dicerotret_1210")),
        layer("tap", span(frames=[1, 3], drawing="l3DieHit")),
    ], frames=3)
    # glasssssss_1200: 1 still; 2 "shake"; 2-14 a hop and a wobble; 14 counts the pass.
    s["glasssssss_1200"] = symbol([
        layer("glow", still(frames=[2, 14], drawing="l3CupGlow")),
        layer("cup", span(frames=1, drawing="l3Cup"), span(frames=[2, 14], drawing="l3Cup", keys=[
            {"frame": 2, "rotation": 0, "y": 0, "tween": "linear"}, {"frame": 4, "rotation": -10, "y": -14, "tween": "linear"},
            {"frame": 6, "rotation": 10, "y": 0, "tween": "linear"}, {"frame": 8, "rotation": 0, "y": 0, "tween": "linear"},
            {"frame": 10, "rotation": -10, "y": -14, "tween": "linear"}, {"frame": 12, "rotation": 10, "y": 0,
                                                                          "tween": "linear"},
            {"frame": 14, "rotation": 0, "y": 0}])),
    ], frames=14, labels={"fr_cnt": 8})
    layers = [layer(f"mat{k}", still(frames=1, drawing=f"l3Mat{k}", x=x, y=y + 2)) for k, (x, y) in
              enumerate(GLASSES_AT, start=1)]
    for k, (x, y) in enumerate(GLASSES_AT, start=1):
        layers.append(layer(f"glass{k}", span(f"glass{k}", frames=1, symbol="glasssssss_1200", x=x, y=y,
                                              mouse_children=False)))
    s["L3Glasses"] = symbol(layers)
    # The turn card: whose turn it is, a face and a name.
    names = ["dalla", "pomsy", "wendo", "ruffo", "oriko"]
    head_mid = {"pomsy": 118}
    card = [layer("card", still(frames=[1, 5], drawing="l3TurnCard"))]
    heads, face_spans, words = [], [], []
    for i, who in enumerate(names, start=1):
        sc = 0.62 if who != "pomsy" else 0.7
        fx, fy, fs = ch.FACE_AT[who]
        hy = head_mid.get(who, 150) * sc + 20
        heads.append(still(frames=i, drawing=f"{who}Head", y=round(hy, 2), scale=sc))
        face_spans.append(still(frames=i, drawing="faceLaugh", x=round(fx * sc, 2), y=round(hy + fy * sc, 2),
                                scale=round(fs * sc, 3)))
        words.append(still(frames=i, drawing=f"l3Name_{who}"))
    card += [layer("head", *heads), layer("face", *face_spans), layer("name", *words)]
    s["L3TurnCard"] = symbol(card, frames=5, labels={who: i for i, who in enumerate(names, start=1)})
    # The chit the teacher reads out: the child's name.
    s["L3ChitText"] = symbol([layer("chit", still(frames=[1, 5], drawing="l3ChitBlank", scale=1.6)),
                              layer("name", *[still(frames=i, drawing=f"l3ChitName_{who}")
                                              for i, who in enumerate(names, start=1)])],
                             frames=5, labels={who: i for i, who in enumerate(names, start=1)})
    return s


def dice_drawings():
    d = {f"l3Die{f}": drawing(die_items(f)) for f in range(1, 7)}
    d.update({
        "l3DieShadow": drawing(ellipse(0, 0, 44, 10, fill="#00000033")),
        "l3DieGlow": drawing(circle(0, 0, 70, fill=radial(0, 0, 70, (0, "#fff3b0"), (1, "#fff3b000")))),
        "l3DieHit": drawing(rect(-56, -56, 112, 112, fill=HIDE)),
        "l3Cup": drawing(cup_items()),
        "l3CupGlow": drawing(ellipse(0, -28, 46, 44, fill=radial(0, -28, 46, (0, "#fff3b0"), (1, "#fff3b000")))),
        "l3TurnCard": drawing(rect(-78, -96, 156, 192, r=16, fill="#fff3b0", stroke="#e07a00", width=4),
                              text("Your turn!", -74, -90, 148, 28, 20, "#e07a00")),
        "l3ChitBlank": drawing(rect(-14, -9, 28, 18, r=2, fill="#ffffff", stroke=INK, width=1.5),
                               path("M -8 -2 L 8 -2 M -8 3 L 4 3", stroke="#adb5bd", width=1.5)),
        "l3Closeup": closeup_drawing(),
    })
    for k, col in enumerate(GLASS_COLOURS, start=1):
        d[f"l3Mat{k}"] = drawing(mat_items(k, col))
    for who in ("dalla", "pomsy", "wendo", "ruffo", "oriko"):
        d[f"l3Name_{who}"] = drawing(text(who.capitalize(), -74, 58, 148, 32, 26, "#6a2c91"))
        d[f"l3ChitName_{who}"] = drawing(rect(-30, -14, 60, 28, r=3, fill="#ffffff", stroke=INK, width=1.5),
                                         text(who.capitalize(), -30, -12, 60, 24, 15, "#6a2c91"))
    return d


# ------------------------------------------------------------------ bubbles and their pictures


def pic(ref, kind="drawing"):
    return lambda x, y, s, r: (kind, ref, x, y, s, r)


def sit_on_the_rug():
    """The class standing, and an arrow to the same class sitting down on the purple rug: they
    stand on the rug already, and the teacher asks them to sit on it."""
    # Figures and heads big enough to know at a glance (heads of about 20 units).
    standing = [("symbol", "TeacherFigure", -46, 30, 0.15, 0), ("symbol", "DallaFigure", -33, 28, 0.18, 0),
                ("symbol", "PomsyFigure", -22, 32, 0.21, 0), ("drawing", "l2Arrow", -2, -6, 0.38, 0),
                ("drawing", "l3RugPic", 30, 20, 1.55, 0)]
    seated = []
    for key, x, y, s_ in (("teacher", 10, 2, 0.19), ("dalla", 30, -1, 0.2), ("pomsy", 50, 4, 0.22)):
        seated += [("drawing", "l3Cushion", x, y + 14, 0.28, 0)] + hud.head_picture(key, x, y - 4, s_)
    return standing + seated


def stand_up_on_the_rug():
    """The class sitting on their cushions, and an arrow to the same class standing up on the purple
    rug, where they stood before the circle, to dance."""
    seated = []
    for key, x, y, s_ in (("teacher", -47, 2, 0.19), ("dalla", -33, -1, 0.2), ("pomsy", -18, 4, 0.22)):
        seated += [("drawing", "l3Cushion", x, y + 14, 0.26, 0)] + hud.head_picture(key, x, y - 4, s_)
    standing = [("drawing", "l2Arrow", 0, -6, 0.34, 0), ("drawing", "l3RugPic", 30, 24, 1.3, 0),
                ("symbol", "TeacherFigure", 16, 30, 0.15, 0), ("symbol", "DallaFigure", 29, 28, 0.18, 0),
                ("symbol", "PomsyFigure", 42, 32, 0.21, 0)]
    return seated + standing


def box_tap():
    return l2.tap_on([("drawing", "l3BoxPic", -10, 10, 0.9, 0)], 12, 16)


HINTS = {
    "H": {
        "clickMe": l2.tap_on(hud.head_picture("pomsy", -10, -2, 0.42), 22, 20),
        "pickMe": [("symbol", "PomsyFigure", -30, 30, 0.3, 0), ("drawing", "l2Arrow", 2, -8, 0.55, -20),
                   ("drawing", "l3TableSmall", 30, 4, 1.0, 0)],
        # Tell Wendo about the pets: Pomsy, the budgie and Pibbo, and Wendo.
        "tellWendo": l2.tap_on(hud.head_picture("pomsy", -28, 6, 0.3) + [("drawing", "l3Budgie0", 0, -22, 0.55, 0),
                                                                     ("drawing", "l3PibboPerched", 24, -16, 0.45, 0)]
                               + hud.head_picture("wendo", 28, 10, 0.26), 12, 26),
        "clickBox": box_tap(),
        "keepBoxAside": [("drawing", "l3BoxPic", -26, 12, 0.8, 0), ("drawing", "l2Arrow", 2, -4, 0.5, 0),
                         ("drawing", "l3TableSmall", 30, 8, 1.0, 0)],
        "pickAll": stand_up_on_the_rug(),
    },
    "K": {"clickBox": box_tap()},
    "J": {"clickBox": box_tap()},
    "M": {"wantBand": [("drawing", "friendshipBand", -6, 0, 2.2, 0), ("drawing", "l3Heart", 26, -18, 1.4, 0)],
          "clickBox": box_tap()},
    "A": {"clickMe": l2.tap_on(hud.head_picture("oriko", -10, -4, 0.36), 24, 20), "clickBox": box_tap()},
    "T": {"pickUs": sit_on_the_rug(),
          "wantBox": [("drawing", "l3BoxPic", -26, 12, 0.8, 0), ("drawing", "l2Arrow", 2, -2, 0.5, 0)]
          + hud.head_picture("teacher", 30, -4, 0.26),
          "clickMe1": l2.tap_on(hud.head_picture("teacher", -10, -6, 0.3), 24, 20)},
}

BUBBLES = {  # class; where it stands as placed (its thinker)
    "H": ("hintbubbletpmy3_1166", "pomsy1"),
    "K": ("hintbubbletpmycfgfgcopy3_1183", "wendo2"),
    "J": ("hintbubbletpmycfgfgcopy2_1181", "ruffo2"),
    "M": ("hintbubbletpmycfgfgcopy_1182", "dalla1"),
    "A": ("hintbubbletpmycfgfg_1179", "oriko1"),
    "T": ("hintbubbletpmycfgfgcopy4_1184", "teacher1"),
}
HEAD_TOP = {"pomsy": 164, "wendo": 202, "ruffo": 210, "oriko": 204, "dalla": 200, "teacher": 282}


def bubble_at(letter):
    """Above the thinker's head, the tail's last dot just over it."""
    place = BUBBLES[letter][1]
    x, y, s = PLACE[place]
    top = y - HEAD_TOP[key_of(place)] * s
    lift = {"H": 80, "J": 78, "K": 84}.get(letter, 70)
    return (round(x + 58, 1), round(top - lift, 1))


def hint_symbol(letter):
    return hud.hint_pictures_symbol(HINTS[letter])


def bubble_symbol(letter):
    """Frame 1 closed (nothing shows); played from frame 2 it pops open and stands on frame 4,
    "canAct". Frame actions: 1 stop; 4: stop, actHint<letter>."""
    grow = [{"frame": 1, "alpha": 0, "scale": 0.2, "tween": "linear"},
            {"frame": 2, "alpha": 1, "scale": 0.5, "tween": "out"},
            {"frame": 3, "alpha": 1, "scale": 0.85, "tween": "out"},
            {"frame": 4, "alpha": 1, "scale": 1}]
    return symbol([
        layer("bubble", span(frames=[1, 4], drawing="l2Bubble", keys=grow)),
        layer("hint", span("hint", frames=[1, 4], symbol=f"L3Hint{letter}", keys=[dict(k) for k in grow])),
    ], frames=4, labels={"canAct": 4})


def hint_hand_symbol():
    spans = [span(frames=f, symbol="L1HintHandBob", x=x, y=y, rotation=r) for f, ((x, y, r), _) in sorted(HAND.items())]
    return symbol([layer("hand", *spans)], frames=15)


# ------------------------------------------------------------------ the props' symbols


def prop_drawings():
    d = {
        "l3Room": room_drawing(),
        "l3Table": drawing(table_items()),
        "l3Door": drawing(door_items(False)),
        "l3DoorOpen": drawing(door_items(True)),
        "l3Box": drawing(box_items()),
        "l3BoxPic": drawing(box_items(0.8)),
        "l3BoxHit": drawing(rect(-30, -50, 60, 56, fill=HIDE)),
        "l3Mobile": drawing(mobile_items()),
        "l3MobileRinging": drawing(mobile_items(True)),
        "l3RingWaves": ring_waves(),
        "l3MobileHit": drawing(rect(-24, -48, 48, 56, fill=HIDE)),
        "l3Basket": drawing(basket_items()),
        "l3Music": drawing(music_items()),
        "l3MusicPlaying": drawing(music_items(True)),
        "l3MusicHit": drawing(rect(-46, -50, 92, 54, fill=HIDE)),
        "l3Note": drawing(note_items()),
        "l3Note2": drawing(note_items("#ef476f")),
        "l3Roses": drawing(roses_items()),
        "l3RoseHeld": drawing(rose_held()),
        "l3Cushion": drawing(ellipse(0, -8, 50, 14, fill="#ff9f1c", stroke="#c2410c", width=3),
                             path("M -38 -10 Q 0 0 38 -10", stroke="#ffffff", width=2.5, alpha=0.7)),
        "l3Stool": drawing(ellipse(0, -8, 56, 15, fill="#3a86ff", stroke="#1d4f99", width=3),
                           path("M -44 -10 Q 0 0 44 -10", stroke="#ffffff", width=2.5, alpha=0.7)),
        # The room's yellow table, small, for the bubbles that ask for something to go onto it.
        "l3TableSmall": drawing(rect(-16, 2, 5, 12, fill="#8a5a34", stroke="#5e3a1f", width=1.2),
                                rect(11, 2, 5, 12, fill="#8a5a34", stroke="#5e3a1f", width=1.2),
                                rect(-20, -2, 40, 8, r=2, fill="#ffd166", stroke="#c98a00", width=2),
                                rect(-18, -7, 36, 6, r=2, fill="#fff1c1", stroke="#c98a00", width=1.5)),
        "l3RugPic": drawing(ellipse(0, 0, 22, 8, fill="#9b5de5", stroke="#6f3bb8", width=2),
                            ellipse(0, 0, 14, 4, fill="#c77dff")),
        "l3Sparkle": drawing(polygon(star_points(0, 0, 12, 4, n=6), fill="#ffd23f", stroke="#e07a00", width=1.5)),
        "l3Dim": drawing(rect(0, 0, 800, 480, fill="#1d2b53", alpha=0.55)),
    }
    for i, col in enumerate(["#ff4d6d", "#ffd23f", "#3cc46b", "#3a86ff"], start=1):
        d[f"l3LightOff{i}"] = drawing(light_items(False, col))
        d[f"l3LightOn{i}"] = drawing(light_items(True, col))
    for key in RIGS:
        d[f"{key}TorsoSit"] = sitting_torso(key)
    d.update(bird_drawings())
    d.update(phone_drawings())
    d.update(dice_drawings())
    return d


def prop_symbols():
    s = {
        "L3Door": symbol([layer("door", span(frames=1, drawing="l3Door"), span(frames=2, drawing="l3DoorOpen"))], frames=2),
        "L3Box": symbol([layer("box", span(frames=1, drawing="l3Box")), layer("tap", span(frames=1, drawing="l3BoxHit"))]),
        "L3DragBox": symbol([layer("box", span(frames=1, drawing="l3Box", y=20, scale=1.3))]),
        "L3Mobile": symbol([layer("phone", span(frames=1, drawing="l3Mobile"), span(frames=2, symbol="L3MobileRing")),
                            layer("tap", span(frames=[1, 2], drawing="l3MobileHit"))], frames=2),
        "L3MobileRing": symbol([layer("phone", still(frames=[1, 6], drawing="l3MobileRinging", keys=[
            {"frame": 1, "rotation": -10, "tween": "linear"}, {"frame": 3, "rotation": 10, "tween": "linear"},
            {"frame": 5, "rotation": -10, "tween": "linear"}, {"frame": 6, "rotation": 0}])),
            layer("waves", still(frames=[1, 3], drawing="l3RingWaves"), still(frames=[4, 6], drawing="l3RingWaves",
                                                                                scale=1.2))], frames=6),
        "L3CraftBasket": symbol([layer("basket", span(frames=1, drawing="l3Basket"))]),
        "L3Roses": symbol([layer("roses", span(frames=1, drawing="l3Roses", scale=1.3))]),
        "L3CloseUp": symbol([layer("table", span(frames=1, drawing="l3Closeup"))]),
        # musicshake_1101: 1 stop; 2 "cdShake"; 8 "cdPop"; 14 on from 2: the system hops to be pressed.
        "musicshake_1101": symbol([
            layer("system", still(frames=[1, 14], drawing="l3Music", keys=[
                {"frame": 1, "rotation": 0, "y": 0, "tween": "none"}, {"frame": 2, "rotation": 0, "y": 0, "tween": "linear"},
                {"frame": 5, "rotation": -6, "y": -6, "tween": "linear"}, {"frame": 8, "rotation": 6, "y": 0,
                                                                           "tween": "linear"},
                {"frame": 11, "rotation": -4, "y": -4, "tween": "linear"}, {"frame": 14, "rotation": 0, "y": 0}])),
            layer("pop", still(frames=[8, 13], drawing="l3Sparkle", keys=[
                {"frame": 8, "x": 0, "y": -50, "scale": 0.6, "tween": "out"}, {"frame": 13, "y": -62, "scale": 1.6,
                                                                               "alpha": 0}]))], frames=14),
        "L3MusicSystem": symbol([
            layer("system", span("mc", frames=1, symbol="musicshake_1101", mouse_children=False),
                  span(frames=2, symbol="L3MusicPlaying")),
            layer("tap", span(frames=[1, 2], drawing="l3MusicHit"))], frames=2),
        "L3MusicPlaying": symbol([
            layer("system", still(frames=[1, 12], drawing="l3MusicPlaying", keys=[
                {"frame": 1, "scale": 1.0, "tween": "linear"}, {"frame": 4, "scale": 1.06, "tween": "linear"},
                {"frame": 7, "scale": 1.0, "tween": "linear"}, {"frame": 10, "scale": 1.06, "tween": "linear"},
                {"frame": 12, "scale": 1.0}])),
            layer("note1", still(frames=[1, 12], drawing="l3Note", keys=[
                {"frame": 1, "x": -20, "y": -40, "alpha": 1, "tween": "linear"}, {"frame": 12, "x": -40, "y": -90, "alpha": 0}])),
            layer("note2", still(frames=[1, 12], drawing="l3Note2", keys=[
                {"frame": 1, "x": 24, "y": -50, "alpha": 0.2, "tween": "linear"}, {"frame": 6, "x": 34, "y": -70, "alpha": 1,
                                                                                   "tween": "linear"},
                {"frame": 12, "x": 44, "y": -100, "alpha": 0}]))], frames=12),
        # boxshke_1052: 1 stop, at rest; 2-20 the box shakes its chits (8: "cdPop"; 20: stop, gotoNext).
        "boxshke_1052": symbol([
            layer("box", still(frames=1, drawing="l3Box"), still(frames=[2, 20], drawing="l3Box", keys=[
                {"frame": 2, "rotation": 0, "y": 0, "tween": "linear"}, {"frame": 4, "rotation": -12, "y": -10, "tween": "linear"},
                {"frame": 6, "rotation": 12, "y": 0, "tween": "linear"}, {"frame": 8, "rotation": -12, "y": -10,
                                                                          "tween": "linear"},
                {"frame": 10, "rotation": 12, "y": 0, "tween": "linear"}, {"frame": 14, "rotation": -8, "y": -6,
                                                                           "tween": "linear"},
                {"frame": 20, "rotation": 0, "y": 0}])),
            layer("chits", still(frames=[8, 16], drawing="l3ChitBlank", keys=[
                {"frame": 8, "x": 0, "y": -40, "tween": "out"}, {"frame": 16, "x": 16, "y": -70, "rotation": 40,
                                                                 "alpha": 0.2}])),
            layer("tap", span(frames=[1, 20], drawing="l3BoxHit"))], frames=20),
    }
    for i in range(1, 5):
        s[f"L3Light{i}"] = symbol([layer("lamp", still(frames=1, drawing=f"l3LightOff{i}"),
                                         *[still(frames=f, drawing=f"l3LightOn{1 + (i + f) % 4}" if f % 2 else
                                                 f"l3LightOn{i}", rotation=(-14 if (f // 2) % 2 else 14))
                                           for f in range(2, 9)])], frames=8)
    # The class carried to the circle and back: the teacher and the five children, small.
    s["L3DragClass"] = symbol([
        layer("teacher", span(frames=1, symbol="TeacherFigure", x=-66, y=64, scale=0.42)),
        layer("wendo", span(frames=1, symbol="WendoFigure", x=-30, y=60, scale=0.42)),
        layer("ruffo", span(frames=1, symbol="RuffoFigure", x=6, y=58, scale=0.42)),
        layer("dalla", span(frames=1, symbol="DallaFigure", x=44, y=60, scale=0.42)),
        layer("oriko", span(frames=1, symbol="OrikoFigure", x=78, y=64, scale=0.42)),
        layer("pomsy", span(frames=1, symbol="PomsyFigure", x=12, y=84, scale=0.48)),
    ])
    return s


# ------------------------------------------------------------------ the scene

DRAG = [("Dpomsy", "L3PomsyDrag", 0.78), ("Djodi", "L3DragClass", None), ("Dbox", "L3DragBox", None)]


def scene_symbol():
    both = [1, 2]

    def placed(name):
        x, y, s = PLACE[name]
        return span(name, frames=both, symbol=holder_name(name), x=x, y=y, scale=s, mouse_children=False)

    def hit(name):
        x, y, w, h = HITS[name]
        return span(name, frames=both, symbol="L1HitArea", x=round(x + w / 2, 2), y=round(y + h / 2, 2),
                    scale_x=round(w / 100, 4), scale_y=round(h / 100, 4), mouse_children=False)

    def stacked(name, *spans):
        return [layer(name if i == 0 else f"{name} {i + 1}", sp) for i, sp in enumerate(spans)]

    bubbles = [still(f"bubble{letter}", frames=both, symbol=cls, x=bubble_at(letter)[0], y=bubble_at(letter)[1])
               for letter, (cls, _) in BUBBLES.items()]
    bar = hud.top_bar_layers(both, "L1ProgressBar", "10:00")
    return symbol([
        *stacked("room", still(frames=both, drawing="l3Room")),
        *stacked("craft basket", still("objMc", frames=both, symbol="L3CraftBasket", x=BASKET_AT[0], y=BASKET_AT[1])),
        *stacked("door", span("doorMc", frames=both, symbol="L3Door", mouse_children=False)),
        *stacked("knocking", still("knockMc", frames=both, symbol="L2KnockHolder", x=DOOR[0] + DOOR[2] / 2,
                                   y=DOOR[1] + 56, scale=1.7)),
        *stacked("lights", *[still(f"light{i}", frames=both, symbol=f"L3Light{i}", x=x, y=y)
                             for i, (x, y) in enumerate(LIGHTS, start=1)]),
        *stacked("music system", span("musicSystem", frames=both, symbol="L3MusicSystem", x=MUSIC_AT[0], y=MUSIC_AT[1],
                                      mouse_children=False)),
        *stacked("at the table", placed("pomsy2")),
        *stacked("table", still(frames=both, drawing="l3Table")),
        *stacked("on the table",
                 span("box", frames=both, symbol="L3Box", x=BOX_AT[0], y=BOX_AT[1], mouse_children=False),
                 span("mobile", frames=both, symbol="L3Mobile", x=MOBILE_AT[0], y=MOBILE_AT[1], mouse_children=False)),
        *stacked("circle", *[placed(p) for p in CIRCLE[1:] + CIRCLE[:1]]),  # the teacher's chit in front
        *stacked("on the rug",
                 still("roses", frames=both, symbol="L3Roses", x=ROSES_AT[0], y=ROSES_AT[1]),
                 span("box1", frames=both, symbol="boxshke_1052", x=BOX1_AT[0], y=BOX1_AT[1], mouse_children=False)),
        *stacked("standing", *[placed(p) for p in ["teacher1", "oriko1", "dalla1", "ruffo1", "wendo1", "pomsy1"]]),
        *stacked("birds",
                 span("pibbo", frames=both, symbol="L3Pibbo_Quillaby", mouse_children=False),
                 span("budgie", frames=both, symbol="L3Budgie_Quillaby", mouse_children=False),
                 span("pibbo1", frames=both, symbol="L3Pibbo1_Quillaby", mouse_children=False),
                 span("budgie1", frames=both, symbol="L3Budgie1_Quillaby", mouse_children=False)),
        *stacked("hit areas", *[hit(n) for n in HITS]),
        *stacked("bubbles", *bubbles),
        *stacked("phone close-up", still("phootZoom", frames=both, symbol="Mc_phon_1121")),
        # The dice close-up: frame 2 only, above the room.
        *stacked("close-up", span("closeUp", frames=2, symbol="L3CloseUp", mouse_children=False)),
        *stacked("turn card", still("popMc1", frames=2, symbol="L3TurnCard", x=TURN_AT[0], y=TURN_AT[1])),
        *stacked("glasses", span("popMc", frames=2, symbol="L3Glasses")),
        *stacked("dice faces", *[still(f"dice{k}", frames=2, symbol=f"L3DieFace{k}", x=DIE_AT[0], y=DIE_AT[1])
                                 for k in range(1, 5)]),
        *stacked("die", span("dice", frames=2, symbol="Mc_dice_1206", x=DIE_AT[0], y=DIE_AT[1], mouse_children=False)),
        *stacked("drag images", *[still(n, frames=both, symbol=sym, x=-300, y=240, scale=sc) for n, sym, sc in DRAG]),
        # The hint hand over what is carried, so that it shows where the carried thing goes.
        *stacked("hint hand", still("hand1", frames=both, symbol="L3HintHand")),
        *stacked("sound pannel", still("soundPannel", frames=both, symbol="L1Blocker")),
        *bar,
        hud.pause_layer(both),
        *stacked("photo", span("photoAnim", frames=both, symbol="L1PhotoHolder")),
        *stacked("level up", span("levelUp", frames=both, symbol="Levelup_341")),
        hud.cursor_layer(both),
    ], frames=2, labels={"room": 1, "closeUp": 2})


def build():
    d = prop_drawings()
    s = prop_symbols()
    s.update(bird_symbols())
    s.update(phone_symbols())
    s.update(dice_symbols())
    s.update(pose_symbols())
    for letter in BUBBLES:
        s[f"L3Hint{letter}"] = hint_symbol(letter)
        s[BUBBLES[letter][0]] = bubble_symbol(letter)
    s["L3HintHand"] = hint_hand_symbol()
    s["Step6_Quillaby"] = scene_symbol()
    return d, s


def files():
    return {"levels/level3/celebration.json": build()}


def hand_poses():
    """The pose clips that show a wrist, and whose hand field each reads (Dalla's clips also move
    their `band` to dallaBand)."""
    build()
    return dict(sorted(HAND_POSES.items()))


if __name__ == "__main__":
    if "--hand-poses" in sys.argv:
        for name, who in hand_poses().items():
            print(name, HAND_FIELD[who])
    else:
        write_files(files())

"""The classroom of Level 1: assets/levels/level1/classroom.json.

The room (wall, board, window, door, the teacher's desk and four pupils' tables), the six
characters' pose sets, the need bubbles with their hint pictures, the hint hand, the custom
cursor, the progress bar, the drag images, the papers, the bell and the interface places of the
scene `Step1_Quillaby`.

The characters are the shared drawings of assets/game/characters.json (tools/art/characters.py):
each `<name>Head`, the shared faces, and each `<name>Body` - either whole, or split here into the
torso and the two arms (the very items of the shared body, each arm moved so that its shoulder is
its origin), so that a pose can swing an arm: a wave, a clap, a cheer, a high five. Every pose is
an animation made of a few keyframed transforms of those parts (a bob, a lean, a head tilt, arm
angles), computed here as rigid transforms about the feet, the neck and the shoulders.

Run: python3 tools/art/level1_classroom.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
from artlib import (circle, drawing, ellipse, fmt, layer, linear, path, polygon, radial, rect, repo_root,  # noqa: E402
                    span, star_points, symbol, text, write)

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
    "ruffo": (505, 322, 0.56),
    "oriko": (668, 322, 0.56),
}

# The tables: (left, top of the table top, width, depth of the top, height of the front).
TABLES = {
    1: (398, 428, 206, 18, 38),  # Pomsy's, which she shares with Wendo
    2: (452, 298, 106, 14, 28),  # Ruffo's
    3: (615, 298, 106, 14, 28),  # Oriko's
    4: (650, 428, 122, 18, 38),  # Dalla's
}
# Where each table's paper lies.
PAPER_AT = {1: (452, 437), 2: (505, 305), 3: (668, 305), 4: (712, 437)}

TEACHER_DESK = (16, 346, 150, 20, 78)
STACK_AT = (92, 352)  # the teacher's paper stack on her desk
WEIGHT_AT = (124, 342)  # the paperweight on top of it

# ------------------------------------------------------------------ rigid transforms

# A transform is (rotation in degrees clockwise, x, y, scale): a point p maps to scale * R p + t.


def tf(x=0.0, y=0.0, rot=0.0, scale=1.0):
    return (rot, x, y, scale)


def compose(a, b):
    """a after b."""
    ra, ax, ay, sa = a
    rb, bx, by, sb = b
    r = math.radians(ra)
    c, s = math.cos(r), math.sin(r)
    return (ra + rb, ax + sa * (c * bx - s * by), ay + sa * (s * bx + c * by), sa * sb)


def about(px, py, rot):
    """A rotation about the point (px, py)."""
    return compose(tf(px, py), compose(tf(rot=rot), tf(-px, -py)))


def apply(t, x, y):
    r, tx, ty, s = t
    a = math.radians(r)
    return (tx + s * (math.cos(a) * x - math.sin(a) * y), ty + s * (math.sin(a) * x + math.cos(a) * y))


# ------------------------------------------------------------------ the figures' parts


def geometry(item):
    for k in ("rect", "ellipse"):
        if k in item:
            return (k, tuple(item[k]))
    return None


def moved(item, dx, dy):
    item = dict(item)
    if "rect" in item:
        x, y, w, h = item["rect"]
        item["rect"] = [round(x + dx, 2), round(y + dy, 2), w, h]
    elif "ellipse" in item:
        cx, cy, rx, ry = item["ellipse"]
        item["ellipse"] = [round(cx + dx, 2), round(cy + dy, 2), rx, ry]
    else:
        raise ValueError("only rects and ellipses move here")
    return item


def kid_arm_shapes(x0):
    return [("rect", (x0 + 1, -84, 12, 28)), ("ellipse", (x0 + 7, -56, 8.5, 8.5)), ("rect", (x0, -108, 14, 30))]


def teacher_arm_shapes(x0):
    return [("rect", (x0 + 1, -118, 12, 40)), ("ellipse", (x0 + 7, -76, 9, 9)), ("rect", (x0, -168, 14, 56))]


# Each figure: its shoulders (the arms' pivots), the shapes of its arms in the shared body, the
# hand's distance below the shoulder, and the neck (the head's pivot).
RIGS = {
    "pomsy": dict(neck=(0, -80), pivots={"L": (-29, -69), "R": (29, -69)}, reach=24,
                  shapes={"L": [("ellipse", (-29, -56, 8, 15))], "R": [("ellipse", (29, -56, 8, 15))]}),
    "teacher": dict(neck=(0, -178), pivots={"L": (-37, -161), "R": (37, -161)}, reach=85,
                    shapes={"L": teacher_arm_shapes(-44), "R": teacher_arm_shapes(30)}),
}
for _kid in ("wendo", "ruffo", "oriko", "dalla"):
    RIGS[_kid] = dict(neck=(0, -110), pivots={"L": (-31, -101), "R": (31, -101)}, reach=45,
                      shapes={"L": kid_arm_shapes(-38), "R": kid_arm_shapes(24)})


def split_body(key, body):
    """The torso (the shared body without its arms) and the two arms, each with its shoulder at
    its origin."""
    rig = RIGS[key]
    items = body["items"]
    arms = {}
    taken = set()
    for side, shapes in rig["shapes"].items():
        px, py = rig["pivots"][side]
        found = []
        for shape in shapes:
            hits = [i for i, it in enumerate(items) if geometry(it) == shape and i not in taken]
            if len(hits) != 1:
                raise SystemExit(f"{key}Body: expected one arm item {shape}, found {len(hits)}")
            taken.add(hits[0])
            found.append(hits[0])
        arms[side] = drawing([moved(items[i], -px, -py) for i in sorted(found)])
    torso = drawing([it for i, it in enumerate(items) if i not in taken])
    return torso, arms


def clap_angle(key):
    """How far the arms swing in for the hands to meet in front of the body."""
    rig = RIGS[key]
    px = abs(rig["pivots"]["R"][0])
    return math.degrees(math.asin(min(1.0, (px - 4) / rig["reach"])))


# ------------------------------------------------------------------ faces of our own


def eyes(dx=0.0, dy=0.0, big=False):
    rx, ry = (6.5, 7.5) if big else (5.5, 6.5)
    return [
        ellipse(-15 + dx, -6 + dy, rx, ry, fill="#2b2233"),
        ellipse(15 + dx, -6 + dy, rx, ry, fill="#2b2233"),
        circle(-13 + dx, -8.5 + dy, 2, fill=WHITE),
        circle(17 + dx, -8.5 + dy, 2, fill=WHITE),
    ]


MOUTH = "#8a2e3b"
BROW = "#5a3b2e"


def own_faces():
    smile = path("M -12 9 Q 0 23 12 9", stroke=MOUTH, width=4)
    return {
        "l1FaceBlink": drawing(ch.cheeks(), path("M -21 -6 Q -15 -1 -9 -6", stroke="#2b2233", width=3.5),
                               path("M 9 -6 Q 15 -1 21 -6", stroke="#2b2233", width=3.5), smile),
        "l1FaceLookL": drawing(ch.cheeks(), eyes(-5), smile),
        "l1FaceLookR": drawing(ch.cheeks(), eyes(5), smile),
        "l1FaceLookUp": drawing(ch.cheeks(), eyes(3, -3), path("M -7 12 Q 0 15 7 12", stroke=MOUTH, width=3.5)),
        # Waiting: eyebrows up, a straight mouth.
        "l1FaceWatch": drawing(
            eyes(0, 1),
            path("M -23 -20 Q -15 -26 -8 -21", stroke=BROW, width=3),
            path("M 8 -21 Q 15 -26 23 -20", stroke=BROW, width=3),
            path("M -9 14 L 9 14", stroke=MOUTH, width=4),
        ),
        # Worried: brows up in the middle, a wobbly mouth, a drop of sweat.
        "l1FaceTense": drawing(
            eyes(0, 1),
            path("M -24 -16 L -9 -23", stroke=BROW, width=3.5),
            path("M 24 -16 L 9 -23", stroke=BROW, width=3.5),
            path("M -12 16 Q -8 11 -4 16 Q 0 21 4 16 Q 8 11 12 16", stroke=MOUTH, width=3.5),
            path("M 32 -22 Q 26 -12 32 -9 Q 38 -12 32 -22 Z", fill="#bfe9ff", stroke="#4aa3df", width=1.5),
        ),
        # Boo! Big round eyes and an open mouth.
        "l1FaceSurprise": drawing(
            ch.cheeks(), eyes(0, -1, big=True),
            path("M -22 -20 Q -15 -27 -8 -21", stroke=BROW, width=3),
            path("M 8 -21 Q 15 -27 22 -20", stroke=BROW, width=3),
            ellipse(0, 15, 8, 10, fill=MOUTH), ellipse(0, 20, 5, 3.5, fill="#ff7a8a"),
        ),
    }


# ------------------------------------------------------------------ poses

# A pose is a short animation of one figure: keys of parameters over its frames, the faces it
# shows, and extra pictures (tears, stars, thought dots) that move with a part.
PARAMS = ("dx", "bob", "lean", "tilt", "hy", "armL", "armR")


class Pose:
    def __init__(self, frames, keys, faces, extras=(), stack=None):
        self.frames = frames
        full = []
        last = {p: 0.0 for p in PARAMS}
        for frame, values in sorted(keys, key=lambda k: k[0]):
            last = dict(last)
            last.update(values)
            full.append((frame, last))
        if not full or full[0][0] != 1:
            full.insert(0, (1, {p: 0.0 for p in PARAMS}))
        self.keys = full
        self.faces = faces  # [(first, last, drawing)]
        self.extras = list(extras)
        self.stack = stack  # (symbol, x, y): a child clip held in the hands, named "paper"

    def at(self, frame):
        keys = self.keys
        if frame <= keys[0][0]:
            return keys[0][1]
        for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
            if f0 <= frame <= f1:
                u = (frame - f0) / (f1 - f0)
                return {p: v0[p] + (v1[p] - v0[p]) * u for p in PARAMS}
        return keys[-1][1]

    def key_frames(self, first, last):
        frames = {first, last}
        frames.update(f for f, _ in self.keys if first < f < last)
        return sorted(frames)


def part_transform(key, part, v):
    rig = RIGS[key]
    body = compose(tf(v["dx"], v["bob"]), tf(rot=v["lean"]))
    if part == "torso":
        return body
    if part in ("head", "face"):
        nx, ny = rig["neck"]
        head = compose(body, compose(tf(0, v["hy"]), about(nx, ny, v["tilt"])))
        if part == "head":
            return head
        fx, fy, fs = ch.FACE_AT[key]
        return compose(head, tf(fx, fy, 0, fs))
    side = part[-1]
    px, py = rig["pivots"][side]
    angle = v["armL"] if side == "L" else -v["armR"]
    arm = compose(body, compose(tf(px, py), tf(rot=angle)))
    if part.startswith("hand"):
        return compose(arm, tf(0, rig["reach"]))
    return arm


def keyed_span(name, first, last, frames_of, transform_at, ref_kind, ref, extra_alpha=None):
    """A span of one drawing or symbol whose transform follows `transform_at(frame)`."""
    keys = []
    for f in frames_of:
        r, x, y, s = transform_at(f)
        k = {"frame": f, "x": round(x, 2), "y": round(y, 2)}
        if abs(r) > 1e-6:
            k["rotation"] = round(r, 2)
        if abs(s - 1) > 1e-6:
            k["scale"] = round(s, 4)
        if extra_alpha is not None:
            a = extra_alpha(f)
            if abs(a - 1) > 1e-6:
                k["alpha"] = round(a, 3)
        keys.append(k)
    fields = {k: v for k, v in keys[0].items() if k != "frame"}
    still = all({k: v for k, v in key.items() if k != "frame"} == fields for key in keys)
    kw = {ref_kind: ref}
    frames = [first, last] if last != first else first
    if still:
        return span(name, frames=frames, x=fields.get("x"), y=fields.get("y"), rotation=fields.get("rotation"),
                    scale=fields.get("scale"), alpha=fields.get("alpha"), **kw)
    for k in keys[:-1]:
        k["tween"] = "linear"
    return span(name, frames=frames, keys=keys, **kw)


class Extra:
    """A picture that rides on a part of the figure: (frame, x, y, scale, alpha) keys in that
    part's own coordinates."""

    def __init__(self, ref, first, last, attach, keys, upright=False):
        self.ref, self.first, self.last, self.attach = ref, first, last, attach
        self.keys = sorted(keys)
        self.upright = upright  # keeps its own way up however the part turns (a thumb, a held paper)

    def local(self, frame):
        ks = self.keys
        if frame <= ks[0][0]:
            return ks[0][1:]
        for a, b in zip(ks, ks[1:]):
            if a[0] <= frame <= b[0]:
                u = (frame - a[0]) / (b[0] - a[0]) if b[0] != a[0] else 0
                return tuple(a[i] + (b[i] - a[i]) * u for i in range(1, 5))
        return ks[-1][1:]


def pose_symbol(key, pose):
    """The pose's timeline: torso, arms, head and face (and extras) as keyframed spans."""
    split = key in SPLIT
    n = pose.frames
    layers = []
    frames_all = pose.key_frames(1, n)

    def part_span(part, ref, first=1, last=n, name=None):
        return keyed_span(name, first, last, pose.key_frames(first, last),
                          lambda f: part_transform(key, part, pose.at(f)), "drawing", ref)

    if split:
        layers.append(layer("torso", part_span("torso", f"l1{key.capitalize()}Torso")))
        layers.append(layer("armL", part_span("armL", f"l1{key.capitalize()}ArmL")))
        layers.append(layer("armR", part_span("armR", f"l1{key.capitalize()}ArmR")))
        if pose.stack:
            # Held in front, between the hands.
            sym, sx, sy = pose.stack
            layers.append(layer("stack", keyed_span("paper", 1, n, frames_all,
                                                    lambda f: compose(part_transform(key, "torso", pose.at(f)),
                                                                      tf(sx, sy)), "symbol", sym)))
    else:
        layers.append(layer("body", part_span("torso", f"{key}Body")))
    layers.append(layer("head", part_span("head", f"{key}Head")))
    layers.append(layer("face", *[part_span("face", face, a, b) for a, b, face in pose.faces]))
    for i, ex in enumerate(pose.extras):
        frames_of = sorted(set(pose.key_frames(ex.first, ex.last)) | {k[0] for k in ex.keys
                                                                      if ex.first <= k[0] <= ex.last})

        def at(f, ex=ex):
            x, y, s, _ = ex.local(f)
            base = part_transform(key, ex.attach, pose.at(f)) if ex.attach != "none" else tf()
            if ex.upright:
                px, py = apply(base, x, y)
                return tf(px, py, 0, base[3] * s)
            return compose(base, tf(x, y, 0, s))

        layers.append(layer(f"extra{i + 1}", keyed_span(None, ex.first, ex.last, frames_of, at, "drawing", ex.ref,
                                                        extra_alpha=lambda f, ex=ex: ex.local(f)[3])))
    return symbol(layers, frames=n)


SPLIT = set(RIGS)  # every figure can swing its arms


# ------------------------------------------------------------------ the poses' recipes


def talk(first, last, period=3, rest="faceHappy", speak="faceTalk"):
    """Faces that open and close the mouth from `first` to `last`."""
    out = []
    f, open_ = first, True
    while f <= last:
        e = min(last, f + period - 1)
        out.append((f, e, speak if open_ else rest))
        f, open_ = e + 1, not open_
    return out


def faces_around(n, inner, before="faceHappy", after="faceHappy"):
    """`inner` faces (a list), with `before` and `after` filling the rest of frames 1..n."""
    out = []
    first, last = inner[0][0], inner[-1][1]
    if first > 1:
        out.append((1, first - 1, before))
    out += inner
    if last < n:
        out.append((last + 1, n, after))
    return out


def with_blink(n, face="faceHappy", blink_at=None):
    b = blink_at or max(2, n - 8)
    return [(1, b - 1, face), (b, b + 1, "l1FaceBlink"), (b + 2, n, face)] if b + 2 <= n else [(1, n, face)]


def breathe(n=40, arms=0.0, lean=0.0, tilt=0.0):
    h = n // 2
    return [(1, dict(bob=0, armL=arms, armR=arms, lean=lean, tilt=tilt)),
            (h, dict(bob=-2.5, tilt=tilt + 2)), (n, dict(bob=0, tilt=tilt))]


def wave_keys(n, side, first_up=5, down_from=None, up=150, swing=22, period=4, lean=0.0):
    arm = "armR" if side == "R" else "armL"
    down_from = down_from or n - 5
    keys = [(1, {arm: 8, "lean": 0}), (first_up, {arm: up, "lean": lean})]
    f, hi = first_up + period, False
    while f < down_from:
        keys.append((f, {arm: up + (swing if hi else -swing) / 2}))
        f += period
        hi = not hi
    keys.append((down_from, {arm: up}))
    keys.append((n, {arm: 8, "lean": 0}))
    return keys


def tear_extras(n, key):
    fx, fy, fs = ch.FACE_AT[key]
    out = []
    for i, side in enumerate((-1, 1)):
        start = 1 + i * (n // 2)
        x = fx + side * 17 * fs
        y = fy + 16 * fs
        for j in range(2):
            a = start + j * (n // 4)
            b = min(n, a + n // 4 - 1)
            out.append(Extra("l1Tear", a, b, "head", [(a, x, y, 0.8, 1.0), (b, x + side * 3, y + 34, 0.6, 0.2)]))
    return out


def poses_for(key, look_dirs, extra_poses):
    """The everyday poses every figure has: normal, the four moods, clap, laugh and the looks."""
    clap = clap_angle(key)
    # Moods read at a glance: waiting brows and a straight mouth, worried brows with a sweat drop
    # and a tremble, tears that run while the shoulders shake.
    p = {
        "normal": Pose(40, breathe(40), with_blink(40)),
        "watch": Pose(30, [(1, dict(bob=0, armL=14, armR=14, tilt=-6)), (5, dict(bob=-6)), (10, dict(bob=0)),
                           (15, dict(bob=-6, tilt=6)), (20, dict(bob=0)), (25, dict(bob=-6)), (30, dict(bob=0, tilt=-6))],
                      [(1, 30, "l1FaceWatch")]),
        "tense": Pose(8, [(1, dict(dx=-2.5, armL=-clap * 0.5, armR=-clap * 0.5)), (3, dict(dx=2.5)),
                          (5, dict(dx=-2.5)), (7, dict(dx=2.5)), (8, dict(dx=0))],
                      [(1, 8, "l1FaceTense")]),
        "sobbing": Pose(24, [(1, dict(bob=0, tilt=-4, armL=4, armR=4)), (4, dict(bob=-2.5, tilt=4)),
                             (7, dict(bob=0, tilt=-4)), (10, dict(bob=-2.5, tilt=4)), (13, dict(bob=0, tilt=-4)),
                             (16, dict(bob=-2.5, tilt=4)), (19, dict(bob=0, tilt=-4)), (22, dict(bob=-2.5, tilt=4)),
                             (24, dict(bob=0, tilt=-4))],
                        [(1, 24, "faceSad")], tear_extras(24, key)),
        "clap": Pose(8, [(1, dict(armL=-clap * 0.45, armR=-clap * 0.45, bob=0)), (3, dict(armL=-clap, armR=-clap, bob=-3)),
                         (5, dict(armL=-clap * 0.45, armR=-clap * 0.45, bob=0)), (7, dict(armL=-clap, armR=-clap, bob=-3)),
                         (8, dict(armL=-clap * 0.7, armR=-clap * 0.7, bob=-1))],
                     [(1, 8, "faceLaugh")],
                     [Extra("l1ClapSpark", 3, 4, "torso", [(3, 0, RIGS[key]["pivots"]["R"][1] + RIGS[key]["reach"] * 0.8,
                                                            0.7, 1), (4, 0, RIGS[key]["pivots"]["R"][1] + RIGS[key]["reach"] * 0.8, 1.0, 0.6)]),
                      Extra("l1ClapSpark", 7, 8, "torso", [(7, 0, RIGS[key]["pivots"]["R"][1] + RIGS[key]["reach"] * 0.8,
                                                            0.7, 1), (8, 0, RIGS[key]["pivots"]["R"][1] + RIGS[key]["reach"] * 0.8, 1.0, 0.6)])]),
        "laugh": Pose(12, [(1, dict(bob=0, armL=24, armR=24, tilt=-4)), (4, dict(bob=-9, armL=34, armR=34)),
                           (7, dict(bob=0, tilt=4)), (10, dict(bob=-9)), (12, dict(bob=0, tilt=-4))],
                      [(1, 12, "faceLaugh")]),
        "okAnim": ok_pose(key, 13),
        "yehAnim": cheer_pose(16),
    }
    for label, d in look_dirs.items():
        face = "l1FaceLookR" if d > 0 else "l1FaceLookL"
        p[label] = Pose(40, breathe(40, lean=3 * d, tilt=9 * d), with_blink(40, face))
    p.update(extra_poses)
    return p


def ok_pose(key, n, say="faceTalk"):
    """A nod and a thumbs-up: "OK!"."""
    reach = RIGS[key]["reach"]
    return Pose(n, [(1, dict(armR=10, hy=0)), (4, dict(armR=118, hy=4)), (7, dict(hy=0)), (10, dict(hy=4)),
                    (13, dict(hy=0, armR=118))],
                [(1, 3, "faceHappy"), (4, 9, say), (10, n, "faceLaugh")],
                [Extra("l1ThumbUp", 4, n, "armR", [(4, 0, reach + 6, 1.0 if key != "pomsy" else 0.8, 1)], upright=True)])


def cheer_pose(n):
    """Jumping for joy with both arms up: "Yay!"."""
    return Pose(n, [(1, dict(bob=0, armL=140, armR=140)), (4, dict(bob=-16, armL=165, armR=165)),
                    (8, dict(bob=0, armL=140, armR=140)), (12, dict(bob=-16, armL=165, armR=165)),
                    (n, dict(bob=0, armL=140, armR=140))],
                [(1, n, "faceLaugh")])


def intro_pose(key, n, talk_from, talk_to):
    """Waving hello and saying one's name."""
    return Pose(n, wave_keys(n, "R", lean=-3), faces_around(n, talk(talk_from, talk_to)))


def look_dir(me, target):
    return 1 if PLACE[target][0] > PLACE[me][0] else -1


def pomsy_poses():
    key = "pomsy"
    reach = RIGS[key]["reach"]
    looks = {"lookLirra": look_dir("pomsy1", "ruffo"), "lookOriko": look_dir("pomsy1", "oriko"),
             "lookMam": look_dir("pomsy1", "teacher"), "lookPomsy": 1}
    clap = clap_angle(key)
    extra = {
        "introAnim": intro_pose(key, 40, 7, 36),
        "okAnim": ok_pose(key, 13),
        "okAnim1": Pose(13, [(1, dict(armL=10, armR=10)), (4, dict(armL=150, armR=150, bob=-10)), (7, dict(bob=0)),
                             (10, dict(bob=-10)), (13, dict(bob=0, armL=150, armR=150))],
                        [(1, 1, "faceHappy"), (2, 9, "faceTalk"), (10, 13, "faceLaugh")]),
        # Boo! She jumps up with her arms high and waits there for the photo (frame 7).
        "booAnim": Pose(15, [(1, dict(bob=6, armL=20, armR=20)), (4, dict(bob=6, armL=40, armR=40)),
                             (6, dict(bob=-16, armL=150, armR=150)), (7, dict(bob=-12, armL=145, armR=145)),
                             (11, dict(bob=0, armL=60, armR=60)), (15, dict(bob=0, armL=10, armR=10))],
                        [(1, 4, "faceHappy"), (5, 10, "l1FaceSurprise"), (11, 15, "faceLaugh")]),
        # "I have finished!": her paper held up high.
        "finishDiag": Pose(20, [(1, dict(armR=10)), (4, dict(armR=140)), (8, dict(armR=128)), (12, dict(armR=145)),
                                (16, dict(armR=128)), (20, dict(armR=140))],
                           faces_around(20, talk(2, 19)),
                           [Extra("l1PaperHeld", 3, 20, "armR", [(3, 0, reach + 4, 0.75, 1)], upright=True)]),
        # Thinking: a hand at her chin, eyes up, thought dots coming one by one.
        "thinkAnim": Pose(16, [(1, dict(armR=-118, tilt=8, bob=0)), (8, dict(tilt=11, bob=-1.5)),
                               (16, dict(tilt=8, bob=0))],
                          [(1, 16, "l1FaceLookUp")],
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


def confetti(n, top, spread):
    """Bits of coloured paper falling around the figure."""
    colours = ["l1ConfettiRed", "l1ConfettiYellow", "l1ConfettiBlue", "l1ConfettiGreen"] * 2
    out = []
    for i, c in enumerate(colours):
        x = -spread + i * (2 * spread) / (len(colours) - 1)
        a = 1 + (i * 5) % max(1, n // 2)
        b = min(n, a + n // 2)
        y = top + (i % 3) * 18
        out.append(Extra(c, a, b, "none", [(a, x, y, 2.2, 1), (b, x + (10 if i % 2 else -10), y + 80, 2.0, 0.4)]))
    return out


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
                        [(1, 16, "l1FaceSurprise")]),
        "drag": Pose(20, [(1, dict(bob=100, lean=-8, armL=155, armR=155)), (10, dict(lean=8)), (20, dict(lean=-8))],
                     [(1, 20, "faceLaugh")]),
    }
    return poses_for(key, looks, extra)


def friend_poses(key, place, intro):
    n, talk_from, talk_to = intro
    targets = {"lookPomsy": "pomsy1", "lookLirra": "ruffo", "lookOriko": "oriko", "lookDalla": "dalla"}
    looks = {label: look_dir(place, t) for label, t in targets.items() if t != place}
    extra = {"introAnim": intro_pose(key, n, talk_from, talk_to)}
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
                      [(1, 16, "l1FaceTense")]),
        # In through the door on the left.
        "comeAnim": Pose(3, [(1, dict(dx=-120)), (2, dict(dx=-50)), (3, dict(dx=0))], [(1, 3, "faceHappy")]),
        # She looks at the class and waves hello.
        "lookKids": Pose(13, [(1, dict(tilt=0, armR=10)), (4, dict(tilt=8, armR=130)), (7, dict(armR=150)),
                              (10, dict(armR=125)), (13, dict(armR=140, tilt=8))],
                         [(1, 3, "faceHappy"), (4, 13, "l1FaceLookR")]),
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
                         [Extra("l1ThumbUp", 4, 16, "armR", [(4, 0, reach + 8, 1.2, 1)], upright=True),
                          Extra("l1ThumbUpL", 4, 16, "armL", [(4, 0, reach + 8, 1.2, 1)], upright=True)]),
        "goAnim": Pose(3, [(1, dict(dx=0, armL=100)), (2, dict(dx=-50)), (3, dict(dx=-120))], [(1, 3, "faceHappy")]),
        # Holding the papers she has collected.
        "normal2": Pose(40, breathe(40, arms=-hold), with_blink(40), stack=stack),
        "tense2": Pose(16, [(1, dict(armL=-hold, armR=-hold, dx=-2)), (5, dict(dx=2)), (9, dict(dx=-2)),
                            (13, dict(dx=2)), (16, dict(dx=0))],
                       [(1, 16, "l1FaceTense")], stack=stack),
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
    "ruffo": ("jHit", (-50, -212, 100, 172)),
    "oriko": ("aHit", (-54, -206, 108, 166)),
    "dalla": ("mHit", (-76, -200, 152, 161)),
}


def pose_name(key, label):
    return CLASS_OF.get((key, label), f"L1{key.capitalize()}{label[0].upper()}{label[1:]}")


def pose_set(key, labels, poses):
    """The placed clip of one figure: one frame per label, each showing that label's pose clip."""
    inner = f"inner{key.capitalize()}"
    pose_spans = []
    for i, label in enumerate(labels, start=1):
        if label == "blank":
            continue
        pose_spans.append(span(inner, frames=i, symbol=pose_name(key, label)))
    layers = [layer("pose", *pose_spans)]
    if key in HITS:
        hit, (x, y, w, h) = HITS[key]
        last = len(labels) - 1 if labels[-1] == "blank" else len(labels)
        layers.append(layer("tap", span(hit, frames=[1, last], symbol="L1HitArea", x=x + w / 2, y=y + h / 2,
                                        scale_x=w / 100, scale_y=h / 100, mouse_children=False)))
    return symbol(layers, frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})


# ------------------------------------------------------------------ small pictures


def pointing_hand(skin=("#ffdcbf", "#d9926a"), cuff="#3cc46b"):
    """A friendly hand pointing up with its fingertip at (0, 0)."""
    f, s = skin
    return [
        rect(-7, 0, 14, 36, r=7, fill=f, stroke=INK, width=2.5),
        path("M -12 30 Q -12 24 -6 24 L 22 24 Q 30 24 30 32 L 30 52 Q 30 64 18 64 L -6 64 Q -16 64 -16 54 Z",
             fill=f, stroke=INK, width=2.5),
        path("M 7 26 Q 13 24 14 32", stroke=s, width=2),
        path("M 16 26 Q 22 24 23 32", stroke=s, width=2),
        path("M -12 36 Q -24 34 -22 44 Q -20 50 -12 48", fill=f, stroke=INK, width=2.5),
        rect(-14, 62, 42, 12, r=5, fill=cuff, stroke=INK, width=2.5),
        circle(-2, 6, 2.5, fill="#ffffff", alpha=0.7),
    ]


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


def pearl_weight():
    """The paperweight: a shiny octagonal glass pearl."""
    pts = [(13 * math.cos(math.radians(22.5 + 45 * i)), 13 * math.sin(math.radians(22.5 + 45 * i)) * 0.85)
           for i in range(8)]
    return [
        ellipse(0, 11, 13, 3.5, fill="#00000033"),
        polygon(pts, fill=radial(-4, -4, 16, (0, "#f4e6ff"), (1, "#9b5de5")), stroke="#5a2e9c", width=2),
        circle(-4, -4, 3.5, fill="#ffffff", alpha=0.85),
    ]


# ------------------------------------------------------------------ the drawings


def figure_drawings():
    d = {}
    for key in RIGS:
        body, _head = ch.CHARACTERS[key]()
        torso, arms = split_body(key, body)
        name = key.capitalize()
        d[f"l1{name}Torso"] = torso
        d[f"l1{name}ArmL"] = arms["L"]
        d[f"l1{name}ArmR"] = arms["R"]
    return d


def small_drawings():
    d = {
        "l1Tear": drawing(path("M 0 -7 Q -5 1 0 5 Q 5 1 0 -7 Z", fill="#5fc8ff", stroke="#2b8fd6", width=1.5)),
        "l1ClapSpark": drawing([path(f"M {fmt(8 * math.cos(a))} {fmt(8 * math.sin(a))} "
                                     f"L {fmt(18 * math.cos(a))} {fmt(18 * math.sin(a))}", stroke="#ffb703", width=3)
                                for a in [math.radians(-90 + 40 * i) for i in range(-2, 3)]]),
        "l1ThumbUp": drawing(
            rect(-7, -4, 15, 14, r=5, fill="#ffdcbf", stroke=INK, width=2),
            rect(-5, -18, 7, 16, r=3.5, fill="#ffdcbf", stroke=INK, width=2),
        ),
        "l1ThumbUpL": drawing(
            rect(-8, -4, 15, 14, r=5, fill="#ffdcbf", stroke=INK, width=2),
            rect(-2, -18, 7, 16, r=3.5, fill="#ffdcbf", stroke=INK, width=2),
        ),
        "l1ThinkDot": drawing(circle(0, 0, 6, fill=WHITE, stroke=INK, width=2)),
        "l1HighFiveStar": drawing(polygon(star_points(0, 0, 16, 7), fill="#ffd23f", stroke="#e07a00", width=2)),
        "l1PaperHeld": drawing(paper_sheet(40, 30)),
        "l1ConfettiRed": drawing(rect(-4, -2.5, 8, 5, fill="#ff4d6d")),
        "l1ConfettiYellow": drawing(rect(-4, -2.5, 8, 5, fill="#ffd23f")),
        "l1ConfettiBlue": drawing(rect(-4, -2.5, 8, 5, fill="#3a86ff")),
        "l1ConfettiGreen": drawing(circle(0, 0, 3.5, fill="#3cc46b")),
        "l1PointHand": drawing(pointing_hand()),
        "l1CursorHand": drawing(pointing_hand(cuff="#ff6fa8")),
        "l1HitRect": drawing(rect(-50, -50, 100, 100, fill="#0000")),
        "l1Blocker": drawing(rect(0, 0, 800, 480, fill="#0000")),
        "l1PaperOnTable": drawing(flat_paper(0, 0)),
        "l1PaperDrag": drawing(paper_sheet(56, 42)),
        "l1Pearl": drawing(pearl_weight()),
        "l1PearlShine": drawing(pearl_weight(), path("M 8 -16 L 10 -22 M 14 -12 L 20 -14", stroke="#ffffff", width=2.5)),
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


def bubble_drawing(facing):
    """A thought bubble whose tail ends at (0, 0); the bubble rises to the right (facing 1) or to
    the left (facing -1)."""
    s = facing
    cx, cy = 70 * s, -66
    puffs = [(cx + dx * s, cy + dy, r) for dx, dy, r in
             ((-34, -10, 30), (-6, -30, 32), (28, -18, 30), (34, 12, 28), (4, 26, 30), (-30, 18, 26))]
    items = [ellipse(cx + 3, cy + 5, 66, 54, fill="#00000018")]
    items += [circle(x, y, r, fill=WHITE, stroke=INK, width=3) for x, y, r in puffs]
    items += [ellipse(cx, cy, 60, 46, fill=WHITE)]
    items += [circle(12 * s, -10, 5, fill=WHITE, stroke=INK, width=2.5),
              circle(24 * s, -24, 8, fill=WHITE, stroke=INK, width=2.5)]
    return drawing(items)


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
        "l1BarTrack": drawing(rect(-4, -16, 248, 32, r=16, fill="#ffffff", stroke=INK, width=3),
                              rect(2, -10, 236, 20, r=10, fill="#ffe0ec")),
        "l1BarFill": drawing(rect(0, -10, 236, 20, r=10, fill=linear(0, 0, 236, 0, (0, "#3cc46b"), (0.5, "#ffd23f"),
                                                                     (1, "#ff9f1c")))),
        "l1BarStar": drawing(polygon(star_points(0, 0, 20, 9), fill="#ffd23f", stroke=INK, width=2.5)),
        "l1ClockIcon": drawing(circle(0, 0, 15, fill="#ffffff", stroke=INK, width=3),
                               path("M 0 -9 L 0 0 L 7 4", stroke=INK, width=3)),
        "l1ScoreIcon": drawing(circle(0, 0, 15, fill="#ffd23f", stroke=INK, width=3),
                               polygon(star_points(0, 0, 9, 4), fill="#ffffff")),
        "l1Pill": drawing(rect(0, -18, 120, 36, r=18, fill="#ffffffdd", stroke=INK, width=2.5)),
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
    labels = ["wantWendo", "placeWendo", "clickMe", "keepAside", "wantPaper", "collectPaper", "wannaGo",
              "clickPaper", "pickMe"]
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
                    ("drawing", "l1PointHand", 20, 20, 0.5, -40), ("drawing", "l1TapRings", 16, 6, 0.7, -130)],
        # Put the weight on the paper stack.
        "keepAside": [("drawing", "l1Stack4", -4, 26, 1.2, 0), ("drawing", "l1Pearl", -4, -22, 1.1, 0),
                      ("drawing", "l1ArrowGreen", -4, -2, 0.5, 90)],
        # Give each table a paper.
        "wantPaper": [("drawing", "l1PaperHeld", -22, -8, 0.9, -10), ("drawing", "l1Arrow", 4, -4, 0.6, 25),
                      ("drawing", "l1Desk", 24, 18, 0.8, 0)],
        # Bring the papers back to the teacher.
        "collectPaper": [("drawing", "l1Desk", -24, 18, 0.8, 0), ("drawing", "l1PaperHeld", -24, 0, 0.6, 0),
                         ("drawing", "l1Arrow", 2, -6, 0.6, -25), ("drawing", "l1Stack4", 26, -12, 0.7, 0)],
        # Time to go: the door, and out.
        "wannaGo": [("drawing", "l1Door", -14, 2, 1.0, 0), ("drawing", "l1ArrowGreen", 22, 0, 0.6, 0)],
        # Tap your paper.
        "clickPaper": [("drawing", "l1PaperHeld", -10, -6, 1.3, -6), ("drawing", "l1PointHand", 14, 12, 0.5, -40),
                       ("drawing", "l1TapRings", 10, -2, 0.7, -130)],
        # Carry me to the star rug at the front.
        "pickMe": [("symbol", fig, 22, 30 if key != "pomsy" else 24, 0.3 if key != "pomsy" else 0.34, 0),
                   ("drawing", "l1Arrow", -6, -8, 0.8, 160), ("drawing", "l1Spot", -26, 24, 0.55, 0)],
    }
    layers = []
    depth = max(len(v) for v in pictures.values())
    for d in range(depth):
        spans = []
        for i, label in enumerate(labels, start=1):
            pics = pictures[label]
            if d >= len(pics):
                continue
            kind, ref, x, y, s, r = pics[d]
            kw = {kind: ref}
            spans.append(span(frames=i, x=x, y=y, scale=s, rotation=r or None, **kw))
        layers.append(layer(f"picture{d + 1}", *spans))
    return symbol(layers, frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})


BUBBLES = {  # class, letter, character, facing
    "H": ("hintbubbletpmy1_320", "pomsy", -1),
    "K": ("hintbubbletwendo_322", "wendo", 1),
    "J": ("hintbubbletruffo_327", "ruffo", 1),
    "M": ("hintbubbletdalla_328", "dalla", 1),
    "A": ("hintbubbletoriko_326", "oriko", 1),
    "T": ("hintbubbleteacher1_317", "teacher", 1),
}


def bubble_symbol(letter, facing):
    """Closed on frame 1 (nothing shows), popping open on frame 2, standing on frame 3 ("canAct")."""
    cx, cy = 70 * facing, -66
    body = f"l1Bubble{'R' if facing > 0 else 'L'}"
    grow = [{"frame": 1, "alpha": 0, "scale": 0.2, "tween": "linear"}, {"frame": 2, "alpha": 1, "scale": 0.7, "tween": "out"},
            {"frame": 3, "alpha": 1, "scale": 1}]
    hint_grow = [dict(k, x=cx, y=cy) for k in grow]
    return symbol([
        layer("bubble", span(frames=[1, 3], drawing=body, keys=grow)),
        layer("hint", span("hint", frames=[1, 3], symbol=f"L1Hint{letter}", keys=hint_grow)),
    ], frames=3, labels={"canAct": 3})


def hint_hand_symbol():
    """Frame 1 shows nothing; every other frame a big hand pointing at one place."""
    fx, fy, fs = PLACE["front"]
    w1x, w1y, _ = PLACE["wendo1"]

    def top_of(place, height):
        x, y, s = PLACE[place]
        return x, y - height * s

    # (fingertip x, y, rotation): 180 points down from above, -90 points left from the right.
    teacher = (PLACE["teacher"][0] + 36, PLACE["teacher"][1] - 120, -90)
    stack = (STACK_AT[0], STACK_AT[1] - 12, 180)

    def paper(n):
        # From the side with room on the stage: Dalla's table is at the right edge.
        x, y = PAPER_AT[n]
        return (x - 22, y, 90) if n == 4 else (x + 22, y, -90)

    targets = {
        2: (fx, fy - 30, 180),                       # the front of the class
        3: (w1x, w1y - 70, 180),                     # Wendo's place
        4: (*top_of("pomsy1", 186), 180),
        5: (*top_of("ruffo", 214), 180),
        6: (*top_of("wendo1", 208), 180),
        7: (*top_of("oriko", 214), 180),
        8: (*top_of("dalla", 204), 180),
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


def bar_symbol():
    keys = [{"frame": 1, "x": 2, "y": 0, "scaleX": 0.06, "tween": "linear"}, {"frame": 100, "x": 2, "y": 0, "scaleX": 1}]
    return symbol([
        layer("track", span(frames=[1, 100], drawing="l1BarTrack")),
        layer("fill", span(frames=[1, 100], drawing="l1BarFill", keys=keys)),
        layer("star", span(frames=[1, 100], drawing="l1BarStar", x=246, y=0)),
    ], frames=100)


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
        *stacked("weight", span("pWeight", frames=1, symbol="octagonpearl_153", x=WEIGHT_AT[0], y=WEIGHT_AT[1])),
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
              bubble("K", *head_tip("wendo1", "wendo", 1)),
              bubble("H", *head_tip("pomsy1", "pomsy", -1)),
              bubble("J", *head_tip("ruffo", "ruffo", 1)),
              bubble("A", *head_tip("oriko", "oriko", 1)),
              bubble("M", *head_tip("dalla", "dalla", 1))),
        *stacked("hint hand", span("hand1", frames=1, symbol="L1HintHand", mouse_enabled=False, mouse_children=False)),
        *stacked("drag images",
              span("Dwendo", frames=1, symbol="L1WendoDrag", x=-300, y=240, scale=fs),
              span("Dpomsy", frames=1, symbol="Babystnd3_4normal1drag_365", x=-300, y=240, scale=fs),
              span("Dpaper", frames=1, symbol="D_144", x=-300, y=240)),
        *stacked("sound pannel", span("soundPannel", frames=1, symbol="L1Blocker", mouse_enabled=False, mouse_children=False)),
        *stacked("bar", span("gameBar", frames=1, symbol="L1ProgressBar", x=92, y=30)),
        *stacked("clock", span(frames=1, drawing="l1Pill", x=396, y=30), span(frames=1, drawing="l1ClockIcon", x=414, y=30),
              span("txtTime", frames=1, text_field={"text": "06:00", "width": 86, "height": 34, "size": 26,
                                                    "color": INK, "align": "center", "bold": True}, x=428, y=13)),
        *stacked("score", span(frames=1, drawing="l1Pill", x=540, y=30), span(frames=1, drawing="l1ScoreIcon", x=558, y=30),
              span("scoreText", frames=1, text_field={"text": "0", "width": 86, "height": 34, "size": 26,
                                                      "color": INK, "align": "center", "bold": True}, x=572, y=13)),
        *stacked("pause", span("btnPause", frames=1, symbol="Mc_pausebuttoncopy_329", x=PAUSE_AT[0], y=PAUSE_AT[1])),
        *stacked("logo", span("circleLogo", frames=1, symbol="PYLogo_Quillaby", x=36, y=32, scale=0.56)),
        *stacked("photo", span("photoAnim", frames=1, symbol="L1PhotoHolder")),
        *stacked("level up", span("levelUp", frames=1, symbol="Levelup_341")),
        *stacked("cursor", span("bigHand", frames=1, symbol="L1BigHand", x=-500, y=240, mouse_enabled=False,
                             mouse_children=False)),
    ]
    return symbol(layers, frames=1)


PAUSE_AT = (760, 34)


def build():
    d = {}
    d.update(figure_drawings())
    d.update(own_faces())
    d.update(small_drawings())
    d.update(ui_drawings())
    d["l1Room"] = room_drawing()
    for n in TABLES:
        d[f"l1Table{n}"] = table_drawing(n)
    d["l1TeacherDesk"] = teacher_desk_drawing()
    d["l1BubbleR"] = bubble_drawing(1)
    d["l1BubbleL"] = bubble_drawing(-1)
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
        s[HOLDER_OF[key]] = pose_set(key, labels, poses)
    s["Babystnd3_4normal1drag_365"] = pose_symbol("pomsy", sets["pomsy"][1]["drag"])
    s["L1WendoDrag"] = pose_symbol("wendo", sets["wendo"][1]["drag"])

    # Props.
    s["L1HitArea"] = still("l1HitRect")
    s["L1Blocker"] = still("l1Blocker")
    s["L1PaperOnTable"] = symbol([layer("paper", span(frames=1, drawing="l1PaperOnTable")),
                                  layer("tap", span(frames=1, drawing="l1PaperHit"))])
    s["D_144"] = symbol([layer("paper", span(frames=1, drawing="l1PaperDrag", rotation=-8))])
    s["octagonpearl_153"] = symbol([layer("pearl", span(frames=1, drawing="l1Pearl"),
                                          span(frames=2, drawing="l1PearlShine"))], frames=2)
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
    for letter, (cls, key, facing) in BUBBLES.items():
        s[f"L1Hint{letter}"] = hint_symbol(letter, key)
        s[cls] = bubble_symbol(letter, facing)

    # The hint hand, the cursor, the progress bar.
    s["L1HintHandBob"] = symbol([layer("hand", span(frames=[1, 20], drawing="l1PointHand", keys=[
        {"frame": 1, "y": 16, "tween": "out"}, {"frame": 10, "y": 4, "tween": "in"}, {"frame": 20, "y": 16}]))],
        frames=20)
    s["L1HintHand"] = hint_hand_symbol()
    s["L1BigHand"] = symbol([layer("hand", span(frames=1, drawing="l1CursorHand", rotation=-18, scale=0.8))])
    s["L1ProgressBar"] = bar_symbol()

    s["Step1_Quillaby"] = scene_symbol()
    return d, s


if __name__ == "__main__":
    drawings_, symbols_ = build()
    write(os.path.join(repo_root(), "assets", "levels", "level1", "classroom.json"), drawings_, symbols_)

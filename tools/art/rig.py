"""The characters' rig, shared by every level's art generator.

How a level generator uses it
-----------------------------
    import rig
    from rig import Extra, Pose, breathe, faces_around, talk, with_blink

    # The everyday poses every figure has (normal, watch, tense, sobbing, clap, laugh, okAnim,
    # yehAnim and the looks), plus poses of the level's own, made of keys of rig.PARAMS:
    poses = rig.everyday_poses("ruffo", looks={"lookPomsy": -1, "lookDalla": 1})
    poses["introAnim"] = rig.intro_pose(20, 3, 18)
    poses["balloon"] = Pose(24, [(1, dict(armR=10)), (6, dict(armR=150, bob=-6)), (24, dict(armR=140))],
                            faces_around(24, talk(4, 20)),
                            [Extra("myBalloon", 6, 24, "handR", [(6, 0, -30, 1.0, 1)], upright=True)])

    # Each pose becomes a symbol of keyed spans (torso, arms, head, face, extras), and the
    # placed clip of a figure holds one frame per label with the figure's tap area:
    for label in labels:
        symbols[my_pose_name("ruffo", label)] = rig.pose_symbol("ruffo", poses[label])
    symbols["RuffoAtTheParty"] = rig.pose_set(labels, lambda label: my_pose_name("ruffo", label),
                                              inner="innerRuffo", tap=("jHit", (-50, -212, 100, 172)))

A pose is a short animation of one figure: keys of a few parameters over its frames (PARAMS: a
step sideways, a bob, a lean, a head tilt, a nod and the two arms' angles), the faces it shows,
and extras (tears, sparks, a held paper) that ride on one of its parts. Every part's transform is
a rigid transform about the feet, the neck or a shoulder, computed here and written as keyframes
with linear tweens, so the game only interpolates.

The drawings the rig places (each figure's torso and arms cut from its shared body, the mood
faces, tears, clap sparks, thumbs and confetti) are in assets/game/characters.json, written by
characters.py from `drawings()`, so every level's file can use them. `Track` is the one place
that interpolates keyed values over frames; the mini games' own rigs use it too.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
from artlib import circle, drawing, ellipse, fmt, layer, path, rect, span, symbol  # noqa: E402

INK = ch.INK
WHITE = "#ffffff"

# ------------------------------------------------------------------ keyed values


class Track:
    """Values keyed over frames: keys are (frame, {name: value}). A name a key leaves out keeps
    its value from the key before (from `defaults` on the first). Between keys a value moves
    linearly; before the first key and after the last it holds. With `start`, a track whose
    first key comes later begins with the defaults on that frame."""

    def __init__(self, keys, defaults, start=None):
        full = []
        last = dict(defaults)
        for frame, values in sorted(keys, key=lambda k: k[0]):
            last = dict(last)
            last.update(values)
            full.append((frame, last))
        if start is not None and (not full or full[0][0] != start):
            full.insert(0, (start, dict(defaults)))
        self.keys = full
        self.names = tuple(defaults)

    def at(self, frame):
        """Every value at `frame`."""
        keys = self.keys
        if frame <= keys[0][0]:
            return keys[0][1]
        for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
            if f0 <= frame <= f1:
                u = (frame - f0) / (f1 - f0) if f1 > f0 else 1.0
                return {p: v0[p] + (v1[p] - v0[p]) * u for p in self.names}
        return keys[-1][1]

    def value(self, frame, name):
        return self.at(frame)[name]

    def marks(self, first, last):
        """The frames a span from `first` to `last` needs keys on: its ends and every key between."""
        frames = {first, last}
        frames.update(f for f, _ in self.keys if first < f < last)
        return sorted(frames)


def key(frame, tween="linear", **fields):
    """One keyframe of a span: fields of `at` (scale_x and scale_y for scaleX and scaleY),
    floats rounded to 2 places, with the tween to the next key."""
    k = {"frame": frame}
    for f, v in fields.items():
        if v is None:
            continue
        name = {"scale_x": "scaleX", "scale_y": "scaleY"}.get(f, f)
        k[name] = round(v, 2) if isinstance(v, float) else v
    if tween and tween != "none":
        k["tween"] = tween
    return k


def last_key(keys):
    """The last key of a span carries no tween (nothing follows it)."""
    keys[-1].pop("tween", None)
    return keys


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


# ------------------------------------------------------------------ the figures' joints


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


def split_body(key_, body):
    """The torso (the shared body without its arms) and the two arms, each with its shoulder at
    its origin."""
    rig = RIGS[key_]
    items = body["items"]
    arms = {}
    taken = set()
    for side, shapes in rig["shapes"].items():
        px, py = rig["pivots"][side]
        found = []
        for shape in shapes:
            hits = [i for i, it in enumerate(items) if geometry(it) == shape and i not in taken]
            if len(hits) != 1:
                raise SystemExit(f"{key_}Body: expected one arm item {shape}, found {len(hits)}")
            taken.add(hits[0])
            found.append(hits[0])
        arms[side] = drawing([moved(items[i], -px, -py) for i in sorted(found)])
    torso = drawing([it for i, it in enumerate(items) if i not in taken])
    return torso, arms


def clap_angle(key_):
    """How far the arms swing in for the hands to meet in front of the body."""
    rig = RIGS[key_]
    px = abs(rig["pivots"]["R"][0])
    return math.degrees(math.asin(min(1.0, (px - 4) / rig["reach"])))


def part_drawing(key_, part):
    """The name of a figure's torso or arm drawing: part is "Torso", "ArmL" or "ArmR"."""
    return f"{key_}{part}"


# ------------------------------------------------------------------ the rig's drawings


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


def mood_faces():
    smile = path("M -12 9 Q 0 23 12 9", stroke=MOUTH, width=4)
    return {
        "faceBlink": drawing(ch.cheeks(), path("M -21 -6 Q -15 -1 -9 -6", stroke="#2b2233", width=3.5),
                             path("M 9 -6 Q 15 -1 21 -6", stroke="#2b2233", width=3.5), smile),
        "faceLookL": drawing(ch.cheeks(), eyes(-5), smile),
        "faceLookR": drawing(ch.cheeks(), eyes(5), smile),
        "faceLookUp": drawing(ch.cheeks(), eyes(3, -3), path("M -7 12 Q 0 15 7 12", stroke=MOUTH, width=3.5)),
        # Waiting: eyebrows up, a straight mouth.
        "faceWatch": drawing(
            eyes(0, 1),
            path("M -23 -20 Q -15 -26 -8 -21", stroke=BROW, width=3),
            path("M 8 -21 Q 15 -26 23 -20", stroke=BROW, width=3),
            path("M -9 14 L 9 14", stroke=MOUTH, width=4),
        ),
        # Worried: brows up in the middle, a wobbly mouth, a drop of sweat.
        "faceTense": drawing(
            eyes(0, 1),
            path("M -24 -16 L -9 -23", stroke=BROW, width=3.5),
            path("M 24 -16 L 9 -23", stroke=BROW, width=3.5),
            path("M -12 16 Q -8 11 -4 16 Q 0 21 4 16 Q 8 11 12 16", stroke=MOUTH, width=3.5),
            path("M 32 -22 Q 26 -12 32 -9 Q 38 -12 32 -22 Z", fill="#bfe9ff", stroke="#4aa3df", width=1.5),
        ),
        # Boo! Big round eyes and an open mouth.
        "faceSurprise": drawing(
            ch.cheeks(), eyes(0, -1, big=True),
            path("M -22 -20 Q -15 -27 -8 -21", stroke=BROW, width=3),
            path("M 8 -21 Q 15 -27 22 -20", stroke=BROW, width=3),
            ellipse(0, 15, 8, 10, fill=MOUTH), ellipse(0, 20, 5, 3.5, fill="#ff7a8a"),
        ),
    }


def drawings():
    """Every drawing the rig places: the figures' parts, the mood faces and the extras."""
    d = {}
    for key_ in RIGS:
        body, _head = ch.CHARACTERS[key_]()
        torso, arms = split_body(key_, body)
        d[part_drawing(key_, "Torso")] = torso
        d[part_drawing(key_, "ArmL")] = arms["L"]
        d[part_drawing(key_, "ArmR")] = arms["R"]
    d.update(mood_faces())
    d.update({
        "tear": drawing(path("M 0 -7 Q -5 1 0 5 Q 5 1 0 -7 Z", fill="#5fc8ff", stroke="#2b8fd6", width=1.5)),
        "clapSpark": drawing([path(f"M {fmt(8 * math.cos(a))} {fmt(8 * math.sin(a))} "
                                   f"L {fmt(18 * math.cos(a))} {fmt(18 * math.sin(a))}", stroke="#ffb703", width=3)
                              for a in [math.radians(-90 + 40 * i) for i in range(-2, 3)]]),
        "thumbUp": drawing(
            rect(-7, -4, 15, 14, r=5, fill="#ffdcbf", stroke=INK, width=2),
            rect(-5, -18, 7, 16, r=3.5, fill="#ffdcbf", stroke=INK, width=2),
        ),
        "thumbUpL": drawing(
            rect(-8, -4, 15, 14, r=5, fill="#ffdcbf", stroke=INK, width=2),
            rect(-2, -18, 7, 16, r=3.5, fill="#ffdcbf", stroke=INK, width=2),
        ),
        "confettiRed": drawing(rect(-4, -2.5, 8, 5, fill="#ff4d6d")),
        "confettiYellow": drawing(rect(-4, -2.5, 8, 5, fill="#ffd23f")),
        "confettiBlue": drawing(rect(-4, -2.5, 8, 5, fill="#3a86ff")),
        "confettiGreen": drawing(circle(0, 0, 3.5, fill="#3cc46b")),
    })
    return d


# ------------------------------------------------------------------ poses

PARAMS = ("dx", "bob", "lean", "tilt", "hy", "armL", "armR")


class Pose:
    """An animation of one figure over `frames`: keys of PARAMS (dx and bob move the whole figure,
    lean turns it about the feet, tilt turns the head about the neck, hy nods it down, armL and
    armR swing the arms about the shoulders, up from hanging down), faces [(first, last, drawing)]
    covering the frames, extras riding on a part, and a stack (symbol, x, y): a child clip named
    "paper" held in front of the torso."""

    def __init__(self, frames, keys, faces, extras=(), stack=None):
        self.frames = frames
        self.track = Track(keys, {p: 0.0 for p in PARAMS}, start=1)
        self.faces = faces
        self.extras = list(extras)
        self.stack = stack

    def at(self, frame):
        return self.track.at(frame)

    def key_frames(self, first, last):
        return self.track.marks(first, last)


class Extra:
    """A picture that rides on a part of the figure ("torso", "head", "armL", "armR", "handL",
    "handR", or "none" for the figure's own place): (frame, x, y, scale, alpha) keys in that
    part's own coordinates, shown from `first` to `last`."""

    def __init__(self, ref, first, last, attach, keys, upright=False):
        self.ref, self.first, self.last, self.attach = ref, first, last, attach
        self.track = Track([(k[0], dict(x=k[1], y=k[2], s=k[3], a=k[4])) for k in keys],
                           {"x": 0.0, "y": 0.0, "s": 1.0, "a": 1.0})
        self.upright = upright  # keeps its own way up however the part turns (a thumb, a held paper)

    def local(self, frame):
        v = self.track.at(frame)
        return v["x"], v["y"], v["s"], v["a"]

    def key_frames(self):
        return sorted({f for f, _ in self.track.keys if self.first <= f <= self.last})


def part_transform(key_, part, v):
    """Where a part of the figure stands for the parameter values v, in the figure's coordinates."""
    rig = RIGS[key_]
    body = compose(tf(v["dx"], v["bob"]), tf(rot=v["lean"]))
    if part == "torso":
        return body
    if part in ("head", "face"):
        nx, ny = rig["neck"]
        head = compose(body, compose(tf(0, v["hy"]), about(nx, ny, v["tilt"])))
        if part == "head":
            return head
        fx, fy, fs = ch.FACE_AT[key_]
        return compose(head, tf(fx, fy, 0, fs))
    side = part[-1]
    px, py = rig["pivots"][side]
    angle = v["armL"] if side == "L" else -v["armR"]
    arm = compose(body, compose(tf(px, py), tf(rot=angle)))
    if part.startswith("hand"):
        return compose(arm, tf(0, rig["reach"]))
    return arm


def keyed_span(name, first, last, frames_of, transform_at, ref_kind, ref, extra_alpha=None):
    """A span of one drawing or symbol whose transform follows `transform_at(frame)`: still when
    it never moves, else keyed on `frames_of` with linear tweens."""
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
    still = all({k: v for k, v in key_.items() if k != "frame"} == fields for key_ in keys)
    kw = {ref_kind: ref}
    frames = [first, last] if last != first else first
    if still:
        return span(name, frames=frames, x=fields.get("x"), y=fields.get("y"), rotation=fields.get("rotation"),
                    scale=fields.get("scale"), alpha=fields.get("alpha"), **kw)
    for k in keys[:-1]:
        k["tween"] = "linear"
    return span(name, frames=frames, keys=keys, **kw)


def pose_symbol(key_, pose):
    """The pose's timeline: torso, arms, head and face (and extras) as keyframed spans."""
    n = pose.frames
    layers = []
    frames_all = pose.key_frames(1, n)

    def part_span(part, ref, first=1, last=n, name=None):
        return keyed_span(name, first, last, pose.key_frames(first, last),
                          lambda f: part_transform(key_, part, pose.at(f)), "drawing", ref)

    layers.append(layer("torso", part_span("torso", part_drawing(key_, "Torso"))))
    layers.append(layer("armL", part_span("armL", part_drawing(key_, "ArmL"))))
    layers.append(layer("armR", part_span("armR", part_drawing(key_, "ArmR"))))
    if pose.stack:
        # Held in front, between the hands.
        sym, sx, sy = pose.stack
        layers.append(layer("stack", keyed_span("paper", 1, n, frames_all,
                                                lambda f: compose(part_transform(key_, "torso", pose.at(f)),
                                                                  tf(sx, sy)), "symbol", sym)))
    layers.append(layer("head", part_span("head", f"{key_}Head")))
    layers.append(layer("face", *[part_span("face", face, a, b) for a, b, face in pose.faces]))
    for i, ex in enumerate(pose.extras):
        frames_of = sorted(set(pose.key_frames(ex.first, ex.last)) | set(ex.key_frames()))

        def at(f, ex=ex):
            x, y, s, _ = ex.local(f)
            base = part_transform(key_, ex.attach, pose.at(f)) if ex.attach != "none" else tf()
            if ex.upright:
                px, py = apply(base, x, y)
                return tf(px, py, 0, base[3] * s)
            return compose(base, tf(x, y, 0, s))

        layers.append(layer(f"extra{i + 1}", keyed_span(None, ex.first, ex.last, frames_of, at, "drawing", ex.ref,
                                                        extra_alpha=lambda f, ex=ex: ex.local(f)[3])))
    return symbol(layers, frames=n)


def pose_set(labels, name_of, inner, tap=None):
    """The placed clip of one figure: one frame per label, each showing that label's pose clip
    (named `inner`), and the figure's tap area (name, (x, y, w, h) in the figure's coordinates)
    on every frame but a last "blank" one, which shows nothing."""
    pose_spans = []
    for i, label in enumerate(labels, start=1):
        if label == "blank":
            continue
        pose_spans.append(span(inner, frames=i, symbol=name_of(label)))
    layers = [layer("pose", *pose_spans)]
    if tap:
        hit, (x, y, w, h) = tap
        last = len(labels) - 1 if labels[-1] == "blank" else len(labels)
        layers.append(layer("tap", span(hit, frames=[1, last], symbol="L1HitArea", x=x + w / 2, y=y + h / 2,
                                        scale_x=w / 100, scale_y=h / 100, mouse_children=False)))
    return symbol(layers, frames=len(labels), labels={label: i for i, label in enumerate(labels, start=1)})


# ------------------------------------------------------------------ recipes


def talk(first, last, period=3, rest="faceHappy", speak="faceTalk"):
    """Faces that open and close the mouth from `first` to `last`, `period` frames each."""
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
    return [(1, b - 1, face), (b, b + 1, "faceBlink"), (b + 2, n, face)] if b + 2 <= n else [(1, n, face)]


def breathe(n=40, arms=0.0, lean=0.0, tilt=0.0):
    """Standing and breathing: a small rise and a nod over n frames."""
    h = n // 2
    return [(1, dict(bob=0, armL=arms, armR=arms, lean=lean, tilt=tilt)),
            (h, dict(bob=-2.5, tilt=tilt + 2)), (n, dict(bob=0, tilt=tilt))]


def wave_keys(n, side, first_up=5, down_from=None, up=150, swing=22, period=4, lean=0.0):
    """One arm up and waving from `first_up` to `down_from`, then down again."""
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


def tear_extras(n, key_):
    fx, fy, fs = ch.FACE_AT[key_]
    out = []
    for i, side in enumerate((-1, 1)):
        start = 1 + i * (n // 2)
        x = fx + side * 17 * fs
        y = fy + 16 * fs
        for j in range(2):
            a = start + j * (n // 4)
            b = min(n, a + n // 4 - 1)
            out.append(Extra("tear", a, b, "head", [(a, x, y, 0.8, 1.0), (b, x + side * 3, y + 34, 0.6, 0.2)]))
    return out


def confetti(n, top, spread):
    """Bits of coloured paper falling around the figure."""
    colours = ["confettiRed", "confettiYellow", "confettiBlue", "confettiGreen"] * 2
    out = []
    for i, c in enumerate(colours):
        x = -spread + i * (2 * spread) / (len(colours) - 1)
        a = 1 + (i * 5) % max(1, n // 2)
        b = min(n, a + n // 2)
        y = top + (i % 3) * 18
        out.append(Extra(c, a, b, "none", [(a, x, y, 2.2, 1), (b, x + (10 if i % 2 else -10), y + 80, 2.0, 0.4)]))
    return out


def ok_pose(key_, n, say="faceTalk"):
    """A nod and a thumbs-up: "OK!"."""
    reach = RIGS[key_]["reach"]
    return Pose(n, [(1, dict(armR=10, hy=0)), (4, dict(armR=118, hy=4)), (7, dict(hy=0)), (10, dict(hy=4)),
                    (13, dict(hy=0, armR=118))],
                [(1, 3, "faceHappy"), (4, 9, say), (10, n, "faceLaugh")],
                [Extra("thumbUp", 4, n, "armR", [(4, 0, reach + 6, 1.0 if key_ != "pomsy" else 0.8, 1)], upright=True)])


def cheer_pose(n):
    """Jumping for joy with both arms up: "Yay!"."""
    return Pose(n, [(1, dict(bob=0, armL=140, armR=140)), (4, dict(bob=-16, armL=165, armR=165)),
                    (8, dict(bob=0, armL=140, armR=140)), (12, dict(bob=-16, armL=165, armR=165)),
                    (n, dict(bob=0, armL=140, armR=140))],
                [(1, n, "faceLaugh")])


def intro_pose(n, talk_from, talk_to):
    """Waving hello and saying one's name."""
    return Pose(n, wave_keys(n, "R", lean=-3), faces_around(n, talk(talk_from, talk_to)))


def everyday_poses(key_, looks):
    """The poses every child has in a main scene: normal, the four moods (watch, tense, sobbing and
    the plain normal), clap, laugh, okAnim, yehAnim, and one look per entry of `looks`
    (label -> 1 to look right, -1 to look left)."""
    clap = clap_angle(key_)
    spark_y = RIGS[key_]["pivots"]["R"][1] + RIGS[key_]["reach"] * 0.8
    # Moods read at a glance: waiting brows and a straight mouth, worried brows with a sweat drop
    # and a tremble, tears that run while the shoulders shake.
    p = {
        "normal": Pose(40, breathe(40), with_blink(40)),
        "watch": Pose(30, [(1, dict(bob=0, armL=14, armR=14, tilt=-6)), (5, dict(bob=-6)), (10, dict(bob=0)),
                           (15, dict(bob=-6, tilt=6)), (20, dict(bob=0)), (25, dict(bob=-6)), (30, dict(bob=0, tilt=-6))],
                      [(1, 30, "faceWatch")]),
        "tense": Pose(8, [(1, dict(dx=-2.5, armL=-clap * 0.5, armR=-clap * 0.5)), (3, dict(dx=2.5)),
                          (5, dict(dx=-2.5)), (7, dict(dx=2.5)), (8, dict(dx=0))],
                      [(1, 8, "faceTense")]),
        "sobbing": Pose(24, [(1, dict(bob=0, tilt=-4, armL=4, armR=4)), (4, dict(bob=-2.5, tilt=4)),
                             (7, dict(bob=0, tilt=-4)), (10, dict(bob=-2.5, tilt=4)), (13, dict(bob=0, tilt=-4)),
                             (16, dict(bob=-2.5, tilt=4)), (19, dict(bob=0, tilt=-4)), (22, dict(bob=-2.5, tilt=4)),
                             (24, dict(bob=0, tilt=-4))],
                        [(1, 24, "faceSad")], tear_extras(24, key_)),
        "clap": Pose(8, [(1, dict(armL=-clap * 0.45, armR=-clap * 0.45, bob=0)), (3, dict(armL=-clap, armR=-clap, bob=-3)),
                         (5, dict(armL=-clap * 0.45, armR=-clap * 0.45, bob=0)), (7, dict(armL=-clap, armR=-clap, bob=-3)),
                         (8, dict(armL=-clap * 0.7, armR=-clap * 0.7, bob=-1))],
                     [(1, 8, "faceLaugh")],
                     [Extra("clapSpark", 3, 4, "torso", [(3, 0, spark_y, 0.7, 1), (4, 0, spark_y, 1.0, 0.6)]),
                      Extra("clapSpark", 7, 8, "torso", [(7, 0, spark_y, 0.7, 1), (8, 0, spark_y, 1.0, 0.6)])]),
        "laugh": Pose(12, [(1, dict(bob=0, armL=24, armR=24, tilt=-4)), (4, dict(bob=-9, armL=34, armR=34)),
                           (7, dict(bob=0, tilt=4)), (10, dict(bob=-9)), (12, dict(bob=0, tilt=-4))],
                      [(1, 12, "faceLaugh")]),
        "okAnim": ok_pose(key_, 13),
        "yehAnim": cheer_pose(16),
    }
    for label, d in looks.items():
        face = "faceLookR" if d > 0 else "faceLookL"
        p[label] = Pose(40, breathe(40, lean=3 * d, tilt=9 * d), with_blink(40, face))
    return p

"""The food-stall mini game's art: assets/levels/level4/stall.json.

Run `python3 tools/art/level4_stall.py` (or tools/art/generate.py) after changing a picture; the
JSON file is committed and the asset checker tests it with the rest of the art.

The scene Step10_Quillaby is a roadside food stall in the countryside: green hills, trees and
flowers behind, and on the right a wooden stall with a striped awning. On its counter stand the
plate and the soft-drink machine; on the two shelves of its front wait the ingredients, each in
its own tray, left to right in the order a recipe takes them: bottom buns, lettuce, patties, the
sauce bottle and top buns above; muffins, the frosting bag and glasses below. The customers come
one at a time and stand on the left, facing the stall.

What a child reads at a glance:
  - The customer's bubble shows the order as a big picture (a burger, a drink, a muffin); the
    order card that drops down under the awning shows the same item with its recipe in small
    pictures (bun, lettuce, patty, sauce, bun; glass and machine; muffin and frosting).
  - The patience meter beside the customer is a row of five hearts with the customer's mood
    face: the hearts empty one by one, the rim turns from green to yellow, orange and red.
  - A served customer laughs and says thank you holding the food; one whose hearts ran out
    walks off cross, with a red puff over the head.

How the pieces move:
  - Each customer clip has one frame per label (the poses and animations of the scene) and a
    last "blank" frame that shows nothing; its invisible tap area `hit` is on every other frame.
  - `burger` builds on the plate: bottom bun (1), lettuce (2), patty (3), the sauce bottle
    squeezing over frames 4 to 44 while the sauce spreads, everything but the top bun on 45 and
    the finished burger on 46.
  - `muffin1` is the muffin on the plate; on its frame 2 the frosting bag swirls cream onto it
    over 26 frames.
  - `machine` takes the glass on frame 2, pours from 3 to 57 while the glass fills, stands with
    the full glass on 58 and without it on 59.
  - The stacks in the trays lose one item per frame (a pick) and get it back one frame earlier
    (a fly-back); the sauce bottle and the frosting bag are in their holder on frame 1 only.
  - The hit areas are invisible rectangles that take taps and show nothing.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import hud  # noqa: E402
import rig  # noqa: E402
from level4_ride import cap, pointer_symbol, still  # noqa: E402  (the level's shared helpers)
from artlib import (circle, drawing, ellipse, heart_path, layer, linear, path, polygon, rect, span,  # noqa: E402
                    star_points, symbol, write_files)
from rig import Pose, key, last_key, talk  # noqa: E402

INK = "#3b2a3f"
WHITE = "#ffffff"
HIDE = "#0000"  # the fill of an invisible hit area: it takes taps and shows nothing

CUSTOMER_AT = (115, 462)   # the customer's feet at the stall
CUSTOMER_SCALE = 0.85
BUBBLE_AT = (180, 212)     # the tip of the order bubble's tail, beside the customer's head
BUBBLE_BODY = (82, -78)    # the bubble's middle from its tail's tip
METER_AT = (265, 240)      # the patience meter, under the bubble
PANEL_AT = (470, 150)      # the order card under the awning
PLATE = (470, 300)         # the plate on the counter (its top)
MACHINE_AT = (705, 296)    # where the glass stands in the machine
TOP_ROW, BOTTOM_ROW = 372, 444
INGREDIENTS = {"bun1": (385, TOP_ROW), "lettuce": (455, TOP_ROW), "patti": (525, TOP_ROW), "sauce": (595, TOP_ROW),
               "bun2": (665, TOP_ROW), "muffin": (412, BOTTOM_ROW), "cream": (497, BOTTOM_ROW),
               "glass": (582, BOTTOM_ROW)}
STACKED = ["bun1", "lettuce", "patti", "bun2", "muffin", "glass"]  # three in a tray, one less per frame

# The hit areas on the stage: x, y, width, height.
HIT_PLATE = (PLATE[0] - 75, PLATE[1] - 78, 150, 92)
HIT_MACHINE = (MACHINE_AT[0] - 60, 116, 120, MACHINE_AT[1] + 14 - 116)  # the whole machine

CUSTOMERS = ["pomsy", "ruffo", "oriko", "wendo", "dalla", "teacher"]
KIDS = ["pomsy", "ruffo", "oriko", "wendo", "dalla"]
SKIN = {"pomsy": ch.SKIN_LIGHT, "wendo": ch.SKIN_BROWN, "ruffo": ch.SKIN_LIGHT, "oriko": ch.SKIN_OLIVE,
        "dalla": ch.SKIN_ROSY, "teacher": ch.SKIN_LIGHT}
# The customer's tap area in its own coordinates (feet at the origin): x, y, width, height.
HIT_BOX = {"pomsy": (-50, -172, 100, 172), "teacher": (-62, -280, 124, 280)}
for _kid in ("ruffo", "oriko", "wendo", "dalla"):
    HIT_BOX[_kid] = (-58, -210, 116, 210)

LABELS = ["normal", "watch", "tense", "sobbing", "comeAnim", "thanksAnim", "yummyAnim", "goAnim", "angryAnim",
          "blank"]
ORDERS = ["burger", "drink", "muffin"]
METER_FRAMES = 100
METER_LABELS = {"fr_watch": 40, "fr_tense": 65, "fr_sob": 85, "end": 100}

# The clip names the code knows, by customer.
COME = {"pomsy": ("pmyin_1601", 5), "oriko": ("orikoin_1616", 7), "ruffo": ("StRuffoCome", 6),
        "wendo": ("StWendoCome", 6), "dalla": ("StDallaCome", 7), "teacher": ("StTeacherCome", 8)}
GO = {"pomsy": ("pomsygocopy_1598", 6), "oriko": ("orikogo_1609", 8), "ruffo": ("StRuffoGo", 8),
      "wendo": ("StWendoGo", 8), "dalla": ("StDallaGo", 8), "teacher": ("StTeacherGo", 8)}
ANGRY = {"pomsy": ("StPomsyAngry", 6), "oriko": ("orikogocopy_1612", 7), "ruffo": ("StRuffoAngry", 8),
         "wendo": ("StWendoAngry", 8), "dalla": ("StDallaAngry", 8), "teacher": ("StTeacherAngry", 8)}
WITH_FOOD = {"pomsy": "Babynormalwithfood_1596"}
THANKS = {"pomsy": ("Babynormalthanks_1599", "Babynormalthankscopy_1600"),
          "ruffo": ("Mc_Ulbrorthanks_1651", "Mc_Ulbrorthankscopy_1652"),
          "oriko": ("Japni_normalwiththasnks_1614", "Japni_normalwithyummy_1615"),
          "wendo": ("wendonormalthanks_1626", "wendonormalyummy_1627"),
          "dalla": ("teffathanks_1636", "teffathankscopy_1638"),
          "teacher": ("Tchr_Stndnormalwithfoodcopy_1592", "Tchr_Stndnormalwithfoodcopy2_1593")}
CUSTOMER_CLIP = {"teacher": "Mc_teacherstandingstep4mini_1573"}
ORIKO_SOBBING = "Japni_sobbingcopy7_1613"


def with_food_name(who):
    return WITH_FOOD.get(who, f"St{cap(who)}WithFood")


def customer_clip_name(who):
    return CUSTOMER_CLIP.get(who, f"St{cap(who)}")


def pose_name(who, label):
    if who == "oriko" and label == "sobbing":
        return ORIKO_SOBBING
    return f"St{cap(who)}{cap(label)}"


# ------------------------------------------------------------------ the food, drawn about its middle


def bun_bottom():
    return [path("M -30 -8 L 30 -8 Q 30 8 18 8 L -18 8 Q -30 8 -30 -8 Z", fill="#e9a75a", stroke=INK, width=2.5),
            path("M -24 -4 L 24 -4", stroke="#f6c98b", width=2)]


def bun_top():
    seeds = [ellipse(x, y, 2.6, 1.6, fill="#fff3d6", stroke="#c98f52", width=0.8)
             for x, y in ((-14, -14), (-2, -19), (10, -15), (18, -8), (-20, -6), (4, -9))]
    return [path("M -32 8 Q -32 -24 0 -24 Q 32 -24 32 8 Z", fill="#f4a259", stroke=INK, width=2.5),
            path("M -22 -10 Q -14 -20 -4 -20", stroke="#ffd29a", width=3), *seeds]


def lettuce():
    return [path("M -32 0 Q -26 -9 -18 -2 Q -12 -10 -4 -2 Q 4 -10 10 -2 Q 18 -10 24 -2 Q 30 -8 33 1 "
                 "Q 20 8 0 7 Q -20 8 -32 0 Z", fill="#70c24a", stroke="#2d6a1f", width=2),
            path("M -22 1 Q 0 4 22 1", stroke="#b7e89a", width=1.5)]


def patty():
    return [rect(-31, -7, 62, 14, r=7, fill="#7f4f24", stroke=INK, width=2.5),
            path("M -22 -2 L -14 -2 M -4 1 L 6 1 M 14 -2 L 22 -2", stroke="#a86b3c", width=2)]


def sauce_layer():
    return [path("M -28 -3 Q -20 3 -12 -2 Q -4 4 4 -2 Q 12 4 20 -2 Q 26 2 29 -2 L 28 2 Q 0 6 -28 2 Z",
                 fill="#e63946", stroke="#9d0208", width=1.5)]


def sauce_bottle():
    return [rect(-13, -24, 26, 40, r=8, fill="#e63946", stroke=INK, width=2.5),
            rect(-8, -32, 16, 9, r=3, fill=WHITE, stroke=INK, width=2),
            polygon([(-4, -32), (4, -32), (1, -42), (-1, -42)], fill=WHITE, stroke=INK, width=1.5),
            circle(0, -2, 8, fill=WHITE), polygon(star_points(0, -2, 6, 2.6), fill="#e63946"),
            path("M -8 -18 L -8 10", stroke="#ff8fa3", width=2.5)]


def muffin_plain():
    return [path("M -22 -6 L 22 -6 L 16 18 L -16 18 Z", fill="#ff8fab", stroke=INK, width=2.5),
            path("M -12 -6 L -9 18 M 0 -6 L 0 18 M 12 -6 L 9 18", stroke="#ffc2d1", width=2),
            path("M -25 -4 Q -26 -26 0 -28 Q 26 -26 25 -4 Z", fill="#9c6644", stroke=INK, width=2.5),
            *[circle(x, y, 2.2, fill="#582f0e") for x, y in ((-10, -16), (6, -20), (12, -10), (-2, -9))]]


def frosting():
    return [path("M -24 -8 Q -28 -22 -12 -24 Q -14 -38 2 -36 Q 8 -48 16 -36 Q 30 -34 24 -20 Q 30 -10 20 -8 Z",
                 fill="#fff0f6", stroke="#e07ba0", width=2.5),
            path("M -14 -16 Q 0 -22 14 -16 M -6 -28 Q 4 -32 12 -27", stroke="#ffb3cf", width=2.5),
            circle(4, -44, 5, fill="#e63946", stroke=INK, width=1.5)]


def muffin_frosted():
    return muffin_plain() + frosting()


def cream_bag():
    return [polygon([(-18, -26), (18, -26), (2, 22), (-2, 22)], fill="#ffe5ec", stroke=INK, width=2.5),
            rect(-20, -32, 40, 9, r=4, fill="#ff8fab", stroke=INK, width=2),
            polygon([(-4, 18), (4, 18), (0, 30)], fill="#adb5bd", stroke=INK, width=1.5),
            path("M -10 -18 Q 0 -10 10 -18 M -7 -6 Q 0 0 7 -6", stroke="#ffb3cf", width=2.5)]


GLASS = "M -17 -50 L 17 -50 L 13 0 L -13 0 Z"   # the glass, its bottom at y 0


def glass_empty(dy=0):
    return [path(GLASS, fill="#e9f7ff", stroke=INK, width=2.5),
            path("M -11 -44 L -9 -6", stroke=WHITE, width=3)] if dy == 0 else \
        [path(f"M -17 {-50 + dy} L 17 {-50 + dy} L 13 {dy} L -13 {dy} Z", fill="#e9f7ff", stroke=INK, width=2.5),
         path(f"M -11 {-44 + dy} L -9 {-6 + dy}", stroke=WHITE, width=3)]


def drink_fill():
    """The drink inside the glass, its bottom at y 0 (so it can grow upward)."""
    return [path("M -15 -42 L 15 -42 L 12 -2 L -12 -2 Z", fill="#ff9f1c"),
            *[circle(x, y, 2, fill="#ffd29a") for x, y in ((-6, -12), (5, -22), (-2, -32), (7, -8))]]


def glass_full(dy=0):
    items = [path(f"M -17 {-50 + dy} L 17 {-50 + dy} L 13 {dy} L -13 {dy} Z", fill="#e9f7ff", stroke=INK, width=2.5),
             path(f"M -15 {-42 + dy} L 15 {-42 + dy} L 12 {-2 + dy} L -12 {-2 + dy} Z", fill="#ff9f1c"),
             *[circle(x, y + dy, 2, fill="#ffd29a") for x, y in ((-6, -12), (5, -22), (-2, -32), (7, -8))],
             path(f"M 4 {-40 + dy} L 12 {-66 + dy} L 20 {-66 + dy}", stroke="#ef476f", width=4),
             path(f"M -11 {-44 + dy} L -9 {-6 + dy}", stroke=WHITE, width=3, alpha=0.8)]
    return items


def food_drawings():
    d = {
        "stBunBottom": drawing(bun_bottom()),
        "stBunTop": drawing(bun_top()),
        "stLettuce": drawing(lettuce()),
        "stPatty": drawing(patty()),
        "stSauceLayer": drawing(sauce_layer()),
        "stSauceBottle": drawing(sauce_bottle()),
        "stMuffin": drawing(muffin_plain()),
        "stFrosting": drawing(frosting()),
        "stMuffinFrosted": drawing(muffin_frosted()),
        "stCreamBag": drawing(cream_bag()),
        "stGlassEmpty": drawing(glass_empty(25)),     # about its middle
        "stGlassFull": drawing(glass_full(25)),
        "stGlassInMachine": drawing(glass_empty()),   # its bottom at the origin
        "stGlassFullInMachine": drawing(glass_full()),
        "stDrinkFill": drawing(drink_fill()),
        "stDrop": drawing(path("M 0 -6 Q -5 2 0 5 Q 5 2 0 -6 Z", fill="#e63946", stroke="#9d0208", width=1)),
        "stSparkle": drawing(polygon(star_points(0, 0, 9, 3.5, n=4), fill="#fff3b0", stroke="#ffb703", width=1.5)),
        "stStream": drawing(rect(-3, -72, 6, 72, r=3, fill="#ff9f1c", alpha=0.85)),
    }
    return d


def burger_layers(frames, with_top=True, x=0, y=0, s=1.0):
    """The layers of a whole burger standing on y (its bottom bun's bottom), scaled by s."""
    parts = [("bottom", "stBunBottom", -8), ("lettuce", "stLettuce", -18), ("patty", "stPatty", -28),
             ("sauce", "stSauceLayer", -36)]
    if with_top:
        parts.append(("top", "stBunTop", -46))
    return [layer(n, still(frames=frames, drawing=d, x=x, y=y + dy * s, scale=s)) for n, d, dy in parts]


# ------------------------------------------------------------------ the clips of the food


def burger_symbol():
    """46 frames on the plate: bun (1), + lettuce (2), + patty (3), the sauce 4 to 45, ready (46)."""
    sauce_keys = last_key([key(4, x=0, y=-36, scale_x=0.15, scale_y=1.0), key(40, scale_x=1.0), key(45, scale_x=1.0)])
    bottle_keys = last_key([key(4, x=24, y=-92, rotation=150), key(14, x=-16, rotation=160), key(24, x=18, rotation=140),
                            key(34, x=-12, rotation=160), key(44, x=4, rotation=150)])
    drops = []
    for i, f in enumerate(range(6, 42, 5)):
        x = (-14, 10, -4, 16, -18, 6, 0, -8)[i % 8]
        drops.append(still(frames=[f, f + 4], drawing="stDrop", keys=last_key([key(f, x=x, y=-70), key(f + 4, y=-42)])))
    return symbol([
        layer("bottom", still(frames=[1, 46], drawing="stBunBottom", y=-8)),
        layer("lettuce", still(frames=[2, 46], drawing="stLettuce", y=-18)),
        layer("patty", still(frames=[3, 46], drawing="stPatty", y=-28)),
        layer("sauce", still(frames=[4, 46], drawing="stSauceLayer", keys=sauce_keys)),
        layer("drops", *drops),
        layer("bottle", still(frames=[4, 44], drawing="stSauceBottle", keys=bottle_keys)),
        layer("top", still(frames=46, drawing="stBunTop", y=-46)),
        layer("sparkle", still(frames=46, drawing="stSparkle", x=34, y=-60)),
        layer("sparkle2", still(frames=46, drawing="stSparkle", x=-36, y=-40, scale=0.7)),
    ], frames=46, labels={"Dlettuce": 1, "Dpatti": 2, "Dsauce": 3, "Dbun2": 45, "ready": 46})


def frosting_symbol():
    """26 frames: the bag swirls over the muffin while the cream grows; done ("end") on 26."""
    # The bag's tip (30 below its middle) goes round over the growing cream.
    swirl = [(1, -20, -80), (5, 18, -78), (9, -14, -77), (13, 14, -76), (17, -8, -75), (21, 6, -74), (24, 0, -74)]
    bag = last_key([key(f, x=x, y=y) for f, x, y in swirl])
    return symbol([
        layer("cream", still(frames=[1, 26], drawing="stFrosting", keys=last_key([
            key(1, x=0, y=-4, scale=0.15), key(24, scale=1.0), key(26, scale=1.0)]))),
        layer("bag", still(frames=[1, 24], drawing="stCreamBag", keys=bag)),
        layer("sparkle", still(frames=[25, 26], drawing="stSparkle", x=26, y=-56)),
    ], frames=26, labels={"end": 26})


def plate_muffin_symbol():
    """The muffin on the plate: plain (1), being frosted and frosted (2, the child `mc`)."""
    return symbol([
        layer("muffin", still(frames=[1, 2], drawing="stMuffin", y=-18)),
        layer("mc", span("mc", frames=2, symbol="Mc_Frocream_1668", y=-18, mouse_enabled=False, mouse_children=False)),
    ], frames=2)


def machine_drawings():
    return {
        "stMachine": drawing(
            rect(-58, -178, 116, 190, r=14, fill="#118ab2", stroke=INK, width=3),
            rect(-48, -168, 96, 44, r=10, fill="#e9f7ff", stroke=INK, width=2),
            path("M -10 -160 L 10 -160 L 7 -134 L -7 -134 Z", fill="#ff9f1c", stroke=INK, width=1.5),
            path("M 2 -158 L 8 -168", stroke="#ef476f", width=2.5),
            polygon(star_points(-30, -146, 8, 3.5), fill="#ffd23f"), polygon(star_points(30, -146, 8, 3.5),
                                                                              fill="#ffd23f"),
            rect(-44, -114, 88, 112, r=10, fill="#073b4c", stroke=INK, width=2),
            rect(-10, -112, 20, 20, r=4, fill="#adb5bd", stroke=INK, width=2),
            rect(-36, 0, 72, 10, r=4, fill="#adb5bd", stroke=INK, width=2),
            circle(44, -100, 6, fill="#06d6a0", stroke=INK, width=1.5),
        ),
        "stMachineLamp": drawing(circle(0, 0, 9, fill="#ffd23f88"), circle(0, 0, 6, fill="#ffd23f", stroke=INK,
                                                                         width=1.5)),
    }


def machine_symbol():
    """59 frames: idle (1), the glass put in (2), pouring 3 to 57, full ("ready", 58), taken (59)."""
    blink = [still(frames=[f, f + 3], drawing="stMachineLamp", x=44, y=-100) for f in range(3, 57, 8)]
    return symbol([
        layer("machine", still(frames=[1, 59], drawing="stMachine")),
        layer("lamp", *blink),
        layer("glass", still(frames=[2, 57], drawing="stGlassInMachine")),
        layer("drink", still(frames=[3, 57], drawing="stDrinkFill", keys=last_key([
            key(3, x=0, y=0, scale_y=0.05), key(55, scale_y=1.0), key(57, scale_y=1.0)]))),
        layer("stream", still(frames=[3, 56], drawing="stStream", y=-20)),
        layer("full", still(frames=58, drawing="stGlassFullInMachine")),
        layer("sparkle", still(frames=58, drawing="stSparkle", x=26, y=-58)),
    ], frames=59, labels={"ready": 58})


# ------------------------------------------------------------------ the trays of ingredients


def tray():
    return [rect(-32, -26, 64, 52, r=9, fill="#d4a373", stroke=INK, width=2.5),
            rect(-26, -20, 52, 40, r=6, fill="#faedcd")]


def holder():
    return [rect(-32, -26, 64, 52, r=9, fill="#d4a373", stroke=INK, width=2.5),
            rect(-26, -20, 52, 40, r=6, fill="#faedcd"), ellipse(0, 14, 18, 5, fill="#b08968")]


# Where the items of a stack stand in their tray, first taken last.
STACK = {
    "bun1": ("stBunBottom", [(0, 12), (0, 2), (0, -8)], 0.7),
    "bun2": ("stBunTop", [(0, 16), (0, 4), (0, -8)], 0.62),
    "lettuce": ("stLettuce", [(0, 12), (0, 3), (0, -6)], 0.7),
    "patti": ("stPatty", [(0, 12), (0, 3), (0, -6)], 0.7),
    "muffin": ("stMuffin", [(-16, 6), (16, 6), (0, -2)], 0.5),
    "glass": ("stGlassEmpty", [(-15, 0), (15, 0), (0, -3)], 0.42),
}
SINGLE = {"sauce": ("stSauceBottle", (0, 0), 0.75), "cream": ("stCreamBag", (0, 0), 0.75)}


def tray_symbol(name):
    """The tray: three items (1), two (2), one (3), none (4); or the bottle or bag in its holder (1)."""
    if name in STACK:
        pic, spots, s = STACK[name]
        # The tray takes the tap (its items only decorate), whatever is left in it.
        layers = [layer("tray", span(frames=[1, 4], drawing="stTray"))]
        for i, (x, y) in enumerate(spots):
            # The item taken i-th from the top stays on frames 1 to 3 - i.
            # The bottom item stays longest: item i (from the bottom) is there on frames 1 to 3 - i.
            last = 3 - i
            layers.append(layer(f"item{i + 1}", still(frames=[1, last] if last > 1 else 1, drawing=pic, x=x, y=y,
                                                      scale=s)))
        return symbol(layers, frames=4)
    pic, (x, y), s = SINGLE[name]
    return symbol([layer("tray", span(frames=[1, 2], drawing="stHolder")),
                   layer("item", still(frames=1, drawing=pic, x=x, y=y, scale=s))], frames=2)


# ------------------------------------------------------------------ the drag images


def drag_symbols():
    s = {
        "StDragBun1": symbol([layer("bun", still(frames=1, drawing="stBunBottom", scale=1.2))]),
        "StDragBun2": symbol([layer("bun", still(frames=1, drawing="stBunTop", scale=1.2))]),
        "StDragLettuce": symbol([layer("leaf", still(frames=1, drawing="stLettuce", scale=1.2))]),
        "StDragPatti": symbol([layer("patty", still(frames=1, drawing="stPatty", scale=1.2))]),
        "StDragSauce": symbol([layer("bottle", still(frames=1, drawing="stSauceBottle", scale=1.1))]),
        "StDragCream": symbol([layer("bag", still(frames=1, drawing="stCreamBag", scale=1.1))]),
        "StDragMuffin": symbol([layer("muffin", still(frames=1, drawing="stMuffin", scale=1.1),
                                      still(frames=2, drawing="stMuffinFrosted", scale=1.1))], frames=2),
        "StDragGlass": symbol([layer("glass", still(frames=1, drawing="stGlassEmpty", scale=1.1),
                                     still(frames=2, drawing="stGlassFull", scale=1.1))], frames=2),
        "StDragBurger": symbol(burger_layers(1, x=0, y=24, s=1.1)),
    }
    return s


DRAGS = {"Dbun1": "StDragBun1", "Dlettuce": "StDragLettuce", "Dpatti": "StDragPatti", "Dsauce": "StDragSauce",
         "Dbun2": "StDragBun2", "Dcream": "StDragCream", "Dmuffin": "StDragMuffin", "Dglass": "StDragGlass",
         "Dburger": "StDragBurger"}


# ------------------------------------------------------------------ orders: the bubble, the card


def order_picture_layers(order, frames, x, y, s):
    if order == "burger":
        return burger_layers(frames, x=x, y=y + 24 * s, s=s)
    if order == "drink":
        return [layer("drink", still(frames=frames, drawing="stGlassFull", x=x, y=y, scale=s))]
    return [layer("muffin", still(frames=frames, drawing="stMuffinFrosted", x=x, y=y + 6 * s, scale=s))]


def held_food_symbol():
    """What a served customer holds: the burger (1), the drink (2), the muffin (3)."""
    layers = burger_layers(1, x=0, y=16, s=0.7)
    layers.append(layer("drink", still(frames=2, symbol="softdrinkglasscopy3_1689")))
    layers.append(layer("muffin", still(frames=3, symbol="cupcake_1copy4_1688")))
    return symbol(layers, frames=3, labels={"burger": 1, "drink": 2, "muffin": 3})


def order_hint_symbol():
    """The picture in the bubble: the burger (1), the drink (2), the muffin (3)."""
    bx, by = BUBBLE_BODY
    layers = []
    for f, order in enumerate(ORDERS, start=1):
        for lay in order_picture_layers(order, f, bx, by, 1.05):
            lay["name"] = f"{order} {lay['name']}"
            layers.append(lay)
    return symbol(layers, frames=3, labels={o: i for i, o in enumerate(ORDERS, start=1)})


def bubble_drawings():
    bx, by = BUBBLE_BODY
    return {"stBubble": drawing(path(f"M 0 0 L {bx - 50} {by + 30} L {bx - 26} {by + 42} Z", fill=WHITE, stroke=INK,
                                     width=3),
                                ellipse(bx, by, 74, 52, fill=WHITE, stroke=INK, width=3),
                                path(f"M {bx - 50} {by + 30} L {bx - 26} {by + 42}", stroke=WHITE, width=5))}


def bubble_symbol():
    """Closed (1, the picture there but unseen), opening (2), open (3)."""
    return symbol([
        layer("body", still(frames=2, drawing="stBubble", scale=0.6), still(frames=3, drawing="stBubble")),
        layer("hint", span("hint", frames=[1, 3], symbol="StOrderHint", mouse_enabled=False, mouse_children=False,
                           keys=last_key([key(1, alpha=0, scale=0.01), key(2, alpha=1, scale=0.6),
                                          key(3, alpha=1, scale=1.0)]))),
    ], frames=3)


def card_drawings():
    return {
        "stCard": drawing(rect(-118, -40, 236, 80, r=16, fill="#fff8e1", stroke="#c98f52", width=4),
                          circle(-118 + 14, -40 + 14, 4, fill="#c98f52"), circle(118 - 14, -40 + 14, 4, fill="#c98f52")),
        "stPlus": drawing(path("M -5 0 L 5 0 M 0 -5 L 0 5", stroke="#8d5524", width=3)),
        "stArrow": drawing(path("M -8 0 L 6 0 M 1 -5 L 7 0 L 1 5", stroke="#8d5524", width=3)),
        "stMiniMachine": drawing(rect(-14, -24, 28, 40, r=5, fill="#118ab2", stroke=INK, width=2),
                                 rect(-9, -6, 18, 18, r=3, fill="#073b4c"), rect(-10, -20, 20, 10, r=3, fill="#e9f7ff")),
    }


def card_symbol():
    """The order card: the item big, then its recipe in small pictures."""
    layers = [layer("card", still(frames=[1, 3], drawing="stCard"))]
    for f, order in enumerate(ORDERS, start=1):
        for lay in order_picture_layers(order, f, -78, 0, 0.85):
            lay["name"] = f"{order} {lay['name']}"
            layers.append(lay)
    layers.append(layer("equals", still(frames=[1, 3], drawing="stArrow", x=-36, y=0)))
    burger_steps = ["stBunBottom", "stLettuce", "stPatty", "stSauceBottle", "stBunTop"]
    steps = []
    for i, d in enumerate(burger_steps):
        steps.append(still(frames=1, drawing=d, x=-8 + i * 28, y=0, scale=0.4 if d != "stSauceBottle" else 0.45))
    steps += [still(frames=2, drawing="stGlassEmpty", x=0, y=0, scale=0.55),
              still(frames=2, drawing="stArrow", x=26, y=0),
              still(frames=2, drawing="stMiniMachine", x=56, y=4),
              still(frames=3, drawing="stMuffin", x=2, y=4, scale=0.6),
              still(frames=3, drawing="stPlus", x=34, y=0),
              still(frames=3, drawing="stCreamBag", x=64, y=0, scale=0.6)]
    layers += [layer(f"step{i + 1}", s) for i, s in enumerate(steps)]
    return symbol(layers, frames=3, labels={o: i for i, o in enumerate(ORDERS, start=1)})


def panel_symbol():
    """10 frames: hidden (1), dropping in 2 to 7, standing (7), going 8 to 10."""
    return symbol([layer("mc", span("mc", frames=[1, 10], symbol="StOrderCard", mouse_enabled=False,
                                    mouse_children=False, keys=last_key([
                                        key(1, x=0, y=-40, alpha=0, scale=0.3), key(2, y=-40, alpha=0.3, scale=0.4),
                                        key(7, y=0, alpha=1, scale=1.0), key(8, y=0, alpha=1, scale=1.0),
                                        key(10, y=-40, alpha=0, scale=0.3)])))], frames=10)


# ------------------------------------------------------------------ the patience meter


def meter_drawings():
    d = {"stMeterHeart": drawing(path(heart_path(0, 0, 9.5), fill="#ff4d6d", stroke=INK, width=2),
                                 circle(-4, -3, 2.2, fill=WHITE, alpha=0.8)),
         "stMeterHeartEmpty": drawing(path(heart_path(0, 0, 9.5), fill="#f1e3e6", stroke="#b9a3a8", width=2))}
    for mood, colour in (("Calm", "#3cc46b"), ("Watch", "#ffd23f"), ("Tense", "#ff9f1c"), ("Sob", "#ef233c")):
        d[f"stMeterRim{mood}"] = drawing(rect(-76, -19, 158, 38, r=19, fill=WHITE, stroke=colour, width=5))
    d["stMeterHead"] = drawing(circle(0, 0, 15, fill="#ffe3cc", stroke=INK, width=2))
    return d


def patience_symbol():
    """One frame per step of patience: the hearts empty right to left, the rim and face change at
    "fr_watch", "fr_tense" and "fr_sob"; "end" is the last frame, every heart empty."""
    n = METER_FRAMES
    w, t, s_ = (METER_LABELS[k] for k in ("fr_watch", "fr_tense", "fr_sob"))
    moods = [(1, w - 1, "Calm", "faceHappy"), (w, t - 1, "Watch", "faceWatch"), (t, s_ - 1, "Tense", "faceTense"),
             (s_, n, "Sob", "faceSad")]
    layers = [layer("rim", *[still(frames=[a, b], drawing=f"stMeterRim{m}") for a, b, m, _ in moods]),
              layer("head", still(frames=[1, n], drawing="stMeterHead", x=-56)),
              layer("face", *[still(frames=[a, b], drawing=f, x=-56, y=1, scale=0.42) for a, b, _, f in moods])]
    per = n // 5
    for k in range(5):
        x = 72 - k * 24   # the rightmost heart goes first
        first_gone = per * (k + 1)
        full_keys = [key(1, x=x, y=0, scale=1.0)]
        if k > 0:
            full_keys.append(key(per * k, scale=1.0))
        full_keys.append(key(first_gone - 1, scale=0.55))
        spans = [still(frames=[1, first_gone - 1], drawing="stMeterHeart", keys=last_key(full_keys)),
                 still(frames=[first_gone, n] if first_gone < n else n, drawing="stMeterHeartEmpty", x=x, y=0)]
        layers.append(layer(f"heart{k + 1}", *spans))
    return symbol(layers, frames=n, labels=dict(METER_LABELS))


def meter_symbol():
    """10 frames: hidden (1), popping in 2 to 6, standing (6), going 7 to 10."""
    return symbol([layer("heart", span("heart", frames=[1, 10], symbol="StPatience", mouse_enabled=False,
                                       mouse_children=False, keys=last_key([
                                           key(1, x=0, y=0, alpha=0, scale=0.2), key(2, alpha=0.3, scale=0.4),
                                           key(5, alpha=1, scale=1.12), key(6, alpha=1, scale=1.0),
                                           key(7, alpha=1, scale=1.0), key(10, alpha=0, scale=0.2)])))], frames=10)


# ------------------------------------------------------------------ the customers


def walk_pose(n, face="faceHappy"):
    keys = [(f, dict(bob=-5 if i % 2 else 0, armL=22 if i % 2 else -12, armR=-12 if i % 2 else 22))
            for i, f in enumerate(range(1, n + 1, 2))]
    if keys[-1][0] != n:
        keys.append((n, dict(bob=0, armL=6, armR=6)))
    return Pose(n, keys, [(1, n, face)])


def stomp_pose(n):
    keys = [(f, dict(bob=-7 if i % 2 else 0, armL=-28, armR=-28, tilt=-8 if i % 2 else 8))
            for i, f in enumerate(range(1, n + 1, 2))]
    if keys[-1][0] != n:
        keys.append((n, dict(bob=0)))
    return Pose(n, keys, [(1, n, "stFaceCross")])


def thanks_pose(n, talk_at):
    keys = [(1, dict(armR=70, hy=0)), (6, dict(armR=96, hy=3)), (10, dict(hy=0)), (14, dict(hy=3)), (18, dict(hy=0)),
            (n, dict(armR=80))]
    faces = [(1, talk_at - 1, "faceLaugh")] + talk(talk_at, min(n - 4, talk_at + 10)) + \
        [(min(n - 4, talk_at + 10) + 1, n, "faceLaugh")]
    return Pose(n, keys, faces)


def yummy_pose(n, talk_at):
    keys = [(1, dict(armR=70, bob=0)), (5, dict(armR=120, bob=-4)), (9, dict(armR=132, bob=0)), (13, dict(bob=-4)),
            (17, dict(bob=0)), (n, dict(armR=100))]
    faces = [(1, talk_at - 1, "faceLaugh")] + talk(talk_at, min(n - 4, talk_at + 10)) + \
        [(min(n - 4, talk_at + 10) + 1, n, "faceLaugh")]
    return Pose(n, keys, faces)


def held_layer(who, pose, scale=0.8, dy=-14):
    """The child `mc`, the food, held upright in the right hand."""
    def at(f):
        x, y = rig.apply(rig.part_transform(who, "handR", pose.at(f)), 0, 0)
        return rig.tf(x, y + dy, 0, scale)
    return layer("mc", rig.keyed_span("mc", 1, pose.frames, pose.key_frames(1, pose.frames), at, "symbol",
                                      "StHeldFood"))


def wrist_layer(who, pose, side, name, ref):
    return layer(name, rig.keyed_span(name, 1, pose.frames, pose.key_frames(1, pose.frames),
                                      lambda f: rig.part_transform(who, side, pose.at(f)), "symbol", ref))


def with_wrists(who, pose, s):
    """A kid's pose with the wrist clip `hand` (and Dalla's `band`), which show the friendship band
    on their frame 2."""
    if who == "teacher":
        return s
    s["layers"].append(wrist_layer(who, pose, "handR", "hand", f"St{cap(who)}Wrist"))
    if who == "dalla":
        s["layers"].append(wrist_layer(who, pose, "handL", "band", f"St{cap(who)}Wrist"))
    return s


def wrist_drawings():
    d = {}
    for who in KIDS:
        fill, edge = SKIN[who]
        d[f"st{cap(who)}HandDot"] = drawing(ellipse(0, 0, 7, 8, fill=fill, stroke=edge, width=2))
    return d


def wrist_symbols():
    return {f"St{cap(who)}Wrist": symbol([layer("hand", still(frames=[1, 2], drawing=f"st{cap(who)}HandDot")),
                                          layer("band", still(frames=2, drawing="friendshipBand", scale=0.6, y=-6))],
                                         frames=2) for who in KIDS}


def face_drawings():
    return {
        # Cross: brows down to the middle, a frown, red cheeks.
        "stFaceCross": drawing(
            circle(-20, 6, 6, fill="#ff8fa3", alpha=0.8), circle(20, 6, 6, fill="#ff8fa3", alpha=0.8),
            ellipse(-14, -4, 5, 5.5, fill="#2b2233"), ellipse(14, -4, 5, 5.5, fill="#2b2233"),
            path("M -24 -18 L -8 -11", stroke="#5a3b2e", width=4), path("M 24 -18 L 8 -11", stroke="#5a3b2e", width=4),
            path("M -11 18 Q 0 8 11 18", stroke="#8a2e3b", width=4)),
        "stPuff": drawing(*[circle(x, y, r, fill="#ff6b6b", stroke="#c1121f", width=2)
                            for x, y, r in ((-10, 0, 9), (6, -6, 11), (16, 4, 8), (-2, 8, 8))],
                          path("M -6 -2 L 6 6 M 6 -2 L -6 6", stroke=WHITE, width=2.5)),
        "stHeartSmall": drawing(path(heart_path(0, 0, 7), fill="#ff4d6d", stroke=INK, width=1.5)),
    }


def head_top(who):
    return HIT_BOX[who][1] + 6


def customer_symbols(who):
    """Every clip of one customer: its poses, arrival, thanks, yummy, departures and the customer
    clip that holds them by label."""
    s = {}
    poses = rig.everyday_poses(who, looks={})
    for label in ("normal", "watch", "tense", "sobbing"):
        pose = poses["normal" if who == "teacher" and label in ("watch", "sobbing") else label]
        s[pose_name(who, label)] = with_wrists(who, pose, rig.pose_symbol(who, pose))

    walk = walk_pose(12)
    s[f"St{cap(who)}Walk"] = with_wrists(who, walk, rig.pose_symbol(who, walk))
    carry = walk_pose(12)
    carried = rig.pose_symbol(who, carry)
    carried["layers"].append(held_layer(who, carry))
    s[with_food_name(who)] = carried
    stomp = stomp_pose(12)
    cross = rig.pose_symbol(who, stomp)
    cross["layers"].append(layer("puff", still(frames=[1, 12], drawing="stPuff", x=26, y=head_top(who) - 8,
                                               keys=last_key([key(1, x=26, y=head_top(who) - 4, scale=0.8),
                                                              key(6, scale=1.1), key(12, scale=0.8)]))))
    s[f"St{cap(who)}Stomp"] = cross

    come, n = COME[who]
    s[come] = symbol([layer("walk", still(frames=[1, n], symbol=f"St{cap(who)}Walk",
                                          keys=last_key([key(1, x=-230), key(n, x=0)])))], frames=n)
    go, n = GO[who]
    s[go] = symbol([layer("walk", still(frames=[1, n], symbol=with_food_name(who),
                                        keys=last_key([key(1, x=0), key(n, x=-230)])))], frames=n)
    # (The with-food pose sits straight under the departure, so its scene is three levels up.)
    angry, n = ANGRY[who]
    s[angry] = symbol([layer("stomp", still(frames=[1, n], symbol=f"St{cap(who)}Stomp",
                                            keys=last_key([key(1, x=0), key(n, x=-230)])))], frames=n)

    thanks, yummy = THANKS[who]
    k_thanks = {"pomsy": 4, "ruffo": 4, "oriko": 4, "wendo": 4, "dalla": 3, "teacher": 5}[who]
    k_yummy = {"pomsy": 5, "ruffo": 4, "oriko": 4, "wendo": 4, "dalla": 4, "teacher": 5}[who]
    for name, pose in ((thanks, thanks_pose(25, k_thanks)), (yummy, yummy_pose(25, k_yummy))):
        sym = with_wrists(who, pose, rig.pose_symbol(who, pose))
        sym["layers"].append(held_layer(who, pose))
        for i, (a, x) in enumerate(((3, -34), (9, 30), (15, -20))):
            sym["layers"].append(layer(f"heart{i + 1}", still(frames=[a, min(25, a + 8)], drawing="stHeartSmall",
                                                             keys=last_key([key(a, x=x, y=head_top(who) + 10, scale=0.6),
                                                                            key(min(25, a + 8), y=head_top(who) - 24,
                                                                                scale=1.1)]))))
        s[name] = sym

    refs = {"normal": pose_name(who, "normal"), "watch": pose_name(who, "watch"), "tense": pose_name(who, "tense"),
            "sobbing": pose_name(who, "sobbing"), "comeAnim": come, "thanksAnim": thanks, "yummyAnim": yummy,
            "goAnim": go, "angryAnim": angry}
    clip = rig.pose_set(LABELS, lambda label: refs[label], inner="pose")
    clip["layers"].append(layer("hit", span("hit", frames=[1, len(LABELS) - 1], symbol=f"StHit{cap(who)}",
                                            mouse_children=False)))
    s[customer_clip_name(who)] = clip
    s[f"StHit{cap(who)}"] = symbol([layer("area", span(frames=1, drawing=f"stHit{cap(who)}"))])
    return s


def hit_drawings():
    d = {f"stHit{cap(who)}": drawing(rect(*HIT_BOX[who], r=16, fill=HIDE)) for who in CUSTOMERS}
    d["stHitPlate"] = drawing(rect(*HIT_PLATE, r=14, fill=HIDE))
    d["stHitMachine"] = drawing(rect(*HIT_MACHINE, r=14, fill=HIDE))
    return d


# ------------------------------------------------------------------ the hint hand


HINT_FRAMES = ["plate", "drink", "bun1", "lettuce", "patti", "sauce", "bun2", "muffin", "cream", "glass"]


def hint_spot(label):
    if label == "plate":
        x, y, w, h = HIT_PLATE
        return x + w / 2, y + h / 2 + 12, 0
    if label == "drink":  # at the glass's place in the machine
        return MACHINE_AT[0], MACHINE_AT[1] - 20, 0
    x, y = INGREDIENTS[label]
    if y == BOTTOM_ROW:
        # Down from above, over the top row's trays, which no order that uses the bottom row
        # needs: below the bottom row the stage ends. The fingertip bobs just inside the tray.
        return x, y - 14, 180
    return x, y + 6, 0


def hint_hand_symbol():
    """Frame 1 none, 2 the plate ("plate"), 3 the drink in the machine ("drink"), then one frame
    for each ingredient, labelled with its name."""
    spans = []
    for f, label in enumerate(HINT_FRAMES, start=2):
        x, y, r = hint_spot(label)
        spans.append(still(frames=f, symbol="StPointer", x=x, y=y, rotation=r if r else None))
    return symbol([layer("hand", *spans)], frames=len(HINT_FRAMES) + 1,
                  labels={label: f for f, label in enumerate(HINT_FRAMES, start=2)})


# ------------------------------------------------------------------ the place


def backdrop():
    trees = []
    for x, y, s in ((36, 300, 1.0), (290, 288, 0.8), (210, 250, 0.55)):
        trees += [rect(x - 7 * s, y, 14 * s, 60 * s, fill="#8d5524", stroke=INK, width=2),
                  circle(x, y - 10 * s, 34 * s, fill="#52b788", stroke=INK, width=2),
                  circle(x - 22 * s, y + 6 * s, 24 * s, fill="#40916c", stroke=INK, width=2),
                  circle(x + 22 * s, y + 4 * s, 24 * s, fill="#40916c", stroke=INK, width=2)]
    flowers = []
    for i, (x, y) in enumerate(((30, 430), (70, 452), (190, 440), (240, 462), (270, 420), (22, 470), (300, 455))):
        c = ("#ff70a6", "#ffd23f", "#ffffff", "#a06cd5")[i % 4]
        flowers += [path(f"M {x} {y} L {x} {y + 14}", stroke="#2d6a4f", width=2),
                    *[circle(x + dx, y + dy, 4, fill=c, stroke=INK, width=1) for dx, dy in ((-4, 0), (4, 0), (0, -4),
                                                                                           (0, 4))],
                    circle(x, y, 2.5, fill="#ffb703")]
    return drawing(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 300, (0, "#8ecae6"), (1, "#e0f4ff"))),
        circle(250, 92, 30, fill="#ffd23f", stroke="#ffb703", width=3),
        *[ellipse(x, y, rx, ry, fill=WHITE, alpha=0.9) for x, y, rx, ry in ((90, 110, 46, 16), (130, 100, 30, 14),
                                                                             (560, 60, 40, 12))],
        path("M 0 300 Q 120 210 260 270 Q 400 220 520 280 Q 660 230 800 280 L 800 480 L 0 480 Z", fill="#95d5b2"),
        path("M 0 340 Q 200 300 420 340 Q 620 310 800 340 L 800 480 L 0 480 Z", fill="#74c69d"),
        trees,
        rect(0, 380, 340, 100, fill=linear(0, 380, 0, 480, (0, "#74c69d"), (1, "#52b788"))),
        path("M 0 470 Q 110 440 200 470 L 200 480 L 0 480 Z", fill="#e9c46a", alpha=0.7),
        flowers,
    )


def stall():
    x0, x1 = 330, 800
    stripes = [rect(x0 + i * 47, 64, 47, 38, fill=("#ef476f", WHITE)[i % 2]) for i in range(10)]
    scallops = [path(f"M {x0 + i * 47} 102 Q {x0 + i * 47 + 23.5} 124 {x0 + (i + 1) * 47} 102 Z",
                     fill=("#ef476f", WHITE)[i % 2], stroke=INK, width=2) for i in range(10)]
    px, py = PLATE
    return drawing(
        rect(x0 + 10, 100, x1 - x0 - 10, 216, fill="#fff1d6"),
        path(f"M {x0 + 20} 200 L {x0 + 90} 200 M {x0 + 20} 250 L {x0 + 90} 250", stroke="#d4a373", width=5),
        rect(x0 + 4, 96, 14, 220, fill="#b08968", stroke=INK, width=2.5),
        rect(x1 - 16, 96, 14, 220, fill="#b08968", stroke=INK, width=2.5),
        stripes, rect(x0, 64, x1 - x0, 38, stroke=INK, width=2.5), scallops,
        rect(x0 - 4, 310, x1 - x0 + 8, 22, r=6, fill="#bc6c25", stroke=INK, width=3),
        rect(x0 + 4, 332, x1 - x0 - 4, 150, fill="#dda15e", stroke=INK, width=3),
        *[path(f"M {x0 + 4} {y} L {x1} {y}", stroke="#bc6c25", width=2) for y in (352, 420)],
        rect(x0 + 12, 398, x1 - x0 - 24, 10, r=4, fill="#8d5524", stroke=INK, width=2),
        rect(x0 + 12, 470, x1 - x0 - 24, 10, r=4, fill="#8d5524", stroke=INK, width=2),
        ellipse(px, py + 4, 80, 16, fill="#00000022"),
        ellipse(px, py, 74, 14, fill=WHITE, stroke=INK, width=3),
        ellipse(px, py - 1, 52, 8, fill="#f1f3f5"),
    )


def scene_symbol():
    cx, cy = CUSTOMER_AT
    layers = [
        layer("backdrop", still(frames=1, drawing="stBackdrop")),
        layer("stall", still(frames=1, drawing="stStall")),
        # While an item is carried this takes the taps that miss everything else; it lies under
        # the trays and the hit areas, so a tap on one of them names it.
        layer("soundPannel", span("soundPannel", frames=1, symbol="ProfBlocker", mouse_enabled=False,
                                  mouse_children=False)),
        layer("machine", span("machine", frames=1, symbol="mc_softdrinkmachine_1660", x=MACHINE_AT[0],
                              y=MACHINE_AT[1], mouse_enabled=False, mouse_children=False)),
        layer("burger", span("burger", frames=1, symbol="burger_1_1663", x=PLATE[0], y=PLATE[1], mouse_enabled=False,
                             mouse_children=False)),
        layer("muffin1", span("muffin1", frames=1, symbol="StPlateMuffin", x=PLATE[0], y=PLATE[1],
                              mouse_enabled=False, mouse_children=False)),
    ]
    for name, (x, y) in INGREDIENTS.items():
        layers.append(layer(name, span(name, frames=1, symbol=f"StTray{cap(name)}", x=x, y=y, mouse_children=False)))
    layers += [
        layer("hitPlate", span("hitPlate", frames=1, symbol="StHitPlate", mouse_children=False)),
        layer("hitMachine", span("hitMachine", frames=1, symbol="StHitMachine", mouse_children=False)),
    ]
    for who in CUSTOMERS:
        layers.append(layer(who, span(who, frames=1, symbol=customer_clip_name(who), x=cx, y=cy, scale=CUSTOMER_SCALE,
                                      mouse_enabled=False, mouse_children=False)))
    layers += [
        layer("heartMc", span("heartMc", frames=1, symbol="heart_6_1681", x=METER_AT[0], y=METER_AT[1],
                              mouse_enabled=False, mouse_children=False)),
        layer("bubble", span("bubble", frames=1, symbol="hintbubbleallstep4mini_1679", x=BUBBLE_AT[0], y=BUBBLE_AT[1],
                             mouse_enabled=False, mouse_children=False)),
        layer("hudMc", span("hudMc", frames=1, symbol="food_panel_1677", x=PANEL_AT[0], y=PANEL_AT[1],
                            mouse_enabled=False, mouse_children=False)),
        *hud.top_bar_layers(1, "ProfBar_Quillaby", "00:00"),
        hud.pause_layer(1),
    ]
    for name, sym in DRAGS.items():
        layers.append(layer(name, span(name, frames=1, symbol=sym, x=-300, y=240, mouse_enabled=False,
                                       mouse_children=False)))
    # The hint hand over what is carried, so that it shows where the carried thing goes.
    layers.append(layer("hand1", span("hand1", frames=1, symbol="StHintHand", mouse_enabled=False,
                                      mouse_children=False)))
    layers.append(hud.cursor_layer(1))
    return symbol(layers)


def build():
    drawings = {"stBackdrop": backdrop(), "stStall": stall(), "stTray": drawing(tray()), "stHolder": drawing(holder())}
    drawings.update(food_drawings())
    drawings.update(machine_drawings())
    drawings.update(bubble_drawings())
    drawings.update(card_drawings())
    drawings.update(meter_drawings())
    drawings.update(wrist_drawings())
    drawings.update(face_drawings())
    drawings.update(hit_drawings())

    symbols = {}
    for who in CUSTOMERS:
        symbols.update(customer_symbols(who))
    symbols.update(wrist_symbols())
    symbols["burger_1_1663"] = burger_symbol()
    symbols["Mc_Frocream_1668"] = frosting_symbol()
    symbols["StPlateMuffin"] = plate_muffin_symbol()
    symbols["mc_softdrinkmachine_1660"] = machine_symbol()
    for name in INGREDIENTS:
        symbols[f"StTray{cap(name)}"] = tray_symbol(name)
    symbols.update(drag_symbols())
    symbols["cupcake_1copy4_1688"] = symbol([layer("muffin", still(frames=1, drawing="stMuffinFrosted", y=-4))])
    symbols["softdrinkglasscopy3_1689"] = symbol([layer("glass", still(frames=1, drawing="stGlassFull"))])
    symbols["StHeldFood"] = held_food_symbol()
    symbols["StOrderHint"] = order_hint_symbol()
    symbols["hintbubbleallstep4mini_1679"] = bubble_symbol()
    symbols["StOrderCard"] = card_symbol()
    symbols["food_panel_1677"] = panel_symbol()
    symbols["StPatience"] = patience_symbol()
    symbols["heart_6_1681"] = meter_symbol()
    symbols["StPointer"] = pointer_symbol()
    symbols["StHintHand"] = hint_hand_symbol()
    symbols["StHitPlate"] = symbol([layer("area", span(frames=1, drawing="stHitPlate"))])
    symbols["StHitMachine"] = symbol([layer("area", span(frames=1, drawing="stHitMachine"))])
    symbols["Step10_Quillaby"] = scene_symbol()
    return drawings, symbols


def files():
    return {"levels/level4/stall.json": build()}


if __name__ == "__main__":
    write_files(files())

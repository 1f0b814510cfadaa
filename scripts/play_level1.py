#!/usr/bin/env python3
"""Plays Level 1 of Quillaby through the headless runner, the way a child would: it looks at
what the game shows (which bubble is open, where the hint hand points, the score) and taps the
right thing. It drives `quillaby --headless` line by line over a pipe and saves a screenshot of
each stage of the level into a folder of your choosing.

    scripts/play_level1.py FOLDER [--exe FILE]
    scripts/play_level1.py --gallery [--exe FILE]

FOLDER is made if need be. --gallery writes the README's pictures (docs/gallery/level1) again,
and is the only way to write there. FILE is the game, by default build/release/bin/quillaby,
which tools/play builds. It exits non-zero, naming the stage, when the game does not answer as a
player would expect.
"""

import argparse
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GALLERY = ROOT / "docs" / "gallery" / "level1"


class Game:
    def __init__(self, exe, shots):
        self.proc = subprocess.Popen([exe, "--headless", "--seed", "7", "--script", "-", "--trace", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.shots = Path(shots)
        self.shots.mkdir(parents=True, exist_ok=True)
        self.heard = []  # every trace line so far
        self.count = 0

    def do(self, line):
        """Runs one script line and returns the trace lines it wrote."""
        self.count += 1
        marker = f"--{self.count}--"
        self.proc.stdin.write(line + "\n" + "echo " + marker + "\n")
        self.proc.stdin.flush()
        out = []
        while True:
            got = self.proc.stdout.readline()
            if not got:
                raise SystemExit(f"the game ended during: {line}")
            got = got.rstrip("\n")
            if got.endswith("echo " + marker):
                break
            out.append(got)
            self.heard.append(got)
            if " fail line " in got:
                raise SystemExit(f"step failed: {got}")
        return out

    def frame(self, name):
        line = self.do(f"print {name}")[-1]
        return int(line.split(" frame ")[1].split(" ")[0])

    def label(self, name):
        line = self.do(f"print {name}")[-1]
        return line.split('label "')[1].split('"')[0] if 'label "' in line else ""

    def text(self, name):
        return self.do(f"print {name}")[-1].split('"')[1]

    def score(self):
        return int(self.text("scoreText"))

    def until(self, what, test, ticks=3000, step=5):
        for _ in range(0, ticks, step):
            if test():
                return
            self.do(f"wait {step}")
        raise SystemExit(f"the game never showed: {what}")

    def shot(self, name):
        self.do(f"screenshot {self.shots / (name + '.png')}")

    def bubble_open(self, letter):
        return lambda: self.label("bubble" + letter) == "canAct"


def play(exe, shots):
    g = Game(exe, shots)
    g.do("waitfor start2")
    g.do("wait 127")
    g.do("tap start2")
    g.do("waitfor BtnPlay")
    g.do("tap BtnPlay")
    g.do("waitfor btnStart")
    g.do("tap btnStart")

    # The teacher comes in and asks for the new classmate.
    g.until("the teacher's bubble", g.bubble_open("T"))
    g.shot("01-teacher-asks-for-wendo")
    g.do("tap kHit")
    g.shot("02-wendo-carried")
    g.do("tap hitPlace")
    g.until("Wendo's bubble", g.bubble_open("K"))
    g.do("tap wendo2")
    g.until("the teacher wants Wendo at his place", g.bubble_open("T"))
    g.do("tap hitPlace")
    g.do("tap hitPlace1")

    # The introductions: the hint hand points at the child whose turn it is.
    child_of_hand = {4: "hHit", 5: "jHit", 7: "aHit", 8: "mHit"}
    for turn in range(4):
        g.until(f"introduction {turn + 1}", lambda: g.frame("hand1") in child_of_hand)
        if turn == 0:
            g.shot("03-introductions")
        g.do("tap " + child_of_hand[g.frame("hand1")])

    g.until("the teacher asks to be tapped", lambda: g.frame("hand1") == 9)
    g.do("tap teacher")
    g.until("the teacher asks for the paper stack", lambda: g.frame("hand1") == 10)
    g.do("tap paper")

    # Four papers: after picking one up the hint hand shows its table (frames 11 to 14).
    for paper in range(4):
        g.until(f"paper {paper + 1}", g.bubble_open("T"))
        g.do("tap paper")
        table = g.frame("hand1") - 10
        if paper == 0:
            g.shot("04-paper-to-a-table")
        g.do(f"tap hitTable{table}")
    g.until("Pomsy wants her paper", g.bubble_open("H"))
    assert g.score() == 1300, g.score()
    g.do("tap paper1")  # the fourteenth act hands the level over to the mini game

    # The professions: try the tools until one can be carried to the friend in costume.
    g.do("wait 30")
    assert g.score() == 1400, g.score()
    g.shot("05-professions")
    for _ in range(600):
        if any(" scene Step1_Quillaby" in line for line in g.heard[-40:]):
            break
        before = g.score()
        for slot in ("hit1", "hit2", "hit3"):
            g.do(f"tap {slot}")
            g.do("tap hitChar")
            if g.score() > before:
                break
        g.do("wait 10")
    g.until("the classroom again", lambda: any(" scene Step1_Quillaby" in l for l in g.heard[-400:]))
    g.do("wait 10")
    assert g.score() == 1900, g.score()

    # Second half: the photo, the bell, then the papers go back to the teacher.
    g.until("the teacher collects the papers", g.bubble_open("T"))
    for paper in ("paper1", "paper2", "paper3", "paper4"):
        g.until("the teacher's bubble", g.bubble_open("T"))
        g.do("tap " + paper)
        g.do("tap teacher")
    g.until("the teacher wants to go", lambda: g.frame("hand1") == 16)
    g.do("tap teacher")
    g.until("Pomsy's idea", g.bubble_open("H"))
    g.shot("06-pomsy-has-an-idea")
    g.do("tap hHit")
    g.until("Wendo asks to be carried out", g.bubble_open("K"))
    g.do("tap kHit")
    g.do("tap hitPlace")
    g.until("Pomsy asks to be carried to the front", g.bubble_open("H"))
    g.do("tap hHit")
    g.do("tap hitPlace")
    g.until("the level-up panel", lambda: g.label("levelUp") == "end", ticks=600)
    g.do("wait 60")
    g.shot("07-level-up-panel")
    level_score = g.text("levelScore")
    bonus = g.text("happyScore")
    g.do("tap btnNext")
    g.do("wait 10")
    g.shot("08-level-2-card")
    g.proc.stdin.close()
    g.proc.wait()
    print(f"Level 1 played: score {level_score}, time bonus {bonus}; screenshots in {shots}")


def main():
    ap = argparse.ArgumentParser(description="Plays Level 1 headless as a child would, with a screenshot of each stage.")
    ap.add_argument("folder", nargs="?", help="where the screenshots go")
    ap.add_argument("--gallery", action="store_true", help=f"write the README's pictures ({GALLERY.relative_to(ROOT)})")
    ap.add_argument("--exe", default=str(ROOT / "build" / "release" / "bin" / "quillaby"),
                    help="the game executable (default: build/release/bin/quillaby, which tools/play builds)")
    args = ap.parse_args()
    if args.gallery == (args.folder is not None):
        ap.error("give a folder for the screenshots, or --gallery to write the README's pictures")
    folder = GALLERY if args.gallery else Path(args.folder)
    if not args.gallery and folder.resolve() == GALLERY:
        ap.error(f"{args.folder} is the README's gallery: write it with --gallery")
    if not Path(args.exe).is_file():
        ap.error(f"no game at {args.exe}: build it with tools/play, or name it with --exe")
    play(args.exe, folder)


if __name__ == "__main__":
    main()

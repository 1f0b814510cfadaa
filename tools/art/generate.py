"""Writes every generated art file under assets/, or checks that the committed ones are what the
generators make.

    python3 tools/art/generate.py             # write them all again
    python3 tools/art/generate.py --out DIR   # write them under DIR (the same folders as assets/)
    python3 tools/art/generate.py --check     # make them in a temporary folder and compare

With --check it exits 1 when a committed file differs from what its generator makes now (or is
missing), naming each file and showing where it differs: run the generators and commit the
result. A new generator is one more name in GENERATORS; its module's `files()` returns
{path under assets/: (drawings, symbols)}.
"""

import argparse
import difflib
import importlib
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import repo_root, write_files  # noqa: E402

GENERATORS = ["characters", "hud", "menus", "clips", "level1_classroom", "professions", "level2_sunrise",
              "level2_flowercard", "level2_partyroom", "level3_bands", "level3_celebration", "level4_ride",
              "level4_bus", "level4_stall"]

def all_files():
    files = {}
    for name in GENERATORS:
        for rel, content in importlib.import_module(name).files().items():
            if rel in files:
                raise SystemExit(f"generate: {rel} is made by two generators")
            files[rel] = content
    return files


def check(files, assets):
    with tempfile.TemporaryDirectory(prefix="quillaby-art-") as tmp:
        write_files(files, tmp)
        stale = []
        for rel in sorted(files):
            with open(os.path.join(tmp, rel), encoding="utf-8") as f:
                made = f.read()
            committed_path = os.path.join(assets, rel)
            try:
                with open(committed_path, encoding="utf-8") as f:
                    committed = f.read()
            except FileNotFoundError:
                print(f"assets/{rel}: missing (its generator makes it)")
                stale.append(rel)
                continue
            if made != committed:
                stale.append(rel)
                diff = list(difflib.unified_diff(committed.splitlines(), made.splitlines(), f"assets/{rel} (committed)",
                                                 f"assets/{rel} (generated)", n=1, lineterm=""))
                print(f"assets/{rel}: differs from what its generator makes ({len(diff)} diff lines; first ones):")
                print("\n".join(diff[:40]))
        if stale:
            print(f"\n{len(stale)} art file(s) are stale: run python3 tools/art/generate.py and commit the result")
            return 1
        print(f"all {len(files)} generated art files match their generators")
        return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", help="write under this folder instead of assets/")
    ap.add_argument("--check", action="store_true", help="compare with the committed files; write nothing")
    args = ap.parse_args()
    files = all_files()
    assets = os.path.join(repo_root(), "assets")
    if args.check:
        return check(files, assets)
    write_files(files, args.out or assets)
    return 0


if __name__ == "__main__":
    sys.exit(main())

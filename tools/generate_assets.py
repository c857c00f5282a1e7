#!/usr/bin/env python3
"""Draws every picture and speaks every sound the game uses, into --out (the program's data folder)."""
import argparse
import os
import shutil
import sys
import time
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sounds  # noqa: E402
import table_pieces  # noqa: E402
import tiles  # noqa: E402
import window_art  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# Files that ship as they are (the local member page and the like) live beside the sources.
STATIC_DATA = os.path.join(os.path.dirname(HERE), "data")

JOBS = {
    "bamboo": lambda out: tiles.write_faces(out, "t"),
    "circles": lambda out: tiles.write_faces(out, "d"),
    "characters": lambda out: tiles.write_faces(out, "w"),
    "table": table_pieces.write_all,
    "skins a": lambda out: window_art.write_backgrounds(out, (0, 1, 2)),
    "skins b": lambda out: window_art.write_backgrounds(out, (3, 4, 5)),
    "furniture": window_art.write_furniture,
    "voices a": lambda out: sounds.write_some(out, 0, 2),
    "voices b": lambda out: sounds.write_some(out, 1, 2),
}
# The slowest jobs go first so the pool finishes evenly.
ORDER = ["voices a", "voices b", "skins a", "skins b", "characters", "furniture", "bamboo", "circles", "table"]


def _run(job_and_out):
    job, out = job_and_out
    JOBS[job](out)
    return job


def copy_static(out):
    if os.path.isdir(STATIC_DATA):
        shutil.copytree(STATIC_DATA, out, dirs_exist_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    start = time.monotonic()
    out = os.path.abspath(args.out)
    for folder in ("bmp", "bj", "pic", "sound"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    work = [(job, out) for job in ORDER]
    if args.jobs > 1:
        with Pool(args.jobs) as pool:
            for _ in pool.imap_unordered(_run, work):
                pass
    else:
        for item in work:
            _run(item)
    copy_static(out)
    print("assets written to %s in %.1f s" % (out, time.monotonic() - start))


if __name__ == "__main__":
    main()

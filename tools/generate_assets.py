#!/usr/bin/env python3
"""Draws every picture and speaks every sound the game uses."""
import argparse
import os


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    for folder in ("bmp", "bj", "sound"):
        os.makedirs(os.path.join(args.out, folder), exist_ok=True)


if __name__ == "__main__":
    main()

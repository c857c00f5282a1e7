#!/usr/bin/env python3
"""Draws the program's icon for the desktop's menu: a tile showing the five of circles on its green
back, as PNG pictures for the hicolor theme and as one SVG drawn from the same shapes."""
import argparse
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tile_faces  # noqa: E402

SIZES = (16, 32, 48, 64, 128, 256)
VIEW = 256  # the shapes below are laid out on a 256 x 256 square

EDGE = (196, 184, 150)
# Rounded rectangles: box (x0, y0, x1, y1), corner radius, fill, outline, outline width.
TILE = [
    ((60, 40, 228, 240), 26, tile_faces.GREEN_DARK, None, 0),
    ((48, 28, 216, 228), 26, tile_faces.GREEN, None, 0),
    ((28, 16, 196, 216), 26, tile_faces.FACE, EDGE, 6),
]
# The five of circles: centre, colour pair (ring, centre) from the tile faces.
DISCS = [
    ((72, 62), tile_faces.DISC["b"]), ((152, 62), tile_faces.DISC["g"]),
    ((72, 170), tile_faces.DISC["g"]), ((152, 170), tile_faces.DISC["b"]),
    ((112, 116), tile_faces.DISC["r"]),
]
# Each circle: a coloured disc, a face-coloured ring inside it and a dark dot in the middle.
RINGS = [(30, 0), (19, None), (10, 1)]


def _rgb(colour):
    return "#%02x%02x%02x" % colour


def _ring_colour(pair, which):
    return tile_faces.FACE if which is None else pair[which]


def svg():
    """The icon as SVG text, drawn from the same shapes as the pictures."""
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (VIEW, VIEW, VIEW, VIEW)]
    for (x0, y0, x1, y1), radius, fill, outline, width in TILE:
        stroke = ' stroke="%s" stroke-width="%d"' % (_rgb(outline), width) if outline else ""
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"%s/>'
                     % (x0, y0, x1 - x0, y1 - y0, radius, _rgb(fill), stroke))
    for (cx, cy), pair in DISCS:
        for radius, which in RINGS:
            parts.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>'
                         % (cx, cy, radius, _rgb(_ring_colour(pair, which))))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def picture(size):
    """The icon as a size x size RGBA picture, drawn large and shrunk so its edges stay smooth."""
    scale = 1024 // VIEW
    img = Image.new("RGBA", (VIEW * scale, VIEW * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    for box, radius, fill, outline, width in TILE:
        draw.rounded_rectangle([v * scale for v in box], radius * scale, fill=fill,
                               outline=outline, width=width * scale)
    for (cx, cy), pair in DISCS:
        for radius, which in RINGS:
            r = radius * scale
            draw.ellipse((cx * scale - r, cy * scale - r, cx * scale + r, cy * scale + r),
                         fill=_ring_colour(pair, which))
    return img.resize((size, size), Image.LANCZOS)


def write_icons(out, name):
    """Writes out/hicolor/NxN/apps/name.png for every size and out/hicolor/scalable/apps/name.svg."""
    for size in SIZES:
        folder = os.path.join(out, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        picture(size).save(os.path.join(folder, name + ".png"), "PNG")
    folder = os.path.join(out, "hicolor", "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="folder that receives the hicolor tree")
    parser.add_argument("--name", required=True, help="the icon's name, the application's id")
    args = parser.parse_args()
    write_icons(os.path.abspath(args.out), args.name)


if __name__ == "__main__":
    main()

"""Whole tiles: ivory face over a green back, seen slightly from the front so the thickness shows.
Drawn art.SCALE times larger; art's writers shrink them to their sizes."""
import shutil

from PIL import Image, ImageDraw

import art
import tile_faces

IVORY_TOP = (253, 250, 240)
IVORY_BOTTOM = (236, 228, 204)
IVORY_SIDE = (206, 194, 164)
BACK = (18, 118, 84)
BACK_LIGHT = (56, 160, 118)
BACK_SIDE = (10, 80, 56)
OUTLINE = (58, 56, 46)
GAP = (34, 40, 36)

SUITS = {"t": 1, "d": 3, "w": 5}

# File set digit ("" for the large hand faces) -> width, height, thickness band, face turn in degrees.
SETS = {
    "": (44, 70, 12, 0),
    "0": (44, 66, 8, 0),
    "1": (24, 35, 5, 0),
    "2": (32, 28, 5, 90),
    "3": (23, 35, 5, 0),
    "4": (32, 28, 5, -90),
}
GIF_SIZE = (44, 66, 8, 0)


def _body(w, h, band, top, bottom, upper_side, lower_side):
    """Supersampled tile body; returns the picture and the face box (in supersampled pixels)."""
    S = art.SCALE
    img = art.canvas(w, h, GAP)
    d = ImageDraw.Draw(img)
    r = max(2, min(w, h) * 0.16) * S
    W, H = w * S - 1, h * S - 1
    d.rounded_rectangle((0, 0, W, H), radius=r, fill=lower_side)
    d.rounded_rectangle((0, 0, W, H - band * 0.55 * S), radius=r, fill=upper_side)
    face_bottom = H - band * S
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, W, face_bottom), radius=r, fill=255)
    img.paste(art.vertical_gradient(img.size, top, bottom), (0, 0), mask)
    # Bevel: a light rim along the top and left, a soft darker one along the bottom of the face.
    lw = max(1, int(S * 0.7))
    d.rounded_rectangle((lw, lw, W - lw, face_bottom - lw), radius=r * 0.8, outline=art.mix(top, (255, 255, 255), 0.6),
                        width=lw)
    d.line((r * 0.7, face_bottom - lw, W - r * 0.7, face_bottom - lw), fill=art.shade(bottom, 0.85), width=lw)
    d.rounded_rectangle((0, 0, W, H), radius=r, outline=OUTLINE, width=max(1, int(S * 0.8)))
    return img, (0, 0, w * S, h * S - band * S)


def tile(suit, rank, shape):
    w, h, band, turn = shape
    img, (fx0, fy0, fx1, fy1) = _body(w, h, band, IVORY_TOP, IVORY_BOTTOM, IVORY_SIDE, BACK)
    S = art.SCALE
    fw, fh = (fx1 - fx0) // S, (fy1 - fy0) // S
    if turn:
        engraving = tile_faces.face_art(suit, rank, fh, fw).rotate(turn, expand=True)
    else:
        engraving = tile_faces.face_art(suit, rank, fw, fh)
    img.paste(engraving, (fx0, fy0), engraving)
    return img


def back(w, h, band):
    """A face-down tile: green back on top, ivory layer below it."""
    img, _ = _body(w, h, band, BACK_LIGHT, BACK, BACK_SIDE, IVORY_SIDE)
    return img


def hand_back():
    return back(44, 70, 12)


def write_faces(out, suit):
    """Every set of one suit (run as one job)."""
    for rank in range(1, 10):
        for digit, shape in SETS.items():
            art.save_bmp(tile(suit, rank, shape), out, "bmp/%s%s%d.bmp" % (suit, digit, rank))
        code = "%d%d" % (SUITS[suit], rank)
        first = "pic/%s.gif" % code
        art.save_gif(tile(suit, rank, GIF_SIZE), out, first)
        # The puzzle's four rows show the same picture under their own ids.
        for row in range(1, 5):
            for made, copy in zip(art.with_hidpi(first), art.with_hidpi("pic/%d%s.gif" % (row, code))):
                shutil.copyfile(art.out_path(out, made), art.out_path(out, copy))

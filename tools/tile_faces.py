"""The engraving on a tile's face: bamboo sticks, circles or characters, plus a small rank digit."""
import math

from PIL import Image, ImageDraw

import art

GREEN = (24, 120, 58)
GREEN_DARK = (8, 70, 30)
GREEN_LIGHT = (120, 200, 130)
RED = (200, 30, 36)
RED_DARK = (120, 10, 14)
RED_LIGHT = (245, 140, 130)
BLUE = (24, 64, 170)
BLUE_DARK = (10, 30, 100)
INK = (20, 20, 24)
FACE = (250, 246, 232)

BLUE_LIGHT = (130, 160, 230)

STICK = {"g": (GREEN, GREEN_DARK, GREEN_LIGHT), "r": (RED, RED_DARK, RED_LIGHT), "b": (BLUE, BLUE_DARK, BLUE_LIGHT)}
DISC = {"g": (GREEN, GREEN_DARK), "r": (RED, RED_DARK), "b": (BLUE, BLUE_DARK)}
NUMERALS = "一二三四五六七八九"
DIGIT_COLOUR = {"t": GREEN_DARK, "d": BLUE_DARK, "w": RED_DARK}

# Stick places (x, y centre as fractions of the art box), colour, tilt in degrees; rows of 2 or 3.
_B2 = (0.27, 0.73)
_B3 = (0.18, 0.5, 0.82)
BAMBOO = {
    2: [(0.5, y, "g", 0) for y in _B2],
    3: [(0.5, 0.27, "g", 0), (0.27, 0.73, "g", 0), (0.73, 0.73, "g", 0)],
    4: [(x, y, "g" if (x < 0.5) == (y < 0.5) else "b", 0) for y in _B2 for x in (0.27, 0.73)],
    5: [(x, y, "g" if x < 0.5 else "b", 0) for y in _B2 for x in (0.17, 0.83)] + [(0.5, 0.5, "r", 0)],
    6: [(x, y, "g" if y < 0.5 else "b", 0) for y in _B2 for x in (0.17, 0.5, 0.83)],
    7: [(0.5, 0.18, "r", 0)] + [(x, y, "g", 0) for y in (0.5, 0.82) for x in (0.17, 0.5, 0.83)],
    8: [(0.12, 0.27, "g", 0), (0.38, 0.27, "g", -24), (0.62, 0.27, "g", 24), (0.88, 0.27, "g", 0),
        (0.12, 0.73, "b", 0), (0.38, 0.73, "b", 24), (0.62, 0.73, "b", -24), (0.88, 0.73, "b", 0)],
    9: [(x, y, "r" if x == 0.5 else ("g" if x < 0.5 else "b"), 0) for y in _B3 for x in (0.17, 0.5, 0.83)],
}

# Per rank: a radius scale (see _draw_dots) and the circles' places and colours.
_D2 = (0.25, 0.75)
_D3 = (0.17, 0.5, 0.83)
DOTS = {
    2: (0.23, [(0.5, 0.25, "g"), (0.5, 0.75, "b")]),
    3: (0.18, [(0.2, 0.17, "b"), (0.5, 0.5, "r"), (0.8, 0.83, "g")]),
    4: (0.2, [(x, y, "b" if (x < 0.5) == (y < 0.5) else "g") for y in _D2 for x in (0.27, 0.73)]),
    5: (0.18, [(x, y, "b" if (x < 0.5) == (y < 0.5) else "g") for y in (0.2, 0.8) for x in (0.22, 0.78)]
        + [(0.5, 0.5, "r")]),
    6: (0.16, [(x, y, "g" if y < 0.3 else "r") for y in _D3 for x in (0.27, 0.73)]),
    7: (0.13, [(0.18, 0.11, "g"), (0.5, 0.22, "g"), (0.82, 0.33, "g")]
        + [(x, y, "r") for y in (0.6, 0.87) for x in (0.3, 0.7)]),
    8: (0.125, [(x, 0.12 + 0.253 * i, "b") for i in range(4) for x in (0.27, 0.73)]),
    9: (0.14, [(x, y, c) for y, c in zip(_D3, "brg") for x in _D3]),
}


def _stick(w, h, colours):
    """One bamboo stick as an RGBA picture: knotted ends and middle, a light vein."""
    body, dark, light = colours
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    knot = max(2, h // 10)
    core = w * 0.62
    cx = w / 2
    edge = max(1, w // 9)
    for (top, bottom) in ((knot * 0.5, h / 2), (h / 2, h - knot * 0.5)):
        d.rounded_rectangle((cx - core / 2, top, cx + core / 2, bottom), radius=core / 2.5, fill=dark)
        d.rounded_rectangle((cx - core / 2 + edge, top + edge, cx + core / 2 - edge, bottom - edge),
                            radius=core / 3, fill=body)
        vein = max(1, w // 7)
        d.rectangle((cx - vein / 2 - core * 0.1, top + knot, cx + vein / 2 - core * 0.1, bottom - knot), fill=light)
    for y in (0, h / 2 - knot / 2, h - knot):
        d.rounded_rectangle((0, y, w - 1, y + knot), radius=knot / 2, fill=dark)
        d.rounded_rectangle((edge, y + edge * 0.6, w - 1 - edge, y + knot - edge * 0.6), radius=knot / 3, fill=body)
    return img


def _oval(img, cx, cy, rx, ry, angle, fill, outline=None, width=0):
    """An ellipse turned by angle degrees (counter-clockwise) about its centre."""
    side = int(2 * max(rx, ry) + 2 * width + 4)
    layer = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    ImageDraw.Draw(layer).ellipse((side / 2 - rx, side / 2 - ry, side / 2 + rx, side / 2 + ry), fill=fill,
                                  outline=outline, width=width)
    layer = layer.rotate(angle, resample=Image.BICUBIC)
    img.alpha_composite(layer, (int(cx - side / 2), int(cy - side / 2)))


def _bird(box, img):
    """Bamboo one: a peacock-like bird on a branch, long tail feathers sweeping down to the left."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d = ImageDraw.Draw(img)

    def p(fx, fy):
        return (x0 + fx * w, y0 + fy * h)

    lw = max(2, int(w / 30))
    # Branch first, so the tail and the feet lie over it.
    d.line([p(0.18, 0.86), p(0.98, 0.8)], fill=(130, 84, 36), width=int(lw * 2.2))
    _oval(img, *p(0.88, 0.74), w * 0.1, h * 0.03, 30, GREEN, GREEN_DARK, lw // 2)
    # Tail: three long feathers fanning from the back, each with an eye at its tip.
    ax, ay = 0.46, 0.62
    for colour, (ex, ey) in ((BLUE, (0.04, 0.6)), (GREEN, (0.08, 0.84)), (BLUE, (0.26, 0.99))):
        dx, dy = (ex - ax) * w, (ey - ay) * h
        length = math.hypot(dx, dy) / 2
        cx, cy = p((ax + ex) / 2, (ay + ey) / 2)
        _oval(img, cx, cy, w * 0.07, length, -math.degrees(math.atan2(-dx, dy)), colour,
              BLUE_DARK if colour == BLUE else GREEN_DARK, lw)
        ecx, ecy = p(ex + (ax - ex) * 0.14, ey + (ay - ey) * 0.14)
        d.ellipse((ecx - w * 0.045, ecy - w * 0.045, ecx + w * 0.045, ecy + w * 0.045), fill=RED,
                  outline=(250, 220, 80), width=max(1, lw // 2))
    # Body, breast forward, and the red wing along it.
    _oval(img, *p(0.56, 0.56), w * 0.26, h * 0.17, 35, GREEN, GREEN_DARK, lw)
    _oval(img, *p(0.52, 0.56), w * 0.19, h * 0.085, 25, RED, RED_DARK, lw)
    d.line([p(0.4, 0.6), p(0.58, 0.53)], fill=RED_DARK, width=lw)
    # Head with eye, beak and crest.
    d.ellipse([*p(0.62, 0.2), *p(0.88, 0.4)], fill=GREEN, outline=GREEN_DARK, width=lw)
    d.polygon([p(0.86, 0.27), p(0.99, 0.31), p(0.86, 0.35)], fill=(235, 150, 20), outline=(150, 80, 0))
    d.ellipse([*p(0.73, 0.25), *p(0.81, 0.31)], fill=(255, 255, 255))
    d.ellipse([*p(0.755, 0.265), *p(0.795, 0.3)], fill=INK)
    for fx, tip in ((0.66, 0.04), (0.72, 0.02), (0.78, 0.06)):
        d.line([p(fx + 0.02, 0.22), p(fx - 0.03, tip)], fill=RED, width=int(lw * 1.6))
        d.ellipse([*p(fx - 0.05, tip - 0.02), *p(fx - 0.01, tip + 0.015)], fill=RED)
    # Legs.
    for fx in (0.55, 0.64):
        d.line([p(fx, 0.68), p(fx - 0.02, 0.84)], fill=RED_DARK, width=lw)


def _draw_bamboo(rank, box, img):
    if rank == 1:
        _bird(box, img)
        return
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    rows = 3 if rank in (7, 9) else 2
    cols = 4 if rank == 8 else (3 if rank in (5, 6, 7, 9) else 2)
    sh = int(h / rows * (0.86 if rows == 3 else 0.9))
    sw = int(min(w / cols * 0.8, sh * (0.5 if rows == 3 else 0.42)))
    for fx, fy, col, tilt in BAMBOO[rank]:
        stick = _stick(sw, sh, STICK[col])
        if tilt:
            stick = stick.rotate(tilt, resample=Image.BICUBIC, expand=True)
        cx, cy = x0 + fx * w, y0 + fy * h
        img.alpha_composite(stick, (int(cx - stick.width / 2), int(cy - stick.height / 2)))


def _coin(d, cx, cy, r, colour):
    """One circle: coloured rim set with ivory beads, ivory band, coloured heart with a pale eye."""
    body, dark = DISC[colour]

    def disc(f, fill):
        d.ellipse((cx - r * f, cy - r * f, cx + r * f, cy + r * f), fill=fill)

    disc(1.0, dark)
    disc(0.9, body)
    if r >= 5 * art.SCALE:
        # Beads only where they survive the shrink; on small faces they would just grey the rim.
        for i in range(8):
            a = i * math.pi / 4
            bx, by = cx + math.cos(a) * r * 0.76, cy + math.sin(a) * r * 0.76
            d.ellipse((bx - r * 0.08, by - r * 0.08, bx + r * 0.08, by + r * 0.08), fill=FACE)
    disc(0.62, FACE)
    disc(0.48, body)
    disc(0.22, FACE)
    disc(0.1, dark)


def _big_coin(d, cx, cy, r):
    """Circle one: a large medallion in three colours."""
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=GREEN_DARK)
    d.ellipse((cx - r * 0.94, cy - r * 0.94, cx + r * 0.94, cy + r * 0.94), fill=GREEN)
    d.ellipse((cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8), fill=FACE)
    for i in range(16):
        a = i * math.pi / 8
        px, py = cx + math.cos(a) * r * 0.68, cy + math.sin(a) * r * 0.68
        b = r * 0.075
        d.ellipse((px - b, py - b, px + b, py + b), fill=RED)
    d.ellipse((cx - r * 0.56, cy - r * 0.56, cx + r * 0.56, cy + r * 0.56), fill=BLUE)
    d.ellipse((cx - r * 0.44, cy - r * 0.44, cx + r * 0.44, cy + r * 0.44), fill=FACE)
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        px, py = cx + math.cos(a) * r * 0.27, cy + math.sin(a) * r * 0.27
        b = r * 0.1
        d.ellipse((px - b, py - b, px + b, py + b), fill=GREEN)
    d.ellipse((cx - r * 0.16, cy - r * 0.16, cx + r * 0.16, cy + r * 0.16), fill=RED)


def _draw_dots(rank, box, img):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d = ImageDraw.Draw(img)
    if rank == 1:
        _big_coin(d, x0 + w / 2, y0 + h / 2, min(w, h) * 0.48)
        return
    scale, places = DOTS[rank]
    # Radii follow the box's width so narrow faces keep round circles that never touch.
    r = min(w * scale * 1.15, h * scale * 0.95) if rank not in (2, 8) else min(w * 0.24, h * scale)
    for fx, fy, col in places:
        _coin(d, x0 + fx * w, y0 + fy * h, r, col)


def _draw_characters(rank, box, img):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d = ImageDraw.Draw(img)
    # Serif strokes thin out to nothing on the small faces; a sans face keeps them readable there.
    kind = "sans" if w < 30 * art.SCALE else "serif"
    top_h = h * 0.44
    numeral = NUMERALS[rank - 1]
    f1 = art.fit_font(kind, numeral, w * 0.9, top_h * 0.92, int(h * 0.5))
    # A thin stroke of the ink's own colour gives the numeral the weight of a carved stroke.
    art.text_centre(d, (x0 + w / 2, y0 + top_h / 2), numeral, f1, INK, stroke=max(1, int(w / 60)), stroke_fill=INK)
    f2 = art.fit_font(kind, "萬", w * 0.98, (h - top_h) * 0.98, int(h * 0.7))
    art.text_centre(d, (x0 + w / 2, y0 + top_h + (h - top_h) / 2), "萬", f2, RED)


DRAWERS = {"t": _draw_bamboo, "d": _draw_dots, "w": _draw_characters}


def face_art(suit, rank, fw, fh):
    """Transparent supersampled picture of the engraving for a face of fw x fh pixels."""
    S = art.SCALE
    img = Image.new("RGBA", (fw * S, fh * S), (0, 0, 0, 0))
    small = fw < 30
    digit_px = max(9, int(fw * 0.27)) if small else max(9, int(fw * 0.24))
    # The digit takes the top-left corner; small faces give it a strip of its own above the engraving.
    mx = fw * S * 0.08
    top = (digit_px * 0.62 if small else fh * 0.1) * S
    box = (mx, top, fw * S - mx, fh * S - fh * S * 0.05)
    DRAWERS[suit](rank, box, img)
    ImageDraw.Draw(img).text((S * 1.6, S * 1.0), str(rank), font=art.font("sans", digit_px * S),
                             fill=DIGIT_COLOUR[suit], anchor="lt", stroke_width=int(S * 0.9),
                             stroke_fill=FACE + (255,))
    return img

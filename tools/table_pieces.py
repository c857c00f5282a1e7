"""Tile backs, the concealed-hand strips, the closed wall, portraits and the starting-seat marker.
Drawn art.SCALE times larger; art's writers shrink them to their sizes."""
from PIL import Image, ImageDraw

import art
import tiles

S = art.SCALE


def wall_back(w, h, band):
    return tiles.back(w, h, band)


def heng():
    """Wall back in the side columns."""
    return wall_back(25, 20, 5)


def shu():
    """Wall back in the top and bottom rows, whose upper layer sits a little higher (a deeper side shows)."""
    return wall_back(25, 20, 6)


def _standing_side(w, h, cap_h, face_left):
    """A standing tile seen from the side: ivory face layer beside the green back, under a lit top end."""
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * S - 1, h * S - 1
    r = 3 * S
    d.rounded_rectangle((0, 0, W, H), radius=r, fill=tiles.OUTLINE)
    split = int(W * 0.36)
    ivory = (S, S, split, H - S) if face_left else (W - split, S, W - S, H - S)
    green = (split, S, W - S, H - S) if face_left else (S, S, W - split, H - S)
    d.rounded_rectangle(ivory, radius=r * 0.7, fill=tiles.IVORY_SIDE)
    d.rounded_rectangle(green, radius=r * 0.7, fill=tiles.BACK)
    # Only the first tile of a column shows its top end; the next tile covers it on all the others.
    cap = cap_h * S
    d.rectangle((ivory[0], S, ivory[2], cap), fill=tiles.IVORY_TOP)
    d.rectangle((green[0], S, green[2], cap), fill=tiles.BACK_LIGHT)
    d.line((S, cap, W - S, cap), fill=tiles.OUTLINE, width=S)
    d.line((S * 2, H - 2 * S, W - S * 2, H - 2 * S), fill=tiles.BACK_SIDE, width=S)
    return img


def backs_column(w, face_left):
    """Fourteen standing tiles in a column, each covering the top of the next, so a strip cut
    at n x 26.1 + 18.6 pixels ends on a whole tile."""
    h = 384
    step = 26.1
    cap = 18.6
    img = art.canvas(w, h, tiles.GAP).convert("RGBA")
    for i in reversed(range(14)):
        piece = _standing_side(w, int(round(step + cap)), int(round(cap)), face_left)
        img.alpha_composite(piece, (0, int(round(i * step * S))))
    return img.convert("RGB")


def backs_top():
    """Fourteen standing tiles in a row, their green backs towards us and the ivory top edge above."""
    w, h = 367, 37
    step = 26.2
    img = art.canvas(w, h, tiles.GAP)
    d = ImageDraw.Draw(img)
    for i in range(14):
        x0 = i * step * S
        x1 = x0 + step * S - S
        r = 3 * S
        d.rounded_rectangle((x0, 0, x1, h * S - 1), radius=r, fill=tiles.BACK, outline=tiles.OUTLINE, width=S)
        d.rounded_rectangle((x0 + S, S, x1 - S, 7 * S), radius=r * 0.7, fill=tiles.IVORY_BOTTOM)
        d.rectangle((x0 + S, 5 * S, x1 - S, 7 * S), fill=tiles.IVORY_SIDE)
        grad = art.vertical_gradient((int(x1 - x0) - 2 * S, (h - 9) * S), tiles.BACK_LIGHT, tiles.BACK)
        img.paste(grad, (int(x0 + S), 8 * S))
    return img


def _stack(w, h, band):
    """Two tiles face down, one on the other, seen from above: the green top, then both sides."""
    img = art.canvas(w, h, tiles.GAP)
    d = ImageDraw.Draw(img)
    W, H = w * S - 1, h * S - 1
    r = 2.5 * S
    top_h = H - 2 * band * S
    for layer, y0 in ((1, top_h + band * S), (0, top_h)):
        d.rounded_rectangle((0, 0, W, y0 + band * S if layer == 0 else H), radius=r, fill=tiles.OUTLINE)
        d.rectangle((S, y0, W - S, y0 + band * 0.45 * S), fill=tiles.BACK_SIDE)
        d.rounded_rectangle((S, y0 + band * 0.45 * S, W - S, y0 + band * S - S), radius=r * 0.6,
                            fill=tiles.IVORY_SIDE)
    d.rounded_rectangle((0, 0, W, top_h), radius=r, fill=tiles.OUTLINE)
    img.paste(art.vertical_gradient((W - 2 * S, int(top_h) - 2 * S), tiles.BACK_LIGHT, tiles.BACK), (S, S))
    return img


def _wall(w, h, horizontal):
    """The closed wall around the table centre: stacks of two backs filling the picture edge to edge."""
    if horizontal:
        count = 12
        img = art.canvas(w, h, tiles.GAP)
        for j in range(count):
            x0 = int(round(j * w / count * S))
            x1 = int(round((j + 1) * w / count * S))
            img.paste(_stack((x1 - x0) // S, h, 6), (x0, 0))
        return img
    count, piece_h = 12, 28
    step = (h - piece_h) / (count - 1)
    img = art.canvas(w, h, tiles.GAP)
    # Stacks nearer the bottom of the window are drawn later and cover the back of the one above.
    for j in range(count):
        img.paste(_stack(w, piece_h, 5), (0, int(round(j * step * S))))
    return img


def walls():
    return {
        "bmp/wall_left.bmp": _wall(25, 205, False),
        "bmp/wall_right.bmp": _wall(25, 205, False),
        "bmp/wall_top.bmp": _wall(228, 36, True),
        "bmp/wall_bottom.bmp": _wall(228, 36, True),
    }


def marker(word="庄"):
    size = 29
    img = art.canvas(size, size, tiles.GAP)
    d = ImageDraw.Draw(img)
    W = size * S - 1
    d.ellipse((0, 0, W, W), fill=(120, 80, 10))
    d.ellipse((S, S, W - S, W - S), fill=(235, 190, 60))
    d.ellipse((3 * S, 3 * S, W - 3 * S, W - 3 * S), fill=(190, 24, 30))
    d.ellipse((4 * S, 4 * S, W - 4 * S, W - 4 * S), outline=(250, 210, 90), width=S // 2 + 1)
    art.text_centre(d, (W / 2, W / 2 + S * 0.5), word, art.font("sans", 17 * S), (255, 240, 200))
    return img


def turn_frame():
    """Laid over the portrait of the seat whose turn it is: a gold rim and a soft glow inside it,
    clear in the middle so the face shows."""
    size = 70
    img = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W = size * S - 1
    glow = 9
    for i in range(glow):
        alpha = int(200 * (1 - i / glow) ** 2)
        inset = (4 + i) * S
        d.rectangle((inset, inset, W - inset, W - inset), outline=(255, 222, 110, alpha), width=S)
    d.rectangle((0, 0, W, W), outline=(120, 70, 10, 255), width=S)
    d.rectangle((S, S, W - S, W - S), outline=(255, 200, 50, 255), width=3 * S)
    return img


# Portraits: background, skin, hair, clothes, and the features that tell them apart.
PORTRAITS = [
    {"bg": ((120, 170, 220), (60, 100, 170)), "skin": (246, 206, 170), "hair": (235, 235, 235),
     "cloth": (170, 40, 40), "style": "elder"},
    {"bg": ((250, 200, 210), (200, 110, 140)), "skin": (250, 218, 190), "hair": (40, 28, 30),
     "cloth": (40, 130, 110), "style": "lady"},
    {"bg": ((200, 230, 150), (110, 160, 70)), "skin": (236, 190, 150), "hair": (70, 40, 20),
     "cloth": (40, 70, 160), "style": "boy"},
]


def portrait(p):
    size = 70
    img = art.canvas(size, size, (0, 0, 0))
    img.paste(art.radial_glow(img.size, (0, 0, size * S, size * S), p["bg"][0], p["bg"][1]))
    d = ImageDraw.Draw(img)

    def e(x0, y0, x1, y1, **kw):
        d.ellipse((x0 * S, y0 * S, x1 * S, y1 * S), **kw)

    ink = (40, 30, 30)
    style = p["style"]
    # Shoulders and collar.
    d.chord((8 * S, 52 * S, 62 * S, 96 * S), 180, 360, fill=p["cloth"])
    d.polygon([(29 * S, 54 * S), (35 * S, 64 * S), (41 * S, 54 * S)], fill=art.shade(p["cloth"], 1.4))
    d.rectangle((31 * S, 46 * S, 39 * S, 55 * S), fill=art.shade(p["skin"], 0.92))
    # Hair behind the head.
    if style == "lady":
        e(14, 10, 56, 54, fill=p["hair"])
        e(24, 2, 46, 20, fill=p["hair"])  # bun
        d.line((40 * S, 6 * S, 52 * S, 2 * S), fill=(220, 180, 40), width=S * 2)  # hairpin
    # Ears and head.
    e(15, 26, 23, 36, fill=p["skin"])
    e(47, 26, 55, 36, fill=p["skin"])
    e(19, 12, 51, 50, fill=p["skin"])
    if style == "elder":
        d.chord((19 * S, 10 * S, 51 * S, 34 * S), 180, 360, fill=(205, 205, 205))
        e(19, 11, 51, 24, fill=p["skin"])
        d.pieslice((18 * S, 6 * S, 52 * S, 30 * S), 190, 350, fill=(150, 30, 30))  # cap
        d.polygon([(26 * S, 40 * S), (44 * S, 40 * S), (40 * S, 58 * S), (35 * S, 62 * S), (30 * S, 58 * S)],
                  fill=p["hair"])  # beard
        for x in (25, 38):  # eyebrows
            d.line((x * S, 23 * S, (x + 7) * S, 22 * S), fill=(230, 230, 230), width=S * 2)
    elif style == "lady":
        d.chord((18 * S, 10 * S, 52 * S, 36 * S), 180, 360, fill=p["hair"])
        d.pieslice((18 * S, 10 * S, 40 * S, 36 * S), 180, 270, fill=p["hair"])
    else:
        d.chord((18 * S, 8 * S, 52 * S, 32 * S), 180, 360, fill=p["cloth"])  # cap
        d.rectangle((16 * S, 19 * S, 42 * S, 22 * S), fill=art.shade(p["cloth"], 0.7))  # peak
        for x in (21, 46):
            e(x, 20, x + 4, 26, fill=p["hair"])
    # Eyes, cheeks, smile.
    for x in (27, 39):
        e(x, 27, x + 5, 33, fill=ink)
        e(x + 1, 28, x + 3, 30, fill=(255, 255, 255))
    for x in (22, 42):
        e(x, 34, x + 6, 38, fill=(245, 150, 150))
    d.arc((29 * S, 33 * S, 41 * S, 43 * S), 20, 160, fill=(150, 40, 40), width=int(S * 1.5))
    # Frame.
    d.rectangle((0, 0, size * S - 1, size * S - 1), outline=(235, 210, 140), width=2 * S)
    d.rectangle((2 * S, 2 * S, size * S - 1 - 2 * S, size * S - 1 - 2 * S), outline=(110, 80, 30), width=S)
    return img


def write_all(out):
    art.save_bmp(tiles.hand_back(), out, "bmp/hand_back.bmp")
    art.save_bmp(heng(), out, "bmp/heng.bmp")
    art.save_bmp(shu(), out, "bmp/shu.bmp")
    art.save_bmp(backs_column(17, face_left=False), out, "bmp/backs_right.bmp")
    art.save_bmp(backs_column(16, face_left=True), out, "bmp/backs_left.bmp")
    art.save_bmp(backs_top(), out, "bmp/backs_top.bmp")
    for rel, img in walls().items():
        art.save_bmp(img, out, rel)
    for i, p in enumerate(PORTRAITS, 1):
        art.save_bmp(portrait(p), out, "bmp/portrait%d.bmp" % i)
    art.save_bmp(marker(), out, "bmp/marker.bmp")
    # The dealer's mark in English: D.
    art.save_bmp(marker("D"), out, "bmp/en/marker.bmp")
    art.save_png(turn_frame(), out, "bmp/turn_frame.png")

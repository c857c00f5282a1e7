"""Window furniture: the six table skins, title strip, chrome buttons, tabs, panels and picture buttons."""
from PIL import Image, ImageDraw, ImageFilter

import art

S = art.SCALE
# The skins and panels are drawn at twice their size (finer than that buys nothing for soft
# gradients); the writer shrinks them like the pictures drawn S times larger.
D = 2
WIN = (802 * D, 601 * D)
TABLE = tuple(v * D for v in (180, 140, 640, 500))

# Per skin: edge colour, table colour, grain ("felt" or "wood"), rim colour.
SKINS = [
    ((14, 62, 36), (44, 128, 76), "felt", (120, 84, 40)),
    ((78, 44, 20), (150, 96, 52), "wood", (60, 32, 14)),
    ((14, 34, 80), (46, 92, 164), "felt", (150, 160, 190)),
    ((80, 12, 18), (160, 44, 48), "felt", (200, 160, 80)),
    ((14, 14, 18), (56, 58, 66), "felt", (110, 110, 120)),
    ((12, 62, 70), (74, 150, 150), "felt", (210, 230, 220)),
]


def _grain(size, seed, kind):
    w, h = size
    if kind == "wood":
        # Long horizontal streaks: coarse noise stretched along x.
        return art.noise((max(1, w // 120), h // 3), seed, 45).resize((w, h), Image.BICUBIC)
    return art.noise((w // 2, h // 2), seed, 12).resize((w, h), Image.BICUBIC)


def background(index):
    edge, table, kind, rim = SKINS[index]
    img = art.radial_glow(WIN, TABLE, table, edge)
    img = art.add_texture(art.overlay(img, _grain(WIN, 100 + index, kind)), 200 + index, 5)
    x0, y0, x1, y1 = TABLE
    # A soft shadow and a rim around the playing area so the table reads as a surface.
    shadow = Image.new("L", WIN, 0)
    ImageDraw.Draw(shadow).rounded_rectangle((x0 - 6 * D, y0 - 6 * D, x1 + 6 * D, y1 + 6 * D), radius=30 * D,
                                             outline=150, width=6 * D)
    shadow = shadow.filter(ImageFilter.GaussianBlur(4 * D))
    img.paste(art.shade(edge, 0.6), (0, 0), shadow)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((x0 - 4 * D, y0 - 4 * D, x1 + 4 * D, y1 + 4 * D), radius=28 * D, outline=rim, width=2 * D)
    d.rounded_rectangle((x0 - D, y0 - D, x1 + D, y1 + D), radius=25 * D, outline=art.shade(table, 1.15), width=D)
    return img


def title(name):
    w, h = 802, 28
    img = art.canvas(w, h, (0, 0, 0))
    img.paste(art.vertical_gradient(img.size, (70, 40, 22), (30, 16, 8)))
    d = ImageDraw.Draw(img)
    d.line((0, h * S - S, w * S, h * S - S), fill=(200, 160, 80), width=S)
    d.line((0, 0, w * S, 0), fill=(140, 100, 60), width=S)
    # A little tile as the program's mark, then the name.
    d.rounded_rectangle((8 * S, 4 * S, 22 * S, 24 * S), radius=2 * S, fill=(18, 118, 84))
    d.rounded_rectangle((8 * S, 4 * S, 22 * S, 20 * S), radius=2 * S, fill=(250, 246, 232))
    art.text_centre(d, (15 * S, 12 * S), "中", art.font("serif", 11 * S), (200, 30, 36))
    d.text((30 * S, 14 * S), name, font=art.font("sans", 17 * S), fill=(250, 220, 140), anchor="lm",
           stroke_width=S, stroke_fill=(40, 20, 8))
    return img


def _chrome_button(w, h, glyph, hover):
    img = art.canvas(w, h, (30, 16, 8))
    d = ImageDraw.Draw(img)
    if hover:
        top, bottom = ((240, 90, 80), (170, 30, 30)) if glyph == "close" else ((250, 210, 130), (200, 140, 50))
    else:
        top, bottom = (110, 70, 40), (60, 34, 18)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((S, S, w * S - S, h * S - S), radius=4 * S, fill=255)
    img.paste(art.vertical_gradient(img.size, top, bottom), (0, 0), mask)
    d.rounded_rectangle((S, S, w * S - S, h * S - S), radius=4 * S, outline=(220, 180, 100), width=S)
    ink = (255, 255, 255) if hover else (240, 220, 170)
    cx, cy = w * S / 2, h * S / 2
    lw = int(2.2 * S)
    if glyph == "min":
        d.line((cx - 6 * S, cy + 4 * S, cx + 6 * S, cy + 4 * S), fill=ink, width=lw)
    elif glyph == "close":
        for sgn in (1, -1):
            d.line((cx - 5 * S, cy - 5 * S * sgn, cx + 5 * S, cy + 5 * S * sgn), fill=ink, width=lw)
    else:
        # Skin: four coloured squares, one per table colour.
        for i, c in enumerate(((44, 128, 76), (150, 96, 52), (46, 92, 164), (160, 44, 48))):
            x = cx - 7 * S + (i % 2) * 7.5 * S
            y = cy - 7 * S + (i // 2) * 7.5 * S
            d.rounded_rectangle((x, y, x + 6.5 * S, y + 6.5 * S), radius=S, fill=c, outline=ink, width=S // 2)
    return img


def chrome_buttons():
    out = {}
    for name, glyph, size in (("xiaohua", "min", (25, 22)), ("huanhu", "skin", (24, 25)),
                              ("guanbi", "close", (24, 25))):
        out["bj/%s0.jpg" % name] = _chrome_button(*size, glyph, False)
        out["bj/%s.jpg" % name] = _chrome_button(*size, glyph, True)
    return out


def _button(w, h, text, top, bottom, ink, corner=(24, 24, 24), radius=6):
    """A glossy rounded button: gradient body, light upper half, dark outline, centred CJK text."""
    img = art.canvas(w, h, corner)
    d = ImageDraw.Draw(img)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w * S - 1, h * S - 1), radius=radius * S, fill=255)
    img.paste(art.vertical_gradient(img.size, top, bottom), (0, 0), mask)
    gloss = Image.new("L", img.size, 0)
    ImageDraw.Draw(gloss).rounded_rectangle((S * 2, S * 1.5, w * S - S * 2, h * S * 0.48), radius=radius * S * 0.8,
                                            fill=70)
    img.paste(Image.new("RGB", img.size, (255, 255, 255)), (0, 0), gloss)
    d.rounded_rectangle((0, 0, w * S - 1, h * S - 1), radius=radius * S, outline=art.shade(bottom, 0.55), width=S)
    f = art.fit_font("sans", text, (w - 8) * S, (h - 9) * S, int(h * 0.62 * S))
    # Light text gets a dark rim, dark text a light one, so it stands off the gradient either way.
    dark_ink = sum(ink) < 384
    art.text_centre(d, (w * S / 2, h * S / 2 + S * 0.3), text, f, ink, stroke=int(S * (0.6 if dark_ink else 0.9)),
                    stroke_fill=art.shade(top, 1.3) if dark_ink else art.shade(bottom, 0.5))
    return img


GAME_BUTTONS = {"xipai": "洗牌", "kaishi": "开始", "xiayiju": "下一局"}
CLAIM_BUTTONS = {
    "peng": ("碰", (110, 170, 250), (30, 80, 180)),
    "gang": ("杠", (200, 140, 240), (100, 40, 150)),
    "guo": ("过", (200, 200, 200), (100, 100, 110)),
    "hu": ("胡", (255, 130, 110), (190, 30, 30)),
}
TABS = {"zhuozi": "牌桌", "shezhi": "设置", "lianlian": "连连看", "pintu": "拼图"}
START_BUTTON = "开始游戏"
TITLE = "麻将桌"
# The same pictures with English words, under bj/en/; the window shows them in English.
ENGLISH = {"xipai": "Shuffle", "kaishi": "Deal", "xiayiju": "Next hand", "peng": "Pong", "gang": "Kong",
           "guo": "Pass", "hu": "Win", "zhuozi": "Table", "shezhi": "Settings", "lianlian": "Link",
           "pintu": "Puzzle", "start": "Start", "title": "Majiang Table"}


def buttons(words=None, folder="bj/"):
    """The picture buttons and tabs; words gives each its text by name, the Chinese by default."""
    out = {}
    def text(name, chinese):
        return words[name] if words else chinese
    for name, chinese in GAME_BUTTONS.items():
        out[folder + "btn_%s.jpg" % name] = _button(140, 25, text(name, chinese), (250, 196, 90), (196, 96, 12),
                                                    (255, 255, 245))
    for name, (chinese, top, bottom) in CLAIM_BUTTONS.items():
        out[folder + "btn_%s.jpg" % name] = _button(34, 25, text(name, chinese), top, bottom, (255, 255, 255),
                                                    radius=5)
    out[folder + "btn_start.jpg"] = _button(97, 25, text("start", START_BUTTON), (140, 220, 130), (30, 130, 50),
                                            (255, 255, 255))
    for name, chinese in TABS.items():
        out[folder + "tab_%s1.jpg" % name] = _button(80, 27, text(name, chinese), (255, 230, 150), (220, 150, 40),
                                                     (90, 40, 0), corner=(40, 24, 10), radius=5)
        out[folder + "tab_%s0.jpg" % name] = _button(80, 27, text(name, chinese), (120, 90, 60), (60, 40, 24),
                                                     (240, 220, 180), corner=(40, 24, 10), radius=5)
    return out


def english_furniture():
    out = buttons(ENGLISH, "bj/en/")
    out["bj/en/title.jpg"] = title(ENGLISH["title"])
    return out


PARCHMENT = (246, 236, 206)


def _raised(img, boxes, fill, edge):
    """Lays rounded areas with a soft drop shadow onto img; overlapping boxes (in picture pixels) merge
    into one shape."""
    size = img.size
    shape = Image.new("L", size, 0)
    rim = Image.new("L", size, 0)
    for box in boxes:
        x0, y0, x1, y1 = (v * D for v in box)
        ImageDraw.Draw(shape).rounded_rectangle((x0, y0, x1, y1), radius=10 * D, fill=255)
        ImageDraw.Draw(rim).rounded_rectangle((x0 - 2 * D, y0 - 2 * D, x1 + 2 * D, y1 + 2 * D), radius=12 * D, fill=255)
    shadow = Image.new("L", size, 0)
    shadow.paste(shape.point(lambda v: v * 120 // 255), (3 * D, 4 * D))
    img.paste((0, 0, 0), (0, 0), shadow.filter(ImageFilter.GaussianBlur(4 * D)))
    img.paste(edge, (0, 0), rim)
    img.paste(fill, (0, 0), shape)
    return img


def _panel(size, top, bottom, seed):
    size = (size[0] * D, size[1] * D)
    img = art.add_texture(art.vertical_gradient(size, top, bottom), seed, 8)
    ImageDraw.Draw(img).rectangle((0, 0, size[0] - 1, size[1] - 1), outline=art.shade(bottom, 0.6), width=2 * D)
    return img


def panels():
    # Settings and member panel: light, so the frames' black captions read well.
    settings = _panel((804, 604), (236, 240, 248), (196, 208, 228), 300)
    # Link-match: a felt board under the 18 x 6 tiles, a light strip under the red and blue status line.
    link = _panel((804, 604), (30, 110, 70), (10, 56, 34), 301)
    link = _raised(link, [(62, 22, 800, 438)], (18, 84, 50), (160, 130, 70))
    link = _raised(link, [(96, 500, 630, 536)], PARCHMENT, (160, 130, 70))
    # Puzzle: a board under the 4 x 9 cells and the exit cell, a parchment card for the clock and hints.
    puzzle = _panel((948, 628), (150, 100, 56), (90, 54, 26), 302)
    puzzle = _raised(puzzle, [(112, 8, 568, 320), (540, 232, 616, 320)], (70, 42, 20), (200, 160, 90))
    puzzle = _raised(puzzle, [(578, 8, 936, 200)], PARCHMENT, (200, 160, 90))
    return {"bj/panel0.jpg": settings, "bj/panel1.jpg": link, "bj/pintu_bg.jpg": puzzle}


def write_backgrounds(out, indexes):
    for i in indexes:
        art.save_jpg(background(i), out, "bj/bj%02d.jpg" % (i + 1), drawn_at=D)


def write_furniture(out):
    art.save_jpg(title(TITLE), out, "bj/title.jpg")
    for group, drawn_at in ((chrome_buttons(), S), (buttons(), S), (english_furniture(), S), (panels(), D)):
        for rel, img in group.items():
            art.save_jpg(img, out, rel, drawn_at)

"""Drawing helpers shared by the asset modules: fonts, supersampled canvases, gradients, file writers."""
import os
import random

from PIL import Image, ImageChops, ImageFont

# Everything is drawn this many times larger and shrunk at the end, which anti-aliases edges and text.
SCALE = 4

_NOTO = "/usr/share/fonts/opentype/noto"
_font_cache = {}


_cjk_index = {}


def _cjk_font(path, size):
    # The collections hold several regional cuts; the simplified-Chinese one draws 将, 设 and 万 as expected.
    if path not in _cjk_index:
        _cjk_index[path] = 0
        for index in range(10):
            try:
                if ImageFont.truetype(path, 12, index=index).getname()[0].endswith(" SC"):
                    _cjk_index[path] = index
                    break
            except OSError:
                break
    return ImageFont.truetype(path, size, index=_cjk_index[path])


def font(kind, size):
    """kind: 'serif' (CJK serif bold) or 'sans' (CJK sans bold, also used for digits)."""
    key = (kind, size)
    if key not in _font_cache:
        try:
            if kind == "serif":
                f = _cjk_font(os.path.join(_NOTO, "NotoSerifCJK-Bold.ttc"), size)
            else:
                f = _cjk_font(os.path.join(_NOTO, "NotoSansCJK-Bold.ttc"), size)
        except OSError:
            print("warning: font %s missing, using the built-in one" % kind)
            f = ImageFont.load_default()
        _font_cache[key] = f
    return _font_cache[key]


def canvas(w, h, color, mode="RGB"):
    """A supersampled canvas for a w x h pixel picture."""
    return Image.new(mode, (w * SCALE, h * SCALE), color)


def shrink(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


# Every picture is also written at twice its size as name@2x.ext beside it, for zoomed tables and
# high-density screens. Both sizes are shrunk from the same large drawing, so the large picture has
# detail of its own rather than being the small one blown up.
HIDPI = 2


def with_hidpi(rel):
    """The file name of a picture and of its twice-as-large companion."""
    root, ext = os.path.splitext(rel)
    return rel, "%s@%dx%s" % (root, HIDPI, ext)


def _write_sizes(img, root, rel, drawn_at, write):
    """img is drawn drawn_at times larger than the picture; writes it at 1x and 2x."""
    for name, factor in zip(with_hidpi(rel), (1, HIDPI)):
        size = (img.width * factor // drawn_at, img.height * factor // drawn_at)
        write(img if img.size == size else shrink(img, *size), out_path(root, name))


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(int(v * f) for v in c[:3])
    return mix(c, (255, 255, 255), f - 1)


def vertical_gradient(size, top, bottom):
    w, h = size
    ramp = Image.linear_gradient("L").resize((w, h))
    return Image.composite(Image.new("RGB", size, bottom), Image.new("RGB", size, top), ramp)


def radial_glow(size, centre_box, inner, outer):
    """An elliptical gradient from inner (inside centre_box) fading to outer at the edges."""
    w, h = size
    # 256 x 256, black centre, 181 at the middle of each edge: stretched so the inscribed ellipse reaches white.
    ramp = Image.radial_gradient("L").point(lambda v: min(255, v * 255 // 181))
    x0, y0, x1, y1 = centre_box
    cw, ch = int((x1 - x0) * 1.6), int((y1 - y0) * 1.6)
    mask = Image.new("L", size, 255)
    mask.paste(ramp.resize((cw, ch)), (int((x0 + x1) / 2 - cw / 2), int((y0 + y1) / 2 - ch / 2)))
    return Image.composite(Image.new("RGB", size, outer), Image.new("RGB", size, inner), mask)


def noise(size, seed, amount):
    """Grey noise centred on 128 with the given spread, fixed by the seed."""
    w, h = size
    rnd = random.Random(seed)
    raw = Image.frombytes("L", (w, h), rnd.randbytes(w * h))
    return raw.point(lambda v: 128 + (v - 128) * amount // 128)


def overlay(img, grey):
    """Lightens img where the grey picture is above 128 and darkens it where below."""
    g3 = Image.merge("RGB", (grey, grey, grey))
    return ImageChops.add(img, g3, scale=1.0, offset=-128)


def add_texture(img, seed, amount):
    """Lays fixed fine noise over img (amount 0..128)."""
    return overlay(img, noise(img.size, seed, amount))


def text_centre(draw, xy, text, fnt, fill, stroke=0, stroke_fill=None):
    """Draws text centred on xy (by its ink box, so CJK glyphs sit in the middle)."""
    draw.text(xy, text, font=fnt, fill=fill, anchor="mm", stroke_width=stroke, stroke_fill=stroke_fill)


def fit_font(kind, text, max_w, max_h, start):
    """The largest font (at most start) whose ink box for text fits max_w x max_h."""
    x0, y0, x1, y1 = font(kind, start).getbbox(text)
    ratio = min(1.0, max_w / max(1, x1 - x0), max_h / max(1, y1 - y0))
    size = max(4, int(start * ratio))
    while size > 4:
        x0, y0, x1, y1 = font(kind, size).getbbox(text)
        if x1 - x0 <= max_w and y1 - y0 <= max_h:
            break
        size -= 1
    return font(kind, size)


def out_path(root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_bmp(img, root, rel, drawn_at=SCALE):
    _write_sizes(img, root, rel, drawn_at, lambda pic, path: pic.convert("RGB").save(path, "BMP"))


def save_png(img, root, rel, drawn_at=SCALE):
    """Keeps the alpha channel, for pictures laid over others."""
    _write_sizes(img, root, rel, drawn_at, lambda pic, path: pic.convert("RGBA").save(path, "PNG"))


def save_jpg(img, root, rel, drawn_at=SCALE):
    _write_sizes(img, root, rel, drawn_at,
                 lambda pic, path: pic.convert("RGB").save(path, "JPEG", quality=90, subsampling=0))


def _write_gif(pic, path):
    pic.convert("RGB").quantize(colors=255, method=Image.MEDIANCUT, dither=Image.Dither.NONE).save(path, "GIF")


def save_gif(img, root, rel, drawn_at=SCALE):
    _write_sizes(img, root, rel, drawn_at, _write_gif)

#!/usr/bin/python3
"""Makes the program's web pictures into assets/ (run by hand; the results are committed).

One design for the whole set: the palette below and one type face (DejaVu
Sans, bold and condensed bold). Team badges are drawn in each club's own
colours with its abbreviation; every picture that the pages use as a link
or a button carries its words; backgrounds are quiet tiles, true to their
names, whose brightness suits the text colours the pages put on them (light
grounds under black text, dark ones under white or gold text).
Needs Debian's python3-pil; "--small-pictures" makes only the clubs' 16-pixel
helmets and logos, and "--expert-pictures" only the pool experts' eight
animation frames; neither needs PIL.
"""
import math
import os
import random
import struct
import sys
import zlib

OUT = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("--") else os.path.join(os.path.dirname(__file__), "..", "assets")
FONTS = "/usr/share/fonts/truetype/dejavu/"
BOLD = FONTS + "DejaVuSans-Bold.ttf"
CONDENSED = FONTS + "DejaVuSansCondensed-Bold.ttf"

# The palette.
NAVY = (18, 40, 74)
NAVY_DEEP = (9, 21, 42)
GOLD = (232, 178, 44)
CREAM = (250, 246, 234)
WHITE = (255, 255, 255)
INK = (24, 26, 32)
RED = (180, 32, 44)
TURF = (36, 104, 58)
STEEL = (104, 120, 146)
BROWN = (110, 62, 30)

CITY = ["", "ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "DAL", "DEN", "DET", "GB", "TEN",
        "IND", "JAC", "KC", "MIA", "MIN", "NE", "NO", "NYG", "NYJ", "OAK", "PHI", "PIT", "LAC",
        "SF", "SEA", "LAR", "TB", "WAS", "CLE", "HOU", "OVR", "UND"]

# Each club's colours (main, second), by team code; Over and Under in the palette's own.
CLUB = {
    "ARI": ((151, 35, 63), (255, 255, 255)), "ATL": ((167, 25, 48), (16, 16, 16)),
    "BAL": ((36, 23, 115), (158, 124, 12)), "BUF": ((0, 51, 141), (198, 12, 48)),
    "CAR": ((0, 133, 202), (16, 24, 32)), "CHI": ((11, 22, 42), (200, 56, 3)),
    "CIN": ((251, 79, 20), (16, 16, 16)), "DAL": ((0, 53, 148), (134, 147, 151)),
    "DEN": ((251, 79, 20), (0, 34, 68)), "DET": ((0, 118, 182), (176, 183, 188)),
    "GB": ((32, 55, 49), (255, 182, 18)), "TEN": ((12, 35, 64), (75, 146, 219)),
    "IND": ((0, 44, 95), (255, 255, 255)), "JAC": ((0, 103, 120), (215, 162, 42)),
    "KC": ((227, 24, 55), (255, 184, 28)), "MIA": ((0, 142, 151), (252, 76, 2)),
    "MIN": ((79, 38, 131), (255, 198, 47)), "NE": ((0, 34, 68), (198, 12, 48)),
    "NO": ((16, 24, 32), (211, 188, 141)), "NYG": ((11, 34, 101), (167, 25, 48)),
    "NYJ": ((18, 87, 64), (255, 255, 255)), "OAK": ((16, 16, 16), (165, 172, 175)),
    "PHI": ((0, 76, 84), (165, 172, 175)), "PIT": ((16, 24, 32), (255, 182, 18)),
    "LAC": ((0, 42, 94), (255, 194, 14)), "SF": ((170, 0, 0), (179, 153, 93)),
    "SEA": ((0, 34, 68), (105, 190, 40)), "LAR": ((0, 34, 68), (179, 153, 93)),
    "TB": ((213, 10, 10), (52, 48, 43)), "WAS": ((90, 20, 20), (255, 182, 18)),
    "CLE": ((49, 29, 0), (255, 60, 0)), "HOU": ((3, 32, 47), (167, 25, 48)),
    "OVR": (STEEL, WHITE), "UND": ((70, 78, 92), WHITE),
}


def pil():
    global Image, ImageDraw, ImageFont, ImageFilter, ImageChops
    from PIL import Image, ImageDraw, ImageFont, ImageFilter, ImageChops


def font(size, condensed=False):
    return ImageFont.truetype(CONDENSED if condensed else BOLD, size)


def lum(c):
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])


def contrast(a, b):
    la, lb = lum(a), lum(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def readable_on(ground, *choices):
    """The choice that stands out most from ground."""
    return max(choices or (WHITE, INK), key=lambda c: contrast(c, ground))


def fit(draw, text, width, height, size, condensed=False):
    """The largest font (up to size) in which text fits width x height."""
    while size > 6:
        f = font(size, condensed)
        l, t, r, b = draw.multiline_textbbox((0, 0), text, font=f, spacing=size // 6, align="center")
        if r - l <= width and b - t <= height:
            return f
        if not condensed and size <= 14:
            condensed = True
            continue
        size -= 1
    return font(6, True)


def text_in(draw, box, text, size, fill, condensed=False, shadow=None):
    """Draws text centred in box, as large as fits (at most size)."""
    f = fit(draw, text, box[2] - box[0], box[3] - box[1], size, condensed)
    spacing = max(1, f.size // 6)
    l, t, r, b = draw.multiline_textbbox((0, 0), text, font=f, spacing=spacing, align="center")
    x = box[0] + (box[2] - box[0] - (r - l)) / 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) / 2 - t
    if shadow:
        draw.multiline_text((x + max(1, f.size // 16), y + max(1, f.size // 16)), text, font=f, fill=shadow,
                            spacing=spacing, align="center")
    draw.multiline_text((x, y), text, font=f, fill=fill, spacing=spacing, align="center")


def save(img, name):
    """Writes a picture in the format its name gives; a GIF keeps full
    transparency where an RGBA picture is clear."""
    path = os.path.join(OUT, name)
    ext = name.rsplit(".", 1)[1].lower()
    if ext == "gif":
        if img.mode == "RGBA":
            alpha = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
            flat = Image.new("RGB", img.size, (0, 0, 0))
            flat.paste(img.convert("RGB"), mask=img.getchannel("A"))
            p = flat.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
            p.paste(255, mask=alpha.point(lambda a: 255 - a))
            p.info["transparency"] = 255
            p.save(path, transparency=255)
        else:
            img.convert("RGB").quantize(colors=128, method=Image.Quantize.MEDIANCUT,
                                        dither=Image.Dither.NONE).save(path)
    elif ext == "jpg":
        img.convert("RGB").save(path, quality=88)
    else:
        img.save(path, optimize=True)


# ---------------------------------------------------------------------------
# Drawing at four times the size, then reduced, for smooth edges.

S = 4


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * S, h * S), fill)
        self.d = ImageDraw.Draw(self.img)

    def box(self, b):
        return tuple(v * S for v in b)

    def rounded(self, b, r, fill, outline=None, width=0):
        self.d.rounded_rectangle(self.box(b), radius=r * S, fill=fill, outline=outline, width=width * S)

    def ellipse(self, b, fill, outline=None, width=0):
        self.d.ellipse(self.box(b), fill=fill, outline=outline, width=width * S)

    def polygon(self, pts, fill):
        self.d.polygon([(x * S, y * S) for x, y in pts], fill=fill)

    def line(self, pts, fill, width):
        self.d.line([(x * S, y * S) for x, y in pts], fill=fill, width=max(1, int(width * S)))

    def text(self, b, text, size, fill, condensed=False, shadow=None):
        text_in(self.d, self.box(b), text, size * S, fill, condensed, shadow)

    def done(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def football(c, cx, cy, rx, ry, angle=0.0, fill=(124, 66, 30), lace=WHITE):
    pts = []
    for k in range(48):
        t = 2 * math.pi * k / 48
        x, y = rx * math.cos(t), ry * math.sin(t) * (0.55 + 0.45 * abs(math.cos(t)) ** 0.3)
        pts.append((cx + x * math.cos(angle) - y * math.sin(angle), cy + x * math.sin(angle) + y * math.cos(angle)))
    c.polygon(pts, fill)
    ca, sa = math.cos(angle), math.sin(angle)
    c.line([(cx - rx * 0.38 * ca, cy - rx * 0.38 * sa), (cx + rx * 0.38 * ca, cy + rx * 0.38 * sa)], lace, max(1, ry / 6))
    for k in range(-2, 3):
        u = k * rx * 0.15
        c.line([(cx + u * ca + ry * 0.28 * sa, cy + u * sa - ry * 0.28 * ca),
                (cx + u * ca - ry * 0.28 * sa, cy + u * sa + ry * 0.28 * ca)], lace, max(1, ry / 8))


def star_points(cx, cy, r, inner=0.45):
    pts = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * inner
        a = math.pi / 2 + k * math.pi / 5
        pts.append((cx + radius * math.cos(a), cy - radius * math.sin(a)))
    return pts


def trophy(c, cx, top, h, fill=GOLD):
    w = h * 0.7
    c.ellipse((cx - w / 2, top, cx + w / 2, top + h * 0.62), fill)
    c.rounded((cx - w / 2, top, cx + w / 2, top + h * 0.18), 1, fill)
    c.rounded((cx - h * 0.07, top + h * 0.55, cx + h * 0.07, top + h * 0.82), 1, fill)
    c.rounded((cx - w * 0.4, top + h * 0.8, cx + w * 0.4, top + h), 2, fill)
    c.ellipse((cx - w * 0.68, top + h * 0.08, cx - w * 0.32, top + h * 0.42), None, fill, max(1, int(h / 14)))
    c.ellipse((cx + w * 0.32, top + h * 0.08, cx + w * 0.68, top + h * 0.42), None, fill, max(1, int(h / 14)))


# ---------------------------------------------------------------------------
# Team badges.

def team_badge(code, size):
    abbr = CITY[code]
    main, second = CLUB[abbr]
    c = Canvas(size, size)
    ring = max(1.5, size / 14)
    c.ellipse((0.5, 0.5, size - 0.5, size - 0.5), second if contrast(second, main) > 1.4 else WHITE)
    c.ellipse((ring + 0.5, ring + 0.5, size - ring - 0.5, size - ring - 0.5), main)
    ink = readable_on(main, WHITE, second, INK)
    pad = size * 0.2
    c.text((pad, pad, size - pad, size - pad), abbr, int(size * 0.42), ink, condensed=len(abbr) > 2 or size < 30)
    return c.done()


def logo(code, size, suffix):
    save(team_badge(code, size), f"{code}{suffix}.gif")


# ---------------------------------------------------------------------------
# The clubs' 16-pixel pictures (written without PIL).

def save_png(pixels, w, h, name):
    """Writes RGBA rows (lists of 4-tuples) as a PNG, without PIL."""
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def paint16(colour_at, name):
    """A 16-pixel picture whose pixel (x, y) is colour_at(x, y), as a PNG."""
    save_png([[colour_at(x, y) for x in range(16)] for y in range(16)], 16, 16, name)


CLEAR = (0, 0, 0, 0)
DARK = (24, 26, 32, 255)


def small_helmet(code):
    """A 16-pixel helmet facing right in the club's main colour with a stripe
    of its second colour and a grey face mask."""
    main, second = CLUB[CITY[code]]
    c, s = main + (255,), second + (255,)

    def at(x, y):
        d = ((x - 7) / 7.0) ** 2 + ((y - 8.5) / 6.5) ** 2
        if 12 <= x <= 15 and y in (9, 12) or x == 14 and 9 <= y <= 12:
            return (150, 150, 150, 255)
        if d <= 1 and y <= 13 and not (x >= 10 and y >= 10):
            if d > 0.72:
                return DARK
            return s if 2 <= y <= 3 or 6 <= x <= 7 and y <= 5 else c
        return CLEAR
    paint16(at, f"{code}sh.png")


def small_logo(code):
    """A 16-pixel round badge in the club's main colour crossed by a band of
    its second colour."""
    main, second = CLUB[CITY[code]]
    c, s = main + (255,), second + (255,)

    def at(x, y):
        d = ((x - 7.5) / 7.5) ** 2 + ((y - 7.5) / 7.5) ** 2
        if d > 1:
            return CLEAR
        if d > 0.75:
            return DARK
        return s if 6 <= y <= 9 else c
    paint16(at, f"{code}sl.png")


def small_pictures():
    """The clubs' 16-pixel helmets and logos of the super standings list."""
    os.makedirs(OUT, exist_ok=True)
    for code in range(1, 35):
        small_helmet(code)
        small_logo(code)


def expert_picture(n):
    """Frame n (1..8) of the pool experts' animation, 32 x 32: a football
    turning end over end, an eighth of a turn a frame."""
    a = (n - 1) * math.pi / 4
    ca, sa = math.cos(a), math.sin(a)
    brown, lace = (124, 66, 30, 255), (255, 255, 255, 255)

    def at(x, y):
        dx, dy = x - 15.5, y - 15.5
        u, v = dx * ca + dy * sa, -dx * sa + dy * ca   # along and across the ball
        d = (u / 14.0) ** 2 + (v / 8.5) ** 2
        if d > 1:
            return CLEAR
        if d > 0.8:
            return DARK
        if abs(v) < 0.8 and abs(u) < 6 or abs(u) < 5 and round(u) % 3 == 0 and abs(v) < 2.5:
            return lace
        return brown
    save_png([[at(x, y) for x in range(32)] for y in range(32)], 32, 32, f"expert{n}.png")


def expert_pictures():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 9):
        expert_picture(n)


# ---------------------------------------------------------------------------
# Quiet background tiles. Each tile repeats without a seam.

def noise(w, h, sigma, blur=0.0, seed=0):
    random.seed(seed)
    img = Image.effect_noise((w, h), sigma)
    if blur:
        # Blur over a 3 x 3 mosaic of the tile and keep the middle, so the tile stays seamless.
        big = Image.new("L", (w * 3, h * 3))
        for i in range(3):
            for j in range(3):
                big.paste(img, (i * w, j * h))
        img = big.filter(ImageFilter.GaussianBlur(blur)).crop((w, h, 2 * w, 2 * h))
        lo, hi = img.getextrema()
        span = max(1, hi - lo)
        img = img.point(lambda v: int(128 + (v - (lo + hi) / 2) * 110 / span))
    return img


def shade(base, field, amount):
    """base coloured by a grey field: 128 is base, each step away moves each
    channel by amount/128."""
    layers = []
    for ch in base:
        layers.append(field.point(lambda v, ch=ch: max(0, min(255, int(round(ch + (v - 128) * amount / 128))))))
    return Image.merge("RGB", layers)


def seamless_draw(w, h, draw_fn, base):
    """Runs draw_fn(draw, dx, dy) for the nine neighbouring offsets, so shapes
    crossing an edge come back on the other side. base is a colour or a
    picture to draw on."""
    img = base.copy() if isinstance(base, Image.Image) else Image.new("RGB", (w, h), base)
    d = ImageDraw.Draw(img)
    for dx in (-w, 0, w):
        for dy in (-h, 0, h):
            draw_fn(d, dx, dy)
    return img


def linen(w=128, h=128, base=(250, 248, 242)):
    img = Image.new("RGB", (w, h), base)
    px = img.load()
    random.seed(7)
    rows = [random.randint(-3, 3) for _ in range(h)]
    cols = [random.randint(-3, 3) for _ in range(w)]
    for y in range(h):
        for x in range(w):
            v = rows[y] + cols[x] + random.randint(-2, 2)
            px[x, y] = tuple(max(0, min(255, c + v)) for c in base)
    return img


def lace(w=64, h=64):
    base = (252, 251, 248)

    def draw(d, dx, dy):
        for cx, cy in ((0, 0), (32, 32)):
            for r in (14, 9, 4):
                d.ellipse((cx - r + dx, cy - r + dy, cx + r + dx, cy + r + dy), outline=(234, 232, 228))
            for k in range(8):
                a = k * math.pi / 4
                d.ellipse((cx + 20 * math.cos(a) - 2 + dx, cy + 20 * math.sin(a) - 2 + dy,
                           cx + 20 * math.cos(a) + 2 + dx, cy + 20 * math.sin(a) + 2 + dy), outline=(236, 234, 230))
    return seamless_draw(w, h, draw, base)


def bricks(w=128, h=128, brick=(238, 233, 226), mortar=(222, 217, 210)):
    random.seed(11)
    img = Image.new("RGB", (w, h), mortar)
    d = ImageDraw.Draw(img)
    bh, bw = 16, 32
    for row in range(h // bh):
        off = 0 if row % 2 == 0 else bw // 2
        for col in range(-1, w // bw + 1):
            x0 = col * bw + off
            t = random.randint(-4, 4)
            c = tuple(v + t for v in brick)
            for dx in (-w, 0, w):
                d.rectangle((x0 + 1 + dx, row * bh + 1, x0 + bw - 2 + dx, row * bh + bh - 2), fill=c)
    return img


def stone(w, h, base, amount, seed, blur=2.0):
    return shade(base, noise(w, h, 60, blur, seed), amount)


def twill(img, amount):
    """A woven rug: diagonal ribs, lighter and darker by turns."""
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            k = amount if (x + y) % 4 < 2 else -amount
            px[x, y] = tuple(max(0, min(255, v + k)) for v in px[x, y])
    return img


def maze(w=128, h=128, base=(228, 237, 248), wall=(206, 221, 241)):
    random.seed(5)
    img = Image.new("RGB", (w, h), base)
    d = ImageDraw.Draw(img)
    step = 16
    for y in range(0, h, step):
        for x in range(0, w, step):
            if random.random() < 0.5:
                d.line((x, y, x + step, y), fill=wall, width=3)
            else:
                d.line((x, y, x, y + step), fill=wall, width=3)
    return img


def circles(w, h, base, ring, count, rmin, rmax, seed, filled=False):
    random.seed(seed)
    spots = [(random.uniform(0, w), random.uniform(0, h), random.uniform(rmin, rmax)) for _ in range(count)]

    def draw(d, dx, dy):
        for x, y, r in spots:
            b = (x - r + dx, y - r + dy, x + r + dx, y + r + dy)
            if filled:
                d.ellipse(b, fill=ring)
            else:
                d.ellipse(b, outline=ring, width=2)
    return seamless_draw(w, h, draw, base)


def night_sky(w=128, h=128, base=(10, 14, 34)):
    img = stone(w, h, base, 5, 21, 3)
    random.seed(9)
    px = img.load()
    for _ in range(26):
        x, y = random.randrange(w), random.randrange(h)
        v = random.choice((120, 160, 200, 230))
        px[x, y] = (v, v, min(255, v + 20))
    for _ in range(3):
        x, y = random.randrange(2, w - 2), random.randrange(2, h - 2)
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            px[x + dx, y + dy] = (235, 235, 250) if dx == dy == 0 else (120, 124, 160)
    return img


def waves(w, h, top, bottom, line, seed, count=6):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = 0.5 - 0.5 * math.cos(2 * math.pi * y / h)   # returns to the top colour, so it tiles
        d.line((0, y, w, y), fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    random.seed(seed)
    for k in range(count):
        y0 = (k + 0.5) * h / count
        pts = [(x, y0 + 3 * math.sin(2 * math.pi * x / w * 2 + k)) for x in range(0, w + 1)]
        d.line(pts, fill=line, width=1)
    return img


def silhouettes(img, shape, colour, spots):
    d = ImageDraw.Draw(img)
    w, h = img.size
    for x, y, s in spots:
        for dx in (-w, 0, w):
            for dy in (-h, 0, h):
                shape(d, x + dx, y + dy, s, colour)
    return img


def whale_shape(d, x, y, s, c):
    d.ellipse((x - 2 * s, y - s * 0.7, x + 2 * s, y + s * 0.7), fill=c)
    d.polygon([(x + 1.8 * s, y), (x + 2.8 * s, y - s * 0.8), (x + 2.6 * s, y), (x + 2.8 * s, y + s * 0.6)], fill=c)


def dolphin_shape(d, x, y, s, c):
    d.arc((x - 2 * s, y - s, x + 2 * s, y + 1.6 * s), 200, 340, fill=c, width=max(2, int(s / 2)))
    d.polygon([(x - 0.2 * s, y - 0.9 * s), (x + 0.3 * s, y - 1.6 * s), (x + 0.5 * s, y - 0.8 * s)], fill=c)


def bird_shape(d, x, y, s, c):
    d.line([(x - s, y - s / 2), (x, y), (x + s, y - s / 2)], fill=c, width=2)


def shell_shape(d, x, y, s, c):
    for k in range(5):
        a = math.pi * (0.15 + 0.7 * k / 4)
        d.line([(x, y + s / 2), (x + s * math.cos(a), y + s / 2 - s * math.sin(a))], fill=c, width=1)
    d.arc((x - s, y - s / 2, x + s, y + 1.5 * s), 180, 360, fill=c, width=1)


def leaf_shape(d, x, y, s, c):
    d.ellipse((x - s, y - s / 3, x + s, y + s / 3), fill=c)


def black_pattern(w=128, h=128, ink=(0, 0, 0)):
    """A black lattice on a white ground (a trace of stone): thin diagonal
    lines, sparse, so that small red text still reads on it."""
    step = 64

    def draw(d, dx, dy):
        for k in range(-w, 2 * w + 1, step):
            d.line((k + dx, dy, k + h + dx, h + dy), fill=ink, width=1)
            d.line((k + dx, h + dy, k + h + dx, dy), fill=ink, width=1)
    return seamless_draw(w, h, draw, stone(w, h, WHITE, 3, 61, 2))


def skull_shape(d, x, y, ink):
    """A small skull, 18 pixels wide, centred on (x, y)."""
    d.ellipse((x - 9, y - 11, x + 9, y + 5), outline=ink, width=1)
    d.rectangle((x - 5, y + 3, x + 5, y + 9), outline=ink, width=1)
    d.ellipse((x - 6, y - 5, x - 1, y), fill=ink)
    d.ellipse((x + 1, y - 5, x + 6, y), fill=ink)
    d.polygon([(x, y + 1), (x - 2, y + 4), (x + 2, y + 4)], fill=ink)
    for tx in (x - 2, x + 2):
        d.line((tx, y + 5, tx, y + 9), fill=ink, width=1)


def grave_shape(d, x, y, ink):
    """A small headstone with a cross, 18 pixels wide, on a strip of ground."""
    d.rounded_rectangle((x - 8, y - 12, x + 8, y + 10), radius=7, outline=ink, width=1)
    d.line((x, y - 7, x, y + 4), fill=ink, width=1)
    d.line((x - 4, y - 3, x + 4, y - 3), fill=ink, width=1)
    d.line((x - 13, y + 11, x + 13, y + 11), fill=ink, width=1)


def graveyard(w=128, h=128, ink=(64, 64, 70)):
    """Skulls and headstones, staggered, on a pale stone ground; few, so that
    small red text still reads on it."""
    spots = [(32, 40, skull_shape), (96, 104, grave_shape)]

    def draw(d, dx, dy):
        for x, y, shape in spots:
            shape(d, x + dx, y + dy, ink)
    return seamless_draw(w, h, draw, stone(w, h, WHITE, 3, 51, 2))


def wood(w, h, base, amount, seed, dark=None):
    """Wood grain: long wavy stripes running across the tile."""
    random.seed(seed)
    img = Image.new("RGB", (w, h), base)
    px = img.load()
    phases = [random.uniform(0, 2 * math.pi) for _ in range(3)]
    for y in range(h):
        for x in range(w):
            t = y / h * 2 * math.pi
            v = (math.sin(t * 9 + 1.5 * math.sin(2 * math.pi * x / w + phases[0]) + phases[1])
                 + 0.5 * math.sin(t * 23 + math.sin(2 * math.pi * x / w * 2 + phases[2])))
            k = v * amount / 1.5
            px[x, y] = tuple(max(0, min(255, int(c + k * (1.0 if c > 40 else 0.5)))) for c in base)
    return img


def turf(w, h, base, amount, seed):
    """Mown turf: fine blades (noise stretched upright) in broad stripes."""
    blades = noise(w, h * 4, 60, 0, seed).resize((w, h))
    return shade(base, blades, amount)


def grid(w=64, h=64, base=(48, 90, 170), line=(62, 104, 184)):
    img = Image.new("RGB", (w, h), base)
    d = ImageDraw.Draw(img)
    for k in range(0, w, 16):
        d.line((k, 0, k, h), fill=line)
        d.line((0, k, w, k), fill=line)
    return img


def gradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line((0, y, w, y), fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return img


def logo_tiles(w=128, h=128, base=(238, 241, 246)):
    """Team badges with their abbreviations, drawn faintly over a pale ground."""
    ground = stone(w, h, base, 3, 31, 3)
    c = Canvas(w, h, (0, 0, 0, 0))
    for k, (x, y) in enumerate(((32, 32), (96, 96), (96, 32), (32, 96))):
        code = 1 + (k * 9) % 32
        main = CLUB[CITY[code]][0]
        tint = tuple(int(0.97 * b + 0.03 * m) for b, m in zip(base, main))
        ink = tuple(int(0.92 * b + 0.08 * m) for b, m in zip(base, main))
        c.ellipse((x - 17, y - 17, x + 17, y + 17), tint + (255,), ink + (255,), 1)
        c.text((x - 12, y - 9, x + 12, y + 9), CITY[code], 13, ink + (255,), condensed=True)
    art = c.done()
    ground.paste(art, (0, 0), art)
    return ground


# The background tiles, by file name: (size, maker).
def backgrounds():
    return {
        # Pool pages (black text, blue links, red titles): very light.
        "linen.jpg": lambda: linen(),
        "lace.gif": lambda: lace(),
        "wbrick.jpg": lambda: bricks(),
        "tanstone.gif": lambda: stone(64, 64, (249, 244, 234), 6, 41, 1.5),
        "bluemaze.jpg": lambda: maze(),
        "blueball.jpg": lambda: circles(128, 128, (226, 235, 247), (210, 224, 242), 7, 10, 22, 12, True),
        "serene.jpg": lambda: waves(128, 128, (226, 240, 238), (214, 234, 232), (204, 226, 224), 4),
        "bubbles.jpg": lambda: circles(128, 128, (222, 239, 247), (200, 226, 240), 16, 4, 14, 14),
        "misty.jpg": lambda: stone(128, 128, (230, 232, 236), 8, 15, 6),
        "shelly.jpg": lambda: silhouettes(stone(128, 128, (242, 232, 212), 6, 17, 1.2), shell_shape, (222, 206, 178),
                                          [(30, 30, 10), (92, 56, 8), (44, 100, 9)]),
        "flight.jpg": lambda: silhouettes(gradient(128, 128, (222, 234, 248), (222, 234, 248)), bird_shape,
                                          (196, 210, 230), [(24, 30, 7), (40, 40, 5), (96, 80, 6), (78, 106, 5)]),
        "blustone.jpg": lambda: stone(128, 128, (208, 222, 240), 12, 23, 2.5),
        # Dark grounds for white and gold text.
        "darkblue.gif": lambda: twill(stone(64, 64, (47, 89, 168), 6, 25, 0.8), 4),
        "stars.jpg": lambda: night_sky(),
        "eve.jpg": lambda: waves(128, 128, (36, 22, 60), (24, 16, 46), (44, 30, 72), 6, 3),
        "whale.jpg": lambda: silhouettes(waves(128, 128, (10, 38, 66), (6, 28, 52), (14, 46, 76), 8, 4),
                                         whale_shape, (6, 26, 48), [(56, 70, 12)]),
        "dolphin.jpg": lambda: silhouettes(waves(128, 128, (8, 48, 78), (6, 36, 62), (12, 56, 88), 9, 5),
                                           dolphin_shape, (16, 66, 98), [(40, 50, 10), (96, 100, 8)]),
        "regen.jpg": lambda: silhouettes(stone(128, 128, (20, 50, 30), 6, 27, 2), leaf_shape, (28, 64, 38),
                                         [(20, 30, 12), (80, 20, 10), (60, 84, 14), (110, 110, 9)]),
        "nflback.jpg": lambda: logo_tiles(),
        # Design 1: gold and aqua text over a black-shadowed gold title.
        "bluegrid.gif": lambda: grid(),
        # Home page designs 4, 5 and 6.
        "homepge3.jpg": lambda: stone(128, 128, (10, 10, 12), 3, 33, 2.5),
        "homepge4.jpg": lambda: wood(128, 128, (60, 36, 20), 9, 35),
        "homepge2.jpg": lambda: turf(128, 128, (4, 20, 8), 6, 37),
    }


# ---------------------------------------------------------------------------
# Words: picture links, buttons, banners.

def link_tile(words, icon):
    """A 128 x 128 picture link: an icon over the link's words."""
    c = Canvas(128, 128, NAVY + (255,))
    c.rounded((3, 3, 125, 125), 10, None, GOLD, 2)
    icon(c)
    c.text((8, 78, 120, 120), words, 20, WHITE)
    return c.done().convert("RGB")


def icon_sheet(c):
    c.rounded((40, 12, 88, 72), 4, CREAM)
    c.rounded((54, 8, 74, 18), 3, GOLD)
    for k in range(4):
        y = 26 + k * 11
        c.line([(48, y), (53, y + 4), (60, y - 4)], TURF, 2.2)
        c.line([(64, y), (82, y)], STEEL, 2)


def icon_grid(c):
    for i in range(4):
        for j in range(4):
            fill = GOLD if (i + j) % 3 == 0 else CREAM
            c.rounded((36 + i * 14, 12 + j * 15, 47 + i * 14, 24 + j * 15), 2, fill)


def icon_bars(c):
    for k, hgt in enumerate((26, 44, 34, 56)):
        c.rounded((36 + k * 15, 70 - hgt, 47 + k * 15, 70), 2, GOLD if k == 3 else CREAM)


def icon_trophy(c):
    trophy(c, 64, 10, 60)


def button(label, fill=NAVY):
    """A 120 x 40 button with its words."""
    c = Canvas(120, 40)
    c.rounded((1, 1, 119, 39), 9, fill + (255,), GOLD, 2)
    c.text((8, 4, 112, 36), label, 17, WHITE)
    return c.done()


def banner(words, w=300, h=60, fill=NAVY, edge=GOLD, ink=WHITE, icon=None, clear=True):
    """A title banner: a rounded plate with the words (and an icon)."""
    c = Canvas(w, h, (0, 0, 0, 0) if clear else fill + (255,))
    c.rounded((1, 1, w - 1, h - 1), h // 5, fill + (255,), edge, 3)
    left = 10
    if icon:
        icon(c, h)
        left = h
    c.text((left, 6, w - 10, h - 6), words, int(h * 0.55), ink, shadow=tuple(max(0, v - 50) for v in fill))
    return c.done()


def football_icon(c, h):
    football(c, h * 0.55, h / 2, h * 0.36, h * 0.22, -0.5)


def trophy_icon(c, h):
    trophy(c, h * 0.55, h * 0.15, h * 0.7)


def star_icon(c, h):
    c.polygon(star_points(h * 0.55, h / 2, h * 0.32), GOLD)


def picture(w, h, words, ground=NAVY, ink=WHITE, draw=None):
    """A plain illustration: a ground, an optional drawing and words."""
    c = Canvas(w, h, ground + (255,))
    if draw:
        draw(c)
    if words:
        top = h * 0.58 if draw else 4
        c.text((4, top, w - 4, h - 4), words, max(9, int(h / 4)), ink)
    return c.done()


def card(suit, white_face):
    glyph = {"club": "\u2663", "diamond": "\u2666", "heart": "\u2665", "spade": "\u2660"}[suit]
    red = suit in ("diamond", "heart")
    c = Canvas(80, 110, (255, 255, 255, 255) if white_face else CREAM + (255,))
    c.rounded((1, 1, 79, 109), 6, None, INK, 2)
    colour = RED if red else INK
    c.text((16, 24, 64, 86), glyph, 46, colour)
    c.text((5, 5, 24, 26), glyph, 16, colour)
    c.text((56, 84, 75, 105), glyph, 16, colour)
    return c.done().convert("RGB")


def tree_icon(name):
    img = Image.new("RGBA", (16, 22), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if name.startswith("f") and name != "fblank":
        d.rectangle((2, 6, 14, 16), fill=GOLD if name != "fdoc" else CREAM, outline=NAVY)
        if name == "fdoc":
            for y in (9, 11, 13):
                d.line((5, y, 11, y), fill=STEEL)
    elif name in ("node", "mnode", "pnode", "lastnode", "mlastnod", "plasnode"):
        d.line((8, 0, 8, 22 if "las" not in name else 11), fill=STEEL)
        d.line((8, 11, 16, 11), fill=STEEL)
        if name.startswith(("m", "p")):
            d.rectangle((4, 7, 12, 15), fill=WHITE, outline=NAVY)
            d.line((6, 11, 10, 11), fill=NAVY)
            if name.startswith("p"):
                d.line((8, 9, 8, 13), fill=NAVY)
    elif name == "vertline":
        d.line((8, 0, 8, 22), fill=STEEL)
    return img


def emblem(letter, colour):
    """A conference emblem, 32 x 32: the conference's letter with stars."""
    c = Canvas(32, 32, WHITE + (255,))
    c.rounded((1, 1, 31, 31), 4, None, colour, 2)
    c.text((7, 6, 25, 28), letter, 20, colour)
    for cx, cy in ((6, 6), (26, 6), (6, 26), (26, 26)):
        c.polygon(star_points(cx, cy, 3.5), colour)
    return c.done().convert("RGB")


def scroll_piece(name):
    """The parchment scroll frame of the tables home page."""
    paper, rim = (244, 234, 206), (196, 168, 112)
    if name == "scroll_body":
        return stone(64, 64, paper, 6, 43, 2)
    if name in ("scroll_top", "scroll_bottom"):
        img = stone(64, 30, paper, 6, 45, 2)
        d = ImageDraw.Draw(img)
        y = 6 if name == "scroll_top" else 23
        d.rectangle((0, y - 4, 64, y + 4), fill=rim)
        d.line((0, y, 64, y), fill=(160, 128, 72), width=2)
        return img
    if name in ("scroll_left", "scroll_right"):
        img = stone(30, 64, paper, 6, 47, 2)
        d = ImageDraw.Draw(img)
        x = 6 if name == "scroll_left" else 23
        d.rectangle((x - 4, 0, x + 4, 64), fill=rim)
        d.line((x, 0, x, 64), fill=(160, 128, 72), width=2)
        return img
    c = Canvas(30, 30, paper + (255,))
    top, left = "top" in name, "left" in name
    cx, cy = (6 if left else 23), (6 if top else 23)
    c.line([(cx, cy), (30 if left else 0, cy)], rim, 8)
    c.line([(cx, cy), (cx, 30 if top else 0)], rim, 8)
    c.ellipse((cx - 6, cy - 6, cx + 6, cy + 6), rim, (160, 128, 72), 2)
    return c.done().convert("RGB")


# ---------------------------------------------------------------------------
# The set, by file name.

# The picture links of the top-menu home page, with the words the page gives them.
LINK_TILES = {"pool-01": ("Picksheet", icon_sheet), "pool-02": ("All Picks", icon_grid),
              "pool-03": ("Weekly\nStandings", icon_bars), "pool-04": ("Season\nStandings", icon_trophy)}

# The mobile pages' buttons and the print button, with their words.
BUTTONS = {"printbutton": "Print Friendly", "Squares": "Squares", "Bracket": "Bracket", "Conference": "Conference",
           "Email": "E-mail", "High5": "High 5", "History": "History", "Home": "Home", "Injurys": "Injuries",
           "Leaderboard": "Leaders", "Lines": "Spreads", "Margin": "Margin", "Thisweek": "This Week",
           "Monday": "Monday", "NFLPages": "NFL Pages", "Payouts": "Payouts", "Picks": "Picks",
           "Piksheet": "Pick Sheet", "PoolPages": "Pool Pages", "Power": "Power Rating", "Rankings": "Rankings",
           "Rules": "Rules", "Scores": "Scores", "Season": "Season", "Signup": "Signup", "Standings": "Standings",
           "Stats": "Stats", "Survivor": "Survivor", "Teams": "Teams", "Text": "Text", "Weekly": "Weekly",
           "Winner": "Winner", "Combined": "Combined", "Digit": "Digit", "Panalyst": "Analysts",
           "Statpack": "Stats", "Experts": "Experts", "Poolroom": "Pool Room", "Sportsbox": "Sportsbox",
           "Nflteams": "Team Results", "League": "League", "Points": "PF/PA Stats", "Favund": "Fav/Und",
           "Lowposition": "Low Position"}

# Title banners (300 x 60) with their words and icon.
BANNERS = {"pool_one": ("Our Pool", star_icon), "pool_two": ("Our Pool", football_icon),
           "hptitle": ("NFL Pool", football_icon), "hptitle2": ("NFL", football_icon),
           "winner": ("The Winner!", trophy_icon), "hptrophy": ("Trophy", trophy_icon),
           "mnf_logo": ("Monday Night", football_icon), "mnf02": ("Monday Night", star_icon)}

# Section captions of home page designs 4 and 5.
CAPTIONS = {"ourpool2": "Our Pool Pages", "nflcap2": "NFL Handicapping Pages",
            "ourpool3": "Our Pool Pages", "nflcap3": "NFL Handicapping Pages"}

# Small title pictures (64 x 64): their words.
STICKERS = {"cheers": "Cheers!", "orangern": "Run!", "crunch": "Crunch!", "two-bears": "Bears",
            "fbanner": "Football", "leftrun": "Go!", "rightrun": "Go!", "pigskin": "Porky",
            "bruised": "Dazed", "touchdn": "Touch-\ndown!", "tackle": "Tackle", "ani-td": "TD!",
            "mid-air": "Catch!", "field-l": "Field", "field-r": "Field", "dancer": "Dance!",
            "losersurvivorhand": "Out", "joker": "Joker", "faces": "Fans", "abc": "TV"}

JPG_PICTURES = ["skulls", "black", "sm-skull", "cemetary", "cemetary2", "losersurvivor", "execlogo", "woodlogo",
                "abc-booth", "middle", "cleader", "hawk-ray", "hardrul2", "gradient", "tunnel", "mosaic-01",
                "mosaic-02", "mosaic-03", "mosaic-04", "mosaic-05", "bracketbg", "pageBg2017", "hptitle"]
GIF_PICTURES = ["back", "blue", "cheq", "hpbar", "darkblue", "fire", "light2", "texture2", "domino", "bar2font",
                "margin"]
TREE = {"fopen", "fclosed", "fdoc", "fblank", "lastnode", "mlastnod", "mnode", "node",
        "plasnode", "pnode", "vertline", "spacer"}


def sticker(words):
    c = Canvas(64, 64, (0, 0, 0, 0))
    c.rounded((1, 1, 63, 63), 10, NAVY + (255,), GOLD, 2)
    football(c, 32, 20, 16, 9, -0.4)
    c.text((5, 34, 59, 60), words, 15, WHITE)
    return c.done()


def other_picture(name):
    """The pictures that are neither links, buttons nor page grounds."""
    # The survivor pages set red, black and dark red large titles and red
    # small text straight on these grounds: the ink covers little enough that
    # their mean stays near white.
    if name == "skulls":
        return graveyard()
    if name == "black":
        return black_pattern()
    if name == "sm-skull":
        def skull(c):
            c.ellipse((42, 8, 86, 50), CREAM)
            c.rounded((50, 40, 78, 62), 4, CREAM)
            c.ellipse((49, 24, 61, 36), INK)
            c.ellipse((67, 24, 79, 36), INK)
            c.polygon([(64, 38), (60, 46), (68, 46)], INK)
            for x in (56, 62, 68, 74):
                c.line([(x - 2, 54), (x - 2, 62)], INK, 1.5)
        return picture(128, 128, "Out", (30, 30, 34), CREAM, skull)
    if name in ("cemetary", "cemetary2"):
        def stones(c):
            for x in (22, 64, 106):
                c.rounded((x - 14, 24, x + 14, 72), 10, (150, 154, 160))
                c.line([(x, 32), (x, 56)], (90, 94, 100), 3)
                c.line([(x - 7, 40), (x + 7, 40)], (90, 94, 100), 3)
        return picture(128, 128, "R.I.P.", (34, 40, 52), CREAM, stones)
    if name == "losersurvivor":
        return picture(128, 128, "Eliminated", (60, 20, 26), CREAM,
                       lambda c: c.line([(40, 16), (88, 64)], RED, 8) or c.line([(88, 16), (40, 64)], RED, 8))
    if name in ("execlogo", "woodlogo"):
        ground = NAVY if name == "execlogo" else BROWN
        inner = NAVY_DEEP if name == "execlogo" else (58, 34, 18)

        def crest(c):
            c.ellipse((34, 6, 94, 66), inner, GOLD, 3)
            football(c, 64, 36, 20, 12, -0.5)
        return picture(128, 128, "Office Pool", ground, WHITE, crest)
    if name in ("abc-booth", "middle", "cleader"):
        words = {"abc-booth": "Booth", "middle": "Kickoff", "cleader": "Cheer"}[name]
        return picture(128, 128, words, NAVY, WHITE, lambda c: football(c, 64, 38, 28, 16, -0.4))
    if name == "hawk-ray":
        return gradient(128, 128, (20, 40, 70), (10, 20, 40))
    if name == "hardrul2":
        # On the dark ground of the executive home page it rules.
        c = Canvas(460, 10, (10, 10, 12, 255))
        c.rounded((0, 2, 460, 8), 3, GOLD + (255,))
        return c.done().convert("RGB")
    if name == "gradient":
        return gradient(128, 128, (236, 242, 250), (214, 226, 242))
    if name == "tunnel":
        def rings(c):
            for k in range(6, 0, -1):
                v = 20 + k * 16
                c.ellipse((64 - k * 10, 64 - k * 10, 64 + k * 10, 64 + k * 10), (v // 3, v // 2, v))
        return picture(128, 128, "", NAVY_DEEP, WHITE, rings).convert("RGB")
    if name.startswith("mosaic-"):
        k = int(name[-1])
        code = [1, 8, 11, 18, 26][k - 1]
        main, second = CLUB[CITY[code]]
        img = Image.new("RGB", (128, 128), main)
        img.paste(team_badge(code, 96), (16, 16), team_badge(code, 96))
        return img
    if name == "bracketbg":
        return stone(128, 128, (236, 240, 246), 6, 53, 2)
    if name == "pageBg2017":
        return stone(128, 128, (238, 240, 244), 6, 55, 2)
    if name == "hptitle":
        return banner("NFL Pool", icon=football_icon, clear=False).convert("RGB")
    if name == "back":
        return Image.new("RGB", (64, 64), NAVY)
    if name == "blue":
        return stone(64, 64, (20, 40, 90), 6, 57, 1)
    if name == "cheq":
        img = Image.new("RGB", (64, 64), WHITE)
        d = ImageDraw.Draw(img)
        for i in range(0, 64, 16):
            for j in range(0, 64, 16):
                if (i + j) // 16 % 2 == 0:
                    d.rectangle((i, j, i + 15, j + 15), fill=INK)
        return img
    if name == "hpbar":
        c = Canvas(300, 12, (0, 0, 0, 0))
        c.rounded((0, 2, 300, 10), 4, GOLD + (255,))
        return c.done()
    if name == "fire":
        return gradient(64, 64, (250, 200, 60), (200, 40, 20))
    if name == "light2":
        return gradient(64, 64, (250, 246, 230), (230, 220, 190))
    if name == "texture2":
        return stone(64, 64, (120, 110, 100), 16, 59, 1)
    if name == "domino":
        img = Image.new("RGB", (64, 64), INK)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle((6, 2, 58, 62), radius=6, fill=CREAM)
        d.line((8, 32, 56, 32), fill=INK, width=2)
        for x, y in ((20, 14), (44, 20), (32, 46)):
            d.ellipse((x - 4, y - 4, x + 4, y + 4), fill=INK)
        return img
    if name == "bar2font":
        return gradient(64, 64, NAVY, NAVY_DEEP)
    if name == "margin":
        img = stone(64, 64, (250, 250, 250), 3, 63, 1.5)
        ImageDraw.Draw(img).line((0, 63, 63, 63), fill=(236, 236, 240))
        return img
    raise KeyError(name)


def main():
    if "--small-pictures" in sys.argv:
        small_pictures()
        return
    if "--expert-pictures" in sys.argv:
        expert_pictures()
        return
    pil()
    os.makedirs(OUT, exist_ok=True)
    small_pictures()
    expert_pictures()
    for code in range(1, 35):
        logo(code, 40, "")
        logo(code, 60, "h")
        logo(code, 24, "l")
    for name, make in backgrounds().items():
        save(make(), name)
    for name, (words, icon) in LINK_TILES.items():
        save(link_tile(words, icon), name + ".jpg")
    for name, label in BUTTONS.items():
        save(button(label), name + ".png")
    save(Image.new("RGBA", (120, 40), (0, 0, 0, 0)), "Spacer.png")
    for name, (words, icon) in BANNERS.items():
        save(banner(words, icon=icon), name + ".gif")
    for name, words in CAPTIONS.items():
        wood_style = name.endswith("3")
        save(banner(words, fill=BROWN if wood_style else NAVY, clear=False), name + ".jpg")
    for name, words in STICKERS.items():
        save(sticker(words), name + ".gif")
    for name in JPG_PICTURES:
        save(other_picture(name), name + ".jpg")
    for name in GIF_PICTURES:
        if name + ".gif" not in backgrounds():
            save(other_picture(name), name + ".gif")
    for n in ("club", "diamond", "heart", "spade"):
        save(card(n, False), n + ".jpg")
        save(card(n, True), n + "2.jpg")
    for n in TREE - {"spacer"}:
        save(tree_icon(n), n + ".gif")
    save(Image.new("RGBA", (16, 22), (0, 0, 0, 0)), "spacer.gif")
    for n in ("scroll_body", "scroll_top", "scroll_bottom", "scroll_left", "scroll_right", "scroll_top_left",
              "scroll_top_right", "scroll_bottom_left", "scroll_bottom_right"):
        save(scroll_piece(n), n + ".gif")
    save(emblem("N", NAVY), "nfc.gif")
    save(emblem("A", RED), "afc.gif")


if __name__ == "__main__":
    main()

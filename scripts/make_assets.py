#!/usr/bin/python3
"""Makes the program's web images into assets/ (run by hand; the results are committed).

Team logos carry the team's abbreviation; the other pictures are simple
generated graphics: textures for backgrounds, labelled buttons and banners.
Needs Debian's python3-pil; "--small-pictures" makes only the clubs' 16-pixel
helmets and logos, and "--expert-pictures" only the pool experts' eight
animation frames; neither needs PIL.
"""
import colorsys
import hashlib
import os
import struct
import sys
import zlib

OUT = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("--") else os.path.join(os.path.dirname(__file__), "..", "assets")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

CITY = ["", "ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "DAL", "DEN", "DET", "GB", "TEN",
        "IND", "JAC", "KC", "MIA", "MIN", "NE", "NO", "NYG", "NYJ", "OAK", "PHI", "PIT", "LAC",
        "SF", "SEA", "LAR", "TB", "WAS", "CLE", "HOU", "OVR", "UND"]


def pil():
    global Image, ImageDraw, ImageFont
    from PIL import Image, ImageDraw, ImageFont


def font(size):
    return ImageFont.truetype(FONT, size)


def colour_of(name):
    h = int(hashlib.md5(name.encode()).hexdigest()[:6], 16)
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, 0.55, 0.75)
    return int(r * 255), int(g * 255), int(b * 255)


def centred_text(draw, box, text, size, fill):
    f = font(size)
    l, t, r, b = draw.textbbox((0, 0), text, font=f)
    w, h = r - l, b - t
    x = box[0] + (box[2] - box[0] - w) / 2 - l
    y = box[1] + (box[3] - box[1] - h) / 2 - t
    draw.text((x, y), text, font=f, fill=fill)


def save(img, name):
    path = os.path.join(OUT, name)
    ext = name.rsplit(".", 1)[1].lower()
    if ext == "gif":
        img.convert("P", palette=Image.ADAPTIVE, colors=64).save(path)
    elif ext == "jpg":
        img.convert("RGB").save(path, quality=80)
    else:
        img.save(path)


def logo(code, size, suffix):
    abbr = CITY[code]
    img = Image.new("RGB", (size, size), "white")
    d = ImageDraw.Draw(img)
    c = colour_of(abbr)
    d.ellipse((1, 1, size - 2, size - 2), fill=c, outline=(30, 30, 30), width=2)
    centred_text(d, (0, 0, size, size), abbr, max(8, size // (3 if len(abbr) < 3 else 4)), "white")
    save(img, f"{code}{suffix}.gif")


def texture(name, w, h):
    base = colour_of(name)
    img = Image.new("RGB", (w, h), base)
    d = ImageDraw.Draw(img)
    seed = int(hashlib.md5(name.encode()).hexdigest()[:8], 16)
    darker = tuple(max(0, v - 40) for v in base)
    lighter = tuple(min(255, v + 40) for v in base)
    kind = seed % 4
    if kind == 0:
        for y in range(0, h, 6):
            d.line((0, y, w, y + (seed % 5)), fill=darker, width=2)
    elif kind == 1:
        for x in range(0, w, 16):
            for y in range(0, h, 16):
                if (x // 16 + y // 16) % 2 == 0:
                    d.rectangle((x, y, x + 15, y + 15), fill=lighter)
    elif kind == 2:
        for r in range(4, max(w, h), 10):
            d.ellipse((w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r), outline=darker)
    else:
        for i in range(-h, w, 12):
            d.line((i, 0, i + h, h), fill=lighter, width=3)
    return img


def banner(name, w, h, label):
    img = texture(name, w, h)
    d = ImageDraw.Draw(img)
    centred_text(d, (0, 0, w, h), label, max(9, min(h // 2, int(w / max(1, len(label)) * 1.4))), "white")
    return img


def button(name, label):
    img = Image.new("RGBA", (120, 40), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, 118, 38), radius=10, fill=colour_of(name), outline=(20, 20, 60), width=2)
    centred_text(d, (0, 0, 120, 40), label, 13 if len(label) < 12 else 10, "white")
    return img


JPGS = ["skulls", "black", "sm-skull", "cemetary", "cemetary2", "losersurvivor", "execlogo", "homepge3",
        "ourpool2", "nflcap2", "hardrul2", "homepge4", "woodlogo", "ourpool3", "nflcap3", "abc-booth",
        "middle", "cleader", "hawk-ray", "pool-01", "pool-02", "pool-03", "pool-04", "hptitle", "eve",
        "whale", "flight", "serene", "bubbles", "misty", "dolphin", "shelly", "regen", "nflback", "linen",
        "gradient", "blustone", "wbrick", "stars", "bluemaze", "blueball", "homepge2", "tunnel",
        "mosaic-01", "mosaic-02", "mosaic-03", "mosaic-04", "mosaic-05", "bracketbg", "pageBg2017",
        "club", "diamond", "heart", "spade", "club2", "diamond2", "heart2", "spade2"]
GIFS = ["losersurvivorhand", "dancer", "faces", "back", "joker", "blue", "mnf_logo", "mnf02", "abc",
        "bluegrid", "fopen", "fclosed", "fdoc", "fblank", "lastnode", "mlastnod", "mnode", "node",
        "plasnode", "pnode", "vertline", "spacer", "cheers", "two-bears", "orangern", "crunch", "winner",
        "fbanner", "leftrun", "rightrun", "pigskin", "bruised", "touchdn", "tackle", "hptrophy", "ani-td",
        "cheq", "field-l", "field-r", "hpbar", "hptitle", "hptitle2", "mid-air", "lace", "darkblue",
        "tanstone", "pool_one", "pool_two", "fire", "light2", "texture2", "domino", "bar2font",
        "scroll_body", "scroll_bottom", "scroll_bottom_left", "scroll_bottom_right", "scroll_left",
        "scroll_right", "scroll_top", "scroll_top_left", "scroll_top_right", "margin"]
PNGS = ["printbutton", "Squares", "Bracket", "Conference", "Email", "High5", "History", "Home", "Injurys",
        "Leaderboard", "Lines", "Margin", "Thisweek", "Monday", "NFLPages", "Payouts", "Picks", "Piksheet",
        "PoolPages", "Power", "Rankings", "Rules", "Scores", "Season", "Signup", "Spacer", "Standings",
        "Stats", "Survivor", "Teams", "Text", "Weekly", "Winner", "Combined", "Digit", "Panalyst",
        "Statpack", "Experts", "Poolroom", "Sportsbox", "Nflteams", "League", "Points", "Favund",
        "Lowposition"]

TITLES = {"pool_one": "Our Pool", "pool_two": "Our Pool", "hptitle": "NFL Pool", "hptitle2": "NFL",
          "nflcap2": "NFL", "nflcap3": "NFL", "ourpool2": "Our Pool", "ourpool3": "Our Pool",
          "winner": "Winner", "hptrophy": "Trophy", "mnf_logo": "MNF", "mnf02": "MNF"}
TREE = {"fopen", "fclosed", "fdoc", "fblank", "lastnode", "mlastnod", "mnode", "node", "plasnode",
        "pnode", "vertline", "spacer"}


def tree_icon(name):
    img = Image.new("RGB", (16, 22), "white")
    d = ImageDraw.Draw(img)
    if name.startswith("f") and name != "fblank":
        d.rectangle((2, 6, 14, 16), fill=(230, 200, 80) if name != "fdoc" else (240, 240, 240), outline="black")
    elif name in ("node", "mnode", "pnode", "lastnode", "mlastnod", "plasnode"):
        d.line((8, 0, 8, 22 if "last" not in name and "las" not in name else 11), fill="gray")
        d.line((8, 11, 16, 11), fill="gray")
        if name.startswith(("m", "p")):
            d.rectangle((4, 7, 12, 15), fill="white", outline="black")
            d.line((6, 11, 10, 11), fill="black")
            if name.startswith("p"):
                d.line((8, 9, 8, 13), fill="black")
    elif name == "vertline":
        d.line((8, 0, 8, 22), fill="gray")
    return img


def star(draw, cx, cy, r, fill):
    import math
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.45
        a = math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(a), cy - radius * math.sin(a)))
    draw.polygon(points, fill=fill)


def emblem(letter, colour):
    """A conference emblem, 32 x 32: the conference's letter with stars."""
    img = Image.new("RGB", (32, 32), "white")
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=colour, width=2)
    centred_text(d, (0, 3, 32, 29), letter, 20, colour)
    for cx, cy in ((6, 6), (26, 6), (6, 26), (26, 26)):
        star(d, cx, cy, 3.5, colour)
    return img


def save_png(pixels, size, name):
    """Writes RGBA rows (lists of 4-tuples) as a PNG, without PIL."""
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def paint16(colour_at, name):
    """A 16-pixel picture whose pixel (x, y) is colour_at(x, y), as a PNG."""
    save_png([[colour_at(x, y) for x in range(16)] for y in range(16)], 16, name)


CLEAR = (0, 0, 0, 0)
DARK = (30, 30, 30, 255)


def small_helmet(code):
    """A 16-pixel helmet facing right in the club's colour, with a grey face mask."""
    c = colour_of(CITY[code]) + (255,)

    def at(x, y):
        d = ((x - 7) / 7.0) ** 2 + ((y - 8.5) / 6.5) ** 2
        if 12 <= x <= 15 and y in (9, 12) or x == 14 and 9 <= y <= 12:
            return (150, 150, 150, 255)
        if d <= 1 and y <= 13 and not (x >= 10 and y >= 10):
            return DARK if d > 0.72 else c
        return CLEAR
    paint16(at, f"{code}sh.png")


def small_logo(code):
    """A 16-pixel round badge in the club's colour crossed by a white band."""
    c = colour_of(CITY[code]) + (255,)

    def at(x, y):
        d = ((x - 7.5) / 7.5) ** 2 + ((y - 7.5) / 7.5) ** 2
        if d > 1:
            return CLEAR
        if d > 0.75:
            return DARK
        return (255, 255, 255, 255) if 6 <= y <= 9 else c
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
    import math
    a = (n - 1) * math.pi / 4
    ca, sa = math.cos(a), math.sin(a)
    brown, lace = (139, 69, 19, 255), (255, 255, 255, 255)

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
    save_png([[at(x, y) for x in range(32)] for y in range(32)], 32, f"expert{n}.png")


def expert_pictures():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 9):
        expert_picture(n)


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
    for n in JPGS:
        if n in ("club", "diamond", "heart", "spade", "club2", "diamond2", "heart2", "spade2"):
            img = Image.new("RGB", (80, 110), "white" if n.endswith("2") else (250, 245, 225))
            d = ImageDraw.Draw(img)
            d.rectangle((1, 1, 78, 108), outline="black", width=2)
            red = n.startswith(("diamond", "heart"))
            centred_text(d, (0, 0, 80, 110), n.rstrip("2").title(), 14, (200, 0, 0) if red else "black")
            save(img, n + ".jpg")
        elif n in TITLES:
            save(banner(n, 300, 60, TITLES[n]), n + ".jpg")
        else:
            save(texture(n, 128, 128), n + ".jpg")
    for n in GIFS:
        if n in TREE:
            save(tree_icon(n), n + ".gif")
        elif n in TITLES:
            save(banner(n, 300, 60, TITLES[n]), n + ".gif")
        else:
            save(texture(n, 64, 64), n + ".gif")
    for n in PNGS:
        save(button(n, "Print" if n == "printbutton" else n), n + ".png")
    save(emblem("N", (0, 0, 255)), "nfc.gif")
    save(emblem("A", (255, 0, 0)), "afc.gif")


if __name__ == "__main__":
    main()

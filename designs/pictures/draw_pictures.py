#!/usr/bin/env python3
"""Draws Kivora's pictures: the menu background, the drill-window decoration,
the four icons of the menu's picture show and the program's own icon at the
sizes a desktop's menu asks for.

Standard library only (zlib, struct), no randomness beyond a fixed-seed generator
of its own, so every run writes byte-identical files next to this script:

    python3 draw_pictures.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------
# PNG writing
# ---------------------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, bit_depth, colour_type, rows, extra_chunks=()):
    raw = b"".join(b"\x00" + row for row in rows)
    ihdr = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    out = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr)
    for kind, data in extra_chunks:
        out += _chunk(kind, data)
    out += _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")
    return out


def write_rgb_png(path, width, height, pixels):
    """pixels: list of (r, g, b) byte tuples, row by row."""
    rows = []
    for y in range(height):
        row = bytearray()
        for r, g, b in pixels[y * width:(y + 1) * width]:
            row += bytes((r, g, b))
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(_png(width, height, 8, 2, rows))


def write_rgba_png(path, width, height, pixels):
    """pixels: list of (r, g, b, a) byte tuples, row by row, alpha not premultiplied."""
    rows = []
    for y in range(height):
        row = bytearray()
        for p in pixels[y * width:(y + 1) * width]:
            row += bytes(p)
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(_png(width, height, 8, 6, rows))


def write_indexed_png(path, width, height, indices, palette, bit_depth=8, transparent=None):
    """indices: list of palette indices, row by row. transparent: index given alpha 0."""
    per_byte = 8 // bit_depth
    rows = []
    for y in range(height):
        line = indices[y * width:(y + 1) * width]
        row = bytearray()
        for i in range(0, width, per_byte):
            value = 0
            for j in range(per_byte):
                k = line[i + j] if i + j < width else 0
                value = (value << bit_depth) | k
            row.append(value)
        rows.append(bytes(row))
    chunks = [(b"PLTE", b"".join(bytes(c) for c in palette))]
    if transparent is not None:
        chunks.append((b"tRNS", bytes([255] * transparent + [0])))
    with open(path, "wb") as f:
        f.write(_png(width, height, bit_depth, 3, rows, chunks))


# ---------------------------------------------------------------------------
# Shapes as signed distances (negative inside), measured in pixels
# ---------------------------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)

    def d(x, y):
        px, py = x - cx, y - cy
        px, py = px * ca + py * sa, -px * sa + py * ca
        k0 = math.hypot(px / rx, py / ry)
        k1 = math.hypot(px / (rx * rx), py / (ry * ry))
        if k1 == 0.0:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1
    return d


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def box(cx, cy, half_width, half_height, radius=0.0):
    """Rectangle centred on (cx, cy), its corners rounded by radius."""
    def d(x, y):
        qx = abs(x - cx) - half_width + radius
        qy = abs(y - cy) - half_height + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def capsule(ax, ay, bx, by, width):
    return lambda x, y: _segment_distance(x, y, ax, ay, bx, by) - width / 2.0


def polygon(points):
    pts = list(points)
    edges = list(zip(pts, pts[1:] + pts[:1]))

    def d(x, y):
        best = min(_segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def star_points(cx, cy, outer, inner, spikes=5, turn=-math.pi / 2):
    pts = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / spikes
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded(shape, radius):
    return lambda x, y: shape(x, y) - radius


def ring(shape, width):
    return lambda x, y: abs(shape(x, y)) - width / 2.0


def arc(cx, cy, r, start, end, width):
    """Stroke of a circle between two angles (radians, y downwards), round ends."""
    ax, ay = cx + r * math.cos(start), cy + r * math.sin(start)
    bx, by = cx + r * math.cos(end), cy + r * math.sin(end)

    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < start:
            a += 2 * math.pi
        if a <= end:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2.0
        return min(math.hypot(x - ax, y - ay), math.hypot(x - bx, y - by)) - width / 2.0
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


# ---------------------------------------------------------------------------
# Canvases
# ---------------------------------------------------------------------------

def covered(shape, bbox, width, height):
    """The pixels of a canvas that a shape covers within its bounding box, with
    how much of each it covers (0 to 1), for anti-aliased edges."""
    x0, y0, x1, y1 = bbox
    x0, y0 = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
    x1, y1 = min(width, int(math.ceil(x1)) + 1), min(height, int(math.ceil(y1)) + 1)
    for y in range(y0, y1):
        for x in range(x0, x1):
            cov = 0.5 - shape(x + 0.5, y + 0.5)
            if cov > 0.0:
                yield x, y, min(1.0, cov)


class Canvas:
    """Floating-point RGB canvas; shapes are drawn with anti-aliased edges."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.px = [list(colour) for _ in range(width * height)]

    def fill(self, shape, bbox, colour, alpha=1.0):
        for x, y, cov in covered(shape, bbox, self.width, self.height):
            a = (alpha(x + 0.5, y + 0.5) if callable(alpha) else alpha) * cov
            c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
            p = self.px[y * self.width + x]
            p[0] += (c[0] - p[0]) * a
            p[1] += (c[1] - p[1]) * a
            p[2] += (c[2] - p[2]) * a

    def bytes_pixels(self):
        return [tuple(max(0, min(255, int(round(v)))) for v in p) for p in self.px]


class AlphaCanvas:
    """Floating-point RGBA canvas, clear at first; shapes are laid over what is
    there with anti-aliased edges, so the corners outside a tile stay see-through."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, shape, bbox, colour, alpha=1.0):
        for x, y, cov in covered(shape, bbox, self.width, self.height):
            a = alpha * cov
            p = self.px[y * self.width + x]
            below = p[3] * (1.0 - a)
            out = a + below
            for ch in range(3):
                p[ch] = (colour[ch] * a + p[ch] * below) / out
            p[3] = out

    def bytes_pixels(self):
        out = []
        for r, g, b, a in self.px:
            alpha = max(0, min(255, int(round(a * 255))))
            if alpha == 0:
                out.append((0, 0, 0, 0))
            else:
                out.append(tuple(max(0, min(255, int(round(v)))) for v in (r, g, b)) + (alpha,))
        return out


class IndexCanvas:
    """Hard-edged canvas of palette indices, for the 16-colour icons."""

    def __init__(self, width, height, index):
        self.width, self.height = width, height
        self.px = [index] * (width * height)

    def fill(self, shape, index, bbox=None):
        x0, y0, x1, y1 = bbox or (0, 0, self.width, self.height)
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                if shape(x + 0.5, y + 0.5) < 0.0:
                    self.px[y * self.width + x] = index(x, y) if callable(index) else index

    def outline(self, background, ink):
        """Rings every shape with one pixel of ink, so the icons read on any sky."""
        w, h = self.width, self.height
        old = list(self.px)
        for y in range(h):
            for x in range(w):
                if old[y * w + x] != background:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < w and 0 <= ny < h and old[ny * w + nx] != background:
                        self.px[y * w + x] = ink
                        break


class Lcg:
    """A small fixed generator, so the scattered motifs never move between runs."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def between(self, lo, hi):
        return lo + (hi - lo) * self.next()


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# ---------------------------------------------------------------------------
# Colour reduction for the 256-colour background (median cut)
# ---------------------------------------------------------------------------

def median_cut(pixels, count):
    histogram = {}
    for p in pixels:
        histogram[p] = histogram.get(p, 0) + 1
    boxes = [list(histogram.items())]

    def spread(box):
        spans = []
        for ch in range(3):
            values = [c[ch] for c, _ in box]
            spans.append(max(values) - min(values))
        return spans

    while len(boxes) < count:
        # Split the box whose widest channel, weighted by its pixels, is largest.
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            score = max(spread(box)) * math.sqrt(sum(n for _, n in box))
            if score > best_score:
                best, best_score = i, score
        if best is None:
            break
        box = boxes.pop(best)
        spans = spread(box)
        ch = spans.index(max(spans))
        box.sort(key=lambda item: (item[0][ch], item[0]))
        total = sum(n for _, n in box)
        run, cut = 0, 1
        for j, (_, n) in enumerate(box):
            run += n
            if run * 2 >= total:
                cut = max(1, min(len(box) - 1, j + 1))
                break
        boxes.extend([box[:cut], box[cut:]])

    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(int(round(sum(c[ch] * n for c, n in box) / total)) for ch in range(3)))
    palette.sort(key=lambda c: (sum(c), c))
    lookup = {}
    for colour in histogram:
        lookup[colour] = min(range(len(palette)), key=lambda i: (palette[i][0] - colour[0]) ** 2
                             + (palette[i][1] - colour[1]) ** 2 + (palette[i][2] - colour[2]) ** 2)
    return palette, [lookup[p] for p in pixels]


# ---------------------------------------------------------------------------
# 1. Menu background, 640 x 480, 256 colours
# ---------------------------------------------------------------------------

PINK = (255, 170, 205)
MINT = (150, 225, 190)
LEMON = (255, 225, 110)
LILAC = (190, 170, 255)
PEACH = (255, 190, 150)
SKY = (140, 200, 255)
PASTELS = (PINK, MINT, LEMON, LILAC, PEACH, SKY)


def draw_menu_background():
    w, h = 640, 480
    top, bottom = (226, 241, 255), (255, 251, 238)
    cv = Canvas(w, h, top)
    for y in range(h):
        c = mix(top, bottom, (y / (h - 1)) ** 0.8)
        for x in range(w):
            cv.px[y * w + x] = list(c)

    # A pale sun in the free top-right corner, with soft rays.
    sx, sy = 560, 44
    for i in range(12):
        a = i * math.pi / 6 + math.pi / 12
        cv.fill(capsule(sx + 34 * math.cos(a), sy + 34 * math.sin(a),
                        sx + 46 * math.cos(a), sy + 46 * math.sin(a), 5),
                (sx - 50, sy - 50, sx + 50, sy + 50), (255, 226, 140), 0.45)
    cv.fill(circle(sx, sy, 40), (sx - 42, sy - 42, sx + 42, sy + 42), (255, 246, 205), 0.5)
    cv.fill(circle(sx, sy, 27), (sx - 29, sy - 29, sx + 29, sy + 29), (255, 232, 150), 0.6)

    # A faint rainbow behind the buttons on the right.
    rx, ry = 470, 250
    bands = ((255, 170, 180), (255, 205, 150), (255, 238, 150), (175, 230, 180), (165, 205, 255), (200, 180, 255))
    for i, colour in enumerate(bands):
        r = 215 - 9 * i
        shape = intersect(ring(circle(rx, ry, r), 9.5), lambda x, y: y - ry)
        fade = lambda x, y: 0.18 * min(1.0, (ry - y) / 40.0)  # the feet melt into the clouds
        cv.fill(shape, (rx - r - 6, ry - r - 6, rx + r + 6, ry + 1), colour, fade)

    # Scattered motifs on a jittered grid: stars, dots, rings, plus signs, diamonds.
    rng = Lcg(20240401)
    cell = 64
    for gy in range(0, h, cell):
        for gx in range(0, w, cell):
            for _ in range(2):
                x = gx + rng.between(8, cell - 8)
                y = gy + rng.between(8, cell - 8)
                kind = int(rng.next() * 5)
                colour = PASTELS[int(rng.next() * len(PASTELS))]
                size = rng.between(4.0, 8.0)
                turn = rng.between(0, math.pi)
                if kind == 0:
                    shape = rounded(polygon(star_points(x, y, size, size * 0.45, 5, turn)), 0.6)
                elif kind == 1:
                    shape = circle(x, y, size * 0.55)
                elif kind == 2:
                    shape = ring(circle(x, y, size * 0.7), 1.8)
                elif kind == 3:
                    shape = union(capsule(x - size * 0.8, y, x + size * 0.8, y, 2.4),
                                  capsule(x, y - size * 0.8, x, y + size * 0.8, 2.4))
                else:
                    shape = rounded(polygon([(x, y - size), (x + size * 0.7, y), (x, y + size), (x - size * 0.7, y)]), 0.5)
                cv.fill(shape, (x - size - 2, y - size - 2, x + size + 2, y + size + 2), colour, 0.38)

    # Clouds: unions of circles, drawn once each so overlaps stay even.
    clouds = ((130, 70, 1.0), (395, 150, 0.8), (282, 246, 1.0), (520, 360, 0.9), (90, 330, 0.75))
    for cx, cy, s in clouds:
        parts = [circle(cx - 26 * s, cy + 4 * s, 16 * s), circle(cx, cy - 6 * s, 22 * s),
                 circle(cx + 26 * s, cy + 2 * s, 17 * s), capsule(cx - 30 * s, cy + 10 * s, cx + 30 * s, cy + 10 * s, 18 * s)]
        bbox = (cx - 48 * s, cy - 32 * s, cx + 48 * s, cy + 24 * s)
        cv.fill(union(*parts), bbox, (255, 255, 255), 0.75)

    # Soft hills along the foot of the window.
    def hill(base, amp, period, phase):
        return lambda x, y: base - amp * math.sin(x * 2 * math.pi / period + phase) - y

    cv.fill(hill(432, 12, 360, 0.6), (0, 416, w, h), (216, 241, 206), 0.9)
    cv.fill(hill(454, 9, 250, 2.4), (0, 441, w, h), (200, 235, 192), 0.9)
    rng = Lcg(77)
    for i in range(16):
        x = 20 + i * 40 + rng.between(-8, 8)
        y = 462 + rng.between(0, 12)
        colour = PASTELS[i % len(PASTELS)]
        petals = union(*[circle(x + 3.2 * math.cos(k * 2 * math.pi / 5), y + 3.2 * math.sin(k * 2 * math.pi / 5), 2.4)
                         for k in range(5)])
        cv.fill(petals, (x - 7, y - 7, x + 7, y + 7), colour, 0.7)
        cv.fill(circle(x, y, 1.8), (x - 3, y - 3, x + 3, y + 3), (255, 240, 170), 0.9)

    pixels = cv.bytes_pixels()
    palette, indices = median_cut(pixels, 256)
    write_indexed_png(os.path.join(HERE, "menu_background.png"), w, h, indices, palette)


# ---------------------------------------------------------------------------
# 2. Decoration, 80 x 80, 24-bit: a smiling sun on the drill windows' #FFE0C0
# ---------------------------------------------------------------------------

def draw_decoration():
    w = h = 80
    cv = Canvas(w, h, (255, 224, 192))
    cx, cy = 40, 40
    cv.fill(circle(cx, cy, 37), (0, 0, w, h), (255, 236, 214), 1.0)

    # Rays: twelve rounded spikes, orange and yellow in turn.
    for i in range(12):
        a = i * math.pi / 6 - math.pi / 2
        length = 36 if i % 2 == 0 else 31
        colour = (255, 150, 40) if i % 2 == 0 else (255, 196, 40)
        tip = (cx + length * math.cos(a), cy + length * math.sin(a))
        half = 0.2
        left = (cx + 22 * math.cos(a - half), cy + 22 * math.sin(a - half))
        right = (cx + 22 * math.cos(a + half), cy + 22 * math.sin(a + half))
        cv.fill(rounded(polygon([left, tip, right]), 1.5), (0, 0, w, h), colour)

    # The face: a warm disc, lighter towards the top left.
    def face_colour(x, y):
        t = max(0.0, min(1.0, math.hypot(x - 33, y - 32) / 30))
        return mix((255, 244, 140), (255, 196, 40), t)

    cv.fill(circle(cx, cy, 24), (10, 10, 70, 70), (235, 135, 25))
    cv.fill(circle(cx, cy, 22.3), (10, 10, 70, 70), face_colour)

    brown = (110, 55, 20)
    for ex in (32, 48):
        cv.fill(ellipse(ex, 35, 2.9, 4.0), (ex - 5, 29, ex + 5, 41), brown)
        cv.fill(circle(ex + 0.9, 33.4, 1.1), (ex - 2, 31, ex + 3, 36), (255, 255, 255))
    for ex in (26, 54):
        cv.fill(ellipse(ex, 44, 4.5, 3.0), (ex - 6, 40, ex + 6, 48), (255, 120, 110), 0.55)
    cv.fill(arc(cx, 40, 9.5, math.radians(25), math.radians(155), 2.4), (28, 40, 52, 54), brown)

    write_rgb_png(os.path.join(HERE, "decoration.png"), w, h, cv.bytes_pixels())


# ---------------------------------------------------------------------------
# 3. Icons, 32 x 32, the standard 16 colours, cyan keyed transparent
# ---------------------------------------------------------------------------

VGA = ((0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
       (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
       (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
       (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF))
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)
CLEAR = CYAN


def save_icon(name, ic):
    write_indexed_png(os.path.join(HERE, name), 32, 32, ic.px, VGA, bit_depth=4, transparent=CLEAR)


def draw_star_icon():
    ic = IndexCanvas(32, 32, CLEAR)
    body = rounded(polygon(star_points(16, 17, 14.5, 6.2)), 0.8)
    ic.fill(body, YELLOW)
    ic.fill(capsule(10, 12, 13, 10, 1.6), WHITE)
    ic.fill(circle(13, 17, 1.3), BLACK)
    ic.fill(circle(19, 17, 1.3), BLACK)
    ic.fill(arc(16, 19, 2.6, math.radians(30), math.radians(150), 1.1), BLACK)
    ic.outline(CLEAR, BLACK)
    save_icon("icon1.png", ic)


def draw_rocket_icon():
    ic = IndexCanvas(32, 32, CLEAR)
    # Flame below the tail.
    ic.fill(ellipse(16, 26, 3.6, 5.2), RED)
    ic.fill(ellipse(16, 25, 1.9, 3.4), YELLOW)
    # Fins either side.
    ic.fill(polygon([(10.5, 15), (5, 24), (5, 26), (11, 23)]), RED)
    ic.fill(polygon([(21.5, 15), (27, 24), (27, 26), (21, 23)]), RED)
    # Body: a tall pointed capsule, white with a silver right side.
    body = intersect(ellipse(16, 13, 6.2, 12), lambda x, y: y - 22.5)
    ic.fill(body, WHITE)
    ic.fill(intersect(body, lambda x, y: 19.2 - x), SILVER)
    # Red nose cone.
    ic.fill(intersect(body, lambda x, y: y - 6.5), RED)
    # Porthole.
    ic.fill(circle(16, 12.5, 3.4), NAVY)
    ic.fill(circle(16, 12.5, 2.4), BLUE)
    ic.fill(circle(15.2, 11.7, 0.9), WHITE)
    # Middle fin seen edge-on.
    ic.fill(capsule(16, 19, 16, 22.5, 1.4), RED)
    ic.outline(CLEAR, BLACK)
    save_icon("icon2.png", ic)


def draw_ball_icon():
    ic = IndexCanvas(32, 32, CLEAR)
    cx, cy, r = 16, 16, 13.6
    stripes = (RED, WHITE, BLUE, YELLOW) * 2
    spin = 0.5

    def beach(x, y):
        # Longitude of the point on a ball tilted slightly, as a stripe number.
        sx, sy = (x - cx) / r, (y - cy) / r
        dx, dy = sx * math.cos(spin) + sy * math.sin(spin), -sx * math.sin(spin) + sy * math.cos(spin)
        dz = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
        tilt = 0.55
        ty = dy * math.cos(tilt) - dz * math.sin(tilt)
        tz = dy * math.sin(tilt) + dz * math.cos(tilt)
        a = math.atan2(dx, tz) + math.pi + math.pi / 8
        if math.hypot(dx, tz) < 0.22 and ty < 0:
            return WHITE
        return stripes[int(a / (2 * math.pi) * len(stripes)) % len(stripes)]

    ic.fill(circle(cx, cy, r), beach)
    ic.fill(ellipse(10.5, 9.5, 2.6, 1.5, -0.7), WHITE)
    ic.outline(CLEAR, BLACK)
    save_icon("icon3.png", ic)


def draw_butterfly_icon():
    ic = IndexCanvas(32, 32, CLEAR)
    for side in (-1, 1):
        upper = ellipse(16 + side * 7.4, 10.5, 7.6, 5.0, -side * 0.55)
        lower = ellipse(16 + side * 5.4, 21.5, 5.4, 3.8, side * 0.7)
        for wing in (upper, lower):
            ic.fill(wing, PURPLE)
            ic.fill(rounded(wing, -1.3), MAGENTA)
        ic.fill(ellipse(16 + side * 8.4, 9.2, 2.6, 1.8, -side * 0.55), YELLOW)
        ic.fill(circle(16 + side * 6.2, 22.4, 1.4), WHITE)
        ic.fill(capsule(16 + side * 1.0, 7.5, 16 + side * 4.0, 2.2, 1.1), BLACK)
        ic.fill(circle(16 + side * 4.2, 2.2, 1.2), BLACK)
    ic.fill(capsule(16, 10, 16, 26, 2.4), BLACK)
    ic.fill(circle(16, 8.4, 1.9), BLACK)
    ic.outline(CLEAR, BLACK)
    save_icon("icon4.png", ic)


# ---------------------------------------------------------------------------
# 4. The program's icon, 48, 64, 128 and 256 px square, 32-bit with alpha: a
#    small hundred-cell sheet on a rounded peach tile
# ---------------------------------------------------------------------------

APP_ICON_SIZES = (48, 64, 128, 256)


def draw_app_icon(n):
    """Drawn on a 256-unit square scaled to n pixels, so every size is sharp at
    its own resolution rather than shrunk from the largest."""
    u = n / 256.0
    cv = AlphaCanvas(n, n)
    whole = (0, 0, n, n)
    peach, lilac, magenta, red = (255, 224, 192), (192, 192, 255), (255, 128, 255), (255, 0, 0)
    white = (255, 255, 255)

    # A soft shadow under the tile, then the tile with its magenta rim.
    cv.fill(box(128 * u, 136 * u, 112 * u, 110 * u, 42 * u), whole, (90, 40, 70), 0.22)
    cv.fill(box(128 * u, 128 * u, 112 * u, 112 * u, 40 * u), whole, magenta)
    cv.fill(box(128 * u, 128 * u, 100 * u, 100 * u, 30 * u), whole, peach)

    # Three by three cells: the red corner with its plus sign, the lilac cells
    # the numbers go in along the top and down the side, and white answer boxes.
    cell, gap, first = 50.0, 9.0, 128 - 75 - 9
    for row in range(3):
        for col in range(3):
            cx = (first + col * (cell + gap) + cell / 2) * u
            cy = (first + row * (cell + gap) + cell / 2) * u
            half = cell / 2 * u
            shape = box(cx, cy, half, half, 8 * u)
            bbox = (cx - half, cy - half, cx + half, cy + half)
            if row == 0 and col == 0:
                cv.fill(shape, bbox, red)
                arm = 15 * u
                plus = union(capsule(cx - arm, cy, cx + arm, cy, 11 * u), capsule(cx, cy - arm, cx, cy + arm, 11 * u))
                cv.fill(plus, bbox, white)
            elif row == 0 or col == 0:
                cv.fill(shape, bbox, lilac)
            else:
                cv.fill(shape, bbox, lilac)
                cv.fill(box(cx, cy, half - 5 * u, half - 5 * u, 4 * u), bbox, white)
    # One answer written in red in the last box, a bold tick.
    cx = (first + 2 * (cell + gap) + cell / 2) * u
    cy = (first + 2 * (cell + gap) + cell / 2) * u
    tick = union(capsule(cx - 12 * u, cy + 1 * u, cx - 3 * u, cy + 10 * u, 8 * u),
                 capsule(cx - 3 * u, cy + 10 * u, cx + 13 * u, cy - 11 * u, 8 * u))
    cv.fill(tick, (cx - 25 * u, cy - 25 * u, cx + 25 * u, cy + 25 * u), red)

    write_rgba_png(os.path.join(HERE, "app_icon_%d.png" % n), n, n, cv.bytes_pixels())


def main():
    draw_menu_background()
    draw_decoration()
    draw_star_icon()
    draw_rocket_icon()
    draw_ball_icon()
    draw_butterfly_icon()
    for n in APP_ICON_SIZES:
        draw_app_icon(n)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the program's pictures and embeds them.

The build runs it:  python3 res/pictures/draw_pictures.py --cpp OUT.cpp
and compiles OUT.cpp: each picture's pixels as an array of 0x00RRGGBB words,
the format the program's surfaces draw with, behind picture_data.h, so the
program draws them as they are, with nothing to decode or copy.
With --png-dir DIR it also writes DIR/<id>_<name>.png, to look at them.
Only the standard library is used: shapes are
signed-distance functions sampled once per pixel (edges anti-aliased in
eighths, which keeps the colour count low), and PNGs are written by hand,
with a palette whenever the picture has at most 256 colours.

The device picture ids are read from res/picture_ids.h, so a new id there
gets a picture on the next run.
"""

import argparse
import math
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
PICTURE_IDS_H = os.path.join(RES, "picture_ids.h")

# The wizard's palette.
WHITE = (255, 255, 255)
BLUE = (0, 117, 168)
ORANGE = (255, 142, 0)
MAGENTA = (255, 0, 255)
DARK_BLUE = (0, 70, 105)
BLACK = (0, 0, 0)

# Sizes of the places the pictures are drawn in, in pixels (the wizard's
# dialog units at 2 px across and 15/8 px down).
DEVICE_SIZE = (66, 37)  # device picture in the wizard header
FLAG_SIZE = (18, 12)  # language flag in the header
SYMBOL_SIZE = (64, 64)  # message box symbol
FRAME_SIZE = (634, 291)  # page frame
BACKGROUND_SIZE = (834, 456)  # whole wizard window
WELCOME_SIZE = (551, 273)  # WELCOME start button
CHECKBOX_STRIP_SIZE = (80, 20)
HELP_SIZE = (16, 16)
ICON_SIZE = (32, 32)


# ---------------------------------------------------------------- shapes --
# A shape is a signed distance function (negative inside, in pixels) plus a
# bounding box (x0, y0, x1, y1) outside of which it is certainly empty.

class Shape:
    def __init__(self, sdf, box):
        self.sdf = sdf
        self.box = box

    def __or__(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _box_union(self.box, other.box))

    def __and__(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _box_inter(self.box, other.box))

    def __sub__(self, other):
        a, b = self.sdf, other.sdf
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def outline(self, width):
        """The band of the given width centred on the shape's edge."""
        a, h = self.sdf, width / 2.0
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(a(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def grow(self, d):
        a = self.sdf
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(x, y) - d, (x0 - d, y0 - d, x1 + d, y1 + d))


def _box_union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _box_inter(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return Shape(sdf, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9
    h = width / 2.0

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - h

    return Shape(sdf, (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h))


def polyline(points, width):
    shape = None
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        s = segment(ax, ay, bx, by, width)
        shape = s if shape is None else shape | s
    return shape


def polygon(points):
    n = len(points)

    def sdf(x, y):
        d = min((x - px) ** 2 + (y - py) ** 2 for px, py in points)
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
            d = min(d, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
            if (ay > y) != (by > y) and x < ax + (bx - ax) * (y - ay) / (by - ay):
                inside = not inside
        d = math.sqrt(d)
        return -d if inside else d

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(sdf, (min(xs), min(ys), max(xs), max(ys)))


def half_plane(nx, ny, c):
    """Inside where nx*x + ny*y < c (normal (nx, ny) of unit length)."""
    return Shape(lambda x, y: nx * x + ny * y - c, (-1e9, -1e9, 1e9, 1e9))


def arc_points(cx, cy, rx, ry, a0, a1, steps=16):
    """Points of an elliptic arc; angles in degrees, 0 = right, 90 = down."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def star(cx, cy, r, angle=-90.0):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.382
        a = math.radians(angle + 36 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts)


# ---------------------------------------------------------------- canvas --

class Canvas:
    def __init__(self, w, h, background):
        self.w, self.h = w, h
        self.px = [tuple(float(c) for c in background)] * (w * h)

    def fill(self, shape, colour, smooth=True):
        """Paints shape; colour is an RGB tuple or a function (x, y) -> RGB."""
        x0, y0, x1, y1 = shape.box
        xa, xb = max(0, int(math.floor(x0)) - 1), min(self.w, int(math.ceil(x1)) + 1)
        ya, yb = max(0, int(math.floor(y0)) - 1), min(self.h, int(math.ceil(y1)) + 1)
        sdf, px, w = shape.sdf, self.px, self.w
        flat = not callable(colour)
        for y in range(ya, yb):
            cy = y + 0.5
            for x in range(xa, xb):
                d = sdf(x + 0.5, cy)
                if smooth:
                    if d >= 0.5:
                        continue
                    a = 1.0 if d <= -0.5 else round((0.5 - d) * 8) / 8.0
                    if a <= 0.0:
                        continue
                elif d > 0:
                    continue
                else:
                    a = 1.0
                c = colour if flat else colour(x + 0.5, cy)
                i = y * w + x
                if a >= 1.0:
                    px[i] = c
                else:
                    p = px[i]
                    px[i] = (p[0] + (c[0] - p[0]) * a, p[1] + (c[1] - p[1]) * a, p[2] + (c[2] - p[2]) * a)

    def rows(self):
        out = []
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            out.append([tuple(int(round(v)) for v in p) for p in row])
        return out


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Pen:
    """Maps a drawing's own units to canvas pixels: p -> origin + scale * p."""

    def __init__(self, ox=0.0, oy=0.0, scale=1.0):
        self.ox, self.oy, self.s = ox, oy, scale

    def x(self, v):
        return self.ox + self.s * v

    def y(self, v):
        return self.oy + self.s * v

    def d(self, v):
        return self.s * v

    def pts(self, points):
        return [(self.x(px), self.y(py)) for px, py in points]

    def circle(self, cx, cy, r):
        return circle(self.x(cx), self.y(cy), self.d(r))

    def ellipse(self, cx, cy, rx, ry):
        return ellipse(self.x(cx), self.y(cy), self.d(rx), self.d(ry))

    def rect(self, x0, y0, x1, y1, r=0.0):
        return rect(self.x(x0), self.y(y0), self.x(x1), self.y(y1), self.d(r))

    def segment(self, ax, ay, bx, by, width):
        return segment(self.x(ax), self.y(ay), self.x(bx), self.y(by), self.d(width))

    def polyline(self, points, width):
        return polyline(self.pts(points), self.d(width))

    def polygon(self, points):
        return polygon(self.pts(points))


# ----------------------------------------------------------- lettering --
# Stroke glyphs in a box 1 high, as polylines; width is the advance.

GLYPHS = {
    "V": (0.72, [[(0.0, 0.0), (0.36, 1.0), (0.72, 0.0)]]),
    "A": (0.74, [[(0.0, 1.0), (0.37, 0.0), (0.74, 1.0)], [(0.15, 0.62), (0.59, 0.62)]]),
    "R": (0.64, [[(0.0, 1.0), (0.0, 0.0), (0.36, 0.0)] + arc_points(0.36, 0.25, 0.25, 0.25, -90, 90)[1:]
                 + [(0.0, 0.5)], [(0.30, 0.5), (0.64, 1.0)]]),
    "L": (0.55, [[(0.0, 0.0), (0.0, 1.0), (0.55, 1.0)]]),
    "O": (0.78, [arc_points(0.39, 0.5, 0.39, 0.5, 0, 360, 32)]),
}


def lettering(pen, text, x, y, height, stroke, spacing=0.22):
    """The strokes of text whose top-left is (x, y) in pen units."""
    shape = None
    for ch in text:
        advance, strokes = GLYPHS[ch]
        for stroke_pts in strokes:
            s = pen.polyline([(x + px * height, y + py * height) for px, py in stroke_pts], stroke)
            shape = s if shape is None else shape | s
        x += (advance + spacing) * height
    return shape


def lettering_width(text, height, spacing=0.22):
    return sum(GLYPHS[c][0] + spacing for c in text) * height - spacing * height


def question_mark(pen, cx, top, height, stroke):
    """A '?' centred on cx; returns (hook, dot)."""
    r = height * 0.26
    hook = arc_points(cx, top + r, r, r, 180, 360, 12) + arc_points(cx, top + r, r, r, 0, 60, 4)[1:]
    hook += [(cx, top + height * 0.66)]
    dot_r = stroke * 0.62
    return pen.polyline(hook, stroke), pen.circle(cx, top + height - dot_r, dot_r)


# ----------------------------------------------------------- the devices --
# Each device is drawn in the 66 x 37 box of the header picture; the pen
# places and scales it (the WELCOME picture draws them larger).

ACCENTS = [ORANGE, BLUE, (200, 40, 40), (60, 150, 70), (175, 175, 182), (235, 195, 0)]
BODIES = [(48, 50, 55), (28, 28, 32), (78, 82, 90)]
METAL = (150, 152, 158)
LENS = (38, 68, 110)


def variant(picture_id):
    """Deterministic look of one picture: accent, body colour, shape bits."""
    seed = (picture_id * 2654435761) & 0xFFFFFFFF
    seed ^= seed >> 13
    return {
        "accent": ACCENTS[seed % len(ACCENTS)],
        "body": BODIES[(seed >> 5) % len(BODIES)],
        "bits": seed >> 9,
    }


def draw_headset(c, pen, v):
    body, accent, bits = v["body"], v["accent"], v["bits"]
    boom = bits & 1
    band = pen.ellipse(33, 24, 19, 19).outline(pen.d(3.4)) & half_plane(0, 1, pen.y(21))
    c.fill(band, body)
    c.fill(pen.ellipse(33, 24, 19, 19).outline(pen.d(1.0)) & half_plane(0, 1, pen.y(12)), mix(body, WHITE, 0.35))
    for cx in (14.0, 52.0):
        c.fill(pen.rect(cx - 5.5, 16, cx + 5.5, 34, 4.5), body)
        c.fill(pen.rect(cx - 3.0, 19, cx + 3.0, 31, 2.5), accent)
        c.fill(pen.circle(cx, 25, 1.3), mix(accent, WHITE, 0.5))
    if boom:
        c.fill(pen.polyline(arc_points(28, 25, 14, 9, 170, 100, 10), 1.6), body)
        c.fill(pen.ellipse(27.5, 34, 3.4, 2.2), mix(body, WHITE, 0.2))
    else:
        # A button pod on the left cup.
        c.fill(pen.rect(1.5, 20, 6, 30, 1.8), mix(body, WHITE, 0.15))
        c.fill(pen.circle(3.8, 25, 1.1), accent)


def draw_helmet_unit(c, pen, v):
    body, accent, bits = v["body"], v["accent"], v["bits"]
    dial_r = 7.5 + (bits & 3) * 0.6
    buttons = 1 + (bits >> 2) % 3
    antenna = (bits >> 4) & 1
    if antenna:
        c.fill(pen.segment(17, 9, 12, 1.8, 3.0), mix(body, BLACK, 0.3))
    c.fill(pen.rect(9, 10, 19, 33, 2.5), METAL)  # clamp
    c.fill(pen.rect(13, 5, 57, 31, 8), body)
    c.fill(pen.rect(14, 6, 56, 9, 3) & pen.rect(13, 5, 57, 31, 8).grow(-1), mix(body, WHITE, 0.18))
    c.fill(pen.rect(20, 26.5, 50, 28.5, 1), accent)
    dial = pen.circle(45, 17, dial_r)
    c.fill(dial, mix(body, WHITE, 0.25))
    c.fill(dial.outline(pen.d(1.8)), accent)
    c.fill(pen.circle(45, 17, dial_r * 0.35), mix(body, WHITE, 0.45))
    for i in range(buttons):
        c.fill(pen.rect(19 + i * 5.5, 10, 23 + i * 5.5, 14, 1.5), mix(body, WHITE, 0.35))
    c.fill(pen.circle(21, 21, 1.3), (60, 200, 255) if bits & 64 else (90, 220, 90))


def draw_camera(c, pen, v):
    body, accent, bits = v["body"], v["accent"], v["bits"]
    if bits & 1:
        # Bullet camera, side view: lens at the right.
        c.fill(pen.rect(24, 28, 36, 35, 1.5), METAL)
        c.fill(pen.rect(7, 9, 55, 29, 10), body)
        c.fill(pen.rect(12, 12, 44, 14, 1), mix(body, WHITE, 0.18))
        c.fill(pen.rect(44, 7, 59, 31, 4), mix(body, BLACK, 0.35))
        c.fill(pen.rect(46, 10, 58, 28, 3), accent)
        c.fill(pen.ellipse(58, 19, 3.5, 7.5), LENS)
        c.fill(pen.ellipse(57.5, 16, 1.2, 2.4), (160, 200, 235))
        c.fill(pen.circle(14, 21, 2.2), (210, 35, 35))
    else:
        # Box camera, front view: big lens on the left.
        c.fill(pen.rect(28, 31, 38, 36, 1.5), METAL)
        c.fill(pen.rect(41, 1.5, 50, 6, 1.5), (210, 35, 35))
        c.fill(pen.rect(11, 4, 55, 32, 5), body)
        c.fill(pen.rect(12, 5, 54, 8, 3) & pen.rect(11, 4, 55, 32, 5).grow(-1), mix(body, WHITE, 0.18))
        c.fill(pen.circle(24, 18.5, 11), mix(body, BLACK, 0.4))
        c.fill(pen.circle(24, 18.5, 11).outline(pen.d(1.6)), accent)
        c.fill(pen.circle(24, 18.5, 6.5), LENS)
        c.fill(pen.circle(24, 18.5, 3.0), (20, 35, 60))
        c.fill(pen.circle(21.5, 15.5, 1.7), (160, 200, 235))
        c.fill(pen.rect(39, 11, 51, 19, 1.5), (65, 68, 75))
        c.fill(pen.circle(48.5, 25, 1.4), (210, 35, 35))


def draw_helmet(c, pen, shell, visor, stripe, rim, outline=None):
    """A full-face helmet facing right, in a 200 x 160 box."""
    body = pen.ellipse(100, 82, 95, 78) & half_plane(0, 1, pen.y(146))
    body = body | pen.rect(18, 120, 188, 150, 12)
    if outline is not None:
        c.fill(body.grow(pen.d(3.0)), outline)
    c.fill(body, shell)
    c.fill(pen.ellipse(96, 80, 78, 62).outline(pen.d(9)) & half_plane(1, 0, pen.x(105))
           & half_plane(0, 1, pen.y(78)), stripe)
    opening = pen.ellipse(150, 78, 50, 30) & body.grow(-pen.d(7))
    c.fill(opening, visor)
    c.fill(pen.ellipse(150, 78, 42, 22).outline(pen.d(4)) & half_plane(0, 1, pen.y(70)) & opening,
           mix(visor, WHITE, 0.35))
    c.fill(pen.rect(20, 142, 186, 152, 5), rim)


# A picture id's family; any device id not listed is a helmet intercom unit.
CAMERA_PICTURES = {286, 295, 380, 382, 383, 409, 446, 451}
HEADSET_PICTURES = {177, 178, 179, 180, 181, 192, 193, 195, 199, 200, 211, 215, 216, 219, 222, 223,
                    224, 230, 288, 289, 297, 312, 319, 320, 345, 355, 356, 364, 386, 388, 394, 416, 421}


def device_picture(picture_id):
    c = Canvas(*DEVICE_SIZE, WHITE)
    v = variant(picture_id)
    if picture_id in CAMERA_PICTURES:
        draw_camera(c, Pen(), v)
    elif picture_id in HEADSET_PICTURES:
        draw_headset(c, Pen(), v)
    else:
        draw_helmet_unit(c, Pen(), v)
    return c


def no_device_picture():
    """An unplugged USB cable."""
    c = Canvas(*DEVICE_SIZE, WHITE)
    grey, light = (165, 168, 172), (205, 208, 212)
    c.fill(polyline(arc_points(4, 34, 22, 14, -90, 0, 10)[::-1][:6] + [(22, 18)], 3.2), grey)
    c.fill(rect(20, 11, 38, 25, 3), grey)
    c.fill(rect(38, 13, 52, 23, 0.8), light)
    c.fill(rect(38, 13, 52, 23, 0.8).outline(1.2), grey)
    c.fill(rect(42, 15.5, 45, 17.5), grey)
    c.fill(rect(46, 15.5, 49, 17.5), grey)
    hook, dot = question_mark(Pen(), 59, 5, 14, 2.2)
    c.fill(hook | dot, ORANGE)
    return c


# ------------------------------------------------------------- symbols --

def logo_symbol():
    """The product logo on blue: a helmet over the word mark."""
    c = Canvas(*SYMBOL_SIZE, BLUE)
    draw_helmet(c, Pen(10, 4, 0.22), WHITE, DARK_BLUE, ORANGE, (200, 215, 225), outline=DARK_BLUE)
    width = lettering_width("VARLO", 9)
    c.fill(lettering(Pen(), "VARLO", 32 - width / 2, 46, 9, 1.7), WHITE)
    return c


def warning_symbol():
    c = Canvas(*SYMBOL_SIZE, ORANGE)
    c.fill(polygon([(32, 11), (55, 52), (9, 52)]).grow(3), WHITE)
    c.fill(segment(32, 24, 32, 39, 5.5), (40, 40, 40))
    c.fill(circle(32, 46.5, 3.1), (40, 40, 40))
    return c


def help_button():
    c = Canvas(*HELP_SIZE, WHITE)
    c.fill(circle(8, 8, 7.5), BLUE)
    hook, dot = question_mark(Pen(), 8, 3.2, 9.6, 1.9)
    c.fill(hook | dot, WHITE)
    return c


def app_icon():
    c = Canvas(*ICON_SIZE, WHITE)
    c.fill(rect(0, 0, 32, 32, 6), BLUE)
    draw_helmet(c, Pen(3, 5, 0.13), WHITE, DARK_BLUE, ORANGE, (200, 215, 225))
    return c


def checkbox_strip():
    """Four 20 x 20 radio images on the mask colour: empty, chosen, and both greyed."""
    c = Canvas(*CHECKBOX_STRIP_SIZE, MAGENTA)
    looks = [((255, 255, 255), (90, 90, 95), None),
             ((255, 255, 255), (90, 90, 95), BLACK),
             ((225, 225, 225), (160, 160, 160), None),
             ((225, 225, 225), (160, 160, 160), (150, 150, 150))]
    for i, (face, ring, dot) in enumerate(looks):
        cx = 20 * i + 10
        # The disc is cut out hard and reaches past the ring's softened edge,
        # so no ring pixel blends into the mask colour.
        c.fill(circle(cx, 10, 8.0), face, smooth=False)
        c.fill(circle(cx, 10, 6.7).outline(1.4), ring)
        if dot:
            c.fill(circle(cx, 10, 3.2), dot)
    return c


# --------------------------------------------------------------- flags --

def stripes(c, colours, vertical):
    w, h = c.w, c.h
    n = len(colours)
    for i, col in enumerate(colours):
        if vertical:
            c.fill(rect(w * i / n, 0, w * (i + 1) / n, h), col)
        else:
            c.fill(rect(0, h * i / n, w, h * (i + 1) / n), col)


def flag_uk(c):
    w, h = c.w, c.h
    blue, red = (1, 33, 105), (200, 16, 46)
    c.fill(rect(0, 0, w, h), blue)
    c.fill(segment(0, 0, w, h, 2.6) | segment(0, h, w, 0, 2.6), WHITE)
    c.fill(segment(0, 0, w, h, 1.0) | segment(0, h, w, 0, 1.0), red)
    c.fill(rect(0, h / 2 - 2, w, h / 2 + 2) | rect(w / 2 - 2, 0, w / 2 + 2, h), WHITE)
    c.fill(rect(0, h / 2 - 1.1, w, h / 2 + 1.1) | rect(w / 2 - 1.1, 0, w / 2 + 1.1, h), red)


def flag_japan(c):
    c.fill(circle(c.w / 2, c.h / 2, 3.6), (188, 0, 45))


def flag_korea(c):
    w, h = c.w, c.h
    red, blue = (205, 46, 58), (0, 71, 160)
    cx, cy, r = w / 2, h / 2, 3.2
    # The yin-yang, tilted along the flag's diagonal.
    a = math.atan2(h, w)
    nx, ny = math.sin(a), -math.cos(a)
    disc = circle(cx, cy, r)
    c.fill(disc, blue)
    upper = disc & half_plane(-nx, -ny, -(nx * cx + ny * cy))
    c.fill(upper, red)
    ox, oy = math.cos(a) * r / 2, math.sin(a) * r / 2
    c.fill(circle(cx - ox, cy - oy, r / 2), red)
    c.fill(circle(cx + ox, cy + oy, r / 2), blue)
    # The four trigrams, as bars across the diagonals.
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        dx, dy = math.cos(a) * sx, math.sin(a) * sy
        tx, ty = cx + dx * 5.6, cy + dy * 5.6
        px, py = -dy, dx
        c.fill(segment(tx - px * 1.5, ty - py * 1.5, tx + px * 1.5, ty + py * 1.5, 1.6), (30, 30, 30))


def flag_spain(c):
    w, h = c.w, c.h
    c.fill(rect(0, 0, w, h), (170, 21, 27))
    c.fill(rect(0, h / 4, w, h * 3 / 4), (241, 191, 0))
    c.fill(rect(4, 4.5, 6.6, 7.8, 0.8), (170, 21, 27))


def flag_china(c):
    c.fill(rect(0, 0, c.w, c.h), (238, 28, 37))
    yellow = (255, 222, 0)
    c.fill(star(3.6, 3.4, 2.4), yellow)
    for x, y in ((7.2, 1.3), (8.4, 2.7), (8.4, 4.4), (7.2, 5.7)):
        c.fill(circle(x, y, 0.6), yellow)


def flag_finland(c):
    blue = (0, 47, 108)
    c.fill(rect(0, c.h / 2 - 1.6, c.w, c.h / 2 + 1.6) | rect(5, 0, 8.2, c.h), blue)


def flag_czech(c):
    w, h = c.w, c.h
    c.fill(rect(0, h / 2, w, h), (215, 20, 26))
    c.fill(polygon([(0, 0), (w / 2, h / 2), (0, h)]), (17, 69, 126))


FLAGS = [
    (203, "english", lambda c: flag_uk(c)),
    (204, "french", lambda c: stripes(c, [(0, 85, 164), WHITE, (239, 65, 53)], True)),
    (205, "german", lambda c: stripes(c, [(0, 0, 0), (221, 0, 0), (255, 206, 0)], False)),
    (206, "italian", lambda c: stripes(c, [(0, 146, 70), WHITE, (206, 43, 55)], True)),
    (207, "japanese", lambda c: flag_japan(c)),
    (208, "korean", lambda c: flag_korea(c)),
    (209, "spanish", lambda c: flag_spain(c)),
    (291, "dutch", lambda c: stripes(c, [(174, 28, 40), WHITE, (33, 70, 139)], False)),
    (292, "russian", lambda c: stripes(c, [WHITE, (0, 57, 166), (213, 43, 30)], False)),
    (293, "chinese", lambda c: flag_china(c)),
    (352, "finnish", lambda c: flag_finland(c)),
    (392, "czech", lambda c: flag_czech(c)),
    (393, "polish", lambda c: stripes(c, [WHITE, (220, 20, 60)], False)),
]


def flag_picture(draw):
    c = Canvas(*FLAG_SIZE, WHITE)
    draw(c)
    # A thin darkened edge keeps white flags apart from the white header.
    edge = rect(0, 0, c.w, c.h) - rect(1, 1, c.w - 1, c.h - 1)
    for i, p in enumerate(c.px):
        x, y = i % c.w, i // c.w
        if edge.sdf(x + 0.5, y + 0.5) <= 0:
            c.px[i] = mix(p, (60, 60, 60), 0.35)
    return c


# ------------------------------------------------------- frame and pages --

def page_frame():
    w, h = FRAME_SIZE
    c = Canvas(w, h, WHITE)
    c.fill(rect(0, 0, 1, h) | rect(w - 1, 0, w, h) | rect(0, h - 1, w, h), BLUE)
    c.fill(rect(1, h - 3, w - 1, h - 1), (225, 236, 243))
    return c


def background():
    w, h = BACKGROUND_SIZE
    c = Canvas(w, h, WHITE)
    c.fill(rect(0, 0, w, 4), BLUE)
    c.fill(rect(0, 4, w, 6), ORANGE)
    # Logo: helmet and word mark, clear of the name and version lines.
    draw_helmet(c, Pen(22, 11, 0.15), BLUE, DARK_BLUE, ORANGE, (40, 45, 50))
    c.fill(lettering(Pen(), "VARLO", 60, 13, 20, 3.6), BLUE)
    c.fill(rect(12, 68, w - 6, 69), (200, 214, 224))
    # The page buttons' column.
    c.fill(rect(6, 70, 192, 452, 6), (236, 243, 248))
    c.fill(polyline(arc_points(170, 470, 150, 70, 205, 262, 20), 4.0), ORANGE)
    c.fill(polyline(arc_points(170, 478, 150, 66, 212, 258, 20), 1.6), BLUE)
    c.fill(rect(0, h - 4, w, h), BLUE)
    return c


def welcome():
    w, h = WELCOME_SIZE
    c = Canvas(w, h, WHITE)
    c.fill(ellipse(275, 232, 250, 26), (232, 241, 247))
    c.fill(polyline(arc_points(275, 290, 300, 250, 232, 308, 48), 5.0), ORANGE)
    c.fill(polyline(arc_points(275, 290, 300, 262, 240, 300, 40), 2.0), BLUE)
    draw_headset(c, Pen(8, 122, 2.6), {"accent": ORANGE, "body": BODIES[0], "bits": 1})
    draw_helmet(c, Pen(183, 52, 0.96), BLUE, (32, 44, 62), ORANGE, (40, 42, 48))
    draw_helmet_unit(c, Pen(188, 150, 1.25), {"accent": ORANGE, "body": BODIES[1], "bits": 16 + 8 + 1})
    draw_camera(c, Pen(384, 128, 2.4), {"accent": BLUE, "body": BODIES[0], "bits": 0})
    # Start hint: an arrow in a circle.
    c.fill(circle(522, 246, 17), ORANGE)
    c.fill(polyline([(516, 236), (527, 246), (516, 256)], 4.2), WHITE)
    return c


# ------------------------------------------------------------- writing --

def png_bytes(canvas):
    rows = canvas.rows()
    w, h = canvas.w, canvas.h
    colours = sorted({p for row in rows for p in row})

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    if len(colours) <= 256:
        index = {col: i for i, col in enumerate(colours)}
        raw = b"".join(b"\x00" + bytes(index[p] for p in row) for row in rows)
        header = struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)
        body = chunk(b"PLTE", b"".join(bytes(col) for col in colours))
    else:
        raw = b"".join(_filtered_rgb_rows(rows))
        header = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)
        body = b""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + body
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def _filtered_rgb_rows(rows):
    """Each row with the filter (none, sub, up, average, Paeth) that leaves the smallest sum."""
    prev = None
    for row in rows:
        line = bytes(v for p in row for v in p)
        up = prev or bytes(len(line))
        candidates = []
        for kind in range(5):
            out = bytearray(len(line))
            for i, v in enumerate(line):
                a = line[i - 3] if i >= 3 else 0
                b = up[i]
                cc = up[i - 3] if i >= 3 else 0
                if kind == 0:
                    pred = 0
                elif kind == 1:
                    pred = a
                elif kind == 2:
                    pred = b
                elif kind == 3:
                    pred = (a + b) // 2
                else:
                    pa, pb, pc = abs(b - cc), abs(a - cc), abs(a + b - 2 * cc)
                    pred = a if pa <= pb and pa <= pc else (b if pb <= pc else cc)
                out[i] = (v - pred) & 0xFF
            candidates.append((sum(min(x, 256 - x) for x in out), kind, bytes(out)))
        _, kind, out = min(candidates)
        yield bytes([kind]) + out
        prev = line


def device_picture_ids():
    with open(PICTURE_IDS_H, encoding="utf-8") as f:
        return sorted({int(n) for n in re.findall(r"\bIDB_DEVICE_(\d+)\s*=", f.read())})


def all_pictures():
    pictures = [
        (128, "app_icon", app_icon()),
        (176, "no_device", no_device_picture()),
        (184, "warning", warning_symbol()),
        (186, "logo", logo_symbol()),
        (188, "help_button", help_button()),
        (218, "page_frame", page_frame()),
        (303, "checkbox_strip", checkbox_strip()),
        (504, "welcome", welcome()),
        (505, "background", background()),
    ]
    pictures += [(pid, "flag_" + name, flag_picture(draw)) for pid, name, draw in FLAGS]
    pictures += [(pid, "device", device_picture(pid)) for pid in device_picture_ids()]
    return sorted(pictures, key=lambda p: p[0])


def pixel_words(canvas):
    """The canvas as 0x00RRGGBB words, row by row."""
    return [(r << 16) | (g << 8) | b for row in canvas.rows() for (r, g, b) in row]


def write_cpp(pictures, path):
    lines = [
        "// Generated at build time by res/pictures/draw_pictures.py; do not edit.",
        "#include <cstdint>",
        "",
        '#include "res/pictures/picture_data.h"',
        "",
        "namespace res::pictures {",
        "",
        "namespace {",
        "",
    ]
    for pid, name, canvas in pictures:
        words = pixel_words(canvas)
        lines.append(f"// {pid}_{name}: {canvas.w} x {canvas.h}")
        lines.append(f"alignas(16) const std::uint32_t kPixels{pid}[] = {{")
        for i in range(0, len(words), 16):
            lines.append(",".join(f"{w:#x}" for w in words[i:i + 16]) + ",")
        lines.append("};")
        lines.append("")
    lines.append("const PictureData kPictures[] = {")
    for pid, _, canvas in pictures:
        lines.append(f"    {{{pid}, {canvas.w}, {canvas.h}, kPixels{pid}}},")
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "std::span<const PictureData> Pictures() { return kPictures; }",
        "",
        "}  // namespace res::pictures",
        "",
    ]
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    # Written whole under a temporary name, so an interrupted run leaves no
    # half file for the next build to take as current.
    temporary = path + ".part"
    with open(temporary, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    os.replace(temporary, path)


def write_pngs(pictures, folder):
    os.makedirs(folder, exist_ok=True)
    for pid, name, canvas in pictures:
        with open(os.path.join(folder, f"{pid}_{name}.png"), "wb") as f:
            f.write(png_bytes(canvas))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpp", required=True, help="the C++ source to write")
    parser.add_argument("--png-dir", help="also write each picture as a PNG file here")
    args = parser.parse_args()
    pictures = all_pictures()
    write_cpp(pictures, args.cpp)
    if args.png_dir:
        write_pngs(pictures, args.png_dir)


if __name__ == "__main__":
    main()

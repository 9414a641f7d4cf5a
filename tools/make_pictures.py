#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures as SVG text.

    python3 tools/make_pictures.py                 pictures into data/pictures/
    python3 tools/make_pictures.py --frames DIR    also the countdown frames as SVG
                                                   (DIR/30sec/f00.svg ..., DIR/15sec/...)

Text is never left to the SVG renderer: tools/outlines.json holds the outlines
of every caption (shaped by Qt, Arabic included), made by `assetgen outlines`.
Only the Python standard library is used; the output depends on nothing else,
so running the script again gives the same files.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))

with open(os.path.join(HERE, "outlines.json"), encoding="utf-8") as f:
    OUTLINES = json.load(f)

# A calm classroom palette: paper, teal, warm orange.
PAPER = "#FBF6EA"
PAPER_DEEP = "#F1E7D2"
CARD = "#FFFBF2"
LINE = "#E2D5BA"
TEAL = "#1F7A7A"
TEAL_DARK = "#145454"
TEAL_LIGHT = "#5FB3AE"
TEAL_PALE = "#DCEFEC"
ORANGE = "#E8833A"
ORANGE_DARK = "#B95F1E"
ORANGE_LIGHT = "#F6B57A"
ORANGE_PALE = "#FCE6CD"
INK = "#33403F"
RED = "#D0533F"
GREEN = "#3E9E5C"
GREY = "#B9B3A6"


def n(v):
    """Numbers as short, stable text."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(w, h, body, defs=""):
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'version="1.2" baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h))
    if defs:
        head += "<defs>\n" + defs + "</defs>\n"
    return head + body + "</svg>\n"


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        n(o), c, (' stop-opacity="%s"' % n(a)) if a is not None else "") for o, c, a in
        [(t + (None,)) if len(t) == 2 else t for t in stops])
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>\n'
            % (gid, n(x1), n(y1), n(x2), n(y2), s))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        n(o), c, (' stop-opacity="%s"' % n(a)) if a is not None else "") for o, c, a in
        [(t + (None,)) if len(t) == 2 else t for t in stops])
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>\n' % (gid, n(cx), n(cy), n(r), s)


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>\n' % (
        n(x), n(y), n(w), n(h), (' rx="%s" ry="%s"' % (n(rx), n(rx))) if rx else "", fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>\n' % (n(cx), n(cy), n(r), fill, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>\n' % (d, fill, extra)


def poly(points):
    return "M" + "L".join("%s %s" % (n(x), n(y)) for x, y in points) + "Z"


def star8(cx, cy, r, rot=0.0):
    """Eight-pointed star of two overlapping squares (the khatam)."""
    inner = r * math.cos(math.pi / 4) / math.cos(math.pi / 8)
    pts = []
    for k in range(16):
        a = rot + k * math.pi / 8 - math.pi / 2
        rr = r if k % 2 == 0 else inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def diamond(cx, cy, rx, ry):
    return poly([(cx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)])


def shadow(x, y, w, h, rx, depth=4, colour="#5A4A2A"):
    """A soft shadow from stacked translucent shapes (no filters in SVG Tiny)."""
    out = ""
    for i in range(depth, 0, -1):
        out += rect(x - i * 0.5 + 1, y - i * 0.5 + 2, w + i, h + i, colour, rx + i * 0.5,
                    ' fill-opacity="%s"' % n(0.045))
    return out


def text(key, x, y, w, h, fill, align="center", extra=""):
    """Places a caption's outline inside the box, as large as fits, keeping its proportions."""
    o = OUTLINES[key]
    s = min(w / o["w"], h / o["h"])
    tw, th = o["w"] * s, o["h"] * s
    if align == "center":
        left = x + (w - tw) / 2
    elif align == "right":
        left = x + w - tw
    else:
        left = x
    top = y + (h - th) / 2
    return '<path transform="translate(%s %s) scale(%s)" fill="%s"%s d="%s"/>\n' % (
        n(left - o["x"] * s), n(top - o["y"] * s), "%.5f" % s, fill, extra, o["d"])


def text_width(key, w, h):
    o = OUTLINES[key]
    return o["w"] * min(w / o["w"], h / o["h"])


def text_height(key, cx, cy, height, fill, extra=""):
    """Centres a caption at (cx, cy), scaled so that a digit is `height` tall."""
    o = OUTLINES[key]
    s = height / OUTLINES["n8"]["h"]
    left = cx - o["w"] * s / 2 - o["x"] * s
    top = cy - height / 2 - OUTLINES["n8"]["y"] * s
    return '<path transform="translate(%s %s) scale(%s)" fill="%s"%s d="%s"/>\n' % (
        n(left), n(top), "%.5f" % s, fill, extra, o["d"])


def star_band(x0, x1, y, size, gap, colours, opacity=1.0):
    """A row of small stars joined by diamonds, used as a border ornament."""
    out = ""
    count = int((x1 - x0) // gap)
    start = x0 + ((x1 - x0) - (count - 1) * gap) / 2
    for i in range(count):
        cx = start + i * gap
        out += path(star8(cx, y, size), colours[i % len(colours)], ' fill-opacity="%s"' % n(opacity))
        if i + 1 < count:
            out += path(diamond(cx + gap / 2, y, size * 0.35, size * 0.35), colours[(i + 1) % len(colours)],
                        ' fill-opacity="%s"' % n(opacity * 0.7))
    return out


def lattice(x0, y0, x1, y1, step, r, colour, opacity, hidden=()):
    """A faint field of stars on a staggered grid. Stars wholly under one of
    the opaque `hidden` boxes (x, y, w, h) drawn later are left out: they
    would cost drawing time for nothing. Each star is a path of its own,
    which the renderer fills far faster than one path spanning the field."""
    def covered(x, y):
        return any(bx <= x - r and x + r <= bx + bw and by <= y - r and y + r <= by + bh
                   for bx, by, bw, bh in hidden)
    out = ""
    row = 0
    y = y0
    while y <= y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x <= x1:
            if not covered(x, y):
                out += path(star8(x, y, r), colour, ' fill-opacity="%s"' % n(opacity))
            x += step
        y += step * 0.8
        row += 1
    return out


def rosette(cx, cy, r, outer, inner, centre):
    """Nested stars: the emblem used on several pictures."""
    return (path(star8(cx, cy, r), outer)
            + path(star8(cx, cy, r * 0.82, math.pi / 8), inner)
            + path(star8(cx, cy, r * 0.62), outer)
            + circle(cx, cy, r * 0.36, centre))


def close_mark(x, y, w, h):
    cx, cy, a = x + w / 2, y + h / 2, min(w, h) * 0.22
    return (rect(x + 1, y + 1, w - 2, h - 2, ORANGE, 4, ' stroke="%s" stroke-width="1"' % ORANGE_DARK)
            + '<path d="M%s %sL%s %sM%s %sL%s %s" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" fill="none"/>\n'
            % (n(cx - a), n(cy - a), n(cx + a), n(cy + a), n(cx + a), n(cy - a), n(cx - a), n(cy + a)))


def minimise_mark(x, y, w, h):
    return (rect(x + 1, y + 1, w - 2, h - 2, TEAL, 4, ' stroke="%s" stroke-width="1"' % TEAL_DARK)
            + rect(x + 5, y + h - 7, w - 10, 2.4, "#FFFFFF", 1.2))


# --- window backgrounds -------------------------------------------------------

def background():
    w, h = 933, 703
    defs = linear("paper", [(0, PAPER), (1, PAPER_DEEP)])
    body = rect(0, 0, w, h, "url(#paper)")
    # the opaque boxes drawn over the field below, and the menu panel
    boxes = [(7, 36, 693, 26), (5, 68, 697, 583), (100, 646, 498, 50), (709, 24, 218, 378), (705, 404, 228, 235)]
    body += lattice(12, 40, w, h, 46, 7, TEAL, 0.045, boxes)
    # header band between the title strip and the board
    body += rect(7, 36, 693, 26, CARD, 6, ' stroke="%s" stroke-width="1"' % LINE)
    body += star_band(14, 694, 49, 6, 22, [TEAL, ORANGE], 0.85)
    # tray under the board and the panels
    body += shadow(5, 68, 697, 583, 6)
    body += rect(5, 68, 697, 583, PAPER_DEEP, 6, ' stroke="%s" stroke-width="1"' % LINE)
    # game bar under the board
    body += shadow(100, 646, 498, 50, 10)
    body += rect(100, 646, 498, 50, TEAL_PALE, 10, ' stroke="%s" stroke-width="1"' % TEAL_LIGHT)
    # right-hand column: dial, tokens, counters, message line
    body += shadow(709, 24, 218, 378, 10)
    body += rect(709, 24, 218, 378, CARD, 10, ' stroke="%s" stroke-width="1.2"' % TEAL_LIGHT)
    body += rect(714, 306, 208, 66, "#FFFFFF", 8, ' stroke="%s" stroke-width="1"' % LINE)
    body += star_band(722, 916, 388, 4, 16, [ORANGE, TEAL], 0.8)
    body += rect(0, h - 5, w, 5, TEAL, 0, ' fill-opacity="0.35"')
    return svg(w, h, body, defs)


def title():
    w, h = 1772, 29
    defs = linear("strip", [(0, "#E6F3F0"), (1, "#CBE5E0")])
    body = rect(0, 0, w, h, "url(#strip)")
    body += rect(0, h - 3, w, 2, TEAL, 0)
    body += rect(0, h - 1, w, 1, ORANGE, 0)
    # the name of the program with its emblem, between the language switch and the file caption
    body += rosette(186, 13.5, 9, TEAL, ORANGE_LIGHT, CARD)
    body += text("pairs_kufi", 202, 4, 170, 20, TEAL_DARK, "left")
    body += rosette(202 + text_width("pairs_kufi", 170, 20) + 16, 13.5, 9, TEAL, ORANGE_LIGHT, CARD)
    # a sunken well behind the file caption
    body += rect(527, 4, 317, 21, "#FFFFFF", 5, ' fill-opacity="0.55" stroke="%s" stroke-width="1"' % TEAL_LIGHT)
    body += minimise_mark(879, 8, 18, 20)
    body += close_mark(901, 8, 18, 20)
    body += star_band(940, w - 10, 13.5, 5, 26, [TEAL, ORANGE], 0.4)
    return svg(w, h, body, defs)


def board():
    w, h = 695, 579
    defs = linear("board", [(0, "#FFFDF6"), (1, "#F6EEDC")])
    defs += linear("strip", [(0, TEAL), (1, TEAL_DARK)])
    body = rect(0, 0, w, h, "url(#board)")
    # a quiet rosette watermark in the middle
    body += path(star8(w / 2, h / 2, 170), TEAL, ' fill-opacity="0.035"')
    body += path(star8(w / 2, h / 2, 118, math.pi / 8), ORANGE, ' fill-opacity="0.035"')
    body += lattice(20, 30, w - 10, h - 20, 58, 5, TEAL, 0.05)
    # side strips, narrow enough to stay clear of the tiles
    for x in (0, w - 6):
        body += rect(x, 0, 6, h, "url(#strip)")
        body += rect(x + 2.5, 0, 1, h, ORANGE_LIGHT, 0, ' fill-opacity="0.7"')
    # top strip (8 px, the tiles start just below) and bottom strip
    for y, sh in ((0, 8), (567, 12)):
        body += rect(0, y, w, sh, "url(#strip)")
        cy = y + sh / 2
        count = int(w // 14)
        for i in range(count):
            cx = 7 + i * 14
            body += path(diamond(cx, cy, 3, sh * 0.32), ORANGE_LIGHT if i % 2 else CARD)
    return svg(w, h, body, defs)


def menu():
    w, h = 233, 235
    defs = linear("menu", [(0, CARD), (1, PAPER_DEEP)])
    defs += linear("head", [(0, TEAL), (1, TEAL_DARK)])
    body = rect(0, 0, w, h, "url(#menu)", 0)
    body += rect(1, 1, w - 2, h - 2, "none", 10, ' stroke="%s" stroke-width="1.5"' % TEAL_LIGHT)
    body += rect(6, 6, w - 12, 32, "url(#head)", 8)
    body += star_band(18, w - 18, 22, 5, 20, [ORANGE_LIGHT, CARD], 0.95)
    body += rosette(w / 2, 22, 12, ORANGE, CARD, TEAL)
    # a faint column of stars beside the entries
    for y in range(62, 220, 26):
        body += path(star8(221, y, 3.5), TEAL, ' fill-opacity="0.18"')
    body += star_band(20, w - 20, 229, 3, 14, [TEAL, ORANGE], 0.6)
    return svg(w, h, body, defs)


def about():
    w, h = 204, 132
    defs = radial("glow", [(0, "#FFFFFF"), (1, CARD, 0)])
    body = circle(102, 54, 60, "url(#glow)")
    body += path(star8(102, 52, 48), TEAL)
    body += path(star8(102, 52, 42, math.pi / 8), ORANGE_LIGHT)
    body += path(star8(102, 52, 36), CARD)
    # two word cards, one English and one Arabic, leaning on each other
    body += ('<g transform="rotate(-12 84 52)">' + rect(70, 34, 28, 36, "#FFFFFF", 4, ' stroke="%s" stroke-width="1.5"' % TEAL)
             + text("latin_a", 74, 40, 20, 24, TEAL_DARK) + "</g>\n")
    body += ('<g transform="rotate(12 120 52)">' + rect(106, 34, 28, 36, "#FFFFFF", 4, ' stroke="%s" stroke-width="1.5"' % ORANGE)
             + text("arabic_alef", 110, 38, 20, 28, ORANGE_DARK) + "</g>\n")
    body += text("pairs_kufi", 22, 104, 160, 22, TEAL_DARK)
    return svg(w, h, body, defs)


def cover_tile(x, y, w, h, kind):
    """One cover design; the same drawing serves the cover pictures and the options preview."""
    out = ""
    if kind == 2:
        out += rect(x, y, w, h, "url(#c2bg)", 8)
        out += rect(x + 3, y + 3, w - 6, h - 6, "none", 6, ' stroke="%s" stroke-width="1.5"' % ORANGE_LIGHT)
        out += rect(x + w * 0.13, y + h * 0.16, w * 0.74, h * 0.68, CARD, h * 0.2,
                    ' stroke="%s" stroke-width="1.2"' % ORANGE)
        for cx in (x + w * 0.065, x + w * 0.935):
            out += path(star8(cx, y + h / 2, h * 0.28), ORANGE_LIGHT)
            out += path(star8(cx, y + h / 2, h * 0.15, math.pi / 8), TEAL_DARK)
        out += text("pairs_kufi", x + w * 0.17, y + h * 0.2, w * 0.66, h * 0.6, TEAL_DARK)
    elif kind == 0:
        out += rect(x, y, w, h, "url(#c0bg)", 8)
        step = h / 2
        cols = int(w // step)
        left = x + (w - (cols - 1) * step) / 2
        for r in range(2):
            for c in range(cols):
                cx, cy = left + c * step, y + step / 2 + r * step
                if (r + c) % 2 == 0:
                    out += path(star8(cx, cy, step * 0.38), CARD, ' fill-opacity="0.9"')
                    out += circle(cx, cy, step * 0.12, ORANGE_DARK)
                else:
                    out += path(diamond(cx, cy, step * 0.22, step * 0.22), "#FFFFFF", ' fill-opacity="0.55"')
        out += rect(x + 2.5, y + 2.5, w - 5, h - 5, "none", 6.5, ' stroke="%s" stroke-width="1.5" stroke-opacity="0.8"' % CARD)
    else:
        out += rect(x, y, w, h, "url(#c1bg)", 8)
        # interlaced chevron band
        band = ""
        k = h * 0.5
        mid = x + w / 2
        edge = mid - (h * 0.62 + 8)
        count = int((edge - (x + 12)) // k)
        step = (edge - k / 2 - (x + 12)) / max(1, count - 1)
        for i in range(count):
            cx = x + 12 + i * step
            # chevrons point to the middle from both sides
            for px, tip in ((cx, cx + k / 2), (2 * mid - cx, 2 * mid - cx - k / 2)):
                band += "M%s %sL%s %sL%s %s" % (n(px), n(y + h * 0.22), n(tip), n(y + h / 2), n(px), n(y + h * 0.78))
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.45"/>\n' % (band, TEAL)
        out += rect(x + w / 2 - h * 0.62, y + 4, h * 1.24, h - 8, CARD, (h - 8) / 2, ' stroke="%s" stroke-width="1.2"' % TEAL)
        out += rosette(x + w / 2, y + h / 2, h * 0.34, TEAL, ORANGE_LIGHT, CARD)
        out += rect(x + 2.5, y + 2.5, w - 5, h - 5, "none", 6.5, ' stroke="%s" stroke-width="1.5"' % TEAL)
    return out


COVER_DEFS = (linear("c2bg", [(0, TEAL_LIGHT), (0.5, TEAL), (1, TEAL_DARK)])
              + linear("c0bg", [(0, ORANGE_LIGHT), (1, ORANGE)])
              + linear("c1bg", [(0, "#FFFFFF"), (1, TEAL_PALE)]))

# A tile is 5000 x 960 twips.
TILE_W, TILE_H = 333, 64


def cover(kind):
    return svg(TILE_W, TILE_H, cover_tile(0, 0, TILE_W, TILE_H, kind), COVER_DEFS)


def options():
    w, h = 255, 260
    defs = COVER_DEFS + radial("glow", [(0, "#FFFFFF"), (1, CARD, 0)])
    body = rect(0, 0, w, h, CARD, 12, ' stroke="%s" stroke-width="1.5"' % TEAL_LIGHT)
    body += circle(w / 2, 80, 80, "url(#glow)")
    body += path(star8(w / 2, 78, 66), TEAL, ' fill-opacity="0.9"')
    body += path(star8(w / 2, 78, 58, math.pi / 8), ORANGE_LIGHT)
    body += path(star8(w / 2, 78, 48), CARD)
    body += path(star8(w / 2, 78, 38, math.pi / 8), TEAL_LIGHT, ' fill-opacity="0.8"')
    body += path(star8(w / 2, 78, 26), ORANGE)
    body += circle(w / 2, 78, 10, CARD)
    # the three cover designs, fanned like cards
    tw, th = 150, 29
    for i, kind in enumerate((0, 1, 2)):
        y = 160 + i * 31
        body += shadow(52, y, tw, th, 5, 3)
        body += '<g transform="translate(%s %s) scale(%s)">%s</g>\n' % (
            n(52), n(y), "%.5f" % (tw / TILE_W), cover_tile(0, 0, TILE_W, TILE_H, kind))
    return svg(w, h, body, defs)


def spelling():
    w, h = 933, 380
    defs = linear("amber", [(0, "#FFFFFF"), (0.45, "#FFF6E4"), (1, "#F4B95A")], 0, 0, 1, 0)
    defs += radial("disc", [(0, "#FFFFFF"), (0.8, "#FFFFFF"), (1, "#FFFFFF", 0)])
    body = rect(0, 0, w, h, "url(#amber)")
    body += lattice(300, 12, w, h, 52, 8, ORANGE_DARK, 0.06)
    body += circle(838, 190, 86, "url(#disc)")
    body += circle(838, 190, 62, "#FFFFFF", ' stroke="%s" stroke-width="2" stroke-opacity="0.6"' % ORANGE)
    body += path(star8(838, 190, 44), ORANGE_LIGHT, ' fill-opacity="0.55"')
    body += path(star8(838, 190, 30, math.pi / 8), TEAL_LIGHT, ' fill-opacity="0.45"')
    body += rect(0, 0, w, 6, TEAL, 0, ' fill-opacity="0.6"')
    body += star_band(16, 600, 362, 5, 24, [ORANGE, TEAL], 0.35)
    return svg(w, h, body, defs)


def sentences():
    # the page under the question: 12015 twips wide, the main window's height less its title strip
    w, h = 801, 674
    defs = linear("page", [(0, PAPER), (1, PAPER_DEEP)])
    body = rect(0, 0, w, h, "url(#page)")
    for y in range(300, h - 10, 28):
        body += rect(18, y, w - 36, 1, LINE, 0, ' fill-opacity="0.7"')
    body += lattice(20, 300, w, h, 60, 6, TEAL, 0.04)
    # heading, below the title strip
    body += rosette(46, 74, 20, TEAL, ORANGE_LIGHT, CARD)
    body += text("grammar", 76, 52, 220, 44, TEAL_DARK, "left")
    body += text("grammar_ar", 76 + text_width("grammar", 220, 44) + 16, 54, 120, 40, ORANGE_DARK, "left")
    body += rect(20, 110, 420, 3, ORANGE, 1.5)
    # two small white boxes for the counters, beside a large white frame at the top right
    for x, y in ((495, 50), (499, 172)):
        body += shadow(x, y, 53, 59, 6, 3)
        body += rect(x, y, 53, 59, "#FFFFFF", 6, ' stroke="%s" stroke-width="1.5"' % TEAL_LIGHT)
    body += path(poly([(522, 44), (528, 47), (522, 50), (516, 47)]), GREEN)
    body += path(poly([(526, 166), (532, 169), (526, 172), (520, 169)]), RED)
    body += shadow(566, 40, 218, 192, 10)
    body += rect(566, 40, 218, 192, "#FFFFFF", 10, ' stroke="%s" stroke-width="2"' % TEAL)
    body += rect(572, 46, 206, 180, "none", 7, ' stroke="%s" stroke-width="1" stroke-dasharray="4 3"' % ORANGE_LIGHT)
    return svg(w, h, body, defs)


def browser():
    w, h = 537, 453
    defs = linear("strip", [(0, "#E6F3F0"), (1, "#CBE5E0")])
    defs += linear("page", [(0, CARD), (1, PAPER_DEEP)])
    body = rect(0, 0, w, h, "url(#page)")
    body += lattice(14, 60, w, h, 48, 6, TEAL, 0.04)
    body += rect(0, 0, w, 33, "url(#strip)")
    body += rect(0, 31, w, 2, TEAL, 0)
    body += close_mark(9, 4, 24, 24)
    body += star_band(48, 420, 16.5, 4, 18, [TEAL, ORANGE], 0.45)
    # lies wholly under the save banner (442..526), which hides it when saving
    body += text("open_file", 446, 5, 78, 22, TEAL_DARK, "right")
    # the options area under the buttons, seen when the window is taller
    body += rect(0, 372, w, h - 372, TEAL_PALE, 0, ' fill-opacity="0.7"')
    body += rect(0, 372, w, 1.5, TEAL_LIGHT, 0)
    body += rect(0, 0, w, h, "none", 0, ' stroke="%s" stroke-width="2"' % TEAL)
    return svg(w, h, body, defs)


def browser_save():
    """The save banner that covers the browser's title when it saves."""
    w, h = 84, 31
    defs = linear("strip", [(0, "#FFF1E0"), (1, ORANGE_PALE)])
    body = rect(0, 0, w, h, "url(#strip)", 0)
    body += rect(0, h - 2, w, 2, ORANGE, 0)
    body += text("save_file", 4, 4, w - 8, 22, ORANGE_DARK)
    return svg(w, h, body, defs)


# --- the dial ---------------------------------------------------------------

DIAL_W, DIAL_H = 185, 188
DIAL_CX, DIAL_CY, DIAL_R = 92.5, 95, 82


def dial_base(ticks):
    defs = radial("face", [(0, "#FFFFFF"), (1, "#F7F0E0")])
    defs += linear("rim", [(0, TEAL_LIGHT), (1, TEAL_DARK)])
    body = rect(0, 0, DIAL_W, DIAL_H, CARD)
    body += rect(0.5, 0.5, DIAL_W - 1, DIAL_H - 1, "none", 0, ' stroke="%s" stroke-width="1"' % TEAL_PALE)
    body += circle(DIAL_CX + 1, DIAL_CY + 2.5, DIAL_R + 2, "#5A4A2A", ' fill-opacity="0.12"')
    body += circle(DIAL_CX, DIAL_CY, DIAL_R, "url(#rim)")
    body += circle(DIAL_CX, DIAL_CY, DIAL_R - 7, "url(#face)")
    return defs, body


def dial_ticks(count):
    out = ""
    for i in range(count):
        a = 2 * math.pi * i / count - math.pi / 2
        major = i % 5 == 0
        r1 = DIAL_R - 9
        r0 = r1 - (9 if major else 5)
        out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
            n(DIAL_CX + r0 * math.cos(a)), n(DIAL_CY + r0 * math.sin(a)),
            n(DIAL_CX + r1 * math.cos(a)), n(DIAL_CY + r1 * math.sin(a)),
            TEAL_DARK, "2.2" if major else "1.2")
    return out


def sector(fraction, radius):
    """A pie slice from twelve o'clock, clockwise."""
    if fraction >= 0.9999:
        return None
    a = 2 * math.pi * fraction - math.pi / 2
    x, y = DIAL_CX + radius * math.cos(a), DIAL_CY + radius * math.sin(a)
    large = 1 if fraction > 0.5 else 0
    return "M%s %sL%s %sA%s %s 0 %d 1 %s %sZ" % (
        n(DIAL_CX), n(DIAL_CY), n(DIAL_CX), n(DIAL_CY - radius), n(radius), n(radius), large, n(x), n(y))


def dial_frame(seconds, total):
    """The dial with `seconds` of `total` left."""
    defs, body = dial_base(total)
    fraction = seconds / total
    if fraction > 0.5:
        colour = TEAL_LIGHT
    elif fraction > 0.2:
        colour = ORANGE_LIGHT
    else:
        colour = "#EE8A62"
    r = DIAL_R - 20
    body += circle(DIAL_CX, DIAL_CY, r, TEAL_PALE, ' fill-opacity="0.5"')
    d = sector(fraction, r)
    if d is None:
        body += circle(DIAL_CX, DIAL_CY, r, colour)
    else:
        body += path(d, colour, ' stroke="#FFFFFF" stroke-width="1.5" stroke-linejoin="round"')
    body += dial_ticks(total)
    body += circle(DIAL_CX, DIAL_CY, 36, "#FFFFFF", ' stroke="%s" stroke-width="2"' % TEAL)
    body += text_height("n%d" % seconds, DIAL_CX, DIAL_CY, 34, TEAL_DARK if fraction > 0.2 else RED)
    return svg(DIAL_W, DIAL_H, body, defs)


def dial_stop():
    defs, body = dial_base(12)
    body += dial_ticks(12)
    cx, cy, r = DIAL_CX, DIAL_CY, 38
    body += circle(cx, cy, r, "#FFFFFF", ' stroke="%s" stroke-width="9"' % RED)
    a = r * math.cos(math.pi / 4)
    body += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n' % (
        n(cx - a), n(cy - a), n(cx + a), n(cy + a), RED)
    return svg(DIAL_W, DIAL_H, body, defs)


def dial_tick():
    defs, body = dial_base(12)
    body += circle(DIAL_CX, DIAL_CY, DIAL_R - 20, "#DDF0E2")
    body += dial_ticks(12)
    body += path(star8(DIAL_CX, DIAL_CY, 52), GREEN, ' fill-opacity="0.18"')
    body += ('<path d="M%s %sL%s %sL%s %s" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>\n'
             % (n(DIAL_CX - 30), n(DIAL_CY + 2), n(DIAL_CX - 8), n(DIAL_CY + 24), n(DIAL_CX + 32), n(DIAL_CY - 26), GREEN))
    return svg(DIAL_W, DIAL_H, body, defs)


# --- tokens and icons -------------------------------------------------------

def hourglass(x, y, s, colour):
    """An hourglass inside an s-by-s box."""
    return ('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="round"/>\n'
            % (n(x + s * 0.2), n(y + s * 0.1), n(x + s * 0.8), n(y + s * 0.1), n(x + s * 0.2), n(y + s * 0.9),
               n(x + s * 0.8), n(y + s * 0.9), "#FFFFFF", colour)
            + rect(x + s * 0.12, y, s * 0.76, s * 0.12, colour, s * 0.05)
            + rect(x + s * 0.12, y + s * 0.88, s * 0.76, s * 0.12, colour, s * 0.05)
            + path(poly([(x + s * 0.32, y + s * 0.24), (x + s * 0.68, y + s * 0.24), (x + s * 0.5, y + s * 0.46)]), ORANGE)
            + path(poly([(x + s * 0.5, y + s * 0.66), (x + s * 0.72, y + s * 0.86), (x + s * 0.28, y + s * 0.86)]), ORANGE))


def token(w, second_lit):
    h = 29
    defs = linear("pill", [(0, "#FFF3E3"), (1, ORANGE_PALE)])
    body = rect(1.5, 2.5, w - 2, h - 3, "#5A4A2A", 13, ' fill-opacity="0.12"')
    body += rect(0.75, 0.75, w - 2.5, h - 3, "url(#pill)", 13, ' stroke="%s" stroke-width="1.5"' % ORANGE)
    body += hourglass(7, 5, 17, TEAL_DARK)
    gap = (w - 28) / 2
    for i, lit in enumerate((True, second_lit)):
        cx = 28 + gap * (i + 0.5)
        body += circle(cx, 13.5, 9, TEAL if lit else "#E3DED3", ' stroke="%s" stroke-width="1"' % (TEAL_DARK if lit else GREY))
        body += text_height("n%d" % (i + 1), cx, 13.5, 11, "#FFFFFF" if lit else GREY)
    return svg(w, h, body, defs)


def icon(w, h, body, defs=""):
    return svg(w, h, body, defs)


def icon_open():
    body = path("M2 5.5Q2 4 3.5 4L9 4L11 6L21 6Q22.5 6 22.5 7.5L22.5 19L2 19Z", ORANGE_DARK)
    body += rect(5, 7.5, 15, 9, "#FFFFFF", 1, ' stroke="%s" stroke-width="0.8"' % TEAL_LIGHT)
    body += path("M4.5 10.5L24.5 10.5L22 20L2 20Z", ORANGE, ' stroke="%s" stroke-width="0.8" stroke-linejoin="round"' % ORANGE_DARK)
    return icon(26, 23, body)


def icon_edit():
    body = rect(4, 2, 14, 19, "#FFFFFF", 1.5, ' stroke="%s" stroke-width="1.2"' % TEAL)
    for y in (6.5, 9.5, 12.5, 15.5):
        body += rect(6.5, y, 8, 1.2, TEAL_LIGHT, 0.6)
    body += '<g transform="rotate(45 16 11)">'
    body += rect(13.5, 0, 5, 17, ORANGE, 1, ' stroke="%s" stroke-width="0.8"' % ORANGE_DARK)
    body += path("M13.5 17L18.5 17L16 21.5Z", "#F3D9B6", ' stroke="%s" stroke-width="0.8" stroke-linejoin="round"' % ORANGE_DARK)
    body += path("M15.2 20L16.8 20L16 21.5Z", INK)
    body += "</g>\n"
    return icon(26, 23, body)


def icon_save():
    body = path("M3 3.5Q3 2 4.5 2L18.5 2L23 6.5L23 19.5Q23 21 21.5 21L4.5 21Q3 21 3 19.5Z", TEAL,
                ' stroke="%s" stroke-width="0.8"' % TEAL_DARK)
    body += rect(7, 2.5, 11, 6.5, CARD, 1)
    body += rect(14.5, 3.5, 2.2, 4.5, TEAL_DARK, 0.5)
    body += rect(6, 12, 14, 8, "#FFFFFF", 1)
    body += rect(8, 14.5, 10, 1.1, ORANGE, 0.5)
    body += rect(8, 17, 7, 1.1, ORANGE, 0.5)
    return icon(26, 23, body)


def icon_options():
    cx, cy = 13, 11.5
    pts = []
    for k in range(32):
        a = 2 * math.pi * k / 32
        r = 10 if (k % 4) in (0, 1) else 7.6
        pts.append((cx + r * math.cos(a + math.pi / 32 * 1.5), cy + r * math.sin(a + math.pi / 32 * 1.5)))
    body = path(poly(pts), TEAL, ' stroke="%s" stroke-width="0.8" stroke-linejoin="round"' % TEAL_DARK)
    body += circle(cx, cy, 4.2, ORANGE, ' stroke="#FFFFFF" stroke-width="1.6"')
    return icon(26, 23, body)


def icon_reset():
    cx, cy, r = 13, 11.5, 7.2
    a0, a1 = math.radians(-60), math.radians(215)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    # clockwise from upper right, round the bottom, to upper left
    body = '<path d="M%s %sA%s %s 0 1 1 %s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
        n(x0), n(y0), n(r), n(r), n(x1), n(y1), TEAL)
    tx, ty = -math.sin(a1), math.cos(a1)
    px, py = -ty, tx
    body += path(poly([(x1 + tx * 6.5, y1 + ty * 6.5), (x1 + px * 3.6, y1 + py * 3.6), (x1 - px * 3.6, y1 - py * 3.6)]), ORANGE)
    return icon(26, 23, body)


def icon_stopclock():
    cx, cy = 12.5, 12.5
    body = circle(cx, cy, 10, "#FFFFFF", ' stroke="%s" stroke-width="2.5"' % RED)
    body += '<path d="M12.5 7L12.5 12.5L16 14.5" fill="none" stroke="%s" stroke-width="1.4" stroke-linecap="round" stroke-opacity="0.7"/>\n' % TEAL_DARK
    body += '<line x1="6.2" y1="6.2" x2="18.8" y2="18.8" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % RED
    return icon(25, 25, body)


def icon_back():
    body = rect(3, 4.5, 3, 16, TEAL_DARK, 1.2)
    body += path("M8 12.5L15.5 5.5L15.5 9.8L22 9.8L22 15.2L15.5 15.2L15.5 19.5Z", ORANGE,
                 ' stroke="%s" stroke-width="1" stroke-linejoin="round"' % ORANGE_DARK)
    return icon(25, 25, body)


def round_badge(gradient, light, dark, rim, mark, joins=""):
    """A shaded disc over its shadow with a white mark drawn on it."""
    defs = radial(gradient, [(0, light), (1, dark)], 0.4, 0.35, 0.7)
    body = circle(16.5, 17, 14, "#5A4A2A", ' fill-opacity="0.15"')
    body += circle(16, 16, 14, "url(#%s)" % gradient, ' stroke="%s" stroke-width="1"' % rim)
    body += ('<path d="%s" stroke="#FFFFFF" stroke-width="3.6" '
             'stroke-linecap="round"%s fill="none"/>\n' % (mark, joins))
    return icon(32, 32, body, defs)


def icon_wrong():
    return round_badge("r", "#E8705C", RED, "#A8402F", "M10.5 10.5L21.5 21.5M21.5 10.5L10.5 21.5")


def icon_right():
    return round_badge("g", "#5CBA78", GREEN, "#2E7A46", "M9.5 16.5L14 21L23 11", ' stroke-linejoin="round"')


def program_icon():
    w = h = 256
    defs = linear("bg", [(0, TEAL_LIGHT), (0.55, TEAL), (1, TEAL_DARK)])
    body = rect(8, 8, 240, 240, "url(#bg)", 44)
    body += path(star8(128, 128, 112), "#FFFFFF", ' fill-opacity="0.10"')
    body += path(star8(128, 128, 96, math.pi / 8), "#FFFFFF", ' fill-opacity="0.08"')
    body += rect(18, 18, 220, 220, "none", 36, ' stroke="%s" stroke-width="4" stroke-opacity="0.85"' % ORANGE_LIGHT)
    for i, (angle, cx, frame, key, ink) in enumerate(((-10, 92, TEAL_DARK, "latin_a", TEAL_DARK),
                                                     (10, 164, ORANGE_DARK, "arabic_alef", ORANGE_DARK))):
        body += '<g transform="rotate(%d %d 132)">' % (angle, cx)
        body += rect(cx - 44 + 3, 72 + 5, 88, 120, "#1B2B2A", 12, ' fill-opacity="0.25"')
        body += rect(cx - 44, 72, 88, 120, CARD, 12, ' stroke="%s" stroke-width="4"' % frame)
        body += text(key, cx - 30, 90, 60, 84, ink)
        body += "</g>\n"
    body += path(star8(128, 206, 20), ORANGE, ' stroke="#FFFFFF" stroke-width="3"')
    return svg(w, h, body, defs)


# --- buttons of the spelling, sentence and browser windows --------------------

def icon_undo():
    """A curved arrow going back."""
    body = ('<path d="M9 12L20 12Q27 12 27 19Q27 26 20 26L12 26" fill="none" stroke="%s" stroke-width="3.6" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n' % TEAL)
    body += path(poly([(2.5, 12), (11, 5), (11, 19)]), ORANGE, ' stroke="%s" stroke-width="1" stroke-linejoin="round"' % ORANGE_DARK)
    return icon(32, 32, body)


def icon_help():
    defs = radial("b", [(0, "#6FA8DC"), (1, "#2F6FAE")], 0.4, 0.35, 0.7)
    body = circle(16.5, 17, 14, "#5A4A2A", ' fill-opacity="0.15"')
    body += circle(16, 16, 14, "url(#b)", ' stroke="#24568A" stroke-width="1"')
    body += ('<path d="M11.5 12.5Q11.5 7.5 16 7.5Q20.5 7.5 20.5 11.5Q20.5 14 18 15.3Q16 16.3 16 18.5L16 19.5" '
             'fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>\n')
    body += circle(16, 24.2, 2, "#FFFFFF")
    return icon(32, 32, body, defs)


def icon_power():
    cx, cy, r = 16, 17, 10
    a0, a1 = math.radians(-60), math.radians(240)
    body = circle(16, 16, 15, "#FBE3DE")
    body += '<path d="M%s %sA%s %s 0 1 1 %s %s" fill="none" stroke="%s" stroke-width="3.6" stroke-linecap="round"/>\n' % (
        n(cx + r * math.cos(a0)), n(cy + r * math.sin(a0)), n(r), n(r),
        n(cx + r * math.cos(a1)), n(cy + r * math.sin(a1)), RED)
    body += '<line x1="16" y1="4.5" x2="16" y2="15" stroke="%s" stroke-width="3.6" stroke-linecap="round"/>\n' % RED
    return icon(32, 32, body)


def icon_refresh():
    cx, cy, r = 12, 12, 7.5
    body = ""
    for start in (200, 20):
        a0, a1 = math.radians(start), math.radians(start + 140)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        body += '<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>\n' % (
            n(x0), n(y0), n(r), n(r), n(x1), n(y1), TEAL)
        tx, ty = -math.sin(a1), math.cos(a1)
        px, py = -ty, tx
        body += path(poly([(x1 + tx * 5, y1 + ty * 5), (x1 + px * 3.2, y1 + py * 3.2), (x1 - px * 3.2, y1 - py * 3.2)]), ORANGE)
    return icon(24, 24, body)


def icon_newfolder():
    body = path("M1.5 6Q1.5 4.5 3 4.5L8 4.5L10 6.5L18.5 6.5Q20 6.5 20 8L20 19.5L1.5 19.5Z", ORANGE_DARK)
    body += path("M3.5 9.5L21.5 9.5L19.5 20.5L1.5 20.5Z", ORANGE, ' stroke="%s" stroke-width="0.8" stroke-linejoin="round"' % ORANGE_DARK)
    body += circle(18, 6.5, 5.5, "#FFFFFF", ' stroke="%s" stroke-width="1"' % RED)
    body += rect(15, 5.6, 6, 1.8, RED, 0.6) + rect(17.1, 3.5, 1.8, 6, RED, 0.6)
    return icon(24, 24, body)


def sentences_title():
    """Title strip of the sentence window: its name at the right, the close box at the left."""
    w, h = 856, 30
    defs = linear("strip", [(0, "#E6F3F0"), (1, "#CBE5E0")])
    body = rect(0, 0, w, h, "url(#strip)")
    body += rect(0, h - 3, w, 2, TEAL, 0) + rect(0, h - 1, w, 1, ORANGE, 0)
    body += close_mark(7, 4, 18, 23)
    body += star_band(40, 760, 14, 4, 20, [TEAL, ORANGE], 0.4)
    body += text("grammar_ar", 770, 3, 76, 22, TEAL_DARK, "right")
    return svg(w, h, body, defs)


PICTURES = {
    "background.svg": background,
    "title.svg": title,
    "board.svg": board,
    "menu.svg": menu,
    "about.svg": about,
    "options.svg": options,
    "cover0.svg": lambda: cover(0),
    "cover1.svg": lambda: cover(1),
    "cover2.svg": lambda: cover(2),
    "dial_stop.svg": dial_stop,
    "dial_tick.svg": dial_tick,
    "token1.svg": lambda: token(70, True),
    "token2.svg": lambda: token(67, False),
    "icon_open.svg": icon_open,
    "icon_edit.svg": icon_edit,
    "icon_save.svg": icon_save,
    "icon_options.svg": icon_options,
    "icon_reset.svg": icon_reset,
    "icon_stopclock.svg": icon_stopclock,
    "icon_back.svg": icon_back,
    "icon_wrong.svg": icon_wrong,
    "icon_right.svg": icon_right,
    "spelling.svg": spelling,
    "sentences.svg": sentences,
    "browser.svg": browser,
    "browser_save.svg": browser_save,
    "icon.svg": program_icon,
    "icon_undo.svg": icon_undo,
    "icon_help.svg": icon_help,
    "icon_power.svg": icon_power,
    "icon_refresh.svg": icon_refresh,
    "icon_newfolder.svg": icon_newfolder,
    "sentences_title.svg": sentences_title,
}

# Frame k of a clip is on the dial while k + 1 seconds are left; the clip's
# last frame (the full dial) is loaded but never reached by the countdown.
CLIPS = (("30sec", 30), ("15sec", 15))


def write(path_, content):
    with open(path_, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main():
    args = sys.argv[1:]
    out = os.path.join(ROOT, "data", "pictures")
    os.makedirs(out, exist_ok=True)
    for name, make in PICTURES.items():
        write(os.path.join(out, name), make())
    print("%d pictures in %s" % (len(PICTURES), out))
    if len(args) == 2 and args[0] == "--frames":
        for folder, total in CLIPS:
            target = os.path.join(args[1], folder)
            os.makedirs(target, exist_ok=True)
            for k in range(total):
                write(os.path.join(target, "f%02d.svg" % k), dial_frame(k + 1, total))
        print("frames in %s" % args[1])


if __name__ == "__main__":
    main()

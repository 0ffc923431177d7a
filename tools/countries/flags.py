"""The flag of every country id: its real or historical flag or banner where one is known (drawn with
the simple shapes the game's rasteriser knows), otherwise a plain design of its own in its map colour."""
import math

from colour import hex_to_rgb, rgb_to_lab
from shapes import (anchor, ankh, bird, boar, border, canton, cedar, chi_rho, crescent, cross, disc, dragon,
                    eagle, emblem, flag, fleur, hammer_sickle, horse, keys, labrys, line, lion, maple_leaf,
                    mirror, moor_head, poly, rect, ring, rings, rune, saltire, shield, star, stripes, sun, tanit,
                    triskele, trident, union_jack)

W, K = "#FFFFFF", "#000000"
GOLD = "#F2C230"


def nordic(field, colour, width, x, inner=None, inner_width=None):
    layers = [cross(width, colour, x=x)]
    if inner:
        layers.append(cross(inner_width, inner, x=x))
    return flag(field, *layers)


def diagonal_bands(colours, slope=1.0):
    """Bands running from the upper hoist to the lower fly, in order from the top fly corner."""
    out = []
    n = len(colours)
    lo, hi = -slope, 1.0
    for k, c in enumerate(colours):
        a = lo + (hi - lo) * k / n
        b = lo + (hi - lo) * (k + 1) / n
        out.append(poly([(-1, -slope + a), (2, 2 * slope + a), (2, 2 * slope + b), (-1, -slope + b)], c))
    return out


def stars_in_canton(rows):
    """rows: list of (y, [x, ...]) in canton fractions."""
    out = []
    for y, xs in rows:
        for x in xs:
            out.append(star(x, y, 0.057, W))
    return out


def us_canton():
    rows = []
    for j in range(9):
        y = (1 + j) / 10
        xs = [(1 + 2 * k) / 12 for k in range(6)] if j % 2 == 0 else [(2 + 2 * k) / 12 for k in range(5)]
        rows.append((y, xs))
    return [rect(0, 0, 1, 1, "#3C3B6E")] + stars_in_canton(rows)


def thirteen(red, white=W):
    return stripes(*([red, white] * 6 + [red]))


def brazil_band():
    """The white band across Brazil's globe: the part of an arc that falls inside the disc."""
    cx, cy, r = 0.5, 0.5, 0.25  # the globe, in flag fractions of the height (x scaled by 2/3 below)
    ox, oy, ro, ri = 0.38, 0.98, 0.56, 0.52
    outer, inner = [], []
    for k in range(0, 181):
        a = math.radians(200 + k * 140 / 180)
        po = (ox + ro * math.cos(a), oy + ro * math.sin(a))
        pi = (ox + ri * math.cos(a), oy + ri * math.sin(a))
        if math.hypot(po[0] - cx * 1.5, po[1] - cy) < r * 0.985 and math.hypot(pi[0] - cx * 1.5, pi[1] - cy) < r * 0.985:
            outer.append(po)
            inner.append(pi)
    pts = outer + list(reversed(inner))
    return poly([(x / 1.5, y) for x, y in pts], W)


def burgundy_cross(colour):
    out = [line((0.16, 0.08), (0.84, 0.92), 0.08, colour), line((0.84, 0.08), (0.16, 0.92), 0.08, colour)]
    for t in (0.25, 0.42, 0.58, 0.75):
        for (ax, ay, bx, by) in ((0.16, 0.08, 0.84, 0.92), (0.84, 0.08, 0.16, 0.92)):
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            out.append(disc(x + 0.02, y - 0.035, 0.035, colour))
    return out


def wreath(colour, r=0.42, width=0.07):
    return [ring(0.5, 0.5, r, width, colour)]


def small_cross(colour, w=0.16):
    return [rect(0.5 - w / 2, 0.15, 0.5 + w / 2, 0.85, colour), rect(0.15, 0.5 - w / 2, 0.85, 0.5 + w / 2, colour)]


def lozenges(colour):
    out = []
    dx, dy = 1 / 7, 1 / 5
    for j in range(-1, 7):
        for i in range(-1, 9):
            cx = i * dx + (dx / 2 if j % 2 else 0)
            cy = j * dy / 1.0
            out.append(poly([(cx, cy - dy / 2), (cx + dx / 2, cy), (cx, cy + dy / 2), (cx - dx / 2, cy)], colour))
    return out


def ermine(colour):
    out = []
    for j, y in enumerate((0.2, 0.5, 0.8)):
        for x in ((0.2, 0.5, 0.8) if j != 1 else (0.35, 0.65)):
            out.append(emblem(x, y, 0.22, [poly([(0.5, 0.3), (0.75, 0.95), (0.5, 0.8), (0.25, 0.95)], colour),
                                            disc(0.5, 0.15, 0.1, colour), disc(0.3, 0.3, 0.09, colour),
                                            disc(0.7, 0.3, 0.09, colour)]))
    return out


def pentagram_lines(colour, r=0.3, w=0.035):
    pts = [(0.5 + r * math.sin(math.radians(72 * k)) / 1.5, 0.5 - r * math.cos(math.radians(72 * k))) for k in range(5)]
    return [line(pts[k], pts[(k + 2) % 5], w, colour) for k in range(5)]


def hexagram_outline(colour):
    out = []
    for flip in (1, -1):
        outer = [(0.5 + 0.45 * math.sin(math.radians(a)), 0.5 - flip * 0.45 * math.cos(math.radians(a))) for a in (0, 120, 240)]
        inner = [(0.5 + 0.33 * math.sin(math.radians(a)), 0.5 - flip * 0.33 * math.cos(math.radians(a))) for a in (0, 120, 240)]
        out.append(rings([outer, inner], colour))
    return out


def rays(colour, n=8, width=0.12):
    """Rays from the centre to the edges of a 3:2 flag, widening outward."""
    out = []
    for k in range(n):
        a = math.radians(360 * k / n)
        d = (math.sin(a) / 1.5, -math.cos(a))
        p = (-d[1] / 1.5, d[0] * 1.5)
        far = 1.6
        out.append(poly([(0.5, 0.5), (0.5 + far * d[0] + width * p[0], 0.5 + far * d[1] + width * p[1]),
                         (0.5 + far * d[0] - width * p[0], 0.5 + far * d[1] - width * p[1])], colour))
    return out


def bear(colour):
    return [poly([(0.08, 0.5), (0.14, 0.4), (0.24, 0.38), (0.34, 0.3), (0.6, 0.28), (0.78, 0.34), (0.9, 0.46),
                  (0.92, 0.72), (0.84, 0.72), (0.8, 0.58), (0.7, 0.6), (0.72, 0.74), (0.64, 0.74), (0.6, 0.6),
                  (0.4, 0.6), (0.38, 0.74), (0.3, 0.74), (0.3, 0.58), (0.2, 0.52), (0.12, 0.56)], colour)]


def owl(colour, eyes):
    return [poly(mirror([(0.5, 0.14), (0.62, 0.2), (0.7, 0.1), (0.72, 0.34), (0.76, 0.6), (0.66, 0.86),
                         (0.58, 0.92), (0.5, 0.9)]), colour),
            disc(0.41, 0.34, 0.09, eyes), disc(0.59, 0.34, 0.09, eyes), disc(0.41, 0.34, 0.04, colour),
            disc(0.59, 0.34, 0.04, colour)]


def crowned_shield(field, cross_colour, crown):
    return [shield(crown, 0.22, 0.26, 0.78, 0.94), shield(field, 0.26, 0.3, 0.74, 0.9),
            rect(0.46, 0.3, 0.54, 0.86, cross_colour), rect(0.26, 0.48, 0.74, 0.56, cross_colour),
            poly([(0.26, 0.24), (0.3, 0.08), (0.4, 0.18), (0.5, 0.04), (0.6, 0.18), (0.7, 0.08), (0.74, 0.24)], crown)]


HISTORICAL = {
    0: flag(W, cross(0.2, "#CE1124")),
    1: flag(K, stripes("#000000", "#DD0000", "#FFCE00")),
    2: flag(W, stripes("#ED2939", "#FFFFFF", "#ED2939")),
    3: flag(W, stripes("#AE1C28", "#FFFFFF", "#21468B")),
    4: flag(W, stripes("#000000", "#FDDA24", "#EF3340", dir="v")),
    5: flag("#DA291C", emblem(0.5, 0.5, 1.0, [rect(0.40625, 0.1875, 0.59375, 0.8125, W),
                                                rect(0.1875, 0.40625, 0.8125, 0.59375, W)])),
    6: flag(W, stripes("#EF3340", "#FFFFFF", "#00A3E0")),
    7: flag(W, stripes("#002395", "#FFFFFF", "#ED2939", dir="v")),
    8: flag(W, stripes("#AA151B", "#F1BF00", "#AA151B", weights=[1, 2, 1])),
    9: flag(W, stripes("#009246", "#FFFFFF", "#CE2B37", dir="v")),
    10: flag(W, stripes("#046A38", "#DA291C", dir="v", weights=[2, 3]),
             emblem(0.4, 0.5, 0.5, [ring(0.5, 0.5, 0.46, 0.1, "#FFE900"), shield(W, 0.3, 0.24, 0.7, 0.78),
                                    shield("#DA291C", 0.35, 0.29, 0.65, 0.73), shield(W, 0.39, 0.33, 0.61, 0.69),
                                    disc(0.5, 0.42, 0.05, "#002D72"), disc(0.43, 0.5, 0.05, "#002D72"),
                                    disc(0.57, 0.5, 0.05, "#002D72"), disc(0.5, 0.58, 0.05, "#002D72")])),
    11: flag(W, stripes("#FFFFFF", "#0039A6", "#D52B1E")),
    12: flag(W, stripes("#0057B7", "#FFD700")),
    13: flag(W, stripes("#C8313E", "#4AA657", weights=[2, 1]), rect(0, 0, 0.12, 1, W),
             [poly([(0.06, y - 0.05), (0.1, y), (0.06, y + 0.05), (0.02, y)], "#C8313E") for y in (0.1, 0.3, 0.5, 0.7, 0.9)]),
    14: flag(W, stripes("#FFFFFF", "#DC143C")),
    15: flag(W, stripes("#FFFFFF", "#D7141A"), poly([(0, 0), (0.5, 0.5), (0, 1)], "#11457E")),
    16: flag(W, stripes("#FFFFFF", "#0B4EA2", "#EE1C25"),
             emblem(0.34, 0.5, 0.62, [shield(W, 0.16, 0.1, 0.84, 0.94), shield("#EE1C25", 0.2, 0.14, 0.8, 0.9),
                                      line((0.5, 0.2), (0.5, 0.72), 0.08, W), line((0.32, 0.36), (0.68, 0.36), 0.07, W),
                                      line((0.36, 0.5), (0.64, 0.5), 0.07, W),
                                      disc(0.5, 0.88, 0.14, "#0B4EA2"), disc(0.32, 0.9, 0.12, "#0B4EA2"),
                                      disc(0.68, 0.9, 0.12, "#0B4EA2")])),
    17: flag("#E30A17", crescent(0.3333, 0.5, 0.25, W), star(0.5, 0.5, 0.125, W, angle=-90)),
    18: nordic("#006AA7", "#FECC00", 0.2, 0.375),
    19: nordic("#C8102E", W, 0.143, 0.378),
    20: nordic("#BA0C2F", W, 0.25, 0.364, "#00205B", 0.125),
    21: nordic("#02529C", W, 0.25, 0.36, "#DC1E35", 0.125),
    22: nordic(W, "#002F6C", 0.273, 0.361),
    23: flag(W, stripes("#0072CE", "#000000", "#FFFFFF")),
    24: flag(W, stripes("#CD2A3E", "#FFFFFF", "#436F4D")),
    25: flag(W, stripes("#FDB913", "#006A44", "#C1272D")),
    26: flag(W, stripes("#9E3039", "#FFFFFF", "#9E3039", weights=[2, 1, 2])),
    27: flag(W, stripes("#169B62", "#FFFFFF", "#FF883E", dir="v")),
    28: flag(W, stripes(*(["#0D5EAF", "#FFFFFF"] * 4 + ["#0D5EAF"])),
             canton([cross(0.2, W)], x1=0.37, y1=5 / 9, color="#0D5EAF")),
    29: flag(W, stripes("#002B7F", "#FCD116", "#CE1126", dir="v")),
    30: flag(W, stripes("#FF0000", "#FFFFFF", "#171796"),
             emblem(0.5, 0.5, 0.5, [rect(0.2 + 0.12 * i, 0.14 + 0.14 * j, 0.32 + 0.12 * i, 0.28 + 0.14 * j,
                                         "#FF0000" if (i + j) % 2 == 0 else W) for i in range(5) for j in range(5)],
                    )),
    31: flag(W, stripes("#C6363C", "#0C4076", "#FFFFFF")),
    32: flag("#E41E20", emblem(0.5, 0.5, 0.8, eagle(K, heads=2))),
    33: flag(W, stripes("#FFFFFF", "#005DA4", "#ED1C24"),
             emblem(0.28, 0.36, 0.42, [shield("#ED1C24", 0.18, 0.1, 0.82, 0.92), shield("#005DA4", 0.23, 0.15, 0.77, 0.86),
                                       poly([(0.28, 0.66), (0.4, 0.46), (0.46, 0.54), (0.52, 0.36), (0.6, 0.5),
                                             (0.72, 0.66)], W),
                                       star(0.38, 0.26, 0.06, "#FFDD00", points=6), star(0.5, 0.22, 0.06, "#FFDD00", points=6),
                                       star(0.62, 0.26, 0.06, "#FFDD00", points=6)])),
    34: flag("#002395", poly([(0.28, 0), (0.74, 0), (0.74, 1)], "#FECB00"),
             [star(0.2 + 0.058 * k, 0.06 + 0.113 * k, 0.045, W) for k in range(9)]),
    35: flag("#C40308", border(0.05, "#D4AF3A"), emblem(0.5, 0.5, 0.72, eagle("#D4AF3A", heads=2))),
    36: flag("#CE2028", rays("#F9D616", 8, 0.14), disc(0.5, 0.5, 0.2, "#CE2028"), disc(0.5, 0.5, 0.165, "#F9D616")),
    37: flag(W, stripes("#003DA5", "#FFD200", "#CC092F", dir="v"), emblem(0.5, 0.5, 0.5, eagle("#A66B2E"))),
    38: flag(W, stripes("#FFFFFF", "#00966E", "#D62612")),
    39: flag(W, cross(0.2, "#FF0000"),
             [emblem(x, y, 0.26, small_cross("#FF0000", 0.24)) for x in (0.2, 0.8) for y in (0.22, 0.78)]),
    40: flag(W, stripes("#0092BC", "#E4002B", "#00AF66"), crescent(0.47, 0.5, 0.15, W, cut=0.82, offset=0.22),
             star(0.55, 0.5, 0.065, W, points=8, inner=0.5)),
    41: flag(W, stripes("#D90012", "#0033A0", "#F2A800")),
    42: flag("#006C35", line((0.28, 0.7), (0.74, 0.7), 0.035, W), line((0.28, 0.7), (0.3, 0.63), 0.03, W),
             [line((x, 0.3), (x, 0.5), 0.03, W) for x in (0.3, 0.38, 0.47, 0.56, 0.64, 0.72)],
             line((0.28, 0.5), (0.74, 0.5), 0.035, W), [disc(x, 0.4, 0.018, W) for x in (0.34, 0.51, 0.68)]),
    43: flag(W, stripes("#239F40", "#FFFFFF", "#DA0000"),
             emblem(0.5, 0.5, 0.3, [crescent(0.5, 0.55, 0.42, "#DA0000", cut=0.86, offset=0.22, angle=180),
                                    crescent(0.5, 0.55, 0.42, "#DA0000", cut=0.86, offset=0.22, angle=0),
                                    line((0.5, 0.1), (0.5, 0.95), 0.1, "#DA0000")])),
    44: flag(W, stripes("#CE1126", "#FFFFFF", "#000000"),
             [line((0.32, 0.58), (0.68, 0.58), 0.04, "#007A3D")] +
             [line((x, 0.42), (x, 0.58), 0.035, "#007A3D") for x in (0.36, 0.46, 0.58, 0.66)]),
    45: flag(W, stripes("#CE1126", "#FFFFFF", "#000000"), star(0.34, 0.5, 0.11, "#007A3D"), star(0.66, 0.5, 0.11, "#007A3D")),
    46: flag(W, rect(0, 0.1, 1, 0.25, "#0038B8"), rect(0, 0.75, 1, 0.9, "#0038B8"),
             emblem(0.5, 0.5, 0.48, hexagram_outline("#0038B8"))),
    47: flag(W, stripes("#ED1C24", "#FFFFFF", "#ED1C24", weights=[1, 2, 1]), emblem(0.5, 0.5, 0.46, cedar("#00A650"))),
    48: flag(W, stripes("#007A3D", "#FFFFFF", "#CE1126"), poly([(0, 0), (0.25, 0.3333), (0.25, 0.6667), (0, 1)], K)),
    49: flag(W, poly([(0.24, 0.52), (0.32, 0.44), (0.46, 0.42), (0.56, 0.36), (0.7, 0.3), (0.8, 0.26), (0.66, 0.38),
                      (0.62, 0.5), (0.52, 0.56), (0.42, 0.6), (0.32, 0.6)], "#D57800"),
             line((0.34, 0.74), (0.48, 0.68), 0.03, "#4E5B31"), line((0.66, 0.74), (0.52, 0.68), 0.03, "#4E5B31"),
             [disc(x, y, 0.025, "#4E5B31") for x, y in ((0.37, 0.7), (0.42, 0.74), (0.63, 0.7), (0.58, 0.74))]),
    50: flag(W, stripes("#000000", "#FFFFFF", "#007A3D"), poly([(0, 0), (0.5, 0.5), (0, 1)], "#CE1126"),
             star(0.17, 0.5, 0.08, W, points=7, inner=0.5)),
    51: flag(W, stripes("#CE1126", "#FFFFFF", "#000000"), emblem(0.5, 0.5, 0.32, eagle("#C09300"))),
    52: flag(W, stripes("#E70013", "#000000", "#239E46", weights=[1, 2, 1]), crescent(0.48, 0.5, 0.15, W),
             star(0.55, 0.5, 0.055, W, angle=-90)),
    53: flag("#E70013", disc(0.5, 0.5, 0.25, W), crescent(0.51, 0.5, 0.19, "#E70013", cut=0.82, offset=0.26),
             star(0.535, 0.5, 0.1, "#E70013", angle=-90)),
    54: flag(W, stripes("#006233", "#FFFFFF", dir="v"), crescent(0.49, 0.5, 0.25, "#D21034"),
             star(0.56, 0.5, 0.11, "#D21034", angle=-72)),
    55: flag("#C1272D", pentagram_lines("#006233")),
    56: flag("#005EB8", saltire(0.2, W)),
    57: flag(W, stripes("#FFFFFF", "#00B140"), emblem(0.5, 0.5, 0.9, dragon("#D30731"))),
    58: flag("#A4161A", emblem(0.5, 0.46, 0.82, wreath(GOLD, 0.46, 0.05) + eagle(GOLD)),
             rect(0, 0.9, 1, 1, GOLD), [poly([(x, 0.9), (x + 0.05, 0.96), (x + 0.1, 0.9)], "#A4161A") for x in (0.05, 0.25, 0.45, 0.65, 0.85)]),
    59: flag("#5E2A7E", border(0.04, GOLD), emblem(0.5, 0.5, 0.8, chi_rho(GOLD))),
    60: flag(W, lozenges("#0098D4")),
    61: flag(W, stripes("#FFFFFF", "#00A651")),
    62: nordic("#1E4B9E", "#D7141A", 0.2, 0.375),
    63: flag(W, stripes("#E2001A", "#FFFFFF"),
             emblem(0.5, 0.5, 0.72, [shield("#0A63B4", 0.2, 0.1, 0.8, 0.94),
                                     emblem(0.5, 0.5, 0.78, lion(W))])),
    64: flag(K, stripes("#000000", "#FFCC00")),
    65: flag(W, stripes("#DA121A", "#FFFFFF"),
             emblem(0.5, 0.5, 0.66, [shield(W, 0.2, 0.1, 0.8, 0.94), emblem(0.5, 0.5, 0.78, eagle("#DA121A"))])),
    66: flag(W, stripes("#0E3F95", "#FFDD00", "#D40000")),
    70: flag(W, stripes(*(["#000000", "#FFFFFF"] * 4 + ["#000000"])),
             canton(ermine(K), x1=0.4, y1=5 / 9, color=W)),
    80: flag(W, emblem(0.5, 0.5, 0.82, moor_head(K, W))),
    81: flag(W, stripes(*(["#FCDD09", "#DA121A"] * 4 + ["#FCDD09"]))),
    82: flag(W, stripes(*(["#FCDD09", "#DA121A"] * 4 + ["#FCDD09"]), dir="v")),
    83: flag("#D72324", emblem(0.5, 0.5, 0.92, [
        ring(0.5, 0.5, 0.44, 0.05, GOLD), line((0.5, 0.08), (0.5, 0.92), 0.05, GOLD),
        line((0.08, 0.5), (0.92, 0.5), 0.05, GOLD), line((0.2, 0.2), (0.8, 0.8), 0.05, GOLD),
        line((0.8, 0.2), (0.2, 0.8), 0.05, GOLD), disc(0.5, 0.5, 0.08, "#0E7F3E")])),
    84: flag("#C8102E", emblem(0.5, 0.5, 0.85, horse(W))),
    90: flag("#F1ECDD", rect(0, 0, 1, 0.08, "#B22222"), rect(0, 0.92, 1, 1, "#B22222"),
             emblem(0.5, 0.5, 0.8, bird(K))),
    91: flag("#B7182B", disc(0.48, 0.32, 0.1, GOLD), emblem(0.5, 0.52, 0.85, lion(GOLD)),
             [poly([(0.88, y), (1.0, y + 0.08), (0.88, y + 0.16)], "#B7182B") for y in (0.02, 0.34, 0.66)]),
    92: flag(W, emblem(0.5, 0.5, 0.8, [disc(0.5, 0.5, 0.08, "#00913F")] +
                       [disc(0.5 + 0.3 * math.cos(math.radians(a)), 0.5 + 0.3 * math.sin(math.radians(a)), 0.07, "#00913F")
                        for a in range(0, 360, 45)] +
                       [ring(0.5 + 0.16 * math.cos(math.radians(a)), 0.5 + 0.16 * math.sin(math.radians(a)), 0.12, 0.035, "#00913F")
                        for a in (45, 135, 225, 315)])),
    93: flag("#D7141A", cross(0.2, W), rect(0, 0, 1, 0.08, "#0057A8"),
             [rect(x, 0.08, x + 0.06, 0.17, "#0057A8") for x in (0.2, 0.47, 0.74)]),
    94: flag("#F2C100", emblem(0.5, 0.5, 0.9, [disc(0.5, 0.18, 0.11, "#1F4FA0"), disc(0.34, 0.4, 0.1, "#C8102E"),
                                              disc(0.66, 0.4, 0.1, "#C8102E"), disc(0.28, 0.64, 0.1, "#C8102E"),
                                              disc(0.72, 0.64, 0.1, "#C8102E"), disc(0.5, 0.84, 0.1, "#C8102E")])),
    95: flag(W, emblem(0.5, 0.5, 0.66, [shield("#C8102E", 0.18, 0.08, 0.82, 0.94), shield("#1F3E8C", 0.23, 0.13, 0.77, 0.88)] +
                       [emblem(x, y, 0.22, fleur(GOLD)) for x, y in ((0.38, 0.3), (0.62, 0.3), (0.5, 0.58))])),
    96: flag("#FCDD09", poly([(0, 0), (1, 0), (0, 1)], "#E4002B"),
             emblem(0.5, 0.5, 0.7, [line((0.5, 0.5), (0.5, 0.1), 0.09, "#F0C08A"), line((0.5, 0.1), (0.66, 0.04), 0.08, "#F0C08A"),
                                    line((0.5, 0.5), (0.15, 0.72), 0.09, "#F0C08A"), line((0.15, 0.72), (0.12, 0.9), 0.08, "#F0C08A"),
                                    line((0.5, 0.5), (0.85, 0.72), 0.09, "#F0C08A"), line((0.85, 0.72), (0.98, 0.6), 0.08, "#F0C08A"),
                                    disc(0.5, 0.5, 0.16, "#F0C08A"), disc(0.5, 0.5, 0.1, "#7A3B10")])),
    97: flag(W, cross(0.14, "#C8102E"),
             [emblem(x, y, 0.36, moor_head(K, W)) for x in (0.22, 0.78) for y in (0.24, 0.76)]),
    105: flag("#8B1E3F", border(0.05, GOLD), poly([(0.5, 0.14), (0.74, 0.5), (0.5, 0.86), (0.26, 0.5)], GOLD),
              poly([(0.5, 0.24), (0.67, 0.5), (0.5, 0.76), (0.33, 0.5)], "#6A1B6E"),
              star(0.5, 0.5, 0.18, GOLD, points=4, inner=0.3), [disc(x, y, 0.05, GOLD) for x, y in
                                                                  ((0.2, 0.22), (0.8, 0.22), (0.2, 0.78), (0.8, 0.78))]),
    108: flag("#A0182A", star(0.5, 0.5, 0.3, GOLD, points=8, inner=0.45), disc(0.5, 0.5, 0.09, "#A0182A"),
              disc(0.5, 0.5, 0.06, GOLD)),
    114: flag("#7C2E2E", crescent(0.5, 0.6, 0.22, GOLD, cut=0.85, offset=0.35, angle=-90), disc(0.5, 0.33, 0.1, GOLD)),
    125: flag(W, stripes("#1F9B3A", "#2A6EBB", "#D52B1E")),
    126: flag(W, stripes("#007D3C", "#FFFFFF", "#D1001F", "#FFFFFF", "#007D3C", weights=[9, 1, 4, 1, 2]),
              rect(0, 0, 0.14, 1, W), [poly([(0.07, y - 0.06), (0.11, y), (0.07, y + 0.06), (0.03, y)], "#E0A526")
                                       for y in (0.15, 0.38, 0.62, 0.85)]),
    128: flag("#5B2A86", emblem(0.5, 0.5, 0.8, tanit(GOLD))),
    129: flag(W, stripes("#00A0DC", "#00A651", "#E30613"),
              emblem(0.5, 0.5, 0.42, [disc(0.5, 0.5, 0.48, W), star(0.5, 0.4, 0.24, "#F9B80D", points=12, inner=0.6),
                                      poly([(0.1, 0.8), (0.38, 0.5), (0.5, 0.62), (0.66, 0.44), (0.9, 0.8)], "#6D6E71")])),
    130: flag("#7A1F3D", star(0.5, 0.5, 0.36, GOLD, points=16, inner=0.42), disc(0.5, 0.5, 0.1, GOLD)),
    135: flag("#26619C", emblem(0.5, 0.5, 0.8, ankh(GOLD))),
    136: flag("#A51D2D", emblem(0.5, 0.5, 0.5, small_cross(W, 0.2)), disc(0.2, 0.22, 0.08, GOLD),
              crescent(0.8, 0.22, 0.09, GOLD, angle=180)),
    137: flag("#6E2C6E", star(0.5, 0.34, 0.16, GOLD, points=8, inner=0.45),
              crescent(0.5, 0.66, 0.2, GOLD, cut=0.85, offset=0.32, angle=-90)),
    138: flag("#A4161A", line((0.5, 0.12), (0.3, 0.88), 0.12, "#E0B04A"), line((0.5, 0.12), (0.7, 0.88), 0.12, "#E0B04A")),
    140: flag("#5B7DA6", emblem(0.5, 0.5, 0.8, owl("#E8E2C8", "#5B7DA6"))),
    146: flag(W, cross(0.2, "#4A90D9")),
    154: flag(W, stripes("#D4213D", "#FFFFFF")),
    157: flag("#DD0000", disc(0.5, 0.5, 0.32, W),
              emblem(0.5, 0.5, 0.56, [rect(0.32, 0.06, 0.68, 0.94, W), rect(0.06, 0.32, 0.94, 0.68, W),
                                      rect(0.4, 0.12, 0.6, 0.88, K), rect(0.12, 0.4, 0.88, 0.6, K)])),
    158: flag("#CC0000", emblem(0.19, 0.3, 0.3, hammer_sickle("#FFD700")), star(0.19, 0.11, 0.045, "#FFD700")),
    159: flag(W, stripes("#003893", "#FFFFFF", "#DE0000"), star(0.5, 0.5, 0.3, "#FFD700"), star(0.5, 0.5, 0.26, "#DE0000")),
    160: flag(W, stripes("#000000", "#FFFFFF", "#009736"), poly([(0, 0), (0.4, 0.5), (0, 1)], "#EE2A35")),
    161: flag(W, stripes("#000000", "#FFFFFF", "#DD0000")),
    162: flag(W, stripes("#000000", "#FFDE00", "#FFFFFF")),
    163: flag(W, canton([stripes("#C8102E", "#FFFFFF", "#C8102E")], x1=0.5, y1=1),
              canton([stripes("#C8102E", "#FFFFFF", "#3A7D44")], x0=0.5, x1=1, y1=1)),
    164: flag(W, rect(0, 0, 1, 0.08, K), rect(0, 0.92, 1, 1, K), emblem(0.5, 0.5, 0.7, eagle(K))),
    165: flag(W, stripes("#FFE000", "#FFFFFF", dir="v"), emblem(0.75, 0.5, 0.66, keys("#C99A00", "#7A7A7A"))),
    166: flag("#2E7D32", rect(0, 0, 0.2, 1, W), crescent(0.6, 0.5, 0.2, W, angle=0), star(0.68, 0.5, 0.07, W)),
    167: flag(W, stripes("#C8102E", "#2E7D32", "#C8102E"), crescent(0.48, 0.5, 0.13, W), star(0.54, 0.5, 0.05, W)),
    169: flag("#00AFCA", emblem(0.17, 0.22, 0.32, trident(GOLD))),
    170: flag("#D40000", emblem(0.5, 0.5, 0.9, [line((0.5 + 0.45 * math.cos(math.radians(a)), 0.5 + 0.45 * math.sin(math.radians(a))),
                                                   (0.5 - 0.45 * math.cos(math.radians(a)), 0.5 - 0.45 * math.sin(math.radians(a))),
                                                   0.05, GOLD) for a in (0, 45, 90, 135)] +
                                              [disc(0.5 + 0.45 * math.cos(math.radians(a)), 0.5 + 0.45 * math.sin(math.radians(a)), 0.05, GOLD)
                                               for a in range(0, 360, 45)] +
                                              [ring(0.5, 0.5, 0.14, 0.05, GOLD), disc(0.5, 0.5, 0.09, W)])),
    171: flag(W, diagonal_bands(["#0E5EAB", W] * 3 + ["#0E5EAB"], 1.0),
              [emblem(x, y, 0.13, [disc(0.36, 0.44, 0.3, "#D8232A"), disc(0.64, 0.44, 0.3, "#D8232A"),
                                   poly([(0.1, 0.52), (0.9, 0.52), (0.5, 0.98)], "#D8232A")])
               for x, y in ((0.15, 0.14), (0.42, 0.14), (0.12, 0.58), (0.4, 0.44), (0.68, 0.3), (0.62, 0.74), (0.9, 0.6))]),
    172: flag("#1F4E9B", emblem(0.5, 0.42, 0.42, small_cross(GOLD, 0.18)),
              crescent(0.5, 0.74, 0.12, GOLD, angle=-90, offset=0.3), star(0.2, 0.2, 0.07, GOLD), star(0.8, 0.2, 0.07, GOLD)),
    173: flag("#C8102E", emblem(0.28, 0.5, 0.7, eagle(W)), emblem(0.72, 0.5, 0.7, horse(W))),
    174: flag(W, stripes("#FFD500", "#FFFFFF"), emblem(0.5, 0.5, 0.6, [shield("#C8102E", 0.18, 0.08, 0.82, 0.94),
                                                                       emblem(0.5, 0.48, 0.74, horse(W))])),
    175: flag(W, stripes("#FFFFFF", "#C8102E"), emblem(0.5, 0.5, 0.6, [shield("#C8102E", 0.18, 0.08, 0.82, 0.94),
                                                                       shield(W, 0.22, 0.12, 0.78, 0.9),
                                                                       emblem(0.5, 0.48, 0.7, horse("#C8102E"))])),
    176: flag(W, cross(0.2, "#C8102E"), emblem(0.5, 0.5, 0.5, crowned_shield(W, "#C8102E", GOLD))),
    181: flag("#F4F1E8", line((0.5, 0.42), (0.5, 0.9), 0.06, "#B0141E"), line((0.38, 0.46), (0.62, 0.46), 0.05, "#B0141E"),
              emblem(0.5, 0.22, 0.3, small_cross("#B0141E", 0.22))),
    182: flag(K, stripes("#000000", "#DD0000", "#FFCE00"),
              emblem(0.5, 0.5, 0.62, [shield("#FFCE00", 0.2, 0.1, 0.8, 0.94), emblem(0.5, 0.48, 0.7, eagle(K))])),
    183: flag(K, stripes("#000000", "#DD0000", "#FFCE00"),
              emblem(0.5, 0.5, 0.56, [ring(0.5, 0.5, 0.46, 0.08, GOLD), line((0.3, 0.72), (0.62, 0.34), 0.07, GOLD),
                                      line((0.28, 0.38), (0.42, 0.3), 0.12, GOLD),
                                      line((0.5, 0.22), (0.34, 0.72), 0.05, GOLD), line((0.5, 0.22), (0.7, 0.72), 0.05, GOLD),
                                      ring(0.5, 0.24, 0.05, 0.03, GOLD)])),
    184: flag(W, thirteen("#B22234"), canton(us_canton(), x1=0.4, y1=7 / 13)),
    185: flag(W, stripes("#D80621", "#FFFFFF", "#D80621", dir="v", weights=[1, 2, 1]),
              emblem(0.5, 0.52, 0.74, maple_leaf("#D80621"))),
    186: flag(W, stripes("#006847", "#FFFFFF", "#CE1126", dir="v"),
              emblem(0.5, 0.5, 0.44, eagle("#8B5A2B") + [rect(0.3, 0.9, 0.7, 0.97, "#3B7A2A")])),
    187: flag(W, stripes(*(["#002A8F", "#FFFFFF"] * 2 + ["#002A8F"])), poly([(0, 0), (0.45, 0.5), (0, 1)], "#CF142B"),
              star(0.15, 0.5, 0.13, W)),
    188: flag("#009C3B", poly([(0.085, 0.5), (0.5, 0.08), (0.915, 0.5), (0.5, 0.92)], "#FFDF00"),
              disc(0.5, 0.5, 0.25, "#002776"), brazil_band(),
              [disc(x, y, 0.012, W) for x, y in ((0.45, 0.6), (0.5, 0.66), (0.55, 0.62), (0.52, 0.7), (0.42, 0.66), (0.58, 0.44))]),
    189: flag(W, stripes("#74ACDF", "#FFFFFF", "#74ACDF"), star(0.5, 0.5, 0.13, "#F6B40E", points=32, inner=0.6),
              disc(0.5, 0.5, 0.06, "#F6B40E")),
    190: flag(W, stripes("#FFFFFF", "#D52B1E"), canton([star(0.5, 0.5, 0.26, W)], x1=1 / 3, y1=0.5, color="#0039A6")),
    191: flag(W, stripes("#FCD116", "#003893", "#CE1126", weights=[2, 1, 1])),
    192: flag(W, stripes("#FFCC00", "#00247D", "#CF142B"),
              [star(0.5 + 0.16 * math.cos(math.radians(a)), 0.64 + 0.24 * math.sin(math.radians(a)), 0.035, W)
               for a in (195, 215, 235, 255, 285, 305, 325, 345)]),
    193: flag(W, stripes("#FFDD00", "#034EA2", "#ED1C24", weights=[2, 1, 1]),
              emblem(0.5, 0.5, 0.4, [disc(0.5, 0.55, 0.3, "#7FB2E5"), ring(0.5, 0.55, 0.3, 0.06, GOLD),
                                     emblem(0.5, 0.2, 0.5, bird("#6B4A2B"))])),
    194: flag(W, stripes("#D91023", "#FFFFFF", "#D91023", dir="v")),
    195: flag(W, stripes("#D52B1E", "#F9E300", "#007934")),
    196: flag(W, stripes("#D52B1E", "#FFFFFF", "#0038A8"), ring(0.5, 0.5, 0.12, 0.025, "#2E7D32"),
              star(0.5, 0.5, 0.06, "#F2C230")),
    197: flag(W, stripes(*(["#FFFFFF", "#0038A8"] * 4 + ["#FFFFFF"])),
              canton([star(0.5, 0.5, 0.34, "#FCD116", points=16, inner=0.55), disc(0.5, 0.5, 0.15, "#FCD116")],
                     x1=0.37, y1=5 / 9, color=W)),
    198: flag("#009E49", poly([(0, 0), (1, 0.5), (0, 1)], W), poly([(0, 0.04), (0.94, 0.5), (0, 0.96)], "#FCD116"),
              poly([(0, 0), (0.5, 0.5), (0, 1)], K), poly([(0, 0.06), (0.45, 0.5), (0, 0.94)], "#CE1126")),
    199: flag(W, stripes("#377E3F", "#FFFFFF", "#B40A2D", "#FFFFFF", "#377E3F", weights=[2, 1, 4, 1, 2]),
              star(0.5, 0.5, 0.2, "#ECC81D")),
    200: flag("#FCD116", poly([(0, 1), (1, 0), (1, 1)], "#2E9E46"), star(0.5, 0.5, 0.2, "#E10000")),
    201: flag(W, rect(0, 0, 0.5, 0.5, "#002D62"), rect(0.5, 0, 1, 0.5, "#CE1126"), rect(0, 0.5, 0.5, 1, "#CE1126"),
              rect(0.5, 0.5, 1, 1, "#002D62"), cross(0.2, W),
              emblem(0.5, 0.5, 0.17, [shield("#002D62", 0.15, 0.05, 0.85, 0.95), rect(0.15, 0.5, 0.85, 0.62, "#CE1126"),
                                      rect(0.44, 0.05, 0.56, 0.95, W)])),
    202: flag(W, stripes("#00209F", "#D21034"), rect(0.38, 0.33, 0.62, 0.67, W),
              emblem(0.5, 0.5, 0.3, [rect(0.47, 0.25, 0.53, 0.85, "#4A7A2A"), disc(0.5, 0.25, 0.14, "#2E8B3A"),
                                     rect(0.15, 0.8, 0.85, 0.9, "#2E8B3A")])),
    203: flag("#009B3A", poly([(0, 0), (0.5, 0.5), (0, 1)], K), poly([(1, 0), (0.5, 0.5), (1, 1)], K),
              saltire(0.13, "#FED100")),
    204: flag(W, stripes(*(["#ED0000", "#FFFFFF"] * 2 + ["#ED0000"])), poly([(0, 0), (0.45, 0.5), (0, 1)], "#0050F0"),
              star(0.15, 0.5, 0.13, W)),
    205: flag(W, stripes("#4997D0", "#FFFFFF", "#4997D0", dir="v"),
              emblem(0.5, 0.5, 0.36, [ring(0.5, 0.5, 0.45, 0.09, "#2E8B3A"), line((0.25, 0.75), (0.75, 0.25), 0.06, "#8A8A8A"),
                                      line((0.25, 0.25), (0.75, 0.75), 0.06, "#8A8A8A"), disc(0.5, 0.5, 0.18, "#F2E6B8")])),
    206: flag("#003F87", rect(0, 0, 1, 0.1, "#CE1126"), rect(0, 0.9, 1, 1, "#CE1126"), disc(0.5, 0.5, 0.31, W),
              ring(0.5, 0.5, 0.28, 0.05, "#2E8B3A"), emblem(0.5, 0.5, 0.28, [shield("#6B8E23", 0.2, 0.1, 0.8, 0.94),
                                                                             rect(0.2, 0.1, 0.8, 0.4, "#5B8BC9")])),
    207: flag(W, stripes("#0073CF", "#FFFFFF", "#0073CF"),
              [star(x, y, 0.05, "#0073CF") for x, y in ((0.5, 0.5), (0.4, 0.41), (0.6, 0.41), (0.4, 0.59), (0.6, 0.59))]),
    208: flag(W, stripes("#0F47AF", "#FFFFFF", "#0F47AF"),
              emblem(0.5, 0.5, 0.3, [ring(0.5, 0.5, 0.48, 0.1, "#2E8B3A"), poly([(0.5, 0.2), (0.78, 0.72), (0.22, 0.72)], "#F2C230"),
                                     poly([(0.5, 0.32), (0.68, 0.66), (0.32, 0.66)], "#3F7FD0")])),
    209: flag(W, stripes("#0067C6", "#FFFFFF", "#0067C6"),
              emblem(0.5, 0.5, 0.3, [ring(0.5, 0.5, 0.48, 0.08, "#C9A227"), poly([(0.5, 0.18), (0.82, 0.74), (0.18, 0.74)], "#0067C6"),
                                     poly([(0.5, 0.34), (0.66, 0.62), (0.34, 0.62)], "#E23B3B")])),
    210: flag(W, stripes("#002B7F", "#FFFFFF", "#CE1126", "#FFFFFF", "#002B7F", weights=[1, 1, 2, 1, 1])),
    211: flag(W, rect(0.5, 0, 1, 0.5, "#DA121A"), rect(0, 0.5, 0.5, 1, "#072357"), star(0.25, 0.25, 0.12, "#072357"),
              star(0.75, 0.75, 0.12, "#DA121A")),
    212: flag(W, thirteen("#B22234"), canton(union_jack(irish=False), x1=0.4, y1=7 / 13)),
    213: flag(W, stripes("#BF0A30", "#FFFFFF", "#BF0A30"),
              canton([star(0.5 + 0.3 * math.cos(math.radians(a)), 0.5 + 0.3 * math.sin(math.radians(a)), 0.09, W)
                      for a in range(-90, 270, 360 // 7)], x1=0.4, y1=2 / 3, color="#002868")),
    214: flag(W, emblem(0.5, 0.5, 1.0, burgundy_cross("#C8102E"))),
    215: flag("#CE1126", canton(union_jack(), x1=0.5, y1=0.5),
              emblem(0.75, 0.55, 0.4, [shield(W, 0.2, 0.08, 0.8, 0.94), rect(0.2, 0.08, 0.8, 0.36, "#C8102E"),
                                      rect(0.2, 0.36, 0.8, 0.6, "#1F4FA0"), emblem(0.5, 0.76, 0.3, maple_leaf("#2E8B3A"))])),
    237: flag("#A8432A", emblem(0.5, 0.5, 0.8, labrys(GOLD))),
    243: flag(W, saltire(0.12, "#C8102E"), disc(0.5, 0.5, 0.16, "#1F4FA0"), ring(0.5, 0.5, 0.16, 0.03, GOLD),
              disc(0.5, 0.55, 0.06, "#2E8B3A")),
    244: flag(W, stripes("#FFFFFF", "#BF0A30"), rect(0, 0, 1 / 3, 1, "#002868"), star(1 / 6, 0.5, 0.18, W)),
    247: flag(W, rect(0, 0.86, 1, 1, "#B81D24"), star(0.12, 0.2, 0.1, "#B81D24"),
              emblem(0.5, 0.5, 0.7, bear("#7A4B2A") + [rect(0.04, 0.74, 0.96, 0.79, "#4A7A2A")])),
    253: flag("#2B4A8E", emblem(0.5, 0.5, 0.8, anchor(GOLD))),
    256: flag("#8A1C2B", emblem(0.5, 0.5, 0.84, bird(GOLD))),
    262: flag("#2F6B4F", emblem(0.5, 0.5, 0.7, [poly([(0.12, 0.2), (0.3, 0.3), (0.5, 0.24), (0.7, 0.3), (0.88, 0.2),
                                                     (0.78, 0.5), (0.88, 0.8), (0.7, 0.7), (0.5, 0.76), (0.3, 0.7),
                                                     (0.12, 0.8), (0.22, 0.5)], "#C8773A")])),
    263: flag("#1D3F73", star(0.5, 0.5, 0.34, GOLD, points=12, inner=0.5), disc(0.5, 0.5, 0.14, "#D2374A")),
    266: flag("#003DA5", cross(0.2, W), [emblem(x, y, 0.3, fleur(W)) for x in (0.22, 0.78) for y in (0.23, 0.77)]),
    267: flag(W, saltire(0.2, "#005EB8"), emblem(0.5, 0.5, 0.4, [shield("#FFD100", 0.2, 0.1, 0.8, 0.94),
                                                                  emblem(0.5, 0.5, 0.76, lion("#C8102E"))])),
    271: flag("#C8102E"),
    274: flag(K, crescent(0.48, 0.5, 0.2, W), star(0.56, 0.5, 0.08, W, angle=-90)),
}

# Peoples and states without a known flag: a plain design in the country's own map colour, with a
# motif of its world.
CULTURES = {
    "germanic": ([67, 68, 71, 72, 73, 74, 75, 76, 77, 78, 79, 85, 86, 98, 99, 134, 168, 177, 178], (rune, boar, bird)),
    "celtic": ([100, 102, 104, 131, 133, 144, 145, 147, 148, 149, 150, 151, 152, 153, 155, 156, 179, 180, 216, 217,
                218, 219, 220, 222, 225, 226, 227, 238, 249], (triskele, boar, "ringcross")),
    "iberian": ([221, 223, 224], (horse, "sun8", "ringcross")),
    "italic": ([141, 142, 143, 248], ("wreath", "star8", lion)),
    "slavic": ([87, 88, 89, 101, 103, 107, 109, 121, 122, 132, 228], ("sun8", trident, bear)),
    "steppe": ([69, 127, 229, 231, 232, 233, 234, 235, 236], (trident, bird, "crescent")),
    "caucasus": ([106, 110, 111, 112, 113, 252, 257], ("ringcross", "sun8", "star8")),
    "balkan": ([230, 239, 240, 241, 242, 245, 246, 250, 251], ("star6", "wreath", boar)),
    "hellenistic": ([139, 254, 255, 258, 259, 260, 261], ("sun16", "star8", lion)),
    "arabian": ([117, 118, 119, 123, 264, 265, 268, 269, 270], ("moon", "star8", "crescent")),
    "african": ([115, 116, 120, 124, 272, 273, 275, 276, 277], ("disc", "crescent", "rings")),
}


def _motif(m, c):
    if callable(m):
        return m(c)
    return {
        "ringcross": [ring(0.5, 0.5, 0.4, 0.08, c)] + small_cross(c, 0.12),
        "sun8": sun(c, 8, 0.42, 0.45) + [disc(0.5, 0.5, 0.12, c)],
        "sun16": sun(c, 16, 0.44, 0.5),
        "star8": [star(0.5, 0.5, 0.42, c, points=8, inner=0.5)],
        "star6": [star(0.5, 0.5, 0.42, c, points=6, inner=0.5)],
        "wreath": wreath(c) + [star(0.5, 0.5, 0.18, c)],
        "crescent": [crescent(0.5, 0.5, 0.36, c, angle=-90, offset=0.3)],
        "moon": [crescent(0.5, 0.62, 0.3, c, angle=-90, offset=0.35), disc(0.5, 0.36, 0.14, c)],
        "disc": [disc(0.5, 0.5, 0.3, c)],
        "rings": [ring(0.5, 0.5, 0.42, 0.07, c), ring(0.5, 0.5, 0.24, 0.07, c), disc(0.5, 0.5, 0.08, c)],
    }[m]


def _contrast(colour):
    """A second colour that stands out on the given one: dark on light colours, gold or white on dark."""
    L = rgb_to_lab(hex_to_rgb(colour))[0]
    if L > 62:
        return "#2B2B2B"
    r, g, b = hex_to_rgb(colour)
    return GOLD if (b > r and b > g) or L < 40 else "#F4F0E2"


def _darker(colour, f=0.55):
    r, g, b = hex_to_rgb(colour)
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def plain(i, colour, index, motifs):
    """Layout by the country's place in its culture's list, motif from the culture's set."""
    second = _contrast(colour)
    motif = motifs[index % len(motifs)]
    layout = (index // len(motifs) + index) % 6
    if layout == 0:
        return flag(colour, emblem(0.5, 0.5, 0.72, _motif(motif, second)))
    if layout == 1:
        return flag(colour, rect(0, 0, 0.22, 1, second), emblem(0.6, 0.5, 0.64, _motif(motif, second)))
    if layout == 2:
        return flag(colour, rect(0, 0.62, 1, 1, _darker(colour)), emblem(0.5, 0.34, 0.5, _motif(motif, second)))
    if layout == 3:
        return flag(colour, border(0.07, second), emblem(0.5, 0.5, 0.62, _motif(motif, second)))
    if layout == 4:
        return flag(colour, poly([(0, 1), (1, 0), (1, 1)], _darker(colour)), emblem(0.5, 0.5, 0.66, _motif(motif, second)))
    return flag(colour, rect(0, 0.4, 1, 0.6, second), emblem(0.5, 0.5, 0.5, [disc(0.5, 0.5, 0.5, colour)] +
                                                              [emblem(0.5, 0.5, 0.8, _motif(motif, second))]))


def all_flags(colours):
    out = dict(HISTORICAL)
    for name, (ids, motifs) in CULTURES.items():
        for k, i in enumerate(ids):
            assert i not in out, (i, name)
            out[i] = plain(i, colours[i], k, motifs)
    missing = [i for i in range(278) if i not in out]
    assert not missing, missing
    return out


PLAIN_IDS = sorted(i for ids, _ in CULTURES.values() for i in ids)

"""Layer builders and emblem silhouettes for flag descriptions. Emblem shapes are drawn in a unit square
(x right, y down) and placed on a flag with emblem(x, y, size, ...)."""
import math


def _r(v):
    return round(v, 4)


def _pts(points):
    return [[_r(x), _r(y)] for x, y in points]


def stripes(*colors, dir="h", weights=None):
    d = {"type": "stripes", "colors": list(colors)}
    if dir != "h":
        d["dir"] = dir
    if weights:
        d["weights"] = list(weights)
    return d


def rect(x0, y0, x1, y1, color):
    return {"type": "rect", "x0": _r(x0), "y0": _r(y0), "x1": _r(x1), "y1": _r(y1), "color": color}


def cross(width, color, x=0.5, y=0.5):
    d = {"type": "cross", "width": _r(width), "color": color}
    if x != 0.5:
        d["x"] = _r(x)
    if y != 0.5:
        d["y"] = _r(y)
    return d


def saltire(width, color):
    return {"type": "saltire", "width": _r(width), "color": color}


def line(a, b, width, color):
    return {"type": "line", "from": _pts([a])[0], "to": _pts([b])[0], "width": _r(width), "color": color}


def poly(points, color):
    return {"type": "polygon", "points": _pts(points), "color": color}


def rings(rs, color):
    return {"type": "polygon", "rings": [_pts(r) for r in rs], "color": color}


def disc(x, y, r, color):
    return {"type": "disc", "x": _r(x), "y": _r(y), "r": _r(r), "color": color}


def ring(x, y, r, width, color):
    return {"type": "ring", "x": _r(x), "y": _r(y), "r": _r(r), "width": _r(width), "color": color}


def star(x, y, r, color, points=5, inner=None, angle=0):
    d = {"type": "star", "x": _r(x), "y": _r(y), "r": _r(r), "color": color}
    if points != 5:
        d["points"] = points
    if inner is not None:
        d["inner"] = _r(inner)
    if angle:
        d["angle"] = _r(angle)
    return d


def crescent(x, y, r, color, cut=0.8, offset=0.25, angle=0):
    d = {"type": "crescent", "x": _r(x), "y": _r(y), "r": _r(r), "color": color}
    if cut != 0.8:
        d["cut"] = _r(cut)
    if offset != 0.25:
        d["offset"] = _r(offset)
    if angle:
        d["angle"] = _r(angle)
    return d


def canton(layers, x0=0, y0=0, x1=0.5, y1=0.5, color=None):
    d = {"type": "canton"}
    if x0:
        d["x0"] = _r(x0)
    if y0:
        d["y0"] = _r(y0)
    if x1 != 0.5:
        d["x1"] = _r(x1)
    if y1 != 0.5:
        d["y1"] = _r(y1)
    if color:
        d["color"] = color
    if layers:
        d["layers"] = layers
    return d


def emblem(x, y, size, layers, color=None):
    d = {"type": "emblem", "x": _r(x), "y": _r(y), "size": _r(size)}
    if color:
        d["color"] = color
    d["layers"] = layers
    return d


def flag(field, *layers):
    out = {"field": field}
    flat = []
    for l in layers:
        if isinstance(l, list):
            flat.extend(l)
        else:
            flat.append(l)
    if flat:
        out["layers"] = flat
    return out


def mirror(half):
    """A left-right symmetric outline from its right half, given top to bottom on the centre line."""
    return half + [(1 - x, y) for x, y in reversed(half[1:-1])]


def border(width, color):
    """A frame of the given width (fraction of the height) for a 3:2 flag."""
    wx = width * 2 / 3
    return [rect(0, 0, 1, width, color), rect(0, 1 - width, 1, 1, color), rect(0, 0, wx, 1, color),
            rect(1 - wx, 0, 1, 1, color)]


# --- silhouettes in the unit square -------------------------------------------------------------

def eagle(color, heads=1):
    """A heraldic eagle displayed: spread wings, tail and legs; one head turned to the hoist, or two."""
    wing = [(0.5, 0.34), (0.58, 0.33), (0.66, 0.26), (0.78, 0.16), (0.92, 0.12), (0.97, 0.2), (0.93, 0.3),
            (0.97, 0.36), (0.88, 0.42), (0.92, 0.48), (0.8, 0.52), (0.82, 0.58), (0.68, 0.58), (0.6, 0.64),
            (0.7, 0.76), (0.76, 0.86), (0.66, 0.84), (0.6, 0.74), (0.58, 0.84), (0.62, 0.94), (0.5, 0.9)]
    body = mirror(wing)
    layers = [poly(body, color)]
    if heads == 2:
        for s in (1, -1):
            cx = 0.5 + s * 0.1
            layers.append(poly([(0.5, 0.36), (cx - 0.03 * s, 0.2), (cx + 0.02 * s, 0.13), (cx + 0.09 * s, 0.16),
                                (cx + 0.05 * s, 0.2), (cx + 0.03 * s, 0.26), (0.5 + s * 0.06, 0.36)], color))
    else:
        layers.append(poly([(0.56, 0.36), (0.57, 0.22), (0.52, 0.13), (0.44, 0.14), (0.37, 0.19), (0.44, 0.21),
                            (0.45, 0.28), (0.44, 0.36)], color))
    return layers


def lion(color):
    """A lion rampant facing the hoist."""
    return [poly([(0.34, 0.14), (0.44, 0.08), (0.54, 0.12), (0.6, 0.22), (0.58, 0.3), (0.66, 0.42), (0.7, 0.58),
                  (0.66, 0.7), (0.74, 0.82), (0.66, 0.92), (0.58, 0.84), (0.5, 0.74), (0.44, 0.84), (0.46, 0.94),
                  (0.34, 0.92), (0.38, 0.78), (0.4, 0.62), (0.34, 0.5), (0.22, 0.46), (0.28, 0.38), (0.38, 0.42),
                  (0.4, 0.34), (0.3, 0.3), (0.22, 0.22), (0.32, 0.22)], color),
            poly([(0.68, 0.6), (0.82, 0.48), (0.9, 0.3), (0.96, 0.34), (0.88, 0.54), (0.72, 0.7)], color)]


def horse(color):
    """A horse rearing, facing the hoist."""
    return [poly([(0.2, 0.2), (0.3, 0.1), (0.4, 0.12), (0.46, 0.24), (0.62, 0.36), (0.8, 0.38), (0.9, 0.46),
                  (0.94, 0.7), (0.88, 0.7), (0.84, 0.54), (0.8, 0.62), (0.84, 0.9), (0.76, 0.9), (0.72, 0.64),
                  (0.56, 0.62), (0.5, 0.8), (0.42, 0.8), (0.46, 0.6), (0.38, 0.5), (0.28, 0.46), (0.2, 0.52),
                  (0.16, 0.44), (0.3, 0.38), (0.3, 0.3), (0.18, 0.32), (0.14, 0.26)], color)]


def dragon(color):
    """A dragon passant facing the hoist, one wing raised."""
    body = [(0.12, 0.34), (0.2, 0.26), (0.28, 0.3), (0.3, 0.42), (0.42, 0.5), (0.62, 0.48), (0.76, 0.52),
            (0.86, 0.46), (0.94, 0.3), (0.98, 0.34), (0.92, 0.56), (0.8, 0.64), (0.82, 0.8), (0.74, 0.8),
            (0.7, 0.66), (0.56, 0.66), (0.52, 0.82), (0.44, 0.82), (0.44, 0.64), (0.32, 0.6), (0.24, 0.46),
            (0.2, 0.4), (0.1, 0.42)]
    wing = [(0.44, 0.5), (0.38, 0.22), (0.5, 0.3), (0.56, 0.14), (0.64, 0.28), (0.76, 0.2), (0.72, 0.5)]
    return [poly(body, color), poly(wing, color)]


def bird(color):
    """A bird rising with wings spread wide (a falcon or a raven)."""
    return [poly([(0.5, 0.3), (0.3, 0.12), (0.04, 0.14), (0.2, 0.24), (0.08, 0.3), (0.3, 0.36), (0.42, 0.5),
                  (0.36, 0.86), (0.5, 0.78), (0.64, 0.86), (0.58, 0.5), (0.7, 0.36), (0.92, 0.3), (0.8, 0.24),
                  (0.96, 0.14), (0.7, 0.12)], color),
            disc(0.5, 0.3, 0.08, color), poly([(0.44, 0.28), (0.36, 0.33), (0.46, 0.34)], color)]


def maple_leaf(color):
    half = [(0.5, 0.04), (0.58, 0.18), (0.66, 0.14), (0.63, 0.38), (0.76, 0.24), (0.79, 0.32), (0.92, 0.3),
            (0.87, 0.44), (0.94, 0.48), (0.72, 0.64), (0.76, 0.72), (0.53, 0.7), (0.53, 0.94), (0.5, 0.94)]
    return [poly(mirror(half), color)]


def fleur(color):
    """A fleur-de-lis."""
    petal = [(0.5, 0.04), (0.6, 0.2), (0.6, 0.42), (0.56, 0.56), (0.5, 0.62)]
    centre = petal + [(1 - x, y) for x, y in reversed(petal[1:-1])]
    side = [(0.56, 0.52), (0.72, 0.3), (0.9, 0.34), (0.94, 0.48), (0.84, 0.44), (0.76, 0.5), (0.78, 0.64),
            (0.6, 0.64)]
    return [poly(centre, color), poly(side, color), poly([(1 - x, y) for x, y in side], color),
            rect(0.3, 0.6, 0.7, 0.68, color),
            poly([(0.46, 0.68), (0.54, 0.68), (0.6, 0.92), (0.5, 0.82), (0.4, 0.92)], color)]


def shield(color, x0=0.2, y0=0.12, x1=0.8, y1=0.9):
    """A heater shield in the given box of the unit square."""
    w, h = x1 - x0, y1 - y0
    pts = [(x0, y0), (x1, y0), (x1, y0 + h * 0.55)]
    for k in range(1, 8):
        a = k / 8 * math.pi / 2
        pts.append((x0 + w / 2 + w / 2 * math.cos(a), y0 + h * 0.55 + h * 0.45 * math.sin(a)))
    pts.append((x0 + w / 2, y1))
    for k in range(7, 0, -1):
        a = k / 8 * math.pi / 2
        pts.append((x0 + w / 2 - w / 2 * math.cos(a), y0 + h * 0.55 + h * 0.45 * math.sin(a)))
    pts.append((x0, y0 + h * 0.55))
    return poly(pts, color)


def moor_head(skin, band):
    """A Moor's head in profile with a band over the brow (Corsica, Sardinia)."""
    return [disc(0.5, 0.45, 0.28, skin), poly([(0.36, 0.6), (0.62, 0.6), (0.66, 0.92), (0.34, 0.92)], skin),
            poly([(0.25, 0.5), (0.18, 0.56), (0.26, 0.6)], skin),
            line((0.22, 0.36), (0.8, 0.3), 0.1, band), line((0.78, 0.31), (0.92, 0.44), 0.06, band)]


def union_jack(irish=True):
    """The Union flag for a canton: blue field, white and red saltires, white-edged red cross."""
    blue, white, red = "#012169", "#FFFFFF", "#C8102E"
    layers = [rect(0, 0, 1, 1, blue), saltire(0.2, white)]
    if irish:
        layers.append(saltire(0.067, red))
    layers += [cross(0.34, white), cross(0.2, red)]
    return layers


def keys(gold, silver):
    """The crossed keys of the Papal States: bows at the foot, bits at the top."""
    out = []
    for a, b, c in ((0.22, 0.78, gold), (0.78, 0.22, silver)):
        out.append(line((a, 0.14), (b, 0.74), 0.08, c))
        out.append(ring(b, 0.8, 0.1, 0.04, c))
        out.append(line((a, 0.2), (a + (0.12 if b > a else -0.12), 0.12), 0.06, c))
    return out


def hammer_sickle(color):
    return [crescent(0.46, 0.46, 0.3, color, cut=0.82, offset=0.2, angle=-45),
            line((0.2, 0.82), (0.32, 0.7), 0.07, color),
            line((0.28, 0.34), (0.76, 0.82), 0.07, color),
            line((0.14, 0.44), (0.4, 0.18), 0.13, color)]


def tanit(color):
    return [poly([(0.5, 0.42), (0.78, 0.9), (0.22, 0.9)], color), rect(0.2, 0.4, 0.8, 0.47, color),
            disc(0.5, 0.26, 0.13, color)]


def anchor(color):
    return [line((0.5, 0.16), (0.5, 0.86), 0.07, color), line((0.32, 0.28), (0.68, 0.28), 0.06, color),
            ring(0.5, 0.12, 0.07, 0.03, color),
            crescent(0.5, 0.62, 0.28, color, cut=0.86, offset=0.16, angle=-90)]


def labrys(color):
    blade = [(0.5, 0.3), (0.12, 0.12), (0.2, 0.4), (0.12, 0.68), (0.5, 0.5)]
    return [poly(blade, color), poly([(1 - x, y) for x, y in blade], color),
            line((0.5, 0.06), (0.5, 0.94), 0.06, color)]


def chi_rho(color):
    return [line((0.24, 0.24), (0.76, 0.82), 0.08, color), line((0.76, 0.24), (0.24, 0.82), 0.08, color),
            line((0.5, 0.06), (0.5, 0.94), 0.08, color), ring(0.6, 0.2, 0.13, 0.07, color)]


def ankh(color):
    return [rings([[(0.5, 0.06), (0.68, 0.16), (0.64, 0.36), (0.5, 0.46), (0.36, 0.36), (0.32, 0.16)],
                   [(0.5, 0.14), (0.59, 0.2), (0.57, 0.33), (0.5, 0.39), (0.43, 0.33), (0.41, 0.2)]], color),
            line((0.5, 0.42), (0.5, 0.94), 0.1, color), line((0.2, 0.5), (0.8, 0.5), 0.1, color)]


def cedar(color):
    return [poly([(0.5, 0.06), (0.66, 0.26), (0.58, 0.26), (0.76, 0.46), (0.62, 0.46), (0.86, 0.7),
                  (0.14, 0.7), (0.38, 0.46), (0.24, 0.46), (0.42, 0.26), (0.34, 0.26)], color),
            rect(0.45, 0.68, 0.55, 0.9, color)]


def trident(color):
    """A trident-like tamga."""
    return [line((0.5, 0.1), (0.5, 0.9), 0.08, color), line((0.2, 0.5), (0.8, 0.5), 0.08, color),
            line((0.22, 0.5), (0.22, 0.16), 0.08, color), line((0.78, 0.5), (0.78, 0.16), 0.08, color)]


def triskele(color):
    """Three spirals as three rings round a disc."""
    out = [disc(0.5, 0.5, 0.08, color)]
    for k in range(3):
        a = math.radians(90 + 120 * k)
        out.append(ring(0.5 + 0.24 * math.cos(a), 0.5 - 0.24 * math.sin(a), 0.17, 0.06, color))
    return out


def sun(color, rays=16, r=0.45, inner=0.55):
    return [star(0.5, 0.5, r, color, points=rays, inner=inner)]


def rune(color):
    """The arrow rune."""
    return [line((0.5, 0.08), (0.5, 0.92), 0.1, color), line((0.5, 0.1), (0.22, 0.38), 0.1, color),
            line((0.5, 0.1), (0.78, 0.38), 0.1, color)]


def boar(color):
    return [poly([(0.1, 0.5), (0.2, 0.36), (0.4, 0.28), (0.62, 0.26), (0.8, 0.32), (0.9, 0.44), (0.88, 0.6),
                  (0.84, 0.74), (0.76, 0.74), (0.74, 0.64), (0.4, 0.64), (0.36, 0.76), (0.28, 0.76), (0.26, 0.6),
                  (0.14, 0.62)], color),
            poly([(0.42, 0.28), (0.48, 0.14), (0.56, 0.26), (0.64, 0.14), (0.7, 0.28)], color)]

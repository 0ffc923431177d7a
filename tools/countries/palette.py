"""Picks the map colours of the 278 countries.

Hard rules: every colour is at least CIRCLE_MIN (CIEDE2000) from each flag-circle colour, so the white,
green and red circles stay readable on any region; every two countries are at least GLOBAL_MIN apart.
Goal: likely neighbours (see roster.py, the extra pairs below and, once they exist, the authored maps)
as far apart as possible, up to TARGET_NEAR for touching countries, and every country as close to the
colour players know it by (FIXED exactly, HINT approximately) as that allows."""
import json
import math
import os

from colour import ciede2000, hex_to_rgb, rgb_to_hex, rgb_to_lab
from roster import GROUPS, NAMES, POS, eras_of

# The circle colours of the map (trade and neutral white, ally and vassal green, enemy red).
CIRCLES = ["#FFFFFF", "#E6E6E6", "#00BF00", "#8CD933", "#E61A1A"]
CIRCLE_MIN = 14.0
GLOBAL_MIN = 3.0
TARGET_NEAR = 22.0
TARGET_FAR = 12.0
CROWD_RADIUS = 10.0

FIXED = {
    0: "#B5283A", 7: "#2F56C6", 1: "#5C6370", 8: "#E0B416", 3: "#EE7F1A", 184: "#3A5DAE", 158: "#7A1410",
    58: "#8E1B3E", 128: "#5B3A99", 17: "#1B8076", 164: "#2C3E57",
}
HINT = {
    9: "#3E9B5F", 11: "#2F7D4E", 186: "#2E8B57", 185: "#B8343F", 59: "#7A2E86", 18: "#2E86C1",
    161: "#666C77", 162: "#2E6E45", 157: "#50565F", 182: "#66707E", 2: "#D8CBA8", 14: "#D9607A",
    10: "#2F6B3A", 12: "#4C8FD6", 29: "#E8C547", 213: "#8B8F96", 212: "#4566B0", 188: "#6BAA2E",
    189: "#86B6E8", 51: "#D5B26B", 43: "#3F8F6B", 42: "#4D8A3A", 105: "#B5651D", 256: "#C7772E",
    253: "#3B6EB4", 130: "#C8A13A", 140: "#6FA8DC", 138: "#9E2F2F", 127: "#8C6D3F", 56: "#2B4C8C",
    57: "#2E7D4F", 27: "#3E9E4E", 19: "#C65A5A", 20: "#8C2F39", 22: "#A9C8EA", 163: "#E2C46A",
    165: "#F1DE8B", 173: "#C2566E", 169: "#58A9C9", 214: "#D9B23A", 215: "#B84A3E", 4: "#D4AF37",
    6: "#7EC8E3", 5: "#B03A48", 24: "#7A9A3A", 28: "#5DA9E9", 38: "#5E9E6E", 31: "#B55D5D", 159: "#5478B8",
    46: "#7FA7D9", 135: "#D8BC72", 137: "#8A3D7E", 190: "#C14B4B", 187: "#4A6FB5",
}

# Pairs that meet in the historical scenarios whatever their distance on the globe.
EXTRA_PAIRS = [
    (0, 7), (0, 1), (7, 1), (7, 9), (7, 8), (0, 56), (0, 57), (0, 27), (1, 14), (11, 14), (11, 17), (14, 158),
    (157, 158), (157, 7), (157, 0), (161, 162), (161, 7), (163, 162), (17, 162), (17, 163), (184, 186),
    (184, 185), (184, 213), (186, 214), (212, 0), (212, 214), (58, 128), (58, 59), (58, 127), (59, 105),
    (59, 127), (128, 221), (128, 277), (58, 142), (253, 256), (253, 255), (253, 135), (164, 162), (164, 7),
    (173, 162), (173, 18), (18, 162), (2, 7), (2, 17), (17, 169), (162, 169), (182, 183), (158, 183),
]


# Successive states of one land that no scenario shows together: they may look alike.
NEVER_MEET = [
    (1, 157), (1, 161), (1, 164), (1, 182), (1, 183), (157, 161), (157, 182), (157, 183), (161, 182), (161, 183),
    (11, 158), (11, 162), (158, 162), (2, 163), (24, 163), (14, 173), (25, 173),
]


def km(i, j):
    lo1, la1, _ = POS[i]
    lo2, la2, _ = POS[j]
    x = (lo2 - lo1) * math.cos(math.radians((la1 + la2) / 2)) * 111.2
    y = (la2 - la1) * 111.2
    return math.hypot(x, y)


def neighbour_weights(map_pairs=()):
    w = {}
    for g, members in GROUPS.items():
        ms = sorted(members)
        for a in range(len(ms)):
            for b in range(a + 1, len(ms)):
                i, j = ms[a], ms[b]
                if not (eras_of(i) & eras_of(j)):
                    continue
                gap = km(i, j) - POS[i][2] - POS[j][2]
                if gap <= 120:
                    w[(i, j)] = TARGET_NEAR
                elif gap <= 400:
                    w[(i, j)] = max(w.get((i, j), 0), TARGET_FAR)
    for i, j in NEVER_MEET:
        w.pop((min(i, j), max(i, j)), None)
    for i, j in list(EXTRA_PAIRS) + list(map_pairs):
        w[(min(i, j), max(i, j))] = TARGET_NEAR
    nb = {i: {} for i in range(278)}
    for (i, j), t in w.items():
        nb[i][j] = t
        nb[j][i] = t
    return nb


def authored_map_pairs(root):
    """Owners of neighbouring regions in every built-in scenario of the authored maps that exist."""
    pairs = set()
    for n in range(3):
        mp = os.path.join(root, "data", "maps", "map%d.json" % n)
        sp = os.path.join(root, "data", "scenarios", "map%d.json" % n)
        if not (os.path.exists(mp) and os.path.exists(sp)):
            continue
        regions = json.load(open(mp))["regions"]
        scen = json.load(open(sp))
        slots = scen if isinstance(scen, list) else scen.get("scenarios", scen.get("slots", []))
        for slot in slots:
            owners = slot["owners"]
            for r, reg in enumerate(regions):
                for num in reg.get("neighbors", []):
                    k = num - 1
                    if 0 <= k < len(owners) and r < len(owners) and owners[r] != owners[k]:
                        a, b = owners[r], owners[k]
                        if 0 <= a < 278 and 0 <= b < 278:
                            pairs.add((min(a, b), max(a, b)))
    return pairs


def candidates():
    out = []
    steps = list(range(0, 256, 17))
    circles = [rgb_to_lab(hex_to_rgb(c)) for c in CIRCLES]
    for r in steps:
        for g in steps:
            for b in steps:
                lab = rgb_to_lab((r, g, b))
                if not (34 <= lab[0] <= 82):
                    continue
                if math.hypot(lab[1], lab[2]) > 70:
                    continue
                if min(ciede2000(lab, c) for c in circles) < CIRCLE_MIN:
                    continue
                out.append(((r, g, b), lab))
    return out


def pick(root, log=print):
    nb = neighbour_weights(authored_map_pairs(root))
    cands = candidates()
    labs = [c[1] for c in cands]
    colour = {}
    lab_of = {}
    near_cache = {}

    def near_list(lab):
        key = tuple(round(v, 6) for v in lab)
        if key not in near_cache:
            near = []
            for k, l in enumerate(labs):
                if abs(l[0] - lab[0]) < 16:
                    d = ciede2000(l, lab)
                    if d < CROWD_RADIUS:
                        near.append((k, d < GLOBAL_MIN))
            near_cache[key] = near
        return near_cache[key]

    blocked = [0] * len(cands)
    crowd = [0] * len(cands)

    def assign(i, lab, rgb):
        colour[i] = rgb
        lab_of[i] = lab
        for k, close in near_list(lab):
            blocked[k] += close
            crowd[k] += 1

    def unassign(i):
        for k, close in near_list(lab_of[i]):
            blocked[k] -= close
            crowd[k] -= 1
        del colour[i]
        del lab_of[i]

    def score(i, lab):
        s = 2.0
        for j, t in nb[i].items():
            if j in lab_of:
                s = min(s, ciede2000(lab, lab_of[j]) / t)
        return s

    def choose(i):
        hint = FIXED.get(i) or HINT.get(i)
        hlab = rgb_to_lab(hex_to_rgb(hint)) if hint else None
        best, best_v = None, -1e9
        for k, (rgb, lab) in enumerate(cands):
            if blocked[k]:
                continue
            s = min(score(i, lab), 1.0)
            v = s - (0.02 * ciede2000(lab, hlab) if hlab else 0)
            # Without a hint, lean to calmer colours so the map is not a fairground.
            if not hlab:
                v -= 0.003 * max(0.0, math.hypot(lab[1], lab[2]) - 55)
                # Spread the colours over the whole palette rather than crowding a few hues.
                v -= 0.02 * crowd[k]
            if v > best_v:
                best, best_v = k, v
        return best

    for i, h in FIXED.items():
        rgb = hex_to_rgb(h)
        assign(i, rgb_to_lab(rgb), rgb)
    order = sorted((i for i in range(278) if i not in FIXED),
                   key=lambda i: (i not in HINT, -sum(1 for t in nb[i].values() if t == TARGET_NEAR), i))
    for i in order:
        k = choose(i)
        assign(i, cands[k][1], cands[k][0])
    for rnd in range(3):
        worst = sorted(order, key=lambda i: score(i, lab_of[i]))
        changed = 0
        for i in worst[:120]:
            old = colour[i]
            unassign(i)
            k = choose(i)
            assign(i, cands[k][1], cands[k][0])
            changed += cands[k][0] != old
        log("pass %d: %d changed, worst %.2f" % (rnd, changed, min(score(i, lab_of[i]) for i in range(278))))
    return {i: rgb_to_hex(colour[i]) for i in range(278)}, nb


def report(colours, nb, log=print):
    rows = []
    for i in range(278):
        for j, t in nb[i].items():
            if i < j:
                rows.append((ciede2000(rgb_to_lab(hex_to_rgb(colours[i])), rgb_to_lab(hex_to_rgb(colours[j]))), t, i, j))
    rows.sort(key=lambda r: r[0] / r[1])
    log("pairs %d, below target %d, below 12: %d" % (len(rows), sum(d < t for d, t, i, j in rows), sum(d < 12 for d, t, i, j in rows)))
    for d, t, i, j in rows[:25]:
        log("%6.1f (target %2d) %3d %-22s %s  %3d %-22s %s" % (d, t, i, NAMES[i], colours[i], j, NAMES[j], colours[j]))

#!/usr/bin/env python3
"""Writes data/countries.json: per country id its map colour, uniform colour and flag description.

    tools/countries/make_countries.py            # picks the colours and writes data/countries.json

The map colours are picked by palette.py (CIEDE2000 distances, likely neighbours far apart, the colours
players know kept where they can be); the flags are in flags.py; who each id is, in roster.py. Once the
authored maps exist (data/maps/mapN.json with data/scenarios/mapN.json), the owners of neighbouring
regions in their scenarios join the neighbour pairs, so running this again takes them into account.
Authoring only: neither the build nor the game runs it."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import flags  # noqa: E402
import palette  # noqa: E402
from roster import NAMES  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# Uniform colours where an army's dress is well known; every other country wears its map colour.
UNIFORMS = {
    0: "#B0272D",    # English red coat
    1: "#5A6142",    # Bundeswehr olive
    2: "#E8E4D8",    # Austrian white
    7: "#2B3F8C",    # French blue
    8: "#E6E0D0",    # Spanish Bourbon white
    9: "#6E6E50",    # Italian grey-green
    11: "#55603A",   # Russian olive
    17: "#7A6A4A",   # Ottoman and Turkish khaki
    18: "#2A4C8A",   # Swedish Carolean blue
    58: "#A0282D",   # Roman red tunics
    157: "#5D6650",  # field grey
    158: "#7A7045",  # Soviet khaki
    161: "#6B6F5A",  # field grey
    162: "#2E4A2E",  # Russian Imperial dark green
    163: "#8A9096",  # pike grey
    164: "#1F2F4F",  # Prussian blue
    184: "#3B4A6B",  # Union blue
    212: "#2C3E6E",  # Continental blue
    213: "#8D918D",  # cadet grey
}


def main():
    colours, nb = palette.pick(ROOT, log=lambda s: print(s, file=sys.stderr))
    palette.report(colours, nb, log=lambda s: print(s, file=sys.stderr))
    fl = flags.all_flags(colours)
    lines = []
    for i in range(278):
        entry = {"id": i, "name": NAMES[i], "color": colours[i], "uniform": UNIFORMS.get(i, colours[i]), "flag": fl[i]}
        lines.append("  " + json.dumps(entry, separators=(", ", ": "), ensure_ascii=False))
    out = os.path.join(ROOT, "data", "countries.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write('{"countries": [\n' + ",\n".join(lines) + "\n]}\n")
    print("wrote", out, file=sys.stderr)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Cuts a map document down to a window of its grid, for fuzz seeds.

Usage: fuzz_crop_map.py DOCUMENT OUT_FOLDER

Writes up to two small documents beside each other in OUT_FOLDER, named after
DOCUMENT: the window around the start cell, and the window around the first
pool with its slides, islands and stairs. Cells, records and world positions
are moved with the window; records that fall outside it are left out, so the
result is a map the readers accept. Written compact: fuzzers mutate bytes,
and indentation would only dilute them.
"""
import json
import os
import sys

START_WINDOW = 10
MAX_WINDOW = 32


def inside(cell, w, h):
    return 0 <= cell["x"] < w and 0 <= cell["y"] < h


def crop(doc, x0, y0, w, h):
    cs = doc["cellSize"]
    width = doc["width"]
    out = dict(doc)

    def cell(c):
        return {"x": c["x"] - x0, "y": c["y"] - y0}

    def world(v):
        moved = dict(v)
        moved["x"] = v["x"] - x0 * cs
        moved["z"] = v["z"] - y0 * cs
        return moved

    def in_world(v):
        return 0 <= v["x"] - x0 * cs <= w * cs and 0 <= v["z"] - y0 * cs <= h * cs

    out["width"], out["height"] = w, h
    for grid in ("tileMap", "levelMap", "shapeMap", "edgeMap", "roomTypeMap", "holeMap", "slideMap"):
        out[grid] = [doc[grid][(x0 + x) + (y0 + z) * width] for z in range(h) for x in range(w)]
    for name, fallback in (("startCell", (1, 1)), ("goalCell", (w - 2, h - 2))):
        moved = cell(doc[name])
        out[name] = moved if inside(moved, w, h) else {"x": fallback[0], "y": fallback[1]}

    waters = []
    for water in doc["waterAreas"]:
        lo, hi = cell(water["minCell"]), cell(water["maxCell"])
        lo = {"x": max(lo["x"], 0), "y": max(lo["y"], 0)}
        hi = {"x": min(hi["x"], w - 1), "y": min(hi["y"], h - 1)}
        if lo["x"] <= hi["x"] and lo["y"] <= hi["y"]:
            waters.append(dict(water, minCell=lo, maxCell=hi))
    out["waterAreas"] = waters

    slides = []
    for slide in doc["slides"]:
        start, end = cell(slide["startCell"]), cell(slide["endCell"])
        if inside(start, w, h) and inside(end, w, h):
            slides.append(dict(slide, startCell=start, endCell=end, points=[world(p) for p in slide["points"]],
                               knots=[world(k) for k in slide["knots"]]))
    out["slides"] = slides

    islands = []
    for island in doc["islands"]:
        c = cell(island["cell"])
        if inside(c, w, h):
            islands.append(dict(island, cell=c, sizeX=min(island["sizeX"], w - c["x"]),
                                sizeY=min(island["sizeY"], h - c["y"])))
    out["islands"] = islands

    for name in ("stairspirals", "ladders", "floatRings", "balls", "museumObjects"):
        out[name] = [dict(r, cell=cell(r["cell"])) for r in doc[name] if inside(cell(r["cell"]), w, h)]
    out["bspNodeList"] = []
    out["ceilingDividers"] = [dict(d, position=world(d["position"])) for d in doc["ceilingDividers"]
                              if in_world(d["position"])]
    out["sculptures"] = [dict(s, position=world(s["position"]),
                              roomRect=dict(s["roomRect"], x=s["roomRect"]["x"] - x0, y=s["roomRect"]["y"] - y0))
                         for s in doc["sculptures"] if in_world(s["position"])]
    for name in ("debugReachableCells", "debugPathCells"):
        out[name] = [cell(c) for c in doc[name] if inside(cell(c), w, h)]
    return out


def window(lo_x, lo_y, hi_x, hi_y, doc):
    """The window holding the cells lo..hi and a cell around them, within the grid."""
    x0, y0 = max(lo_x - 1, 0), max(lo_y - 1, 0)
    x1, y1 = min(hi_x + 2, doc["width"]), min(hi_y + 2, doc["height"])
    return x0, y0, x1 - x0, y1 - y0


def pool_window(doc):
    if not doc["waterAreas"]:
        return None
    water = doc["waterAreas"][0]
    cells = [water["minCell"], water["maxCell"]]
    for slide in doc["slides"]:
        cells += [slide["startCell"], slide["endCell"]]
    cells += [r["cell"] for r in doc["islands"] + doc["stairspirals"]]
    xs, ys = [c["x"] for c in cells], [c["y"] for c in cells]
    x0, y0, w, h = window(min(xs), min(ys), max(xs), max(ys), doc)
    return (x0, y0, w, h) if w <= MAX_WINDOW and h <= MAX_WINDOW else None


def start_window(doc):
    s = doc["startCell"]
    x0 = min(max(s["x"] - START_WINDOW // 2, 0), max(doc["width"] - START_WINDOW, 0))
    y0 = min(max(s["y"] - START_WINDOW // 2, 0), max(doc["height"] - START_WINDOW, 0))
    return x0, y0, min(START_WINDOW, doc["width"]), min(START_WINDOW, doc["height"])


def main():
    source, folder = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        doc = json.load(f)
    base = os.path.splitext(os.path.basename(source))[0]
    for suffix, box in (("start", start_window(doc)), ("pool", pool_window(doc))):
        if box is None:
            continue
        with open(os.path.join(folder, f"{base}-{suffix}.json"), "w", encoding="utf-8") as f:
            json.dump(crop(doc, *box), f, separators=(",", ":"))


if __name__ == "__main__":
    main()

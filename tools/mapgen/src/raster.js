// Scanline filling of polygons into a label raster, and the grid that maps world units to pixels.

export class Grid {
  // bounds [xmin, ymin, xmax, ymax] in world units (y up); res pixels per world unit.
  constructor(bounds, res) {
    this.bounds = bounds;
    this.res = res;
    this.w = Math.round((bounds[2] - bounds[0]) * res);
    this.h = Math.round((bounds[3] - bounds[1]) * res);
  }
  // world -> pixel coordinates (continuous; pixel centres at i + 0.5)
  toPx(x, y) { return [(x - this.bounds[0]) * this.res, (this.bounds[3] - y) * this.res]; }
  toWorld(px, py) { return [this.bounds[0] + px / this.res, this.bounds[3] - py / this.res]; }
}

// Fills every pixel whose centre lies inside the rings (even-odd over all rings) with value v.
// rings are arrays of [px, py] in pixel coordinates. Only pixels where canWrite(index) holds are set.
export function fillRings(labels, w, h, rings, v, canWrite) {
  const rows = new Map();
  for (const ring of rings) {
    const n = ring.length;
    for (let i = 0; i < n; i++) {
      const [x0, y0] = ring[i];
      const [x1, y1] = ring[(i + 1) % n];
      if (y0 === y1) continue;
      const ya = Math.min(y0, y1), yb = Math.max(y0, y1);
      let r0 = Math.max(0, Math.ceil(ya - 0.5));
      const r1 = Math.min(h - 1, Math.ceil(yb - 0.5) - 1);
      for (let r = r0; r <= r1; r++) {
        const yc = r + 0.5;
        const x = x0 + (yc - y0) * (x1 - x0) / (y1 - y0);
        let list = rows.get(r);
        if (!list) { list = []; rows.set(r, list); }
        list.push(x);
      }
    }
  }
  let count = 0;
  for (const [r, xs] of rows) {
    xs.sort((a, b) => a - b);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const c0 = Math.max(0, Math.ceil(xs[k] - 0.5));
      const c1 = Math.min(w - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
      for (let c = c0; c <= c1; c++) {
        const idx = r * w + c;
        if (!canWrite || canWrite(idx)) { labels[idx] = v; count++; }
      }
    }
  }
  return count;
}

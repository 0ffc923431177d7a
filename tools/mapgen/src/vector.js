// Turns a label raster into outlines: rings along pixel borders, split into chains at the corners
// where three or more areas meet, each chain smoothed and simplified once, so that two neighbouring
// areas share exactly the same border points and never overlap or leave a gap.

export const OUT = -4;   // the label of everything outside the raster

export class Tracer {
  constructor(labels, w, h) {
    this.labels = labels; this.w = w; this.h = h;
    this.W1 = w + 1;
    this.junction = new Uint8Array((w + 1) * (h + 1));
    const at = (x, y) => (x < 0 || y < 0 || x >= w || y >= h ? OUT : labels[y * w + x]);
    for (let gy = 0; gy <= h; gy++) {
      for (let gx = 0; gx <= w; gx++) {
        const a = at(gx - 1, gy - 1), b = at(gx, gy - 1), c = at(gx - 1, gy), d = at(gx, gy);
        let n = 1;
        if (b !== a) n++;
        if (c !== a && c !== b) n++;
        if (d !== a && d !== b && d !== c) n++;
        const pinch = a === d && b === c && a !== b;
        if (n >= 3 || pinch) this.junction[gy * this.W1 + gx] = 1;
      }
    }
    this.cache = new Map();
  }

  // Rings (arrays of corner indices) around the pixels where inside(label) holds, within the pixel
  // box [x0, x1) x [y0, y1). Outer rings run counter-clockwise with y up, holes clockwise.
  rings(inside, box = [0, 0, this.w, this.h]) {
    const {labels, w, h, W1} = this;
    const next = new Map();
    const add = (from, to) => {
      const e = next.get(from);
      if (e === undefined) next.set(from, [to]); else e.push(to);
    };
    const inS = (x, y) => x >= 0 && y >= 0 && x < w && y < h && inside(labels[y * w + x]);
    for (let y = box[1]; y < box[3]; y++) {
      for (let x = box[0]; x < box[2]; x++) {
        if (!inside(labels[y * w + x])) continue;
        if (!inS(x, y - 1)) add(y * W1 + x, y * W1 + x + 1);
        if (!inS(x + 1, y)) add(y * W1 + x + 1, (y + 1) * W1 + x + 1);
        if (!inS(x, y + 1)) add((y + 1) * W1 + x + 1, (y + 1) * W1 + x);
        if (!inS(x - 1, y)) add((y + 1) * W1 + x, y * W1 + x);
      }
    }
    const dir = (a, b) => {
      const d = b - a;
      return d === 1 ? 0 : d === W1 ? 1 : d === -1 ? 2 : 3;
    };
    const rings = [];
    const starts = [...next.keys()].sort((a, b) => a - b);
    for (const s of starts) {
      while (next.has(s)) {
        const ring = [s];
        let prev = s;
        let cur = this.take(next, s, -1, dir);
        while (cur !== s) {
          ring.push(cur);
          const d = dir(prev, cur);
          prev = cur;
          cur = this.take(next, cur, d, dir);
        }
        rings.push(ring);
      }
    }
    return rings;
  }

  take(next, v, inDir, dir) {
    const e = next.get(v);
    let k = 0;
    if (e.length > 1 && inDir >= 0) {
      const want = (inDir + 1) % 4;       // at a pinch, turn right: hug the pixel we came along
      k = e.findIndex(t => dir(v, t) === want);
      if (k < 0) k = 0;
    }
    const t = e[k];
    e.splice(k, 1);
    if (e.length === 0) next.delete(v);
    return t;
  }

  xy(v) { return [v % this.W1, Math.floor(v / this.W1)]; }

  // The chains of a ring: closed loops without a corner where areas meet, or the runs between such
  // corners, each in its canonical direction (the same for both areas it separates).
  chains(ring) {
    const J = this.junction;
    const cuts = [];
    for (let i = 0; i < ring.length; i++) if (J[ring[i]]) cuts.push(i);
    if (cuts.length === 0) {
      let m = 0;
      for (let i = 1; i < ring.length; i++) if (ring[i] < ring[m]) m = i;
      const rot = ring.slice(m).concat(ring.slice(0, m));
      const fwd = rot[1] < rot[rot.length - 1];
      const canon = fwd ? rot : [rot[0], ...rot.slice(1).reverse()];
      return [{key: `L${canon[0]},${canon[1]}`, canon, fwd, loop: true}];
    }
    const out = [];
    for (let k = 0; k < cuts.length; k++) {
      const i0 = cuts[k], i1 = k + 1 < cuts.length ? cuts[k + 1] : cuts[0] + ring.length;
      const chain = [];
      for (let i = i0; i <= i1; i++) chain.push(ring[i % ring.length]);
      const a = chain[0], b = chain[chain.length - 1];
      const fwd = a < b || (a === b && chain[1] < chain[chain.length - 2]);
      const canon = fwd ? chain : chain.slice().reverse();
      out.push({key: `C${canon[0]},${canon[1]},${canon[canon.length - 1]}`, canon, fwd, loop: false});
    }
    return out;
  }

  // Smoothed, simplified points (pixel units) of a ring, built from cached chains.
  simplifyRing(ring, tolOf) {
    const out = [];
    for (const {key, canon, fwd, loop} of this.chains(ring)) {
      let pts = this.cache.get(key);
      if (!pts) {
        pts = loop ? this.simplifyLoop(canon, tolOf(key)) : this.simplifyChain(canon, tolOf(key));
        this.cache.set(key, pts);
      }
      if (loop) return fwd ? pts : [pts[0], ...pts.slice(1).reverse()];
      const seq = fwd ? pts : pts.slice().reverse();
      for (let i = 0; i < seq.length - 1; i++) out.push(seq[i]);
    }
    return out;
  }

  smooth(chain, closed) {
    const p = chain.map(v => this.xy(v));
    const out = [p[0]];
    const n = p.length;
    const last = closed ? n : n - 1;
    for (let i = 0; i < last; i++) {
      const a = p[i], b = p[(i + 1) % n];
      out.push([(a[0] + b[0]) / 2, (a[1] + b[1]) / 2]);
    }
    if (!closed) out.push(p[n - 1]);
    return out;
  }

  simplifyChain(chain, tol) {
    const pts = this.smooth(chain, false);
    return douglasPeucker(pts, tol);
  }

  simplifyLoop(loop, tol) {
    const pts = this.smooth(loop, true);
    // pts[0] is the fixed start; split at the point farthest from it.
    let far = 1, fd = -1;
    for (let i = 1; i < pts.length; i++) {
      const d = (pts[i][0] - pts[0][0]) ** 2 + (pts[i][1] - pts[0][1]) ** 2;
      if (d > fd) { fd = d; far = i; }
    }
    const first = douglasPeucker(pts.slice(0, far + 1), tol);
    const second = douglasPeucker(pts.slice(far).concat([pts[0]]), tol);
    let res = first.concat(second.slice(1, -1));
    if (res.length < 4) {
      // Keep tiny loops as quadrilaterals.
      const q = Math.floor(pts.length / 4);
      res = [pts[0], pts[q], pts[2 * q], pts[3 * q]];
    }
    return res;
  }
}

export function douglasPeucker(pts, tol) {
  const n = pts.length;
  if (n <= 2) return pts.slice();
  const keep = new Uint8Array(n);
  keep[0] = keep[n - 1] = 1;
  const stack = [[0, n - 1]];
  const t2 = tol * tol;
  while (stack.length) {
    const [a, b] = stack.pop();
    const [ax, ay] = pts[a], [bx, by] = pts[b];
    const dx = bx - ax, dy = by - ay;
    const L2 = dx * dx + dy * dy;
    let best = -1, bd = -1;
    for (let i = a + 1; i < b; i++) {
      const [px, py] = pts[i];
      let d;
      if (L2 === 0) d = (px - ax) ** 2 + (py - ay) ** 2;
      else {
        const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / L2));
        d = (ax + t * dx - px) ** 2 + (ay + t * dy - py) ** 2;
      }
      if (d > bd) { bd = d; best = i; }
    }
    if (best >= 0 && bd > t2) {
      keep[best] = 1;
      stack.push([a, best], [best, b]);
    }
  }
  const out = [];
  for (let i = 0; i < n; i++) if (keep[i]) out.push(pts[i]);
  return out;
}

export function signedArea(ring) {
  let s = 0;
  for (let i = 0, n = ring.length; i < n; i++) {
    const [x0, y0] = ring[i], [x1, y1] = ring[(i + 1) % n];
    s += x0 * y1 - x1 * y0;
  }
  return s / 2;
}

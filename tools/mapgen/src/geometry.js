// Plane geometry on rings of [x, y]: containment, distances, grouping into polygons, triangles.
import earcut from 'earcut';
import polylabel from 'polylabel';
import {signedArea} from './vector.js';

export function pointInRing(p, ring) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i], [xj, yj] = ring[j];
    if ((yi > p[1]) !== (yj > p[1]) && p[0] < ((xj - xi) * (p[1] - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Even-odd over all rings of an area.
export function pointInRings(p, rings) {
  let inside = false;
  for (const r of rings) if (pointInRing(p, r)) inside = !inside;
  return inside;
}

export function distToRings(p, rings) {
  let best = Infinity;
  for (const r of rings) {
    for (let i = 0, n = r.length; i < n; i++) {
      const [ax, ay] = r[i], [bx, by] = r[(i + 1) % n];
      const dx = bx - ax, dy = by - ay, L2 = dx * dx + dy * dy;
      const t = L2 ? Math.max(0, Math.min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / L2)) : 0;
      const d = Math.hypot(ax + t * dx - p[0], ay + t * dy - p[1]);
      if (d < best) best = d;
    }
  }
  return best;
}

// Groups rings (outer counter-clockwise, holes clockwise) into polygons [outer, ...holes].
export function polygons(rings) {
  const outers = rings.filter(r => signedArea(r) > 0).map(r => ({outer: r, holes: [], area: signedArea(r)}));
  for (const r of rings) {
    if (signedArea(r) > 0) continue;
    let host = null;
    for (const o of outers) if (pointInRing(r[0], o.outer) && (!host || o.area < host.area)) host = o;
    if (host) host.holes.push(r);
  }
  return outers.map(o => ({rings: [o.outer, ...o.holes], area: o.area - o.holes.reduce((s, h) => s - signedArea(h), 0)}));
}

// Triangles of the rings as a flat list of vertex coordinates, three vertices per triangle.
export function triangles(rings) {
  const out = [];
  for (const poly of polygons(rings)) {
    const flat = [], holes = [];
    for (const [k, r] of poly.rings.entries()) {
      if (k > 0) holes.push(flat.length / 2);
      for (const [x, y] of r) flat.push(x, y);
    }
    const idx = earcut(flat, holes);
    for (const i of idx) out.push(flat[2 * i], flat[2 * i + 1]);
  }
  return out;
}

// The point of the largest polygon farthest from its border, and that distance.
export function innerPoint(rings) {
  const polys = polygons(rings).sort((a, b) => b.area - a.area);
  const p = polylabel(polys[0].rings, 1e-4);
  return {point: [p[0], p[1]], radius: p.distance, main: polys[0].rings};
}

// Builds the data of one map from its configuration: outlines, triangles, anchors, neighbours.
import {Grid} from './raster.js';
import {makeProjection} from './geo.js';
import {partition, LAKE, UNOWNED} from './partition.js';
import {Tracer, signedArea} from './vector.js';
import {triangles, innerPoint, pointInRings, distToRings} from './geometry.js';

const round = (v) => { const r = Math.round(v * 1e4) / 1e4; return r === 0 ? 0 : r; };

function cleanRing(pts) {
  const out = [];
  for (const p of pts) {
    const q = [round(p[0]), round(p[1])];
    const last = out[out.length - 1];
    if (!last || last[0] !== q[0] || last[1] !== q[1]) out.push(q);
  }
  while (out.length > 1 && out[0][0] === out[out.length - 1][0] && out[0][1] === out[out.length - 1][1]) out.pop();
  return out;
}

function boxes(labels, w, h, count, offset) {
  const b = Array.from({length: count}, () => [Infinity, Infinity, -Infinity, -Infinity]);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const k = labels[y * w + x] - offset;
      if (k < 0 || k >= count) continue;
      const q = b[k];
      if (x < q[0]) q[0] = x; if (y < q[1]) q[1] = y;
      if (x + 1 > q[2]) q[2] = x + 1; if (y + 1 > q[3]) q[3] = y + 1;
    }
  }
  return b;
}

// Pairs of labels along pixel borders, with the number of pixel edges they share.
function sharedBorders(labels, w, h) {
  const counts = new Map();
  const add = (a, b) => {
    if (a === b) return;
    const k = a < b ? `${a},${b}` : `${b},${a}`;
    counts.set(k, (counts.get(k) || 0) + 1);
  };
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = y * w + x;
      if (x + 1 < w) add(labels[i], labels[i + 1]);
      if (y + 1 < h) add(labels[i], labels[i + w]);
    }
  }
  return counts;
}

export function buildGeography(map, features, lakes = []) {
  const grid = new Grid(map.bounds, map.resolution);
  const project = makeProjection(map.projection);
  const part = partition(map, grid, features, project, lakes);
  const {labels, R, S} = part;
  const {w, h} = grid;

  // Outlines.
  const tracer = new Tracer(labels, w, h);
  const regionBox = boxes(labels, w, h, R, 0);
  const seaBox = boxes(labels, w, h, S, R);
  for (let k = 0; k < R; k++) if (regionBox[k][0] === Infinity) throw new Error(`region ${map.regions[k].key} has no land`);
  for (let k = 0; k < S; k++) if (seaBox[k][0] === Infinity) throw new Error(`sea ${map.seas[k].key} has no water`);
  const regionRaw = regionBox.map((b, k) => tracer.rings(v => v === k, b));
  const seaRaw = seaBox.map((b, k) => tracer.rings(v => v === R + k, b));
  const landRaw = tracer.rings(v => (v >= 0 && v < R) || v === UNOWNED);

  const tol = new Map();
  const tolOf = (key) => tol.get(key) || map.simplify;
  const toWorld = (ring) => cleanRing(ring.map(([px, py]) => grid.toWorld(px, py)));
  // Traced rings run clockwise; the data wants outer rings counter-clockwise (y up).
  const outline = (raw) => raw.map(r => toWorld(tracer.simplifyRing(r, tolOf)).reverse()).filter(r => r.length >= 3);
  let regionRings;
  for (let pass = 0; ; pass++) {
    regionRings = regionRaw.map(outline);
    const heavy = regionRings.map((rs, k) => [k, rs.reduce((s, r) => s + r.length, 0)]).filter(([, n]) => n > map.maxRegionPoints);
    if (heavy.length === 0) break;
    if (pass > 12) throw new Error(`regions keep too many points: ${heavy.map(([k, n]) => `${map.regions[k].key} ${n}`)}`);
    // Coarser chains for the regions over budget (their neighbours share those chains).
    for (const [k] of heavy) {
      for (const r of regionRaw[k]) {
        for (const {key} of tracer.chains(r)) { tol.set(key, tolOf(key) * 1.4); tracer.cache.delete(key); }
      }
    }
  }
  const seaRings = seaRaw.map(outline);
  const landRings = outline(landRaw);

  // Neighbours from shared borders.
  const shared = sharedBorders(labels, w, h);
  const regionNb = Array.from({length: R}, () => new Set());
  const regionSea = Array.from({length: R}, () => new Set());
  const seaRegion = Array.from({length: S}, () => new Set());
  const seaSea = Array.from({length: S}, () => new Set());
  for (const [k, n] of [...shared].sort()) {
    if (n < map.minSharedPx) continue;
    const [a, b] = k.split(',').map(Number);
    const isReg = v => v >= 0 && v < R, isSea = v => v >= R && v < R + S;
    if (isReg(a) && isReg(b)) { regionNb[a].add(b); regionNb[b].add(a); }
    else if (isReg(a) && isSea(b)) { regionSea[a].add(b - R); seaRegion[b - R].add(a); }
    else if (isSea(a) && isReg(b)) { regionSea[b].add(a - R); seaRegion[a - R].add(b); }
    else if (isSea(a) && isSea(b)) { seaSea[a - R].add(b - R); seaSea[b - R].add(a - R); }
  }

  // Anchors.
  const regions = map.regions.map((r, k) => {
    const rings = regionRings[k];
    if (!rings.some(rg => signedArea(rg) > 0)) throw new Error(`region ${r.key}: no outline (${rings.length} rings, areas ${rings.map(signedArea)})`);
    const seed = part.seeds[k];
    const cityRaw = grid.toWorld(seed.x, seed.y);
    const anchors = placeAnchors(rings, cityRaw);
    return {rings, ...anchors};
  });
  const seas = map.seas.map((s, k) => {
    const rings = seaRings[k];
    const {point} = innerPoint(rings);
    return {rings, ship: point.map(round)};
  });
  return {grid, part, regions, seas, landRings, regionNb, regionSea, seaRegion, seaSea, project};
}

// City at the named place (or the inner point when the place is too near the border), the army
// marker beside it and the building title under it, all inside the region with some room to spare.
function placeAnchors(rings, place) {
  const {point: inner, radius, main} = innerPoint(rings);
  const room = (p) => (pointInRings(p, main) ? distToRings(p, main) : -1);
  const want = Math.min(0.006, radius * 0.5);
  let city = place;
  if (room(city) < want) city = inner;
  const step = Math.min(0.028, Math.max(0.008, radius * 0.9));
  const pick = (dirs, dist, avoid) => {
    let best = null, bs = -Infinity;
    for (const [dx, dy] of dirs) {
      for (const f of [1, 0.75, 0.5, 0.3]) {
        const p = [city[0] + dx * dist * f, city[1] + dy * dist * f];
        const r = room(p);
        if (r < 0) continue;
        const away = avoid ? Math.hypot(p[0] - avoid[0], p[1] - avoid[1]) : 1;
        const s = Math.min(r, want) * 4 + f * 0.01 + Math.min(away, dist) * 0.5;
        if (s > bs) { bs = s; best = p; }
      }
    }
    return best || inner;
  };
  const around = [];
  for (let a = 0; a < 16; a++) around.push([Math.cos(-Math.PI / 6 + a * Math.PI / 8), Math.sin(-Math.PI / 6 + a * Math.PI / 8)]);
  const title = pick([[0, -1], [0.4, -0.9], [-0.4, -0.9], [0, 1]], step * 0.6, null);
  const army = pick(around, step, title);
  return {city: city.map(round), army: army.map(round), title: title.map(round)};
}

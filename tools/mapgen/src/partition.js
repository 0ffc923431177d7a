// Divides the map's land into regions and its water into seas on a label raster.
//
// Every land pixel of a country goes to the nearest seed of that country (a weighted Voronoi cell);
// pieces of a cell cut off from its seed join the neighbouring region of the same country they share
// the longest border with, so every region is one piece of land. Islands without a seed of their own
// join, whole, the region that claims most of them, or stay unowned land when they are too far from it.
// Water is divided among the sea seeds the same way; water reached by no sea stays a lake.
import {Grid, fillRings} from './raster.js';
import {polygonsOf, polygonContains} from './geo.js';
import {components, borderCounts} from './components.js';

export const LAKE = -1;      // water that belongs to no sea
export const UNOWNED = -3;   // land of no region (countries outside the roster, far islands)

const WATER = -1;

function inArea(poly, area) {
  let lo0 = Infinity, lo1 = -Infinity, la0 = Infinity, la1 = -Infinity;
  for (const [lo, la] of poly[0]) {
    if (lo < lo0) lo0 = lo; if (lo > lo1) lo1 = lo;
    if (la < la0) la0 = la; if (la > la1) la1 = la;
  }
  return lo1 >= area[0] && lo0 <= area[2] && la1 >= area[1] && la0 <= area[3];
}

// Shoelace area of a ring of pixel points.
function pixelArea(ring) {
  let a = 0;
  for (let i = 0, k = ring.length - 1; i < ring.length; k = i++) a += ring[k][0] * ring[i][1] - ring[i][0] * ring[k][1];
  return Math.abs(a) / 2;
}

export function rasterCountries(map, grid, features, project, codes, lakes = []) {
  const codeIndex = new Map(codes.map((c, i) => [c, i]));
  const BG = codes.length;
  const raster = new Int16Array(grid.w * grid.h).fill(WATER);
  const used = new Set();
  for (const f of features) {
    const name = f.properties.name;
    const code = map.countries[name];
    for (const poly of polygonsOf(f)) {
      if (!inArea(poly, map.area)) continue;
      let c = code;
      for (const m of map.moves || []) if (m.from === name && polygonContains(poly, m.point)) c = m.to;
      let idx = BG;
      if (c) {
        if (!codeIndex.has(c)) throw new Error(`country code ${c} (of ${name}) has no region seed`);
        idx = codeIndex.get(c);
        used.add(c);
      }
      const rings = poly.map(ring => ring.map(([lo, la]) => grid.toPx(...project(lo, la))));
      fillRings(raster, grid.w, grid.h, rings, idx);
    }
  }
  // Lakes of at least minLakePx pixels become water (their islands, holes of the lake, stay land).
  for (const f of lakes) {
    for (const poly of polygonsOf(f)) {
      if (!inArea(poly, map.area)) continue;
      const rings = poly.map(ring => ring.map(([lo, la]) => grid.toPx(...project(lo, la))));
      if (pixelArea(rings[0]) < map.lakes.minPx) continue;
      fillRings(raster, grid.w, grid.h, rings, WATER);
    }
  }
  for (const c of codes) if (!used.has(c)) throw new Error(`no outline for country code ${c}`);
  return {raster, BG};
}

// Snap a seed to the nearest pixel whose value satisfies ok (within radius px).
function snapSeed(values, grid, px, py, ok, radius) {
  const x0 = Math.floor(px), y0 = Math.floor(py);
  let best = -1, bd = Infinity;
  for (let dy = -radius; dy <= radius; dy++) {
    for (let dx = -radius; dx <= radius; dx++) {
      const x = x0 + dx, y = y0 + dy;
      if (x < 0 || y < 0 || x >= grid.w || y >= grid.h) continue;
      const i = y * grid.w + x;
      if (!ok(values[i])) continue;
      const d = dx * dx + dy * dy;
      if (d < bd) { bd = d; best = i; }
    }
  }
  return best;
}

// Nearest-seed assignment over the pixels where group(i) >= 0; seeds[g] lists {x, y, w, label}.
function voronoi(out, grid, group, seedsByGroup) {
  const {w, h} = grid;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = y * w + x;
      const g = group(i);
      if (g < 0) continue;
      const seeds = seedsByGroup[g];
      if (!seeds || seeds.length === 0) continue;
      let best = -1, bd = Infinity;
      for (const s of seeds) {
        const dx = x + 0.5 - s.x, dy = y + 0.5 - s.y;
        const d = (dx * dx + dy * dy) / (s.w * s.w);
        if (d < bd) { bd = d; best = s.label; }
      }
      out[i] = best;
    }
  }
}

// Joins every piece of a label that does not hold the label's seed pixel to the neighbouring label
// it shares the longest border with, among those that canJoin allows; keep(piece pixel) spares pieces.
function mergeStrayPieces(labels, grid, seedPixelOf, canJoin, keep, orphan) {
  const {w, h} = grid;
  let relaxed = false;
  for (let round = 0; round < 200; round++) {
    const {comp, count} = components(labels, w, h, v => v < 0);
    const core = new Set();
    for (const [label, pix] of seedPixelOf) if (pix >= 0 && labels[pix] === label) core.add(comp[pix]);
    const first = new Int32Array(count).fill(-1);
    for (let i = 0; i < w * h; i++) if (comp[i] >= 0 && first[comp[i]] < 0) first[comp[i]] = i;
    const stray = (c) => !core.has(c) && !keep(first[c]);
    // Borders by neighbouring piece, so a stray piece joins a settled piece, never another stray one.
    const borders = borderCounts(comp, comp, w, h, stray);
    if (borders.size === 0) return [];
    const target = new Map();
    let pending = false;
    for (const [c, m] of borders) {
      const own = labels[first[c]];
      const byLabel = new Map();
      let strayNext = false;
      for (const [nc, n] of m) {
        if (nc < 0) continue;
        const l = labels[first[nc]];
        if (l === own || !canJoin(own, l)) continue;
        if (stray(nc) && !relaxed) { strayNext = true; continue; }
        byLabel.set(l, (byLabel.get(l) || 0) + n);
      }
      let best = null, bn = 0;
      for (const [l, n] of [...byLabel].sort((a, b) => a[0] - b[0])) if (n > bn) { bn = n; best = l; }
      if (best === null && strayNext) { pending = true; continue; }
      target.set(c, best === null ? orphan(own) : best);
    }
    if (relaxed) {
      // Stray pieces that touch only each other: settle one of them at a time.
      const keepOne = [...target].find(([c, t]) => t !== labels[first[c]]);
      target.clear();
      if (keepOne) target.set(keepOne[0], keepOne[1]);
    }
    let changed = false;
    for (let i = 0; i < w * h; i++) {
      const c = comp[i];
      if (c < 0 || !target.has(c)) continue;
      const t = target.get(c);
      if (t !== labels[i]) { labels[i] = t; changed = true; }
    }
    if (!changed && !pending) return [...target.keys()].map(c => ({label: labels[first[c]], pixel: first[c]}));
    relaxed = !changed;
    if (process.env.MAPGEN_DEBUG) console.error("round", round, "targets", target.size, "changed", changed, "pending", pending, [...target].slice(0, 5).map(([c, t]) => [labels[first[c]], t]));
  }
  throw new Error('stray pieces did not settle');
}

export function partition(map, grid, features, project, lakes) {
  const {w, h} = grid;
  const codes = [...new Set(map.regions.map(r => r.code))];
  const {raster: code, BG} = rasterCountries(map, grid, features, project, codes, lakes);
  const codeIndex = new Map(codes.map((c, i) => [c, i]));
  const isCountry = v => v >= 0 && v < BG;

  // Tiny specks of land become water.
  {
    const {comp, size} = components(code, w, h, v => v === WATER);
    for (let i = 0; i < w * h; i++) if (comp[i] >= 0 && size[comp[i]] < map.minIslandPx) code[i] = WATER;
  }
  // Specks of water enclosed by land and smaller than minWaterPx (gaps the outlines leave, not lakes)
  // become land of the country they share the longest border with.
  if (map.minWaterPx) {
    const {comp, count, size} = components(code, w, h, v => v !== WATER);
    const small = new Uint8Array(count);
    for (let c = 0; c < count; c++) small[c] = size[c] < map.minWaterPx ? 1 : 0;
    const atEdge = (i) => { if (comp[i] >= 0) small[comp[i]] = 0; };
    for (let x = 0; x < w; x++) { atEdge(x); atEdge((h - 1) * w + x); }
    for (let y = 0; y < h; y++) { atEdge(y * w); atEdge(y * w + w - 1); }
    const fill = new Map();
    for (const [c, m] of borderCounts(comp, code, w, h, c => small[c] === 1)) {
      let best = -1, bn = 0;
      for (const [v, n] of [...m].sort((a, b) => a[0] - b[0])) if (v !== WATER && n > bn) { bn = n; best = v; }
      if (best !== -1) fill.set(c, best);
    }
    for (let i = 0; i < w * h; i++) if (comp[i] >= 0 && fill.has(comp[i])) code[i] = fill.get(comp[i]);
  }

  paintLands(map, grid, project, code, codeIndex, BG);

  // Region seeds.
  const seeds = map.regions.map((r, k) => {
    const [px, py] = grid.toPx(...project(r.lon, r.lat));
    const ci = codeIndex.get(r.code);
    const pix = snapSeed(code, grid, px, py, v => v === ci, 12);
    if (pix < 0) throw new Error(`seed ${r.key} (${r.lat}, ${r.lon}) is not on land of ${r.code}`);
    return {x: pix % w + 0.5, y: Math.floor(pix / w) + 0.5, w: r.weight || 1, label: k, pix};
  });
  const byCode = codes.map(() => []);
  map.regions.forEach((r, k) => byCode[codeIndex.get(r.code)].push(seeds[k]));

  const reg = new Int16Array(w * h).fill(-1);
  voronoi(reg, grid, i => (isCountry(code[i]) ? code[i] : -1), byCode);

  // Land pieces of a country without a seed: islands and exclaves.
  const land = components(code, w, h, v => v === WATER);
  const seeded = new Uint8Array(land.count);
  for (const s of seeds) seeded[land.comp[s.pix]] = 1;
  const pieceInfo = new Map();   // land component -> {pixels: [], votes: Map, touchesLand}
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = y * w + x;
      const c = land.comp[i];
      if (c < 0 || seeded[c] || !isCountry(code[i])) continue;
      let info = pieceInfo.get(c);
      if (!info) { info = {pixels: [], votes: new Map(), neighbours: new Map(), coast: false}; pieceInfo.set(c, info); }
      info.pixels.push(i);
      info.votes.set(reg[i], (info.votes.get(reg[i]) || 0) + 1);
      const nb = [x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1];
      for (const j of nb) {
        if (j < 0 || land.comp[j] === c) continue;
        if (code[j] === WATER) { info.coast = true; continue; }
        info.neighbours.set(j, true);
      }
    }
  }
  const islandOf = new Int32Array(land.count).fill(-1);   // region an unseeded piece was given to
  const report = {islands: [], exclaves: [], unowned: []};
  const pieces = [...pieceInfo.entries()].sort((a, b) => a[0] - b[0]);
  // A piece on the coast that is big enough is kept with its own country like an island (an exclave
  // across a gulf or beside a foreign strip); other exclaves join the region around them.
  const islandLike = (info) => info.neighbours.size === 0 || (info.coast && info.pixels.length >= map.minCoastalExclavePx);
  for (const [c, info] of pieces) {
    if (!islandLike(info)) continue;
    let best = -1, bn = 0;
    for (const [l, n] of [...info.votes].sort((a, b) => a[0] - b[0])) if (n > bn) { bn = n; best = l; }
    const r = map.regions[best];
    let dmin = Infinity;
    const s = seeds[best];
    for (const i of info.pixels) {
      const dx = i % w + 0.5 - s.x, dy = Math.floor(i / w) + 0.5 - s.y;
      dmin = Math.min(dmin, Math.hypot(dx, dy));
    }
    const limit = (r.islandReach || map.islandReach) * grid.res;
    // An island smaller than minRegionIslandPx stays land of no region (it would cost a region
    // more outline points than it is worth).
    const small = info.neighbours.size === 0 && info.pixels.length < (map.minRegionIslandPx || 0);
    if (dmin > limit || small) {
      for (const i of info.pixels) { reg[i] = -1; code[i] = BG; }
      report.unowned.push({code: codes[code[info.pixels[0]]] || r.code, px: info.pixels.length, near: r.key});
      continue;
    }
    for (const i of info.pixels) reg[i] = best;
    islandOf[c] = best;
    report.islands.push({region: r.key, px: info.pixels.length});
  }
  for (const [c, info] of pieces) {
    if (islandLike(info)) continue;
    const votes = new Map();
    for (const j of info.neighbours.keys()) {
      const l = reg[j];
      votes.set(l, (votes.get(l) || 0) + 1);
    }
    let best = -1, bn = 0;
    for (const [l, n] of [...votes].sort((a, b) => a[0] - b[0])) if (n > bn) { bn = n; best = l; }
    if (info.pixels.length > map.maxExclavePx) {
      const i = info.pixels[0];
      const [x, y] = grid.toWorld(i % w, Math.floor(i / w));
      throw new Error(`a piece of ${codes[code[i]]} of ${info.pixels.length} px near world (${x.toFixed(3)}, ${y.toFixed(3)}) needs a seed`);
    }
    for (const i of info.pixels) { reg[i] = best; if (best < 0) code[i] = BG; }
    islandOf[c] = best;
    report.exclaves.push({code: codes[code[info.pixels[0]]], px: info.pixels.length, into: best >= 0 ? map.regions[best].key : null});
  }

  const seedPixelOf = new Map(seeds.map(s => [s.label, s.pix]));
  const regionCode = map.regions.map(r => codeIndex.get(r.code));
  report.strays = mergeStrayPieces(reg, grid, seedPixelOf,
    (own, other) => regionCode[own] === regionCode[other],
    i => islandOf[land.comp[i]] >= 0,
    own => own);

  // Seas.
  const R = map.regions.length;
  const seaSeeds = map.seas.map((s, k) => {
    const [px, py] = grid.toPx(...project(s.lon, s.lat));
    const pix = snapSeed(code, grid, px, py, v => v === WATER, 20);
    if (pix < 0) throw new Error(`sea seed ${s.key} is not on water`);
    return {x: pix % w + 0.5, y: Math.floor(pix / w) + 0.5, w: s.weight || 1, label: R + k, pix};
  });
  const labels = new Int16Array(w * h);
  for (let i = 0; i < w * h; i++) labels[i] = code[i] === WATER ? -2 : (reg[i] >= 0 ? reg[i] : UNOWNED);
  const seaL = new Int16Array(w * h).fill(-1);
  voronoi(seaL, grid, i => (code[i] === WATER ? 0 : -1), [seaSeeds]);
  mergeStrayPieces(seaL, grid, new Map(seaSeeds.map(s => [s.label, s.pix])),
    () => true, () => false, () => LAKE);
  for (let i = 0; i < w * h; i++) if (code[i] === WATER) labels[i] = seaL[i] >= 0 ? seaL[i] : LAKE;

  return {labels, R, S: map.seas.length, seeds, seaSeeds, report};
}

// A lon/lat ring with its edges cut into steps of at most `step` degrees, so that each edge follows
// a straight line in longitude and latitude whatever the projection.
function densify(ring, step) {
  const out = [];
  for (let i = 0; i < ring.length; i++) {
    const [a0, a1] = ring[i], [b0, b1] = ring[(i + 1) % ring.length];
    const n = Math.max(1, Math.ceil(Math.max(Math.abs(b0 - a0), Math.abs(b1 - a1)) / step));
    for (let k = 0; k < n; k++) out.push([a0 + (b0 - a0) * k / n, a1 + (b1 - a1) * k / n]);
  }
  return out;
}

// Lands drawn across present-day borders: lon/lat polygons painted over the outlines in their
// order. The land inside a polygon takes its code (null: land of no region), only where it holds
// one of the codes of `from` when the polygon lists them; water stays water.
function paintLands(map, grid, project, code, codeIndex, BG) {
  const indexOf = (c) => {
    if (!codeIndex.has(c)) throw new Error(`land code ${c} has no region seed`);
    return codeIndex.get(c);
  };
  for (const land of map.lands || []) {
    const idx = land.code ? indexOf(land.code) : BG;
    const from = land.from ? new Set(land.from.map(indexOf)) : null;
    const ring = densify(land.ring, 0.25).map(([lo, la]) => grid.toPx(...project(lo, la)));
    fillRings(code, grid.w, grid.h, [ring], idx, i => code[i] !== WATER && (!from || from.has(code[i])));
  }
}

// The map and scenario files in the game's data format, written the same way every time: fixed key
// order, coordinates rounded to four decimals, one region or sea per line.
import {triangles, distToRings} from './geometry.js';

const r4 = (v) => { const r = Math.round(v * 1e4) / 1e4; return r === 0 ? 0 : r; };

function minDistance(a, b) {
  let best = Infinity;
  for (const ra of a) for (const p of ra) best = Math.min(best, distToRings(p, b));
  return best;
}

// Region and sea records in id order; numbers in neighbour lists are id + 1.
export function mapRecords(map, geo, order) {
  const R = map.regions.length;
  const idOf = new Array(R);
  order.forEach((k, id) => { idOf[k] = id; });
  const keyIndex = new Map(map.regions.map((r, k) => [r.key, k]));
  const nb = geo.regionNb.map(s => new Set(s));
  const far = Array.from({length: R}, () => new Set());
  const pairs = (list, what, limit) => list.map(([a, b]) => {
    if (!keyIndex.has(a) || !keyIndex.has(b)) throw new Error(`${what} ${a}-${b}: unknown region`);
    const ka = keyIndex.get(a), kb = keyIndex.get(b);
    const d = minDistance(geo.regions[ka].rings, geo.regions[kb].rings);
    if (d > limit) throw new Error(`${what} ${a}-${b}: ${d.toFixed(3)} apart, more than ${limit}`);
    return [ka, kb, d];
  });
  const straits = pairs(map.straits, 'strait', map.maxStraitWidth);
  // A strait the raster already closed (the shores touch) is a border anyway.
  for (const s of straits) {
    const [a, b] = s;
    s.push(nb[a].has(b));
    nb[a].add(b); nb[b].add(a);
  }
  const farPairs = pairs(map.far, 'far neighbours', map.maxFarWidth);
  for (const [a, b] of farPairs) {
    if (nb[a].has(b)) throw new Error(`far neighbours ${map.regions[a].key}-${map.regions[b].key}: already neighbours`);
    far[a].add(b); far[b].add(a);
  }
  const num = (set, map1) => [...set].map(map1).sort((x, y) => x - y);
  const regions = order.map(k => {
    const g = geo.regions[k];
    return {
      outline: g.rings,
      triangles: triangles(g.rings).map(r4),
      city: g.city, army: g.army, title: g.title,
      neighbors: num(nb[k], j => idOf[j] + 1),
      far_neighbors: num(far[k], j => idOf[j] + 1),
      sea_neighbors: num(geo.regionSea[k], s => s + 1),
      native_owners: map.regions[k].natives.slice(),
    };
  });
  const seas = geo.seas.map((g, s) => ({
    outline: g.rings,
    triangles: triangles(g.rings).map(r4),
    ship: g.ship,
    neighbors: num(geo.seaRegion[s], k => idOf[k] + 1),
    sea_neighbors: num(geo.seaSea[s], t => t + 1),
  }));
  return {regions, seas, straits, farPairs};
}

export function mapJson(map, records, landRings) {
  const head = {map: map.id, regions_for_win: map.regionsForWin, bounds: map.bounds};
  const lines = [JSON.stringify(head).slice(0, -1) + ','];
  lines.push(`"land":${JSON.stringify(landRings)},`);
  lines.push('"regions":[');
  records.regions.forEach((r, i) => lines.push(JSON.stringify(r) + (i + 1 < records.regions.length ? ',' : '')));
  lines.push('],');
  lines.push('"seas":[');
  records.seas.forEach((s, i) => lines.push(JSON.stringify(s) + (i + 1 < records.seas.length ? ',' : '')));
  lines.push(']}');
  return lines.join('\n') + '\n';
}

export function scenariosJson(map, scenarios, order) {
  const idOf = new Array(order.length);
  order.forEach((k, id) => { idOf[k] = id; });
  const lines = [`{"map":${map.id},"scenarios":[`];
  scenarios.forEach((s, i) => {
    const rec = {
      slot: s.slot,
      owners: order.map(k => s.owners[k]),
      armies: [...s.armies].map(k => idOf[k]).sort((a, b) => a - b),
    };
    lines.push(JSON.stringify(rec) + (i + 1 < scenarios.length ? ',' : ''));
  });
  lines.push(']}');
  return lines.join('\n') + '\n';
}

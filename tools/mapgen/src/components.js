// Connected components (4-connected) of equal values in a raster.

// Returns {comp: Int32Array (component id per pixel, -1 where skip(v)), count, size: Int32Array}.
export function components(values, w, h, skip) {
  const n = w * h;
  const parent = new Int32Array(n).fill(-1);
  const find = (a) => {
    while (parent[a] !== a) { parent[a] = parent[parent[a]]; a = parent[a]; }
    return a;
  };
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = y * w + x;
      const v = values[i];
      if (skip && skip(v)) continue;
      parent[i] = i;
      if (x > 0 && parent[i - 1] >= 0 && values[i - 1] === v) parent[i] = find(i - 1);
      if (y > 0 && parent[i - w] >= 0 && values[i - w] === v) {
        const a = find(i - w), b = find(i);
        if (a !== b) { if (a < b) parent[b] = a; else parent[a] = b; }
      }
    }
  }
  const comp = new Int32Array(n).fill(-1);
  const idOf = new Int32Array(n).fill(-1);
  let count = 0;
  const sizes = [];
  for (let i = 0; i < n; i++) {
    if (parent[i] < 0) continue;
    const r = find(i);
    if (idOf[r] < 0) { idOf[r] = count++; sizes.push(0); }
    comp[i] = idOf[r];
    sizes[idOf[r]]++;
  }
  return {comp, count, size: Int32Array.from(sizes)};
}

// For each component, the counts of 4-neighbour pixel edges it shares with each other label value.
// Returns Map compId -> Map(label -> edges).
export function borderCounts(comp, labels, w, h, compFilter) {
  const out = new Map();
  const add = (c, l) => {
    let m = out.get(c);
    if (!m) { m = new Map(); out.set(c, m); }
    m.set(l, (m.get(l) || 0) + 1);
  };
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = y * w + x;
      const c = comp[i];
      if (c < 0 || (compFilter && !compFilter(c))) continue;
      if (x > 0 && comp[i - 1] !== c) add(c, labels[i - 1]);
      if (x + 1 < w && comp[i + 1] !== c) add(c, labels[i + 1]);
      if (y > 0 && comp[i - w] !== c) add(c, labels[i - w]);
      if (y + 1 < h && comp[i + w] !== c) add(c, labels[i + w]);
    }
  }
  return out;
}

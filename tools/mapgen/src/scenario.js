// The built-in scenarios of a map: owners and start armies by region key, checked against the
// tables the map must meet, and the region ids that put the telling regions in their places.

// Owner of every region (config order) in one slot.
function ownersOf(map, slotCfg, bySlot, countryId) {
  if (slotCfg.resolved) return slotCfg.resolved;
  let base;
  if (slotCfg.from !== undefined) {
    const src = bySlot.get(slotCfg.from);
    if (!src) throw new Error(`slot ${slotCfg.slot} copies unknown slot ${slotCfg.from}`);
    base = ownersOf(map, src, bySlot, countryId);
  }
  const keys = new Set(map.regions.map(r => r.key));
  for (const k of Object.keys(slotCfg.regions || {})) if (!keys.has(k)) throw new Error(`slot ${slotCfg.slot}: unknown region ${k}`);
  const owners = map.regions.map((r, k) => {
    const byRegion = slotCfg.regions && slotCfg.regions[r.key];
    if (byRegion !== undefined) return byRegion;
    const byCode = slotCfg.countries && slotCfg.countries[r.code];
    if (byCode !== undefined) return byCode;
    if (base) return base[k];
    if (slotCfg.modern) return countryId[r.code];
    throw new Error(`slot ${slotCfg.slot}: no owner for region ${r.key}`);
  });
  slotCfg.resolved = owners;
  return owners;
}

export function resolveScenarios(map, countryId) {
  const bySlot = new Map(map.scenarios.map(s => [s.slot, s]));
  const keyIndex = new Map(map.regions.map((r, k) => [r.key, k]));
  return map.scenarios.map(s => {
    const owners = ownersOf(map, s, bySlot, countryId);
    const armies = new Set();
    for (const key of s.armies) {
      if (!keyIndex.has(key)) throw new Error(`slot ${s.slot}: army in unknown region ${key}`);
      if (armies.has(keyIndex.get(key))) throw new Error(`slot ${s.slot}: two armies in ${key}`);
      armies.add(keyIndex.get(key));
    }
    return {slot: s.slot, name: s.name, owners, armies};
  });
}

// Region ids: fixed ones from the configuration, the rest in configuration order, choosing for the
// positions that the tables name (first army regions, last army region) regions that fit them.
export function assignIds(map, scenarios) {
  const R = map.regions.length;
  const order = new Array(R).fill(-1);
  const used = new Array(R).fill(false);
  map.regions.forEach((r, k) => {
    if (r.id === undefined) return;
    if (order[r.id] >= 0) throw new Error(`id ${r.id} given twice`);
    order[r.id] = k; used[k] = true;
  });
  const need = (p) => {
    const rules = [];
    for (const s of scenarios) {
      const t = map.tables[s.slot];
      if (!t) continue;
      const first = t.firstArmies || [];
      const maxFirst = first.length ? Math.max(...first) : -1;
      if (p <= maxFirst) rules.push([s, first.includes(p)]);
      else if (t.lastArmy !== undefined && p > t.lastArmy) rules.push([s, false]);
      else if (p === t.lastArmy) rules.push([s, true]);
    }
    return rules;
  };
  const fits = (k, rules) => rules.every(([s, army]) => s.armies.has(k) === army);
  const place = (p, pickLast) => {
    const rules = need(p);
    if (order[p] >= 0) {
      if (!fits(order[p], rules)) {
        const bad = rules.filter(([s, a]) => s.armies.has(order[p]) !== a).map(([s, a]) => `slot ${s.slot} ${a ? 'needs' : 'must not have'} an army`);
        throw new Error(`region ${map.regions[order[p]].key} at fixed id ${p}: ${bad.join(', ')}`);
      }
      return;
    }
    let k = -1;
    if (pickLast) { for (let c = R - 1; c >= 0; c--) if (!used[c] && fits(c, rules)) { k = c; break; } }
    else { for (let c = 0; c < R; c++) if (!used[c] && fits(c, rules)) { k = c; break; } }
    if (k < 0) throw new Error(`no region fits id ${p}: ${rules.map(([s, a]) => `slot ${s.slot} army ${a}`).join(', ')}`);
    order[p] = k; used[k] = true;
  };
  // The ids after the earliest last army region take, from the end, the last regions that fit them;
  // then the ids from 0 take the regions in configuration order.
  const lasts = scenarios.map(s => map.tables[s.slot] && map.tables[s.slot].lastArmy).filter(v => v !== undefined);
  const tailFrom = lasts.length ? Math.min(...lasts) : R;
  for (let p = R - 1; p >= tailFrom; p--) place(p, true);
  for (let p = 0; p < tailFrom; p++) place(p, false);
  return order;
}

// Checks the scenario against its table; returns a list of failures (texts).
export function checkTables(map, scenarios, order) {
  const fails = [];
  const idOf = new Array(order.length);
  order.forEach((k, id) => { idOf[k] = id; });
  for (const s of scenarios) {
    const t = map.tables[s.slot];
    if (!t) continue;
    const f = (msg) => fails.push(`slot ${s.slot} "${s.name}": ${msg}`);
    const count = new Map();
    for (const o of s.owners) count.set(o, (count.get(o) || 0) + 1);
    if (count.size !== t.holders) f(`${count.size} countries hold regions, the table says ${t.holders}`);
    if (s.armies.size !== t.armies) f(`${s.armies.size} start armies, the table says ${t.armies}`);
    const listed = new Set(t.top.map(([c]) => c));
    for (const [c, n] of t.top) if ((count.get(c) || 0) !== n) f(`country ${c} holds ${count.get(c) || 0}, the table says ${n}`);
    const floor = t.top[t.top.length - 1][1];
    for (const [c, n] of [...count].sort((a, b) => b[1] - a[1])) {
      if (!listed.has(c) && n >= floor) f(`country ${c} holds ${n}, as many as the table's last place ${floor}`);
    }
    const ownerAt = (id) => s.owners[order[id]];
    if (t.owners0to5) {
      const got = [0, 1, 2, 3, 4, 5].map(ownerAt);
      if (got.join() !== t.owners0to5.join()) f(`owners of regions 0-5 are ${got}, the table says ${t.owners0to5}`);
    }
    if (t.last && ownerAt(t.last[0]) !== t.last[1]) f(`region ${t.last[0]} is owned by ${ownerAt(t.last[0])}, the table says ${t.last[1]}`);
    const armyIds = [...s.armies].map(k => idOf[k]).sort((a, b) => a - b);
    if (t.firstArmies && armyIds.slice(0, t.firstArmies.length).join() !== t.firstArmies.join()) f(`first army regions ${armyIds.slice(0, 5)}`);
    if (t.lastArmy !== undefined && armyIds[armyIds.length - 1] !== t.lastArmy) f(`last army region ${armyIds[armyIds.length - 1]}`);
    for (const team of t.teams || []) for (const c of team) if (!count.has(c)) f(`team member ${c} holds no region`);
    for (const k of s.armies) if (s.owners[k] === undefined) f(`army in a region without owner`);
  }
  return fails;
}

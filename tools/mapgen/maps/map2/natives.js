// Native owners of the regions of map 2: the peoples and states at home in a region, that is its
// owners in the two built-in scenarios, unless the scenario marks the owner as a conqueror there
// (Carthage in Spain and Italy, Rome in Tarraco, Egypt in Judaea...), and the peoples a region names
// besides (regions.js, option n).
import {rows} from './scenarios.js';

const byKey = new Map(rows.map(r => [r.key, r]));

export function nativesOf(key, more = []) {
  const r = byKey.get(key);
  if (!r) throw new Error(`region ${key} has no row in the scenarios`);
  const list = [];
  if (!r.flags.has('f2')) list.push(r.o200);
  if (!r.flags.has('f4') && !list.includes(r.o400)) list.push(r.o400);
  for (const id of more) if (!list.includes(id)) list.push(id);
  if (list.length === 0) throw new Error(`region ${key} has no native owner`);
  return list;
}

// A country id per land, for the colours of the review picture of the lands.
export const landColour = {
  BRI: 58, HIB: 102, GAL: 133, HIS: 223, ITA: 142, ILL: 59, ANA: 130, CYP: 262, CAU: 108, LEV: 253,
  MES: 105, IRN: 256, ARA: 118, EGY: 135, NUB: 276, LBY: 274, AFR: 128, BAR: 177,
};

#!/usr/bin/env node
// Writes data/maps/mapN.json and data/scenarios/mapN.json for the maps configured in maps/.
//   node src/main.js [--map N] [--out DIR] [--pictures DIR]
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {loadCountries, loadLakes} from './geo.js';
import {buildGeography} from './build.js';
import {resolveScenarios, assignIds, checkTables} from './scenario.js';
import {mapRecords, mapJson, scenariosJson} from './output.js';
import {mapSvg, writePicture, colourOf} from './picture.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const toolDir = path.resolve(here, '..');

function args(argv) {
  const o = {maps: [], out: path.resolve(toolDir, '../../data'), pictures: null};
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--map') o.maps.push(Number(argv[++i]));
    else if (argv[i] === '--out') o.out = path.resolve(argv[++i]);
    else if (argv[i] === '--pictures') o.pictures = path.resolve(argv[++i]);
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (o.maps.length === 0) {
    o.maps = fs.readdirSync(path.join(toolDir, 'maps')).filter(d => /^map\d+$/.test(d)).map(d => Number(d.slice(3))).sort();
  }
  return o;
}

async function buildOne(id, opt, features) {
  const dir = path.join(toolDir, 'maps', `map${id}`);
  const map = (await import(pathToFileURL(path.join(dir, 'index.js')).href)).default;
  const t0 = Date.now();
  const geo = buildGeography(map, features, map.lakes ? loadLakes(map.lakes.files) : []);
  const scenarios = resolveScenarios(map, map.countryId);
  const order = assignIds(map, scenarios);
  const fails = checkTables(map, scenarios, order);
  const records = mapRecords(map, geo, order);
  fs.mkdirSync(path.join(opt.out, 'maps'), {recursive: true});
  fs.mkdirSync(path.join(opt.out, 'scenarios'), {recursive: true});
  fs.writeFileSync(path.join(opt.out, 'maps', `map${id}.json`), mapJson(map, records, geo.landRings));
  fs.writeFileSync(path.join(opt.out, 'scenarios', `map${id}.json`), scenariosJson(map, scenarios, order));
  const points = records.regions.map(r => r.outline.reduce((s, q) => s + q.length, 0));
  console.log(`map ${id}: ${records.regions.length} regions (at most ${Math.max(...points)} outline points), ` +
    `${records.seas.length} seas, ${scenarios.length} scenarios, ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  const rep = geo.part.report;
  console.log(`  ${rep.islands.length} islands joined to regions, ${rep.unowned.length} left without region, ` +
    `${rep.exclaves.length} exclaves joined (${rep.exclaves.map(e => `${e.code} ${e.px} px to ${e.into}`).join('; ')})`);
  const key = (k) => map.regions[k].key;
  console.log(`  straits: ${records.straits.map(([a, b, d, touch]) => `${key(a)}-${key(b)} ${touch ? '(shores touch)' : `${d.toFixed(3)}`}`).join(', ')}`);
  console.log(`  far neighbours: ${records.farPairs.map(([a, b, d]) => `${key(a)}-${key(b)} ${d.toFixed(3)}`).join(', ')}`);
  if (opt.pictures) {
    pictures(map, records, geo, scenarios, order, opt.pictures, id);
    const list = order.map((k, rid) => `${rid}\t${map.regions[k].key}\t${map.regions[k].name}\t${map.regions[k].code}`);
    fs.writeFileSync(path.join(opt.pictures, `map${id}-ids.tsv`), `id\tkey\tname\tcountry\n${list.join('\n')}\n`);
  }
  if (fails.length) {
    console.error(`map ${id}: ${fails.length} table rows not met:\n  ${fails.join('\n  ')}`);
    return false;
  }
  return true;
}

function pictures(map, records, geo, scenarios, order, dir, id) {
  fs.mkdirSync(dir, {recursive: true});
  const names = map.countryNames || {};
  const codeOf = order.map(k => map.regions[k].code);
  const links = [...records.straits.map(([a, b]) => [a, b]), ...records.farPairs.map(([a, b]) => [a, b])];
  const idOf = new Array(order.length);
  order.forEach((k, i) => { idOf[k] = i; });
  const geoSvg = mapSvg(map, records, geo.landRings, {
    fill: (rid) => colourOf(map.countryId[codeOf[rid]]),
    label: (rid) => rid,
    seaLabel: (s) => `${s + 1} ${map.seas[s].name}`,
    links: links.map(([a, b]) => [idOf[a], idOf[b]]),
    legend: [{text: `map ${id}: ${map.name} - ${records.regions.length} regions by present-day country, ${records.seas.length} seas (number = sea id + 1)`}],
  });
  const written = [writePicture(path.join(dir, `map${id}-regions.svg`), geoSvg)];
  for (const s of scenarios) {
    const owners = order.map(k => s.owners[k]);
    const count = new Map();
    for (const o of owners) count.set(o, (count.get(o) || 0) + 1);
    const top = [...count].sort((a, b) => b[1] - a[1] || a[0] - b[0]);
    const legend = [{text: `map ${id} slot ${s.slot} "${s.name}": ${count.size} countries, ${s.armies.size} start armies (squares)`}];
    for (const [c, n] of top.slice(0, 12)) legend.push({colour: colourOf(c), text: `${c} ${names[c] || ''}: ${n}`});
    const svg = mapSvg(map, records, geo.landRings, {
      fill: (rid) => colourOf(owners[rid]),
      label: (rid) => `${rid}`,
      army: (rid) => s.armies.has(order[rid]),
      legend,
    });
    written.push(writePicture(path.join(dir, `map${id}-slot${s.slot}.svg`), svg));
  }
  if (written.some(p => p === null)) console.log(`  pictures written as SVG in ${dir} (install librsvg2-bin for PNG)`);
  else console.log(`  pictures written in ${dir}`);
}

const opt = args(process.argv.slice(2));
const features = loadCountries();
let ok = true;
for (const id of opt.maps) ok = (await buildOne(id, opt, features)) && ok;
process.exit(ok ? 0 : 1);

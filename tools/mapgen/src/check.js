#!/usr/bin/env node
// Regenerates every map into a temporary folder and compares it byte for byte with data/: the same
// input must give the same files, and the committed files must be those the tool writes.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const data = path.resolve(here, '../../../data');
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'mapgen-'));
const run = spawnSync(process.execPath, [path.join(here, 'main.js'), '--out', tmp], {stdio: 'inherit'});
if (run.status !== 0) process.exit(run.status || 1);
let same = true;
for (const sub of ['maps', 'scenarios']) {
  for (const f of fs.readdirSync(path.join(tmp, sub)).sort()) {
    const fresh = fs.readFileSync(path.join(tmp, sub, f));
    const file = path.join(data, sub, f);
    const kept = fs.existsSync(file) ? fs.readFileSync(file) : null;
    if (!kept || !fresh.equals(kept)) {
      same = false;
      console.error(`data/${sub}/${f} differs from what the tool writes`);
    }
  }
}
fs.rmSync(tmp, {recursive: true, force: true});
console.log(same ? 'data/ is what the tool writes' : 'regenerate with: npm run build');
process.exit(same ? 0 : 1);

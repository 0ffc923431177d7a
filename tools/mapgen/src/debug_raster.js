// Writes a PNG of a label raster (one colour per label), for looking at a partition while authoring.
import fs from 'node:fs';
import {PNG} from 'pngjs';

export function writeLabelPng(path, labels, w, h, R, scaleDown = 1) {
  const W = Math.floor(w / scaleDown), H = Math.floor(h / scaleDown);
  const png = new PNG({width: W, height: H});
  const colour = (v) => {
    if (v === -1) return [120, 160, 200];
    if (v === -3) return [190, 190, 180];
    if (v >= R) { const s = v - R; return [40 + (s * 47) % 60, 90 + (s * 29) % 70, 170 + (s * 13) % 70]; }
    return [90 + (v * 67) % 150, 90 + (v * 131) % 150, 60 + (v * 197) % 150];
  };
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = (y * scaleDown) * w + x * scaleDown;
      const v = labels[i];
      let c = colour(v);
      // borders
      const r = x * scaleDown + scaleDown < w ? labels[i + scaleDown] : v;
      const d = y * scaleDown + scaleDown < h ? labels[i + scaleDown * w] : v;
      if (r !== v || d !== v) c = (v >= 0 && v < R) || (r >= 0 && r < R) ? [30, 30, 30] : [70, 110, 150];
      png.data.set([...c, 255], (y * W + x) * 4);
    }
  }
  fs.writeFileSync(path, PNG.sync.write(png));
}

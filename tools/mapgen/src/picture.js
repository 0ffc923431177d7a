// Review pictures: the map as SVG, coloured by owner, with region ids, start armies and seas, turned
// into PNG by rsvg-convert (Debian package librsvg2-bin) when it is installed.
import fs from 'node:fs';
import {execFileSync} from 'node:child_process';

const FIXED = {
  0: '#c8464b', 1: '#8a8f98', 2: '#f2efe6', 3: '#f0902a', 4: '#f2d83a', 5: '#d9594c', 6: '#7fb8d8',
  7: '#3f6fc6', 8: '#e8b830', 9: '#3f9e4d', 10: '#2f7a45', 11: '#4f9a5a', 12: '#e9d35a', 13: '#b8c97a',
  14: '#d9737a', 15: '#4d72a8', 17: '#9c7a4a', 18: '#4f86c6', 19: '#c23c3c', 20: '#b84a6a',
  22: '#f4f4f4', 24: '#6f9e5b', 28: '#6aa6d8', 29: '#c9b33f', 31: '#a0565e', 38: '#5d9e7a',
  42: '#5e8f3e', 43: '#8fb07a', 51: '#d4b86a', 157: '#5f6670', 158: '#b8423f', 159: '#7a6aa8',
  161: '#77808a', 162: '#5f9c55', 163: '#e3d07a', 164: '#4b5a78', 173: '#c97a8f', 182: '#9aa1aa',
  183: '#c9736a',
};

export function colourOf(id) {
  if (FIXED[id]) return FIXED[id];
  const h = (id * 137.508) % 360, s = 45 + (id * 29) % 30, l = 52 + (id * 17) % 22;
  return `hsl(${h.toFixed(1)},${s}%,${l}%)`;
}

const esc = (t) => String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;');

export function mapSvg(map, records, landRings, opts) {
  const [x0, y0, x1, y1] = map.bounds;
  const S = opts.scale || 600;
  const W = Math.round((x1 - x0) * S), H = Math.round((y1 - y0) * S);
  const P = ([x, y]) => `${((x - x0) * S).toFixed(1)},${((y1 - y) * S).toFixed(1)}`;
  const path = (rings) => rings.map(r => `M${r.map(P).join('L')}Z`).join('');
  const out = [];
  out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">`);
  out.push(`<rect width="${W}" height="${H}" fill="#9fbfdc"/>`);
  records.seas.forEach((s, i) => {
    const shade = 190 + (i * 37) % 30;
    out.push(`<path d="${path(s.outline)}" fill="rgb(${shade - 40},${shade - 15},${shade + 20 > 255 ? 255 : shade + 20})" stroke="#e8f0f8" stroke-width="0.8" fill-rule="evenodd"/>`);
  });
  out.push(`<path d="${path(landRings)}" fill="#d8d3c6" stroke="#6d7f8f" stroke-width="0.6" fill-rule="evenodd"/>`);
  records.regions.forEach((r, id) => {
    out.push(`<path d="${path(r.outline)}" fill="${opts.fill(id)}" stroke="#3a3a3a" stroke-opacity="0.55" stroke-width="0.6" fill-rule="evenodd"/>`);
  });
  // Straits and far neighbours as dashed lines between cities.
  for (const [a, b] of opts.links || []) {
    const ca = records.regions[a].city, cb = records.regions[b].city;
    out.push(`<line x1="${P(ca).split(',')[0]}" y1="${P(ca).split(',')[1]}" x2="${P(cb).split(',')[0]}" y2="${P(cb).split(',')[1]}" stroke="${opts.linkColour || '#222'}" stroke-width="1.2" stroke-dasharray="4,3"/>`);
  }
  records.seas.forEach((s, i) => {
    const [x, y] = P(s.ship).split(',');
    out.push(`<text x="${x}" y="${y}" font-family="DejaVu Sans" font-size="9" font-style="italic" fill="#1d3d66" text-anchor="middle">${esc(opts.seaLabel ? opts.seaLabel(i) : i)}</text>`);
  });
  records.regions.forEach((r, id) => {
    const [cx, cy] = P(r.city).split(',');
    out.push(`<circle cx="${cx}" cy="${cy}" r="1.6" fill="#111"/>`);
    if (opts.army && opts.army(id)) {
      const [ax, ay] = P(r.army).split(',').map(Number);
      out.push(`<rect x="${(ax - 3).toFixed(1)}" y="${(ay - 3).toFixed(1)}" width="6" height="6" fill="#fff" stroke="#000" stroke-width="1.2"/>`);
    }
    const [tx, ty] = P(r.title).split(',');
    out.push(`<text x="${tx}" y="${(Number(ty) + 3).toFixed(1)}" font-family="DejaVu Sans" font-size="8" font-weight="bold" fill="#000" stroke="#fff" stroke-width="2" paint-order="stroke" text-anchor="middle">${esc(opts.label ? opts.label(id) : id)}</text>`);
  });
  if (opts.legend) {
    const lines = opts.legend;
    out.push(`<rect x="8" y="${H - 16 - lines.length * 14}" width="${Math.max(...lines.map(l => l.text.length)) * 7 + 30}" height="${lines.length * 14 + 10}" fill="#fff" fill-opacity="0.85" stroke="#333"/>`);
    lines.forEach((l, i) => {
      const y = H - 8 - (lines.length - i) * 14;
      if (l.colour) out.push(`<rect x="14" y="${y - 9}" width="10" height="10" fill="${l.colour}" stroke="#333" stroke-width="0.5"/>`);
      out.push(`<text x="30" y="${y}" font-family="DejaVu Sans" font-size="11" fill="#000">${esc(l.text)}</text>`);
    });
  }
  out.push('</svg>');
  return out.join('\n');
}

export function writePicture(svgPath, svg) {
  fs.writeFileSync(svgPath, svg);
  const png = svgPath.replace(/\.svg$/, '.png');
  try {
    execFileSync('rsvg-convert', ['-o', png, svgPath], {stdio: ['ignore', 'ignore', 'pipe']});
    return png;
  } catch (e) {
    if (e.code === 'ENOENT') return null;
    throw e;
  }
}

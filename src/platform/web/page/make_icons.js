// Draws the game's icons at build time (no picture is downloaded or kept in the sources): a
// paw print on a leaf-green disc over the page's dark backdrop. node make_icons.js OUTPUT_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

function crc32(bytes) {
  let c, crc = 0xffffffff;
  for (let n = 0; n < bytes.length; n++) {
    c = (crc ^ bytes[n]) & 0xff;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  const rows = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) {
    rows[y * (size * 4 + 1)] = 0;
    rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// Shapes in units of the icon's size (0..1), as signed distances: below zero is inside.
const disc = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) - r;
const oval = (cx, cy, rx, ry) => (x, y) => (Math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * Math.min(rx, ry);

function icon(size, padding) {
  const backdrop = [44, 58, 48], leaf = [92, 148, 98], paw = [250, 240, 222];
  const s = 1 - 2 * padding; // maskable icons keep their picture inside the safe circle
  const at = (v) => 0.5 + (v - 0.5) * s;
  const ground = disc(0.5, 0.5, 0.46 * s);
  const pads = [oval(at(0.5), at(0.62), 0.17 * s, 0.14 * s), oval(at(0.3), at(0.42), 0.07 * s, 0.09 * s),
    oval(at(0.43), at(0.3), 0.07 * s, 0.09 * s), oval(at(0.57), at(0.3), 0.07 * s, 0.09 * s),
    oval(at(0.7), at(0.42), 0.07 * s, 0.09 * s)];
  const out = Buffer.alloc(size * size * 4);
  const edge = 1.2 / size;
  const cover = (d) => Math.min(1, Math.max(0, 0.5 - d / edge));
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      const x = (px + 0.5) / size, y = (py + 0.5) / size;
      let c = backdrop.slice();
      const mix = (col, a) => { c = c.map((v, i) => v + (col[i] - v) * a); };
      mix(leaf, cover(ground(x, y)));
      mix(paw, cover(Math.min(...pads.map((p) => p(x, y)))));
      const i = (py * size + px) * 4;
      out[i] = Math.round(c[0]);
      out[i + 1] = Math.round(c[1]);
      out[i + 2] = Math.round(c[2]);
      out[i + 3] = 255;
    }
  }
  return png(size, out);
}

// The page's icons, or with --hicolor NAME the desktop's: FOLDER/NxN/apps/NAME.png at the
// sizes an icon theme looks for.
const args = process.argv.slice(2);
if (args[0] === '--hicolor' && args.length === 3) {
  for (const size of [16, 24, 32, 48, 64, 128, 256, 512]) {
    const apps = path.join(args[2], `${size}x${size}`, 'apps');
    fs.mkdirSync(apps, { recursive: true });
    fs.writeFileSync(path.join(apps, args[1] + '.png'), icon(size, 0));
  }
  process.exit(0);
}
const folder = args[0];
if (!folder || args.length !== 1) {
  console.error('usage: node make_icons.js OUTPUT_FOLDER | --hicolor NAME OUTPUT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(folder, { recursive: true });
fs.writeFileSync(path.join(folder, 'icon-192.png'), icon(192, 0));
fs.writeFileSync(path.join(folder, 'icon-512.png'), icon(512, 0));
fs.writeFileSync(path.join(folder, 'icon-maskable-512.png'), icon(512, 0.1));

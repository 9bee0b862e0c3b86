// Copies each Noto emoji picture the game draws into content/art/<code points>.svg, and removes
// the copies nothing draws any more; writes the scenery drawn from Noto pictures with parts left
// out (DERIVED). The pictures drawn for the game (named by words, not in DERIVED) are left alone.
import { readFileSync, writeFileSync, readdirSync, unlinkSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const noto = path.join(root, 'scripts/art/node_modules/@iconify-json/noto');
const icons = JSON.parse(readFileSync(path.join(noto, 'icons.json'), 'utf8'));
const chars = JSON.parse(readFileSync(path.join(noto, 'chars.json'), 'utf8'));

function filesUnder(dir, ends) {
  const out = [];
  for (const name of readdirSync(dir)) {
    const full = path.join(dir, name);
    if (statSync(full).isDirectory()) out.push(...filesUnder(full, ends));
    else if (ends.some((e) => name.endsWith(e))) out.push(full);
  }
  return out;
}

// The same name the game gives a glyph's file: its code points in hex, variation selectors left out.
const codePoints = (glyph) => [...glyph].map((c) => c.codePointAt(0)).filter((c) => c !== 0xfe0f)
  .map((c) => c.toString(16)).join('-');

// Scenery as big as the sky: the small stars and dots around these mountains, scaled up, read as
// specks of dirt. `drop` counts the picture's drawn shapes (path, circle, ellipse) from 0.
const DERIVED = [
  { name: 'mount-fuji', glyph: '🗻', drop: [8, 9, 10, 11] },
  { name: 'snow-mountain', glyph: '🏔', drop: [8, 9, 10, 11, 12, 13, 23] },
];

const used = new Set();
const sources = [...filesUnder(path.join(root, 'content'), ['.json']), ...filesUnder(path.join(root, 'src'), ['.cpp'])];
for (const file of sources) {
  const text = readFileSync(file, 'utf8');
  for (const m of text.matchAll(/emoji:([^\x00-\x7f][^\s"+@#]*)/gu)) used.add(m[1]);
  for (const m of text.matchAll(/"emoji":\s*"([^"]+)"/gu)) used.add(m[1]);
}

const art = path.join(root, 'content/art');
const wanted = new Set();
let missing = 0;
function write(file, icon, body) {
  const w = icon.width ?? icons.width ?? 128, h = icon.height ?? icons.height ?? 128;
  writeFileSync(path.join(art, file),
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}" width="${w}" height="${h}">${body}</svg>\n`);
}
for (const glyph of [...used].sort()) {
  const name = codePoints(glyph);
  const icon = icons.icons[chars[name]];
  if (!icon) { console.error(`import-art: Noto has no picture for ${glyph} (${name})`); missing++; continue; }
  write(name + '.svg', icon, icon.body);
  wanted.add(name + '.svg');
}
for (const { name, glyph, drop } of DERIVED) {
  const icon = icons.icons[chars[codePoints(glyph)]];
  let n = 0;
  const body = icon.body.replace(/<(path|circle|ellipse)\b[^>]*?(\/>|>[^]*?<\/\1>)/g,
    (shape) => (drop.includes(n++) ? '' : shape));
  write(name + '.svg', icon, body);
}
for (const name of readdirSync(art))
  if (/^[0-9a-f]+(-[0-9a-f]+)*\.svg$/.test(name) && !wanted.has(name)) unlinkSync(path.join(art, name));
console.log(`import-art: ${wanted.size} pictures in content/art`);
process.exit(missing ? 1 : 0);

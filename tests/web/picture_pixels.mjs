// Animals' pictures drawn by the browser build on the real page in chromium have the desktop's
// pixels, within a tolerance: draw_picture draws each with the desktop's renderer (a PNG) and
// records the calls the browser build's renderer makes of the page, which are replayed here.
//   node picture_pixels.mjs SITE DRAW_PICTURE OUT_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch, serve, sourceDir } from './browser_common.mjs';

const [site, draw, out] = process.argv.slice(2).map((p) => path.resolve(p));
const content = path.join(sourceDir, 'content');
const SIZE = 300;
// Animals' pictures as the catalogue has them (our own drawings, Noto's, composed with parts and
// shapes), and one picture boxed, tinted and mirrored, which the two faults below are tried on.
const ANIMALS = ['GiantSalamander', 'Kappa', 'Rudolph', 'Stegosaurus', 'KillerWhale', 'Ningen', 'LeopardSeal'];
const TURNED = { id: 'TintedMirrored', sprite: 'emoji:🦖 @0.15,0,0.85,0.72 #D9A86A flip' };
// Mean difference per channel (of 255) and the share of pixels differing by more than 64 in a
// channel: the two SVG renderers smooth edges a little differently, never more.
const MOST_MEAN = 2, MOST_FAR = 0.005;

const catalogue = JSON.parse(fs.readFileSync(path.join(content, 'catalogue.json'), 'utf8'));
fs.mkdirSync(out, { recursive: true });
const pictures = [...ANIMALS.map((id) => {
  const animal = catalogue.animals.find((a) => a.id === id);
  assert.ok(animal, `no animal ${id}`);
  return { id, sprite: animal.picture || 'emoji:' + animal.emoji };
}), TURNED];
const cases = pictures.map(({ id, sprite }) => {
  const png = path.join(out, id + '.png'), calls = path.join(out, id + '.json');
  execFileSync(draw, [content, sprite, String(SIZE), png, calls]);
  const list = JSON.parse(fs.readFileSync(calls, 'utf8'));
  const svgs = {};
  for (const c of list) {
    if (c[0] === 'picture') svgs[c[1]] = fs.readFileSync(c[1], 'utf8');
  }
  return { id, sprite, list, svgs, png: fs.readFileSync(png).toString('base64') };
});

const server = await serve(site);
const browser = await launch();
const failures = [];
try {
  const page = await browser.newPage({ viewport: { width: 400, height: 800 }, deviceScaleFactor: 1 });
  page.on('pageerror', (e) => failures.push('page error: ' + e.message));
  await page.goto(server.url);
  // The game's canvas once the page has sized it for the screen.
  await page.waitForFunction((size) => window.wwPage?.canvas && document.getElementById('game').height >= size, SIZE);
  const compare = (c, fault) => page.evaluate(async ({ c, fault, SIZE }) => {
    const canvas = wwPage.canvas;
    const replay = () => {
      let drawn = true;
      for (const call of c.list) {
        const [kind, ...args] = call;
        if (kind === 'picture') {
          const [file, x, y, w, h, r, g, b, a, flip] = args;
          const tint = fault === 'untinted' ? [1, 1, 1] : [r, g, b];
          const mirrored = fault === 'unmirrored' ? false : flip;
          drawn = canvas.picture(file, () => c.svgs[file], x, y, w, h, ...tint, a, mirrored) && drawn;
        } else {
          canvas[kind](...args);
        }
      }
      return drawn;
    };
    // The first replay starts loading the files; the one that draws them all is read at once,
    // before the game's next frame.
    for (let tries = 0; ; tries++) {
      if (replay()) break;
      if (tries > 100) throw new Error('the pictures did not load');
      await new Promise((r) => setTimeout(r, 50));
    }
    const ctx = document.getElementById('game').getContext('2d');
    const web = ctx.getImageData(0, 0, SIZE, SIZE).data;
    const image = new Image();
    image.src = 'data:image/png;base64,' + c.png;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = scratch.height = SIZE;
    const g = scratch.getContext('2d');
    g.drawImage(image, 0, 0);
    const desktop = g.getImageData(0, 0, SIZE, SIZE).data;
    let sum = 0, far = 0, inked = 0;
    for (let i = 0; i < web.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; k++) {
        const d = Math.abs(web[i + k] - desktop[i + k]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 64) far++;
      if (Math.abs(desktop[i] - 250) + Math.abs(desktop[i + 1] - 236) + Math.abs(desktop[i + 2] - 214) > 30) inked++;
    }
    const pixels = web.length / 4;
    g.putImageData(new ImageData(web, SIZE, SIZE), 0, 0); // the browser's, to look at beside the desktop's
    return { mean: sum / (3 * pixels), far: far / pixels, inked: inked / pixels, png: scratch.toDataURL() };
  }, { c, fault, SIZE });

  for (const c of cases) {
    const d = await compare(c, false);
    fs.writeFileSync(path.join(out, c.id + '-web.png'), Buffer.from(d.png.split(',')[1], 'base64'));
    console.log(`${c.id} (${c.sprite}): mean difference ${d.mean.toFixed(2)}, ${(100 * d.far).toFixed(2)}% far, ` +
      `${(100 * d.inked).toFixed(0)}% of the square drawn`);
    if (d.inked < 0.08) failures.push(`${c.id}: the desktop drew almost nothing`);
    if (d.mean > MOST_MEAN || d.far > MOST_FAR) failures.push(`${c.id}: the browser's pixels differ from the desktop's`);
  }
  // The comparison tells the desktop's picture from one drawn without its tint (as the page once
  // drew them) or not mirrored.
  const turned = cases.find((c) => c.id === TURNED.id);
  for (const fault of ['untinted', 'unmirrored']) {
    const wrong = await compare(turned, fault);
    console.log(`${TURNED.id} ${fault}: mean difference ${wrong.mean.toFixed(2)}, ${(100 * wrong.far).toFixed(2)}% far`);
    if (wrong.mean <= MOST_MEAN && wrong.far <= MOST_FAR) failures.push(`an ${fault} picture passes as the desktop's`);
  }
} finally {
  await browser.close();
  server.stop();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log(`${cases.length} pictures drawn alike by the browser and the desktop`);

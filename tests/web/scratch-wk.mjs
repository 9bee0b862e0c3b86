import { openEngine } from './engines.mjs';
import { openSite } from './test_site.mjs';
const s = await openSite('/work/wt/i17tests/build/web/site', Date.now());
const b = await openEngine('webkit');
const p = await b.newPage();
console.log(await p.run(() => [innerWidth, innerHeight, outerWidth, outerHeight]));
await p.goto(s.url);
for (let i = 0; i < 6; i++) { console.log(await p.run(() => [innerWidth, innerHeight, outerWidth, outerHeight, document.body.dataset.frames])); await new Promise(r => setTimeout(r, 500)); }
await b.close(); s.stop();

// Lighthouse (mobile, its default) on the browser build's first visit, in Debian's chromium on
// localhost: the four categories' scores, the start-up's figures, and what kept the main thread
// busy longest. A benchmark, not a test: the figures go in docs/building.md.
//   (cd bench/web && npm ci) && node bench/web/lighthouse.mjs [SITE] [RUNS]   (after: cmake --build --preset web)
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { findChromium, serve, sourceDir } from '../../tests/web/browser_common.mjs';

const site = path.resolve(process.argv[2] || path.join(sourceDir, 'build/web/site'));
const runs = Number(process.argv[3] || 3);
const cli = path.join(sourceDir, 'bench/web/node_modules/lighthouse/cli/index.js');
if (!fs.existsSync(cli)) throw new Error('lighthouse is missing: run npm ci in bench/web');
const chrome = findChromium();
if (!chrome) throw new Error('no chromium found (scripts/deps web installs it; WW_CHROMIUM names another)');
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Chromium's sandbox refuses to run as root.
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
const out = fs.mkdtempSync(path.join(os.tmpdir(), 'wildwend-lighthouse-'));
const server = await serve(site);
const reports = [];
try {
  for (let i = 0; i < runs; i++) {
    const file = path.join(out, `run-${i}.json`);
    await promisify(execFile)(process.execPath, [cli, server.url, '--quiet', '--output=json', `--output-path=${file}`,
      `--chrome-flags=${flags.join(' ')}`], { env: { ...process.env, CHROME_PATH: chrome }, maxBuffer: 1 << 26 });
    const report = JSON.parse(fs.readFileSync(file, 'utf8'));
    if (report.runtimeError) throw new Error(`lighthouse: ${report.runtimeError.code}: ${report.runtimeError.message}`);
    reports.push(report);
  }
} finally {
  server.stop();
}

const last = reports[reports.length - 1];
console.log(`Lighthouse ${last.lighthouseVersion}, ${last.configSettings.formFactor}, ${last.environment.hostUserAgent.match(/Chrome\/\S+/)}; median of ${runs}:`);
for (const [id, category] of Object.entries(last.categories)) {
  const scores = reports.map((r) => Math.round(r.categories[id].score * 100));
  console.log(`  ${category.title}: ${median(scores)} (${scores.join(', ')})`);
  // What the score lost, in the last run.
  for (const ref of category.auditRefs) {
    const audit = last.audits[ref.id];
    if (ref.weight > 0 && audit.score !== null && audit.score < 0.9) {
      console.log(`    ${audit.title}: ${audit.displayValue ?? ''} (score ${audit.score})`);
    }
  }
}
for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index',
  'cumulative-layout-shift', 'interactive', 'bootup-time', 'mainthread-work-breakdown']) {
  const values = reports.map((r) => r.audits[id]?.numericValue).filter((v) => v !== undefined);
  if (values.length) console.log(`  ${last.audits[id].title}: ${median(values).toFixed(id === 'cumulative-layout-shift' ? 3 : 0)}`);
}
console.log('  longest main-thread tasks (last run, simulated phone CPU):');
for (const t of (last.audits['long-tasks'].details?.items ?? []).slice(0, 6)) {
  console.log(`    ${t.duration.toFixed(0)} ms at ${t.startTime.toFixed(0)} ms: ${t.url}`);
}
console.log(`reports in ${out}`);

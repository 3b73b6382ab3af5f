// Benchmark of the web version (not a test): what a first visit transfers (plain and
// gzip) up to the first frame, and in all with the service worker's share; the time from
// navigation to the first frame on localhost and with the network emulated at 10 Mbit/s
// and 40 ms round trip, against a trivial page's first paint on the same server; on a
// phone's terms (that network, the processor slowed four times, as Lighthouse's mobile
// preset has it) the first frame and the total blocking time, measured from the page's
// long tasks, once on a quiet machine and once with a second core kept busy by a load
// generator; Lighthouse's scores where it is installed, also quiet and loaded; and the
// cost of Draw and DrawPulse in the browser against the native build. The load average
// is given with each figure taken on a phone's terms: the machine may be shared.
//
//   node web/bench/bench.mjs SITE_FOLDER [NATIVE_BENCH_FRAME] [--start]
//
// --start gives only the start's figures: the emulated network's first frame, the
// phone's and Lighthouse's. (web/bench/startup.mjs breaks the start's long tasks down.)
//
// NATIVE_BENCH_FRAME is build/release/bench/bench_frame; without it only the browser's
// figures are given. LIGHTHOUSE names the lighthouse command (npm's `lighthouse`, run
// with Debian's chromium); without it, or when it fails, the scores are left out.
import { execFile, execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { launch, newPage, openGame, serve } from '../tests/support.mjs';
import { LONG, openUntilQuiet, watchLongTasks } from './start-watch.mjs';

const startOnly = process.argv.includes('--start');
const [site, nativeBench] = process.argv.slice(2).filter((a) => a !== '--start');
if (!site) {
  console.error('usage: node web/bench/bench.mjs SITE_FOLDER [NATIVE_BENCH_FRAME] [--start]');
  process.exit(2);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function sizes(names) {
  let plain = 0;
  let packed = 0;
  for (const name of names) {
    const bytes = fs.readFileSync(path.join(site, name));
    plain += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { plain, packed };
}

// The site, served apart, with what it sends counted: [path, bytes]. As a static server
// sends files, compressed and with their dates, so that the browser may keep them.
const counted = [];
const countedSite = await serve(site, { gzip: true, sent: counted, cacheable: true });

const TRIVIAL = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Trivial</title></head>' +
  '<body><p>A trivial page.</p></body></html>';
// The site is served as a web server would, compressed.
const { server, url } = await serve(site, { gzip: true, pages: { '/trivial.html': TRIVIAL } });
const browser = await launch();
const RUNS = 5;

// A fresh tab (empty cache and storage), optionally on the emulated network and with
// the processor slowed `slowdown` times.
async function coldTab(viewport, { network = false, slowdown = 1 } = {}) {
  const tab = await newPage(browser, viewport, { testHooks: false });
  if (network || slowdown > 1) {
    const session = await tab.createCDPSession();
    if (network) {
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', {
        offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8,
      });
    }
    if (slowdown > 1) {
      await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    }
  }
  return tab;
}

// On a phone's terms: navigation to the first contentful paint and to the first frame,
// and the total blocking time (each long task's time beyond LONG ms, from the first
// contentful paint until the start is over: start-watch.mjs), in ms.
async function phoneLoad(viewport) {
  const tab = await coldTab(viewport, { network: true, slowdown: 4 });
  await watchLongTasks(tab);
  await openUntilQuiet(tab, url);
  const load = await tab.evaluate((long) => {
    const fcp = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0;
    const blocking = window.longTasks.filter(([start]) => start >= fcp)
      .reduce((sum, [, length]) => sum + Math.max(0, length - long), 0);
    return { fcp, frame: performance.getEntriesByName('pebrix-first-frame')[0].startTime, blocking };
  }, LONG);
  await tab.closeAll();
  return load;
}

// Everything a first visit downloads, the service worker's share included, in gzip
// bytes as sent: [total, the program's share].
async function firstVisitBytes(viewport) {
  counted.length = 0;
  const tab = await newPage(browser, viewport, { testHooks: false });
  await tab.goto(countedSite.url, { timeout: 120000 });
  await tab.waitForFunction(async () => {
    await navigator.serviceWorker.ready;
    return navigator.serviceWorker.controller !== null;
  }, { timeout: 120000 });
  await tab.closeAll();
  const total = counted.reduce((sum, [, bytes]) => sum + bytes, 0);
  return { total, files: counted.length };
}

// Navigation to first frame (ms) and the site's files fetched until then.
async function firstFrame(viewport, options) {
  const tab = await coldTab(viewport, options);
  // The page as a player gets it, without the tests' hooks: it marks its first frame.
  // (Long time-outs: a busy machine is slow, and the benchmark only reports.)
  await tab.goto(url, { timeout: 120000 });
  await tab.waitForFunction(() => performance.getEntriesByName('pebrix-first-frame').length > 0, { timeout: 120000 });
  const { time, fetched } = await tab.evaluate(() => {
    const shown = performance.getEntriesByName('pebrix-first-frame')[0].startTime;
    return {
      time: shown,
      fetched: performance.getEntriesByType('resource').filter((entry) => entry.startTime <= shown)
        .map((entry) => new URL(entry.name).pathname.slice(1)),
    };
  });
  await tab.closeAll();
  return { time, files: ['index.html', ...new Set(fetched)].sort() };
}

async function trivialPaint(options) {
  const tab = await coldTab({ width: 800, height: 600 }, options);
  await tab.goto(url + 'trivial.html', { timeout: 120000 });
  const time = await tab.evaluate(() => new Promise((resolve) => {
    const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
    const look = () => (seen() ? resolve(seen().startTime) : requestAnimationFrame(look));
    look();
  }));
  await tab.closeAll();
  return time;
}

// ---- bytes and time to the first frame, by the scale it is drawn at --------------------
// Automatic draws at scale 1 in a small window on a 1x screen, at 2 on an 800 x 600 one,
// at 3 on an 800 x 600 one of ratio 2.
const ROWS = [
  { scale: 1, viewport: { width: 600, height: 430, deviceScaleFactor: 1 } },
  { scale: 2, viewport: { width: 800, height: 600, deviceScaleFactor: 1 } },
  { scale: 3, viewport: { width: 800, height: 600, deviceScaleFactor: 2 } },
];
const local = {};
for (const row of startOnly ? [] : ROWS) {
  const loads = [];
  let files = [];
  for (let i = 0; i < RUNS; ++i) {
    const load = await firstFrame(row.viewport);
    loads.push(load.time);
    files = load.files;
  }
  local[row.scale] = median(loads);
  const bytes = sizes(files);
  console.log(`\nfirst frame at scale ${row.scale} (${row.viewport.width} x ${row.viewport.height}, ratio ${row.viewport.deviceScaleFactor}):`);
  console.log(`  ${files.length} files up to the first frame: ${bytes.plain} bytes, gzip -9 ${bytes.packed}`);
  console.log(`  ${files.join(' ')}`);
  console.log(`  localhost, cold: median ${median(loads).toFixed(0)} ms (${loads.map((t) => t.toFixed(0)).join(', ')})`);
}

// ---- the emulated network and the trivial page ------------------------------------------
const emulated = [];
for (let i = 0; i < RUNS; ++i) {
  emulated.push((await firstFrame(ROWS[0].viewport, { network: true })).time);
}
const trivialLocal = [];
const trivialEmulated = [];
for (let i = 0; i < RUNS; ++i) {
  trivialLocal.push(await trivialPaint());
  trivialEmulated.push(await trivialPaint({ network: true }));
}
console.log(`\nfirst frame at scale 1, 10 Mbit/s and 40 ms emulated: median ${median(emulated).toFixed(0)} ms ` +
            `(${emulated.map((t) => t.toFixed(0)).join(', ')}); a trivial page's first paint ${median(trivialEmulated).toFixed(0)} ms`);
if (!startOnly) {
  console.log(`first frame at scale 1 on localhost, cold: ${local[1].toFixed(0)} ms; a trivial page's first paint ` +
              `${median(trivialLocal).toFixed(0)} ms: ${(local[1] / median(trivialLocal)).toFixed(1)} x`);
}

// ---- on a phone's terms, quiet and loaded -------------------------------------------------
// The load generator: a process that keeps one core busy.
function busyCore() {
  return spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' });
}
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
for (const loaded of [false, true]) {
  const generator = loaded ? busyCore() : null;
  try {
    const loads = [];
    const frames = [];
    for (let i = 0; i < RUNS; ++i) {
      loads.push(await phoneLoad(PHONE));
      frames.push((await firstFrame(ROWS[0].viewport, { network: true })).time);
    }
    const figure = (name) => `median ${median(loads.map((l) => l[name])).toFixed(0)} ms ` +
      `(${loads.map((l) => l[name].toFixed(0)).join(', ')})`;
    console.log(`\n${loaded ? 'a second core kept busy' : 'quiet'} (load average ${os.loadavg()[0].toFixed(2)}): ` +
                `first frame at scale 1, 10 Mbit/s and 40 ms ` +
                `emulated: median ${median(frames).toFixed(0)} ms (${frames.map((t) => t.toFixed(0)).join(', ')})`);
    console.log(`a phone (390 x 844, ratio 3, touch), 10 Mbit/s and 40 ms, processor slowed 4 times, ` +
                `${loaded ? 'a second core kept busy' : 'quiet'}:`);
    console.log(`  first contentful paint ${figure('fcp')}`);
    console.log(`  first frame ${figure('frame')}`);
    console.log(`  total blocking time ${figure('blocking')}`);
  } finally {
    generator?.kill();
  }
}

// ---- Lighthouse (mobile preset), quiet and loaded ----------------------------------------
async function lighthouse(loaded) {
  const generator = loaded ? busyCore() : null;
  const label = loaded ? 'a second core kept busy' : 'quiet';
  try {
    const before = os.loadavg()[0];
    // Run without blocking: this process serves the page Lighthouse loads.
    const { stdout: out } = await promisify(execFile)(process.env.LIGHTHOUSE, [
      url, '--output=json', '--quiet', '--only-categories=performance,accessibility,best-practices,seo',
      '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    ], { env: { ...process.env, CHROME_PATH: process.env.CHROMIUM || '/usr/bin/chromium' }, maxBuffer: 1 << 28 });
    const report = JSON.parse(out);
    const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
    const shown = (id) => report.audits[id]?.displayValue;
    console.log(`\nLighthouse ${report.lighthouseVersion} (mobile), ${label} (load average ${before.toFixed(2)} before, ` +
                `${os.loadavg()[0].toFixed(2)} after): ${scores.join(', ')}; first contentful paint ` +
                `${shown('first-contentful-paint')}, largest ${shown('largest-contentful-paint')}, total blocking time ` +
                `${shown('total-blocking-time')}`);
    for (const c of Object.values(report.categories)) {
      const lost = c.auditRefs.filter((a) => a.weight > 0 && report.audits[a.id].score !== null && report.audits[a.id].score < 1)
        .map((a) => a.id);
      if (lost.length > 0) {
        console.log(`  ${c.title} loses on: ${lost.join(', ')}`);
      }
    }
  } catch (error) {
    console.log(`\nLighthouse (${label}) did not run: ${String(error.message || error).split('\n')[0]}`);
  } finally {
    generator?.kill();
  }
}
if (process.env.LIGHTHOUSE) {
  await lighthouse(false);
  await lighthouse(true);
} else {
  console.log('\nLighthouse: not run (set LIGHTHOUSE to the lighthouse command)');
}

if (startOnly) {
  await browser.close();
  server.close();
  countedSite.server.close();
  process.exit(0);
}

// (Last of the loads: the service worker it leaves behind runs on.)
// What a first visit downloads in all: the page's files and the service worker's.
for (const row of [ROWS[0], ROWS[2]]) {
  const visit = await firstVisitBytes(row.viewport);
  console.log(`\na first visit in all at scale ${row.scale}, the service worker's share included: ` +
              `${visit.files} files, ${visit.total} bytes gzip`);
}

const page = await newPage(browser);
await openGame(page, url);
const web = {};
for (const [name, pulse, count] of [['Draw', false, 300], ['DrawPulse', true, 3000]]) {
  await page.evaluate((p, n) => window.pebrix.benchDraw(n, p), pulse, count);  // warm up
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    runs.push(await page.evaluate((p, n) => window.pebrix.benchDraw(n, p), pulse, count) / count);
  }
  web[name] = median(runs) * 1e6;  // ns
}
await page.closeAll();
await browser.close();
server.close();
countedSite.server.close();

let native = {};
if (nativeBench) {
  const out = execFileSync(nativeBench, [
    // Scale 1, as the page draws above; the benchmarks repeat themselves.
    '--benchmark_filter=^BM_Draw(Pulse)?/1/', '--benchmark_format=json',
    '--benchmark_report_aggregates_only=true',
  ]);
  for (const run of JSON.parse(out).benchmarks) {
    if (run.aggregate_name === 'median') {
      native[run.run_name.replace(/^BM_/, '').replace(/\/.*/, '')] = run.real_time * ({ ns: 1, us: 1e3, ms: 1e6 }[run.time_unit]);
    }
  }
}
console.log('\n            browser (µs)   native (µs)   browser/native');
for (const name of ['Draw', 'DrawPulse']) {
  const n = native[name];
  console.log(`${name.padEnd(12)} ${(web[name] / 1e3).toFixed(1).padStart(12)} ` +
              `${n ? (n / 1e3).toFixed(1).padStart(13) : '            -'} ` +
              `${n ? (web[name] / n).toFixed(2).padStart(16) : ''}`);
}

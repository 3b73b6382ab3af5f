// Benchmark of the web version (not a test): what a first visit transfers (plain and
// gzip) and the time from navigation to the first frame on localhost, at device pixel
// ratios 1 to 3, and the cost of Draw and DrawPulse in the browser against the native
// build.
//
//   node web/bench/bench.mjs SITE_FOLDER [NATIVE_BENCH_FRAME]
//
// NATIVE_BENCH_FRAME is build/release/bench/bench_frame; without it only the browser's
// figures are given.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, newPage, openGame, serve } from '../tests/support.mjs';

const [site, nativeBench] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/bench/bench.mjs SITE_FOLDER [NATIVE_BENCH_FRAME]');
  process.exit(2);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// ---- bytes of a first visit -------------------------------------------------------
// The page's modules are every script of the site but the program and the test hooks.
const modules = fs.readdirSync(site).filter((name) => name.endsWith('.js') &&
  name !== 'pebrix-wasm.js' && name !== 'test-hooks.js').sort();
const files = ['index.html', 'pebrix.css', ...modules, 'pebrix-wasm.js', 'pebrix-wasm.wasm'];
let plain = 0;
let packed = 0;
console.log('file                  bytes      gzip -9');
for (const name of files) {
  const bytes = fs.readFileSync(path.join(site, name));
  const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
  plain += bytes.length;
  packed += gzip;
  console.log(`${name.padEnd(20)} ${String(bytes.length).padStart(8)} ${String(gzip).padStart(10)}`);
}
console.log(`${'first visit'.padEnd(20)} ${String(plain).padStart(8)} ${String(packed).padStart(10)}`);

// ---- the larger pictures, and load, at each device pixel ratio ---------------------
// The program carries the scale-1 pictures; at 2x and 3x the page fetches those its
// first frame needs from pictures/.
const { server, url } = await serve(site);
const browser = await launch();
for (const ratio of [1, 2, 3]) {
  const loads = [];
  let pictures = [];
  for (let i = 0; i < 5; ++i) {
    const page = await newPage(browser, { width: 800, height: 600, deviceScaleFactor: ratio });
    await openGame(page, url, '');  // no fixed clock: the page then keeps no copy of its first frame
    loads.push(await page.evaluate(() => window.pebrixFirstFrame));
    pictures = await page.evaluate(() => performance.getEntriesByType('resource')
      .map((entry) => new URL(entry.name).pathname.slice(1))
      .filter((name) => name.startsWith('pictures/')));
    await page.closeAll();
  }
  let picturePlain = 0;
  let picturePacked = 0;
  for (const name of pictures) {
    const bytes = fs.readFileSync(path.join(site, name));
    picturePlain += bytes.length;
    picturePacked += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`\n${ratio}x: ${pictures.length} larger pictures, ${picturePlain} bytes (gzip ${picturePacked}); ` +
              `first visit ${plain + picturePlain} bytes (gzip ${packed + picturePacked})`);
  console.log(`${ratio}x: navigation to first frame: median ${median(loads).toFixed(0)} ms ` +
              `(${loads.map((t) => t.toFixed(0)).join(', ')})`);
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

let native = {};
if (nativeBench) {
  const out = execFileSync(nativeBench, [
    '--benchmark_filter=^BM_Draw(Pulse)?$', '--benchmark_format=json', '--benchmark_repetitions=3',
    '--benchmark_report_aggregates_only=true',
  ]);
  for (const run of JSON.parse(out).benchmarks) {
    if (run.aggregate_name === 'median') {
      native[run.run_name.replace('BM_', '')] = run.real_time * ({ ns: 1, us: 1e3, ms: 1e6 }[run.time_unit]);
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

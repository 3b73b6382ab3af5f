// What the browser tests and the benchmark share: a static server for the site, the
// headless browser, a page opened on the game with its problems collected, and a
// small player that finds moves on the board.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const CELL = 50;
export const BOARD = 8;
export const IDOK = 1;

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of `root` on 127.0.0.1 at a free port; resolves to {server, url}.
// Options (the benchmark's): `gzip` sends the files compressed (gzip -9) to a browser
// that takes that, as a web server would; `pages` maps further paths to HTML texts.
export function serve(folder, { gzip = false, pages = {} } = {}) {
  const root = path.resolve(folder);
  const packed = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (Object.hasOwn(pages, name)) {
      response.writeHead(200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-store' });
      response.end(pages[name]);
      return;
    }
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    };
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!packed.has(file)) {
        packed.set(file, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      }
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
      response.end(packed.get(file));
      return;
    }
    response.writeHead(200, headers);
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

// Debian's Chromium, headless, with a fresh profile that is removed on close.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--force-device-scale-factor=1', '--force-color-profile=srgb',
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of its own (own storage) that records console errors, page errors and failed
// requests in `problems`. Unless `testHooks` is false, the game's page loads its test
// hooks there (window.pebrix, the fixed ?clock=, the time of the first frame).
export async function newPage(browser, viewport = { width: 800, height: 600 }, { testHooks = true } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  if (testHooks) {
    await page.evaluateOnNewDocument(() => {
      window.pebrixTestHooks = true;
    });
  }
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      page.problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => {
    page.problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) {
      page.problems.push(`HTTP ${response.status()}: ${response.url()}`);
    }
  });
  page.setDefaultTimeout(10000);
  page.closeAll = () => context.close();
  return page;
}

// Waits until the game has shown its first frame (at 2x and 3x after the larger pictures
// it needs have arrived).
export function firstFrameShown(page) {
  return page.waitForFunction(() => window.pebrix && window.pebrix.state() !== null &&
    window.pebrixFirstFrame !== undefined, { timeout: 10000 });
}

// Opens the game and waits for its first frame.
export async function openGame(page, url, query = '?clock=1700000000') {
  await page.goto(url + query);
  await firstFrameShown(page);
}

export function state(page) {
  return page.evaluate(() => window.pebrix.state());
}

export function cell(cells, x, y) {
  return cells[x * BOARD + y];
}

export async function canvasPoint(page, x, y) {
  const box = await (await page.$('#frame')).boundingBox();
  // (x, y) is a pixel of the frame at scale 1.
  return { x: box.x + x * box.width / 600, y: box.y + y * box.height / 401 };
}

export async function clickAt(page, x, y) {
  const at = await canvasPoint(page, x, y);
  await page.mouse.click(at.x, at.y);
}

export function clickCell(page, x, y) {
  return clickAt(page, x * CELL + CELL / 2, y * CELL + CELL / 2);
}

// Cells reachable from (x, y) through empty cells, stepping left, right, up or down.
export function reachable(cells, x, y) {
  const seen = new Set([`${x},${y}`]);
  const queue = [[x, y]];
  const out = [];
  while (queue.length > 0) {
    const [cx, cy] = queue.shift();
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const nx = cx + dx;
      const ny = cy + dy;
      const key = `${nx},${ny}`;
      if (nx < 0 || ny < 0 || nx >= BOARD || ny >= BOARD || seen.has(key) || cell(cells, nx, ny) !== -1) {
        continue;
      }
      seen.add(key);
      queue.push([nx, ny]);
      out.push([nx, ny]);
    }
  }
  return out;
}

// The longest run of `color` through (x, y) if a ball of that colour stood there.
function runThrough(cells, x, y, color) {
  let best = 0;
  for (const [dx, dy] of [[1, 0], [0, 1], [1, 1], [1, -1]]) {
    let n = 1;
    for (const sign of [1, -1]) {
      let cx = x + sign * dx;
      let cy = y + sign * dy;
      while (cx >= 0 && cy >= 0 && cx < BOARD && cy < BOARD && cell(cells, cx, cy) === color) {
        ++n;
        cx += sign * dx;
        cy += sign * dy;
      }
    }
    best = Math.max(best, n);
  }
  return best;
}

// A good move: one that completes a run of four or more if there is one, else one that
// lines the ball up with most of its colour; with `poor`, a move that makes no run and
// lines up as little as it can, to fill the board. Null when no ball can move.
export function chooseMove(cells, poor = false) {
  let best = null;
  for (let x = 0; x < BOARD; ++x) {
    for (let y = 0; y < BOARD; ++y) {
      const color = cell(cells, x, y);
      if (color === -1) {
        continue;
      }
      const without = cells.slice();
      without[x * BOARD + y] = -1;
      for (const [tx, ty] of reachable(cells, x, y)) {
        const completes = runThrough(without, tx, ty, color) >= 4;
        let value = runThrough(without, tx, ty, color) - runThrough(cells, x, y, color) * 0.5;
        if (poor) {
          value = completes ? -100 : -value;
        }
        if (!best || value > best.value) {
          best = { from: [x, y], to: [tx, ty], value, completes };
        }
      }
    }
  }
  return best;
}

// Plays a move by clicks: the ball, then its target.
export async function playMove(page, move) {
  await clickCell(page, ...move.from);
  await clickCell(page, ...move.to);
}

// Compares the frame a page kept in `window[kept]` (ImageData) with the native frame in
// the PNG file `png`, over the native frame's size: how many pixels differ in colour and
// the first of them, and both sizes.
export async function compareWithNative(page, png, kept) {
  const dataUrl = 'data:image/png;base64,' + fs.readFileSync(png).toString('base64');
  return page.evaluate(async (source, name) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const bitmap = await createImageBitmap(image, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = scratch.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const native = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const web = window[name];
    let differ = 0;
    let first = null;
    for (let y = 0; y < native.height; ++y) {
      for (let x = 0; x < native.width; ++x) {
        const n = (y * native.width + x) * 4;
        const w = (y * web.width + x) * 4;
        for (let k = 0; k < 3; ++k) {
          if (native.data[n + k] !== web.data[w + k]) {
            ++differ;
            first = first || { x, y };
            break;
          }
        }
      }
    }
    return { differ, first, nativeSize: [native.width, native.height], webSize: [web.width, web.height] };
  }, dataUrl, kept);
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// What the browser tests and the benchmark share: a static server for the site, the
// headless browser, a page opened on the game with its problems collected, and a
// small player that finds moves on the board; for the tests also the program's ids,
// the page's parts by selector, the list of tests and the steps many of them take.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const CELL = 50;
export const BOARD = 8;
// The calendar time the tests' games start with (?clock=).
export const CLOCK = 1700000000;

// The program's command, dialog and control ids, as its resource table defines them
// (app/ResourceTables.h): res.ID_FILE_NEW, res.IDD_ABOUTBOX, ... A name it does not
// define is an error, not undefined.
export const res = (() => {
  const header = new URL('../../app/ResourceTables.h', import.meta.url);
  const ids = {};
  for (const [, name, value] of fs.readFileSync(header, 'utf8').matchAll(/^\s*(ID\w*)\s*=\s*(-?\d+),/gm)) {
    ids[name] = Number(value);
  }
  return new Proxy(ids, {
    get(target, name) {
      if (!Object.hasOwn(target, name)) {
        throw new Error(`no id ${String(name)} in app/ResourceTables.h`);
      }
      return target[name];
    },
  });
})();
export const IDOK = res.IDOK;

// The page's parts that the tests reach from outside the page, by selector.
export const SELECTOR = {
  menuTitles: '#menubar .top > button',
  openMenuTitle: '#menubar .top.open > button',
  openPopup: '#menubar .popup:not([hidden])',
  submenus: '#menubar li.submenu',
  dialog: 'dialog.win-dialog[open]',
};

// The menu entry of command `id`.
export function menuEntry(id) {
  return `#menubar li[data-id="${id}"]`;
}

// Control `id` of the open dialog (an element `tag` only, when given).
export function dialogControl(id, tag = '') {
  return `dialog[open] ${tag}[data-id="${id}"]`;
}

// The browser tests, in the order the area modules add them, and what run.mjs was
// given: the built site's folder and the native pebrix_render_frame.
export const tests = [];
export const args = { site: null, renderFrame: null };

export function test(name, body) {
  tests.push({ name, body });
}

// The settings as the page stores them (localStorage, one key a setting under this
// prefix), and the key of the results table.
const SETTINGS = 'config/Dovmel/Pebrix/';
export const RESULTS_KEY = 'data/Dovmel/Pebrix/results';

// Setting `name` as the page holds it (null: not stored).
export function readSetting(page, name) {
  return page.evaluate((key) => localStorage.getItem(key), SETTINGS + name);
}

// Stores `value` as setting `name` (the page reads it at its next start).
export function writeSetting(page, name, value) {
  return page.evaluate((key, text) => localStorage.setItem(key, text), SETTINGS + name, String(value));
}

// The catalogue of `language` as the site holds it (translations/LANGUAGE.json).
export function catalogue(language) {
  return JSON.parse(fs.readFileSync(path.join(args.site, 'translations', `${language}.json`), 'utf8'));
}

// Draws a native frame into the PNG file `png` with pebrix_render_frame and `options`,
// with its settings in `folder`.
export function renderNative(options, png, folder) {
  execFileSync(args.renderFrame, [...options, png], { env: { ...process.env, XDG_CONFIG_HOME: folder } });
}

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
// that takes that, as a web server would; `pages` maps further paths to HTML texts;
// `sent`, an array, receives [path, bytes of the body as sent] for each file served;
// `cacheable` lets the browser keep the files (revalidating them, as a static server's
// Last-Modified lets it), where by default it may keep nothing.
export function serve(folder, { gzip = false, pages = {}, sent = null, cacheable = false } = {}) {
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
      'Cache-Control': cacheable ? 'no-cache' : 'no-store',
    };
    if (cacheable) {
      headers['Last-Modified'] = fs.statSync(file).mtime.toUTCString();
    }
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!packed.has(file)) {
        packed.set(file, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      }
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
      response.end(packed.get(file));
      sent?.push([name, packed.get(file).length]);
      return;
    }
    response.writeHead(200, headers);
    sent?.push([name, fs.statSync(file).size]);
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
// it needs have arrived) and the page has done what it does after it.
export function firstFrameShown(page) {
  return page.waitForFunction(() => window.pebrix && window.pebrix.state() !== null &&
    window.pebrixFirstFrame !== undefined && window.pebrixStarted === true, { timeout: 10000 });
}

// Opens the game and waits for its first frame.
export async function openGame(page, url, query = `?clock=${CLOCK}`) {
  await page.goto(url + query);
  await firstFrameShown(page);
}

export function state(page) {
  return page.evaluate(() => window.pebrix.state());
}

export function cell(cells, x, y) {
  return cells[x * BOARD + y];
}

// The client area at scale 1 beside the board (landscape) and under it (portrait, a
// viewport taller than wide).
export const LANDSCAPE = { width: 600, height: 401 };
export const PORTRAIT = { width: 400, height: 632 };

export async function canvasPoint(page, x, y) {
  const frame = await page.$('#frame');
  const box = await frame.boundingBox();
  const tall = await frame.evaluate((canvas) => canvas.height > canvas.width);
  // (x, y) is a pixel of the frame at scale 1.
  const { width, height } = tall ? PORTRAIT : LANDSCAPE;
  return { x: box.x + x * box.width / width, y: box.y + y * box.height / height };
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

// ---- steps of many tests ----------------------------------------------------------

// The menu entry of command `id`, or null.
export async function menuItem(page, id) {
  return page.$(menuEntry(id));
}

// Opens the top-level menu with this text by a click.
export async function openTopMenu(page, text) {
  const buttons = await page.$$(SELECTOR.menuTitles);
  for (const button of buttons) {
    if ((await button.evaluate((b) => b.textContent)) === text) {
      await button.click();
      return;
    }
  }
  throw new Error(`no menu ${text}`);
}

// The mark of command `id`'s entry (aria-checked): 'true', 'false' or null.
export async function checked(page, id) {
  return (await menuItem(page, id)).evaluate((e) => e.getAttribute('aria-checked'));
}

// Waits for a dialog to open.
export async function openDialog(page) {
  const handle = await page.waitForSelector(SELECTOR.dialog, { timeout: 5000 });
  return handle;
}

// The id of the open dialog (0: a message box), or null without one.
export async function dialogId(page) {
  return page.$eval(SELECTOR.dialog, (d) => Number(d.dataset.id)).catch(() => null);
}

// The id of the focused control, or the focused element's tag without one.
export async function focusedId(page) {
  return page.evaluate(() => document.activeElement?.dataset?.id ?? document.activeElement?.tagName);
}

// Plays until a dialog opens (the game has ended): good moves until the score reaches
// `score`, then poor ones that fill the board.
export async function playToEnd(page, score = 1, maxMoves = 200) {
  for (let i = 0; i < maxMoves; ++i) {
    if (await dialogId(page) !== null) {
      return 'dialog';
    }
    const before = await state(page);
    const move = chooseMove(before.cells, before.score >= score);
    assert.ok(move, 'a ball can move');
    await playMove(page, move);
  }
  throw new Error('the game did not end');
}

// The history as the program holds it, once nothing waits to be stored. Polled by time,
// not by animation frames: a tab in the background draws no frames.
export async function settledHistory(page) {
  await page.waitForFunction(() => window.pebrix.history().waiting === 0, { polling: 50 });
  return (await page.evaluate(() => window.pebrix.history())).games;
}

// The games as IndexedDB keeps them, oldest first, and its notes.
export function storedHistory(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('pebrix');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['games', 'meta']);
      const out = {};
      transaction.objectStore('games').getAll().onsuccess = (event) => {
        out.games = event.target.result.map((g) => ({ id: g.id, name: g.name, score: g.score, ended: g.ended,
          moves: g.moves, record: g.record.length }));
      };
      transaction.objectStore('meta').get('imported').onsuccess = (event) => { out.imported = event.target.result; };
      transaction.objectStore('meta').get('bestAfter').onsuccess = (event) => { out.bestAfter = event.target.result; };
      transaction.oncomplete = () => {
        request.result.close();
        resolve(out);
      };
    };
  }));
}

// Presses arrows until the keyboard cursor is on (x, y).
export async function cursorTo(page, x, y) {
  let now = (await state(page)).cursor;
  if (now[0] < 0) {
    await page.keyboard.press('ArrowRight');  // the first arrow shows the cursor
    now = (await state(page)).cursor;
  }
  for (; now[0] < x; ++now[0]) await page.keyboard.press('ArrowRight');
  for (; now[0] > x; --now[0]) await page.keyboard.press('ArrowLeft');
  for (; now[1] < y; ++now[1]) await page.keyboard.press('ArrowDown');
  for (; now[1] > y; --now[1]) await page.keyboard.press('ArrowUp');
  assert.deepEqual((await state(page)).cursor, [x, y]);
}

// The canvas's size in pixels and its size on the page in CSS pixels.
export async function frameLayout(page) {
  return page.$eval('#frame', (frame) => {
    const box = frame.getBoundingClientRect();
    return { canvas: [frame.width, frame.height], css: [box.width, box.height] };
  });
}

// Opens Options > `label`.
export async function openSubmenu(page, label) {
  await openTopMenu(page, 'Options');
  for (const item of await page.$$(SELECTOR.submenus)) {
    if (await item.$eval('.label', (e) => e.textContent) === label) {
      await item.hover();
      return;
    }
  }
  throw new Error(`no ${label} menu`);
}

// Opens Options > Size.
export function openSizeMenu(page) {
  return openSubmenu(page, 'Size');
}

// Chooses Options > Size > command `id` and waits for the frame drawn at it.
export async function chooseSize(page, id) {
  await openSizeMenu(page);
  await (await menuItem(page, id)).click();
  await page.waitForFunction(() => !document.querySelector('#menubar .open'), { timeout: 2000 }).catch(() => {});
  // The frame is drawn anew at the next animation frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The pictures a frame needs, as the page fetched them.
export function fetchedPictures(page) {
  return page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname.replace(/^.*\/pictures\//, 'pictures/'))
    .filter((name) => name.startsWith('pictures/'))
    .sort());
}

// Opens the game with Size 100% stored: the frame's CSS size then stays whatever the viewport.
export async function openAt100(page, url) {
  await page.goto(url + 'index.html?empty');
  await writeSetting(page, 'zoom', '1');
  await openGame(page, url);
}

// Keeps the page's window.open calls in window.opened (address and target) instead of
// opening tabs.
export function recordOpenedTabs(page) {
  return page.evaluateOnNewDocument(() => {
    window.opened = [];
    window.open = (...args) => {
      window.opened.push(args.slice(0, 2));
      return null;
    };
  });
}

// A page of its own whose browser prefers `languages` (['es-ES', 'en'], say).
export async function pageInLanguage(page, languages) {
  const tab = await newPage(page.browserContext().browser());
  await tab.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list });
  }, languages);
  return tab;
}

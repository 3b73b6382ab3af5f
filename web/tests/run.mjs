// Browser tests of the web page in headless Chromium.
//
//   node web/tests/run.mjs SITE_FOLDER RENDER_FRAME_PROGRAM
//
// SITE_FOLDER is the built site (build/web/web/site); RENDER_FRAME_PROGRAM is the native
// pebrix_render_frame, which draws the reference frame. Every test opens the game in a
// browser context of its own (empty storage) and fails on any console error, page error
// or failed request. The last line says how many passed and failed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {
  IDOK, canvasPoint, cell, chooseMove, clickAt, clickCell, compareWithNative, firstFrameShown, launch, newPage, openGame,
  playMove,
  reachable, serve, sleep, state,
} from './support.mjs';
import { pluralForm } from './plural.mjs';

const [site, renderFrame] = process.argv.slice(2);
if (!site || !renderFrame) {
  console.error('usage: node run.mjs SITE_FOLDER RENDER_FRAME_PROGRAM');
  process.exit(2);
}

const CLOCK = 1700000000;
const ID_FILE_NEW = 57600;
const ID_OPTIONS_SHOWNEXT = 32773;
const ID_SKIN_DARKBLUE = 32786;
const ID_TILES_COLORS = 32774;
const ID_BACK_STANDART = 32779;
const ID_BACK_GRASS = 32783;
const IDD_GAMEOVER = 132;
const IDD_BESTRESULT = 133;
const IDD_ABOUTBOX = 100;
const IDD_RESULTS = 134;
const ID_FILE_RESULTS = 32810;
const IDC_CLEAR_RESULTS = 1006;
const IDC_NAME = 1003;
const ID_FILE_GAMENUMBER = 32816;
const IDD_GAME_NUMBER = 136;
const IDC_GAME_NUMBER = 1008;
const IDC_GAME_NUMBER_ERROR = 1009;

const tests = [];
function test(name, body) {
  tests.push({ name, body });
}

async function menuItem(page, id) {
  return page.$(`#menubar li[data-id="${id}"]`);
}

// Opens the top-level menu with this text by a click.
async function openTopMenu(page, text) {
  const buttons = await page.$$('#menubar .top > button');
  for (const button of buttons) {
    if ((await button.evaluate((b) => b.textContent)) === text) {
      await button.click();
      return;
    }
  }
  throw new Error(`no menu ${text}`);
}

async function checked(page, id) {
  return (await menuItem(page, id)).evaluate((e) => e.getAttribute('aria-checked'));
}

async function openDialog(page) {
  const handle = await page.waitForSelector('dialog.win-dialog[open]', { timeout: 5000 });
  return handle;
}

async function dialogId(page) {
  return page.$eval('dialog.win-dialog[open]', (d) => Number(d.dataset.id)).catch(() => null);
}

async function focusedId(page) {
  return page.evaluate(() => document.activeElement?.dataset?.id ?? document.activeElement?.tagName);
}

// Plays until a dialog opens (the game has ended): good moves until the score reaches
// `score`, then poor ones that fill the board.
async function playToEnd(page, score = 1, maxMoves = 200) {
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

// ---- the tests --------------------------------------------------------------------

// The first frame for a device pixel ratio and a stored Size: drawn at the scale they ask
// for, the same pixels as the native frame at that scale, the canvas laid out at the
// Size's CSS pixels (shown as it is where one canvas pixel is one screen pixel, smoothly
// scaled otherwise), clicks where they land.
const FRAME_CASES = [
  { ratio: 1, zoom: 1, scale: 1, smooth: false },
  { ratio: 2, zoom: 1, scale: 2, smooth: false },
  { ratio: 3, zoom: 1, scale: 3, smooth: false },
  { ratio: 1, zoom: 2, scale: 2, smooth: false },
  { ratio: 1, zoom: 3, scale: 3, smooth: false },
  { ratio: 1.5, zoom: 1, scale: 2, smooth: true },
  { ratio: 2, zoom: 3, scale: 3, smooth: true },
];

test('the first frame equals the native frame pixel for pixel at every ratio and Size', async (page, url) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-frame-'));
  for (const { ratio, zoom, scale, smooth } of FRAME_CASES) {
    const label = `ratio ${ratio}, Size ${zoom}`;
    const tab = await newPage(page.browserContext().browser(), { width: 1900, height: 1300, deviceScaleFactor: ratio });
    if (zoom !== 0) {
      await tab.goto(url + 'index.html?empty');
      await tab.evaluate((z) => localStorage.setItem('config/Dovmel/Pebrix/zoom', String(z)), zoom);
    }
    await openGame(tab, url, `?clock=${CLOCK}`);
    const png = path.join(folder, `native-${scale}.png`);
    execFileSync(renderFrame, ['--new-game', String(CLOCK), '--scale', String(scale), png], {
      env: { ...process.env, XDG_CONFIG_HOME: folder },
    });
    const result = {
      ...await compareWithNative(tab, png, 'pebrixFirstFrameData'),
      ...await tab.evaluate(() => {
        const web = window.pebrixFirstFrameData;
        let spareRowWhite = true;
        for (let x = 0; x < web.width; ++x) {
          const w = ((web.height - 1) * web.width + x) * 4;
          spareRowWhite &&= web.data[w] === 255 && web.data[w + 1] === 255 && web.data[w + 2] === 255;
        }
        const frame = document.getElementById('frame');
        const box = frame.getBoundingClientRect();
        return { spareRowWhite, cssSize: [box.width, box.height], smooth: frame.classList.contains('smooth') };
      }),
    };
    const z = Math.max(zoom, 1);
    assert.deepEqual(result.nativeSize, [600 * scale, 400 * scale], label);
    assert.deepEqual(result.webSize, [600 * scale, 401 * scale], label);
    assert.deepEqual(result.cssSize, [600 * z, 401 * z], label);
    assert.equal(result.smooth, smooth, `${label}: smooth scaling`);
    assert.equal(result.differ, 0, `${label}: pixels differ, first at ${JSON.stringify(result.first)}`);
    assert.ok(result.spareRowWhite, `${label}: the row below the frame is white`);
    const ball = chooseMove((await state(tab)).cells).from;
    await clickCell(tab, ...ball);
    assert.deepEqual((await state(tab)).selected, ball, `${label}: a click selects`);
    assert.deepEqual(tab.problems, []);
    await tab.closeAll();
  }
});

test('a ball is selected and moved by clicks; a blocked target moves nothing', async (page, url) => {
  await openGame(page, url);
  const before = await state(page);
  const move = chooseMove(before.cells);
  await clickCell(page, ...move.from);
  assert.deepEqual((await state(page)).selected, move.from);
  // A click on the selected ball puts it back.
  await clickCell(page, ...move.from);
  assert.deepEqual((await state(page)).selected, [-1, -1]);
  await playMove(page, move);
  const after = await state(page);
  assert.equal(after.history, 1);
  assert.equal(cell(after.cells, ...move.from), -1);
  if (!move.completes) {
    assert.equal(cell(after.cells, ...move.to), cell(before.cells, ...move.from));
    assert.equal(after.empty, before.empty - 3);
  }
  // A ball walled in by the border and other balls: a click on a cell it cannot reach
  // leaves the board as it is.
  const walled = [];
  for (let x = 0; x < 8; ++x) {
    for (let y = 0; y < 8; ++y) {
      if (cell(after.cells, x, y) !== -1 && reachable(after.cells, x, y).length === 0) {
        walled.push([x, y]);
      }
    }
  }
  if (walled.length > 0) {
    const empty = after.cells.findIndex((c) => c === -1);
    await clickCell(page, ...walled[0]);
    await clickCell(page, Math.floor(empty / 8), empty % 8);
    assert.equal((await state(page)).history, 1);
  }
});

// Presses arrows until the keyboard cursor is on (x, y).
async function cursorTo(page, x, y) {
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

test('a ball is selected and moved by keys; Esc drops it, Ctrl+Z and Backspace undo', async (page, url) => {
  await openGame(page, url);
  await page.focus('#frame');
  const before = await state(page);
  const move = chooseMove(before.cells);
  await cursorTo(page, ...move.from);
  await page.keyboard.press('Space');
  assert.deepEqual((await state(page)).selected, move.from);
  await page.keyboard.press('Escape');
  assert.deepEqual((await state(page)).selected, [-1, -1]);
  await page.keyboard.press('Enter');
  assert.deepEqual((await state(page)).selected, move.from);
  await cursorTo(page, ...move.to);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.pebrix.state().history === 1);
  assert.equal(cell((await state(page)).cells, ...move.from), -1);
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  assert.deepEqual((await state(page)).cells, before.cells);
  await playMove(page, chooseMove(before.cells));
  await page.waitForFunction(() => window.pebrix.state().history === 1);
  await page.keyboard.press('Backspace');
  assert.equal((await state(page)).history, 0);
  // The keys move nothing on the page itself.
  assert.equal(await page.evaluate(() => window.scrollY), 0);
});

test('a run of four or more vanishes and scores', async (page, url) => {
  await openGame(page, url);
  let removal = null;
  for (let i = 0; i < 60 && !removal; ++i) {
    if (await dialogId(page) !== null) {
      break;
    }
    const before = await state(page);
    const move = chooseMove(before.cells);
    await playMove(page, move);
    const after = await state(page);
    if (after.score > before.score) {
      removal = { before, after, move };
    }
  }
  assert.ok(removal, 'a run was made');
  const { before, after, move } = removal;
  // The moved ball went with its run: the target cell is empty (or refilled by a new
  // ball), and there are fewer balls than a move without a removal would leave.
  assert.equal(cell(after.cells, ...move.from), -1);
  assert.ok(after.empty > before.empty - 3, 'balls were removed');
  assert.ok([1, 2, 4, 8, 16, 32, 64].includes(after.score - before.score) || after.score - before.score > 0);
});

test('Undo on the panel takes the move back', async (page, url) => {
  await openGame(page, url);
  const before = await state(page);
  await playMove(page, chooseMove(before.cells));
  assert.equal((await state(page)).history, 1);
  await clickAt(page, 500, 75);  // the panel's Undo button
  const undone = await state(page);
  assert.equal(undone.history, 0);
  assert.deepEqual(undone.cells, before.cells);
  assert.equal(undone.score, before.score);
});

test('New Game from the menu, the panel and Ctrl+N', async (page, url) => {
  await openGame(page, url);
  const starts = [];
  for (const how of ['menu', 'panel', 'key']) {
    await playMove(page, chooseMove((await state(page)).cells));
    assert.equal((await state(page)).history, 1);
    if (how === 'menu') {
      await openTopMenu(page, 'File');
      await (await menuItem(page, ID_FILE_NEW)).click();
    } else if (how === 'panel') {
      await clickAt(page, 500, 25);
    } else {
      await page.keyboard.down('Control');
      await page.keyboard.press('n');
      await page.keyboard.up('Control');
    }
    const fresh = await state(page);
    assert.equal(fresh.history, 0, how);
    assert.equal(fresh.score, 0, how);
    assert.equal(fresh.empty, 64 - 3, how);
    starts.push(fresh.cells.join());
  }
  assert.equal(await page.$('#menubar .popup:not([hidden])'), null, 'the menu closed');
});

test('menus by keyboard: Alt opens, arrows move, Enter chooses, Esc closes; marks follow', async (page, url) => {
  await openGame(page, url);
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), null, 'marks are set when the menu opens');
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyF');
  await page.keyboard.up('Alt');
  assert.equal(await page.$eval('#menubar .top.open > button', (b) => b.textContent), 'File');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.$eval('#menubar .top.open > button', (b) => b.textContent), 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'true');
  await page.keyboard.press('ArrowDown');  // Show Next
  await page.keyboard.press('Enter');
  assert.equal(await page.$('#menubar .popup:not([hidden])'), null);
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'false');
  // Into a submenu and out again.
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');  // Select Tiles
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.id), String(ID_TILES_COLORS));
  await page.keyboard.press('Enter');
  await openTopMenu(page, 'Options');
  await page.hover('#menubar li.submenu');
  assert.equal(await checked(page, ID_TILES_COLORS), 'true');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  assert.equal(await page.$('#menubar .popup:not([hidden])'), null);
  // A tap on a menu and on an item works as a click does.
  await page.touchscreen.tap(...Object.values(await centerOf(page, '#menubar .top:nth-child(2) > button')));
  const colour = await page.$$('#menubar li.submenu');
  await colour[2].tap();
  await (await menuItem(page, ID_SKIN_DARKBLUE)).tap();
  await openTopMenu(page, 'Options');
  await page.hover('#menubar li.submenu:nth-of-type(6)');
  assert.equal(await checked(page, ID_SKIN_DARKBLUE), 'true');
});

async function centerOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

test('an option is kept across a reload', async (page, url) => {
  await openGame(page, url);
  await openTopMenu(page, 'Options');
  await (await menuItem(page, ID_OPTIONS_SHOWNEXT)).click();
  assert.equal(await page.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/next')), '1');
  await page.reload();
  await firstFrameShown(page);
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'false');
});

const ID_OPTIONS_SIZE_AUTO = 32812;
const ID_OPTIONS_SIZE_100 = 32813;
const ID_OPTIONS_SIZE_200 = 32814;
const ID_OPTIONS_SIZE_300 = 32815;

async function frameLayout(page) {
  return page.$eval('#frame', (frame) => {
    const box = frame.getBoundingClientRect();
    return { canvas: [frame.width, frame.height], css: [box.width, box.height] };
  });
}

// Opens Options > `label`.
async function openSubmenu(page, label) {
  await openTopMenu(page, 'Options');
  for (const item of await page.$$('#menubar li.submenu')) {
    if (await item.$eval('.label', (e) => e.textContent) === label) {
      await item.hover();
      return;
    }
  }
  throw new Error(`no ${label} menu`);
}

function openSizeMenu(page) {
  return openSubmenu(page, 'Size');
}

async function chooseSize(page, id) {
  await openSizeMenu(page);
  await (await menuItem(page, id)).click();
  await page.waitForFunction(() => !document.querySelector('#menubar .open'), { timeout: 2000 }).catch(() => {});
  // The frame is drawn anew at the next animation frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

test('Options > Size lays the frame out at 100%, 200% and 300%, kept across a reload', async (page, url) => {
  await page.setViewport({ width: 1900, height: 1300 });
  await openGame(page, url);
  await chooseSize(page, ID_OPTIONS_SIZE_100);
  assert.deepEqual(await frameLayout(page), { canvas: [600, 401], css: [600, 401] });
  await chooseSize(page, ID_OPTIONS_SIZE_200);
  assert.equal(await page.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/zoom')), '2');
  assert.deepEqual(await frameLayout(page), { canvas: [1200, 802], css: [1200, 802] });
  // Clicks land in the cell under the pointer: the last CSS pixel of a cell is that cell.
  const move = chooseMove((await state(page)).cells);
  const box = await (await page.$('#frame')).boundingBox();
  const [x, y] = move.from;
  await page.mouse.click(box.x + (x + 1) * 100 - 0.5, box.y + (y + 1) * 100 - 0.5);
  assert.deepEqual((await state(page)).selected, move.from);
  await page.reload();
  await firstFrameShown(page);
  assert.deepEqual(await frameLayout(page), { canvas: [1200, 802], css: [1200, 802] });
  await openSizeMenu(page);
  assert.equal(await checked(page, ID_OPTIONS_SIZE_200), 'true');
  assert.equal(await checked(page, ID_OPTIONS_SIZE_AUTO), 'false');
  assert.equal(await (await menuItem(page, ID_OPTIONS_SIZE_200)).evaluate((e) => e.getAttribute('role')),
    'menuitemradio');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await chooseSize(page, ID_OPTIONS_SIZE_300);
  assert.deepEqual(await frameLayout(page), { canvas: [1800, 1203], css: [1800, 1203] });
  // Automatic: as large as the viewport allows (1900 x 1300 less the window's margins,
  // border and menu bar), drawn at scale 3 and reduced.
  await chooseSize(page, ID_OPTIONS_SIZE_AUTO);
  assert.equal(await page.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/zoom')), '0');
  const automatic = await frameLayout(page);
  assert.deepEqual(automatic.canvas, [1800, 1203]);
  assert.ok(automatic.css[1] > 1300 - 2 * 16 - 2 - 50 && automatic.css[1] <= 1300 - 2 * 16 - 2, `${automatic.css}`);
});

// The pictures a frame needs, as the page fetched them.
function fetchedPictures(page) {
  return page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname.replace(/^.*\/pictures\//, 'pictures/'))
    .filter((name) => name.startsWith('pictures/'))
    .sort());
}

// Opens the game with Size 100% stored: the frame's CSS size then stays whatever the viewport.
async function openAt100(page, url) {
  await page.goto(url + 'index.html?empty');
  await page.evaluate(() => localStorage.setItem('config/Dovmel/Pebrix/zoom', '1'));
  await openGame(page, url);
}

test('the pictures are fetched as a frame needs them, a new theme\'s when chosen', async (page, url) => {
  await openAt100(page, url);
  // The program carries none: at 100% on a 1x screen the four of the first frame at scale 1.
  const small = await fetchedPictures(page);
  assert.equal(small.length, 4, small.join(' '));
  assert.ok(small.every((name) => /^pictures\/1x\/\d+\.png$/.test(name)), small.join(' '));
  await page.setViewport({ width: 1300, height: 950 });
  await chooseSize(page, ID_OPTIONS_SIZE_200);
  // Background, balls, panel and digits of this scheme.
  await page.waitForFunction(() => performance.getEntriesByType('resource')
    .filter((entry) => entry.name.includes('/pictures/2x/')).length === 4, { timeout: 5000 });
  const first = (await fetchedPictures(page)).filter((name) => !name.startsWith('pictures/1x/'));
  assert.equal(first.length, 4, first.join(' '));
  assert.ok(first.every((name) => /^pictures\/2x\/\d+\.png$/.test(name)), first.join(' '));
  await openSubmenu(page, 'Back Picture');
  await (await menuItem(page, ID_BACK_GRASS)).click();
  await page.waitForFunction(() => performance.getEntriesByType('resource')
    .filter((entry) => entry.name.includes('/pictures/2x/')).length === 5, { timeout: 5000 });
  // Back to a background fetched before: nothing new.
  await openSubmenu(page, 'Back Picture');
  await (await menuItem(page, ID_BACK_STANDART)).click();
  await sleep(300);
  const after = (await fetchedPictures(page)).filter((name) => !name.startsWith('pictures/1x/'));
  assert.equal(after.length, new Set(after).size, `fetched once each: ${after.join(' ')}`);
  assert.ok(after.length <= 6, after.join(' '));
});

test('a new device pixel ratio (browser zoom, another screen) draws the frame at its scale', async (page, url) => {
  await openAt100(page, url);
  const before = await state(page);
  // As with the browser's zoom, the ratio changes with the viewport's size in CSS pixels.
  await page.setViewport({ width: 801, height: 600, deviceScaleFactor: 2 });
  await page.waitForFunction(() => document.getElementById('frame').width === 1200, { timeout: 5000 });
  assert.deepEqual(await frameLayout(page), { canvas: [1200, 802], css: [600, 401] });
  assert.equal(await page.$eval('#frame', (f) => f.classList.contains('smooth')), false);
  // The same game goes on, and clicks still land.
  assert.deepEqual((await state(page)).cells, before.cells);
  const ball = chooseMove(before.cells).from;
  await clickCell(page, ...ball);
  assert.deepEqual((await state(page)).selected, ball);
  await page.setViewport({ width: 802, height: 600, deviceScaleFactor: 1.25 });
  await page.waitForFunction(() => document.getElementById('frame').width === 1200 &&
    document.getElementById('frame').classList.contains('smooth'), { timeout: 5000 });
  await page.setViewport({ width: 803, height: 600, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('frame').width === 600, { timeout: 5000 });
});

test('stored values are read with the same rules and bounds as the files', async (page, url) => {
  await page.goto(url + 'index.html?empty');
  await page.evaluate(() => {
    localStorage.setItem('config/Dovmel/Pebrix/skinid', '  +2xyz');
    localStorage.setItem('config/Dovmel/Pebrix/tileset', '99999999999999999999999');
    localStorage.setItem('config/Dovmel/Pebrix/best/rez', '-5');
    localStorage.setItem('config/Dovmel/Pebrix/best/name', '\u00e9'.repeat(300000));
  });
  await openGame(page, url);
  await openTopMenu(page, 'Options');
  await page.hover('#menubar li.submenu:nth-of-type(6)');
  assert.equal(await checked(page, ID_SKIN_DARKBLUE), 'true', '"  +2xyz" reads as 2');
  await page.hover('#menubar li.submenu:nth-of-type(3)');
  assert.equal(await checked(page, ID_TILES_COLORS), 'true', 'a huge number clamps and picks the first set');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  // The best score is below zero: any score ends in the name dialog, which shows the
  // stored name cut to its first 98 characters.
  await playToEnd(page, 0);
  assert.equal(await dialogId(page), IDD_BESTRESULT);
  const name = await page.$eval(`dialog[open] input[data-id="${IDC_NAME}"]`, (e) => e.value);
  assert.equal(name, '\u00e9'.repeat(98));
});

test('a whole game ends in the name dialog and the result is kept', async (page, url) => {
  await openGame(page, url);
  await page.evaluate(() => localStorage.setItem('config/Dovmel/Pebrix/best/name', 'Bob'));
  const end = await playToEnd(page);
  assert.equal(end, 'dialog');
  assert.equal(await dialogId(page), IDD_BESTRESULT);
  const final = await state(page);
  assert.ok(final.score > 0);
  const text = await page.$eval('dialog[open] [data-id="1002"]', (e) => e.textContent);
  assert.equal(text, `You have ${final.score} points`);
  // Focus starts in the name field with the prefilled name selected, so typing replaces
  // it; it stays inside the dialog.
  assert.equal(await focusedId(page), String(IDC_NAME));
  const field = () => page.evaluate(() => {
    const e = document.activeElement;
    return [e.value, e.selectionStart, e.selectionEnd];
  });
  assert.deepEqual(await field(), ['Bob', 0, 3]);
  await page.keyboard.type('Ada');
  assert.deepEqual(await field(), ['Ada', 3, 3]);
  await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), String(IDOK));
  await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), String(IDC_NAME));
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focusedId(page), String(IDOK));
  // The board cannot be clicked while the dialog is open.
  await clickCell(page, 0, 0);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  // The result is stored under the table's lock, then the next game starts.
  await page.waitForFunction(() => window.pebrix.state().score === 0);
  const next = await state(page);
  assert.equal(next.score, 0, 'a new game started');
  assert.equal(next.history, 0);
  assert.equal(next.best, final.score);
  assert.equal(await page.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/best/name')), 'Ada');
  assert.equal(await page.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/best/rez')), String(final.score));
  // The next game that does not beat it ends in Game Over.
  await page.evaluate(() => localStorage.setItem('config/Dovmel/Pebrix/best/rez', '2147483647'));
  await playToEnd(page, 0);
  assert.equal(await dialogId(page), IDD_GAMEOVER);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  await page.waitForFunction(() => window.pebrix.state().history === 0);
});

// Two pages of one profile add their results while a third writer of the same site holds
// the table's Web Lock between its read and its write, as a slow page would: each page
// waits for the lock and adds to what the one before it wrote, so no row is lost. A page
// that wrote without the lock would have its row written over by the third writer's.
test('two pages of one profile add their results at the same time; no row is lost', async (page, url) => {
  const KEY = 'data/Dovmel/Pebrix/results';
  const HEADER = '# Pebrix best results: points, date and time (UTC), name; separated by tabs\n';
  const other = await page.browserContext().newPage();
  await other.evaluateOnNewDocument(() => {
    window.pebrixTestHooks = true;
  });
  other.setDefaultTimeout(10000);
  const pages = [page, other];
  // Both games end with the name box open before either result is stored.
  for (const tab of pages) {
    await tab.bringToFront();
    await openGame(tab, url);
    assert.equal(await playToEnd(tab), 'dialog');
    assert.equal(await dialogId(tab), IDD_BESTRESULT);
  }
  await other.evaluate((key) => {
    window.heldTable = new Promise((read) => {
      window.writeHeld = navigator.locks.request(key, () => new Promise((done) => {
        read(localStorage.getItem(key));
        window.releaseHeld = done;
      }));
    });
    return window.heldTable;
  }, KEY);
  for (const [tab, name] of [[page, 'Ada'], [other, 'Bea']]) {
    await tab.bringToFront();
    await tab.keyboard.type(name);
    await tab.keyboard.press('Enter');
    await tab.waitForFunction(() => !document.querySelector('dialog[open]'));
  }
  await sleep(300);
  await other.evaluate(async (key, header) => {
    const before = await window.heldTable;
    localStorage.setItem(key, (before ?? header) + '7\t-\tXena\n');
    // Kept as the game keeps it, until the other page's copy of the storage has the write.
    setTimeout(window.releaseHeld, 100);
    await window.writeHeld;
  }, KEY, HEADER);
  const names = (text) => (text ?? '').split('\n').filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('\t')[2]).sort();
  await page.waitForFunction((key) => (localStorage.getItem(key) ?? '').split('\n').length > 4, { timeout: 5000 }, KEY)
    .catch(() => {});
  for (const tab of pages) {
    assert.deepEqual(names(await tab.evaluate((key) => localStorage.getItem(key), KEY)), ['Ada', 'Bea', 'Xena']);
  }
});

// With Web Locks and in a browser without them, a result is stored at the end of a game,
// and Clear in the Best Results box (a change made while the program waits for the box,
// so it cannot wait for a lock as well) empties the table; the game goes on.
for (const locks of [true, false]) {
  test(`a result is added and the table cleared ${locks ? 'under a Web Lock' : 'without Web Locks'}`, async (page, url) => {
    const KEY = 'data/Dovmel/Pebrix/results';
    if (!locks) {
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
      });
    }
    await openGame(page, url);
    assert.equal(await page.evaluate(() => navigator.locks === undefined), !locks);
    assert.equal(await playToEnd(page), 'dialog');
    await page.keyboard.type('Ada');
    await page.keyboard.press('Enter');
    await page.waitForFunction((key) => /\tAda\n/.test(localStorage.getItem(key) ?? ''), {}, KEY);
    page.on('dialog', (question) => question.accept());
    await openTopMenu(page, 'File');
    await page.click(`#menubar li[data-id="${ID_FILE_RESULTS}"]`);
    await openDialog(page);
    assert.equal(await dialogId(page), IDD_RESULTS);
    await page.click(`dialog[open] [data-id="${IDC_CLEAR_RESULTS}"]`);
    await page.waitForFunction((key) => !/\tAda\n/.test(localStorage.getItem(key) ?? ''), {}, KEY);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    const before = await state(page);
    await playMove(page, chooseMove(before.cells));
    await page.waitForFunction((count) => window.pebrix.state().history > count, {}, before.history);
  });
}

test('the About box: Tab stays inside, Esc closes it, Enter confirms', async (page, url) => {
  await openGame(page, url);
  for (const close of ['Escape', 'Enter']) {
    await openTopMenu(page, 'Help');
    await (await page.$('#menubar .top:nth-child(3) li')).click();
    await openDialog(page);
    assert.equal(await dialogId(page), IDD_ABOUTBOX);
    const seen = new Set();
    for (let i = 0; i < 4; ++i) {
      seen.add(await focusedId(page));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual([...seen].sort(), ['1', '1004']);
    await page.keyboard.press(close);
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  }
  // The game goes on.
  await playMove(page, chooseMove((await state(page)).cells));
  assert.equal((await state(page)).history, 1);
});

test('F1 shows the help page over the game; Esc closes it', async (page, url) => {
  await openGame(page, url);
  await page.keyboard.press('F1');
  await page.waitForSelector('#help:not([hidden])');
  const title = await page.$eval('#help iframe', (f) => f.contentDocument.querySelector('h1').textContent);
  assert.equal(title, 'Pebrix');
  await page.keyboard.press('Escape');
  await page.waitForSelector('#help[hidden]', { hidden: true });
});

test('without storage the game plays on with its defaults', async (page, url) => {
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('blocked', 'SecurityError'); },
    });
  });
  await openGame(page, url);
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'true');
  await (await menuItem(page, ID_OPTIONS_SHOWNEXT)).click();
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'false', 'the choice holds in memory');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await playMove(page, chooseMove((await state(page)).cells));
  assert.equal((await state(page)).history, 1);
});

test('a full storage keeps the game going', async (page, url) => {
  await page.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  await openGame(page, url);
  await openTopMenu(page, 'Options');
  await (await menuItem(page, ID_OPTIONS_SHOWNEXT)).click();
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'false');
});

test('sounds play through Web Audio after the first gesture, and not with Sound off', async (page, url) => {
  await page.evaluateOnNewDocument(() => {
    window.soundsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.soundsStarted += 1;
      return start.apply(this, args);
    };
  });
  await openGame(page, url);
  // The program carries no sounds: the page fetches them at the first gesture, not before.
  const fetchedSounds = () => page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname).filter((name) => name.includes('/sounds/')).sort());
  assert.deepEqual(await fetchedSounds(), [], 'no sound before the first gesture');
  await page.keyboard.press('Shift');  // a gesture that plays nothing: the sounds come
  await page.waitForFunction(() => performance.getEntriesByType('resource')
    .filter((entry) => entry.name.includes('/sounds/')).length === 3);
  assert.deepEqual(await fetchedSounds(), ['/sounds/DOWN.wav', '/sounds/REMOVE.wav', '/sounds/WIN.wav']);
  await sleep(100);  // handed to the program
  const ball = chooseMove((await state(page)).cells).from;
  await clickCell(page, ...ball);  // a click that moves nothing sounds DOWN
  await page.waitForFunction(() => window.soundsStarted === 1);
  await openTopMenu(page, 'Options');
  await page.click(`#menubar li[data-id="32781"]`);  // Sound off
  await clickCell(page, ...ball);
  await sleep(300);
  assert.equal(await page.evaluate(() => window.soundsStarted), 1);
  assert.equal(await page.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/soundon')), '1');
});

// Keeps the page's window.open calls in window.opened (address and target) instead of
// opening tabs.
function recordOpenedTabs(page) {
  return page.evaluateOnNewDocument(() => {
    window.opened = [];
    window.open = (...args) => {
      window.opened.push(args.slice(0, 2));
      return null;
    };
  });
}

test('the home page opens in a new tab from the menu, the panel and the About box', async (page, url) => {
  await recordOpenedTabs(page);
  await openGame(page, url);
  await openTopMenu(page, 'Help');
  await page.click('#menubar li[data-id="32772"]');
  await clickAt(page, 500, 300);
  await openTopMenu(page, 'Help');
  await page.click('#menubar li[data-id="57664"]');
  await openDialog(page);
  await page.click('dialog[open] button[data-id="1004"]');
  assert.equal(await dialogId(page), IDD_ABOUTBOX, 'the About box stays open');
  await page.keyboard.press('Escape');
  const home = 'http://www.pebrix.example/?from_Pebrix';
  assert.deepEqual(await page.evaluate(() => window.opened), [[home, '_blank'], [home, '_blank'], [home, '_blank']]);
});

test('a tap on the board selects like a click', async (page, url) => {
  await openGame(page, url);
  const ball = chooseMove((await state(page)).cells).from;
  const at = await canvasPoint(page, ball[0] * 50 + 25, ball[1] * 50 + 25);
  await page.touchscreen.tap(at.x, at.y);
  assert.deepEqual((await state(page)).selected, ball);
});

test('File > Exit and Ctrl+Q end the game and offer to play again', async (page, url) => {
  for (const how of ['menu', 'Ctrl+Q']) {
    await openGame(page, url);
    if (how === 'menu') {
      await openTopMenu(page, 'File');
      await page.click('#menubar li[data-id="57665"]');
    } else {
      await page.keyboard.down('Control');
      await page.keyboard.press('q');
      await page.keyboard.up('Control');
    }
    await page.waitForSelector('#ended:not([hidden])');
    await Promise.all([page.waitForNavigation(), page.click('#ended button')]);
    await firstFrameShown(page);
    assert.equal((await state(page)).history, 0, how);
  }
});

test('without the test hooks the game starts as it is served, and none of them is loaded', async (page, url) => {
  const tab = await newPage(page.browserContext().browser(), undefined, { testHooks: false });
  const paths = [];
  tab.on('request', (request) => paths.push(new URL(request.url()).pathname));
  await tab.goto(url + `?clock=${CLOCK}`);
  // The menu bar is built and the first frame drawn over the black of a new canvas.
  await tab.waitForFunction(() => performance.getEntriesByName('pebrix-first-frame').length > 0);
  assert.ok(await tab.evaluate(() => {
    const canvas = document.getElementById('frame');
    const [r, g, b] = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
    return document.querySelector('#menubar .top:not(.placeholder)') !== null && r + g + b > 0;
  }));
  assert.equal(await tab.evaluate(() => typeof window.pebrix), 'undefined');
  assert.deepEqual(paths.filter((p) => p.endsWith('/test-hooks.js')), []);
  for (const name of ['/pebrix.js', '/pebrix-wasm.wasm']) {
    assert.ok(paths.includes(name), `${name} comes from the site`);
  }
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

test('the page paints from index.html alone; its first titles become the menu bar\'s', async (page, url) => {
  const tab = await newPage(page.browserContext().browser(), undefined, { testHooks: false });
  // The titles the page shows before the program runs, as the parser left them.
  await tab.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      window.firstTitles = [...document.querySelectorAll('#menubar button')];
    });
  });
  const types = [];
  tab.on('request', (request) => types.push([new URL(request.url()).pathname, request.resourceType()]));
  await tab.goto(url);
  await tab.waitForFunction(() => performance.getEntriesByName('pebrix-first-frame').length > 0);
  assert.deepEqual(types.filter(([, type]) => type === 'stylesheet'), [], 'the style sheet is in the page');
  assert.deepEqual(types.filter(([, type]) => type === 'script').map(([name]) => name), ['/pebrix.js']);
  const titles = await tab.evaluate(() => {
    const bar = [...document.querySelectorAll('#menubar .top > button')];
    return window.firstTitles.map((title, i) => [title.isConnected && bar[i] === title, title.getAttribute('role'),
                                                 title.textContent]);
  });
  assert.deepEqual(titles, [[true, 'menuitem', 'File'], [true, 'menuitem', 'Options'], [true, 'menuitem', 'Help']]);
  assert.equal(await tab.$$eval('#menubar .placeholder', (left) => left.length), 0);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

test('the texts follow the browser\'s language where a catalogue has them, never clipped', async (page, url) => {
  await openGame(page, url);
  const languages = await page.evaluate(() => window.pebrix.languages());
  assert.ok(languages.includes('de'), 'the German catalogue is built');
  const cases = [{ browser: ['xx-YY', 'en-US'], file: 'File', language: 'en' }];
  for (const language of languages) {
    const catalogue = JSON.parse(fs.readFileSync(path.join(site, 'translations', `${language}.json`), 'utf8'));
    const file = (catalogue.Menu?.['&File'] ?? '&File').replace(/&(.)/g, '$1');
    // A regional variant finds the catalogue of its language.
    const browser = language.includes('_') ? language.replace('_', '-') : `${language}-AT`;
    cases.push({ browser: [browser, 'en'], file, language });
  }
  for (const c of cases) {
    const tab = await newPage(page.browserContext().browser());
    await tab.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, c.browser);
    await openGame(tab, url);
    assert.equal(await tab.$eval('#menubar .top > button', (b) => b.textContent), c.file, c.browser[0]);
    assert.equal(await tab.evaluate(() => document.documentElement.lang), c.language.replace('_', '-'));
    // The About box: every text whole inside its control, every control inside the box.
    await (await tab.$$('#menubar .top > button'))[2].click();
    await tab.click('#menubar li[data-id="57664"]');
    await openDialog(tab);
    const clipped = await tab.$eval('dialog[open] .body', (body) => [...body.querySelectorAll('.control')]
      .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1 ||
                     e.offsetLeft < 0 || e.offsetLeft + e.offsetWidth > body.clientWidth)
      .map((e) => e.textContent));
    assert.deepEqual(clipped, [], c.language);
    await tab.keyboard.press('Escape');
    if (c.language === 'de') {
      await tab.keyboard.press('F1');
      await tab.waitForSelector('#help:not([hidden])');
      assert.equal(await tab.$eval('#help iframe', (f) => f.contentDocument.documentElement.lang), 'de');
    }
    assert.deepEqual(tab.problems, []);
    await tab.closeAll();
  }
});

// A page of its own whose browser prefers `languages` (['es-ES', 'en'], say).
async function pageInLanguage(page, languages) {
  const tab = await newPage(page.browserContext().browser());
  await tab.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list });
  }, languages);
  return tab;
}

// The shortcut texts beside the menu items, by item id.
async function shortcutTexts(page) {
  return page.$$eval('#menubar li[data-id]', (items) => Object.fromEntries(
    items.filter((e) => e.querySelector('.shortcut').textContent !== '')
      .map((e) => [e.dataset.id, e.querySelector('.shortcut').textContent])));
}

test('the menus name shortcuts as desktops of the page\'s language do; the keys stay', async (page, url) => {
  const ID_HELP = 57670;
  const cases = [
    { browser: ['en-US'], shortcuts: { [ID_FILE_NEW]: 'Ctrl+N', [ID_HELP]: 'F1' } },
    { browser: ['de-DE', 'en'], shortcuts: { [ID_FILE_NEW]: 'Strg+N', [ID_HELP]: 'F1' } },
    { browser: ['es-ES', 'en'], shortcuts: { [ID_FILE_NEW]: 'Control+N', [ID_HELP]: 'F1' } },
    { browser: ['fr-FR', 'en'], shortcuts: { [ID_FILE_NEW]: 'Ctrl+N', [ID_HELP]: 'F1' } },
    { browser: ['ru-RU', 'en'], shortcuts: { [ID_FILE_NEW]: 'Ctrl+N', [ID_HELP]: 'F1' } },
  ];
  for (const c of cases) {
    const tab = await pageInLanguage(page, c.browser);
    await openGame(tab, url);
    assert.deepEqual(await shortcutTexts(tab), Object.fromEntries(
      Object.entries(c.shortcuts).map(([id, text]) => [String(id), text])), c.browser[0]);
    // Ctrl+N still starts a new game, whatever the menu calls it.
    const before = await state(tab);
    await playMove(tab, chooseMove(before.cells));
    assert.equal((await state(tab)).history, 1);
    await tab.keyboard.down('Control');
    await tab.keyboard.press('n');
    await tab.keyboard.up('Control');
    await tab.waitForFunction(() => window.pebrix.state().history === 0);
    assert.deepEqual(tab.problems, []);
    await tab.closeAll();
  }
});

// The page's own texts in Spanish: every place where the page, not the program, writes
// a word. Each case opens its place and names what must read in Spanish.
test('the Spanish page shows its own texts in Spanish: message box, ended box, help, names', async (page, url) => {
  const es = JSON.parse(fs.readFileSync(path.join(site, 'translations', 'es.json'), 'utf8'));
  const spanish = (text) => es.Page[text];
  const cases = [
    {
      name: 'the page around the frame',
      query: `?clock=${CLOCK}`,
      open: async () => {},
      texts: [
        ['#menubar', 'aria-label', spanish('Menu')],
        ['#frame', 'aria-label', spanish('Pebrix board')],
        ['#share input', 'aria-label', spanish('Your result to pass on')],
        ['#share button', null, spanish('Copy')],
      ],
    },
    {
      name: 'a message box',
      query: `?clock=${CLOCK}&game=abc`,
      open: (tab) => openDialog(tab),
      texts: [
        ['dialog[open] .body button', null, es.Dialog.OK],
        ['dialog[open] .caption .close', 'aria-label', es.Dialog.Close],
      ],
      visible: 'dialog[open]',
    },
    {
      name: 'the ended box',
      query: `?clock=${CLOCK}`,
      open: async (tab) => {
        await tab.keyboard.down('Control');
        await tab.keyboard.press('q');
        await tab.keyboard.up('Control');
        await tab.waitForSelector('#ended:not([hidden])');
      },
      texts: [
        ['#ended p', null, spanish('Pebrix has ended.')],
        ['#ended button', null, spanish('Play again')],
      ],
      visible: '#ended',
    },
    {
      name: 'the help window',
      query: `?clock=${CLOCK}`,
      open: async (tab) => {
        await tab.keyboard.press('F1');
        await tab.waitForSelector('#help:not([hidden])');
      },
      texts: [
        ['#help .caption span', null, spanish('Help')],
        ['#help .help-box', 'aria-label', spanish('Help')],
        ['#help .close', 'aria-label', es.Dialog.Close],
        ['#help iframe', 'title', spanish('Help')],
      ],
    },
  ];
  const english = ['Help', 'Pebrix has ended.', 'Play again', 'Copy', 'Your result to pass on', 'Menu',
    'Pebrix board', 'OK', 'Close'];
  for (const c of cases) {
    const tab = await pageInLanguage(page, ['es-ES', 'en']);
    await openGame(tab, url, c.query);
    await c.open(tab);
    for (const [selector, attribute, expected] of c.texts) {
      assert.ok(expected && !english.includes(expected), `${c.name}: a Spanish text for ${selector}`);
      const shown = await tab.$eval(selector, (e, a) => (a ? e.getAttribute(a) : e.textContent), attribute);
      assert.equal(shown, expected, `${c.name}: ${selector} ${attribute ?? ''}`);
    }
    if (c.visible) {
      // No English word left anywhere in the box.
      const text = await tab.$eval(c.visible, (e) => e.innerText);
      for (const word of english) {
        assert.ok(!text.includes(word), `${c.name} shows "${word}": ${text}`);
      }
    }
    assert.deepEqual(tab.problems, [], c.name);
    await tab.closeAll();
  }
});

test('the German page fetches the panel\'s German words and no other language\'s', async (page, url) => {
  // The top of the panel (the two buttons) as the page shows it.
  const buttons = (tab) => tab.$eval('#frame', (c) => {
    const copy = document.createElement('canvas');
    copy.width = 200;
    copy.height = 100;
    copy.getContext('2d').drawImage(c, 400, 0, 200, 100, 0, 0, 200, 100);
    return copy.toDataURL();
  });
  await openAt100(page, url);
  const english = await buttons(page);
  assert.deepEqual((await fetchedPictures(page)).filter((name) => name.includes('panelwords')), []);
  const tab = await newPage(page.browserContext().browser());
  await tab.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'en'] });
  });
  await openAt100(tab, url);
  const words = (await fetchedPictures(tab)).filter((name) => name.includes('panelwords'));
  assert.deepEqual(words, ['pictures/panelwords/de/1x/palettes.png', 'pictures/panelwords/de/1x/words.png']);
  assert.notEqual(await buttons(tab), english, 'the buttons show the German words');
  // At 200%: the German words drawn for that scale, and again no other language's.
  await tab.setViewport({ width: 1300, height: 950 });
  await tab.evaluate(() => localStorage.setItem('config/Dovmel/Pebrix/zoom', '2'));
  await tab.reload();
  await firstFrameShown(tab);
  const larger = (await fetchedPictures(tab)).filter((name) => name.includes('panelwords'));
  assert.deepEqual(larger, ['pictures/panelwords/de/2x/palettes.png', 'pictures/panelwords/de/2x/words.png']);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

// ---- numbered games -----------------------------------------------------------------

// Plays `count` good moves of the game open in the page; the moves as played.
async function playMoves(page, count) {
  const moves = [];
  for (let i = 0; i < count; ++i) {
    const move = chooseMove((await state(page)).cells);
    if (!move || await dialogId(page) !== null) {
      break;
    }
    await playMove(page, move);
    moves.push(move);
  }
  return moves;
}

test('a numbered game replayed in the browser ends on the native frame, pixel for pixel', async (page, url) => {
  const GAME = 20261215;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-numbered-'));
  // At 100%, the size of the native frame (Automatic fills the page).
  await page.goto(url + 'index.html?empty');
  await page.evaluate(() => localStorage.setItem('config/Dovmel/Pebrix/zoom', '1'));
  // The clock differs between the two visits: the number alone deals the balls.
  let moves = null;
  let cells = null;
  for (const clock of [CLOCK, CLOCK + 98765]) {
    await openGame(page, url, `?clock=${clock}&game=${GAME}`);
    await page.waitForFunction((n) => window.pebrix.state().game === n, {}, GAME);
    assert.ok((await page.title()).endsWith(` \u2013 Game ${GAME}`), await page.title());
    if (moves === null) {
      moves = await playMoves(page, 15);
      assert.ok(moves.length >= 10, `only ${moves.length} moves`);
    } else {
      for (const move of moves) {
        await playMove(page, move);
      }
    }
    const now = await state(page);
    assert.equal(now.history, moves.length);
    if (cells !== null) {
      assert.deepEqual(now.cells, cells, 'the same moves, the same board');
    }
    cells = now.cells;
  }
  // The whole frame drawn now and kept, with the shadows' offset it was drawn at.
  const pulse = await page.evaluate(() => {
    window.pebrix.benchDraw(1, false);
    const frame = document.getElementById('frame');
    // A copy read once (reading the page's canvas again would slow the page down).
    const copy = new OffscreenCanvas(frame.width, frame.height).getContext('2d');
    copy.drawImage(frame, 0, 0);
    window.pebrixNumberedFrame = copy.getImageData(0, 0, frame.width, frame.height);
    return window.pebrix.state().pulse;
  });
  const png = path.join(folder, 'native.png');
  const list = moves.map((m) => [...m.from, ...m.to].join(',')).join(';');
  execFileSync(renderFrame, ['--game', String(GAME), '--moves', list, '--pulse', String(pulse), png], {
    env: { ...process.env, XDG_CONFIG_HOME: folder },
  });
  const result = await compareWithNative(page, png, 'pebrixNumberedFrame');
  assert.deepEqual(result.nativeSize, [600, 400]);
  assert.equal(result.differ, 0, `pixels differ, first at ${JSON.stringify(result.first)}`);
});

test('Play Game Number: a bad number keeps the box open and says why; a good one starts', async (page, url) => {
  await openGame(page, url);
  await openTopMenu(page, 'File');
  await (await menuItem(page, ID_FILE_GAMENUMBER)).click();
  await openDialog(page);
  assert.equal(await dialogId(page), IDD_GAME_NUMBER);
  const field = `dialog[open] input[data-id="${IDC_GAME_NUMBER}"]`;
  const said = `dialog[open] [data-id="${IDC_GAME_NUMBER_ERROR}"]`;
  for (const typed of ['', '0', '1000000000', 'abc']) {
    await page.$eval(field, (e, v) => { e.value = v; }, typed);
    await page.click(`dialog[open] button[data-id="${IDOK}"]`);
    assert.equal(await dialogId(page), IDD_GAME_NUMBER, `"${typed}" keeps the box open`);
    assert.equal(await page.$eval(said, (e) => e.textContent), 'Please enter a whole number from 1 to 999999999.');
  }
  assert.equal((await state(page)).game, 0);
  await page.$eval(field, (e) => { e.value = '42'; });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  assert.equal((await state(page)).game, 42);
});

test('?game= with a bad value starts an ordinary game and says why', async (page, url) => {
  for (const bad of ['abc', '0', '1000000000', '']) {
    await page.goto(url + `?clock=${CLOCK}&game=${encodeURIComponent(bad)}`);
    await openDialog(page);
    assert.equal(await dialogId(page), 0, 'a message box');
    const text = await page.$eval('dialog[open]', (d) => d.textContent);
    assert.ok(text.includes('does not exist'), text);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal((await state(page)).game, 0, bad);
  }
});

test('the end of a numbered game offers the line to pass on', async (page, url) => {
  await openGame(page, url, `?clock=${CLOCK}&game=7`);
  await page.waitForFunction(() => window.pebrix.state().game === 7);
  assert.ok(await page.$eval('#share', (e) => e.hidden && getComputedStyle(e).display === 'none'));
  assert.equal(await playToEnd(page), 'dialog');
  const final = await state(page);
  const text = await page.$eval('dialog[open] [data-id="1002"]', (e) => e.textContent);
  assert.equal(text, `You have ${final.score} points\nGame 7`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  // The result is stored under the table's lock, then the line is offered.
  await page.waitForSelector('#share:not([hidden])');
  assert.equal(await page.$eval('#share input', (e) => e.value), `Pebrix, game 7: ${final.score} points`);
  assert.equal((await state(page)).game, 0, 'the next game is an ordinary one');
});

// A count in the page's language takes the form the language's rule gives it: the dialog
// at the end and the line to pass on, in Russian (one | few | many), chosen by the
// program as the browser's own plural rules choose.
test('the points of a finished game take the Russian plural form', async (page, url) => {
  const ru = JSON.parse(fs.readFileSync(path.join(site, 'translations', 'ru.json'), 'utf8'));
  const tab = await pageInLanguage(page, ['ru-RU', 'en']);
  await openGame(tab, url, `?clock=${CLOCK}&game=7`);
  await tab.waitForFunction(() => window.pebrix.state().game === 7);
  assert.equal(await playToEnd(tab), 'dialog');
  const { score } = await state(tab);
  const form = (forms) => forms[pluralForm('ru', score, forms.length)];
  const points = form(ru.Dialog['You have %d points']).replace('%d', score);
  const text = await tab.$eval('dialog[open] [data-id="1002"]', (e) => e.textContent);
  assert.equal(text, `${points}\n${ru.Dialog['Game %d'].replace('%d', 7)}`);
  await tab.keyboard.press('Enter');
  await tab.waitForSelector('#share:not([hidden])');
  const share = form(ru.Dialog['Pebrix, game %1: %2 points']).replace('%1', 7).replace('%2', score);
  assert.equal(await tab.$eval('#share input', (e) => e.value), share);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

// ---- screen readers -----------------------------------------------------------------

// The balls of the set a new profile plays with (the Snow balls), by colour.
const BALL_NAMES = [
  'red snowflake', 'blue ice plate', 'purple beaded flake', 'teal ice star', 'green ringed flake', 'orange ice triangle',
];

// The cells' names as a player should hear them, row by row, from the game's state.
function expectedCellNames(s, { showNext = true } = {}) {
  const names = [];
  for (let y = 0; y < 8; ++y) {
    for (let x = 0; x < 8; ++x) {
      const ball = cell(s.cells, x, y);
      let what = ball >= 0 ? BALL_NAMES[ball] : 'empty';
      if (s.selected[0] === x && s.selected[1] === y) {
        what += ', selected';
      }
      const coming = s.next.filter(([c, nx, ny]) => c >= 0 && nx === x && ny === y).pop();
      if (showNext && coming) {
        what += `, ${BALL_NAMES[coming[0]]} coming`;
      }
      names.push(`Row ${y + 1}, column ${x + 1}: ${what}`);
    }
  }
  return names;
}

// What the browser gives assistive technology: the grid with its rows and cells, the
// status line's text, the panel's buttons, links and texts.
async function accessibleGame(page) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const found = { grids: [], rows: 0, cells: [], status: [], buttons: [], links: [], texts: [], headings: [], main: 0 };
  const text = (node) => (node.role === 'StaticText' ? node.name : (node.children || []).map(text).join(''));
  const walk = (node) => {
    switch (node.role) {
      case 'grid': found.grids.push(node.name); break;
      case 'row': ++found.rows; break;
      case 'gridcell': found.cells.push(node); break;
      case 'status': found.status.push(text(node)); break;
      case 'button': found.buttons.push(node.name); break;
      case 'link': found.links.push(node.name); break;
      case 'heading': found.headings.push(node.name); break;
      case 'main': ++found.main; break;
      case 'StaticText': found.texts.push(node.name); break;
      default: break;
    }
    (node.children || []).forEach(walk);
  };
  walk(tree);
  return found;
}

// A ball and an empty cell it cannot reach, or null.
function findWall(cells) {
  for (let x = 0; x < 8; ++x) {
    for (let y = 0; y < 8; ++y) {
      if (cell(cells, x, y) === -1) {
        continue;
      }
      const open = new Set(reachable(cells, x, y).map(([a, b]) => `${a},${b}`));
      const to = cells.findIndex((c, i) => c === -1 && !open.has(`${Math.floor(i / 8)},${i % 8}`));
      if (to >= 0) {
        return { from: [x, y], to: [Math.floor(to / 8), to % 8] };
      }
    }
  }
  return null;
}

// The name of the cell that has the keyboard focus, and how many cells are tab stops.
function focusedCell(page) {
  return page.evaluate(() => ({
    name: document.activeElement?.getAttribute('role') === 'gridcell' ? document.activeElement.getAttribute('aria-label') : null,
    stops: document.querySelectorAll('[role="gridcell"][tabindex="0"]').length,
  }));
}

test('screen readers: 64 named cells as the board shows; the cursor is the focus; a move by keys is told', async (page, url) => {
  await openGame(page, url);
  const before = await state(page);
  let seen = await accessibleGame(page);
  assert.deepEqual(seen.grids, ['Board']);
  assert.equal(seen.rows, 8);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(before));
  assert.deepEqual(seen.headings, ['Pebrix']);
  assert.equal(seen.main, 1);
  // The cursor is the focus, with the one tab stop of the grid.
  const move = chooseMove(before.cells);
  await cursorTo(page, ...move.from);
  const [fx, fy] = move.from;
  assert.deepEqual(await focusedCell(page), { name: expectedCellNames(before)[fy * 8 + fx], stops: 1 });
  await page.keyboard.press('Space');
  seen = await accessibleGame(page);
  const selected = await state(page);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(selected));
  assert.deepEqual(seen.cells.filter((c) => c.selected).map((c) => c.name), [expectedCellNames(selected)[fy * 8 + fx]]);
  assert.ok((await focusedCell(page)).name.endsWith(', selected'));
  // The move: both cells change their names, and the turn is told once.
  await cursorTo(page, ...move.to);
  await page.evaluate(() => {
    window.told = [];
    new MutationObserver((changes) => {
      for (const change of changes) {
        window.told.push(...[...change.addedNodes].map((n) => n.textContent));
      }
    }).observe(document.querySelector('[role="status"]'), { childList: true });
  });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.pebrix.state().history === 1);
  const after = await state(page);
  seen = await accessibleGame(page);
  const names = seen.cells.map((c) => c.name);
  assert.deepEqual(names, expectedCellNames(after));
  const [tx, ty] = move.to;
  const ball = BALL_NAMES[cell(before.cells, fx, fy)];
  if (cell(after.cells, tx, ty) !== -1) {
    assert.ok(names[ty * 8 + tx].startsWith(`Row ${ty + 1}, column ${tx + 1}: ${ball}`), names[ty * 8 + tx]);
  }
  assert.equal(seen.status.length, 1);
  assert.ok(seen.status[0].startsWith(`Moved ${ball} to row ${ty + 1}, column ${tx + 1}.`), seen.status[0]);
  assert.deepEqual(await page.evaluate(() => window.told), seen.status, 'told once');
  assert.deepEqual(seen.cells.filter((c) => c.selected), []);
  // Undo is told, and the names are the board's before the move again.
  await page.keyboard.press('Backspace');
  seen = await accessibleGame(page);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(before));
  assert.deepEqual(seen.status, ['Undone.']);
  // A blocked move is told each time, since nothing moves: poor moves fill the board
  // until a ball cannot reach some empty cell.
  let wall = null;
  for (let i = 0; i < 60 && !wall; ++i) {
    const now = await state(page);
    wall = findWall(now.cells);
    if (!wall) {
      await playMove(page, chooseMove(now.cells, true));
    }
  }
  assert.ok(wall, 'a ball is walled off from an empty cell');
  await cursorTo(page, ...wall.from);
  await page.keyboard.press('Space');
  await cursorTo(page, ...wall.to);
  for (let i = 0; i < 2; ++i) {
    await page.evaluate(() => { window.told = []; });
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.told), ['No path.']);
  }
  // The names follow the options: without Show Next no ball is coming.
  await openTopMenu(page, 'Options');
  await page.click(`#menubar li[data-id="${ID_OPTIONS_SHOWNEXT}"]`);
  seen = await accessibleGame(page);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(await state(page), { showNext: false }));
});

test('screen readers: Points and Best as values; New game, Undo and the home page do what their clicks do', async (page, url) => {
  await recordOpenedTabs(page);
  await openGame(page, url);
  const seen = await accessibleGame(page);
  assert.deepEqual(seen.buttons.filter((name) => ['New game', 'Undo'].includes(name)), ['New game', 'Undo']);
  assert.deepEqual(seen.links, ['Home page']);
  const values = () => page.$$eval('#stage dl > *', (items) => items.map((e) => e.textContent));
  // The keyboard reaches the buttons from the board, and each lies over the one drawn.
  const order = [['New game', 500, 25], ['Undo', 500, 75], ['Home page', 500, 300]];
  for (const [name, x, y] of order) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), name);
    const box = await page.evaluate(() => {
      const b = document.activeElement.getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
    });
    const at = await canvasPoint(page, x, y);
    assert.ok(box.left <= at.x && at.x <= box.right && box.top <= at.y && at.y <= box.bottom, name);
  }
  // Moves until one scores: the values follow, the turn says so.
  let before = null;
  for (let i = 0; i < 60; ++i) {
    before = await state(page);
    await playMove(page, chooseMove(before.cells));
    if ((await state(page)).score > before.score) {
      break;
    }
  }
  const scored = await state(page);
  assert.ok(scored.score > 0, 'a run was made');
  assert.deepEqual(await values(), ['Points', String(scored.score), 'Best', String(scored.best)]);
  assert.match((await accessibleGame(page)).status[0], new RegExp(`points, score ${scored.score}\\.`));
  // Undo by Enter, New game by Space: what the drawn buttons do, and told.
  await page.focus('#stage button[aria-label="Undo"]');
  await page.keyboard.press('Enter');
  const undone = await state(page);
  assert.equal(undone.history, scored.history - 1);
  assert.deepEqual(undone.cells, before.cells);
  assert.deepEqual((await accessibleGame(page)).status, ['Undone.']);
  assert.deepEqual(await values(), ['Points', String(before.score), 'Best', String(undone.best)]);
  await page.focus('#stage button[aria-label="New game"]');
  await page.keyboard.press('Space');
  assert.equal((await state(page)).history, 0);
  assert.deepEqual((await accessibleGame(page)).status, ['New game.']);
  assert.deepEqual(await values(), ['Points', '0', 'Best', String(undone.best)]);
  // The link opens the home page in a new tab, as the drawn one does; the game stays.
  await page.focus('#stage a');
  await page.keyboard.press('Enter');
  const home = 'http://www.pebrix.example/?from_Pebrix';
  assert.deepEqual(await page.evaluate(() => window.opened), [[home, '_blank']]);
  assert.equal(await page.$eval('#stage a', (a) => a.href), home);
  assert.equal(page.url().startsWith(url), true);
});

// axe-core, run in the page: every rule, every impact, except inside the help page's
// frame (the page itself, read as the overlay shows it, is checked around it).
const AXE_SOURCE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ content: AXE_SOURCE });
  }
  return page.evaluate(async () => {
    const results = await window.axe.run(document, { iframes: false, resultTypes: ['violations'] });
    return results.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// The names of the accessibility tree's objects (its texts aside) that hold a drawn
// glyph (arrows, shapes, dingbats: "\u25B8", "\u2715") rather than words.
async function glyphNames(page) {
  const names = [];
  const walk = (node) => {
    if (!['StaticText', 'InlineTextBox'].includes(node.role) && /[\u2190-\u2BFF]/.test(node.name || '')) {
      names.push(`${node.role} "${node.name}"`);
    }
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return names;
}

// The contrast of each close box shown (its text on the caption behind it).
function closeBoxContrasts(page) {
  return page.$$eval('dialog[open] .close, .overlay:not([hidden]) .close', (boxes) => boxes.map((box) => {
    const rgba = (color) => color.match(/[\d.]+/g).map(Number);
    const luminance = (color) => rgba(color).slice(0, 3).map((v) => {
      const c = v / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    let behind = box;
    while (behind && rgba(getComputedStyle(behind).backgroundColor)[3] === 0) {
      behind = behind.parentElement;
    }
    const [light, dark] = [luminance(getComputedStyle(box).color),
      luminance(getComputedStyle(behind).backgroundColor)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
  }));
}

async function chooseCommand(page, top, id) {
  await openTopMenu(page, top);
  await page.click(`#menubar li[data-id="${id}"]`);
}

// The page in each of its states, as a screen reader meets it.
const AXE_CASES = [
  { what: 'the game', open: async () => {} },
  { what: 'the game after a move by keys', open: async (page) => {
    const move = chooseMove((await state(page)).cells);
    await cursorTo(page, ...move.from);
    await page.keyboard.press('Space');
    await cursorTo(page, ...move.to);
    await page.keyboard.press('Enter');
  } },
  { what: 'the File menu', open: (page) => openTopMenu(page, 'File') },
  { what: 'the Size submenu', open: (page) => openSizeMenu(page) },
  { what: 'the menu bar by keys', open: (page) => page.keyboard.press('F10') },
  { what: 'the About box', open: async (page) => {
    await chooseCommand(page, 'Help', ID_APP_ABOUT);
    await openDialog(page);
  } },
  { what: 'the Best Results', open: async (page) => {
    await chooseCommand(page, 'File', ID_FILE_RESULTS);
    await openDialog(page);
  } },
  { what: 'the game number box saying why', open: async (page) => {
    await chooseCommand(page, 'File', ID_FILE_GAMENUMBER);
    await openDialog(page);
    await page.click(`dialog[open] button[data-id="${IDOK}"]`);
  } },
  { what: 'a message box', query: `?clock=${CLOCK}&game=abc`, open: (page) => openDialog(page) },
  { what: 'the help', open: async (page) => {
    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])');
  } },
  { what: 'the page after Exit', open: async (page) => {
    await chooseCommand(page, 'File', 57665);
    await page.waitForSelector('#ended:not([hidden])');
  } },
  { what: 'the name dialog at the end', open: async (page) => {
    assert.equal(await playToEnd(page), 'dialog');
    assert.equal(await dialogId(page), IDD_BESTRESULT);
  } },
  { what: 'the line to pass on', query: `?clock=${CLOCK}&game=7`, open: async (page) => {
    assert.equal(await playToEnd(page), 'dialog');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#share:not([hidden])');
  } },
];

test('axe-core finds nothing on the page, with a menu open or any dialog', async (page, url) => {
  const found = [];
  for (const c of AXE_CASES) {
    await openGame(page, url, c.query);
    await c.open(page);
    found.push(...(await axeViolations(page)).map((v) => `${c.what}: ${v}`));
    found.push(...(await glyphNames(page)).map((name) => `${c.what}: a glyph in ${name}`));
    // (axe leaves a text of glyphs alone: the close box's "\u2715" is measured here.)
    for (const contrast of await closeBoxContrasts(page)) {
      if (contrast < 4.5) {
        found.push(`${c.what}: the close box's contrast is ${contrast.toFixed(2)}`);
      }
    }
  }
  assert.deepEqual(found, []);
});

// ---- every screen, touch, installing, offline -----------------------------------------

const ID_APP_ABOUT = 57664;
const ID_HELP = 57670;
const ID_OPTIONS_RESUME = 32811;
const TOUCH_TARGET = 44;

// Screens, and what must lie inside the viewport without scrolling under Automatic: the
// whole window (menu bar and frame). A stored Size keeps its meaning: larger than the
// viewport it scrolls, and nothing lies off its left edge.
const SCREENS = [
  { name: 'phone portrait', width: 390, height: 844, ratio: 3, touch: true, rotate: true },
  { name: 'phone landscape', width: 844, height: 390, ratio: 3, touch: true },
  { name: 'tablet', width: 820, height: 1180, ratio: 2, touch: true, rotate: true },
  { name: 'desktop', width: 1280, height: 800, ratio: 1, touch: false },
  { name: 'desktop at 2', width: 1280, height: 800, ratio: 2, touch: false },
  { name: 'smallest', width: 320, height: 480, ratio: 2, touch: true },
  { name: 'phone portrait at 100%', width: 390, height: 844, ratio: 3, touch: true, zoom: 1 },
  { name: 'desktop at 200%', width: 1280, height: 800, ratio: 1, touch: false, zoom: 2 },
];

function screenTab(browser, c) {
  return newPage(browser, {
    width: c.width, height: c.height, deviceScaleFactor: c.ratio, isMobile: c.touch, hasTouch: c.touch,
  });
}

// Where the window, the frame and the menu bar's entries lie, with what a tap at each
// entry's middle would hit.
function measure(tab) {
  return tab.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const frame = document.getElementById('frame');
    return {
      viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
      scrollWidth: document.documentElement.scrollWidth,
      window: box(document.getElementById('window')),
      frame: box(frame),
      canvas: [frame.width, frame.height],
      ratio: window.devicePixelRatio,
      entries: [...document.querySelectorAll('#menubar .top > button')].map((button) => {
        const b = box(button);
        const hit = document.elementFromPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        return { text: button.textContent, box: b, hit: button.contains(hit) };
      }),
    };
  });
}

function inside(b, [width, height]) {
  return b.left >= 0 && b.top >= 0 && b.right <= width + 0.5 && b.bottom <= height + 0.5;
}

// Automatic: the whole window inside, as large as the viewport allows, drawn at
// min(3, ceil(shown scale x ratio)) and reduced smoothly.
function assertFitsWhole(m, label) {
  assert.equal(m.scrollWidth, m.viewport[0], `${label}: no sideways scrolling`);
  assert.ok(inside(m.window, m.viewport), `${label}: the window ${JSON.stringify(m.window)} inside ${m.viewport}`);
  const spare = Math.min(m.viewport[0] - m.window.width, m.viewport[1] - m.window.bottom);
  assert.ok(spare <= 2 * 16 + 2, `${label}: the window fills the viewport (${spare} px spare)`);
  const shown = m.frame.width / 600;
  assert.ok(Math.abs(m.frame.height - 401 * shown) <= 1, `${label}: the frame keeps its proportions`);
  const scale = Math.min(3, Math.max(1, Math.ceil(shown * m.ratio - 1e-6)));
  assert.deepEqual(m.canvas, [600 * scale, 401 * scale], `${label}: drawn at scale ${scale}`);
}

function assertEntriesReachable(m, c, label) {
  assert.ok(m.entries.length >= 3, `${label}: the menu bar has its entries`);
  for (const entry of m.entries) {
    assert.ok(inside(entry.box, m.viewport) && entry.hit, `${label}: ${entry.text} can be reached`);
    if (c.touch) {
      assert.ok(entry.box.height >= TOUCH_TARGET, `${label}: ${entry.text} is ${entry.box.height} px tall`);
    }
  }
}

async function tap(tab, selector) {
  const handle = typeof selector === 'string' ? await tab.waitForSelector(selector, { visible: true }) : selector;
  const b = await handle.boundingBox();
  await tab.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

async function tapTopMenu(tab, text) {
  for (const button of await tab.$$('#menubar .top > button')) {
    if ((await button.evaluate((b) => b.textContent)) === text) {
      return tap(tab, button);
    }
  }
  throw new Error(`no menu ${text}`);
}

// Esc until no menu is open.
async function closeAllMenus(tab) {
  for (let i = 0; i < 4 && await tab.$('#menubar .top.open'); ++i) {
    await tab.keyboard.press('Escape');
  }
}

async function tapCell(tab, x, y) {
  const at = await canvasPoint(tab, x * 50 + 25, y * 50 + 25);
  await tab.touchscreen.tap(at.x, at.y);
}

// On touch screens: a move by taps, a menu command by taps with its entries tall enough,
// and About and the help opened whole, closed by a tap on their close boxes.
async function playByTaps(tab, label) {
  const before = await state(tab);
  const move = chooseMove(before.cells);
  await tapCell(tab, ...move.from);
  assert.deepEqual((await state(tab)).selected, move.from, `${label}: a tap selects`);
  await tapCell(tab, ...move.to);
  assert.equal((await state(tab)).history, before.history + 1, `${label}: a tap moves`);

  await tapTopMenu(tab, 'Options');
  const heights = await tab.$$eval('#menubar .top.open > .popup > li', (items) =>
    items.map((e) => e.getBoundingClientRect().height));
  assert.ok(heights.length > 0 && heights.every((h) => h >= TOUCH_TARGET), `${label}: menu entries ${heights}`);
  const was = await checked(tab, ID_OPTIONS_SHOWNEXT);
  await tap(tab, `#menubar li[data-id="${ID_OPTIONS_SHOWNEXT}"]`);
  assert.notEqual(await tab.evaluate(() => localStorage.getItem('config/Dovmel/Pebrix/next')), null,
    `${label}: the tapped command ran`);
  await tapTopMenu(tab, 'Options');
  assert.notEqual(await checked(tab, ID_OPTIONS_SHOWNEXT), was, `${label}: its mark follows`);

  // A submenu opened by a tap stays within the viewport's width. Each is opened from a
  // freshly opened Options menu: an open submenu may lie over the entries below it.
  const submenuCount = (await tab.$$('#menubar .top.open > .popup > li.submenu')).length;
  assert.ok(submenuCount > 0, `${label}: Options has submenus`);
  for (let i = 0; i < submenuCount; ++i) {
    await closeAllMenus(tab);
    await tapTopMenu(tab, 'Options');
    const entry = (await tab.$$('#menubar .top.open > .popup > li.submenu'))[i];
    await tap(tab, entry);
    const placed = await entry.$eval(':scope > .popup', (list) => {
      const r = list.getBoundingClientRect();
      return {
        left: r.left, right: r.right, width: document.documentElement.clientWidth,
        scrollWidth: document.documentElement.scrollWidth,
      };
    });
    assert.ok(placed.left >= 0 && placed.right <= placed.width + 0.5, `${label}: submenu ${JSON.stringify(placed)}`);
    assert.equal(placed.scrollWidth, placed.width, `${label}: no sideways scrolling with a submenu open`);
  }
  await closeAllMenus(tab);

  // About and the Best Results box open whole inside the viewport (a dialog larger than
  // it scrolls inside), with buttons a finger can hit.
  for (const [menu, id, dialog] of [['Help', ID_APP_ABOUT, IDD_ABOUTBOX], ['File', ID_FILE_RESULTS, IDD_RESULTS]]) {
    await tapTopMenu(tab, menu);
    await tap(tab, `#menubar li[data-id="${id}"]`);
    await openDialog(tab);
    assert.equal(await dialogId(tab), dialog, `${label}: dialog ${dialog}`);
    const box = await tab.$eval('dialog.win-dialog[open]', (d) => {
      const r = d.getBoundingClientRect();
      return {
        box: { left: r.left, top: r.top, right: r.right, bottom: r.bottom },
        viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        buttons: [...d.querySelectorAll('button')].map((b) => b.getBoundingClientRect().height),
      };
    });
    assert.ok(inside(box.box, box.viewport), `${label}: dialog ${dialog} ${JSON.stringify(box.box)} inside ${box.viewport}`);
    assert.ok(box.buttons.every((h) => h >= TOUCH_TARGET), `${label}: dialog ${dialog}'s buttons ${box.buttons}`);
    await tap(tab, 'dialog.win-dialog[open] .caption .close');
    await tab.waitForFunction(() => !document.querySelector('dialog.win-dialog[open]'));
  }

  await tapTopMenu(tab, 'Help');
  await tap(tab, `#menubar li[data-id="${ID_HELP}"]`);
  await tab.waitForSelector('#help:not([hidden])');
  const help = await tab.$eval('#help .help-box', (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
  const m = await measure(tab);
  assert.ok(inside(help, m.viewport), `${label}: the help opens whole`);
  await tap(tab, '#help .close');
  await tab.waitForSelector('#help', { hidden: true });
  await tapCell(tab, ...chooseMove((await state(tab)).cells).from);
  assert.notDeepEqual((await state(tab)).selected, [-1, -1], `${label}: the board answers taps again`);
}

test('every screen: the window fits, the menu bar is reachable, a phone plays by taps', async (page, url) => {
  for (const c of SCREENS) {
    const tab = await screenTab(page.browserContext().browser(), c);
    if (c.zoom) {
      await tab.goto(url + 'index.html?empty');
      await tab.evaluate((z) => localStorage.setItem('config/Dovmel/Pebrix/zoom', String(z)), c.zoom);
    }
    await openGame(tab, url);
    // The page preloaded exactly the pictures its first frame fetched.
    const preloaded = await tab.evaluate(() => window.pebrixPreloaded
      .map(([number, scale]) => `pictures/${scale}x/${number}.png`).sort());
    assert.deepEqual(preloaded, await fetchedPictures(tab), `${c.name}: preloaded pictures`);
    let m = await measure(tab);
    if (c.zoom) {
      // A Size keeps its meaning; a window larger than the viewport scrolls, from its left edge.
      assert.equal(m.frame.width, 600 * c.zoom, c.name);
      assert.ok(m.window.left >= 0, `${c.name}: nothing off the left edge`);
      assert.equal(m.scrollWidth > m.viewport[0], m.window.width > m.viewport[0], `${c.name}: scrolls when larger`);
      // Scrolled as its player would: a mouse's scrolling, or on a touch screen a swipe
      // to the left that starts on the board (the page pans; the visual viewport moves
      // over a layout viewport that a mobile browser widens to the page).
      if (c.touch) {
        const session = await tab.createCDPSession();
        const at = await canvasPoint(tab, 300, 200);
        const touch = (type, x) => session.send('Input.dispatchTouchEvent', {
          type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: at.y }],
        });
        await touch('touchStart', at.x);
        for (let step = 1; step <= 20; ++step) {
          await touch('touchMove', at.x - step * 15);
          await sleep(16);
        }
        await touch('touchEnd');
        await session.detach();
      } else {
        await tab.evaluate(() => window.scrollTo(document.documentElement.scrollWidth, 0));
      }
      const right = await tab.$eval('#frame', (e) => {
        const seen = window.visualViewport;
        return { right: e.getBoundingClientRect().right - seen.offsetLeft, width: seen.width };
      });
      assert.ok(right.right <= right.width + 0.5, `${c.name}: the right edge can be scrolled to ${JSON.stringify(right)}`);
    } else {
      assertFitsWhole(m, c.name);
      assertEntriesReachable(m, c, c.name);
      if (c.touch) {
        await playByTaps(tab, c.name);
      }
      if (c.rotate) {
        await tab.setViewport({ ...tab.viewport(), width: c.height, height: c.width });
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        m = await measure(tab);
        assertFitsWhole(m, `${c.name} turned`);
        assertEntriesReachable(m, c, `${c.name} turned`);
      }
    }
    assert.deepEqual(tab.problems, [], c.name);
    await tab.closeAll();
  }
});

test('a reload goes on with the game; Continue Last Game still switches that off', async (page, url) => {
  await openGame(page, url);
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_RESUME), 'true', 'on from the start');
  await page.keyboard.press('Escape');
  await playMove(page, chooseMove((await state(page)).cells));
  const played = await state(page);
  await page.reload();
  await firstFrameShown(page);
  const back = await state(page);
  assert.deepEqual([back.cells, back.score, back.history], [played.cells, played.score, played.history]);
  await openTopMenu(page, 'Options');
  await (await menuItem(page, ID_OPTIONS_RESUME)).click();
  await page.reload();
  await firstFrameShown(page);
  assert.equal((await state(page)).history, 0, 'off: a reload starts a new game');
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_RESUME), 'false');
});

// The service worker, once it controls the page.
function controlled(page) {
  return page.waitForFunction(async () => {
    await navigator.serviceWorker.ready;
    return navigator.serviceWorker.controller !== null;
  }, { timeout: 20000 });
}

test('installable: no installability errors, the manifest and its icons load', async (page, url) => {
  // A private window is never installable: this test uses the browser's own profile and
  // leaves it as it found it.
  const own = await page.browserContext().browser().defaultBrowserContext().newPage();
  try {
    await own.goto(url);
    await controlled(own);
    const client = await own.createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await own.evaluate(async () => {
      for (const registration of await navigator.serviceWorker.getRegistrations()) {
        await registration.unregister();
      }
      for (const name of await caches.keys()) {
        await caches.delete(name);
      }
    });
    await own.close();
  }
  await openGame(page, url);
  const manifest = await page.evaluate(async () => {
    const address = new URL(document.querySelector('link[rel="manifest"]').href);
    const data = await (await fetch(address, { cache: 'no-store' })).json();
    const icons = [];
    for (const icon of data.icons) {
      const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, address))).blob());
      icons.push({ sizes: icon.sizes, purpose: icon.purpose, loaded: `${bitmap.width}x${bitmap.height}` });
    }
    return { name: data.name, short: data.short_name, display: data.display, icons,
      theme: data.theme_color, background: data.background_color };
  });
  assert.deepEqual([manifest.name, manifest.short, manifest.display], ['Pebrix', 'Pebrix', 'standalone']);
  assert.ok(manifest.theme && manifest.background);
  for (const icon of manifest.icons) {
    assert.equal(icon.loaded, icon.sizes, `icon ${icon.sizes} ${icon.purpose}`);
  }
  for (const [sizes, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
    assert.ok(manifest.icons.some((i) => i.sizes === sizes && i.purpose === purpose), `${sizes} ${purpose}`);
  }
  assert.equal(await page.title(), 'Pebrix');
  assert.ok((await page.$eval('meta[name="description"]', (e) => e.content)).length > 40);
});

// A site of its own on a server of its own, which the test can change and stop.
async function ownSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-site-'));
  fs.cpSync(site, folder, { recursive: true });
  const served = await serve(folder);
  served.folder = folder;
  served.stop = () => {
    served.server.closeAllConnections();
    served.server.close();
  };
  return served;
}

test('offline: with the server gone a reload plays on with the same game', async (page) => {
  const own = await ownSite();
  try {
    await openGame(page, own.url);
    await controlled(page);
    await playMove(page, chooseMove((await state(page)).cells));
    const played = await state(page);
    own.stop();
    await page.reload();
    await firstFrameShown(page);
    const back = await state(page);
    assert.deepEqual([back.cells, back.score, back.history], [played.cells, played.score, played.history]);
    await playMove(page, chooseMove(back.cells));
    assert.equal((await state(page)).history, played.history + 1, 'the game plays offline');
    // A Size whose pictures no frame has needed yet: they come from the cache too.
    await chooseSize(page, ID_OPTIONS_SIZE_300);
    assert.deepEqual(await frameLayout(page), { canvas: [1800, 1203], css: [1800, 1203] });
  } finally {
    own.stop();
    fs.rmSync(own.folder, { recursive: true, force: true });
  }
});

test('a new build is taken at the next start; the old cache goes', async (page) => {
  const own = await ownSite();
  const makeWorker = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'tools', 'make_service_worker.py');
  const template = path.join(path.dirname(makeWorker), '..', 'service-worker.js.in');
  const caches = () => page.evaluate(() => caches.keys());
  const mark = () => page.$eval('body', (b) => getComputedStyle(b).getPropertyValue('--build-mark').trim());
  try {
    await openGame(page, own.url);
    await controlled(page);
    const first = await caches();
    assert.equal(first.length, 1);
    const index = path.join(own.folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<style>body { --build-mark: new; }</style>\n</head>'));
    execFileSync('python3', [makeWorker, template, own.folder, 'service-worker.js']);
    await page.reload();
    await firstFrameShown(page);
    assert.equal(await mark(), '', 'the open build still answers this start');
    await page.waitForFunction(async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, { timeout: 20000 }, first[0]);
    await page.reload();
    await firstFrameShown(page);
    assert.equal(await mark(), 'new', 'the next start is of the new build');
  } finally {
    own.stop();
    fs.rmSync(own.folder, { recursive: true, force: true });
  }
});

// ---- runner -----------------------------------------------------------------------

let passed = 0;
let failed = 0;
// An error outside a test (the browser going away, say) still ends with the count.
for (const event of ['uncaughtException', 'unhandledRejection']) {
  process.on(event, (error) => {
    console.log(`not ok - outside the tests: ${error?.stack || error}`);
    console.log(`${passed} passed, ${failed + 1} failed`);
    process.exit(1);
  });
}
const { server, url } = await serve(site);
const browser = await launch();
const only = process.env.PEBRIX_WEB_TEST;
for (const { name, body } of tests) {
  if (only && !name.includes(only)) {
    continue;
  }
  const page = await newPage(browser);
  const started = Date.now();
  try {
    await body(page, url);
    await sleep(50);
    assert.deepEqual(page.problems, [], 'no console errors or failed requests');
    ++passed;
    console.log(`ok - ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    ++failed;
    console.log(`not ok - ${name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
    if (page.problems.length > 0) {
      console.log(`  problems: ${page.problems.join('; ')}`);
    }
  } finally {
    await page.closeAll();
  }
}
await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

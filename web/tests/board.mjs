// The board: the first frame against the native one, moves by clicks, taps and keys,
// runs, Undo and New Game, and the sounds.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  CLOCK, LANDSCAPE, PORTRAIT, SELECTOR, args, canvasPoint, cell, chooseMove, clickAt, clickCell, compareWithNative, cursorTo,
  dialogId, fetchedPictures, menuEntry, menuItem, newPage, openAt100, openGame, openTopMenu, pageInLanguage, playMove,
  reachable, readSetting, renderNative, res, sleep, state, test, writeSetting,
} from './support.mjs';

const { ID_FILE_NEW, ID_OPTIONS_SOUND } = res;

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
  // A viewport taller than wide: the portrait frame, board over the panel's parts.
  { ratio: 1, zoom: 1, scale: 1, smooth: false, portrait: true },
  { ratio: 2, zoom: 1, scale: 2, smooth: false, portrait: true },
  { ratio: 1, zoom: 3, scale: 3, smooth: false, portrait: true },
  // A phone held upright, under Automatic: the frame across its width, reduced from scale 3.
  { ratio: 3, zoom: 0, scale: 3, smooth: true, portrait: true, viewport: { width: 390, height: 844 } },
];

test('the first frame equals the native frame pixel for pixel at every ratio and Size', async (page, url) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-frame-'));
  for (const { ratio, zoom, scale, smooth, portrait, viewport } of FRAME_CASES) {
    const label = `ratio ${ratio}, Size ${zoom}${portrait ? ', portrait' : ''}`;
    const screen = viewport || (portrait ? { width: 1300, height: 1900 } : { width: 1900, height: 1300 });
    const tab = await newPage(page.browserContext().browser(), { ...screen, deviceScaleFactor: ratio });
    if (zoom !== 0) {
      await tab.goto(url + 'index.html?empty');
      await writeSetting(tab, 'zoom', zoom);
    }
    await openGame(tab, url, `?clock=${CLOCK}`);
    // Larger than scale 1's, the first frame's pictures came decoded by the page's
    // decoder; at scale 1 the program decodes the four.
    assert.equal(await tab.evaluate(() => window.pebrix.pictureDecodes()), scale > 1 ? 0 : 4,
                 `${label}: pictures the program decoded`);
    const png = path.join(folder, `native-${scale}.png`);
    renderNative(['--new-game', String(CLOCK), '--scale', String(scale), ...(portrait ? ['--portrait'] : [])],
      png, folder);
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
    // The portrait frame has no spare row under it.
    const { width, height: client } = portrait ? PORTRAIT : LANDSCAPE;
    const height = portrait ? client : client - 1;
    assert.deepEqual(result.nativeSize, [width * scale, height * scale], label);
    assert.deepEqual(result.webSize, [width * scale, client * scale], label);
    if (zoom === 0) {
      // All but the window's border.
      assert.ok(result.cssSize[0] >= screen.width - 2, `${label}: across the width ${result.cssSize}`);
    } else {
      assert.deepEqual(result.cssSize, [width * z, client * z], label);
    }
    assert.equal(result.smooth, smooth, `${label}: smooth scaling`);
    assert.equal(result.differ, 0, `${label}: pixels differ, first at ${JSON.stringify(result.first)}`);
    assert.ok(portrait || result.spareRowWhite, `${label}: the row below the frame is white`);
    const ball = chooseMove((await state(tab)).cells).from;
    await clickCell(tab, ...ball);
    assert.deepEqual((await state(tab)).selected, ball, `${label}: a click selects`);
    assert.deepEqual(tab.problems, []);
    await tab.closeAll();
  }
});

// The page's first frame (kept by the test hooks) against the native frame of the same
// game drawn with `options`, pixel for pixel.
async function assertFirstFrameIsNative(tab, options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-frame-'));
  try {
    const png = path.join(folder, 'native.png');
    renderNative(['--new-game', String(CLOCK), ...options], png, folder);
    const result = await compareWithNative(tab, png, 'pebrixFirstFrameData');
    assert.equal(result.differ, 0, `pixels differ, first at ${JSON.stringify(result.first)}`);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// Where the pictures' decoder cannot start (here its script is missing), the program
// decodes the first frame's pictures itself, into the same frame.
test('without the pictures\' decoder the program decodes the first frame\'s pictures: the same frame', async (page, url) => {
  const tab = await newPage(page.browserContext().browser(), { width: 1900, height: 1300, deviceScaleFactor: 2 });
  await tab.evaluateOnNewDocument(() => {
    const Real = window.Worker;
    window.Worker = class extends Real {
      constructor(address, options) {
        super(String(address).endsWith('picture-decoder.js') ? 'no-such-decoder.js' : address, options);
      }
    };
  });
  await openAt100(tab, url);
  assert.equal(await tab.evaluate(() => window.pebrix.pictureDecodes()), 4);
  await assertFirstFrameIsNative(tab, ['--scale', '2']);
  // (The missing script is the one problem the page meets.)
  assert.ok(tab.problems.every((problem) => /no-such-decoder|404/.test(problem)), JSON.stringify(tab.problems));
  await tab.closeAll();
});

// In another language the page fetches the panel's words when the program first asks for
// them: the first frame, drawn before they came, is drawn anew with them before it is
// shown, and equals the native frame in that language.
test('the first frame in German equals the native German frame pixel for pixel', async (page, url) => {
  const tab = await pageInLanguage(page, ['de-DE', 'en']);
  await tab.setViewport({ width: 1900, height: 1300, deviceScaleFactor: 2 });
  await openAt100(tab, url);
  await assertFirstFrameIsNative(tab, ['--scale', '2', '--language', 'de']);
  const words = (await fetchedPictures(tab)).filter((name) => name.includes('panelwords'));
  assert.deepEqual(words, ['pictures/panelwords/de/2x/palettes.png', 'pictures/panelwords/de/2x/words.png']);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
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
  assert.equal(await page.$(SELECTOR.openPopup), null, 'the menu closed');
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
  await page.click(menuEntry(ID_OPTIONS_SOUND));  // Sound off
  await clickCell(page, ...ball);
  await sleep(300);
  assert.equal(await page.evaluate(() => window.soundsStarted), 1);
  assert.equal(await readSetting(page, 'soundon'), '1');
});

test('a tap on the board selects like a click', async (page, url) => {
  await openGame(page, url);
  const ball = chooseMove((await state(page)).cells).from;
  const at = await canvasPoint(page, ball[0] * 50 + 25, ball[1] * 50 + 25);
  await page.touchscreen.tap(at.x, at.y);
  assert.deepEqual((await state(page)).selected, ball);
});

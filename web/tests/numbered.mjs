// Numbered games: replayed to the native frame, chosen by the menu or the address,
// and the line to pass on at the end.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  CLOCK, IDOK, chooseMove, compareWithNative, dialogControl, dialogId, menuItem, openDialog, openGame,
  openTopMenu, playMove, playToEnd, renderNative, res, state, test, writeSetting,
} from './support.mjs';

const { IDC_BEST_POINTS, IDC_GAME_NUMBER, IDC_GAME_NUMBER_ERROR, IDD_GAME_NUMBER, ID_FILE_GAMENUMBER } = res;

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
  await writeSetting(page, 'zoom', '1');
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
  renderNative(['--game', String(GAME), '--moves', list, '--pulse', String(pulse)], png, folder);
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
  const field = dialogControl(IDC_GAME_NUMBER, 'input');
  const said = dialogControl(IDC_GAME_NUMBER_ERROR);
  for (const typed of ['', '0', '1000000000', 'abc']) {
    await page.$eval(field, (e, v) => { e.value = v; }, typed);
    await page.click(dialogControl(IDOK, 'button'));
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
  const text = await page.$eval(dialogControl(IDC_BEST_POINTS), (e) => e.textContent);
  assert.equal(text, `You have ${final.score} points\nGame 7`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  // The result is stored under the table's lock, then the line is offered.
  await page.waitForSelector('#share:not([hidden])');
  assert.equal(await page.$eval('#share input', (e) => e.value), `Pebrix, game 7: ${final.score} points`);
  assert.equal((await state(page)).game, 0, 'the next game is an ordinary one');
});

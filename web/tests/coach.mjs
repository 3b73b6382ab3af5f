// The coach on the page: the hint thought out in the coach's worker, the same move as
// the native coach's; the computer playing until any key, the game then the player's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { CLOCK, menuEntry, openGame, openTopMenu, renderNative, res, state, test } from './support.mjs';

const { ID_HELP_WATCH } = res;

// A node budget, so that the coach's answer is the same on every machine.
const NODES = 4000;

// The native coach's move in the game the page starts at CLOCK: [fromX, fromY, toX, toY].
function nativeMove() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-coach-'));
  try {
    const out = path.join(folder, 'move.txt');
    renderNative(['--new-game', String(CLOCK), '--coach', String(NODES)], out, folder);
    return fs.readFileSync(out, 'utf8').trim().split(',').map(Number);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

test('a hint comes from the coach\'s worker, the native coach\'s move, the board unchanged', async (page, url) => {
  await openGame(page, url);
  await page.evaluate((nodes) => window.pebrix.setCoachNodes(nodes), NODES);
  const before = await state(page);
  assert.equal(await page.evaluate(() => window.pebrix.coachAnswers()), 0);
  await page.keyboard.press('h');
  await page.waitForFunction(() => document.querySelector('[role="status"]').textContent.startsWith('Hint:'));
  assert.equal(await page.evaluate(() => window.pebrix.coachAnswers()), 1);
  const status = await page.$eval('[role="status"]', (s) => s.textContent);
  const hint = status.match(/from row (\d), column (\d) to row (\d), column (\d)\.$/);
  assert.ok(hint, status);
  const [fromRow, fromColumn, toRow, toColumn] = hint.slice(1).map(Number);
  assert.deepEqual([fromColumn - 1, fromRow - 1, toColumn - 1, toRow - 1], nativeMove());
  const after = await state(page);
  assert.deepEqual(after.cells, before.cells);
  assert.equal(after.history, 0);
});

test('the computer plays until a key, which does nothing else; its moves are undone', async (page, url) => {
  await openGame(page, url);
  await page.evaluate(() => window.pebrix.setCoachNodes(500));
  await openTopMenu(page, 'Help');
  await page.click(menuEntry(ID_HELP_WATCH));
  // Two of its moves, each arrived.
  await page.waitForFunction(() => {
    const s = window.pebrix.state();
    return s.history >= 2 && !s.travelling;
  }, { timeout: 15000 });
  const watched = await state(page);
  assert.equal(watched.watching, true);
  // Ctrl+N, a key with a command of its own, only stops it: pressed as a person does,
  // Ctrl first.
  await page.keyboard.down('Control');
  await page.keyboard.press('n');
  await page.keyboard.up('Control');
  const stopped = await state(page);
  assert.equal(stopped.watching, false);
  assert.ok(stopped.history >= watched.history, 'the same game, not a new one');
  assert.equal(stopped.travelling, false);
  assert.deepEqual(stopped.cursor, [-1, -1]);  // the key showed no cursor
  // No further move of the computer's.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.equal((await state(page)).history, stopped.history);
  // The game is the player's: Ctrl+Z undoes the computer's last move.
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  assert.equal((await state(page)).history, stopped.history - 1);
  await page.keyboard.press('ArrowRight');
  assert.notDeepEqual((await state(page)).cursor, [-1, -1]);
});

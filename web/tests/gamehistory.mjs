// The history of games in IndexedDB: kept across visits, written by two tabs, the
// earlier results table taken in once.
import assert from 'node:assert/strict';
import {
  CLOCK, RESULTS_KEY, chooseMove, firstFrameShown, menuEntry, openGame, openTopMenu, playMove, res,
  settledHistory, state, storedHistory, test,
} from './support.mjs';

// Plays a move and leaves the game for a new one: the game is recorded as left.
async function playAndLeave(page) {
  const before = await state(page);
  await playMove(page, chooseMove(before.cells));
  await page.waitForFunction((count) => window.pebrix.state().history > count, {}, before.history);
  await openTopMenu(page, 'File');
  await page.click(menuEntry(res.ID_FILE_NEW));
  await page.waitForFunction(() => window.pebrix.state().history === 0);
}

// The fields both the program and the database tell of a game.
const seen = (games) => games.map(({ id, name, score, ended, moves, record }) => ({
  id, name, score, ended, moves, record,
}));

test('games survive a reload: each is stored in IndexedDB with its record, under a key of its own', async (page, url) => {
  await openGame(page, url);
  await playAndLeave(page);
  await playAndLeave(page);
  const played = await settledHistory(page);
  assert.equal(played.length, 2);
  for (const game of played) {
    assert.ok(game.id > 0 && game.id < 2 ** 52, `a stored key, not a number of the run (${game.id})`);
    assert.ok(game.moves === 1 && game.record > 0 && !game.ended, JSON.stringify(game));
  }
  assert.notEqual(played[0].id, played[1].id);
  assert.deepEqual(seen((await storedHistory(page)).games), seen(played));
  await openGame(page, url, `?clock=${CLOCK + 1}`);
  assert.deepEqual(await settledHistory(page), played, 'the same games after a reload');
});

test('two tabs: the games each records are both kept', async (page, url) => {
  await openGame(page, url);
  await playAndLeave(page);
  const other = await page.browserContext().newPage();
  await other.evaluateOnNewDocument(() => {
    window.pebrixTestHooks = true;
  });
  other.setDefaultTimeout(10000);
  await other.goto(url);
  await other.waitForSelector('#elsewhere[open]');
  await other.bringToFront();
  await other.click('#elsewhere button');
  await firstFrameShown(other);
  assert.equal((await settledHistory(other)).length, 1, 'the first tab\'s game, read when the second took over');
  await playAndLeave(other);
  const games = await settledHistory(other);
  assert.equal(games.length, 2);
  assert.deepEqual(seen((await storedHistory(other)).games), seen(games));
  await other.close();
});

test('the earlier results table is taken in once: a reload and a changed table add nothing', async (page, url) => {
  // Seeded from a page of the site that is not the game.
  await page.goto(url + 'home.html');
  await page.evaluate((key) => localStorage.setItem(key,
    '# Pebrix best results: points, date and time (UTC), name; separated by tabs\n' +
    '412\t2026-12-01T10:00:00Z\tAda\t20261201\n87\t2026-12-02T11:30:00Z\tBo\n'), RESULTS_KEY);
  await openGame(page, url);
  const taken = await settledHistory(page);
  assert.deepEqual(taken.map((g) => [g.name, g.score, g.game, g.ended]),
    [['Ada', 412, 20261201, true], ['Bo', 87, 0, true]]);
  assert.equal((await storedHistory(page)).imported, true);
  await page.evaluate((key) => localStorage.setItem(key, localStorage.getItem(key) + '999\t-\tCy\n'), RESULTS_KEY);
  await openGame(page, url);
  assert.deepEqual(await settledHistory(page), taken);
  assert.equal((await storedHistory(page)).games.length, 2);
});

// Two tabs of one browser profile: one plays the game, the other offers to take it over.
import assert from 'node:assert/strict';
import { chooseMove, firstFrameShown, openGame, playMove, state, test } from './support.mjs';

// The offer a tab shows instead of the game: its text, or null when there is none.
function offer(tab) {
  return tab.evaluate(() => {
    const box = document.getElementById('elsewhere');
    return box.open ? box.querySelector('p').textContent : null;
  });
}

async function takeOver(tab) {
  await tab.bringToFront();
  await tab.click('#elsewhere button');
}

test('a second tab offers to take the game over; the game goes from tab to tab with every move', async (page, url) => {
  await openGame(page, url);
  await playMove(page, chooseMove((await state(page)).cells));
  const first = await state(page);
  const other = await page.browserContext().newPage();
  await other.evaluateOnNewDocument(() => {
    window.pebrixTestHooks = true;
  });
  other.setDefaultTimeout(10000);
  await other.goto(url);
  await other.waitForSelector('#elsewhere[open]');
  assert.equal(await offer(other), 'Pebrix is open in another tab.');
  assert.equal(await other.evaluate(() => window.pebrix.state()), null, 'no game of its own meanwhile');
  assert.equal(await offer(page), null, 'the first tab plays on');

  await takeOver(other);
  await firstFrameShown(other);
  const taken = await state(other);
  assert.deepEqual([taken.cells, taken.history], [first.cells, first.history], 'the game as the first tab left it');
  await page.waitForSelector('#elsewhere[open]');
  assert.equal(await offer(page), 'Pebrix is now played in another tab.');
  await playMove(other, chooseMove(taken.cells));
  const moved = await state(other);

  // Back to the first tab: it plays on from the other tab's move, and the other stops.
  await Promise.all([page.waitForNavigation(), takeOver(page)]);
  await firstFrameShown(page);
  const back = await state(page);
  assert.deepEqual([back.cells, back.history], [moved.cells, moved.history]);
  await other.waitForSelector('#elsewhere[open]');
  await other.close();
});

// The history of games in IndexedDB: kept across visits, written by two tabs, the
// earlier results table taken in once; File > Statistics and Best Results on the page,
// their replays, and a replay's link passed on.
import assert from 'node:assert/strict';
import {
  CLOCK, IDOK, RESULTS_KEY, chooseMove, dialogControl, dialogId, firstFrameShown, menuEntry, newPage, openDialog,
  openGame, openTopMenu, playMove, res, settledHistory, state, storedHistory, test,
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

// Puts `games` (score, ended, and a record's bytes or none) into the history the page
// keeps, oldest first; the game reads them at its next start.
function seedHistory(page, games) {
  return page.evaluate((seeded) => new Promise((resolve, reject) => {
    const request = indexedDB.open('pebrix');
    request.onsuccess = () => {
      const transaction = request.result.transaction('games', 'readwrite');
      seeded.forEach(({ score, ended, record = [] }, i) => transaction.objectStore('games').add({
        startedAt: 1765000000 + 600 * i, endedAt: 1765000300 + 600 * i, gameNumber: 0, score, moves: 10,
        undos: 0, hintsUsed: 0, lines: [1, 0, 0, 0, 0, 0], ended, name: ended ? 'Ada' : '', record: new Uint8Array(record),
      }));
      transaction.oncomplete = () => {
        request.result.close();
        resolve();
      };
      transaction.onabort = () => reject(transaction.error);
    };
  }), games);
}

async function openStatistics(page) {
  await openTopMenu(page, 'File');
  await page.click(menuEntry(res.ID_FILE_STATISTICS));
  await openDialog(page);
  assert.equal(await dialogId(page), res.IDD_STATISTICS);
}

// The dialog's figures and chart as the page shows them.
function shownStatistics(page) {
  return page.evaluate((textId, chartId) => {
    const chart = document.querySelector(`dialog[open] [data-id="${chartId}"] svg`);
    const dialog = document.querySelector('dialog[open]');
    return {
      text: document.querySelector(`dialog[open] [data-id="${textId}"]`).textContent.split('\n'),
      name: chart.querySelector('title').textContent,
      description: chart.querySelector('desc').textContent.split('\n'),
      bars: chart.querySelectorAll('rect.bar').length,
      marked: [...chart.querySelectorAll('text.label.last')].map((label) => label.textContent),
      points: chart.querySelector('polyline')?.points.length ?? 0,
      chartSize: [chart.getBoundingClientRect().width, chart.getBoundingClientRect().height],
      pageWidth: document.documentElement.scrollWidth,
      dialogRight: dialog.getBoundingClientRect().right,
      dialogOverflow: dialog.scrollWidth - dialog.clientWidth,
    };
  }, res.IDC_STATS_TEXT, res.IDC_STATS_CHART);
}

const SEEDED = [
  { score: 10, ended: true }, { score: 30, ended: true }, { score: 5, ended: false }, { score: 20, ended: true },
];

test('Statistics shows the figures and charts of the history, fits a phone, and Clear History empties it', async (page, url) => {
  for (const viewport of [{ width: 800, height: 600 }, { width: 320, height: 568 }]) {
    const tab = viewport.width === 800 ? page : await newPage(page.browserContext().browser(), {
      ...viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
    });
    const label = `${viewport.width}x${viewport.height}`;
    await openGame(tab, url);
    await seedHistory(tab, SEEDED);
    await openGame(tab, url);
    await openStatistics(tab);
    const shown = await shownStatistics(tab);
    for (const line of ['Games played: 4', 'Games ended: 3', 'Best score: 30']) {
      assert.ok(shown.text.includes(line), `${label}: ${line} in ${shown.text}`);
    }
    assert.ok(shown.text.some((line) => /^Mean score: 20\b/.test(line)), shown.text.join('|'));
    assert.ok(shown.text.some((line) => /^Median score: 20\b/.test(line)), shown.text.join('|'));
    assert.equal(shown.name, 'Scores');
    assert.ok(shown.description.includes('Games played: 4') && shown.description.length > shown.text.length - 1,
      'the chart is described by every figure');
    assert.ok(shown.bars >= 4, `${label}: the histogram's bars (${shown.bars})`);
    assert.equal(shown.marked.length, 1, 'the last game\'s bar is marked');
    assert.ok(Number(shown.marked[0]) <= 20, `the last ended game scored 20: its bar starts at ${shown.marked[0]}`);
    assert.equal(shown.points, 3, 'the line goes through the ended games\' scores');
    assert.ok(shown.chartSize[0] > 100 && shown.chartSize[1] > 50, `${label}: the chart is drawn ${shown.chartSize}`);
    assert.ok(shown.pageWidth <= viewport.width && shown.dialogRight <= viewport.width && shown.dialogOverflow <= 0,
      `${label}: no sideways scroll (${JSON.stringify(shown)})`);
    if (tab !== page) {
      await tab.closeAll();
    }
  }
  // Clear History asks first (a question over the dialog: the browser's own).
  await page.bringToFront();
  const asked = [];
  page.on('dialog', (question) => {
    asked.push(question.message());
    question.accept();
  });
  await page.click(dialogControl(res.IDC_CLEAR_HISTORY, 'button'));
  await page.waitForFunction((id) => document.querySelector(`dialog[open] [data-id="${id}"]`)
    .textContent.startsWith('Games played: 0'), {}, res.IDC_STATS_TEXT);
  assert.equal(asked.length, 1, 'asked before the history is cleared');
  assert.ok((await shownStatistics(page)).text.includes('Games played: 0'));
  await settledHistory(page);
  assert.deepEqual((await storedHistory(page)).games, []);
});

// The bytes of the record of the newest game IndexedDB keeps.
function newestStoredRecord(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('pebrix');
    request.onsuccess = () => {
      request.result.transaction('games').objectStore('games').getAll().onsuccess = (event) => {
        request.result.close();
        resolve(Array.from(event.target.result.at(-1).record));
      };
    };
    request.onerror = () => reject(request.error);
  }));
}

async function openResults(page) {
  await openTopMenu(page, 'File');
  await page.click(menuEntry(res.ID_FILE_RESULTS));
  await openDialog(page);
  assert.equal(await dialogId(page), res.IDD_RESULTS);
}

test('Best Results replays the chosen row\'s game, the first without a choice, or says that its moves were not kept; nothing is stored', async (page, url) => {
  await openGame(page, url, `?clock=${CLOCK}&game=42`);
  for (let i = 0; i < 3; ++i) {
    const before = await state(page);
    await playMove(page, chooseMove(before.cells));
    await page.waitForFunction((count) => window.pebrix.state().history > count, {}, before.history);
  }
  const played = await state(page);
  await openTopMenu(page, 'File');
  await page.click(menuEntry(res.ID_FILE_NEW));
  await page.waitForFunction(() => window.pebrix.state().history === 0);
  await settledHistory(page);
  // The game left is in the history, not in the table: it comes back as a result.
  await seedHistory(page, [{ score: 50, ended: true, record: await newestStoredRecord(page) }]);
  await openGame(page, url);
  const stored = await storedHistory(page);
  await openResults(page);
  assert.equal(await page.$eval(dialogControl(res.IDC_RESULTS_REPLAY, 'button'), (b) => b.textContent), 'Replay');
  await page.click(dialogControl(res.IDC_RESULTS_REPLAY, 'button'));
  await page.waitForFunction(() => window.pebrix.state().replay !== null);
  assert.equal(await dialogId(page), null, 'the table closed for the replay');
  assert.deepEqual((await state(page)).replay, [0, 4]);
  await page.keyboard.press('End');
  await page.waitForFunction(() => window.pebrix.state().replay[0] === 3);
  const shown = await state(page);
  assert.deepEqual([shown.cells, shown.score], [played.cells, played.score]);
  assert.equal(await page.$eval('#replay-link', (b) => b.hidden), false, 'a numbered game\'s link can be passed on');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.pebrix.state().replay === null);
  assert.deepEqual(await storedHistory(page), stored, 'the replay stored nothing');

  // A better result of an earlier version has no record.
  await seedHistory(page, [{ score: 90, ended: true }]);
  await openGame(page, url);
  await openResults(page);
  const told = [];
  page.on('dialog', (message) => {
    told.push(message.message());
    message.accept();
  });
  await page.click(dialogControl(res.IDC_RESULTS_REPLAY, 'button'));
  while (told.length === 0) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.deepEqual(told, ['This game cannot be replayed: its moves were not kept.']);
  assert.equal(await dialogId(page), res.IDD_RESULTS, 'the table stays open');
  assert.equal((await state(page)).replay, null);
  // A tap chooses a row, and so do the arrow keys; Tab goes on from the list to Replay.
  const row = (n) => `${dialogControl(res.IDC_RESULTS_LIST)} tbody tr:nth-child(${n})`;
  const chosen = (n) => page.$eval(row(n), (r) => r.classList.contains('chosen') && r === document.activeElement);
  await page.click(row(2));
  assert.equal(await page.$eval(row(2), (r) => r.classList.contains('chosen')), true);
  await page.keyboard.press('ArrowUp');
  assert.equal(await chosen(1), true);
  await page.keyboard.press('ArrowDown');
  assert.equal(await chosen(2), true);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate((id) => document.activeElement.dataset.id, res.IDC_RESULTS_REPLAY),
    String(res.IDC_RESULTS_REPLAY));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.pebrix.state().replay !== null);
  assert.deepEqual((await state(page)).replay, [0, 4]);
  assert.equal(told.length, 1);
});

test('a replay link round-trips: ?game=N&moves=… replays the game to its final board, over the game in progress', async (page, url) => {
  await openGame(page, url, `?clock=${CLOCK}&game=42`);
  assert.equal((await state(page)).game, 42);
  for (let i = 0; i < 4; ++i) {
    const before = await state(page);
    await playMove(page, chooseMove(before.cells));
    await page.waitForFunction((count) => window.pebrix.state().history > count, {}, before.history);
  }
  // An undo is part of the game too.
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.pebrix.state().history === 3);
  const played = await state(page);
  const moves = await page.evaluate(() => window.pebrix.linkMoves());
  assert.ok(moves.length > 0 && encodeURIComponent(moves) === moves, `URL-safe: ${moves}`);
  await openGame(page, url, `?clock=${CLOCK + 1}&game=42&moves=${moves}`);
  await page.waitForFunction(() => window.pebrix.state().replay !== null);
  const [first, steps] = (await state(page)).replay;
  assert.equal(first, 0);
  await page.keyboard.press('End');
  await page.waitForFunction((last) => window.pebrix.state().replay[0] === last, {}, steps - 1);
  const shown = await state(page);
  assert.deepEqual([shown.cells, shown.score], [played.cells, played.score], 'the replay ends on the game\'s board');
  await page.keyboard.press('Home');
  await page.waitForFunction(() => window.pebrix.state().replay[0] === 0);
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => window.pebrix.state().replay[0] === 1);
  // The same by the buttons under the frame, which a phone taps.
  const button = (key) => `#replay:not([hidden]) button[data-key="${key}"]`;
  for (const [key, step] of [['End', steps - 1], ['ArrowLeft', steps - 2], ['Home', 0], ['ArrowRight', 1]]) {
    await page.click(button(key));
    await page.waitForFunction((at) => window.pebrix.state().replay[0] === at, {}, step);
  }
  // The link passed on: by the system's share sheet where the browser has one, else
  // shown below the frame (and copied); it replays to the same final board.
  const link = `${url}?game=42&moves=${moves}`;
  await page.evaluate(() => {
    window.sharedData = [];
    navigator.share = (data) => {
      window.sharedData.push(data);
      return Promise.resolve();
    };
  });
  const share = '#replay:not([hidden]) #replay-link:not([hidden])';
  await page.click(share);
  assert.deepEqual(await page.evaluate(() => window.sharedData), [{ url: link }]);
  assert.equal(await page.$eval('#share', (line) => line.hidden), true, 'the sheet, not the line');
  await page.evaluate(() => {
    navigator.share = undefined;
  });
  await page.click(share);
  const line = await page.waitForSelector('#share:not([hidden]) input');
  assert.equal(await line.evaluate((field) => field.value), link);
  assert.equal(await line.evaluate((field) => field.getAttribute('aria-label')), 'The replay\'s link to pass on');
  await page.click(button('Escape'));
  await page.waitForFunction(() => window.pebrix.state().replay === null);
  assert.equal(await page.$eval('#replay', (bar) => bar.hidden), true, 'the buttons go with the replay');
  await page.goto(link);
  await firstFrameShown(page);
  await page.waitForFunction(() => window.pebrix.state().replay !== null);
  await page.keyboard.press('End');
  await page.waitForFunction((last) => window.pebrix.state().replay[0] === last, {}, steps - 1);
  assert.deepEqual((await state(page)).cells, played.cells, 'the shared link ends on the game\'s board');
  // On a phone every button of the replay, the link's too, is a target for a finger.
  const phone = await newPage(page.browserContext().browser(), {
    width: 320, height: 568, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
  });
  await phone.goto(link);
  await firstFrameShown(phone);
  await phone.waitForSelector(share);
  const targets = await phone.$$eval('#replay button:not([hidden])', (buttons) => buttons.map((b) => {
    const box = b.getBoundingClientRect();
    return [box.width, box.height];
  }));
  assert.equal(targets.length, 7);
  for (const [width, height] of targets) {
    assert.ok(width >= 44 && height >= 44, `a target of ${width}x${height} px`);
  }
  await phone.closeAll();
  // A link whose moves are not a game starts the game itself.
  await openGame(page, url, `?clock=${CLOCK}&game=42&moves=*`);
  assert.deepEqual([(await state(page)).game, (await state(page)).replay], [42, null]);
});

// The dialogs: the name dialog and the results it keeps (also from two pages at
// once), the Best Results box, About, the help, the home page.
import assert from 'node:assert/strict';
import {
  IDOK, chooseMove, clickAt, clickCell, dialogControl, dialogId, focusedId, menuEntry, openDialog, openGame,
  openTopMenu, playMove, playToEnd, readSetting, recordOpenedTabs, res, settledHistory, sleep, state,
  storedHistory, test, writeSetting,
} from './support.mjs';

const {
  IDC_BEST_POINTS, IDC_CLEAR_RESULTS, IDC_NAME, IDC_VISIT_HOMEPAGE, IDD_ABOUTBOX, IDD_BESTRESULT,
  IDD_GAMEOVER, IDD_RESULTS, ID_APP_ABOUT, ID_FILE_RESULTS, ID_HELP_HOMEPAGE,
} = res;

test('a whole game ends in the name dialog and the result is kept', async (page, url) => {
  await openGame(page, url);
  await writeSetting(page, 'best/name', 'Bob');
  const end = await playToEnd(page);
  assert.equal(end, 'dialog');
  assert.equal(await dialogId(page), IDD_BESTRESULT);
  const final = await state(page);
  assert.ok(final.score > 0);
  const text = await page.$eval(dialogControl(IDC_BEST_POINTS), (e) => e.textContent);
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
  assert.equal(await readSetting(page, 'best/name'), 'Ada');
  assert.equal(await readSetting(page, 'best/rez'), String(final.score));
  // The next game that does not beat it ends in Game Over.
  await writeSetting(page, 'best/rez', '2147483647');
  await playToEnd(page, 0);
  assert.equal(await dialogId(page), IDD_GAMEOVER);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  await page.waitForFunction(() => window.pebrix.state().history === 0);
});

// Two pages of one profile add their results while a third writer of the same site holds
// a transaction of the history open, as a slow page would: each page's result waits
// until it is stored, after the third writer's, and no result is lost.
test('two pages of one profile add their results at the same time; no result is lost', async (page, url) => {
  const other = await page.browserContext().newPage();
  await other.evaluateOnNewDocument(() => {
    window.pebrixTestHooks = true;
    // Two games at once: the second page plays as if the first held no game (one tab
    // plays at a time, web/tests/tabs.mjs).
    const request = navigator.locks.request.bind(navigator.locks);
    navigator.locks.request = (name, ...rest) => (name === 'pebrix-game'
      ? Promise.resolve(rest[rest.length - 1]({ name })) : request(name, ...rest));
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
  await other.evaluate(() => new Promise((held) => {
    const request = indexedDB.open('pebrix');
    request.onsuccess = () => {
      const transaction = request.result.transaction('games', 'readwrite');
      const games = transaction.objectStore('games');
      games.add({ startedAt: 0, endedAt: 0, gameNumber: 0, score: 7, moves: 0, undos: 0, hintsUsed: 0,
        lines: [0, 0, 0, 0, 0, 0], ended: true, name: 'Xena', record: new Uint8Array(0) });
      const keepOpen = () => {
        if (!window.letGo) {
          games.count().onsuccess = keepOpen;
        }
      };
      keepOpen();
      window.writeHeld = new Promise((done) => { transaction.oncomplete = done; });
      held();
    };
  }));
  for (const [tab, name] of [[page, 'Ada'], [other, 'Bea']]) {
    await tab.bringToFront();
    await tab.keyboard.type(name);
    await tab.keyboard.press('Enter');
    await tab.waitForFunction(() => !document.querySelector('dialog[open]'));
  }
  await sleep(300);
  for (const tab of pages) {
    assert.equal(await tab.evaluate(() => window.pebrix.history().waiting), 1, 'not stored while the history is held');
  }
  await other.evaluate(async () => {
    window.letGo = true;
    await window.writeHeld;
  });
  for (const [tab, name] of [[page, 'Ada'], [other, 'Bea']]) {
    assert.deepEqual((await settledHistory(tab)).map((game) => game.name), [name]);
  }
  assert.deepEqual((await storedHistory(page)).games.map((game) => game.name).sort(), ['Ada', 'Bea', 'Xena']);
});

// With Web Locks and in a browser without them, a result is stored at the end of a game,
// and Clear in the Best Results box (a change made while the program waits for the box)
// empties the table; the game goes on.
for (const locks of [true, false]) {
  test(`a result is added and the table cleared ${locks ? 'under a Web Lock' : 'without Web Locks'}`, async (page, url) => {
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
    const [ada] = await settledHistory(page);
    assert.equal(ada.name, 'Ada');
    page.on('dialog', (question) => question.accept());
    await openTopMenu(page, 'File');
    await page.click(menuEntry(ID_FILE_RESULTS));
    await openDialog(page);
    assert.equal(await dialogId(page), IDD_RESULTS);
    await page.click(dialogControl(IDC_CLEAR_RESULTS));
    // The table starts afresh after the game; the game stays in the history.
    for (let i = 0; i < 50 && !((await storedHistory(page)).bestAfter >= ada.id); ++i) {
      await sleep(100);
    }
    assert.ok((await storedHistory(page)).bestAfter >= ada.id, 'the table starts after the game');
    assert.deepEqual((await storedHistory(page)).games.map((game) => game.name), ['Ada']);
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
    assert.deepEqual([...seen].sort(), [String(IDOK), String(IDC_VISIT_HOMEPAGE)]);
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

test('the home page opens in a new tab from the menu, the panel and the About box', async (page, url) => {
  await recordOpenedTabs(page);
  await openGame(page, url);
  await openTopMenu(page, 'Help');
  await page.click(menuEntry(ID_HELP_HOMEPAGE));
  await clickAt(page, 500, 300);
  await openTopMenu(page, 'Help');
  await page.click(menuEntry(ID_APP_ABOUT));
  await openDialog(page);
  await page.click(dialogControl(IDC_VISIT_HOMEPAGE, 'button'));
  assert.equal(await dialogId(page), IDD_ABOUTBOX, 'the About box stays open');
  await page.keyboard.press('Escape');
  // The site's own home page: the test build names no real host.
  const home = 'home.html';
  assert.deepEqual(await page.evaluate(() => window.opened), [[home, '_blank'], [home, '_blank'], [home, '_blank']]);
});

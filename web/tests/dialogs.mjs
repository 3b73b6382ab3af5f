// The dialogs: the name dialog and the results it keeps (also from two pages at
// once), the Best Results box, About, the help, the home page.
import assert from 'node:assert/strict';
import {
  IDOK, RESULTS_KEY, chooseMove, clickAt, clickCell, dialogControl, dialogId, focusedId, menuEntry,
  openDialog, openGame, openTopMenu, playMove, playToEnd, readSetting, recordOpenedTabs, res, sleep, state,
  test, writeSetting,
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
// the table's Web Lock between its read and its write, as a slow page would: each page
// waits for the lock and adds to what the one before it wrote, so no row is lost. A page
// that wrote without the lock would have its row written over by the third writer's.
test('two pages of one profile add their results at the same time; no row is lost', async (page, url) => {
  const HEADER = '# Pebrix best results: points, date and time (UTC), name; separated by tabs\n';
  const other = await page.browserContext().newPage();
  await other.evaluateOnNewDocument(() => {
    window.pebrixTestHooks = true;
    // Two games at once: the second page plays as if the first held no game (one tab
    // plays at a time, web/tests/tabs.mjs); the results table's lock is as ever.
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
  await other.evaluate((key) => {
    window.heldTable = new Promise((read) => {
      window.writeHeld = navigator.locks.request(key, () => new Promise((done) => {
        read(localStorage.getItem(key));
        window.releaseHeld = done;
      }));
    });
    return window.heldTable;
  }, RESULTS_KEY);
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
  }, RESULTS_KEY, HEADER);
  const names = (text) => (text ?? '').split('\n').filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('\t')[2]).sort();
  await page.waitForFunction((key) => (localStorage.getItem(key) ?? '').split('\n').length > 4, { timeout: 5000 },
    RESULTS_KEY)
    .catch(() => {});
  for (const tab of pages) {
    const table = await tab.evaluate((key) => localStorage.getItem(key), RESULTS_KEY);
    assert.deepEqual(names(table), ['Ada', 'Bea', 'Xena']);
  }
});

// With Web Locks and in a browser without them, a result is stored at the end of a game,
// and Clear in the Best Results box (a change made while the program waits for the box,
// so it cannot wait for a lock as well) empties the table; the game goes on.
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
    await page.waitForFunction((key) => /\tAda\n/.test(localStorage.getItem(key) ?? ''), {}, RESULTS_KEY);
    page.on('dialog', (question) => question.accept());
    await openTopMenu(page, 'File');
    await page.click(menuEntry(ID_FILE_RESULTS));
    await openDialog(page);
    assert.equal(await dialogId(page), IDD_RESULTS);
    await page.click(dialogControl(IDC_CLEAR_RESULTS));
    await page.waitForFunction((key) => !/\tAda\n/.test(localStorage.getItem(key) ?? ''), {}, RESULTS_KEY);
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

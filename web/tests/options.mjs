// The menus by mouse, keyboard and touch, and the options: kept across a reload, read
// back within their bounds, held in memory without storage.
import assert from 'node:assert/strict';
import {
  SELECTOR, checked, chooseMove, dialogControl, dialogId, firstFrameShown, menuItem, openGame, openTopMenu,
  playMove, playToEnd, readSetting, res, state, test, writeSetting,
} from './support.mjs';

const { IDC_NAME, IDD_BESTRESULT, ID_OPTIONS_RESUME, ID_OPTIONS_SHOWNEXT, ID_SKIN_DARKBLUE, ID_TILES_COLORS } = res;

test('menus by keyboard: Alt opens, arrows move, Enter chooses, Esc closes; marks follow', async (page, url) => {
  await openGame(page, url);
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), null, 'marks are set when the menu opens');
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyF');
  await page.keyboard.up('Alt');
  assert.equal(await page.$eval(SELECTOR.openMenuTitle, (b) => b.textContent), 'File');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.$eval(SELECTOR.openMenuTitle, (b) => b.textContent), 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'true');
  await page.keyboard.press('ArrowDown');  // Show Next
  await page.keyboard.press('Enter');
  assert.equal(await page.$(SELECTOR.openPopup), null);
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
  await page.hover(SELECTOR.submenus);
  assert.equal(await checked(page, ID_TILES_COLORS), 'true');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  assert.equal(await page.$(SELECTOR.openPopup), null);
  // A tap on a menu and on an item works as a click does.
  await page.touchscreen.tap(...Object.values(await centerOf(page, '#menubar .top:nth-child(2) > button')));
  const colour = await page.$$(SELECTOR.submenus);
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
  assert.equal(await readSetting(page, 'next'), '1');
  await page.reload();
  await firstFrameShown(page);
  await openTopMenu(page, 'Options');
  assert.equal(await checked(page, ID_OPTIONS_SHOWNEXT), 'false');
});

test('stored values are read with the same rules and bounds as the files', async (page, url) => {
  await page.goto(url + 'index.html?empty');
  await writeSetting(page, 'skinid', '  +2xyz');
  await writeSetting(page, 'tileset', '99999999999999999999999');
  await writeSetting(page, 'best/rez', '-5');
  await writeSetting(page, 'best/name', '\u00e9'.repeat(300000));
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
  const name = await page.$eval(dialogControl(IDC_NAME, 'input'), (e) => e.value);
  assert.equal(name, '\u00e9'.repeat(98));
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

// The page in the session history: the back button closes what is open over the game,
// and the address follows the game on the board.
import assert from 'node:assert/strict';
import {
  CLOCK, IDOK, dialogControl, menuEntry, openDialog, openGame, openTopMenu, res, state, test,
} from './support.mjs';

const { IDC_GAME_NUMBER, ID_APP_ABOUT, ID_FILE_GAMENUMBER, ID_FILE_NEW, ID_FILE_RESULTS } = res;

// Where the page stands: its address and its entry's place in the session history.
function standing(page) {
  return page.evaluate(() => ({ address: location.href, entry: navigation.currentEntry.index }));
}

function addressedGame(page) {
  return page.evaluate(() => new URLSearchParams(location.search).get('game'));
}

async function runCommand(page, menu, id) {
  await openTopMenu(page, menu);
  await page.click(menuEntry(id));
}

test('the back button closes a dialog or the help, never the game; one closed by its button leaves no step', async (page, url) => {
  await openGame(page, url);
  const start = await standing(page);
  const closed = () => page.waitForFunction(() => !document.querySelector('dialog[open]') &&
    document.getElementById('help').hidden);
  const ways = [
    { name: 'About', open: () => runCommand(page, 'Help', ID_APP_ABOUT), shown: 'dialog[open]' },
    { name: 'Best Results', open: () => runCommand(page, 'File', ID_FILE_RESULTS), shown: 'dialog[open]' },
    { name: 'the help', open: () => page.keyboard.press('F1'), shown: '#help:not([hidden])' },
  ];
  for (const way of ways) {
    for (const close of ['back', 'Escape']) {
      await way.open();
      await page.waitForSelector(way.shown);
      assert.equal((await standing(page)).entry, start.entry + 1, `${way.name} has an entry of its own`);
      if (close === 'back') {
        await page.evaluate(() => history.back());
      } else {
        await page.keyboard.press('Escape');
      }
      await closed();
      await page.waitForFunction((entry) => navigation.currentEntry.index === entry, {}, start.entry);
      assert.deepEqual(await standing(page), start, `${way.name} closed by ${close}`);
    }
  }
  assert.notEqual(await state(page), null, 'the game is still on');
});

test('?game=N follows the game: a numbered game puts it in the address, an ordinary one takes it out', async (page, url) => {
  await openGame(page, url, `?clock=${CLOCK}`);
  assert.equal(await addressedGame(page), null);
  const start = (await standing(page)).entry;
  await runCommand(page, 'File', ID_FILE_GAMENUMBER);
  await openDialog(page);
  await page.$eval(dialogControl(IDC_GAME_NUMBER, 'input'), (e) => { e.value = '42'; });
  await page.click(dialogControl(IDOK, 'button'));
  await page.waitForFunction((entry) => !document.querySelector('dialog[open]') &&
    navigation.currentEntry.index === entry, {}, start);
  assert.equal((await state(page)).game, 42);
  assert.equal(await addressedGame(page), '42');
  // The address as passed on starts that game.
  const address = await page.evaluate(() => location.href);
  assert.ok(address.includes(`clock=${CLOCK}`), address);
  await openGame(page, address, '');
  assert.equal((await state(page)).game, 42);
  await runCommand(page, 'File', ID_FILE_NEW);
  await page.waitForFunction(() => window.pebrix.state().game === 0);
  assert.equal(await addressedGame(page), null);
  assert.ok((await page.evaluate(() => location.search)).includes(`clock=${CLOCK}`), 'other parts stay');
});

// The page itself: what it loads with and without the test hooks, and its end.
import assert from 'node:assert/strict';
import {
  CLOCK, firstFrameShown, menuEntry, newPage, openGame, openTopMenu, res, state, test,
} from './support.mjs';

const { ID_APP_EXIT } = res;

test('File > Exit and Ctrl+Q end the game and offer to play again', async (page, url) => {
  for (const how of ['menu', 'Ctrl+Q']) {
    await openGame(page, url);
    if (how === 'menu') {
      await openTopMenu(page, 'File');
      await page.click(menuEntry(ID_APP_EXIT));
    } else {
      await page.keyboard.down('Control');
      await page.keyboard.press('q');
      await page.keyboard.up('Control');
    }
    await page.waitForSelector('#ended:not([hidden])');
    await Promise.all([page.waitForNavigation(), page.click('#ended button')]);
    await firstFrameShown(page);
    assert.equal((await state(page)).history, 0, how);
  }
});

test('without the test hooks the game starts as it is served, and none of them is loaded', async (page, url) => {
  const tab = await newPage(page.browserContext().browser(), undefined, { testHooks: false });
  const paths = [];
  tab.on('request', (request) => paths.push(new URL(request.url()).pathname));
  await tab.goto(url + `?clock=${CLOCK}`);
  // The menu bar is built and the first frame drawn over the black of a new canvas.
  await tab.waitForFunction(() => performance.getEntriesByName('pebrix-first-frame').length > 0);
  assert.ok(await tab.evaluate(() => {
    const canvas = document.getElementById('frame');
    const [r, g, b] = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
    return document.querySelector('#menubar .top:not(.placeholder)') !== null && r + g + b > 0;
  }));
  assert.equal(await tab.evaluate(() => typeof window.pebrix), 'undefined');
  assert.deepEqual(paths.filter((p) => p.endsWith('/test-hooks.js')), []);
  for (const name of ['/pebrix.js', '/pebrix-wasm.wasm']) {
    assert.ok(paths.includes(name), `${name} comes from the site`);
  }
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

test('the page paints from index.html alone; its first titles become the menu bar\'s', async (page, url) => {
  const tab = await newPage(page.browserContext().browser(), undefined, { testHooks: false });
  // The titles the page shows before the program runs, as the parser left them.
  await tab.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      window.firstTitles = [...document.querySelectorAll('#menubar button')];
    });
  });
  const types = [];
  tab.on('request', (request) => types.push([new URL(request.url()).pathname, request.resourceType()]));
  await tab.goto(url);
  await tab.waitForFunction(() => performance.getEntriesByName('pebrix-first-frame').length > 0);
  assert.deepEqual(types.filter(([, type]) => type === 'stylesheet'), [], 'the style sheet is in the page');
  // The coach's worker starts once the page is idle after its first frame; the pictures'
  // decoder is a worker too.
  const workers = ['/coach-worker.js', '/picture-decoder.js'];
  assert.deepEqual(types.filter(([name, type]) => type === 'script' && !workers.includes(name))
    .map(([name]) => name), ['/pebrix.js']);
  const titles = await tab.evaluate(() => {
    const bar = [...document.querySelectorAll('#menubar .top > button')];
    return window.firstTitles.map((title, i) => [title.isConnected && bar[i] === title, title.getAttribute('role'),
                                                 title.textContent]);
  });
  assert.deepEqual(titles, [[true, 'menuitem', 'File'], [true, 'menuitem', 'Options'], [true, 'menuitem', 'Help']]);
  assert.equal(await tab.$$eval('#menubar .placeholder', (left) => left.length), 0);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

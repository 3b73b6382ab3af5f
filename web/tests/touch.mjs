// Words for a touch screen: taps in the help, no keyboard's marks in the menus, no Exit.
import assert from 'node:assert/strict';
import { newPage, openGame, res, test } from './support.mjs';

const { ID_APP_EXIT } = res;

// What the page shows of the keyboard and the mouse: the menus' underlined letters and
// shortcut texts, whether there is an Exit entry, and the help's first step of play.
async function words(page) {
  const menus = await page.evaluate((exit) => ({
    titles: [...document.querySelectorAll('#menubar .top > button')].map((b) => b.textContent),
    underlined: document.querySelectorAll('#menubar u').length,
    shortcuts: [...document.querySelectorAll('#menubar .shortcut')].map((e) => e.textContent)
      .filter((text) => text !== '' && text !== '\u25B8'),
    exit: document.querySelector(`#menubar li[data-id="${exit}"]`) !== null,
  }), ID_APP_EXIT);
  await page.keyboard.press('F1');
  await page.waitForSelector('#help:not([hidden])');
  await page.waitForFunction(() => document.querySelector('#help iframe').contentDocument?.querySelector('ol li'));
  const help = await page.$eval('#help iframe', (f) => f.contentDocument.querySelector('ol li').textContent.trim());
  return { ...menus, help };
}

test('a touch screen: the help says tap; no underlined letters, Ctrl names or Exit in the menus', async (page, url) => {
  const browser = page.browserContext().browser();
  const cases = [
    { touch: false, languages: ['en-US'], help: /^Click a ball/ },
    { touch: true, languages: ['en-US'], help: /^Tap a ball to pick it up\. .* Tap it again .* tap another ball/ },
    { touch: true, languages: ['de-DE'], help: /^Tippen Sie auf eine Kugel/ },
    { touch: true, languages: ['ja-JP'], help: /^玉をタップすると/ },
  ];
  for (const c of cases) {
    const tab = await newPage(browser, { width: 390, height: 844, isMobile: c.touch, hasTouch: c.touch });
    try {
      await tab.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, 'languages', { get: () => list });
      }, c.languages);
      await openGame(tab, url);
      assert.equal(await tab.evaluate(() => matchMedia('(pointer: coarse)').matches), c.touch);
      const seen = await words(tab);
      const where = `${c.languages[0]}${c.touch ? ', touch' : ''}`;
      assert.match(seen.help, c.help, where);
      if (c.touch) {
        assert.deepEqual([seen.underlined, seen.shortcuts, seen.exit], [0, [], false], where);
        assert.ok(seen.titles.every((title) => !/[(&)]/.test(title)), `${where}: ${seen.titles}`);
      } else {
        assert.ok(seen.underlined > 0 && seen.shortcuts.includes('Ctrl+N') && seen.exit, where);
      }
      assert.deepEqual(tab.problems, []);
    } finally {
      await tab.closeAll();
    }
  }
});

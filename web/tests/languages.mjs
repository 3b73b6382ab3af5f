// The page in the browser's language: menus, shortcut names, the page's own texts, the
// panel's words and plural forms.
import assert from 'node:assert/strict';
import {
  CLOCK, SELECTOR, catalogue, chooseMove, dialogControl, fetchedPictures, firstFrameShown, menuEntry,
  newPage, openAt100, openDialog, openGame, pageInLanguage, playMove, playToEnd, res, state, test,
  writeSetting,
} from './support.mjs';
import { pluralForm } from './plural.mjs';

const { IDC_BEST_POINTS, ID_APP_ABOUT, ID_FILE_NEW, ID_HELP, ID_HELP_HINT } = res;

test('the texts follow the browser\'s language where a catalogue has them, never clipped', async (page, url) => {
  await openGame(page, url);
  const languages = await page.evaluate(() => window.pebrix.languages());
  assert.ok(languages.includes('de'), 'the German catalogue is built');
  const cases = [{ browser: ['xx-YY', 'en-US'], file: 'File', language: 'en' }];
  for (const language of languages) {
    const texts = catalogue(language);
    const file = (texts.Menu?.['&File'] ?? '&File').replace(/&(.)/g, '$1');
    // A regional variant finds the catalogue of its language.
    const browser = language.includes('_') ? language.replace('_', '-') : `${language}-AT`;
    cases.push({ browser: [browser, 'en'], file, language });
  }
  for (const c of cases) {
    const tab = await newPage(page.browserContext().browser());
    await tab.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, c.browser);
    await openGame(tab, url);
    assert.equal(await tab.$eval(SELECTOR.menuTitles, (b) => b.textContent), c.file, c.browser[0]);
    assert.equal(await tab.evaluate(() => document.documentElement.lang), c.language.replace('_', '-'));
    // The About box: every text whole inside its control, every control inside the box.
    await (await tab.$$(SELECTOR.menuTitles))[2].click();
    await tab.click(menuEntry(ID_APP_ABOUT));
    await openDialog(tab);
    const clipped = await tab.$eval('dialog[open] .body', (body) => [...body.querySelectorAll('.control')]
      .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1 ||
                     e.offsetLeft < 0 || e.offsetLeft + e.offsetWidth > body.clientWidth)
      .map((e) => e.textContent));
    assert.deepEqual(clipped, [], c.language);
    await tab.keyboard.press('Escape');
    if (c.language === 'de') {
      await tab.keyboard.press('F1');
      await tab.waitForSelector('#help:not([hidden])');
      assert.equal(await tab.$eval('#help iframe', (f) => f.contentDocument.documentElement.lang), 'de');
    }
    assert.deepEqual(tab.problems, []);
    await tab.closeAll();
  }
});

// The shortcut texts beside the menu items, by item id.
async function shortcutTexts(page) {
  return page.$$eval('#menubar li[data-id]', (items) => Object.fromEntries(
    items.filter((e) => e.querySelector('.shortcut').textContent !== '')
      .map((e) => [e.dataset.id, e.querySelector('.shortcut').textContent])));
}

test('the menus name shortcuts as desktops of the page\'s language do; the keys stay', async (page, url) => {
  const cases = [
    { browser: ['en-US'], shortcuts: { [ID_FILE_NEW]: 'Ctrl+N', [ID_HELP]: 'F1', [ID_HELP_HINT]: 'H' } },
    { browser: ['de-DE', 'en'], shortcuts: { [ID_FILE_NEW]: 'Strg+N', [ID_HELP]: 'F1', [ID_HELP_HINT]: 'H' } },
    { browser: ['es-ES', 'en'], shortcuts: { [ID_FILE_NEW]: 'Control+N', [ID_HELP]: 'F1', [ID_HELP_HINT]: 'H' } },
    { browser: ['fr-FR', 'en'], shortcuts: { [ID_FILE_NEW]: 'Ctrl+N', [ID_HELP]: 'F1', [ID_HELP_HINT]: 'H' } },
    { browser: ['ru-RU', 'en'], shortcuts: { [ID_FILE_NEW]: 'Ctrl+N', [ID_HELP]: 'F1', [ID_HELP_HINT]: 'H' } },
  ];
  for (const c of cases) {
    const tab = await pageInLanguage(page, c.browser);
    await openGame(tab, url);
    assert.deepEqual(await shortcutTexts(tab), Object.fromEntries(
      Object.entries(c.shortcuts).map(([id, text]) => [String(id), text])), c.browser[0]);
    // Ctrl+N still starts a new game, whatever the menu calls it.
    const before = await state(tab);
    await playMove(tab, chooseMove(before.cells));
    assert.equal((await state(tab)).history, 1);
    await tab.keyboard.down('Control');
    await tab.keyboard.press('n');
    await tab.keyboard.up('Control');
    await tab.waitForFunction(() => window.pebrix.state().history === 0);
    assert.deepEqual(tab.problems, []);
    await tab.closeAll();
  }
});

// The page's own texts in Spanish: every place where the page, not the program, writes
// a word. Each case opens its place and names what must read in Spanish.
test('the Spanish page shows its own texts in Spanish: message box, ended box, help, names', async (page, url) => {
  const es = catalogue('es');
  const spanish = (text) => es.Page[text];
  const cases = [
    {
      name: 'the page around the frame',
      query: `?clock=${CLOCK}`,
      open: async () => {},
      texts: [
        ['#menubar', 'aria-label', spanish('Menu')],
        ['#frame', 'aria-label', spanish('Pebrix board')],
        ['#share input', 'aria-label', spanish('Your result to pass on')],
        ['#share button', null, spanish('Copy')],
      ],
    },
    {
      name: 'a message box',
      query: `?clock=${CLOCK}&game=abc`,
      open: (tab) => openDialog(tab),
      texts: [
        ['dialog[open] .body button', null, es.Dialog.OK],
        ['dialog[open] .caption .close', 'aria-label', es.Dialog.Close],
      ],
      visible: 'dialog[open]',
    },
    {
      name: 'the ended box',
      query: `?clock=${CLOCK}`,
      open: async (tab) => {
        await tab.keyboard.down('Control');
        await tab.keyboard.press('q');
        await tab.keyboard.up('Control');
        await tab.waitForSelector('#ended:not([hidden])');
      },
      texts: [
        ['#ended p', null, spanish('Pebrix has ended.')],
        ['#ended button', null, spanish('Play again')],
      ],
      visible: '#ended',
    },
    {
      name: 'the help window',
      query: `?clock=${CLOCK}`,
      open: async (tab) => {
        await tab.keyboard.press('F1');
        await tab.waitForSelector('#help:not([hidden])');
      },
      texts: [
        ['#help .caption span', null, spanish('Help')],
        ['#help .help-box', 'aria-label', spanish('Help')],
        ['#help .close', 'aria-label', es.Dialog.Close],
        ['#help iframe', 'title', spanish('Help')],
      ],
    },
  ];
  const english = ['Help', 'Pebrix has ended.', 'Play again', 'Copy', 'Your result to pass on', 'Menu',
    'Pebrix board', 'OK', 'Close'];
  for (const c of cases) {
    const tab = await pageInLanguage(page, ['es-ES', 'en']);
    await openGame(tab, url, c.query);
    await c.open(tab);
    for (const [selector, attribute, expected] of c.texts) {
      assert.ok(expected && !english.includes(expected), `${c.name}: a Spanish text for ${selector}`);
      const shown = await tab.$eval(selector, (e, a) => (a ? e.getAttribute(a) : e.textContent), attribute);
      assert.equal(shown, expected, `${c.name}: ${selector} ${attribute ?? ''}`);
    }
    if (c.visible) {
      // No English word left anywhere in the box.
      const text = await tab.$eval(c.visible, (e) => e.innerText);
      for (const word of english) {
        assert.ok(!text.includes(word), `${c.name} shows "${word}": ${text}`);
      }
    }
    assert.deepEqual(tab.problems, [], c.name);
    await tab.closeAll();
  }
});

test('the German page fetches the panel\'s German words and no other language\'s', async (page, url) => {
  // The top of the panel (the two buttons) as the page shows it.
  const buttons = (tab) => tab.$eval('#frame', (c) => {
    const copy = document.createElement('canvas');
    copy.width = 200;
    copy.height = 100;
    copy.getContext('2d').drawImage(c, 400, 0, 200, 100, 0, 0, 200, 100);
    return copy.toDataURL();
  });
  await openAt100(page, url);
  const english = await buttons(page);
  assert.deepEqual((await fetchedPictures(page)).filter((name) => name.includes('panelwords')), []);
  const tab = await newPage(page.browserContext().browser());
  await tab.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'en'] });
  });
  await openAt100(tab, url);
  const words = (await fetchedPictures(tab)).filter((name) => name.includes('panelwords'));
  assert.deepEqual(words, ['pictures/panelwords/de/1x/palettes.png', 'pictures/panelwords/de/1x/words.png']);
  assert.notEqual(await buttons(tab), english, 'the buttons show the German words');
  // At 200%: the German words drawn for that scale, and again no other language's.
  await tab.setViewport({ width: 1300, height: 950 });
  await writeSetting(tab, 'zoom', '2');
  await tab.reload();
  await firstFrameShown(tab);
  const larger = (await fetchedPictures(tab)).filter((name) => name.includes('panelwords'));
  assert.deepEqual(larger, ['pictures/panelwords/de/2x/palettes.png', 'pictures/panelwords/de/2x/words.png']);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

// A count in the page's language takes the form the language's rule gives it: the dialog
// at the end and the line to pass on, in Russian (one | few | many), chosen by the
// program as the browser's own plural rules choose.
test('the points of a finished game take the Russian plural form', async (page, url) => {
  const ru = catalogue('ru');
  const tab = await pageInLanguage(page, ['ru-RU', 'en']);
  await openGame(tab, url, `?clock=${CLOCK}&game=7`);
  await tab.waitForFunction(() => window.pebrix.state().game === 7);
  assert.equal(await playToEnd(tab), 'dialog');
  const { score } = await state(tab);
  const form = (forms) => forms[pluralForm('ru', score, forms.length)];
  const points = form(ru.Dialog['You have %d points']).replace('%d', score);
  const text = await tab.$eval(dialogControl(IDC_BEST_POINTS), (e) => e.textContent);
  assert.equal(text, `${points}\n${ru.Dialog['Game %d'].replace('%d', 7)}`);
  await tab.keyboard.press('Enter');
  await tab.waitForSelector('#share:not([hidden])');
  const share = form(ru.Dialog['Pebrix, game %1: %2 points']).replace('%1', 7).replace('%2', score);
  assert.equal(await tab.$eval('#share input', (e) => e.value), share);
  assert.deepEqual(tab.problems, []);
  await tab.closeAll();
});

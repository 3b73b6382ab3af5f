// The site's own home page, which the game opens when the build names no real host.
import assert from 'node:assert/strict';
import { catalogue, newPage, test } from './support.mjs';

test('the site\'s home page: what Pebrix is, its licence, its help and today\'s game, all on the site', async (page, url) => {
  const asked = [];
  page.on('request', (request) => asked.push(request.url()));
  await page.goto(url + 'home.html');
  const home = await page.evaluate(() => ({
    title: document.querySelector('h1').textContent,
    about: document.querySelector('main p').textContent,
    licence: document.querySelector('pre').textContent,
    links: [...document.querySelectorAll('a')].map((a) => a.href),
    today: document.getElementById('today').href,
  }));
  assert.equal(home.title, 'Pebrix');
  assert.match(home.about, /8\s×\s8 board/);
  assert.match(home.licence, /^MIT License\n\nCopyright \(c\) 2026 the Pebrix authors/);
  const now = new Date();
  const number = now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
  assert.equal(home.today, `${url}?game=${number}`);
  // Every link stays on the site, and each one loads.
  for (const link of new Set(home.links)) {
    assert.ok(link.startsWith(url), link);
    const status = await page.evaluate(async (address) => (await fetch(address)).status, link);
    assert.equal(status, 200, link);
  }
  assert.deepEqual(asked.filter((address) => !address.startsWith(url)), [], 'nothing from elsewhere');
});

// In the browser's language where the site has a catalogue for it (as the game chooses
// it): every text of the page from the catalogue, the help in that language, the page's
// language said; in English where none has one.
test('the site\'s home page in the browser\'s language', async (page, url) => {
  const now = new Date();
  const number = now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
  const cases = [
    { browser: ['de-AT', 'en'], language: 'de' },
    { browser: ['pt-BR'], language: 'pt_BR' },
    { browser: ['ja'], language: 'ja' },
    { browser: ['xx-YY', 'en-GB', 'de'], language: 'en' },
  ];
  for (const c of cases) {
    const tab = await newPage(page.browserContext().browser());
    try {
      await tab.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, 'languages', { get: () => list });
      }, c.browser);
      await tab.goto(url + 'home.html');
      const lang = c.language.replace('_', '-');
      await tab.waitForFunction((wanted) => document.documentElement.lang === wanted, { polling: 50 }, lang);
      const shown = await tab.evaluate(() => ({
        texts: [...document.querySelectorAll('[data-text]')].map((e) => e.textContent.replace(/\s+/g, ' ')),
        today: document.getElementById('today-number').textContent,
        help: document.getElementById('help').getAttribute('href'),
      }));
      if (c.language === 'en') {
        assert.equal(shown.texts[0], 'Pebrix – home page');
        assert.equal(shown.today, `Game ${number}`);
        assert.equal(shown.help, 'help/HELP.html');
        continue;
      }
      const home = catalogue(c.language).Home;
      const values = new Set(Object.values(home));
      for (const text of shown.texts) {
        assert.ok(values.has(text), `${c.language}: ${text}`);
      }
      assert.equal(shown.texts[0], home['Pebrix – home page']);
      assert.equal(shown.today, home['Game %1'].replace('%1', number));
      assert.equal(shown.help, `help/HELP_${c.language}.html`);
    } finally {
      await tab.closeAll();
    }
  }
});

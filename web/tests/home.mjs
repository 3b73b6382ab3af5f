// The site's own home page, which the game opens when the build names no real host.
import assert from 'node:assert/strict';
import { test } from './support.mjs';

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

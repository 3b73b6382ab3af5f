// Installing and playing offline: the manifest, the service worker, a new build.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  CLOCK, args, chooseMove, chooseSize, firstFrameShown, frameLayout, newPage, openGame, playMove, res, serve, state,
  test,
} from './support.mjs';

const { ID_OPTIONS_SIZE_AUTO, ID_OPTIONS_SIZE_300 } = res;

// The service worker, once it controls the page.
function controlled(page) {
  return page.waitForFunction(async () => {
    await navigator.serviceWorker.ready;
    return navigator.serviceWorker.controller !== null;
  }, { timeout: 20000 });
}

test('installable: no installability errors, the manifest and its icons load', async (page, url) => {
  // A private window is never installable: this test uses the browser's own profile and
  // leaves it as it found it.
  const own = await page.browserContext().browser().defaultBrowserContext().newPage();
  try {
    await own.goto(url);
    await controlled(own);
    const client = await own.createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await own.evaluate(async () => {
      for (const registration of await navigator.serviceWorker.getRegistrations()) {
        await registration.unregister();
      }
      for (const name of await caches.keys()) {
        await caches.delete(name);
      }
    });
    await own.close();
  }
  await openGame(page, url);
  const manifest = await page.evaluate(async () => {
    const address = new URL(document.querySelector('link[rel="manifest"]').href);
    const data = await (await fetch(address, { cache: 'no-store' })).json();
    const icons = [];
    for (const icon of data.icons) {
      const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, address))).blob());
      icons.push({ sizes: icon.sizes, purpose: icon.purpose, loaded: `${bitmap.width}x${bitmap.height}` });
    }
    return { name: data.name, short: data.short_name, display: data.display, icons,
      theme: data.theme_color, background: data.background_color };
  });
  assert.deepEqual([manifest.name, manifest.short, manifest.display], ['Pebrix', 'Pebrix', 'standalone']);
  assert.ok(manifest.theme && manifest.background);
  for (const icon of manifest.icons) {
    assert.equal(icon.loaded, icon.sizes, `icon ${icon.sizes} ${icon.purpose}`);
  }
  for (const [sizes, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
    assert.ok(manifest.icons.some((i) => i.sizes === sizes && i.purpose === purpose), `${sizes} ${purpose}`);
  }
  // A launcher may cut the maskable icon to the circle of 80 per cent of its side: the red
  // balls (in three corners of the board) all lie inside it.
  const red = await page.evaluate(async () => {
    const icon = JSON.parse(await (await fetch('manifest.webmanifest')).text()).icons
      .find((i) => i.purpose === 'maskable');
    const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const safe = 0.4 * width;
    const counts = { inside: 0, outside: 0 };
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const [r, g, b] = data.subarray(4 * (y * width + x), 4 * (y * width + x) + 3);
        if (r > 120 && r > g + 60 && r > b + 60) {
          ++counts[Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) <= safe ? 'inside' : 'outside'];
        }
      }
    }
    return counts;
  });
  assert.ok(red.inside > 0, 'the red balls are drawn');
  assert.equal(red.outside, 0, 'red pixels outside the safe circle');
  assert.equal(await page.title(), 'Pebrix');
  assert.ok((await page.$eval('meta[name="description"]', (e) => e.content)).length > 40);
});

// A site of its own on a server of its own (with the options of `serve`), which the test
// can change and stop.
async function ownSite(options = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-site-'));
  fs.cpSync(args.site, folder, { recursive: true });
  const served = await serve(folder, options);
  served.folder = folder;
  served.stop = () => {
    served.server.closeAllConnections();
    served.server.close();
  };
  return served;
}

test('offline: with the server gone a reload plays on with the same game', async (page) => {
  const own = await ownSite();
  try {
    await openGame(page, own.url);
    await controlled(page);
    await playMove(page, chooseMove((await state(page)).cells));
    // A Size whose pictures the first frame did not need: the worker keeps them as the
    // frame fetches them.
    await chooseSize(page, ID_OPTIONS_SIZE_300);
    await page.waitForFunction(() => window.pebrix.state() !== null);
    const played = await state(page);
    // (The worker writes its copies after the page has its files.)
    await page.waitForFunction(async () => (await caches.match('pictures/3x/151.png')) !== undefined);
    own.stop();
    await page.reload();
    await firstFrameShown(page);
    assert.deepEqual(await frameLayout(page), { canvas: [1800, 1203], css: [1800, 1203] });
    const back = await state(page);
    assert.deepEqual([back.cells, back.score, back.history], [played.cells, played.score, played.history]);
    // Back to the first frame's Size, where the whole board is in view.
    await chooseSize(page, ID_OPTIONS_SIZE_AUTO);
    await playMove(page, chooseMove(back.cells));
    assert.equal((await state(page)).history, played.history + 1, 'the game plays offline');
  } finally {
    own.stop();
    fs.rmSync(own.folder, { recursive: true, force: true });
  }
});

// Served as a static server serves, so that the browser keeps the old build's files too:
// the worker takes none of those for the new build.
test('a new build is taken at the next start; the old cache goes', async (page) => {
  const own = await ownSite({ cacheable: true });
  const makeWorker = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'tools', 'make_service_worker.py');
  const template = path.join(path.dirname(makeWorker), '..', 'service-worker.js.in');
  const caches = () => page.evaluate(() => caches.keys());
  const mark = () => page.$eval('body', (b) => getComputedStyle(b).getPropertyValue('--build-mark').trim());
  try {
    await openGame(page, own.url);
    await controlled(page);
    const first = await caches();
    assert.equal(first.length, 1);
    const index = path.join(own.folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<style>body { --build-mark: new; }</style>\n</head>'));
    execFileSync('python3', [makeWorker, template, own.folder, 'service-worker.js']);
    await page.reload();
    await firstFrameShown(page);
    assert.equal(await mark(), '', 'the open build still answers this start');
    await page.waitForFunction(async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, { timeout: 20000 }, first[0]);
    await page.reload();
    await firstFrameShown(page);
    assert.equal(await mark(), 'new', 'the next start is of the new build');
  } finally {
    own.stop();
    fs.rmSync(own.folder, { recursive: true, force: true });
  }
});

// The names of the site's files in the worker's cache ("./" for the page).
function keptFiles(page, url) {
  return page.evaluate(async (site) => {
    const names = [];
    for (const name of await caches.keys()) {
      for (const request of await (await caches.open(name)).keys()) {
        names.push(request.url.slice(site.length) || './');
      }
    }
    return names.sort();
  }, url);
}

// A first visit on a phone's terms: what the page and its worker download together
// (gzip, as a web server sends the files), and what the worker keeps at once: what the
// first frame and play need at the screen's scale and in the page's language, no other
// scale's pictures, no other language's words, the program once.
test('a light first visit: the worker keeps the first frame\'s files and what play needs, within the budget', async (page) => {
  const site = (...parts) => fs.readdirSync(path.join(args.site, ...parts)).map((name) => [...parts, name].join('/'));
  const always = ['./', 'coach-wasm.js', 'coach-wasm.wasm', 'coach-worker.js', 'icons/pebrix-32.png',
    'icons/pebrix-64.png', 'manifest.webmanifest', 'pebrix-wasm.wasm', 'pebrix.js', 'picture-decoder.js',
    ...site('sounds'), 'test-hooks.js'];
  const looks = (scale) => [142, 147, 148, 151].map((number) => `pictures/${scale}x/${number}.png`);
  const cases = [
    // A window that shows the frame below 100%: the pictures at 1x.
    { ratio: 1, screen: [560, 420], languages: ['en-US'], kept: [...looks(1), 'translations/en.json'],
      budget: 400 * 1024 },
    { ratio: 3, screen: [800, 600], languages: ['de-DE', 'en'], budget: 500 * 1024,
      kept: [...looks(3), ...site('pictures', 'panelwords', 'de', '3x'), 'translations/de.json'] },
  ];
  const browser = page.browserContext().browser();
  for (const c of cases) {
    const sent = [];
    const own = await ownSite({ gzip: true, sent, cacheable: true });
    const [width, height] = c.screen;
    const tab = await newPage(browser, { width, height, deviceScaleFactor: c.ratio });
    try {
      await tab.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, 'languages', { get: () => list });
      }, c.languages);
      await openGame(tab, own.url, `?clock=${CLOCK}`);
      await controlled(tab);
      assert.deepEqual(await keptFiles(tab, own.url), [...always, ...c.kept].sort(), `at ${c.ratio}x`);
      // Each file once: what the page fetched before the worker ran is not fetched again
      // (the page's address, which carries the game's query, aside).
      const twice = sent.map(([name]) => name).filter((name, i, names) => name !== '/' && names.indexOf(name) !== i);
      assert.deepEqual(twice, [], `fetched twice at ${c.ratio}x`);
      const total = sent.reduce((sum, [, bytes]) => sum + bytes, 0);
      assert.ok(total <= c.budget, `${total} bytes at ${c.ratio}x: ${JSON.stringify(sent)}`);
      assert.deepEqual(tab.problems, []);
    } finally {
      await tab.closeAll();
      own.stop();
      fs.rmSync(own.folder, { recursive: true, force: true });
    }
  }
});

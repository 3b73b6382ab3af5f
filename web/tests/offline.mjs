// Installing and playing offline: the manifest, the service worker, a new build.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  args, chooseMove, chooseSize, firstFrameShown, frameLayout, openGame, playMove, res, serve, state, test,
} from './support.mjs';

const { ID_OPTIONS_SIZE_300 } = res;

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
  assert.equal(await page.title(), 'Pebrix');
  assert.ok((await page.$eval('meta[name="description"]', (e) => e.content)).length > 40);
});

// A site of its own on a server of its own, which the test can change and stop.
async function ownSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pebrix-site-'));
  fs.cpSync(args.site, folder, { recursive: true });
  const served = await serve(folder);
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
    const played = await state(page);
    own.stop();
    await page.reload();
    await firstFrameShown(page);
    const back = await state(page);
    assert.deepEqual([back.cells, back.score, back.history], [played.cells, played.score, played.history]);
    await playMove(page, chooseMove(back.cells));
    assert.equal((await state(page)).history, played.history + 1, 'the game plays offline');
    // A Size whose pictures no frame has needed yet: they come from the cache too.
    await chooseSize(page, ID_OPTIONS_SIZE_300);
    assert.deepEqual(await frameLayout(page), { canvas: [1800, 1203], css: [1800, 1203] });
  } finally {
    own.stop();
    fs.rmSync(own.folder, { recursive: true, force: true });
  }
});

test('a new build is taken at the next start; the old cache goes', async (page) => {
  const own = await ownSite();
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

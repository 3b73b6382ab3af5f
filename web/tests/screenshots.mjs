// Screenshots of the page in headless Chromium, to look at: a game in progress, the
// Options menu open with a submenu, and the name dialog at the end of a game.
//
//   node web/tests/screenshots.mjs SITE_FOLDER OUT_FOLDER [DEVICE_PIXEL_RATIO]
import fs from 'node:fs';
import path from 'node:path';
import {
  CELL, SELECTOR, chooseMove, launch, newPage, openGame, playMove, serve, state,
} from './support.mjs';

const [site, out, ratio = '1'] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node web/tests/screenshots.mjs SITE_FOLDER OUT_FOLDER [DEVICE_PIXEL_RATIO]');
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
const { server, url } = await serve(site);
const browser = await launch();
const page = await newPage(browser, { width: 720, height: 500, deviceScaleFactor: Number(ratio) });
await openGame(page, url);

// A game in progress: a few good moves, then a ball selected.
for (let i = 0; i < 8; ++i) {
  await playMove(page, chooseMove((await state(page)).cells));
}
const move = chooseMove((await state(page)).cells);
const box = await (await page.$('#frame')).boundingBox();
await page.mouse.click(box.x + (move.from[0] + 0.5) * CELL, box.y + (move.from[1] + 0.5) * CELL);
await page.screenshot({ path: path.join(out, 'web-game.png') });

await (await page.$$(SELECTOR.menuTitles))[1].click();
await page.hover(SELECTOR.submenus);
await page.screenshot({ path: path.join(out, 'web-menu.png') });
await page.keyboard.press('Escape');
await page.keyboard.press('Escape');
await page.keyboard.press('Escape');

// Poor moves until the board is full: the name dialog of a new best result.
for (let i = 0; i < 200 && !(await page.$('dialog[open]')); ++i) {
  const now = await state(page);
  await playMove(page, chooseMove(now.cells, now.score > 0));
}
await page.keyboard.press('Tab');
await page.keyboard.type('Ada');
await page.screenshot({ path: path.join(out, 'web-dialog.png') });
for (const name of ['web-game.png', 'web-menu.png', 'web-dialog.png']) {
  console.log(path.join(out, name));
}
await page.closeAll();
await browser.close();
server.close();

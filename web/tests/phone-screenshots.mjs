// Screenshots of the page on phones and a tablet, with touch, to look at: the game, each
// dialog and each menu, held upright and turned.
//
//   node web/tests/phone-screenshots.mjs SITE_FOLDER OUT_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import {
  RESULTS_KEY, chooseMove, clickCell, launch, menuItem, newPage, openDialog, openGame, openTopMenu, playMove,
  res, serve, state,
} from './support.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node web/tests/phone-screenshots.mjs SITE_FOLDER OUT_FOLDER');
  process.exit(2);
}
const SCREENS = [[320, 568], [390, 844], [844, 390], [768, 1024]];
const DIALOGS = [
  ['about', 'Help', res.ID_APP_ABOUT],
  ['results', 'File', res.ID_FILE_RESULTS],
  ['game-number', 'File', res.ID_FILE_GAMENUMBER],
];
const MENUS = ['File', 'Options', 'Help'];

fs.mkdirSync(out, { recursive: true });
const { server, url } = await serve(site);
const browser = await launch();
for (const [width, height] of SCREENS) {
  const page = await newPage(browser, { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  // Seeded from a page of the site that is not the game, before the game takes it in.
  await page.goto(url + 'home.html');
  await page.evaluate((key) => localStorage.setItem(key,
    '# Pebrix best results: points, date and time (UTC), name; separated by tabs\n' +
    '412\t2026-12-01T10:00:00Z\tAda\t20261201\n87\t2026-12-02T11:30:00Z\tBo\n'), RESULTS_KEY);
  await openGame(page, url);
  for (let i = 0; i < 6; ++i) {
    await playMove(page, chooseMove((await state(page)).cells));
  }
  await clickCell(page, ...chooseMove((await state(page)).cells).from);
  const shot = async (name) => {
    const file = path.join(out, `${width}x${height}-${name}.png`);
    await page.screenshot({ path: file });
    console.log(file);
  };
  await shot('game');
  for (const [name, menu, id] of DIALOGS) {
    await openTopMenu(page, menu);
    await (await menuItem(page, id)).click();
    await openDialog(page);
    await shot(name);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog.win-dialog[open]'));
  }
  for (const menu of MENUS) {
    await openTopMenu(page, menu);
    await shot(`menu-${menu.toLowerCase()}`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
  }
  await page.closeAll();
}
await browser.close();
server.close();

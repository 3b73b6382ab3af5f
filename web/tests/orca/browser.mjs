// The browser of the Orca test (orca_test.py): Debian's Chromium with its window shown
// and its accessibility on, driven over standard input and output, one JSON object a
// line each way:
//   {"store": {KEY: TEXT, ...}}  the next page loaded starts with these in localStorage
//   {"open": true}              opens the game's page (with its test hooks) in the tab,
//                               as a link to it would, and waits for its first frame
//   {"eval": "EXPRESSION"}      the expression's value in the page
// Each answers {"value": ...} or {"error": "..."}. Chromium starts on a page of its own
// (START_PAGE), named on its command line, so that the page has the keyboard from the
// start: the game is opened from there, and later from the game's page, never from the
// address bar. The keys come from the X server (xdotool), as a player's do, so that the
// screen reader hears them.
//
//   node browser.mjs SITE_FOLDER PROFILE_FOLDER
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';
import { serve } from '../support.mjs';

// The page Chromium starts on: Orca reads it out once it has loaded (orca_test.py waits
// for its words).
const START_PAGE = '<!DOCTYPE html><html lang="en"><title>Start</title><p>Ready to start.</p></html>';

const [site, profile] = process.argv.slice(2);
const { server, url } = await serve(site, { pages: { '/start.html': START_PAGE } });
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: false,
  userDataDir: profile,
  defaultViewport: null,
  ignoreDefaultArgs: ['--enable-automation'],
  args: [
    '--force-renderer-accessibility', '--no-sandbox', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--password-store=basic', '--window-position=0,0', '--window-size=1000,760', `${url}start.html`,
  ],
});
const [page] = await browser.pages();
await page.evaluateOnNewDocument(() => {
  window.pebrixTestHooks = true;
});
page.setDefaultTimeout(20000);

let seed = null;
let loads = 0;

function store(stored) {
  loads += 1;
  return page.evaluateOnNewDocument((entries, load) => {
    for (const [key, text] of entries) {
      localStorage.setItem(key, text);
    }
    window.pebrixLoad = load;
  }, Object.entries(stored), loads).then((script) => {
    seed = script;
    return true;
  });
}

// The game's page with the storage of the last `store` (an address of its own each time,
// so that it is loaded anew), until its first frame.
async function open() {
  await page.goto(`${url}?load=${loads}`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.pebrix?.state() != null && window.pebrixFirstFrame !== undefined,
    { timeout: 30000 });
  if (await page.evaluate(() => window.pebrixLoad) !== loads) {
    throw new Error('the page is not the one stored for');
  }
  await page.removeScriptToEvaluateOnNewDocument(seed.identifier);
  return true;
}

const commands = readline.createInterface({ input: process.stdin });
for await (const line of commands) {
  let answer;
  try {
    const command = JSON.parse(line);
    const value = command.store ? await store(command.store)
      : command.open ? await open() : await page.evaluate(command.eval);
    answer = { value: value ?? null };
  } catch (error) {
    answer = { error: String(error.stack || error) };
  }
  process.stdout.write(`${JSON.stringify(answer)}\n`);
}
await browser.close();
server.close();

// The browser of the Orca test (orca_test.py): Debian's Chromium with its window shown
// and its accessibility on, the game's page with its test hooks, driven over standard
// input and output, one JSON object a line each way:
//   {"store": {KEY: TEXT, ...}}  the next page loaded starts with these in localStorage;
//                               answers the game's address, which the test types into
//                               the address bar, as a player opens it
//   {"shown": true}             waits until that page shows its first frame
//   {"eval": "EXPRESSION"}      the expression's value in the page
// Each answers {"value": ...} or {"error": "..."}. The keys themselves come from the X
// server (xdotool), as a player's do, so that the screen reader hears them.
//
//   node browser.mjs SITE_FOLDER PROFILE_FOLDER
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';
import { firstFrameShown, serve } from '../support.mjs';

const [site, profile] = process.argv.slice(2);
const { server, url } = await serve(site);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: false,
  userDataDir: profile,
  defaultViewport: null,
  ignoreDefaultArgs: ['--enable-automation'],
  args: [
    '--force-renderer-accessibility', '--no-sandbox', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--password-store=basic', '--window-position=0,0', '--window-size=1000,760',
  ],
});
const [page] = await browser.pages();
await page.evaluateOnNewDocument(() => {
  window.pebrixTestHooks = true;
});
page.setDefaultTimeout(20000);

let seed = null;
let loads = 0;

async function store(stored) {
  loads += 1;
  seed = await page.evaluateOnNewDocument((entries, load) => {
    for (const [key, text] of entries) {
      localStorage.setItem(key, text);
    }
    window.pebrixLoad = load;
  }, Object.entries(stored), loads);
  // An address of its own each time: the address bar loads it anew.
  return `${url}?load=${loads}`;
}

// The page of the last `store` and its first frame (the test waits for it while the
// navigation may be under way).
async function shown() {
  const end = Date.now() + 30000;
  for (;;) {
    try {
      if (await page.evaluate(() => window.pebrixLoad) === loads) {
        await firstFrameShown(page);
        break;
      }
    } catch (error) {
      if (Date.now() > end) {
        throw error;
      }
    }
    if (Date.now() > end) {
      throw new Error('the page did not load');
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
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
      : command.shown ? await shown() : await page.evaluate(command.eval);
    answer = { value: value ?? null };
  } catch (error) {
    answer = { error: String(error.stack || error) };
  }
  process.stdout.write(`${JSON.stringify(answer)}\n`);
}
await browser.close();
server.close();

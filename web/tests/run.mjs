// Browser tests of the web page in headless Chromium.
//
//   node web/tests/run.mjs SITE_FOLDER RENDER_FRAME_PROGRAM
//
// SITE_FOLDER is the built site (build/web/web/site); RENDER_FRAME_PROGRAM is the native
// pebrix_render_frame, which draws the reference frame. Every test opens the game in a
// browser context of its own (empty storage) and fails on any console error, page error
// or failed request. The last line says how many passed and failed. PEBRIX_WEB_TEST in
// the environment runs only the tests whose names contain it.
//
// The tests live by area in the modules imported below; support.mjs holds what they share.
import assert from 'node:assert/strict';
import { args, launch, newPage, serve, sleep, tests } from './support.mjs';
import './board.mjs';
import './options.mjs';
import './dialogs.mjs';
import './page.mjs';
import './languages.mjs';
import './numbered.mjs';
import './accessibility.mjs';
import './coach.mjs';
import './screens.mjs';
import './offline.mjs';
import './history.mjs';
import './gamehistory.mjs';
import './home.mjs';
import './tabs.mjs';
import './touch.mjs';

[args.site, args.renderFrame] = process.argv.slice(2);
if (!args.site || !args.renderFrame) {
  console.error('usage: node run.mjs SITE_FOLDER RENDER_FRAME_PROGRAM');
  process.exit(2);
}

// ---- runner -----------------------------------------------------------------------

let passed = 0;
let failed = 0;
// An error outside a test (the browser going away, say) still ends with the count.
for (const event of ['uncaughtException', 'unhandledRejection']) {
  process.on(event, (error) => {
    console.log(`not ok - outside the tests: ${error?.stack || error}`);
    console.log(`${passed} passed, ${failed + 1} failed`);
    process.exit(1);
  });
}
const { server, url } = await serve(args.site);
const browser = await launch();
const only = process.env.PEBRIX_WEB_TEST;
for (const { name, body } of tests) {
  if (only && !name.includes(only)) {
    continue;
  }
  const page = await newPage(browser);
  const started = Date.now();
  try {
    await body(page, url);
    await sleep(50);
    assert.deepEqual(page.problems, [], 'no console errors or failed requests');
    ++passed;
    console.log(`ok - ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    ++failed;
    console.log(`not ok - ${name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
    if (page.problems.length > 0) {
      console.log(`  problems: ${page.problems.join('; ')}`);
    }
  } finally {
    await page.closeAll();
  }
}
await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

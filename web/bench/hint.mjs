// Benchmark of the hint in the browser (not a test): from the key H to the hint spoken,
// with the CPU throttled as a phone's (Chromium's DevTools protocol, 4x by default), and
// the longest the page's main thread was busy meanwhile, beside the idle page's figure
// on the same machine. The first hint is given apart.
//
//   node web/bench/hint.mjs SITE_FOLDER [THROTTLE]
import { launch, newPage, openGame, serve } from '../tests/support.mjs';

const [site, throttleText = '4'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/bench/hint.mjs SITE_FOLDER [THROTTLE]');
  process.exit(2);
}
const throttle = Number(throttleText);
const HINTS = 21;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const { server, url } = await serve(site, { gzip: true });
const browser = await launch();
const page = await newPage(browser);
// The coach's own time in the worker, from each answer.
await page.evaluateOnNewDocument(() => {
  window.coachThought = [];
  const Native = window.Worker;
  window.Worker = class extends Native {
    constructor(...args) {
      super(...args);
      this.addEventListener('message', (event) => window.coachThought.push(event.data.thought));
    }
  };
});
await openGame(page, url);
const session = await page.createCDPSession();
await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });

// One hint: the time from the key to the spoken hint, and the longest gap between the
// main thread's turns meanwhile (a message to itself every turn: a gap is a busy thread).
async function hint() {
  return page.evaluate(() => new Promise((resolve) => {
    const status = document.querySelector('[role="status"]');
    const channel = new MessageChannel();
    let last = performance.now();
    let longest = 0;
    let done = false;
    channel.port1.onmessage = () => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
      if (!done) {
        channel.port2.postMessage(0);
      }
    };
    channel.port2.postMessage(0);
    const observer = new MutationObserver(() => {
      if (status.textContent.startsWith('Hint:')) {
        const shown = performance.now();
        observer.disconnect();
        done = true;
        // The turn that showed the hint counts too.
        longest = Math.max(longest, shown - last);
        setTimeout(() => resolve({ latency: shown - start, longest }), 0);
      }
    });
    observer.observe(status, { childList: true, characterData: true, subtree: true });
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'h', bubbles: true }));
    // Any key takes the hint away for the next one.
  }));
}

// The same watch over `ms` without a hint: how busy the idle page's main thread looks
// on this machine.
async function idle(ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    const channel = new MessageChannel();
    const end = performance.now() + span;
    let last = performance.now();
    let longest = 0;
    channel.port1.onmessage = () => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
      if (now < end) {
        channel.port2.postMessage(0);
      } else {
        resolve(longest);
      }
    };
    channel.port2.postMessage(0);
  }), ms);
}

async function clear() {
  await page.evaluate(() => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true })));
}

// The page settled first: the service worker has copied the site, and the player's first
// key has started the sounds (an AudioContext, which takes headless Chromium seconds).
await page.evaluate(() => navigator.serviceWorker?.ready);
await clear();
await new Promise((resolve) => setTimeout(resolve, 3000));
const idleLongest = [];
for (let i = 0; i < 5; ++i) {
  idleLongest.push(await idle(150));
}
const first = await hint();
const latencies = [];
const longest = [];
for (let i = 0; i < HINTS; ++i) {
  await clear();
  const run = await hint();
  latencies.push(run.latency);
  longest.push(run.longest);
}
const thought = (await page.evaluate(() => window.coachThought)).slice(1);
await browser.close();
server.close();

const fmt = (values) => values.map((v) => v.toFixed(0)).join(', ');
console.log(`hint at ${throttle}x CPU throttle, the coach's worker thinking 100 ms a hint:`);
console.log(`  first hint (the worker started at idle after the first frame): ${first.latency.toFixed(0)} ms, main thread busy at most ${first.longest.toFixed(0)} ms`);
console.log(`  next ${HINTS}: latency median ${median(latencies).toFixed(0)} ms, max ${Math.max(...latencies).toFixed(0)} ms (${fmt(latencies)})`);
console.log(`  of which the coach in the worker: median ${median(thought).toFixed(0)} ms, max ${Math.max(...thought).toFixed(0)} ms`);
console.log(`  longest main-thread task during a hint: median ${median(longest).toFixed(0)} ms, max ${Math.max(...longest).toFixed(0)} ms`);
console.log(`  (the idle page over 150 ms, for comparison: median ${median(idleLongest).toFixed(0)} ms, max ${Math.max(...idleLongest).toFixed(0)} ms)`);

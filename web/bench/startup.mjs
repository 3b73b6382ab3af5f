// Benchmark of the web version's start on a phone's terms (not a test): the main
// thread's long tasks from navigation until the page has been quiet for a while after
// its first frame, each with what took its time, from a Chrome trace taken with the
// network at 10 Mbit/s and 40 ms round trip and the processor slowed four times (as
// bench.mjs and Lighthouse's mobile preset have it). Optionally with a second core kept
// busy by a load generator, and the JavaScript and WebAssembly functions that took the
// most of each long task, by the sampling profiler.
//
//   node web/bench/startup.mjs SITE_FOLDER [--loaded] [--runs=N] [--profile]
import { spawn } from 'node:child_process';
import os from 'node:os';
import { launch, newPage, serve } from '../tests/support.mjs';
import { LONG, openUntilQuiet, watchLongTasks } from './start-watch.mjs';

const options = process.argv.slice(2);
const site = options.find((o) => !o.startsWith('--'));
if (!site) {
  console.error('usage: node web/bench/startup.mjs SITE_FOLDER [--loaded] [--runs=N] [--profile]');
  process.exit(2);
}
const loaded = options.includes('--loaded');
const profiling = options.includes('--profile');
const runs = Number(options.find((o) => o.startsWith('--runs='))?.slice(7) ?? 3);

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const CATEGORIES = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute', 'v8.wasm',
  'blink.user_timing', 'loading', 'disabled-by-default-v8.compile',
];

const { server, url } = await serve(site, { gzip: true });
const browser = await launch();
// The load generator: a process that keeps one core busy.
const generator = loaded ? spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' }) : null;

// Complete events ([start, end] in ms, name, a detail) of the renderer's main thread.
function mainThreadEvents(events) {
  const names = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name') {
      names.set(`${e.pid}:${e.tid}`, e.args.name);
    }
  }
  const mains = new Set([...names].filter(([, name]) => name === 'CrRendererMain').map(([key]) => key));
  const open = new Map();
  const out = [];
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (!mains.has(key)) {
      continue;
    }
    const data = e.args?.data ?? e.args?.beginData ?? {};
    const detail = data.url ? data.url.replace(/^.*\//, '') : data.functionName || data.type || '';
    if (e.ph === 'X') {
      out.push({ key, start: e.ts / 1000, end: (e.ts + (e.dur ?? 0)) / 1000, name: e.name, detail });
    } else if (e.ph === 'B') {
      (open.get(key + e.name) ?? open.set(key + e.name, []).get(key + e.name)).push({ e, detail });
    } else if (e.ph === 'E') {
      const begun = open.get(key + e.name)?.pop();
      if (begun) {
        out.push({ key, start: begun.e.ts / 1000, end: e.ts / 1000, name: e.name, detail: begun.detail });
      }
    }
  }
  return out.sort((a, b) => a.start - b.start || b.end - a.end);
}

// The self time of each event inside `task`, by name and detail, largest first.
function breakdown(task, inside) {
  const self = new Map();
  const stack = [];
  const add = (event, ms) => {
    const label = event.detail ? `${event.name}(${event.detail})` : event.name;
    self.set(label, (self.get(label) ?? 0) + ms);
  };
  // Nested events: each one's time less its children's.
  const children = new Map();
  for (const event of inside) {
    while (stack.length && stack.at(-1).end <= event.start) {
      stack.pop();
    }
    const parent = stack.at(-1) ?? task;
    children.set(parent, (children.get(parent) ?? 0) + (event.end - event.start));
    stack.push(event);
  }
  for (const event of [task, ...inside]) {
    add(event, event.end - event.start - (children.get(event) ?? 0));
  }
  return [...self].sort((a, b) => b[1] - a[1]);
}

// The functions that took the most samples of the CPU profile between `from` and `to`
// (ms on the trace's clock, given by `zero`).
function hotFunctions(profile, from, to, zero) {
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const parents = new Map();
  for (const n of profile.nodes) {
    for (const child of n.children ?? []) {
      parents.set(child, n.id);
    }
  }
  // (C++ names without their parameters and outer namespaces; "(program)" and the like
  // as they are.)
  const nameOf = (frame) => (frame.functionName || '(anonymous)').replace(/(?<=[\w>])\(.*$/, '')
    .replace(/^.*::(?=[^:]+::)/, '');
  const time = new Map();
  let at = profile.startTime / 1000;
  profile.samples.forEach((id, i) => {
    at += profile.timeDeltas[i] / 1000;
    const step = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    if (at - zero >= from && at - zero < to) {
      // The function with its callers, three deep.
      const chain = [];
      for (let node = id; node !== undefined && chain.length < 4; node = parents.get(node)) {
        chain.push(nameOf(nodes.get(node).callFrame));
      }
      const name = chain.join(' < ');
      time.set(name, (time.get(name) ?? 0) + step);
    }
  });
  return [...time].sort((a, b) => b[1] - a[1]).slice(0, 6);
}

async function traceOnce() {
  const tab = await newPage(browser, PHONE, { testHooks: false });
  const session = await tab.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8,
  });
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await watchLongTasks(tab);
  if (profiling) {
    await session.send('Profiler.enable');
    await session.send('Profiler.setSamplingInterval', { interval: 200 });
    await session.send('Profiler.start');
  }
  await tab.tracing.start({ categories: CATEGORIES });
  await openUntilQuiet(tab, url);
  const trace = JSON.parse(new TextDecoder().decode(await tab.tracing.stop()));
  const profile = profiling ? (await session.send('Profiler.stop')).profile : null;
  const marks = await tab.evaluate(() => ({
    fcp: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0,
    frame: performance.getEntriesByName('pebrix-first-frame')[0].startTime,
    origin: performance.timeOrigin,
  }));
  await tab.closeAll();

  const events = trace.traceEvents ?? trace;
  // The navigation's start on the trace's clock: the page's time origin.
  const navigation = events.find((e) => e.name === 'navigationStart' && e.args?.data?.isLoadingMainFrame);
  const all = mainThreadEvents(events);
  // The page's main thread: the one that ran its first frame's mark.
  const mark = all.find((e) => e.name === 'pebrix-first-frame') ??
    events.filter((e) => e.name === 'pebrix-first-frame').map((e) => ({ key: `${e.pid}:${e.tid}` }))[0];
  const zero = navigation ? navigation.ts / 1000 : all[0].start;
  const thread = all.filter((e) => !mark || e.key === mark.key);
  const tasks = thread.filter((e) => e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask');
  const long = [];
  for (const task of tasks) {
    const length = task.end - task.start;
    if (length <= LONG || task.start - zero < 0) {
      continue;
    }
    const inside = thread.filter((e) => e !== task && e.start >= task.start && e.end <= task.end);
    long.push({
      start: task.start - zero, length,
      parts: breakdown(task, inside).filter(([, ms]) => ms >= 5).slice(0, 6),
      hot: profile ? hotFunctions(profile, task.start - zero, task.end - zero, zero) : [],
    });
  }
  const blocking = long.filter((t) => t.start >= marks.fcp).reduce((sum, t) => sum + t.length - LONG, 0);
  return { ...marks, long, blocking };
}

console.log(`start on a phone's terms (390 x 844, ratio 3, touch; 10 Mbit/s and 40 ms; processor slowed 4 times)` +
            `${loaded ? ', a second core kept busy' : ', quiet'}; load average ${os.loadavg()[0].toFixed(2)}`);
try {
  for (let run = 0; run < runs; ++run) {
    const { fcp, frame, long, blocking } = await traceOnce();
    console.log(`\nrun ${run + 1}: first contentful paint ${fcp.toFixed(0)} ms, first frame ${frame.toFixed(0)} ms, ` +
                `total blocking time ${blocking.toFixed(0)} ms (from the trace's long tasks); ` +
                `load average ${os.loadavg()[0].toFixed(2)}`);
    console.log('   start (ms)  length (ms)  what took the time (self ms)');
    for (const task of long) {
      const parts = task.parts.map(([name, ms]) => `${name} ${ms.toFixed(0)}`).join(', ');
      console.log(`  ${task.start.toFixed(0).padStart(10)} ${task.length.toFixed(0).padStart(12)}  ${parts}`);
      for (const [name, ms] of task.hot) {
        console.log(`${''.padStart(27)}  - ${name} ${ms.toFixed(0)}`);
      }
    }
  }
} finally {
  generator?.kill();
  await browser.close();
  server.close();
}

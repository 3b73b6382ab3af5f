// What both start benchmarks (bench.mjs, startup.mjs) watch of a page's start: the long
// tasks the browser reports, from navigation until the page has been quiet for QUIET ms
// after its first frame (as Lighthouse counts up to the page's being interactive).

export const LONG = 50;  // ms: a long task, as the browser counts one
export const QUIET = 3000;  // ms without a long task after the first frame: the start is over

// Has `tab` keep the long tasks of the pages it opens in window.longTasks, [start, length].
export async function watchLongTasks(tab) {
  await tab.evaluateOnNewDocument(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      window.longTasks.push(...list.getEntries().map((e) => [e.startTime, e.duration]));
    }).observe({ type: 'longtask', buffered: true });
  });
}

// Opens `url` in `tab` and waits for the first frame, then for QUIET ms without a long task.
export async function openUntilQuiet(tab, url) {
  await tab.goto(url, { timeout: 120000 });
  await tab.waitForFunction(() => performance.getEntriesByName('pebrix-first-frame').length > 0, { timeout: 120000 });
  await tab.waitForFunction((quiet) => {
    const last = window.longTasks.reduce((end, [start, length]) => Math.max(end, start + length), 0);
    return performance.now() - Math.max(last, performance.getEntriesByName('pebrix-first-frame')[0].startTime) > quiet;
  }, { timeout: 120000, polling: 200 }, QUIET);
}

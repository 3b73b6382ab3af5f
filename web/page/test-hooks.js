// For the browser tests and benchmarks only: the page loads this module when the test
// driver has set `window.pebrixTestHooks` before the page loaded.
//   window.pebrix             the game's state, timed draws and the program's languages
//   window.pebrixFirstFrame   when the first frame was shown (performance.now())
//   ?clock=SECONDS            a fixed calendar time that seeds every game; the first
//                             frame is then also kept, as window.pebrixFirstFrameData,
//                             for comparing before the shadows start to pulse

import { onFirstFrame } from './frame.js';
import { program, programJson, programLanguages } from './program.js';

const fixedClock = Number(new URLSearchParams(location.search).get('clock')) || 0;

// The calendar time the game starts with: fixed, or 0 for the real one.
export function startClock() {
  return fixedClock;
}

onFirstFrame((context, width, height) => {
  window.pebrixFirstFrame = performance.now();
  if (fixedClock) {
    window.pebrixFirstFrameData = context.getImageData(0, 0, width, height);
  }
});

// Once the program has started.
export function install() {
  window.pebrix = {
    state: () => programJson('state'),
    benchDraw: (count, pulse) => program._pebrix_bench_draw(count, pulse ? 1 : 0),
    languages: programLanguages,
  };
}

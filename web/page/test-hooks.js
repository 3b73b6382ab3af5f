// For the browser tests only: the page loads this module when the test driver has set
// `window.pebrixTestHooks` before the page loaded. It imports none of the page's modules
// (the page's are bundled into one file): pebrix.js hands it what it uses.
//   window.pebrix             the game's state, timed draws, the pictures the program
//                             decoded, the site's languages and the coach's budget and
//                             answers
//   window.pebrixFirstFrame   when the first frame was shown (performance.now())
//   window.pebrixStarted      true once the page has done all it does at its start
//   ?clock=SECONDS            a fixed calendar time that seeds every game; the first
//                             frame is then also kept, as window.pebrixFirstFrameData,
//                             for comparing before the shadows start to pulse

const fixedClock = Number(new URLSearchParams(location.search).get('clock')) || 0;

// The calendar time the game starts with: fixed, or 0 for the real one.
export function startClock() {
  return fixedClock;
}

// Before the program starts: `onFirstFrame` of frame.js.
export function watch(onFirstFrame) {
  onFirstFrame((context, width, height) => {
    window.pebrixFirstFrame = performance.now();
    if (fixedClock) {
      window.pebrixFirstFrameData = context.getImageData(0, 0, width, height);
    }
  });
}

// Once the program has started: the program, program.js's calls into it and the
// languages the site has catalogues for.
export function install({ program, programJson, siteLanguages, coachAnswers }) {
  window.pebrix = {
    state: () => programJson('state'),
    // The game history as the program holds it (pebrix_test_history).
    history: () => programJson('test_history'),
    // The game's moves as a replay link has them (?game=N&moves=…).
    linkMoves: () => program.UTF8ToString(program._pebrix_test_link_moves()),
    // The coach's budget for hints and the computer's moves: a node count, so that the
    // answer is the same everywhere.
    setCoachNodes: (nodes) => program._pebrix_test_coach_nodes(nodes),
    // The answers the coach's worker gave so far.
    coachAnswers,
    benchDraw: (count, pulse) => program._pebrix_bench_draw(count, pulse ? 1 : 0),
    // How many pictures the program has decoded itself.
    pictureDecodes: () => program._pebrix_test_picture_decodes(),
    languages: siteLanguages,
  };
}

// Once the page has done all it does at its start (the board's mirror, the addressed
// game, ...), some of it after the first frame.
export function started() {
  window.pebrixStarted = true;
}

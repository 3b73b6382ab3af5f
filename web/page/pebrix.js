// The page's half of the web front end, one module per concern: the frame (canvas,
// pictures, timers), the menu bar, the keyboard, modal dialogs, sounds, help, the
// language, and the bridge to the program. The program (pebrix-wasm.js with its .wasm)
// calls the functions of `page`; the page calls the program's pebrix_* entry points for
// every event. The build bundles these modules and pebrix-wasm.js into one file.

import { announce, cellChanged, cursorMoved, installAccess, panelChanged } from './access.js';
import { askCoach, coachAnswers, prepareCoach } from './coach.js';
import { alertMessage, confirmQuestion, dialogOpen, modal, setDialogIcon } from './dialog.js';
import {
  canvas, canvasPoint, fetchPanelWords, fetchPicture, focusBoard, killAllTimers, killTimer, onFirstFrame, portrait,
  present, requestPaint, setCaption, setLayout, setTimer, takePreloadedPictures, watchRatio,
} from './frame.js';
import { historyPage, loadHistory } from './gamehistory.js';
import { openUrl, showHelp } from './help.js';
import { setKeys } from './keys.js';
import { fetchCatalogue, loadTranslation, siteLanguages } from './language.js';
import { buildMenu, closeMenus } from './menu.js';
import createPebrix from './pebrix-wasm.js';
import { attach, program, programJson } from './program.js';
import { gameShown, offerShare, startAddressedGame } from './numbered.js';
import { keepForOffline } from './offline.js';
import { showReplayButtons } from './replay.js';
import { nextTask } from './schedule.js';
import { playWave } from './sound.js';
import { claimGame } from './tabs.js';

canvas.addEventListener('pointerdown', (event) => {
  if (!program || !event.isPrimary || event.button !== 0 || dialogOpen()) {
    return;
  }
  event.preventDefault();
  closeMenus();
  focusBoard();
  const at = canvasPoint(event);
  program._pebrix_click(at.x, at.y);
});

function exit() {
  killAllTimers();
  // Browsers close only a tab that a script opened or that has no history; any other
  // stays open and says that the game has ended.
  if (window.opener || history.length <= 1) {
    window.close();
  }
  const ended = document.getElementById('ended');
  ended.hidden = false;
  const again = ended.querySelector('button');
  again.addEventListener('click', () => location.reload());
  again.focus();
}

function showCaption(text) {
  setCaption(text);
  gameShown();
  showReplayButtons();
}

const page = {
  present, portrait, setLayout, fetchPicture, fetchPanelWords, requestPaint, setTimer, killTimer,
  playWave, openUrl, showHelp, exit, modal, offerShare, cellChanged, cursorMoved, panelChanged,
  announce, askCoach, ...historyPage,
  setCaption: showCaption,
  confirm: confirmQuestion,
  alert: alertMessage,
};

const hooks = window.pebrixTestHooks ? await import('./test-hooks.js') : null;
hooks?.watch(onFirstFrame);

// The program compiled by index.html while the page loaded, instantiated here with the
// imports pebrix-wasm.js gives it.
function startProgram() {
  return new Promise((resolve, reject) => {
    createPebrix({
      page,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      instantiateWasm(imports, receive) {
        window.pebrixCompiled
          .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch(reject);
        return {};  // the exports follow through `receive`
      },
    }).then(resolve, reject);
  });
}

fetchCatalogue();
attach(await startProgram());
await nextTask();
await takePreloadedPictures();
await loadTranslation();
await nextTask();
setDialogIcon('icons/pebrix-64.png');
buildMenu(programJson('menu'));
setKeys(programJson('accelerators'), programJson('key_names'));
await nextTask();
hooks?.install({ program, programJson, siteLanguages, coachAnswers: () => coachAnswers });
// One tab plays the game: this one waits while another does, until the player takes it.
await claimGame();
await loadHistory(program);
await nextTask();
program._pebrix_start(window.devicePixelRatio || 1, hooks ? hooks.startClock() : 0);
watchRatio();
await nextTask();
// The first frame as soon as it can be drawn (unless an animation frame came first).
program._pebrix_paint();
// What the first frame does not need, after it. The focus stays on the stand-in until the
// board's cells exist: given to the bare canvas, it would put a screen reader in its
// browse mode.
await nextTask();
installAccess();
focusBoard();
startAddressedGame();
prepareCoach();
// The service worker keeps the site for playing offline and makes the page installable.
keepForOffline();
hooks?.started();

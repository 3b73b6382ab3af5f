// One game at a time: the tab that plays holds the Web Lock GAME while it is open, and
// every move is kept as it is made. A second tab of the site says that the game is open
// elsewhere and offers to play it here; taking it over starts the game as the first tab
// kept it, and the first tab stops and says where the game went (its own offer to play
// there again reloads it, so that it plays on from the game as kept). No tab plays a copy
// of the game that another tab would overwrite. Without Web Locks every tab plays.

import { killAllTimers } from './frame.js';
import { pageText } from './language.js';

const GAME = 'pebrix-game';
const box = document.getElementById('elsewhere');
const said = box.querySelector('p');
const playHere = box.querySelector('button');

// Keys in the box are the box's; Esc does not close it.
box.addEventListener('keydown', (event) => event.stopPropagation());
box.addEventListener('cancel', (event) => event.preventDefault());

// Asks for the lock with `options`; resolves to whether this tab holds it. The tab then
// holds it until it closes, or until another takes it (`lost` is called).
function hold(options, lost) {
  return new Promise((resolve) => {
    navigator.locks.request(GAME, options, (lock) => {
      resolve(lock !== null);
      return lock ? new Promise(() => {}) : undefined;
    }).catch(() => lost());
  });
}

function offer(text) {
  said.textContent = pageText(text);
  playHere.textContent = pageText('Play here');
  if (!box.open) {
    box.showModal();
  }
  playHere.focus();
  return new Promise((resolve) => {
    playHere.onclick = resolve;
  });
}

// Another tab took the game: this one stops until the player takes it back.
async function lost() {
  killAllTimers();
  await offer('Pebrix is now played in another tab.');
  await hold({ steal: true }, () => {});
  location.reload();
}

// Resolves when this tab may start the game: at once when no other tab plays it, or
// when the player takes it over here.
export async function claimGame() {
  if (!navigator.locks || await hold({ ifAvailable: true }, lost)) {
    return;
  }
  await offer('Pebrix is open in another tab.');
  box.close();
  await hold({ steal: true }, lost);
}

// Numbered games on the page: a game number in the address, and the lines to pass on: a
// finished numbered game's result and a numbered game's replay link.

import { showGameInAddress } from './history.js';
import { pageText } from './language.js';
import { program, programJson } from './program.js';

// The game the address asks for, read before the address follows the game on the board,
// and the moves of a replay link.
const addressed = new URLSearchParams(location.search).get('game');
const replayed = new URLSearchParams(location.search).get('moves');

// `?game=N` in the address starts game N once the program runs; the program checks
// the number and says why when it starts an ordinary game instead. With `&moves=…`
// the link is a numbered game's replay: shown over the game in progress, which goes on
// when it ends (Esc); a link whose moves cannot be replayed starts the game itself.
export function startAddressedGame() {
  const number = addressed;
  if (number !== null && replayed !== null && /^[0-9]{1,9}$/.test(number) &&
    program.ccall('pebrix_replay_link', 'number', ['number', 'string'], [Number(number), replayed])) {
    return;
  }
  if (number !== null) {
    program.ccall('pebrix_start_game', null, ['string'], [number], { async: true });
  }
}

// The window's caption changes with every game: the address follows the game.
export function gameShown() {
  showGameInAddress(program._pebrix_game_number());
}

// The text of the share line's field, selected, onto the clipboard.
function copyShown(field) {
  field.select();
  if (navigator.clipboard) {
    navigator.clipboard.writeText(field.value).catch(() => document.execCommand('copy'));
  } else {
    document.execCommand('copy');
  }
}

// A line ready to copy and pass on, below the frame: by default a finished numbered game's
// result. `name` tells a screen reader what the line is.
export function offerShare(line, name = 'Your result to pass on') {
  const share = document.getElementById('share');
  const field = share.querySelector('input');
  const copy = share.querySelector('button');
  field.value = line;
  field.setAttribute('aria-label', pageText(name));
  share.hidden = false;
  // Below the window, which fills the viewport on a phone: brought into view.
  share.scrollIntoView({ block: 'nearest' });
  copy.onclick = () => copyShown(field);
  return field;
}

// The link of the numbered game replayed: `?game=N&moves=…` on the page's own address
// (the moves are URL-safe as they are); null when the replay shown is of no numbered game.
export function replayLink() {
  const shared = programJson('replay_shared');
  return shared && `${location.origin}${location.pathname}?game=${shared.game}&moves=${shared.moves}`;
}

// Passes the replay's link on: by the system's share sheet where the browser has one,
// else in the share line below the frame, copied to the clipboard at once.
export function shareReplayLink() {
  const link = replayLink();
  if (!link) {
    return;
  }
  const offer = () => copyShown(offerShare(link, "The replay's link to pass on"));
  if (navigator.share) {
    // Closing the sheet is the player's choice; a sheet that cannot open leaves the line.
    navigator.share({ url: link }).catch((error) => error.name !== 'AbortError' && offer());
  } else {
    offer();
  }
}

// The replay's buttons under the frame, for a touch screen or a mouse: one for each key
// a replay takes (first, previous, play, next, last, end), shown while a replay is, and
// for a numbered game's replay one that passes its link on.

import { pressBoardKey } from './keys.js';
import { shareReplayLink } from './numbered.js';
import { program, programJson } from './program.js';

const bar = document.getElementById('replay');
const link = document.getElementById('replay-link');

for (const button of bar.querySelectorAll('button[data-key]')) {
  button.addEventListener('click', () => pressBoardKey(button.dataset.key));
}
link.addEventListener('click', shareReplayLink);

// The caption changed: a replay may have begun or ended.
export function showReplayButtons() {
  bar.hidden = !program._pebrix_replaying();
  link.hidden = bar.hidden || programJson('replay_shared') === null;
}

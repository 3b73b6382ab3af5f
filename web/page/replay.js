// The replay's buttons under the frame, for a touch screen or a mouse: one for each key
// a replay takes (first, previous, play, next, last, end), shown while a replay is.

import { pressBoardKey } from './keys.js';
import { program } from './program.js';

const bar = document.getElementById('replay');

for (const button of bar.querySelectorAll('button')) {
  button.addEventListener('click', () => pressBoardKey(button.dataset.key));
}

// The caption changed: a replay may have begun or ended.
export function showReplayButtons() {
  bar.hidden = !program._pebrix_replaying();
}

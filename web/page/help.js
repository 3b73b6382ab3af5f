// The help page over the game, and web addresses in new tabs.

import { focusBoard } from './frame.js';
import { openedOverGame } from './history.js';
import { pageText } from './language.js';
import { helpForTouch, touchScreen } from './touch.js';

const help = document.getElementById('help');
const helpClose = help.querySelector('.close');
// The frame that shows the page, made when help is first asked for: a frame costs the
// start of a document, which the first frame of the game should not wait for.
let helpFrame = null;
// Takes the help's entry in the session history back when it closes (not by going back).
let leaveHistory = null;

export function helpOpen() {
  return !help.hidden;
}

export function showHelp(bytes) {
  let html = new TextDecoder().decode(bytes);
  if (html.trim() === '') {
    return false;
  }
  if (touchScreen()) {
    html = helpForTouch(html);
  }
  if (!helpFrame) {
    helpFrame = document.createElement('iframe');
    helpFrame.title = pageText('Help');
    helpFrame.sandbox = 'allow-same-origin';
    help.querySelector('.help-box').append(helpFrame);
  }
  helpFrame.srcdoc = html;
  if (help.hidden) {
    leaveHistory = openedOverGame(closeHelp);
  }
  help.hidden = false;
  helpClose.focus();
  return true;
}

function closeHelp() {
  leaveHistory?.();
  leaveHistory = null;
  help.hidden = true;
  focusBoard();
}
helpClose.addEventListener('click', closeHelp);
help.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') {
    event.preventDefault();
    closeHelp();
  }
});

export function openUrl(url) {
  window.open(url, '_blank', 'noopener,noreferrer');
}

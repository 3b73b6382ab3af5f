// The help page over the game, and web addresses in new tabs.

import { focusBoard } from './frame.js';

const help = document.getElementById('help');
const helpFrame = help.querySelector('iframe');
const helpClose = help.querySelector('.close');

export function helpOpen() {
  return !help.hidden;
}

export function showHelp(bytes) {
  const html = new TextDecoder().decode(bytes);
  if (html.trim() === '') {
    return false;
  }
  helpFrame.srcdoc = html;
  help.hidden = false;
  helpClose.focus();
  return true;
}

function closeHelp() {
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

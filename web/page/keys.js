// The keyboard outside dialogs and help: the menu bar while it has the keys, then the
// accelerators of the program's table, then keyboard play on the board.

import { dialogOpen } from './dialog.js';
import { helpOpen } from './help.js';
import { activateBar, closeMenus, menuActive, menuKey, openMenu, topWithMnemonic } from './menu.js';
import { program } from './program.js';

// Keys that only change the others (KeyboardEvent.key).
const MODIFIERS = new Set(['Control', 'Shift', 'Alt', 'AltGraph', 'Meta', 'OS', 'Super', 'Hyper', 'CapsLock',
  'NumLock']);

let accelerators = [];
let keyNames = [];

// The program's accelerators ({ key, ctrl, id }) and the names of its board keys.
export function setKeys(acceleratorTable, boardKeyNames) {
  accelerators = acceleratorTable;
  keyNames = boardKeyNames;
}

function keyName(event) {
  return event.key.length === 1 ? event.key.toLowerCase() : event.key;
}

function acceleratorFor(event) {
  const key = keyName(event);
  return accelerators.find((a) => a.key === key && a.ctrl === (event.ctrlKey || event.metaKey) && !event.altKey);
}

// The menu bar's own keys: F10 and Alt give it the keyboard, Alt with a letter opens
// that menu. True when the key was the bar's.
function barKey(event) {
  if (menuActive() && menuKey(event)) {
    return true;
  }
  if (event.key === 'F10' || (event.key === 'Alt' && !event.repeat)) {
    if (menuActive()) {
      closeMenus();
    } else {
      activateBar();
    }
    return true;
  }
  if (event.altKey && event.key.length === 1) {
    const match = topWithMnemonic(event.key);
    if (match) {
      openMenu(match, true);
      return true;
    }
  }
  return false;
}

document.addEventListener('keydown', (event) => {
  if (!program || dialogOpen() || helpOpen()) {
    return;
  }
  // While the computer plays any key only stops it. A modifier alone is not one: Ctrl+N
  // stops it at the N, which would otherwise be taken for New.
  if (!MODIFIERS.has(event.key) && program._pebrix_interrupt_watching()) {
    event.preventDefault();
    return;
  }
  if (barKey(event)) {
    event.preventDefault();
    return;
  }
  const accelerator = acceleratorFor(event);
  if (accelerator) {
    event.preventDefault();
    program._pebrix_command(accelerator.id);
    return;
  }
  // Keyboard play: the arrows, Space, Enter, Esc, Ctrl+Z and Backspace on the board.
  if (event.altKey || event.metaKey) {
    return;
  }
  const index = keyNames.indexOf(keyName(event));
  if (index >= 0 && program._pebrix_key(index, event.ctrlKey ? 1 : 0, event.repeat ? 1 : 0)) {
    event.preventDefault();
  }
});

// Sends the board key `name` (as the program's key names have it) as if it was pressed:
// for buttons that stand for keys.
export function pressBoardKey(name) {
  const index = keyNames.indexOf(name);
  if (index >= 0) {
    program._pebrix_key(index, 0, 0);
  }
}

// The game for assistive technology: the board as an ARIA grid of 64 cells laid over
// the drawn board, the cursor as the focus (a roving tabindex), the panel's Points and
// Best as named values, New game and Undo as buttons and the home page as a link laid
// over the drawn ones, and a polite status line that carries each turn's announcement.
// Every text comes from the program (already translated); nothing here composes one.
//
// The overlay lets the mouse through (pointer-events: none), so a click or tap on the
// canvas does what it always did and nothing drawn changes; it is there so that a
// screen reader's focus box and a finger exploring the screen find each cell and button
// where it is drawn, and so that the keyboard focus on a button shows on the drawn one.

import { canvas, onLayoutChange, setFocusTarget } from './frame.js';
import { program, programJson } from './program.js';

// The panel's items in the program's order (CPanelItem); the buttons are pressed by it.
const POINTS = 0;
const BEST = 1;
const NEW_GAME = 2;
const UNDO = 3;
const HOME_PAGE = 4;

const stage = document.getElementById('stage');
let grid = null;
let cells = [];  // [y][x]
let cursor = { x: 0, y: 0 };  // the cell that has the tab stop
let cursorShown = false;  // the program shows the keyboard cursor there
let values = [];  // the <dd> of Points and Best
let panelButtons = {};  // by CPanelItem
let status = null;
let fresh = null;  // the last announcement, until the turn that made it has ended

// A rectangle of the frame ([left, top, width, height] in frame pixels) as the CSS
// position of an element laid over the canvas, which shows the whole client area.
function placeOver(element, [left, top, width, height], [frameWidth, frameHeight]) {
  element.style.left = `${(100 * left) / frameWidth}%`;
  element.style.top = `${(100 * top) / frameHeight}%`;
  element.style.width = `${(100 * width) / frameWidth}%`;
  element.style.height = `${(100 * height) / frameHeight}%`;
}

function boardHasFocus() {
  const focused = document.activeElement;
  return !focused || focused === document.body || focused === canvas || stage.contains(focused);
}

function cellAt(x, y) {
  return cells[y]?.[x] ?? null;
}

// The cell under the keyboard cursor, or where the next key shows it, takes the tab stop
// (and the focus, where the board has it).
function moveTabStop(x, y, follow) {
  const target = cellAt(x, y);
  if (!target) {
    return;
  }
  cellAt(cursor.x, cursor.y).tabIndex = -1;
  cursor = { x, y };
  target.tabIndex = 0;
  if (follow && boardHasFocus()) {
    target.focus({ preventScroll: true });
  }
}

// An activation that is not a key the board hears (a screen reader's click on a cell):
// a click at the cell's middle on the canvas.
function clickCell(element) {
  const box = canvas.getBoundingClientRect();
  const at = element.getBoundingClientRect();
  const x = Math.floor(((at.left + at.width / 2 - box.left) * canvas.width) / box.width);
  const y = Math.floor(((at.top + at.height / 2 - box.top) * canvas.height) / box.height);
  program._pebrix_click(x, y);
}

function buildGrid(game) {
  grid = document.createElement('div');
  grid.className = 'access-board';
  grid.setAttribute('role', 'grid');
  grid.setAttribute('aria-label', game.name);
  placeOver(grid, game.board, game.frame);
  const size = Math.round(Math.sqrt(game.cells.length));
  cells = [];
  for (let y = 0; y < size; ++y) {
    const row = document.createElement('div');
    row.setAttribute('role', 'row');
    row.className = 'access-row';
    const line = [];
    for (let x = 0; x < size; ++x) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'gridcell');
      cell.className = 'access-cell';
      cell.tabIndex = -1;
      cell.setAttribute('aria-label', game.cells[y * size + x]);
      cell.setAttribute('aria-selected', String(game.selected[0] === x && game.selected[1] === y));
      cell.addEventListener('click', (event) => {
        event.preventDefault();
        clickCell(cell);
      });
      row.append(cell);
      line.push(cell);
    }
    grid.append(row);
    cells.push(line);
  }
  // The page's caret follows the focus onto the cell: a screen reader that asks where
  // the reader is in the page (Orca does, once the page has loaded, to choose between
  // reading it all and passing the keys to the grid) finds the board.
  grid.addEventListener('focusin', (event) => {
    document.getSelection()?.collapse(event.target, 0);
  });
  const [x, y] = game.focus;
  cursor = cellAt(x, y) ? { x, y } : { x: 0, y: 0 };
  cellAt(cursor.x, cursor.y).tabIndex = 0;
  return grid;
}

// A button of the panel: Space and Enter are its own, not the board's.
function panelControl(element, item, entry, game) {
  element.className = 'access-button';
  element.setAttribute('aria-label', entry.name);
  placeOver(element, entry.rect, game.frame);
  element.addEventListener('keydown', (event) => {
    if (event.key === ' ' || event.key === 'Enter') {
      event.stopPropagation();
    }
  });
  element.addEventListener('click', (event) => {
    event.preventDefault();
    program._pebrix_panel_button(item);
  });
  return element;
}

function buildPanel(game) {
  const panel = document.createElement('div');
  panel.className = 'access-panel';
  // Points and Best: a name and its value each.
  const list = document.createElement('dl');
  list.className = 'visually-hidden';
  values = [POINTS, BEST].map((item) => {
    const term = document.createElement('dt');
    term.textContent = game.panel[item].name;
    const value = document.createElement('dd');
    value.textContent = String(game.panel[item].value);
    list.append(term, value);
    return value;
  });
  const newGame = panelControl(document.createElement('button'), NEW_GAME, game.panel[NEW_GAME], game);
  newGame.type = 'button';
  const undo = panelControl(document.createElement('button'), UNDO, game.panel[UNDO], game);
  undo.type = 'button';
  const home = panelControl(document.createElement('a'), HOME_PAGE, game.panel[HOME_PAGE], game);
  home.href = game.home;
  panelButtons = { [NEW_GAME]: newGame, [UNDO]: undo, [HOME_PAGE]: home };
  panel.append(list, newGame, undo, home);
  return panel;
}

// The places of the board and of the panel's buttons follow the frame's layout.
let placed = [];  // [element, where in the description]

function placeAll() {
  const game = programJson('accessible');
  if (!game) {
    return;
  }
  for (const [element, where] of placed) {
    placeOver(element, where(game), game.frame);
  }
}

// Builds the mirror of the game once the program has started. The canvas is then only
// the picture: the grid has the board's focus.
export function installAccess() {
  // Until now the window was hidden from assistive technology and the page's focus was
  // on a stand-in that says the game is starting (index.html). A screen reader decides
  // when the page has loaded whether to read it out from the top (and keep the arrows
  // for itself) or to pass the keys to the control that has the focus: Orca reads it
  // out when the focus is on no control, and once it reads it does not hand the arrows
  // to the board that takes the focus meanwhile. With the stand-in focused before the
  // page has loaded, it passes the keys from the start, whenever the board is there.
  document.getElementById('window').removeAttribute('aria-hidden');
  const starting = document.getElementById('starting');
  const game = programJson('accessible');
  if (!game) {
    starting?.remove();
    return;
  }
  status = document.createElement('div');
  status.className = 'visually-hidden';
  status.setAttribute('role', 'status');
  status.setAttribute('aria-live', 'polite');
  stage.append(buildGrid(game), buildPanel(game), status);
  placed = [[grid, (g) => g.board], ...[NEW_GAME, UNDO, HOME_PAGE].map((item) =>
    [panelButtons[item], (g) => g.panel[item].rect])];
  onLayoutChange(placeAll);
  canvas.tabIndex = -1;
  canvas.setAttribute('aria-hidden', 'true');
  setFocusTarget(() => cellAt(cursor.x, cursor.y));
  if (starting) {
    if (document.activeElement === starting) {
      cellAt(cursor.x, cursor.y).focus({ preventScroll: true });
    }
    retire(starting);
  }
}

// The stand-in goes once the player first uses the keyboard or the pointer. Not at once:
// Chromium would tell a screen reader of its removal before the board's focus (in one
// batch, the changes of the tree first), and Orca, whose place it was, would move its
// place to the cell without naming it.
function retire(starting) {
  const events = ['keydown', 'pointerdown'];
  const drop = () => {
    starting.remove();
    events.forEach((type) => window.removeEventListener(type, drop, true));
  };
  events.forEach((type) => window.addEventListener(type, drop, true));
}

// What the program tells (web/WebHost.cpp): a cell's new name and whether it holds the
// selected ball, the cursor's cell, the panel's values, a turn's announcement.
export function cellChanged(x, y, name, selected) {
  const cell = cellAt(x, y);
  if (cell) {
    cell.setAttribute('aria-label', name);
    cell.setAttribute('aria-selected', String(selected));
  }
}

export function cursorMoved(x, y, shown) {
  const named = cellAt(x, y);
  // A key that shows the cursor on the cell that has the focus moves nothing that a
  // screen reader would hear: that cell is told.
  const told = shown && !cursorShown && named && named === document.activeElement;
  cursorShown = shown;
  moveTabStop(x, y, true);
  if (told) {
    announce(named.getAttribute('aria-label'));
  }
}

export function panelChanged(points, best) {
  if (values.length === 2) {
    values[0].textContent = String(points);
    values[1].textContent = String(best);
  }
}

// Each announcement is a new line in the status region, so that the same words twice
// ("No path." after "No path.") are spoken twice; the region keeps only the last.
export function announce(text) {
  if (!status) {
    return;
  }
  const line = document.createElement('p');
  line.textContent = text;
  status.replaceChildren(line);
  fresh = text;
  setTimeout(() => {
    fresh = null;
  }, 0);
}

// The announcement of the turn that is still being played, if any. A dialog that the
// turn opens (the end of a game) tells it itself: while a modal dialog is open a screen
// reader hears nothing from the page behind it.
export function freshAnnouncement() {
  return fresh;
}

// Modal dialogs: the program's message boxes and its template dialogs, laid out in
// dialog units. The program waits in CHost::DoModal until the promise of `modal`
// settles; buttons and Esc reach the dialog's own handlers meanwhile.

import { freshAnnouncement } from './access.js';
import { focusBoard } from './frame.js';
import { openedOverGame } from './history.js';
import { pageText } from './language.js';
import { closeMenus } from './menu.js';
import { program, programJson } from './program.js';

const IDOK = 1;
const IDCANCEL = 2;
// Dialog units to pixels, as for the 8-point dialog font: 4 units across an average
// character 6 pixels wide, 8 units down a line 13 pixels high.
const DLU_X = 6 / 4;
const DLU_Y = 13 / 8;

let openDialogs = 0;
let iconUrl = null;

// Whether a dialog is open: the board and the menus then wait.
export function dialogOpen() {
  return openDialogs > 0;
}

// The picture of the dialogs' icon controls (its address).
export function setDialogIcon(url) {
  iconUrl = url;
}

function focusableIn(root) {
  return [...root.querySelectorAll('button, input, .control.list')].filter((e) => !e.disabled && e.tabIndex >= 0);
}

// A text longer than its control's place in the template (a translation, say) widens
// the control about its centre and grows it downwards, pushing what lies below; then
// nothing may stand closer to an edge than the template's margin of 7 units, and the
// dialog grows to hold it all.
function fitTexts(body, description) {
  if (body.classList.contains('reflow')) {
    return;  // laid out by the page's flow (reflowToFit)
  }
  const MARGIN = 7;
  const controls = [...body.querySelectorAll('.control')];
  const place = (e) => ({ left: e.offsetLeft, top: e.offsetTop, width: e.offsetWidth, height: e.offsetHeight });
  growForTouch(controls);
  const texts = controls.filter((e) => e.matches('.static, button'))
    .sort((a, b) => a.offsetTop - b.offsetTop);
  for (const element of texts) {
    const box = place(element);
    const needWidth = element.scrollWidth + (element.tagName === 'BUTTON' ? 8 : 0);
    if (needWidth > box.width) {
      const grow = needWidth - box.width;
      element.style.left = `${box.left - Math.floor(grow / 2)}px`;
      element.style.width = `${needWidth}px`;
    }
    if (element.scrollHeight > box.height) {
      const grow = element.scrollHeight - box.height;
      for (const other of controls) {
        if (other !== element && other.offsetTop >= box.top + box.height) {
          other.style.top = `${other.offsetTop + grow}px`;
        }
      }
      element.style.height = `${element.scrollHeight}px`;
    }
  }
  const boxes = controls.map(place);
  const left = Math.min(...boxes.map((b) => b.left));
  const top = Math.min(...boxes.map((b) => b.top));
  const shiftX = Math.max(0, Math.round(MARGIN * DLU_X) - left);
  const shiftY = Math.max(0, Math.round(MARGIN * DLU_Y) - top);
  for (const element of controls) {
    element.style.left = `${element.offsetLeft + shiftX}px`;
    element.style.top = `${element.offsetTop + shiftY}px`;
  }
  const right = Math.max(...controls.map((e) => e.offsetLeft + e.offsetWidth));
  const bottom = Math.max(...controls.map((e) => e.offsetTop + e.offsetHeight));
  body.style.width = `${Math.max(Math.round(description.cx * DLU_X), right + Math.round(MARGIN * DLU_X))}px`;
  body.style.height = `${Math.max(Math.round(description.cy * DLU_Y), bottom + Math.round(MARGIN * DLU_Y))}px`;
}

// A dialog wider than the viewport leaves its template: its controls stand one under
// the other in reading order (side by side where they fit), as wide as the viewport
// lets the dialog be, their texts wrapping, so that nothing in it scrolls sideways.
function reflowToFit(dialog, body) {
  // (The dialog is never wider than the viewport: pebrix.css.)
  if (body.offsetWidth <= dialog.clientWidth) {
    return;
  }
  const controls = [...body.querySelectorAll('.control')]
    .sort((a, b) => a.offsetTop - b.offsetTop || a.offsetLeft - b.offsetLeft);
  body.classList.add('reflow');
  body.style.width = '';
  body.style.height = '';
  for (const element of controls) {
    for (const side of ['left', 'top', 'width', 'height']) {
      element.style[side] = '';
    }
    body.append(element);
  }
}

// A finger needs buttons and fields of 44 CSS pixels: on a touch screen each row of
// them grows downwards to that height, pushing what lies below it once.
const TOUCH_TARGET = 44;

function growForTouch(controls) {
  if (!matchMedia('(pointer: coarse)').matches) {
    return;
  }
  const rows = new Map();  // the bottom of a row of buttons -> how much it grows
  for (const button of controls.filter((e) => e.tagName === 'BUTTON' || e.tagName === 'INPUT')) {
    const grow = TOUCH_TARGET - button.offsetHeight;
    if (grow > 0) {
      const bottom = button.offsetTop + button.offsetHeight;
      rows.set(bottom, Math.max(rows.get(bottom) || 0, grow));
    }
  }
  const before = controls.map((e) => ({ top: e.offsetTop, height: e.offsetHeight }));
  controls.forEach((element, k) => {
    let shift = 0;
    for (const [bottom, grow] of rows) {
      if (before[k].top >= bottom) {
        shift += grow;
      }
    }
    element.style.top = `${before[k].top + shift}px`;
    if (element.tagName === 'BUTTON' || element.tagName === 'INPUT') {
      element.style.height = `${Math.max(before[k].height, TOUCH_TARGET)}px`;
    }
  });
}

// Chooses row `index` of a list's table: the program is told, the row highlighted and,
// with `focus`, given the focus (a screen reader reads it).
function chooseRow(control, rows, index, focus) {
  program._pebrix_dialog_choose_row(control.id, index);
  for (const other of rows.rows) {
    other.classList.toggle('chosen', other.sectionRowIndex === index);
  }
  if (focus) {
    rows.rows[index].focus();
  }
}

// The keys of a list with the focus: the arrows, Home and End choose a row, as in a
// desktop's list; the focus entering the list goes to its chosen row.
function listKeys(element, control) {
  element.addEventListener('focus', () => {
    const rows = element.querySelector('tbody');
    if (rows?.rows.length > 0) {
      const chosen = [...rows.rows].findIndex((row) => row.classList.contains('chosen'));
      rows.rows[Math.max(chosen, 0)].focus();
    }
  });
  element.addEventListener('keydown', (event) => {
    const rows = element.querySelector('tbody');
    const count = rows?.rows.length || 0;
    if (count === 0) {
      return;
    }
    const at = [...rows.rows].findIndex((row) => row === document.activeElement);
    const to = { ArrowUp: at - 1, ArrowDown: at + 1, Home: 0, End: count - 1 }[event.key];
    if (to !== undefined) {
      event.preventDefault();
      chooseRow(control, rows, Math.min(Math.max(to, 0), count - 1), true);
    }
  });
}

// A list control: a table under its column headings, the marked row in bold, the chosen
// one highlighted; a click, a tap or the arrow keys choose a row.
function fillList(element, control) {
  const table = document.createElement('table');
  const head = table.createTHead().insertRow();
  for (const heading of control.text.split('\t')) {
    const cell = document.createElement('th');
    cell.textContent = heading;
    head.append(cell);
  }
  const rows = table.createTBody();
  control.rows.forEach((cells, index) => {
    const row = rows.insertRow();
    row.classList.toggle('marked', index === control.marked);
    row.classList.toggle('chosen', index === control.chosen);
    row.tabIndex = -1;
    row.addEventListener('click', () => chooseRow(control, rows, index, false));
    for (const text of cells) {
      const cell = row.insertCell();
      cell.textContent = text;
      if (/^-?\d+$/.test(text)) {
        cell.className = 'number';
      }
    }
  });
  element.replaceChildren(table);
}

function placeControl(element, control) {
  element.style.left = Math.round(control.x * DLU_X) + 'px';
  element.style.top = Math.round(control.y * DLU_Y) + 'px';
  element.style.width = Math.round(control.cx * DLU_X) + 'px';
  element.style.height = Math.round(control.cy * DLU_Y) + 'px';
}

// The element of one control of a template; `press(id)` is its button's action.
function controlElement(control, press) {
  let element;
  if (control.kind === 'icon') {
    element = document.createElement('img');
    element.alt = '';
    if (iconUrl) {
      element.src = iconUrl;
    }
  } else if (control.kind === 'static') {
    element = document.createElement('div');
    element.textContent = control.text;
  } else if (control.kind === 'list') {
    element = document.createElement('div');
    element.tabIndex = control.tabStop ? 0 : -1;
    fillList(element, control);
    listKeys(element, control);
  } else if (control.kind === 'chart') {
    element = document.createElement('div');
    drawChart(element, control);
  } else if (control.kind === 'edit') {
    element = document.createElement('input');
    element.type = 'text';
    element.value = control.text;
    element.spellcheck = false;
    element.autocomplete = 'off';
    if (control.numeric) {
      element.inputMode = 'numeric';  // a touch screen's number keys
      element.pattern = '[0-9]*';
    }
  } else {
    element = document.createElement('button');
    element.type = 'button';
    element.textContent = control.text;
    element.addEventListener('click', () => press(control.id));
    if (control.kind === 'default') {
      element.classList.add('default');
    }
  }
  element.classList.add('control', control.kind);
  if (control.id > 0) {
    element.dataset.id = String(control.id);
  }
  if (control.center) {
    element.classList.add('center');
  }
  placeControl(element, control);
  if (element.tagName === 'BUTTON' || element.tagName === 'INPUT') {
    element.tabIndex = control.tabStop ? 0 : -1;
  }
  return element;
}

// Fills the body of a dialog: a message with its OK button, or the controls of a
// template. Returns its edits ({ id, input }), default button and first tab stop.
function fillBody(body, description, press) {
  if (description.id === 0) {
    body.classList.add('message');
    const text = document.createElement('p');
    text.textContent = description.message;
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = pageText('OK');
    ok.addEventListener('click', () => press(IDOK));
    body.append(text, ok);
    return { edits: [], defaultButton: ok, firstTabStop: ok };
  }
  // chosenStart: the control the dialog chose to start on.
  const parts = { edits: [], defaultButton: null, firstTabStop: null, chosenStart: null };
  body.style.width = Math.round(description.cx * DLU_X) + 'px';
  body.style.height = Math.round(description.cy * DLU_Y) + 'px';
  // An edit field is named by the text before it in the template, as on the desktop.
  let label = null;
  for (const [index, control] of description.controls.entries()) {
    const element = controlElement(control, press);
    if (control.kind === 'static' && control.text) {
      label = element;
      label.id = `dialog-${description.id}-text-${index}`;
    } else if (control.kind === 'edit') {
      parts.edits.push({ id: control.id, input: element });
      if (label) {
        element.setAttribute('aria-labelledby', label.id);
      }
    } else if (control.kind === 'default') {
      parts.defaultButton = element;
    }
    if (control.id > 0 && control.id === description.focus) {
      parts.chosenStart = element;
    }
    if (control.tabStop && !parts.firstTabStop && (element.tagName === 'BUTTON' || element.tagName === 'INPUT')) {
      parts.firstTabStop = element;
    }
    body.append(element);
  }
  return parts;
}

const SVG = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) {
    element.setAttribute(key, String(value));
  }
  return element;
}

// The statistics' charts as SVG, from the geometry the program laid out: the histogram
// of scores (the bar of the last game marked) over the line of the last scores. The
// picture is named by the control's text and described by the figures, which a screen
// reader reads instead.
function drawChart(element, control) {
  const chart = control.chart;
  if (!chart) {
    element.replaceChildren();
    return;
  }
  const svg = svgElement('svg', {
    viewBox: `0 0 ${chart.width} ${chart.height}`, role: 'img', preserveAspectRatio: 'xMidYMid meet',
  });
  // Its shape kept where a narrow dialog reflows its controls.
  element.style.aspectRatio = `${chart.width} / ${chart.height}`;
  const title = svgElement('title', {});
  title.textContent = control.text;
  const desc = svgElement('desc', {});
  desc.textContent = chart.description.join('\n');
  svg.append(title, desc);
  chart.bars.forEach(([x, y, width, height], i) => {
    const last = i === chart.last;
    svg.append(svgElement('rect', { x, y, width, height, class: last ? 'bar last' : 'bar' }));
    const label = svgElement('text', {
      x: x + width / 2, y: chart.axis + chart.labelHeight * 0.7, class: last ? 'label last' : 'label',
    });
    label.textContent = chart.labels[i];
    svg.append(label);
  });
  const [left, top, width, height] = chart.line.box;
  svg.append(svgElement('line', { x1: left, y1: chart.axis, x2: left + width, y2: chart.axis, class: 'axis' }));
  svg.append(svgElement('rect', { x: left, y: top, width, height, class: 'frame' }));
  const points = chart.line.points;
  if (points.length > 0) {
    svg.append(svgElement('polyline', { points: points.map((p) => p.join(',')).join(' '), class: 'scores' }));
    const [endX, endY] = points[points.length - 1];
    svg.append(svgElement('circle', { cx: endX, cy: endY, r: 4, class: 'end' }));
  }
  element.replaceChildren(svg);
}

// Shows the texts and rows a command left in the dialog, fitted anew: a new text may
// need more room.
function refresh(body, now, description) {
  if (!now) {
    return;
  }
  for (const control of now.controls) {
    const element = control.id > 0 ? body.querySelector(`[data-id="${control.id}"]`) : null;
    if (!element) {
      continue;
    }
    if (control.kind === 'list') {
      fillList(element, control);
    } else if (control.kind === 'chart') {
      drawChart(element, control);
    } else if (control.kind === 'static' || control.kind === 'default' || control.kind === 'button') {
      element.textContent = control.text;
    }
  }
  fitTexts(body, description);
}

// The frame of a dialog: its caption with the close button, and the body.
function dialogFrame(description) {
  const dialog = document.createElement('dialog');
  dialog.className = 'win-dialog';
  dialog.dataset.id = String(description.id);
  const caption = document.createElement('div');
  caption.className = 'caption';
  const title = document.createElement('span');
  title.id = 'dialog-title-' + description.id;
  title.textContent = description.caption;
  dialog.setAttribute('aria-labelledby', title.id);
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'close';
  close.tabIndex = -1;
  close.setAttribute('aria-label', pageText('Close'));
  close.textContent = '\u2715';
  caption.append(title, close);
  const body = document.createElement('div');
  body.className = 'body';
  dialog.append(caption, body);
  return { dialog, close, body };
}

// Enter presses the focused button or the default one, Esc cancels (never the
// browser's own closing), and Tab goes round the dialog's controls without leaving it.
function handleKeys(dialog, close, body, defaultButton, press) {
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    press(IDCANCEL);
  });
  dialog.addEventListener('keydown', (event) => {
    event.stopPropagation();
    if (event.key === 'Enter') {
      event.preventDefault();
      const focused = document.activeElement;
      if (focused && focused.tagName === 'BUTTON' && dialog.contains(focused) && focused !== close) {
        focused.click();
      } else if (defaultButton) {
        defaultButton.click();
      } else {
        press(IDOK);
      }
    } else if (event.key === 'Escape') {
      event.preventDefault();
      press(IDCANCEL);
    } else if (event.key === 'Tab') {
      event.preventDefault();
      const order = focusableIn(body);
      if (order.length === 0) {
        return;
      }
      const at = order.findIndex((e) => e.contains(document.activeElement));
      const step = event.shiftKey ? -1 : 1;
      order[(at + step + order.length) % order.length].focus();
    }
  });
}

// What a screen reader should hear with the control a dialog starts on, as its
// description: the turn that opened the dialog (the end of a game) and the dialog's texts
// that name no field (the points in the name box).
function describeStart(body, start, description) {
  const parts = [];
  const told = freshAnnouncement();
  if (told) {
    const line = document.createElement('p');
    line.className = 'visually-hidden';
    line.id = `dialog-${description.id}-told`;
    line.textContent = told;
    body.append(line);
    parts.push(line.id);
  }
  const label = start.getAttribute('aria-labelledby');
  for (const text of body.querySelectorAll('.control.static[id]')) {
    if (text.id !== label && text.textContent.trim() && text !== start) {
      parts.push(text.id);
    }
  }
  if (parts.length > 0) {
    start.setAttribute('aria-describedby', parts.join(' '));
  }
}

export function modal(description) {
  openDialogs += 1;
  closeMenus();
  return new Promise((resolve) => {
    const { dialog, close, body } = dialogFrame(description);
    let finished = false;
    let parts = null;
    let leaveHistory = null;

    const finish = (result) => {
      if (finished) {
        return;
      }
      finished = true;
      leaveHistory?.();
      dialog.close();
      dialog.remove();
      openDialogs -= 1;
      focusBoard();
      resolve(result);
    };

    // A button of a dialog of the program; a message box just closes.
    const press = (id) => {
      if (description.id === 0) {
        finish(id);
        return;
      }
      if (id === IDOK) {
        for (const edit of parts.edits) {
          program.ccall('pebrix_dialog_set_text', null, ['number', 'string'], [edit.id, edit.input.value]);
        }
      }
      if (program._pebrix_dialog_button(id)) {
        finish(id);
      } else if (id !== IDCANCEL) {
        refresh(body, programJson('dialog_describe'), description);
      }
    };

    parts = fillBody(body, description, press);
    close.addEventListener('click', () => press(IDCANCEL));
    handleKeys(dialog, close, body, parts.defaultButton, press);
    document.body.append(dialog);
    dialog.showModal();
    // The back button cancels the dialog.
    leaveHistory = openedOverGame(() => press(IDCANCEL));
    if (description.id !== 0) {
      fitTexts(body, description);
      reflowToFit(dialog, body);
    }
    // An edit field to start on has its text selected: typing replaces it.
    const start = parts.chosenStart || parts.firstTabStop || parts.defaultButton || close;
    describeStart(body, start, description);
    start.focus();
    if (start.tagName === 'INPUT') {
      start.select();
    }
  });
}

// A question while a dialog is open: the browser's own modal box, which the program
// can wait for at once.
export function confirmQuestion(text) {
  return window.confirm(text);
}

export function alertMessage(text) {
  window.alert(text);
}

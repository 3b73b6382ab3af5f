// The menu bar, built from the program's menu table. The marks come from the
// program's update handlers each time a menu opens; the keyboard reaches the bar with
// F10 or Alt and moves through it by arrows, Enter, Esc and mnemonics.

import { focusBoard } from './frame.js';
import { program } from './program.js';
import { touchScreen } from './touch.js';

const menubar = document.getElementById('menubar');

// "&New\tCtrl+N": the label with its mnemonic marked, the mnemonic letter and the
// shortcut text. On a touch screen nothing is marked and there is no shortcut text
// (a keyboard, when there is one, still finds the mnemonics).
function parseItemText(text) {
  const touch = touchScreen();
  const [written, keys = ''] = text.split('\t');
  let label = written;
  const shortcut = touch ? '' : keys;
  const fragment = document.createDocumentFragment();
  let mnemonic = '';
  // A mnemonic in brackets after the label ("ファイル(&F)") goes with its brackets.
  const bracketed = touch ? label.match(/\s*\(&([^&])\)/) : null;
  if (bracketed) {
    mnemonic = bracketed[1].toLowerCase();
    label = label.replace(bracketed[0], '');
  }
  let plain = '';
  for (let i = 0; i < label.length; ++i) {
    if (label[i] === '&' && i + 1 < label.length) {
      ++i;
      if (label[i] !== '&' && !mnemonic) {
        mnemonic = label[i].toLowerCase();
        if (touch) {
          plain += label[i];
          continue;
        }
        if (plain) {
          fragment.append(plain);
          plain = '';
        }
        const u = document.createElement('u');
        u.textContent = label[i];
        fragment.append(u);
        continue;
      }
    }
    plain += label[i];
  }
  if (plain) {
    fragment.append(plain);
  }
  return { fragment, mnemonic, shortcut, plainLabel: label.replace(/&(.)/g, '$1') };
}

let openTop = null;  // the open top-level entry, or null
let active = false;  // the bar has the keyboard (F10, Alt) or a menu is open
let focusBefore = null;

function buildPopup(items, level) {
  const list = document.createElement('ul');
  list.className = 'popup';
  list.setAttribute('role', 'menu');
  list.hidden = true;
  for (const item of items) {
    if (item.exit && touchScreen()) {
      continue;  // a phone's own buttons leave the page
    }
    const entry = document.createElement('li');
    const text = parseItemText(item.text);
    entry.tabIndex = -1;
    entry.dataset.mnemonic = text.mnemonic;
    if (item.radio) {
      entry.dataset.radio = 'true';
    }
    const check = document.createElement('span');
    check.className = 'check';
    check.setAttribute('aria-hidden', 'true');
    const label = document.createElement('span');
    label.className = 'label';
    label.append(text.fragment);
    const shortcut = document.createElement('span');
    shortcut.className = 'shortcut';
    shortcut.textContent = item.id === 0 ? '\u25B8' : text.shortcut;
    if (item.id === 0) {
      shortcut.setAttribute('aria-hidden', 'true');  // the arrow is no part of the name
    }
    entry.append(check, label, shortcut);
    if (item.id === 0) {
      entry.setAttribute('role', 'menuitem');
      entry.setAttribute('aria-haspopup', 'menu');
      entry.setAttribute('aria-expanded', 'false');
      entry.classList.add('submenu');
      const sub = buildPopup(item.items, level + 1);
      entry.append(sub);
      entry.addEventListener('pointerenter', (event) => {
        if (event.pointerType === 'mouse') {
          openSubmenu(entry, false);
        }
      });
      entry.addEventListener('click', (event) => {
        if (event.target.closest('li') === entry) {
          openSubmenu(entry, true);
        }
      });
    } else {
      entry.setAttribute('role', 'menuitem');
      entry.dataset.id = String(item.id);
      entry.addEventListener('click', (event) => {
        event.stopPropagation();
        runMenuCommand(item.id);
      });
      entry.addEventListener('pointerenter', (event) => {
        if (event.pointerType === 'mouse') {
          closeSubmenusBelow(list);
          entry.focus();
        }
      });
    }
    list.append(entry);
  }
  return list;
}

// The titles index.html shows until the program builds the bar become its first titles
// (the page's largest text then stays the one painted first, rather than painting anew).
export function buildMenu(items) {
  const placeholders = [...menubar.querySelectorAll('.top.placeholder')];
  for (const item of items) {
    let top = placeholders.shift();
    let button = top?.querySelector('button');
    if (top && button) {
      top.classList.remove('placeholder');
      button.replaceChildren();
    } else {
      top = document.createElement('div');
      top.className = 'top';
      button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      top.append(button);
      menubar.append(top);
    }
    button.setAttribute('role', 'menuitem');
    const text = parseItemText(item.text);
    button.append(text.fragment);
    button.dataset.mnemonic = text.mnemonic;
    if (item.id !== 0) {
      button.addEventListener('click', () => runMenuCommand(item.id));
    } else {
      button.setAttribute('aria-haspopup', 'menu');
      button.setAttribute('aria-expanded', 'false');
      top.append(buildPopup(item.items, 1));
      button.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        if (openTop === top) {
          closeMenus();
        } else {
          openMenu(top, false);
        }
      });
      button.addEventListener('pointerenter', () => {
        if (openTop && openTop !== top) {
          openMenu(top, false);
        }
      });
      button.addEventListener('click', (event) => {
        // A click from the keyboard (the pointer opens on pointerdown).
        if (event.detail === 0 && openTop !== top) {
          openMenu(top, true);
        }
      });
    }
  }
  placeholders.forEach((title) => title.remove());
}

// Whether the bar has the keyboard or a menu is open.
export function menuActive() {
  return active;
}

// The top-level entry whose mnemonic is `key`, if any.
export function topWithMnemonic(key) {
  return tops().find((t) => t.querySelector('button').dataset.mnemonic === key.toLowerCase());
}

function tops() {
  return [...menubar.querySelectorAll(':scope > .top')];
}

function entriesOf(list) {
  return [...list.querySelectorAll(':scope > li')];
}

function updateMarks(list) {
  for (const entry of entriesOf(list)) {
    if (!entry.dataset.id) {
      continue;
    }
    const state = program._pebrix_command_state(Number(entry.dataset.id));
    if (state === -1) {
      entry.setAttribute('role', 'menuitem');
      entry.removeAttribute('aria-checked');
    } else {
      entry.setAttribute('role', entry.dataset.radio ? 'menuitemradio' : 'menuitemcheckbox');
      if (state !== 2) {
        entry.setAttribute('aria-checked', state === 1 ? 'true' : 'false');
      } else if (!entry.hasAttribute('aria-checked')) {
        entry.setAttribute('aria-checked', 'false');
      }
    }
  }
}

export function openMenu(top, focusFirst) {
  if (!active) {
    focusBefore = document.activeElement;
  }
  closeMenus(true);
  active = true;
  openTop = top;
  const button = top.querySelector('button');
  const list = top.querySelector(':scope > .popup');
  top.classList.add('open');
  if (!list) {
    button.focus();
    return;
  }
  button.setAttribute('aria-expanded', 'true');
  updateMarks(list);
  list.hidden = false;
  keepInView(list, false);
  if (focusFirst) {
    entriesOf(list)[0]?.focus();
  } else {
    button.focus();
  }
}

// A popup that would stick out of the viewport on the right (a phone's narrow screen)
// moves left, never past the left edge, so that the page never scrolls sideways; a
// submenu that would reach below the bottom moves up as far as there is room. A menu
// taller than the room below its title (a phone held sideways) scrolls within it; its
// submenus then stand over it, placed in the viewport (class "scrolls" in pebrix.css).
function keepInView(list, upwards) {
  list.style.left = '';
  list.style.top = '';
  list.style.maxHeight = '';
  list.classList.remove('scrolls');
  const scrolling = upwards ? list.parentElement.closest('.popup.scrolls') : null;
  if (scrolling) {
    placeInViewport(list, list.parentElement);
    return;
  }
  if (!upwards) {
    const room = document.documentElement.clientHeight - list.getBoundingClientRect().top;
    if (list.getBoundingClientRect().height > room) {
      list.style.maxHeight = `${Math.floor(room - edges(list))}px`;
      list.classList.add('scrolls');
    }
  }
  const box = list.getBoundingClientRect();
  const dx = Math.max(Math.min(0, document.documentElement.clientWidth - box.right), -box.left);
  const dy = upwards ? Math.max(Math.min(0, document.documentElement.clientHeight - box.bottom), -box.top) : 0;
  if (dx !== 0) {
    list.style.left = `${list.offsetLeft + dx}px`;
  }
  if (dy !== 0) {
    list.style.top = `${list.offsetTop + dy}px`;
  }
}

// The height a popup has beyond its content's: its border and padding.
function edges(list) {
  const style = getComputedStyle(list);
  return list.offsetHeight - list.clientHeight + parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
}

// A submenu of a scrolling menu: beside its entry where the viewport has room, else
// over the menu, never outside the viewport; one taller than the viewport scrolls.
function placeInViewport(list, entry) {
  const width = document.documentElement.clientWidth;
  const height = document.documentElement.clientHeight;
  list.style.left = '0px';
  list.style.top = '0px';
  if (list.getBoundingClientRect().height > height) {
    list.style.maxHeight = `${Math.floor(height - edges(list))}px`;
  }
  const box = list.getBoundingClientRect();
  const at = entry.getBoundingClientRect();
  list.style.left = `${Math.max(0, Math.min(at.right, width - box.width))}px`;
  list.style.top = `${Math.max(0, Math.min(at.top, height - box.height))}px`;
}

function openSubmenu(entry, focusFirst) {
  const parentList = entry.parentElement;
  closeSubmenusBelow(parentList, entry);
  const list = entry.querySelector(':scope > .popup');
  updateMarks(list);
  list.hidden = false;
  keepInView(list, true);
  entry.setAttribute('aria-expanded', 'true');
  entry.classList.add('open');
  if (focusFirst) {
    entriesOf(list)[0]?.focus();
  } else {
    entry.focus();
  }
}

function closeSubmenusBelow(list, except = null) {
  for (const entry of entriesOf(list)) {
    if (entry === except || !entry.classList.contains('submenu')) {
      continue;
    }
    const sub = entry.querySelector(':scope > .popup');
    if (!sub.hidden) {
      closeSubmenusBelow(sub);
      sub.hidden = true;
      entry.setAttribute('aria-expanded', 'false');
      entry.classList.remove('open');
    }
  }
}

// Closes every menu; the bar keeps the keyboard only when `keepActive`.
export function closeMenus(keepActive = false) {
  for (const top of tops()) {
    top.classList.remove('open');
    const button = top.querySelector('button');
    const list = top.querySelector(':scope > .popup');
    if (list) {
      closeSubmenusBelow(list);
      list.hidden = true;
      button.setAttribute('aria-expanded', 'false');
    }
  }
  openTop = null;
  if (!keepActive && active) {
    active = false;
    if (menubar.contains(document.activeElement)) {
      if (focusBefore && document.contains(focusBefore)) {
        focusBefore.focus({ preventScroll: true });
      } else {
        focusBoard();
      }
    }
    focusBefore = null;
  }
}

function runMenuCommand(id) {
  closeMenus();
  program._pebrix_command(id);
}

export function activateBar() {
  focusBefore = document.activeElement;
  active = true;
  tops()[0].querySelector('button').focus();
}

function moveTop(step) {
  const all = tops();
  const current = all.findIndex((top) => top.contains(document.activeElement) || top === openTop);
  const next = all[(current + step + all.length) % all.length];
  if (openTop) {
    openMenu(next, true);
  } else {
    next.querySelector('button').focus();
  }
}

// Whether `list` is a submenu: then its entry in the menu above takes the focus back.
function backToOwner(list) {
  if (list.parentElement.tagName !== 'LI') {
    return false;
  }
  const owner = list.parentElement;
  closeSubmenusBelow(owner.parentElement);
  owner.focus();
  return true;
}

// Esc closes the innermost open menu; on the bar, the bar lets the keyboard go.
function escapeKey(list) {
  if (list && backToOwner(list)) {
    return;
  }
  if (openTop) {
    const button = openTop.querySelector('button');
    closeMenus(true);
    button.focus();
  } else {
    closeMenus();
  }
}

// A key on a top-level entry of the bar; false when it is not the bar's.
function topKey(button, key) {
  const top = button.parentElement;
  if (key === 'ArrowLeft' || key === 'ArrowRight') {
    moveTop(key === 'ArrowLeft' ? -1 : 1);
  } else if (key === 'ArrowDown' || key === 'Enter' || key === ' ') {
    if (top.querySelector('.popup')) {
      openMenu(top, true);
    } else {
      button.click();
    }
  } else if (key === 'Tab') {
    closeMenus();
  } else if (key.length === 1) {
    const match = topWithMnemonic(key);
    if (match) {
      openMenu(match, true);
    }
  } else {
    return false;
  }
  return true;
}

// A key on an entry of an open menu; false when it is not the menu's.
function entryKey(entry, key) {
  const list = entry.parentElement;
  const entries = entriesOf(list);
  const index = entries.indexOf(entry);
  if (key === 'ArrowDown' || key === 'ArrowUp') {
    const step = key === 'ArrowDown' ? 1 : -1;
    entries[(index + step + entries.length) % entries.length].focus();
  } else if (key === 'ArrowRight') {
    if (entry.classList.contains('submenu')) {
      openSubmenu(entry, true);
    } else {
      moveTop(1);
    }
  } else if (key === 'ArrowLeft') {
    if (!backToOwner(list)) {
      moveTop(-1);
    }
  } else if (key === 'Enter' || key === ' ') {
    entry.click();
  } else if (key === 'Home' || key === 'End') {
    entries[key === 'Home' ? 0 : entries.length - 1].focus();
  } else if (key === 'Tab') {
    closeMenus();
  } else if (key.length === 1) {
    const match = entries.find((e) => e.dataset.mnemonic === key.toLowerCase());
    if (match) {
      match.click();
    }
  } else {
    return false;
  }
  return true;
}

// A key while the bar has the keyboard; false when it is not the menus'.
export function menuKey(event) {
  const focused = document.activeElement;
  const entry = focused && focused.closest ? focused.closest('li') : null;
  if (event.key === 'Escape') {
    escapeKey(entry ? entry.parentElement : null);
    return true;
  }
  if (focused && focused.parentElement && focused.parentElement.classList.contains('top')) {
    return topKey(focused, event.key);
  }
  return entry ? entryKey(entry, event.key) : false;
}

document.addEventListener('pointerdown', (event) => {
  if (openTop && !menubar.contains(event.target)) {
    closeMenus();
  }
});


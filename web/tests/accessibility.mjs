// Screen readers: the board, the panel and every state of the page as assistive
// technology meets them, and axe-core over all of them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import {
  CLOCK, IDOK, canvasPoint, cell, chooseMove, cursorTo, dialogControl, dialogId, menuEntry, openDialog,
  openGame, openSizeMenu, openTopMenu, playMove, playToEnd, reachable, recordOpenedTabs, res, state, test,
} from './support.mjs';

const { IDD_BESTRESULT, ID_APP_ABOUT, ID_APP_EXIT, ID_FILE_GAMENUMBER, ID_FILE_RESULTS, ID_OPTIONS_SHOWNEXT } = res;

// The balls of the set a new profile plays with (the Snow balls), by colour.
const BALL_NAMES = [
  'red snowflake', 'blue ice plate', 'purple beaded flake', 'teal ice star', 'green ringed flake', 'orange ice triangle',
];

// The cells' names as a player should hear them, row by row, from the game's state.
function expectedCellNames(s, { showNext = true } = {}) {
  const names = [];
  for (let y = 0; y < 8; ++y) {
    for (let x = 0; x < 8; ++x) {
      const ball = cell(s.cells, x, y);
      let what = ball >= 0 ? BALL_NAMES[ball] : 'empty';
      if (s.selected[0] === x && s.selected[1] === y) {
        what += ', selected';
      }
      const coming = s.next.filter(([c, nx, ny]) => c >= 0 && nx === x && ny === y).pop();
      if (showNext && coming) {
        what += `, ${BALL_NAMES[coming[0]]} coming`;
      }
      names.push(`Row ${y + 1}, column ${x + 1}: ${what}`);
    }
  }
  return names;
}

// What the browser gives assistive technology: the grid with its rows and cells, the
// status line's text, the panel's buttons, links and texts.
async function accessibleGame(page) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const found = { grids: [], rows: 0, cells: [], status: [], buttons: [], links: [], texts: [], headings: [], main: 0 };
  const text = (node) => (node.role === 'StaticText' ? node.name : (node.children || []).map(text).join(''));
  const walk = (node) => {
    switch (node.role) {
      case 'grid': found.grids.push(node.name); break;
      case 'row': ++found.rows; break;
      case 'gridcell': found.cells.push(node); break;
      case 'status': found.status.push(text(node)); break;
      case 'button': found.buttons.push(node.name); break;
      case 'link': found.links.push(node.name); break;
      case 'heading': found.headings.push(node.name); break;
      case 'main': ++found.main; break;
      case 'StaticText': found.texts.push(node.name); break;
      default: break;
    }
    (node.children || []).forEach(walk);
  };
  walk(tree);
  return found;
}

// A ball and an empty cell it cannot reach, or null.
function findWall(cells) {
  for (let x = 0; x < 8; ++x) {
    for (let y = 0; y < 8; ++y) {
      if (cell(cells, x, y) === -1) {
        continue;
      }
      const open = new Set(reachable(cells, x, y).map(([a, b]) => `${a},${b}`));
      const to = cells.findIndex((c, i) => c === -1 && !open.has(`${Math.floor(i / 8)},${i % 8}`));
      if (to >= 0) {
        return { from: [x, y], to: [Math.floor(to / 8), to % 8] };
      }
    }
  }
  return null;
}

// The name of the cell that has the keyboard focus, and how many cells are tab stops.
function focusedCell(page) {
  return page.evaluate(() => ({
    name: document.activeElement?.getAttribute('role') === 'gridcell' ? document.activeElement.getAttribute('aria-label') : null,
    stops: document.querySelectorAll('[role="gridcell"][tabindex="0"]').length,
  }));
}

test('screen readers: 64 named cells as the board shows; the cursor is the focus; a move by keys is told', async (page, url) => {
  await openGame(page, url);
  const before = await state(page);
  let seen = await accessibleGame(page);
  assert.deepEqual(seen.grids, ['Board']);
  assert.equal(seen.rows, 8);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(before));
  assert.deepEqual(seen.headings, ['Pebrix']);
  assert.equal(seen.main, 1);
  // The cursor is the focus, with the one tab stop of the grid.
  const move = chooseMove(before.cells);
  await cursorTo(page, ...move.from);
  const [fx, fy] = move.from;
  assert.deepEqual(await focusedCell(page), { name: expectedCellNames(before)[fy * 8 + fx], stops: 1 });
  await page.keyboard.press('Space');
  seen = await accessibleGame(page);
  const selected = await state(page);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(selected));
  assert.deepEqual(seen.cells.filter((c) => c.selected).map((c) => c.name), [expectedCellNames(selected)[fy * 8 + fx]]);
  assert.ok((await focusedCell(page)).name.endsWith(', selected'));
  // The move: both cells change their names, and the turn is told once.
  await cursorTo(page, ...move.to);
  await page.evaluate(() => {
    window.told = [];
    new MutationObserver((changes) => {
      for (const change of changes) {
        window.told.push(...[...change.addedNodes].map((n) => n.textContent));
      }
    }).observe(document.querySelector('[role="status"]'), { childList: true });
  });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.pebrix.state().history === 1);
  const after = await state(page);
  seen = await accessibleGame(page);
  const names = seen.cells.map((c) => c.name);
  assert.deepEqual(names, expectedCellNames(after));
  const [tx, ty] = move.to;
  const ball = BALL_NAMES[cell(before.cells, fx, fy)];
  if (cell(after.cells, tx, ty) !== -1) {
    assert.ok(names[ty * 8 + tx].startsWith(`Row ${ty + 1}, column ${tx + 1}: ${ball}`), names[ty * 8 + tx]);
  }
  assert.equal(seen.status.length, 1);
  assert.ok(seen.status[0].startsWith(`Moved ${ball} to row ${ty + 1}, column ${tx + 1}.`), seen.status[0]);
  assert.deepEqual(await page.evaluate(() => window.told), seen.status, 'told once');
  assert.deepEqual(seen.cells.filter((c) => c.selected), []);
  // Undo is told, and the names are the board's before the move again.
  await page.keyboard.press('Backspace');
  seen = await accessibleGame(page);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(before));
  assert.deepEqual(seen.status, ['Undone.']);
  // A blocked move is told each time, since nothing moves: poor moves fill the board
  // until a ball cannot reach some empty cell.
  let wall = null;
  for (let i = 0; i < 60 && !wall; ++i) {
    const now = await state(page);
    wall = findWall(now.cells);
    if (!wall) {
      await playMove(page, chooseMove(now.cells, true));
    }
  }
  assert.ok(wall, 'a ball is walled off from an empty cell');
  await cursorTo(page, ...wall.from);
  await page.keyboard.press('Space');
  await cursorTo(page, ...wall.to);
  for (let i = 0; i < 2; ++i) {
    await page.evaluate(() => { window.told = []; });
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.told), ['No path.']);
  }
  // The names follow the options: without Show Next no ball is coming.
  await openTopMenu(page, 'Options');
  await page.click(menuEntry(ID_OPTIONS_SHOWNEXT));
  seen = await accessibleGame(page);
  assert.deepEqual(seen.cells.map((c) => c.name), expectedCellNames(await state(page), { showNext: false }));
});

test('screen readers: a stand-in has the focus until the board takes it, where the first key shows the cursor; the name box tells the end and the points', async (page, url) => {
  // As the page is parsed, before the program starts, the focus is on a stand-in that
  // says the game is starting, and the window is hidden from assistive technology.
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const focused = document.activeElement;
      window.atParse = {
        focused: focused.id,
        role: focused.getAttribute('role'),
        name: document.getElementById(focused.getAttribute('aria-labelledby'))?.textContent,
        windowHidden: document.getElementById('window').getAttribute('aria-hidden'),
        board: document.querySelector('[role="grid"]') !== null,
      };
    });
  });
  await openGame(page, url);
  assert.deepEqual(await page.evaluate(() => window.atParse),
    { focused: 'starting', role: 'progressbar', name: 'Pebrix', windowHidden: 'true', board: false });
  // Then the page shows the window with the board in it, the focus (and the page's
  // caret) on the centre cell, where the first arrow shows the cursor.
  assert.equal(await page.$eval('#window', (window) => window.getAttribute('aria-hidden')), null);
  const start = await focusedCell(page);
  const expected = expectedCellNames(await state(page))[3 * 8 + 3];
  assert.deepEqual(start, { name: expected, stops: 1 });
  assert.equal(await page.evaluate(() => document.getSelection().anchorNode === document.activeElement), true);
  // That arrow moves no focus: the cell is told instead. The stand-in, kept until the
  // player has used the board, is gone.
  assert.equal(await page.$eval('#starting', (starting) => starting.tabIndex), -1);
  await page.keyboard.press('ArrowRight');
  assert.deepEqual((await state(page)).cursor, [3, 3]);
  assert.deepEqual(await focusedCell(page), start);
  assert.equal(await page.$('#starting'), null);
  assert.deepEqual((await accessibleGame(page)).status, [expected]);
  // The next one moves the focus, and tells nothing more.
  await page.keyboard.press('ArrowRight');
  assert.equal((await focusedCell(page)).name, expectedCellNames(await state(page))[3 * 8 + 4]);
  assert.deepEqual((await accessibleGame(page)).status, [expected]);
  // The name box: its field is described by the turn that ended the game and the points.
  assert.equal(await playToEnd(page), 'dialog');
  assert.equal(await dialogId(page), IDD_BESTRESULT);
  const { score } = await state(page);
  const described = await page.evaluate(() => (document.activeElement.getAttribute('aria-describedby') || '')
    .split(' ').filter(Boolean).map((id) => document.getElementById(id).textContent));
  assert.equal(described.length, 2, described.join(' | '));
  assert.match(described[0], new RegExp(`Game over, ${score} points?\\.$`));
  assert.match(described[1], new RegExp(`^You have ${score} points?$`));
});

test('screen readers: Points and Best as values; New game, Undo and the home page do what their clicks do', async (page, url) => {
  await recordOpenedTabs(page);
  await openGame(page, url);
  const seen = await accessibleGame(page);
  assert.deepEqual(seen.buttons.filter((name) => ['New game', 'Undo'].includes(name)), ['New game', 'Undo']);
  assert.deepEqual(seen.links, ['Home page']);
  const values = () => page.$$eval('#stage dl > *', (items) => items.map((e) => e.textContent));
  // The keyboard reaches the buttons from the board, and each lies over the one drawn.
  const order = [['New game', 500, 25], ['Undo', 500, 75], ['Home page', 500, 300]];
  for (const [name, x, y] of order) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), name);
    const box = await page.evaluate(() => {
      const b = document.activeElement.getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
    });
    const at = await canvasPoint(page, x, y);
    assert.ok(box.left <= at.x && at.x <= box.right && box.top <= at.y && at.y <= box.bottom, name);
  }
  // Moves until one scores: the values follow, the turn says so.
  let before = null;
  for (let i = 0; i < 60; ++i) {
    before = await state(page);
    await playMove(page, chooseMove(before.cells));
    if ((await state(page)).score > before.score) {
      break;
    }
  }
  const scored = await state(page);
  assert.ok(scored.score > 0, 'a run was made');
  assert.deepEqual(await values(), ['Points', String(scored.score), 'Best', String(scored.best)]);
  assert.match((await accessibleGame(page)).status[0], new RegExp(`points, score ${scored.score}\\.`));
  // Undo by Enter, New game by Space: what the drawn buttons do, and told.
  await page.focus('#stage button[aria-label="Undo"]');
  await page.keyboard.press('Enter');
  const undone = await state(page);
  assert.equal(undone.history, scored.history - 1);
  assert.deepEqual(undone.cells, before.cells);
  assert.deepEqual((await accessibleGame(page)).status, ['Undone.']);
  assert.deepEqual(await values(), ['Points', String(before.score), 'Best', String(undone.best)]);
  await page.focus('#stage button[aria-label="New game"]');
  await page.keyboard.press('Space');
  assert.equal((await state(page)).history, 0);
  assert.deepEqual((await accessibleGame(page)).status, ['New game.']);
  assert.deepEqual(await values(), ['Points', '0', 'Best', String(undone.best)]);
  // The link opens the home page in a new tab, as the drawn one does; the game stays.
  await page.focus('#stage a');
  await page.keyboard.press('Enter');
  // (The site's own home page: the test build names no real host.)
  const home = 'home.html';
  assert.deepEqual(await page.evaluate(() => window.opened), [[home, '_blank']]);
  assert.equal(await page.$eval('#stage a', (a) => a.href), url + home);
  assert.equal(page.url().startsWith(url), true);
});

// axe-core, run in the page: every rule, every impact, except inside the help page's
// frame (the page itself, read as the overlay shows it, is checked around it).
const AXE_SOURCE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ content: AXE_SOURCE });
  }
  return page.evaluate(async () => {
    const results = await window.axe.run(document, { iframes: false, resultTypes: ['violations'] });
    return results.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// The names of the accessibility tree's objects (its texts aside) that hold a drawn
// glyph (arrows, shapes, dingbats: "\u25B8", "\u2715") rather than words.
async function glyphNames(page) {
  const names = [];
  const walk = (node) => {
    if (!['StaticText', 'InlineTextBox'].includes(node.role) && /[\u2190-\u2BFF]/.test(node.name || '')) {
      names.push(`${node.role} "${node.name}"`);
    }
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return names;
}

// The contrast of each close box shown (its text on the caption behind it).
function closeBoxContrasts(page) {
  return page.$$eval('dialog[open] .close, .overlay:not([hidden]) .close', (boxes) => boxes.map((box) => {
    const rgba = (color) => color.match(/[\d.]+/g).map(Number);
    const luminance = (color) => rgba(color).slice(0, 3).map((v) => {
      const c = v / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    let behind = box;
    while (behind && rgba(getComputedStyle(behind).backgroundColor)[3] === 0) {
      behind = behind.parentElement;
    }
    const [light, dark] = [luminance(getComputedStyle(box).color),
      luminance(getComputedStyle(behind).backgroundColor)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
  }));
}

async function chooseCommand(page, top, id) {
  await openTopMenu(page, top);
  await page.click(menuEntry(id));
}

// The page in each of its states, as a screen reader meets it.
const AXE_CASES = [
  { what: 'the game', open: async () => {} },
  { what: 'the game after a move by keys', open: async (page) => {
    const move = chooseMove((await state(page)).cells);
    await cursorTo(page, ...move.from);
    await page.keyboard.press('Space');
    await cursorTo(page, ...move.to);
    await page.keyboard.press('Enter');
  } },
  { what: 'the File menu', open: (page) => openTopMenu(page, 'File') },
  { what: 'the Size submenu', open: (page) => openSizeMenu(page) },
  { what: 'the menu bar by keys', open: (page) => page.keyboard.press('F10') },
  { what: 'the About box', open: async (page) => {
    await chooseCommand(page, 'Help', ID_APP_ABOUT);
    await openDialog(page);
  } },
  { what: 'the Best Results', open: async (page) => {
    await chooseCommand(page, 'File', ID_FILE_RESULTS);
    await openDialog(page);
  } },
  { what: 'the game number box saying why', open: async (page) => {
    await chooseCommand(page, 'File', ID_FILE_GAMENUMBER);
    await openDialog(page);
    await page.click(dialogControl(IDOK, 'button'));
  } },
  { what: 'a message box', query: `?clock=${CLOCK}&game=abc`, open: (page) => openDialog(page) },
  { what: 'the help', open: async (page) => {
    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])');
  } },
  { what: 'the page after Exit', open: async (page) => {
    await chooseCommand(page, 'File', ID_APP_EXIT);
    await page.waitForSelector('#ended:not([hidden])');
  } },
  { what: 'the name dialog at the end', open: async (page) => {
    assert.equal(await playToEnd(page), 'dialog');
    assert.equal(await dialogId(page), IDD_BESTRESULT);
  } },
  { what: 'the line to pass on', query: `?clock=${CLOCK}&game=7`, open: async (page) => {
    assert.equal(await playToEnd(page), 'dialog');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#share:not([hidden])');
  } },
];

test('H asks the coach for a hint: spoken once, naming a ball and an empty cell, the board unchanged', async (page, url) => {
  await openGame(page, url);
  const before = await state(page);
  await cursorTo(page, 0, 0);
  await page.keyboard.press('h');
  await page.waitForFunction(() => document.querySelector('[role="status"]').textContent.startsWith('Hint:'));
  const seen = await accessibleGame(page);
  assert.equal(seen.status.length, 1);
  const hint = seen.status[0].match(/^Hint: move (.+) from row (\d), column (\d) to row (\d), column (\d)\.$/);
  assert.ok(hint, seen.status[0]);
  const [, ball, fromRow, fromColumn, toRow, toColumn] = hint;
  assert.equal(ball, BALL_NAMES[cell(before.cells, fromColumn - 1, fromRow - 1)]);
  assert.equal(cell(before.cells, toColumn - 1, toRow - 1), -1);
  const after = await state(page);
  assert.deepEqual(after.cells, before.cells);
  assert.equal(after.history, 0);
});

test('axe-core finds nothing on the page, with a menu open or any dialog', async (page, url) => {
  const found = [];
  for (const c of AXE_CASES) {
    await openGame(page, url, c.query);
    await c.open(page);
    found.push(...(await axeViolations(page)).map((v) => `${c.what}: ${v}`));
    found.push(...(await glyphNames(page)).map((name) => `${c.what}: a glyph in ${name}`));
    // (axe leaves a text of glyphs alone: the close box's "\u2715" is measured here.)
    for (const contrast of await closeBoxContrasts(page)) {
      if (contrast < 4.5) {
        found.push(`${c.what}: the close box's contrast is ${contrast.toFixed(2)}`);
      }
    }
  }
  assert.deepEqual(found, []);
});

// Screens and layout: the Size option, device pixel ratios, the pictures each frame
// fetches, every screen from a phone to a desktop, touch.
import assert from 'node:assert/strict';
import {
  LANDSCAPE, PORTRAIT, SELECTOR, canvasPoint, checked, chooseMove, chooseSize, clickCell, dialogId, fetchedPictures,
  firstFrameShown, frameLayout, menuEntry, menuItem, newPage, openAt100, openDialog, openGame, openSizeMenu,
  openSubmenu, openTopMenu, readSetting, RESULTS_KEY, res, sleep, state, test, writeSetting,
} from './support.mjs';

const {
  IDD_ABOUTBOX, IDD_RESULTS, ID_APP_ABOUT, ID_BACK_GRASS, ID_BACK_STANDART, ID_FILE_RESULTS, ID_HELP,
  ID_OPTIONS_SHOWNEXT, ID_OPTIONS_SIZE_100, ID_OPTIONS_SIZE_200, ID_OPTIONS_SIZE_300, ID_OPTIONS_SIZE_AUTO,
} = res;

test('Options > Size lays the frame out at 100%, 200% and 300%, kept across a reload', async (page, url) => {
  await page.setViewport({ width: 1900, height: 1300 });
  await openGame(page, url);
  await chooseSize(page, ID_OPTIONS_SIZE_100);
  assert.deepEqual(await frameLayout(page), { canvas: [600, 401], css: [600, 401] });
  await chooseSize(page, ID_OPTIONS_SIZE_200);
  assert.equal(await readSetting(page, 'zoom'), '2');
  assert.deepEqual(await frameLayout(page), { canvas: [1200, 802], css: [1200, 802] });
  // Clicks land in the cell under the pointer: the last CSS pixel of a cell is that cell.
  const move = chooseMove((await state(page)).cells);
  const box = await (await page.$('#frame')).boundingBox();
  const [x, y] = move.from;
  await page.mouse.click(box.x + (x + 1) * 100 - 0.5, box.y + (y + 1) * 100 - 0.5);
  assert.deepEqual((await state(page)).selected, move.from);
  await page.reload();
  await firstFrameShown(page);
  assert.deepEqual(await frameLayout(page), { canvas: [1200, 802], css: [1200, 802] });
  await openSizeMenu(page);
  assert.equal(await checked(page, ID_OPTIONS_SIZE_200), 'true');
  assert.equal(await checked(page, ID_OPTIONS_SIZE_AUTO), 'false');
  assert.equal(await (await menuItem(page, ID_OPTIONS_SIZE_200)).evaluate((e) => e.getAttribute('role')),
    'menuitemradio');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await chooseSize(page, ID_OPTIONS_SIZE_300);
  assert.deepEqual(await frameLayout(page), { canvas: [1800, 1203], css: [1800, 1203] });
  // Automatic: as large as the viewport allows (1900 x 1300 less the window's margins,
  // border and menu bar), drawn at scale 3 and reduced.
  await chooseSize(page, ID_OPTIONS_SIZE_AUTO);
  assert.equal(await readSetting(page, 'zoom'), '0');
  const automatic = await frameLayout(page);
  assert.deepEqual(automatic.canvas, [1800, 1203]);
  assert.ok(automatic.css[1] > 1300 - 2 * 16 - 2 - 50 && automatic.css[1] <= 1300 - 2 * 16 - 2, `${automatic.css}`);
});

test('the pictures are fetched as a frame needs them, a new theme\'s when chosen', async (page, url) => {
  await openAt100(page, url);
  // The program carries none: at 100% on a 1x screen the four of the first frame at scale 1.
  const small = await fetchedPictures(page);
  assert.equal(small.length, 4, small.join(' '));
  assert.ok(small.every((name) => /^pictures\/1x\/\d+\.png$/.test(name)), small.join(' '));
  await page.setViewport({ width: 1300, height: 950 });
  await chooseSize(page, ID_OPTIONS_SIZE_200);
  // Background, balls, panel and digits of this scheme.
  await page.waitForFunction(() => performance.getEntriesByType('resource')
    .filter((entry) => entry.name.includes('/pictures/2x/')).length === 4, { timeout: 5000 });
  const first = (await fetchedPictures(page)).filter((name) => !name.startsWith('pictures/1x/'));
  assert.equal(first.length, 4, first.join(' '));
  assert.ok(first.every((name) => /^pictures\/2x\/\d+\.png$/.test(name)), first.join(' '));
  await openSubmenu(page, 'Back Picture');
  await (await menuItem(page, ID_BACK_GRASS)).click();
  await page.waitForFunction(() => performance.getEntriesByType('resource')
    .filter((entry) => entry.name.includes('/pictures/2x/')).length === 5, { timeout: 5000 });
  // Back to a background fetched before: nothing new.
  await openSubmenu(page, 'Back Picture');
  await (await menuItem(page, ID_BACK_STANDART)).click();
  await sleep(300);
  const after = (await fetchedPictures(page)).filter((name) => !name.startsWith('pictures/1x/'));
  assert.equal(after.length, new Set(after).size, `fetched once each: ${after.join(' ')}`);
  assert.ok(after.length <= 6, after.join(' '));
});

test('a new device pixel ratio (browser zoom, another screen) draws the frame at its scale', async (page, url) => {
  await openAt100(page, url);
  const before = await state(page);
  // As with the browser's zoom, the ratio changes with the viewport's size in CSS pixels.
  await page.setViewport({ width: 801, height: 600, deviceScaleFactor: 2 });
  await page.waitForFunction(() => document.getElementById('frame').width === 1200, { timeout: 5000 });
  assert.deepEqual(await frameLayout(page), { canvas: [1200, 802], css: [600, 401] });
  assert.equal(await page.$eval('#frame', (f) => f.classList.contains('smooth')), false);
  // The same game goes on, and clicks still land.
  assert.deepEqual((await state(page)).cells, before.cells);
  const ball = chooseMove(before.cells).from;
  await clickCell(page, ...ball);
  assert.deepEqual((await state(page)).selected, ball);
  await page.setViewport({ width: 802, height: 600, deviceScaleFactor: 1.25 });
  await page.waitForFunction(() => document.getElementById('frame').width === 1200 &&
    document.getElementById('frame').classList.contains('smooth'), { timeout: 5000 });
  await page.setViewport({ width: 803, height: 600, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('frame').width === 600, { timeout: 5000 });
});

const TOUCH_TARGET = 44;

// Screens, and what must lie inside the viewport without scrolling under Automatic: the
// whole window (menu bar and frame). A stored Size keeps its meaning: larger than the
// viewport it scrolls, and nothing lies off its left edge.
const SCREENS = [
  { name: 'phone portrait', width: 390, height: 844, ratio: 3, touch: true, rotate: true },
  { name: 'phone landscape', width: 844, height: 390, ratio: 3, touch: true },
  { name: 'tablet', width: 820, height: 1180, ratio: 2, touch: true, rotate: true },
  { name: 'desktop', width: 1280, height: 800, ratio: 1, touch: false },
  { name: 'desktop at 2', width: 1280, height: 800, ratio: 2, touch: false },
  { name: 'smallest', width: 320, height: 480, ratio: 2, touch: true },
  { name: 'phone portrait at 100%', width: 390, height: 844, ratio: 3, touch: true, zoom: 1 },
  { name: 'desktop at 200%', width: 1280, height: 800, ratio: 1, touch: false, zoom: 2 },
];

function screenTab(browser, c) {
  return newPage(browser, {
    width: c.width, height: c.height, deviceScaleFactor: c.ratio, isMobile: c.touch, hasTouch: c.touch,
  });
}

// Where the window, the frame and the menu bar's entries lie, with what a tap at each
// entry's middle would hit.
function measure(tab) {
  return tab.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const frame = document.getElementById('frame');
    return {
      viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
      scrollWidth: document.documentElement.scrollWidth,
      window: box(document.getElementById('window')),
      frame: box(frame),
      canvas: [frame.width, frame.height],
      ratio: window.devicePixelRatio,
      entries: [...document.querySelectorAll('#menubar .top > button')].map((button) => {
        const b = box(button);
        const hit = document.elementFromPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        return { text: button.textContent, box: b, hit: button.contains(hit) };
      }),
    };
  });
}

function inside(b, [width, height]) {
  return b.left >= 0 && b.top >= 0 && b.right <= width + 0.5 && b.bottom <= height + 0.5;
}

// Automatic: the whole window inside, as large as the viewport allows, drawn at
// min(3, ceil(shown scale x ratio)) and reduced smoothly.
function assertFitsWhole(m, label) {
  assert.equal(m.scrollWidth, m.viewport[0], `${label}: no sideways scrolling`);
  assert.ok(inside(m.window, m.viewport), `${label}: the window ${JSON.stringify(m.window)} inside ${m.viewport}`);
  const spare = Math.min(m.viewport[0] - m.window.width, m.viewport[1] - m.window.bottom);
  assert.ok(spare <= 2 * 16 + 2, `${label}: the window fills the viewport (${spare} px spare)`);
  // A viewport taller than wide shows the portrait frame.
  const { width, height } = m.viewport[1] >= m.viewport[0] ? PORTRAIT : LANDSCAPE;
  const shown = m.frame.width / width;
  // Both sides are whole CSS pixels: the height is off by what a pixel of width stands for.
  assert.ok(Math.abs(m.frame.height - height * shown) <= Math.max(1, height / width),
    `${label}: the frame keeps its proportions`);
  const scale = Math.min(3, Math.max(1, Math.ceil(shown * m.ratio - 1e-6)));
  assert.deepEqual(m.canvas, [width * scale, height * scale], `${label}: drawn at scale ${scale}`);
}

function assertEntriesReachable(m, c, label) {
  assert.ok(m.entries.length >= 3, `${label}: the menu bar has its entries`);
  for (const entry of m.entries) {
    assert.ok(inside(entry.box, m.viewport) && entry.hit, `${label}: ${entry.text} can be reached`);
    if (c.touch) {
      assert.ok(entry.box.height >= TOUCH_TARGET, `${label}: ${entry.text} is ${entry.box.height} px tall`);
    }
  }
}

async function tap(tab, selector) {
  const handle = typeof selector === 'string' ? await tab.waitForSelector(selector, { visible: true }) : selector;
  const b = await handle.boundingBox();
  await tab.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

async function tapTopMenu(tab, text) {
  for (const button of await tab.$$(SELECTOR.menuTitles)) {
    if ((await button.evaluate((b) => b.textContent)) === text) {
      return tap(tab, button);
    }
  }
  throw new Error(`no menu ${text}`);
}

// Esc until no menu is open.
async function closeAllMenus(tab) {
  for (let i = 0; i < 4 && await tab.$('#menubar .top.open'); ++i) {
    await tab.keyboard.press('Escape');
  }
}

async function tapCell(tab, x, y) {
  const at = await canvasPoint(tab, x * 50 + 25, y * 50 + 25);
  await tab.touchscreen.tap(at.x, at.y);
}

// On touch screens: a move by taps, a menu command by taps with its entries tall enough,
// and About and the help opened whole, closed by a tap on their close boxes.
async function playByTaps(tab, label) {
  const before = await state(tab);
  const move = chooseMove(before.cells);
  await tapCell(tab, ...move.from);
  assert.deepEqual((await state(tab)).selected, move.from, `${label}: a tap selects`);
  await tapCell(tab, ...move.to);
  assert.equal((await state(tab)).history, before.history + 1, `${label}: a tap moves`);

  await tapTopMenu(tab, 'Options');
  const heights = await tab.$$eval('#menubar .top.open > .popup > li', (items) =>
    items.map((e) => e.getBoundingClientRect().height));
  assert.ok(heights.length > 0 && heights.every((h) => h >= TOUCH_TARGET), `${label}: menu entries ${heights}`);
  const was = await checked(tab, ID_OPTIONS_SHOWNEXT);
  await tap(tab, menuEntry(ID_OPTIONS_SHOWNEXT));
  assert.notEqual(await readSetting(tab, 'next'), null,
    `${label}: the tapped command ran`);
  await tapTopMenu(tab, 'Options');
  assert.notEqual(await checked(tab, ID_OPTIONS_SHOWNEXT), was, `${label}: its mark follows`);

  // A submenu opened by a tap stays within the viewport's width. Each is opened from a
  // freshly opened Options menu: an open submenu may lie over the entries below it.
  const submenuCount = (await tab.$$('#menubar .top.open > .popup > li.submenu')).length;
  assert.ok(submenuCount > 0, `${label}: Options has submenus`);
  for (let i = 0; i < submenuCount; ++i) {
    await closeAllMenus(tab);
    await tapTopMenu(tab, 'Options');
    const entry = (await tab.$$('#menubar .top.open > .popup > li.submenu'))[i];
    await tap(tab, entry);
    const placed = await entry.$eval(':scope > .popup', (list) => {
      const r = list.getBoundingClientRect();
      return {
        left: r.left, right: r.right, width: document.documentElement.clientWidth,
        scrollWidth: document.documentElement.scrollWidth,
      };
    });
    assert.ok(placed.left >= 0 && placed.right <= placed.width + 0.5, `${label}: submenu ${JSON.stringify(placed)}`);
    assert.equal(placed.scrollWidth, placed.width, `${label}: no sideways scrolling with a submenu open`);
  }
  await closeAllMenus(tab);

  // About and the Best Results box open whole inside the viewport (a dialog larger than
  // it scrolls inside), with buttons a finger can hit.
  for (const [menu, id, dialog] of [['Help', ID_APP_ABOUT, IDD_ABOUTBOX], ['File', ID_FILE_RESULTS, IDD_RESULTS]]) {
    await tapTopMenu(tab, menu);
    await tap(tab, menuEntry(id));
    await openDialog(tab);
    assert.equal(await dialogId(tab), dialog, `${label}: dialog ${dialog}`);
    const box = await tab.$eval(SELECTOR.dialog, (d) => {
      const r = d.getBoundingClientRect();
      return {
        box: { left: r.left, top: r.top, right: r.right, bottom: r.bottom },
        viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        buttons: [...d.querySelectorAll('button')].map((b) => b.getBoundingClientRect().height),
      };
    });
    assert.ok(inside(box.box, box.viewport), `${label}: dialog ${dialog} ${JSON.stringify(box.box)} inside ${box.viewport}`);
    assert.ok(box.buttons.every((h) => h >= TOUCH_TARGET), `${label}: dialog ${dialog}'s buttons ${box.buttons}`);
    await tap(tab, 'dialog.win-dialog[open] .caption .close');
    await tab.waitForFunction(() => !document.querySelector('dialog.win-dialog[open]'));
  }

  await tapTopMenu(tab, 'Help');
  await tap(tab, menuEntry(ID_HELP));
  await tab.waitForSelector('#help:not([hidden])');
  const help = await tab.$eval('#help .help-box', (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
  const m = await measure(tab);
  assert.ok(inside(help, m.viewport), `${label}: the help opens whole`);
  await tap(tab, '#help .close');
  await tab.waitForSelector('#help', { hidden: true });
  await tapCell(tab, ...chooseMove((await state(tab)).cells).from);
  assert.notDeepEqual((await state(tab)).selected, [-1, -1], `${label}: the board answers taps again`);
}

test('every screen: the window fits, the menu bar is reachable, a phone plays by taps', async (page, url) => {
  for (const c of SCREENS) {
    const tab = await screenTab(page.browserContext().browser(), c);
    if (c.zoom) {
      await tab.goto(url + 'index.html?empty');
      await writeSetting(tab, 'zoom', c.zoom);
    }
    await openGame(tab, url);
    // The page preloaded exactly the pictures its first frame fetched.
    const preloaded = await tab.evaluate(() => window.pebrixPreloaded
      .map(([number, scale]) => `pictures/${scale}x/${number}.png`).sort());
    assert.deepEqual(preloaded, await fetchedPictures(tab), `${c.name}: preloaded pictures`);
    let m = await measure(tab);
    if (c.zoom) {
      // A Size keeps its meaning; a window larger than the viewport scrolls, from its left edge.
      const { width } = c.height >= c.width ? PORTRAIT : LANDSCAPE;
      assert.equal(m.frame.width, width * c.zoom, c.name);
      assert.ok(m.window.left >= 0, `${c.name}: nothing off the left edge`);
      assert.equal(m.scrollWidth > m.viewport[0], m.window.width > m.viewport[0], `${c.name}: scrolls when larger`);
      // Scrolled as its player would: a mouse's scrolling, or on a touch screen a swipe
      // to the left that starts on the board (the page pans; the visual viewport moves
      // over a layout viewport that a mobile browser widens to the page).
      if (c.touch) {
        const session = await tab.createCDPSession();
        const at = await canvasPoint(tab, 300, 200);
        const touch = (type, x) => session.send('Input.dispatchTouchEvent', {
          type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: at.y }],
        });
        await touch('touchStart', at.x);
        for (let step = 1; step <= 20; ++step) {
          await touch('touchMove', at.x - step * 15);
          await sleep(16);
        }
        await touch('touchEnd');
        await session.detach();
      } else {
        await tab.evaluate(() => window.scrollTo(document.documentElement.scrollWidth, 0));
      }
      const right = await tab.$eval('#frame', (e) => {
        const seen = window.visualViewport;
        return { right: e.getBoundingClientRect().right - seen.offsetLeft, width: seen.width };
      });
      assert.ok(right.right <= right.width + 0.5, `${c.name}: the right edge can be scrolled to ${JSON.stringify(right)}`);
    } else {
      assertFitsWhole(m, c.name);
      assertEntriesReachable(m, c, c.name);
      if (c.touch) {
        await playByTaps(tab, c.name);
      }
      if (c.rotate) {
        await tab.setViewport({ ...tab.viewport(), width: c.height, height: c.width });
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        m = await measure(tab);
        assertFitsWhole(m, `${c.name} turned`);
        assertEntriesReachable(m, c, `${c.name} turned`);
      }
    }
    assert.deepEqual(tab.problems, [], c.name);
    await tab.closeAll();
  }
});

// The screens a phone-first page must serve, each held upright and turned: phones,
// a tablet, laptops.
const PHONE_FIRST_SCREENS = [
  { width: 320, height: 568, ratio: 2, touch: true },
  { width: 360, height: 640, ratio: 3, touch: true },
  { width: 375, height: 667, ratio: 2, touch: true },
  { width: 390, height: 844, ratio: 3, touch: true },
  { width: 412, height: 915, ratio: 2.625, touch: true },
  { width: 768, height: 1024, ratio: 2, touch: true },
  { width: 1280, height: 800, ratio: 1, touch: false },
  { width: 1366, height: 768, ratio: 1, touch: false },
].flatMap((c) => [c, { ...c, width: c.height, height: c.width }]);

const NEIGHBOUR_GAP = 8;

// The page as the player sees it: its size against the viewport's, the frame, and the
// targets a finger hits (the board as one, its cells, the panel's buttons).
function measurePage(tab) {
  return tab.evaluate(() => {
    const rect = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const root = document.documentElement;
    return {
      viewport: [root.clientWidth, root.clientHeight],
      inner: [window.innerWidth, window.innerHeight],
      page: [root.scrollWidth, root.scrollHeight],
      frame: rect(document.getElementById('frame')),
      canvas: [document.getElementById('frame').width, document.getElementById('frame').height],
      board: rect(document.querySelector('.access-board')),
      cell: rect(document.querySelector('.access-cell')),
      buttons: [...document.querySelectorAll('.access-panel .access-button')].map(rect),
      titles: [...document.querySelectorAll('#menubar .top > button')].map(rect),
    };
  });
}

function apart(a, b) {
  return Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom);
}

// What lies inside an open dialog or menu sticks out of it on neither side, and it lies
// inside the viewport; a menu taller than the viewport scrolls within it.
function overflowIn(element, selector) {
  const box = element.getBoundingClientRect();
  const root = document.documentElement;
  const out = [...element.querySelectorAll(selector)].filter((e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && (r.left < box.left - 0.5 || r.right > box.right + 0.5);
  }).map((e) => `${e.tagName}.${e.className} ${e.textContent.slice(0, 30)}`);
  return {
    out,
    sideways: element.scrollWidth > element.clientWidth + 1,
    inside: box.left >= -0.5 && box.top >= -0.5 && box.right <= root.clientWidth + 0.5 &&
      box.bottom <= root.clientHeight + 0.5,
    page: root.scrollWidth <= root.clientWidth,
    fields: [...element.querySelectorAll('input')].map((e) => ({
      height: e.getBoundingClientRect().height, inputMode: e.inputMode,
    })),
  };
}

const DIALOGS = [
  ['Help', res.ID_APP_ABOUT, IDD_ABOUTBOX],
  ['File', ID_FILE_RESULTS, IDD_RESULTS],
  ['File', res.ID_FILE_GAMENUMBER, res.IDD_GAME_NUMBER],
];

test('phone first: the page is the viewport, portrait fills the width, targets fit a finger, dialogs and menus fit', async (page, url) => {
  for (const c of PHONE_FIRST_SCREENS) {
    const label = `${c.width}x${c.height}`;
    const tab = await screenTab(page.browserContext().browser(), c);
    // Best Results with a few rows, long names among them.
    // Seeded from a page of the site that is not the game, before the game takes it in.
    await tab.goto(url + 'home.html');
    await tab.evaluate((key) => localStorage.setItem(key,
      '# Pebrix best results: points, date and time (UTC), name; separated by tabs\n' +
      '4321\t2026-12-01T10:00:00Z\tAlexandra Konstantinopolskaya-Wiśniewska\t123456789\n' +
      '87\t2026-12-02T11:30:00Z\tBo\n'), RESULTS_KEY);
    await openGame(tab, url);
    const m = await measurePage(tab);
    const portrait = c.height >= c.width;
    assert.deepEqual(m.page, m.viewport, `${label}: the page is exactly the viewport, no scroll bar`);
    assert.deepEqual(m.viewport, m.inner, `${label}: the viewport is the window's`);
    const { width, height } = portrait ? PORTRAIT : LANDSCAPE;
    assert.equal(m.canvas[0] * height, m.canvas[1] * width, `${label}: the ${portrait ? 'portrait' : 'landscape'} frame`);
    if (portrait && c.width <= 600) {
      // All but the window's border, and a pixel a fractional scale may round away.
      assert.ok(m.frame.width >= c.width - 3, `${label}: the frame fills the width (${m.frame.width})`);
      if (c.width >= 360) {
        assert.ok(m.cell.width >= TOUCH_TARGET && m.cell.height >= TOUCH_TARGET, `${label}: cells ${m.cell.width}`);
      }
    }
    if (c.touch) {
      for (const title of m.titles) {
        assert.ok(title.height >= TOUCH_TARGET, `${label}: menu title ${title.height} px tall`);
      }
    }
    if (portrait && c.touch) {
      // Every button of the panel is a target of its own, clear of the board and of the others.
      const targets = [m.board, ...m.buttons];
      for (const [i, b] of m.buttons.entries()) {
        assert.ok(b.width >= TOUCH_TARGET && b.height >= TOUCH_TARGET, `${label}: button ${i} ${b.width}x${b.height}`);
      }
      for (let i = 0; i < targets.length; ++i) {
        for (let j = i + 1; j < targets.length; ++j) {
          assert.ok(apart(targets[i], targets[j]) >= NEIGHBOUR_GAP,
            `${label}: targets ${i} and ${j} ${apart(targets[i], targets[j])} px apart`);
        }
      }
    }

    for (const [menu, id, dialog] of DIALOGS) {
      await openTopMenu(tab, menu);
      await (await menuItem(tab, id)).click();
      await openDialog(tab);
      assert.equal(await dialogId(tab), dialog, `${label}: dialog ${dialog}`);
      const fit = await tab.$eval(SELECTOR.dialog, overflowIn, '.control, .caption, button, table');
      assert.deepEqual(fit.out, [], `${label}: dialog ${dialog}: nothing sticks out`);
      assert.ok(!fit.sideways && fit.page, `${label}: dialog ${dialog} does not scroll sideways`);
      assert.ok(fit.inside, `${label}: dialog ${dialog} inside the viewport`);
      for (const field of fit.fields) {
        assert.ok(!c.touch || field.height >= TOUCH_TARGET, `${label}: dialog ${dialog}: a field ${field.height} px tall`);
      }
      if (dialog === res.IDD_GAME_NUMBER) {
        assert.deepEqual(fit.fields.map((f) => f.inputMode), ['numeric'], `${label}: number keys for the game number`);
      }
      await tab.keyboard.press('Escape');
      await tab.waitForFunction(() => !document.querySelector('dialog.win-dialog[open]'));
    }

    // Every menu and submenu: inside the viewport, scrolling within it where it is taller.
    for (const menu of ['File', 'Options', 'Help']) {
      await openTopMenu(tab, menu);
      const list = await tab.$('#menubar .top.open > .popup');
      let fit = await list.evaluate(overflowIn, 'li');
      assert.ok(fit.inside && !fit.sideways && fit.page && fit.out.length === 0, `${label}: menu ${menu} ${JSON.stringify(fit)}`);
      // Its last entry can be scrolled to and hit.
      const last = await list.evaluate((popup) => {
        const entries = popup.querySelectorAll(':scope > li');
        const entry = entries[entries.length - 1];
        entry.scrollIntoView({ block: 'nearest' });
        const r = entry.getBoundingClientRect();
        return entry.contains(document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
      });
      assert.ok(last, `${label}: the last entry of ${menu} can be reached`);
      const submenus = (await tab.$$('#menubar .top.open > .popup > li.submenu')).length;
      for (let i = 0; i < submenus; ++i) {
        // Each from the menu opened afresh: an open submenu may lie over the entries.
        await closeAllMenus(tab);
        await openTopMenu(tab, menu);
        const entry = (await tab.$$('#menubar .top.open > .popup > li.submenu'))[i];
        await entry.evaluate((e) => e.scrollIntoView({ block: 'nearest' }));
        // (A tap opens it; a click's release could land on the submenu over the entry.)
        await (c.touch ? tap(tab, entry) : entry.hover());
        fit = await entry.$eval(':scope > .popup', overflowIn, 'li');
        assert.ok(fit.inside && !fit.sideways && fit.page, `${label}: submenu ${i} of ${menu} ${JSON.stringify(fit)}`);
      }
      await closeAllMenus(tab);
    }
    assert.deepEqual(tab.problems, [], label);
    await tab.closeAll();
  }
});

// On a touch screen NEW asks before it ends a game with moves, and a "no" keeps the
// game; a mouse's NEW starts a new game at once, as on the desktop.
test('NEW asks on a touch screen before it ends a game with moves', async (page, url) => {
  for (const c of [{ width: 390, height: 844, ratio: 3, touch: true }, { width: 844, height: 390, ratio: 3, touch: true },
    { width: 1280, height: 800, ratio: 1, touch: false }]) {
    const label = `${c.width}x${c.height}`;
    const tab = await screenTab(page.browserContext().browser(), c);
    await openGame(tab, url);
    const questions = [];
    let answer = false;
    tab.on('dialog', async (dialog) => {
      questions.push(dialog.message());
      await (answer ? dialog.accept() : dialog.dismiss());
    });
    const before = await state(tab);
    const move = chooseMove(before.cells);
    const press = async (x, y) => {
      const at = await canvasPoint(tab, x, y);
      await (c.touch ? tab.touchscreen.tap(at.x, at.y) : tab.mouse.click(at.x, at.y));
    };
    await press(move.from[0] * 50 + 25, move.from[1] * 50 + 25);
    await press(move.to[0] * 50 + 25, move.to[1] * 50 + 25);
    const moved = await state(tab);
    assert.equal(moved.history, 1, `${label}: moved`);
    // NEW where the board's mirror for assistive technology places it, in the middle.
    const pressNew = async () => {
      const b = await (await tab.$('.access-panel .access-button')).boundingBox();
      const [x, y] = [b.x + b.width / 2, b.y + b.height / 2];
      await (c.touch ? tab.touchscreen.tap(x, y) : tab.mouse.click(x, y));
    };
    await pressNew();
    if (c.touch) {
      assert.equal(questions.length, 1, `${label}: asked`);
      assert.match(questions[0], new RegExp(`\\(${moved.score} points?\\)`), `${label}: ${questions[0]}`);
      assert.deepEqual((await state(tab)).cells, moved.cells, `${label}: "no" keeps the game`);
      answer = true;
      await pressNew();
      assert.equal(questions.length, 2, `${label}: asked again`);
    } else {
      assert.deepEqual(questions, [], `${label}: a mouse is not asked`);
    }
    assert.equal((await state(tab)).history, 0, `${label}: a new game`);
    await tab.closeAll();
  }
});

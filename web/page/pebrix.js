// The page's half of the web front end: the canvas, the menu bar built from the
// program's menu table, accelerators, modal dialogs, sounds, help and new tabs. The
// program (pebrix-wasm.js) calls the functions of `page`; the page calls the program's
// pebrix_* entry points for every event.
'use strict';

(() => {
  const IDOK = 1;
  const IDCANCEL = 2;
  // Dialog units to pixels, as for the 8-point dialog font: 4 units across an average
  // character 6 pixels wide, 8 units down a line 13 pixels high.
  const DLU_X = 6 / 4;
  const DLU_Y = 13 / 8;

  const params = new URLSearchParams(location.search);
  // Test use only: a fixed calendar time (seconds) that seeds every game.
  const fixedClock = Number(params.get('clock')) || 0;

  const canvas = document.getElementById('frame');
  const context = canvas.getContext('2d', { alpha: false });
  const menubar = document.getElementById('menubar');
  let program = null;
  let paintPending = false;
  const timers = new Map();
  let modalDepth = 0;

  // ---- frame -------------------------------------------------------------------

  // The program draws the frame at the scale that the Size chosen and the screen's
  // device pixel ratio ask for, and lays the canvas out at the size's CSS pixels. Where
  // one canvas pixel is one screen pixel it is shown as it is; otherwise (ratios like
  // 1.25, or 300% on a 2x screen) the browser scales it smoothly.
  let layout = { width: 600, height: 401 };

  function fitCanvas() {
    canvas.style.width = `${layout.width}px`;
    canvas.style.height = `${layout.height}px`;
    const exact = Math.abs(canvas.width - layout.width * (window.devicePixelRatio || 1)) < 1e-3;
    canvas.classList.toggle('smooth', !exact);
  }

  function setLayout(width, height) {
    layout = { width, height };
    fitCanvas();
  }

  // Browser zoom or a move to another screen changes the ratio. Browsers tell it by the
  // resolution media query, some only by a resize: both are heard.
  let ratioSeen = 0;

  function ratioChanged() {
    const ratio = window.devicePixelRatio || 1;
    if (ratio === ratioSeen || !program) {
      return;
    }
    ratioSeen = ratio;
    program._pebrix_set_ratio(ratio);
    fitCanvas();
  }

  function watchRatio() {
    ratioSeen = window.devicePixelRatio || 1;
    matchMedia(`(resolution: ${ratioSeen}dppx)`).addEventListener('change', () => {
      ratioChanged();
      watchRatio();
    }, { once: true });
  }
  window.addEventListener('resize', ratioChanged);

  // The larger pictures live beside the program; the program asks for those a frame
  // needs and shows the scale-1 picture enlarged until they are here. The first frame
  // waits for them, so that the game opens sharp; the animations start with it.
  const requested = new Set();
  let picturesInFlight = 0;
  let shown = false;

  function fetchPicture(number, scale) {
    const name = `pictures/${scale}x/${number}.png`;
    if (requested.has(name)) {
      return;
    }
    requested.add(name);
    ++picturesInFlight;
    fetch(name)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((buffer) => {
        if (!buffer || buffer.byteLength === 0) {
          return;
        }
        const address = program._malloc(buffer.byteLength);
        program.HEAPU8.set(new Uint8Array(buffer), address);
        program._pebrix_add_picture(number, scale, address, buffer.byteLength);
        program._free(address);
      })
      .catch(() => {})
      .finally(() => {
        if (--picturesInFlight === 0) {
          program._pebrix_pictures_arrived();
        }
      });
  }

  function present(rgba, width, height, x, y, w, h) {
    if (!shown && picturesInFlight > 0) {
      return;  // drawn anew when the pictures are here
    }
    shown = true;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fitCanvas();
    }
    const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                                width, height);
    context.putImageData(image, 0, 0, x, y, w, h);
    if (window.pebrixFirstFrame === undefined) {
      window.pebrixFirstFrame = performance.now();
      if (fixedClock) {
        // Tests compare the first frame before the shadows start to pulse.
        window.pebrixFirstFrameData = context.getImageData(0, 0, width, height);
      }
    }
  }

  function requestPaint() {
    if (paintPending) {
      return;
    }
    paintPending = true;
    requestAnimationFrame(() => {
      paintPending = false;
      program._pebrix_paint();
    });
  }

  function clientPoint(event) {
    const box = canvas.getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - box.left) * canvas.width / box.width),
      y: Math.floor((event.clientY - box.top) * canvas.height / box.height),
    };
  }

  canvas.addEventListener('pointerdown', (event) => {
    if (!program || !event.isPrimary || event.button !== 0 || modalDepth > 0) {
      return;
    }
    event.preventDefault();
    closeMenus();
    canvas.focus({ preventScroll: true });
    const at = clientPoint(event);
    program._pebrix_click(at.x, at.y);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // ---- timers and caption -------------------------------------------------------

  function setTimer(id, periodMs) {
    killTimer(id);
    timers.set(id, setInterval(() => {
      if (shown) {
        program._pebrix_timer(id);
      }
    }, periodMs));
  }

  function killTimer(id) {
    if (timers.has(id)) {
      clearInterval(timers.get(id));
      timers.delete(id);
    }
  }

  function setCaption(text) {
    document.title = text;
  }

  // ---- sound ----------------------------------------------------------------------
  // Browsers let a page make sound only after the player has done something on it: the
  // audio context starts at the first click, tap or key, and sounds before are dropped.

  let audio = null;
  const decoded = new Map();  // sound's address in the program -> Promise<AudioBuffer>
  let playing = null;
  let lastSound = 0;

  function unlockAudio() {
    if (audio || typeof AudioContext === 'undefined') {
      return;
    }
    try {
      audio = new AudioContext();
      audio.resume().catch(() => {});
    } catch (error) {
      audio = null;
    }
  }
  for (const type of ['pointerdown', 'keydown']) {
    window.addEventListener(type, unlockAudio, { capture: true });
  }

  function playWave(address, bytes) {
    if (!audio) {
      return;
    }
    const ticket = ++lastSound;
    if (!decoded.has(address)) {
      decoded.set(address, audio.decodeAudioData(bytes.buffer).catch(() => null));
    }
    decoded.get(address).then((buffer) => {
      // A newer sound replaces this one before it starts; a damaged one stays silent.
      if (!buffer || ticket !== lastSound) {
        return;
      }
      if (playing) {
        try { playing.stop(); } catch (error) { /* already over */ }
      }
      playing = audio.createBufferSource();
      playing.buffer = buffer;
      playing.connect(audio.destination);
      playing.start();
    });
  }

  // ---- help, web addresses, exit ---------------------------------------------------

  const help = document.getElementById('help');
  const helpFrame = help.querySelector('iframe');
  const helpClose = help.querySelector('.close');

  function showHelp(bytes) {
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
    canvas.focus({ preventScroll: true });
  }
  helpClose.addEventListener('click', closeHelp);
  help.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      closeHelp();
    }
  });

  function openUrl(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  function exit() {
    for (const id of [...timers.keys()]) {
      killTimer(id);
    }
    // Browsers close only a tab that a script opened or that has no history; any other
    // stays open and says that the game has ended.
    if (window.opener || history.length <= 1) {
      window.close();
    }
    const ended = document.getElementById('ended');
    ended.hidden = false;
    const again = ended.querySelector('button');
    again.addEventListener('click', () => location.reload());
    again.focus();
  }

  // ---- resources -----------------------------------------------------------------

  function resourceUrl(name, type, mime) {
    const address = program.ccall('pebrix_resource_data', 'number', ['string', 'string'], [name, type]);
    const size = program.ccall('pebrix_resource_size', 'number', ['string', 'string'], [name, type]);
    if (!address || !size) {
      return null;
    }
    const bytes = program.HEAPU8.slice(address, address + size);
    return URL.createObjectURL(new Blob([bytes], { type: mime }));
  }

  let iconUrl = null;

  // ---- text of menu items and controls --------------------------------------------

  // "&New\tCtrl+N": the label with its mnemonic marked, the mnemonic letter and the
  // shortcut text.
  function parseItemText(text) {
    const [label, shortcut = ''] = text.split('\t');
    const fragment = document.createDocumentFragment();
    let mnemonic = '';
    let plain = '';
    for (let i = 0; i < label.length; ++i) {
      if (label[i] === '&' && i + 1 < label.length) {
        ++i;
        if (label[i] !== '&' && !mnemonic) {
          mnemonic = label[i].toLowerCase();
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

  // ---- menu bar -----------------------------------------------------------------
  // Built from the menu table; the marks come from the program's update handlers each
  // time a menu opens.

  let openTop = null;      // the open top-level entry, or null
  let menuActive = false;  // the bar has the keyboard (F10, Alt) or a menu is open
  let focusBefore = null;

  function buildPopup(items, level) {
    const list = document.createElement('ul');
    list.className = 'popup';
    list.setAttribute('role', 'menu');
    list.hidden = true;
    for (const item of items) {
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

  function buildMenu(items) {
    for (const item of items) {
      const top = document.createElement('div');
      top.className = 'top';
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.setAttribute('role', 'menuitem');
      const text = parseItemText(item.text);
      button.append(text.fragment);
      button.dataset.mnemonic = text.mnemonic;
      top.append(button);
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
      menubar.append(top);
    }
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

  function openMenu(top, focusFirst) {
    if (!menuActive) {
      focusBefore = document.activeElement;
    }
    closeMenus(true);
    menuActive = true;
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
    if (focusFirst) {
      entriesOf(list)[0]?.focus();
    } else {
      button.focus();
    }
  }

  function openSubmenu(entry, focusFirst) {
    const parentList = entry.parentElement;
    closeSubmenusBelow(parentList, entry);
    const list = entry.querySelector(':scope > .popup');
    updateMarks(list);
    list.hidden = false;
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
  function closeMenus(keepActive = false) {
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
    if (!keepActive && menuActive) {
      menuActive = false;
      if (menubar.contains(document.activeElement)) {
        (focusBefore && document.contains(focusBefore) ? focusBefore : canvas).focus({ preventScroll: true });
      }
      focusBefore = null;
    }
  }

  function runMenuCommand(id) {
    closeMenus();
    program._pebrix_command(id);
  }

  function activateBar() {
    focusBefore = document.activeElement;
    menuActive = true;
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

  function menuKey(event) {
    const focused = document.activeElement;
    const entry = focused && focused.closest ? focused.closest('li') : null;
    const list = entry ? entry.parentElement : null;
    const onBar = focused && focused.parentElement && focused.parentElement.classList.contains('top');
    const key = event.key;
    if (key === 'Escape') {
      if (list && list.parentElement.tagName === 'LI') {
        const owner = list.parentElement;
        closeSubmenusBelow(owner.parentElement);
        owner.focus();
      } else if (openTop) {
        const button = openTop.querySelector('button');
        closeMenus(true);
        button.focus();
      } else {
        closeMenus();
      }
      return true;
    }
    if (onBar) {
      const top = focused.parentElement;
      if (key === 'ArrowLeft' || key === 'ArrowRight') {
        moveTop(key === 'ArrowLeft' ? -1 : 1);
      } else if (key === 'ArrowDown' || key === 'Enter' || key === ' ') {
        if (top.querySelector('.popup')) {
          openMenu(top, true);
        } else {
          focused.click();
        }
      } else if (key === 'Tab') {
        closeMenus();
      } else if (key.length === 1) {
        const match = tops().find((t) => t.querySelector('button').dataset.mnemonic === key.toLowerCase());
        if (match) {
          openMenu(match, true);
        }
      } else {
        return false;
      }
      return true;
    }
    if (!entry) {
      return false;
    }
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
      if (list.parentElement.tagName === 'LI') {
        const owner = list.parentElement;
        closeSubmenusBelow(owner.parentElement);
        owner.focus();
      } else {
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

  document.addEventListener('pointerdown', (event) => {
    if (openTop && !menubar.contains(event.target)) {
      closeMenus();
    }
  });

  // ---- keyboard ----------------------------------------------------------------

  let accelerators = [];
  let keyNames = [];

  function acceleratorFor(event) {
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    return accelerators.find((a) => a.key === key && a.ctrl === (event.ctrlKey || event.metaKey) && !event.altKey);
  }

  document.addEventListener('keydown', (event) => {
    if (!program || modalDepth > 0 || !help.hidden) {
      return;
    }
    if (menuActive && menuKey(event)) {
      event.preventDefault();
      return;
    }
    if (event.key === 'F10' || (event.key === 'Alt' && !event.repeat)) {
      event.preventDefault();
      if (menuActive) {
        closeMenus();
      } else {
        activateBar();
      }
      return;
    }
    if (event.altKey && event.key.length === 1) {
      const match = tops().find((t) => t.querySelector('button').dataset.mnemonic === event.key.toLowerCase());
      if (match) {
        event.preventDefault();
        openMenu(match, true);
        return;
      }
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
    const index = keyNames.indexOf(event.key.length === 1 ? event.key.toLowerCase() : event.key);
    if (index >= 0 && program._pebrix_key(index, event.ctrlKey ? 1 : 0, event.repeat ? 1 : 0)) {
      event.preventDefault();
    }
  });

  // ---- modal dialogs -------------------------------------------------------------
  // The program waits in CHost::DoModal until the promise settles; buttons and Esc
  // reach the dialog's own handlers meanwhile.

  function focusableIn(root) {
    return [...root.querySelectorAll('button, input')].filter((e) => !e.disabled && e.tabIndex >= 0);
  }

  // A text longer than its control's place in the template (a translation, say) widens
  // the control about its centre and grows it downwards, pushing what lies below; then
  // nothing may stand closer to an edge than the template's margin of 7 units, and the
  // dialog grows to hold it all.
  function fitTexts(body, description) {
    const MARGIN = 7;
    const controls = [...body.querySelectorAll('.control')];
    const place = (e) => ({ left: e.offsetLeft, top: e.offsetTop, width: e.offsetWidth, height: e.offsetHeight });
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

  // A list control: a table under its column headings, the marked row in bold.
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
      if (index === control.marked) {
        row.className = 'marked';
      }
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

  function modal(description) {
    modalDepth += 1;
    closeMenus();
    return new Promise((resolve) => {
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
      close.setAttribute('aria-label', 'Close');
      close.textContent = '\u2715';
      caption.append(title, close);
      const body = document.createElement('div');
      body.className = 'body';
      dialog.append(caption, body);

      const edits = [];
      let defaultButton = null;
      let firstTabStop = null;
      let finished = false;

      const finish = (result) => {
        if (finished) {
          return;
        }
        finished = true;
        dialog.close();
        dialog.remove();
        modalDepth -= 1;
        canvas.focus({ preventScroll: true });
        resolve(result);
      };

      // A button of a dialog of the program; a message box just closes.
      const press = (id) => {
        if (description.id === 0) {
          finish(id);
          return;
        }
        if (id === IDOK) {
          for (const edit of edits) {
            program.ccall('pebrix_dialog_set_text', null, ['number', 'string'], [edit.id, edit.input.value]);
          }
        }
        if (program._pebrix_dialog_button(id)) {
          finish(id);
        } else if (id !== IDCANCEL) {
          refresh(JSON.parse(program.UTF8ToString(program._pebrix_dialog_describe())));
        }
      };

      // Shows the texts and rows a command left.
      const refresh = (now) => {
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
          } else if (control.kind === 'static' || control.kind === 'default' || control.kind === 'button') {
            element.textContent = control.text;
          }
        }
        fitTexts(body, description);  // a new text may need more room
      };

      if (description.id === 0) {
        body.classList.add('message');
        const text = document.createElement('p');
        text.textContent = description.message;
        const ok = document.createElement('button');
        ok.type = 'button';
        ok.textContent = 'OK';
        ok.addEventListener('click', () => press(IDOK));
        body.append(text, ok);
        defaultButton = ok;
        firstTabStop = ok;
      } else {
        body.style.width = Math.round(description.cx * DLU_X) + 'px';
        body.style.height = Math.round(description.cy * DLU_Y) + 'px';
        for (const control of description.controls) {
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
          } else if (control.kind === 'edit') {
            element = document.createElement('input');
            element.type = 'text';
            element.value = control.text;
            element.spellcheck = false;
            element.autocomplete = 'off';
            edits.push({ id: control.id, input: element });
          } else {
            element = document.createElement('button');
            element.type = 'button';
            element.textContent = control.text;
            element.addEventListener('click', () => press(control.id));
            if (control.kind === 'default') {
              element.classList.add('default');
              defaultButton = element;
            }
          }
          element.classList.add('control', control.kind);
          if (control.id > 0) {
            element.dataset.id = String(control.id);
          }
          if (control.center) {
            element.classList.add('center');
          }
          element.style.left = Math.round(control.x * DLU_X) + 'px';
          element.style.top = Math.round(control.y * DLU_Y) + 'px';
          element.style.width = Math.round(control.cx * DLU_X) + 'px';
          element.style.height = Math.round(control.cy * DLU_Y) + 'px';
          if (element.tagName === 'BUTTON' || element.tagName === 'INPUT') {
            element.tabIndex = control.tabStop ? 0 : -1;
            if (control.tabStop && !firstTabStop) {
              firstTabStop = element;
            }
          }
          body.append(element);
        }
      }

      close.addEventListener('click', () => press(IDCANCEL));
      // Esc: the dialog's cancel, never the browser's own closing.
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
          // Focus goes round the dialog's controls and never leaves it.
          event.preventDefault();
          const order = focusableIn(body);
          if (order.length === 0) {
            return;
          }
          const at = order.indexOf(document.activeElement);
          const step = event.shiftKey ? -1 : 1;
          order[(at + step + order.length) % order.length].focus();
        }
      });

      document.body.append(dialog);
      dialog.showModal();
      if (description.id !== 0) {
        fitTexts(body, description);
      }
      (firstTabStop || defaultButton || close).focus();
    });
  }

  // ---- language -------------------------------------------------------------------
  // The texts in the browser's language when the program has a catalogue for it: the
  // first of the browser's languages that is English or has one wins.

  function chooseLanguage(available) {
    for (const wanted of navigator.languages || [navigator.language || 'en']) {
      const [base, region] = wanted.split('-');
      if (base.toLowerCase() === 'en') {
        return null;
      }
      const exact = `${base.toLowerCase()}${region ? '_' + region.toUpperCase() : ''}`;
      const match = available.find((l) => l === exact) ||
                    available.find((l) => l === base.toLowerCase()) ||
                    available.find((l) => l.split('_')[0] === base.toLowerCase());
      if (match) {
        return match;
      }
    }
    return null;
  }

  async function loadTranslation() {
    const available = program.UTF8ToString(program._pebrix_languages()).split(',').filter(Boolean);
    const language = chooseLanguage(available);
    if (!language) {
      return;
    }
    try {
      const response = await fetch(`translations/${language}.json`);
      const catalogue = await response.json();
      for (const [context, texts] of Object.entries(catalogue)) {
        for (const [text, translation] of Object.entries(texts)) {
          program.ccall('pebrix_add_translation', null, ['string', 'string', 'string'],
                        [context, text, translation]);
        }
      }
      program.ccall('pebrix_set_language', null, ['string'], [language]);
      document.documentElement.lang = language.replace('_', '-');
    } catch (error) {
      // Without its catalogue the page shows the English texts.
    }
  }

  // ---- start -------------------------------------------------------------------

  // A question while a dialog is open: the browser's own modal box, which the program
  // can wait for at once.
  function confirmQuestion(text) {
    return window.confirm(text);
  }

  // ---- numbered games --------------------------------------------------------------

  // `?game=N` in the address starts game N once the program runs; the program checks
  // the number and says why when it starts an ordinary game instead.
  function startAddressedGame() {
    const number = params.get('game');
    if (number !== null) {
      program.ccall('pebrix_start_game', null, ['string'], [number], { async: true });
    }
  }

  // A numbered game ended: its line, ready to copy and pass on, below the frame.
  function offerShare(line) {
    const share = document.getElementById('share');
    const field = share.querySelector('input');
    const copy = share.querySelector('button');
    field.value = line;
    share.hidden = false;
    copy.onclick = () => {
      field.select();
      if (navigator.clipboard) {
        navigator.clipboard.writeText(line).catch(() => document.execCommand('copy'));
      } else {
        document.execCommand('copy');
      }
    };
  }

  const page = {
    present, setLayout, fetchPicture, requestPaint, setCaption, setTimer, killTimer, playWave, openUrl,
    showHelp, exit, modal, offerShare,
    confirm: confirmQuestion,
    alert: (text) => window.alert(text),
  };

  createPebrix({
    page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  }).then(async (instance) => {
    program = instance;
    await loadTranslation();
    iconUrl = resourceUrl('pebrix-64', 'ICON', 'image/png');
    const favicon = resourceUrl('pebrix-32', 'ICON', 'image/png');
    if (favicon) {
      document.querySelector('link[rel="icon"]').href = favicon;
    }
    buildMenu(JSON.parse(program.UTF8ToString(program._pebrix_menu())));
    accelerators = JSON.parse(program.UTF8ToString(program._pebrix_accelerators()));
    keyNames = JSON.parse(program.UTF8ToString(program._pebrix_key_names()));
    window.pebrix = {
      state: () => JSON.parse(program.UTF8ToString(program._pebrix_state())),
      benchDraw: (count, pulse) => program._pebrix_bench_draw(count, pulse ? 1 : 0),
      languages: () => program.UTF8ToString(program._pebrix_languages()).split(',').filter(Boolean),
    };
    program._pebrix_start(window.devicePixelRatio || 1, fixedClock);
    watchRatio();
    // The first frame at once, without waiting for the next animation frame.
    program._pebrix_paint();
    canvas.focus({ preventScroll: true });
    startAddressedGame();
  });
})();

// The frame: the canvas the program draws into, its layout at the screen's device
// pixel ratio, the larger pictures fetched as frames need them, and the program's
// timers, which run once the first frame is shown.

import { program } from './program.js';
import { nextTask } from './schedule.js';

export const canvas = document.getElementById('frame');
const context = canvas.getContext('2d', { alpha: false });

// What takes the keyboard on the board: the canvas, or the cell of the board's mirror
// that has the cursor (web/page/access.js) once there is one.
let focusTarget = () => canvas;

export function setFocusTarget(target) {
  focusTarget = target;
}

export function focusBoard() {
  (focusTarget() || canvas).focus({ preventScroll: true });
}

// The program draws the frame at the scale that the Size chosen and the screen's
// device pixel ratio ask for, and lays the canvas out at the size's CSS pixels. Where
// one canvas pixel is one screen pixel it is shown as it is; otherwise (ratios like
// 1.25, or 300% on a 2x screen) the browser scales it smoothly. Automatic shows the
// whole window (menu bar and frame) as large as the viewport has room for, at any
// fraction: the program then draws at the scale that this size asks for.
let layout = { width: 600, height: 401, automatic: false };
let cssPerPixel = 1;  // CSS pixels per frame pixel of the layout

// CSS pixels per frame pixel that let the whole window fit the viewport.
function roomInViewport() {
  // (The window's margins are read from the style sheet: the computed ones are those
  // of the window as it stands, centred.)
  const root = document.documentElement;
  const margin = parseFloat(getComputedStyle(root).getPropertyValue('--window-margin')) || 0;
  const style = getComputedStyle(document.getElementById('window'));
  const border = (parseFloat(style.borderLeftWidth) || 0) + (parseFloat(style.borderRightWidth) || 0);
  const menubar = document.getElementById('menubar');
  const width = root.clientWidth - 2 * margin - border;
  const height = root.clientHeight - 2 * margin - border - menubar.offsetHeight;
  // Whole CSS pixels, so that rounding never makes the window a pixel too large.
  const fit = Math.min(Math.floor(width) / layout.width, Math.floor(height) / layout.height);
  return Math.max(fit, 0.1);
}

function fitCanvas() {
  cssPerPixel = layout.automatic ? roomInViewport() : 1;
  const width = Math.floor(layout.width * cssPerPixel);
  const height = Math.floor(layout.height * cssPerPixel);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const ratio = window.devicePixelRatio || 1;
  const exact = Math.abs(canvas.width - width * ratio) < 1e-3 && Math.abs(canvas.height - height * ratio) < 1e-3;
  canvas.classList.toggle('smooth', !exact);
}

// A viewport taller than wide (a phone held upright) shows the board over a band with
// the panel's parts; the program draws that frame when this says so.
const upright = matchMedia('(orientation: portrait)');

export function portrait() {
  return upright.matches;
}

// Who hears that the frame's layout changed (access.js places its mirror anew), once
// the program has laid the frame out.
let layoutChanged = null;

export function onLayoutChange(heard) {
  layoutChanged = heard;
}

// The program's layout for its Size; returns how many CSS pixels a frame pixel takes.
export function setLayout(width, height, automatic) {
  const turned = width !== layout.width || height !== layout.height;
  layout = { width, height, automatic };
  document.documentElement.classList.toggle('portrait-frame', height > width);
  fitCanvas();
  if (turned && layoutChanged) {
    queueMicrotask(layoutChanged);
  }
  return cssPerPixel;
}

// Browser zoom or a move to another screen changes the ratio. Browsers tell it by the
// resolution media query, some only by a resize: both are heard. Under Automatic a
// resize or a rotation also changes the room: the program lays the canvas out anew.
let ratioSeen = 0;
let portraitSeen = upright.matches;

function ratioChanged() {
  const ratio = window.devicePixelRatio || 1;
  if (!program || (ratio === ratioSeen && portrait() === portraitSeen && !layout.automatic)) {
    return;
  }
  ratioSeen = ratio;
  portraitSeen = portrait();
  program._pebrix_set_ratio(ratio);
  fitCanvas();
}

export function watchRatio() {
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
let firstFrameSeen = null;
let firstFrameReached = null;

// Settles once the first frame is shown.
export const firstFrame = new Promise((resolve) => {
  firstFrameReached = resolve;
});

// Hands a fetched file to the program: `add(address, size)` calls it.
function handOver(buffer, add) {
  const address = program._malloc(buffer.byteLength);
  program.HEAPU8.set(new Uint8Array(buffer), address);
  add(address, buffer.byteLength);
  program._free(address);
}

function pictureName(number, scale) {
  return `pictures/${scale}x/${number}.png`;
}

function addPicture(number, scale) {
  return (address, size) => program._pebrix_add_picture(number, scale, address, size);
}

export function fetchPicture(number, scale) {
  fetchFile(pictureName(number, scale), addPicture(number, scale));
}

// The bytes of pixels beyond which a decoded picture is handed over in a task of its own.
const BIG_PICTURE = 1 << 20;

// Hands the program the pictures index.html fetched while the page loaded, with their
// pixels where its decoder had them (window.pebrixPreloaded: [number, scale, a promise
// of the bytes or null, one of { width, height, pixels } or null]), before its first
// frame would ask for them: the frame then decodes only what the decoder left.
export async function takePreloadedPictures() {
  const preloaded = window.pebrixPreloaded || [];
  const arrived = await Promise.all(preloaded.map(([, , bytes]) => bytes));
  const decoded = await Promise.all(preloaded.map(([, , , pixels]) => pixels));
  for (const [i, [number, scale]] of preloaded.entries()) {
    if (arrived[i] && arrived[i].byteLength > 0) {
      requested.add(pictureName(number, scale));
      handOver(arrived[i], addPicture(number, scale));
      if (decoded[i]) {
        // (Megabytes of pixels: a task of their own.)
        if (decoded[i].pixels.byteLength > BIG_PICTURE) {
          await nextTask();
        }
        keepDecoded(number, scale, decoded[i]);
      }
    }
  }
}

function keepDecoded(number, scale, { width, height, pixels }) {
  if (pixels.byteLength !== width * height * 4) {
    return;
  }
  const address = program._pebrix_decoded_picture(number, scale, width, height);
  if (address) {
    program.HEAPU8.set(new Uint8Array(pixels), address);
    program._pebrix_keep_decoded_picture();
  }
}

// A part of the panel's words of the program's language (`name` below pictures/).
export function fetchPanelWords(name, scale) {
  fetchFile(`pictures/${name}`, (address, size) => {
    const text = new TextEncoder().encode(name + '\0');
    const path = program._malloc(text.length);
    program.HEAPU8.set(text, path);
    program._pebrix_add_panel_words(path, scale, address, size);
    program._free(path);
  });
}

function fetchFile(name, add) {
  if (requested.has(name)) {
    return;
  }
  requested.add(name);
  ++picturesInFlight;
  fetch(name)
    .then((response) => {
      window.pebrixHandOver?.(name, response);
      return response.ok ? response.arrayBuffer() : null;
    })
    .then((buffer) => {
      if (buffer && buffer.byteLength > 0) {
        handOver(buffer, add);
      }
    })
    .catch(() => {})
    .finally(() => {
      if (--picturesInFlight === 0) {
        program._pebrix_pictures_arrived();
        if (!shown) {
          program._pebrix_paint();  // the first frame at once, not at the next animation frame
        }
      }
    });
}

// `seen(context, width, height)` hears of the first frame shown, once.
export function onFirstFrame(seen) {
  firstFrameSeen = seen;
}

export function present(rgba, width, height, x, y, w, h) {
  if (!shown && picturesInFlight > 0) {
    return;  // drawn anew when the pictures are here
  }
  const first = !shown;
  shown = true;
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    fitCanvas();
  }
  const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                              width, height);
  context.putImageData(image, 0, 0, x, y, w, h);
  if (first) {
    // For measuring the page's start, by the benchmark or by a site's own monitoring.
    performance.mark('pebrix-first-frame');
    firstFrameSeen?.(context, width, height);
    firstFrameReached();
  }
}

let paintPending = false;

export function requestPaint() {
  if (paintPending) {
    return;
  }
  paintPending = true;
  requestAnimationFrame(() => {
    paintPending = false;
    program._pebrix_paint();
  });
}

// The canvas pixel under a pointer event.
export function canvasPoint(event) {
  const box = canvas.getBoundingClientRect();
  return {
    x: Math.floor((event.clientX - box.left) * canvas.width / box.width),
    y: Math.floor((event.clientY - box.top) * canvas.height / box.height),
  };
}

canvas.addEventListener('contextmenu', (event) => event.preventDefault());

// The tab's title follows the window's caption.
export function setCaption(text) {
  document.title = text;
}

// ---- timers ------------------------------------------------------------------

const timers = new Map();

export function setTimer(id, periodMs) {
  killTimer(id);
  timers.set(id, setInterval(() => {
    if (shown) {
      program._pebrix_timer(id);
    }
  }, periodMs));
}

export function killTimer(id) {
  if (timers.has(id)) {
    clearInterval(timers.get(id));
    timers.delete(id);
  }
}

export function killAllTimers() {
  for (const id of [...timers.keys()]) {
    killTimer(id);
  }
}

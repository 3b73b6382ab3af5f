// Sounds through Web Audio. Browsers let a page make sound only after the player has
// done something on it: the audio context starts at the first click, tap or key, and
// sounds before are dropped. The sounds themselves are fetched then too (sounds/NAME.wav,
// those the program names) and handed to the program, which plays them from then on.

import { program } from './program.js';

let audio = null;
let soundsFetched = false;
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
function fetchSounds() {
  if (soundsFetched || !program) {
    return;  // (a gesture before the program has loaded: the next one fetches them)
  }
  soundsFetched = true;
  const names = program.UTF8ToString(program._pebrix_sounds()).split(',').filter(Boolean);
  for (const name of names) {
    const file = `sounds/${name}.wav`;
    fetch(file)
      .then((response) => {
        window.pebrixHandOver?.(file, response);
        return response.ok ? response.arrayBuffer() : null;
      })
      .then((buffer) => {
        if (!buffer || buffer.byteLength === 0) {
          return;
        }
        const address = program._malloc(buffer.byteLength);
        program.HEAPU8.set(new Uint8Array(buffer), address);
        program.ccall('pebrix_add_sound', null, ['string', 'number', 'number'], [name, address, buffer.byteLength]);
        program._free(address);
      })
      .catch(() => {});  // silent, as before the first gesture
  }
}

for (const type of ['pointerdown', 'keydown']) {
  window.addEventListener(type, () => {
    unlockAudio();
    fetchSounds();
  }, { capture: true });
}

export function playWave(address, bytes) {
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

// Sounds through Web Audio. Browsers let a page make sound only after the player has
// done something on it: the audio context starts at the first click, tap or key, and
// sounds before are dropped.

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

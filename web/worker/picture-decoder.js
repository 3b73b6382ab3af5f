// The first frame's picture decoder, a worker that index.html starts while the page
// loads: it decodes the PNG pictures the first frame needs with the browser's own
// decoder, off the page's thread, into R, G, B, A bytes, the web program's pixel layout.
//
// It decodes only a picture whose pixels have one right value, the one the program's
// own decoder gives: 8-bit grey or colour, or a palette without transparency (so every
// pixel is opaque and nothing is premultiplied), and no chunk that could make the
// browser change the colours. Every other picture, and any that fails, is answered with
// null: the program then decodes it itself.
//
//   in:  { id, bytes }                     the PNG file's bytes (an ArrayBuffer)
//   out: { id, width, height, pixels }     pixels: an ArrayBuffer, transferred
//        { id, pixels: null }

const SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
// The chunks that leave a picture's pixel values alone.
const PLAIN_CHUNKS = new Set(['IHDR', 'PLTE', 'IDAT', 'IEND', 'tEXt', 'zTXt', 'iTXt', 'pHYs', 'tIME']);
const GREY = 0;
const COLOUR = 2;
const PALETTE = 3;

function decodesExactly(bytes) {
  const view = new DataView(bytes);
  if (bytes.byteLength < 33 || SIGNATURE.some((byte, i) => view.getUint8(i) !== byte)) {
    return false;
  }
  let depth = 0;
  let type = -1;
  // Every chunk whole, up to IEND: a cut file is left to the program, which tells it.
  for (let at = 8; at + 12 <= bytes.byteLength;) {
    const length = view.getUint32(at);
    const name = String.fromCharCode(...new Uint8Array(bytes, at + 4, 4));
    if (!PLAIN_CHUNKS.has(name) || at + 12 + length > bytes.byteLength) {
      return false;
    }
    if (name === 'IHDR' && length === 13) {
      depth = view.getUint8(at + 16);
      type = view.getUint8(at + 17);
    }
    if (name === 'IEND') {
      return (type === PALETTE && depth <= 8) || ((type === GREY || type === COLOUR) && depth === 8);
    }
    at += 12 + length;
  }
  return false;
}

async function decode(bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                         { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  try {
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: image.width, height: image.height, pixels: image.data.buffer };
  } finally {
    bitmap.close();
  }
}

self.addEventListener('message', async ({ data: { id, bytes } }) => {
  let answer = { pixels: null };
  try {
    if (bytes instanceof ArrayBuffer && decodesExactly(bytes)) {
      answer = await decode(bytes);
    }
  } catch (error) {
    answer = { pixels: null };
  }
  self.postMessage({ id, ...answer }, answer.pixels ? [answer.pixels] : []);
});

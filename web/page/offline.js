// Playing offline: the service worker (service-worker.js) keeps the site. It is
// registered once the first frame is shown, so that its work never delays that frame,
// and is told by its address which of the site's files the page has loaded by then (the
// pictures at the screen's scale, the panel's words and the catalogue of the page's
// language, ...), which it keeps at once beside what every game needs; the rest it keeps
// as the page first asks for it. What the page fetched before then it takes over
// (index.html's pebrixHandOver) rather than download again. Where there is no service
// worker (no secure address, say) the page works as before.

import { firstFrame } from './frame.js';

// The site's files the page has loaded, by their names on the site.
function loadedFiles() {
  const site = new URL('./', location.href).href;
  return performance.getEntriesByType('resource').map((entry) => entry.name.split(/[?#]/)[0])
    .filter((address) => address.startsWith(site)).map((address) => address.slice(site.length));
}

export async function keepForOffline() {
  // A page the worker already answers: the browser itself looks for a new build.
  if (!navigator.serviceWorker || navigator.serviceWorker.controller) {
    return;
  }
  await firstFrame;
  await window.pebrixHandedOver?.();
  const query = new URLSearchParams({ first: [...new Set(loadedFiles())].join(',') });
  navigator.serviceWorker.register(`service-worker.js?${query}`).catch(() => {});
}

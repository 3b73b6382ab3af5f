// Words for a touch screen: where the main pointer is a finger (a coarse pointer), the
// page speaks of taps, shows no keyboard's marks (underlined letters, Ctrl+ names) in its
// menus and leaves out what means nothing on a phone (Exit: a phone's own buttons leave).

export function touchScreen() {
  return matchMedia('(pointer: coarse)').matches;
}

// The help page as a touch screen reads it: each element the page gives a `data-tap`
// text (how to play, in taps) says that instead of its clicks.
export function helpForTouch(html) {
  const page = new DOMParser().parseFromString(html, 'text/html');
  const tapped = page.querySelectorAll('[data-tap]');
  if (tapped.length === 0) {
    return html;
  }
  for (const element of tapped) {
    element.textContent = element.dataset.tap;
  }
  return `<!DOCTYPE html>\n${page.documentElement.outerHTML}`;
}

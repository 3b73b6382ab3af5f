// The page in the browser's session history. The back button closes what is open over
// the game (a dialog, the help) rather than leave the game: each opens with an entry of
// its own, and going back closes the innermost; one closed otherwise takes its entry
// back. The address shows the game on the board: `?game=N` for numbered game N, none
// for an ordinary game, so that a numbered game's address can be passed on.

// What is open over the game, the innermost last: the functions that close each.
const layers = [];
// Steps back the page took itself, whose popstate events are no one's to act on.
let ownSteps = 0;
// The address the game asks for, kept on every entry the page returns to.
let address = location.href;

// Something opened over the game; `close()` closes it when the player goes back.
// Returns what to call when it closed another way.
export function openedOverGame(close) {
  history.pushState(history.state, '', address);
  layers.push(close);
  return () => {
    const at = layers.indexOf(close);
    if (at >= 0) {
      layers.splice(at, 1);
      ++ownSteps;
      history.back();
    }
  };
}

window.addEventListener('popstate', () => {
  if (location.href !== address) {
    history.replaceState(history.state, '', address);
  }
  if (ownSteps > 0) {
    --ownSteps;
    return;
  }
  layers.pop()?.();
});

// The game on the board is numbered game `number`, or an ordinary one (0).
export function showGameInAddress(number) {
  const wanted = new URL(location.href);
  if (number) {
    wanted.searchParams.set('game', String(number));
  } else {
    wanted.searchParams.delete('game');
  }
  address = wanted.href;
  if (address !== location.href) {
    history.replaceState(history.state, '', address);
  }
}

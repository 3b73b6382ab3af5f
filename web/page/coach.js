// The coach in a worker of its own (coach-worker.js), so that the page goes on answering
// while it thinks. The worker starts once the page is idle after its first frame, or
// with the first hint if that comes sooner: starting one takes a phone-class core a
// second or two, which the first hint should not wait for. The program asks through
// page.askCoach and hears the answer through pebrix_coach_answer.

import { program } from './program.js';

// How long a first visit's coach waits for the service worker to control the page.
const SERVICE_WORKER_WAIT_MS = 10000;

let worker = null;
let broken = false;
let asked = 0;  // the latest question's number: the answers to earlier ones are dropped

// Answers heard from the worker, for the tests.
export let coachAnswers = 0;

function answer({ id, found, move }) {
  if (id !== asked) {
    return;
  }
  ++coachAnswers;
  program._pebrix_coach_answer(found ? 1 : 0, ...move);
}

// Starts the worker; false when the page can have none.
function startCoach() {
  if (worker || broken) {
    return !broken;
  }
  try {
    worker = new Worker('coach-worker.js');
  } catch {
    broken = true;
    return false;
  }
  worker.onmessage = (event) => answer(event.data);
  // A worker that does not load: what it was asked goes to the program's own coach.
  worker.onerror = () => {
    broken = true;
    worker.terminate();
    program._pebrix_coach_answer(-1, 0, 0, 0, 0);
  };
  return true;
}

// After the first frame: the worker starts when the page has nothing else to do. On a
// first visit, not before the service worker being installed controls the page (or has
// had its time): a worker started earlier downloads the coach's files beside the
// service worker, which keeps them anyway.
export function prepareCoach() {
  if (typeof Worker === 'undefined') {
    return;
  }
  const atIdle = () => {
    if ('requestIdleCallback' in window) {
      requestIdleCallback(startCoach, { timeout: 5000 });
    } else {
      setTimeout(startCoach, 1000);
    }
  };
  const service = navigator.serviceWorker;
  if (!service || service.controller) {
    atIdle();
    return;
  }
  const controlled = new Promise((resolve) => service.addEventListener('controllerchange', resolve, { once: true }));
  Promise.race([controlled, new Promise((resolve) => setTimeout(resolve, SERVICE_WORKER_WAIT_MS))]).then(atIdle);
}

// Asks for the move in `position` (a packed position); false when the page has no worker
// for it, and the program then asks its own coach.
export function askCoach(position, nodes, milliseconds) {
  if (typeof Worker === 'undefined' || !startCoach()) {
    return false;
  }
  worker.postMessage({ id: ++asked, position, nodes, milliseconds });
  return true;
}

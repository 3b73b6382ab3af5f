// The coach in a worker of its own (coach-worker.js), started with the first hint, so
// that the page goes on answering while it thinks. The program asks through
// page.askCoach and hears the answer through pebrix_coach_answer.

import { program } from './program.js';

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

// Asks for the move in `position` (a packed position); false when the page has no worker
// for it, and the program then asks its own coach.
export function askCoach(position, nodes, milliseconds) {
  if (broken || typeof Worker === 'undefined') {
    return false;
  }
  if (!worker) {
    try {
      worker = new Worker('coach-worker.js');
    } catch {
      broken = true;
      return false;
    }
    worker.onmessage = (event) => answer(event.data);
    // A worker that does not load: the question goes to the program's own coach.
    worker.onerror = () => {
      broken = true;
      worker.terminate();
      program._pebrix_coach_answer(-1, 0, 0, 0, 0);
    };
  }
  worker.postMessage({ id: ++asked, position, nodes, milliseconds });
  return true;
}

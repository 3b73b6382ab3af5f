// The coach's worker: answers the page's questions ({ id, position, nodes, milliseconds },
// a packed position) with { id, found, move: [fromX, fromY, toX, toY], thought: the
// milliseconds the coach took }. The coach's
// program (coach-wasm.js with its .wasm) loads with the worker.
importScripts('coach-wasm.js');

const ready = createCoach();

onmessage = async (event) => {
  const coach = await ready;
  const start = performance.now();
  const { id, position, nodes, milliseconds } = event.data;
  const positionSize = coach._coach_position_size();
  const answerSize = coach._coach_answer_size();
  const at = coach._malloc((positionSize + answerSize) * 4);
  const answerAt = at + positionSize * 4;
  coach.HEAP32.set(Int32Array.from(position).subarray(0, positionSize), at >> 2);
  coach._coach_advise(at, nodes, milliseconds, answerAt);
  const answer = Array.from(coach.HEAP32.subarray(answerAt >> 2, (answerAt >> 2) + answerSize));
  coach._free(at);
  postMessage({ id, found: answer[0] !== 0, move: answer.slice(1), thought: performance.now() - start });
};

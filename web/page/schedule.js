// Lets the browser paint and answer between the steps of a long piece of work (the
// start's), so that none of them holds the page for long: what follows an
// `await nextTask()` runs in a task of its own.
export function nextTask() {
  if (window.scheduler?.yield) {
    return window.scheduler.yield();
  }
  // (Not a timer: a tab that is not shown runs timers once a second at most.)
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

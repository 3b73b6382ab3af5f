// The bridge to the program (pebrix-wasm.js): the instance once it has started, and
// the calls that pass texts and JSON across.

// The program's module instance; null until it has loaded.
export let program = null;

export function attach(instance) {
  program = instance;
}

// The JSON text that a pebrix_* entry point returns, parsed.
export function programJson(entry) {
  return JSON.parse(program.UTF8ToString(program[`_pebrix_${entry}`]()));
}

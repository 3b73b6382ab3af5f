// The history of games in IndexedDB (the program's CWebHistory, web/WebHistory.cpp):
// read whole before the program starts, then every change the program makes written as
// one transaction, in the order made, with strict durability; the program learns when
// each has completed. Two tabs write safely: IndexedDB runs their transactions one after
// the other, and the keys its generator gives are unique across them.
//
// Stores: "games", one object a game under its key (id); "meta": "imported" once the
// earlier results table is in, "bestAfter", the key after which the results table starts.

const NAME = 'pebrix';
const VERSION = 1;
const GAMES = 'games';
const META = 'meta';
// CHistoryProblem (store/GameHistory.h).
const PROBLEM_FULL = 1;
const PROBLEM_UNAVAILABLE = 4;

let database = null;
let program = null;

function settled(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function open() {
  const request = indexedDB.open(NAME, VERSION);
  request.onupgradeneeded = () => {
    const db = request.result;
    db.createObjectStore(GAMES, { keyPath: 'id', autoIncrement: true });
    db.createObjectStore(META);
  };
  // Another tab with an older page keeps the database open at an older version: it
  // lets go when asked, and reloads at its next start.
  return settled(request).then((db) => {
    db.onversionchange = () => db.close();
    return db;
  });
}

// Reads the history into the program (before it starts). Without IndexedDB (blocked,
// a private window that refuses it) the program keeps the games of this visit only.
export async function loadHistory(instance) {
  program = instance;
  try {
    database = await open();
  } catch {
    database = null;
  }
  if (!database) {
    program._pebrix_history_loaded(0, 0, 0);
    return;
  }
  const transaction = database.transaction([GAMES, META]);
  const [games, imported, bestAfter] = await Promise.all([
    settled(transaction.objectStore(GAMES).getAll()),
    settled(transaction.objectStore(META).get('imported')),
    settled(transaction.objectStore(META).get('bestAfter')),
  ]);
  for (const game of games) {
    const lines = program._malloc(4 * game.lines.length);
    new Int32Array(program.HEAPU8.buffer, lines, game.lines.length).set(game.lines);
    program.ccall('pebrix_history_load', null,
      ['number', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number',
        'string', 'array', 'number'],
      [game.id, game.startedAt, game.endedAt, game.gameNumber, game.score, game.moves, game.undos,
        game.hintsUsed, game.ended ? 1 : 0, lines, game.name, game.record, game.record.length]);
    program._free(lines);
  }
  program._pebrix_history_loaded(1, imported ? 1 : 0, bestAfter || 0);
}

function problemOf(error) {
  return error?.name === 'QuotaExceededError' ? PROBLEM_FULL : PROBLEM_UNAVAILABLE;
}

// A read-write transaction over both stores: `body` makes its requests; `done` runs
// once it has completed, `failed` with the problem when it did not.
function change(body, done, failed) {
  let transaction;
  try {
    transaction = database.transaction([GAMES, META], 'readwrite', { durability: 'strict' });
  } catch (error) {
    failed(database ? problemOf(error) : PROBLEM_UNAVAILABLE);
    return;
  }
  transaction.oncomplete = done;
  transaction.onabort = () => failed(problemOf(transaction.error));
  body(transaction.objectStore(GAMES), transaction.objectStore(META));
}

// Where a game falls out of the kept records: the record of the game `kept` places
// before the newest goes.
function dropOldRecords(games, kept) {
  const cursor = games.openCursor(null, 'prev');
  let skipped = false;
  cursor.onsuccess = () => {
    const at = cursor.result;
    if (!at) {
      return;
    }
    if (!skipped) {
      skipped = true;
      at.advance(kept);
    } else if (at.value.record.length > 0) {
      at.update({ ...at.value, record: new Uint8Array(0) });
    }
  };
}

// Writes `games` (each with the program's ticket); the earlier results (`imported`)
// only when the database has not taken them yet, and then marks it taken. The newest
// `kept` games keep their records.
function historyWrite(games, imported, kept) {
  const keys = new Map();
  let dropped = false;
  change((store, meta) => {
    const add = () => {
      for (const { ticket, ...game } of games) {
        store.add(game).onsuccess = (event) => keys.set(ticket, event.target.result);
        dropOldRecords(store, kept);
      }
    };
    if (!imported) {
      add();
      return;
    }
    meta.get('imported').onsuccess = (event) => {
      dropped = Boolean(event.target.result);
      if (!dropped) {
        add();
        meta.put(true, 'imported');
      }
    };
  }, () => {
    for (const { ticket } of games) {
      if (dropped) {
        program._pebrix_history_dropped(ticket);
      } else {
        program._pebrix_history_stored(ticket, keys.get(ticket));
      }
    }
  }, (problem) => {
    for (const { ticket } of games) {
      program._pebrix_history_failed(ticket, problem);
    }
  });
}

// Removes every game (`all`), or starts the results table afresh after the newest.
function historyClear(all) {
  let after = 0;
  change((store, meta) => {
    if (all) {
      store.clear();
      return;
    }
    store.openKeyCursor(null, 'prev').onsuccess = (event) => {
      after = event.target.result?.key ?? 0;
      meta.put(after, 'bestAfter');
    };
  }, () => {
    if (!all) {
      program._pebrix_history_best_after(after);
    }
  }, () => {});
}

// For the program (Module.page).
export const historyPage = { historyWrite, historyClear };

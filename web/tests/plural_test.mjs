// The plural choice of the browser tests, checked with node alone:
//   node web/tests/plural_test.mjs
import assert from 'node:assert/strict';

import { pluralForm } from './plural.mjs';

// [language, forms in its catalogues, count, form]
const CASES = [
  ['en', 2, 0, 1], ['en', 2, 1, 0], ['en', 2, 2, 1],
  ['de', 2, 1, 0], ['de', 2, 21, 1],
  ['fr', 2, 0, 0], ['fr', 2, 1, 0], ['fr', 2, 2, 1], ['fr', 2, 1000000, 1],
  ['pt_BR', 2, 0, 0], ['pt_BR', 2, 2, 1], ['es', 2, 1, 0], ['it', 2, 11, 1],
  ['ru', 3, 1, 0], ['ru', 3, 2, 1], ['ru', 3, 5, 2], ['ru', 3, 11, 2], ['ru', 3, 21, 0], ['ru', 3, 24, 1],
  ['uk', 3, 1, 0], ['uk', 3, 3, 1], ['uk', 3, 12, 2], ['uk', 3, 21, 0], ['uk', 3, 24, 1],
  ['pl', 3, 1, 0], ['pl', 3, 2, 1], ['pl', 3, 5, 2], ['pl', 3, 21, 2], ['pl', 3, 22, 1], ['pl', 3, 24, 1],
  ['ja', 1, 1, 0], ['ja', 1, 24, 0], ['zh_CN', 1, 1, 0], ['zh_CN', 1, 5, 0],
];
for (const [language, forms, count, form] of CASES) {
  assert.equal(pluralForm(language, count, forms), form, `${language} ${count}`);
}
console.log(`${CASES.length} plural cases pass`);

// The plural form a count takes in a language, by the browser's own rules
// (Intl.PluralRules), in the order the catalogues give their forms (Qt Linguist's numerus
// forms: one | other, or one | few | many, or a single form). The browser tests hold the
// program's choice to it.
const ORDERS = {
  1: ['other'],
  2: ['one', 'other'],
  3: ['one', 'few', 'many'],
};

export function pluralForm(language, count, formCount) {
  const category = new Intl.PluralRules(language.replace('_', '-')).select(count);
  const index = (ORDERS[formCount] ?? []).indexOf(category);
  // A category the catalogue has no form of (French "many" for a million) takes the last.
  return index >= 0 ? index : formCount - 1;
}

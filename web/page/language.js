// The texts in the browser's language when the program has a catalogue for it: the
// first of the browser's languages that is English or has one wins. English has a
// catalogue too, of the plural forms of its texts with a count ("1 point"); it is the
// one loaded when no other is.

import { chooseLanguage } from './languagechoice.js';
import { program, programJson } from './program.js';

// The page's own texts in its language, by their English text.
let pageTexts = {};

// A text of the page itself (not of the program) in the page's language: the English
// text when the catalogue has none.
export function pageText(text) {
  return pageTexts[text] ?? text;
}

// The fixed texts of index.html: [element, attribute or null for its text].
const FIXED_TEXTS = [
  ['#menubar', 'aria-label'],
  ['#frame', 'aria-label'],
  ['#share input', 'aria-label'],
  ['#replay', 'aria-label'],
  ['#replay button', 'aria-label'],
  ['#share button', null],
  ['#help .help-box', 'aria-label'],
  ['#help .caption span', null],
  ['#help .close', 'aria-label'],
  ['#ended p', null],
  ['#ended button', null],
];

function translatePage() {
  pageTexts = programJson('page_texts');
  for (const [selector, attribute] of FIXED_TEXTS) {
    for (const element of document.querySelectorAll(selector)) {
      if (attribute) {
        element.setAttribute(attribute, pageText(element.getAttribute(attribute)));
      } else {
        element.textContent = pageText(element.textContent);
      }
    }
  }
}


// The languages the site has catalogues for (translations/LANGUAGE.json), which the build
// names when it bundles the page (as "de,fr,pt_BR").
export function siteLanguages() {
  return PEBRIX_LANGUAGES.split(',').filter(Boolean);
}

// The catalogue of the page's language, fetched while the program loads: [language,
// catalogue], or null when it did not come.
let catalogueFetched = Promise.resolve(null);

export function fetchCatalogue() {
  const language = chooseLanguage(siteLanguages());
  if (language) {
    const file = `translations/${language}.json`;
    catalogueFetched = fetch(file)
      .then((response) => {
        window.pebrixHandOver?.(file, response);
        return response.json();
      })
      .then((catalogue) => [language, catalogue])
      .catch(() => null);  // the page then shows the English texts
  }
}

// Once the program has started, before it builds anything: the catalogue to the program.
export async function loadTranslation() {
  const fetched = await catalogueFetched;
  if (!fetched) {
    return;
  }
  const [language, catalogue] = fetched;
  try {
    for (const [context, texts] of Object.entries(catalogue)) {
      for (const [text, translation] of Object.entries(texts)) {
        if (Array.isArray(translation)) {
          // A text with a count: its plural forms, which the program chooses among.
          translation.forEach((form, index) => {
            program.ccall('pebrix_add_plural_form', null, ['string', 'string', 'number', 'string'],
                          [context, text, index, form]);
          });
        } else {
          program.ccall('pebrix_add_translation', null, ['string', 'string', 'string'],
                        [context, text, translation]);
        }
      }
    }
    program.ccall('pebrix_set_language', null, ['string'], [language]);
    document.documentElement.lang = language.replace('_', '-');
    translatePage();
  } catch (error) {
    // Without its catalogue the page shows the English texts.
  }
}

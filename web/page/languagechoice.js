// The language of the texts, as the game and the site's home page choose it: the first of
// the browser's languages that is English or has a catalogue in `available` ("de",
// "pt_BR", ...); English ("en", or null when `available` lacks it) when none has one. A
// regional variant finds the catalogue of its language.
// (No imports: the home page has this function written into its own script.)
export function chooseLanguage(available) {
  const english = available.includes('en') ? 'en' : null;
  for (const wanted of navigator.languages || [navigator.language || 'en']) {
    const [base, region] = wanted.split('-');
    if (base.toLowerCase() === 'en') {
      return english;
    }
    const exact = `${base.toLowerCase()}${region ? '_' + region.toUpperCase() : ''}`;
    const match = available.find((l) => l === exact) ||
                  available.find((l) => l === base.toLowerCase()) ||
                  available.find((l) => l.split('_')[0] === base.toLowerCase());
    if (match) {
      return match;
    }
  }
  return english;
}

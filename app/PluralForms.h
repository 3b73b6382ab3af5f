#pragma once

#include <string_view>

// The plural forms of the catalogues' languages. A catalogue gives a text with a count
// in as many forms as its language has, in the order below (Qt Linguist's numerus
// forms); a count chooses one of them by the language's rule (CLDR, integer counts):
//   English and "" (the source texts), German, Spanish, Italian: 1 | other
//   French and Brazilian Portuguese: 0 and 1 | other
//   Polish: 1 | 2-4, 22-24, ... but not 12-14 | other
//   Russian, Ukrainian: 1, 21, 31, ... but not 11 | 2-4, 22-24, ... but not 12-14 | other
//   Japanese, Chinese: one form for every count
// A language is named as its catalogue is ("pt_BR"); one not listed follows English.

// How many forms the catalogue of `language` gives a counted text.
int PluralFormCount(std::string_view language);

// The form (0 .. PluralFormCount - 1) that `count` takes in `language`; a negative
// count takes the form of its magnitude.
int PluralForm(std::string_view language, long long count);

// A count that takes form `form` in `language`, the smallest from 1 on (1 for the
// singular, which every rule agrees on; 0 only for a form no other count takes): the
// count to ask a catalogue lookup that chooses by count itself for that form.
long long PluralSample(std::string_view language, int form);

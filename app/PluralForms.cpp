/*
 * Sorts a language name into one of five plural rules and answers from that rule alone: how many
 * forms there are, which form a count takes, and a sample count for a form. The two switches on
 * the rule must agree, since a form index has to stay below the number of forms.
 */
#include "app/PluralForms.h"

namespace {

enum class CRule { OneOther, ZeroOneOther, Polish, EastSlavic, Single };

CRule RuleOf(std::string_view language) {
    const std::string_view base = language.substr(0, language.find('_'));
    if (base == "fr" || base == "pt") {
        return CRule::ZeroOneOther;
    }
    if (base == "pl") {
        return CRule::Polish;
    }
    if (base == "ru" || base == "uk") {
        return CRule::EastSlavic;
    }
    if (base == "ja" || base == "zh") {
        return CRule::Single;
    }
    return CRule::OneOther;
}

// 2-4, 22-24, 32-34, ... but not 12-14.
bool Few(unsigned long long n) {
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}

}  // namespace

int PluralFormCount(std::string_view language) {
    switch (RuleOf(language)) {
        case CRule::Single:
            return 1;
        case CRule::Polish:
        case CRule::EastSlavic:
            return 3;
        case CRule::OneOther:
        case CRule::ZeroOneOther:
            break;
    }
    return 2;
}

int PluralForm(std::string_view language, long long count) {
    // Negated after the conversion to unsigned, because the magnitude of the lowest long long does
    // not fit the signed type.
    const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count)
                                           : static_cast<unsigned long long>(count);
    switch (RuleOf(language)) {
        case CRule::OneOther:
            return n == 1 ? 0 : 1;
        case CRule::ZeroOneOther:
            return n <= 1 ? 0 : 1;
        case CRule::Polish:
            return n == 1 ? 0 : Few(n) ? 1 : 2;
        case CRule::EastSlavic:
            // 21 gives 0 and 22 gives 1; 11 fails both tests and gives 2.
            return n % 10 == 1 && n % 100 != 11 ? 0 : Few(n) ? 1 : 2;
        case CRule::Single:
            break;
    }
    return 0;
}

long long PluralSample(std::string_view language, int form) {
    // Searching by PluralForm itself keeps the samples in step with the rules; Polish form 2 is
    // found at 5.
    for (long long n = 1; n < 100; ++n) {
        if (PluralForm(language, n) == form) {
            return n;
        }
    }
    return 0;
}

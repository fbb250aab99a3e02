/*
 * Formats steel weights and premiums as short texts with their units.
 */
#include "output/pictures/steel_texts.h"

#include <cmath>
#include <cstdio>

std::string kgText(double kg)
{
    // Rounding comes before the sign is chosen, so -0.4 prints as "0 kg" without a minus.
    const long long whole = std::llround(kg);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string text = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in where a multiple of three digits remains: 12345 gets it before the 3.
        // The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ' ';
        text += digits[i];
    }
    return text + " kg";
}

std::string tonnesText(double kg)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f t", kg / 1000);
    return text;
}

std::string premiumText(const std::optional<double>& pct, const char* none)
{
    if (!pct)
        return none;
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f %%", *pct);
    return text;
}

/*
 * Turns numbers into text for people to read. floatText tries the shortest exact decimal first and
 * falls back to sevenDigits when that has too many significant digits; numberText prints whole
 * doubles as integers and leaves the rest to to_chars.
 */
#include "input/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int maxDigits = 7;

// Counts the significant digits of a plain decimal text.
int significantDigits(const std::string& text)
{
    // "0.050" counts 2, as its last zero follows a point, and "1500" also counts 2.
    int count = 0;
    bool leading = true;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++count;
    }
    // Trailing zeros of a whole number are not significant either.
    if (text.find('.') == std::string::npos)
        for (auto it = text.rbegin(); it != text.rend() && *it == '0' && count > 0; ++it)
            --count;
    return count;
}

// The value rounded to seven significant digits, written without exponent.
std::string sevenDigits(float value)
{
    char buf[32];
    // One digit before the point and six after make seven, and printf does the rounding:
    // 123456.789 becomes "1.234568e+05".
    std::snprintf(buf, sizeof buf, "%.*e", maxDigits - 1, static_cast<double>(value));
    const std::string s(buf);
    const bool negative = s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::string digits = s.substr(start, 1) + s.substr(start + 2, maxDigits - 1);
    const int exponent = std::stoi(s.substr(s.find('e') + 1));

    std::string out;
    // The exponent places the point: -3 puts two zeros after "0.", 5 splits 1234568 into
    // "123456.8", and 7 appends one zero.
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent >= maxDigits - 1) {
        out = digits + std::string(static_cast<std::size_t>(exponent - (maxDigits - 1)), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "."
            + digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    // Without a point the end zeros hold places and must stay.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    return negative ? "-" + out : out;
}

} // namespace

std::string floatText(float value)
{
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0)
        return "0";
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    const std::string shortest(buf, result.ptr);
    // 16777216 needs eight digits, so it comes out as "16777220".
    if (significantDigits(shortest) <= maxDigits)
        return shortest;
    return sevenDigits(value);
}

std::string numberText(double value)
{
    // The bound keeps the cast within long long; infinity fails it, and NaN fails the equality.
    if (std::trunc(value) == value && std::fabs(value) < 1e18)
        return std::to_string(static_cast<long long>(value));
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

/*
 * Extracts the concrete and main steel grades from lines of text. Both searches look for a prefix
 * at the start of a word, hand what follows to wordNumber, and move on to the next candidate when
 * it does not fit. GradesReading::take can be given one line after another and keeps the first
 * grade of each kind.
 */
#include "input/block_grades.h"

#include <cctype>
#include <limits>

namespace {

bool isDigit(char c)
{
    // std::isdigit is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The number of the digits of line from at to the end of the word; nothing
// when the word has anything else, no digit, or a number past 16 bits.
std::optional<int16_t> wordNumber(std::string_view line, std::size_t at)
{
    std::size_t end = at;
    int value = 0;
    while (end < line.size() && isDigit(line[end])) {
        value = value * 10 + (line[end] - '0');
        // Tested after each digit, so value is at most 32767 before the next multiplication and
        // int cannot overflow; "M32768" gives nothing.
        if (value > std::numeric_limits<int16_t>::max())
            return std::nullopt;
        ++end;
    }
    if (end == at || (end < line.size() && !isBlank(line[end])))
        return std::nullopt;
    return static_cast<int16_t>(value);
}

bool wordStartsAt(std::string_view line, std::size_t at)
{
    return at == 0 || isBlank(line[at - 1]);
}

} // namespace

std::optional<int16_t> concreteGradeOf(std::string_view line)
{
    for (std::size_t at = 0; at < line.size(); ++at)
        if (line[at] == 'M' && wordStartsAt(line, at))
            if (const auto grade = wordNumber(line, at + 1))
                return grade;
    return std::nullopt;
}

std::optional<int16_t> mainSteelGradeOf(std::string_view line)
{
    constexpr std::string_view main = " (Main)";
    for (std::size_t at = line.find("Fe"); at != std::string_view::npos;
         at = line.find("Fe", at + 1)) {
        if (!wordStartsAt(line, at))
            continue;
        const auto grade = wordNumber(line, at + 2);
        std::size_t end = at + 2;
        while (end < line.size() && isDigit(line[end]))
            ++end;
        // "Fe415 (Sec.)" has a valid number but fails here, so the search goes on.
        if (grade && line.substr(end, main.size()) == main)
            return grade;
    }
    return std::nullopt;
}

void GradesReading::take(std::string_view line)
{
    // The flag decides, not the stored grade: after "M25" a later "M30" changes nothing.
    if (!concreteFound)
        if (const auto fck = concreteGradeOf(line)) {
            grades.fck = *fck;
            concreteFound = true;
        }
    if (!steelFound)
        if (const auto fy = mainSteelGradeOf(line)) {
            grades.fy = *fy;
            steelFound = true;
        }
}

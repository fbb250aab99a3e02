/*
 * Tells data lines from other lines of an echoed input and steps through their values. Positions
 * passed between the functions count from 1, while string_view counts from 0.
 */
#include "input/data_values.h"

#include "input/number_scan.h"

#include <algorithm>

bool isDataLine(std::string_view line)
{
    return leadingNumber(line) != 0;
}

bool isCommentOrPageHeading(std::string_view line)
{
    // On "   116. * X" at is 3, digits is 6 and the star is found at 8. The tests here rely on
    // blanks, so they must run before starBlanks.
    size_t at = line.find_first_not_of(' ');
    const size_t digits =
        at == std::string_view::npos ? at : line.find_first_not_of("0123456789", at);
    if (digits != std::string_view::npos && digits > at && line[digits] == '.') {
        at = line.find_first_not_of(' ', digits + 1);
        if (at != std::string_view::npos && line[at] == '*')
            return true;
    }
    // "-- PAGE NO." looked for by its rarer part: lines of numbers hold many
    // a '-', which a search for the whole text would stop at.
    constexpr std::string_view page = "PAGE NO.";
    constexpr std::string_view dashes = "-- ";
    // With p below 3 there is no room for the dashes, and the subtraction would wrap around.
    for (size_t p = line.find(page); p != std::string_view::npos; p = line.find(page, p + 1))
        if (p >= dashes.size() && line.substr(p - dashes.size(), dashes.size()) == dashes)
            return true;
    return false;
}

std::optional<size_t> firstValueStart(std::string_view line)
{
    const std::optional<size_t> lineNo = skipNonNumeric(line, 1);
    if (!lineNo)
        return std::nullopt;
    return nextValueStart(line, *lineNo);
}

std::optional<size_t> nextValueStart(std::string_view line, size_t q)
{
    return skipNonNumeric(line, skipNumeric(line, q));
}

double valueAt(std::string_view line, size_t q)
{
    // substr throws for a start past the end, so a q beyond the line is cut back to give an empty
    // text.
    return leadingNumber(line.substr(std::min(q - 1, line.size())));
}

void starBlanks(std::string& line)
{
    std::replace(line.begin(), line.end(), ' ', '*');
}

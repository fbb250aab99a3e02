/*
 * Steps through a line's values by alternately skipping numeric and non-numeric characters.
 */
#include "input/data_values.h"

#include "input/number_scan.h"

#include <algorithm>

bool isDataLine(std::string_view line)
{
    return leadingNumber(line) != 0;
}

std::optional<size_t> firstValueStart(std::string_view line)
{
    // The first numeric run is the line number, so the value after it is the one wanted.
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
    // Clamped because substr throws when its start lies past the end.
    return leadingNumber(line.substr(std::min(q - 1, line.size())));
}

void starBlanks(std::string& line)
{
    std::replace(line.begin(), line.end(), ' ', '*');
}

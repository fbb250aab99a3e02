#include "input/line_source.h"

bool LineSource::nextLineWith(std::string_view first, std::string_view second, std::string_view& line)
{
    std::string_view next;
    while (nextLine(next)) {
        line = next;
        if (containsEither(line, first, second))
            return true;
    }
    return false;
}

#include "input/line_source.h"

bool LineSource::nextLineWith(std::string_view first, std::string_view second, std::string_view& line)
{
    std::string_view next;
    while (nextLine(next)) {
        line = next;
        if (line.find(first) != std::string_view::npos || line.find(second) != std::string_view::npos)
            return true;
    }
    return false;
}

/*
 * The result is a view into text's own characters; nothing is copied.
 */
#include "input/text_trim.h"

std::string_view trimmed(std::string_view text, std::string_view around)
{
    const size_t first = text.find_first_not_of(around);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(around) - first + 1);
}

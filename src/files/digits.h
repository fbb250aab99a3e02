#pragma once

#include <string_view>

// Whether text is one or more decimal digits and nothing else.
inline bool isDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

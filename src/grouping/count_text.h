#pragma once

#include <concepts>
#include <string>

// "n one" when n is 1, "n many" otherwise: "1 column", "3 columns".
template <std::integral N>
std::string countText(N n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

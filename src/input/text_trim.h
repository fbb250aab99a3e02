#pragma once

#include <string_view>

// text without the characters of around at either end; empty when it holds
// nothing else.
std::string_view trimmed(std::string_view text, std::string_view around);

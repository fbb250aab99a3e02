/*
 * Narrows a line from left to right, from star to word to blanks to digit, and gives an empty
 * string as soon as one step fails.
 */
#include "input/banner_version.h"

namespace {

constexpr std::string_view versionWord = "Version";

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

std::string bannerVersion(std::string_view line)
{
    const size_t star = line.find_first_not_of(' ');
    if (star == std::string_view::npos || line[star] != '*')
        return "";
    const size_t word = line.find(versionWord, star);
    if (word == std::string_view::npos)
        return "";
    const size_t start = line.find_first_not_of(' ', word + versionWord.size());
    // Equality means that no blank follows the word, so "Version25" is refused.
    if (start == std::string_view::npos || start == word + versionWord.size()
        || !isDigit(line[start]))
        return "";
    // A star ends the number too: "25.00*" gives "25.00".
    const size_t end = line.find_first_of(" *", start);
    return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

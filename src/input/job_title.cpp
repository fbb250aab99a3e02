#include "input/job_title.h"

#include "input/text_trim.h"

#include <array>
#include <cctype>

namespace {

// The blanks trimmed from a title: white space as std::isspace takes it in
// the C locale.
constexpr std::string_view whiteSpace = " \t\n\v\f\r";

// The text after word and the blanks after it, when text starts with word
// followed by a blank or its end.
bool skipWord(std::string_view& text, std::string_view word)
{
    if (text.substr(0, word.size()) != word
        || (text.size() > word.size() && text[word.size()] != ' '))
        return false;
    text = trimmed(text.substr(word.size()), whiteSpace);
    return true;
}

} // namespace

std::string jobTitleOf(std::string_view line)
{
    std::string_view text = trimmed(line, whiteSpace);
    size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits == 0 || digits >= text.size() || text[digits] != '.')
        return {};
    text = trimmed(text.substr(digits + 1), whiteSpace);
    if (!skipWord(text, "STAAD"))
        return {};
    for (const std::string_view type : {"SPACE", "PLANE", "FLOOR", "TRUSS"})
        if (skipWord(text, type))
            return std::string(text);
    return {};
}

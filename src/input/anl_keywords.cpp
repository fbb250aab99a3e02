/*
 * Looks for fixed keywords in a line and sorts lines by the ones they hold. Positions count from
 * 1, which leaves 0 free to mean not found.
 */
#include "input/anl_keywords.h"

size_t keywordPos(std::string_view line, std::string_view word)
{
    const size_t at = line.find(word);
    return at == std::string_view::npos ? 0 : at + 1;
}

LineKind classifyLine(std::string_view line)
{
    if (keywordPos(line, keyword::beta90) > 0)
        return LineKind::beta90;
    if (keywordPos(line, keyword::columnHeader) > 0)
        return LineKind::columnHeader;
    return LineKind::other;
}

KeyMatch tieKeyword(std::string_view line)
{
    constexpr std::string_view head = "TIE REINFORCEMENT";
    constexpr std::string_view tail = ": Provide";
    const KeyMatch none {0, keyword::ties.size()};
    if (keywordPos(line, keyword::confining) > 0)
        return none;
    // An occurrence without the blanks and tail behind it does not end the search; the next one is
    // tried.
    for (size_t at = line.find(head); at != std::string_view::npos; at = line.find(head, at + 1)) {
        const size_t end = at + head.size();
        const size_t blanks = line.find_first_not_of(' ', end);
        if (blanks == std::string_view::npos || blanks == end)
            continue;
        // With the head at index 0 and two blanks, the tail starts at 19 and the match is {1, 28}.
        if (line.substr(blanks, tail.size()) == tail)
            return {at + 1, blanks + tail.size() - at};
    }
    return none;
}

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

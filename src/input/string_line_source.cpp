/*
 * Hands out an in-memory text line by line; the views point into m_text, so they last only as long
 * as this object.
 */
#include "input/string_line_source.h"

#include <utility>

StringLineSource::StringLineSource(std::string text)
    : m_text(std::move(text))
{
}

bool StringLineSource::nextLine(std::string_view& line)
{
    if (m_pos == 0 && m_lineNumber == 0)
        checkTextForm(std::string_view(m_text).substr(0, maxLineBytes));
    if (m_pos >= m_text.size())
        return false;
    const std::string_view rest = std::string_view(m_text).substr(m_pos);
    const size_t lf = rest.find('\n');
    line = rest.substr(0, lf);
    // With "a\nb" the first call moves m_pos to 2, the second to the end.
    m_pos += lf == std::string_view::npos ? rest.size() : lf + 1;
    m_lastLineUnended = lf == std::string_view::npos;
    endLine(line, m_lineNumber + 1);
    ++m_lineNumber;
    return true;
}

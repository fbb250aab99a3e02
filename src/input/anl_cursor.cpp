/*
 * Steps through the lines of a LineSource, keeps the current line with its physical number, and
 * words refusals as InputError with the file's path in front. Both read methods loop until they
 * hold a line that is no comment or page heading, and both turn a LineSourceError into an
 * InputError through refuseSourceError.
 */
#include "input/anl_cursor.h"

#include "input/data_values.h"
#include "input/input_error.h"

#include <cmath>
#include <utility>

AnlCursor::AnlCursor(LineSource& source, std::string path)
    : m_source(source),
      m_path(std::move(path))
{
}

bool AnlCursor::readLine()
{
    do {
        std::string_view line;
        try {
            if (!m_source.nextLine(line))
                return false;
        } catch (const LineSourceError& error) {
            refuseSourceError(error);
        }
        m_curLine = line;
        m_lineNumber = m_source.lineNumber();
    } while (isCommentOrPageHeading(m_curLine));
    return true;
}

bool AnlCursor::readLineWith(std::string_view first, std::string_view second)
{
    bool found = false;
    do {
        // Starts as the current line, so a search that finds nothing and leaves it untouched puts
        // the same text back below.
        std::string_view line = m_curLine;
        try {
            found = m_source.nextLineWith(first, second, line);
        } catch (const LineSourceError& error) {
            refuseSourceError(error);
        }
        m_curLine = line;
        m_lineNumber = m_source.lineNumber();
    } while (found && isCommentOrPageHeading(m_curLine));
    return found;
}

bool AnlCursor::onUnendedLastLine() const
{
    return m_source.lastLineUnended();
}

void AnlCursor::refuseSourceError(const LineSourceError& error) const
{
    if (error.line() == 0)
        refuseFile(error.what());
    refuseAt(error.line(), error.what());
}

void AnlCursor::refuse(const std::string& what) const
{
    refuseAt(m_lineNumber, what);
}

void AnlCursor::refuseAt(int64_t line, const std::string& what) const
{
    throw InputError(m_path + ":" + std::to_string(line) + ": " + what);
}

void AnlCursor::refuseFile(const std::string& what) const
{
    throw InputError(m_path + ": " + what);
}

double AnlCursor::finiteNumber(double value) const
{
    if (!std::isfinite(value))
        refuse("a number is beyond the range of a double");
    return value;
}

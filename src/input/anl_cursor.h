#pragma once

#include "input/line_source.h"

#include <cstdint>
#include <string>
#include <string_view>

// The reader's place in the ANL file: the line being examined (curLine) and
// its physical line number. Refusals name the file as given and that line.
class AnlCursor {
public:
    AnlCursor(LineSource& source, std::string path);

    // Reads the next line into curLine, passing over echoed comments and
    // page headings (isCommentOrPageHeading), which are never data. False at
    // the end of the file; curLine then keeps the last line read (perhaps
    // one passed over). Refuses a text the source cannot hand
    // out as lines ("PATH:LINE: ..." or "PATH: ...").
    bool readLine();

    // Reads on to the next line that contains first or second and is no
    // comment or page heading, into curLine. False at the end of the file; curLine then keeps the
    // last line read. Refuses as readLine does.
    bool readLineWith(std::string_view first, std::string_view second);

    // True when curLine is the file's last line and no line end follows it.
    bool onUnendedLastLine() const;

    std::string_view curLine() const { return m_curLine; }
    // Puts a changed text in place of curLine (same physical line).
    void replaceCurLine(std::string_view text)
    {
        m_replaced.assign(text);
        m_curLine = m_replaced;
    }
    int64_t lineNumber() const { return m_lineNumber; }
    const std::string& path() const { return m_path; }

    // Throws InputError "PATH:LINE: what" for the current line.
    [[noreturn]] void refuse(const std::string& what) const;
    // Throws InputError "PATH:LINE: what" for an earlier line.
    [[noreturn]] void refuseAt(int64_t line, const std::string& what) const;
    // Throws InputError "PATH: what", where no line applies.
    [[noreturn]] void refuseFile(const std::string& what) const;

    // The value itself; refuses one beyond the range of a double.
    double finiteNumber(double value) const;

private:
    [[noreturn]] void refuseSourceError(const LineSourceError& error) const;

    LineSource& m_source;
    std::string m_path;
    std::string_view m_curLine; // the source's line, or m_replaced
    std::string m_replaced;
    int64_t m_lineNumber = 0;
};

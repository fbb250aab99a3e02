#pragma once

#include <cstdint>
#include <string_view>

// A source of text lines, read once from top to bottom.
class LineSource {
public:
    virtual ~LineSource() = default;

    // Gives the next line without its line feed and without one trailing
    // carriage return; false at the end of the text. The view stays valid
    // until the next call that gives a line: a call that finds the end of
    // the text leaves the last line given valid.
    virtual bool nextLine(std::string_view& line) = 0;

    // Passes over lines until one contains first or second and gives it as
    // nextLine would. False when the text ends first: line is then the last
    // line given (left as it was when the call gave none). This one tests
    // every line; a source may find the words faster.
    virtual bool nextLineWith(std::string_view first, std::string_view second, std::string_view& line);

    // The physical line number of the line last given, counted from 1;
    // 0 before the first line.
    virtual int64_t lineNumber() const = 0;

protected:
    // True when line contains first or second.
    static bool containsEither(std::string_view line, std::string_view first, std::string_view second)
    {
        return line.find(first) != std::string_view::npos || line.find(second) != std::string_view::npos;
    }
};

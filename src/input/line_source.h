#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A text the source cannot hand out as lines: a line longer than the cap,
// UTF-16 text or carriage returns alone as line ends. line is the physical
// line concerned, counted from 1, or 0 for the whole text; what is one
// sentence without the file's name, which the reader adds.
class LineSourceError : public std::runtime_error {
public:
    LineSourceError(int64_t line, const std::string& what)
        : std::runtime_error(what),
          m_line(line)
    {
    }
    int64_t line() const { return m_line; }

private:
    int64_t m_line;
};

// A source of text lines, read once from top to bottom.
class LineSource {
public:
    // The longest line a source hands out, in bytes without its line end.
    // Real ANL lines are well under a kilobyte; the cap keeps a file without
    // line ends (or a device that never ends) from filling the memory.
    static constexpr size_t maxLineBytes = size_t {1} << 20;

    virtual ~LineSource() = default;

    // Gives the next line without its line feed and without one trailing
    // carriage return; false at the end of the text. The view stays valid
    // until the next call that gives a line: a call that finds the end of
    // the text leaves the last line given valid. Throws LineSourceError for
    // a line longer than maxLineBytes and, on the first call, for text that
    // is UTF-16 or ends its lines in carriage returns alone.
    virtual bool nextLine(std::string_view& line) = 0;

    // Passes over lines until one contains first or second and gives it as
    // nextLine would. False when the text ends first: line is then the last
    // line given (left as it was when the call gave none). This one tests
    // every line; a source may find the words faster. The lines passed over
    // are held to the same cap.
    virtual bool nextLineWith(std::string_view first, std::string_view second,
                              std::string_view& line);

    // The physical line number of the line last given, counted from 1;
    // 0 before the first line.
    virtual int64_t lineNumber() const = 0;

    // True when the line last given is the last of the text and no line
    // feed follows it: a text that ends so may have been cut.
    virtual bool lastLineUnended() const = 0;

protected:
    // True when line contains first or second.
    static bool containsEither(std::string_view line, std::string_view first,
                               std::string_view second)
    {
        return line.find(first) != std::string_view::npos
            || line.find(second) != std::string_view::npos;
    }

    // Throws LineSourceError for line number line, which is longer than
    // maxLineBytes.
    [[noreturn]] static void refuseLongLine(int64_t line);

    // Makes line, physical line number, ready to hand out: drops one
    // carriage return that ends it and refuses it when it is then longer
    // than maxLineBytes.
    static void endLine(std::string_view& line, int64_t number);

    // Throws LineSourceError when the first bytes of a text show that it is
    // UTF-16 or ends its lines in carriage returns alone.
    static void checkTextForm(std::string_view start);
};

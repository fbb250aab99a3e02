#include "input/line_source.h"

bool LineSource::nextLineWith(std::string_view first, std::string_view second,
                              std::string_view& line)
{
    std::string_view next;
    while (nextLine(next)) {
        // Assigned before the test, so that a text that ends without a match still leaves its last
        // line with the caller.
        line = next;
        if (containsEither(line, first, second))
            return true;
    }
    return false;
}

void LineSource::refuseLongLine(int64_t line)
{
    throw LineSourceError(line,
                          "the line is longer than " + std::to_string(maxLineBytes)
                              + " bytes, the limit for a line of an ANL file");
}

void LineSource::endLine(std::string_view& line, int64_t number)
{
    // The carriage return goes first, so a line of exactly maxLineBytes bytes before its CR LF
    // still passes.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > maxLineBytes)
        refuseLongLine(number);
}

namespace {

// Two ASCII characters in UTF-16 of either byte order: a NUL byte beside
// each of them.
bool looksLikeUtf16(std::string_view start)
{
    if (start.substr(0, 2) == "\xff\xfe" || start.substr(0, 2) == "\xfe\xff")
        return true;
    // Without a byte order mark it takes four bytes to tell: "AB" is 41 00 42 00 or 00 41 00 42.
    if (start.size() < 4)
        return false;
    const bool little =
        start[0] != '\0' && start[1] == '\0' && start[2] != '\0' && start[3] == '\0';
    const bool big = start[0] == '\0' && start[1] != '\0' && start[2] == '\0' && start[3] != '\0';
    return little || big;
}

// A carriage return with more text behind it and no line feed anywhere.
bool endsLinesInCarriageReturns(std::string_view start)
{
    // A carriage return as the last byte of start proves nothing, since its line feed may come
    // next.
    const size_t cr = start.find('\r');
    return start.find('\n') == std::string_view::npos && cr != std::string_view::npos
        && cr + 1 < start.size();
}

} // namespace

void LineSource::checkTextForm(std::string_view start)
{
    if (looksLikeUtf16(start))
        throw LineSourceError(
            0,
            "the file is UTF-16 text, which the reader cannot read; save it as ANSI or "
            "UTF-8 text");
    if (endsLinesInCarriageReturns(start))
        throw LineSourceError(
            0,
            "the file ends its lines in carriage returns alone, which the reader cannot "
            "read; save it with CR LF or LF line ends");
}

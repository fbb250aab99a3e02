#include "input/beta90_lists.h"

#include "input/anl_keywords.h"
#include "input/data_values.h"
#include "input/number_scan.h"
#include "input/number_text.h"
#include "input/numeric_range.h"

#include <optional>
#include <string>

namespace {

// A list line whose first value stands further right is a new command.
constexpr size_t lastListColumn = 10;

// Scans for the next "BETA 90 MEMB" command, examining curLine first when
// examineCurLine is set. True when one was found (it is in curLine); false at
// a column design header or the end of the file.
bool scanForCommand(AnlCursor& cursor, bool examineCurLine)
{
    if (examineCurLine) {
        const LineKind kind = classifyLine(cursor.curLine());
        if (kind != LineKind::other)
            return kind == LineKind::beta90;
    }
    // Lines without either keyword are passed over in bulk.
    if (!cursor.readLineWith(keyword::beta90, keyword::columnHeader))
        return false;
    return classifyLine(cursor.curLine()) == LineKind::beta90;
}

std::string withoutCommandWord(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    size_t start = 0;
    for (size_t at = line.find(keyword::beta90); at != std::string_view::npos;
         at = line.find(keyword::beta90, start)) {
        out += line.substr(start, at - start);
        start = at + keyword::beta90.size();
    }
    out += line.substr(start);
    return out;
}

void append(const AnlCursor& cursor, Project& project, int32_t memberNo)
{
    if (project.nBeta90 >= Project::maxBeta90)
        cursor.refuse("too many BETA 90 MEMB entries, the limit is "
                      + std::to_string(Project::maxBeta90));
    ++project.nBeta90;
    project.beta90List[project.nBeta90] = memberNo;
}

// 1-based position of the first "*TO" at or after the 1-based position from,
// 0 when there is none.
size_t rangeMarkFrom(std::string_view line, size_t from)
{
    const size_t at = line.find("*TO", from - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

// Reads the values of one starred list line, expanding "a TO b" ranges.
void readListLine(const AnlCursor& cursor, Project& project, std::string_view line, size_t first)
{
    size_t rangeMark = rangeMarkFrom(line, 1);
    for (std::optional<size_t> q = first; q;) {
        if (rangeMark > 0)
            rangeMark = rangeMarkFrom(line, rangeMark);
        const double value = cursor.finiteNumber(valueAt(line, *q));
        const std::optional<int32_t> memberNo = roundedInt32(value);
        if (!memberNo)
            cursor.refuse("BETA 90 MEMB member number " + numberText(value)
                          + " is outside the 32-bit integer range");
        append(cursor, project, *memberNo);
        size_t p = skipNumeric(line, *q);
        if (p == rangeMark) {
            const std::optional<size_t> endStart = skipNonNumeric(line, p);
            if (endStart) {
                const double endValue = cursor.finiteNumber(valueAt(line, *endStart));
                const std::optional<int16_t> rangeEnd = roundedInt16(endValue);
                if (!rangeEnd)
                    cursor.refuse("BETA 90 MEMB range end " + numberText(endValue)
                                  + " is outside the 16-bit integer range");
                for (int64_t n = int64_t {*memberNo} + 1; n <= *rangeEnd; ++n)
                    append(cursor, project, static_cast<int32_t>(n));
                p = skipNumeric(line, *endStart);
                rangeMark = p;
            }
        }
        q = skipNonNumeric(line, p);
    }
}

// Reads one list, starting with curLine (the command with its keyword
// removed). Returns with the line that ended the list in curLine.
void readList(AnlCursor& cursor, Project& project)
{
    std::string line;
    for (;;) {
        if (isDataLine(cursor.curLine())) {
            const std::optional<size_t> first = firstValueStart(cursor.curLine());
            if (!first || *first > lastListColumn)
                return;
            line.assign(cursor.curLine());
            starBlanks(line);
            readListLine(cursor, project, line, *first);
        }
        if (!cursor.readLine())
            cursor.refuse("the file ends inside a BETA 90 MEMB list");
    }
}

} // namespace

void readBeta90Lists(AnlCursor& cursor, Project& project)
{
    project.nBeta90 = 0;
    bool examineCurLine = false;
    while (scanForCommand(cursor, examineCurLine)) {
        cursor.replaceCurLine(withoutCommandWord(cursor.curLine()));
        readList(cursor, project);
        examineCurLine = true;
    }
}

#include "input/design_blocks.h"

#include "input/anl_keywords.h"
#include "input/design_header.h"
#include "input/number_scan.h"
#include "input/number_text.h"
#include "input/numeric_range.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

bool isHeader(std::string_view line)
{
    return keywordPos(line, keyword::columnHeader) > 0;
}

} // namespace

float valueAfter(AnlCursor& cursor, std::string_view word, bool searchForward)
{
    size_t keyPos = 0;
    if (!searchForward) {
        keyPos = keywordPos(cursor.curLine(), word);
    } else {
        while (keyPos == 0 && cursor.readLine()) {
            if (isHeader(cursor.curLine()))
                return 0;
            keyPos = keywordPos(cursor.curLine(), word);
        }
    }
    const std::string_view line = cursor.curLine();
    const size_t start = std::min(keyPos + word.size() - 1, line.size());
    const double value = cursor.finiteNumber(leadingNumber(line.substr(start)));
    const std::optional<float> f = asFloat(value);
    if (!f)
        cursor.refuse("the number " + numberText(value) + " after \"" + std::string(word) +
                      "\" is outside the 32-bit float range");
    return *f;
}

namespace {

using DesignRow = std::array<float, 14>;

// Reads the fields of the block whose header is curLine. False when the block
// is withdrawn (its required steel, bar count or tie diameter is 0); curLine
// then holds the line where the reading stopped.
bool readBlock(AnlCursor& cursor, DesignRow& row)
{
    row[rec::memberNo] = headerMemberNo(cursor);
    row[rec::length] = valueAfter(cursor, keyword::length, true);
    row[rec::sizeB] = valueAfter(cursor, keyword::crossSection, false);
    row[rec::sizeD] = valueAfter(cursor, keyword::sizeD, false);
    for (const int size : {rec::sizeB, rec::sizeD})
        if (row[size] < 0)
            cursor.refuse("the cross section of member " + floatText(row[rec::memberNo]) +
                          " has the negative dimension " + floatText(row[size]) + " mm");
    row[rec::reqSteel] = valueAfter(cursor, keyword::reqSteel, true);
    if (row[rec::reqSteel] == 0)
        return false;
    row[rec::nBars] = valueAfter(cursor, keyword::mainBars, true);
    if (row[rec::nBars] == 0)
        return false;
    row[rec::barDia] = valueAfter(cursor, keyword::barDia, false);
    row[rec::steelPct] = valueAfter(cursor, keyword::steelPct, false);
    row[rec::tieDia] = valueAfter(cursor, keyword::ties, true);
    if (row[rec::tieDia] == 0)
        return false;
    row[rec::tieSpacing] = valueAfter(cursor, keyword::tieSpacing, false);
    return true;
}

// The note that the file ends inside a design block: its last line has no
// line end and the block's figures were being read from it.
std::string cutBlockNote(const AnlCursor& cursor, const std::string& member)
{
    const std::string where = cursor.path() + ":" + std::to_string(cursor.lineNumber()) + ": ";
    if (member.empty())
        return where + "the file ends inside a column design header, so it looks cut";
    return where + "the file ends inside the design block of member " + member + ", so it looks cut";
}

// Seeks the next design header from curLine on. False at the end of the file.
bool seekHeader(AnlCursor& cursor)
{
    while (!isHeader(cursor.curLine())) {
        if (!cursor.readLine())
            return false;
    }
    return true;
}

} // namespace

void readDesignBlocks(AnlCursor& cursor, Project& project)
{
    project.nDesign = 0;
    int64_t lastHeaderLine = 0;
    while (seekHeader(cursor)) {
        // A file that ends during a block leaves its header in curLine: it has
        // been read once and must not be read again.
        if (cursor.lineNumber() == lastHeaderLine)
            return;
        lastHeaderLine = cursor.lineNumber();
        // A block read from a last line without a line end may hold a cut
        // figure (a tie spacing of 25 where the file said 255): it is
        // withdrawn, and the user is told.
        if (cursor.onUnendedLastLine()) {
            project.readNote = cutBlockNote(cursor, writtenMemberNo(cursor.curLine()));
            return;
        }
        DesignRow row{};
        const bool complete = readBlock(cursor, row);
        if (cursor.onUnendedLastLine() && !isHeader(cursor.curLine())) {
            project.readNote = cutBlockNote(cursor, floatText(row[rec::memberNo]));
            return;
        }
        if (!complete)
            continue;
        if (project.nDesign >= Project::maxDesign)
            cursor.refuseAt(lastHeaderLine, "too many column design blocks, the limit is " +
                                                 std::to_string(Project::maxDesign));
        ++project.nDesign;
        std::copy(row.begin() + rec::memberNo, row.begin() + rec::tieSpacing + 1,
                  project.designRec[project.nDesign].begin() + rec::memberNo);
    }
}

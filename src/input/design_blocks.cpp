#include "input/design_blocks.h"

#include "input/anl_keywords.h"
#include "input/block_grades.h"
#include "input/design_code.h"
#include "input/design_header.h"
#include "input/number_scan.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/undesigned_reasons.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

bool isHeader(std::string_view line)
{
    return keywordPos(line, keyword::columnHeader) > 0;
}

// An "ERROR:" or "*** WARNING" line that STAAD prints inside a block (a size
// check of the ductile code, say): no keyword is sought in it.
bool isNotice(std::string_view line)
{
    return keywordPos(line, keyword::error) > 0 || keywordPos(line, keyword::warning) > 0;
}

KeyMatch exactMatch(std::string_view line, std::string_view word)
{
    return {keywordPos(line, word), word.size()};
}

// The number that follows match in curLine (from the position equal to the
// match's length when it was not found), as a 32-bit float. word names the
// keyword in a refusal.
float numberAfter(AnlCursor& cursor, KeyMatch match, std::string_view word)
{
    const std::string_view line = cursor.curLine();
    const size_t start = std::min(match.pos + match.length - 1, line.size());
    const double value = cursor.finiteNumber(leadingNumber(line.substr(start)));
    const std::optional<float> f = asFloat(value);
    if (!f)
        cursor.refuse("the number " + numberText(value) + " after \"" + std::string(word)
                      + "\" is outside the 32-bit float range");
    return *f;
}

// The number after word in curLine, 0 when the line does not hold word.
float numberAfterIfThere(AnlCursor& cursor, std::string_view word)
{
    const KeyMatch match = exactMatch(cursor.curLine(), word);
    return match.pos == 0 ? 0 : numberAfter(cursor, match, word);
}

// Reads lines until find matches one, which stays in curLine; every line
// read on the way is handed to seen first. A column design header met on the
// way stops the search (pos 0) and stays in curLine; the end of the file
// leaves the last line in curLine (pos 0). Notice lines are passed over.
template <typename Find, typename Seen>
KeyMatch seekForward(AnlCursor& cursor, Find find, Seen seen)
{
    KeyMatch match = find(std::string_view {}); // not found: the fallback length
    while (match.pos == 0 && cursor.readLine()) {
        const std::string_view line = cursor.curLine();
        if (isHeader(line))
            return match;
        seen(line);
        if (!isNotice(line))
            match = find(line);
    }
    return match;
}

// The confining reinforcement of a ductile block: its "CONFINING
// REINFORCEMENT" line gives the diameter (after "Provide") and the spacing
// (after "ties @"); the first "over a length" line from it on gives the
// length. Each figure is 0 where its keyword is missing.
struct Confining {
    // True when the block has a confining line but a figure that is no
    // hoop: missing, zero, negative or rounding to 0 mm.
    bool unreadable() const
    {
        const auto noFigure = [](float value) { return std::nearbyint(value) <= 0; };
        return lineMet && (noFigure(dia) || noFigure(spacing) || noFigure(length));
    }

    bool lineMet = false;
    bool lengthRead = false;
    float dia = 0;
    float spacing = 0;
    float length = 0;

    void take(AnlCursor& cursor)
    {
        const std::string_view line = cursor.curLine();
        if (isNotice(line))
            return;
        if (!lineMet && keywordPos(line, keyword::confining) > 0) {
            lineMet = true;
            dia = numberAfterIfThere(cursor, keyword::confiningDia);
            spacing = numberAfterIfThere(cursor, keyword::tieSpacing);
        }
        if (lineMet && !lengthRead && keywordPos(line, keyword::confiningLength) > 0) {
            lengthRead = true;
            length = numberAfterIfThere(cursor, keyword::confiningLength);
        }
    }
};

// One block being read: its record and what its lines say of its code and
// grades.
class BlockReader {
public:
    BlockReader(AnlCursor& cursor, ErrorParagraphs& errors)
        : m_cursor(cursor),
          m_errors(errors)
    {
        noteCode(cursor.curLine());
    }

    // The number after word, as a 32-bit float. With searchForward false,
    // word is sought in curLine. With searchForward true, lines are read
    // until one contains word; a column design header met on the way gives 0
    // at once and stays in curLine, and the end of the file leaves the last
    // line in curLine. When word is not found the number is read from the
    // position equal to word's length (so for "X" the whole line). "ERROR:"
    // and "*** WARNING" lines are passed over by the forward search. Refuses
    // a number outside the float range.
    float valueAfter(std::string_view word, bool searchForward)
    {
        const auto find = [word](std::string_view line) { return exactMatch(line, word); };
        const KeyMatch match = searchForward
            ? seekForward(m_cursor, find, [this](std::string_view line) { noteCode(line); })
            : find(m_cursor.curLine());
        return numberAfter(m_cursor, match, word);
    }

    // The tie diameter from the next tie line, reading the confining
    // reinforcement from the lines met on the way.
    float tieDia()
    {
        const KeyMatch match = seekForward(m_cursor, tieKeyword, [this](std::string_view line) {
            noteCode(line);
            m_confining.take(m_cursor);
        });
        return numberAfter(m_cursor, match, keyword::ties);
    }

    BlockCode code() const { return m_ductile ? BlockCode::is13920 : BlockCode::is456; }
    const Confining& confining() const { return m_confining; }
    Grades grades() const { return m_grades.grades; }
    std::string withdrawalReason() const { return m_withdrawal.reason(); }

private:
    // Notes what line says of the block's code and grades, of why it would
    // be withdrawn, and of error paragraphs.
    void noteCode(std::string_view line)
    {
        m_grades.take(line);
        if (!m_ductile)
            m_ductile = namesIs13920(line);
        m_withdrawal.take(line);
        m_errors.take(line, m_cursor.lineNumber());
    }

    AnlCursor& m_cursor;
    ErrorParagraphs& m_errors;
    WithdrawalReason m_withdrawal;
    bool m_ductile = false;
    Confining m_confining;
    GradesReading m_grades;
};

// Reads the fields of the block whose header is curLine. False when the block
// is withdrawn (its required steel, bar count or tie diameter is 0, or its
// confining figures are unreadable, which undesigned then names); curLine
// then holds the line where the reading stopped.
bool readBlock(AnlCursor& cursor, DesignRow& row, BlockCode& code, Grades& grades, float& cover,
               std::string& undesigned, ErrorParagraphs& errors)
{
    BlockReader block(cursor, errors);
    const auto withdrawn = [&] {
        undesigned = block.withdrawalReason();
        return false;
    };
    row[rec::memberNo] = headerMemberNo(cursor);
    row[rec::length] = block.valueAfter(keyword::length, true);
    row[rec::sizeB] = block.valueAfter(keyword::crossSection, false);
    row[rec::sizeD] = block.valueAfter(keyword::sizeD, false);
    cover = numberAfterIfThere(cursor, keyword::cover);
    for (const int size : {rec::sizeB, rec::sizeD})
        if (row[size] < 0)
            cursor.refuse("the cross section of member " + floatText(row[rec::memberNo])
                          + " has the negative dimension " + floatText(row[size]) + " mm");
    row[rec::reqSteel] = block.valueAfter(keyword::reqSteel, true);
    if (row[rec::reqSteel] == 0)
        return withdrawn();
    row[rec::nBars] = block.valueAfter(keyword::mainBars, true);
    if (row[rec::nBars] == 0)
        return withdrawn();
    row[rec::barDia] = block.valueAfter(keyword::barDia, false);
    row[rec::steelPct] = block.valueAfter(keyword::steelPct, false);
    row[rec::tieDia] = block.tieDia();
    if (row[rec::tieDia] == 0)
        return withdrawn();
    row[rec::tieSpacing] = block.valueAfter(keyword::tieSpacing, false);
    if (block.confining().unreadable()) {
        undesigned = confiningUnreadable;
        return false;
    }
    row[rec::confDia] = block.confining().dia;
    row[rec::confSpacing] = block.confining().spacing;
    row[rec::confLength] = block.confining().length;
    code = block.code();
    grades = block.grades();
    return true;
}

// The note that the file ends inside a design block: its last line has no
// line end and the block's figures were being read from it.
std::string cutBlockNote(const AnlCursor& cursor, const std::string& member)
{
    const std::string where = cursor.path() + ":" + std::to_string(cursor.lineNumber()) + ": ";
    if (member.empty())
        return where + "the file ends inside a column design header, so it looks cut";
    return where + "the file ends inside the design block of member " + member
        + ", so it looks cut";
}

// Seeks the next design header from curLine on. False at the end of the file.
bool seekHeader(AnlCursor& cursor, ErrorParagraphs& errors)
{
    while (!isHeader(cursor.curLine())) {
        if (!cursor.readLine())
            return false;
        errors.take(cursor.curLine(), cursor.lineNumber());
    }
    return true;
}

// The members that an error paragraph names and that have neither a kept
// block nor a withdrawn one, added to the undesigned blocks, which stay in
// the file's order.
void addNamedInErrors(Project& project, const std::vector<ErrorParagraphs::Named>& named)
{
    for (const ErrorParagraphs::Named& error : named) {
        bool known = false;
        for (const UndesignedBlock& block : project.undesignedBlocks)
            known = known || block.memberNo == error.memberNo;
        for (int i = 1; i <= usedDesign(project) && !known; ++i)
            known = project.designRec[i][rec::memberNo] == static_cast<float>(error.memberNo);
        if (!known)
            project.undesignedBlocks.push_back({error.memberNo, error.reason, error.line});
    }
    std::stable_sort(
        project.undesignedBlocks.begin(), project.undesignedBlocks.end(),
        [](const UndesignedBlock& a, const UndesignedBlock& b) { return a.line < b.line; });
}

// The design code of the kept blocks.
std::string designCodeOfBlocks(const Project& project)
{
    const auto first = project.blockCode.begin() + 1;
    const auto last = first + project.nDesign;
    return fileDesignCode(std::find(first, last, BlockCode::is456) != last,
                          std::find(first, last, BlockCode::is13920) != last);
}

} // namespace

void readDesignBlocks(AnlCursor& cursor, Project& project)
{
    project.nDesign = 0;
    project.undesignedBlocks.clear();
    int64_t lastHeaderLine = 0;
    ErrorParagraphs errors;
    while (seekHeader(cursor, errors)) {
        // A file that ends during a block leaves its header in curLine: it has
        // been read once and must not be read again.
        if (cursor.lineNumber() == lastHeaderLine)
            break;
        lastHeaderLine = cursor.lineNumber();
        // A block read from a last line without a line end may hold a cut
        // figure (a tie spacing of 25 where the file said 255): it is
        // withdrawn, and the user is told.
        if (cursor.onUnendedLastLine()) {
            project.readNote = cutBlockNote(cursor, writtenMemberNo(cursor.curLine()));
            break;
        }
        DesignRow row {};
        BlockCode code = BlockCode::is456;
        std::string undesigned;
        Grades grades;
        float cover = 0;
        const bool complete = readBlock(cursor, row, code, grades, cover, undesigned, errors);
        if (cursor.onUnendedLastLine() && !isHeader(cursor.curLine())) {
            project.readNote = cutBlockNote(cursor, floatText(row[rec::memberNo]));
            break;
        }
        if (!complete) {
            if (!undesigned.empty())
                project.undesignedBlocks.push_back(
                    {static_cast<int32_t>(row[rec::memberNo]), undesigned, lastHeaderLine});
            continue;
        }
        if (project.nDesign >= Project::maxDesign)
            cursor.refuseAt(lastHeaderLine,
                            "too many column design blocks, the limit is "
                                + std::to_string(Project::maxDesign));
        ++project.nDesign;
        std::copy(row.begin() + rec::memberNo, row.end(),
                  project.designRec[project.nDesign].begin() + rec::memberNo);
        project.blockCode[project.nDesign] = code;
        project.blockGrades[project.nDesign] = grades;
        project.blockCover[project.nDesign] = cover;
    }
    addNamedInErrors(project, errors.named());
    project.designCode = designCodeOfBlocks(project);
}

#include "input/geometry_sections.h"

#include "input/anl_keywords.h"
#include "input/banner_version.h"
#include "input/data_values.h"
#include "input/job_title.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/unit_command.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

const std::string unitMessage = "Change the units to Meter Or mm ";

// Replaces every piece of a starred line that contains "E-" by "0.0", a
// piece being the text between two "*" or between a "*" and a line end.
std::string zeroNegativeExponents(const std::string& line)
{
    std::string out;
    out.reserve(line.size());
    size_t start = 0;
    for (;;) {
        const size_t star = line.find('*', start);
        const size_t end = star == std::string::npos ? line.size() : star;
        const std::string_view piece = std::string_view(line).substr(start, end - start);
        if (piece.find("E-") != std::string_view::npos)
            out += "0.0";
        else
            out += piece;
        if (star == std::string::npos)
            return out;
        out += '*';
        start = star + 1;
    }
}

// The unit of a line holding "UNIT" by the four characters that start five
// positions after its "U": 100 for "METE", 0.1 for "MMS ", nullopt for any
// other.
std::optional<float> fourLetterUnit(std::string_view line)
{
    const size_t u = keywordPos(line, keyword::unit) - 1;
    const std::string_view unit = u + 5 < line.size() ? line.substr(u + 5, 4) : std::string_view();
    if (unit == "METE")
        return 100.0f;
    if (unit == "MMS ")
        return 0.1f;
    return std::nullopt;
}

// Reads lines until one contains word; false at the end of the file.
bool readUpTo(AnlCursor& cursor, std::string_view word)
{
    while (cursor.readLine()) {
        if (keywordPos(cursor.curLine(), word) > 0)
            return true;
    }
    return false;
}

// Reads the next data line of a section. Gives the start of its first value,
// or nullopt when the line ends the section. Refuses the end of the file.
std::optional<size_t> nextDataLine(AnlCursor& cursor, const std::string& section)
{
    for (;;) {
        if (!cursor.readLine())
            cursor.refuse("the file ends inside the " + section + " section");
        if (isDataLine(cursor.curLine()))
            return firstValueStart(cursor.curLine());
    }
}

int32_t int32Value(const AnlCursor& cursor, double value, const std::string& what)
{
    const std::optional<int32_t> r = roundedInt32(value);
    if (!r)
        cursor.refuse(what + " " + numberText(value) + " is outside the 32-bit integer range");
    return *r;
}

// Refuses a joint or member number given a second time in its section;
// firstLine holds the line each number was first given on.
void noteNumber(const AnlCursor& cursor, std::unordered_map<int32_t, int64_t>& firstLine,
                int32_t number, const std::string& what, const std::string& section)
{
    const auto [at, fresh] = firstLine.emplace(number, cursor.lineNumber());
    if (!fresh)
        cursor.refuse(what + " " + std::to_string(number) + " is given twice in " + section
                      + ", first on line " + std::to_string(at->second));
}

// A coordinate in centimetres, rounded.
int32_t centimetres(const AnlCursor& cursor, double value, float unitFactor)
{
    const std::optional<int32_t> r = roundedInt32(value * static_cast<double>(unitFactor));
    if (!r)
        cursor.refuse("joint coordinate " + numberText(value)
                      + " is outside the 32-bit integer range once in centimetres");
    return *r;
}

// Sets siteOrigin to the smallest coordinate of joints 1..nJoints on each
// axis and takes it from each of their coordinates.
void holdFromSmallest(const AnlCursor& cursor, Project& project)
{
    for (const int axis : {joint::x, joint::y, joint::z}) {
        int32_t smallest = project.jointCoord[1][axis];
        for (int j = 2; j <= project.nJoints; ++j)
            smallest = std::min(smallest, project.jointCoord[j][axis]);
        project.siteOrigin[axis] = smallest;
        for (int j = 1; j <= project.nJoints; ++j) {
            int32_t& coordinate = project.jointCoord[j][axis];
            const int64_t distance = int64_t {coordinate} - smallest;
            if (distance > std::numeric_limits<int32_t>::max())
                cursor.refuse("joint " + std::to_string(project.jointCoord[j][joint::jointNo])
                              + " stands " + std::to_string(distance)
                              + " cm from the smallest coordinate of its axis, outside the "
                                "32-bit integer range");
            coordinate = static_cast<int32_t>(distance);
        }
    }
}

} // namespace

void readUnit(AnlCursor& cursor, Project& project)
{
    std::optional<LengthUnit> unit; // of the last UNIT command that names a length
    int64_t unitLine = 0;
    int64_t lastCommandLine = 0; // of the last UNIT command
    std::optional<float> firstUnitLine; // the older rule on the first line holding "UNIT"
    bool seenUnitWord = false;
    bool atJoints = false;
    while (!atJoints && cursor.readLine()) {
        const std::string_view line = cursor.curLine();
        if (project.analysisVersion.empty())
            project.analysisVersion = bannerVersion(line);
        atJoints = keywordPos(line, keyword::jointCoordinates) > 0;
        if (project.jobTitle.empty())
            project.jobTitle = jobTitleOf(line);
        if (!atJoints && isUnitCommand(line)) {
            lastCommandLine = cursor.lineNumber();
            if (std::optional<LengthUnit> named = lengthUnitOf(line)) {
                unit = std::move(named);
                unitLine = cursor.lineNumber();
            }
        }
        if (!atJoints && !seenUnitWord && keywordPos(line, keyword::unit) > 0) {
            seenUnitWord = true;
            firstUnitLine = fourLetterUnit(line);
        }
    }
    if (lastCommandLine > 0) {
        if (!unit)
            cursor.refuseAt(lastCommandLine,
                            "the UNIT commands before the joint coordinates name no length "
                            "unit; use METER, CM or MMS");
        if (unit->factor == 0)
            cursor.refuseAt(unitLine,
                            "the length unit is " + unit->word + "; use METER, CM or MMS");
        project.unitFactor = unit->factor;
        return;
    }
    // No echoed UNIT command before the joints: the first line that holds
    // the letters UNIT decides, by its four letters, wherever it stands.
    if (!seenUnitWord) {
        if (!atJoints || !readUpTo(cursor, keyword::unit))
            cursor.refuseFile("the file has no UNIT command, so it is not a STAAD analysis output");
        firstUnitLine = fourLetterUnit(cursor.curLine());
    }
    if (!firstUnitLine)
        cursor.refuseFile(unitMessage);
    project.unitFactor = *firstUnitLine;
}

namespace {

// A section of numbered rows, each spread over the values of its data
// lines: the joints or the members.
struct RowSection {
    std::string_view keyword; // also its name in messages: "JOINT COORDINATES"
    const char* missing; // the refusal of a file without it
    const char* numbered; // what the row numbers number: "joint"
    int width; // values per row
    int limit; // rows
    bool zeroesNegativeExponents; // pieces with "E-" are read as 0.0
};

// Finds section.keyword from curLine on and reads its rows: value v of a
// row goes to store(row, column, v), which gives what it stored; a row's
// first value is its number, refused when given twice. Leaves in curLine the
// line that ended the section and gives the number of rows. Refuses a
// missing section, a file ending inside it and more rows than the limit.
template <typename Store>
int16_t readRows(AnlCursor& cursor, const RowSection& section, const Store& store)
{
    if (keywordPos(cursor.curLine(), section.keyword) == 0 && !readUpTo(cursor, section.keyword))
        cursor.refuseFile(section.missing);
    int16_t rows = 1;
    int column = 0;
    const std::string name(section.keyword);
    std::string line;
    // A number given twice would put one joint or member in two places;
    // firstLine keeps the line each number was first given on.
    std::unordered_map<int32_t, int64_t> firstLine;
    for (;;) {
        // The value starts stay where they were found before the pieces
        // with "E-" were replaced.
        std::optional<size_t> q = nextDataLine(cursor, name);
        if (!q)
            return rows;
        line.assign(cursor.curLine());
        starBlanks(line);
        if (section.zeroesNegativeExponents && line.find("E-") != std::string::npos)
            line = zeroNegativeExponents(line);
        for (; q; q = nextValueStart(line, *q)) {
            const double value = cursor.finiteNumber(valueAt(line, *q));
            if (column == section.width) {
                if (rows >= section.limit)
                    cursor.refuse(std::string("too many ") + section.numbered + "s, the limit is "
                                  + std::to_string(section.limit));
                ++rows;
                column = 0;
            }
            const int32_t stored = store(rows, column, value);
            if (column == 0)
                noteNumber(cursor, firstLine, stored, section.numbered, name);
            ++column;
        }
    }
}

const RowSection jointSection {keyword::jointCoordinates,
                               "the file has no JOINT COORDINATES section after its UNIT command, "
                               "so it is not a STAAD analysis output",
                               "joint",
                               4,
                               Project::maxJoints,
                               true};

const RowSection memberSection {keyword::memberIncidences,
                                "the file has no MEMBER INCIDENCES section after its joint "
                                "coordinates, so it is not a STAAD analysis output",
                                "member",
                                3,
                                Project::maxMembers,
                                false};

} // namespace

void readJoints(AnlCursor& cursor, Project& project)
{
    project.nJoints = readRows(cursor, jointSection, [&](int row, int column, double value) {
        int32_t& stored = project.jointCoord[row][column];
        stored = column == joint::jointNo ? int32Value(cursor, value, "joint number")
                                          : centimetres(cursor, value, project.unitFactor);
        return stored;
    });
    holdFromSmallest(cursor, project);
}

void readMembers(AnlCursor& cursor, Project& project)
{
    project.nMembers = readRows(cursor, memberSection, [&](int row, int column, double value) {
        int32_t& stored = project.memberInc[row][column];
        stored = int32Value(cursor, value, "member incidence value");
        return stored;
    });
}

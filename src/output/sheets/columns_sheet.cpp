#include "output/sheets/columns_sheet.h"

#include "grouping/group_numbering.h"
#include "grouping/key_column.h"
#include "input/circ_groups.h"
#include "input/member_records.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/zones.h"
#include "reinforcement/arrangement_text.h"
#include "workbook/cell_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr char tab = '\t';

constexpr const char* crLf = "\r\n";

// Column K, the first of the confining columns.
constexpr int firstConfColumn = 11;
// The column of the group label and its arrangement text, "J".
constexpr int groupColumn = 10;
// The label of a column in no group, in column I, red.
constexpr const char* missedLabel = "missed";
constexpr int labelColumn = 9;
constexpr uint32_t red = 0xFF0000;

void addRectangularLabel(std::string& text, const DesignRow& record, const SizeRows& rows,
                         const Catalogue& catalogue)
{
    const int16_t g = recordGroupNo(record, rows);
    if (g <= 0)
        return;
    text += "     C" + std::to_string(g) + " " + tab;
    text += arrangementText(catalogue, roundedInt16(record[rec::arrangementNo]).value_or(0), false);
}

void addCircularLabel(std::string& text, const Project& project, int c)
{
    const int16_t g = circGroupOfColumn(project, c);
    if (g == 0)
        return;
    const CircGroup& group = project.circGroup[g];
    const double area = std::nearbyint(static_cast<double>(group.nBars) * group.barDia
                                       * group.barDia * 0.785398163);
    text += "     O" + std::to_string(g) + tab + " " + std::to_string(group.nBars) + " - "
        + std::to_string(group.barDia) + " (" + std::to_string(static_cast<long long>(area)) + ")";
}

// The number of TABs in text after its last row end.
int cellsInLastRow(const std::string& text)
{
    const size_t rowStart = text.find_last_of("\r\n");
    const size_t from = rowStart == std::string::npos ? 0 : rowStart + 1;
    return static_cast<int>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), tab));
}

// Adds record's confining figures in columns K, L and M.
void addConfining(std::string& text, const DesignRow& record)
{
    while (cellsInLastRow(text) < firstConfColumn - 1)
        text += tab;
    text += floatText(record[rec::confDia]) + tab + floatText(record[rec::confSpacing]) + tab
        + floatText(record[rec::confLength]);
}

// Adds the design values and group label of record i, the first record of
// the entry's member, and its confining figures when it has them.
void addRecord(std::string& text, const Project& project, int i, const KeyColumns& keyColumns,
               const SizeRows& rows, const Catalogue& catalogue)
{
    const DesignRow& record = project.designRec[i];
    for (const int column :
         {rec::length, rec::sizeB, rec::sizeD, rec::reqSteel, rec::tieDia, rec::tieSpacing})
        text += floatText(record[column]) + tab;
    if (record[rec::sizeD] > 0) {
        if (keyColumns.of(i) > 0 && recordGroupNo(record, rows) <= 0)
            text += missedLabel;
        else
            addRectangularLabel(text, record, rows, catalogue);
    } else if (const int c = keyColumns.of(i); c > 0) {
        addCircularLabel(text, project, c);
    }
    if (hasConfining(record))
        addConfining(text, record);
}

// The sheet rows after which a zone of a column line ends and the next one
// of the same line begins.
std::vector<int> zoneEndRows(const Project& project)
{
    std::vector<int> rows;
    const std::vector<int16_t> zones = entryZones(project);
    for (std::size_t k = 1; k + 1 < zones.size(); ++k)
        if (zones[k] != 0 && zones[k + 1] != 0 && zones[k] != zones[k + 1])
            rows.push_back(static_cast<int>(k) + 2);
    return rows;
}

// Runs step; a format the workbook refuses is left out.
void tryFormat(const std::function<void()>& step)
{
    try {
        step();
    } catch (const WorkbookError&) {
    }
}

} // namespace

std::string columnsText(const Project& project, const SizeRows& rows, const Catalogue& catalogue)
{
    std::string text = "    " + oneCellText(project.anlPath) + "\r";
    text += "Node\tColumn \t  L (mm) \t  B (mm) \t D (mm) \t Area (mm\u00b2) \t Dia (mm) \t Space "
            "(mm) ";
    if (hasConfiningData(project))
        text += "\t\t\tConf. Dia (mm)\tConf. Space (mm)\tConf. L (mm)";
    text += "\r";

    const MemberRecords records(project);
    const KeyColumns keyColumns(project);
    for (int k = 1; k <= usedColLineEntries(project); ++k) {
        const int32_t member = project.colLines[k];
        if (member == 0) {
            text += crLf;
            continue;
        }
        const bool lowest = project.colLines[k - 1] == 0;
        text += (lowest ? std::to_string(project.colLineNode[k]) : std::string(" ")) + tab
            + std::to_string(member) + tab;
        if (const int i = records.first(member); i > 0)
            addRecord(text, project, i, keyColumns, rows, catalogue);
        text += crLf;
    }
    return text;
}

void writeColumnsSheet(Workbook& workbook, const Project& project, const SizeRows& rows,
                       const Catalogue& catalogue)
{
    constexpr int sheet = 1;
    workbook.pasteText(sheet, 1, 1, columnsText(project, rows, catalogue));

    tryFormat([&] { workbook.setRowsAlignment(sheet, 2, 2, HAlign::centre); });
    tryFormat([&] { workbook.setColumnWidth(sheet, 1, 1, 5); });
    // The headings carry their units: "Area (mm²)" and "Space (mm)" set the
    // width of the design's figures.
    tryFormat([&] { workbook.setColumnWidth(sheet, 7, 8, 10); });
    tryFormat([&] { workbook.setColumnWidth(sheet, 9, 9, 5); });
    tryFormat([&] { workbook.setColumnsAlignment(sheet, 1, 2, HAlign::centre); });
    tryFormat([&] { workbook.setColumnsAlignment(sheet, 7, 9, HAlign::centre); });
    tryFormat([&] { workbook.setColumnWidth(sheet, 2, 6, 10); });
    tryFormat([&] { workbook.setRowsAlignment(sheet, 1, 1, HAlign::general); });
    // Column J holds the group label and the arrangement text.
    std::size_t longest = 0;
    for (const auto& [place, cell] : workbook.sheet(sheet).cells)
        if (place.second == groupColumn && !cell.numeric)
            longest = std::max(longest, cell.text.size());
    if (longest > 0)
        tryFormat([&] {
            workbook.setColumnWidth(sheet, groupColumn, groupColumn,
                                    static_cast<double>(longest) + 1);
        });

    for (const auto& [place, cell] : workbook.sheet(sheet).cells)
        if (place.second == labelColumn && cell.text == missedLabel)
            tryFormat(
                [&, row = place.first] { workbook.setFontColour(sheet, row, labelColumn, red); });

    const bool confining = hasConfiningData(project);
    if (confining)
        tryFormat([&] {
            workbook.setColumnsAlignment(sheet, firstConfColumn, firstConfColumn + 2,
                                         HAlign::centre);
        });

    // Boxes round the governing area, tie diameter and tie spacing, then
    // round the governing confining figures of a column that has them.
    for (int c = 1; c <= usedCols(project); ++c) {
        const LevelRow& levels = project.colLevel[c];
        const int boxes[6][2] = {{levels[level::rowSteel], 6},
                                 {levels[level::rowTieDia], 7},
                                 {levels[level::rowTieSpacing], 8},
                                 {levels[level::rowConfDia], firstConfColumn},
                                 {levels[level::rowConfSpacing], firstConfColumn + 1},
                                 {levels[level::rowConfLength], firstConfColumn + 2}};
        for (const auto& box : boxes) {
            if (box[0] == 0)
                continue;
            for (int edge = 1; edge <= 4; ++edge)
                tryFormat([&] { workbook.setBorder(sheet, box[0], box[1], edge); });
        }
    }
    // A heavier line under the last member of each zone that another zone
    // of the line follows.
    constexpr int bottomEdge = 4;
    for (const int row : zoneEndRows(project))
        for (int col = 1; col <= 10; ++col)
            tryFormat([&] { workbook.setHeavyBorder(sheet, row, col, bottomEdge); });
}

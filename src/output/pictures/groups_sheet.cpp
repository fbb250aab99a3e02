#include "output/pictures/groups_sheet.h"

#include "draw/text_placing.h"
#include "grouping/group_numbering.h"
#include "grouping/schedule_details.h"
#include "input/number_text.h"
#include "output/pictures/steel_percent.h"
#include "reinforcement/arrangement_text.h"
#include "reinforcement/section_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int pictureWidth = 1279;
constexpr float pictureFontSize = 8.25f;
constexpr int cellsPerLine = 12;
constexpr float listLine = 20;
constexpr float cellLine = 150; // from one line of cells to the next
constexpr float confCellLine = 165; // the same when groups show confining lines
constexpr float confLine = 13; // from a group's tie line to its confining lines
constexpr float confWidth = 92; // the room of a confining line in its cell
constexpr float listX = 25; // where the list lines start, and the room kept at the right
constexpr const char* missedColumnsHeading = "Missed Columns ";

// "1608 (1.01%)": the area and the steel percentage of a circular section of
// diameter dia, the percentage 0 when no diameter was read.
std::string circAreaText(int16_t area, int16_t dia)
{
    float percent = 0;
    if (dia != 0)
        percent = roundPercent(static_cast<double>(static_cast<float>(area)) * 100 / dia / dia
                               / 0.785398163);
    return std::to_string(area) + " (" + floatText(percent) + "%)";
}

// Prints the confining lines below a tie line at (x, y); a line wider than
// the cell is printed in a smaller font, so that it stays within the cell.
void printConf(Surface& surface, const std::array<std::string, 2>& texts, float x, float y)
{
    const float size = surface.fontSize();
    for (size_t i = 0; i < texts.size(); ++i) {
        const float width = surface.textWidth(texts[i]);
        if (width > confWidth)
            surface.setFontSize(size * confWidth / width);
        printAligned(surface, texts[i], x, y + confLine * static_cast<float>(i + 1), 0);
        surface.setFontSize(size);
    }
}

// Where the next cell's sketch has its top-right corner, and the next list line.
struct Pen {
    // Prints lines as the next list lines.
    void printList(Surface& surface, const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            printAligned(surface, line, listX, listY, 0);
            listY += listLine;
        }
    }

    float cellMargin;
    float cellX;
    float cellY = 50;
    float listY;
    float lineStep = cellLine;

    void nextCell()
    {
        cellX += 100;
        if (cellX > pictureWidth) {
            cellX = cellMargin + 79;
            cellY += lineStep;
        }
    }
};

// The caption above a group: its size, after its zone when there are zones
// ("Z2  300 X 450").
std::string zonedCaption(int16_t zone, bool zoned, const std::string& size)
{
    return zoned ? "Z" + std::to_string(zone) + "  " + size : size;
}

void drawRectGroup(Surface& surface, const Catalogue& catalogue, const SizeRow& row, int k,
                   bool zoned, const std::vector<std::string>& listLines, Pen& pen)
{
    const int16_t g = row.groupNo[k];
    const float x = pen.cellX;
    const float y = pen.cellY;
    printAligned(surface, zonedCaption(row.zone, zoned, sizeText(row.sizeB, row.sizeD)), x - 70,
                 y - 15, 0);
    printAligned(surface, groupLabel('c', g), x - 45, y + 30, 0);
    const int16_t arrangement = row.candArr[k];
    const bool known = arrangementAt(catalogue, arrangement) != nullptr;
    if (known)
        drawSection(surface, catalogue, arrangement, x, y);
    printAligned(surface, areaPercentText(row.candArea[k], row.sizeB, row.sizeD), x - 80, y + 77,
                 0);
    printAligned(surface, std::to_string(row.candCount[k]), x, y + 77, 2);
    const GroupTie tie = rectGroupTie(row, k);
    printAligned(surface, tieText(tie.dia, tie.spacing), x - 75, y + 110, 0);
    if (tie.hoop.present())
        printConf(surface, confTexts(tie.hoop.dia, tie.hoop.spacing, tie.hoop.length), x - 78,
                  y + 110);
    if (known)
        printAligned(surface, arrangementText(catalogue, arrangement, true), x - 75, y + 95, 0);
    pen.printList(surface, listLines);
    pen.nextCell();
}

void drawCircGroup(Surface& surface, const CircGroup& group, int c, bool zoned,
                   const std::vector<std::string>& listLines, Pen& pen)
{
    const float x = pen.cellX;
    const float y = pen.cellY;
    surface.circle(x - 37.5f, y + 37.5f, 37.5f, false);
    printAligned(surface, zonedCaption(group.zone, zoned, std::to_string(group.dia)),
                 x - (zoned ? 70 : 50), y - 15, 0);
    printAligned(surface, groupLabel('O', c), x - 45, y + 10, 0);
    printAligned(surface, circBarsText(group.nBars, group.barDia), x - 55, y + 35, 0);
    printAligned(surface, circAreaText(group.area, group.dia), x - 65, y + 77, 0);
    const GroupTie tie = circGroupTie(group);
    printAligned(surface, tieText(tie.dia, tie.spacing), x - 65, y + 100, 0);
    if (tie.hoop.present())
        printConf(surface, confTexts(tie.hoop.dia, tie.hoop.spacing, tie.hoop.length), x - 65,
                  y + 100);
    pen.printList(surface, listLines);
    pen.nextCell();
}

// A list text in the lines it takes within the picture's width, broken
// between its entries.
std::vector<std::string> listLines(const Surface& surface, const std::string& text,
                                   const std::string& separator)
{
    return wrappedLines(surface, text, pictureWidth - 2 * listX, separator);
}

// A missed message in its lines: the missed columns' entries
// ("   44 ( 2900 )") or the missed members' (" 549").
std::vector<std::string> messageLines(const Surface& surface, const std::string& text)
{
    const bool columns = text.rfind(missedColumnsHeading, 0) == 0;
    return listLines(surface, text, columns ? "   " : " ");
}

// A cell of the picture: candidate k of a row's group or circular group
// circ, and its list lines, its label and its columns
// ("C3    101 ( 1250 )  105 ( 1310 )") broken between columns.
struct GroupCell {
    const SizeRow* row = nullptr; // nullptr for a circular group
    int k = 0;
    int circ = 0;
    std::vector<std::string> lines;
};

// The cells of every group in the order the picture draws them: the rows'
// groups, then the circular ones.
std::vector<GroupCell> groupCells(const Surface& surface, const Project& project,
                                  const SizeRows& rows)
{
    std::vector<GroupCell> cells;
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        for (int k = 1; k <= usedCandidates(row); ++k)
            if (row.candCount[k] > 0)
                cells.push_back(
                    {&row, k, 0,
                     listLines(surface, groupLabel('C', row.groupNo[k]) + "  " + row.candCols[k],
                               "  ")});
    }
    for (int c = 1; c <= usedCircGroups(project); ++c)
        cells.push_back(
            {nullptr, 0, c,
             listLines(surface, groupLabel('O', c) + "  " + project.circGroup[c].cols, "  ")});
    return cells;
}

// The lines a list takes beyond its first.
int extraLines(const std::vector<std::string>& lines)
{
    return static_cast<int>(lines.size()) - 1;
}

} // namespace

std::string tieText(int16_t dia, int16_t spacing)
{
    return std::to_string(dia) + " mm - " + std::to_string(spacing) + " c/c";
}

std::string circBarsText(int16_t nBars, int16_t barDia)
{
    return std::to_string(nBars) + " - " + std::to_string(barDia) + " \u00d8";
}

std::array<std::string, 2> confTexts(int16_t dia, int16_t spacing, int16_t length)
{
    return {"conf. " + tieText(dia, spacing), "over " + std::to_string(length)};
}

std::vector<std::string> missedMessages(const Project& project, const SizeRows& rows)
{
    std::string missedCols;
    for (int r = 1; r <= usedRows(rows); ++r)
        missedCols += rows.sizeRow[r].missedCols;
    std::vector<std::string> messages;
    if (!missedCols.empty())
        messages.push_back(missedColumnsHeading + missedCols);
    if (!project.missedMembers.empty())
        messages.push_back("Missed Members " + project.missedMembers);
    return messages;
}

std::vector<std::string> writeGroupsSheet(Surface& surface, int16_t cellMargin,
                                          const Project& project, const SizeRows& rows,
                                          const Catalogue& catalogue,
                                          const ShowMessage& showMessage)
{
    surface.setForeColor({0, 0, 0});
    // A list line too long for the picture takes as many more as it needs.
    surface.setFontSize(pictureFontSize);
    const std::vector<GroupCell> cells = groupCells(surface, project, rows);
    const int n = static_cast<int>(cells.size());
    const int cellLines = static_cast<int>(std::nearbyint(n / double {cellsPerLine} + 0.49));
    // Two confining lines below the ties need taller lines of cells.
    const float lineStep = hasConfiningData(project) ? confCellLine : cellLine;
    const int listTop = static_cast<int>(lineStep) * cellLines + 50;
    const std::vector<std::string> messages = missedMessages(project, rows);
    std::vector<std::vector<std::string>> missed;
    int extra = 0;
    for (const GroupCell& cell : cells)
        extra += extraLines(cell.lines);
    for (const std::string& text : messages) {
        missed.push_back(messageLines(surface, text));
        extra += extraLines(missed.back());
    }
    surface.resize(pictureWidth, listTop + 20 * n + 40 + 20 * extra);
    surface.setFontSize(pictureFontSize);

    Pen pen {static_cast<float>(cellMargin), static_cast<float>(cellMargin) + 79, 50,
             static_cast<float>(listTop), lineStep};
    for (const GroupCell& cell : cells) {
        if (cell.row != nullptr)
            drawRectGroup(surface, catalogue, *cell.row, cell.k, rows.nZones > 1, cell.lines, pen);
        else
            drawCircGroup(surface, project.circGroup[cell.circ], cell.circ, rows.nZones > 1,
                          cell.lines, pen);
    }

    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (showMessage)
            showMessage(messages[i]);
        pen.printList(surface, missed[i]);
    }
    printAligned(surface, project.anlPath, 10, 10, 0);
    return messages;
}

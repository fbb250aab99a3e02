#include "output/drawing/cad_schedule.h"

#include "grouping/group_numbering.h"
#include "output/drawing/cad_layers.h"
#include "output/pictures/groups_sheet.h"
#include "reinforcement/arrangement_text.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr size_t fewestPerLine = 6;
constexpr double minCellWidth = 6000;
constexpr double margin = 250; // from a cell's edge to its texts and section
constexpr double linePitch = 400; // from one text line to the next
constexpr double titleHeight = 800;
constexpr double charWidth = 0.8 * cadTextHeight; // a wide estimate of one character

// What one cell shows.
struct Cell {
    std::string mark;
    std::string size;
    std::vector<std::string> lines; // bars, ties, columns
    // The section: a rectangle alongX x alongY, or a circle of diameter alongX.
    bool circular = false;
    double alongX = 0;
    double alongY = 0;
    const Arrangement* arrangement = nullptr; // rectangular sections
    int16_t nBars = 0; // circular sections
    int16_t barDia = 0;
};

// The confining hoop as the line below the ties: "conf. 10 mm - 90 c/c over 600".
void addConfLine(Cell& cell, int16_t dia, int16_t spacing, int16_t length)
{
    const std::array<std::string, 2> texts = confTexts(dia, spacing, length);
    cell.lines.push_back(texts[0] + " " + texts[1]);
}

void addColumnLines(Cell& cell, const std::string& columns, size_t maxChars)
{
    std::vector<std::string> wrapped = wrapText("Columns: " + columns, maxChars);
    cell.lines.insert(cell.lines.end(), wrapped.begin(), wrapped.end());
}

std::vector<Cell> scheduleCells(const Project& project, const SizeRows& rows,
                                const Catalogue& catalogue, size_t maxChars)
{
    std::vector<Cell> cells;
    const int nRows = usedRows(rows);
    for (int r = 1; r <= nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const int nCand = usedCandidates(row);
        for (int k = 1; k <= nCand; ++k) {
            if (row.candCount[k] <= 0)
                continue;
            Cell cell;
            cell.mark = groupLabel('C', row.groupNo[k]);
            cell.size = sizeText(row.sizeB, row.sizeD);
            cell.alongX = row.sizeD;
            cell.alongY = row.sizeB;
            const int16_t arr = row.candArr[k];
            if (arr >= 1 && arr <= catalogue.nArrangements) {
                cell.arrangement = &catalogue.barCatalogue[arr];
                cell.lines.push_back(trimmedArrangementText(catalogue, arr, true));
            }
            cell.lines.push_back(tieText(row.candTie[0][k], row.candTie[1][k]));
            if (hasCandConf(row, k))
                addConfLine(cell, row.candConf[0][k], row.candConf[1][k], row.candConf[2][k]);
            addColumnLines(cell, row.candCols[k], maxChars);
            cells.push_back(std::move(cell));
        }
    }
    const int nCirc = usedCircGroups(project);
    for (int c = 1; c <= nCirc; ++c) {
        const CircGroup& group = project.circGroup[c];
        Cell cell;
        cell.mark = groupLabel('O', c);
        cell.size = std::to_string(group.dia) + " DIA";
        cell.circular = true;
        cell.alongX = cell.alongY = group.dia;
        cell.nBars = group.nBars;
        cell.barDia = group.barDia;
        cell.lines.push_back(circBarsText(group.nBars, group.barDia));
        cell.lines.push_back(tieText(group.tieDia, group.tieSpacing));
        if (group.hasConfining())
            addConfLine(cell, group.confDia, group.confSpacing, group.confLength);
        addColumnLines(cell, group.cols, maxChars);
        cells.push_back(std::move(cell));
    }
    return cells;
}

// The bars of a rectangular section whose top-left corner is (x, y): every
// face carries the arrangement's face bars from corner to corner, evenly
// spaced between the corner bars' centres; each bar touches the line at the
// clear cover inside its face.
void drawRectBars(CadDrawing& drawing, const Arrangement& arr, double x, double y, double width,
                  double height)
{
    const int n = arr.faceBars;
    if (n < 2 || n > 8)
        return;
    const double cover = clearCover;
    const double corner = cover + arr.faceDia[1] / 2.0;
    const double pitchX = (width - 2 * corner) / (n - 1);
    const double pitchY = (height - 2 * corner) / (n - 1);
    for (int q = 1; q <= n; ++q) {
        const double r = arr.faceDia[q] / 2.0;
        const double bx = x + corner + (q - 1) * pitchX;
        drawing.circle(cadLayer::schedule, bx, y - cover - r, r, true);
        drawing.circle(cadLayer::schedule, bx, y - height + cover + r, r, true);
        if (q == 1 || q == n)
            continue;
        const double by = y - corner - (q - 1) * pitchY;
        drawing.circle(cadLayer::schedule, x + cover + r, by, r, true);
        drawing.circle(cadLayer::schedule, x + width - cover - r, by, r, true);
    }
}

// The bars of a circular section centred on (cx, cy), evenly round it,
// the first at the top.
void drawCircBars(CadDrawing& drawing, const Cell& cell, double cx, double cy)
{
    if (cell.nBars <= 0 || cell.barDia <= 0)
        return;
    const double r = cell.barDia / 2.0;
    const double ring = cell.alongX / 2 - clearCover - r;
    for (int k = 0; k < cell.nBars; ++k) {
        const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * k / cell.nBars;
        drawing.circle(cadLayer::schedule, cx + ring * std::cos(angle), cy + ring * std::sin(angle),
                       r, true);
    }
}

void text(CadDrawing& drawing, double x, double y, const std::string& text,
          TextHAlign align = TextHAlign::left)
{
    drawing.text({cadLayer::scheduleText, x, y, cadTextHeight, text, align, TextVAlign::top});
}

// Draws a cell whose top-left corner is (x, y); sectionSpace is the height
// kept for the sections of the table.
void drawCell(CadDrawing& drawing, const Cell& cell, double x, double y, double width,
              double height, double sectionSpace)
{
    drawing.rectangle(cadLayer::schedule, x, y, x + width, y - height, false);
    text(drawing, x + margin, y - margin, cell.mark);
    text(drawing, x + width - margin, y - margin, cell.size, TextHAlign::right);
    const double sectionTop = y - margin - linePitch - margin;
    const double cx = x + width / 2;
    if (cell.circular) {
        const double cy = sectionTop - cell.alongX / 2;
        drawing.circle(cadLayer::schedule, cx, cy, cell.alongX / 2, false);
        drawCircBars(drawing, cell, cx, cy);
    } else {
        const double sx = cx - cell.alongX / 2;
        drawing.rectangle(cadLayer::schedule, sx, sectionTop, sx + cell.alongX,
                          sectionTop - cell.alongY, false);
        if (cell.arrangement != nullptr)
            drawRectBars(drawing, *cell.arrangement, sx, sectionTop, cell.alongX, cell.alongY);
    }
    double lineY = sectionTop - sectionSpace - margin;
    for (const std::string& line : cell.lines) {
        text(drawing, x + margin, lineY, line);
        lineY -= linePitch;
    }
}

double cellHeight(const Cell& cell, double sectionSpace)
{
    return margin + linePitch + margin + sectionSpace + margin
        + linePitch * static_cast<double>(cell.lines.size()) + margin;
}

} // namespace

std::vector<std::string> wrapText(const std::string& text, size_t maxChars)
{
    std::vector<std::string> pieces;
    std::string piece;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ' ' && depth == 0) {
            // A parenthesis belongs to the piece before it: "7 ( 5563 )".
            const size_t next = text.find_first_not_of(' ', i);
            if (next != std::string::npos && text[next] == '(' && !piece.empty()) {
                piece += ' ';
                i = next - 1;
                continue;
            }
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
            continue;
        }
        depth += ch == '(' ? 1 : ch == ')' && depth > 0 ? -1 : 0;
        piece += ch;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& p : pieces) {
        if (!line.empty() && line.size() + 1 + p.size() > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + p;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

CadExtent drawCadSchedule(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                          const Catalogue& catalogue, double left, double top)
{
    double largest = 0;
    for (int r = 1; r <= usedRows(rows); ++r)
        largest = std::max<double>(largest, rows.sizeRow[r].sizeD);
    for (int c = 1; c <= usedCircGroups(project); ++c)
        largest = std::max<double>(largest, project.circGroup[c].dia);
    const double width = std::max(minCellWidth, largest + 2 * margin);
    const size_t maxChars = static_cast<size_t>((width - 2 * margin) / charWidth);
    const std::vector<Cell> cells = scheduleCells(project, rows, catalogue, maxChars);

    double sectionSpace = 0;
    for (const Cell& cell : cells)
        sectionSpace = std::max(sectionSpace, cell.alongY);
    // Many groups make a table about as many cells wide as it has lines.
    const size_t cellsPerLine =
        std::max(fewestPerLine,
                 static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(cells.size())))));
    const size_t perLine = std::min(cellsPerLine, std::max<size_t>(cells.size(), 1));
    const double tableWidth = width * static_cast<double>(perLine);

    drawing.rectangle(cadLayer::schedule, left, top, left + tableWidth, top - titleHeight, false);
    drawing.text({cadLayer::scheduleText, left + tableWidth / 2, top - titleHeight / 2,
                  cadTextHeight, "COLUMN SCHEDULE", TextHAlign::centre, TextVAlign::middle});
    double y = top - titleHeight;
    for (size_t first = 0; first < cells.size(); first += cellsPerLine) {
        const size_t last = std::min(cells.size(), first + cellsPerLine);
        double height = 0;
        for (size_t i = first; i < last; ++i)
            height = std::max(height, cellHeight(cells[i], sectionSpace));
        for (size_t i = first; i < last; ++i)
            drawCell(drawing, cells[i], left + width * static_cast<double>(i - first), y, width,
                     height, sectionSpace);
        y -= height;
    }
    y -= margin;
    const size_t tableChars = static_cast<size_t>(tableWidth / charWidth);
    for (const std::string& message : missedMessages(project, rows)) {
        for (const std::string& line : wrapText(message, tableChars)) {
            text(drawing, left, y, line);
            y -= linePitch;
        }
    }
    return {left, y, left + tableWidth, top};
}

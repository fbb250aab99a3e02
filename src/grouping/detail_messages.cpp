#include "grouping/detail_messages.h"

#include "input/number_text.h"

namespace {

DetailMessage message(std::string text, const char* caption, bool warning)
{
    DetailMessage m;
    m.shown = !text.empty();
    m.caption = caption;
    m.text = std::move(text);
    m.warning = warning;
    return m;
}

bool validRow(int16_t r)
{
    return r >= 0 && r <= SizeRows::maxRows;
}

} // namespace

std::string columnEntryText(float node, int16_t reqSteel)
{
    return "  " + floatText(node) + " ( " + std::to_string(reqSteel) + " )";
}

std::string columnListText(const Project& project, const SizeRow& row)
{
    std::string text;
    for (int c = 1; c <= row.colCount; ++c) {
        const int16_t idx = row.designIdx[c];
        const float node =
            idx >= 1 && idx <= Project::maxDesign ? project.designRec[idx][rec::node] : 0;
        text += columnEntryText(node, row.reqSteel[c]);
    }
    return text;
}

DetailMessage onCountLabelClick(const SizeRows& rows, int16_t k)
{
    if (k < 1 || k > SizeRow::maxCandidates || !validRow(rows.curRow))
        return {};
    return message(rows.sizeRow[rows.curRow].candCols[k], columnsCaption, false);
}

DetailMessage onMissedFigureClick(const SizeRows& rows, int16_t r)
{
    if (!validRow(r))
        return {};
    const SizeRow& row = rows.sizeRow[r];
    std::string text = row.missedCols;
    for (int c = 1; c <= usedColumns(row); ++c)
        if (!missReasonOf(row, c).empty())
            text += "\n" + missReasonOf(row, c);
    return message(text, missedCaption, true);
}

DetailMessage onColumnCountClick(const Project& project, const SizeRows& rows, int16_t r)
{
    if (!validRow(r))
        return {};
    return message(columnListText(project, rows.sizeRow[r]), columnsCaption, false);
}

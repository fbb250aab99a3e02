/*
 * Answers clicks on a size row's figures with the text of a message box. The handlers refuse a
 * number out of range with a default message, which is not shown, and pass their text to message,
 * which hides an empty one. The missed list places the columns again from the present ticks, while
 * the count label repeats the stored candCols.
 */
#include "grouping/detail_messages.h"

#include "grouping/column_names.h"
#include "grouping/covering_rule.h"

#include <functional>

namespace {

DetailMessage message(std::string text, const char* caption, bool warning)
{
    DetailMessage m;
    // Must be read before text is moved from below.
    m.shown = !text.empty();
    m.caption = caption;
    m.text = std::move(text);
    m.warning = warning;
    return m;
}

bool validRow(int16_t r)
{
    // Row 0 is accepted; without columns its text is empty, so no box shows.
    return r >= 0 && r <= SizeRows::maxRows;
}

// columnEntryText of each column c of row for which listed(c) holds, in
// column order.
std::string listText(const Project& project, const SizeRow& row,
                     const std::function<bool(int c)>& listed)
{
    std::string text;
    for (int c = 1; c <= usedColumns(row); ++c)
        if (listed(c))
            text += columnEntryText(columnJoint(project, row, c), row.reqSteel[c]);
    return text;
}

} // namespace

std::string columnListText(const Project& project, const SizeRow& row)
{
    return listText(project, row, [](int) { return true; });
}

DetailMessage onCountLabelClick(const SizeRows& rows, int16_t k)
{
    if (k < 1 || k > SizeRow::maxCandidates || !validRow(rows.curRow))
        return {};
    return message(rows.sizeRow[rows.curRow].candCols[k], columnsCaption, false);
}

DetailMessage onMissedFigureClick(const Project& project, const SizeRows& rows, int16_t r)
{
    if (!validRow(r))
        return {};
    const SizeRow& row = rows.sizeRow[r];
    const CandidateSet ticked = tickedCandidates(row);
    std::string text = listText(
        project, row, [&](int c) { return !coveringCandidate(row, c, ticked).assigned(); });
    // A second loop keeps the reasons together after the joint entries, one to a line.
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

#include "grouping/storey_checks.h"

#include "grouping/column_storeys.h"
#include "grouping/row_selection.h"
#include "grouping/scheduled_ties.h"
#include "input/number_text.h"
#include "reinforcement/selection.h"

#include <cstdio>

namespace {

std::size_t checkIndex(const SizeRow& row, int k, int c)
{
    return static_cast<std::size_t>(k) * static_cast<std::size_t>(usedColumns(row) + 1)
        + static_cast<std::size_t>(c);
}

std::string figureText(double value, const char* format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string findingText(const CheckFinding& found, const StoreyFigures& storey)
{
    const auto mm = [](double v) { return figureText(v, "%.0f"); };
    switch (found.check) {
    case DetailCheck::steelRatio:
        return figureText(found.value, "%.2f") + " % steel, above " + mm(found.limit) + " %";
    case DetailCheck::spacingOnB:
    case DetailCheck::spacingOnD: {
        const int16_t side = found.check == DetailCheck::spacingOnB ? storey.sizeB : storey.sizeD;
        const std::string face = " on the " + std::to_string(side) + " face, ";
        return found.tooWide ? mm(found.value) + " mm between bar centres" + face + "above "
                + mm(found.limit) + " mm"
                             : mm(found.value) + " mm clear between bars" + face + "below "
                + mm(found.limit) + " mm";
    }
    default:
        return "";
    }
}

} // namespace

double rowMinSpacing(const SizeRow& row)
{
    return minimumSpacing(spacingText(row.spacingIdx));
}

StoreyFinding firstFailingStorey(const SizeRow& row, int k, int c)
{
    StoreyFinding result;
    if (k < 1 || k > usedCandidates(row) || c < 1 || c > usedColumns(row))
        return result;
    const Arrangement& entry = row.candEntry[k];
    if (entry.faceBars < 2)
        return result;
    const double minSp = rowMinSpacing(row);
    for (int s = row.firstStorey[c]; s < row.firstStorey[c + 1]; ++s) {
        const StoreyFigures& storey = row.storeys[static_cast<std::size_t>(s)];
        const CheckFinding found =
            arrangementCheck(entry, row.candArea[k], storey.sizeB, storey.sizeD, row.cover, minSp);
        if (!found.holds())
            return {s, found};
    }
    return result;
}

void precomputeChecks(SizeRow& row, const Catalogue& catalogue)
{
    const int n = usedCandidates(row);
    row.candCheck.assign(checkIndex(row, n + 1, 0), 0);
    for (int k = 1; k <= n; ++k) {
        const Arrangement* entry = arrangementAt(catalogue, row.candArr[k]);
        row.candEntry[k] = entry != nullptr ? *entry : Arrangement {};
        for (int c = 1; c <= usedColumns(row); ++c) {
            DetailCheck check = row.notDesigned[c].empty()
                ? firstFailingStorey(row, k, c).finding.check
                : DetailCheck::notDesigned;
            if (check == DetailCheck::none && row.hoopTooClose[c])
                check = DetailCheck::hoopSpacing;
            row.candCheck[checkIndex(row, k, c)] = static_cast<uint8_t>(check);
        }
    }
}

DetailCheck checkOf(const SizeRow& row, int k, int c)
{
    if (k < 1 || c < 1 || c > usedColumns(row))
        return DetailCheck::none;
    const std::size_t at = checkIndex(row, k, c);
    return at < row.candCheck.size() ? static_cast<DetailCheck>(row.candCheck[at])
                                     : DetailCheck::none;
}

std::string checkReason(const Project& project, const SizeRow& row, int k, int c)
{
    if (!row.notDesigned[c].empty())
        return row.notDesigned[c];
    const StoreyFinding found = firstFailingStorey(row, k, c);
    if (found.storey >= 0) {
        const StoreyFigures& storey = row.storeys[static_cast<std::size_t>(found.storey)];
        return storeyText(project, storey) + ": " + findingText(found.finding, storey);
    }
    return "member " + std::to_string(row.memberNo[c]) + ": hoops closer than "
        + std::to_string(leastHoopSpacing) + " mm: a larger hoop is needed";
}

/*
 * Checks the candidates' bar arrangements against the storey sections of a size row's columns, and
 * words the reason when a check fails. precomputeChecks fills the row's candEntry and candCheck;
 * checkOf then answers from that table, while checkReason runs the arrangement checks again
 * through firstFailingStorey, because the table holds only the kind of failure and not its
 * figures. The table depends on the row's candidates, columns, storeys, cover and minimum spacing,
 * so it must be rebuilt when one of them changes.
 */
#include "grouping/storey_checks.h"

#include "grouping/column_storeys.h"
#include "grouping/row_selection.h"
#include "grouping/scheduled_ties.h"
#include "input/number_text.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// With 4 columns a candidate takes 5 elements, so k = 2, c = 3 is element 13. The stride follows
// colCount, so a table filled under another count cannot be read with this index.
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

// A clear gap of 62 against a limit of 75 on a 300 side reads "62 mm clear between bars on the 300
// face, below 75 mm". Rounding to whole mm affects the text alone, not the check.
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

// True when an entry has bars on its faces to check: a blank entry has none.
bool hasFaceBars(const Arrangement& entry)
{
    return entry.faceBars >= 2;
}

// The first storey of column c, from the bottom, whose finding check(s)
// (s indexing row.storeys) fails, with that finding; an index of -1 when
// none fails.
template <typename Check>
StoreyFinding firstFailing(const SizeRow& row, int c, const Check& check)
{
    for (int s = row.firstStorey[c]; s < row.firstStorey[c + 1]; ++s) {
        const CheckFinding found = check(static_cast<std::size_t>(s));
        if (!found.holds())
            return {s, found};
    }
    return {};
}

// The distinct sections of a row's storeys, so that a candidate is checked
// once per section rather than once per storey: a storey's checks depend
// on nothing else of it.
class StoreyShapes {
public:
    explicit StoreyShapes(const SizeRow& row)
    {
        m_of.reserve(row.storeys.size());
        for (const StoreyFigures& storey : row.storeys) {
            const auto at =
                std::find(m_shapes.begin(), m_shapes.end(), std::pair {storey.sizeB, storey.sizeD});
            // For a new section, at is the end, so this distance is the index the section is about
            // to get. It is taken first because emplace_back can invalidate at. Sections 300 x
            // 450, 300 x 600, 300 x 450 give 0, 1, 0.
            m_of.push_back(static_cast<std::size_t>(at - m_shapes.begin()));
            if (at == m_shapes.end())
                m_shapes.emplace_back(storey.sizeB, storey.sizeD);
        }
    }
    std::size_t count() const { return m_shapes.size(); }
    int16_t sizeB(std::size_t i) const { return m_shapes[i].first; }
    int16_t sizeD(std::size_t i) const { return m_shapes[i].second; }
    // The section index of storey s of the row the shapes were made from.
    std::size_t of(std::size_t s) const { return m_of[s]; }

private:
    std::vector<std::pair<int16_t, int16_t>> m_shapes;
    std::vector<std::size_t> m_of; // per storey
};

} // namespace

double rowMinSpacing(const SizeRow& row)
{
    return minimumSpacing(spacingText(row.spacingIdx));
}

StoreyFinding firstFailingStorey(const SizeRow& row, int k, int c)
{
    if (k < 1 || k > usedCandidates(row) || c < 1 || c > usedColumns(row))
        return {};
    // precomputeChecks fills this entry, so it has to run before a failing storey can be found
    // here.
    const Arrangement& entry = candEntryOf(row, k);
    if (!hasFaceBars(entry))
        return {};
    const double minSp = rowMinSpacing(row);
    return firstFailing(row, c, [&](std::size_t s) {
        const StoreyFigures& storey = row.storeys[s];
        return arrangementCheck(entry, row.candArea[k], storey.sizeB, storey.sizeD, row.cover,
                                minSp);
    });
}

void precomputeChecks(SizeRow& row, const Catalogue& catalogue)
{
    const int n = usedCandidates(row);
    // Candidate n + 1, column 0 is one past the last element used, which makes its index the
    // table's size. The elements of k = 0 and c = 0 are unused and stay 0.
    row.candCheck.assign(checkIndex(row, n + 1, 0), 0);
    row.candEntry.assign(static_cast<std::size_t>(n + 1), {});
    const StoreyShapes shapes(row);
    const double minSp = rowMinSpacing(row);
    std::vector<CheckFinding> shapeFinding(shapes.count());
    for (int k = 1; k <= n; ++k) {
        const Arrangement* found = arrangementAt(catalogue, row.candArr[k]);
        const Arrangement& entry = row.candEntry[static_cast<std::size_t>(k)] =
            found != nullptr ? *found : Arrangement {};
        // An entry without face bars leaves the previous candidate's findings in shapeFinding; the
        // same test in the column loop keeps them from being read.
        if (hasFaceBars(entry))
            for (std::size_t i = 0; i < shapes.count(); ++i)
                shapeFinding[i] = arrangementCheck(entry, row.candArea[k], shapes.sizeB(i),
                                                   shapes.sizeD(i), row.cover, minSp);
        for (int c = 1; c <= usedColumns(row); ++c) {
            DetailCheck check = DetailCheck::none;
            if (!notDesignedOf(row, c).empty())
                check = DetailCheck::notDesigned;
            else if (hasFaceBars(entry))
                check = firstFailing(row, c, [&](std::size_t s) {
                            return shapeFinding[shapes.of(s)];
                        }).finding.check;
            // Tested last, so a missing design or an arrangement failure takes precedence, the
            // same order in which checkReason words them.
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
    // A k above the candidates the table was made for falls past its end and, as with an empty
    // table, counts as holding.
    const std::size_t at = checkIndex(row, k, c);
    return at < row.candCheck.size() ? static_cast<DetailCheck>(row.candCheck[at])
                                     : DetailCheck::none;
}

std::string checkReason(const Project& project, const SizeRow& row, int k, int c)
{
    if (!notDesignedOf(row, c).empty())
        return notDesignedOf(row, c);
    const StoreyFinding found = firstFailingStorey(row, k, c);
    if (found.storey >= 0) {
        const StoreyFigures& storey = row.storeys[static_cast<std::size_t>(found.storey)];
        return storeyText(project, storey) + ": " + findingText(found.finding, storey);
    }
    // Reached by elimination, without reading hoopTooClose, so this function is meant only for a
    // pair that checkOf reports as failing.
    return "member " + std::to_string(row.memberNo[c]) + ": hoops closer than "
        + std::to_string(leastHoopSpacing) + " mm: a larger hoop is needed";
}

/*
 * Works out the reinforcing bars of every grouped column and sums them into marks with cut lengths
 * and weights. ScheduleBuilder does it in three steps whose order matters: the groups claim their
 * columns by key design record, the walk along the column lines stores each column's bars storey
 * by storey, and the marks are then written group by group from those stores. The laps, anchorage
 * and gap weights are added up during the walk, the totals from the finished marks. The functions
 * at the end give the cut lengths and weights that the builder itself uses.
 */
#include "grouping/bar_schedule.h"

#include "grouping/bond_lengths.h"
#include "grouping/group_numbering.h"
#include "grouping/schedule_details.h"
#include "grouping/steel_quantities.h"
#include "input/circ_groups.h"
#include "input/member_records.h"
#include "input/numeric_range.h"
#include "input/zones.h"
#include "reinforcement/arrangement_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

namespace {

// A group as the schedule needs it: its label, its bars, its tie and its
// columns (key design records) in the order they are listed.
struct ScheduleGroup {
    std::string label;
    bool circular = false;
    const Arrangement* arrangement = nullptr; // a rectangular group's
    int16_t nBars = 0; // a circular group's bars
    int16_t barDia = 0;
    // Main bars thinner than this are marked M2, the others M; it stays 0 for a group without an
    // arrangement.
    int16_t largestDia = 0;
    GroupTie tie;
    std::vector<int> keys;
};

// One storey of a column line: a member with a design record, or a member
// without one between two of them (a gap), which takes the record, and so
// the section, grades, cover and group, of the storey below.
struct LineStorey {
    // Sizes, cover and grades are read by this record, while the group is found by the key record,
    // so storeys of one column may differ in section.
    int record = 0;
    int key = 0; // the key record of its zone's column
    int length = 0; // mm
    bool gap = false;
};

// One main bar of a storey: its diameter and its place in the section,
// which finds its partner across a zone break (corners 0..3, the q-th inner
// bar of face f at 4 + 8 f + q, a circular column's bars from 1000 up).
struct MainBar {
    int16_t dia = 0;
    int slot = 0;
};

// The bars of one kind of one column storey, gathered by shape.
struct Item {
    std::string kind;
    int16_t dia = 0;
    BarShape shape = BarShape::straight;
    // For a main bar the bottom leg, the straight part and the top leg, as far as it has them; for
    // a link its sides. Items match only when these agree in order too.
    std::vector<int> dims;
    int count = 0;
};

using StoreyItems = std::vector<Item>;

// Equal bars add to one count, so four like corner bars become one item of 4. A count of 0 or less
// leaves no item, which lets callers pass the crossties or hoops of a column that has none.
void addItem(StoreyItems& items, const std::string& kind, int16_t dia, BarShape shape,
             std::vector<int> dims, int count)
{
    if (count <= 0)
        return;
    for (Item& item : items)
        if (item.kind == kind && item.dia == dia && item.shape == shape && item.dims == dims) {
            item.count += count;
            return;
        }
    items.push_back({kind, dia, shape, std::move(dims), count});
}

double barArea(int16_t dia)
{
    return std::numbers::pi * dia * dia / 4;
}

// Lengths beyond a kilometre are no column's: a figure past it (or not a
// number) is held at it, so that counts and cut lengths stay in range.
constexpr double longestMm = 1e6;

int roundedMm(double mm)
{
    // Written as a negated test so that a NaN, which fails every comparison, ends here instead of
    // in the cast to int. Callers that need a length then hold the negative result at 0.
    if (!(mm > -longestMm))
        return static_cast<int>(-longestMm);
    return static_cast<int>(std::nearbyint(std::min(mm, longestMm)));
}

// Whole tens above x / n, times ten: x / n rounded up to 10 mm.
int ceilTen(long long x, long long n)
{
    // For example 25000 over 3 pieces: (25000 + 29) / 30 = 834, so 8340 mm, the next ten above
    // 8333.3.
    return static_cast<int>((x + 10 * n - 1) / (10 * n) * 10);
}

// Serves for one build() only, which moves the schedule out. It keeps references to its three
// inputs, so they must outlive it.
class ScheduleBuilder {
public:
    ScheduleBuilder(const Project& project, const SizeRows& rows, const Catalogue& catalogue)
        : m_project(project),
          m_rows(rows),
          m_catalogue(catalogue),
          m_keyGroup(Project::maxDesign + 1, -1),
          m_keyStoreys(Project::maxDesign + 1)
    {
    }

    BarSchedule build()
    {
        m_schedule.ductile = m_project.designCode.find("IS 13920") != std::string::npos;
        collectGroups();
        walkLines();
        writeMarks();
        return std::move(m_schedule);
    }

private:
    void collectGroups()
    {
        const int nRows = usedRows(m_rows);
        int number = 0;
        for (int r = 1; r <= nRows; ++r) {
            const SizeRow& row = m_rows.sizeRow[r];
            // Maps this row's candidates to places in m_groups; -1 marks a candidate that carries
            // no columns and so forms no group.
            std::vector<int> groupOfCandidate(SizeRow::maxCandidates + 1, -1);
            for (int k = 1; k <= usedCandidates(row); ++k) {
                if (row.candCount[k] <= 0)
                    continue;
                ScheduleGroup group;
                // The number runs on across the rows and counts only candidates with columns:
                // after a first row with two groups, the next row's first group is number 3.
                group.label = groupLabel('C', ++number);
                group.arrangement = arrangementAt(m_catalogue, row.candArr[k]);
                group.tie = rectGroupTie(row, k);
                groupOfCandidate[k] = static_cast<int>(m_groups.size());
                m_groups.push_back(std::move(group));
            }
            for (int c = 1; c <= usedColumns(row); ++c) {
                const int16_t k = assignedCandidate(m_project, row, static_cast<int16_t>(r), c);
                const int g = k > 0 ? groupOfCandidate[k] : -1;
                // A column without a group, or whose group has no arrangement, is counted as
                // missed and never gets a group by its key. That is why mainBars can use the
                // arrangement without a check.
                if (g < 0 || m_groups[g].arrangement == nullptr) {
                    ++m_schedule.missedColumns;
                    continue;
                }
                addColumn(g, row.designIdx[c]);
            }
        }
        // Circular groups follow the rectangular ones in m_groups, so circular group g lies at
        // firstCircular + g - 1: after five rectangular groups, group 1 is at index 5. All of them
        // are added, even those without columns, to keep this sum true.
        const std::size_t firstCircular = m_groups.size();
        const int nCirc = usedCircGroups(m_project);
        for (int g = 1; g <= nCirc; ++g) {
            const CircGroup& circ = m_project.circGroup[g];
            ScheduleGroup group;
            group.label = groupLabel('O', g);
            group.circular = true;
            group.nBars = circ.nBars;
            group.barDia = circ.barDia;
            group.tie = circGroupTie(circ);
            m_groups.push_back(std::move(group));
        }
        const int nCols = usedCols(m_project);
        for (int c = 1; c <= nCols; ++c) {
            const DesignRow& column = m_project.colRec[c];
            if (!isCircular(column))
                continue;
            const int g = circGroupOfColumn(m_project, c);
            if (g == 0) {
                ++m_schedule.missedColumns;
                continue;
            }
            m_schedule.hasCircular = true;
            // A design index that cannot be converted becomes 0, which addColumn turns away.
            addColumn(static_cast<int>(firstCircular) + g - 1,
                      roundedInt32(column[rec::designIdx]).value_or(0));
        }
        // A rectangular group whose arrangement is not in the catalogue
        // keeps no columns and has no largest bar.
        for (ScheduleGroup& group : m_groups) {
            if (group.circular)
                group.largestDia = group.barDia;
            else if (group.arrangement != nullptr)
                group.largestDia = largestBar(*group.arrangement);
        }
    }

    // The first group to claim a key keeps it. Each key thus stands in one group's list only, and
    // writeMarks counts its column once.
    void addColumn(int group, int key)
    {
        if (key < 1 || key > Project::maxDesign || m_keyGroup[key] >= 0)
            return;
        m_keyGroup[key] = group;
        m_groups[group].keys.push_back(key);
    }

    // The pointer stays good through the walk because m_groups no longer grows once collectGroups
    // is done.
    const ScheduleGroup* groupOfKey(int key) const
    {
        if (key < 1 || key > Project::maxDesign)
            return nullptr;
        const int g = m_keyGroup[key];
        return g < 0 ? nullptr : &m_groups[g];
    }

    // The level difference of a member's joints, mm; 0 when the tables do
    // not give it.
    int memberRise(int32_t member)
    {
        // The lookup tables are built on the first call, as only gaps need them. When a number
        // occurs twice, emplace keeps the first row.
        if (m_memberRow.empty()) {
            const int nMembers = usedMembers(m_project);
            for (int i = 1; i <= nMembers; ++i)
                m_memberRow.emplace(m_project.memberInc[i][member::memberNo], i);
            const int nJoints = usedJoints(m_project);
            for (int i = 1; i <= nJoints; ++i)
                m_jointRow.emplace(m_project.jointCoord[i][joint::jointNo], i);
        }
        const auto m = m_memberRow.find(member);
        if (m == m_memberRow.end())
            return 0;
        const auto& inc = m_project.memberInc[m->second];
        const auto a = m_jointRow.find(inc[member::jointA]);
        const auto b = m_jointRow.find(inc[member::jointB]);
        if (a == m_jointRow.end() || b == m_jointRow.end())
            return 0;
        const double rise = static_cast<double>(m_project.jointCoord[b->second][joint::y])
            - m_project.jointCoord[a->second][joint::y];
        // Either joint may be the upper one, hence the absolute value. The coordinates times 10
        // are millimetres: a difference of 305 gives 3050 mm.
        return std::max(0, roundedMm(std::abs(rise) * 10));
    }

    // Walks the column lines, each from the bottom up, and schedules every
    // run of storeys whose columns are in a group.
    void walkLines()
    {
        const MemberRecords records(m_project);
        const int nEntries = usedColLineEntries(m_project);
        const std::vector<int16_t> zones = entryZones(m_project);
        std::vector<bool> keyUsed(Project::maxDesign + 1, false);
        std::vector<LineStorey> line;
        std::vector<int32_t> gaps; // members without a record above the last storey
        // The key record of the current zone: 0 until the zone's first member with a record is
        // met, -1 when that record already opened a column elsewhere, which skips the rest of the
        // zone.
        int key = 0;
        // One step past the last entry acts as a closing 0, so the last line is scheduled even
        // when no 0 ends it.
        for (int k = 1; k <= nEntries + 1; ++k) {
            const int32_t memberNo = k <= nEntries ? m_project.colLines[k] : 0;
            if (memberNo == 0) {
                scheduleLine(line);
                line.clear();
                gaps.clear();
                key = 0;
                continue;
            }
            if (zones[k] != zones[k - 1])
                key = 0;
            const int first = records.first(memberNo);
            if (first == 0) {
                // Only a gap between two storeys is filled. Members without a record at the foot
                // of a line are dropped here, and those at its top are cleared when the line ends.
                if (!line.empty())
                    gaps.push_back(memberNo);
                continue;
            }
            if (key == 0) {
                key = first;
                // A key record that opened a column earlier (the same member
                // in two lines) keeps its first column.
                if (keyUsed[key])
                    key = -1;
                else
                    keyUsed[key] = true;
            }
            if (key < 0)
                continue;
            // A gap is filled only now that a storey above it is known. The copy keeps the key of
            // the storey below, so the gap counts as one more storey of that column; only its
            // length is its own.
            for (const int32_t gap : gaps) {
                LineStorey below = line.back();
                below.gap = true;
                below.length = memberRise(gap);
                line.push_back(below);
            }
            gaps.clear();
            line.push_back({first, key,
                            std::max(0, roundedMm(m_project.designRec[first][rec::length])),
                            false});
        }
    }

    // Cuts the line into runs of neighbouring storeys that have groups. With storeys 0, 1, 3 and 4
    // in groups and 2 in none, the runs are 0..1, with storey 2 above it, and 3..4, with storey 2
    // below it.
    void scheduleLine(const std::vector<LineStorey>& line)
    {
        std::size_t start = 0;
        while (start < line.size()) {
            if (groupOfKey(line[start].key) == nullptr) {
                ++start;
                continue;
            }
            std::size_t end = start;
            while (end < line.size() && groupOfKey(line[end].key) != nullptr)
                ++end;
            // A column line that goes on below or above the run, in a column
            // in no group, takes the bars Ld into it.
            scheduleRun(std::span<const LineStorey>(line).subspan(start, end - start),
                        start > 0 ? &line[start - 1] : nullptr,
                        end < line.size() ? &line[end] : nullptr);
            start = end;
        }
    }

    std::vector<MainBar> mainBars(const ScheduleGroup& group) const
    {
        std::vector<MainBar> bars;
        if (group.circular) {
            for (int i = 0; i < group.nBars; ++i)
                bars.push_back({group.barDia, 1000 + i});
            return bars;
        }
        const Arrangement& a = *group.arrangement;
        // Holding the count to 2..8 keeps q within 1..6, so the slots of the faces never meet:
        // face 0 takes 5..10, face 1 13..18.
        const int n = std::clamp<int>(a.faceBars, 2, 8);
        for (int corner = 0; corner < 4; ++corner)
            bars.push_back({a.faceDia[1], corner});
        for (int f = 0; f < 4; ++f)
            for (int q = 1; q <= n - 2; ++q)
                bars.push_back({a.faceDia[q + 1], 4 + 8 * f + q});
        return bars;
    }

    Grades gradesOf(const LineStorey& storey) const { return m_project.blockGrades[storey.record]; }

    // index is the storey's number within its column, from 1. The list grows as needed, so a
    // reference from an earlier call may no longer be valid after the next one for the same
    // column.
    StoreyItems& itemsOf(const LineStorey& storey, int index)
    {
        auto& storeys = m_keyStoreys[storey.key];
        if (storeys.size() < static_cast<std::size_t>(index))
            storeys.resize(static_cast<std::size_t>(index));
        return storeys[index - 1];
    }

    // Schedules the storeys of run, a column line's storeys whose columns
    // are in groups; beyond and under it the line's storeys in no group, if
    // any.
    void scheduleRun(std::span<const LineStorey> run, const LineStorey* beyondBelow,
                     const LineStorey* beyondAbove)
    {
        std::vector<std::vector<MainBar>> bars;
        for (const LineStorey& storey : run)
            bars.push_back(mainBars(*groupOfKey(storey.key)));
        std::vector<int> lapInto(run.size() + 1, 0); // the longest lap from below
        std::vector<int> index(run.size(), 0);
        // Numbers the storeys within each column, starting again where the key changes: keys 7, 7,
        // 9 give 1, 2, 1.
        std::map<int, int> storeysOfKey;
        for (std::size_t s = 0; s < run.size(); ++s)
            index[s] = ++storeysOfKey[run[s].key];
        for (std::size_t s = 0; s < run.size(); ++s) {
            StoreyItems& items = itemsOf(run[s], index[s]);
            const ScheduleGroup& group = *groupOfKey(run[s].key);
            for (const MainBar& bar : bars[s]) {
                const MainBar* below = s == 0 ? nullptr : partner(bars[s - 1], bar.slot);
                const MainBar* above =
                    s + 1 == run.size() ? nullptr : partner(bars[s + 1], bar.slot);
                const LineStorey* lower = s == 0 ? beyondBelow : &run[s - 1];
                const LineStorey* upper = s + 1 == run.size() ? beyondAbove : &run[s + 1];
                const int lap = mainBar(run[s], lower, upper, bar, below, above, group, items);
                if (above != nullptr)
                    lapInto[s + 1] = std::max(lapInto[s + 1], lap);
            }
        }
        // The ties wait for the main bars, because their number depends on the longest lap that
        // reaches the storey from below.
        for (std::size_t s = 0; s < run.size(); ++s)
            scheduleTies(run[s], lapInto[s], itemsOf(run[s], index[s]));
    }

    // Bars pair by slot alone, whatever their diameters. A bar has no partner where the next
    // storey has fewer bars: slot 10 finds none over a face of four bars, whose inner slots on
    // face 0 are 5 and 6.
    static const MainBar* partner(const std::vector<MainBar>& bars, int slot)
    {
        for (const MainBar& bar : bars)
            if (bar.slot == slot)
                return &bar;
        return nullptr;
    }

    // Schedules one main bar of storey, between the storeys lower and upper
    // of its column line (nullptr at the line's ends), its partners there
    // below and above (nullptr for none); gives its lap into the storey above
    // (0 without a partner there).
    int mainBar(const LineStorey& storey, const LineStorey* lower, const LineStorey* upper,
                const MainBar& bar, const MainBar* below, const MainBar* above,
                const ScheduleGroup& group, StoreyItems& items)
    {
        const int16_t dia = bar.dia;
        const int d = dia;
        int straight = storey.length;
        int lap = 0;
        int anchorage = 0;
        // A bend belongs to the end of the column line, not of the run. Where the line goes on but
        // the bar has no partner, the bar runs straight on by its development length instead.
        const bool bottomBend = lower == nullptr;
        const bool topBend = upper == nullptr;
        if (bottomBend) {
            const int ld = developmentLength(dia, gradesOf(storey));
            straight += ld;
            // The anchorage takes in the leg less the bend's deduction of 2 d, the same amounts
            // that enter the cut length below. The two must change together.
            anchorage += footingLeg + ld - 2 * d;
        } else if (below == nullptr) {
            // The bar is embedded in the storey below, so that storey's grades set the length.
            const int ld = developmentLength(dia, gradesOf(*lower));
            straight += ld;
            anchorage += ld;
        }
        if (topBend) {
            straight -= topCover;
            anchorage += 12 * d - topCover - 2 * d;
        } else if (above != nullptr) {
            // The lap lies in the storey above and so takes its grades, and the thinner of the two
            // bars sets its length. Only the lower bar is lengthened; the upper one adds nothing
            // for a partner below.
            lap = lapLength(std::min(dia, above->dia), gradesOf(*upper));
            straight += lap;
        } else {
            const int ld = developmentLength(dia, gradesOf(*upper));
            straight += ld;
            anchorage += ld;
        }
        const int bends = (bottomBend ? 1 : 0) + (topBend ? 1 : 0);
        const int cut =
            straight + (bottomBend ? footingLeg : 0) + (topBend ? 12 * d : 0) - 2 * d * bends;
        // Taking lap and anchorage away leaves the storey's own length in every case: a 3000 mm
        // storey with partners at both ends and a lap of 800 is cut at 3800, and 3800 - 800 =
        // 3000.
        const int design = cut - lap - anchorage;
        int splitLap = 0;
        const std::string kind = dia < group.largestDia ? "M2" : "M";
        if (cut <= stockLength) {
            std::vector<int> dims;
            if (bottomBend)
                dims.push_back(footingLeg);
            dims.push_back(straight);
            if (topBend)
                dims.push_back(12 * d);
            addItem(items, kind, dia, shapeOfBends(bottomBend, topBend), std::move(dims), 1);
        } else {
            // A bar too long for stock becomes n equal pieces with n - 1 laps between them, n
            // growing until a piece fits. A cut of 15005 with laps of 1000 in two pieces gives
            // 16005 / 2, rounded up to 8010 each.
            const int ownLap = lapLength(dia, gradesOf(storey));
            int n = 2;
            int piece = ceilTen(cut + static_cast<long long>(n - 1) * ownLap, n);
            while (piece > stockLength) {
                ++n;
                piece = ceilTen(cut + static_cast<long long>(n - 1) * ownLap, n);
            }
            // The rounding is counted as lap: 2 * 8010 - 15005 = 1015 mm, not 1000.
            splitLap = n * piece - cut;
            for (int i = 0; i < n; ++i) {
                const bool bottom = bottomBend && i == 0;
                const bool top = topBend && i == n - 1;
                std::vector<int> dims;
                if (bottom)
                    dims.push_back(footingLeg);
                // Works back from the piece's cut length to its straight part, so that cutLengthOf
                // returns piece again. For a top piece of 6000 with d = 25: 6000 + 50 - 300 =
                // 5750, and 5750 + 300 - 50 = 6000.
                dims.push_back(piece + 2 * d * ((bottom ? 1 : 0) + (top ? 1 : 0))
                               - (bottom ? footingLeg : 0) - (top ? 12 * d : 0));
                if (top)
                    dims.push_back(12 * d);
                addItem(items, kind, dia, shapeOfBends(bottom, top), std::move(dims), 1);
            }
        }
        m_schedule.lapKg += barKg(dia, lap + splitLap);
        m_schedule.anchorageKg += barKg(dia, anchorage);
        // Only the storey's own length counts for a gap; its laps and anchorage are already in the
        // sums above.
        if (storey.gap)
            m_schedule.gapKg += barKg(dia, design);
        return lap;
    }

    static BarShape shapeOfBends(bool bottom, bool top)
    {
        if (bottom && top)
            return BarShape::u;
        return bottom || top ? BarShape::l : BarShape::straight;
    }

    void scheduleTies(const LineStorey& storey, int lapZone, StoreyItems& items)
    {
        const ScheduleGroup& group = *groupOfKey(storey.key);
        const GroupTie& tie = group.tie;
        if (!tie.known())
            return;
        const DesignRow& record = m_project.designRec[storey.record];
        const double cover = storeyCover(m_project, storey.record);
        const double h = storey.length;
        int ties = 0;
        int hoops = 0;
        if (tie.hoop.present()) {
            // The hoops fill a length l at each end of the storey, at most half its height so that
            // the two zones do not overlap. With h = 3000, length 450 and spacing 100 there are 2
            // * (4 + 1) = 10.
            const double l = std::min(static_cast<double>(tie.hoop.length), h / 2);
            hoops = 2 * static_cast<int>(std::floor(l / tie.hoop.spacing) + 1);
            // Ties stand only between the hoop zones, whose ends already carry hoops, hence the -
            // 1. At a spacing of 200: ceil(2100 / 200) - 1 = 10. Zones that meet would give -1,
            // held at 0.
            ties = std::max(0, static_cast<int>(std::ceil((h - 2 * l) / tie.spacing)) - 1);
            if (lapZone > 0) {
                // Over the lap the ties stand at most 150 mm apart, and only the extra ones are
                // added: for a lap of 1000 and a spacing of 200, 7 - 5 = 2 more.
                const int closer = std::min<int>(tie.spacing, 150);
                ties += std::max(0, ceilDiv(lapZone, closer) - ceilDiv(lapZone, tie.spacing));
            }
        } else {
            // Without hoops the ties run the full height with one at each end: 3000 at 200 gives
            // 16.
            ties = static_cast<int>(std::floor(h / tie.spacing)) + 1;
        }
        const double sideB = record[rec::sizeB];
        const double sideD = record[rec::sizeD];
        addLinks(items, "T", tie.dia, ties, sideB, sideD, cover, group.circular);
        if (tie.hoop.present())
            addLinks(items, "H", tie.hoop.dia, hoops, sideB, sideD, cover, group.circular);
        if (group.circular)
            return;
        const double small = std::min(sideB, sideD);
        const double large = std::max(sideB, sideD);
        // Crossties go with the ties and with the hoops, each in its own diameter. Those set out
        // along one face span the other side of the section, so both directions are taken.
        for (const auto& [dia, count] :
             {std::pair {tie.dia, ties}, std::pair {tie.hoop.dia, hoops}})
            for (const auto& [face, span] : {std::pair {small, large}, std::pair {large, small}}) {
                const int perPosition = crosstiesPerPosition(*group.arrangement, face, cover);
                const double inset = cover - dia / 2.0;
                // Crossties of equal diameter and length merge into one item, as in a square
                // section or where tie and hoop have the same diameter.
                addItem(items, "X", dia, BarShape::crosstie, {roundedMm(span - 2 * inset)},
                        perPosition * count);
            }
    }

    static int ceilDiv(int a, int b) { return (a + b - 1) / b; }

    static void addLinks(StoreyItems& items, const std::string& kind, int16_t dia, int count,
                         double sideB, double sideD, double cover, bool circular)
    {
        // Dimensions are taken half a link diameter outside the cover line on each side: a side of
        // 400 with cover 40 and a 10 mm link gives 400 - 2 * 35 = 330. The crossties use the same
        // inset.
        const double inset = cover - dia / 2.0;
        if (circular)
            addItem(items, kind, dia, BarShape::circle, {roundedMm(sideB - 2 * inset)}, count);
        else
            addItem(items, kind, dia, BarShape::closedLink,
                    {roundedMm(sideB - 2 * inset), roundedMm(sideD - 2 * inset)}, count);
    }

    void writeMarks()
    {
        // The position in this list is the second sort key of the marks, after the storey, so it
        // sets their order in the schedule.
        static const std::array<std::string, 5> kindOrder {"M", "M2", "T", "H", "X"};
        for (const ScheduleGroup& group : m_groups) {
            // (storey, kind) -> the variants in the order they are met.
            struct Variant {
                Item item;
                int columns = 0;
            };
            std::map<std::pair<int, int>, std::vector<Variant>> variants;
            for (const int key : group.keys) {
                const auto& storeys = m_keyStoreys[key];
                for (std::size_t s = 0; s < storeys.size(); ++s)
                    for (const Item& item : storeys[s]) {
                        const int kind = static_cast<int>(
                            std::find(kindOrder.begin(), kindOrder.end(), item.kind)
                            - kindOrder.begin());
                        auto& list = variants[{static_cast<int>(s) + 1, kind}];
                        auto same =
                            std::find_if(list.begin(), list.end(), [&item](const Variant& v) {
                                // The count is compared too, so columns with different numbers of
                                // the same bar get separate marks. As addItem has already merged
                                // equal bars, one column raises a variant's columns by at most
                                // one.
                                return v.item.dia == item.dia && v.item.shape == item.shape
                                    && v.item.dims == item.dims && v.item.count == item.count;
                            });
                        if (same == list.end())
                            list.push_back({item, 1});
                        else
                            ++same->columns;
                    }
            }
            for (const auto& [at, list] : variants)
                for (std::size_t v = 0; v < list.size(); ++v) {
                    const Item& item = list[v].item;
                    ScheduleMark mark;
                    mark.group = group.label;
                    mark.storey = at.first;
                    mark.kind = item.kind;
                    mark.mark = group.label + "/" + std::to_string(at.first) + item.kind;
                    // Letters appear only where columns of the group differ: a group labelled C2
                    // has C2/3M when its third storeys agree, otherwise C2/3M-a, C2/3M-b and so
                    // on.
                    if (list.size() > 1)
                        mark.mark += "-" + variantLetters(v);
                    mark.dia = item.dia;
                    mark.shape = item.shape;
                    mark.dims = item.dims;
                    mark.perColumn = item.count;
                    mark.columns = list[v].columns;
                    mark.cutLength = cutLengthOf(item.shape, item.dia, item.dims);
                    m_schedule.marks.push_back(std::move(mark));
                }
        }
        // The map sorts by diameter, so byDiameter comes out from the thinnest bar up.
        std::map<int16_t, DiameterTotal> byDia;
        for (const ScheduleMark& mark : m_schedule.marks) {
            DiameterTotal& total = byDia[mark.dia];
            total.dia = mark.dia;
            total.lengthM += mark.lengthM();
            total.kg += mark.kg();
            m_schedule.totalKg += mark.kg();
            if (mark.kind == "M" || mark.kind == "M2")
                m_schedule.mainKg += mark.kg();
        }
        for (const auto& [dia, total] : byDia)
            m_schedule.byDiameter.push_back(total);
    }

    // "a" .. "z", then "aa", "ab" ...
    static std::string variantLetters(std::size_t v)
    {
        std::string letters;
        // There is no letter for zero, so the number is shifted by one at each digit: 25 gives
        // "z", and 26 gives "aa" rather than "ba".
        ++v;
        while (v > 0) {
            --v;
            letters.insert(letters.begin(), static_cast<char>('a' + v % 26));
            v /= 26;
        }
        return letters;
    }

    const Project& m_project;
    const SizeRows& m_rows;
    const Catalogue& m_catalogue;
    BarSchedule m_schedule;
    std::vector<ScheduleGroup> m_groups;
    std::vector<int> m_keyGroup; // the group of each key design record, -1 for none
    std::vector<std::vector<StoreyItems>> m_keyStoreys; // each column's bars by storey
    std::unordered_map<int32_t, int> m_memberRow;
    std::unordered_map<int32_t, int> m_jointRow;
};

} // namespace

int crosstiesPerPosition(const Arrangement& a, double face, double cover)
{
    const int inner = a.faceBars - 2;
    if (inner <= 0)
        return 0;
    // With five bars of 100 mm in sum, a face of 600 and cover 50, the gap is 400 and the clear
    // distance 400 / 4 = 100, so all 3 inner bars are tied. A face of 400 leaves 50, and (3 + 1) /
    // 2 = 2 are tied. Exactly 75 still counts as close.
    const float gap = static_cast<float>(face - a.sumDia) - 2.0f * static_cast<float>(cover);
    const float clear = std::nearbyint(gap / static_cast<float>(a.faceBars - 1));
    return clear > 75 ? inner : (inner + 1) / 2;
}

std::string_view shapeName(BarShape shape)
{
    switch (shape) {
    case BarShape::straight:
        return "straight";
    case BarShape::l:
        return "L";
    case BarShape::u:
        return "U";
    case BarShape::closedLink:
        return "closed link";
    case BarShape::circle:
        return "circle";
    case BarShape::crosstie:
        return "crosstie";
    }
    return "";
}

// Each bend of an L or U takes off 2 d, which mainBar relies on when it splits bars. Links and
// crossties gain a fixed multiple of d instead: a closed link of 330 by 530 in 10 mm is 2 * 860 +
// 240 = 1960. The sum is kept in 64 bits so that adding the dimensions cannot overflow.
int cutLengthOf(BarShape shape, int16_t dia, const std::vector<int>& dims)
{
    long long sum = 0;
    for (const int dim : dims)
        sum += dim;
    const int d = dia;
    switch (shape) {
    case BarShape::straight:
        return static_cast<int>(sum);
    case BarShape::l:
        return static_cast<int>(sum) - 2 * d;
    case BarShape::u:
        return static_cast<int>(sum) - 4 * d;
    case BarShape::closedLink:
        return static_cast<int>(2 * sum) + 24 * d;
    case BarShape::circle:
        return roundedMm(std::numbers::pi * static_cast<double>(sum) + 24 * d);
    case BarShape::crosstie:
        return static_cast<int>(sum) + 20 * d;
    }
    return 0;
}

double barKg(int16_t dia, double lengthMm)
{
    return barArea(dia) * lengthMm * steelKgPerMm3;
}

// Adds both main kinds, M and M2, over all storeys and variants of the group; a label no mark
// carries gives 0.
double groupMainKg(const BarSchedule& schedule, const std::string& label)
{
    double kg = 0;
    for (const ScheduleMark& mark : schedule.marks)
        if (mark.group == label && (mark.kind == "M" || mark.kind == "M2"))
            kg += mark.kg();
    return kg;
}

BarSchedule barSchedule(const Project& project, const SizeRows& rows, const Catalogue& catalogue)
{
    return ScheduleBuilder(project, rows, catalogue).build();
}

#pragma once

#include "cad/cad_drawing.h"
#include "grouping/bar_schedule.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "output/drawing/cad_layout.h"
#include "output/pictures/plan_axes.h"
#include "reinforcement/catalogue.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

// A level in metres as the schedule states it, signed with three decimals:
// 350 cm gives "+3.500", -150 cm "-1.500".
std::string levelText(int32_t levelCm);

// Draws the column schedule with its top-left corner at (left, top), mm,
// as a table: a heading column and one column per group, rectangular
// groups in row and candidate order (those with candCount > 0, marked C
// and their groupNo), then the circular groups (O1, O2 ...); the rows
// "MARK", "SIZE" and "COLUMNS" (the group's columns as grid references,
// "B-3, C-3": x line letters, z line numbers), then one row per range of
// consecutive storeys in which the same groups have columns, headed by its
// levels ("FROM +0.000", "TO +3.500"), the highest first. A group's cell
// in a storey row holds its section drawn sectionEnlargement times true
// size (outline on SECTIONS; bars as filled circles of their diameter at
// the clear cover on BARS; the group tie's centre line on TIES; the
// crossties of the bar schedule's rule on CROSSTIES) and below it the bar,
// tie and hoop callouts and the first and last of its marks in the bar
// schedule. A table wider than maxWidth is drawn in bands of as many
// groups as fit (one at least), one below the other, each with the heading
// column and only the storey rows its groups have. Rules on SCHEDULE,
// texts on SCHEDULE-TEXT, the headings and marks in the heading style.
// Below the table "Columns marked M, in no group: " and the grid
// references of the columns no group holds (with their zone when there are
// zones), then the missed-columns and missed-members messages, and under
// them the table's title and scale on TITLE. Returns what it covers.
CadExtent drawCadSchedule(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                          const Catalogue& catalogue, double left, double top,
                          double maxWidth = std::numeric_limits<double>::infinity());

// The column schedule's contents and the sizes of its cells.
struct ScheduleTable;

// The column schedule worked out once and drawn as often as wanted
// (drawCadSchedule draws one at once).
class CadSchedule {
public:
    // The schedule of the grouping as it stands; bars is its bar schedule
    // (barSchedule) and axes the joint table's axis lists (collectAxes),
    // both of which must outlive it.
    CadSchedule(const Project& project, const SizeRows& rows, const Catalogue& catalogue,
                const BarSchedule& bars, const PlanAxes& axes);
    ~CadSchedule();
    CadSchedule(const CadSchedule&) = delete;
    CadSchedule& operator=(const CadSchedule&) = delete;

    // Draws the schedule as drawCadSchedule does; returns what it covers.
    CadExtent draw(CadDrawing& drawing, double left, double top,
                   double maxWidth = std::numeric_limits<double>::infinity()) const;

private:
    std::unique_ptr<const ScheduleTable> m_table;
};

#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bar bending schedule of the current grouping: every bar of every
// scheduled column, storey by storey, as marks. Lengths are whole mm. The
// workbook, the CSV, the summary and the report are all written from it.

// The stock length of a main bar, mm: a longer bar is split.
inline constexpr int stockLength = 12000;

// The leg of the bottom bars' bend into the footing, and the top cover under
// which the top bars stop, mm.
inline constexpr int footingLeg = 300;
inline constexpr int topCover = 40;

// Wastage, shown apart from every other figure: 3 % of the schedule.
inline constexpr double wastageShare = 0.03;

// The shapes of the schedule and what their dimensions are:
// - straight: {A}, cut A;
// - L: {A, B}, one 90 degree bend, cut A + B - 2 dia;
// - U: {A, B, C}, two 90 degree bends, cut A + B + C - 4 dia;
// - closed link: {A, B} along the tie's centre line, cut 2(A + B) + 24 dia;
// - circle: {A} the centre-line diameter, cut pi A + 24 dia rounded;
// - crosstie: {A} between the faces' tie centre lines, cut A + 20 dia (a
//   135 degree hook of 10 dia at each end).
enum class BarShape : uint8_t {
    straight,
    l,
    u,
    closedLink,
    circle,
    crosstie,
};

// "straight", "L", "U", "closed link", "circle", "crosstie".
std::string_view shapeName(BarShape shape);

// The cut length, mm, of a bar of that shape, diameter and dimensions.
int cutLengthOf(BarShape shape, int16_t dia, const std::vector<int>& dims);

// The crossties at one tie position for the inner bars of a face of an
// arrangement, the face face mm wide with cover mm of clear cover: every
// inner bar of the face when the clear gap between its bars (rounded as
// the selection rounds it) is over 75 mm, otherwise every second one
// (IS 456 cl. 26.5.3.2(b)). Each runs across the section to the opposite
// face.
int crosstiesPerPosition(const Arrangement& arrangement, double face, double cover);

// The kg of bars of diameter dia (mm) over a length (mm): pi dia^2 / 4 x
// length x 7.85e-6.
double barKg(int16_t dia, double lengthMm);

// One bar mark: the bars of one group, storey and kind of one diameter,
// shape, dimensions, cut length and number per column.
struct ScheduleMark {
    std::string mark; // "C3/2M", "C3/2M-a", "O1/1T"
    std::string group; // "C3"
    int storey = 0; // counted from 1 at the bottom of the column's zone
    std::string kind; // "M", "M2" (the smaller main bar), "T", "H", "X"
    int16_t dia = 0;
    BarShape shape = BarShape::straight;
    std::vector<int> dims;
    int perColumn = 0;
    int columns = 0;
    int cutLength = 0;

    int number() const { return perColumn * columns; }
    double lengthM() const { return static_cast<double>(number()) * cutLength / 1000; }
    double kg() const { return barKg(dia, static_cast<double>(number()) * cutLength); }
};

struct DiameterTotal {
    int16_t dia = 0;
    double lengthM = 0;
    double kg = 0;
};

struct BarSchedule {
    std::vector<ScheduleMark> marks; // by group, storey, kind, then variant
    std::vector<DiameterTotal> byDiameter; // smallest diameter first
    double totalKg = 0; // every mark, without wastage
    double mainKg = 0; // the main bars' marks
    double lapKg = 0; // the main bars' laps, split laps included
    double anchorageKg = 0; // main bar beyond its storeys' design lengths
    double gapKg = 0; // main bar over the design length of members without a record
    int missedColumns = 0; // columns in no group: not scheduled
    bool ductile = false; // the file has IS 13920 blocks
    bool hasCircular = false;

    double wastageKg() const { return totalKg * wastageShare; }
    // The main steel as the Quantities weigh it: main less laps, anchorage
    // and gaps.
    double netMainKg() const { return mainKg - lapKg - anchorageKg - gapKg; }
};

// The schedule of every column of a group: rectangular groups in label
// order (C1, C2 ...), then circular ones (O1 ...), each column's storeys
// from its column line, bottom up, with laps, anchorage, stock-length
// splits, ties, hoops and crossties as the sheet's notes give them.
BarSchedule barSchedule(const Project& project, const SizeRows& rows, const Catalogue& catalogue);

// The kg of the main-bar marks of the group labelled label ("C3"): its
// main steel with laps and anchorage.
double groupMainKg(const BarSchedule& schedule, const std::string& label);

// The notes of the schedule: the rules its lengths follow.
std::vector<std::string> scheduleNotes(const BarSchedule& schedule);

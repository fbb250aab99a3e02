/*
 * Builds the notes that explain the bar schedule, in a fixed order, with one note added for a
 * ductile schedule. The figures in the text are written out and not taken from the code that
 * calculates the schedule, so a changed rule or constant has to be changed here too.
 */
#include "grouping/bar_schedule.h"

std::vector<std::string> scheduleNotes(const BarSchedule& schedule)
{
    // Neighbouring literals join into one note and a comma ends it; a forgotten comma would merge
    // two notes without an error.
    std::vector<std::string> notes {
        "Development length Ld = dia x 0.87 fy / (4 x design bond stress of deformed bars in "
        "tension), IS 456 cl. 26.2.1, rounded up to 10 mm, with the grades of the storey it lies "
        "in.",
        "Laps: the larger of Ld in tension and 30 dia (IS 456 cl. 26.2.5.1), dia the smaller of "
        "the two bars, with the grades of the storey the lap lies in; tension laps for both codes "
        "(IS 13920 requires them in columns; for IS 456 they are the usual conservative "
        "practice). Cut lengths take each lap from its storey's floor.",
    };
    // Added at this point so that it follows the note on laps, which it completes. The result has
    // 10 notes with it and 9 without.
    if (schedule.ductile)
        notes.emplace_back("Laps sit in the middle half of the storey, half the bars staggered by "
                           "a lap length (IS 13920); that changes no length. The plain ties over "
                           "the longest lap of a storey are spaced at most 150 mm.");
    // Worked figures for these rules: a closed link of 8 mm with A = 240 and B = 390 is 2 x 630 +
    // 192 = 1452 mm long, and a 16000 mm bar with a lap of 800 mm becomes two pieces of 8400 mm.
    notes.insert(
        notes.end(),
        {
            "Anchorage: the lowest storey's bars start Ld below the lowest joint with a 90 degree "
            "bend of 300 mm into the footing; the top storey's bars stop 40 mm under the top level "
            "with a 90 degree bend of 12 dia into the roof beam.",
            "Cut length = the sum of the straight segments less 2 dia for each 90 degree bend; "
            "closed links 2(A + B) + 24 dia, circular ties pi A + 24 dia, crossties A + 20 dia (a "
            "135 degree hook of 10 dia at each end), A and B along the tie's centre line.",
            "At a zone break bars at the same face positions lap with the smaller bar's lap; a bar "
            "without a partner stops, or starts, Ld beyond the break. No crank length is added "
            "where a section shrinks. Where a column line goes on in a column in no group, the "
            "bars stop Ld into it.",
            "Bars longer than the 12 m stock length are split into equal pieces of (cut length + "
            "lap) / 2, rounded up to 10 mm (more pieces where needed); the extra lap is counted "
            "with the laps.",
            "Ties and hoops storey by storey with each storey's section and cover; crossties at "
            "every tie and hoop position restrain every inner bar of a face where the clear gap "
            "between bars is over 75 mm, otherwise every second one (IS 456 cl. 26.5.3.2(b)).",
            "Members without a design record between two storeys take the section and bars of the "
            "storey below; their main steel is counted apart.",
            "Mass = pi dia^2 / 4 x length x 7.85e-6 kg. Wastage of 3 % is shown on its own line "
            "and "
            "kept out of every other figure.",
        });
    return notes;
}

/*
 * Puts a bar schedule into a JSON object: its weights, its totals by diameter and its marks, in
 * the order the schedule holds them. The result is a JSON value and not text, so a caller can set
 * it under a key of a larger object without parsing it.
 */
#include "batch/schedule_json.h"

nlohmann::json scheduleSummary(const BarSchedule& schedule)
{
    nlohmann::json byDiameter = nlohmann::json::array();
    for (const DiameterTotal& total : schedule.byDiameter)
        byDiameter.push_back({{"dia", total.dia}, {"lengthM", total.lengthM}, {"kg", total.kg}});
    nlohmann::json marks = nlohmann::json::array();
    for (const ScheduleMark& mark : schedule.marks)
        marks.push_back({{"mark", mark.mark},
                         {"dia", mark.dia},
                         {"shape", std::string(shapeName(mark.shape))},
                         {"dims", mark.dims},
                         {"perColumn", mark.perColumn},
                         {"columns", mark.columns},
                         {"cutLength", mark.cutLength},
                         {"kg", mark.kg()}});
    // A braced list whose entries are all pairs led by a string becomes an object; one entry of
    // another form would make the whole an array.
    return {{"byDiameter", std::move(byDiameter)},
            {"totalKg", schedule.totalKg},
            {"lapKg", schedule.lapKg},
            {"anchorageKg", schedule.anchorageKg},
            {"gapKg", schedule.gapKg},
            {"wastageKg", schedule.wastageKg()},
            {"missedColumns", schedule.missedColumns},
            {"marks", std::move(marks)}};
}

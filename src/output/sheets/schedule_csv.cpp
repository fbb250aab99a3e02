/*
 * Turns the bar schedule into CSV text in memory, one line per mark, with each line built from
 * left to right in the order of the header. Weights and lengths go through decimals3, and texts
 * that may need quoting through csvField.
 */
#include "output/sheets/schedule_csv.h"

#include <cstdio>

namespace {

std::string decimals3(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

// For example, 6" bar becomes "6"" bar", while a text without special characters comes back
// unchanged.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string scheduleCsv(const BarSchedule& schedule)
{
    std::string csv = "Mark,Group,Storey,Kind,Dia mm,Shape,A mm,B mm,C mm,Per column,Columns,"
                      "Number,Cut length mm,Length m,kg\r\n";
    for (const ScheduleMark& mark : schedule.marks) {
        // Kind and shape name are added without csvField, so neither may hold a comma, quote or
        // line end.
        std::string line = csvField(mark.mark) + "," + csvField(mark.group) + ","
            + std::to_string(mark.storey) + "," + mark.kind + "," + std::to_string(mark.dia) + ","
            + std::string(shapeName(mark.shape));
        // Three fields are written whatever the shape has, to keep later columns in place: two
        // dimensions leave the third empty.
        for (std::size_t i = 0; i < 3; ++i)
            line += "," + (i < mark.dims.size() ? std::to_string(mark.dims[i]) : std::string());
        line += "," + std::to_string(mark.perColumn) + "," + std::to_string(mark.columns) + ","
            + std::to_string(mark.number()) + "," + std::to_string(mark.cutLength) + ","
            + decimals3(mark.lengthM()) + "," + decimals3(mark.kg());
        csv += line + "\r\n";
    }
    return csv;
}

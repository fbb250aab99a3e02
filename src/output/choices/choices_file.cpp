/*
 * Turns grouping choices into one line of JSON and reads them back, checking the values before
 * they are stored. Writing goes from choicesJson through rowJson to columnsJson; reading goes from
 * readChoicesFile through parseChoices to parseRow. A failed check throws an InputError that names
 * the file, so a caller gets a complete ChoicesFile or none. The keys are spelled out once for
 * writing and once for reading, and the two must change together.
 */
#include "output/choices/choices_file.h"

#include "files/regular_file.h"
#include "files/utf8_path.h"
#include "input/input_error.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <optional>

namespace {

using nlohmann::json;

// Each column becomes a pair such as [101, 1450]; parseRow reads it by position, so the order is
// part of the format. Starting from json::array() makes a row without columns [] and not null,
// which parseRow would refuse.
json columnsJson(const std::vector<RowColumn>& columns)
{
    json list = json::array();
    for (const RowColumn& column : columns)
        list.push_back({column.member, column.reqSteel});
    return list;
}

// allowDia counts from 1, so its slot 0 is left out of the file; parseRow shifts the flags back.
json rowJson(const RowChoice& row)
{
    return {{"zone", row.zone},
            {"sizeB", row.sizeB},
            {"sizeD", row.sizeD},
            {"allowDia", std::vector<int16_t>(row.allowDia.begin() + 1, row.allowDia.end())},
            {"spacingIdx", row.spacingIdx},
            {"ticked", row.ticked},
            {"columns", columnsJson(row.columns)}};
}

// Never returns, so callers need no else: field dereferences its iterator right after the check.
[[noreturn]] void refuse(const std::string& path, const std::string& what)
{
    throw InputError(path + ": not a choices file of colgroup (" + what + ")");
}

// The whole number value holds when it lies in [low, high]; nullopt for
// any other value (a number above 2^63 is never read as a negative one).
std::optional<int64_t> wholeIn(const json& value, int64_t low, int64_t high)
{
    // The parser stores a number without a minus sign as unsigned. Comparing before the cast keeps
    // a huge one from wrapping; 40000 against a high of 32767 gives nullopt.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(high)
            ? std::optional<int64_t>(static_cast<int64_t>(value.get<uint64_t>()))
            : std::nullopt;
    // Negative whole numbers pass through here. 450.0 is stored as floating point and gives
    // nullopt although its value is whole.
    if (!value.is_number_integer() || value.get<int64_t>() < low || value.get<int64_t>() > high)
        return std::nullopt;
    return value.get<int64_t>();
}

int16_t smallInt(const json& value, const std::string& path, const char* name)
{
    const std::optional<int64_t> whole =
        wholeIn(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    if (!whole)
        refuse(path, std::string(name) + " is not a whole number of 16 bits");
    return static_cast<int16_t>(*whole);
}

// The result refers into object, which must outlive it.
const json& field(const json& object, const char* name, const std::string& path)
{
    const auto found = object.find(name);
    if (found == object.end())
        refuse(path, std::string("no \"") + name + "\"");
    return *found;
}

RowChoice parseRow(const json& item, const std::string& path)
{
    if (!item.is_object())
        refuse(path, "a row is not an object");
    RowChoice row;
    row.zone = smallInt(field(item, "zone", path), path, "zone");
    row.sizeB = smallInt(field(item, "sizeB", path), path, "sizeB");
    row.sizeD = smallInt(field(item, "sizeD", path), path, "sizeD");
    const json& allow = field(item, "allowDia", path);
    if (!allow.is_array() || allow.size() != 5)
        refuse(path, "allowDia does not hold 5 flags");
    // List position d - 1 goes to slot d: [1, 0, 1, 1, 1] sets allowDia[2] to 0. The size check
    // above keeps the index inside the list.
    for (int d = 1; d <= 5; ++d)
        row.allowDia[d] = smallInt(allow[static_cast<std::size_t>(d - 1)], path, "allowDia");
    row.spacingIdx = smallInt(field(item, "spacingIdx", path), path, "spacingIdx");
    const json& ticked = field(item, "ticked", path);
    if (!ticked.is_array())
        refuse(path, "ticked is not a list");
    for (const json& index : ticked)
        row.ticked.push_back(smallInt(index, path, "ticked"));
    // A file written before rows named their columns matches no row.
    if (const auto columns = item.find("columns"); columns != item.end()) {
        if (!columns->is_array())
            refuse(path, "columns is not a list");
        for (const json& column : *columns) {
            if (!column.is_array() || column.size() != 2)
                refuse(path, "a column is not a member and its steel");
            row.columns.push_back(
                {smallInt(column[0], path, "columns"), smallInt(column[1], path, "columns")});
        }
    }
    return row;
}

} // namespace

// Only the last extension is dropped: "jobs/tower.v2.anl" gives "jobs/tower.v2.colgroup.json".
std::string choicesPathBeside(const std::string& anlPath)
{
    const std::filesystem::path anl = utf8Path(anlPath);
    return utf8Text(anl.parent_path() / utf8Path(utf8Text(anl.stem()) + ".colgroup.json"));
}

// The library sorts an object's keys, so the file does not keep the order written here.
std::string choicesJson(const ChoicesFile& file)
{
    json rows = json::array();
    for (const RowChoice& row : file.choices.rows)
        rows.push_back(rowJson(row));
    const json text = {{"version", ChoicesFile::version},
                       {"anlSha256", file.anlSha256},
                       {"savedAt", file.savedAt},
                       {"zones", file.choices.zoneBreaks},
                       {"rows", rows}};
    return text.dump() + "\n";
}

ChoicesFile parseChoices(std::string_view text, const std::string& path)
{
    // A NUL byte ends the text for some readers: nothing may hide behind one.
    if (text.find('\0') != std::string_view::npos)
        refuse(path, "the text holds a NUL byte");
    // With false as the last argument, malformed text gives a discarded value instead of the
    // library's own exception, so it is refused as an InputError like the rest.
    const json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        refuse(path, "not a JSON object");
    const json& version = field(parsed, "version", path);
    // An empty result is unequal to the version, so 1.0 or a quoted "1" is refused too. This comes
    // before the other keys are read, so that a file of another version is refused for its version
    // and not for a missing key.
    if (wholeIn(version, ChoicesFile::version, ChoicesFile::version) != ChoicesFile::version)
        refuse(path, "version is not 1");
    ChoicesFile file;
    const json& sha = field(parsed, "anlSha256", path);
    const json& saved = field(parsed, "savedAt", path);
    if (!sha.is_string() || !saved.is_string())
        refuse(path, "anlSha256 or savedAt is not a text");
    file.anlSha256 = sha.get<std::string>();
    file.savedAt = saved.get<std::string>();
    const json& zones = field(parsed, "zones", path);
    if (!zones.is_array())
        refuse(path, "zones is not a list");
    // There is one break fewer than zones: with 10 zones, 9 breaks pass and 10 are refused. Only
    // type and number are checked here; setZoneBreaks checks the order.
    if (zones.size() >= static_cast<std::size_t>(Project::maxZones))
        refuse(path,
               "zones holds " + std::to_string(zones.size()) + " breaks; the limit is "
                   + std::to_string(Project::maxZones - 1));
    for (const json& level : zones) {
        if (!level.is_number())
            refuse(path, "a zone break is not a number");
        file.choices.zoneBreaks.push_back(level.get<double>());
    }
    const json& rows = field(parsed, "rows", path);
    if (!rows.is_array())
        refuse(path, "rows is not a list");
    for (const json& item : rows)
        file.choices.rows.push_back(parseRow(item, path));
    return file;
}

ChoicesFile readChoicesFile(const std::string& path)
{
    std::string refusal;
    // An empty refusal means the read succeeded. It is tested before parsing, or an unreadable
    // file would be reported as bad JSON.
    const std::string text = readRegularFile(path, maxChoicesBytes, "a choices file", refusal);
    if (!refusal.empty())
        throw InputError(path + ": " + refusal);
    return parseChoices(text, path);
}

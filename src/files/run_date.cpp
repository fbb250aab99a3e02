/*
 * Turns either a given SOURCE_DATE_EPOCH or the clock into a moment and its calendar day. The
 * environment is read in one function only, so runDate depends on its arguments and, for local
 * time, the time zone.
 */
#include "files/run_date.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr long long lastSecond = 253402300799; // 9999-12-31 23:59:59 UTC

RunDate dayOf(std::time_t seconds, bool utc)
{
    std::tm fields {};
#ifdef _WIN32
    if (utc)
        gmtime_s(&fields, &seconds);
    else
        localtime_s(&fields, &seconds);
#else
    if (utc)
        gmtime_r(&seconds, &fields);
    else
        localtime_r(&seconds, &fields);
#endif
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {seconds, fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

} // namespace

RunDate runDate(const std::optional<std::string>& sourceDateEpoch, std::time_t now)
{
    if (!sourceDateEpoch)
        return dayOf(now, false);
    const std::string& text = *sourceDateEpoch;
    long long seconds = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and is
    // refused by the end check; a leading space or "+" is an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0
        || seconds > lastSecond)
        throw RunDateError("SOURCE_DATE_EPOCH is \"" + text
                           + "\": it must be whole seconds since 1970, up to "
                           + std::to_string(lastSecond));
    return dayOf(static_cast<std::time_t>(seconds), true);
}

RunDate runDateFromEnvironment()
{
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    // A variable set to nothing is still passed on, and refused, not taken as unset.
    return runDate(value == nullptr ? std::nullopt : std::optional<std::string>(value),
                   std::time(nullptr));
}

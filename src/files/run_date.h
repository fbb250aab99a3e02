#pragma once

#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

// The moment a run stamps on its outputs (the drawing's title, the
// workbook's creation time), read once when the run starts and handed to
// every output, so that the outputs of one run agree and two runs on the
// same date write the same bytes.
struct RunDate {
    std::time_t seconds = 0; // since 1970-01-01 00:00 UTC
    // The calendar day the outputs show.
    int year = 1970;
    int month = 1; // 1..12
    int day = 1; // 1..31
};

// A SOURCE_DATE_EPOCH that is not a whole number of seconds from 0 to
// 253402300799 (the last second of the year 9999).
class RunDateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The run's date: with sourceDateEpoch given (the value of
// SOURCE_DATE_EPOCH), that moment and its day in UTC, the same on every
// machine; without it now, and its day in local time. Throws RunDateError
// for a sourceDateEpoch that is no such number ("SOURCE_DATE_EPOCH is
// "x": it must be whole seconds since 1970").
RunDate runDate(const std::optional<std::string>& sourceDateEpoch, std::time_t now);

// runDate from the environment's SOURCE_DATE_EPOCH (when set) and the clock.
RunDate runDateFromEnvironment();

#pragma once

#include "grouping/bar_schedule.h"

#include <string>

// The bar bending schedule as CSV (RFC 4180, UTF-8, CR LF line ends): one
// header line, then one line per mark in the schedule's order with its
// mark, group, storey, kind, diameter, shape, dimensions A, B, C (empty
// where the shape has fewer), number per column, columns, number, cut
// length (mm), total length (m, three decimals) and kg (three decimals).
std::string scheduleCsv(const BarSchedule& schedule);

// One CSV field: as it is, or in double quotes with its quotes doubled
// when it holds a comma, a quote or a line end.
std::string csvField(const std::string& text);

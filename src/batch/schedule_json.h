#pragma once

#include "grouping/bar_schedule.h"

#include <nlohmann/json.hpp>

// The bar bending schedule as the summary's "bbs" object: "byDiameter"
// [{dia, lengthM, kg}], "totalKg", "lapKg", "anchorageKg", "gapKg",
// "wastageKg", "missedColumns" and "marks" [{mark, dia, shape, dims,
// perColumn, columns, cutLength, kg}], numbers unrounded.
nlohmann::json scheduleSummary(const BarSchedule& schedule);

#pragma once

#include <optional>
#include <string>

// Steel figures as the window, the pictures and the report show them.

// Whole kilograms with a blank between thousands: "12 345 kg".
std::string kgText(double kg);

// Tonnes to one decimal: "40.5 t".
std::string tonnesText(double kg);

// A premium to one decimal with its sign: "+3.2 %"; none ("–" unless
// given, "-" in the plain-text report) without one.
std::string premiumText(const std::optional<double>& pct, const char* none = "\u2013");

#pragma once

#include <string>

// A 32-bit float as text: the shortest decimal that reads back to the same
// float, or the value rounded to seven significant digits where that needs
// more; never in exponent form, without trailing zeros or a trailing point,
// without a leading blank ("101", "2.5", "-0.125", "123456.8").
std::string floatText(float value);

// A double as it appears in a message: a whole number below 1e18 in
// magnitude as an integer ("12", "-3"), any other value in the shortest
// decimal form that reads back to the same double.
std::string numberText(double value);

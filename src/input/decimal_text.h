#pragma once

#include <string>

// A 32-bit float in its shortest decimal form with at most seven significant
// digits: 12 gives "12", 0.5 gives "0.5", 1206.37 gives "1206.37".
std::string floatText(float value);

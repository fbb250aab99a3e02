#pragma once

#include "input/project.h"

#include <optional>
#include <string_view>

// The grades a column design block prints on the line under its header:
// "M25   Fe415 (Main)   Fe415 (Sec.)".

// The concrete grade of line: the number of its first word that is "M" and
// digits alone ("M25" gives 25); nothing when no word is.
std::optional<int16_t> concreteGradeOf(std::string_view line);

// The main steel's grade of line: the number of the word "Fe" and digits
// that " (Main)" follows ("Fe500 (Main)" gives 500); nothing when there is
// none.
std::optional<int16_t> mainSteelGradeOf(std::string_view line);

// Takes the grades of one line of a block into grades, each grade once: the
// first line that names it gives it. found tells which are taken.
struct GradesReading {
    Grades grades;
    bool concreteFound = false;
    bool steelFound = false;

    void take(std::string_view line);
};

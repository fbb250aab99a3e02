#pragma once

#include <optional>
#include <string>
#include <string_view>

// The UNIT commands of the echoed STAAD input: "     6. UNIT METER KN".

// True when line is an echoed input line (blanks, the echo number, a point,
// a blank) whose command word is UNIT.
bool isUnitCommand(std::string_view line);

// A length unit named by a UNIT command.
struct LengthUnit {
    std::string word; // as written
    float factor = 0; // centimetres per unit; 0 for a unit the reader refuses
};

// The length unit that the words of a UNIT command name, matched as whole
// words in any case and in any order: METER, METERS, METRE, METRES give 100;
// MMS, MM, MILLIMETER 0.1; CM, CMS, CENTIMETER 1; FEET, FT, INCHES, INCH,
// IN, KM, DME and YARD a refused unit (factor 0). Every other word (KN,
// NEWTON, KIP ...) names no length. The first length word counts; nullopt
// when the command has none.
std::optional<LengthUnit> lengthUnitOf(std::string_view command);

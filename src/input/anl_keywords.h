#pragma once

#include <cstddef>
#include <string_view>

// Keywords of the ANL file, matched case-sensitively, blanks included.
namespace keyword {
constexpr std::string_view unit = "UNIT";
constexpr std::string_view jointCoordinates = "JOINT COORDINATES";
constexpr std::string_view memberIncidences = "MEMBER INCIDENCES";
constexpr std::string_view beta90 = "BETA 90 MEMB";
constexpr std::string_view columnHeader = "C O L U M N   N O.";
constexpr std::string_view length = "LENGTH:";
constexpr std::string_view crossSection = "CROSS SECTION:";
constexpr std::string_view sizeD = "X";
constexpr std::string_view reqSteel = "REQD. STEEL AREA   :";
constexpr std::string_view mainBars = "MAIN REINFORCEMENT : Provide";
constexpr std::string_view barDia = "-";
constexpr std::string_view steelPct = "dia. (";
constexpr std::string_view ties = "TIE REINFORCEMENT  : Provide";
constexpr std::string_view tieSpacing = "ties @";
}

// The 1-based position of the first occurrence of word in line, 0 when the
// line does not contain it.
size_t keywordPos(std::string_view line, std::string_view word);

// What a line starts, as far as the BETA 90 command scan is concerned.
enum class LineKind {
    other = 0,
    beta90 = 2,       // contains "BETA 90 MEMB"
    columnHeader = 3, // contains "C O L U M N   N O."
};

// beta90 when the line contains "BETA 90 MEMB", else columnHeader when it
// contains "C O L U M N   N O.", else other.
LineKind classifyLine(std::string_view line);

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
constexpr std::string_view cover = "COVER:";
constexpr std::string_view reqSteel = "REQD. STEEL AREA   :";
constexpr std::string_view mainBars = "MAIN REINFORCEMENT : Provide";
constexpr std::string_view barDia = "-";
constexpr std::string_view steelPct = "dia. (";
// The tie line as the classic (IS 456) block prints it; tieKeyword also
// matches the ductile block's wider spacing before the colon.
constexpr std::string_view ties = "TIE REINFORCEMENT  : Provide";
constexpr std::string_view tieSpacing = "ties @";
constexpr std::string_view confining = "CONFINING REINFORCEMENT";
constexpr std::string_view confiningDia = "Provide";
constexpr std::string_view confiningLength = "over a length";
constexpr std::string_view error = "ERROR:";
constexpr std::string_view warning = "*** WARNING";
} // namespace keyword

// Where a keyword stands in a line: the 1-based position of its first
// character (0 when the line does not hold it) and the number of characters
// it covers there.
struct KeyMatch {
    size_t pos = 0;
    size_t length = 0;
};

// The tie keyword in line: "TIE REINFORCEMENT", one or more blanks, then
// ": Provide"; its first occurrence. Not found (pos 0, length that of the
// classic keyword) in a line that holds "CONFINING REINFORCEMENT", so the
// confining line is never taken for the tie line.
KeyMatch tieKeyword(std::string_view line);

// The 1-based position of the first occurrence of word in line, 0 when the
// line does not contain it.
size_t keywordPos(std::string_view line, std::string_view word);

// What a line starts, as far as the BETA 90 command scan is concerned.
enum class LineKind {
    other = 0,
    beta90 = 2, // contains "BETA 90 MEMB"
    columnHeader = 3, // contains "C O L U M N   N O."
};

// beta90 when the line contains "BETA 90 MEMB", else columnHeader when it
// contains "C O L U M N   N O.", else other.
LineKind classifyLine(std::string_view line);

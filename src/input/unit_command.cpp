#include "input/unit_command.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

bool isWordBreak(char c)
{
    return c == ' ' || c == '\t' || c == ';';
}

// The word of text that starts at or after pos, moving pos behind it; ""
// when none is left.
std::string_view nextWord(std::string_view text, size_t& pos)
{
    while (pos < text.size() && isWordBreak(text[pos]))
        ++pos;
    const size_t start = pos;
    while (pos < text.size() && !isWordBreak(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

std::string upper(std::string_view word)
{
    std::string out(word);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The position of the command text of an echoed input line: behind the
// blanks, the echo number, its point and one blank; nullopt for any other
// line.
std::optional<size_t> commandStart(std::string_view line)
{
    size_t pos = 0;
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    const size_t digits = pos;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos])))
        ++pos;
    if (pos == digits || line.substr(pos, 2) != ". ")
        return std::nullopt;
    return pos + 2;
}

} // namespace

bool isUnitCommand(std::string_view line)
{
    std::optional<size_t> pos = commandStart(line);
    return pos && upper(nextWord(line, *pos)) == "UNIT";
}

std::optional<LengthUnit> lengthUnitOf(std::string_view command)
{
    static constexpr std::array<std::pair<std::string_view, float>, 18> words {{
        {"METER", 100.0f},
        {"METERS", 100.0f},
        {"METRE", 100.0f},
        {"METRES", 100.0f},
        {"MMS", 0.1f},
        {"MM", 0.1f},
        {"MILLIMETER", 0.1f},
        {"CM", 1.0f},
        {"CMS", 1.0f},
        {"CENTIMETER", 1.0f},
        {"FEET", 0},
        {"FT", 0},
        {"INCHES", 0},
        {"INCH", 0},
        {"IN", 0},
        {"KM", 0},
        {"DME", 0},
        {"YARD", 0},
    }};
    std::optional<size_t> pos = commandStart(command);
    size_t at = pos ? *pos : 0;
    for (std::string_view word = nextWord(command, at); !word.empty();
         word = nextWord(command, at)) {
        const std::string key = upper(word);
        for (const auto& [name, factor] : words)
            if (key == name)
                return LengthUnit {std::string(word), factor};
    }
    return std::nullopt;
}

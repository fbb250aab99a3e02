/*
 * Finds a design code's name by plain, case-sensitive substring tests. designCodeOf tries the
 * ductile marks, then the IS 456 ones, then a bracketed heading name; firstDesignCode applies it
 * line by line until one gives a name. fileDesignCode reads no text and only combines two flags.
 */
#include "input/design_code.h"

#include "input/anl_keywords.h"
#include "input/text_trim.h"

namespace {

bool contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

// The bracketed name after "CONCRETE DESIGN" on the line of text that holds
// it, or "" when there is none.
std::string_view headingName(std::string_view text)
{
    const size_t heading = text.find("CONCRETE DESIGN");
    if (heading == std::string_view::npos)
        return {};
    const size_t lineEnd = text.find('\n', heading);
    // Cutting at the line end keeps a bracket on a later line of a joined block from being taken
    // as the heading's name.
    const std::string_view line =
        text.substr(heading, lineEnd == std::string_view::npos ? text.npos : lineEnd - heading);
    const size_t open = line.find('(');
    if (open == std::string_view::npos)
        return {};
    const size_t close = line.find(')', open + 1);
    if (close == std::string_view::npos)
        return {};
    return trimmed(line.substr(open + 1, close - open - 1), " ");
}

} // namespace

bool namesIs13920(std::string_view text)
{
    return contains(text, "CONFINING REINFORCEMENT") || contains(text, "IS-13920")
        || contains(text, "IS13920");
}

std::string designCodeOf(std::string_view text)
{
    // Must come first: a ductile block also holds the column header, so the next test would call
    // it IS 456.
    if (namesIs13920(text))
        return std::string(designCode::is13920);
    if (contains(text, keyword::columnHeader) || contains(text, "IS-456")
        || contains(text, "IS 456"))
        return std::string(designCode::is456);
    return std::string(headingName(text));
}

std::string firstDesignCode(LineSource& source)
{
    std::string_view line;
    while (source.nextLine(line)) {
        std::string code = designCodeOf(line);
        if (!code.empty())
            return code;
    }
    return {};
}

std::string fileDesignCode(bool hasIs456Blocks, bool hasIs13920Blocks)
{
    // Both flags are tested before either alone, or a mixed file would be given one code.
    if (hasIs456Blocks && hasIs13920Blocks)
        return std::string(designCode::is456) + " and " + std::string(designCode::is13920);
    if (hasIs13920Blocks)
        return std::string(designCode::is13920);
    if (hasIs456Blocks)
        return std::string(designCode::is456);
    return {};
}

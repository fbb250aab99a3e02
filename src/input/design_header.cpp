/*
 * Reads the member number after the column header keyword, either as a value or as written.
 * headerMemberNo returns the value when it is a whole number in range, and needs the written form
 * only to word its refusal.
 */
#include "input/design_header.h"

#include "input/anl_keywords.h"
#include "input/number_scan.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The largest member number a 32-bit float design record holds exactly:
// 2^24. The next whole number, 16777217, would be stored as 16777216.
constexpr double maxMemberNo = 16777216;

std::string_view afterKeyword(std::string_view header)
{
    const size_t at = keywordPos(header, keyword::columnHeader);
    // keywordPos counts from 1 and gives 0 for no match, hence the - 1 before the keyword's length
    // is added.
    return at == 0 ? std::string_view() : header.substr(at - 1 + keyword::columnHeader.size());
}

} // namespace

std::string writtenMemberNo(std::string_view header)
{
    const std::string_view rest = afterKeyword(header);
    // min turns npos into the length of rest, so a blank rest gives an empty run instead of making
    // substr throw.
    const size_t start = std::min(rest.find_first_not_of(" \t"), rest.size());
    const size_t end = std::min(rest.find_first_not_of("+-.0123456789EeDd", start), rest.size());
    const std::string_view written = rest.substr(start, end - start);
    if (written.find_first_of("0123456789") == std::string_view::npos)
        return {};
    return std::string(written);
}

float headerMemberNo(const AnlCursor& cursor)
{
    const double value = leadingNumber(afterKeyword(cursor.curLine()));
    // 1.5 fails because trunc gives 1, and a NaN fails the range comparisons.
    if (value >= 1 && value <= maxMemberNo && std::trunc(value) == value)
        return static_cast<float>(value);
    const std::string written = writtenMemberNo(cursor.curLine());
    if (written.empty())
        cursor.refuse("the column design header has no member number; it must be a whole number "
                      "from 1 to 16777216");
    cursor.refuse("the member number \"" + written
                  + "\" of the column design header is not a whole number from 1 to 16777216");
}

/*
 * Gathers, line by line, why members have no design figures. WithdrawalReason keeps the first
 * fitting line of one block, while ErrorParagraphs joins an error's lines and files them under the
 * member they name. Both judge by namedMember, so an error that names a member goes to that member
 * and not to the block.
 */
#include "input/undesigned_reasons.h"

#include "input/text_trim.h"

#include <cctype>

namespace {

constexpr std::string_view errorMark = "*** ERROR:";

bool blank(std::string_view line)
{
    return trimmed(line, " \t\r\n\f").empty();
}

bool startsWithAsterisks(std::string_view line)
{
    const std::string_view text = trimmed(line, " \t");
    return text.substr(0, 3) == "***";
}

// The member a paragraph names: "COLUMN", blanks, "#" or "NO.", blanks and
// its digits; 0 when it names none.
int32_t namedMember(std::string_view text)
{
    // A "COLUMN" without a number mark or with number 0 does not end the search; a later one in
    // the same text may still name the member.
    for (std::size_t at = text.find("COLUMN"); at != std::string_view::npos;
         at = text.find("COLUMN", at + 1)) {
        std::size_t p = at + 6;
        while (p < text.size() && text[p] == ' ')
            ++p;
        if (text.substr(p, 1) == "#")
            p += 1;
        else if (text.substr(p, 3) == "NO.")
            p += 3;
        else
            continue;
        while (p < text.size() && text[p] == ' ')
            ++p;
        int64_t member = 0;
        std::size_t digits = 0;
        // Nine digits at most keep the value, up to 999999999, within int32_t.
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])) && digits < 9) {
            member = member * 10 + (text[p++] - '0');
            ++digits;
        }
        if (digits > 0 && member > 0)
            return static_cast<int32_t>(member);
    }
    return 0;
}

} // namespace

void WithdrawalReason::take(std::string_view line)
{
    if (m_notDesigned.empty() && line.find("NOT DESIGNED") != std::string_view::npos)
        m_notDesigned = trimmed(line, " \t\r\n*");
    // An error paragraph that names a member is that member's reason, not
    // the block's: its forward search may read on into it.
    if (m_asterisks.empty() && startsWithAsterisks(line)
        && !(line.find(errorMark) != std::string_view::npos && namedMember(line) > 0))
        m_asterisks = trimmed(line, " \t\r\n*");
}

std::string WithdrawalReason::reason() const
{
    if (!m_notDesigned.empty())
        return m_notDesigned;
    if (!m_asterisks.empty())
        return m_asterisks;
    return "no design figures in its block";
}

void ErrorParagraphs::take(std::string_view line, int64_t lineNumber)
{
    const std::size_t mark = line.find(errorMark);
    if (mark != std::string_view::npos) {
        close();
        m_open = true;
        m_first = lineNumber;
        m_text = trimmed(line.substr(mark + errorMark.size()), " \t\r\n");
        return;
    }
    if (!m_open)
        return;
    // The line that ends a paragraph is not part of it. A further error mark has been handled
    // above, where it closes one paragraph and opens the next.
    if (blank(line) || startsWithAsterisks(line)
        || line.find("C O L U M N") != std::string_view::npos) {
        close();
        return;
    }
    m_text += " ";
    m_text += trimmed(line, " \t\r\n");
}

// The member is sought in the joined text, so "COLUMN" at one line's end and "# 14" on the next
// still give 14. A paragraph that names none is dropped.
void ErrorParagraphs::close()
{
    if (m_open) {
        if (const int32_t member = namedMember(m_text); member > 0)
            m_named.push_back({member, m_text, m_first});
    }
    m_open = false;
    m_text.clear();
}

std::vector<ErrorParagraphs::Named> ErrorParagraphs::named()
{
    close();
    return m_named;
}

/*
 * Works in two passes: the text is first cut into pieces at blanks outside parentheses, then the
 * pieces are joined into lines as long as they fit. Lengths are counted in bytes, and a text that
 * is empty or all blanks gives no lines.
 */
#include "draw/text_wrap.h"

std::vector<std::string> wrapText(const std::string& text, std::size_t maxChars,
                                  bool keepParentheses)
{
    std::vector<std::string> pieces;
    std::string piece;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ' ' && depth == 0) {
            // A parenthesis belongs to the piece before it: "7 ( 5563 )".
            const std::size_t next = text.find_first_not_of(' ', i);
            if (keepParentheses && next != std::string::npos && text[next] == '('
                && !piece.empty()) {
                piece += ' ';
                // The loop's own ++i then lands on the parenthesis, so a run of blanks before it
                // shrinks to the one just added.
                i = next - 1;
                continue;
            }
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
            continue;
        }
        // A stray ")" leaves depth at 0; an unclosed "(" holds the rest of the text in one piece.
        if (keepParentheses)
            depth += ch == '(' ? 1 : ch == ')' && depth > 0 ? -1 : 0;
        piece += ch;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& p : pieces) {
        // The 1 is the joining blank: with maxChars 5, "ab" and "cd" still share a line.
        if (!line.empty() && line.size() + 1 + p.size() > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + p;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Why STAAD left a member without a design block, as its lines say.

// The reason a withdrawn block gives, from its lines as they are read: the
// first line that holds "NOT DESIGNED", else the first that starts with
// three or more asterisks after its leading blanks (an "*** ERROR:" line
// that names a member being that member's, not the block's), with the
// asterisks and blanks around it trimmed; "no design figures in its block"
// when no line does.
class WithdrawalReason {
public:
    void take(std::string_view line);
    std::string reason() const;

private:
    std::string m_notDesigned;
    std::string m_asterisks;
};

// The "*** ERROR:" paragraphs of the column design section: a line that
// holds "*** ERROR:" and the lines after it up to a blank line, a design
// header or the next "***" line. Each paragraph that names a member as
// "COLUMN #    14", "COLUMN#      9" or "COLUMN NO.    7" (blanks vary)
// gives that member and the paragraph's lines joined by single blanks,
// without the leading "*** ERROR:".
class ErrorParagraphs {
public:
    struct Named {
        int32_t memberNo = 0;
        std::string reason;
        int64_t line = 0; // the file's line of the paragraph's first line
    };

    // Takes the next line read, the file's line number.
    void take(std::string_view line, int64_t lineNumber);
    // The paragraphs that name a member, in the file's order, the last one
    // closed.
    std::vector<Named> named();

private:
    void close();

    bool m_open = false;
    std::string m_text;
    int64_t m_first = 0;
    std::vector<Named> m_named;
};

/*
 * Serves lines from its own copy of a text; the views it gives out point into m_text, so they must
 * not outlive the object.
 */
#pragma once

#include "input/line_source.h"

#include <string>

// Lines of a text held in memory (for tests).
class StringLineSource : public LineSource {
public:
    explicit StringLineSource(std::string text);

    bool nextLine(std::string_view& line) override;
    int64_t lineNumber() const override { return m_lineNumber; }
    bool lastLineUnended() const override { return m_lastLineUnended; }

private:
    std::string m_text;
    size_t m_pos = 0;
    int64_t m_lineNumber = 0;
    bool m_lastLineUnended = false;
};

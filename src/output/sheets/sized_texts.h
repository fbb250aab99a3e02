#pragma once

#include "workbook/workbook.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// Texts pasted into a sheet's columns 1..lastCol, one cell each
// (oneCellText), each column as wide as the widest text noted in it: its
// characters (at most maxChars) and 3 more.
class SizedTexts {
public:
    SizedTexts(Workbook& workbook, int sheet, int lastCol,
               std::size_t maxChars = std::numeric_limits<std::size_t>::max());

    // Pastes value at (row, col); it counts for the column's width when
    // sized.
    void text(int row, int col, const std::string& value, bool sized = true);
    // Counts shown for col's width without writing it.
    void note(int col, const std::string& shown);
    // Sets the columns' widths.
    void finish() const;

    Workbook& workbook() const { return m_workbook; }
    int sheet() const { return m_sheet; }

private:
    Workbook& m_workbook;
    int m_sheet;
    std::size_t m_maxChars;
    std::vector<std::size_t> m_chars; // by column, 1-based
};

#pragma once

#include "input/project.h"

#include <span>
#include <vector>

// The storeys of every physical column: for each member of its column line
// (of its zone of the line, with height zones) that has a design record, the length (mm) of that
// member's first record. A member with two design blocks counts its first; a member without a
// record counts nothing. Columns are found by their key design record, as
// the condensation keys them: the first record of the lowest member of a
// line (zone) that has one. Made once from the tables as they stand after the
// condensation.
class ColumnHeights {
public:
    ColumnHeights() = default; // knows no column
    explicit ColumnHeights(const Project& project);

    // The column's height, mm: the sum of its storey lengths in double, 0
    // for a record that keys no column.
    double height(int keyRecord) const;

    // The storey lengths of the column keyed by keyRecord, bottom to top;
    // empty for a record that keys no column.
    std::span<const float> storeys(int keyRecord) const;

private:
    struct Column {
        std::size_t first = 0;
        std::size_t count = 0;
        double height = 0;
    };
    std::vector<Column> m_column; // by key design record, 0..maxDesign; or empty
    std::vector<float> m_storeys;
};

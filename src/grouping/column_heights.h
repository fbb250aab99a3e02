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

    // The design record (the member's first) of each storey of the column,
    // and the level of each storey's lower joint, cm as stored; bottom to
    // top, as storeys.
    std::span<const int> storeyRecords(int keyRecord) const;
    std::span<const int32_t> storeyLevelsCm(int keyRecord) const;

    // The members of the column's line (of its zone) without a design
    // record, bottom to top: no storey stands for them.
    std::span<const int32_t> absentMembers(int keyRecord) const;

private:
    // The part of a table parallel to m_storeys that belongs to the column
    // keyed by keyRecord.
    template <typename T>
    std::span<const T> slice(const std::vector<T>& table, int keyRecord) const
    {
        if (keyRecord < 1 || static_cast<std::size_t>(keyRecord) >= m_column.size())
            return {};
        const Column& column = m_column[keyRecord];
        return std::span<const T>(table).subspan(column.first, column.count);
    }

    struct Column {
        std::size_t first = 0;
        std::size_t count = 0;
        std::size_t absentFirst = 0; // into m_absent
        std::size_t absentCount = 0;
        double height = 0;
    };
    std::vector<Column> m_column; // by key design record, 0..maxDesign; or empty
    std::vector<float> m_storeys;
    std::vector<int> m_records; // parallel to m_storeys
    std::vector<int32_t> m_levels; // parallel to m_storeys
    std::vector<int32_t> m_absent; // the columns' members without a record
};

/*
 * Lists the storeys of the columns in one pass over the column lines, then answers lookups by key
 * design record. The constructor appends to m_storeys, m_records and m_levels in step, so one
 * first and count cut all three; m_absent has a range of its own. A column's entries form one
 * unbroken run, which lets the lookups return spans into these tables instead of copies.
 */
#include "grouping/column_heights.h"

#include "input/member_records.h"
#include "input/zones.h"

#include <algorithm>

ColumnHeights::ColumnHeights(const Project& project)
    : m_column(Project::maxDesign + 1)
{
    const MemberRecords records(project);
    const int nEntries = usedColLineEntries(project);
    const std::vector<int16_t> zones = entryZones(project);
    const std::vector<int32_t> levels = entryLevelsCm(project);
    int key = 0; // the key record of the zone being walked, 0 until one is met
    std::vector<int32_t> below; // members without a record below the key
    for (int k = 1; k <= nEntries; ++k) {
        const int32_t memberNo = project.colLines[k];
        // A 0 entry ends a line, and a change of zone starts a new column within it. Members
        // waiting in below belong to the old column and must go too.
        if (memberNo == 0 || zones[k] != zones[k - 1]) {
            key = 0;
            below.clear();
        }
        if (memberNo == 0)
            continue;
        const int first = records.first(memberNo);
        if (first == 0) {
            if (key > 0) {
                m_absent.push_back(memberNo);
                ++m_column[key].absentCount;
            } else if (key == 0) {
                below.push_back(memberNo);
            }
            continue;
        }
        if (key == 0) {
            key = first;
            // A key record that opened a column earlier (the same member in
            // two lines) keeps its first column.
            if (m_column[key].count != 0) {
                // -1 makes the rest of this zone be passed over, absent members included, until
                // the next line or zone resets key.
                key = -1;
                continue;
            }
            m_column[key].first = m_storeys.size();
            m_column[key].absentFirst = m_absent.size();
            m_column[key].absentCount = below.size();
            m_absent.insert(m_absent.end(), below.begin(), below.end());
        }
        if (key < 0)
            continue;
        const float length = project.designRec[first][rec::length];
        m_storeys.push_back(length);
        m_records.push_back(first);
        m_levels.push_back(levels[static_cast<std::size_t>(k)]);
        ++m_column[key].count;
        m_column[key].height += static_cast<double>(length);
    }
}

double ColumnHeights::height(int keyRecord) const
{
    // A default-made object has an empty table, so every record gives 0 here.
    if (keyRecord < 1 || static_cast<std::size_t>(keyRecord) >= m_column.size())
        return 0;
    return m_column[keyRecord].height;
}

std::span<const float> ColumnHeights::storeys(int keyRecord) const
{
    return slice(m_storeys, keyRecord);
}

std::span<const int> ColumnHeights::storeyRecords(int keyRecord) const
{
    return slice(m_records, keyRecord);
}

std::span<const int32_t> ColumnHeights::storeyLevelsCm(int keyRecord) const
{
    return slice(m_levels, keyRecord);
}

std::span<const int32_t> ColumnHeights::absentMembers(int keyRecord) const
{
    if (keyRecord < 1 || static_cast<std::size_t>(keyRecord) >= m_column.size())
        return {};
    const Column& column = m_column[keyRecord];
    return std::span<const int32_t>(m_absent).subspan(column.absentFirst, column.absentCount);
}

/*
 * Groups the design table's row indexes by member number in one pass, so that a lookup is a hash
 * search and not a scan. The index is a snapshot: later changes to the table do not reach it.
 */
#include "input/member_records.h"

#include "input/numeric_range.h"

#include <algorithm>
#include <optional>

MemberRecords::MemberRecords(const Project& project)
{
    const int count = usedDesign(project);
    for (int i = 1; i <= count; ++i)
        if (const std::optional<int32_t> member =
                wholeMemberNo(project.designRec[i][rec::memberNo]))
            m_records[*member].push_back(i);
}

const std::vector<int>& MemberRecords::of(int32_t member) const
{
    // Static, so that the reference returned for an unknown member outlives the call.
    static const std::vector<int> none;
    const auto found = m_records.find(member);
    return found == m_records.end() ? none : found->second;
}

int MemberRecords::first(int32_t member) const
{
    const std::vector<int>& records = of(member);
    return records.empty() ? 0 : records.front();
}

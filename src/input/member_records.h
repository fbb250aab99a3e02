#pragma once

#include "input/project.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The design records of each member: for member m, the indexes 1..nDesign of
// the records whose memberNo is m, in record order. A stored member number
// belongs to a member only when wholeMemberNo gives one, so "101.5" or a
// number past 32 bits is nobody's. Made once per pass over the tables.
class MemberRecords {
public:
    explicit MemberRecords(const Project& project);

    // The records of member, in record order; empty when it has none.
    const std::vector<int>& of(int32_t member) const;

    // The first record of member, or 0 when it has none.
    int first(int32_t member) const;

private:
    std::unordered_map<int32_t, std::vector<int>> m_records;
};

#pragma once

#include "input/member_records.h"
#include "input/project.h"

#include <cstdint>

// Whether member (taken without sign) is listed in beta90List.
bool isBeta90(const Project& project, int32_t member);

// The design record that keys the column line holding member: that of the
// line's lowest member with a design record, 0 when member stands in no
// column line or none of its line's members has one.
int lineDesignOf(const Project& project, const MemberRecords& records, int32_t member);

// The plan symbol of a member (its number taken without sign): 0 when it is
// not among the physical columns or its sizeB is 0 or less; otherwise, with
// B and D exchanged for a member in beta90List, 4 when D is 0 (circular),
// 1 when B equals D, 3 when D is greater than B, 2 when D is smaller.
int16_t orientationCode(const Project& project, int32_t member);

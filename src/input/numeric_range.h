#pragma once

#include <cstdint>
#include <optional>

// Conversions into the stored number types. Each gives nullopt when the
// value does not fit the type, so that the caller can refuse the input.

// The nearest integer, halves to even, when it fits 32 bits.
std::optional<int32_t> roundedInt32(double value);

// The nearest integer, halves to even, when it fits 16 bits.
std::optional<int16_t> roundedInt16(double value);

// The value as a 32-bit float, when it lies within the float range.
std::optional<float> asFloat(double value);

// The 32-bit integer that a 32-bit float member number equals, when there is
// one: a whole number within the 32-bit range. A float that is not one never
// compares equal to an integer member number.
std::optional<int32_t> wholeMemberNo(float value);

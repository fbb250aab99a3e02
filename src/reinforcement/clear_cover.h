#pragma once

// The clear cover to the bars of every column, mm; fixed for every run.
inline constexpr float clearCover = 40.0f;

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Where a search for two words stopped: at the first complete occurrence of
// either, or at the end of the bytes searched; with the line feeds before it.
struct WordHit {
    size_t at = 0;
    int64_t lineFeeds = 0;
};

// The first place in data[from, to) where first or second starts and lies
// completely within data[from, to), or to when neither does; and the number
// of line feeds in data[from, at). An empty word is found at from.
//
// One pass over the bytes: 64 a step, each compared with the line feed and
// with both words' first bytes (with AVX2 where the processor has it, else
// SSE2, else byte by byte), the line feeds summed in byte-wide counters and
// the words compared only where a first byte stands.
WordHit findEitherWord(const char* data, size_t from, size_t to, std::string_view first,
                       std::string_view second);

// The ways of scanning, the first the reference of the others.
enum class ScanKernel {
    bytes,
    sse2,
    avx2
};

// Whether this build and processor can scan that way.
bool haveScanKernel(ScanKernel kernel);

// findEitherWord scanning that way, which must be available.
WordHit findEitherWordWith(ScanKernel kernel, const char* data, size_t from, size_t to,
                           std::string_view first, std::string_view second);

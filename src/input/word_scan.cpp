#include "input/word_scan.h"

#include <bit>
#include <cstring>
#include <optional>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define COLGROUP_X86_SCAN 1
#endif

namespace {

// Whether word (not empty) occurs completely in data[at, to).
bool wordAt(const char* data, size_t at, size_t to, std::string_view word)
{
    return at + word.size() <= to && std::memcmp(data + at, word.data(), word.size()) == 0;
}

// The first place in data[from, to) where first or second (neither empty)
// starts and lies completely, or to; and the line feeds before it.
WordHit scanBytes(const char* data, size_t from, size_t to, std::string_view first,
                  std::string_view second)
{
    WordHit hit {from, 0};
    for (; hit.at < to; ++hit.at) {
        const char c = data[hit.at];
        if (c == '\n')
            ++hit.lineFeeds;
        else if ((c == first[0] && wordAt(data, hit.at, to, first))
                 || (c == second[0] && wordAt(data, hit.at, to, second)))
            return hit;
    }
    return hit;
}

#if defined(COLGROUP_X86_SCAN)

// The bytes of one 64-byte step at data + at that hold a line feed and that
// hold either word's first byte, as bit masks (bit i for byte at + i).
struct StepBits {
    uint64_t lineEnds = 0;
    uint64_t starts = 0;
};

// The first word of the step, its line feeds counted from before (those of
// the steps before it), or nothing when none of its first bytes starts a word.
std::optional<WordHit> wordInStep(const char* data, size_t at, size_t to, std::string_view first,
                                  std::string_view second, StepBits bits, int64_t before)
{
    for (uint64_t starts = bits.starts; starts != 0; starts &= starts - 1) {
        const int bit = std::countr_zero(starts);
        const size_t place = at + size_t(bit);
        if (wordAt(data, place, to, first) || wordAt(data, place, to, second))
            return WordHit {place,
                            before + std::popcount(bits.lineEnds & ((uint64_t(1) << bit) - 1))};
    }
    return std::nullopt;
}

// The sum of the sixteen bytes of counts.
int64_t sumOfBytes(__m128i counts)
{
    alignas(16) uint64_t halves[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(halves), _mm_sad_epu8(counts, _mm_setzero_si128()));
    return static_cast<int64_t>(halves[0] + halves[1]);
}

// The scan of data[from, to) in 64-byte steps with SSE2, which every x86-64
// processor has: four vectors of 16 bytes a step. Gives the hit, or where the
// steps ended (the last bytes, under 64, are left to the caller).
WordHit stepsWithSse2(const char* data, size_t from, size_t to, std::string_view first,
                      std::string_view second)
{
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i firstByte = _mm_set1_epi8(first[0]);
    const __m128i secondByte = _mm_set1_epi8(second[0]);
    constexpr int stepsPerSum = 63; // each step adds at most 4 to a counter
    int64_t lineFeeds = 0;
    __m128i counts = _mm_setzero_si128();
    int steps = 0;
    size_t at = from;
    for (; to - at >= 64; at += 64) {
        __m128i lineEnds[4];
        __m128i starts[4];
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 16 * part));
            lineEnds[part] = _mm_cmpeq_epi8(bytes, lf);
            starts[part] =
                _mm_or_si128(_mm_cmpeq_epi8(bytes, firstByte), _mm_cmpeq_epi8(bytes, secondByte));
        }
        const __m128i anyStart =
            _mm_or_si128(_mm_or_si128(starts[0], starts[1]), _mm_or_si128(starts[2], starts[3]));
        if (_mm_movemask_epi8(anyStart) != 0) {
            StepBits bits;
            for (int part = 0; part < 4; ++part) {
                bits.lineEnds |= uint64_t(uint32_t(_mm_movemask_epi8(lineEnds[part])))
                    << (16 * part);
                bits.starts |= uint64_t(uint32_t(_mm_movemask_epi8(starts[part]))) << (16 * part);
            }
            if (const auto hit =
                    wordInStep(data, at, to, first, second, bits, lineFeeds + sumOfBytes(counts)))
                return *hit;
        }
        // A matched byte compares as -1.
        counts = _mm_sub_epi8(counts,
                              _mm_add_epi8(_mm_add_epi8(lineEnds[0], lineEnds[1]),
                                           _mm_add_epi8(lineEnds[2], lineEnds[3])));
        if (++steps == stepsPerSum) {
            lineFeeds += sumOfBytes(counts);
            counts = _mm_setzero_si128();
            steps = 0;
        }
    }
    return {at, lineFeeds + sumOfBytes(counts)};
}

// The sum of the 32 bytes of counts.
__attribute__((target("avx2"))) int64_t sumOfBytes(__m256i counts)
{
    alignas(32) uint64_t quarters[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(quarters),
                       _mm256_sad_epu8(counts, _mm256_setzero_si256()));
    return static_cast<int64_t>(quarters[0] + quarters[1] + quarters[2] + quarters[3]);
}

// As stepsWithSse2, with two vectors of 32 bytes a step.
__attribute__((target("avx2"))) WordHit stepsWithAvx2(const char* data, size_t from, size_t to,
                                                      std::string_view first,
                                                      std::string_view second)
{
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i firstByte = _mm256_set1_epi8(first[0]);
    const __m256i secondByte = _mm256_set1_epi8(second[0]);
    constexpr int stepsPerSum = 127; // each step adds at most 2 to a counter
    int64_t lineFeeds = 0;
    __m256i counts = _mm256_setzero_si256();
    int steps = 0;
    size_t at = from;
    for (; to - at >= 64; at += 64) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 32));
        const __m256i lowEnds = _mm256_cmpeq_epi8(low, lf);
        const __m256i highEnds = _mm256_cmpeq_epi8(high, lf);
        const __m256i lowStarts =
            _mm256_or_si256(_mm256_cmpeq_epi8(low, firstByte), _mm256_cmpeq_epi8(low, secondByte));
        const __m256i highStarts = _mm256_or_si256(_mm256_cmpeq_epi8(high, firstByte),
                                                   _mm256_cmpeq_epi8(high, secondByte));
        const __m256i anyStart = _mm256_or_si256(lowStarts, highStarts);
        if (!_mm256_testz_si256(anyStart, anyStart)) {
            const StepBits bits {uint64_t(uint32_t(_mm256_movemask_epi8(lowEnds)))
                                     | uint64_t(uint32_t(_mm256_movemask_epi8(highEnds))) << 32,
                                 uint64_t(uint32_t(_mm256_movemask_epi8(lowStarts)))
                                     | uint64_t(uint32_t(_mm256_movemask_epi8(highStarts))) << 32};
            if (const auto hit =
                    wordInStep(data, at, to, first, second, bits, lineFeeds + sumOfBytes(counts)))
                return *hit;
        }
        counts = _mm256_sub_epi8(counts, _mm256_add_epi8(lowEnds, highEnds));
        if (++steps == stepsPerSum) {
            lineFeeds += sumOfBytes(counts);
            counts = _mm256_setzero_si256();
            steps = 0;
        }
    }
    return {at, lineFeeds + sumOfBytes(counts)};
}

#endif

} // namespace

bool haveScanKernel(ScanKernel kernel)
{
#if defined(COLGROUP_X86_SCAN)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return kernel != ScanKernel::avx2 || avx2;
#else
    return kernel == ScanKernel::bytes;
#endif
}

WordHit findEitherWordWith(ScanKernel kernel, const char* data, size_t from, size_t to,
                           std::string_view first, std::string_view second)
{
    if (first.empty() || second.empty())
        return {from, 0};
    WordHit steps {from, 0};
#if defined(COLGROUP_X86_SCAN)
    if (kernel != ScanKernel::bytes) {
        steps = kernel == ScanKernel::avx2 ? stepsWithAvx2(data, from, to, first, second)
                                           : stepsWithSse2(data, from, to, first, second);
        if (to - steps.at >= 64)
            return steps; // a word found within the steps
    }
#endif
    WordHit rest = scanBytes(data, steps.at, to, first, second);
    rest.lineFeeds += steps.lineFeeds;
    return rest;
}

WordHit findEitherWord(const char* data, size_t from, size_t to, std::string_view first,
                       std::string_view second)
{
    static const ScanKernel fastest = haveScanKernel(ScanKernel::avx2) ? ScanKernel::avx2
        : haveScanKernel(ScanKernel::sse2)                             ? ScanKernel::sse2
                                                                       : ScanKernel::bytes;
    return findEitherWordWith(fastest, data, from, to, first, second);
}

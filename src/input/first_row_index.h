#pragma once

#include <cstdint>
#include <unordered_map>

// The first row of a table that holds a given key. Rows are added in table
// order and a key keeps the row it was first added with, so a lookup gives
// the same row as a scan from row 1 that stops at the first match.
class FirstRowIndex {
public:
    void add(int64_t key, int row) { m_rows.emplace(key, row); }

    // The row first added with key; 0 when there is none.
    int find(int64_t key) const
    {
        const auto it = m_rows.find(key);
        return it == m_rows.end() ? 0 : it->second;
    }

private:
    std::unordered_map<int64_t, int> m_rows;
};

// One key for an ordered pair of 32-bit numbers (a joint pair).
inline int64_t pairKey(int32_t a, int32_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32
                                | static_cast<uint32_t>(b));
}

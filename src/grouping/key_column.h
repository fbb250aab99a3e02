#pragma once

#include "input/project.h"

#include <cstdint>
#include <vector>

// The physical column that each design record keys: the first colRec row
// 1..nCols whose designIdx is that record. Made once for a pass over many
// records; it reads the tables as they are when it is made.
class KeyColumns {
public:
    explicit KeyColumns(const Project& project);

    // The condensed record of the column whose key design record is
    // designIdx, 0 when no column has it (and for an index outside the
    // design table).
    int of(int designIdx) const;

private:
    std::vector<int16_t> m_column;
};

#pragma once

#include <string>

// A cell as the workbook's messages name it: "row 3, column 7".
inline std::string cellName(int row, int col)
{
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

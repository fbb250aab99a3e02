/*
 * Pastes texts into one sheet and remembers the greatest length seen in each column. Widths reach
 * the workbook only through finish, so it must follow the last text or note.
 */
#include "output/sheets/sized_texts.h"

#include "workbook/cell_text.h"

#include <algorithm>

SizedTexts::SizedTexts(Workbook& workbook, int sheet, int lastCol, std::size_t maxChars)
    : m_workbook(workbook),
      m_sheet(sheet),
      m_maxChars(maxChars),
      m_chars(static_cast<std::size_t>(lastCol) + 1, 0)
{
}

void SizedTexts::text(int row, int col, const std::string& value, bool sized)
{
    m_workbook.pasteText(m_sheet, row, col, oneCellText(value));
    if (sized)
        note(col, value);
}

void SizedTexts::note(int col, const std::string& shown)
{
    std::size_t& chars = m_chars[static_cast<std::size_t>(col)];
    chars = std::max(chars, shown.size());
}

void SizedTexts::finish() const
{
    // Slot 0 stays unused; a longest text of 20 under a cap of 12 gives width 15.
    for (std::size_t c = 1; c < m_chars.size(); ++c)
        m_workbook.setColumnWidth(m_sheet, static_cast<int>(c), static_cast<int>(c),
                                  static_cast<double>(std::min(m_chars[c], m_maxChars)) + 3);
}

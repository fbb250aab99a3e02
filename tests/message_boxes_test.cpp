#include "window/message_boxes.h"

#include <gtest/gtest.h>

// A message box wraps a column list between its entries, never inside a
// bracketed figure; other blanks still break.
TEST(MessageBoxes, ColumnListsWrapBetweenEntriesOnly)
{
    const QString nb(QChar(0x00A0));
    const std::vector<std::pair<QString, QString>> cases = {
        {"  179 ( 3275 )  180 ( 12 )",
         "  179" + nb + "(" + nb + "3275" + nb + ")  180" + nb + "(" + nb + "12" + nb + ")"},
        {"Missed Columns   215 ( 3727 )",
         "Missed Columns   215" + nb + "(" + nb + "3727" + nb + ")"},
        {"member 340: 7.15 % steel, above 6 %", "member 340: 7.15 % steel, above 6 %"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(unbrokenFigures(text), shown) << text.toStdString();
}

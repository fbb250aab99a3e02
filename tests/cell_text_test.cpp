/*
 * Checks the two functions that make arbitrary bytes fit for a workbook cell. validUtf8 replaces
 * malformed bytes and leaves the rest alone; oneCellText does the same and also makes control
 * characters visible.
 */
#include "workbook/cell_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(CellText, EveryByteThatIsNoUtf8BecomesTheReplacementCharacter)
{
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xfe"
    // followed directly by "a" would be one escape.
    const Case cases[] = {
        {"caf\xc3\xa9.anl", "caf\xc3\xa9.anl"}, // UTF-8 stays
        {"caf\xe9.anl", "caf" + fffd + ".anl"}, // Latin-1
        {"\xff\xfe"
         "a",
         fffd + fffd + "a"}, // a UTF-16 mark
        {"\x80", fffd}, // stray continuation
        {"\xc3", fffd}, // cut at the end
        {"\xe2\x82"
         "x",
         fffd + fffd + "x"}, // cut inside
        {"\xc0\xaf", fffd + fffd}, // overlong "/"
        {"\xed\xa0\x80", fffd + fffd + fffd}, // a surrogate
        {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd}, // past U+10FFFF
        {"\xf0\x9f\x8f\x97", "\xf0\x9f\x8f\x97"}, // U+1F3D7
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(validUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(CellText, ControlCharactersBecomeTheirVisibleSymbols)
{
    // A control code is added to U+2400: line feed, 0x0A, becomes U+240A.
    EXPECT_EQ(oneCellText("/a\nb\rc\td.anl"),
              "/a\xe2\x90\x8a"
              "b\xe2\x90\x8d"
              "c\xe2\x90\x89"
              "d.anl");
    // The explicit length keeps the leading NUL, which would otherwise end the string at once.
    // 0x7F stays as it is.
    EXPECT_EQ(oneCellText(std::string("\0\x1f\x7f", 3)), "\xe2\x90\x80\xe2\x90\x9f\x7f");
    EXPECT_EQ(oneCellText("x\xe9\n"), "x\xef\xbf\xbd\xe2\x90\x8a");
}

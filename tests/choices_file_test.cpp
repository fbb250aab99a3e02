/*
 * Checks the JSON text that keeps a user's choices beside a model. One test writes a filled
 * ChoicesFile, compares the text byte for byte and parses it back; the other feeds parseChoices
 * broken texts and expects an InputError that names the file and the reason.
 */
#include "output/choices/choices_file.h"

#include "input/input_error.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ChoicesFile, WritesTheFormatAndReadsItBack)
{
    ChoicesFile file;
    file.anlSha256 = "ab12";
    file.savedAt = "2026-12-18T14:02:00Z";
    file.choices.zoneBreaks = {9.5, 18};
    // allowDia has six slots in memory, but slot 0 is not written: 0,1,0,1,1,1 becomes [1,0,1,1,1]
    // in the file.
    file.choices.rows.push_back(
        {2, 300, 450, {0, 1, 0, 1, 1, 1}, 3, {12, 40}, {{101, 1450}, {201, 1610}}});
    const std::string text = choicesJson(file);
    // The keys stand in alphabetical order and a whole zone break keeps its decimal, 18.0; a
    // change in either alters the saved text.
    EXPECT_EQ(text,
              "{\"anlSha256\":\"ab12\",\"rows\":[{\"allowDia\":[1,0,1,1,1],"
              "\"columns\":[[101,1450],[201,1610]],\"sizeB\":300,"
              "\"sizeD\":450,\"spacingIdx\":3,\"ticked\":[12,40],\"zone\":2}],"
              "\"savedAt\":\"2026-12-18T14:02:00Z\",\"version\":1,\"zones\":[9.5,18.0]}\n");
    const ChoicesFile back = parseChoices(text, "x.colgroup.json");
    EXPECT_EQ(back.anlSha256, file.anlSha256);
    EXPECT_EQ(back.savedAt, file.savedAt);
    EXPECT_EQ(back.choices, file.choices);
    // The model's extension is replaced, not added to, in capitals too.
    EXPECT_EQ(std::filesystem::path(choicesPathBeside("/models/tower.ANL")),
              std::filesystem::path("/models/tower.colgroup.json"));
}

TEST(ChoicesFile, RefusesWhatIsNoChoicesFile)
{
    // A valid row that some cases cut and extend: dropping its last character, the closing brace,
    // lets a "columns" key be added.
    const std::string row =
        R"({"zone":1,"sizeB":300,"sizeD":450,"allowDia":[1,1,1,1,1],"spacingIdx":1,"ticked":[]})";
    // Wraps a list of rows in an otherwise complete file, so a refusal comes from the rows or the
    // version.
    const auto file = [](const std::string& rows, const std::string& version = "1") {
        return R"({"version":)" + version + R"(,"anlSha256":"","savedAt":"","zones":[],"rows":)"
            + rows + "}";
    };
    struct Case {
        std::string text;
        std::string why;
    };
    // 18446744073709551617 is 2^64 + 1 and would pass as version 1 if it wrapped round. The size
    // 70000 is past 32767, the largest signed 16-bit number.
    for (
        const Case& c : {
            Case {"[1, 2", "not a JSON object"},
            Case {file("[]", "2"), "version is not 1"},
            Case {R"({"version":1})", "no \"anlSha256\""},
            Case {file("[" + row.substr(0, row.find("\"allowDia\""))
                       + R"("allowDia":[1,1],"spacingIdx":1,"ticked":[]}])"),
                  "allowDia does not hold 5 flags"},
            Case {file("[" + row.substr(0, row.size() - 1) + R"(,"columns":[[101]]}])"),
                  "a column is not a member and its steel"},
            Case {
                file(
                    R"([{"zone":1,"sizeB":70000,"sizeD":450,"allowDia":[1,1,1,1,1],"spacingIdx":1,"ticked":[]}])"),
                "sizeB is not a whole number of 16 bits"},
            // Nothing hides behind a NUL byte; a number past 2^63 is no
            // negative one; zone breaks are as many as zones allow.
            Case {file("[]") + std::string(1, '\0') + "garbage", "the text holds a NUL byte"},
            Case {file("[]", "18446744073709551617"), "version is not 1"},
            Case {
                file(
                    R"([{"zone":18446744073709551615,"sizeB":300,"sizeD":450,"allowDia":[1,1,1,1,1],"spacingIdx":1,"ticked":[]}])"),
                "zone is not a whole number of 16 bits"},
            Case {
                R"({"version":1,"anlSha256":"","savedAt":"","zones":[1,2,3,4,5,6,7,8,9,10],"rows":[]})",
                "zones holds 10 breaks; the limit is 9"},
        }) {
        try {
            parseChoices(c.text, "t.colgroup.json");
            // Reached when parseChoices accepts the text; the loop still goes on to the other
            // cases.
            ADD_FAILURE() << c.text;
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "t.colgroup.json: not a choices file of colgroup (" + c.why + ")");
        }
    }
    // The unaltered row is accepted, which also shows that "columns" may be left out.
    EXPECT_NO_THROW(parseChoices(file("[" + row + "]"), "t.colgroup.json"));
}

/*
 * Checks the text arrangementText gives for a bar arrangement of the catalogue, which each test
 * builds with makeBarTables. Expected strings are listed by the bar-table indexes along one face,
 * and indexOf turns such a pattern into the catalogue index. The other tests add up the printed
 * bar counts over the whole catalogue and try indexes outside it.
 */
#include "reinforcement/arrangement_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The catalogue index of the face pattern given as bar-table indexes.
int16_t indexOf(const Catalogue& catalogue, std::initializer_list<int16_t> faceIdx)
{
    // Entries count from 1, which leaves 0 free to mean that no entry matches.
    for (int16_t e = 1; e <= catalogue.nArrangements; ++e) {
        const Arrangement& entry = catalogue.barCatalogue[e];
        if (entry.faceBars != static_cast<int16_t>(faceIdx.size()))
            continue;
        int q = 1;
        bool same = true;
        for (int16_t idx : faceIdx)
            same = same && entry.faceIdx[q++] == idx;
        if (same)
            return e;
    }
    return 0;
}

} // namespace

TEST(ArrangementText, Examples)
{
    Catalogue catalogue;
    makeBarTables(catalogue);
    struct Case {
        std::initializer_list<int16_t> faceIdx;
        bool noArea;
        const char* text;
    };
    // The end bars of a face are the corners, 4 in the section, and each inner bar stands on four
    // faces: {2, 1, 1, 2} gives 4 of 16 and 2 x 4 = 8 of 12. Equal diameters merge, so {1, 1, 1,
    // 1, 1} is 4 + 12 = 16.
    const Case cases[] = {
        {{1, 1}, false, "  4-12  (453)"},
        {{2, 1, 1, 2}, false, "  4-16  8-12  (1710)"},
        {{3, 1, 3}, true, "  4-20  4-12  "},
        {{1, 1, 1, 1, 1}, true, "  16-12  "},
        {{3, 4, 4, 3}, true, "  4-20  8-25  "},
        {{5, 5, 5, 4, 4, 5, 5, 5}, true, "  20-32  8-25  "},
        {{3, 1, 3}, false, "  4-20  4-12  (1710)"},
    };
    for (const Case& c : cases) {
        const int16_t index = indexOf(catalogue, c.faceIdx);
        ASSERT_NE(index, 0) << c.text;
        EXPECT_EQ(arrangementText(catalogue, index, c.noArea), c.text);
    }
}

TEST(ArrangementText, CountsEveryBarOfTheSection)
{
    Catalogue catalogue;
    makeBarTables(catalogue);
    for (int16_t e = 1; e <= catalogue.nArrangements; ++e) {
        const std::string text = arrangementText(catalogue, e, true);
        ASSERT_EQ(text.substr(text.size() - 2), "  ");
        int bars = 0;
        std::size_t p = 0;
        // stoi stops at the hyphen, so "8-12" adds 8. The area is left out above because its
        // figure would break this parsing.
        while ((p = text.find_first_not_of(' ', p)) != std::string::npos) {
            bars += std::stoi(text.substr(p));
            p = text.find(' ', p);
        }
        // Neighbouring faces share a corner bar: 5 bars a face make 20 - 4 = 16.
        EXPECT_EQ(bars, 4 * catalogue.barCatalogue[e].faceBars - 4) << text;
    }
}

TEST(ArrangementText, OutsideTheCatalogueIsEmpty)
{
    Catalogue catalogue;
    makeBarTables(catalogue);
    EXPECT_EQ(arrangementText(catalogue, 0, false), "");
    EXPECT_EQ(arrangementText(catalogue, 157, true), "");
}

#pragma once

#include "anl_text.h"
#include "grouping/start_up.h"
#include "test_files.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// An ANL text of column lines on a 5 m grid (line L at x = 5 (L mod 20) m,
// z = 5 (L div 20) m)
// over the same storey levels: joint 100 (L + 1) + s + 1 at level s, member
// 100 (L + 1) + s + 1 from level s to s + 1, and one design block for every
// storey that has one.
struct ZonedModel {
    std::vector<std::string> levels; // metres, one more than the storeys
    std::vector<std::vector<std::optional<anl_text::Block>>> lines; // per line, per storey

    static int member(int line, int storey) { return 100 * (line + 1) + storey + 1; }

    // A copy of text that outlives the blocks pointing at it.
    const char* keep(std::string text) { return m_texts.emplace_back(std::move(text)).c_str(); }

    std::string text() const
    {
        std::vector<std::string> commands = {"STAAD SPACE ZONED FRAME", "UNIT METER KN",
                                             "JOINT COORDINATES"};
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t s = 0; s < levels.size(); ++s)
                commands.push_back(std::to_string(member(static_cast<int>(l), static_cast<int>(s)))
                                   + " " + std::to_string(5 * (l % 20)) + " " + levels[s] + " "
                                   + std::to_string(5 * (l / 20)));
        commands.push_back("MEMBER INCIDENCES");
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t s = 0; s + 1 < levels.size(); ++s) {
                const int m = member(static_cast<int>(l), static_cast<int>(s));
                commands.push_back(std::to_string(m) + " " + std::to_string(m) + " "
                                   + std::to_string(m + 1));
            }
        commands.insert(commands.end(), {"CONSTANTS", "MATERIAL CONCRETE ALL", "FINISH"});
        std::string design;
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t s = 0; s < lines[l].size(); ++s)
                if (lines[l][s]) {
                    anl_text::Block block = *lines[l][s];
                    block.member = member(static_cast<int>(l), static_cast<int>(s));
                    design += anl_text::designBlock(block);
                }
        return anl_text::echo(commands) + design;
    }

private:
    std::deque<std::string> m_texts;
};

// The start-up on the ANL file at path with the zone breaks.
inline std::unique_ptr<Tables> zonedStartUp(const std::string& path,
                                            const std::vector<double>& breaks)
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, path, breaks);
    return tables;
}

// Two column lines over six storeys (levels 0 to 18.5 m). Line A (members
// 101..106) steps down from 400 x 600 to 300 x 450 at the third storey;
// line B (201..206) has no design at the ground storey, 300 x 450 above it
// and a circular section in the top two storeys.
inline ZonedModel twoLines()
{
    ZonedModel m;
    m.levels = {"0", "3.5", "6.5", "9.5", "12.5", "15.5", "18.5"};
    const anl_text::Block big {.sizeB = "400.0", .sizeD = "600.0"};
    auto rect = [&](const anl_text::Block& size, const char* req, const char* tieDia,
                    const char* spacing) {
        anl_text::Block b = size;
        b.reqSteel = req;
        b.tieDia = tieDia;
        b.tieSpacing = spacing;
        return std::optional<anl_text::Block>(b);
    };
    auto circ = [](const char* req, const char* spacing) {
        return std::optional<anl_text::Block>(anl_text::Block {.sizeB = "450.0",
                                                               .sizeD = "0",
                                                               .reqSteel = req,
                                                               .nBars = "6",
                                                               .barDia = "16",
                                                               .tieSpacing = spacing});
    };
    const anl_text::Block small {};
    m.lines = {{rect(big, "2400.00", "8", "200"), rect(big, "2600.00", "10", "180"),
                rect(small, "1500.00", "8", "200"), rect(small, "1200.00", "8", "150"),
                rect(small, "900.00", "8", "200"), rect(small, "950.00", "8", "200")},
               {std::nullopt, rect(small, "2000.00", "8", "200"),
                rect(small, "1800.00", "8", "150"), rect(small, "1900.00", "8", "200"),
                circ("1100.00", "200"), circ("1000.00", "180")}};
    return m;
}

// Writes the text as frame.anl in a fresh test folder named after name;
// gives its path.
inline std::string writeModel(const std::string& name, const std::string& text)
{
    const auto path = freshTestFolder("zones-" + name) / "frame.anl";
    writeWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
    return path.string();
}

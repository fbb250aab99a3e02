#pragma once

#include "anl_text.h"
#include "grouping/start_up.h"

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
    std::vector<std::string> levels;  // metres, one more than the storeys
    std::vector<std::vector<std::optional<anl_text::Block>>> lines;  // per line, per storey

    static int member(int line, int storey) { return 100 * (line + 1) + storey + 1; }

    // A copy of text that outlives the blocks pointing at it.
    const char* keep(std::string text) { return m_texts.emplace_back(std::move(text)).c_str(); }

    std::string text() const
    {
        std::vector<std::string> commands = {"STAAD SPACE ZONED FRAME", "UNIT METER KN",
                                             "JOINT COORDINATES"};
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t s = 0; s < levels.size(); ++s)
                commands.push_back(std::to_string(member(static_cast<int>(l), static_cast<int>(s))) +
                                   " " + std::to_string(5 * (l % 20)) + " " + levels[s] + " " +
                                   std::to_string(5 * (l / 20)));
        commands.push_back("MEMBER INCIDENCES");
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t s = 0; s + 1 < levels.size(); ++s) {
                const int m = member(static_cast<int>(l), static_cast<int>(s));
                commands.push_back(std::to_string(m) + " " + std::to_string(m) + " " +
                                   std::to_string(m + 1));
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
inline std::unique_ptr<Tables> zonedStartUp(const std::string& path, const std::vector<double>& breaks)
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, path, breaks);
    return tables;
}

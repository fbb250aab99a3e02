#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The project tables: everything read from the ANL file and derived from it
// before the engineer starts choosing reinforcement. Every table is 1-based:
// element 0 holds no data, data run from 1 to a separate 16-bit count.
// Tables start zeroed and are filled once, in the order the fields stand here.

// Column numbers of jointCoord rows.
namespace joint {
constexpr int jointNo = 0;
constexpr int x = 1;
constexpr int y = 2; // the vertical axis
constexpr int z = 3;
} // namespace joint

// Column numbers of memberInc rows.
namespace member {
constexpr int memberNo = 0;
constexpr int jointA = 1;
constexpr int jointB = 2;
} // namespace member

// Column numbers of designRec rows, and of colRec rows (where column 0 is
// designIdx and columns 11 to 13 are unused). Columns 14 to 16 hold the
// confining reinforcement of a ductile (IS 13920) block: the closer hoops
// near each joint; all three are 0 where a record has no confining line.
namespace rec {
constexpr int node = 0;
constexpr int designIdx = 0; // colRec only: the column's key design record
constexpr int memberNo = 1;
constexpr int length = 2;
constexpr int sizeB = 3;
constexpr int sizeD = 4;
constexpr int reqSteel = 5;
constexpr int nBars = 6;
constexpr int barDia = 7;
constexpr int steelPct = 8;
constexpr int tieDia = 9;
constexpr int tieSpacing = 10;
constexpr int rowNo = 11;
constexpr int candNo = 12;
constexpr int arrangementNo = 13;
constexpr int confDia = 14; // hoop diameter, mm
constexpr int confSpacing = 15; // hoop spacing, mm
constexpr int confLength = 16; // length from each joint face the hoops run over, mm
} // namespace rec

// A designRec or colRec row.
using DesignRow = std::array<float, 17>;

// True when the row holds confining figures.
inline bool hasConfining(const DesignRow& row)
{
    return row[rec::confDia] != 0 || row[rec::confSpacing] != 0 || row[rec::confLength] != 0;
}

// Column numbers of colLevel rows: the "Columns" sheet row of the record
// that governs each quantity.
namespace level {
constexpr int rowSteel = 1;
constexpr int rowTieDia = 2;
constexpr int rowTieSpacing = 3;
constexpr int rowConfDia = 4; // 0 for a column without confining figures
constexpr int rowConfSpacing = 5;
constexpr int rowConfLength = 6;
} // namespace level

// A colLevel row.
using LevelRow = std::array<int16_t, 7>;

// The design code of one design block.
enum class BlockCode : uint8_t {
    is456, // a classic block
    is13920, // a ductile block: a line from its header to its tie line names IS 13920
};

// The grades of one design block: the concrete's characteristic strength
// fck and the main steel's yield strength fy, N/mm2. A block that prints
// none has M20 and Fe415.
struct Grades {
    int16_t fck = 20;
    int16_t fy = 415;
};

// One group of circular columns that share a provided main-steel area.
struct CircGroup {
    int16_t dia = 0;
    int16_t area = 0;
    int16_t barDia = 0;
    int16_t nBars = 0;
    int16_t tieDia = 0;
    int16_t tieSpacing = 0;
    std::string cols;
    int16_t zone = 1; // height zone of the group's columns
    // The confining hoop of the group's column with the smallest confining
    // spacing, and the longest confining length of its columns; all 0 when
    // no column of the group has confining figures.
    int16_t confDia = 0;
    int16_t confSpacing = 0;
    int16_t confLength = 0;

    bool hasConfining() const { return confDia != 0 || confSpacing != 0 || confLength != 0; }
};

// A member STAAD did not design: a block withdrawn (its required steel, bar
// count or tie diameter 0, or its confining figures unreadable), or a
// member that an "*** ERROR:" paragraph names and that has no block. No
// record of it stays in designRec, so that no column or group takes its
// figures, and it is listed for the outputs to report.
struct UndesignedBlock {
    int32_t memberNo = 0;
    // The block's "NOT DESIGNED" line, "confining reinforcement unreadable",
    // the error paragraph's text, or "no design figures in its block".
    std::string reason;
    int64_t line = 0; // the file's line of the block's header or the paragraph
};

// The reason of a ductile block whose confining hoop cannot be read.
inline constexpr const char* confiningUnreadable = "confining reinforcement unreadable";

struct Project {
    static constexpr int maxJoints = 6000;
    static constexpr int maxMembers = 6000;
    static constexpr int maxBeta90 = 1000;
    static constexpr int maxDesign = 6000;
    static constexpr int maxColLineEntries = 6500;
    static constexpr int maxCols = 6000;
    static constexpr int maxZones = 10;
    static constexpr int maxCircPerZone = 55; // circular columns of one zone
    static constexpr int maxCircGroups = maxCircPerZone * maxZones;

    std::string anlPath; // full path of the ANL file as given
    std::string jobTitle; // the title of the echoed STAAD command, "" when it has none
    float unitFactor = 0; // 100 for metres, 1 for centimetres, 0.1 for millimetres
    // The analysis program's version that the file's banner names
    // ("25.00.01.424"); "" when the banner names none.
    std::string analysisVersion;

    // The height zones: break levels in metres, rising, as given. None gives
    // one zone; zone z holds the column-line members whose lower joint lies
    // at or above break z - 1 and below break z.
    std::vector<double> zoneBreaks;

    int16_t nJoints = 0;
    std::array<std::array<int32_t, 4>, maxJoints + 1> jointCoord {};
    // The smallest joint coordinate on each axis (columns joint::x, y, z;
    // column 0 unused), in centimetres. jointCoord holds each coordinate
    // less it, so that a model drawn at survey coordinates keeps only its
    // own extent; outputs that show positions or levels add it back.
    std::array<int32_t, 4> siteOrigin {};

    int16_t nMembers = 0;
    std::array<std::array<int32_t, 3>, maxMembers + 1> memberInc {};

    int16_t nBeta90 = 0;
    std::array<int32_t, maxBeta90 + 1> beta90List {};

    int16_t nDesign = 0;
    std::array<DesignRow, maxDesign + 1> designRec {};
    std::array<BlockCode, maxDesign + 1> blockCode {}; // parallel to designRec
    std::array<Grades, maxDesign + 1> blockGrades {}; // parallel to designRec
    // Parallel to designRec: the block's "COVER:" figure, the clear cover to
    // the main bars, mm; 0 where the block prints none.
    std::array<float, maxDesign + 1> blockCover {};
    // The design code of the file's blocks: "IS 456", "IS 13920", "IS 456 and
    // IS 13920", or "" when no block was kept.
    std::string designCode;
    // The blocks withdrawn as undesigned, in the file's order.
    std::vector<UndesignedBlock> undesignedBlocks;

    int16_t nColLineEntries = 0;
    std::array<int32_t, maxColLineEntries + 1> colLines {};
    std::array<int32_t, maxColLineEntries + 1> colLineNode {};

    int16_t nCols = 0;
    std::array<DesignRow, maxCols + 1> colRec {};
    std::array<LevelRow, maxCols + 1> colLevel {};
    std::array<int16_t, maxCols + 1> colZone {}; // height zone of each colRec row

    int16_t nCircGroups = 0;
    std::array<CircGroup, maxCircGroups + 1> circGroup {};

    std::string missedMembers;

    // A line for the user about a file that was read but looks damaged ("the
    // file ends inside the design block of member 12, so it looks cut");
    // empty when there is none.
    std::string readNote;
};

// Joint row j (1..nJoints) in the model's own coordinates: jointCoord[j]
// with siteOrigin added back.
inline std::array<int64_t, 4> modelCoordinates(const Project& project, int j)
{
    const auto& row = project.jointCoord[j];
    return {row[joint::jointNo], int64_t {row[joint::x]} + project.siteOrigin[joint::x],
            int64_t {row[joint::y]} + project.siteOrigin[joint::y],
            int64_t {row[joint::z]} + project.siteOrigin[joint::z]};
}

// The rows of each table as far as the table holds them: 1..usedJoints and
// so on, each count clamped to 0..its capacity.
inline int usedJoints(const Project& project)
{
    return std::clamp<int>(project.nJoints, 0, Project::maxJoints);
}

inline int usedMembers(const Project& project)
{
    return std::clamp<int>(project.nMembers, 0, Project::maxMembers);
}

inline int usedBeta90(const Project& project)
{
    return std::clamp<int>(project.nBeta90, 0, Project::maxBeta90);
}

inline int usedDesign(const Project& project)
{
    return std::clamp<int>(project.nDesign, 0, Project::maxDesign);
}

inline int usedColLineEntries(const Project& project)
{
    return std::clamp<int>(project.nColLineEntries, 0, Project::maxColLineEntries);
}

inline int usedCols(const Project& project)
{
    return std::clamp<int>(project.nCols, 0, Project::maxCols);
}

inline int usedCircGroups(const Project& project)
{
    return std::clamp<int>(project.nCircGroups, 0, Project::maxCircGroups);
}

// True when some design record holds confining figures: only then do the
// outputs show confining reinforcement.
inline bool hasConfiningData(const Project& project)
{
    for (int i = 1; i <= usedDesign(project); ++i)
        if (hasConfining(project.designRec[i]))
            return true;
    return false;
}

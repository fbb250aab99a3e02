#pragma once

#include "grouping/start_up.h"
#include "grouping/tables.h"

#include <memory>
#include <vector>

// A small building worked by hand for the steel quantities (lengths in mm,
// areas in mm2), with the start-up grouping:
// - line 1-2-3, 300 x 450: member 1 has no design record, member 2 (3000
//   long, needs 1200, ties 8 at 200) keys the column, member 3 has two design
//   blocks (the first 3200 long, ties 8 at 150; the second 3300 long, which
//   does not count): height 6200, required 1200, tie 8 at 150;
// - line 4, 450 x 300: 3000 long, needs 1500, ties 10 at 180;
// - line 5-6, 150 x 300, two storeys of 3000 needing 400 and 450: no
//   arrangement fits a 150 mm side, so its row has no candidates;
// - lines 7 and 8, circular, 6 bars of 16 mm (area 1206, one group): 450 mm
//   across, 3500 long, needing 1100.4, ties 8 at 200; 500 mm across, 3000
//   long, needing 1000, ties 8 at 175.
// Row 1 is 150 X 300, row 2 is 300 X 450, whose candidates start 1257,
// 1257, 1357, 1608: its 1200 column takes candidate 1, its 1500 column
// candidate 4. A ductile fixture gives line 4 the confining hoop 10 at 100
// over 600.
struct QuantitiesFixture {
    std::unique_ptr<Tables> tables = std::make_unique<Tables>();
    Project& project = tables->project;
    SizeRows& rows = tables->rows;

    explicit QuantitiesFixture(bool ductile = false)
    {
        Project& p = project;
        p.anlPath = "frame.anl";
        for (const int32_t m : {0, 1, 2, 3, 0, 4, 0, 5, 6, 0, 7, 0, 8})
            p.colLines[++p.nColLineEntries] = m;
        struct Record {
            float member, length, sizeB, sizeD, reqSteel, nBars, barDia, tieDia, tieSpacing;
        };
        const std::vector<Record> records = {
            {2, 3000, 300, 450, 1200, 8, 16, 8, 200},  {3, 3200, 300, 450, 1100, 8, 16, 8, 150},
            {3, 3300, 300, 450, 1150, 8, 16, 8, 250},  {4, 3000, 450, 300, 1500, 8, 16, 10, 180},
            {5, 3000, 150, 300, 400, 4, 12, 6, 150},   {6, 3000, 150, 300, 450, 4, 12, 6, 150},
            {7, 3500, 450, 0, 1100.4f, 6, 16, 8, 200}, {8, 3000, 500, 0, 1000, 6, 16, 8, 175}};
        for (const Record& r : records) {
            auto& d = p.designRec[++p.nDesign];
            d = {static_cast<float>(100 + p.nDesign),
                 r.member,
                 r.length,
                 r.sizeB,
                 r.sizeD,
                 r.reqSteel,
                 r.nBars,
                 r.barDia,
                 1,
                 r.tieDia,
                 r.tieSpacing,
                 0,
                 0,
                 0};
        }
        if (ductile) {
            auto& line4 = p.designRec[4];
            line4[rec::confDia] = 10;
            line4[rec::confSpacing] = 100;
            line4[rec::confLength] = 600;
        }
        setStartOptions(*tables);
        groupWithZones(*tables, {});
    }

    SizeRow& row(int r) { return rows.sizeRow[r]; }
};

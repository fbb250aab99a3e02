#pragma once

#include "grouping/tables.h"
#include "input/project.h"

#include <memory>

// The tables of a test, the catalogue made, and a name for each table.
struct TestTables {
    std::unique_ptr<Tables> tables = std::make_unique<Tables>();
    Project& project = tables->project;
    SizeRows& rows = tables->rows;
    Catalogue& catalogue = tables->catalogue;

    TestTables() { makeBarTables(catalogue); }
};

// A project built by hand: each added column is one design record (its key
// record) and one condensed record pointing at it.
struct ColumnSpec {
    float member = 0;
    float node = 0;
    float sizeB = 0;
    float sizeD = 0;
    float reqSteel = 0;
    float tieDia = 8;
    float tieSpacing = 200;
    float nBars = 0;
    float barDia = 0;
    float confDia = 0;
    float confSpacing = 0;
    float confLength = 0;
};

inline void addColumn(Project& project, const ColumnSpec& c)
{
    const int d = ++project.nDesign;
    auto& design = project.designRec[d];
    design[rec::node] = c.node;
    design[rec::memberNo] = c.member;
    design[rec::sizeB] = c.sizeB;
    design[rec::sizeD] = c.sizeD;
    design[rec::reqSteel] = c.reqSteel;
    design[rec::tieDia] = c.tieDia;
    design[rec::tieSpacing] = c.tieSpacing;
    design[rec::nBars] = c.nBars;
    design[rec::barDia] = c.barDia;
    design[rec::confDia] = c.confDia;
    design[rec::confSpacing] = c.confSpacing;
    design[rec::confLength] = c.confLength;

    const int i = ++project.nCols;
    auto& col = project.colRec[i];
    col = design;
    col[rec::designIdx] = static_cast<float>(d);
}

// Fills project, read from "model.anl", with these columns.
inline void makeProject(Project& project, std::initializer_list<ColumnSpec> columns)
{
    project.anlPath = "model.anl";
    for (const ColumnSpec& c : columns)
        addColumn(project, c);
}

inline std::unique_ptr<Project> makeProject(std::initializer_list<ColumnSpec> columns)
{
    auto project = std::make_unique<Project>();
    makeProject(*project, columns);
    return project;
}

#pragma once

#include "grouping/size_rows.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

// What the window shows of one candidate cell k: its tick box ChkSubG(k) and
// its column-count label LabelCol(k). The cells are shared by all size rows
// and indexed by candidate number; they show the row processed last. Their
// places in the drawing area belong to the row detail view.
struct CandidateCell {
    bool boxShown = false;
    bool boxTicked = true; // the boxes are created ticked
    std::string countCaption = "99"; // the designed caption
    bool labelShown = false;
    bool operator==(const CandidateCell&) const = default;
};

// What the window shows of size row r in the row table: its group figure
// LabGdis(r) and its missed figure LabMissed(r). Element 0 stands for the
// headings ("No of Groups", "Missed Columns"), whose captions never change.
struct RowFigures {
    std::string groupCaption;
    bool groupShown = false;
    bool groupFramed = false; // the selected row's group figure is framed
    std::string missedCaption;
    bool missedShown = false;
    // How many of the missed columns are missed for an undesigned storey or
    // a storey check, apart from those no ticked candidate covers.
    int missedForChecks = 0;
    bool operator==(const RowFigures&) const = default;
};

// The state of the window's controls that the grouping logic drives, and the
// two flags of the handlers. The window draws from it and forwards its
// controls' events to the handlers (grouping/row_handlers.h).
struct ViewState {
    static constexpr int nCells = 156;

    bool inSelect = false; // true only while the select handler runs
    bool blinkOn = false; // visibility the last timer tick gave the heading

    // The five allowable-diameter boxes Chk10mm(1..5), 1 ticked and 0 clear,
    // and the index of the minimum-spacing list (-1 before the first choice).
    std::array<int16_t, 6> diaBox {0, 1, 1, 1, 1, 1};
    int16_t spacingIndex = -1;

    std::array<CandidateCell, nCells + 1> cell;
    std::array<RowFigures, SizeRows::maxRows + 1> figure;

    bool timerEnabled = false; // Timer1 blinks the "Missed Columns" heading
    bool missedHeadingShown = true; // LabMissed(0)
    bool missedHeadingRed = true; // in red, else in the window's text colour
};

// What a handler changed and the window must draw again.
struct Redraw {
    bool rowDetail = false; // the candidate picture of curRow (sketches, texts)
    bool options = false; // the diameter boxes or the spacing list
    bool timer = false; // Timer1 was switched (see ViewState::timerEnabled)
    bool missedHeading = false; // the visibility or colour of LabMissed(0)
    std::bitset<ViewState::nCells + 1> cells; // cells k whose box or label changed
    std::bitset<SizeRows::maxRows + 1> rowFigures; // rows r whose figures changed

    Redraw& operator|=(const Redraw& other)
    {
        rowDetail = rowDetail || other.rowDetail;
        options = options || other.options;
        timer = timer || other.timer;
        missedHeading = missedHeading || other.missedHeading;
        cells |= other.cells;
        rowFigures |= other.rowFigures;
        return *this;
    }
};

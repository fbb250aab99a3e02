#pragma once

#include "grouping/size_rows.h"
#include "grouping/view_state.h"
#include "output/pictures/cell_grid.h"
#include "window/window_controls.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <array>
#include <memory>

class FlowLayout;

// The controls of one size row's strip in the row table, top to bottom:
// its size caption (LabColSize_r), column count (labNoc_r), group figure
// (LabGdis_r), missed figure (LabMissed_r), main steel (LabSteel_r), premium
// over the lightest grouping (LabPremium_r) and "Select" (CmdSelect_r).
// Strip 0 holds the headings, of which the strips are copies.
struct RowStrip {
    ClickLabel* size = nullptr;
    ClickLabel* count = nullptr;
    ClickLabel* groups = nullptr;
    ClickLabel* missed = nullptr;
    QLabel* steel = nullptr;
    QLabel* premium = nullptr;
    QPushButton* select = nullptr;
    int slot = 0; // its place in the row table, 1 for a zone's first row
    bool shown = false;

    std::array<QWidget*, 7> widgets() const
    {
        return {size, count, groups, missed, steel, premium, select};
    }
};

// The main window, top to bottom: the option band, which wraps onto further
// lines when the window is too narrow for it; the zone selector (shown only
// with height zones); the row table with one strip
// per size row, its strips drawn closer together and the curve chart beside
// it narrowed when the window is too narrow for the design's spacing (it
// scrolls sideways only when even that does not make them fit);
// the drawing area Picture1 with the 156 candidate cells, which grows with
// the current row's candidate lines and scrolls on its own; the status line.
// The option band and the row table never scroll away. Inside the row table
// and the drawing area controls stand where the design puts them (twips at
// 15 per pixel). Every control carries its design name as object name, array
// elements with their index ("ChkSubG_12").
class GroupWindow : public QMainWindow {
public:
    static constexpr int maxRows = SizeRows::maxRows;
    static constexpr int maxCells = ViewState::nCells;
    // Pixels between the "Spacing" heading and the first cell in the drawing
    // area, so that the first cell's spacing figure stands clear of it.
    static constexpr int spacingGutter = 30;

    GroupWindow();
    ~GroupWindow() override;

    // Twips of the design to pixels.
    static constexpr int px(int twips) { return twips / 15; }

    // Adds a control to the option band, after the commands and before the
    // program's caption, which stays last. The band takes ownership; the
    // control keeps its size hint and wraps with the others.
    void addToOptionBand(QWidget* widget);

    // Creates row strip r (1..maxRows) as a copy of strip 0, placed at the Left of strip place slot
    // (1 for the first strip of a zone's rows; 0, the default, places it at r) and shown. Strip
    // places are 1500 twips apart when the shown strips fit beside the curve chart so; otherwise
    // closer, down to the widest strip text, each strip's controls narrowed to the place and
    // centred on it.
    void addRowStrip(int r, const QString& sizeCaption, const QString& countCaption, int slot = 0);
    // Deletes every row strip (elements 1..maxRows).
    void removeRowStrips();
    // Shows or hides the controls of row strip r (its steel figures too); a
    // hidden strip's group and missed figures stay hidden until it is shown.
    void setRowStripShown(int r, bool shown);
    // Sets the tab order to follow the screen: the option band left to
    // right, the row strips' "Select" buttons, the drawing area and its
    // candidate boxes.
    void orderTabs();

    // Measures the cell grid on the drawing area's full width (the scroll
    // bar does not narrow it) and the height it shows, the window being at
    // least as large as the screen leaves it, and creates the 156 cell check
    // boxes and labels hidden at their first places.
    void setUpCells();
    // The cell grid measured by setUpCells.
    const CellGrid& cellGrid() const { return *m_grid; }
    // The size of the image the drawing area shows: the grid's full width
    // and the height of the tallest row detail view, at least the shown one.
    QSize pictureCanvasSize() const;
    // Sizes Picture1 for a row detail view of candidates 1..count: as high as
    // their lines need, at least the height shown; as wide as the shown width
    // or the cells, whichever is more.
    void fitPicture(int count);
    // The height a row detail view of candidates 1..count takes.
    static int rowDetailHeight(int count);

    // Hides ChkSubG(1..156) and LabelCol(1..156) and shows Picture1 blank.
    void clearCells();

    // The controls, for the start-up sequence and the event wiring.
    ReleaseCheckBox* chk10mm(int d) const { return m_chk10mm.at(d); }
    QComboBox* comboSpace() const { return m_comboSpace; }
    // "Apply to all rows": the selected row's options on every row.
    QPushButton* cmdAllRows() const { return m_cmdAllRows; }
    // The diameter frame names the row its options belong to: "Row Z2  300
    // X 450: Allowable Dia in mm".
    void showRowOptionsCaption(const QString& rowCaption);
    QPushButton* cmdAuto() const { return m_cmdAuto; }
    QPushButton* cmdClear() const { return m_cmdClear; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdAbout() const { return m_cmdAbout; }
    QLineEdit* txtZones() const { return m_txtZones; }
    QPushButton* cmdZones() const { return m_cmdZones; }
    QComboBox* comboEvery() const { return m_comboEvery; }
    // The read-only strip of the shown zone's circular groups ("Circular:
    // O1 500 dia 12 - 25, 1 column; ..."); hidden when text is empty.
    void showCircularGroups(const QString& text);
    QLabel* circularStrip() const { return m_circularStrip; }
    // "every N storeys" offers 1 to storeys (item n is every n storeys).
    void setStoreyCount(int storeys);
    QComboBox* comboZone() const { return m_comboZone; }
    // Row strip r's controls; strip 0 holds the headings.
    ClickLabel* labColSize(int r) const { return m_strips.at(r).size; }
    ClickLabel* labNoc(int r) const { return m_strips.at(r).count; }
    ClickLabel* labGdis(int r) const { return m_strips.at(r).groups; }
    ClickLabel* labMissed(int r) const { return m_strips.at(r).missed; }
    // Row r's main steel and its premium over the lightest grouping, under
    // the missed figure.
    QLabel* labSteel(int r) const { return m_strips.at(r).steel; }
    QLabel* labPremium(int r) const { return m_strips.at(r).premium; }
    // The building's totals in the option band: main steel, the bar
    // bending schedule's total, the main steel's premiums over the lightest
    // and the required steel, groups and missed columns.
    QLabel* labTotalSteel() const { return m_labTotalSteel; }
    QLabel* labTotalSchedule() const { return m_labTotalSchedule; }
    QLabel* labTotalOverLightest() const { return m_labTotalOverLightest; }
    QLabel* labTotalOverRequired() const { return m_labTotalOverRequired; }
    QLabel* labTotalGroups() const { return m_labTotalGroups; }
    QLabel* labTotalMissed() const { return m_labTotalMissed; }
    // Shows the building's totals, in that order, and lays the option band
    // out again for their new widths.
    void showTotals(const QString& steel, const QString& schedule, const QString& overLightest,
                    const QString& overRequired, const QString& groups, const QString& missed);
    // The premium the optimum may add, 0 to 50 % in tenths, and "Optimise".
    QDoubleSpinBox* premiumBox() const { return m_premiumBox; }
    QPushButton* cmdOptimise() const { return m_cmdOptimise; }
    // What "Optimise" would tick at the premium shown, before it is pressed.
    QLabel* labOptimum() const { return m_labOptimum; }
    // Ctrl+O: another ANL file in place of the one shown.
    QAction* openAction() const { return m_openAction; }
    // The current row's curve, beside the row table.
    ChartBox* curveChart() const { return m_curveChart; }
    QPushButton* cmdSelect(int r) const { return m_strips.at(r).select; }
    PictureBox* picture1() const { return m_picture1; }
    QScrollArea* pictureArea() const { return m_pictureArea; }
    QWidget* optionBand() const { return m_optionBand; }
    QWidget* rowTable() const { return m_rowTable; }
    ReleaseCheckBox* chkSubG(int k) const { return m_chkSubG.at(k); }
    ClickLabel* labelCol(int k) const { return m_labelCol.at(k); }
    QLabel* noCandidateHint() const { return m_hint; }
    QLabel* labStatus() const { return m_labStatus; }
    QLabel* labKorvest() const { return m_labKorvest; }
    QLabel* statusLine() const { return m_statusLine; }
    QTimer& timer1() { return m_timer1; }

    // Frames (single line) or unframes a label, as the group figure of the
    // selected row is framed.
    static void setFramed(QLabel* label, bool framed);

    // The export has begun: CmdPrint disabled (the option band keeps its
    // layout), LabStatus shown.
    void beginExport();
    // LabStatus shows exportStepText(step) and is painted at once.
    void showExportStep(int step);
    // The export's progress with step (exportSteps down to 1) steps to go:
    // "Exporting 1/3: the Groups picture"; 0: "Export written".
    static constexpr int exportSteps = 3;
    static QString exportStepText(int step);
    // The export is over: CmdPrint enabled again, LabStatus hidden.
    void endExport();
    // The status line says text; a warning shows in red.
    void showStatus(const QString& text, bool warning = false);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_optionBand;
    FlowLayout* m_flow;
    QScrollArea* m_rowScroll;
    QWidget* m_rowTable;
    QScrollArea* m_pictureArea;
    QGroupBox* m_frame1;
    std::array<ReleaseCheckBox*, 6> m_chk10mm {};
    QLabel* m_label2;
    QComboBox* m_comboSpace;
    QPushButton* m_cmdAllRows;
    QPushButton* m_cmdAuto;
    QPushButton* m_cmdClear;
    QPushButton* m_cmdPrint;
    QPushButton* m_cmdAbout;
    QLineEdit* m_txtZones;
    QPushButton* m_cmdZones;
    QComboBox* m_comboEvery;
    QComboBox* m_comboZone;
    QLabel* m_circularStrip;
    QLabel* m_label1;
    std::array<RowStrip, maxRows + 1> m_strips {};
    QLabel* m_labTotalSteel;
    QLabel* m_labTotalSchedule;
    QLabel* m_labTotalOverLightest;
    QLabel* m_labTotalOverRequired;
    QLabel* m_labTotalGroups;
    QLabel* m_labTotalMissed;
    QDoubleSpinBox* m_premiumBox;
    QPushButton* m_cmdOptimise;
    QLabel* m_labOptimum;
    QAction* m_openAction;
    QWidget* m_rowLine;
    ChartBox* m_curveChart;
    PictureBox* m_picture1;
    std::array<ReleaseCheckBox*, maxCells + 1> m_chkSubG {};
    std::array<ClickLabel*, maxCells + 1> m_labelCol {};
    QLabel* m_hint;
    QLabel* m_labStatus;
    QLabel* m_labKorvest;
    QLabel* m_statusLine;
    QTimer m_timer1;
    std::unique_ptr<CellGrid> m_grid;
    int m_shownCount = 0;

    void buildOptionBand();
    QWidget* buildZoneOptions();
    void buildOptimiseBox();
    void buildBuildingTotals();
    void buildRowTable();
    void buildPicture();
    void buildStatusLine();
    ClickLabel* copyLabel(const ClickLabel* original, const QString& name, QWidget* parent);
    // Places the shown row strips for the window's width (see addRowStrip),
    // sets the curve chart's width, and sizes the row table's scroll area:
    // as high as the table, with a scroll bar only when it is still wider
    // than the room beside the chart.
    void layRowStrips();
    // Places a row strip's controls: centred on centre (pixels in the row
    // table), pitch pixels wide; with pitch 0 at the design's places for
    // its slot.
    void placeRowStrip(RowStrip& strip, int centre, int pitch);
};

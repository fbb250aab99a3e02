#pragma once

#include "grouping/building_optimum.h"
#include "grouping/detail_messages.h"
#include "grouping/grouping_choices.h"
#include "grouping/row_curve.h"
#include "grouping/size_rows.h"
#include "grouping/steel_quantities.h"
#include "grouping/tables.h"
#include "grouping/view_state.h"
#include "input/project.h"
#include "output/pictures/curve_chart.h"
#include "reinforcement/catalogue.h"
#include "window/choices_keeper.h"
#include "window/group_window.h"
#include "window/window_export.h"
#include "window/window_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QString;
class RasterSurface;

// The hint the status line shows until something else is said there.
inline constexpr const char* helpHint = "Help : Click on the missed Col's / Group no's for Details";

// The building's missed total: "8 missed, 10.9 t required" (the required
// steel of the missed columns), "0 missed" without any.
QString missedTotalText(const BuildingSteel& building);

// Why a red candidate k of row (past firstFit, heavier than any column
// needs) keeps no tick; "" for any other candidate.
QString heavyCandidateText(const SizeRow& row, int k);

// The circular groups of zone: "Circular: O1 500 dia 12 - 25, 1 column;
// O2 500 dia 8 - 32, 3 columns", "" without any.
QString circularGroupsText(const Project& project, int16_t zone);

// The window title: the ANL file's name, the design code when there is one,
// then the program's name.
QString windowTitleFor(const std::string& anlPath, const std::string& designCode);

// The About box's text: what the program does, the version of the analysis
// program that wrote the file last opened (analysisVersion; or that its
// banner names none) and the licence.
QString aboutText(const Project& project);

// One run of the program's window: the tables, the size rows, the catalogue
// and the window that shows them, wired together. start runs the start-up
// sequence; the window's events then go to the handlers of the size rows,
// and what they report goes through change, which draws it and has the
// choices keeper save the grouping when it changed. The run ends when the
// window closes or when start-up refuses the file. "Send to Excel" is the
// window export's (window_export.h); the choices file, its delayed save and
// the offer to restore it are the choices keeper's (choices_keeper.h).
class WindowSession {
public:
    explicit WindowSession(WindowServices services);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // The start-up sequence on anlPath, or on the file the dialog gives when
    // anlPath is empty, with the height-zone breaks (metres; none gives one
    // zone). False when the run has ended already: no file chosen (exit
    // code 0), or a refused file or zoning, shown in a message box before
    // the window appears when the reader refuses it or finds no column
    // design (noDesignSentence) and over the window for the refusals after
    // (exit code 2). A choicesFile given (--choices) is applied in place of
    // the offer to restore the saved choices, with zoneBreaks in place of
    // its own zones when there are any; one that is no choices file is
    // refused as a file is.
    bool start(const std::string& anlPath, const std::vector<double>& zoneBreaks = {},
               const std::string& choicesFile = {});

    // Called once when the run ends, with the exit code; the default leaves
    // the application's event loop with it.
    std::function<void(int exitCode)> onEnd;
    bool ended() const { return m_exitCode.has_value(); }
    int exitCode() const { return m_exitCode.value_or(0); }

    // Another ANL file opened in place of the one shown (Ctrl+O asks the
    // file dialog for it): read with progress and Cancel, then grouped
    // without zones. A Cancel, a refused file or one without column design
    // leaves the window's file and grouping as they were.
    void openAnother(const std::string& path);

    // "Optimise" with the premium box set to premium, as --optimise asks.
    void optimise(Premium premium);

    GroupWindow& window() { return *m_window; }
    const Project& project() const { return m_tables->project; }
    const SizeRows& rows() const { return m_tables->rows; }
    const ViewState& view() const { return m_tables->view; }
    const Catalogue& catalogue() const { return m_tables->catalogue; }
    // The drawing area's image; a RasterSurface once the cells are set up.
    const RasterSurface* surface() const { return m_surface.get(); }
    // The current row's curve and where its chart shows the points.
    const RowCurve& curve() const { return m_curve; }
    const CurveChart& chart() const { return m_chart; }
    const ColumnHeights& heights() const { return m_tables->heights; }

private:
    WindowServices m_services;
    std::unique_ptr<Tables> m_tables = std::make_unique<Tables>();
    std::unique_ptr<RasterSurface> m_surface;
    std::unique_ptr<RasterSurface> m_chartSurface;
    RowCurve m_curve;
    int16_t m_curveRow = 0; // the row m_curve belongs to
    CurveChart m_chart;
    std::unique_ptr<GroupWindow> m_window;
    std::optional<int> m_exitCode;
    ChoicesKeeper m_choices;
    WindowExport m_export;
    int16_t m_shownZone = 1; // the zone whose rows the row table shows
    // The status line that ends with the checks' state, as the start-up, an
    // opening and a zoning show it, and the note before the checks; empty
    // before the first.
    QString m_checksLine;
    QString m_checksNote;

    void end(int exitCode);
    void refuse(const std::string& message, int exitCode);
    void setUpCells();
    void createRowStrips();
    // The row table shows the strips of zone z only, the selector names it.
    void showZone(int16_t zone);
    // The zone selector picks zone index + 1: its first row is selected.
    void onZoneChosen(int index);
    // "Apply": the rows grouped again with the levels of the Zones box; a
    // refused text or zoning is shown and changes nothing.
    void applyZones();
    // The row strips, the zone selector and the Zones box made again for
    // rows that a new zoning replaced.
    void showNewRows();
    // The quick choice "every N storeys" fills the Zones box.
    void fillZonesEvery(int storeys);
    void connectEvents();
    void connectRowStrip(int r);
    void connectCells();

    // What a handler reported: drawn, and the grouping saved if it changed.
    void change(const Redraw& redraw);
    // Draws what redraw names.
    void draw(const Redraw& redraw);
    // The current row; nullptr while there is none.
    const SizeRow* currentRow() const;
    void showMissedHeading();
    void drawRowDetail();
    void showOptions();
    void showFigure(int r);
    // Row r's steel labels, and the building's totals in the option band.
    void showSteel(int r);
    void showTotals();
    // The current row's curve chart, its curve made again when the row or
    // its candidates changed.
    void drawCurveChart(bool candidatesChanged);
    // The chart's surface as large as its box, drawn again on each resize.
    void setUpChart();
    void optimise();
    // The premium box's premium.
    Premium boxPremium() const;
    // What "Optimise" would give at the box's premium, beside the button: it
    // follows every change of the rows and of the premium.
    void showOptimum();
    void clickChart(int x, int y);
    void showCell(int k);
    // When redraw lays out the row detail view again (an arrow key), the
    // current row's count labels are shown again, as a selection shows them.
    void showCountLabelsAgain(Redraw& redraw);
    void showDetail(const DetailMessage& message);
    // The status line: note, then the checks' state of the rows.
    void showWithChecks(const QString& note);
    // The status line that showWithChecks showed, while it still stands, gets
    // the checks' state anew; any other status line is left as it is.
    void refreshChecks();
    // The status line of a file opened: its read note in red, or the hint
    // and the checks.
    void showOpenedStatus();
    void showAbout();
    // On opening: offers to restore the choices file when there is one.
    void offerRestore();
    // On opening with --choices: applies the file at path, its zones
    // replaced by zoneBreaks when there are any; false when it is refused.
    bool applyGivenChoices(const std::string& path, const std::vector<double>& zoneBreaks);
    // Applies choices and says done, then what was skipped, in the status line.
    void restore(const GroupingChoices& choices, const QString& done);
    void sendToExcel();
};

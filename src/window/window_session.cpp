/*
 * Joins the window's widgets to the grouping tables for as long as the program's window is open. A
 * widget event calls a grouping handler, which alters the shared tables and returns a Redraw
 * naming what to show again; draw repaints just those parts, and change does the same and then
 * tells the choices keeper. start must run first: it reads and groups a file, then builds the
 * cells, row strips and chart that drawing relies on. openAnother later moves a new file's tables
 * into the same Tables object, because the keeper and the export were built on references to it.
 */
#include "window/window_session.h"

#include "draw/raster_surface.h"
#include "draw/raster_surface_image.h"
#include "files/utf8_path.h"
#include "grouping/apply_optimum.h"
#include "grouping/bar_schedule.h"
#include "grouping/check_findings.h"
#include "grouping/group_numbering.h"
#include "grouping/rezoning.h"
#include "grouping/row_handlers.h"
#include "grouping/section_zones.h"
#include "grouping/start_up.h"
#include "grouping/steel_quantities.h"
#include "input/circ_groups.h"
#include "input/input_error.h"
#include "input/no_design.h"
#include "input/zones.h"
#include "output/choices/choices_file.h"
#include "output/pictures/row_detail.h"
#include "output/pictures/steel_texts.h"
#include "window/file_reading.h"
#include "window/program_identity.h"
#include "window/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <functional>

// The code is left out with its dash when empty: "/jobs/tower.anl" with code "X" gives
// "tower.anl", "X" and the program's name, parted by dashes.
QString windowTitleFor(const std::string& anlPath, const std::string& designCode)
{
    QString title = QString::fromStdString(utf8Text(utf8Path(anlPath).filename()));
    if (!designCode.empty())
        title += QStringLiteral(" \u2014 ") + QString::fromStdString(designCode);
    return title + QStringLiteral(" \u2014 ") + shownProgramName();
}

// Members are initialised in the order of their declaration, so the services, the tables and the
// window must be declared ahead of m_choices and m_export, which are built from them.
WindowSession::WindowSession(WindowServices services)
    : m_services(std::move(services)),
      m_window(std::make_unique<GroupWindow>()),
      m_choices(*m_tables, *m_services.messages, m_services.files, m_window.get()),
      m_export(*m_window, *m_tables, m_services)
{
    onEnd = [](int exitCode) { QCoreApplication::exit(exitCode); };
    m_choices.onSaveFailed = [this](const QString& failure) {
        m_window->showStatus(failure, true);
    };
    connectEvents();
}

WindowSession::~WindowSession() = default;

// Once the session has ended a further call changes nothing: the first exit code stands and onEnd
// is not run again.
void WindowSession::end(int exitCode)
{
    if (ended())
        return;
    m_exitCode = exitCode;
    m_window->close();
    if (onEnd)
        onEnd(exitCode);
}

void WindowSession::refuse(const std::string& message, int exitCode)
{
    m_services.messages->show(plainMessage(qs(message), WindowMessage::Icon::warning));
    end(exitCode);
}

// Gives true once the file is shown and grouped. Each false comes after end has been called, with
// code 0 when the user cancelled and 2 when the file, the zones or the choices file were refused.
bool WindowSession::start(const std::string& anlPath, const std::vector<double>& zoneBreaks,
                          const std::string& choicesFile)
{
    const std::string path = anlPath.empty() ? m_services.chooseFile() : anlPath;
    if (path.empty()) {
        end(0);
        return false;
    }
    Redraw opened;
    try {
        // Read into tables of their own, handed over once complete.
        const auto read = std::make_unique<Tables>();
        const std::optional<Redraw> got =
            openWithProgress(nullptr, *read, path, m_services.blockRead);
        if (!got) {
            end(0); // cancelled: as if no file had been chosen
            return false;
        }
        // The tables are moved into the existing object rather than the pointer being replaced,
        // since m_choices and m_export refer to that object.
        opened = *got;
        *m_tables = std::move(*read);
    } catch (const InputError& error) {
        refuse(error.what(), 2);
        return false;
    }
    // Checked after the tables are handed over, unlike in openAnother: a refusal ends the session
    // here, so there is no earlier file to keep.
    const std::string noDesign = noDesignSentence(m_tables->project);
    if (!noDesign.empty()) {
        refuse(noDesign, 2);
        return false;
    }
    m_window->setWindowTitle(windowTitleFor(path, projectDesignCode(m_tables->project)));
    // A file that looks cut is said where the hint would stand, in red.
    const std::string& note = m_tables->project.readNote;
    // This status stands while the rows are being set up; showOpenedStatus writes the line again
    // once the checks can be worked out.
    if (note.empty())
        m_window->showStatus(QLatin1String(helpHint));
    else
        m_window->showStatus(qs(note), true);

    QPalette red = m_window->labMissed(0)->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_window->labMissed(0)->setPalette(red);
    // Neither surface exists yet, so drawRowDetail and drawCurveChart return without drawing; the
    // pictures first appear with draw(grouped) below.
    draw(opened);

    // Without a window manager nothing maximizes the window: it then takes
    // the screen's available area itself.
    m_window->resize(m_window->screen()->availableGeometry().size());
    m_window->showMaximized();
    // Lets the pending show and resize events through, because setUpCells takes the canvas size
    // from the window as it then stands.
    QApplication::processEvents();
    setUpCells();
    try {
        // The order below matters: the grouping decides how many rows there are, the strips are
        // made one to a row, and the chart needs its surface before draw can fill it. Zone breaks
        // that cannot be used arrive as an InputError and end the session.
        const Redraw grouped = groupWithZones(*m_tables, zoneBreaks);
        m_window->txtZones()->setText(qs(zoneBreaksText(zoneBreaks)));
        createRowStrips();
        m_window->setStoreyCount(static_cast<int>(storeyLevelsCm(m_tables->project).size()));
        setUpChart();
        draw(grouped);
        m_window->orderTabs();
        showOpenedStatus();
    } catch (const InputError& error) {
        refuse(error.what(), 2);
        return false;
    }
    // Told only after the grouping has succeeded, so that a refused file is not reported as
    // opened.
    if (m_services.fileOpened)
        m_services.fileOpened(path);
    // The file written to and the file offered may differ: choicesOffered, when set, names the one
    // to offer, and otherwise both are the same.
    const std::string kept = m_services.choicesFile ? m_services.choicesFile(path) : std::string();
    m_choices.keepAt(kept, m_services.choicesOffered ? m_services.choicesOffered(path) : kept);
    // A choices file given by the caller takes the place of the offer to restore.
    if (!choicesFile.empty())
        return applyGivenChoices(choicesFile, zoneBreaks);
    offerRestore();
    return true;
}

// Here a refusal shows a warning and a Cancel a status text, and the session goes on, whereas
// start would end it. The new file is grouped without zone breaks, whatever the file before it
// had.
void WindowSession::openAnother(const std::string& path)
{
    // The file dialog gives an empty path when cancelled.
    if (path.empty())
        return;
    // The file is read and grouped in tables of its own: a refusal or a
    // Cancel leaves the window's file and grouping as they were.
    const auto read = std::make_unique<Tables>();
    const auto warn = [this](const std::string& text) {
        m_services.messages->show(plainMessage(qs(text), WindowMessage::Icon::warning));
    };
    Redraw redraw;
    try {
        const std::optional<Redraw> opened =
            openWithProgress(m_window.get(), *read, path, m_services.blockRead);
        if (!opened) {
            m_window->showStatus(QStringLiteral("The opening of %1 was cancelled.").arg(qs(path)));
            return;
        }
        if (const std::string noDesign = noDesignSentence(read->project); !noDesign.empty()) {
            warn(noDesign);
            return;
        }
        redraw = *opened;
        // Joined with the Redraw of the reading, so that one draw shows what both steps changed.
        redraw |= groupWithZones(*read, {});
    } catch (const InputError& error) {
        warn(error.what());
        return;
    }
    // Must come before the tables are replaced on the next line, while they still hold the old
    // file's grouping.
    m_choices.settle(); // the grouping of the file left behind
    *m_tables = std::move(*read);
    // Row 0 matches no current row, so drawCurveChart works the curve out anew. Without this, a
    // new file whose current row has the same number could be shown with the old file's curve.
    m_curveRow = 0;
    m_window->setWindowTitle(windowTitleFor(path, projectDesignCode(m_tables->project)));
    showOpenedStatus();
    // The strips must match the new rows before draw runs, since showFigure passes over a row that
    // has no strip.
    showNewRows();
    draw(redraw);
    if (m_services.fileOpened)
        m_services.fileOpened(path);
    const std::string choicesPath =
        m_services.choicesFile ? m_services.choicesFile(path) : std::string();
    m_choices.keepAt(choicesPath, choicesPath);
}

// Runs after start has grouped the file, so the choices replace that grouping. A file that cannot
// be read ends the session with code 2.
bool WindowSession::applyGivenChoices(const std::string& path,
                                      const std::vector<double>& zoneBreaks)
{
    ChoicesFile given;
    try {
        given = readChoicesFile(path);
    } catch (const InputError& error) {
        refuse(error.what(), 2);
        return false;
    }
    if (!zoneBreaks.empty())
        given.choices.zoneBreaks = zoneBreaks; // --zones wins over the file's own zones
    restore(given.choices, QStringLiteral("Applied the grouping saved in %1.").arg(qs(path)));
    // Kept beside this ANL file, so that the next opening offers it.
    m_choices.saveNow();
    return true;
}

void WindowSession::restore(const GroupingChoices& choices, const QString& done)
{
    const AppliedChoices applied = applyChoices(*m_tables, choices);
    // New zones mean other rows, so the strips are rebuilt before anything is drawn into them.
    if (applied.zonesChanged)
        showNewRows();
    // draw and not change: the keeper hears of this through restored(), not as a change made by
    // the user.
    draw(applied.redraw);
    m_choices.restored();
    QString status = done;
    if (!applied.note.empty())
        status += QLatin1Char(' ') + qs(applied.note);
    // Set after drawing. As this text differs from the checks line, refreshChecks leaves it
    // standing when later changes are drawn.
    m_window->showStatus(status);
}

// Without saved choices to apply, the grouping stays as start made it. When there are some,
// restore writes its own status over a failure shown just before.
void WindowSession::offerRestore()
{
    QString failure;
    const std::optional<ChoicesKeeper::Restoring> saved = m_choices.offer(failure);
    if (!failure.isEmpty())
        m_window->showStatus(failure, true);
    if (saved)
        restore(saved->choices, saved->done);
}

void WindowSession::setUpCells()
{
    m_window->setUpCells();
    const QSize canvas = m_window->pictureCanvasSize();
    // At the screen's device pixel ratio, so that the drawing's texts are as
    // sharp as the widgets'.
    const int scale = static_cast<int>(std::ceil(m_window->devicePixelRatioF()));
    // The scale is rounded up to a whole number, so a device pixel ratio of 1.25 draws at 2 and is
    // scaled down rather than up.
    m_surface = std::make_unique<RasterSurface>(canvas.width(), canvas.height(), scale);
    // The image belongs to m_surface, and later drawing only calls update(), so the surface must
    // live as long as the picture shows it.
    m_window->picture1()->setImage(&surfaceImage(*m_surface));
    connectCells();
}

void WindowSession::setUpChart()
{
    ChartBox* box = m_window->curveChart();
    // Laying out now gives the chart box its real size before fit reads it.
    if (QLayout* outer = m_window->layout())
        outer->activate();
    const auto fit = [this, box] {
        // At least one pixel each way, since a box not yet laid out can have no width or height.
        m_chartSurface =
            std::make_unique<RasterSurface>(std::max(box->width(), 1), std::max(box->height(), 1));
        // A new surface has a new image, so the box must be given it each time; the one it had
        // goes with the old surface.
        box->setImage(&surfaceImage(*m_chartSurface));
    };
    fit();
    box->onResized = [this, fit] {
        fit();
        // The fresh surface is blank and has to be drawn, but a resize changes no candidates, so
        // the curve already worked out is used again.
        drawCurveChart(false);
    };
}

void WindowSession::createRowStrips()
{
    const SizeRows& rows = m_tables->rows;
    // Rows count from 1; strip 0 is the headings, which are connected once in connectEvents. A
    // strip must be added before connectRowStrip can reach its widgets.
    for (int16_t r = 1; r <= rows.nRows; ++r) {
        m_window->addRowStrip(r, qs(rowCaption(rows, r)), QString::number(rows.sizeRow[r].colCount),
                              rowSlot(rows, r));
        connectRowStrip(r);
    }
    QComboBox* zones = m_window->comboZone();
    {
        const QSignalBlocker quiet(zones);
        zones->clear();
        for (int16_t z = 1; z <= rows.nZones; ++z)
            zones->addItem(QStringLiteral("Zone %1: %2")
                               .arg(z)
                               .arg(qs(zoneLevelsText(m_tables->project.zoneBreaks, z))));
    }
    zones->setVisible(rows.nZones > 1);
    // Starts at zone 1 even when the current row lies in another; the draw that follows in each
    // caller then brings that row's zone into view.
    showZone(1);
}

// Gives a text only for candidates after firstFit and up to nCand, and none when firstFit is 0.
// With firstFit 3 and nCand 6, candidates 4, 5 and 6 get the sentence, while 3 and 7 get an empty
// string.
QString heavyCandidateText(const SizeRow& row, int k)
{
    if (row.firstFit == 0 || k <= row.firstFit || k > row.nCand)
        return {};
    return QStringLiteral("Candidate %1 cannot be ticked: it is heavier than the row needs (red); "
                          "the lighter candidates up to %2 carry every column it could, "
                          "%3 mm\u00b2 at most.")
        .arg(k)
        .arg(row.firstFit)
        .arg(row.maxSteel);
}

// Lists the zone's circular groups under their numbers in the whole project, so a later zone may
// begin at O3. Group 1 with dia 600, 8 bars of barDia 20 and 3 columns reads "O1 600 dia 8 - 20, 3
// columns"; a zone without such groups gives an empty string.
QString circularGroupsText(const Project& project, int16_t zone)
{
    QStringList groups;
    for (int g = 1; g <= usedCircGroups(project); ++g) {
        const CircGroup& group = project.circGroup[g];
        if (group.zone != zone)
            continue;
        int columns = 0;
        for (int c = 1; c <= project.nCols; ++c)
            columns += circGroupOfColumn(project, c) == g ? 1 : 0;
        groups << QStringLiteral("O%1 %2 dia %3 - %4, %5 column%6")
                      .arg(g)
                      .arg(group.dia)
                      .arg(group.nBars)
                      .arg(group.barDia)
                      .arg(columns)
                      .arg(columns == 1 ? "" : "s");
    }
    return groups.isEmpty() ? QString()
                            : QStringLiteral("Circular: ") + groups.join(QStringLiteral("; "));
}

void WindowSession::showZone(int16_t zone)
{
    // Set before the loop, because showFigure compares each row's zone with it. Only what is
    // visible changes here; the tables and the current row stay as they are.
    m_shownZone = zone;
    m_window->showCircularGroups(circularGroupsText(m_tables->project, zone));
    const SizeRows& rows = m_tables->rows;
    {
        const QSignalBlocker quiet(m_window->comboZone());
        // Zones count from 1 and the box's entries from 0.
        m_window->comboZone()->setCurrentIndex(zone - 1);
    }
    for (int16_t r = 1; r <= rows.nRows; ++r) {
        m_window->setRowStripShown(r, rows.sizeRow[r].zone == zone);
        showFigure(r);
    }
}

void WindowSession::onZoneChosen(int index)
{
    const auto zone = static_cast<int16_t>(index + 1);
    const int16_t first = firstRowOfZone(m_tables->rows, zone);
    // A zone without rows has no row to select, so the tables are left alone.
    if (first == 0)
        return;
    // Shown before the selection, so that draw finds the row's zone already in view and need not
    // switch again.
    showZone(zone);
    change(onSelect(*m_tables, first));
}

void WindowSession::applyZones()
{
    Rezoned rezoned;
    try {
        const std::vector<double> breaks =
            zoneBreaksFromText(m_window->txtZones()->text().toStdString());
        rezoned = rezone(*m_tables, breaks);
    } catch (const InputError& error) {
        // The box keeps the text as typed, so that the user can correct it.
        m_services.messages->show(plainMessage(qs(error.what()), WindowMessage::Icon::warning));
        return;
    }
    showNewRows();
    change(rezoned.redraw);
    // Comes last because the checks are worked out from the new rows.
    showWithChecks(qs(rezonedText(m_tables->rows, rezoned.rowsKept) + "; "));
}

// The zone text is written back from the project, so it shows the breaks in force rather than what
// was typed. The old strips go before new ones are made under the same row numbers, and the tab
// order follows once the new widgets exist.
void WindowSession::showNewRows()
{
    m_window->txtZones()->setText(qs(zoneBreaksText(m_tables->project.zoneBreaks)));
    m_window->removeRowStrips();
    createRowStrips();
    m_window->orderTabs();
}

// The argument is the index in the box: 0 does nothing and the last entry zones by section. With
// five entries, 1 to 3 mean every one to three storeys and 4 means the section changes.
void WindowSession::fillZonesEvery(int storeys)
{
    if (storeys < 1)
        return;
    // The last choice zones the building where a column's section changes.
    if (storeys == m_window->comboEvery()->count() - 1) {
        const SectionZones zones = zonesAtSectionChanges(m_tables->project);
        m_window->txtZones()->setText(qs(zoneBreaksText(zones.breaks)));
        applyZones();
        // applyZones has just written the status, so each dropped break is added behind that text
        // instead of replacing it.
        for (const std::string& dropped : zones.dropped)
            m_window->showStatus(m_window->statusLine()->text() + QLatin1Char(' ') + qs(dropped));
        return;
    }
    // The breaks go through the text box, so they are parsed and refused in the same way as typed
    // ones.
    m_window->txtZones()->setText(qs(zoneBreaksText(everyNStoreys(m_tables->project, storeys))));
    applyZones();
}

// Called once from the constructor, before any file is read. The handlers therefore look the
// tables up when they run, and the strips and cells made later are connected by connectRowStrip
// and connectCells.
void WindowSession::connectEvents()
{
    GroupWindow& w = *m_window;
    for (int16_t d = 1; d <= 5; ++d) {
        ReleaseCheckBox* box = w.chk10mm(d);
        QObject::connect(box, &QCheckBox::toggled, box, [this, d](bool ticked) {
            change(onDiameterChanged(*m_tables, d, ticked ? 1 : 0));
        });
        box->onReleased = [this, d] { change(onDiameterMouseUp(*m_tables, d)); };
    }
    // currentIndexChanged also fires when the program sets the index, which is why showOptions
    // blocks the signals. The zone boxes below use activated, which only the user's choice sends.
    QObject::connect(
        w.comboSpace(), &QComboBox::currentIndexChanged, w.comboSpace(),
        [this](int index) { change(onSpacingChanged(*m_tables, static_cast<int16_t>(index))); });
    // The spin box's own accessor for its line edit is protected, so the edit is found as a child.
    if (auto* premium = w.premiumBox()->findChild<QLineEdit*>())
        QObject::connect(premium, &QLineEdit::inputRejected, premium, [this] {
            m_window->showStatus(QStringLiteral("The premium is a percentage from 0 to 50 with "
                                                "one decimal at most."),
                                 true);
        });
    QObject::connect(w.cmdAllRows(), &QPushButton::clicked, w.cmdAllRows(),
                     [this] { change(onApplyOptionsToAllRows(*m_tables)); });
    QObject::connect(w.cmdAuto(), &QPushButton::clicked, w.cmdAuto(),
                     [this] { change(onAutoSelect(*m_tables)); });
    QObject::connect(w.cmdClear(), &QPushButton::clicked, w.cmdClear(),
                     [this] { change(onClear(*m_tables)); });
    w.picture1()->onKeyPressed = [this](KeyCode key) {
        if (key == KeyCode::left || key == KeyCode::right) {
            change(onRowStep(*m_tables, key == KeyCode::left ? -1 : 1));
            return;
        }
        Redraw redraw = onKeyPressed(*m_tables, key);
        // Must add to the Redraw before change draws it.
        showCountLabelsAgain(redraw);
        change(redraw);
    };
    QObject::connect(w.cmdOptimise(), &QPushButton::clicked, w.cmdOptimise(),
                     [this] { optimise(); });
    // A new premium alters only the optimum shown; the tables change when the optimise button is
    // pressed.
    QObject::connect(w.premiumBox(), &QDoubleSpinBox::valueChanged, w.premiumBox(),
                     [this] { showOptimum(); });
    QObject::connect(w.openAction(), &QAction::triggered, w.openAction(),
                     [this] { openAnother(m_services.chooseFile()); });
    w.curveChart()->onClicked = [this](int x, int y) { clickChart(x, y); };
    QObject::connect(w.cmdPrint(), &QPushButton::clicked, w.cmdPrint(), [this] { sendToExcel(); });
    QObject::connect(w.cmdAbout(), &QPushButton::clicked, w.cmdAbout(), [this] { showAbout(); });
    QObject::connect(w.cmdZones(), &QPushButton::clicked, w.cmdZones(), [this] { applyZones(); });
    QObject::connect(w.txtZones(), &QLineEdit::returnPressed, w.txtZones(),
                     [this] { applyZones(); });
    QObject::connect(w.comboEvery(), &QComboBox::activated, w.comboEvery(),
                     [this](int index) { fillZonesEvery(index); });
    QObject::connect(w.comboZone(), &QComboBox::activated, w.comboZone(),
                     [this](int index) { onZoneChosen(index); });
    // A tick goes to draw and not to change, so that flashing the heading does not count as a
    // changed grouping.
    QObject::connect(&w.timer1(), &QTimer::timeout, &w.timer1(),
                     [this] { draw(onTimerTick(m_tables->view)); });
    connectRowStrip(0);
}

void WindowSession::connectRowStrip(int r)
{
    const auto row = static_cast<int16_t>(r);
    // The row number is captured and the tables are read at the click, so the message gives the
    // figures of that moment.
    m_window->labMissed(r)->onClick = [this, row] {
        showDetail(onMissedFigureClick(m_tables->project, m_tables->rows, row));
    };
    m_window->labNoc(r)->onClick = [this, row] {
        showDetail(onColumnCountClick(m_tables->project, m_tables->rows, row));
    };
    if (r > 0)
        QObject::connect(m_window->cmdSelect(r), &QPushButton::clicked, m_window->cmdSelect(r),
                         [this, row] { change(onSelect(*m_tables, row)); });
}

void WindowSession::connectCells()
{
    for (int16_t k = 1; k <= GroupWindow::maxCells; ++k) {
        ReleaseCheckBox* box = m_window->chkSubG(k);
        box->onReleased = [this, k, box] {
            // Read before change, because drawing can set the box back to what the tables hold,
            // and the reason below depends on what the user tried.
            const bool ticked = box->isChecked();
            change(onCandidateTick(*m_tables, k, ticked));
            if (const SizeRow* row = currentRow(); ticked && row != nullptr)
                if (const QString why = heavyCandidateText(*row, k); !why.isEmpty())
                    m_window->showStatus(why);
        };
        m_window->labelCol(k)->onClick = [this, k] {
            showDetail(onCountLabelClick(m_tables->rows, k));
        };
    }
}

// The leading colons call the free function; without them the name would find this method instead.
// Gives null when no row is current, which callers must check.
const SizeRow* WindowSession::currentRow() const
{
    return ::currentRow(m_tables->rows);
}

// For what the user does to the grouping. Opening, restoring and timer ticks call draw directly,
// so the keeper is not told of a change.
void WindowSession::change(const Redraw& redraw)
{
    draw(redraw);
    m_choices.changed();
}

// Brings the widgets into line with the tables without altering the tables. It may run before the
// cells and the chart exist, so the methods it calls check for a missing surface, widget or
// current row.
void WindowSession::draw(const Redraw& redraw)
{
    if (redraw.rowDetail)
        drawRowDetail();
    if (redraw.options)
        showOptions();
    if ((redraw.options || redraw.rowDetail) && currentRow() != nullptr)
        m_window->showRowOptionsCaption(qs(rowCaption(m_tables->rows, m_tables->rows.curRow)));
    // Counts from 0 to take in the headings' strip; the steel loop further down starts at 1, as
    // the headings carry no weight.
    for (int r = 0; r <= SizeRows::maxRows; ++r)
        if (redraw.rowFigures.test(static_cast<std::size_t>(r)))
            showFigure(r);
    for (int k = 1; k <= ViewState::nCells; ++k)
        if (redraw.cells.test(static_cast<std::size_t>(k)))
            showCell(k);
    if (redraw.timer) {
        QTimer& timer = m_window->timer1();
        // A running timer is left alone, since start() would begin its interval again and frequent
        // redraws could hold the next tick off.
        if (!m_tables->view.timerEnabled)
            timer.stop();
        else if (!timer.isActive())
            timer.start();
    }
    if (redraw.missedHeading)
        showMissedHeading();
    if (redraw.rowFigures.any())
        refreshChecks();
    // A row of another zone (an arrow key) brings its zone into view.
    if (const SizeRow* current = currentRow(); current != nullptr && current->zone != m_shownZone)
        showZone(current->zone);
    bool steelChanged = false;
    for (int r = 1; r <= SizeRows::maxRows; ++r) {
        if (redraw.rowFigures.test(static_cast<std::size_t>(r))) {
            showSteel(r);
            steelChanged = true;
        }
    }
    if (steelChanged)
        showTotals();
    if (steelChanged || redraw.rowDetail) {
        // rowDetail tells whether the candidates may have changed. With new figures alone the
        // curve is kept and only the current point and its steel are drawn again.
        drawCurveChart(redraw.rowDetail);
        showOptimum();
    }
}

void WindowSession::showSteel(int r)
{
    QLabel* steel = m_window->labSteel(r);
    QLabel* premium = m_window->labPremium(r);
    // A Redraw can name rows up to maxRows, so those past the last row or without a strip are
    // passed over.
    if (steel == nullptr || premium == nullptr || r > m_tables->rows.nRows)
        return;
    const SteelSum sum =
        rowSteel(m_tables->project, m_tables->heights, m_tables->rows, static_cast<int16_t>(r));
    steel->setText(qs(kgText(sum.mainKg)));
    premium->setText(qs(premiumText(sum.premiumOverLightestPct())));
}

QString missedTotalText(const BuildingSteel& building)
{
    if (building.missed == 0)
        return QStringLiteral("0 missed");
    return QStringLiteral("%1 missed, %2 required")
        .arg(building.missed)
        .arg(qs(tonnesText(building.all.missedRequiredKg)));
}

// Works the whole building out again from the tables instead of adding differences, so the totals
// cannot drift from the rows. The steel in groups comes from buildingSteel and the schedule's
// weight from barSchedule, two separate sums.
void WindowSession::showTotals()
{
    const BuildingSteel building =
        buildingSteel(m_tables->project, m_tables->heights, m_tables->rows);
    const BarSchedule schedule =
        barSchedule(m_tables->project, m_tables->rows, m_tables->catalogue);
    m_window->showTotals(
        QStringLiteral("Steel %1 in groups").arg(qs(tonnesText(building.all.mainKg))),
        QStringLiteral("schedule %1").arg(qs(tonnesText(schedule.totalKg))),
        QStringLiteral("%1 over lightest")
            .arg(qs(premiumText(building.all.premiumOverLightestPct()))),
        QStringLiteral("%1 over required in groups")
            .arg(qs(premiumText(building.all.premiumOverRequiredPct()))),
        QStringLiteral("%1 groups").arg(building.groups), missedTotalText(building));
}

void WindowSession::drawCurveChart(bool candidatesChanged)
{
    const SizeRow* current = currentRow();
    if (m_chartSurface == nullptr || current == nullptr)
        return;
    const SizeRow& row = *current;
    const int16_t r = m_tables->rows.curRow;
    // The curve is kept between draws and worked out again only for changed candidates or another
    // row.
    if (candidatesChanged || r != m_curveRow) {
        m_curve = rowCurve(m_tables->heights, m_tables->rows, r);
        m_curveRow = r;
    }
    const SteelSum steel = rowSteel(m_tables->project, m_tables->heights, m_tables->rows, r);
    // The current ticking is a point of the trade-off only when it carries
    // every column a candidate can.
    const bool whole = missedCount(row) == m_curve.missedColumns;
    m_chartSurface->clear();
    // A ticking that misses more columns than the curve does is passed as 0 groups: with 2 missed
    // against the curve's 0, the group count is withheld. The result is kept in m_chart, where
    // clickChart looks up the point under the mouse.
    m_chart = ::drawCurveChart(*m_chartSurface, m_curve, whole ? groupCount(row) : 0, steel.mainKg);
    m_window->curveChart()->update();
}

Premium WindowSession::boxPremium() const
{
    // Rounded and not cut off, so that a product falling just below a whole number does not lose a
    // tenth; 12.5 in the box gives 125.
    return Premium::fromTenths(static_cast<int>(std::lround(m_window->premiumBox()->value() * 10)));
}

void WindowSession::optimise()
{
    const BuildingOptimum optimum =
        buildingOptimum(m_tables->heights, m_tables->rows, boxPremium());
    change(applyOptimum(*m_tables, optimum));
}

// Works out the same optimum as optimise but applies nothing, so the label tells in advance what
// the button would give.
void WindowSession::showOptimum()
{
    const BuildingOptimum optimum =
        buildingOptimum(m_tables->heights, m_tables->rows, boxPremium());
    m_window->labOptimum()->setText(QStringLiteral("%1 groups, steel %2")
                                        .arg(optimum.groups)
                                        .arg(qs(tonnesText(optimum.mainKg))));
}

// Goes through the box, so that the box shows the premium used. The value is read back from there,
// held to the box's range and decimals.
void WindowSession::optimise(Premium premium)
{
    m_window->premiumBox()->setValue(premium.percent());
    optimise();
}

void WindowSession::clickChart(int x, int y)
{
    const int g = curvePointAt(m_chart, static_cast<float>(x), static_cast<float>(y));
    // 0 means that no point of the curve lies at the click.
    if (g == 0)
        return;
    change(applyCurvePoint(*m_tables, m_tables->rows.curRow, m_curve, g));
}

void WindowSession::showMissedHeading()
{
    // Shown whenever a row misses a column; while the current row misses,
    // the timer's phases flash it between red and the text colour.
    const ViewState& view = m_tables->view;
    QLabel* heading = m_window->labMissed(0);
    QPalette palette = heading->palette();
    // Red needs both flags. With missedHeadingRed alone the heading stays visible in the text
    // colour, which is the other phase of the flashing; with neither flag it is hidden. The text
    // colour comes from the application's palette, as the label's own may be red from the phase
    // before.
    palette.setColor(QPalette::WindowText,
                     view.missedHeadingRed && view.missedHeadingShown
                         ? QColor(255, 0, 0)
                         : QApplication::palette().color(QPalette::WindowText));
    heading->setPalette(palette);
    heading->setVisible(view.missedHeadingShown || view.missedHeadingRed);
}

void WindowSession::drawRowDetail()
{
    const SizeRow* current = currentRow();
    if (m_surface == nullptr || current == nullptr)
        return;
    const SizeRow& row = *current;
    m_surface->clear();
    // Drawing the row also yields the places for its tick boxes and labels, so the widgets are
    // moved to fit the picture just drawn. Whether they are visible is left to showCell.
    const RowDetailControls controls = showRowDetail(
        *m_surface, m_window->cellGrid(), row, m_tables->catalogue, GroupWindow::spacingGutter);
    for (int k = 1; k <= controls.count; ++k) {
        const CandidateControls& cell = controls.cand[k];
        m_window->chkSubG(k)->move(cell.check.left, cell.check.top);
        m_window->labelCol(k)->move(cell.label.left, cell.label.top);
    }
    QLabel* hint = m_window->noCandidateHint();
    hint->setText(qs(noCandidateHint(row)));
    hint->move(m_window->cellGrid().cellMargin + GroupWindow::spacingGutter + 8, 8);
    hint->setVisible(!hint->text().isEmpty());
    m_window->fitPicture(controls.count);
    // The label keeps its old size when its text changes, so it is fitted to the new text here.
    hint->adjustSize();
    m_window->picture1()->update();
}

void WindowSession::showOptions()
{
    for (int d = 1; d <= 5; ++d) {
        ReleaseCheckBox* box = m_window->chk10mm(d);
        // Without the blocker, setChecked would send toggled, and the handler would change the
        // tables and draw again from within this draw.
        const QSignalBlocker quiet(box);
        box->setChecked(m_tables->view.diaBox[d] != 0);
    }
    QComboBox* combo = m_window->comboSpace();
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(m_tables->view.spacingIndex);
}

void WindowSession::showFigure(int r)
{
    const RowFigures& figure = m_tables->view.figure[r];
    if (m_window->labGdis(r) == nullptr)
        return; // no strip for this row
    GroupWindow::setFramed(m_window->labGdis(r), figure.groupFramed);
    if (r == 0)
        return; // the headings keep their captions
    ClickLabel* groups = m_window->labGdis(r);
    ClickLabel* missed = m_window->labMissed(r);
    // The row number is tested first, so that the zone is read only for rows in use. A row of
    // another zone still gets its captions but stays hidden until showZone calls this again.
    const bool inZone = r > m_tables->rows.nRows || m_tables->rows.sizeRow[r].zone == m_shownZone;
    groups->setText(qs(figure.groupCaption));
    groups->setVisible(figure.groupShown && inZone);
    missed->setText(qs(figure.missedCaption));
    missed->setToolTip(
        figure.missedForChecks > 0
            ? QStringLiteral("%1 of them for the storey checks; click for the reasons")
                  .arg(figure.missedForChecks)
            : QString());
    missed->setVisible(figure.missedShown && inZone);
}

void WindowSession::showCell(int k)
{
    ReleaseCheckBox* box = m_window->chkSubG(k);
    ClickLabel* label = m_window->labelCol(k);
    // The cells do not exist until setUpCells has run, and draw may come earlier.
    if (box == nullptr || label == nullptr)
        return;
    const CandidateCell& cell = m_tables->view.cell[k];
    {
        const QSignalBlocker quiet(box);
        box->setChecked(cell.boxTicked);
    }
    box->setVisible(cell.boxShown);
    label->setText(qs(cell.countCaption));
    label->setVisible(cell.labelShown);
}

// When a key has the row drawn again, the count labels are set from the current row and the cells
// this touches are added to the caller's Redraw.
void WindowSession::showCountLabelsAgain(Redraw& redraw)
{
    const SizeRow* current = currentRow();
    if (redraw.rowDetail && current != nullptr)
        redraw |= showCountLabels(m_tables->view, *current);
}

void WindowSession::showWithChecks(const QString& note)
{
    // The note and the finished line are both kept: refreshChecks compares the line with the
    // status shown and builds a new one from the note.
    m_checksNote = note;
    m_checksLine = note + qs(checksStatusText(checkFindings(m_tables->project, m_tables->rows)));
    m_window->showStatus(m_checksLine);
}

void WindowSession::refreshChecks()
{
    // The checks are renewed only while their own line is still showing, so another message is not
    // overwritten. The test for an empty line keeps a blank status from matching before any checks
    // have been shown.
    if (!m_checksLine.isEmpty() && m_window->statusLine()->text() == m_checksLine)
        showWithChecks(m_checksNote);
}

// A note from the reading takes the place of the hint and the checks. It differs from the checks
// line, so refreshChecks does not replace it.
void WindowSession::showOpenedStatus()
{
    const std::string& note = m_tables->project.readNote;
    if (note.empty())
        showWithChecks(QLatin1String(helpHint) + QStringLiteral("   "));
    else
        m_window->showStatus(qs(note), true);
}

void WindowSession::showDetail(const DetailMessage& message)
{
    if (!message.shown)
        return;
    m_services.messages->show(
        {shownProgramName(), qs(message.caption), qs(message.text),
         message.warning ? WindowMessage::Icon::warning : WindowMessage::Icon::none});
}

QString aboutText(const Project& project)
{
    // Escaped because the text is shown as HTML, where a file name holding an ampersand or angle
    // brackets would be read as markup.
    const QString file =
        QString::fromStdString(utf8Text(utf8Path(project.anlPath).filename())).toHtmlEscaped();
    const QString written = project.analysisVersion.empty()
        ? QStringLiteral("The banner of %1 names no version of the analysis program.").arg(file)
        : QStringLiteral("%1 was written by the analysis program's version %2.")
              .arg(file, qs(project.analysisVersion).toHtmlEscaped());
    // One arg call fills both places, so a "%1" or "%2" in the file's name stays as it is.
    return QStringLiteral("<b>%1</b><p>Groups the column reinforcement of a STAAD "
                          "concrete design (ANL file) into bar arrangements and "
                          "writes the schedule as a workbook.</p><p>%2</p><p>Licence: "
                          "GPL-3.0-or-later.</p>")
        .arg(programCaption(), written);
}

void WindowSession::showAbout()
{
    QMessageBox::about(m_window.get(), QStringLiteral("About %1").arg(shownProgramName()),
                       aboutText(m_tables->project));
}

void WindowSession::sendToExcel()
{
    // The outputs read the groups as numbered here.
    numberGroups(m_tables->rows);
    // The exported pictures take the size of the row picture on screen. m_surface is made in
    // setUpCells, so this must not run before start has got that far.
    m_export.send(m_surface->width(), m_surface->height());
}

/*
 * Drives the column grouping window with real Qt mouse, key and wheel events and compares what it
 * shows, asks, saves and exports with the session's row tables. A WindowRun ties a WindowSession
 * to recorders for messages, opened paths and the end code, and lets a test swap the file layer or
 * the choices path. A run normally calls start() with an ANL path first, then acts on widgets,
 * then lets expectShown and expectSteelShown recompute the expected labels from the tables. Rows
 * and candidates count from 1; index 0 is the heading strip or stands for none. Tests that write
 * files work in fresh folders, so they share no output.
 */
#include "draw/raster_surface.h"
#include "draw/raster_surface_image.h"
#include "files/file_layer.h"
#include "grouping/building_optimum.h"
#include "grouping/detail_messages.h"
#include "grouping/rezoning.h"
#include "grouping/start_up.h"
#include "grouping/steel_quantities.h"
#include "input/zones.h"
#include "output/choices/choices_file.h"
#include "output/pictures/row_detail.h"
#include "output/pictures/steel_texts.h"
#include "test_files.h"
#include "test_resources.h"
#include "window/anl_file_dialog.h"
#include "window/export_target.h"
#include "window/group_window.h"
#include "window/window_session.h"
#include "workbook/workbook.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Records the messages the window would show, and answers its questions.
class RecordedMessages : public MessageBoxes {
public:
    // show() and ask() fill the same record; a question has an empty caption and Icon::none, so a
    // test reads both lists in the same way.
    struct Message {
        QString title;
        QString text;
        bool overWindow = false; // the main window was on the screen
        QString caption;
        WindowMessage::Icon icon = WindowMessage::Icon::none;
    };
    void show(const WindowMessage& message) override
    {
        // Whether the window is up is sampled while the message is being shown. A refused start
        // can close the window again before start() returns, so a test could not find this out
        // afterwards.
        shown.push_back(
            {message.title, message.text, windowShown(), message.caption, message.icon});
    }
    bool ask(const QString& title, const QString& question) override
    {
        asked.push_back({title, question, windowShown(), QString(), WindowMessage::Icon::none});
        // The answer is read when the question comes. The offer to restore a grouping comes during
        // start(), so a test that wants to decline must set answer before that call.
        return answer;
    }
    std::vector<Message> shown;
    std::vector<Message> asked;
    bool answer = true;

private:
    // Looks the window up by object name among the application's top-level widgets, because this
    // recorder is made before the session and has no pointer to its window. One visible widget
    // named GROUP is enough, whichever run it belongs to.
    static bool windowShown()
    {
        bool visible = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            visible = visible || (widget->objectName() == "GROUP" && widget->isVisible());
        return visible;
    }
};

template <typename T>
T* control(const QWidget& window, const char* name)
{
    // A child that is missing or of another class fails the test here, but the function still
    // returns null. A caller that would crash on null has to stop with its own ASSERT.
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// One run of the window with its side effects recorded.
struct WindowRun {
    // The session gets a pointer to this recorder and callbacks that capture the run, so the
    // recorder is declared before the session and destroyed after it. For the same reason a run
    // has to stay at its address once built.
    RecordedMessages messages;
    std::vector<std::string> opened;
    // Read at each call of the opener, so a test may set it after the run is built.
    bool openerWorks = true;
    // The session reaches this through a callback that looks it up anew each time, so a test can
    // put in another file layer after construction, as the full disk tests do.
    std::function<std::unique_ptr<FileLayer>()> files = [] {
        return std::make_unique<PosixFileLayer>();
    };
    // Empty while the session has not ended. The tests tell three states apart: no value for a
    // window still in use, 0 for no file chosen, 2 for a refused file.
    std::optional<int> endCode;
    std::unique_ptr<WindowSession> session;

    // choicesFile "" keeps no choices file (the examples folder stays clean).
    explicit WindowRun(std::string choicesFile = "")
    {
        // The last callback captures choicesFile by value, since the parameter is gone when the
        // session asks for the path; the others capture the run and so see its members as they are
        // at the time of the call.
        WindowServices services {&messages,
                                 [this](const std::string& path) {
                                     opened.push_back(path);
                                     return openerWorks;
                                 },
                                 [] { return std::string(); }, [this] { return files(); },
                                 [choicesFile](const std::string&) { return choicesFile; }};
        session = std::make_unique<WindowSession>(std::move(services));
        // The end code is noted instead of acted on, so the test process goes on and can look at
        // the closed window.
        session->onEnd = [this](int code) { endCode = code; };
    }
    GroupWindow& w() { return session->window(); }
    // Gives a reference into the live tables, so a later click shows through it. To compare before
    // and after, a test has to copy the SizeRow.
    const SizeRow& row(int r) const { return session->rows().sizeRow[r]; }
    const SizeRow& current() const { return row(session->rows().curRow); }
    // Returned by value, so the counts taken before a click stay as they were. The array has 157
    // places for candidates 1 to 156.
    std::array<int16_t, 157> counts(int r) const { return row(r).candCount; }
};

// The window shows what the row's figures and the current row's cells say.
void expectShown(WindowRun& run)
{
    // Call this with the window on the screen: isVisible() is false for each child of a hidden
    // window, so the checks on visible labels would fail.
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    for (int r = 1; r <= rows.nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        // A worked row: 7 columns with candidate counts 4, 0 and 2 give groups 2 and taken 6. The
        // group label must read "2" and the missed label must be visible and read "1".
        int groups = 0;
        int taken = 0;
        for (int k = 1; k <= row.nCand; ++k) {
            groups += row.candCount[k] > 0 ? 1 : 0;
            taken += row.candCount[k];
        }
        EXPECT_EQ(w.labGdis(r)->text(), QString::number(groups)) << r;
        // Ties the box frame to the current row in both directions: the row at curRow must have it
        // and the other rows must not, so a frame left behind on the row selected before is
        // caught.
        EXPECT_EQ(w.labGdis(r)->frameShape() == QFrame::Box, r == rows.curRow) << r;
        const int missed = row.colCount - taken;
        EXPECT_EQ(w.labMissed(r)->isVisible(), missed > 0) << r;
        if (missed > 0) {
            EXPECT_EQ(w.labMissed(r)->text(), QString::number(missed)) << r;
        }
    }
    const SizeRow& row = run.current();
    // Runs over the full 156 cells and not just the row's candidates, so that cells left over from
    // a longer row shown earlier are found.
    for (int k = 1; k <= 156; ++k) {
        EXPECT_EQ(w.chkSubG(k)->isVisible(), k <= row.nCand) << k;
        const bool group = k <= row.nCand && row.candCount[k] > 0;
        EXPECT_EQ(w.labelCol(k)->isVisible(), group) << k;
        // The tick of a cell past nCand is not compared, because no candidate stands behind it and
        // the cell is hidden.
        if (k <= row.nCand) {
            EXPECT_EQ(w.chkSubG(k)->isChecked(), row.candOn[k] == 1) << k;
        }
        if (group) {
            EXPECT_EQ(w.labelCol(k)->text(), QString::number(row.candCount[k])) << k;
        }
    }
    for (int d = 1; d <= 5; ++d)
        EXPECT_EQ(w.chk10mm(d)->isChecked(), row.allowDia[d] == 1) << d;
    EXPECT_EQ(w.comboSpace()->currentIndex(), row.spacingIdx);
}

// The steel labels of every row and the building's totals say what the
// grouping functions give for the tables the window shows.
void expectSteelShown(WindowRun& run)
{
    // The expected texts are computed from the session's tables as they are now. This shows that
    // the labels were refreshed after a change and formatted alike; it does not test the steel
    // sums themselves.
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    const Project& project = run.session->project();
    const ColumnHeights& heights = run.session->heights();
    for (int16_t r = 1; r <= rows.nRows; ++r) {
        const SteelSum steel = rowSteel(project, heights, rows, r);
        EXPECT_EQ(w.labSteel(r)->text().toStdString(), kgText(steel.mainKg)) << r;
        EXPECT_EQ(w.labPremium(r)->text().toStdString(),
                  premiumText(steel.premiumOverLightestPct()))
            << r;
    }
    // The totals come from one call over the whole building, so they cover rows of each zone, also
    // those whose strips are hidden at the moment.
    const BuildingSteel building = buildingSteel(project, heights, rows);
    EXPECT_EQ(w.labTotalSteel()->text().toStdString(), "Steel " + tonnesText(building.all.mainKg));
    EXPECT_EQ(w.labTotalOverLightest()->text().toStdString(),
              premiumText(building.all.premiumOverLightestPct()) + " over lightest");
    EXPECT_EQ(w.labTotalOverRequired()->text().toStdString(),
              premiumText(building.all.premiumOverRequiredPct()) + " over required");
    EXPECT_EQ(w.labTotalGroups()->text(), QStringLiteral("%1 groups").arg(building.groups));
    EXPECT_EQ(w.labTotalMissed()->text(), QStringLiteral("%1 missed").arg(building.missed));
}

void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    // ASSERT_NE leaves this helper only; the calling test goes on without the click.
    ASSERT_NE(widget, nullptr);
    // With a null point mouseClick would aim at the middle of the widget. The fixed point near the
    // corner lies inside even a diameter box of 33 by 13 pixels and lands on its tick square
    // rather than its text.
    QTest::mouseClick(widget, button, {}, QPoint(6, 6));
}

// The catalogue indexes of the row's candidates 1..nCand.
std::vector<int16_t> candidates(const SizeRow& row)
{
    // candArr is used from index 1, while the vector returned counts from 0: with nCand 3 it holds
    // candArr[1] to candArr[3], and with nCand 0 it is empty. Iterators do not convert to int16_t,
    // so the braces choose the range constructor.
    return {row.candArr.begin() + 1, row.candArr.begin() + 1 + row.nCand};
}

// The first candidate of the current row that carries columns, or 0.
int firstGroup(const SizeRow& row)
{
    // Candidates count from 1, which leaves 0 free to say that no candidate carries a column. A
    // caller should check for it before using the result as a cell number.
    for (int k = 1; k <= row.nCand; ++k)
        if (row.candCount[k] > 0)
            return k;
    return 0;
}

// The example with its rectangular design blocks 300 mm wide and 600, 601,
// ... mm deep in turn, one of sizes depths (every block its own when sizes
// is more than their count), written to a fresh folder named name.
fs::path exampleWithDepths(const char* name, int sizes)
{
    const std::string text = readWholeFile(examplePath());
    // Matches rectangular sections whose two sides have three digits and end in ".0"; sections
    // written in another way, such as circular ones, pass through unchanged.
    const std::regex section("CROSS SECTION:  [0-9]{3}\\.0 mm X  [0-9]{3}\\.0 mm");
    std::string changed;
    int n = 0;
    auto begin = std::sregex_iterator(text.begin(), text.end(), section);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        // Positions refer to the unchanged text, so the result is built in a second string: first
        // the piece between the previous match and this one, then the new section.
        changed += text.substr(last, static_cast<std::size_t>(it->position()) - last);
        // The remainder binds tighter than the sum. With sizes 15 the blocks get 600 to 614 and
        // the sixteenth starts again at 600; with sizes 1000 and fewer blocks than that, no depth
        // comes twice.
        changed += "CROSS SECTION:  300.0 mm X  " + std::to_string(600 + n++ % sizes) + ".0 mm";
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    changed += text.substr(last);
    // At least 16 blocks are needed: then sizes 15 uses each of its 15 depths, and a large sizes
    // gives more sizes than the 15 the window takes.
    EXPECT_GT(n, 15);
    const fs::path anl = freshTestFolder(name) / (std::string(name) + ".anl");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before its path is returned. Binary mode keeps the line ends of the example.
    std::ofstream(anl, std::ios::binary) << changed;
    return anl;
}

} // namespace

// The window is built but not shown, so this checks what its constructor sets up, without a file
// and without row strips.
TEST(GroupWindowLayout, ControlsKeepTheirCaptionsAndDesignPlaces)
{
    GroupWindow window;
    struct Place {
        const char* name;
        QRect geometry; // in the row table or in Frame1; empty where a layout places it
        QString caption;
    };
    // The captions are compared as stored: text() returns the & of a mnemonic, and leading or
    // trailing blanks count too.
    const Place places[] = {
        {"Frame1", {}, QStringLiteral("         Allowable Dia in mm")},
        {"Chk10mm_1", {8, 24, 33, 13}, QStringLiteral("12")},
        {"Chk10mm_5", {232, 24, 33, 13}, QStringLiteral("32")},
        {"Label2", {}, QStringLiteral("Min S&pacing in mm")},
        {"CmdAuto", {}, QStringLiteral("&Auto Select")},
        {"CmdClear", {}, QStringLiteral("&Clear ")},
        {"CmdPrint", {}, QStringLiteral("Send to E&xcel")},
        {"CmdAbout", {}, QStringLiteral("A&bout")},
        {"Label1", {}, QStringLiteral("colgroup 0.1.0")},
        {"LabColSize_0", {8, 4, 65, 17}, QStringLiteral("Col size")},
        {"labNoc_0", {24, 20, 57, 17}, QStringLiteral("No. of Col")},
        {"LabGdis_0", {8, 44, 96, 21}, QStringLiteral("No of Groups")},
        {"CmdSelect_0", {160, 76, 41, 17}, QStringLiteral("&Select")},
        {"LabStatus", {}, QStringLiteral("000")},
        {"LabKorvest", {}, QStringLiteral("colgroup 0.1.0")},
    };
    for (const Place& place : places) {
        QWidget* widget = control<QWidget>(window, place.name);
        ASSERT_NE(widget, nullptr);
        if (!place.geometry.isEmpty()) {
            EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        }
        // The three classes keep their caption in different properties. A widget of some other
        // class would leave this string empty and fail against its entry in the table.
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(widget))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            caption = frame->title();
        EXPECT_EQ(caption, place.caption) << place.name;
    }
    // The commands are at least as large as designed; the missed heading is
    // wide enough for its caption.
    EXPECT_EQ(control<QWidget>(window, "Frame1")->size(), QSize(289, 49));
    EXPECT_GE(control<QWidget>(window, "CmdPrint")->minimumWidth(), 113);
    QLabel* missed = control<QLabel>(window, "LabMissed_0");
    EXPECT_EQ(missed->y(), 108);
    EXPECT_GE(missed->x(), 0);
    // Measured with the label's own font, so the check holds for whatever font the platform
    // supplies.
    EXPECT_GE(missed->width(), missed->fontMetrics().horizontalAdvance("Missed Columns"));
    auto* combo = control<QComboBox>(window, "ComboSpace");
    ASSERT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->itemText(0), "25");
    EXPECT_EQ(combo->itemText(7), "150");
    EXPECT_EQ(control<QLabel>(window, "Label2")->buddy(), combo);
    // alignment() also carries the vertical flags; the mask leaves the horizontal part to compare.
    EXPECT_EQ(control<QLabel>(window, "Label2")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(control<QLabel>(window, "LabGdis_0")->font().pointSizeF(), 9.75);
    EXPECT_EQ(control<QPushButton>(window, "CmdAuto")->font().family(), "Liberation Sans");
    EXPECT_TRUE(control<QCheckBox>(window, "Chk10mm_3")->isChecked());
    EXPECT_EQ(window.timer1().interval(), 500);
    for (const char* name : {"ComboSpace", "CmdAuto", "CmdClear", "CmdPrint", "Chk10mm_2"})
        EXPECT_FALSE(control<QWidget>(window, name)->toolTip().isEmpty()) << name;
}

// The premium box takes only what the optimiser takes: a premium from 0 to
// 50 % with at most one decimal place, 5 % at first.
TEST(GroupWindowLayout, ThePremiumBoxTakesOnlyAPremiumFrom0To50WithOneDecimal)
{
    GroupWindow window;
    QDoubleSpinBox* box = window.premiumBox();
    // The start value is checked before the first key, as each case below overwrites it.
    EXPECT_EQ(box->value(), 5.0);
    // A key that would break the range or the number of decimals is refused while typing, and what
    // stands so far is kept: "55" stops at 5 because 55 is over 50, "2.55" stops at 2.5, and
    // "50.5" stops at 50.
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"12.5", 12.5}, {"50", 50}, {"0", 0}, {"55", 5}, {"2.55", 2.5}, {"50.5", 50}};
    for (const auto& c : cases) {
        // Selecting the text makes the first key replace the value of the previous case instead of
        // adding to it.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->value(), c.value) << c.typed;
        // Formats the value with one decimal, as in "12.5", and feeds it to the optimiser's own
        // parser, so the box and the parser cannot come to accept different ranges unnoticed.
        EXPECT_TRUE(parsePremium(QString::number(box->value(), 'f', 1).toStdString())) << c.typed;
    }
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-1"));
    QTest::keyClick(box, Qt::Key_Return);
    // Asks just for the lower bound: whether the digit after the refused minus sign is taken or
    // not, the value must not be negative.
    EXPECT_GE(box->value(), 0);
}

TEST(GroupWindowLayout, TheOptionBandWrapsAndTakesNewControls)
{
    GroupWindow window;
    // Made without a parent. addToOptionBand hands it to the band, as the parent check below
    // confirms, and with that the band deletes it.
    auto* added = new QPushButton(QStringLiteral("Optimise"));
    window.addToOptionBand(added);
    window.resize(2400, 700); // wide enough for the whole band on one line
    window.show();
    // Layouts are applied when events are handled; without this the heights and positions read
    // next would be those from before the resize.
    QApplication::processEvents();
    QWidget* caption = control<QWidget>(window, "Label1");
    QWidget* print = control<QWidget>(window, "CmdPrint");
    const int oneLine = window.optionBand()->height();
    EXPECT_EQ(added->parentWidget(), window.optionBand());
    EXPECT_GT(added->x(), print->x());
    EXPECT_GT(caption->x(), added->x()); // the caption stays last
    // Controls on one line may differ in height, so their centres are compared, with one pixel
    // left for rounding.
    EXPECT_NEAR(added->geometry().center().y(), print->geometry().center().y(), 1);

    // Too narrow for one line: the band wraps, every control stays whole and
    // inside the window, and the row table moves down below it.
    window.resize(700, 700);
    QApplication::processEvents();
    EXPECT_GT(window.optionBand()->height(), oneLine);
    // findChildren goes down to grandchildren, such as the diameter boxes in Frame1. Their
    // geometry is relative to their own parent, so they are passed over, and so are hidden
    // controls, which the layout does not place.
    for (QWidget* widget : window.optionBand()->findChildren<QWidget*>()) {
        if (widget->parentWidget() != window.optionBand() || widget->isHidden())
            continue;
        EXPECT_LE(widget->geometry().right(), window.optionBand()->width())
            << widget->objectName().toStdString();
    }
    // In the wide window the caption stood on the same line as the other controls; a greater y
    // shows that it has moved to a later line.
    EXPECT_GT(caption->y(), print->y());
    EXPECT_GE(window.rowTable()->parentWidget()->mapTo(&window, QPoint(0, 0)).y(),
              window.optionBand()->geometry().bottom());
}

TEST(GroupWindowLayout, RowStripsAreCopiesOfTheirHeadings)
{
    GroupWindow window;
    window.resize(2400, 700); // room for the design's strip places
    // Strips 1 and 15 are added without those between, so a strip's place has to follow from its
    // number and not from how many were added before.
    window.addRowStrip(1, "230 X 450", "7");
    window.addRowStrip(15, "600 X 600", "1");
    // Compared with its heading at 8, 4, 65, 17, the copy keeps y, width and height and moves
    // along x.
    EXPECT_EQ(window.labColSize(1)->geometry(), QRect(166, 4, 65, 17));
    EXPECT_EQ(window.labColSize(1)->text(), "230 X 450");
    EXPECT_EQ(window.labNoc(1)->geometry(), QRect(180, 20, 57, 17));
    EXPECT_EQ(window.labNoc(1)->text(), "7");
    EXPECT_EQ(window.labGdis(1)->geometry(), QRect(190, 44, 40, 21));
    EXPECT_EQ(window.labGdis(1)->font().pointSizeF(), 9.75);
    EXPECT_EQ(window.labMissed(15)->geometry(), QRect(1566, 108, 89, 17));
    EXPECT_EQ(window.cmdSelect(15)->geometry(), QRect(1590, 76, 41, 17));
    EXPECT_EQ(window.cmdSelect(15)->objectName(), "CmdSelect_15");
    // The window was not shown, so isVisible() would be false for both buttons. isHidden() tells
    // whether the widget itself was hidden.
    EXPECT_FALSE(window.cmdSelect(1)->isHidden());
    EXPECT_TRUE(window.cmdSelect(0)->isHidden());
    // The table has to grow to the last strip's right edge, or a scroll area around it could not
    // reach that strip.
    EXPECT_GE(window.rowTable()->width(), window.labMissed(15)->geometry().right());
}

TEST(GroupWindowLayout, CellsFollowTheGridOfTheFullWidthAndClearCellsHidesAll)
{
    GroupWindow window;
    // setUpCells takes the grid from the present size of the picture area, so the window must have
    // its full size, with events handled, before the call.
    window.showMaximized();
    QApplication::processEvents();
    window.setUpCells();
    const int width = window.pictureArea()->width();
    EXPECT_EQ(width, window.width());
    // A cell is 100 pixels wide and the remainder is split between both sides: a width of 1366
    // gives 13 columns and a margin of 33.
    EXPECT_EQ(window.cellGrid().cellCols, width / 100);
    EXPECT_EQ(window.cellGrid().cellMargin, (width % 100) / 2);
    EXPECT_EQ(window.cellGrid().cellRows, window.pictureArea()->height() / 100);
    const int cols = window.cellGrid().cellCols;
    const QWidget* firstOfSecondLine = window.chkSubG(cols + 1);
    // With cols cells to a line, number cols + 1 opens the second line, so its x is counted from
    // the left margin again and its y lies 100 pixels or more down.
    EXPECT_EQ(firstOfSecondLine->pos(), QPoint(window.cellGrid().cellMargin + 35, 136));
    EXPECT_EQ(window.labelCol(cols + 1)->pos(), QPoint(window.cellGrid().cellMargin + 55, 182));
    EXPECT_EQ(window.chkSubG(156)->objectName(), "ChkSubG_156");
    EXPECT_TRUE(window.chkSubG(156)->isChecked());
    EXPECT_EQ(window.chkSubG(156)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(window.labelCol(156)->frameShape(), QFrame::Box);
    // Shows the first, a middle and the last cell by hand, so that the loop after clearCells() has
    // something to find if one of them is left out.
    for (int n : {1, 100, 156}) {
        window.chkSubG(n)->show();
        window.labelCol(n)->show();
    }
    window.clearCells();
    for (int n = 1; n <= 156; ++n) {
        EXPECT_TRUE(window.chkSubG(n)->isHidden()) << n;
        EXPECT_TRUE(window.labelCol(n)->isHidden()) << n;
    }
}

TEST(GroupWindowLayout, CheckBoxReportsTheReleaseAfterTheValueChange)
{
    GroupWindow window;
    window.show();
    std::vector<std::string> events;
    ReleaseCheckBox* box = window.chk10mm(2);
    QObject::connect(box, &QCheckBox::toggled,
                     [&](bool on) { events.push_back(on ? "toggled on" : "toggled off"); });
    // Notes the tick as it is at the moment of the release, which shows whether the new value has
    // already been stored by then.
    box->onReleased = [&] { events.push_back(box->isChecked() ? "released on" : "released off"); };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 6));
    // The box starts ticked. The left click gives "toggled off" and then "released off"; the right
    // click changes no value, so it gives a second "released off" with no toggle before it.
    EXPECT_EQ(events, (std::vector<std::string> {"toggled off", "released off", "released off"}));
}

TEST(ExportTarget, NamesTheWorkbookBesideTheAnlFileWithoutOverwriting)
{
    const fs::path folder = freshTestFolder("export_target");
    const fs::path anl = folder / "office block.anl";
    std::ofstream(anl) << "x";
    // While the plain name is free it is used as it is; the first number given is 2, not 1.
    EXPECT_EQ(exportTarget(anl), folder / "office block.xlsx");
    std::ofstream(folder / "office block.xlsx") << "x";
    EXPECT_EQ(exportTarget(anl), folder / "office block (2).xlsx");
    std::ofstream(folder / "office block (2).xlsx") << "x";
    EXPECT_EQ(exportTarget(anl), folder / "office block (3).xlsx");
    // The drawing beside it must be free too.
    std::ofstream(folder / "office block (3).dxf") << "x";
    // The workbook "(3)" is free here but its drawing is taken, so the whole number is skipped.
    // Otherwise an export would overwrite a drawing it did not make.
    EXPECT_EQ(exportTarget(anl), folder / "office block (4).xlsx");
    EXPECT_EQ(drawingBeside(folder / "office block (4).xlsx"), folder / "office block (4).dxf");
}

TEST(ExportTarget, FallsBackToTheTemporaryFolderWhenTheFolderIsReadOnly)
{
    const fs::path folder = freshTestFolder("export_target_ro");
    const fs::path anl = folder / "tower.ANL";
    std::ofstream(anl) << "x";
    // The answer about the folder is passed in by a function instead of by changing permissions,
    // so the result does not depend on the user who runs the tests.
    const fs::path target = exportTarget(anl, [&](const fs::path& f) { return f != folder; });
    EXPECT_EQ(target.parent_path(), fs::temp_directory_path());
    // Only the first five letters are compared, because the temporary folder may already hold a
    // tower.xlsx, and the target then carries a number.
    EXPECT_EQ(target.filename().string().substr(0, 5), "tower");
    EXPECT_EQ(target.extension(), ".xlsx");
    EXPECT_FALSE(fs::exists(target));
    // The choices file falls back in the same way but keeps a fixed name without a number: it has
    // to be found again on the next opening.
    EXPECT_EQ(choicesTarget(anl, [&](const fs::path& f) { return f != folder; }),
              fs::temp_directory_path() / "tower.colgroup.json");
    EXPECT_EQ(choicesTarget(anl), folder / "tower.colgroup.json");
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(writableFolder(folder / "missing"));
    EXPECT_TRUE(writableFolder(folder));
}

TEST(GroupWindowRun, StartsOnTheExampleWithRowOneSelected)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("office_block.anl \u2014 IS 456 \u2014 colgroup"));
    EXPECT_EQ(w.statusLine()->text(), "Help : Click on the missed Col's / Group no's for Details");
    // The heading is already red after the start, because the example has a row without candidates
    // at this spacing, so that row's columns are missed.
    EXPECT_EQ(w.labMissed(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.comboSpace()->currentIndex(), 1);
    const SizeRows& rows = run.session->rows();
    ASSERT_GE(rows.nRows, 2);
    EXPECT_EQ(rows.curRow, 1);
    for (int r = 1; r <= rows.nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        EXPECT_EQ(w.labColSize(r)->text(), QStringLiteral("%1 X %2").arg(row.sizeB).arg(row.sizeD));
        EXPECT_EQ(w.labNoc(r)->text(), QString::number(row.colCount));
        EXPECT_TRUE(w.cmdSelect(r)->isVisible());
    }
    // Looks for the strip after the last row. findChild is used directly, since control() would
    // report the expected null as a failure.
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("LabGdis_%1").arg(rows.nRows + 1)), nullptr);
    expectShown(run);
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_FALSE(run.session->ended());

    // The candidate cells are drawn: the first sketch's square has a black edge.
    const QImage& image = surfaceImage(*run.session->surface());
    EXPECT_EQ(image.width(), w.pictureArea()->width());
    EXPECT_GE(image.height(), w.picture1()->height());
    const int margin = w.cellGrid().cellMargin;
    EXPECT_EQ(image.pixelColor(margin + GroupWindow::spacingGutter + 79 - 75, 5 + 30),
              QColor(0, 0, 0));
}

TEST(GroupWindowRun, TheTitleNamesTheFilesDesignCode)
{
    const std::string ductile = (testDataFolder() / "ductile_frame.anl").string();
    WindowRun run;
    ASSERT_TRUE(run.session->start(ductile));
    EXPECT_EQ(run.w().windowTitle(),
              QStringLiteral("ductile_frame.anl \u2014 IS 13920 \u2014 colgroup"));
    // Calls the title function directly for a case with two codes. The folder "/m/" is dropped and
    // just the file name remains.
    EXPECT_EQ(windowTitleFor("/m/a.anl", "IS 456 and IS 13920"),
              QStringLiteral("a.anl \u2014 IS 456 and IS 13920 \u2014 colgroup"));
}

TEST(GroupWindowRun, SelectMovesTheFrameAndShowsTheRow)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // Goes to row 2 and back to 1, so the cells are rebuilt from another row's candidates both
    // times, and expectShown can find a frame or a cell left from the row before.
    click(run.w().cmdSelect(2));
    EXPECT_EQ(run.session->rows().curRow, 2);
    expectShown(run);
    click(run.w().cmdSelect(1));
    EXPECT_EQ(run.session->rows().curRow, 1);
    expectShown(run);
}

TEST(GroupWindowRun, UntickingAGroupMovesItsColumnsOn)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // Row 1 is the current row after the start, so its first group is a cell on the screen that
    // can be clicked.
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    const int16_t carried = run.current().candCount[k];
    // The columns taken before the click, all at k or later, since k is the first candidate that
    // carries one. For counts 0, 3 and 4 with k 2 this is 7.
    int before = 0;
    for (int j = 1; j <= run.current().nCand; ++j)
        before += run.current().candCount[j];
    click(run.w().chkSubG(k));
    EXPECT_EQ(run.current().candOn[k], 0);
    EXPECT_EQ(run.current().candCount[k], 0);
    int after = 0;
    for (int j = k + 1; j <= run.current().nCand; ++j)
        after += run.current().candCount[j];
    const std::string& missed = run.current().missedCols;
    // Each missed column is listed as a number with its steel in brackets, so the opening brackets
    // give the count without parsing the list.
    const auto missedCount = std::count(missed.begin(), missed.end(), '(');
    // No column may be lost or counted twice: with 7 before, the candidates after k and the missed
    // list must add up to 7 again. The former count of k is printed on a failure.
    EXPECT_EQ(after + missedCount, before) << carried;
    expectShown(run);

    // A release of the right button stores the (unchanged) tick as well.
    click(run.w().chkSubG(k), Qt::RightButton);
    EXPECT_EQ(run.current().candOn[k], 0);
}

TEST(GroupWindowRun, ClearThenAutoSelectRestoresTheRow)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // A copy, as the live counts go to zero with the next click.
    const auto startCounts = run.counts(1);
    click(run.w().cmdClear());
    for (int k = 1; k <= run.current().nCand; ++k)
        EXPECT_FALSE(run.w().chkSubG(k)->isChecked()) << k;
    // With no candidate ticked nothing can take a column, so the missed figure equals the row's
    // number of columns and the number of groups is 0.
    EXPECT_EQ(run.w().labMissed(1)->text(), QString::number(run.current().colCount));
    EXPECT_EQ(run.w().labGdis(1)->text(), "0");
    // Missed columns in the row set the blinking going; the timer stands for it here, without
    // waiting for a tick.
    EXPECT_TRUE(run.w().timer1().isActive());
    expectShown(run);
    // Every column missed: the row provides nothing and has no premium.
    EXPECT_EQ(run.w().labSteel(1)->text().toStdString(), kgText(0));
    EXPECT_EQ(run.w().labPremium(1)->text().toStdString(), "\u2013");
    expectSteelShown(run);
    click(run.w().cmdAuto());
    // Auto Select works from the row's options and not from the ticks, so after a full clear it
    // arrives at the counts of the start again.
    EXPECT_EQ(run.counts(1), startCounts);
    expectShown(run);
    expectSteelShown(run);
}

TEST(GroupWindowRun, DiameterAndSpacingRecomputeTheCurrentRowOnly)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // The row with the most candidates; row 1 stays as it was.
    int r = 2;
    // Row 1 is left out of the search, as it serves below as the row that must not change. The
    // strict comparison keeps the first of several rows with equally many candidates.
    for (int i = 2; i <= run.session->rows().nRows; ++i)
        if (run.row(i).nCand > run.row(r).nCand)
            r = i;
    // Full copies of both rows are kept from here on; references would change along with the
    // tables and compare equal to themselves.
    const SizeRow rowOne = run.row(1);
    click(run.w().cmdSelect(r));
    const SizeRow before = run.row(r);
    // The lookup that follows reads index 1 of a vector counted from 0, which is candArr[2], so
    // the row needs at least two candidates.
    ASSERT_GT(before.nCand, 1);
    // The corner bars of the first candidate: switching them off takes it away.
    const int d = run.session->catalogue().barCatalogue[candidates(before)[1]].faceIdx[1];
    // d is used both as the index into allowDia and as the number of a diameter box, and both run
    // from 1 to 5.
    ASSERT_TRUE(d >= 1 && d <= 5);

    click(run.w().chk10mm(d));
    EXPECT_EQ(run.row(r).allowDia[d], 0);
    EXPECT_EQ(run.row(1).allowDia[d], 1);
    EXPECT_NE(candidates(run.row(r)), candidates(before));
    // A recomputed row is grouped afresh: the ticks are on exactly those candidates that carry
    // columns.
    for (int k = 1; k <= run.row(r).nCand; ++k)
        EXPECT_EQ(run.row(r).candOn[k] == 1, run.row(r).candCount[k] > 0) << k;
    expectShown(run);
    expectSteelShown(run);

    // Selecting row 1 ticks the box again by code: the change handler runs
    // under the selection's guard and recomputes nothing.
    click(run.w().cmdSelect(1));
    EXPECT_TRUE(run.w().chk10mm(d)->isChecked());
    EXPECT_EQ(candidates(run.row(1)), candidates(rowOne));
    EXPECT_EQ(run.row(1).candCount, rowOne.candCount);
    EXPECT_EQ(run.row(r).allowDia[d], 0);
    const SizeRow afterOff = run.row(r);
    click(run.w().cmdSelect(r));
    EXPECT_FALSE(run.w().chk10mm(d)->isChecked());
    // Going back to the row shows its stored options without working out the candidates anew, so
    // the list must be the one left behind, box still off.
    EXPECT_EQ(candidates(run.row(r)), candidates(afterOff));
    expectShown(run);
    expectSteelShown(run);

    // A change of the list by code raises the same handling as the user's.
    click(run.w().chk10mm(d)); // allowed again
    // Allowing the diameter again brings back the very same list, so the candidates follow from
    // the options alone and not from the order of the changes.
    EXPECT_EQ(candidates(run.row(r)), candidates(before));
    // Looks for the smallest clear value among the row's spacings. A minimum above it must drop at
    // least that candidate, so the list is sure to change.
    int tightest = 1000;
    for (int k = 1; k <= before.nCand; ++k)
        tightest = std::min<int>(tightest, before.candSpacing[k]);
    // Starts at 2, since index 1 is the choice in force, and stops at 7, the last of the eight
    // entries. The ASSERT below ends the test if even that one does not exceed the tightest
    // spacing.
    int index = 2;
    while (index < 7 && std::stoi(spacingChoices[index]) <= tightest)
        ++index;
    ASSERT_GT(std::stoi(spacingChoices[index]), tightest);
    const SizeRow spacing50 = run.row(r);
    run.w().comboSpace()->setCurrentIndex(index);
    EXPECT_EQ(run.row(r).spacingIdx, index);
    EXPECT_EQ(run.row(1).spacingIdx, 1);
    EXPECT_NE(candidates(run.row(r)), candidates(spacing50));
    expectShown(run);
    expectSteelShown(run);
    click(run.w().cmdSelect(1));
    EXPECT_EQ(run.w().comboSpace()->currentIndex(), 1);
    EXPECT_EQ(candidates(run.row(1)), candidates(rowOne));
}

TEST(GroupWindowRun, ClickedFiguresShowTheirColumns)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    // Copied before the clicks, because Clear further down takes the columns away from the
    // candidate.
    const QString carried = QString::fromStdString(run.current().candCols[k]);
    // Six clicks, three messages: the count under a candidate, the row's number of columns and,
    // after Clear, its missed figure each show a list, while the two headings with index 0 and the
    // Clear button show nothing.
    click(run.w().labelCol(k));
    click(run.w().labNoc(1));
    click(run.w().labNoc(0));
    click(run.w().labMissed(0));
    click(run.w().cmdClear());
    click(run.w().labMissed(1));
    ASSERT_EQ(run.messages.shown.size(), 3u);
    EXPECT_EQ(run.messages.shown[0].title, "colgroup");
    EXPECT_EQ(run.messages.shown[0].caption, "Columns (joint, required steel mm\u00b2)");
    EXPECT_EQ(run.messages.shown[0].text, carried);
    // One entry looks like "  12 ( 804 )": two blanks, the joint, then the steel in brackets. The
    // missed list checked below has three blanks before each entry.
    EXPECT_TRUE(std::regex_match(run.messages.shown[0].text.toStdString(),
                                 std::regex("(  [0-9]+ \\( [0-9]+ \\))+")));
    EXPECT_EQ(run.messages.shown[1].title, QStringLiteral("colgroup"));
    EXPECT_EQ(run.messages.shown[1].text,
              QString::fromStdString(columnListText(run.session->project(), run.current())));
    EXPECT_EQ(run.messages.shown[2].title, "colgroup");
    EXPECT_EQ(run.messages.shown[2].caption, "Missed members (member, required steel mm\u00b2)");
    EXPECT_EQ(run.messages.shown[2].icon, WindowMessage::Icon::warning);
    EXPECT_EQ(run.messages.shown[2].text, QString::fromStdString(run.current().missedCols));
    EXPECT_TRUE(std::regex_match(run.messages.shown[2].text.toStdString(),
                                 std::regex("(   [0-9]+ \\( [0-9]+ \\))+")));
}

TEST(GroupWindowRun, ArrowKeysRedrawTheCellsAndKeepTheCountLabels)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    PictureBox* picture = run.w().picture1();
    picture->setFocus();
    // Down and Up stay within the row and redraw its cells; the count labels are widgets laid over
    // the drawing and have to be right after each redraw.
    QTest::keyClick(picture, Qt::Key_Down);
    expectShown(run);
    QTest::keyClick(picture, Qt::Key_Up);
    expectShown(run);
    QTest::keyClick(picture, Qt::Key_Right);
    EXPECT_EQ(run.session->rows().curRow, 2);
    expectShown(run);
    // The first Left returns from row 2 to row 1; the second finds no row before it and must leave
    // curRow at 1 instead of going to the heading's 0.
    QTest::keyClick(picture, Qt::Key_Left);
    QTest::keyClick(picture, Qt::Key_Left);
    EXPECT_EQ(run.session->rows().curRow, 1);
    expectShown(run);
}

namespace {

// The benchmark's large model without its padding (a few MB), made once.
fs::path largeModel()
{
    // The tool runs on the first call, when the static is initialised; later calls return the same
    // path. Inside it stands EXPECT and not ASSERT, because ASSERT needs a function that returns
    // void.
    static const fs::path anl = [] {
        const fs::path tool = testPlace("COLGROUP_MAKE_LARGE", "build/bench/make_large_anl");
        const fs::path path = freshTestFolder("large_model") / "large.anl";
        // The quotes keep a path with blanks together as one argument for the shell that
        // std::system starts.
        const std::string command =
            "'" + tool.string() + "' '" + path.string() + "' 0 2 >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }();
    return anl;
}

} // namespace

TEST(GroupWindowRun, EveryCandidateOfALongRowCanBeSeenAndTicked)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(largeModel().string()));
    GroupWindow& w = run.w();
    int r = 1;
    // If no row has 151 candidates, r ends one past the last row. The ASSERT after the loop stops
    // the test there, before the row is selected.
    while (r <= run.session->rows().nRows && run.row(r).nCand != 151)
        ++r;
    ASSERT_LE(r, run.session->rows().nRows) << "no row of 151 candidates";
    click(w.cmdSelect(r));
    const SizeRow& row = run.current();
    ReleaseCheckBox* last = w.chkSubG(row.nCand);
    ASSERT_TRUE(last->isVisible());
    EXPECT_TRUE(w.picture1()->rect().contains(last->geometry()));
    EXPECT_TRUE(w.picture1()->rect().contains(w.labelCol(row.nCand)->geometry()));
    // The picture has to be tall enough for the cells of all 151 candidates; what does not fit the
    // screen is reached by scrolling.
    EXPECT_GE(w.picture1()->height(), GroupWindow::rowDetailHeight(151));
    // The painted image stays limited in height, although the picture it belongs to can be longer.
    EXPECT_LE(surfaceImage(*run.session->surface()).height(), 2000);
    // Alone, the last (largest) candidate takes every column.
    click(w.cmdClear());
    // The cell may lie below the visible part of the area, so it is scrolled into view before the
    // click.
    w.pictureArea()->ensureWidgetVisible(last);
    click(last);
    EXPECT_EQ(run.current().candOn[row.nCand], 1);
    EXPECT_GT(run.current().candCount[row.nCand], row.colCount / 2);
    expectShown(run);

    // The wheel over the drawing area scrolls it alone: the option band and
    // the row table stay where they are.
    w.pictureArea()->verticalScrollBar()->setValue(0);
    const QPoint band = w.optionBand()->mapTo(&w, QPoint(0, 0));
    const QPoint table = w.rowTable()->mapTo(&w, QPoint(0, 0));
    const QPoint at = w.picture1()->rect().center();
    // An angle of -120 is one notch of a common wheel, turned to scroll down.
    QWheelEvent wheel(at, w.picture1()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system (sendEvent would make it non-spontaneous,
    // which does not propagate to the parents).
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(w.picture1(), &wheel);
    // Without a range to scroll, the value would stay 0 however well the event was handled, so
    // this is made sure of first.
    ASSERT_GT(w.pictureArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(w.pictureArea()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w.optionBand()->mapTo(&w, QPoint(0, 0)), band);
    EXPECT_EQ(w.rowTable()->mapTo(&w, QPoint(0, 0)), table);
}

TEST(GroupWindowRun, SpaceTicksTheFocusedCandidate)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    ReleaseCheckBox* box = run.w().chkSubG(k);
    box->setFocus(Qt::TabFocusReason);
    // Key handling through focus needs the box to have it; the test stops here if the window did
    // not become active.
    ASSERT_TRUE(box->hasFocus());
    // Space toggles the box and releases it as the mouse does, so the same handling stores the
    // tick and regroups the row.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(run.current().candOn[k], 0);
    EXPECT_EQ(run.current().candCount[k], 0);
    expectShown(run);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(run.current().candOn[k], 1);
    expectShown(run);

    // The tab order runs from the option band through the row table to the
    // drawing area and its candidates.
    GroupWindow& w = run.w();
    // Follows Qt's focus chain and passes over widgets that the Tab key skips or that are hidden.
    // The chain is a ring, so the walk ends at from when nothing else qualifies.
    const auto nextTab = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !((next->focusPolicy() & Qt::TabFocus) && next->isVisible()))
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTab(w.chk10mm(1)), w.chk10mm(2));
    EXPECT_EQ(nextTab(w.chk10mm(5)), w.comboSpace());
    EXPECT_EQ(nextTab(w.comboSpace()), w.cmdAuto());
    // The zone options, then the premium and "Optimise" close the band; the
    // zone selector shows only with zones.
    EXPECT_EQ(nextTab(w.cmdAbout()), w.txtZones());
    EXPECT_EQ(nextTab(w.txtZones()), w.cmdZones());
    EXPECT_EQ(nextTab(w.comboEvery()), w.premiumBox());
    EXPECT_EQ(nextTab(w.cmdOptimise()), w.cmdSelect(1));
    // The last strip is meant: the buttons of the rows follow one another, and only then comes the
    // drawing.
    EXPECT_EQ(nextTab(w.cmdSelect(run.session->rows().nRows)), w.picture1());
    EXPECT_EQ(nextTab(w.picture1()), w.chkSubG(1));
}

TEST(GroupWindowRun, TheMissedHeadingBlinksThenStaysTruthfully)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    // The example has a row that always misses (no candidate at 50 mm) and
    // rows that miss nothing once every candidate is ticked.
    int blank = 0;
    int whole = 0;
    // Keeps the last row without candidates and the first row that has candidates and misses
    // nothing. Both are looked up, so the test does not rely on their numbers in the example.
    for (int r = 1; r <= rows.nRows; ++r) {
        if (run.row(r).nCand == 0)
            blank = r;
        else if (run.row(r).missedCols.empty() && whole == 0)
            whole = r;
    }
    ASSERT_GT(blank, 0);
    ASSERT_GT(whole, 0);
    click(w.cmdSelect(whole));
    click(w.cmdClear());
    ASSERT_TRUE(w.timer1().isActive());
    QLabel* heading = w.labMissed(0);
    const auto red = [heading] {
        return heading->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    };
    // Blinking may be in either phase at this point, so the wait is for a change from the phase
    // found. 1500 ms is three intervals of the 500 ms timer.
    const bool shown = heading->isVisible();
    EXPECT_TRUE(QTest::qWaitFor([&] { return heading->isVisible() != shown; }, 1500));
    // Stopped in either phase, the heading shows steadily, red while a row misses.
    EXPECT_TRUE(QTest::qWaitFor([&] { return heading->isHidden(); }, 1500));
    // Pressed right after the heading went hidden, the harder case: stopping the timer alone would
    // leave it hidden for good.
    click(w.cmdAuto());
    EXPECT_FALSE(w.timer1().isActive());
    EXPECT_TRUE(heading->isVisible());
    // Auto Select has cured the row on the screen, but the row without candidates still misses its
    // columns, so the heading stays red.
    EXPECT_TRUE(red());
    // Longer than one interval of 500 ms: a timer still running would have hidden the heading by
    // now.
    QTest::qWait(600);
    EXPECT_TRUE(heading->isVisible());

    // The blank row says why it has no candidates and what to try.
    click(w.cmdSelect(blank));
    QLabel* hint = w.noCandidateHint();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text().toStdString(), noCandidateHint(run.row(blank)));
    EXPECT_TRUE(hint->text().contains("choose a smaller minimum spacing"));
    EXPECT_TRUE(w.picture1()->rect().contains(hint->geometry()));
    click(w.cmdSelect(whole));
    EXPECT_TRUE(hint->isHidden());
}

TEST(GroupWindowRun, WithoutMissedColumnsTheHeadingIsNotRed)
{
    // A spacing of 25 mm gives every row of the example candidates.
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    // Each row has its own spacing, so each one must be selected before the list is changed to
    // index 0.
    for (int r = 1; r <= run.session->rows().nRows; ++r) {
        click(w.cmdSelect(r));
        w.comboSpace()->setCurrentIndex(0);
    }
    // Checks that the example really has no missed column left at this spacing; otherwise the
    // colour checked below would prove nothing.
    bool missing = false;
    for (int r = 1; r <= run.session->rows().nRows; ++r)
        missing = missing || !run.row(r).missedCols.empty();
    ASSERT_FALSE(missing);
    EXPECT_FALSE(w.timer1().isActive());
    EXPECT_TRUE(w.labMissed(0)->isVisible());
    EXPECT_NE(w.labMissed(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(GroupWindowRun, ARefusedFileEndsBeforeTheWindowShows)
{
    const fs::path folder = freshTestFolder("refused_unit");
    const fs::path anl = folder / "feet.anl";
    // The unit is in the second command, so the refusal needs no more of a model than these two
    // lines.
    std::ofstream(anl) << "   1. STAAD SPACE\n   2. UNIT FEET KIP\n";
    WindowRun run;
    EXPECT_FALSE(run.session->start(anl.string()));
    EXPECT_FALSE(run.w().isVisible());
    // A refused file ends with 2; ending without a file chosen gives 0.
    EXPECT_EQ(run.endCode, 2);
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(run.messages.shown[0].title, QStringLiteral("colgroup"));
    EXPECT_TRUE(
        run.messages.shown[0].text.contains("the length unit is FEET; use METER, CM or MMS"))
        << run.messages.shown[0].text.toStdString();
    EXPECT_FALSE(run.messages.shown[0].overWindow);
}

TEST(GroupWindowRun, AFileWithoutColumnDesignIsSaidBeforeTheWindowShows)
{
    REQUIRE_TEST_RESOURCE(haveRealModels(), realModelsName());
    const std::string anl = (realModelsFolder() / "Tutorial2_RC_Frame.ANL").string();
    WindowRun run;
    EXPECT_FALSE(run.session->start(anl));
    EXPECT_FALSE(run.w().isVisible());
    EXPECT_EQ(run.endCode, 2);
    ASSERT_EQ(run.messages.shown.size(), 1u);
    // The whole sentence is compared, path included, because it has to tell the user which code
    // the file was designed to and what to do about it.
    EXPECT_EQ(run.messages.shown[0].text.toStdString(),
              anl
                  + ": the file holds no column design to IS 456 (its design is to ACI-318-14); "
                    "run the concrete column design to IS 456 in STAAD and open the ANL file it "
                    "writes.");
    EXPECT_EQ(run.messages.shown[0].icon, WindowMessage::Icon::warning);
    EXPECT_FALSE(run.messages.shown[0].overWindow);
}

TEST(GroupWindowRun, AFileThatLooksCutIsSaidInTheStatusLine)
{
    const fs::path folder = freshTestFolder("cut_file");
    const fs::path anl = folder / "cut.anl";
    const std::string text = readWholeFile(examplePath());
    // "ties @ 25" has 9 characters, so the text is kept up to and including its last occurrence.
    // The file then breaks off inside the last design block that has it.
    std::ofstream(anl, std::ios::binary) << text.substr(0, text.rfind("ties @ 25") + 9);
    WindowRun run;
    // The file is still opened: what could be read is shown, and the doubt about the rest goes to
    // the status line instead of a message box.
    ASSERT_TRUE(run.session->start(anl.string()));
    const QString status = run.w().statusLine()->text();
    EXPECT_TRUE(status.startsWith(QString::fromStdString(anl.string() + ":")));
    EXPECT_TRUE(status.contains(": the file ends inside the design block of member "))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(", so it looks cut"));
}

TEST(GroupWindowRun, NoFileChosenEndsWithoutAMessage)
{
    WindowRun run;
    EXPECT_FALSE(run.session->start(""));
    EXPECT_EQ(run.endCode, 0);
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_FALSE(run.w().isVisible());
}

TEST(GroupWindowRun, MoreThanFifteenSizesAreRefusedOverTheWindow)
{
    // A thousand sizes are more than the example has blocks, so each rectangular block becomes a
    // size of its own.
    const fs::path anl = exampleWithDepths("many_sizes", 1000);

    WindowRun run;
    EXPECT_FALSE(run.session->start(anl.string()));
    EXPECT_EQ(run.endCode, 2);
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_TRUE(run.messages.shown[0].text.contains("15"))
        << run.messages.shown[0].text.toStdString();
    EXPECT_TRUE(run.messages.shown[0].overWindow);
    EXPECT_FALSE(run.w().isVisible()); // shown, then closed by the end of the run
}

TEST(GroupWindowRun, WindowPicture)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    QApplication::processEvents();
    const fs::path png = freshTestFolder("window_picture") / "group_window.png";
    // Grabs the window as drawn. The size is checked just to rule out an empty picture; the
    // contents are not compared with anything.
    ASSERT_TRUE(run.w().grab().save(QString::fromStdString(png.string())));
    EXPECT_GT(fs::file_size(png), 1000u);
}

namespace {

// Notes the caption of a label each time it is painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QLabel* label)
        : m_label(label)
    {
        // The filter sees the label's events before the label does. Qt removes it when this object
        // is destroyed, so the label may live longer than the log.
        label->installEventFilter(this);
    }
    std::vector<QString> captions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A repaint with an unchanged caption is not noted again: paints showing 3, 3, 2 leave "3"
        // and "2".
        if (watched == m_label && event->type() == QEvent::Paint
            && (captions.empty() || captions.back() != m_label->text()))
            captions.push_back(m_label->text());
        // False passes the event on, so the label is still painted.
        return false;
    }

private:
    QLabel* m_label;
};

// A file layer whose files fail to be created once it has made filesMade.
class FullDisk : public PosixFileLayer {
public:
    explicit FullDisk(int filesMade = 0)
        : m_left(filesMade)
    {
    }
    std::string createTemp(const std::string& folder, const std::string& stem) override
    {
        // The count is compared before it is lowered. With 0 the first call throws; with 1 the
        // first call succeeds and leaves 0, and the second throws. Later calls go on failing, as
        // the count just falls further. 28 is the system's number for a full disk on Linux.
        if (m_left-- <= 0)
            throw FileError(28, "No space left on device");
        return PosixFileLayer::createTemp(folder, stem);
    }

private:
    int m_left;
};

fs::path exampleCopy(const std::string& name)
{
    // Exports and choices are written beside the ANL file, so a test that writes works on a copy
    // in its own folder and can count or name the files there.
    const fs::path anl = freshTestFolder(name) / "office_block.anl";
    fs::copy_file(examplePath(), anl);
    return anl;
}

} // namespace

TEST(GroupWindowExport, SendToExcelSavesBesideTheFileAndTheWindowStaysForTheNextExport)
{
    const fs::path anl = exampleCopy("send_to_excel");
    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    // Attached after the start, so the log holds captions painted during the export and none from
    // the opening.
    PaintLog status(run.w().labStatus());
    // Takes the plain name, so the export has to choose "(2)" for both files; the contents are
    // compared later to show that the old workbook was left alone.
    std::ofstream(anl.parent_path() / "office_block.xlsx") << "an earlier export";
    const size_t before = run.messages.shown.size();
    // Copies of the tables and the joint coordinates, because the export draws its pictures and
    // the plan from them and must not leave a change behind.
    const SizeRows rowsBefore = run.session->rows();
    const auto jointsBefore = run.session->project().jointCoord;
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    const QImage pictureBefore = run.w().picture1()->grab().toImage();
    click(run.w().cmdPrint());

    const fs::path target = anl.parent_path() / "office_block (2).xlsx";
    const fs::path drawing = anl.parent_path() / "office_block (2).dxf";
    ASSERT_EQ(run.opened, std::vector<std::string> {target.string()});
    EXPECT_GT(fs::file_size(target), 1000u);
    // Searching backwards from position 0 tests whether the file begins with this text. Group 999
    // is a comment in the DXF format.
    EXPECT_EQ(readWholeFile(drawing).rfind("999\ndxflib", 0), 0u);
    EXPECT_EQ(readWholeFile(anl.parent_path() / "office_block.xlsx"), "an earlier export");
    // The countdown must really be painted step by step while the export is running, not just set
    // as text and overwritten.
    EXPECT_EQ(status.captions, (std::vector<QString> {"3", "2", "1", "0"}));
    // The Groups and Layout pictures are in the workbook.
    const std::string workbook = readWholeFile(target);
    // An xlsx file is a zip archive, which stores the names of its members uncompressed, so they
    // can be found in the raw bytes.
    EXPECT_NE(workbook.find("xl/media/image1.png"), std::string::npos);
    EXPECT_NE(workbook.find("xl/media/image2.png"), std::string::npos);
    ASSERT_GT(run.messages.shown.size(), before);
    EXPECT_TRUE(run.messages.shown[before].text.startsWith("Missed Columns "));
    for (const auto& shown : run.messages.shown)
        EXPECT_EQ(shown.title, "colgroup");

    // The window is still there as it was, and says where the workbook went.
    EXPECT_FALSE(run.endCode.has_value());
    EXPECT_TRUE(run.w().isVisible());
    EXPECT_FALSE(run.w().cmdPrint()->isHidden());
    EXPECT_TRUE(run.w().labKorvest()->isHidden());
    EXPECT_EQ(run.w().statusLine()->text(),
              QStringLiteral("Workbook saved as %1 and drawing as %2; opened in the desktop's "
                             "spreadsheet application.")
                  .arg(QString::fromStdString(target.string()),
                       QString::fromStdString(drawing.string())));
    EXPECT_EQ(run.session->rows().sizeRow[1].candCount, rowsBefore.sizeRow[1].candCount);
    EXPECT_EQ(run.session->project().jointCoord, jointsBefore); // the plan shifts a copy
    expectShown(run);
    // The export draws on the same surface, so the row's picture has to be restored; the two grabs
    // are compared pixel by pixel.
    EXPECT_TRUE(run.w().picture1()->grab().toImage() == pictureBefore); // the row drawn again

    // A change and a second export: the next free name, the same pictures'
    // place, and the change in the workbook.
    click(run.w().chkSubG(k));
    click(run.w().cmdPrint());
    const fs::path second = anl.parent_path() / "office_block (3).xlsx";
    ASSERT_EQ(run.opened.size(), 2u);
    EXPECT_EQ(run.opened[1], second.string());
    EXPECT_TRUE(fs::exists(second));
    EXPECT_TRUE(fs::exists(drawingBeside(second)));
    EXPECT_TRUE(run.w().statusLine()->text().contains(QString::fromStdString(second.string())));
    expectShown(run);
}

TEST(GroupWindowExport, AWorkbookNoApplicationOpensKeepsItsPathInView)
{
    const fs::path anl = exampleCopy("send_unopened");
    WindowRun run;
    // The opener still notes the path but reports failure, as when no application is set up for
    // workbooks.
    run.openerWorks = false;
    ASSERT_TRUE(run.session->start(anl.string()));
    const size_t before = run.messages.shown.size();
    click(run.w().cmdPrint());
    EXPECT_FALSE(run.endCode.has_value());
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(run.w().statusLine()->text(),
              QStringLiteral("Workbook saved as %1 and drawing as %2; no application opened it: "
                             "open it from its folder.")
                  .arg(QString::fromStdString(target.string()),
                       QString::fromStdString(drawingBeside(target).string())));
    // The status line turns to a darker red than the missed heading's 255, 0, 0, so that the path
    // is noticed without a message box.
    EXPECT_EQ(run.w().statusLine()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // Only the export's own missed messages: the path stays in the status line.
    for (size_t i = before; i < run.messages.shown.size(); ++i)
        EXPECT_TRUE(run.messages.shown[i].text.startsWith("Missed ")) << i;
}

TEST(GroupWindowExport, AFailedExportShowsItsErrorAndLeavesNoFile)
{
    const fs::path anl = exampleCopy("send_failed");
    WindowRun run;
    // Each call makes a new layer that fails at the first file. It is set before the export, which
    // asks for its layer when it needs one.
    run.files = [] { return std::make_unique<FullDisk>(); };
    ASSERT_TRUE(run.session->start(anl.string()));
    click(run.w().cmdPrint());
    EXPECT_FALSE(run.endCode.has_value());
    EXPECT_TRUE(run.opened.empty());
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().text, "Error 28 (system): No space left on device");
    EXPECT_EQ(run.w().statusLine()->text(),
              "The workbook was not written: Error 28 (system): No space left on device");
    EXPECT_FALSE(run.w().cmdPrint()->isHidden());
    // One entry in the folder is the ANL copy itself: neither a workbook nor a temporary file may
    // stay behind. The run keeps no choices file, so none adds to the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(anl.parent_path()), fs::directory_iterator()),
              1);
    expectShown(run);
}

TEST(GroupWindowExport, ADrawingThatFailsAfterItsWorkbookIsSaid)
{
    const fs::path anl = exampleCopy("send_drawing_failed");
    WindowRun run;
    // One file is allowed: the workbook gets it and the drawing fails. This works because both are
    // made through the same layer, whose count runs on from the first to the second.
    run.files = [] { return std::make_unique<FullDisk>(1); };
    ASSERT_TRUE(run.session->start(anl.string()));
    click(run.w().cmdPrint());
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    // The workbook is complete on its own, so it is opened even though its drawing is lacking.
    EXPECT_EQ(run.opened, std::vector<std::string> {target.string()});
    EXPECT_FALSE(fs::exists(drawingBeside(target)));
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().text,
              "The drawing was not written: Error 28 (system): No space left on device");
    EXPECT_EQ(run.w().statusLine()->text(),
              QStringLiteral("Workbook saved as %1; the drawing was not written; opened in the "
                             "desktop's spreadsheet application.")
                  .arg(QString::fromStdString(target.string())));
    EXPECT_EQ(run.w().statusLine()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

TEST(GroupWindowRun, WithoutRectangularColumnsTheOptionsChangeNothing)
{
    // Every rectangular section of the example turned circular.
    const std::string text =
        std::regex_replace(readWholeFile(examplePath()),
                           std::regex("CROSS SECTION:  [0-9]{3}\\.0 mm X  [0-9]{3}\\.0 mm"),
                           "CROSS SECTION:  500.0 mm dia.");
    const fs::path anl = freshTestFolder("all_circular") / "all_circular.anl";
    std::ofstream(anl, std::ios::binary) << text;

    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    // With no rectangular section left there are no size rows, yet the file is accepted and the
    // window opens.
    ASSERT_EQ(run.session->rows().nRows, 0);
    GroupWindow& w = run.w();
    const ViewState view = run.session->view();
    // Tries each command, option, key and heading in turn. curRow is 0 here, so a handler that
    // goes ahead regardless would write to strip 0, which holds the headings.
    click(w.cmdAuto());
    click(w.cmdClear());
    click(w.chk10mm(2));
    w.comboSpace()->setCurrentIndex(5);
    QTest::keyClick(w.picture1(), Qt::Key_Down);
    click(w.labMissed(0));
    click(w.labNoc(0));
    EXPECT_EQ(run.session->rows().curRow, 0);
    EXPECT_EQ(run.session->view().cell, view.cell);
    // The heading texts show whether a handler took row 0 for a real row and put figures over
    // them.
    EXPECT_EQ(w.labGdis(0)->text(), "No of Groups");
    EXPECT_EQ(w.labGdis(0)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(w.labMissed(0)->text(), "Missed Columns");
    EXPECT_EQ(w.labNoc(0)->text(), "No. of Col");
    EXPECT_FALSE(w.timer1().isActive());
    for (int k = 1; k <= 156; ++k)
        EXPECT_TRUE(w.chkSubG(k)->isHidden()) << k;
    EXPECT_TRUE(run.messages.shown.empty());

    click(w.cmdPrint());
    EXPECT_FALSE(run.endCode.has_value());
    // The export still writes its workbook when there is no row to list.
    EXPECT_TRUE(fs::exists(anl.parent_path() / "all_circular.xlsx"));
}

TEST(ColgroupCommand, WithoutADisplayExportsTheFileAndSaysWhere)
{
    const fs::path anl = exampleCopy("no_display");
    // Takes the display variables out of the child's environment, and also QT_QPA_PLATFORM, which
    // could otherwise choose a platform that needs no display.
    const ProgramRun run = runCaught("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                         + shellQuote(colgroupBinary()) + " " + shellQuote(anl),
                                     anl.parent_path());
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    const fs::path drawing = anl.parent_path() / "office_block.dxf";
    EXPECT_TRUE(fs::exists(target));
    EXPECT_TRUE(fs::exists(drawing));
    // Standard output holds just the result with both paths, so a script can use it; the remark
    // about the display goes to the error stream.
    EXPECT_EQ(run.out,
              "colgroup: workbook written to " + target.string() + " and drawing to "
                  + drawing.string() + "\n");
    EXPECT_NE(run.err.find("no display"), std::string::npos);
}

namespace {

// The choices the window's rows hold: per row its options, ticks and counts.
struct RowState {
    std::array<int16_t, 6> allowDia;
    int16_t spacingIdx;
    std::array<int16_t, 157> candOn;
    std::array<int16_t, 157> candCount;
    // Compares the arrays in full, unused places included, so two states are equal only if the
    // options, ticks and counts agree everywhere.
    bool operator==(const RowState&) const = default;
};

std::vector<RowState> rowStates(const WindowRun& run)
{
    // The list counts from 0 while rows count from 1: states[0] is row 1.
    std::vector<RowState> states;
    for (int r = 1; r <= run.session->rows().nRows; ++r) {
        const SizeRow& row = run.row(r);
        states.push_back({row.allowDia, row.spacingIdx, row.candOn, row.candCount});
    }
    return states;
}

} // namespace

TEST(GroupWindowChoices, AChangedGroupingIsSavedAndRestoredOnTheNextOpening)
{
    const fs::path anl = exampleCopy("choices");
    const std::string choices = (anl.parent_path() / "office_block.colgroup.json").string();
    std::vector<RowState> changed;
    {
        WindowRun run(choices);
        ASSERT_TRUE(run.session->start(anl.string()));
        EXPECT_TRUE(run.messages.asked.empty()); // nothing saved yet
        EXPECT_FALSE(fs::exists(choices));
        const int k = firstGroup(run.current());
        click(run.w().chkSubG(k));
        EXPECT_FALSE(fs::exists(choices)); // written after the handler, not inside it
        click(run.w().cmdSelect(2));
        run.w().comboSpace()->setCurrentIndex(0);
        // Lets the saving that the clicks have put off take place, so the file can be looked for.
        QApplication::processEvents();
        ASSERT_TRUE(fs::exists(choices));
        changed = rowStates(run);
        const ChoicesFile saved = readChoicesFile(choices);
        // A SHA-256 sum of 256 bits is written as 64 hexadecimal digits, four bits each. It ties
        // the choices to the contents of the ANL file.
        EXPECT_EQ(saved.anlSha256.size(), 64u);
        EXPECT_EQ(saved.choices.rows.size(), static_cast<size_t>(run.session->rows().nRows));
        // rows counts from 0, so index 1 is row 2, whose spacing was set to entry 0 just before.
        EXPECT_EQ(saved.choices.rows[1].spacingIdx, 0);
    }
    {
        WindowRun run(choices);
        ASSERT_TRUE(run.session->start(anl.string()));
        ASSERT_EQ(run.messages.asked.size(), 1u);
        EXPECT_TRUE(run.messages.asked[0].text.startsWith("Restore the grouping saved "));
        EXPECT_TRUE(run.messages.asked[0].text.contains("this same ANL file"));
        // The restored rows must match in their counts too, so the columns were distributed again
        // from the restored ticks with the same result.
        EXPECT_EQ(rowStates(run), changed);
        EXPECT_TRUE(run.w().statusLine()->text().startsWith("Restored the grouping saved "));
        expectShown(run);
    }
    {
        WindowRun run(choices);
        run.messages.answer = false; // declined: the start-up grouping stays
        ASSERT_TRUE(run.session->start(anl.string()));
        EXPECT_EQ(run.messages.asked.size(), 1u);
        EXPECT_NE(rowStates(run), changed);
    }

    // A later analysis run in which the 300 X 450 columns became 320 X 450:
    // the other rows are restored, the lost one is named in the note.
    const std::string edited = std::regex_replace(
        readWholeFile(anl), std::regex("300\\.0 mm X  450\\.0 mm"), "320.0 mm X  450.0 mm");
    // The path stays the same but the contents change, so the saved sum no longer fits and the
    // question speaks of an earlier run.
    std::ofstream(anl, std::ios::binary) << edited;
    WindowRun run(choices);
    ASSERT_TRUE(run.session->start(anl.string()));
    ASSERT_EQ(run.messages.asked.size(), 1u);
    EXPECT_TRUE(run.messages.asked[0].text.contains("earlier analysis run"));
    const std::vector<RowState> restored = rowStates(run);
    ASSERT_EQ(restored.size(), changed.size());
    // 300 X 600, row 2 before, now sorts first.
    ASSERT_EQ(run.row(1).sizeB, 300);
    ASSERT_EQ(run.row(1).sizeD, 600);
    // Row 2 of the first run is index 1 there and is row 1 now. Saved rows are therefore matched
    // by their size and not by their position.
    EXPECT_EQ(restored[0], changed[1]);
    EXPECT_TRUE(run.w().statusLine()->text().endsWith(
        "Skipped from the saved grouping: 1 saved size row that no longer exists."))
        << run.w().statusLine()->text().toStdString();
}

// --choices in a window run: the file is applied in place of the offer to
// restore, --zones replacing its zones, and kept beside the ANL file; a
// file that is no choices file is refused as a file is.
TEST(GroupWindowChoices, AChoicesFileGivenIsAppliedWithoutTheOffer)
{
    const fs::path anl = exampleCopy("given-choices");
    const std::string beside = (anl.parent_path() / "office_block.colgroup.json").string();
    const std::string given = (anl.parent_path() / "carried.json").string();
    const auto tables = std::make_unique<Tables>();
    // Builds the tables without a window, with one zone break at 10 m, so that the file to be
    // applied differs from a plain start in its zones.
    startUp(*tables, anl.string(), {10});
    // Changes one option from its start value, so that a file which was read but not applied is
    // noticed.
    tables->rows.sizeRow[1].spacingIdx = 0;
    ChoicesFile file;
    file.choices = currentChoices(*tables);
    std::ofstream(given) << choicesJson(file);
    std::ofstream(beside) << choicesJson(file); // what the offer would ask about

    struct Case {
        std::vector<double> zonesOption, zones;
    };
    // Without a zones option the break of 10 in the file holds; with 7.9 and 14.3 given, these
    // replace it. The rest of the file applies in both cases.
    for (const Case& c : {Case {{}, {10}}, Case {{7.9, 14.3}, {7.9, 14.3}}}) {
        WindowRun run(beside);
        ASSERT_TRUE(run.session->start(anl.string(), c.zonesOption, given));
        EXPECT_TRUE(run.messages.asked.empty());
        EXPECT_EQ(run.session->project().zoneBreaks, c.zones);
        ASSERT_EQ(run.row(1).sizeB, 300);
        EXPECT_EQ(run.row(1).spacingIdx, 0); // Z1 300 X 450 in both zonings
        EXPECT_TRUE(run.w().statusLine()->text().startsWith(
            QString::fromStdString("Applied the grouping saved in " + given + ".")))
            << run.w().statusLine()->text().toStdString();
        // The applied grouping counts as the current one, so it is saved beside the ANL file once
        // events are handled, with the zones that won.
        QApplication::processEvents();
        EXPECT_EQ(readChoicesFile(beside).choices.zoneBreaks, c.zones);
    }

    // Opening the stream again empties the file, so nothing of the valid JSON is left after the
    // new text.
    std::ofstream(given) << "not json";
    WindowRun run(beside);
    EXPECT_FALSE(run.session->start(anl.string(), {}, given));
    EXPECT_EQ(run.endCode, 2);
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().text.toStdString(),
              given + ": not a choices file of colgroup (not a JSON object)");
}

// Height zones in the window: "Apply" groups the rows again with the levels
// of the Zones box, the row table shows one zone's rows at a time, the zone
// selector and an arrow key move between zones, and a refused zoning is
// shown and changes nothing.
TEST(GroupWindowRun, ZonesRebuildTheRowsAndTheSelectorShowsOneZone)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    // Kept to compare with at the end, when an empty box must lead back to the same number of
    // rows.
    const int16_t wholeRows = run.session->rows().nRows;
    EXPECT_FALSE(w.comboZone()->isVisible());

    w.txtZones()->setText(QStringLiteral("7.9 14.3"));
    click(w.cmdZones());
    const SizeRows& rows = run.session->rows();
    ASSERT_EQ(rows.nZones, 3);
    // The levels were typed with a blank between them; after Apply the box shows them in its own
    // form, with a comma. Two breaks make three zones.
    EXPECT_EQ(w.txtZones()->text(), QStringLiteral("7.9, 14.3"));
    EXPECT_TRUE(w.comboZone()->isVisible());
    EXPECT_EQ(w.comboZone()->count(), 3);
    EXPECT_EQ(w.comboZone()->itemText(1), QStringLiteral("Zone 2: from 7.9 m to 14.3 m"));
    EXPECT_EQ(rows.curRow, 1);
    // Collects the zone number of each strip on the screen. Zone 1 alone with five rows gives five
    // ones; a strip of another zone would show up as a 2 or 3.
    const auto shownRows = [&] {
        std::vector<int> shown;
        for (int r = 1; r <= rows.nRows; ++r)
            if (w.cmdSelect(r)->isVisible())
                shown.push_back(rows.sizeRow[r].zone);
        return shown;
    };
    EXPECT_EQ(shownRows(), std::vector<int>(5, 1));
    EXPECT_EQ(w.labColSize(1)->text(), QStringLiteral("Z1  300 X 450"));

    // Zone 2 from the selector: its first row is selected and its strips
    // stand where zone 1's did.
    w.comboZone()->setCurrentIndex(1);
    // setCurrentIndex does not raise activated, which Qt sends for a choice by the user, so the
    // test sends it itself.
    emit w.comboZone()->activated(1);
    const int16_t first = firstRowOfZone(rows, 2);
    EXPECT_EQ(rows.curRow, first);
    EXPECT_EQ(shownRows(), std::vector<int>(3, 2));
    // Strips of different zones share the same places, and that is why those of the other zones
    // have to be hidden.
    EXPECT_EQ(w.cmdSelect(first)->x(), w.cmdSelect(1)->x());
    EXPECT_TRUE(w.labGdis(first)->isVisible());
    EXPECT_FALSE(w.labGdis(1)->isVisible());
    EXPECT_TRUE(w.labSteel(first)->isVisible());
    EXPECT_FALSE(w.labSteel(1)->isVisible());
    EXPECT_FALSE(w.labPremium(1)->isVisible());

    // Left from zone 2's first row goes to zone 1's last.
    QTest::keyClick(w.picture1(), Qt::Key_Left);
    // The rows of the zones follow one another in the table, so one row back from zone 2's first
    // is zone 1's last, and the selector has to move along.
    EXPECT_EQ(rows.curRow, first - 1);
    EXPECT_EQ(w.comboZone()->currentIndex(), 0);

    w.txtZones()->setText(QStringLiteral("99"));
    click(w.cmdZones());
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(
        run.messages.shown[0].text.toStdString(),
        "The zone break 99 m does not lie strictly between the lowest and the highest storey level "
        "of the column lines, 0 m and 17.5 m.");
    // The refused level leaves the zones as they were: the input is checked before the rows are
    // built again.
    EXPECT_EQ(rows.nZones, 3);

    // "every N storeys" fills the box; an empty box is one zone again.
    emit w.comboEvery()->activated(3);
    EXPECT_EQ(w.txtZones()->text().toStdString(),
              zoneBreaksText(everyNStoreys(run.session->project(), 3)));
    w.txtZones()->clear();
    click(w.cmdZones());
    EXPECT_EQ(rows.nRows, wholeRows);
    EXPECT_FALSE(w.comboZone()->isVisible());
    expectShown(run);
}

TEST(AnlFileDialog, RemembersTheRecentFilesAndTheLastFolder)
{
    const fs::path folder = freshTestFolder("recent_files");
    // Settings in a file of the test's own folder keep the user's recent files out of the test and
    // the test's paths out of theirs.
    QSettings settings(QString::fromStdString((folder / "colgroup.ini").string()),
                       QSettings::IniFormat);
    EXPECT_TRUE(recentAnlFiles(settings).isEmpty());
    for (int n = 1; n <= recentFileCount + 2; ++n)
        rememberAnlFile(
            settings,
            QString::fromStdString((folder / ("m" + std::to_string(n) + ".anl")).string()));
    // After m1 to m10 the list has dropped the two oldest and runs from m10 down to m3.
    // Remembering m5 again moves it to the front: m5, m10, m9, m8, m7, m6, m4, m3.
    rememberAnlFile(settings, QString::fromStdString((folder / "m5.anl").string()));
    const QStringList recent = recentAnlFiles(settings);
    ASSERT_EQ(recent.size(), recentFileCount);
    EXPECT_EQ(recent[0], QString::fromStdString((folder / "m5.anl").string()));
    EXPECT_EQ(recent[1], QString::fromStdString((folder / "m10.anl").string()));
    // The file opened again must have been moved and not entered a second time.
    EXPECT_EQ(recent.count(recent[0]), 1);
    EXPECT_EQ(settings.value("lastFolder").toString(), QString::fromStdString(folder.string()));
}

namespace {

// The ticked candidates of row r.
std::vector<int16_t> tickedOf(const SizeRow& row)
{
    // Holds the candidates' numbers within the row, counted from 1, and not their catalogue
    // indexes, because a curve point lists its ticks in that way.
    std::vector<int16_t> ticked;
    for (int k = 1; k <= row.nCand; ++k)
        if (row.candOn[k] == 1)
            ticked.push_back(static_cast<int16_t>(k));
    return ticked;
}

} // namespace

TEST(GroupWindowRun, SteelFiguresFollowATickTheOptimumAndTheChart)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    expectSteelShown(run);
    // The lightest grouping: nothing over it.
    EXPECT_EQ(w.labPremium(1)->text().toStdString(), premiumText(0.0));
    EXPECT_TRUE(w.labSteel(0)->toolTip().contains("no laps"));
    EXPECT_FALSE(w.labTotalSteel()->toolTip().isEmpty());

    // Unticking the first group of row 1 moves its columns to heavier steel.
    const SizeRow& row = run.current();
    // Relies on row 1 having at least one group, as it does after the start; the loop has no other
    // end.
    int16_t first = 1;
    while (row.candCount[first] == 0)
        ++first;
    ReleaseCheckBox* box = w.chkSubG(first);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_EQ(run.current().candOn[first], 0);
    expectSteelShown(run);
    // At the start the row had the lightest grouping, so each other set of ticks that moves
    // columns costs more and the premium leaves zero.
    EXPECT_NE(w.labPremium(1)->text().toStdString(), premiumText(0.0));

    // "Optimise" applies the building optimum of the premium box to every row.
    w.premiumBox()->setValue(5);
    // Worked out before the click, from the same tables the window will use. Premium counts tenths
    // of a percent: the 5 in the box is the 50 here.
    const BuildingOptimum optimum =
        buildingOptimum(run.session->heights(), run.session->rows(), Premium {50});
    QTest::mouseClick(w.cmdOptimise(), Qt::LeftButton);
    for (int r = 1; r <= run.session->rows().nRows; ++r) {
        // curves and rowGroups count from 0, rows from 1. The pointer is null when the row's curve
        // has no point for that number of groups; such a row is passed over.
        const CurvePoint* point = optimum.curves[r - 1].at(optimum.rowGroups[r - 1]);
        if (point != nullptr) {
            EXPECT_EQ(tickedOf(run.row(r)), point->ticked) << r;
        }
    }
    expectSteelShown(run);
    expectShown(run);

    // A click on the chart's first point ticks the current row's one-group set.
    const CurveChart& chart = run.session->chart();
    ASSERT_FALSE(chart.points.empty());
    // A copy, because chart refers to the session's own object and the click may rebuild its
    // points.
    const CurveChart::Point point = chart.points.front();
    QTest::mouseClick(w.curveChart(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(point.x), static_cast<int>(point.y)));
    // g is the number of groups of the point, and the curve is asked for the ticks that belong to
    // it.
    EXPECT_EQ(tickedOf(run.current()), run.session->curve().at(point.g)->ticked);
    expectSteelShown(run);
    expectShown(run);
}

// At the smallest screen the option band shows whole and the curve chart
// stands beside the row table, both without scrolling.
TEST(GroupWindowRun, BandAndChartShowWholeAt1366By768)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    // The start leaves the window maximised; it has to be back to normal before a size of its own
    // can take effect.
    w.showNormal();
    w.resize(1366, 768 - 60);
    QApplication::processEvents();
    const QRect window = w.rect();
    // The casts give the pointers one common type, which the list needs to be a range for the
    // loop.
    for (QWidget* widget :
         {static_cast<QWidget*>(w.cmdOptimise()), static_cast<QWidget*>(w.premiumBox()),
          static_cast<QWidget*>(w.labTotalMissed()), static_cast<QWidget*>(w.curveChart()),
          static_cast<QWidget*>(w.cmdPrint())}) {
        // The controls have different parents, so each place is brought into the window's
        // coordinates before it is compared with the window's rectangle.
        const QRect place(widget->mapTo(&w, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        EXPECT_TRUE(window.contains(place)) << widget->objectName().toStdString();
    }
    const fs::path png = freshTestFolder("window_1366") / "group_window_1366.png";
    ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
}

// Fifteen size rows fit beside the curve chart at the smallest screens: the
// strips stand closer, each text whole in its control, none over its
// neighbour, the chart narrowed only as far as needed and drawn at its size.
TEST(GroupWindowRun, FifteenSizeRowsShowWholeBesideTheChart)
{
    WindowRun run;
    // Depths 600 to 614 give exactly 15 rows, the most the window takes.
    ASSERT_TRUE(run.session->start(exampleWithDepths("fifteen_sizes", 15).string()));
    ASSERT_EQ(run.session->rows().nRows, 15);
    GroupWindow& w = run.w();
    w.showNormal();
    // The second, smaller size follows in the same window, so the strips and the chart also have
    // to adapt to a resize and not just to the first layout.
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 720)}) {
        SCOPED_TRACE(screen.width());
        w.resize(screen.width(), screen.height() - 60);
        QApplication::processEvents();
        auto* table = control<QScrollArea>(w, "rowTableArea");
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        EXPECT_LE(w.rowTable()->width(), table->viewport()->width());
        const QRect chart(w.curveChart()->mapTo(&w, QPoint(0, 0)), w.curveChart()->size());
        EXPECT_TRUE(w.rect().contains(chart));
        EXPECT_GE(chart.width(), 200);
        // The points must lie inside the chart as narrowed, which shows that the curve was worked
        // out for the new width and not cut off.
        for (const CurveChart::Point& point : run.session->chart().points)
            EXPECT_LT(point.x, static_cast<float>(chart.width()));
        // Starts from the right edge of the headings, then carries the right edge of each strip on
        // to the next.
        int previousRight = w.labGdis(0)->geometry().right();
        for (int r = 1; r <= 15; ++r) {
            for (QLabel* label : {static_cast<QLabel*>(w.labColSize(r)), w.labSteel(r),
                                  w.labPremium(r), static_cast<QLabel*>(w.labNoc(r))})
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << label->objectName().toStdString();
            const QRect steel = w.labSteel(r)->geometry();
            // A strip begins at whichever of its steel and size labels reaches further left, and
            // ends at whichever reaches further right; it must start beyond the end of the one
            // before.
            EXPECT_GT(std::min(steel.left(), w.labColSize(r)->x()), previousRight) << r;
            previousRight = std::max(steel.right(), w.labColSize(r)->geometry().right());
            EXPECT_NEAR(w.cmdSelect(r)->geometry().center().x(), steel.center().x(), 1) << r;
        }
    }
    // A zone's captions ("Z1  300 X 600") are wider, and still whole.
    w.txtZones()->setText("4.7");
    click(w.cmdZones());
    ASSERT_EQ(run.session->rows().nZones, 2);
    QApplication::processEvents();
    for (int r = 1; r <= run.session->rows().nRows; ++r) {
        QLabel* caption = w.labColSize(r);
        // Strips of the zone not chosen are hidden, so their widths are not looked at.
        if (caption->isVisible()) {
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
                << r;
        }
    }
    // A wide window keeps the design's places and the chart's full width.
    w.resize(2400, 1000);
    QApplication::processEvents();
    // Strip 1 of the design ends at 166 + 65 - 1 = 230, and strip 2 stands 100 pixels further on
    // at 330. The right edge stays fixed while the longer caption takes its room on the left.
    EXPECT_EQ(w.labColSize(2)->geometry().right(), 330); // a zone's caption grows to the left
    EXPECT_EQ(w.curveChart()->width(), 320);
}

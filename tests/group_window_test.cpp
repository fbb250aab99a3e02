#include "draw/raster_surface.h"
#include "draw/raster_surface_image.h"
#include "grouping/detail_messages.h"
#include "window/export_target.h"
#include "window/group_window.h"
#include "window/window_session.h"
#include "workbook/file_layer.h"
#include "workbook/workbook.h"
#include "test_files.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <fstream>
#include <regex>
#include <sstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Records the messages the window would show.
class RecordedMessages : public MessageBoxes {
public:
    struct Message {
        QString title;
        QString text;
        bool overWindow = false; // the main window was on the screen
    };
    void show(const QString& title, const QString& text) override
    {
        bool visible = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            visible = visible || (widget->objectName() == "GROUP" && widget->isVisible());
        shown.push_back({title, text, visible});
    }
    std::vector<Message> shown;
};

template <typename T>
T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// One run of the window with its side effects recorded.
struct WindowRun {
    RecordedMessages messages;
    std::vector<std::string> opened;
    bool openerWorks = true;
    std::function<std::unique_ptr<FileLayer>()> files = [] {
        return std::make_unique<PosixFileLayer>();
    };
    std::optional<int> endCode;
    std::unique_ptr<WindowSession> session;

    WindowRun()
    {
        WindowServices services{&messages,
                                [this](const std::string& path) {
                                    opened.push_back(path);
                                    return openerWorks;
                                },
                                [] { return std::string(); },
                                [this] { return files(); }};
        session = std::make_unique<WindowSession>(std::move(services));
        session->onEnd = [this](int code) { endCode = code; };
    }
    GroupWindow& w() { return session->window(); }
    const SizeRow& row(int r) const { return session->rows().sizeRow[r]; }
    const SizeRow& current() const { return row(session->rows().curRow); }
    std::array<int16_t, 157> counts(int r) const { return row(r).candCount; }
};

// The window shows what the row's figures and the current row's cells say.
void expectShown(WindowRun& run)
{
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    for (int r = 1; r <= rows.nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        int groups = 0;
        int taken = 0;
        for (int k = 1; k <= row.nCand; ++k) {
            groups += row.candCount[k] > 0 ? 1 : 0;
            taken += row.candCount[k];
        }
        EXPECT_EQ(w.labGdis(r)->text(), QString::number(groups)) << r;
        EXPECT_EQ(w.labGdis(r)->frameShape() == QFrame::Box, r == rows.curRow) << r;
        const int missed = row.colCount - taken;
        EXPECT_EQ(w.labMissed(r)->isVisible(), missed > 0) << r;
        if (missed > 0) {
            EXPECT_EQ(w.labMissed(r)->text(), QString::number(missed)) << r;
        }
    }
    const SizeRow& row = run.current();
    for (int k = 1; k <= 156; ++k) {
        EXPECT_EQ(w.chkSubG(k)->isVisible(), k <= row.nCand) << k;
        const bool group = k <= row.nCand && row.candCount[k] > 0;
        EXPECT_EQ(w.labelCol(k)->isVisible(), group) << k;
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

void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, button, {}, QPoint(6, 6));
}

// The catalogue indexes of the row's candidates 1..nCand.
std::vector<int16_t> candidates(const SizeRow& row)
{
    return {row.candArr.begin() + 1, row.candArr.begin() + 1 + row.nCand};
}

// The first candidate of the current row that carries columns, or 0.
int firstGroup(const SizeRow& row)
{
    for (int k = 1; k <= row.nCand; ++k)
        if (row.candCount[k] > 0)
            return k;
    return 0;
}

} // namespace

TEST(GroupWindowLayout, ControlsStandAtTheirDesignPlacesInPixels)
{
    GroupWindow window;
    struct Place {
        const char* name;
        QRect geometry;
        QString caption;
    };
    const Place places[] = {
        {"Frame1", {64, 0, 289, 49}, QStringLiteral("         Allowable Dia in mm")},
        {"Chk10mm_1", {8, 24, 33, 13}, QStringLiteral("12")},
        {"Chk10mm_5", {232, 24, 33, 13}, QStringLiteral("32")},
        {"Label2", {368, 16, 97, 17}, QStringLiteral("Min Spacing in mm")},
        {"CmdAuto", {776, 8, 81, 25}, QStringLiteral("Auto Select")},
        {"CmdClear", {888, 8, 65, 25}, QStringLiteral("Clear ")},
        {"CmdPrint", {984, 8, 113, 25}, QStringLiteral("Send to Excel")},
        {"Label1", {1328, 16, 161, 17}, QStringLiteral("KORVEST  25 - 12 - 2021 ")},
        {"LabColSize_0", {8, 56, 65, 17}, QStringLiteral("Col size")},
        {"labNoc_0", {24, 72, 57, 17}, QStringLiteral("No. of Col")},
        {"LabGdis_0", {8, 96, 96, 21}, QStringLiteral("No of Groups")},
        {"CmdSelect_0", {160, 128, 41, 17}, QStringLiteral("Select")},
        {"LabMissed_0", {0, 160, 89, 17}, QStringLiteral("Missed Columns")},
        {"LabStatus", {408, 512, 121, 25}, QStringLiteral("000")},
        {"LabKorvest", {536, 512, 241, 25}, QStringLiteral("KORVEST  1 Mar 2022")},
    };
    for (const Place& place : places) {
        QWidget* widget = control<QWidget>(window, place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(widget))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            caption = frame->title();
        EXPECT_EQ(caption, place.caption) << place.name;
    }
    auto* combo = control<QComboBox>(window, "ComboSpace");
    ASSERT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->itemText(0), "25");
    EXPECT_EQ(combo->itemText(7), "150");
    EXPECT_EQ(control<QLabel>(window, "Label2")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(control<QLabel>(window, "LabGdis_0")->font().pointSizeF(), 9.75);
    EXPECT_EQ(control<QPushButton>(window, "CmdAuto")->font().family(), "Liberation Sans");
    EXPECT_TRUE(control<QCheckBox>(window, "Chk10mm_3")->isChecked());
    EXPECT_EQ(window.timer1().interval(), 500);
}

TEST(GroupWindowLayout, RowStripsAreCopiesOfTheirHeadings)
{
    GroupWindow window;
    window.addRowStrip(1, "230 X 450", "7");
    window.addRowStrip(15, "600 X 600", "1");
    EXPECT_EQ(window.labColSize(1)->geometry(), QRect(166, 56, 65, 17));
    EXPECT_EQ(window.labColSize(1)->text(), "230 X 450");
    EXPECT_EQ(window.labNoc(1)->geometry(), QRect(180, 72, 57, 17));
    EXPECT_EQ(window.labNoc(1)->text(), "7");
    EXPECT_EQ(window.labGdis(1)->geometry(), QRect(190, 96, 40, 21));
    EXPECT_EQ(window.labGdis(1)->font().pointSizeF(), 9.75);
    EXPECT_EQ(window.labMissed(15)->geometry(), QRect(1566, 160, 89, 17));
    EXPECT_EQ(window.cmdSelect(15)->geometry(), QRect(1590, 128, 41, 17));
    EXPECT_EQ(window.cmdSelect(15)->objectName(), "CmdSelect_15");
    EXPECT_FALSE(window.cmdSelect(1)->isHidden());
    EXPECT_TRUE(window.cmdSelect(0)->isHidden());
}

TEST(GroupWindowLayout, CellsFollowTheGridAndClearCellsHidesAll)
{
    GroupWindow window;
    window.showMaximized();
    QApplication::processEvents();
    window.setUpCells();
    const int width = window.picture1()->width();
    EXPECT_GE(width, 1630);
    EXPECT_EQ(window.picture1()->y(), 183);
    EXPECT_EQ(window.cellGrid().cellCols, width / 100);
    EXPECT_EQ(window.cellGrid().cellRows, window.picture1()->height() / 100);
    const int cols = window.cellGrid().cellCols;
    const QWidget* firstOfSecondLine = window.chkSubG(cols + 1);
    EXPECT_EQ(firstOfSecondLine->pos(), QPoint(window.cellGrid().cellMargin + 35, 136));
    EXPECT_EQ(window.labelCol(cols + 1)->pos(), QPoint(window.cellGrid().cellMargin + 55, 182));
    EXPECT_EQ(window.chkSubG(156)->objectName(), "ChkSubG_156");
    EXPECT_TRUE(window.chkSubG(156)->isChecked());
    EXPECT_EQ(window.labelCol(156)->frameShape(), QFrame::Box);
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
    QObject::connect(box, &QCheckBox::toggled, [&](bool on) {
        events.push_back(on ? "toggled on" : "toggled off");
    });
    box->onMouseReleased = [&] { events.push_back(box->isChecked() ? "released on" : "released off"); };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(events, (std::vector<std::string>{"toggled off", "released off", "released off"}));
}

TEST(ExportTarget, NamesTheWorkbookBesideTheAnlFileWithoutOverwriting)
{
    const fs::path folder = freshTestFolder("export_target");
    const fs::path anl = folder / "office block.anl";
    std::ofstream(anl) << "x";
    EXPECT_EQ(exportTarget(anl), folder / "office block.xlsx");
    std::ofstream(folder / "office block.xlsx") << "x";
    EXPECT_EQ(exportTarget(anl), folder / "office block (2).xlsx");
    std::ofstream(folder / "office block (2).xlsx") << "x";
    EXPECT_EQ(exportTarget(anl), folder / "office block (3).xlsx");
}

TEST(ExportTarget, FallsBackToTheTemporaryFolderWhenTheFolderIsReadOnly)
{
    const fs::path folder = freshTestFolder("export_target_ro");
    const fs::path anl = folder / "tower.ANL";
    std::ofstream(anl) << "x";
    const fs::path target = exportTarget(anl, [&](const fs::path& f) { return f != folder; });
    EXPECT_EQ(target.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(target.filename().string().substr(0, 5), "tower");
    EXPECT_EQ(target.extension(), ".xlsx");
    EXPECT_FALSE(fs::exists(target));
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
    EXPECT_EQ(w.windowTitle(), QString::fromStdString(examplePath().string()) +
                                   QLatin1String(captionTail));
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
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("LabGdis_%1").arg(rows.nRows + 1)), nullptr);
    expectShown(run);
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_FALSE(run.session->ended());

    // The candidate cells are drawn: the first sketch's square has a black edge.
    const QImage& image = surfaceImage(*run.session->surface());
    EXPECT_EQ(image.size(), w.picture1()->size());
    const int margin = w.cellGrid().cellMargin;
    EXPECT_EQ(image.pixelColor(margin + 79 - 75, 5 + 30), QColor(0, 0, 0));
}

TEST(GroupWindowRun, SelectMovesTheFrameAndShowsTheRow)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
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
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    const int16_t carried = run.current().candCount[k];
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
    const auto missedCount = std::count(missed.begin(), missed.end(), '(');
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
    const auto startCounts = run.counts(1);
    click(run.w().cmdClear());
    for (int k = 1; k <= run.current().nCand; ++k)
        EXPECT_FALSE(run.w().chkSubG(k)->isChecked()) << k;
    EXPECT_EQ(run.w().labMissed(1)->text(), QString::number(run.current().colCount));
    EXPECT_EQ(run.w().labGdis(1)->text(), "0");
    EXPECT_TRUE(run.w().timer1().isActive());
    expectShown(run);
    click(run.w().cmdAuto());
    EXPECT_EQ(run.counts(1), startCounts);
    expectShown(run);
}

TEST(GroupWindowRun, DiameterAndSpacingRecomputeTheCurrentRowOnly)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // The row with the most candidates; row 1 stays as it was.
    int r = 2;
    for (int i = 2; i <= run.session->rows().nRows; ++i)
        if (run.row(i).nCand > run.row(r).nCand)
            r = i;
    const SizeRow rowOne = run.row(1);
    click(run.w().cmdSelect(r));
    const SizeRow before = run.row(r);
    ASSERT_GT(before.nCand, 1);
    // The corner bars of the first candidate: switching them off takes it away.
    const int d = run.session->catalogue().barCatalogue[candidates(before)[1]].faceIdx[1];
    ASSERT_TRUE(d >= 1 && d <= 5);

    click(run.w().chk10mm(d));
    EXPECT_EQ(run.row(r).allowDia[d], 0);
    EXPECT_EQ(run.row(1).allowDia[d], 1);
    EXPECT_NE(candidates(run.row(r)), candidates(before));
    for (int k = 1; k <= run.row(r).nCand; ++k)
        EXPECT_EQ(run.row(r).candOn[k] == 1, run.row(r).candCount[k] > 0) << k;
    expectShown(run);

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
    EXPECT_EQ(candidates(run.row(r)), candidates(afterOff));
    expectShown(run);

    // A change of the list by code raises the same handling as the user's.
    click(run.w().chk10mm(d)); // allowed again
    EXPECT_EQ(candidates(run.row(r)), candidates(before));
    int tightest = 1000;
    for (int k = 1; k <= before.nCand; ++k)
        tightest = std::min<int>(tightest, before.candSpacing[k]);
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
    const QString carried = QString::fromStdString(run.current().candCols[k]);
    click(run.w().labelCol(k));
    click(run.w().labNoc(1));
    click(run.w().labNoc(0));
    click(run.w().labMissed(0));
    click(run.w().cmdClear());
    click(run.w().labMissed(1));
    ASSERT_EQ(run.messages.shown.size(), 3u);
    EXPECT_EQ(run.messages.shown[0].title, "    by ZENTAK");
    EXPECT_EQ(run.messages.shown[0].text, carried);
    EXPECT_TRUE(std::regex_match(run.messages.shown[0].text.toStdString(),
                                 std::regex("(  [0-9]+ \\( [0-9]+ \\))+")));
    EXPECT_EQ(run.messages.shown[1].title, QCoreApplication::applicationName());
    EXPECT_EQ(run.messages.shown[1].text,
              QString::fromStdString(columnListText(run.session->project(), run.current())));
    EXPECT_EQ(run.messages.shown[2].title, "    by ZENTAK");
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
    QTest::keyClick(picture, Qt::Key_Down);
    expectShown(run);
    QTest::keyClick(picture, Qt::Key_Up);
    expectShown(run);
    QTest::keyClick(picture, Qt::Key_Right);
    expectShown(run);
}

TEST(GroupWindowRun, TheMissedHeadingBlinksWhileColumnsAreMissed)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    click(run.w().cmdClear());
    ASSERT_TRUE(run.w().timer1().isActive());
    QLabel* heading = run.w().labMissed(0);
    const bool shown = heading->isVisible();
    EXPECT_TRUE(QTest::qWaitFor([&] { return heading->isVisible() != shown; }, 1500));
    click(run.w().cmdAuto());
    if (run.w().labMissed(1)->isHidden()) {
        EXPECT_FALSE(run.w().timer1().isActive());
        const bool stays = heading->isVisible();
        QTest::qWait(600);
        EXPECT_EQ(heading->isVisible(), stays);
    }
}

TEST(GroupWindowRun, ARefusedFileEndsBeforeTheWindowShows)
{
    const fs::path folder = freshTestFolder("refused_unit");
    const fs::path anl = folder / "feet.anl";
    std::ofstream(anl) << "   1. STAAD SPACE\n   2. UNIT FEET KIP\n";
    WindowRun run;
    EXPECT_FALSE(run.session->start(anl.string()));
    EXPECT_FALSE(run.w().isVisible());
    EXPECT_EQ(run.endCode, 2);
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(run.messages.shown[0].title, QCoreApplication::applicationName());
    EXPECT_TRUE(run.messages.shown[0].text.contains("the length unit is FEET; use METER, CM or MMS"))
        << run.messages.shown[0].text.toStdString();
    EXPECT_FALSE(run.messages.shown[0].overWindow);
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
    // Every design block of the example gets its own depth.
    std::string text = readWholeFile(examplePath());
    const std::regex section("CROSS SECTION:  ([0-9]{3})\\.0 mm X  [0-9]{3}\\.0 mm");
    std::string changed;
    int n = 0;
    auto begin = std::sregex_iterator(text.begin(), text.end(), section);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        changed += text.substr(last, static_cast<std::size_t>(it->position()) - last);
        changed += "CROSS SECTION:  " + (*it)[1].str() + ".0 mm X  " + std::to_string(600 + n++) +
                   ".0 mm";
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    changed += text.substr(last);
    ASSERT_GT(n, 15);
    const fs::path anl = freshTestFolder("many_sizes") / "many_sizes.anl";
    std::ofstream(anl, std::ios::binary) << changed;

    WindowRun run;
    EXPECT_FALSE(run.session->start(anl.string()));
    EXPECT_EQ(run.endCode, 2);
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_TRUE(run.messages.shown[0].text.contains("15")) << run.messages.shown[0].text.toStdString();
    EXPECT_TRUE(run.messages.shown[0].overWindow);
    EXPECT_FALSE(run.w().isVisible()); // shown, then closed by the end of the run
}

TEST(GroupWindowRun, WindowPicture)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    QApplication::processEvents();
    const fs::path png = freshTestFolder("window_picture") / "group_window.png";
    ASSERT_TRUE(run.w().grab().save(QString::fromStdString(png.string())));
    EXPECT_GT(fs::file_size(png), 1000u);
}

namespace {

// Notes the caption of a label each time it is painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    std::vector<QString> captions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint &&
            (captions.empty() || captions.back() != m_label->text()))
            captions.push_back(m_label->text());
        return false;
    }

private:
    QLabel* m_label;
};

// A file layer whose every file fails to be created.
class FullDisk : public PosixFileLayer {
public:
    std::string createTemp(const std::string&, const std::string&) override
    {
        throw WorkbookError(ErrorNumbering::system, 28, "No space left on device");
    }
};

fs::path exampleCopy(const std::string& name)
{
    const fs::path anl = freshTestFolder(name) / "office_block.anl";
    fs::copy_file(examplePath(), anl);
    return anl;
}

} // namespace

TEST(GroupWindowExport, SendToExcelWritesTheWorkbookBesideTheFileAndEnds)
{
    const fs::path anl = exampleCopy("send_to_excel");
    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    PaintLog status(run.w().labStatus());
    std::ofstream(anl.parent_path() / "office_block.xlsx") << "an earlier export";
    const size_t before = run.messages.shown.size();
    click(run.w().cmdPrint());

    EXPECT_EQ(run.endCode, 0);
    EXPECT_FALSE(run.w().isVisible());
    const fs::path target = anl.parent_path() / "office_block (2).xlsx";
    ASSERT_EQ(run.opened, std::vector<std::string>{target.string()});
    EXPECT_GT(fs::file_size(target), 1000u);
    EXPECT_EQ(readWholeFile(anl.parent_path() / "office_block.xlsx"), "an earlier export");
    EXPECT_EQ(status.captions, (std::vector<QString>{"3", "2", "1", "0"}));
    EXPECT_TRUE(run.w().cmdPrint()->isHidden());
    EXPECT_FALSE(run.w().labKorvest()->isHidden());
    // The Groups and Layout pictures are in the workbook.
    const std::string workbook = readWholeFile(target);
    EXPECT_NE(workbook.find("xl/media/image1.png"), std::string::npos);
    EXPECT_NE(workbook.find("xl/media/image2.png"), std::string::npos);
    ASSERT_GT(run.messages.shown.size(), before);
    EXPECT_EQ(run.messages.shown[before].title, "KORVEST");
    EXPECT_TRUE(run.messages.shown[before].text.startsWith("Missed Columns "));
    for (const auto& shown : run.messages.shown)
        EXPECT_EQ(shown.title, "KORVEST");
}

TEST(GroupWindowExport, AWorkbookNoApplicationOpensIsNamed)
{
    const fs::path anl = exampleCopy("send_unopened");
    WindowRun run;
    run.openerWorks = false;
    ASSERT_TRUE(run.session->start(anl.string()));
    click(run.w().cmdPrint());
    EXPECT_EQ(run.endCode, 0);
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    EXPECT_TRUE(fs::exists(target));
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().title, QCoreApplication::applicationName());
    EXPECT_TRUE(run.messages.shown.back().text.contains(QString::fromStdString(target.string())));
}

TEST(GroupWindowExport, AFailedExportShowsItsErrorAndLeavesNoFile)
{
    const fs::path anl = exampleCopy("send_failed");
    WindowRun run;
    run.files = [] { return std::make_unique<FullDisk>(); };
    ASSERT_TRUE(run.session->start(anl.string()));
    click(run.w().cmdPrint());
    EXPECT_EQ(run.endCode, 1);
    EXPECT_TRUE(run.opened.empty());
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().text, "Error 28 (system): No space left on device");
    EXPECT_EQ(std::distance(fs::directory_iterator(anl.parent_path()), fs::directory_iterator()), 1);
}

TEST(GroupWindowRun, WithoutRectangularColumnsTheOptionsChangeNothing)
{
    // Every rectangular section of the example turned circular.
    const std::string text = std::regex_replace(
        readWholeFile(examplePath()), std::regex("CROSS SECTION:  [0-9]{3}\\.0 mm X  [0-9]{3}\\.0 mm"),
        "CROSS SECTION:  500.0 mm dia.");
    const fs::path anl = freshTestFolder("all_circular") / "all_circular.anl";
    std::ofstream(anl, std::ios::binary) << text;

    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    ASSERT_EQ(run.session->rows().nRows, 0);
    GroupWindow& w = run.w();
    const ViewState view = run.session->view();
    click(w.cmdAuto());
    click(w.cmdClear());
    click(w.chk10mm(2));
    w.comboSpace()->setCurrentIndex(5);
    QTest::keyClick(w.picture1(), Qt::Key_Down);
    click(w.labMissed(0));
    click(w.labNoc(0));
    EXPECT_EQ(run.session->rows().curRow, 0);
    EXPECT_EQ(run.session->view().cell, view.cell);
    EXPECT_EQ(w.labGdis(0)->text(), "No of Groups");
    EXPECT_EQ(w.labGdis(0)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(w.labMissed(0)->text(), "Missed Columns");
    EXPECT_EQ(w.labNoc(0)->text(), "No. of Col");
    EXPECT_FALSE(w.timer1().isActive());
    for (int k = 1; k <= 156; ++k)
        EXPECT_TRUE(w.chkSubG(k)->isHidden()) << k;
    EXPECT_TRUE(run.messages.shown.empty());

    click(w.cmdPrint());
    EXPECT_EQ(run.endCode, 0);
    EXPECT_TRUE(fs::exists(anl.parent_path() / "all_circular.xlsx"));
}

TEST(ColgroupCommand, WithoutADisplayExportsTheFileAndSaysWhere)
{
    const fs::path anl = exampleCopy("no_display");
    const ProgramRun run =
        runCaught("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                      shellQuote(colgroupBinary()) + " " + shellQuote(anl),
                  anl.parent_path());
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(run.out, "colgroup: workbook written to " + target.string() + "\n");
    EXPECT_NE(run.err.find("no display"), std::string::npos);
}

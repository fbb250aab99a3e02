#include "window/export_target.h"
#include "window/group_window.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Records the messages the window would show.
class RecordedMessages : public MessageBoxes {
public:
    struct Message {
        QString title;
        QString text;
    };
    void show(const QString& title, const QString& text) override
    {
        shown.push_back({title, text});
    }
    std::vector<Message> shown;
};

fs::path testOut(const std::string& name)
{
    const char* out = std::getenv("COLGROUP_TEST_OUT");
    fs::path folder = fs::path(out != nullptr ? out : ".") / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

template <typename T>
T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(GroupWindowLayout, ControlsStandAtTheirDesignPlacesInPixels)
{
    RecordedMessages messages;
    GroupWindow window(messages, [](const std::string&) { return true; });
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
    RecordedMessages messages;
    GroupWindow window(messages, [](const std::string&) { return true; });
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
    RecordedMessages messages;
    GroupWindow window(messages, [](const std::string&) { return true; });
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
    RecordedMessages messages;
    GroupWindow window(messages, [](const std::string&) { return true; });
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
    const fs::path folder = testOut("export_target");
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const fs::path folder = testOut("export_target_ro");
    const fs::path anl = folder / "tower.ANL";
    std::ofstream(anl) << "x";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path target = exportTarget(anl);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(target.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(target.filename().string().substr(0, 5), "tower");
}

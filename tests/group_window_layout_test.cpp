/*
 * Checks the group window by itself, without a session behind it: captions and places of the
 * designed controls, the values the premium box accepts, the wrapping option band, the strips
 * added for rows, the grid of candidate cells and the order of a check box's events. Each test
 * builds its own GroupWindow, so nothing carries over from one to the next. Controls are found by
 * object name or through the window's accessors. The tests of the band and the cells show the
 * window and process events before they read sizes, because a layout settles only then.
 */
#include "window_run.h"

TEST(GroupWindowLayout, ControlsKeepTheirCaptionsAndDesignPlaces)
{
    GroupWindow window;
    struct Place {
        const char* name;
        QRect geometry; // in the row table or in Frame1; empty where a layout places it
        QString caption;
    };
    // Texts are compared as stored, so padding blanks and the ampersand that marks a Qt shortcut
    // letter are part of the expected caption.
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
        // Ends the test at the first missing control, since the pointer is used right below.
        ASSERT_NE(widget, nullptr);
        // A default QRect is empty, so an entry written with {} has only its caption checked.
        if (!place.geometry.isEmpty()) {
            EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        }
        QString caption;
        // QAbstractButton covers the check boxes as well as the push buttons. A widget of some
        // other type leaves the caption empty and fails the comparison, as every expected caption
        // has text.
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
    EXPECT_GE(missed->width(), missed->fontMetrics().horizontalAdvance("Missed Columns"));
    auto* combo = control<QComboBox>(window, "ComboSpace");
    ASSERT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->itemText(0), "25");
    EXPECT_EQ(combo->itemText(7), "150");
    // The buddy makes Alt+P, the letter marked in the label, move the focus to the spacing list.
    EXPECT_EQ(control<QLabel>(window, "Label2")->buddy(), combo);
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
    EXPECT_EQ(box->value(), 5.0);
    const struct {
        const char* typed;
        // Keys that would break a rule are dropped as they are typed: of 55 the second 5 would
        // pass 50, so 5 remains; 2.55 loses its second decimal and gives 2.5; 50.5 stops at 50.
        double value;
    } cases[] = {{"12.5", 12.5}, {"50", 50}, {"0", 0}, {"55", 5}, {"2.55", 2.5}, {"50.5", 50}};
    for (const auto& c : cases) {
        // The selection makes the first key replace the old value instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->value(), c.value) << c.typed;
        EXPECT_TRUE(parsePremium(QString::number(box->value(), 'f', 1).toStdString())) << c.typed;
    }
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-1"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_GE(box->value(), 0);
}

TEST(GroupWindowLayout, TheOptionBandWrapsAndTakesNewControls)
{
    GroupWindow window;
    // Made without a parent: the band takes it over, as the parent check below shows, and a Qt
    // parent deletes its children.
    auto* added = new QPushButton(QStringLiteral("Optimise"));
    window.addToOptionBand(added);
    window.resize(2400, 700); // wide enough for the whole band on one line
    window.show();
    QApplication::processEvents();
    QWidget* caption = control<QWidget>(window, "Label1");
    QWidget* print = control<QWidget>(window, "CmdPrint");
    const int oneLine = window.optionBand()->height();
    EXPECT_EQ(added->parentWidget(), window.optionBand());
    EXPECT_GT(added->x(), print->x());
    EXPECT_GT(caption->x(), added->x()); // the caption stays last
    EXPECT_NEAR(added->geometry().center().y(), print->geometry().center().y(), 1);

    // Too narrow for one line: the band wraps, every control stays whole and
    // inside the window, and the row table moves down below it.
    window.resize(700, 700);
    QApplication::processEvents();
    EXPECT_GT(window.optionBand()->height(), oneLine);
    // findChildren goes down through nested widgets, whose geometry counts from their own parent,
    // so only direct children of the band that are not hidden are measured.
    for (QWidget* widget : window.optionBand()->findChildren<QWidget*>()) {
        if (widget->parentWidget() != window.optionBand() || widget->isHidden())
            continue;
        EXPECT_LE(widget->geometry().right(), window.optionBand()->width())
            << widget->objectName().toStdString();
    }
    EXPECT_GT(caption->y(), print->y());
    EXPECT_GE(window.rowTable()->parentWidget()->mapTo(&window, QPoint(0, 0)).y(),
              window.optionBand()->geometry().bottom());
}

TEST(GroupWindowLayout, RowStripsAreCopiesOfTheirHeadings)
{
    GroupWindow window;
    window.resize(2400, 700); // room for the design's strip places
    window.addRowStrip(1, "230 X 450", "7");
    window.addRowStrip(15, "600 X 600", "1");
    // A strip keeps its heading's y and size: LabColSize_0 at y 4, 65 by 17, gives the same at x
    // 166. The number of groups differs, 40 wide where its heading is 96.
    EXPECT_EQ(window.labColSize(1)->geometry(), QRect(166, 4, 65, 17));
    EXPECT_EQ(window.labColSize(1)->text(), "230 X 450");
    EXPECT_EQ(window.labNoc(1)->geometry(), QRect(180, 20, 57, 17));
    EXPECT_EQ(window.labNoc(1)->text(), "7");
    EXPECT_EQ(window.labGdis(1)->geometry(), QRect(190, 44, 40, 21));
    EXPECT_EQ(window.labGdis(1)->font().pointSizeF(), 9.75);
    EXPECT_EQ(window.labMissed(15)->geometry(), QRect(1566, 108, 89, 17));
    EXPECT_EQ(window.cmdSelect(15)->geometry(), QRect(1590, 76, 41, 17));
    EXPECT_EQ(window.cmdSelect(15)->objectName(), "CmdSelect_15");
    // isHidden tells a hide of the widget itself; isVisible would be false for both buttons,
    // because this window is never shown.
    EXPECT_FALSE(window.cmdSelect(1)->isHidden());
    EXPECT_TRUE(window.cmdSelect(0)->isHidden());
    EXPECT_GE(window.rowTable()->width(), window.labMissed(15)->geometry().right());
}

TEST(GroupWindowLayout, CellsFollowTheGridOfTheFullWidthAndClearCellsHidesAll)
{
    GroupWindow window;
    window.showMaximized();
    QApplication::processEvents();
    window.setUpCells();
    const int width = window.pictureArea()->width();
    EXPECT_EQ(width, window.width());
    // Cells are 100 pixels wide and the rest is split between both sides: a width of 1920 gives 19
    // columns and a margin of 10.
    EXPECT_EQ(window.cellGrid().cellCols, width / 100);
    EXPECT_EQ(window.cellGrid().cellMargin, (width % 100) / 2);
    EXPECT_EQ(window.cellGrid().cellRows, window.pictureArea()->height() / 100);
    const int cols = window.cellGrid().cellCols;
    // Cells are numbered from 1 along each line, so with 19 columns cell 20 opens the second line.
    const QWidget* firstOfSecondLine = window.chkSubG(cols + 1);
    EXPECT_EQ(firstOfSecondLine->pos(), QPoint(window.cellGrid().cellMargin + 35, 136));
    EXPECT_EQ(window.labelCol(cols + 1)->pos(), QPoint(window.cellGrid().cellMargin + 55, 182));
    EXPECT_EQ(window.chkSubG(156)->objectName(), "ChkSubG_156");
    EXPECT_TRUE(window.chkSubG(156)->isChecked());
    EXPECT_EQ(window.chkSubG(156)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(window.labelCol(156)->frameShape(), QFrame::Box);
    // Shown first, so that finding these three hidden afterwards is the work of clearCells.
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
    box->onReleased = [&] { events.push_back(box->isChecked() ? "released on" : "released off"); };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 6));
    // The left click changes the tick and then reports its release, with the new state already
    // readable; the right click changes nothing but still reports one.
    EXPECT_EQ(events, (std::vector<std::string> {"toggled off", "released off", "released off"}));
}

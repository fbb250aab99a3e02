/*
 * Runs the window session end to end: a test starts it on an ANL file, works the controls as a
 * user would, and compares the size rows the session holds with what the window shows. Those rows
 * are the shared state: curRow names the selected row, the row options act on it, and Select moves
 * it. start() has to succeed before the rows or the window's strips are read, so tests that need
 * them stop at once if it fails. Messages, confirmations and the end code are recorded by the
 * WindowRun, which lets refusals be checked without anyone closing a dialog.
 */
#include "window_run.h"

#include "grouping/check_findings.h"

TEST(GroupWindowRun, StartsOnTheExampleWithRowOneSelected)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("office_block.anl \u2014 IS 456 \u2014 colgroup"));
    EXPECT_EQ(w.statusLine()->text(),
              QStringLiteral("Help : Click on the missed Col's / Group no's for Details   "
                             "checks: 19 columns missed for detailing \u2014 see the missed "
                             "list; zones at section changes may cure it"));
    EXPECT_EQ(w.labMissed(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.comboSpace()->currentIndex(), 1);
    const SizeRows& rows = run.session->rows();
    ASSERT_GE(rows.nRows, 2);
    EXPECT_EQ(rows.curRow, 1);
    // Rows count from 1, because index 0 of each strip label is the heading.
    for (int r = 1; r <= rows.nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        EXPECT_EQ(w.labColSize(r)->text(), QStringLiteral("%1 X %2").arg(row.sizeB).arg(row.sizeD));
        EXPECT_EQ(w.labNoc(r)->text(), QString::number(row.colCount));
        EXPECT_TRUE(w.cmdSelect(r)->isVisible());
    }
    // Looked up by name, which gives null for a strip that was never made: the table holds one
    // strip per row and no more.
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("LabGdis_%1").arg(rows.nRows + 1)), nullptr);
    expectShown(run);
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_FALSE(run.session->ended());

    // The candidate cells are drawn: the first sketch's square has a black edge.
    const QImage& image = surfaceImage(*run.session->surface());
    EXPECT_EQ(image.width(), w.pictureArea()->width());
    EXPECT_GE(image.height(), w.picture1()->height());
    const int margin = w.cellGrid().cellMargin;
    // 79 - 75 leaves 4, so the pixel lies 4 to the right of the margin and the spacing gutter and
    // 35 below the top.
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
    // Called directly, the function keeps only the file name of the path, /m/a.anl giving a.anl,
    // and passes the design code through as it is.
    EXPECT_EQ(windowTitleFor("/m/a.anl", "IS 456 and IS 13920"),
              QStringLiteral("a.anl \u2014 IS 456 and IS 13920 \u2014 colgroup"));
}

TEST(GroupWindowRun, TheAboutBoxNamesTheVersionThatWroteTheFile)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    EXPECT_TRUE(aboutText(run.session->project())
                    .contains(QStringLiteral("<p>office_block.anl was written by the analysis "
                                             "program's version 22.09.00.122.</p>")));
    // A project that was never read has no version, which brings the other sentence. The text is
    // HTML, so the ampersand in the file name has to come out escaped.
    Project none;
    none.anlPath = "/m/a&b.anl";
    EXPECT_TRUE(aboutText(none).contains(QStringLiteral(
        "<p>The banner of a&amp;b.anl names no version of the analysis program.</p>")));
}

TEST(GroupWindowRun, SelectMovesTheFrameAndShowsTheRow)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // Row 1 is selected from the start, so row 2 comes first; a click on row 1 alone would prove
    // nothing.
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
    // Columns missed at the start are not in this sum, so the balance below holds only for a row
    // that misses none at first.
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
    // Each missed column is listed as a joint with its steel in brackets, so the opening brackets
    // count the columns. With 12 columns carried before, 9 carried after and 3 missed would
    // balance.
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
    // Taken before the clearing: the grouping at the start is expected to be the one Auto Select
    // makes, so both must give equal counts.
    const auto startCounts = run.counts(1);
    click(run.w().cmdClear());
    for (int k = 1; k <= run.current().nCand; ++k)
        EXPECT_FALSE(run.w().chkSubG(k)->isChecked()) << k;
    // With no candidate ticked, the missed figure is the row's whole column count and the number
    // of groups is 0, and the timer that flashes the missed heading runs.
    EXPECT_EQ(run.w().labMissed(1)->text(), QString::number(run.current().colCount));
    EXPECT_EQ(run.w().labGdis(1)->text(), "0");
    EXPECT_TRUE(run.w().timer1().isActive());
    expectShown(run);
    // Every column missed: the row provides nothing and has no premium.
    EXPECT_EQ(run.w().labSteel(1)->text().toStdString(), kgText(0));
    EXPECT_EQ(run.w().labPremium(1)->text().toStdString(), "\u2013");
    expectSteelShown(run);
    click(run.w().cmdAuto());
    EXPECT_EQ(run.counts(1), startCounts);
    expectShown(run);
    expectSteelShown(run);
}

// The checks' state at the end of the status line follows the ticks; a
// status line without it keeps its message.
TEST(GroupWindowRun, TheStatusLineChecksFollowTheTicks)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    const auto checksNow = [&] {
        return QString::fromStdString(
            checksStatusText(checkFindings(run.session->project(), run.session->rows())));
    };
    const QString hint =
        QStringLiteral("Help : Click on the missed Col's / Group no's for Details   ");
    const QString atStart = w.statusLine()->text();
    ASSERT_EQ(atStart, hint + checksNow());
    // A column counts here when it has a reason for being missed and none for not being designed,
    // so a row whose only missed columns lack a design does not qualify.
    const auto missedForChecks = [&](int r) {
        for (int c = 1; c <= run.row(r).colCount; ++c)
            if (!missReasonOf(run.row(r), c).empty() && notDesignedOf(run.row(r), c).empty())
                return true;
        return false;
    };
    // Stops at the first such row. Without one r ends at nRows + 1, which the assertion catches
    // before r is used to pick a strip.
    int r = 1;
    while (r <= run.session->rows().nRows && !missedForChecks(r))
        ++r;
    ASSERT_LE(r, run.session->rows().nRows) << "a row with a designed column missed for detailing";
    click(w.cmdSelect(r));
    click(w.cmdClear());
    EXPECT_EQ(w.statusLine()->text(), hint + checksNow());
    EXPECT_NE(w.statusLine()->text(), atStart);
    click(w.cmdAuto());
    EXPECT_EQ(w.statusLine()->text(), atStart);

    w.showStatus(QStringLiteral("A message of its own."));
    click(w.cmdClear());
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral("A message of its own."));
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
    // A copy, as are before, afterOff and spacing50 below: a reference into the session would
    // follow the changes, and the comparisons would prove nothing.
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
    // A recomputed row is grouped afresh: a candidate is ticked exactly when it carries columns.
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
    EXPECT_EQ(candidates(run.row(r)), candidates(afterOff));
    expectShown(run);
    expectSteelShown(run);

    // A change of the list by code raises the same handling as the user's.
    click(run.w().chk10mm(d)); // allowed again
    EXPECT_EQ(candidates(run.row(r)), candidates(before));
    int tightest = 1000;
    // Finds the smallest bar spacing among the candidates, so that a minimum above it must drop at
    // least that one. If the tightest were 60, a minimum of 50 would change nothing.
    for (int k = 1; k <= before.nCand; ++k)
        tightest = std::min<int>(tightest, before.candSpacing[k]);
    // Tries the choices from index 2, past the current one at 1, up to the last at 7. The loop can
    // end at 7 without a large enough value, hence the assertion after it.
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

// Every list names a column by its joint, as the Groups sheet lists a
// group's columns: a group's, a row's, a row's missed ones and the table of
// missed columns before an export, which gives the key member beside it.
TEST(GroupWindowRun, ClickedFiguresShowTheirColumns)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    // Above the ground storey a column's joint is not its member's number.
    GroupWindow& w = run.w();
    w.txtZones()->setText(QStringLiteral("7.9 14.3"));
    click(w.cmdZones());
    w.comboZone()->setCurrentIndex(1);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit w.comboZone()->activated(1);
    const SizeRows& rows = run.session->rows();
    const int16_t r = rows.curRow;
    int16_t missedRow = 0;
    // The row is sought by zone and size because its number depends on the zoning. Rows count from
    // 1, so 0 means not found.
    for (int16_t q = r; q <= rows.nRows; ++q)
        if (rows.sizeRow[q].zone == 2 && rows.sizeRow[q].sizeB == 350
            && rows.sizeRow[q].sizeD == 600)
            missedRow = q;
    ASSERT_GT(missedRow, 0);
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    const std::string carried = run.current().candCols[k];
    // Of the seven clicks that ask for a list, four bring a message: the headings at index 0 stay
    // silent, and so does a row that misses nothing. The last click asks the same row again after
    // Clear has made all of its columns missed.
    click(w.labelCol(k));
    click(w.labNoc(r));
    click(w.labNoc(0));
    click(w.labMissed(0));
    click(w.labMissed(r)); // none missed
    click(w.labMissed(missedRow));
    // Answers no to the question before the export, so its table of missed columns is recorded and
    // the test goes on in the window.
    run.messages.goOn = false;
    click(w.cmdPrint());
    click(w.cmdClear());
    click(w.labMissed(r));

    ASSERT_EQ(run.messages.shown.size(), 4u);
    for (const auto& shown : run.messages.shown)
        EXPECT_EQ(shown.title, "colgroup");
    // std::tie binds references to the recorded messages, in click order. They stay valid because
    // no message is added from here on.
    const auto& [group, all, missed, cleared] = std::tie(
        run.messages.shown[0], run.messages.shown[1], run.messages.shown[2], run.messages.shown[3]);
    EXPECT_EQ(group.caption, "Columns (joint, required steel mm\u00b2)");
    EXPECT_EQ(group.text.toStdString(),
              "  126 ( 2633 )  133 ( 2735 )  148 ( 2536 )  154 ( 2635 )  159 ( 2550 )");
    EXPECT_EQ(group.text.toStdString(), carried); // the Groups sheet's list line
    EXPECT_EQ(all.caption, group.caption);
    // The joints are not spelt out; the pattern asks for one or more entries of two blanks, a
    // joint and its steel in brackets, and nothing else.
    EXPECT_TRUE(std::regex_match(all.text.toStdString(), std::regex("(  [0-9]+ \\( [0-9]+ \\))+")));
    EXPECT_EQ(missed.caption, "Missed columns (joint, required steel mm\u00b2)");
    EXPECT_EQ(missed.icon, WindowMessage::Icon::warning);
    EXPECT_EQ(missed.text.toStdString(),
              "  179 ( 3275 )\nmember 340: REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION "
              "NOT DESIGNED");
    ASSERT_EQ(run.messages.confirmed.size(), 1u);
    std::vector<std::string> zoneTwo;
    // The cells run zone, size, joint, key member. Rows without a joint are passed over, and
    // mid(1, 3) keeps the three cells after the zone.
    for (const QStringList& cells : run.messages.confirmed[0].rows)
        if (cells.value(0) == "2" && cells.value(2) != "")
            zoneTwo.push_back(cells.mid(1, 3).join(" | ").toStdString());
    EXPECT_EQ(zoneTwo, std::vector<std::string> {"350 X 600 | 179 | 447"});
    // With nothing ticked every column of the row is missed, named as the
    // row's list names them.
    EXPECT_EQ(cleared.text, all.text);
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
    EXPECT_EQ(run.session->rows().curRow, 2);
    expectShown(run);
    QTest::keyClick(picture, Qt::Key_Left);
    // The first Left returns from row 2 to row 1; the second finds no row before it and leaves the
    // selection there.
    QTest::keyClick(picture, Qt::Key_Left);
    EXPECT_EQ(run.session->rows().curRow, 1);
    expectShown(run);
}

namespace {

// The benchmark's large model without its padding (a few MB), made once.
fs::path largeModel()
{
    static const fs::path anl = [] {
        const fs::path tool = testPlace("COLGROUP_MAKE_LARGE", "build/bench/make_large_anl");
        const fs::path path = freshTestFolder("large_model") / "large.anl";
        const std::string command =
            "'" + tool.string() + "' '" + path.string() + "' 0 2 >/dev/null";
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns without a value and
        // the lambda has to return the path.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }();
    return anl;
}

} // namespace

TEST(GroupWindowRun, EveryCandidateOfALongRowCanBeSeenAndTicked)
{
#ifdef _WIN32
    GTEST_SKIP() << "the large model's maker is a Linux program of the benchmarks";
#endif
    WindowRun run;
    ASSERT_TRUE(run.session->start(largeModel().string()));
    GroupWindow& w = run.w();
    int r = 1;
    for (int other = 2; other <= run.session->rows().nRows; ++other)
        if (run.row(other).nCand > run.row(r).nCand)
            r = other;
    ASSERT_GT(run.row(r).nCand, 100) << "no row of more than 100 candidates";
    click(w.cmdSelect(r));
    const SizeRow& row = run.current();
    ReleaseCheckBox* last = w.chkSubG(row.nCand);
    ASSERT_TRUE(last->isVisible());
    // The picture has to grow with the row: a box outside its rectangle would be cut off and could
    // not be reached by scrolling.
    EXPECT_TRUE(w.picture1()->rect().contains(last->geometry()));
    EXPECT_TRUE(w.picture1()->rect().contains(w.labelCol(row.nCand)->geometry()));
    EXPECT_GE(w.picture1()->height(), GroupWindow::rowDetailHeight(row.nCand));
    EXPECT_LE(surfaceImage(*run.session->surface()).height(), 2000);
    // Alone, the last (largest) candidate takes every column.
    click(w.cmdClear());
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
    // A delta of -120 is one notch of a usual mouse wheel, turned towards the user, which scrolls
    // down. The bar was set to 0 before, so a value above 0 proves the movement.
    QWheelEvent wheel(at, w.picture1()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system (sendEvent would make it non-spontaneous,
    // which does not propagate to the parents).
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(w.picture1(), &wheel);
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
    ASSERT_TRUE(box->hasFocus());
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
    // Follows Qt's focus chain, which is a ring, to the next visible widget that takes focus by
    // Tab. Hidden ones are in the chain too and are skipped; if nothing else qualifies, the search
    // comes back to where it began.
    const auto nextTab = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !((next->focusPolicy() & Qt::TabFocus) && next->isVisible()))
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTab(w.chk10mm(1)), w.chk10mm(2));
    EXPECT_EQ(nextTab(w.chk10mm(5)), w.comboSpace());
    EXPECT_EQ(nextTab(w.comboSpace()), w.cmdAllRows());
    EXPECT_EQ(nextTab(w.cmdAllRows()), w.cmdAuto());
    // The zone options, then the premium and "Optimise" close the band; the
    // zone selector shows only with zones.
    EXPECT_EQ(nextTab(w.cmdAbout()), w.txtZones());
    EXPECT_EQ(nextTab(w.txtZones()), w.cmdZones());
    EXPECT_EQ(nextTab(w.comboEvery()), w.premiumBox());
    EXPECT_EQ(nextTab(w.cmdOptimise()), w.cmdSelect(1));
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
    for (int r = 1; r <= rows.nRows; ++r) {
        // blank ends as the last row without candidates, whole as the first row that has some and
        // misses none. Both stay 0 if no such row exists, which the assertions catch.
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
    // While a row misses, the heading stays in view and flashes red.
    const bool wasRed = red();
    // The timer ticks every 500 ms, so 1500 ms leaves room for about three ticks on a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return red() != wasRed; }, 1500));
    EXPECT_TRUE(heading->isVisible());
    // Stopped in either phase, the heading shows steadily, red while a row misses.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !red(); }, 1500));
    EXPECT_TRUE(heading->isVisible());
    // Pressed in the phase that is not red, on purpose: the blank row still misses its columns, so
    // stopping the timer has to turn the heading red again.
    click(w.cmdAuto());
    EXPECT_FALSE(w.timer1().isActive());
    EXPECT_TRUE(heading->isVisible());
    EXPECT_TRUE(red());
    // Longer than one interval of 500 ms, so a timer still running would have fired.
    QTest::qWait(600);
    EXPECT_TRUE(heading->isVisible());

    // The blank row says why it has no candidates and what to try.
    click(w.cmdSelect(blank));
    QLabel* hint = w.noCandidateHint();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text().toStdString(), noCandidateHint(run.row(blank)));
    EXPECT_TRUE(hint->text().contains("choose a smaller minimum spacing"));
    EXPECT_TRUE(w.picture1()->rect().contains(hint->geometry()));
    // The hint belongs to the selected row and has to go when a row with candidates takes its
    // place.
    click(w.cmdSelect(whole));
    EXPECT_TRUE(hint->isHidden());
}

TEST(GroupWindowRun, WithoutMissedColumnsTheHeadingIsNotRed)
{
    // A spacing of 25 mm gives every row of the frame candidates, and its
    // columns keep their section up the height.
    WindowRun run;
    ASSERT_TRUE(run.session->start((testDataFolder() / "classic_frame.anl").string()));
    GroupWindow& w = run.w();
    // The spacing list acts on the selected row only, so each row is selected before its choice is
    // set.
    for (int r = 1; r <= run.session->rows().nRows; ++r) {
        click(w.cmdSelect(r));
        w.comboSpace()->setCurrentIndex(0);
    }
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
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk when the session reads it.
    std::ofstream(anl) << "   1. STAAD SPACE\n   2. UNIT FEET KIP\n";
    WindowRun run;
    EXPECT_FALSE(run.session->start(anl.string()));
    EXPECT_FALSE(run.w().isVisible());
    // A refused file ends the run with code 2, and its message stands alone, since no window is up
    // yet.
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
    // Cuts right behind the last "ties @ 25", which is 9 characters long, so the text ends in the
    // middle of the last block that has it.
    std::ofstream(anl, std::ios::binary) << text.substr(0, text.rfind("ties @ 25") + 9);
    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    const QString status = run.w().statusLine()->text();
    // A cut file is opened all the same; the warning, beginning with the file's path, takes the
    // place of the usual hint.
    EXPECT_TRUE(status.startsWith(QString::fromStdString(anl.string() + ":")));
    EXPECT_TRUE(status.contains(": the file ends inside the design block of member "))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(", so it looks cut"));
}

TEST(GroupWindowRun, NoFileChosenEndsWithoutAMessage)
{
    WindowRun run;
    EXPECT_FALSE(run.session->start(""));
    // Code 0 sets this end apart from a refusal, which gives 2 and a message.
    EXPECT_EQ(run.endCode, 0);
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_FALSE(run.w().isVisible());
}

TEST(GroupWindowRun, MoreThanFifteenSizesAreRefusedOverTheWindow)
{
    const fs::path anl = exampleWithDepths("many_sizes", 1000);

    WindowRun run;
    EXPECT_FALSE(run.session->start(anl.string()));
    EXPECT_EQ(run.endCode, 2);
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_TRUE(run.messages.shown[0].text.contains("15"))
        << run.messages.shown[0].text.toStdString();
    // Unlike a refused unit, this is found only when the window is already up, so the message
    // belongs over it.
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
    // The pattern fits sections with three-digit sides; this assertion makes sure that no
    // rectangular one was left.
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
    // With no rows curRow is 0, the index of the heading strip. A handler that wrote to the
    // current row regardless would overwrite the headings, so their texts and a frame are compared
    // here.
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

    // The export works without any row and writes its workbook beside the ANL file under the same
    // name; the run does not end with it.
    click(w.cmdPrint());
    EXPECT_FALSE(run.endCode.has_value());
    EXPECT_TRUE(fs::exists(anl.parent_path() / "all_circular.xlsx"));
}

// The row options name the row they belong to; "Apply to all rows" gives
// every row the selected row's options; "every N storeys" zones at once up
// to the building's storey count; Ctrl+Q closes the window.
TEST(GroupWindowRun, RowOptionsNameTheirRowAndApplyToAllRows)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    auto* frame = control<QGroupBox>(w, "Frame1");
    EXPECT_EQ(frame->title().toStdString(),
              "Row " + rowCaption(run.session->rows(), 1) + ": Allowable Dia in mm");
    click(w.cmdSelect(2));
    EXPECT_EQ(frame->title().toStdString(),
              "Row " + rowCaption(run.session->rows(), 2) + ": Allowable Dia in mm");
    EXPECT_TRUE(w.comboSpace()->toolTip().contains("selected row"));
    EXPECT_EQ(w.cmdSelect(2)->text(), "Select");

    // Set on row 2 alone first; the button then has to carry it to every row without moving the
    // selection.
    w.comboSpace()->setCurrentIndex(0);
    click(w.cmdAllRows());
    for (int r = 1; r <= run.session->rows().nRows; ++r)
        EXPECT_EQ(run.row(r).spacingIdx, 0) << r;
    EXPECT_EQ(run.session->rows().curRow, 2);
    expectShown(run);

    const int storeys = static_cast<int>(storeyLevelsCm(run.session->project()).size());
    // The list holds one entry for each storey count, one before them at index 0 and one after
    // them, hence storeys + 2. So index 2 means every 2 storeys and index storeys + 1 the section
    // changes.
    EXPECT_EQ(w.comboEvery()->count(), storeys + 2);
    emit w.comboEvery()->activated(2);
    EXPECT_EQ(run.session->project().zoneBreaks, everyNStoreys(run.session->project(), 2));
    EXPECT_GT(run.session->rows().nZones, 1);
    // The last choice zones the building where its sections change.
    EXPECT_EQ(w.comboEvery()->itemText(storeys + 1), "at section changes");
    emit w.comboEvery()->activated(storeys + 1);
    EXPECT_EQ(run.session->project().zoneBreaks, (std::vector<double> {4.7, 7.9, 11.1, 14.3}));
    EXPECT_TRUE(w.statusLine()->text().endsWith(
        QStringLiteral("checks: 2 columns missed for detailing \u2014 see the missed list")));

    auto* quit = w.findChild<QAction*>("quitAction");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->trigger();
    EXPECT_FALSE(w.isVisible());
}

// The circular groups stand read-only beside the zone selector.
TEST(GroupWindowRun, TheCircularGroupsStandInAStripOfTheirOwn)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    QLabel* strip = run.w().circularStrip();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->text(), circularGroupsText(run.session->project(), 1));
    EXPECT_TRUE(strip->text().startsWith("Circular: O1 "));
    // Each group's entry names its diameter once, so counting "dia" counts the groups.
    EXPECT_EQ(strip->text().count(QStringLiteral("dia")), run.session->project().nCircGroups);
}

// A red candidate, heavier than its row needs, keeps no tick: the status
// line says why.
TEST(GroupWindowRun, TickingARedCandidateSaysWhyItStaysEmpty)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    int r = 0;
    // Looks for the first row with a candidate after firstFit. With firstFit 3 and 7 candidates,
    // for example, number 4 is the one clicked below.
    for (int i = 1; i <= run.session->rows().nRows && r == 0; ++i)
        if (run.row(i).firstFit > 0 && run.row(i).nCand > run.row(i).firstFit)
            r = i;
    ASSERT_GT(r, 0);
    click(run.w().cmdSelect(r));
    const int k = run.row(r).firstFit + 1;
    ASSERT_FALSE(run.w().chkSubG(k)->isChecked());
    click(run.w().chkSubG(k));
    EXPECT_EQ(run.w().statusLine()->text(), heavyCandidateText(run.row(r), k));
    EXPECT_TRUE(run.w().statusLine()->text().startsWith(
        QStringLiteral("Candidate %1 cannot be ticked").arg(k)));
    // Candidate 1 does not come after firstFit, so there is nothing to explain and the text is
    // empty.
    EXPECT_EQ(heavyCandidateText(run.row(r), 1), QString());
}

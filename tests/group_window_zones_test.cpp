#include "window_run.h"

// Height zones in the window: "Apply" groups the rows again with the levels
// of the Zones box, the row table shows one zone's rows at a time, the zone
// selector and an arrow key move between zones, and a refused zoning is
// shown and changes nothing.
TEST(GroupWindowRun, ZonesRebuildTheRowsAndTheSelectorShowsOneZone)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    const int16_t wholeRows = run.session->rows().nRows;
    EXPECT_FALSE(w.comboZone()->isVisible());

    w.txtZones()->setText(QStringLiteral("7.9 14.3"));
    click(w.cmdZones());
    const SizeRows& rows = run.session->rows();
    ASSERT_EQ(rows.nZones, 3);
    EXPECT_EQ(w.txtZones()->text(), QStringLiteral("7.9, 14.3"));
    EXPECT_TRUE(w.comboZone()->isVisible());
    EXPECT_EQ(w.comboZone()->count(), 3);
    EXPECT_EQ(w.comboZone()->itemText(1), QStringLiteral("Zone 2: from 7.9 m to 14.3 m"));
    EXPECT_EQ(rows.curRow, 1);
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
    emit w.comboZone()->activated(1);
    const int16_t first = firstRowOfZone(rows, 2);
    EXPECT_EQ(rows.curRow, first);
    EXPECT_EQ(shownRows(), std::vector<int>(3, 2));
    EXPECT_EQ(w.cmdSelect(first)->x(), w.cmdSelect(1)->x());
    EXPECT_TRUE(w.labGdis(first)->isVisible());
    EXPECT_FALSE(w.labGdis(1)->isVisible());
    EXPECT_TRUE(w.labSteel(first)->isVisible());
    EXPECT_FALSE(w.labSteel(1)->isVisible());
    EXPECT_FALSE(w.labPremium(1)->isVisible());

    // Left from zone 2's first row goes to zone 1's last.
    QTest::keyClick(w.picture1(), Qt::Key_Left);
    EXPECT_EQ(rows.curRow, first - 1);
    EXPECT_EQ(w.comboZone()->currentIndex(), 0);

    w.txtZones()->setText(QStringLiteral("99"));
    click(w.cmdZones());
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(
        run.messages.shown[0].text.toStdString(),
        "The zone break 99 m does not lie strictly between the lowest and the highest storey level "
        "of the column lines, 0 m and 17.5 m.");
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

namespace {

// The ticked candidates of row r.
std::vector<int16_t> tickedOf(const SizeRow& row)
{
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
    int16_t first = 1;
    while (row.candCount[first] == 0)
        ++first;
    ReleaseCheckBox* box = w.chkSubG(first);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_EQ(run.current().candOn[first], 0);
    expectSteelShown(run);
    EXPECT_NE(w.labPremium(1)->text().toStdString(), premiumText(0.0));

    // Beside "Optimise" the optimum of the premium box shows before it is
    // pressed, and follows each keystroke in the box.
    const auto optimumText = [&run](int tenths) {
        const BuildingOptimum at = buildingOptimum(run.session->heights(), run.session->rows(),
                                                   Premium::fromTenths(tenths));
        return QStringLiteral("%1 groups, steel %2")
            .arg(at.groups)
            .arg(QString::fromStdString(tonnesText(at.mainKg)));
    };
    w.premiumBox()->setValue(5);
    EXPECT_EQ(w.labOptimum()->text(), optimumText(50));
    w.premiumBox()->setFocus(Qt::TabFocusReason);
    w.premiumBox()->selectAll();
    QTest::keyClicks(w.premiumBox(), "2");
    EXPECT_EQ(w.labOptimum()->text(), optimumText(20));
    QTest::keyClicks(w.premiumBox(), "5");
    EXPECT_EQ(w.labOptimum()->text(), optimumText(250));
    w.premiumBox()->setValue(5);

    // "Optimise" applies the building optimum of the premium box to every row.
    const BuildingOptimum optimum =
        buildingOptimum(run.session->heights(), run.session->rows(), Premium::fromTenths(50));
    QTest::mouseClick(w.cmdOptimise(), Qt::LeftButton);
    for (int r = 1; r <= run.session->rows().nRows; ++r) {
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
    const CurveChart::Point point = chart.points.front();
    QTest::mouseClick(w.curveChart(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(point.x), static_cast<int>(point.y)));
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
    w.showNormal();
    w.resize(1366, 768 - 60);
    QApplication::processEvents();
    const QRect window = w.rect();
    for (QWidget* widget :
         {static_cast<QWidget*>(w.cmdOptimise()), static_cast<QWidget*>(w.premiumBox()),
          static_cast<QWidget*>(w.labOptimum()), static_cast<QWidget*>(w.labTotalMissed()),
          static_cast<QWidget*>(w.curveChart()), static_cast<QWidget*>(w.cmdPrint())}) {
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
    ASSERT_TRUE(run.session->start(exampleWithDepths("fifteen_sizes", 15).string()));
    ASSERT_EQ(run.session->rows().nRows, 15);
    GroupWindow& w = run.w();
    w.showNormal();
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
        for (const CurveChart::Point& point : run.session->chart().points)
            EXPECT_LT(point.x, static_cast<float>(chart.width()));
        int previousRight = w.labGdis(0)->geometry().right();
        for (int r = 1; r <= 15; ++r) {
            for (QLabel* label : {static_cast<QLabel*>(w.labColSize(r)), w.labSteel(r),
                                  w.labPremium(r), static_cast<QLabel*>(w.labNoc(r))})
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << label->objectName().toStdString();
            const QRect steel = w.labSteel(r)->geometry();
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
        if (caption->isVisible()) {
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
                << r;
        }
    }
    // A wide window keeps the design's places and the chart's full width.
    w.resize(2400, 1000);
    QApplication::processEvents();
    EXPECT_EQ(w.labColSize(2)->geometry().right(), 330); // a zone's caption grows to the left
    EXPECT_EQ(w.curveChart()->width(), 320);
}

namespace {

// Row r's options, ticks and assignment.
struct RowOutcome {
    std::array<int16_t, 6> allowDia;
    int16_t spacingIdx;
    std::vector<int16_t> candArr;
    std::vector<int16_t> candOn;
    std::vector<int16_t> candCount;
    bool operator==(const RowOutcome&) const = default;
};

// The two rows' columns stand on the same storeys.
bool sameStoreys(const SizeRow& a, const SizeRow& b)
{
    return a.storeys.size() == b.storeys.size()
        && std::equal(
               a.storeys.begin(), a.storeys.end(), b.storeys.begin(),
               [](const StoreyFigures& x, const StoreyFigures& y) { return x.record == y.record; });
}

std::vector<RowOutcome> outcomes(const SizeRows& rows)
{
    std::vector<RowOutcome> all;
    for (int r = 1; r <= rows.nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const auto part = [&](const std::array<int16_t, 157>& values) {
            return std::vector<int16_t>(values.begin() + 1, values.begin() + 1 + row.nCand);
        };
        all.push_back({row.allowDia, row.spacingIdx, part(row.candArr), part(row.candOn),
                       part(row.candCount)});
    }
    return all;
}

// The rows the batch run makes with breaks.
std::vector<RowOutcome> batchRows(const std::vector<double>& breaks)
{
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string(), breaks);
    return outcomes(tables->rows);
}

} // namespace

// "Apply" groups as the batch run with the same zones does, from a fresh
// start and after another zoning; a row the engineer changed keeps its
// ticks only while its zone, size and columns stay.
TEST(GroupWindowRun, RezoningGroupsAsTheBatchRunDoes)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    const auto apply = [&](const char* breaks) {
        w.txtZones()->setText(QString::fromLatin1(breaks));
        click(w.cmdZones());
    };
    apply("7.9, 14.3");
    EXPECT_EQ(outcomes(rows), batchRows({7.9, 14.3}));
    EXPECT_TRUE(w.statusLine()->text().startsWith(
        QStringLiteral("Grouped in 3 zones, 11 size rows; 5 rows kept their ticks"
                       "; checks: ")));
    apply("4.7, 11.1");
    EXPECT_EQ(outcomes(rows), batchRows({4.7, 11.1}));
    EXPECT_TRUE(w.statusLine()->text().startsWith(
        QStringLiteral("Grouped in 3 zones, 13 size rows; 5 rows kept their ticks"
                       "; checks: ")));
    expectShown(run);

    // Row 1 cleared: the same zoning keeps it cleared; after other zonings
    // each row is the batch run's, or the row before it when its zone, size
    // and columns stayed.
    click(w.cmdClear());
    const std::vector<RowOutcome> cleared = outcomes(rows);
    apply("4.7, 11.1");
    EXPECT_EQ(outcomes(rows), cleared);
    for (const char* breaks : {"7.9, 14.3", "", "9.5"}) {
        const SizeRows before = rows;
        const std::vector<RowOutcome> old = outcomes(before);
        apply(breaks);
        const std::vector<RowOutcome> batch = batchRows(zoneBreaksFromText(breaks));
        const std::vector<RowOutcome> now = outcomes(rows);
        ASSERT_EQ(now.size(), batch.size()) << breaks;
        int kept = 0;
        for (int r = 1; r <= rows.nRows; ++r) {
            const SizeRow& row = rows.sizeRow[r];
            int same = 0;
            for (int o = 1; o <= before.nRows; ++o) {
                const SizeRow& b = before.sizeRow[o];
                if (b.zone == row.zone && b.sizeB == row.sizeB && b.sizeD == row.sizeD
                    && rowColumns(b) == rowColumns(row))
                    same = o;
            }
            kept += same > 0 ? 1 : 0;
            // Kept ticks on other storeys (a zone that grew or shrank) meet
            // other checks: only the options carry over unchanged.
            if (same > 0 && !sameStoreys(before.sizeRow[same], row)) {
                EXPECT_EQ(now[r - 1].allowDia, old[same - 1].allowDia) << breaks << " " << r;
                EXPECT_EQ(now[r - 1].spacingIdx, old[same - 1].spacingIdx) << breaks << " " << r;
                continue;
            }
            EXPECT_EQ(now[r - 1], same > 0 ? old[same - 1] : batch[r - 1]) << breaks << " " << r;
        }
        EXPECT_EQ(
            w.statusLine()->text().toStdString().rfind(rezonedText(rows, kept) + "; checks: ", 0),
            0u)
            << breaks;
        expectShown(run);
    }
}

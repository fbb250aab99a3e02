/*
 * Runs the window for the tests with its messages, file openings and end code recorded instead of
 * carried out. WindowRun builds the services from its own members and hands them to the session,
 * so a test changes the answers by setting those members. The two expect functions then work out
 * afresh from the session's tables what the labels should say and compare it with the widgets. The
 * remaining helpers click, read candidates out of a row and write variants of the example file.
 */
#include "window_run.h"

namespace {

// Whether the main window is on the screen.
bool windowShown()
{
    bool visible = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        visible = visible || (widget->objectName() == "GROUP" && widget->isVisible());
    return visible;
}

} // namespace

void RecordedMessages::show(const WindowMessage& message)
{
    // Whether the window is on the screen is noted now, as it may have changed by the time the
    // test looks.
    shown.push_back({message.title, message.text, windowShown(), message.caption, message.icon});
}

bool RecordedMessages::confirm(const WindowTable& table)
{
    confirmed.push_back(table);
    return goOn;
}

bool RecordedMessages::ask(const QString& title, const QString& question)
{
    asked.push_back({title, question, windowShown(), QString(), WindowMessage::Icon::none});
    return answer;
}

WindowRun::WindowRun(std::string choicesFile)
{
    // The lambdas hold this, so a WindowRun has to stay where it was built as long as its session
    // lives. They read openerWorks and files at each call, so a test can change them later;
    // choicesFile is a copy fixed here.
    WindowServices services {&messages,
                             [this](const std::string& path) {
                                 opened.push_back(path);
                                 return openerWorks;
                             },
                             [] { return std::string(); }, [this] { return files(); },
                             [choicesFile](const std::string&) { return choicesFile; }};
    // Looks at the member on each call, so a test may set blockRead after the session is built, or
    // leave it empty.
    services.blockRead = [this](int64_t bytesRead) {
        if (blockRead)
            blockRead(bytesRead);
    };
    session = std::make_unique<WindowSession>(std::move(services));
    session->onEnd = [this](int code) { endCode = code; };
}

void expectShown(WindowRun& run)
{
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    for (int r = 1; r <= rows.nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        int groups = 0;
        int taken = 0;
        for (int k = 1; k <= row.nCand; ++k) {
            // Counts of 4, 0 and 3 in a row of 9 columns make 2 groups and 7 columns taken, which
            // leaves 2 missed.
            groups += row.candCount[k] > 0 ? 1 : 0;
            taken += row.candCount[k];
        }
        EXPECT_EQ(w.labGdis(r)->text(), QString::number(groups)) << r;
        EXPECT_EQ(w.labGdis(r)->frameShape() == QFrame::Box, r == rows.curRow) << r;
        const int missed = row.colCount - taken;
        // Only the shown zone's strips are on the screen.
        const bool inView = w.labColSize(r)->isVisible();
        EXPECT_EQ(inView, row.zone == rows.sizeRow[rows.curRow].zone) << r;
        EXPECT_EQ(w.labMissed(r)->isVisible(), inView && missed > 0) << r;
        if (missed > 0) {
            EXPECT_EQ(w.labMissed(r)->text(), QString::number(missed)) << r;
        }
    }
    const SizeRow& row = run.current();
    // The row's arrays have 157 elements with element 0 unused, so 156 is the last candidate.
    // Going on past nCand shows that cells left over from a longer row are hidden.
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

void expectSteelShown(WindowRun& run)
{
    GroupWindow& w = run.w();
    const SizeRows& rows = run.session->rows();
    const Project& project = run.session->project();
    const ColumnHeights& heights = run.session->heights();
    for (int16_t r = 1; r <= rows.nRows; ++r) {
        // The expected texts come from the program's own sums and formatting, so this shows that
        // the labels keep up with the tables, not that the sums are right.
        const SteelSum steel = rowSteel(project, heights, rows, r);
        EXPECT_EQ(w.labSteel(r)->text().toStdString(), kgText(steel.mainKg)) << r;
        EXPECT_EQ(w.labPremium(r)->text().toStdString(),
                  premiumText(steel.premiumOverLightestPct()))
            << r;
    }
    const BuildingSteel building = buildingSteel(project, heights, rows);
    EXPECT_EQ(w.labTotalSteel()->text().toStdString(),
              "Steel " + tonnesText(building.all.mainKg) + " in groups");
    const BarSchedule schedule = barSchedule(project, rows, run.session->catalogue());
    EXPECT_EQ(w.labTotalSchedule()->text().toStdString(),
              "schedule " + tonnesText(schedule.totalKg));
    EXPECT_NE(w.labTotalSchedule()->toolTip().indexOf(QStringLiteral("laps")), -1);
    EXPECT_EQ(w.labTotalOverLightest()->text().toStdString(),
              premiumText(building.all.premiumOverLightestPct()) + " over lightest");
    EXPECT_EQ(w.labTotalOverRequired()->text().toStdString(),
              premiumText(building.all.premiumOverRequiredPct()) + " over required in groups");
    // The wording is spelled out only when columns are missed; the label itself is compared below
    // in either case.
    if (building.missed > 0) {
        EXPECT_EQ(missedTotalText(building).toStdString(),
                  std::to_string(building.missed) + " missed, "
                      + tonnesText(building.all.missedRequiredKg) + " required");
    }
    EXPECT_EQ(w.labTotalGroups()->text(), QStringLiteral("%1 groups").arg(building.groups));
    EXPECT_EQ(w.labTotalMissed()->text(), missedTotalText(building));
}

void click(QWidget* widget, Qt::MouseButton button)
{
    // A failed ASSERT leaves this function only, so the calling test goes on after a null widget.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, button, {}, QPoint(6, 6));
}

std::vector<int16_t> candidates(const SizeRow& row)
{
    // Candidates are kept from element 1, hence the + 1 at both ends: with nCand 3 the result
    // holds elements 1 to 3.
    return {row.candArr.begin() + 1, row.candArr.begin() + 1 + row.nCand};
}

int firstGroup(const SizeRow& row)
{
    for (int k = 1; k <= row.nCand; ++k)
        if (row.candCount[k] > 0)
            return k;
    // 0 can stand for none because candidates count from 1.
    return 0;
}

fs::path exampleWithDepths(const char* name, int sizes)
{
    const std::string text = readWholeFile(examplePath());
    const std::regex section("CROSS SECTION:  [0-9]{3}\\.0 mm X  [0-9]{3}\\.0 mm");
    std::string changed;
    int n = 0;
    // The iterators point into text, so the changed copy is gathered in a second string and text
    // stays as it is.
    auto begin = std::sregex_iterator(text.begin(), text.end(), section);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        changed += text.substr(last, static_cast<std::size_t>(it->position()) - last);
        // With sizes 3 the depths run 600, 601, 602, 600 and so on. sizes must be at least 1, and
        // up to 400 the depth keeps three digits, so the line keeps its length.
        changed += "CROSS SECTION:  300.0 mm X  " + std::to_string(600 + n++ % sizes) + ".0 mm";
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    changed += text.substr(last);
    // Without this, an example whose section lines no longer match the pattern would be written
    // out unchanged and unnoticed.
    EXPECT_GT(n, 15);
    const fs::path anl = freshTestFolder(name) / (std::string(name) + ".anl");
    // Binary mode keeps Windows from turning each line feed into two characters.
    std::ofstream(anl, std::ios::binary) << changed;
    return anl;
}

fs::path exampleCopy(const std::string& name)
{
    const fs::path anl = freshTestFolder(name) / "office_block.anl";
    fs::copy_file(examplePath(), anl);
    return anl;
}

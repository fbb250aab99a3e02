#include "window_run.h"

#include <QCryptographicHash>

namespace {

// The choices the window's rows hold: per row its options, ticks and counts.
struct RowState {
    std::array<int16_t, 6> allowDia;
    int16_t spacingIdx;
    std::array<int16_t, 157> candOn;
    std::array<int16_t, 157> candCount;
    bool operator==(const RowState&) const = default;
};

std::vector<RowState> rowStates(const WindowRun& run)
{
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
        QApplication::processEvents();
        ASSERT_TRUE(fs::exists(choices));
        changed = rowStates(run);
        const ChoicesFile saved = readChoicesFile(choices);
        EXPECT_EQ(saved.anlSha256.size(), 64u);
        EXPECT_EQ(saved.choices.rows.size(), static_cast<size_t>(run.session->rows().nRows));
        EXPECT_EQ(saved.choices.rows[1].spacingIdx, 0);
    }
    {
        WindowRun run(choices);
        ASSERT_TRUE(run.session->start(anl.string()));
        ASSERT_EQ(run.messages.asked.size(), 1u);
        EXPECT_TRUE(run.messages.asked[0].text.startsWith("Restore the grouping saved "));
        EXPECT_TRUE(run.messages.asked[0].text.contains("this same ANL file"));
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
    EXPECT_EQ(restored[0], changed[1]);
    EXPECT_TRUE(run.w().statusLine()->text().endsWith(
        "Skipped from the saved grouping: 1 saved size row that no longer exists."))
        << run.w().statusLine()->text().toStdString();
}

// --choices in a window run: the file is applied in place of the offer to
// restore, --zones replacing its zones, and kept beside the ANL file; a
// file that is no choices file is refused as a file is.
// A grouping saved after opening another file carries that file's hash,
// not the first one's.
TEST(GroupWindowChoices, AGroupingSavedAfterOpeningAnotherFileCarriesItsHash)
{
    const fs::path first = exampleCopy("choices_hash");
    const fs::path second = first.parent_path() / "classic_frame.anl";
    fs::copy_file(testDataFolder() / "classic_frame.anl", second,
                  fs::copy_options::overwrite_existing);
    const std::string choices = (first.parent_path() / "grouping.colgroup.json").string();
    const auto sha256 = [](const fs::path& path) {
        return QCryptographicHash::hash(QByteArray::fromStdString(readWholeFile(path)),
                                        QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    };
    const auto tickAndSave = [](WindowRun& run) {
        click(run.w().chkSubG(firstGroup(run.current())));
        QApplication::processEvents();
    };
    WindowRun run(choices);
    ASSERT_TRUE(run.session->start(first.string()));
    tickAndSave(run);
    EXPECT_EQ(readChoicesFile(choices).anlSha256, sha256(first));
    run.session->openAnother(second.string());
    ASSERT_EQ(run.session->project().anlPath, second.string());
    tickAndSave(run);
    EXPECT_EQ(readChoicesFile(choices).anlSha256, sha256(second));
}

TEST(GroupWindowChoices, AChoicesFileGivenIsAppliedWithoutTheOffer)
{
    const fs::path anl = exampleCopy("given-choices");
    const std::string beside = (anl.parent_path() / "office_block.colgroup.json").string();
    const std::string given = (anl.parent_path() / "carried.json").string();
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, anl.string(), {10});
    tables->rows.sizeRow[1].spacingIdx = 0;
    ChoicesFile file;
    file.choices = currentChoices(*tables);
    std::ofstream(given) << choicesJson(file);
    std::ofstream(beside) << choicesJson(file); // what the offer would ask about

    struct Case {
        std::vector<double> zonesOption, zones;
    };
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
        QApplication::processEvents();
        EXPECT_EQ(readChoicesFile(beside).choices.zoneBreaks, c.zones);
    }

    std::ofstream(given) << "not json";
    WindowRun run(beside);
    EXPECT_FALSE(run.session->start(anl.string(), {}, given));
    EXPECT_EQ(run.endCode, 2);
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().text.toStdString(),
              given + ": not a choices file of colgroup (not a JSON object)");
}

/*
 * Checks where the program puts the files it writes and which files it remembers. The first tests
 * give exportTarget and choicesTarget real folders and, for a folder that cannot be written, a
 * predicate that says so, and compare the paths they name. The state folder test works through
 * environment variables and file times, so its steps build on one another. The last one keeps the
 * recent files in an INI file of its own.
 */
#include "window_run.h"

#include <chrono>
#include <cstdlib>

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
    // The drawing beside it must be free too.
    std::ofstream(folder / "office block (3).dxf") << "x";
    EXPECT_EQ(exportTarget(anl), folder / "office block (4).xlsx");
    EXPECT_EQ(drawingBeside(folder / "office block (4).xlsx"), folder / "office block (4).dxf");
}

TEST(ExportTarget, FallsBackToTheTemporaryFolderWhenTheFolderIsReadOnly)
{
    const fs::path folder = freshTestFolder("export_target_ro");
    const fs::path anl = folder / "tower.ANL";
    std::ofstream(anl) << "x";
    // The predicate takes the place of the real check and refuses just the ANL file's folder, so
    // the test needs no change of permissions and the folder itself stays writable for the checks
    // below.
    const fs::path target = exportTarget(anl, [&](const fs::path& f) { return f != folder; });
    // Windows names the temporary folder with a separator at its end.
    EXPECT_EQ((target.parent_path() / "").lexically_normal(),
              (fs::temp_directory_path() / "").lexically_normal());
    // Only the start of the name is compared, so a number added because tower.xlsx is already in
    // the temporary folder does not fail the test.
    EXPECT_EQ(target.filename().string().substr(0, 5), "tower");
    EXPECT_EQ(target.extension(), ".xlsx");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(choicesTarget(anl), folder / "tower.colgroup.json");
    EXPECT_FALSE(writableFolder(folder / "missing"));
    EXPECT_TRUE(writableFolder(folder));
}

// The choices of a read-only ANL file are the user's own, one file per ANL
// file, never a shared name in a shared folder; the newer of it and the
// file beside the ANL file is offered.
TEST(ExportTarget, KeepsTheChoicesOfAReadOnlyFileInTheUsersStateFolder)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps the state under LOCALAPPDATA, with no XDG variables, HOME or "
                    "permission bits";
#else
    const fs::path folder = freshTestFolder("choices_fallback");
    // Points the state folder into the test's own folder, so the user's real choices are neither
    // read nor changed.
    ASSERT_EQ(::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1), 0);
    fs::create_directories(folder / "office");
    fs::create_directories(folder / "frame");
    const fs::path office = folder / "office" / "model.anl";
    const fs::path frame = folder / "frame" / "model.anl";
    const auto readOnly = [](const fs::path&) { return false; };
    const fs::path kept = choicesTarget(office, readOnly);
    EXPECT_EQ(kept.parent_path(), folder / "state" / "colgroup");
    EXPECT_EQ(fs::status(kept.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(kept.filename().string().substr(0, 6), "model-");
    // 6 characters for "model-", 14 for ".colgroup.json" and 16 between them, which keep two
    // models with the same stem apart.
    EXPECT_EQ(kept.filename().string().size(), 6 + 16 + 14u);
    EXPECT_NE(kept, choicesTarget(frame, readOnly)); // the same stem, another model
    EXPECT_EQ(kept, choicesTarget(office, readOnly)); // and the same on every run
    ::unsetenv("XDG_STATE_HOME");
    ASSERT_EQ(::setenv("HOME", (folder / "home").c_str(), 1), 0);
    EXPECT_EQ(choicesFallback(office).parent_path(),
              folder / "home" / ".local" / "state" / "colgroup");
    // Set again because choicesToOffer below must look in the state folder that holds kept, not in
    // the one under HOME.
    ASSERT_EQ(::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1), 0);

    const fs::path beside = folder / "office" / "model.colgroup.json";
    EXPECT_EQ(choicesToOffer(office), fs::path());
    std::ofstream(beside) << "{}";
    EXPECT_EQ(choicesToOffer(office), beside);
    std::ofstream(kept) << "{}";
    // The times are set an hour apart by hand, since two files written one after the other may
    // carry the same time.
    const auto now = fs::last_write_time(beside);
    fs::last_write_time(kept, now - std::chrono::hours(1));
    EXPECT_EQ(choicesToOffer(office), beside);
    fs::last_write_time(kept, now + std::chrono::hours(1));
    EXPECT_EQ(choicesToOffer(office), kept);
    fs::remove(beside);
    EXPECT_EQ(choicesToOffer(office), kept);
#endif
}

TEST(AnlFileDialog, RemembersTheRecentFilesAndTheLastFolder)
{
#ifdef _WIN32
    GTEST_SKIP() << "Qt names the files with their drive there (Z:/ under Wine)";
#endif
    const fs::path folder = freshTestFolder("recent_files");
    QSettings settings(QString::fromStdString((folder / "colgroup.ini").string()),
                       QSettings::IniFormat);
    EXPECT_TRUE(recentAnlFiles(settings).isEmpty());
    // The names expected below rest on a recentFileCount of 8: m1 to m10 are remembered, m1 and m2
    // fall out, and m5, still in the list, moves to the front ahead of m10 without being listed
    // twice.
    for (int n = 1; n <= recentFileCount + 2; ++n)
        rememberAnlFile(
            settings,
            QString::fromStdString((folder / ("m" + std::to_string(n) + ".anl")).string()));
    rememberAnlFile(settings, QString::fromStdString((folder / "m5.anl").string()));
    const QStringList recent = recentAnlFiles(settings);
    ASSERT_EQ(recent.size(), recentFileCount);
    EXPECT_EQ(recent[0], QString::fromStdString((folder / "m5.anl").string()));
    EXPECT_EQ(recent[1], QString::fromStdString((folder / "m10.anl").string()));
    EXPECT_EQ(recent.count(recent[0]), 1);
    EXPECT_EQ(settings.value("lastFolder").toString(), QString::fromStdString(folder.string()));
}

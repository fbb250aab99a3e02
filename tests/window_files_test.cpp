#include "window_run.h"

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
    const fs::path target = exportTarget(anl, [&](const fs::path& f) { return f != folder; });
    EXPECT_EQ(target.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(target.filename().string().substr(0, 5), "tower");
    EXPECT_EQ(target.extension(), ".xlsx");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(choicesTarget(anl, [&](const fs::path& f) { return f != folder; }),
              fs::temp_directory_path() / "tower.colgroup.json");
    EXPECT_EQ(choicesTarget(anl), folder / "tower.colgroup.json");
    EXPECT_FALSE(writableFolder(folder / "missing"));
    EXPECT_TRUE(writableFolder(folder));
}

TEST(AnlFileDialog, RemembersTheRecentFilesAndTheLastFolder)
{
    const fs::path folder = freshTestFolder("recent_files");
    QSettings settings(QString::fromStdString((folder / "colgroup.ini").string()),
                       QSettings::IniFormat);
    EXPECT_TRUE(recentAnlFiles(settings).isEmpty());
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

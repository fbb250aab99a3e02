/*
 * Drives the export from the window's button, and once from the command line without a display,
 * then checks the files, the messages and the status line. A WindowRun stands around the session
 * and records what was shown, asked to confirm and opened, while its settings choose how the
 * opener, the file layer and the user's answer behave. Those settings are made before the click
 * that starts the export. The cases cover a full export, an opener that fails, a disk that fills
 * before the workbook or between workbook and drawing, and a cancelled export. Each window case
 * works on its own copy of the example, since the export writes beside it.
 */
#include "window_run.h"

namespace {

// Notes the caption of a label each time it is painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QLabel* label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    std::vector<QString> captions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A label may be painted several times with the same text, so a caption is noted only when
        // it differs from the last one noted.
        if (watched == m_label && event->type() == QEvent::Paint
            && (captions.empty() || captions.back() != m_label->text()))
            captions.push_back(m_label->text());
        // Returning false lets the event go on to the label, which then paints as usual.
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
        // The test looks at the count before it is lowered, so filesMade calls pass and every
        // later one throws.
        if (m_left-- <= 0)
            throw FileError(28, "No space left on device");
        return PosixFileLayer::createTemp(folder, stem);
    }

private:
    int m_left;
};

} // namespace

TEST(GroupWindowExport, SendToExcelSavesBesideTheFileAndTheWindowStaysForTheNextExport)
{
    const fs::path anl = exampleCopy("send_to_excel");
    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    PaintLog status(run.w().labStatus());
    // This file takes the plain name, so the export has to move on to "(2)" and leave the earlier
    // content untouched.
    std::ofstream(anl.parent_path() / "office_block.xlsx") << "an earlier export";
    const size_t before = run.messages.shown.size();
    // Rows and joints are copied, not referenced, so that a change made by the export would show
    // in the comparisons below.
    const SizeRows rowsBefore = run.session->rows();
    const auto jointsBefore = run.session->project().jointCoord;
    const int k = firstGroup(run.current());
    ASSERT_GT(k, 0);
    // The picture is kept as pixels, because the export draws other content on its way and must
    // leave the same row in view.
    const QImage pictureBefore = run.w().picture1()->grab().toImage();
    click(run.w().cmdPrint());

    const fs::path target = anl.parent_path() / "office_block (2).xlsx";
    const fs::path drawing = anl.parent_path() / "office_block (2).dxf";
    ASSERT_EQ(run.opened, std::vector<std::string> {target.string()});
    EXPECT_GT(fs::file_size(target), 1000u);
    // A find position of 0 means the drawing starts with this text; 999 is the DXF group code for
    // a comment.
    EXPECT_EQ(readWholeFile(drawing).rfind("999\ndxflib", 0), 0u);
    EXPECT_EQ(readWholeFile(anl.parent_path() / "office_block.xlsx"), "an earlier export");
    EXPECT_EQ(status.captions,
              (std::vector<QString> {"Exporting 1/3: the Groups picture",
                                     "Exporting 2/3: the Columns sheet",
                                     "Exporting 3/3: the Layout and the rest", "Export written"}));
    // The Groups and Layout pictures are in the workbook.
    const std::string workbook = readWholeFile(target);
    // A workbook is a zip archive, whose entry names are stored uncompressed, so they can be found
    // in the raw bytes.
    EXPECT_NE(workbook.find("xl/media/image1.png"), std::string::npos);
    EXPECT_NE(workbook.find("xl/media/image2.png"), std::string::npos);
    // The missed columns and members in one table, before anything is written.
    EXPECT_EQ(run.messages.shown.size(), before);
    ASSERT_EQ(run.messages.confirmed.size(), 1u);
    const WindowTable& missed = run.messages.confirmed[0];
    EXPECT_EQ(missed.title, "colgroup");
    EXPECT_EQ(missed.headings, (QStringList {"Zone", "Size", "Column", "Member", "Reason"}));
    EXPECT_EQ(missed.goOn, "E&xport anyway");
    EXPECT_EQ(missed.goBack, "Cancel");
    // The expected rows are computed from the session's own tables, so the window's table must
    // agree with missedEntries in count and, for the first row, in reason.
    const std::vector<MissedEntry> entries =
        missedEntries(run.session->project(), run.session->rows());
    ASSERT_EQ(missed.rows.size(), entries.size());
    EXPECT_EQ(missed.rows.front().value(4).toStdString(), entries.front().reason);
    EXPECT_TRUE(missed.caption.startsWith(
        "7 columns are in no group, 19 columns fail a storey check and "));

    // The window is still there as it was, and says where the workbook went.
    EXPECT_FALSE(run.endCode.has_value());
    EXPECT_TRUE(run.w().isVisible());
    EXPECT_FALSE(run.w().cmdPrint()->isHidden());
    EXPECT_TRUE(run.w().cmdPrint()->isEnabled());
    EXPECT_TRUE(run.w().labKorvest()->isHidden());
    EXPECT_EQ(run.w().statusLine()->text(),
              QStringLiteral("Workbook saved as %1 and drawing as %2; opened in the desktop's "
                             "spreadsheet application.")
                  .arg(QString::fromStdString(target.string()),
                       QString::fromStdString(drawing.string())));
    EXPECT_EQ(run.session->rows().sizeRow[1].candCount, rowsBefore.sizeRow[1].candCount);
    EXPECT_EQ(run.session->project().jointCoord, jointsBefore); // the plan shifts a copy
    expectShown(run);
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
    // Only the opening fails here; the workbook and the drawing are still written, so the status
    // line has to tell the user where they are.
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
    // Not a failure: the workbook is written, so the line is not red.
    EXPECT_NE(run.w().statusLine()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // Only the export's own missed messages: the path stays in the status line.
    for (size_t i = before; i < run.messages.shown.size(); ++i)
        EXPECT_TRUE(run.messages.shown[i].text.startsWith("Missed ")) << i;
}

// With no file allowed at all, the very first creation throws. The error must reach both a message
// and the status line, and the button must come back for another try.
TEST(GroupWindowExport, AFailedExportShowsItsErrorAndLeavesNoFile)
{
    const fs::path anl = exampleCopy("send_failed");
    WindowRun run;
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
    // The one entry left in the folder is the ANL copy, so neither a workbook nor a temporary file
    // stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(anl.parent_path()), fs::directory_iterator()),
              1);
    expectShown(run);
}

TEST(GroupWindowExport, ADrawingThatFailsAfterItsWorkbookIsSaid)
{
    const fs::path anl = exampleCopy("send_drawing_failed");
    WindowRun run;
    // One creation is allowed, which the workbook uses up, so the drawing is the one that fails.
    // This relies on both being written through the same layer object: a fresh one for the drawing
    // would start its count again.
    run.files = [] { return std::make_unique<FullDisk>(1); };
    ASSERT_TRUE(run.session->start(anl.string()));
    click(run.w().cmdPrint());
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    // The workbook is complete by then, so it is still opened although the drawing failed.
    EXPECT_EQ(run.opened, std::vector<std::string> {target.string()});
    EXPECT_FALSE(fs::exists(drawingBeside(target)));
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.back().text,
              "The drawing was not written: Error 28 (system): No space left on device");
    EXPECT_EQ(run.w().statusLine()->text(),
              QStringLiteral("Workbook saved as %1; the drawing was not written; opened in the "
                             "desktop's spreadsheet application.")
                  .arg(QString::fromStdString(target.string())));
    // A lost drawing counts as a failure and turns the line red, unlike a workbook that merely
    // found no application.
    EXPECT_EQ(run.w().statusLine()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

TEST(ColgroupCommand, WithoutADisplayExportsTheFileAndSaysWhere)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has its desktop: the window opens there";
#endif
    const fs::path anl = exampleCopy("no_display");
    // All three variables are removed because the environment of the test run may set them:
    // QT_QPA_PLATFORM alone could let Qt open a window without a display.
    const ProgramRun run = runCaught("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                         + shellQuote(colgroupBinary()) + " " + shellQuote(anl),
                                     anl.parent_path());
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path target = anl.parent_path() / "office_block.xlsx";
    const fs::path drawing = anl.parent_path() / "office_block.dxf";
    EXPECT_TRUE(fs::exists(target));
    EXPECT_TRUE(fs::exists(drawing));
    // Standard output is compared whole, so the notice about the missing display has to go to
    // standard error.
    EXPECT_EQ(run.out,
              "colgroup: workbook written to " + target.string() + " and drawing to "
                  + drawing.string() + "\n");
    EXPECT_NE(run.err.find("no display"), std::string::npos);

    // Without a file either: one sentence, and nothing written.
    const ProgramRun bare = runCaught("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                          + shellQuote(colgroupBinary()),
                                      anl.parent_path());
    // With nothing to show and nothing to export the command ends with 2, where the run that fell
    // back to exporting ended with 0.
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.err,
              "colgroup: no display to show the window on (DISPLAY and WAYLAND_DISPLAY "
              "are not set) and no ANL file to export instead: name one (colgroup "
              "FILE.anl)\n");
}

// "Cancel" on the missed table writes nothing and says so.
TEST(GroupWindowExport, CancelOnTheMissedTableWritesNothing)
{
    const fs::path anl = exampleCopy("send_cancelled");
    WindowRun run;
    ASSERT_TRUE(run.session->start(anl.string()));
    // The answer has to be set before the click, because the table is put to the user during the
    // export.
    run.messages.goOn = false;
    click(run.w().cmdPrint());
    // Exactly one table was confirmed, so the missing files come from the answer and not from an
    // export that never began.
    EXPECT_EQ(run.messages.confirmed.size(), 1u);
    EXPECT_FALSE(fs::exists(anl.parent_path() / "office_block.xlsx"));
    EXPECT_FALSE(fs::exists(anl.parent_path() / "office_block.dxf"));
    EXPECT_TRUE(run.opened.empty());
    EXPECT_EQ(run.w().statusLine()->text(),
              "Not exported: the missed columns are still to be grouped.");
}

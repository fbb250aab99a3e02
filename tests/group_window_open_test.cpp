#include "window_run.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// The example with about 100 MB of member-force lines before its first
// column design block, which the reader passes over: a file that takes a
// while to read and groups as the example does.
fs::path largeExample(const fs::path& folder)
{
    std::ifstream in(examplePath(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::size_t design = text.rfind('\n', text.find("C O L U M N   N O.")) + 1;
    const fs::path path = folder / "large_example.anl";
    std::ofstream out(path, std::ios::binary);
    out << text.substr(0, design);
    const std::string forces = "    1001     1   2001    807.52    35.01     7.71      1.11     "
                               "116.58      85.94\r\n";
    for (std::size_t written = 0; written < (std::size_t(100) << 20); written += forces.size())
        out << forces;
    out << text.substr(design);
    return path;
}

} // namespace

// Opening another file reads it on a worker thread: the progress dialog's
// bar advances with the bytes read, and Cancel leaves the file shown and its
// grouping as they were. Without Cancel the new file replaces it.
TEST(GroupWindowOpen, ReadsWithProgressAndCancelKeepsTheGrouping)
{
    WindowRun run;
    ASSERT_TRUE(run.session->start(examplePath().string()));
    const fs::path folder = freshTestFolder("window_open");
    const fs::path large = largeExample(folder);
    GroupWindow& w = run.w();
    // A tick that makes the grouping the window's own.
    const int16_t r = run.session->rows().curRow;
    int16_t first = 1;
    while (run.current().candCount[first] == 0)
        ++first;
    QTest::keyClick(w.chkSubG(first), Qt::Key_Space);
    const std::string title = w.windowTitle().toStdString();
    const std::array<int16_t, 157> counts = run.counts(r);

    // The reading waits after its third block until Cancel is pressed, so
    // that the press comes mid-read however busy the machine is.
    std::atomic<bool> pressed {false};
    run.blockRead = [&pressed](int64_t bytesRead) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (bytesRead >= (int64_t(3) << 20) && !pressed
               && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::vector<int> values;
    bool shot = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        auto* dialog = w.findChild<QProgressDialog*>(QStringLiteral("ReadProgress"));
        if (dialog == nullptr)
            return;
        values.push_back(dialog->value());
        if (dialog->value() > 0 && !shot) {
            // The dialog shows on its own once a reading takes a moment;
            // this one is shown at once to be looked at, then cancelled
            // while the worker reads (the window is grabbed after, with the
            // dialog's picture where it stood).
            shot = true;
            dialog->show();
            QApplication::processEvents();
            const QPixmap shown = dialog->grab();
            const QPoint at = dialog->mapTo(&w, QPoint(0, 0));
            auto* button = dialog->findChild<QPushButton*>();
            ASSERT_NE(button, nullptr);
            button->click();
            pressed = true;
            QPixmap window = w.grab();
            QPainter(&window).drawPixmap(at, shown);
            window.save(QString::fromStdString((folder / "reading.png").string()));
        }
    });
    watch.start();
    run.session->openAnother(large.string());
    watch.stop();
    run.blockRead = nullptr;
    EXPECT_TRUE(shot) << "the bar never advanced";
    ASSERT_FALSE(values.empty());
    values.erase(std::remove(values.begin(), values.end(), -1), values.end()); // before the first
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 0);
    EXPECT_LT(values.back(), 1000);
    EXPECT_EQ(w.windowTitle().toStdString(), title);
    EXPECT_EQ(run.counts(r), counts);
    EXPECT_EQ(run.session->rows().curRow, r);
    EXPECT_EQ(run.session->project().anlPath, examplePath().string());
    expectShown(run);

    // Read to the end, the large file replaces the example.
    run.session->openAnother(large.string());
    EXPECT_EQ(run.session->project().anlPath, large.string());
    EXPECT_NE(w.windowTitle().toStdString(), title);
    expectShown(run);
    expectSteelShown(run);
}

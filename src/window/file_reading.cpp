/*
 * Runs openProject on a worker thread while a local event loop keeps the window alive. The two
 * sides share four atomics: the worker reports bytes and its end, the dialog asks for the cancel.
 * A timer polls them, so the worker never touches a widget. The outcome, be it a redraw, a cancel
 * or an exception, lies in plain variables that are read only after the join.
 */
#include "window/file_reading.h"

#include "files/utf8_path.h"
#include "grouping/start_up.h"
#include "input/file_line_source.h"
#include "input/read_progress.h"
#include "window/program_identity.h"
#include "window/qt_text.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QString>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace {

// How often the dialog looks at the worker, and how long a reading runs
// before the dialog shows.
constexpr int pollMs = 15;
constexpr int quietMs = 200;
// The bar's steps: tenths of a percent.
constexpr int barSteps = 1000;

} // namespace

std::optional<Redraw> openWithProgress(QWidget* parent, Tables& tables, const std::string& path,
                                       const std::function<void(int64_t)>& blockRead)
{
    std::atomic<int64_t> bytesRead {0};
    std::atomic<int64_t> fileBytes {0};
    std::atomic<bool> cancel {false};
    std::atomic<bool> done {false};
    bool cancelled = false;
    std::exception_ptr failure;
    Redraw opened;
    std::thread worker([&] {
        try {
            FileLineSource source(path, {[&](int64_t read, int64_t size) {
                                      bytesRead = read;
                                      fileBytes = size;
                                      if (blockRead)
                                          blockRead(read);
                                      // False stops the reading, so a Cancel takes effect at the
                                      // next block; one that comes after the last block changes
                                      // nothing, and the opened file is returned.
                                      return !cancel.load();
                                  }});
            opened = openProject(tables, path, source);
        } catch (const ReadCancelled&) {
            cancelled = true;
        } catch (...) {
            // An exception leaving the thread function would end the program, so it is carried
            // over and thrown again in the caller's thread.
            failure = std::current_exception();
        }
        // Set last and on every way out, as the polling loop ends only on this flag.
        done = true;
    });

    const QString name = qs(utf8Text(utf8Path(path).filename()));
    QProgressDialog dialog(QStringLiteral("Reading %1").arg(name), QStringLiteral("Cancel"), 0,
                           barSteps, parent);
    dialog.setObjectName(QStringLiteral("ReadProgress"));
    dialog.setWindowTitle(programCaption());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(quietMs);
    // The bar can be full while the worker is still busy; without these two settings the dialog
    // would reset and hide itself at that point.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancel] { cancel = true; });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done) {
            loop.quit();
            return;
        }
        if (dialog.wasCanceled())
            cancel = true;
        const int64_t size = fileBytes;
        // 30 MB of 120 MB gives step 250 of 1000. The size is 0 until the first block is reported,
        // which must not be divided by.
        dialog.setValue(size > 0 ? static_cast<int>(barSteps * bytesRead / size) : 0);
    });
    poll.start();
    // If the worker ends between this test and exec, the next tick of the timer still quits the
    // loop.
    if (!done)
        loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled)
        return std::nullopt;
    return opened;
}

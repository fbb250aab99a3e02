#pragma once

// What the window's tests share: a run of the window with its side effects
// recorded, and the checks that the window shows what its tables say.

#include "draw/raster_surface.h"
#include "draw/raster_surface_image.h"
#include "files/file_error.h"
#include "files/file_layer.h"
#include "grouping/bar_schedule.h"
#include "grouping/building_optimum.h"
#include "grouping/detail_messages.h"
#include "grouping/missed_columns.h"
#include "grouping/rezoning.h"
#include "grouping/row_columns.h"
#include "grouping/start_up.h"
#include "grouping/steel_quantities.h"
#include "input/zones.h"
#include "output/choices/choices_file.h"
#include "output/pictures/row_detail.h"
#include "output/pictures/steel_texts.h"
#include "test_files.h"
#include "test_resources.h"
#include "window/anl_file_dialog.h"
#include "window/export_target.h"
#include "window/group_window.h"
#include "window/window_session.h"
#include "workbook/workbook.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Records the messages the window would show, and answers its questions.
class RecordedMessages : public MessageBoxes {
public:
    struct Message {
        QString title;
        QString text;
        bool overWindow = false; // the main window was on the screen
        QString caption;
        WindowMessage::Icon icon = WindowMessage::Icon::none;
    };
    void show(const WindowMessage& message) override;
    bool ask(const QString& title, const QString& question) override;
    bool confirm(const WindowTable& table) override;
    std::vector<Message> shown;
    std::vector<Message> asked;
    std::vector<WindowTable> confirmed; // every table shown
    bool answer = true;
    bool goOn = true; // the answer to a table
};

// The child of window named name, which the test expects to be there.
template <typename T>
T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// One run of the window with its side effects recorded.
struct WindowRun {
    RecordedMessages messages;
    std::vector<std::string> opened;
    bool openerWorks = true;
    std::function<std::unique_ptr<FileLayer>()> files = [] {
        return std::make_unique<PosixFileLayer>();
    };
    std::optional<int> endCode;
    // Told on the reading thread of each block read (WindowServices::blockRead).
    std::function<void(int64_t bytesRead)> blockRead;
    std::unique_ptr<WindowSession> session;

    // choicesFile "" keeps no choices file (the examples folder stays clean).
    explicit WindowRun(std::string choicesFile = "");
    GroupWindow& w() { return session->window(); }
    const SizeRow& row(int r) const { return session->rows().sizeRow[r]; }
    const SizeRow& current() const { return row(session->rows().curRow); }
    std::array<int16_t, 157> counts(int r) const { return row(r).candCount; }
};

// The window shows what the row's figures and the current row's cells say.
void expectShown(WindowRun& run);

// The steel labels of every row and the building's totals say what the
// grouping functions give for the tables the window shows.
void expectSteelShown(WindowRun& run);

// A left (or other) click near the widget's top-left corner.
void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);

// The catalogue indexes of the row's candidates 1..nCand.
std::vector<int16_t> candidates(const SizeRow& row);

// The first candidate of the current row that carries columns, or 0.
int firstGroup(const SizeRow& row);

// The example with its rectangular design blocks 300 mm wide and 600, 601,
// ... mm deep in turn, one of sizes depths (every block its own when sizes
// is more than their count), written to a fresh folder named name.
fs::path exampleWithDepths(const char* name, int sizes);

// The example copied into a fresh folder named name.
fs::path exampleCopy(const std::string& name);

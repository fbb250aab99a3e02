#pragma once

#include "files/file_layer.h"
#include "files/run_date.h"
#include "files/utf8_path.h"
#include "window/export_target.h"
#include "window/file_opener.h"
#include "window/message_boxes.h"

#include <functional>
#include <memory>
#include <string>

// The window's side effects, replaceable for tests.
struct WindowServices {
    MessageBoxes* messages = nullptr; // every modal message
    FileOpener opener; // opens the exported workbook
    std::function<std::string()> chooseFile; // the ANL file dialog; "" when cancelled
    std::function<std::unique_ptr<FileLayer>()> files; // where the workbook is saved
    // Where the choices file of an ANL file is kept; "" keeps none.
    std::function<std::string(const std::string& anlPath)> choicesFile =
        [](const std::string& anl) { return utf8Text(choicesTarget(utf8Path(anl))); };
    // The choices file offered for restoring when an ANL file is opened
    // (the program's: choicesToOffer); without one, the file choicesFile
    // names is offered.
    std::function<std::string(const std::string& anlPath)> choicesOffered = nullptr;
    // Told the path of every ANL file the window opens (recent files).
    std::function<void(const std::string& anlPath)> fileOpened = nullptr;
    RunDate date = {}; // the run's date, which every export carries
    // Told on the reading thread after each block of an ANL file read, with
    // the bytes read so far, before the reading looks for a Cancel (a test
    // holds the reading there).
    std::function<void(int64_t bytesRead)> blockRead = nullptr;
};

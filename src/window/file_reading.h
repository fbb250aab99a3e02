#pragma once

#include "grouping/tables.h"
#include "grouping/view_state.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// Reads the ANL file at path into tables as openProject does, on a worker
// thread, while the window stays live: a progress dialog over parent (a
// window of its own when parent is null) shows the bytes read of the file's
// size, with Cancel. Nothing reads tables until the worker has ended. Gives
// openProject's redraw, or nothing when Cancel stopped the reading (tables
// then hold part of the file and are to be dropped); throws InputError as
// openProject does. The dialog appears only when the reading takes longer
// than a moment. blockRead, when given, is told on the reading thread of
// each block read (the bytes so far) before the reading looks for a Cancel.
std::optional<Redraw> openWithProgress(QWidget* parent, Tables& tables, const std::string& path,
                                       const std::function<void(int64_t)>& blockRead = nullptr);

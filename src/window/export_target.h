#pragma once

#include <filesystem>
#include <functional>

// Whether files can be created in folder.
bool writableFolder(const std::filesystem::path& folder);

// Where the workbook of anlPath goes: "<stem>.xlsx" beside the ANL file, or
// the first free "<stem> (2).xlsx", "<stem> (3).xlsx"... so that no existing
// file is overwritten, neither the workbook nor the drawing beside it
// (drawingBeside): both names of the pair are free. When the ANL file's folder cannot be written,
// the same names are tried in the temporary folder instead; writable decides.
std::filesystem::path
exportTarget(const std::filesystem::path& anlPath,
             const std::function<bool(const std::filesystem::path&)>& writable = writableFolder);

// The same choice inside a given folder.
std::filesystem::path freeWorkbookName(const std::filesystem::path& folder,
                                       const std::filesystem::path& stem);

// The column drawing that goes with a workbook: its path with ".dxf".
std::filesystem::path drawingBeside(const std::filesystem::path& workbook);

// Where the choices file of anlPath goes and is looked for: beside the ANL
// file (choicesPathBeside), or under the same name in the temporary folder
// when the ANL file's folder cannot be written; writable decides.
std::filesystem::path
choicesTarget(const std::filesystem::path& anlPath,
              const std::function<bool(const std::filesystem::path&)>& writable = writableFolder);

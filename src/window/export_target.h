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

// The first free pair of names in folder, as freeWorkbookName orders them,
// claimed in one step each (claimNewFile: both made as empty files), so
// that two runs at once never take one name; a taken name is passed over.
// Empty when none can be claimed (a folder that cannot be written).
std::filesystem::path claimWorkbookName(const std::filesystem::path& folder,
                                        const std::filesystem::path& stem);

// Where the workbook of anlPath goes, its pair of names claimed: the
// folder exportTarget picks, the names claimWorkbookName claims there (or
// exportTarget's own when none can be claimed, so that writing says why).
std::filesystem::path claimExportTarget(const std::filesystem::path& anlPath);

// The column drawing that goes with a workbook: its path with ".dxf".
std::filesystem::path drawingBeside(const std::filesystem::path& workbook);

// The user's own choices file of anlPath, for an ANL file whose folder
// cannot be written: in the user's state folder (userStateFolder), named
// from the ANL file's absolute path (nameForPath), so that no two models
// share one and no other user can plant one; empty without a state folder.
std::filesystem::path choicesFallback(const std::filesystem::path& anlPath);

// Where the choices file of anlPath is saved: beside the ANL file
// (choicesPathBeside), or its fallback (made with its folder) when the ANL
// file's folder cannot be written; writable decides. Empty when there is
// neither.
std::filesystem::path
choicesTarget(const std::filesystem::path& anlPath,
              const std::function<bool(const std::filesystem::path&)>& writable = writableFolder);

// The choices file offered when anlPath is opened: the one beside the ANL
// file, or its fallback, whichever is there; the newer when both are;
// empty when neither is.
std::filesystem::path choicesToOffer(const std::filesystem::path& anlPath);

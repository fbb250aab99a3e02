#pragma once

#include <filesystem>
#include <string>

// The program's own folder for a user's state, which no other user can
// write: "colgroup" under $XDG_STATE_HOME when that is an absolute path, or
// under ~/.local/state ($HOME); empty when neither is known.
std::filesystem::path userStateFolder();

// A name for what belongs to the file at path, the same on every run and
// for no other path: its stem, a dash and 16 hex digits of a hash of its
// absolute path ("office_block-3f2a9c0d41e7b5a6"), then suffix.
std::string nameForPath(const std::filesystem::path& path, const std::string& suffix);

// Makes folder, and the folders above it, when missing; the new folders
// only the user may enter. False when it cannot.
bool makePrivateFolder(const std::filesystem::path& folder);

#pragma once

#include <string>
#include <sys/types.h>

// The names of the program's temporary files and folders, which carry the
// id of the process that made them, and the sweep of those that a process
// killed outright (SIGKILL, a crash, a power cut) left behind.

// The mkdtemp pattern of the folder libxlsxwriter builds a workbook in,
// inside the system's temporary folder: "colgroup-PID-XXXXXX".
std::string buildFolderPattern(pid_t pid);

// The temporary file a workbook is written to beside its target, before it
// is renamed into place: ".NAME.PID-NUMBER.tmp", NAME the target's file
// name (its first 232 bytes when it is longer, so that the name never
// passes the 255 bytes a folder holds), NUMBER six digits.
std::string targetTempName(const std::string& targetName, pid_t pid, int number);

// Removes from folder the build folders (with what they hold) of processes
// that no longer run, and owned by this user. Never fails; what cannot be
// removed stays.
void sweepBuildFolders(const std::string& folder);

// Removes from folder the temporary files of target name targetName whose
// process no longer runs, and owned by this user. Never fails.
void sweepTargetTemps(const std::string& folder, const std::string& targetName);

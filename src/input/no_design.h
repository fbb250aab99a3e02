#pragma once

#include "input/project.h"

#include <string>

// For a project whose reader found no column design record (nDesign = 0):
// the one sentence that says so, naming the design code of the file's
// design heading where it has one other than IS 456 and IS 13920, and what
// to do instead; "" for a project
// with design records. Reads the file at project.anlPath again to find the
// heading; a file that can no longer be read names no code.
std::string noDesignSentence(const Project& project);

// The design code the window's title names: that of the project's design
// blocks ("IS 456", "IS 13920" or "IS 456 and IS 13920"), "" without any.
std::string projectDesignCode(const Project& project);

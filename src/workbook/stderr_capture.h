#pragma once

#include <string>
#include <vector>

// Catches what the process writes to its standard error (file descriptor 2)
// from construction until finish, in a temporary file, so that the lines a
// library prints can be written again as the program's own. When stderr
// cannot be redirected, nothing is caught and the writes go where they went.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the catch, with stderr as it was before; gives the lines written,
    // each without its line end (a last unfinished line too). A second call
    // gives nothing.
    std::vector<std::string> finish();

private:
    int m_saved = -1; // the stderr to restore
    int m_file = -1; // where the writes go meanwhile
};

#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

// What a file source tells of its reading as it goes, and how the reading
// is stopped. report is called after each block read with the bytes read so
// far and the file's size (as it was when the file was opened); when it
// gives false, the reading stops with ReadCancelled. It is called on the
// thread that reads.
struct ReadProgress {
    std::function<bool(int64_t bytesRead, int64_t fileBytes)> report;
};

// The reading was stopped by its ReadProgress: the file was not refused, and
// the tables it was read into are incomplete.
class ReadCancelled : public std::runtime_error {
public:
    ReadCancelled()
        : std::runtime_error("The reading was cancelled.")
    {
    }
};

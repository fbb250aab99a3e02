#pragma once

#include "files/file_layer.h"

#include <cstddef>
#include <iosfwd>
#include <string>

// A FileLayer that puts a file on a stream instead (an output on stdout,
// "-"): everything written goes straight to the stream, and there is no
// file to rename or remove. A failed write or flush throws FileError
// "cannot write to stdout: ..." with the system's number for the failed
// write (ENOSPC, EBADF), or EIO when it gave none.
class StreamFileLayer : public FileLayer {
public:
    explicit StreamFileLayer(std::ostream& out)
        : m_out(out)
    {
    }

    std::string createTemp(const std::string& folder, const std::string& stem) override;
    void write(const char* data, std::size_t size) override;
    void close() override;
    void rename(const std::string&, const std::string&) override { }
    void remove(const std::string&) noexcept override { }

private:
    std::ostream& m_out;
};

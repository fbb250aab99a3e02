#pragma once

#include <ostream>
#include <streambuf>
#include <string>

// A stream that writes every line given to it on target with prefix in
// front: "colgroup: " before each of the program's messages on stderr.
// Text is passed on as it comes; the prefix goes out with a line's first
// character, so an unfinished line is never left without it.
class PrefixedLines : public std::ostream {
public:
    PrefixedLines(std::ostream& target, std::string prefix);

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(std::ostream& target, std::string prefix);

    protected:
        int_type overflow(int_type ch) override;
        int sync() override;

    private:
        std::ostream& m_target;
        std::string m_prefix;
        bool m_lineStart = true;
    };
    Buffer m_buffer;
};

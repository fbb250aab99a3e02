#pragma once

#include <stdexcept>
#include <string>

// Input the program cannot use. The message is one sentence in the form
// "FILE:LINE: what is wrong and the limit" (or "FILE: ..." where no line
// applies). It is caught at the top: the window shows it in a message box,
// the batch run prints it to stderr and exits 2.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

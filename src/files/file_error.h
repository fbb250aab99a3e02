#pragma once

#include <stdexcept>
#include <string>

// Where the number of a FileError comes from: the system's error numbers
// (errno) or those of the library that wrote the file (libxlsxwriter's
// lxw_error for the workbook).
enum class ErrorNumbering {
    system,
    library
};

// A failure to write or put in place an output file: an error number, its
// numbering and a description naming the file.
class FileError : public std::runtime_error {
public:
    // A failure numbered by the system (errno).
    FileError(int number, const std::string& description)
        : FileError(ErrorNumbering::system, number, description, "system")
    {
    }
    ErrorNumbering numbering() const { return m_numbering; }
    int number() const { return m_number; }
    // The numbering as the messages name it: "system", or the library's name.
    const std::string& numberingName() const { return m_numberingName; }

protected:
    FileError(ErrorNumbering numbering, int number, const std::string& description,
              std::string numberingName)
        : std::runtime_error(description),
          m_numbering(numbering),
          m_number(number),
          m_numberingName(std::move(numberingName))
    {
    }

private:
    ErrorNumbering m_numbering;
    int m_number;
    std::string m_numberingName;
};

// The failure in the words every message uses: "error 28 (system): ...: No space
// left on device", the description after the numbering.
std::string fileErrorText(const FileError& error);

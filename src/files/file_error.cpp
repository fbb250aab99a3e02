/*
 * Joins number, numbering name and description into one message line.
 */
#include "files/file_error.h"

std::string fileErrorText(const FileError& error)
{
    return "error " + std::to_string(error.number()) + " (" + error.numberingName()
        + "): " + error.what();
}

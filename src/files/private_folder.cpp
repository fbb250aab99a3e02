#include "files/private_folder.h"

#include "files/file_error.h"
#include "files/temp_names.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

PrivateFolder::PrivateFolder(const std::string& what)
{
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    sweepBuildFolders(temp.string());
    std::string pattern = (temp / buildFolderPattern(::getpid())).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw FileError(errno,
                        "cannot create a temporary folder for " + what + ": "
                            + std::string(std::strerror(errno)));
    m_path = pattern;
    m_registered = std::make_unique<RegisteredTemp>(m_path);
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

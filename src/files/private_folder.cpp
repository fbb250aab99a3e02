#include "files/private_folder.h"

#include "files/file_error.h"
#include "files/temp_folder.h"
#include "files/temp_names.h"
#include "files/utf8_path.h"
#include "files/wide_path.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include <random>
#endif

namespace {

#ifdef _WIN32
// mkdtemp: the Xs at the end of pattern replaced to name a new folder, which
// is made; nullptr with errno set when none could be. The user's temporary
// folder is the user's own, so the folder needs no narrower rights.
char* makeUniqueFolder(std::string& pattern)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    const size_t xs = pattern.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = xs; i < pattern.size(); ++i)
            pattern[i] = letters[random() % (sizeof letters - 1)];
        if (::_wmkdir(widePath(pattern).c_str()) == 0)
            return pattern.data();
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}
#else
char* makeUniqueFolder(std::string& pattern)
{
    return ::mkdtemp(pattern.data());
}
#endif

} // namespace

PrivateFolder::PrivateFolder(const std::string& what)
{
    const std::filesystem::path temp = temporaryFolder();
    sweepBuildFolders(utf8Text(temp));
    std::string pattern = utf8Text(temp / buildFolderPattern(::getpid()));
    if (makeUniqueFolder(pattern) == nullptr)
        throw FileError(errno,
                        "cannot create a temporary folder for " + what + ": "
                            + std::string(std::strerror(errno)));
    m_path = pattern;
    m_registered = std::make_unique<RegisteredTemp>(m_path);
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(utf8Path(m_path), ignored);
}

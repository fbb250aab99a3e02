/*
 * Carries paths through char8_t strings, which std::filesystem takes as UTF-8 whatever the code
 * page.
 */
#include "files/utf8_path.h"

std::filesystem::path utf8Path(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#pragma once

#include "files/temp_registry.h"

#include <memory>
#include <string>

// A folder of this process's own under the system's temporary folder
// ("colgroup-PID-XXXXXX", buildFolderPattern), registered for removal on a
// signal and removed with everything in it when the object goes. Making
// one first sweeps the folders that ended processes left. Throws FileError
// when it cannot be made; what names the folder's use in the message
// ("cannot create a temporary folder for the workbook: ...").
class PrivateFolder {
public:
    explicit PrivateFolder(const std::string& what);
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::unique_ptr<RegisteredTemp> m_registered;
};

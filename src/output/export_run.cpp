#include "output/export_run.h"

#include "input/input_error.h"
#include "workbook/workbook.h"

#include <exception>
#include <ostream>

int runExport(const std::string& outPath, const std::string& anlPath, FileLayer& files,
              const ExportPictures& pictures, std::ostream& err)
{
    Session session;
    try {
        session = startSession(anlPath);
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return 2;
    }
    try {
        exportWorkbook(session, outPath, files, pictures,
                       [&err](const std::string& message) { err << message << '\n'; });
    } catch (const WorkbookError& error) {
        err << outPath << ": export failed: error " << error.number() << ": " << error.what()
            << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << outPath << ": export failed: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

/*
 * Runs one batch export and turns its outcome into an exit status: startUp fills the tables from
 * the ANL file, exportWorkbook writes from them, and caught failures become lines on err.
 */
#include "output/export_run.h"

#include "grouping/start_up.h"
#include "input/input_error.h"
#include "workbook/workbook.h"

#include <exception>
#include <memory>
#include <ostream>

int runExport(const std::string& outPath, const std::string& anlPath, FileLayer& files,
              const ExportPictures& pictures, std::ostream& err)
{
    const auto tables = std::make_unique<Tables>();
    try {
        // Only InputError is caught round this step; another exception passes to the caller.
        startUp(*tables, anlPath);
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return 2;
    }
    try {
        exportWorkbook(*tables, outPath, files, pictures,
                       [&err](const std::string& message) { err << message << '\n'; });
    } catch (const WorkbookError& error) {
        // Handled ahead of the general case so that the error's number and numbering reach the
        // message.
        err << outPath << ": export failed: error " << error.number() << " ("
            << error.numberingName() << "): " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << outPath << ": export failed: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

#pragma once

#include "output/export_sequence.h"

#include <iosfwd>
#include <string>

// The batch export: startUp on anlPath, then exportWorkbook to outPath
// through files, with the pictures given; the export's messages go to err
// as lines. Gives 0 when the workbook is in place, 2 when the ANL file is
// refused (its message on err), 1 when the export fails ("OUT: export
// failed: error N (system): description" on err, or "libxlsxwriter" for
// that library's numbers).
int runExport(const std::string& outPath, const std::string& anlPath, FileLayer& files,
              const ExportPictures& pictures, std::ostream& err);

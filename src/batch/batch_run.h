#pragma once

#include "batch/command_line.h"
#include "output/sheets/export_sequence.h"

#include <iosfwd>

// The batch run of command, which asks for at least one output: startUp
// on its ANL file with the --zones breaks, the choices file applied when
// one is given (its own zones unless --zones gives some; what it skips as
// one line on err; a file that is no choices file is refused with 2), the
// building optimum applied when command asks for one, then every
// output from that one grouping (its groups numbered once), in this
// order: the summary on out; the report on out; the column drawing at
// dxfPath and the workbook at exportPath, both dated date, the workbook
// with the pictures given; the bar bending schedule at bbsPath as CSV; the
// SVG pictures in svgFolder, drawn by svgPictures. The files go through
// files, and on out for "-". The run's messages go to err as lines.
// Gives 0 when every output is written, 2 when the ANL file is refused (its
// message on err, no output written), 1 when an output fails ("OUT: export
// failed: error N (system): description" on err, or "libxlsxwriter" for that
// library's numbers, "-" naming stdout); the outputs after a failed one are
// still written. A file without column design (noDesignSentence) gives its
// sentence on err; the summary and the report are still written, and the
// run gives 0 with them alone; a file output is refused with 2.
int runBatch(const CommandLine& command, FileLayer& files, const RunDate& date,
             const ExportPictures& pictures, std::ostream& out, std::ostream& err,
             const ExportPictures& svgPictures = {});

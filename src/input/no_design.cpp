/*
 * Words the message for a project without column design records. Only then is the ANL file opened
 * a second time, to look for the code its design heading names.
 */
#include "input/no_design.h"

#include "input/design_code.h"
#include "input/file_line_source.h"
#include "input/input_error.h"

namespace {

std::string headingCode(const std::string& path)
{
    try {
        FileLineSource source(path);
        return firstDesignCode(source);
    } catch (const InputError&) {
        // An InputError here counts as "no code found", so the caller still gets its sentence
        // about the missing design instead of a second error.
        return {};
    }
}

} // namespace

std::string noDesignSentence(const Project& project)
{
    if (project.nDesign > 0)
        return {};
    const std::string code = headingCode(project.anlPath);
    // A heading of a code this program reads (a design of beams alone) says nothing more.
    const bool indian = code == designCode::is456 || code == designCode::is13920;
    // Only a code other than the two above is named, in brackets after the same opening words.
    const std::string what = code.empty() || indian
        ? "the file holds no column design to IS 456"
        : "the file holds no column design to IS 456 (its design is to " + code + ")";
    return project.anlPath + ": " + what
        + "; run the concrete column design to IS 456 in STAAD and open the ANL file it writes.";
}

std::string projectDesignCode(const Project& project)
{
    return project.designCode;
}

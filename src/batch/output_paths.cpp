/*
 * Looks for two names in one run that lead to the same file, so that the run can be refused in a
 * sentence naming both. Inputs and outputs are gathered as pairs of path and role; each output is
 * then held against the inputs and after that against the outputs listed before it. The first
 * match ends the search, so one clash is reported even when there are several.
 */
#include "batch/output_paths.h"

#include "files/path_identity.h"
#include "output/pictures/svg_pictures.h"

#include <filesystem>
#include <vector>

namespace {

// A file the run reads or writes, and how the refusal names it.
struct RunFile {
    std::string path;
    std::string role; // "the choices file", "--export"
};

std::vector<RunFile> outputsOf(const CommandLine& command, int zones)
{
    std::vector<RunFile> outputs;
    if (!command.exportPath.empty() && command.exportPath != "-")
        outputs.push_back({command.exportPath, "--export"});
    if (!command.dxfPath.empty() && command.dxfPath != "-")
        outputs.push_back({command.dxfPath, "--dxf"});
    if (!command.bbsPath.empty() && command.bbsPath != "-")
        outputs.push_back({command.bbsPath, "--bbs"});
    // The folder itself is not compared, only the picture files it would take, one entry for each
    // name svgPictureNames gives for this number of zones.
    if (!command.svgFolder.empty()) {
        const std::filesystem::path folder(command.svgFolder);
        for (const std::string& name : svgPictureNames(zones))
            outputs.push_back({(folder / name).string(), "--svg"});
    }
    return outputs;
}

} // namespace

std::string outputCollision(const CommandLine& command, int zones)
{
    std::vector<RunFile> inputs {{command.anlFile, "the ANL file"}};
    if (!command.choicesFile.empty())
        inputs.push_back({command.choicesFile, "the choices file"});
    const std::vector<RunFile> outputs = outputsOf(command, zones);
    for (size_t i = 0; i < outputs.size(); ++i) {
        const RunFile& output = outputs[i];
        for (const RunFile& input : inputs)
            if (sameFile(output.path, input.path))
                return output.path + ": " + output.role + " would replace " + input.role + " "
                    + input.path + "; nothing is written";
        // k stays below i, so each pair of outputs is compared once and none with itself: three
        // outputs give the pairs 1-0, 2-0 and 2-1.
        for (size_t k = 0; k < i; ++k)
            if (sameFile(output.path, outputs[k].path))
                return output.path + ": " + output.role + " would replace what " + outputs[k].role
                    + " writes at " + outputs[k].path + "; nothing is written";
    }
    return "";
}

/*
 * Turns the program's arguments into a CommandLine and composes the usage and help texts, with
 * parser and help both reading one constant table of options. parseCommandLine walks the arguments
 * from left to right, finds each option's row, lets the row's setter store the value and hands
 * outputs on to noteOutput. Checks that need the whole line, such as an output that would
 * overwrite the ANL file, wait in a Reading until finish, because the ANL file may come after the
 * options. Arguments that break a rule leave by an exception, so the caller gets no half-checked
 * command, except that help and version return at once.
 */
#include "batch/command_line.h"

#include "input/input_error.h"
#include "input/zones.h"
#include "program_version.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

namespace {

// What an option is, which decides the checks on its value.
enum class Kind {
    info, // --help, --version: the reading ends there
    stdoutOutput, // a flag whose output goes to stdout
    fileOutput, // an output file; "-" is stdout
    folderOutput, // an output folder; "-" is refused
    modifier, // changes what the outputs and the window show
};

// One row of the option table. The setters are lambdas without captures, so they convert to plain
// function pointers and the table can be constexpr.
struct Option {
    const char* section; // the heading of its part of the help
    const char* shortName; // "-h", or nullptr
    const char* name; // "--export"
    // This also steers the parser: a null pointer makes "--name=x" an error, anything else makes a
    // value compulsory.
    const char* value; // the value's name in the help; nullptr for a flag
    Kind kind;
    const char* help;
    // Runs before the checks of noteOutput and finish, and may throw on a bad value. A flag's
    // setter gets an empty string.
    void (*set)(CommandLine& command, const std::string& value);
    const char* ending = nullptr; // what a file name must end in (".xlsx"), or nullptr
};

constexpr const char* outputs = "Outputs (at most one on stdout):";
constexpr const char* modifiers = "Modifiers:";
constexpr const char* other = "Other:";

// Every option, in the order of the help.
constexpr std::array options {
    Option {outputs, nullptr, "--summary", nullptr, Kind::stdoutOutput,
            "print what the reader found and the grouping, as JSON",
            [](CommandLine& command, const std::string&) { command.summary = true; }},
    Option {outputs, nullptr, "--report", nullptr, Kind::stdoutOutput,
            "print the steel quantities of the grouping as a table",
            [](CommandLine& command, const std::string&) { command.report = true; }},
    Option {outputs, nullptr, "--export", "OUT.xlsx", Kind::fileOutput,
            "write the workbook to OUT.xlsx (- for stdout)",
            [](CommandLine& command, const std::string& value) { command.exportPath = value; },
            ".xlsx"},
    Option {outputs, nullptr, "--dxf", "OUT.dxf", Kind::fileOutput,
            "write the layout and schedule to OUT.dxf (- for stdout)",
            [](CommandLine& command, const std::string& value) { command.dxfPath = value; },
            ".dxf"},
    Option {outputs, nullptr, "--bbs", "OUT.csv", Kind::fileOutput,
            "write the bar bending schedule to OUT.csv (- for stdout)",
            [](CommandLine& command, const std::string& value) { command.bbsPath = value; }},
    Option {outputs, nullptr, "--svg", "DIR", Kind::folderOutput,
            "write the Groups and Layout pictures to DIR as SVG",
            [](CommandLine& command, const std::string& value) { command.svgFolder = value; }},
    Option {modifiers, nullptr, "--zones", "L1,L2,...", Kind::modifier,
            "zones apart at L1 < L2 ... (m), or \"sections\": where sections change",
            [](CommandLine& command, const std::string& value) {
                // With "sections" the breaks stay empty here, since the levels are known only once
                // the ANL file has been read; the batch run then works them out from the section
                // changes.
                command.zonesAtSections = value == "sections";
                if (command.zonesAtSections)
                    return;
                try {
                    command.zoneBreaks = zoneBreaksFromText(value, ZoneListSeparators::commas);
                } catch (const InputError&) {
                    // A list that can't be read ends up as an empty one, so the test below gives
                    // the same usage message for both.
                    command.zoneBreaks.clear();
                }
                if (command.zoneBreaks.empty())
                    throw UsageError("--zones needs levels in metres separated by commas, not \""
                                     + value + "\"");
            }},
    Option {modifiers, nullptr, "--optimise", "P", Kind::modifier,
            "apply the fewest groups within P % (0 to 50) more steel",
            [](CommandLine& command, const std::string& value) {
                command.optimise = parsePremium(value);
                if (!command.optimise)
                    throw RefusedArguments("--optimise takes a premium from 0 to 50 % with at most "
                                           "one decimal place, not \""
                                           + value + "\"");
            }},
    Option {modifiers, nullptr, "--choices", "FILE", Kind::modifier,
            "apply the grouping saved in FILE, a .colgroup.json file",
            [](CommandLine& command, const std::string& value) {
                if (value.empty())
                    throw RefusedArguments("the file name of --choices is empty");
                command.choicesFile = value;
            }},
    Option {modifiers, nullptr, "--progress", nullptr, Kind::modifier,
            "show the progress on stderr, when it is a terminal",
            [](CommandLine& command, const std::string&) { command.progress = true; }},
    Option {other, "-h", "--help", nullptr, Kind::info, "print this help and exit",
            [](CommandLine& command, const std::string&) {
                command.action = CommandLine::Action::help;
            }},
    Option {other, nullptr, "--version", nullptr, Kind::info, "print the version and exit",
            [](CommandLine& command, const std::string&) {
                command.action = CommandLine::Action::version;
            }},
};

// Looks a name up by its long or short form and gives a pointer into the table, valid for the
// whole run, or nullptr for an unknown name. The match is exact: abbreviations such as "--sum"
// aren't found.
const Option* findOption(std::string_view name)
{
    for (const Option& option : options)
        if (name == option.name || (option.shortName != nullptr && name == option.shortName))
            return &option;
    return nullptr;
}

// Whether name ends in ending, ASCII letters in either case (whatever the
// locale).
bool endsIn(std::string_view name, std::string_view ending)
{
    // 'A' is 65 and 'a' is 97 in ASCII, so adding 32 gives the small letter; "Plan.XLSX" therefore
    // ends in ".xlsx".
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The length test must come first: with a name shorter than the ending, the subtraction would
    // point before the start of the name.
    return name.size() >= ending.size()
        && std::equal(ending.begin(), ending.end(), name.end() - ending.size(),
                      [&lower](char a, char b) { return lower(a) == lower(b); });
}

std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

// The reading in progress: what the checks after the last argument need.
struct Reading {
    CommandLine command;
    // Holds the names of the table rows, not of the arguments. The views stay valid because those
    // names are string literals.
    std::set<std::string_view> seen;
    std::vector<std::string> files;
    std::string firstOutput; // the first output option
    std::string onStdout; // the output on stdout, as written
    // Folders are kept here too, but not "-", so finish compares only real paths with the ANL
    // file.
    std::vector<std::pair<std::string, std::string>> paths; // (option, file) of the outputs
};

// The checks of an output option's value, then its place in the reading.
void noteOutput(Reading& reading, const Option& option, const std::string& value)
{
    // Only the first output is kept; finish names it when the ANL file is missing.
    if (reading.firstOutput.empty())
        reading.firstOutput = option.name;
    // Stays empty for an output that goes to a file or folder, which ends the checks early below.
    std::string stdoutUse;
    if (option.kind == Kind::stdoutOutput) {
        stdoutUse = option.name;
    } else if (value.empty()) {
        throw RefusedArguments(std::string("the ")
                               + (option.kind == Kind::folderOutput ? "folder" : "file")
                               + " name of " + option.name + " is empty");
    } else if (value == "-" && option.kind == Kind::folderOutput) {
        throw RefusedArguments(std::string("-: ") + option.name
                               + " writes two files and needs a folder, not stdout");
    } else if (value == "-") {
        stdoutUse = std::string(option.name) + " -";
    } else {
        reading.paths.emplace_back(option.name, value);
    }
    if (stdoutUse.empty())
        return;
    // For "--summary --export -" the first pass stores "--summary", and the second finds it here
    // and refuses with "--summary and --export - both write to stdout".
    if (!reading.onStdout.empty())
        throw UsageError(reading.onStdout + " and " + stdoutUse
                         + " both write to stdout; only one output can");
    reading.onStdout = stdoutUse;
}

// The checks once every argument is read.
void finish(Reading& reading)
{
    if (reading.files.size() > 1)
        throw UsageError("more than one ANL file: " + inQuotes(reading.files[0]) + " and "
                         + inQuotes(reading.files[1]));
    if (!reading.files.empty())
        reading.command.anlFile = reading.files[0];
    const std::string& file = reading.command.anlFile;
    // An ANL name given as "" counts as missing. Past this test file is not empty whenever paths
    // has entries, which the comparison below relies on.
    if (file.empty() && !reading.firstOutput.empty())
        throw UsageError(reading.firstOutput + " needs an ANL file");
    if (file == "-")
        throw RefusedArguments("-: the ANL file must be a file, not stdin");
    for (const auto& [option, path] : reading.paths) {
        // With an error code, equivalent gives false instead of throwing when the output doesn't
        // exist yet, which is the usual case.
        std::error_code error;
        // The plain comparison catches the same spelling; equivalent catches another spelling of
        // the same file, such as "./a.anl" for "a.anl", or a link to it.
        if (path == file || std::filesystem::equivalent(path, file, error))
            throw RefusedArguments(path + ": " + option + " would overwrite the ANL file");
    }
    // After the input's own refusal, which says more about a name that is
    // the ANL file's than its ending would.
    for (const auto& [option, path] : reading.paths)
        if (const char* ending = findOption(option)->ending;
            ending != nullptr && !endsIn(path, ending))
            throw RefusedArguments(path + ": " + option + " needs a file name ending in " + ending
                                   + ", or - for stdout");
}

} // namespace

// Modifiers alone don't count: "--zones" or "--optimise" without an output gives false.
bool CommandLine::hasOutput() const
{
    return summary || report || !exportPath.empty() || !dxfPath.empty() || !svgFolder.empty()
        || !bbsPath.empty();
}

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    Reading reading;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" or an empty argument is shorter than two characters and so counts as a file
        // name; finish then refuses "-". After "--" even a name that starts with a dash is a file.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            reading.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only long options may carry "=value", so "-h=x" is looked up whole and is unknown.
        // Without "=" the result is npos, and substr then takes the entire argument.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const Option* option = findOption(name);
        if (option == nullptr)
            throw UsageError("unknown option " + inQuotes(name));
        // Inserting the table's name, not the local one, makes both forms of an option count as
        // the same and avoids a view of a string that dies with this pass.
        if (!reading.seen.insert(option->name).second)
            throw UsageError(name + " is given twice");
        std::string value;
        if (option->value == nullptr) {
            if (equals != std::string::npos)
                throw UsageError(name + " takes no value");
        } else if (equals != std::string::npos) {
            // The split is at the first "=", so the value may contain more of them; "--export="
            // gives an empty value, which noteOutput refuses.
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, which lets "--export -" mean
            // stdout. Advancing i keeps it from being read again as a file or option.
            value = args[++i];
        } else {
            throw UsageError(name + " needs a value, " + option->value);
        }
        option->set(reading.command, value);
        switch (option->kind) {
        case Kind::info:
            // Leaves without finish, so "--help" works without an ANL file, and later arguments
            // aren't looked at; a mistake before it has already thrown.
            return reading.command;
        case Kind::stdoutOutput:
        case Kind::fileOutput:
        case Kind::folderOutput:
            noteOutput(reading, *option, value);
            break;
        case Kind::modifier:
            break;
        }
    }
    finish(reading);
    return reading.command;
}

std::string usageLine()
{
    return std::string("usage: ") + programName + " [OPTION]... [FILE.anl]";
}

std::string helpText()
{
    std::string text = usageLine()
        + "\n"
          "Groups the column reinforcement of the ANL file that STAAD writes after a\n"
          "concrete design to the Indian code. With no output option the window opens\n"
          "on FILE.anl, or on a file dialog when no file is given. Exit status: 0 done,\n"
          "1 an output could not be written, 2 a usage error or a refused file.\n";
    // Used for both the width and the printing, so that the two can't disagree.
    const auto heading = [](const Option& option) {
        std::string head =
            option.shortName != nullptr ? std::string(option.shortName) + ", " : std::string();
        head += option.name;
        if (option.value != nullptr)
            head += std::string(" ") + option.value;
        return head;
    };
    // The widest heading sets the column of the descriptions, so it has to be known before the
    // first line is written.
    std::size_t width = 0;
    for (const Option& option : options)
        width = std::max(width, heading(option).size());
    // A heading is printed whenever the section changes, so the rows of a section must stand
    // together in the table or its heading would appear twice.
    std::string_view section;
    for (const Option& option : options) {
        if (section != option.section) {
            section = option.section;
            text += '\n';
            text += section;
            text += '\n';
        }
        const std::string head = heading(option);
        // The widest heading, "--export OUT.xlsx", has 17 characters, so "--svg DIR" with 9 gets
        // 17 - 9 + 2 = 10 spaces. The unsigned subtraction can't wrap, as no heading is longer
        // than width.
        text += "  " + head + std::string(width - head.size() + 2, ' ') + option.help + "\n";
    }
    return text;
}

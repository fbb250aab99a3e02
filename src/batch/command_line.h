#pragma once

#include "grouping/building_optimum.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What one run of the program is asked to do, read from its arguments. An
// option is one entry in the option table of command_line.cpp (its help
// line, its kind, where its value goes) plus a field here; the batch run
// writes the outputs, and the window run and the batch run apply the
// modifiers.
struct CommandLine {
    enum class Action {
        run,
        help,
        version
    };
    Action action = Action::run;
    std::string anlFile; // "" when none is given
    bool summary = false; // the JSON summary on stdout
    bool report = false; // the steel quantities as a table on stdout
    std::string exportPath; // the workbook; "" for none, "-" for stdout
    std::string dxfPath; // the column drawing; "" for none, "-" for stdout
    std::string svgFolder; // the pictures as SVG files; "" for none
    std::string bbsPath; // the bar bending schedule as CSV; "" for none, "-" for stdout
    std::vector<double> zoneBreaks; // --zones: height-zone breaks, metres
    bool zonesAtSections = false; // --zones sections: breaks where a section changes
    std::optional<Premium> optimise; // the building optimum applied before any output
    std::string choicesFile; // --choices: a choices file to apply; "" for none
    bool progress = false; // --progress: the reading's progress and each output on stderr

    // Whether any output is asked for; without one the window opens.
    bool hasOutput() const;
};

// Arguments that do not follow the grammar; what() is the sentence that
// says what was wrong, shown with the usage line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arguments that follow the grammar but name files the run cannot use (the
// input "-", an empty output name, an output that is the input file, a
// workbook or drawing whose name does not end in .xlsx or .dxf) or
// give a value out of its range (a premium that is no decimal from 0 to 50
// with one decimal place at most); what() is the sentence.
class RefusedArguments : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads args (the arguments after the program's name) by the grammar
//   colgroup [OPTION]... [FILE.anl]
// options in any order, before or after the file; "--" ends the options;
// an option's value is always the next argument, so "-" and "-1" are
// values, and "--name=value" is "--name value"; "-h" is "--help". --help
// and --version end the reading where they stand. Throws UsageError for an
// unknown or repeated option, an option without its value or a flag with
// one, a second file, two outputs on stdout, or an output without a file;
// throws RefusedArguments as said there.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// "usage: colgroup [OPTION]... [FILE.anl]"
std::string usageLine();

// The usage line, what the program does, and one line per option; the
// --help text.
std::string helpText();

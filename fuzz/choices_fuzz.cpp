// libFuzzer target: the choices file. The input's first byte picks the
// model (the ductile or the classic frame of the test data, read once) and
// the optimum's premium; the rest is the text of a choices file. A text the
// parser refuses ends the run. Otherwise the choices are applied to the
// model's start-up, the optimum is worked out and applied at the premium,
// and the outputs are made in memory: the summary, the report, the choices
// file of the grouping that results (which must read back to the same
// choices) and the DXF drawing. What must hold, else the run aborts: no
// sanitizer report, no exception but InputError, and no output holding
// "nan" or "inf" as a word.

#include "batch/quantities_report.h"
#include "batch/summary_json.h"
#include "cad/dxf_file.h"
#include "files/stream_file_layer.h"
#include "grouping/apply_optimum.h"
#include "grouping/building_optimum.h"
#include "grouping/group_numbering.h"
#include "grouping/grouping_choices.h"
#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "input/input_error.h"
#include "input/string_line_source.h"
#include "output/choices/choices_file.h"
#include "output/drawing/column_drawing.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "choices_fuzz: %s: %s\n", what, detail.substr(0, 2000).c_str());
    std::abort();
}

// The two models' texts, read once from the test data.
const std::array<std::string, 2>& models()
{
    static const std::array<std::string, 2> texts = [] {
        std::array<std::string, 2> read;
        const char* names[] = {"/ductile_frame.anl", "/classic_frame.anl"};
        for (size_t i = 0; i < read.size(); ++i) {
            std::ifstream in(std::string(COLGROUP_FUZZ_MODELS) + names[i], std::ios::binary);
            read[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (read[i].empty())
                fail("cannot read the model", names[i]);
        }
        return read;
    }();
    return texts;
}

// True when text holds "nan" or "inf" (any case) with no letter on either
// side: a number that is none.
bool holdsNonNumber(std::string_view text)
{
    const auto letter = [&text](size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) != 0;
    };
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string word(text.substr(i, 3));
        for (char& ch : word)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if ((word == "nan" || word == "inf") && (i == 0 || !letter(i - 1)) && !letter(i + 3))
            return true;
    }
    return false;
}

void check(const char* output, const std::string& text)
{
    if (holdsNonNumber(text))
        fail("an output holds nan or inf", std::string(output) + ": " + text);
}

void run(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    ChoicesFile file;
    try {
        file = parseChoices(text, "fuzz.colgroup.json");
    } catch (const InputError&) {
        return;
    }
    auto tables = std::make_unique<Tables>();
    StringLineSource source(models()[selector & 1]);
    openProject(*tables, "fuzz.anl", source);
    groupWithZones(*tables, {});
    try {
        applyChoices(*tables, file.choices);
    } catch (const InputError&) {
        return; // a zoning the grouping refuses
    }
    const BuildingOptimum optimum = buildingOptimum(
        tables->heights, tables->rows, Premium::fromTenths(static_cast<int16_t>(selector >> 1)));
    applyOptimum(*tables, optimum);
    numberGroups(tables->rows);

    std::ostringstream summary;
    writeSummary(*tables, summary, &optimum);
    check("summary", summary.str());
    check("report",
          quantitiesReport(tables->project, tables->heights, tables->rows, &tables->catalogue));

    // The grouping's own choices file reads back as the same choices (its
    // texts are the program's, not the input's, which may hold any word).
    ChoicesFile saved;
    saved.anlSha256 = "0";
    saved.savedAt = "2027-01-18T12:00:00Z";
    saved.choices = currentChoices(*tables);
    const std::string json = choicesJson(saved);
    check("choices file", json);
    if (!(parseChoices(json, "saved").choices == saved.choices))
        fail("the saved choices do not read back", json);

    std::ostringstream dxf;
    StreamFileLayer memory(dxf);
    saveDxf(columnDrawing(*tables, "1 Jan 2027"), "-", memory);
    check("drawing", dxf.str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        run(data, size);
    } catch (const InputError&) {
        // The grouping refuses figures beyond its tables the same way.
    } catch (const std::exception& error) {
        fail("an exception escaped", error.what());
    }
    return 0;
}

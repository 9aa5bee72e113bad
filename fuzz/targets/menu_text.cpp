// fuzz_menu_text: any bytes as a menu text, imported into an empty folder.
// A text that is refused leaves the folder empty; one that is taken exports
// again, and that text imports into a second folder as the same files.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "menu/text/menu_text.h"
#include "pc/sim/sim.h"
#include "tests/support/folder.h"
#include "tests/support/host_files.h"
#include "tests/support/text_streams.h"

namespace {

const std::string* input;
std::string* output;
bool imported;

int import_entry() {
    StringSource source = {input};
    TextIn in = string_text_in(&source);
    TextReport report = string_report(nullptr);
    imported = text_import(&in, false, &report);
    return 0;
}

int export_entry() {
    TextOut out = string_text_out(output, true);
    TextReport report = string_report(nullptr);
    if (!text_export(main_menu_name, &out, &report)) std::abort();  // what import wrote exports
    return 0;
}

void run_on(SimFolder& folder, int (*entry)()) {
    SimOptions options;
    options.dir = folder.dir();
    SimPc pc(options);
    sim_install(&pc);
    sim_run(entry);
}

std::map<std::string, std::string> files(const SimFolder& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder.dir()))
        out[entry.path().filename().string()] = read_host_file(entry.path().string());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder first, second;
    first.clean();
    second.clean();
    std::string text(reinterpret_cast<const char*>(data), size), again;
    input = &text;
    output = &again;
    run_on(first, import_entry);
    if (!imported) {
        if (!files(first).empty()) std::abort();  // a refused text writes nothing
        return 0;
    }
    run_on(first, export_entry);
    input = &again;
    run_on(second, import_entry);
    if (!imported || files(first) != files(second)) std::abort();
    if (!first.outside_changes().empty()) std::abort();
    return 0;
}

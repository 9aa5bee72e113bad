/*
 * Runs the export, import, check and scan of the menu text inside a simulated PC that has a host
 * folder as its directory, and hands the outcome back as a TextRun. Text and messages are
 * collected in strings through the TextOut and TextReport callbacks, and ok tells whether the
 * program ended with status 0. The work to run, the missing directories and the fake folder tree
 * are kept in file-level variables that are set just before each run, so runs must not overlap or
 * nest.
 */
#include "tests/menu_text/text_fixture.h"

#include <filesystem>
#include <functional>

#include "pc/sim/cp865.h"
#include "pc/sim/sim.h"
#include "rt/text.h"
#include "tests/support/host_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_streams.h"

namespace {

// sim_run takes a plain function, which cannot carry captured variables. The work is therefore
// parked here, and a lambda without captures calls it.
std::function<int()> body;

int on_folder(const std::string& folder, std::function<int()> run) {
    SimOptions options;
    options.dir = folder;
    SimPc pc(options);
    sim_install(&pc);
    body = std::move(run);
    int status = sim_run([] { return body(); });
    // The work captures locals of the caller by reference, so it must not outlive the run.
    body = nullptr;
    return status;
}

// Borrowed from the caller of check_folder and only good during that call.
const std::vector<std::string>* missing_dirs;
// A directory is missing only when it matches a listed name exactly, case included; any other is
// said to exist.
int16_t probe(const char* directory, void*) {
    for (const std::string& m : *missing_dirs)
        if (m == directory) return DIR_MISSING;
    return DIR_EXISTS;
}

// One list and one position per depth, so that a folder can stay half read while a folder below it
// is listed. Depths 0 to TEXT_MAX_DEPTH + 1 have room.
struct FakeLister {
    const FakeTree* tree;
    std::vector<std::string> names[TEXT_MAX_DEPTH + 2];
    size_t at[TEXT_MAX_DEPTH + 2];
};
FakeLister fake;
// A path that is not a key in the tree counts as a folder that cannot be read. Opening another
// folder at the same depth replaces the list and starts it from the top.
bool fake_open(void*, const char* folder, int16_t depth) {
    auto it = fake.tree->find(folder);
    if (it == fake.tree->end()) return false;
    fake.names[depth] = it->second;
    fake.at[depth] = 0;
    return true;
}
bool fake_next(void*, int16_t depth, ScanEntry* e) {
    if (fake.at[depth] == fake.names[depth].size()) return false;
    std::string name = fake.names[depth][fake.at[depth]++];
    // Both marks are read before either is removed: "lib/" becomes the folder lib, "*P.EXE" the
    // program P.EXE, and "NOTE.TXT" is neither.
    e->folder = !name.empty() && name.back() == '/';
    e->program = !name.empty() && name[0] == '*';
    if (e->folder) name.pop_back();
    if (e->program) name.erase(0, 1);
    rt_strcpy_bounded(e->name, sizeof e->name, name.c_str());
    return true;
}
// Nothing to release: the list stays until the next folder at that depth replaces it.
void fake_close(void*, int16_t) {}

}  // namespace

TextRun export_folder(const std::string& folder, bool utf8, const char* root) {
    TextRun run;
    TextOut out = string_text_out(&run.text, utf8);
    TextReport report = string_report(&run.messages);
    // The operation answers true for success while a program's status is 0 for success, hence the
    // turn here and in the import and the scan.
    run.ok = on_folder(folder, [&] { return text_export(root, &out, &report) ? 0 : 1; }) == 0;
    return run;
}

TextRun import_text(const std::string& folder, const std::string& text, bool replace) {
    TextRun run;
    StringSource source = {&text};
    TextIn in = string_text_in(&source);
    TextReport report = string_report(&run.messages);
    run.ok = on_folder(folder, [&] { return text_import(&in, replace, &report) ? 0 : 1; }) == 0;
    return run;
}

TextRun check_folder(const std::string& folder, bool fix, const std::vector<std::string>& missing) {
    TextRun run;
    missing_dirs = &missing;
    TextReport report = string_report(&run.messages);
    // The check's own result is used as the status without being turned, so ok means that it
    // returned 0.
    run.ok = on_folder(folder, [&] { return text_check(fix, probe, nullptr, &report); }) == 0;
    return run;
}

TextRun scan_tree(const FakeTree& tree, const std::string& root, char separator,
                  const char* run_prefix, bool shell_quotes) {
    TextRun run;
    fake.tree = &tree;
    ScanLister lister = {fake_open, fake_next,  fake_close,  nullptr,
                         separator, run_prefix, shell_quotes};
    TextOut out = string_text_out(&run.text, true);
    TextReport report = string_report(&run.messages);
    // The simulated PC needs a host folder even though the scan reads its tree from memory.
    TempFolder unused("scan");
    run.ok = on_folder(unused.path(), [&] {
                 return text_scan(root.c_str(), &lister, &out, &report) ? 0 : 1;
             }) == 0;
    return run;
}

// Only the top level is read. A subfolder counts as one entry with "<folder>" as its content.
std::map<std::string, std::string> folder_files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : read_host_file(entry.path().string());
    return files;
}

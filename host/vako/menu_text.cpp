/*
 * Each subcommand parses its own arguments and then hands its real work to the simulated PC as a
 * closure. run_menu_text picks the subcommand, on_data_folder builds the PC and parks the closure
 * in a global, and run_operation calls it from there. The menu text routines reach the host
 * through callbacks that take an untyped context: a string to collect output, a FILE to read or
 * report to, a drive map, a folder lister. Menu names and paths are CP865 on the PC's side and
 * UTF-8 on the host's, so they are converted at that border. Export and scan gather their whole
 * output in memory and write it after the operation has succeeded.
 */
#include "host/vako/menu_text.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "host/launcher/launcher.h"
#include "host/vako/options.h"
#include "menu/text/menu_text.h"
#include "pc/pc.h"
#include "pc/sim/cp865.h"
#include "pc/sim/sim.h"

namespace {

bool append(void* context, const char* bytes, uint16_t count) {
    static_cast<std::string*>(context)->append(bytes, count);
    return true;
}

// A finished text to the file (made or replaced only now, so that a refused
// export leaves a file of that name as it was) or to standard output.
bool put_output(const std::string& file, const std::string& text) {
    FILE* out = file.empty() ? stdout : std::fopen(file.c_str(), "wb");
    if (!out) return false;
    // A short write, a failed flush or a failed close each count as failure, since buffered bytes
    // may meet a full disk as late as the close. Standard output is flushed but left open.
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) != 0) ok = false;
    if (out != stdout && std::fclose(out) != 0) ok = false;
    return ok;
}

// A count below the one asked for, down to 0, means the end of the file; -1 is kept for a read
// error. The result is signed, so count must not exceed 32767.
int16_t read_file(void* context, char* buffer, uint16_t count) {
    size_t got = std::fread(buffer, 1, count, static_cast<FILE*>(context));
    return std::ferror(static_cast<FILE*>(context)) ? (int16_t)-1 : (int16_t)got;
}

// The offset counts from the start of the file. fseek also clears the end-of-file mark, so a file
// read to its end can be read again; on a pipe it fails.
bool rewind_file(void* context, int32_t offset) {
    return std::fseek(static_cast<FILE*>(context), offset, SEEK_SET) == 0;
}

void report_to(void* context, const char* text) {
    std::fprintf(static_cast<FILE*>(context), "%s\n",
                 cp865_to_utf8(text, Cp865Ascii::text).c_str());
}

// An item's directory as the launcher would find it.
struct Probe {
    const DriveMap* drives;
};
int16_t probe_directory(const char* directory, void* context) {
    std::string dir = cp865_to_utf8(directory, Cp865Ascii::text);
    // Drives count from A: as 0, so a directory without a letter is looked up on C:.
    uint8_t drive = 2;
    if (dir.size() >= 2 && dir[1] == ':') {
        // Clearing bit 0x20 makes a small letter a capital: 'd' (0x64) becomes 0x44, less 0x41
        // gives 3. A character below 'A' wraps round to a large number: '1' gives 208, which the
        // range check below refuses.
        drive = (uint8_t)((dir[0] & ~0x20) - 'A');
        dir = dir.substr(2);
    }
    if (drive >= 26) return DIR_MISSING;
    std::string host, error;
    if (!static_cast<Probe*>(context)->drives->resolve(drive, dir, &host, &error))
        return DIR_MISSING;
    return is_folder(host) ? DIR_EXISTS : DIR_MISSING;
}

// Folders of the host for the scan: executable regular files are programs;
// a link to a folder is not followed (no loops), one to a file is.
struct HostLister {
    // One slot for each depth, so a parent's listing stays open while a subfolder is read. The
    // callbacks use depth as an index unchecked: it must lie between 0 and TEXT_MAX_DEPTH + 1.
    std::vector<DIR*> open = std::vector<DIR*>(TEXT_MAX_DEPTH + 2, nullptr);
    std::vector<std::string> path = std::vector<std::string>(TEXT_MAX_DEPTH + 2);
};
bool lister_open(void* context, const char* folder, int16_t depth) {
    HostLister* l = static_cast<HostLister*>(context);
    l->path[depth] = cp865_to_utf8(folder, Cp865Ascii::text);
    l->open[depth] = opendir(l->path[depth].c_str());
    return l->open[depth] != nullptr;
}
bool lister_next(void* context, int16_t depth, ScanEntry* entry) {
    HostLister* l = static_cast<HostLister*>(context);
    while (dirent* d = readdir(l->open[depth])) {
        std::string name = d->d_name, bytes;
        // This drops "." and ".." along with hidden names; without it the scan would enter the
        // same folder again.
        if (name[0] == '.') continue;
        // A name that CP865 cannot express, or that does not fit with its final zero, is left out
        // rather than cut short.
        if (!utf8_to_cp865(name, &bytes) || bytes.size() >= sizeof entry->name) continue;
        std::string full = l->path[depth] + "/" + name;
        struct stat link, st;
        // lstat sees the link itself, stat what it points to. A link to a folder is thus neither
        // folder nor program and is skipped below; a link to an executable file passes as a
        // program; a dangling link fails stat.
        if (lstat(full.c_str(), &link) != 0 || stat(full.c_str(), &st) != 0) continue;
        entry->folder = S_ISDIR(link.st_mode);
        entry->program = S_ISREG(st.st_mode) && (st.st_mode & 0111);
        if (!entry->folder && !entry->program) continue;
        // string::copy writes no final zero, so the next line adds it.
        bytes.copy(entry->name, sizeof entry->name - 1);
        entry->name[bytes.size()] = 0;
        return true;
    }
    return false;
}
void lister_close(void* context, int16_t depth) {
    HostLister* l = static_cast<HostLister*>(context);
    if (l->open[depth]) closedir(l->open[depth]);
    l->open[depth] = nullptr;
}

// The operation on a simulated PC whose current directory is the data folder.
std::function<int()> operation;
// A plain function without captures; what the operation needs travels in the global, so there can
// be one operation at a time.
int run_operation() { return operation(); }

// held: the folder is held for the whole operation, as a menu session holds
// it while it saves, so that no session's save falls between what the
// operation reads and what it writes (a session that saves afterwards finds
// its file changed and keeps nothing of its own over it).
int on_data_folder(const std::string& data_dir, std::function<int()> body, bool held = false) {
    SimOptions sim;
    sim.dir = data_dir;
    SimPc pc(sim);
    // The closure refers to this call's body and held, so it must not be run after on_data_folder
    // returns.
    operation = [&] {
        if (!held) return body();
        if (!dos_hold_directory()) {
            std::fprintf(stderr, "vako: the data folder is busy: another vako is saving\n");
            return 1;
        }
        // The status is kept so that the folder is released whether the body succeeded or not.
        int status = body();
        dos_release_directory();
        return status;
    };
    int status = run_on_pc(&pc, run_operation, nullptr);
    // pc is a local: the simulator must not keep a pointer to it after the return.
    sim_install(nullptr);
    return status;
}

int usage_error(const std::string& message) {
    std::fprintf(stderr, "vako: %s (see vako --help)\n", message.c_str());
    return 2;
}

int failure(const std::string& message) {
    std::fprintf(stderr, "vako: %s\n", message.c_str());
    return 1;
}

// The data folder as an absolute path; false when it is no folder.
bool find_folder(const std::string& dir, std::string* real) {
    char buf[PATH_MAX];
    // realpath accepts a plain file too, hence the second test. *real is left alone on failure.
    if (!realpath(dir.c_str(), buf) || !is_folder(buf)) return false;
    *real = buf;
    return true;
}

int export_menus(const std::string& data_dir, const std::vector<std::string>& args) {
    std::string file, root = main_menu_name;
    for (size_t i = 0; i < args.size(); i++) {
        // The name after --menu is taken whatever it looks like, and the last --menu wins. With
        // nothing after it, --menu falls through to the unknown argument error, as does a second
        // file name.
        if (args[i] == "--menu" && i + 1 < args.size()) root = args[++i];
        else if (args[i][0] != '-' && file.empty()) file = args[i];
        else return usage_error("export: unknown argument " + args[i]);
    }
    std::string bytes;
    if (!utf8_to_cp865(root, &bytes)) return usage_error("export: bad menu name " + root);
    std::string out;
    TextOut text = {append, &out, true, false};
    TextReport report = {report_to, stderr};
    if (on_data_folder(data_dir,
                       [&] { return text_export(bytes.c_str(), &text, &report) ? 0 : 1; }) != 0)
        return 1;
    if (!put_output(file, out))
        return failure("cannot write " + (file.empty() ? "the output" : file));
    return 0;
}

int import_menus(const std::string& data_dir, const std::vector<std::string>& args) {
    std::string file;
    bool replace = false;
    for (const std::string& a : args) {
        if (a == "--replace") replace = true;
        else if (a[0] != '-' && file.empty()) file = a;
        else return usage_error("import: unknown argument " + a);
    }
    if (file.empty()) return usage_error("import wants a text file");
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return failure("cannot read " + file);
    TextIn text = {read_file, rewind_file, in};
    TextReport report = {report_to, stderr};
    // The last argument holds the folder for the whole import.
    int status = on_data_folder(
        data_dir, [&] { return text_import(&text, replace, &report) ? 0 : 1; }, true);
    std::fclose(in);
    return status;
}

int check_menus(const std::string& data_dir, const DriveMap& drives,
                const std::vector<std::string>& args) {
    bool fix = false;
    for (const std::string& a : args) {
        if (a == "--fix") fix = true;
        else return usage_error("check: unknown argument " + a);
    }
    Probe probe = {&drives};
    TextReport report = {report_to, stdout};
    // The folder is held just when --fix is given. Any result of text_check other than 0 becomes
    // exit status 1.
    return on_data_folder(
        data_dir, [&] { return text_check(fix, probe_directory, &probe, &report) == 0 ? 0 : 1; },
        fix);
}

int scan_folder(const std::string& data_dir, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2)
        return usage_error("scan wants a folder and at most a file");
    std::string root, bytes;
    if (!find_folder(args[0], &root)) return failure("cannot read " + args[0]);
    // The scan gets its root in CP865, so a folder whose path has no such form is refused before
    // the PC is built.
    if (!utf8_to_cp865(root, &bytes)) return failure("scan: the folder's name has no DOS form");
    HostLister lister;
    ScanLister scan = {lister_open, lister_next, lister_close, &lister, '/', "./", true};
    std::string out, file = args.size() == 2 ? args[1] : "";
    TextOut text = {append, &out, true, false};
    TextReport report = {report_to, stderr};
    if (on_data_folder(
            data_dir, [&] { return text_scan(bytes.c_str(), &scan, &text, &report) ? 0 : 1; }) != 0)
        return 1;
    if (!put_output(file, out))
        return failure("cannot write " + (file.empty() ? "the output" : file));
    return 0;
}

}  // namespace

// Keep these words in step with run_menu_text: it treats whatever is not export, import or scan as
// check, so a word added here alone would run a check.
bool is_menu_text_command(const std::string& word) {
    return word == "export" || word == "import" || word == "check" || word == "scan";
}

// words must hold at least the subcommand, as words[0] is read unchecked.
int run_menu_text(const std::string& data_dir, const DriveMap& drives,
                  const std::vector<std::string>& words, uint8_t language) {
    menu_text_language(language);
    const std::string& command = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());
    // Empty arguments are refused here for all subcommands, which then judge an argument by its
    // first character.
    for (const std::string& a : args)
        if (a.empty()) return usage_error(command + ": empty argument");
    std::string folder, error;
    // Import may start from nothing, so it makes the folder; export and check fail below when it
    // is missing.
    if (command == "import" && !make_folder(data_dir, &error)) return failure(error);
    // A scan reads no menu file: it needs no data folder.
    if (command == "scan") return scan_folder(find_folder(data_dir, &folder) ? folder : "", args);
    if (!find_folder(data_dir, &folder)) return failure("cannot find " + data_dir);
    DriveMap map = drives;
    // The caller's map is const, so a copy gets the data folder as the current directory of C:,
    // from which check's probe resolves directories.
    map.set_current(2, folder);
    if (command == "export") return export_menus(folder, args);
    if (command == "import") return import_menus(folder, args);
    return check_menus(folder, map, args);
}

/*
 * Turns the command line of vakosim into a RunnerOptions whose SimOptions are ready to build a PC
 * from. The loop stores words and converts values as they come, in any order, and the checks that
 * need the whole line follow it: the program's name, options that exclude each other and the
 * folder. The language is handed to the simulator after that, and sim_check_options has the last
 * word. The small parsers write their result only for a number in range, so a refused value leads
 * to one common message.
 */
#include "host/vakosim/options.h"

#include <cstdlib>
#include <filesystem>

#include "host/common/language.h"

const char runner_usage[] =
    "usage: vakosim PROGRAM [options]\n"
    "Runs PROGRAM (vakomain or vakoinst) on the simulated PC from a key script.\n"
    "\n"
    "  --dir DIR           the program's current directory on drive C: (default: .)\n"
    "  --keys FILE         the key script, - for standard input (default: no keys)\n"
    "  --block FILE        vakomain: the 138-byte launcher block (default: a fresh one)\n"
    "  --no-block          vakomain: 0040:00F0 holds 0000:0000, no launcher\n"
    "  --block-out FILE    vakomain: the block as the program handed it back\n"
    "  --screens DIR       where snap NAME writes NAME.bin and NAME.txt; exit.bin and\n"
    "                      exit.txt there hold the screen the program left\n"
    "  --mode N            video mode at start (default 3)\n"
    "  --adapter A         vga, ega, cga or mono (default vga)\n"
    "  --rows N            25, 43 or 50 (default 25)\n"
    "  --dos X.YY          DOS version (default 5.00)\n"
    "  --codepage N        the code page DOS reports, 0 for none (default 865)\n"
    "  --time \"YYYY-MM-DD HH:MM:SS\"   the virtual clock at start\n"
    "  --commands FILE     commands for the command interpreter are appended here\n"
    "  --lang no|en        the screen texts' language (default: the locale's, by\n"
    "                      LANGUAGE, LC_ALL, LC_MESSAGES, LANG: Norwegian for nb, nn,\n"
    "                      no, C, POSIX or none, English for any other); the program\n"
    "                      finds it as on DOS, LANG=EN in its environment for English\n"
    "  --linux-forms       the texts that name DOS things as vako shows them on Linux\n"
    "\n"
    "Exit status: the program's exit code; 124 when the key script ran out while the\n"
    "program waited for a key; 2 for a command line that cannot be run.\n";

// Takes 0 to 255. The empty text is refused first because strtol would read it as 0 with nothing
// left over. "43x" fails since strtol stops at the x, and a number too large for a long comes back
// clamped and fails the range test.
static bool parse_number(const std::string& text, int* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (*end != 0 || n < 0 || n > 255) return false;
    *value = (int)n;
    return true;
}

// The minor version is kept in hundredths: "3.3" is padded to "30" and gives 3 and 30, just like
// "3.30", while "3.05" gives 3 and 5. "5", ".30" and "3.300" are refused.
static bool parse_dos_version(const std::string& text, int* major, int* minor) {
    // "3.30"; "3.3" is the same version, as DOS writes it.
    size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0) return false;
    std::string hundredths = text.substr(dot + 1);
    if (hundredths.size() == 1) hundredths += '0';
    if (hundredths.size() != 2) return false;
    return parse_number(text.substr(0, dot), major) && parse_number(hundredths, minor);
}

// Separate from parse_number because code pages go past 255, such as 865. The upper limit is the
// largest 16-bit number, and 0 passes.
static bool parse_code_page(const std::string& text, int* code_page) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || n < 0 || n > 65535) return false;
    *code_page = (int)n;
    return true;
}

bool parse_runner_options(int argc, char** argv, RunnerOptions* options, std::string* error) {
    std::string dir = ".";
    options->language = language_of_this_locale();
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Returns at once, so help needs no program name and the words after it are not looked
            // at.
            options->help = true;
            return true;
        }
        if (arg == "--no-block") {
            options->no_block = true;
            continue;
        }
        if (arg == "--linux-forms") {
            options->linux_forms = true;
            continue;
        }
        // Any word without a leading -- is taken as the program, so a mistyped "-rows" is reported
        // after the loop as an unknown program. The - of "--keys -" does not get here, because it
        // was consumed as a value.
        if (arg.rfind("--", 0) != 0) {
            if (!options->program.empty()) {
                *error = "one program only: " + arg;
                return false;
            }
            options->program = arg;
            continue;
        }
        if (i + 1 >= argc) {
            *error = arg + " needs a value";
            return false;
        }
        // Every option left takes its value from the next word; there is no --name=value form
        // here.
        std::string value = argv[++i];
        SimOptions& sim = options->sim;
        // Only the options with a converted value can clear this. Paths and the time are stored as
        // given.
        bool ok = true;
        if (arg == "--dir") dir = value;
        else if (arg == "--keys") options->keys_file = value;
        else if (arg == "--block") options->block_file = value;
        else if (arg == "--block-out") options->block_out_file = value;
        else if (arg == "--screens") sim.screens_dir = value;
        else if (arg == "--commands") sim.commands_file = value;
        else if (arg == "--time") sim.time = value;
        else if (arg == "--mode") ok = parse_number(value, &sim.mode);
        else if (arg == "--rows") ok = parse_number(value, &sim.rows);
        else if (arg == "--adapter") ok = sim_parse_adapter(value, &sim.adapter);
        else if (arg == "--dos") ok = parse_dos_version(value, &sim.dos_major, &sim.dos_minor);
        else if (arg == "--lang") ok = parse_lang_option(value, &options->language);
        else if (arg == "--codepage") ok = parse_code_page(value, &sim.code_page);
        else {
            *error = "unknown option " + arg;
            return false;
        }
        if (!ok) {
            *error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    // Checked after the loop because the program may stand before, between or after its options.
    if (options->program != "vakomain" && options->program != "vakoinst") {
        *error =
            options->program.empty() ? "no program named" : "unknown program " + options->program;
        return false;
    }
    if (options->no_block && !options->block_file.empty()) {
        *error = "--block and --no-block exclude each other";
        return false;
    }
    std::error_code ec;
    // With an error code the call does not throw; a folder that cannot be examined counts as none.
    if (!std::filesystem::is_directory(dir, ec)) {
        *error = "not a directory: " + dir;
        return false;
    }
    // Made absolute, so the folder no longer depends on the current directory.
    options->sim.dir = std::filesystem::absolute(dir).string();
    // vakomain keeps the path that SimOptions starts with.
    if (options->program == "vakoinst") options->sim.program_path = "C:\\VAKO\\VAKOINST.EXE";
    // Done once after the loop, so the last --lang wins, or the locale when there was none.
    give_language(&options->sim, options->language);
    // A number such as --rows 60 gets through parse_number, so the finished set still has to pass
    // the simulator's own check.
    return sim_check_options(options->sim, error);
}

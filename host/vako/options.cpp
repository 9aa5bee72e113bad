/*
 * Reads vako's arguments from left to right into a VakoOptions, and finds and makes the folder for
 * the menu files. The parser stops at the first thing it cannot use, with a message in error, or
 * at -c or a menu text command, which take every word after them. It only records what was asked
 * for: --data is stored without a look at the disk, and a data_dir left empty means that the
 * option was not given. The folder functions do not depend on the parser.
 */
#include "host/vako/options.h"

#include "host/vako/menu_text.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "host/common/language.h"

// The default path is joined in from VAKO_SYSTEM_SETTINGS as a string literal, so a build that
// defines another path shows that one here.
const char vako_usage[] =
    "Usage: vako [options]\n"
    "The VAKOLINE program menu in this terminal (at least 80 x 25).\n"
    "\n"
    "  --data DIR     folder of the menu files and vako.cfg, the menu's current\n"
    "                 directory (default $XDG_DATA_HOME/vako, that is\n"
    "                 ~/.local/share/vako; made when missing)\n"
    "  --drive X=DIR  DOS drive X: is the folder DIR (C: is / unless given)\n"
    "  --no-mouse     do not take the mouse; the terminal's own selection with\n"
    "                 the mouse then works as usual\n"
    "  --locked       the menus cannot be changed and F10 opens no shell\n"
    "  --system FILE  the system-wide settings (default " VAKO_SYSTEM_SETTINGS
    ")\n"
    "  -c COMMAND     run COMMAND through /bin/sh -c and exit with its status\n"
    "                 (vako as a login shell; refused when the settings lock it)\n"
    "  --lang no|en   the screen texts in Norwegian or English (default: by the\n"
    "                 locale, the first set of LANGUAGE, LC_ALL, LC_MESSAGES,\n"
    "                 LANG: Norwegian for nb, nn, no, C, POSIX or none, else\n"
    "                 English)\n"
    "  --help         this text\n"
    "  --version      the name and version\n"
    "\n"
    "Menus as text (after the options; see vako(1) for the text form):\n"
    "  export [FILE] [--menu NAME]  the menu tree (from NAME, default the main\n"
    "                               menu) as text to FILE or standard output\n"
    "  import FILE [--replace]      the text into menu files; nothing is written\n"
    "                               when a line is wrong (its number is told)\n"
    "                               or, without --replace, a menu file exists\n"
    "  check [--fix]                one line for each fault of the menu files;\n"
    "                               --fix removes the unreferenced submenu files\n"
    "                               and save leftovers it lists (status 1: found)\n"
    "  scan FOLDER [FILE]           the folder's programs as a text menu to edit\n"
    "                               and import (nothing is written to the menus)\n"
    "\n"
    "An item's command runs through /bin/sh -c in the item's drive and\n"
    "directory (backslashes become slashes; names that differ only in case are\n"
    "found; ~ is the home folder); without a directory it runs in the folder\n"
    "vako was started in. F10 opens $SHELL there; EXIT or exit returns to the\n"
    "menu. F9 under DOS 4 or later runs \"mem /c | more\", which Linux lacks:\n"
    "vako shows `free -h` instead.\n"
    "Exit status: 0 after Alt+X (with -c: the command's), 1 when standard input\n"
    "or output is no terminal, 2 for a bad option or settings file, 255 when the\n"
    "menu program refuses to start.\n";

// XDG_DATA_HOME counts only as an absolute path: /data gives /data/vako, while a relative or empty
// value falls through to HOME.
std::string default_data_dir() {
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/vako";
    const char* home = getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/vako";
    return std::string();
}

bool make_folder(const std::string& path, std::string* error) {
    // Makes each prefix that ends before a slash or at the end of the path, parents first: /a/b
    // gives /a, then /a/b. Starting at 1 keeps the empty prefix before a leading slash from being
    // tried.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        // A part that already exists counts as made, even if it is a plain file. Folders made
        // before a failure stay.
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            *error = "cannot make " + part + ": " + strerror(errno);
            return false;
        }
    }
    // Needed because EEXIST does not tell whether the existing name is a folder.
    if (!is_folder(path)) {
        *error = path + " is not a folder";
        return false;
    }
    return true;
}

bool parse_vako_options(int argc, char** argv, VakoOptions* options, std::string* error) {
    options->login = argc > 0 && argv[0] && argv[0][0] == '-';
    // Set first, so that a --lang further on replaces it.
    options->language = language_of_this_locale();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-c") {
            // As a login shell's -c: the command, and what follows is its
            // $0, $1, ...
            if (i + 1 >= argc) {
                *error = "-c wants a command";
                return false;
            }
            options->has_command = true;
            // Options before -c still hold, while those after it belong to the command: --locked
            // -c 'echo $1' a b stores the three words from echo on.
            options->command.assign(argv + i + 1, argv + argc);
            return true;
        }
        if (arg == "--locked") {
            options->locked = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help still fails.
            options->help = true;
            continue;
        }
        if (arg == "--version") {
            options->version = true;
            continue;
        }
        if (is_menu_text_command(arg)) {
            options->text_command.assign(argv + i, argv + argc);
            return true;
        }
        if (arg == "--no-mouse") {
            options->no_mouse = true;
            continue;
        }
        std::string value;
        // Only the first = splits, because a drive has one of its own: --drive=D=/srv gives the
        // name --drive and the value D=/srv. A word that does not start with -- is not split.
        size_t eq = arg.find('=');
        bool inline_value = arg.compare(0, 2, "--") == 0 && eq != std::string::npos;
        std::string name = inline_value ? arg.substr(0, eq) : arg;
        // The name is checked before the value is fetched, so a mistyped last option is called
        // unknown, not short of a value. --locked=yes ends here too, since only these four take a
        // value.
        if (name != "--data" && name != "--drive" && name != "--system" && name != "--lang") {
            *error = "unknown option " + arg;
            return false;
        }
        if (inline_value) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < argc) {
            // The next word is the value whatever it looks like, so a folder named export is not
            // mistaken for the command.
            value = argv[++i];
        } else {
            *error = name + " wants a value";
            return false;
        }
        if (name == "--lang") {
            if (!parse_lang_option(value, &options->language)) {
                *error = "--lang wants no or en";
                return false;
            }
        } else if (name == "--data") {
            // Refused because an empty data_dir already stands for no --data.
            if (value.empty()) {
                *error = "--data wants a folder";
                return false;
            }
            options->data_dir = value;
        } else if (name == "--system") {
            options->system_settings = value;
        } else if (!options->drives.add(value, error)) {
            return false;
        }
    }
    return true;
}

// vakoinst: the configuration program in a Linux terminal, on the VAKO.COM of
// the current directory, so that a DOS installation can be prepared here.
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "host/common/language.h"
#include "host/common/version.h"
#include "host/launcher/launcher.h"
#include "host/terminal/front_end.h"
#include "host/terminal/session.h"
#include "pc/sim/sim.h"

namespace {

const char usage[] =
    "Usage: vakoinst [--lang no|en]\n"
    "The VAKOLINE configuration program in this terminal (at least 80 x 25):\n"
    "writes into the VAKO.COM of the current directory where VAKOMAIN.EXE and\n"
    "COMMAND.COM lie. The current directory must hold VAKO.COM and VAKOMAIN.EXE.\n"
    "\n"
    "  --lang no|en  the screen texts in Norwegian or English (default: by the\n"
    "                locale, the first set of LANGUAGE, LC_ALL, LC_MESSAGES, LANG:\n"
    "                Norwegian for nb, nn, no, C, POSIX or none, else English)\n"
    "  --help        this text\n"
    "  --version     the name and version\n"
    "\n"
    "Exit status: 0 when the program ran (also after Esc), 1 after an error it\n"
    "reported (VAKO.COM is then unchanged) or when standard input or output is\n"
    "no terminal, 2 for a bad option, 255 when the program cannot start.\n";

}  // namespace

// Options are settled before the terminal is opened, so the help, the version and complaints about
// options come out as ordinary text.
int main(int argc, char** argv) {
    uint8_t language = language_of_this_locale();
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!strcmp(argv[i], "--version")) {
            std::puts("vakoinst " VAKO_VERSION);
            return 0;
        }
        std::string arg = argv[i];
        // Takes both --lang=en and --lang en; 7 is the length of "--lang=". A --lang with no word
        // after it drops through to the unknown option message.
        if (arg.rfind("--lang=", 0) == 0 || (arg == "--lang" && i + 1 < argc)) {
            std::string value = arg == "--lang" ? argv[++i] : arg.substr(7);
            if (parse_lang_option(value, &language)) continue;
            std::fprintf(stderr, "vakoinst: --lang wants no or en (see vakoinst --help)\n");
            return 2;
        }
        std::fprintf(stderr, "vakoinst: unknown option %s (see vakoinst --help)\n", argv[i]);
        return 2;
    }
    std::string error;
    TerminalSession session;
    if (!session.open(&error)) {
        std::fprintf(stderr, "vakoinst: %s\n", error.c_str());
        return 1;
    }
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) {
        std::fprintf(stderr, "vakoinst: cannot tell the current directory\n");
        return 1;
    }

    // The machine is built from these settings, so they are all filled in before SimPc is made.
    SimOptions sim;
    sim.dir = cwd;
    sim.program_path = "C:\\VAKO\\VAKOINST.EXE";
    give_language(&sim, language);
    // Without colours the programs draw as on a monochrome display, whose
    // bright, underlined and reverse cells a terminal can show.
    if (session.caps.colours == ColourDepth::none) sim.adapter = Adapter::mono;
    int ms_into_second = 0;
    // The milliseconds already gone in the current second come back separately and go to the front
    // end, not into the simulator's settings.
    sim.time = local_time_now(&ms_into_second);
    SimPc pc(sim);
    // As in vakosim, the PC is installed before a program runs on it.
    sim_install(&pc);
    // Declared after session and pc and so destroyed before them: the objects it was given
    // pointers to outlive it.
    FrontEnd front(&pc, &session.tty, session.caps, esc_delay_from_env(), ms_into_second);
    front.attach();

    int status = run_config_program(&pc);
    // The front end was given this tty, so it hands back while the tty is still open. The
    // program's status is kept meanwhile and returned after both steps.
    front.hand_back();
    session.tty.close();
    return status;
}

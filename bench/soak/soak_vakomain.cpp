// soak_vakomain [--keys N] [--seed S]: N random steps of the menu alphabet
// (single keys, typing, macros that build and enter submenus, timed waits)
// through VAKOMAIN on the simulated PC, started again as the launcher does
// after every command, DOS shell and quit. Every invariant of the fuzz
// harness is checked whenever the program waits for a key, so after every
// save; the first broken one stops the run with its reason (exit 134).
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "tests/support/builders.h"
#include "fuzz/harness/sessions.h"

namespace {

bool number_option(int argc, char** argv, int* i, const char* name, long* value) {
    if (std::strcmp(argv[*i], name) != 0) return false;
    if (*i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a number\n", name);
        std::exit(2);
    }
    *value = std::strtol(argv[++*i], nullptr, 10);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long keys = 1000000, seed = 1;
    for (int i = 1; i < argc; i++) {
        if (number_option(argc, argv, &i, "--keys", &keys) ||
            number_option(argc, argv, &i, "--seed", &seed))
            continue;
        std::fprintf(stderr, "usage: %s [--keys N] [--seed S]\n", argv[0]);
        return 2;
    }

    SimFolder folder;
    put_menu_tree(folder);
    put_settings(folder, 1);
    MenuSession session(folder, SimOptions());
    session.max_runs = INT_MAX;
    long saves = 0, steps = 0;
    session.on_written = [&](int) { saves++; };

    const std::vector<KeyStep>& alphabet = menu_alphabet();
    std::mt19937 random((unsigned)seed);
    session.keys.source = [&](KeyStep* step) {
        if (session.keys.keys_given() >= keys) return false;
        *step = alphabet[random() % alphabet.size()];
        steps++;
        return true;
    };

    auto start = std::chrono::steady_clock::now();
    session.run();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    FolderState files = folder.state();
    int menus = 0;
    for (const auto& [name, file] : files) menus += file.bytes.size() == sizeof(MenuFile);
    std::printf("soak of VAKOMAIN, seed %ld\n", seed);
    std::printf("  keys given       %ld (%ld steps of the alphabet)\n", session.keys.keys_given(),
                steps);
    std::printf("  program starts   %d\n", session.runs);
    std::printf("  saves checked    %ld (%ld files written)\n", saves, session.files_written);
    std::printf("  files at the end %zu, %d of them menu images\n", files.size(), menus);
    std::printf("  time             %.1f s (%.0f keys a second)\n", seconds,
                session.keys.keys_given() / seconds);
    std::printf("  invariants       held throughout\n");
    return 0;
}

/*
 * Joins the simulated PC to the menu program: run goes through the program's own main, run_body
 * does the handshake and then a test's code, and both pass the same reset.
 */
#include "tests/menu/menu_run.h"

#include "menu/core/launcher.h"
#include "menu/main/vakomain.h"

int MenuRun::run(const std::string& script) {
    return run_entry(script, vakomain_main, vakomain_reset);
}

int MenuRun::run_body(std::function<void()> body, const std::string& script) {
    return SimRun::run_body(
        script,
        [&body] {
            handshake();
            body();
        },
        vakomain_reset);
}

std::string MenuRun::files() const {
    std::string out;
    for (const std::string& name : file_names()) out += (out.empty() ? "" : " ") + name;
    return out;
}

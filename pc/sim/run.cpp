// A program run on the simulated PC: start, the ways it ends (return, DOS exit,
// the key script running out), and commands run through the shell.
#include <csetjmp>
#include <cstdio>

#include "pc/sim/cp865.h"
#include "pc/sim/sim_state.h"

int sim_run(int (*entry)()) {
    SimPc& pc = sim_pc();
    SimPc::State& st = *pc.state;
    if (st.running) sim_fault("sim_run while a program runs");
    pc.start_program();
    st.running = true;
    // The programs' code keeps no objects with destructors, so leaving its
    // frames by longjmp loses nothing.
    int result;
    if (setjmp(st.run_jump) == 0) result = entry();
    else result = st.run_result;
    st.running = false;
    st.text_field = false;
    sim_release_directory_all(pc);
    pc.end_program();
    return result;
}

void sim_stop_run(int result) {
    SimPc& pc = sim_pc();
    if (!pc.state->running) {
        char what[80];
        std::snprintf(what, sizeof what, "program ended (code %d) outside sim_run", result);
        sim_fault(what);
    }
    pc.state->run_result = result;
    std::longjmp(pc.state->run_jump, 1);
}

// int 21h, ah=4Ch
void dos_exit(uint8_t code) { sim_stop_run(code); }

int SimPc::log_command(const std::string& text) {
    std::string line = cp865_to_utf8(text);
    commands.push_back(line);
    if (!options.commands_file.empty()) {
        FILE* f = std::fopen(options.commands_file.c_str(), "ab");
        if (!f) return -1;  // as when the interpreter cannot be started
        std::fprintf(f, "%s\n", line.c_str());
        if (std::fclose(f) != 0) return -1;
    }
    return 0;
}

// COMSPEC /C text, on a real machine through EXEC.
int16_t dos_run_command(const char* text) {
    SimPc& pc = sim_pc();
    std::string command(text);
    int result = pc.run_command ? pc.run_command(command) : pc.log_command(command);
    return (int16_t)result;
}

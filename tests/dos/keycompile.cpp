// keycompile: a key script (see README.md, vakosim) in the form KEYFEED.COM plays in
// DOSBox. The script is read with the simulated PC's own parser, so that both
// machines get the same key words and waits.
//   keycompile SCRIPT OUT MAP DUMP_PREFIX EXIT_DUMP QUIT_KEY...
// Each `snap NAME` becomes a dump into DUMP_PREFIX + "Snnn.BIN" (DOS 8.3
// names); MAP gets one line "Snnn.BIN NAME" for each. EXIT_DUMP is the file
// for the screen at the point where the script runs out; the QUIT_KEYs (key
// names) are given over and over after that.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pc/sim/key_names.h"
#include "pc/sim/key_script.h"

namespace {

void put_word(std::string* out, uint16_t w) {
    out->push_back((char)(w & 0xFF));
    out->push_back((char)(w >> 8));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr,
                     "usage: keycompile SCRIPT OUT MAP DUMP_PREFIX EXIT_DUMP QUIT_KEY...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "keycompile: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptStep> steps;
    std::string error;
    if (!sim_parse_script(text.str(), &steps, &error)) {
        std::fprintf(stderr, "keycompile: %s: %s\n", argv[1], error.c_str());
        return 1;
    }

    const std::string prefix = argv[4];
    std::string out, map;
    int snaps = 0;
    for (const ScriptStep& step : steps) {
        switch (step.kind) {
        case ScriptStep::keys:
            // The feeder types a step's keys together, as the simulated PC does.
            for (size_t at = 0; at < step.words.size(); at += 255) {
                size_t n = std::min<size_t>(255, step.words.size() - at);
                out.push_back(1);
                out.push_back((char)n);
                for (size_t i = 0; i < n; i++) put_word(&out, step.words[at + i]);
            }
            break;
        case ScriptStep::wait: {
            if (step.ms == 0) break;
            uint32_t ms = step.ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)step.ms;
            out.push_back(2);
            put_word(&out, (uint16_t)ms);
            put_word(&out, (uint16_t)(ms >> 16));
            break;
        }
        case ScriptStep::click:
            out.push_back(5);
            out.push_back((char)step.button);
            out.push_back((char)step.x);
            out.push_back((char)step.y);
            break;
        case ScriptStep::snap: {
            char dos_name[16];
            std::snprintf(dos_name, sizeof dos_name, "S%03d.BIN", ++snaps);
            out.push_back(3);
            out += prefix + dos_name;
            out.push_back(0);
            map += std::string(dos_name) + " " + step.name + "\n";
            break;
        }
        }
    }
    out.push_back(4);
    out += argv[5];
    out.push_back(0);
    std::vector<uint16_t> quit;
    for (int i = 6; i < argc; i++) {
        uint16_t w;
        if (!sim_key_by_name(argv[i], &w)) {
            std::fprintf(stderr, "keycompile: no key %s\n", argv[i]);
            return 1;
        }
        quit.push_back(w);
    }
    out.push_back((char)quit.size());
    for (uint16_t w : quit) put_word(&out, w);

    if (out.size() > 0xB000) {
        std::fprintf(stderr, "keycompile: %s is too long for the feeder\n", argv[1]);
        return 1;
    }
    std::ofstream(argv[2], std::ios::binary) << out;
    std::ofstream(argv[3], std::ios::binary) << map;
    return 0;
}

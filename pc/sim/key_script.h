// Parsing of key scripts (see README.md, vakosim): one step a line, `type TEXT`,
// `key NAME...`, `wait DURATION`, `snap NAME`, `click X Y`, `rclick X Y`; blank
// lines and lines starting with '#' are ignored.
#pragma once
#include <string>
#include <vector>

#include "pc/sim/sim_state.h"

// False and "line N: ..." in *error for the first bad line.
bool sim_parse_script(const std::string& text, std::vector<ScriptStep>* steps, std::string* error);
// "150ms", "61s", "10m": false for anything else.
bool sim_parse_duration(const std::string& text, uint64_t* ms);

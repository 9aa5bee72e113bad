// vako's subcommands on menus as text: export, import, check and scan, run
// on the simulated PC with the data folder as its current directory, so that
// they read and write the menu files as the menu program does.
#pragma once
#include <stdint.h>
#include <string>
#include <vector>

#include "host/terminal/drive_map.h"

// The words that start a subcommand.
bool is_menu_text_command(const std::string& word);
// words: the subcommand and its own arguments. The exit status: 0 done (for
// check: nothing found), 1 failed (check: findings), 2 bad arguments. The
// findings and faults are told in language (LANGUAGE_NORWEGIAN or _ENGLISH).
int run_menu_text(const std::string& data_dir, const DriveMap& drives,
                  const std::vector<std::string>& words, uint8_t language);

// vako's command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <vector>

#include "host/terminal/drive_map.h"
#include "host/vako/system_settings.h"

struct VakoOptions {
    std::string data_dir;  // menu files and vako.cfg
    DriveMap drives;
    bool help = false;
    bool version = false;
    bool no_mouse = false;  // the terminal's mouse stays the terminal's
    bool locked = false;    // --locked
    bool login = false;     // started as a login shell ("-" before its name)
    // -c COMMAND [ARG...]: run through /bin/sh -c, no menu.
    bool has_command = false;
    std::vector<std::string> command;
    std::string system_settings = VAKO_SYSTEM_SETTINGS;
    uint8_t language = 0;  // the texts' language: --lang, else the locale's
    // export, import, check or scan and its arguments: vako runs that instead
    // of the menu (host/vako/menu_text.h).
    std::vector<std::string> text_command;
};

extern const char vako_usage[];

// False and a message for an unknown option or a bad value.
bool parse_vako_options(int argc, char** argv, VakoOptions* options, std::string* error);
// $XDG_DATA_HOME/vako, else ~/.local/share/vako; empty when neither is known.
std::string default_data_dir();
// Makes the folder and its parents; false and a message when it cannot.
bool make_folder(const std::string& path, std::string* error);

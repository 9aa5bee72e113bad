// The system-wide settings of vako, set by the machine's administrator: a
// login shell gets no options, so the locked mode is switched on here.
#pragma once
#include <string>

#ifndef VAKO_SYSTEM_SETTINGS
#define VAKO_SYSTEM_SETTINGS "/etc/vako.conf"
#endif

enum class LockedFor { nobody, logins, everyone };

struct SystemSettings {
    LockedFor locked = LockedFor::nobody;
    std::string menus;  // the system-wide menu folder a locked vako uses
};

// Reads "name = value" lines ('#' starts a comment): locked = no | yes |
// login, menus = /absolute/folder. A missing file is no settings at all;
// false and a message naming the line for anything it cannot use, so that a
// mistyped lock never leaves a menu open.
bool read_system_settings(const std::string& path, SystemSettings* settings, std::string* error);
bool parse_system_settings(const std::string& text, SystemSettings* settings, std::string* error);

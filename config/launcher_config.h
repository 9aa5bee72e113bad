// The settings VAKOINST writes into the launcher file VAKO.COM.
#pragma once
#include <stddef.h>
#include <stdint.h>

// The configuration program lives in its own namespace: it links beside the
// menu program in the host tools, and both have an error box and attributes
// of the same names.
namespace vakoinst {

#pragma pack(push, 1)
struct LauncherConfig {
    uint8_t menu_drive;            // 0 = A:
    char menu_directory[41];       // "\" alone for the root
    char command_interpreter[41];  // full path of COMMAND.COM
};
#pragma pack(pop)
static_assert(sizeof(LauncherConfig) == 83, "LauncherConfig is 83 bytes");
// The launcher reads these at fixed places of its own image (launcher/vako.asm;
// a host test compares its labels with them).
static_assert(offsetof(LauncherConfig, menu_drive) == 0, "LauncherConfig layout");
static_assert(offsetof(LauncherConfig, menu_directory) == 1, "LauncherConfig layout");
static_assert(offsetof(LauncherConfig, command_interpreter) == 42, "LauncherConfig layout");

enum : uint16_t { LAUNCHER_CONFIG_OFFSET = 5 };
// The block must lie inside the file: a shorter VAKO.COM is not a launcher.
enum : uint16_t { LAUNCHER_MIN_SIZE = LAUNCHER_CONFIG_OFFSET + sizeof(LauncherConfig) };
// Both files are looked for in the current directory only.
inline constexpr char LAUNCHER_FILE_NAME[] = "VAKO.COM";
inline constexpr char MENU_PROGRAM_NAME[] = "VAKOMAIN.EXE";

// The configuration program's static state, all of it in one value. Its fresh
// start is all zero, so the value lies in .bss and a reset is one assignment;
// the names below are fixed aliases of its members.
struct ConfigProgramState {
    LauncherConfig launcher_config;  // the block it fills
    int16_t config_failed, user_aborted;
    // The attributes setup_screen chooses.
    int16_t main_fill_attr, main_frame_attr, error_fill_attr, error_frame_attr, input_attr;
    int16_t label_attr;
};

extern ConfigProgramState config_program;

inline constexpr LauncherConfig& launcher_config = config_program.launcher_config;
inline constexpr int16_t& config_failed = config_program.config_failed;
inline constexpr int16_t& user_aborted = config_program.user_aborted;
inline constexpr int16_t& main_fill_attr = config_program.main_fill_attr;
inline constexpr int16_t& main_frame_attr = config_program.main_frame_attr;
inline constexpr int16_t& error_fill_attr = config_program.error_fill_attr;
inline constexpr int16_t& error_frame_attr = config_program.error_frame_attr;
inline constexpr int16_t& input_attr = config_program.input_attr;
inline constexpr int16_t& label_attr = config_program.label_attr;

int16_t check_launcher_files();  // 1 on success
void write_launcher_config(const LauncherConfig* config);
void show_error_box(const char* message);
// text must have room for one character more than it holds: a directory
// typed without its leading backslash gets one.
void normalise_directory(char* text);
void normalise_command_path(char* text);  // never makes the text longer

}  // namespace vakoinst

// The equates of the launcher's assembly against the C++ records: every
// CommBlock field the assembly names, the block's size, and where the
// LauncherConfig lies in VAKO.COM. A field moved in a header, or an equate
// edited by hand, fails here rather than in a DOSBox run.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "config/launcher_config.h"
#include "menu/core/launcher.h"

namespace {

using Equates = std::map<std::string, long>;

// "NAME equ NUMBER" lines, the number decimal or with an h suffix; equates
// defined by an expression are not offsets of a record and are left out.
Equates read_equates(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    static const std::regex line_re(
        R"(^\s*([A-Z_][A-Z0-9_]*)\s+equ\s+([0-9][0-9A-Fa-f]*)([hH]?)\s*(;.*)?$)");
    Equates equates;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, line_re)) continue;
        equates[m[1]] = std::stol(m[2], nullptr, m[3].length() ? 16 : 10);
    }
    return equates;
}

// What each name must be. A CB_ name not in this table fails the test, so a
// field the assembly starts to use is checked too.
const std::map<std::string, long>& expected_values() {
    using vakoinst::LauncherConfig;
    static const std::map<std::string, long> table = {
        {"CB_SIGNATURE", offsetof(CommBlock, signature)},
        {"CB_MENU_FILE", offsetof(CommBlock, menu_file)},
        {"CB_ERROR", offsetof(CommBlock, launcher_error)},
        {"CB_CURRENT_ITEM", offsetof(CommBlock, current_item)},
        {"CB_DRIVE", offsetof(CommBlock, drive)},
        {"CB_DIRECTORY", offsetof(CommBlock, directory)},
        {"CB_TAIL_LENGTH", offsetof(CommBlock, tail_length)},
        {"CB_TAIL", offsetof(CommBlock, command_tail)},
        {"CB_WAIT", offsetof(CommBlock, wait_for_key)},
        {"BLOCK_SIZE", sizeof(CommBlock)},
        {"DIRECTORY_SIZE", sizeof(CommBlock::directory)},
        {"TAIL_MAX", sizeof(CommBlock::command_tail) - 1},
        {"CONFIG_OFFSET", vakoinst::LAUNCHER_CONFIG_OFFSET},
        {"CONFIG_TEXT_SIZE", sizeof(LauncherConfig::menu_directory)},
    };
    // The launcher sizes both texts of the LauncherConfig by one equate.
    static_assert(sizeof(LauncherConfig::menu_directory) ==
                  sizeof(LauncherConfig::command_interpreter));
    static_assert(offsetof(LauncherConfig, menu_directory) == 1 &&
                  offsetof(LauncherConfig, command_interpreter) ==
                      1 + sizeof(LauncherConfig::menu_directory));
    return table;
}

struct AsmFile {
    const char* path;                    // from the source folder
    std::vector<std::string> must_have;  // so that a reading fault cannot pass
};

const AsmFile asm_files[] = {
    {"launcher/vako.asm",
     {"CB_ERROR", "CB_DRIVE", "CB_DIRECTORY", "CB_TAIL_LENGTH", "CB_TAIL", "TAIL_MAX",
      "DIRECTORY_SIZE", "BLOCK_SIZE", "CONFIG_OFFSET", "CONFIG_TEXT_SIZE"}},
    {"tests/dos/fakemenu.asm",
     {"CB_DRIVE", "CB_DIRECTORY", "CB_TAIL_LENGTH", "CB_TAIL", "BLOCK_SIZE"}},
    {"tests/dos/runone.asm", {"BLOCK_SIZE"}},
};

TEST(LauncherLayout, AssemblyEquatesMatchTheRecords) {
    const auto& expected = expected_values();
    for (const AsmFile& file : asm_files) {
        SCOPED_TRACE(file.path);
        Equates equates = read_equates(std::string(VAKO_SOURCE_DIR) + "/" + file.path);
        for (const std::string& name : file.must_have)
            EXPECT_TRUE(equates.count(name)) << name << " is not defined";
        for (const auto& [name, value] : equates) {
            auto it = expected.find(name);
            if (it == expected.end()) {
                EXPECT_NE(name.rfind("CB_", 0), 0u)
                    << name << ": a CommBlock field this test does not know";
                continue;
            }
            EXPECT_EQ(value, it->second) << name;
        }
    }
}

}  // namespace

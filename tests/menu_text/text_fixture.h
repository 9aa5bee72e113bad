// Running the text operations on a simulated PC over a host folder, with the
// text and the messages as strings.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "menu/text/menu_text.h"

struct TextRun {
    bool ok = false;
    std::string text;                   // what went to the TextOut
    std::vector<std::string> messages;  // the report's lines, UTF-8
};

TextRun export_folder(const std::string& folder, bool utf8, const char* root = main_menu_name);
TextRun import_text(const std::string& folder, const std::string& text, bool replace = false);
// check's findings; ok when none remain. missing: directories the probe calls missing.
TextRun check_folder(const std::string& folder, bool fix,
                     const std::vector<std::string>& missing = {});

// A folder tree in memory for the scan: path -> entries ("NAME/" a folder,
// "*NAME" a program, anything else a plain file).
using FakeTree = std::map<std::string, std::vector<std::string>>;
TextRun scan_tree(const FakeTree& tree, const std::string& root, char separator,
                  const char* run_prefix, bool shell_quotes);

// Every file of a folder by name, bytes.
std::map<std::string, std::string> folder_files(const std::string& folder);

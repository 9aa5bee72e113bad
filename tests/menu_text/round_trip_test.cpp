// Export then import gives the menu files back byte for byte, with the same
// names: over the menu files of the fixtures and over generated trees.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>

#include "pc/sim/cp865.h"
#include "tests/menu_text/text_fixture.h"
#include "tests/support/builders.h"
#include "tests/support/host_files.h"
#include "tests/support/temp_folder.h"

namespace {

// The first difference of two folders' files, or empty when they are alike.
std::string difference(const std::string& a, const std::string& b) {
    // Takes the original folder first: "missing" then means that a file was lost on the way.
    auto fa = folder_files(a), fb = folder_files(b);
    for (const auto& [name, bytes] : fa) {
        auto it = fb.find(name);
        if (it == fb.end()) return name + " missing";
        if (it->second == bytes) continue;
        // When one file is the beginning of the other, this stops at the shorter length, which is
        // then the reported byte.
        size_t at = 0;
        while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) at++;
        return name + " differs at byte " + std::to_string(at);
    }
    // At this point each file of a is in b with the same bytes, so a different count can only mean
    // extra files in b.
    if (fb.size() != fa.size()) return "more files than before";
    return "";
}

// What the text form keeps of a menu as the menu program loads it: the
// image import builds from its text.
std::string canonical(const MenuFile& m) {
    // Starting from an empty menu gives the bytes behind each text, and the fields the text form
    // doesn't carry, the same values import gives them.
    MenuFile c = empty_menu("");
    std::strncpy(c.heading, m.heading, sizeof c.heading - 1);
    c.frame_colour = m.frame_colour;
    c.item_colour = m.item_colour;
    c.heading_colour = m.heading_colour;
    c.topline_colour = m.topline_colour;
    for (int i = 0; i < MENU_ITEMS; i++) {
        const MenuItem& from = m.items[i];
        MenuItem& to = c.items[i];
        // An item without text has no place in the text form, so its other fields are dropped with
        // it.
        if (from.text[0] == 0) continue;
        std::strncpy(to.text, from.text, sizeof to.text - 1);
        std::strncpy(to.directory, from.directory, sizeof to.directory - 1);
        std::strncpy(to.command, from.command, sizeof to.command - 1);
        // Flags may hold any nonzero value in a file; the text form only knows yes and no, which
        // come back as 1 and 0.
        to.wait = from.wait ? 1 : 0;
        to.is_submenu = from.is_submenu ? 1 : 0;
        // A file name left in an item that isn't a submenu isn't exported, so it isn't kept here
        // either.
        if (from.is_submenu)
            std::strncpy(to.submenu_file, from.submenu_file, sizeof to.submenu_file - 1);
    }
    return menu_bytes(c);
}

// A menu file's image as the menu program loads it (older layouts converted).
MenuFile as_loaded(const std::string& bytes) {
    // An image shorter than a full menu, and not of an older size, stays this empty menu.
    MenuFile m = empty_menu("");
    if (bytes.size() == MENU_OLD_SIZE_A || bytes.size() == MENU_OLD_SIZE_B) {
        bool b = bytes.size() == MENU_OLD_SIZE_B;
        // The longer layout has two extra bytes after the 30 of the header and two after each
        // item: 30 + 77 + 8 + 14 * 148 = 2187 against 32 + 77 + 8 + 14 * 150 = 2217.
        size_t at = 30 + (b ? 2 : 0);
        // strncpy writes no NUL when the source fills the count, so the field must be zero
        // beforehand.
        std::memset(m.header_text, 0, sizeof m.header_text);
        std::strncpy(m.header_text, bytes.c_str(), 29);
        std::strncpy(m.heading, bytes.c_str() + at, 76);
        // Copies the four 16-bit colours at once, which needs them to lie next to each other in
        // MenuFile.
        std::memcpy(&m.frame_colour, bytes.data() + at + 77, 8);
        for (int i = 0; i < 14; i++) {
            // 85 is the heading's 77 bytes and the 8 of the colours. Inside an item the fields
            // follow at 0, 31, 33, 46 and 97, each text with one byte for its NUL.
            const char* old = bytes.data() + at + 85 + i * (b ? 150 : 148);
            MenuItem& item = m.items[i];
            std::strncpy(item.text, old, 30);
            std::memcpy(&item.is_submenu, old + 31, 2);
            std::strncpy(item.submenu_file, old + 33, 12);
            std::strncpy(item.directory, old + 46, 50);
            std::strncpy(item.command, old + 97, 50);
        }
    } else if (bytes.size() >= sizeof m) {
        // Bytes past the size of a menu are ignored.
        std::memcpy(&m, bytes.data(), sizeof m);
    }
    return m;
}

// A menu in one of the two older layouts (no wait flags, no letters).
std::string old_layout(const MenuFile& m, size_t size) {
    // Writes what as_loaded() reads, so the field widths and the extra bytes of the longer layout
    // must agree in both.
    bool b = size == MENU_OLD_SIZE_B;
    // The length is given so that the NULs and the bytes behind them are written too; the fields
    // have fixed widths.
    std::string out(m.header_text, 30);
    if (b) out += std::string("\x71\x01", 2);
    out += std::string(m.heading, 77);
    out += std::string(reinterpret_cast<const char*>(&m.frame_colour), 8);
    for (const MenuItem& item : m.items) {
        out += std::string(item.text, 31);
        out += std::string(reinterpret_cast<const char*>(&item.is_submenu), 2);
        out += std::string(item.submenu_file, 13) + std::string(item.directory, 51) +
               std::string(item.command, 51);
        if (b) out += std::string(2, '\0');
    }
    return out;
}

// Tells whether the fields export needs have their end. Directory and command matter only for an
// item with text, since the others are left out. The submenu's file name is checked apart, by
// is_bare_name().
bool terminated(const MenuFile& m) {
    if (!memchr(m.heading, 0, sizeof m.heading)) return false;
    for (const MenuItem& item : m.items) {
        if (!memchr(item.text, 0, sizeof item.text)) return false;
        if (item.text[0] == 0) continue;
        if (!memchr(item.directory, 0, sizeof item.directory) ||
            !memchr(item.command, 0, sizeof item.command))
            return false;
    }
    return true;
}

// A scenario's NAME.menu (see tests/scenarios/README.md) as its menu file.
std::string menu_from_scenario_text(const std::string& text) {
    // The values used when a scenario doesn't give them.
    std::map<std::string, std::string> menu = {
        {"layout", "2531"}, {"heading", ""}, {"colours", "57 5F 5A 5E"}};
    std::map<std::string, std::string> items[MENU_ITEMS];
    // -1 means that no "[A]" line has been met, so the lines up to the first one describe the menu
    // itself.
    int item = -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.size() == 3 && line[0] == '[') {
            // "[C]" gives index 2.
            item = line[1] - 'A';
            continue;
        }
        size_t eq = line.find('=');
        std::string value, bytes = line.substr(eq + 1);
        // The conversion comes before the escapes are replaced: a byte written as \x91 is already
        // in code page 865 and must not be converted again.
        utf8_to_cp865(bytes, &value);
        // Each turn puts one byte in the place of four characters, the backslash, the x and two
        // hexadecimal digits, until no escape is left.
        for (size_t at; (at = value.find("\\x")) != std::string::npos;)
            value.replace(at, 4, 1, (char)std::stoi(value.substr(at + 2, 2), nullptr, 16));
        (item < 0 ? menu : items[item])[line.substr(0, eq)] = value;
    }
    MenuFile m = empty_menu(menu["heading"].c_str());
    unsigned c[4];
    std::sscanf(menu["colours"].c_str(), "%x %x %x %x", &c[0], &c[1], &c[2], &c[3]);
    m.frame_colour = (uint16_t)c[0];
    m.item_colour = (uint16_t)c[1];
    m.heading_colour = (uint16_t)c[2];
    m.topline_colour = (uint16_t)c[3];
    for (int i = 0; i < MENU_ITEMS; i++) {
        auto& f = items[i];
        // Looking up a missing key gives an empty string, so a field the scenario leaves out
        // becomes empty.
        set_item(&m, i, f["text"].c_str(), f["directory"].c_str(), f["command"].c_str(),
                 f["wait"].empty() ? 0 : std::stoi(f["wait"]));
        // Comes after set_item() so that the item ends up as a submenu.
        if (!f["submenu"].empty()) set_submenu(&m, i, f["text"].c_str(), f["submenu"].c_str());
    }
    return menu["layout"] == "2531" ? menu_bytes(m) : old_layout(m, std::stoi(menu["layout"]));
}

// The menu files of the fixtures: the fuzz corpus, the scenarios' files as
// they start and as they are expected, and the two older layouts of a menu.
std::map<std::string, std::string> fixture_menus() {
    // Keys are names for the failure messages. Scenario files use their path from the source root,
    // because the same file name may occur in several scenarios.
    std::map<std::string, std::string> files;
    std::string root = VAKO_SOURCE_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/fuzz/corpus/menu_file"))
        files[entry.path().filename().string()] = read_host_file(entry.path().string());
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(root + "/tests/scenarios"))
        if (entry.path().extension() == ".menu")
            files[entry.path().lexically_relative(root).string()] =
                menu_from_scenario_text(read_host_file(entry.path().string()));
    // Made here so that both older layouts are tested even if the folders hold none.
    MenuFile m = empty_menu("GAMLE MENYER");
    set_item(&m, 0, "Tekst", "C:\\TEKST", "wp", 0);
    set_submenu(&m, 2, "Spill", "VAKO0003.VKO");
    files["2187 bytes"] = old_layout(m, MENU_OLD_SIZE_A);
    files["2217 bytes"] = old_layout(m, MENU_OLD_SIZE_B);
    return files;
}

// Each file is put in a folder as the main menu, exported, and imported into a second folder. What
// should happen is decided from the bytes alone: a menu that can't be told in text must be refused
// with a reason, and the others must come back as canonical() says.
TEST(TextRoundTrip, EveryMenuFileOfTheFixtures) {
    int identical = 0, converted = 0, refused = 0;
    for (const auto& [name, bytes] : fixture_menus()) {
        SCOPED_TRACE(name);
        TempFolder from("text-from"), to("text-to");
        write_host_file(from.path() + "/VAKO0000.VKO", bytes);
        TextRun out = export_folder(from.path(), true);
        // A file that is too long can still be read, as only its start is used; a short one only
        // if it has exactly one of the older sizes.
        bool readable = bytes.size() >= MENU_FILE_SIZE || bytes.size() == MENU_OLD_SIZE_A ||
                        bytes.size() == MENU_OLD_SIZE_B;
        MenuFile loaded = as_loaded(bytes);
        // Items without text are passed over, since their file names are never exported.
        bool bad_name = false;
        for (const MenuItem& item : loaded.items)
            if (item.text[0] && item.is_submenu &&
                !is_bare_name(item.submenu_file, sizeof item.submenu_file))
                bad_name = true;
        if (!readable || !terminated(loaded) || bad_name) {
            // The menu program shows it empty or cut, or cannot open a
            // submenu of it: no text stands for it, and the report says why.
            EXPECT_FALSE(out.ok);
            EXPECT_TRUE(out.text.empty());
            // At least one reason and the closing line.
            ASSERT_GE(out.messages.size(), 2u);
            // rfind with position 0 can only match at the start, so this asks whether the message
            // begins with the file name.
            EXPECT_EQ(out.messages[0].rfind("VAKO0000.VKO: ", 0), 0u) << out.messages[0];
            EXPECT_EQ(out.messages.back(), "Ingen tekst er skrevet.");
            refused++;
            continue;
        }
        ASSERT_TRUE(out.ok) << (out.messages.empty() ? "" : out.messages.back());
        TextRun in = import_text(to.path(), out.text);
        ASSERT_TRUE(in.ok) << (in.messages.empty() ? "" : in.messages[0]) << "\n" << out.text;
        std::string written = read_host_file(to.path() + "/VAKO0000.VKO");
        // Compared inside EXPECT_TRUE so that a failure prints the exported text and not two
        // binary images.
        EXPECT_TRUE(written == canonical(loaded)) << out.text;
        // A menu that already has the form import writes comes back unchanged. Older layouts, or
        // stray bytes behind a text, come back as a different image with the same content.
        if (written == bytes) identical++;
        else converted++;
    }
    // The corpus holds menus as the program writes them, older layouts and
    // damaged files: each kind must have been met.
    EXPECT_GE(identical, 1);
    EXPECT_GE(converted, 2);
    EXPECT_GE(refused, 2);
}

// Texts of every kind a field can hold: code page 865 letters (all of the
// upper half), blanks at either end, quotes, "#", backslashes, full lengths.
std::string random_text(std::mt19937& rng, size_t max, bool may_be_empty) {
    // Fifteen pieces, which must match the limit in the loop below: kinds 0 to 14 pick a piece,
    // and 15 to 19, a quarter of the draws, give a byte from 0x80 to 0xFF.
    static const std::string pieces[] = {"a",    "Z",    " ",   "\"", "#", "\\", "9", "\x91",
                                         "\x9b", "\x86", "x y", ":",  "=", "'",  "%s"};
    std::uniform_int_distribution<size_t> length(may_be_empty ? 0 : 1, max);
    std::uniform_int_distribution<int> kind(0, 19);
    std::string s;
    size_t n = length(rng);
    while (s.size() < n) {
        int k = kind(rng);
        if (k < 15) s += pieces[k];
        else s += (char)(0x80 + rng() % 128);
    }
    // A piece of two or three characters can overshoot, so the text is cut to the length drawn.
    s.resize(n);
    return s;
}

// A tree under name: random items, some of them submenus of fresh numbers.
void put_random_menu(const std::string& folder, const std::string& name, int depth,
                     std::mt19937& rng, int* next_number) {
    // 76 characters is the longest heading that leaves room for its NUL.
    MenuFile m = empty_menu(random_text(rng, 76, true).c_str());
    m.frame_colour = (uint16_t)(rng() % 0x100);
    // One time in three a full 16-bit value, so colours above two digits are tried too.
    m.topline_colour = (uint16_t)(rng() % 3 == 0 ? rng() % 0x10000 : 0x5E);
    for (int i = 0; i < MENU_ITEMS; i++) {
        if (rng() % 3 == 0) continue;
        std::string dir = rng() % 4 ? random_text(rng, 50, true) : "";
        std::string cmd = rng() % 4 ? random_text(rng, 50, true) : "";
        // The text is never empty, because such an item would vanish in the export and the folders
        // would differ.
        set_item(&m, i, random_text(rng, 30, false).c_str(), dir.c_str(), cmd.c_str(),
                 (int)(rng() % 2));
        // Submenus are made at depths 0 to 2, so a tree has at most four levels, well inside the
        // limit of import.
        if (depth < 3 && rng() % 5 == 0) {
            char file[13];
            // The counter is shared by the whole tree through the pointer, so no name is used
            // twice, which import would refuse. Eight characters, a dot, three more and the NUL
            // fill the 13 bytes.
            std::snprintf(file, sizeof file, "VAKO%04d.VKO", (*next_number)++);
            // A copy, because set_submenu() writes the same item whose text it is given.
            std::string text(m.items[i].text);
            set_submenu(&m, i, text.c_str(), file);
            // Now and then a submenu whose file is missing, as the program allows.
            if (rng() % 6) put_random_menu(folder, file, depth + 1, rng, next_number);
        }
    }
    write_host_file(folder + "/" + name, menu_bytes(m));
}

TEST(TextRoundTrip, GeneratedTreesInBothEncodings) {
    // The fixed seed gives the same trees on every run, so a round that fails can be repeated.
    std::mt19937 rng(25);
    for (int round = 0; round < 60; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder from("text-from");
        // The numbers start anywhere from 1 to 20, so names that import made up itself would not
        // match by chance of starting at 1.
        int next = 1 + (int)(rng() % 20);
        put_random_menu(from.path(), "VAKO0000.VKO", 0, rng, &next);
        // A code page 865 text is known by a Norwegian letter in it.
        MenuFile main = as_loaded(read_host_file(from.path() + "/VAKO0000.VKO"));
        main.heading[0] = '\x91';
        write_host_file(from.path() + "/VAKO0000.VKO", menu_bytes(main));
        for (bool utf8 : {true, false}) {
            TextRun out = export_folder(from.path(), utf8);
            ASSERT_TRUE(out.ok) << (out.messages.empty() ? "" : out.messages[0]);
            // A value that ends in a blank must be closed by a quote, so no line may end in one.
            // The two searches cover both kinds of line end.
            EXPECT_EQ(out.text.find(" \n"), std::string::npos) << "a trailing blank";
            EXPECT_EQ(out.text.find(" \r\n"), std::string::npos) << "a trailing blank";
            TempFolder to("text-to");
            TextRun in = import_text(to.path(), out.text);
            ASSERT_TRUE(in.ok) << (in.messages.empty() ? "" : in.messages[0]);
            // The second folder must hold the same names and bytes, submenus included, and no file
            // for a submenu that was missing in the first.
            ASSERT_EQ(difference(from.path(), to.path()), "") << out.text;
            // Exporting the imported folder must give the same text again.
            EXPECT_EQ(export_folder(to.path(), utf8).text, out.text);
        }
    }
}

TEST(TextRoundTrip, TheTwoEncodingsAndLineEndsImportAlike) {
    TempFolder from("text-from");
    MenuFile main = empty_menu("H O V E D M E N Y");
    // The b is written as \x62 because a hexadecimal escape runs on as long as digits follow, and
    // a plain b after \x86 would be taken as one.
    set_item(&main, 0, "Bl\x86\x62\x91r og \x9bl", "C:\\SPILL", "spill", 1);
    write_host_file(from.path() + "/VAKO0000.VKO", menu_bytes(main));
    TextRun utf8 = export_folder(from.path(), true), dos = export_folder(from.path(), false);
    // The UTF-8 form ends its lines with LF and the code page form with CR LF; import is told
    // neither and must find out from the text.
    EXPECT_NE(utf8.text.find("text Blåbær og øl\n"), std::string::npos) << utf8.text;
    EXPECT_NE(dos.text.find("text Bl\x86\x62\x91r og \x9bl\r\n"), std::string::npos);
    for (const std::string& text : {utf8.text, dos.text}) {
        TempFolder to("text-to");
        ASSERT_TRUE(import_text(to.path(), text).ok);
        EXPECT_EQ(difference(from.path(), to.path()), "");
    }
}

}  // namespace

#include "edit_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "menu/core/launcher.h"
#include "menu/core/menu_screen.h"
#include "menu/core/vakomain.h"
#include "menu/edit/colours.h"
#include "tests/menu/menu_run.h"
#include "screen/video.h"

namespace {

std::function<void()> current_body;

int run_body() {
    current_body();
    return 0;
}

void copy_text(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

std::string snap_line(const SimSnap& s, int y) {
    std::string line;
    for (int x = 0; x < s.cols; x++) line += (char)s.cells[((size_t)(y - 1) * s.cols + x) * 2];
    return line;
}

}  // namespace

MenuFile blank_menu(const std::string& heading) {
    MenuFile m = empty_menu();
    copy_text(m.heading, sizeof m.heading, heading);
    return m;
}

void set_item(MenuFile& menu, int index, const std::string& text,
              const std::string& directory, const std::string& command, int wait,
              const std::string& submenu_file) {
    ::set_item(&menu, index, text.c_str(), directory.c_str(), command.c_str(), (int16_t)wait);
    if (!submenu_file.empty()) {
        menu.items[index].is_submenu = 1;
        copy_text(menu.items[index].submenu_file, sizeof menu.items[index].submenu_file,
                  submenu_file);
    }
}

void EditTest::SetUp() {
    char templ[] = "/tmp/vako-edit-test-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir = templ;
    options.dir = dir;
}

void EditTest::TearDown() {
    pc.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string EditTest::path(const std::string& name) const {
    std::filesystem::path full = std::filesystem::path(dir) / name;
    std::filesystem::path folder = full.parent_path();
    std::string wanted = full.filename().string();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::string have = entry.path().filename().string();
        if (have.size() == wanted.size() &&
            std::equal(have.begin(), have.end(), wanted.begin(), [](char a, char b) {
                return std::toupper((unsigned char)a) == std::toupper((unsigned char)b);
            }))
            return entry.path().string();
    }
    return full.string();
}

bool EditTest::exists(const std::string& name) const {
    return std::filesystem::exists(path(name));
}

std::vector<std::string> EditTest::files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void EditTest::write_file(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(path(name), std::ios::binary)
        .write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

std::vector<uint8_t> EditTest::read_file(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void EditTest::write_menu(const std::string& name, const MenuFile& menu) const {
    const uint8_t* p = (const uint8_t*)&menu;
    write_file(name, std::vector<uint8_t>(p, p + sizeof menu));
}

MenuFile EditTest::read_menu(const std::string& name) const {
    MenuFile m;
    std::memset(&m, 0, sizeof m);
    std::vector<uint8_t> bytes = read_file(name);
    EXPECT_EQ(bytes.size(), sizeof m) << name;
    std::memcpy(&m, bytes.data(), std::min(bytes.size(), sizeof m));
    return m;
}

void EditTest::write_settings(const Settings& settings) const {
    const uint8_t* p = (const uint8_t*)&settings;
    write_file("vako.cfg", std::vector<uint8_t>(p, p + sizeof settings));
}

int EditTest::run(const std::string& script, std::function<void()> body) {
    pc.reset(new SimPc(options));
    if (before_run) before_run(*pc);
    CommBlock block = launcher_block();
    copy_text(block.menu_file, sizeof block.menu_file, menu_file);
    block.current_item = (int16_t)current_item;
    pc->set_block((const uint8_t*)&block);
    sim_install(pc.get());
    vakomain_reset();
    std::string error;
    EXPECT_TRUE(pc->load_script(script, &error)) << error;
    current_body = body;
    return sim_run(run_body);
}

void EditTest::start_menu() {
    load_settings();
    handshake();
    init_screen();
    menu_default();
    menu_load();
    draw_menu_screen();
}

std::string EditTest::row(int y) const {
    std::string line;
    for (int x = 1; x <= pc->cols(); x++) line += (char)pc->char_at(x, y);
    return line;
}

const SimSnap* EditTest::find_snap(const std::string& name) const {
    for (const SimSnap& s : pc->snaps)
        if (s.name == name) return &s;
    ADD_FAILURE() << "no snap " << name;
    return nullptr;
}

std::string EditTest::snap_row(const std::string& snap, int y) const {
    const SimSnap* s = find_snap(snap);
    return s ? snap_line(*s, y) : std::string();
}

uint8_t EditTest::snap_attr(const std::string& snap, int x, int y) const {
    const SimSnap* s = find_snap(snap);
    return s ? s->cells[((size_t)(y - 1) * s->cols + (x - 1)) * 2 + 1] : 0;
}

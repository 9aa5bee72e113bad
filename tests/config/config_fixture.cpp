#include "config_fixture.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/vakoinst.h"

namespace {
const long OLD_STAMP = 915246246;  // 1999-01-02 03:04:06 UTC, an even second
}

void ConfigRun::SetUp() {
    char templ[] = "/tmp/vakoinst-test-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir = templ;
    screens = dir + "-screens";
    std::filesystem::create_directory(screens);
    options.dir = dir;
    options.screens_dir = screens;
}

void ConfigRun::TearDown() {
    pc.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::remove_all(screens, ignored);
}

void ConfigRun::clear_folder() {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove(entry.path());
}

std::vector<uint8_t> ConfigRun::launcher_pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; i++) bytes[i] = (uint8_t)(i * 7 + 3);
    return bytes;
}

void ConfigRun::write_launcher(size_t size) {
    std::vector<uint8_t> bytes = launcher_pattern(size);
    std::ofstream(path("VAKO.COM"), std::ios::binary)
        .write((const char*)bytes.data(), (std::streamsize)bytes.size());
    struct utimbuf times = {OLD_STAMP, OLD_STAMP};
    ASSERT_EQ(utime(path("VAKO.COM").c_str(), &times), 0);
}

void ConfigRun::write_menu_program() {
    std::ofstream(path("VAKOMAIN.EXE"), std::ios::binary) << "MZ menu program";
}

std::vector<uint8_t> ConfigRun::read_host_file(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

long ConfigRun::host_mtime(const std::string& name) const {
    struct stat st;
    if (stat(path(name).c_str(), &st) != 0) return -1;
    return (long)st.st_mtime;
}

int ConfigRun::run(const std::string& script, int (*entry)()) {
    pc.reset(new SimPc(options));
    pc->faults = faults;
    if (before_run) before_run(*pc);
    sim_install(pc.get());
    vakoinst::vakoinst_reset();
    std::string error;
    EXPECT_TRUE(pc->load_script(script, &error)) << error;
    return sim_run(entry ? entry : vakoinst::vakoinst_main);
}

std::string ConfigRun::snapped(const std::string& name) const {
    std::ifstream in(screens + "/" + name + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::pair<uint8_t, uint8_t> ConfigRun::snapped_cell(const std::string& name, int x,
                                                    int y) const {
    std::ifstream in(screens + "/" + name + ".bin", std::ios::binary);
    std::vector<uint8_t> cells((std::istreambuf_iterator<char>(in)), {});
    size_t at = ((size_t)(y - 1) * (size_t)pc->cols() + (size_t)(x - 1)) * 2;
    if (at + 1 >= cells.size()) return {0, 0};
    return {cells[at], cells[at + 1]};
}

std::vector<std::string> ConfigRun::screen_rows() const {
    std::stringstream text(screen());
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(text, line)) {
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    return rows;
}

std::string ConfigRun::line_starting(const std::string& prefix) const {
    for (const std::string& row : screen_rows())
        if (row.rfind(prefix, 0) == 0) return row;
    return "";
}

StoredBlock stored_block(const std::vector<uint8_t>& file) {
    auto text = [&](size_t at) {
        std::string s;
        for (size_t i = at; i < at + 41 && file.at(i); i++) s += (char)file[i];
        return s;
    };
    return StoredBlock{file.at(5), text(6), text(47)};
}

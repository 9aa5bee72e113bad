#include "tests/menu/menu_run.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "menu/core/vakomain.h"
#include "pc/sim/cp865.h"
#include "rt/format.h"

CommBlock launcher_block() {
    CommBlock b;
    std::memset(&b, 0, sizeof b);
    std::memcpy(b.signature, "VAKOLINE  ", 11);
    std::memcpy(b.menu_file, "VAKO0000.VKO", 13);
    return b;
}

MenuFile empty_menu() {
    MenuFile m;
    std::memset(&m, 0, sizeof m);
    std::memcpy(m.header_text, "Datafil for VAKOLINE.\r\n\x1a", 24);
    m.format_word = 369;
    std::strcpy(m.heading, "H O V E D M E N Y");
    m.frame_colour = 0x57;
    m.item_colour = 0x5F;
    m.heading_colour = 0x5A;
    m.topline_colour = 0x5E;
    for (int16_t i = 0; i < MENU_ITEMS; i++) m.items[i].letter = item_letter(i);
    return m;
}

void set_item(MenuFile* m, int index, const char* text, const char* directory, const char* command,
              int16_t wait) {
    MenuItem& it = m->items[index];
    std::strncpy(it.text, text, sizeof it.text);
    std::strncpy(it.directory, directory, sizeof it.directory);
    std::strncpy(it.command, command, sizeof it.command);
    it.wait = wait;
}

void set_submenu(MenuFile* m, int index, const char* text, const char* file) {
    set_item(m, index, text);
    m->items[index].is_submenu = 1;
    std::strncpy(m->items[index].submenu_file, file, sizeof m->items[index].submenu_file);
}

std::string cp865(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(utf8_to_cp865(utf8, &out));
    return out;
}

void MenuRun::SetUp() {
    char pattern[] = "/tmp/vako-menu-XXXXXX";
    root = mkdtemp(pattern);
    dir = root / "dir";
    std::filesystem::create_directory(dir);
    options.dir = dir.string();
    block = launcher_block();
    std::memset(&block_out, 0, sizeof block_out);
}

void MenuRun::TearDown() {
    pc.reset();
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    for (auto& f : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::permissions(f.path(), std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(root, ec);
}

// The body of run_body: sim_run takes a plain function.
static std::function<void()> current_body;
static int body_entry() {
    handshake();
    current_body();
    return 0;
}


int MenuRun::run(const std::string& script) { return run_body(nullptr, script); }

int MenuRun::run_body(std::function<void()> body, const std::string& script) {
    pc = std::make_unique<SimPc>(options);
    sim_install(pc.get());
    std::string error;
    EXPECT_TRUE(pc->load_script(script, &error)) << error;
    if (no_block)
        pc->clear_block_pointer();
    else
        pc->set_block(reinterpret_cast<const uint8_t*>(&block));
    if (before_run) before_run(*pc);
    vakomain_reset();
    current_body = body;
    int status = sim_run(body ? body_entry : vakomain_main);
    pc->get_block(reinterpret_cast<uint8_t*>(&block_out));
    return status;
}

void MenuRun::put_file(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

void MenuRun::put_menu(const std::string& name, const MenuFile& m) {
    put_file(name, std::string(reinterpret_cast<const char*>(&m), sizeof m));
}

std::string MenuRun::file(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool MenuRun::exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

std::string MenuRun::files() const {
    std::set<std::string> names;
    for (auto& f : std::filesystem::directory_iterator(dir)) names.insert(f.path().filename().string());
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

const SimSnap& MenuRun::snap(const std::string& name) const {
    for (auto& s : pc->snaps)
        if (s.name == name) return s;
    ADD_FAILURE() << "no screen " << name;
    static SimSnap none{"", 0, 0, {}};
    return none;
}

std::string MenuRun::row(const SimSnap& s, int y) const {
    std::string out;
    if (y < 1 || y > s.rows) return out;
    for (int x = 0; x < s.cols; x++) out += (char)s.cells[2 * ((y - 1) * s.cols + x)];
    return out;
}

uint8_t MenuRun::attr(const SimSnap& s, int x, int y) const {
    if (x < 1 || y < 1 || x > s.cols || y > s.rows) return 0;
    return s.cells[2 * ((y - 1) * s.cols + (x - 1)) + 1];
}

std::string MenuRun::screen_row(int y) const {
    std::string out;
    for (int x = 1; x <= pc->cols(); x++) out += (char)pc->char_at(x, y);
    return out;
}

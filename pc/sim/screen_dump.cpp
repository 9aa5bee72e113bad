// The screen as host code sees it: cells of the active page, text dumps and
// the NAME.bin / NAME.txt files of `snap`.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pc/sim/cp865.h"
#include "pc/sim/sim_state.h"

namespace {

bool write_file(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close counts as failure too, since
    // buffered bytes may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int SimPc::cols() const { return bda16(*this, BDA_COLUMNS); }

// The BIOS byte holds one less than the row count, so 24 means 25 rows; without an EGA or VGA it
// is not consulted.
int SimPc::rows() const { return sim_has_ega(*this) ? bda8(*this, BDA_ROWS_MINUS_1) + 1 : 25; }

uint8_t SimPc::video_mode() const { return bda8(*this, BDA_VIDEO_MODE); }

std::vector<uint8_t> SimPc::screen_cells() const {
    uint32_t start = sim_active_page_linear(*this);
    uint32_t size = (uint32_t)(rows() * cols() * 2);
    // Checked before the copy, because the page start and the dimensions come from memory that the
    // program can overwrite.
    if (start + size > mem.size()) sim_fault("the active page lies outside the memory");
    return std::vector<uint8_t>(mem.begin() + start, mem.begin() + start + size);
}

std::string SimPc::screen_text() const {
    std::vector<uint8_t> cells = screen_cells();
    std::string out;
    int w = cols();
    for (size_t i = 0; i < cells.size(); i += 2) {
        append_utf8(&out, cp865_to_unicode(cells[i]));
        // i counts bytes, two a cell, so i / 2 + 1 is the number of cells done: at 80 columns, i =
        // 158 ends the first row.
        if ((i / 2 + 1) % w == 0) out += '\n';
    }
    return out;
}

std::string SimPc::attr_text() const {
    std::vector<uint8_t> cells = screen_cells();
    std::string out;
    int w = cols();
    char hex[3];
    for (size_t i = 0; i < cells.size(); i += 2) {
        std::snprintf(hex, sizeof hex, "%02X", cells[i + 1]);
        out += hex;
        if ((i / 2 + 1) % w == 0) out += '\n';
    }
    return out;
}

// Turns a 1-based cell into the linear address of its character byte; the attribute follows at +
// 1. At 80 columns, cell (3,2) lies (80 + 2) * 2 = 164 bytes into the page.
static uint32_t cell_linear(const SimPc& pc, int x, int y) {
    if (x < 1 || y < 1 || x > pc.cols() || y > pc.rows()) {
        char what[80];
        std::snprintf(what, sizeof what, "cell (%d,%d) is off the %dx%d screen", x, y, pc.cols(),
                      pc.rows());
        sim_fault(what);
    }
    return sim_active_page_linear(pc) + (uint32_t)((y - 1) * pc.cols() + (x - 1)) * 2;
}

uint8_t SimPc::char_at(int x, int y) const { return mem[cell_linear(*this, x, y)]; }
uint8_t SimPc::attr_at(int x, int y) const { return mem[cell_linear(*this, x, y) + 1]; }

int SimPc::cursor_x() const {
    // The cursor word has the column in its low byte and the row in its high byte, both from 0:
    // 0C05h gives x 6, y 13.
    return (bda16(*this, bda_cursor_pos(bda8(*this, BDA_ACTIVE_PAGE))) & 0xFF) + 1;
}

int SimPc::cursor_y() const {
    return (bda16(*this, bda_cursor_pos(bda8(*this, BDA_ACTIVE_PAGE))) >> 8) + 1;
}

void SimPc::snap(const std::string& name) {
    SimSnap dump{name, cols(), rows(), screen_cells()};
    // Kept before any file is written, so a disk error does not lose the dump.
    snaps.push_back(dump);
    if (options.screens_dir.empty()) return;
    std::string base = options.screens_dir + "/" + name;
    std::string bin(dump.cells.begin(), dump.cells.end());
    // If the .bin fails, the .txt is not tried, so one snap adds at most one failure.
    bool ok = write_file(base + ".bin", bin) && write_file(base + ".txt", screen_text());
    if (!ok) {
        std::fprintf(stderr, "cannot write screen dump %s: %s\n", base.c_str(),
                     std::strerror(errno));
        snap_failures++;
    }
}

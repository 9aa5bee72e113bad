#include "host/terminal/glyphs.h"

#include "pc/sim/cp865.h"

namespace {

struct GlyphTable {
    std::string utf8[256];
    GlyphTable() {
        for (int code = 0; code < 256; ++code)
            append_utf8(&utf8[code], cp865_to_unicode(uint8_t(code)));
    }
};

}  // namespace

const std::string& cp865_utf8(uint8_t code) {
    // Built once: the renderer asks for every cell of every frame.
    static const GlyphTable table;
    return table.utf8[code];
}

#include "host/launcher/launcher.h"

#include <cstdio>
#include <cstring>

CommBlock fresh_launcher_block() {
    CommBlock block;
    std::memset(&block, 0, sizeof block);
    std::memcpy(block.signature, comm_signature, sizeof block.signature);
    // The main menu's name, as launcher/vako.asm spells it.
    static const char main_menu[] = "VAKO0000.VKO";
    static_assert(sizeof main_menu == sizeof block.menu_file, "a bare 8.3 name and its NUL");
    std::memcpy(block.menu_file, main_menu, sizeof block.menu_file);
    return block;
}

// stdio rather than file streams: streams would bring the C++ library's
// locale machinery into every program that links this, vako included.
bool read_block_file(const std::string& path, CommBlock* block, std::string* error) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        *error = "cannot read " + path;
        return false;
    }
    // One byte more than a block, so that a longer file shows as one.
    char bytes[sizeof *block + 1];
    size_t got = std::fread(bytes, 1, sizeof bytes, in);
    bool longer = got == sizeof bytes;
    if (longer) {
        while (std::fgetc(in) != EOF) got++;
    }
    bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        *error = "cannot read " + path;
        return false;
    }
    if (got != sizeof *block) {
        *error = path + ": a block file has " + std::to_string(sizeof *block) +
                 " bytes, this one " + std::to_string(got);
        return false;
    }
    std::memcpy(block, bytes, sizeof *block);
    return true;
}

bool write_block_file(const std::string& path, const CommBlock& block, std::string* error) {
    FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out != nullptr && std::fwrite(&block, sizeof block, 1, out) == 1;
    if (out != nullptr && std::fclose(out) != 0) ok = false;
    if (!ok) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

void lend_block(SimPc* pc, const CommBlock& block) {
    pc->set_block(reinterpret_cast<const uint8_t*>(&block));
}

CommBlock block_back(const SimPc& pc) {
    CommBlock block;
    pc.get_block(reinterpret_cast<uint8_t*>(&block));
    return block;
}

#include "host/launcher/launcher.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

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

bool read_block_file(const std::string& path, CommBlock* block, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != sizeof *block) {
        *error = path + ": a block file has " + std::to_string(sizeof *block) + " bytes, this one " +
                 std::to_string(bytes.size());
        return false;
    }
    std::memcpy(block, bytes.data(), sizeof *block);
    return true;
}

bool write_block_file(const std::string& path, const CommBlock& block, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&block), sizeof block);
    out.close();
    if (!out) {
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

// The launcher's block as the host tools keep it: a fresh one as the launcher
// fills it before the first start, and the 138-byte files of --block and
// --block-out. The simulated PC holds the block itself (SimPc::set_block).
#pragma once
#include <string>

#include "menu/core/launcher.h"

// Signature, "VAKO0000.VKO", every other byte zero.
CommBlock fresh_launcher_block();

// A block file is exactly 138 bytes; false and a message otherwise.
bool read_block_file(const std::string& path, CommBlock* block, std::string* error);
bool write_block_file(const std::string& path, const CommBlock& block, std::string* error);

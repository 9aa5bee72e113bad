/*
 * Turns the block's fixed-size fields into a LaunchRequest and marks a block whose request did not
 * run. The tail decides the kind: empty stays quit, only blanks is shell, and anything else is
 * command.
 */
#include "host/launcher/launcher.h"

#include <cstring>

namespace {

// A field filled to its last byte has no NUL, so size bounds the search.
std::string bounded(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

}  // namespace

LaunchRequest read_launch_request(const CommBlock& block) {
    LaunchRequest r;
    size_t n = block.tail_length;
    if (n > sizeof block.command_tail - 1) n = sizeof block.command_tail - 1;
    std::string tail(block.command_tail, n);
    r.drive = block.drive;
    r.directory = bounded(block.directory, sizeof block.directory);
    if (tail.empty()) return r;
    size_t start = tail.find_first_not_of(' ');
    if (start == std::string::npos) {
        r.kind = LaunchKind::shell;
        return r;
    }
    r.kind = LaunchKind::command;
    // "/C" and the blanks after it belong to the interpreter, not the command.
    if (tail.size() >= start + 2 && tail[start] == '/' && (tail[start + 1] | 0x20) == 'c') {
        // For " /C DIR" start goes from 1 to 3, then past the blank to 4, leaving "DIR".
        start += 2;
        while (start < tail.size() && tail[start] == ' ') ++start;
    }
    r.command = tail.substr(start);
    return r;
}

void mark_launch_failed(CommBlock* block, int16_t error) {
    block->launcher_error = error;
    block->wait_for_key = 0;
}

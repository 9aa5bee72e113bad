/*
 * Judges what a program run left behind by comparing snapshots taken before and after it: folder
 * contents, the communication block, open handles, memory blocks and the display mode. The check
 * functions change nothing and return the first broken rule as text, or an empty string when their
 * rules hold. That text is meant for require, which prints it and aborts the process. The two
 * folder checks share the pattern of looking for deletions first and then comparing each present
 * file with its old bytes.
 */
#include "fuzz/harness/checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "menu/core/menu_layout.h"
#include "pc/sim/dos_names.h"

namespace {

const size_t menu_size = 2531, settings_size = 402;
// The end is exclusive: 5 + 83 bytes of block = 88, the first byte that must stay untouched.
const size_t block_offset = 5, block_end = 88;  // VAKO.COM bytes 5..87
const int handle_table = 0x18, handles = 20, first_program_handle = 5;

// A text field of a record: its terminator inside the field.
bool terminated(const char* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }

// Stops at size when there is no NUL, so an unterminated field gives a full-length string instead
// of a read past its end.
std::string field_text(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

bool has_blank_or_lower(const std::string& text) {
    for (char c : text)
        if (c == ' ' || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// The stored form of a launcher block (bytes 5..87 of VAKO.COM).
std::string stored_block_fault(const std::string& bytes) {
    // Needs at least 88 bytes; check_config_program_files tests the length before it calls this.
    const char* block = bytes.data() + block_offset;
    // The cast matters where char is signed: a byte such as 0xFF would be -1 and pass as a drive.
    if ((uint8_t)block[0] > 25) return "drive number above Z:";
    if (!terminated(block + 1, 41) || !terminated(block + 42, 41))
        return "a text field without its terminator";
    // Block offsets: drive at 0, directory at 1 to 41, command path at 42 to 82.
    std::string dir = field_text(block + 1, 41), command = field_text(block + 42, 41);
    if (dir.empty() || dir[0] != '\\') return "directory does not start with a backslash";
    if (has_blank_or_lower(dir) || has_blank_or_lower(command))
        return "a blank or a lower-case letter stored";
    return "";
}

// A damaged menu file or vako.cfg that a save set aside: a new file under the
// same base name with the extension SKD or SK1 to SK9, holding what that file
// held before.
bool is_kept_copy(const std::string& name, const std::string& bytes, const FolderState& before) {
    size_t dot = name.find('.');
    // For VAKO.SK3 the dot is at 4 and the size is 8, so exactly three characters follow the dot.
    if (dot == std::string::npos || name.size() != dot + 4 || name.compare(dot + 1, 2, "SK") != 0)
        return false;
    char last = name[dot + 3];
    if (last != 'D' && (last < '1' || last > '9')) return false;
    // The compared prefix includes the dot, so VAKO.SKD can only be a copy of a file named VAKO
    // with some extension, not of VAKO0001.VKO. The old bytes come from the snapshot, as the file
    // itself may have been rewritten since.
    for (const auto& [old_name, old_file] : before)
        if (old_name.compare(0, dot + 1, name, 0, dot + 1) == 0 && old_file.bytes == bytes)
            return true;
    return false;
}

}  // namespace

bool is_numbered_menu_name(const std::string& name) {
    // Four letters, four digits and the extension make 12 characters, as in VAKO0012.VKO; the case
    // must match.
    if (name.size() != 12 || name.compare(0, 4, "VAKO") != 0 || name.compare(8, 4, ".VKO") != 0)
        return false;
    for (int i = 4; i < 8; i++)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

std::string check_menu_program_files(const FolderState& before, const FolderState& now) {
    for (const auto& [name, file] : before)
        if (!now.count(name) && !is_numbered_menu_name(name))
            return "deleted " + name + ", which is not a numbered menu file";
    for (const auto& [name, file] : now) {
        auto old = before.find(name);
        bool existed = old != before.end();
        // Unchanged bytes need no size test, so a damaged file that was there before the run is
        // accepted as long as nobody writes it.
        if (existed && old->second.bytes == file.bytes) {
            if (file.read_only && !old->second.read_only) return name + " became read-only";
            continue;
        }
        if (file.read_only) return name + " was written and is read-only";
        // A menu's file name comes from the launcher's block or a menu file and
        // may be any bare name: whatever VAKOMAIN writes is a whole image.
        size_t size = file.bytes.size();
        if (size == menu_size || (name == "VAKO.CFG" && size == settings_size)) continue;
        // Only a new file can be a kept copy: overwriting an existing SKD file with odd-sized data
        // is reported.
        if (!existed && is_kept_copy(name, file.bytes, before)) continue;
        return (existed ? "wrote " : "created ") + name + " with " + std::to_string(size) +
               " bytes, not a whole image";
    }
    return "";
}

std::string check_config_program_files(const FolderState& before, const FolderState& now,
                                       long mtime_before, long mtime_now) {
    for (const auto& [name, file] : before)
        if (!now.count(name)) return "deleted " + name;
    for (const auto& [name, file] : now) {
        auto old = before.find(name);
        if (old == before.end()) return "created " + name;
        if (old->second.read_only != file.read_only) return "changed the attributes of " + name;
        if (old->second.bytes == file.bytes) continue;
        if (name != "VAKO.COM") return "changed " + name;
        const std::string& a = old->second.bytes;
        const std::string& b = file.bytes;
        if (a.size() != b.size()) return "VAKO.COM changed its length";
        // Both lengths are equal by now, so one test covers both. It also protects the comparison
        // from byte 88 on, which would throw on a shorter string; at exactly 88 bytes that tail is
        // empty.
        if (a.size() < block_end) return "VAKO.COM shorter than its block was written";
        if (a.compare(0, block_offset, b, 0, block_offset) != 0 ||
            a.compare(block_end, std::string::npos, b, block_end, std::string::npos) != 0)
            return "VAKO.COM changed outside bytes 5 to 87";
        std::string fault = stored_block_fault(b);
        if (!fault.empty()) return "VAKO.COM block: " + fault;
        // Reached only when the block's bytes changed, so the stamp is compared just for a real
        // patch.
        if (mtime_before != mtime_now) return "VAKO.COM changed its date and time";
    }
    return "";
}

std::string check_block(const CommBlock& lent, const CommBlock& back, int status) {
    bool same = std::memcmp(&lent, &back, sizeof lent) == 0;
    // These two statuses demand a block identical to the one lent, byte for byte; the field rules
    // below apply to status 0 alone.
    if (status == 255 || status == 124)
        return same ? "" : "block changed by a run that did not end";
    if (status != 0) return "exit status " + std::to_string(status);
    if (std::memcmp(back.signature, lent.signature, sizeof back.signature) != 0)
        return "signature changed";
    // Must come before the next line, which uses tail_length as an index: the largest value
    // allowed is the last byte of command_tail.
    if (back.tail_length > sizeof back.command_tail - 1) return "tail_length past command_tail";
    if (back.command_tail[back.tail_length] != 0x0A) return "no line feed after the tail";
    if (std::memchr(back.command_tail, 0, back.tail_length) != nullptr)
        return "a NUL inside the tail";
    if (!is_item(back.current_item)) return "current_item " + std::to_string(back.current_item);
    if (back.launcher_error != 0) return "launcher_error not cleared";
    if (!terminated(back.directory, sizeof back.directory)) return "directory without terminator";
    // A menu_file name that came back as it was lent is not judged, even if it is not a bare name.
    if (std::memcmp(back.menu_file, lent.menu_file, sizeof back.menu_file) != 0) {
        // Checked with the simulated DOS's own name rules: a bare 8.3 name it
        // takes as it stands, not cut.
        std::string name = field_text(back.menu_file, sizeof back.menu_file), upper;
        if (!terminated(back.menu_file, sizeof back.menu_file) || !sim_dos_name(name, &upper) ||
            upper.size() != name.size())
            return "menu_file changed to a name that is not bare: " + name;
    }
    return "";
}

std::string check_no_open_files(const SimPc& pc) {
    uint16_t psp = pc.program_psp();
    if (!psp) return "";
    // The handle table lies in the PSP, one byte per handle, with 0xFF for a closed one. Handles 0
    // to 4 are the standard devices DOS opens for a program, so the search starts at 5.
    for (int h = first_program_handle; h < handles; h++)
        if (pc.mem[psp * 16u + handle_table + h] != 0xFF)
            return "file handle " + std::to_string(h) + " left open";
    return "";
}

std::string check_memory_returned(const SimPc& pc) {
    uint16_t psp = pc.program_psp();
    int blocks = 0;
    for (const SimMcb& mcb : pc.mcb_chain())
        if (mcb.owner == psp) blocks++;
    // Two blocks may still belong to the program; with three owned, the report says 1.
    return blocks <= 2 ? "" : std::to_string(blocks - 2) + " memory blocks not given back";
}

std::string check_screen_restored(int mode_before, int rows_before, const SimPc& pc) {
    if (pc.video_mode() == mode_before && pc.rows() == rows_before) return "";
    return "the display was left in mode " + std::to_string(pc.video_mode()) + " with " +
           std::to_string(pc.rows()) + " rows, not mode " + std::to_string(mode_before) + " with " +
           std::to_string(rows_before);
}

void require(const std::string& broken) {
    if (broken.empty()) return;
    std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
    // abort need not flush streams, so the reason is pushed out first.
    std::fflush(stderr);
    std::abort();
}

// fuzz_launcher_patch: VAKOINST's normalisation of what is typed into the
// directory and command interpreter fields, and the patch of a VAKO.COM of any
// length and content.
//
// Input: a control byte (drive letter; bit 7 read-only launcher; bit 6 no
// VAKOMAIN.EXE), a length byte and the directory text, a length byte and the
// command interpreter text, then the launcher file's bytes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "config/launcher_config.h"
#include "fuzz/harness/checks.h"
#include "tests/support/builders.h"
#include "fuzz/harness/sessions.h"

namespace {

const size_t field_width = 40;

struct Reader {
    const uint8_t* data;
    size_t size, at = 0;
    uint8_t byte() { return at < size ? data[at++] : 0; }
    std::string text(size_t n) {
        if (n > size - at) n = size - at;
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
};

std::string up_to_nul(const std::string& s) { return s.substr(0, s.find('\0')); }

bool blank_or_lower(const char* s) {
    for (; *s; s++)
        if (*s == ' ' || (*s >= 'a' && *s <= 'z')) return true;
    return false;
}

// The field editor hands over at most 40 characters; the normalised directory
// may grow by one, so the buffer has exactly that room and no more.
void check_normalise_directory(const std::string& typed) {
    std::string text = up_to_nul(typed).substr(0, field_width);
    std::unique_ptr<char[]> buf(new char[field_width + 2]);
    std::memcpy(buf.get(), text.c_str(), text.size() + 1);
    vakoinst::normalise_directory(buf.get());
    const char* out = buf.get();
    if (out[0] != '\\') require("normalised directory does not start with a backslash");
    if (blank_or_lower(out)) require("normalised directory holds a blank or a lower-case letter");
}

void check_normalise_command(const std::string& typed) {
    std::string text = up_to_nul(typed).substr(0, field_width);
    std::unique_ptr<char[]> buf(new char[text.size() + 1]);
    std::memcpy(buf.get(), text.c_str(), text.size() + 1);
    vakoinst::normalise_command_path(buf.get());
    if (std::strlen(buf.get()) > text.size()) require("normalised command path grew");
    if (blank_or_lower(buf.get()))
        require("normalised command path holds a blank or a lower-case letter");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SimFolder folder{FolderPlace::memory};
    Reader in{data, size};
    uint8_t control = in.byte();
    std::string directory = in.text(in.byte() % 48);
    std::string command = in.text(in.byte() % 48);
    std::string launcher = in.text(size);

    check_normalise_directory(directory);
    check_normalise_command(command);

    folder.clean();
    folder.put("VAKO.COM", launcher, control & 0x80);
    folder.set_mtime("VAKO.COM", launcher_stamp);
    if (!(control & 0x40)) folder.put("VAKOMAIN.EXE", menu_program_image);

    // The drive letter, the two fields typed over (each character a key, so
    // control characters may leave a field early), confirmed.
    KeyDriver keys;
    keys.add(KeyStep{{(uint16_t)('A' + control % 26)}, 0});
    keys.add(KeyStep{typed(directory), 0});
    keys.add(KeyStep{{key_word("Enter")}, 0});
    keys.add(KeyStep{typed(command), 0});
    for (const char* name : {"Enter", "PgDn", "Esc", "Esc"}) keys.add(KeyStep{{key_word(name)}, 0});
    run_config_session(folder, SimOptions(), keys);
    folder.clean();  // its files given back before the input ends, as the PC's are
    return 0;
}

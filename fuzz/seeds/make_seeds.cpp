// Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/:
// build-fuzz/fuzz_make_seeds fuzz/corpus. Inputs found by fuzzing that once
// broke an invariant are kept beside these, by hand, under names that say what
// they hold.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "fuzz/harness/keys.h"
#include "fuzz/harness/sessions.h"
#include "fuzz/harness/terminal_steps.h"

namespace {

// Set once by main before the first seed is written; seed() builds its paths from it.
std::string root;

// Writes one input, replacing a file of the same name. The length is passed explicitly, so NUL
// bytes inside the input are kept.
void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(root + "/" + target);
    std::ofstream(root + "/" + target + "/" + name, std::ios::binary)
        .write(bytes.data(), (std::streamsize)bytes.size());
}

// Turns step names into the bytes that pick them, so the lists below stay right when an alphabet
// is reordered and the seeds are made again. A name that occurs twice gives its first position:
// "Enter", "Esc" becomes bytes 0 and 2. An unknown name aborts the program.
std::string steps(const std::vector<KeyStep>& alphabet, std::initializer_list<const char*> names) {
    std::string out;
    for (const char* name : names) out += (char)alphabet_byte(alphabet, name);
    return out;
}

// The block exactly as it lies in memory, so a seed follows the layout of CommBlock.
std::string block_bytes(const CommBlock& b) {
    return std::string(reinterpret_cast<const char*>(&b), sizeof b);
}

void menu_file_seeds() {
    MenuFile m = empty_menu("H O V E D M E N Y");
    seed("menu_file", "empty_menu", menu_bytes(m));
    set_item(&m, 0, "Tekstbehandling", "C:\\TEKST", "wp", 1);
    set_submenu(&m, 1, "Spill", "VAKO0001.VKO");
    set_submenu(&m, 2, "Uten fil", "VAKO0042.VKO");
    // A path where the other items have a bare file name.
    set_submenu(&m, 3, "Sti", "..\\VAKO.CFG");
    seed("menu_file", "items", menu_bytes(m));
    MenuFile full;
    std::memset(&full, 'A', sizeof full);  // no text field has its NUL
    seed("menu_file", "no_terminators", menu_bytes(full));
    seed("menu_file", "old_2187", std::string(2187, '\x01'));
    seed("menu_file", "old_2217", std::string(2217, 'B'));
    // One byte less than a complete image of 2531; the next seed has 469 bytes too many, 3000 in
    // all.
    seed("menu_file", "short_2530", menu_bytes(m).substr(0, 2530));
    seed("menu_file", "long_3000", menu_bytes(m) + std::string(469, 'x'));
    seed("menu_file", "zero_length", "");
}

void settings_seeds() {
    std::string s(402, '\0');
    // The minutes are the first two bytes, low byte first, so this is 10; the text starts at byte
    // 2.
    s[0] = 10;
    std::memcpy(&s[2], "-SKJERMBESKYTTER-", 17);
    seed("settings_file", "defaults", s);
    std::string one = s;
    one[0] = 1;
    seed("settings_file", "one_minute", one);
    std::string negative = s;
    // Both bytes FFh make -1 when read as a signed 16-bit number.
    negative[0] = negative[1] = (char)0xFF;
    seed("settings_file", "minus_one", negative);
    std::string full(402, 'X');  // 40-byte slots without a NUL, minutes 0x5858
    // With the next line this makes the minutes 0x7FFF, or 32767, the largest signed 16-bit value.
    full[0] = (char)0xFF;
    full[1] = (char)0x7F;
    seed("settings_file", "full_slots", full);
    // Ends inside the first text: two bytes of minutes and "-SKJE".
    seed("settings_file", "short", s.substr(0, 7));
    seed("settings_file", "long", s + std::string(100, 'y'));
}

// Each input is a whole block, followed in some seeds by menu steps. The variants are copies of b,
// so a change to one does not reach the next.
void handshake_seeds() {
    const auto& a = menu_alphabet();
    CommBlock b = launcher_block();
    seed("handshake", "fresh", block_bytes(b));
    seed("handshake", "fresh_then_item_a", block_bytes(b) + steps(a, {"A"}));
    seed("handshake", "fresh_then_shell", block_bytes(b) + steps(a, {"F10"}));
    CommBlock w = b;
    w.wait_for_key = 1;
    w.current_item = 3;
    w.launcher_error = 1;
    w.tail_length = 200;
    seed("handshake", "wait_error_long_tail", block_bytes(w) + steps(a, {"Enter"}));
    CommBlock sub = b;
    // 13 bytes are the 12 characters of the name and its NUL.
    std::memcpy(sub.menu_file, "VAKO0002.VKO", 13);
    sub.current_item = -1;
    seed("handshake", "submenu_bad_item", block_bytes(sub) + steps(a, {"Enter", "Esc"}));
    CommBlock path = b;
    std::memcpy(path.menu_file, "..\\VAKO.CFG\0", 13);
    seed("handshake", "path_in_name", block_bytes(path) + steps(a, {"F4", "Enter"}));
    CommBlock drive = b;
    std::memcpy(drive.menu_file, "C:VAKO0000.V", 13);  // no terminator either
    seed("handshake", "drive_no_terminator", block_bytes(drive));
    CommBlock sig = b;
    sig.signature[10] = '!';
    seed("handshake", "eleventh_byte", block_bytes(sig));
}

// Joins a control byte, the two texts, each behind a one-byte length, and the launcher. The
// launcher needs no length because it takes the rest of the input. A text may have at most 255
// bytes, or its length byte would wrap.
std::string patch_input(char control, const std::string& dir, const std::string& command,
                        const std::string& launcher) {
    return std::string(1, control) + (char)dir.size() + dir + (char)command.size() + command +
           launcher;
}

void launcher_patch_seeds() {
    std::string launcher = launcher_image(300);
    seed("launcher_patch", "typical", patch_input(2, " vako\\ ", "d:\\dos\\command.com", launcher));
    seed("launcher_patch", "forty",
         patch_input(3, std::string(40, 'k'), std::string(40, 'c'), launcher));
    // The launcher block ends at byte 87, counted from 0, so 88 bytes just hold it and the 87 of
    // the next seed cut off its last byte.
    seed("launcher_patch", "backslashes", patch_input(4, "\\\\\\", "", launcher.substr(0, 88)));
    seed("launcher_patch", "too_short",
         patch_input(2, "vako", "command.com", launcher.substr(0, 87)));
    // 0x82 is the control value 2 of the first seed with bit 7 added; 0x42 below is the same 2
    // with bit 6 added.
    seed("launcher_patch", "read_only", patch_input((char)0x82, "vako", "command.com", launcher));
    seed("launcher_patch", "no_menu_program", patch_input(0x42, "vako", "command.com", launcher));
    seed("launcher_patch", "norwegian",
         patch_input(5, "\x91\x9b\x86", "c:\\\x92\x9d\x8f", launcher));
}

void menu_keys_seeds() {
    const auto& a = menu_alphabet();
    // The count-and-character constructor is needed for the leading byte: a literal "\0" would
    // convert to an empty string and the byte would be lost.
    seed("menu_keys", "quit", std::string(1, '\0') + steps(a, {"AltX"}));
    seed("menu_keys", "tree_walk",
         std::string(1, '\1') + steps(a, {"B", "A", "Enter", "Esc", "Esc", "D", "Down", "AltX"}));
    // One macro byte stands for nine keys: F2, the five letters of "Under", Enter, J and Enter.
    seed("menu_keys", "deep_submenus",
         std::string(1, '\0') + steps(a, {"new submenu", "new submenu", "new submenu",
                                          "new submenu", "Esc", "F3", "J", "Esc", "AltX"}));
    seed("menu_keys", "edit_and_run",
         std::string(1, '\1') +
             steps(a, {"Down", "Down", "new command", "Enter", "F10", "F7", "AltX"}));
    // The two waits add up to 122 seconds without a key. The later 11 minutes come after the macro
    // has typed 1 into the blanking setting, and "x" is the first key after them.
    seed("menu_keys", "blank_and_settings",
         std::string(1, '\2') + steps(a, {"wait 61s", "wait 61s", "F7", "F6", "type SPILL", "PgDn",
                                          "blank after 1 minute", "wait 11m", "x", "AltX"}));
    seed("menu_keys", "every_dialog",
         std::string(1, '\1') +
             steps(a, {"F1",         "Esc",   "F2",  "Esc",   "F3",   "N",     "F4",
                       "type SPILL", "Enter", "F5",  "Right", "Down", "Enter", "F6",
                       "Esc",        "F9",    "Esc", "F9",    "x",    "AltX"}));
    seed("menu_keys", "old_layout_read_only",
         std::string(1, '\3') + steps(a, {"F4", "Enter", "F2", "PgDn", "AltX"}));
    seed("menu_keys", "clicks",
         std::string(1, '\1') +
             steps(a, {"click 30 6", "click 30 7", "F2", "click 50 9", "click 40 23", "Esc",
                       "rclick 30 6", "click 30 12", "click 70 25", "Esc", "AltX"}));
    seed("menu_keys", "dos3_overview", std::string(1, '\4') + steps(a, {"F9", "Esc", "AltX"}));
    seed("menu_keys", "mono_negative_blanking",
         std::string(1, '\x0b') + steps(a, {"wait 1s", "wait 1s", "x", "F5", "Esc", "AltX"}));
}

void config_keys_seeds() {
    const auto& a = config_alphabet();
    seed("config_keys", "defaults", std::string(1, '\0') + steps(a, {"PgDn", "Esc"}));
    seed("config_keys", "typed_fields",
         std::string(1, '\0') +
             steps(a, {"d", "type vako\\ ", "Enter", "type d:\\dos\\command.com", "Enter", "Esc"}));
    seed("config_keys", "forty_and_back",
         std::string(1, '\4') + steps(a, {"Enter", "type 1234567890123456789012345678901234567890",
                                          "Up", "Down", "Enter", "Esc", "PgDn"}));
    seed("config_keys", "read_only", std::string(1, '\x10') + steps(a, {"Esc", "Esc"}));
    seed("config_keys", "short_launcher", std::string(1, '\2') + steps(a, {"Esc"}));
    seed("config_keys", "graphics_mono", std::string(1, '\x4c') + steps(a, {"C", "Enter", "Esc"}));
}

// Delays by index into kTermDelaysMs: 0 none, 1 one millisecond, 5 just over
// the Esc delay, 7 a long while.
void terminal_input_seeds() {
    seed("terminal_input", "keys_and_letters",
         term_typed_step(0, false, "\033[A\033OB\033[[C\033[15~\r\t\033xAb\xC3\xB8\xE2\x82\xAC"));
    // The three reads spell Esc [21~ with one millisecond between them, well within the Esc delay
    // of 200.
    seed("terminal_input", "split_sequence",
         term_typed_step(0, false, "\033[") + term_typed_step(1, false, "2") +
             term_typed_step(1, false, "1~"));
    // Each Esc is followed by 201 ms of silence, one more than the Esc delay: first with the
    // front-end woken by the timeout, then only by the next bytes.
    seed("terminal_input", "lone_esc",
         term_typed_step(0, false, "\033") + term_typed_step(5, true, "x") +
             term_typed_step(5, false, "\033") + term_typed_step(5, false, "[B"));
    // Reads of three bytes cut the two-byte letter in half: "Hei", then a space, "p" and C3h, then
    // A5h. The text also holds an arrow key's sequence and a paste start mark of its own.
    seed("terminal_input", "paste",
         term_paste_step(0, 3, "Hei p\xC3\xA5 deg\r\n\t\033[A\033[200~") +
             term_typed_step(0, false, "q"));
    // The pasted text has the paste end mark without its "~", then half a UTF-8 letter, sent one
    // byte at a time. The last step leaves a sequence unfinished at the end of the input.
    seed("terminal_input", "paste_slow_end",
         term_paste_step(7, 1, "\033[201\xC3") + term_typed_step(0, false, "\033[20"));
    // The first and the fourth report name the same cell in the two forms: in the older one each
    // number has 32 added, so "*" (42) is column 10 and "%" (37) is row 5.
    seed("terminal_input", "mouse",
         term_typed_step(0, false, "\033[<0;10;5M\033[<2;80;25m\033[<64;1;1M\033[M *%") +
             term_typed_step(1, false, "\033[<2;3") + term_typed_step(1, false, ";4M"));
    // The head length leaves the rest as tail: Esc [15~ with head 2 gives Esc [ and "15~", and a
    // tail split of 2 cuts that again into "15" and "~".
    seed("terminal_input", "late_tails",
         term_late_step(2, "\033[[A", 3) + term_late_step(0, "\033[15~", 2) +
             term_late_step(6, "\033[<0;12;3M", 5) + term_late_step(1, "\033[M !#", 3) +
             term_late_step(7, "\033OP", 1) + term_late_step(2, "\033[15~", 2, 2) +
             term_late_step(0, "\033[M !#", 3, 1));
}

}  // namespace

// Writes over the seeds of these names and deletes nothing, so inputs kept by hand beside them
// survive. If a step name is unknown the program aborts midway, with the earlier seeds already
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    root = argv[1];
    menu_file_seeds();
    settings_seeds();
    handshake_seeds();
    launcher_patch_seeds();
    menu_keys_seeds();
    config_keys_seeds();
    terminal_input_seeds();
    return 0;
}

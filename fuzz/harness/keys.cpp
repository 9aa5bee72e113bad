#include "fuzz/harness/keys.h"

#include <cstdio>
#include <cstdlib>

#include "pc/sim/key_names.h"

namespace {

// While a wait runs, each poll of the keyboard moves the clock on this far:
// every second still gets its own tick (so the clock and the idle count see
// each), and ten minutes take a few hundred polls.
const uint64_t poll_step_ms = 1000;

KeyStep keys(std::initializer_list<const char*> names) {
    KeyStep step;
    for (const char* name : names) {
        step.words.push_back(key_word(name));
        step.name += (step.name.empty() ? "" : " ") + std::string(name);
    }
    return step;
}

KeyStep text(const std::string& cp865_text) {
    KeyStep step;
    step.words = typed(cp865_text);
    step.name = "type " + cp865_text;
    return step;
}

KeyStep word(uint16_t w, const char* name) {
    KeyStep step;
    step.words.push_back(w);
    step.name = name;
    return step;
}

KeyStep wait(uint64_t ms, const char* name) {
    KeyStep step;
    step.wait_ms = ms;
    step.name = name;
    return step;
}

KeyStep macro(const char* name, std::initializer_list<KeyStep> parts) {
    KeyStep step;
    for (const KeyStep& part : parts)
        step.words.insert(step.words.end(), part.words.begin(), part.words.end());
    step.name = name;
    return step;
}

// Steps every alphabet has: editing keys, odd key words, waits.
void add_common(std::vector<KeyStep>* a) {
    for (const char* name :
         {"Enter", "Enter", "Esc", "Tab",  "ShiftTab", "Backspace", "Up", "Down", "Down", "Left",
          "Right", "Home",  "End", "PgUp", "Ins",      "Del",       "F1", "F7",   "F8",   " ",
          "\\",    ":",     ".",   "-",    "0",        "5",         "9",  "x"})
        a->push_back(keys({name}));
    a->push_back(word(0x0000, "Ctrl-Break"));
    a->push_back(word(0xE048, "grey Up"));  // of an enhanced keyboard
    a->push_back(word(0x1E01, "Ctrl-A"));
    a->push_back(word(0x0091, "ae"));
    a->push_back(word(0x009B, "o slash"));
    a->push_back(word(0x0086, "a ring"));
    a->push_back(word(0x00FF, "FFh"));
    a->push_back(wait(150, "wait 150ms"));
    a->push_back(wait(1000, "wait 1s"));
    a->push_back(wait(61 * 1000, "wait 61s"));
}

std::vector<KeyStep> build_menu_alphabet() {
    std::vector<KeyStep> a;
    add_common(&a);
    for (const char* name :
         {"F2", "F2", "F3", "F4", "F5", "F6", "F9", "PgDn", "PgDn", "J", "N", "j", "n",
          "a",  "A",  "B",  "C",  "D",  "E",  "F",  "G",    "H",    "I", "K", "L", "M"})
        a.push_back(keys({name}));
    // Rare: these end the run (the launcher starts the program again).
    a.push_back(keys({"F10"}));
    a.push_back(keys({"AltX"}));
    a.push_back(text("SPILL"));
    a.push_back(text("Spill og moro"));
    a.push_back(text("c:\\ spill\\ "));
    a.push_back(text("wp"));
    a.push_back(text("..\\UT"));
    a.push_back(text("VAKO0001.VKO"));
    a.push_back(text("%s%d%n"));
    a.push_back(text("123456789012345678901234567890123456789012345678"));
    // Macros: make the highlighted item a submenu and go into it; make it a
    // command with a wait; change the blanking to one minute.
    a.push_back(macro("new submenu", {keys({"F2"}), text("Under"), keys({"Enter", "J", "Enter"})}));
    a.push_back(
        macro("new command", {keys({"F2"}), text("Prog"), keys({"Enter", "N"}), text("C:\\TEKST"),
                              keys({"Enter"}), text("wp"), keys({"Enter", "J"})}));
    a.push_back(macro("blank after 1 minute", {keys({"F6"}), text("1"), keys({"PgDn"})}));
    a.push_back(wait(11 * 60 * 1000, "wait 11m"));
    // Mouse clicks, last so that the steps before keep their bytes: on the
    // menu's items, its frame and heading, the key help, a dialog's fields
    // and buttons, outside everything; a right click or two.
    const int cells[][3] = {{40, 1, 0},  {20, 4, 0},  {30, 6, 0},  {30, 7, 0},  {50, 9, 0},
                            {30, 12, 0}, {30, 19, 0}, {10, 21, 0}, {40, 23, 0}, {70, 25, 0},
                            {1, 1, 0},   {80, 25, 0}, {30, 6, 1},  {45, 13, 1}};
    for (const auto& c : cells) {
        KeyStep click;
        click.click_x = c[0];
        click.click_y = c[1];
        click.click_button = c[2];
        click.name = std::string(c[2] ? "rclick " : "click ") + std::to_string(c[0]) + " " +
                     std::to_string(c[1]);
        a.push_back(click);
    }
    return a;
}

std::vector<KeyStep> build_config_alphabet() {
    std::vector<KeyStep> a;
    add_common(&a);
    for (const char* name : {"PgDn", "C", "d", "z", "Z", "a", "AltX", "F10"})
        a.push_back(keys({name}));
    a.push_back(text("vako\\ "));
    a.push_back(text("d:\\dos\\command.com"));
    a.push_back(text("\\\\"));
    a.push_back(text("1234567890123456789012345678901234567890"));
    a.push_back(text("\x91\x9b\x86 \x92\x9d\x8f"));
    return a;
}

}  // namespace

uint16_t key_word(const std::string& name) {
    uint16_t w = 0;
    if (!sim_key_by_name(name, &w)) {
        std::fprintf(stderr, "unknown key name %s\n", name.c_str());
        std::abort();
    }
    return w;
}

std::vector<uint16_t> typed(const std::string& cp865_text) {
    std::vector<uint16_t> words;
    for (unsigned char c : cp865_text) words.push_back(sim_key_for_char(c));
    return words;
}

const std::vector<KeyStep>& menu_alphabet() {
    static const std::vector<KeyStep> alphabet = build_menu_alphabet();
    return alphabet;
}

const std::vector<KeyStep>& config_alphabet() {
    static const std::vector<KeyStep> alphabet = build_config_alphabet();
    return alphabet;
}

uint8_t alphabet_byte(const std::vector<KeyStep>& alphabet, const std::string& name) {
    for (size_t i = 0; i < alphabet.size(); i++)
        if (alphabet[i].name == name) return (uint8_t)i;
    std::fprintf(stderr, "no key step named %s\n", name.c_str());
    std::abort();
}

std::string describe_steps(const std::vector<KeyStep>& alphabet, const uint8_t* data, size_t size) {
    std::string out;
    for (size_t i = 0; i < size; i++) out += alphabet[data[i] % alphabet.size()].name + "\n";
    return out;
}

void KeyDriver::attach(SimPc& pc, std::function<void()> before_key) {
    before_key_ = std::move(before_key);
    pc.on_key_wait = [this, &pc](bool block) { on_wait(pc, block); };
}

void KeyDriver::add(const KeyStep& step) {
    for (uint16_t w : step.words) queue_.push_back(Item{w, 0});
    if (step.wait_ms) queue_.push_back(Item{0, step.wait_ms});
    if (step.click_x > 0)
        queue_.push_back(Item{0, 0, step.click_x, step.click_y, step.click_button});
}

void KeyDriver::add_bytes(const std::vector<KeyStep>& alphabet, const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; i++) add(alphabet[data[i] % alphabet.size()]);
}

void KeyDriver::on_wait(SimPc& pc, bool block) {
    if (wait_left_) {
        uint64_t step = block || wait_left_ < poll_step_ms ? wait_left_ : poll_step_ms;
        pc.advance_ms(step);
        wait_left_ -= step;
        return;
    }
    if (queue_.empty() && source) {
        KeyStep next;
        if (source(&next)) add(next);
    }
    // sim_stop_run leaves by longjmp: no object with a destructor may be
    // alive in this frame when it is called.
    if (queue_.empty()) {
        source = nullptr;
        sim_stop_run(124);
    }
    if (before_key_) before_key_();
    Item item = queue_.front();
    queue_.pop_front();
    if (item.wait_ms) {
        wait_left_ = item.wait_ms;
        return;
    }
    if (item.click_x > 0) {
        pc.mouse_event(item.click_x, item.click_y, item.click_button);
        return;
    }
    pc.push_key(item.word);
    keys_given_++;
}

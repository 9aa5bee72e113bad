#include "host/terminal/front_end.h"

#include <cstdio>
#include <vector>

#include "host/common/host_texts.h"
#include "host/common/language.h"
#include "host/terminal/sim_frame.h"
#include "pc/sim/key_names.h"

namespace {

// Virtual time this far ahead of the wall (delays the program made) is waited
// out; less counts as in step.
const uint64_t kAheadSlackMs = 5;
// Passes the program gets without sleeping after it changed the picture (its
// idle hook may still be drawing, e.g. the clock right after the menu).
const int kQuickReturns = 2;
// No field is longer: the rest of a longer paste would only be cut off.
const size_t kPasteLimit = 255;
// Ctrl+L, as the BIOS words it: the terminal's own "draw it all again".
const uint16_t kRedrawKey = 0x260C;
// What a command may have left switched: the attributes, the character set
// (shift in, ASCII as G0), the cursor keys' and the keypad's modes.
const char kCharsetReset[] = "\017\033(B";
const char kKeypadReset[] = "\033[?1l\033>";

// text cut at blanks into lines of at most width characters (a word longer
// than that is cut).
std::vector<std::string> wrap_text(const char* text, int width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto put_word = [&]() {
        while (!word.empty()) {
            int room = line.empty() ? width : width - int(line.size()) - 1;
            if (int(word.size()) <= room) {
                line += line.empty() ? word : " " + word;
                word.clear();
            } else if (line.empty()) {
                lines.push_back(word.substr(0, size_t(room)));
                word.erase(0, size_t(room));
            } else {
                lines.push_back(line);
                line.clear();
            }
        }
    };
    for (const char* p = text;; ++p) {
        if (*p == ' ' || !*p) {
            put_word();
            if (!*p) break;
        } else {
            word += *p;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

FrontEnd::FrontEnd(SimPc* pc, TermIo* io, const TermCaps& caps, int esc_timeout_ms,
                   int ms_into_second)
    : pc_(pc),
      io_(io),
      caps_(caps),
      renderer_(caps),
      decoder_(caps.keys, esc_timeout_ms, caps.charset),
      mouse_(pc->options.mouse == MouseDriver::host && !caps.mouse_on.empty()) {
    wall_anchor_ = last_feed_ = io_->now_ms();
    virtual_anchor_ = pc_->now_ms + uint64_t(ms_into_second);
}

void FrontEnd::attach() {
    pc_->on_key_wait = [this](bool block) { key_wait(block); };
    take_back();
}

uint64_t FrontEnd::wall_virtual_ms() { return virtual_anchor_ + (io_->now_ms() - wall_anchor_); }

void FrontEnd::catch_up_clock() {
    uint64_t w = wall_virtual_ms();
    if (pc_->now_ms < w) pc_->advance_ms(w - pc_->now_ms);
}

std::string FrontEnd::input_modes_on() const {
    return caps_.smkx + caps_.paste_on + caps_.meta_esc_on +
           (mouse_ ? caps_.mouse_on : std::string());
}

std::string FrontEnd::input_modes_off() const {
    return caps_.rmkx + caps_.paste_off + caps_.meta_esc_off +
           (mouse_ ? caps_.mouse_off : std::string());
}

void FrontEnd::update_restore() {
    std::string r;
    if (raw_) {
        r = caps_.sgr0 + caps_.rmacs + caps_.cnorm + input_modes_off();
        if (cursor_style_used_) r += caps_.cursor_style_reset;
        if (mode_ == Mode::alternate) r += caps_.rmcup;
        if (mode_ == Mode::alternate && caps_.smcup.empty()) r += caps_.clear;
    }
    io_->set_restore(r);
}

void FrontEnd::enter_alternate(std::string* out) {
    out->append(caps_.smcup);
    mode_ = Mode::alternate;
    note_.clear();
    renderer_.forget();
    update_restore();
}

void FrontEnd::set_note(const std::string& text) { note_ = text; }

uint8_t FrontEnd::language() const { return language_given(pc_->options); }

void FrontEnd::add_note(Frame* f) const {
    if (note_.empty() || f->rows == 0) return;
    int row = f->rows - 1;
    // Only beside what the program put on its last row (the key prompt).
    bool drawn = false;
    for (int col = 0; col < f->cols && !drawn; ++col) drawn = f->at(row, col) != base_.at(row, col);
    if (!drawn) return;
    int len = int(note_.size()) < f->cols ? int(note_.size()) : f->cols;
    uint8_t attr = cell_attr(f->at(row, f->cols - 1));
    // Right-aligned, one blank before the row's end.
    int start = f->cols - len - 1 > 0 ? f->cols - len - 1 : 0;
    for (int i = 0; i < len; ++i)
        f->cells[row * f->cols + start + i] = make_cell(uint8_t(note_[size_t(i)]), attr);
}

bool FrontEnd::overlay_holds(const Frame& f) const {
    if (!f.same_size(base_)) return false;
    for (int row = 0; row + 1 < f.rows; ++row)
        for (int col = 0; col < f.cols; ++col)
            if (f.at(row, col) != base_.at(row, col)) return false;
    return true;
}

void FrontEnd::show_too_small(int rows, int cols, const Frame& f, std::string* out) {
    if (mode_ != Mode::alternate) enter_alternate(out);
    if (too_small_ && rows == small_rows_ && cols == small_cols_) return;
    too_small_ = true;
    small_rows_ = rows;
    small_cols_ = cols;
    std::string text = term_too_small_text(language(), cols, rows, f.cols, f.rows);
    out->append(caps_.sgr0);
    out->append(caps_.rmacs);
    out->append(caps_.clear);
    out->append(caps_.civis);
    // Line by line within the terminal's width: a line the terminal wrapped
    // itself could scroll the first one away.
    std::vector<std::string> lines = wrap_text(text.c_str(), cols > 0 ? cols : 1);
    for (size_t i = 0; i < lines.size() && int(i) < rows; ++i) {
        out->append(format_cap(caps_.cup, int(i), 0));
        for (char c : lines[i]) out->append(renderer_.glyphs().plain[uint8_t(c)]);
    }
    // Whatever the terminal shows now, the next picture starts from scratch.
    renderer_.forget();
}

void FrontEnd::present() {
    io_->size(&term_rows_, &term_cols_);
    Frame f = frame_of(*pc_);
    std::string out;
    if (term_rows_ < f.rows || term_cols_ < f.cols) {
        show_too_small(term_rows_, term_cols_, f, &out);
        io_->write(out);
        return;
    }
    too_small_ = false;
    bool fills = term_rows_ == f.rows && term_cols_ == f.cols;
    if (mode_ == Mode::overlay) {
        if (overlay_holds(f)) renderer_.set_origin(term_rows_ - f.rows, 0, fills);
        else enter_alternate(&out);
    }
    if (mode_ == Mode::alternate) {
        // Centred on a larger terminal, the rest in the terminal's colours.
        renderer_.set_origin((term_rows_ - f.rows) / 2, (term_cols_ - f.cols) / 2, fills);
    } else {
        add_note(&f);
        // A cursor stands only on the row laid over the output, so that the
        // terminal's cursor stays there (see repaint).
        if (f.cursor_row < f.rows - 1) f.cursor_visible = false;
    }
    renderer_.render(f, &out);
    if (f.cursor_visible && !caps_.cursor_style.empty() && !cursor_style_used_) {
        cursor_style_used_ = true;
        update_restore();
    }
    if (!out.empty()) io_->write(out);
    if (!out.empty() && mode_ == Mode::overlay) overlay_drawn_ = true;
    // A picture that just changed may change again at once: the idle hook
    // runs right after this poll.
    if (!out.empty()) ++quick_returns_;
}

void FrontEnd::repaint() {
    std::string out;
    if (mode_ == Mode::overlay) {
        // A command's output stays in view: only the PC's last row is drawn
        // again, at the bottom as it is now. The cursor stands on the row
        // drawn before (terminals keep it with its line on a resize).
        if (overlay_drawn_) out += "\r" + caps_.el;
        renderer_.assume(base_);
    } else {
        renderer_.forget();
    }
    io_->write(out);
    too_small_ = false;
    present();
}

void FrontEnd::key_wait(bool block) {
    int quick_before = quick_returns_;
    present();
    if (!block && quick_returns_ != quick_before && quick_returns_ <= kQuickReturns) {
        catch_up_clock();
        return;
    }
    quick_returns_ = 0;
    for (;;) {
        catch_up_clock();
        uint64_t wall = wall_virtual_ms();
        uint64_t now = pc_->now_ms;
        // The virtual time at which a polling program is let go again.
        uint64_t target = 0;
        int timeout = -1;
        if (!block) {
            if (now > wall + kAheadSlackMs) {
                target = now;  // its delays ran ahead: let the wall catch up
            } else {
                // The PC's seconds turn where now_ms passes a multiple of 1000.
                target = (now / 1000 + 1) * 1000;
            }
            timeout = target > wall ? int(target - wall) : 0;
        }
        int esc_left = decoder_.wait_left_ms();
        if (esc_left >= 0 && (timeout < 0 || esc_left < timeout)) timeout = esc_left;

        std::string bytes;
        TermEvent event = io_->wait(timeout, &bytes);
        uint64_t t = io_->now_ms();
        std::vector<InputEvent> events;
        decoder_.feed(bytes, int(t - last_feed_), &events);
        last_feed_ = t;
        catch_up_clock();
        if (event == TermEvent::resumed) {
            // The terminal was given back while we were stopped.
            io_->write(input_modes_on() + (mode_ == Mode::alternate ? caps_.smcup : std::string()));
            renderer_.forget();
        }
        if (event == TermEvent::resumed) {
            // Anything may have been drawn while we were stopped: paint
            // afresh, on the alternate screen.
            std::string out;
            if (mode_ != Mode::alternate) enter_alternate(&out);
            io_->write(out);
            renderer_.forget();
            too_small_ = false;
            present();
        }
        if (event == TermEvent::resized) repaint();
        if (too_small_) events.clear();  // nobody can see what they would do
        bool redraw = false;
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind == InputKind::key && events[i].word == kRedrawKey) {
                events.erase(events.begin() + long(i--));
                redraw = true;
            }
        }
        if (redraw) repaint();
        if (push_events(events)) return;
        if (!block && event == TermEvent::timeout && wall_virtual_ms() + 1 >= target) {
            // Poll timeouts are whole milliseconds: land exactly on the turn.
            if (pc_->now_ms < target) pc_->advance_ms(target - pc_->now_ms);
            return;
        }
    }
}

bool FrontEnd::push_events(const std::vector<InputEvent>& events) {
    // A paste types into a text field only: on the menu screen or in a
    // yes/no field its letters would run items or answer for the user.
    bool typing = pc_->text_field_waits();
    bool pushed = false;
    size_t pasted = 0;
    for (const InputEvent& e : events) {
        if (e.kind == InputKind::click) {
            // Only a click on the PC's screen: on the alternate screen it
            // stands at the top left, one cell for each of the terminal's. The
            // screen laid over a command's output shows only its last row.
            const Frame& shown = renderer_.shown();
            int row = e.row - renderer_.origin_row(), col = e.col - renderer_.origin_col();
            if (mode_ != Mode::alternate || row < 1 || col < 1 || row > shown.rows ||
                col > shown.cols)
                continue;
            pc_->mouse_event(col, row, e.word);
            pushed = true;
            continue;
        }
        if (e.kind == InputKind::key) {
            pasted = 0;
        } else if (!typing || ++pasted > kPasteLimit) {
            continue;
        }
        // The PC keeps what its ring cannot hold until there is room.
        pc_->push_key(e.kind == InputKind::key ? e.word : sim_key_for_char(uint8_t(e.word)));
        pushed = true;
    }
    return pushed;
}

void FrontEnd::hand_back() {
    std::string out = caps_.sgr0 + caps_.rmacs;
    if (mode_ == Mode::alternate) out += caps_.rmcup;
    // Without an alternate screen what comes next (a command's output, the
    // closing text) starts on a clean screen, not over the picture.
    bool cleared = caps_.smcup.empty() && (mode_ == Mode::alternate || overlay_drawn_);
    if (cleared) {
        out += caps_.clear;
        overlay_drawn_ = false;
    }
    if (overlay_drawn_ && term_rows_ > 0) {
        // Below what the overlay drew on the bottom row.
        out += format_cap(caps_.cup, term_rows_ - 1, 0) + "\r\n";
    }
    overlay_drawn_ = false;
    out += caps_.cnorm;
    if (cursor_style_used_) out += caps_.cursor_style_reset;
    out += input_modes_off();
    io_->write(out);
    io_->set_raw(false);
    raw_ = false;
    mode_ = Mode::overlay;
    update_restore();
    std::string text = frame_as_lines(frame_of(*pc_), renderer_.glyphs());
    if (!text.empty()) io_->write(text);
}

void FrontEnd::take_back() {
    io_->set_raw(true);
    raw_ = true;
    io_->write(caps_.sgr0 + kCharsetReset + caps_.rmacs +
               (caps_.rmkx.empty() ? std::string(kKeypadReset) : caps_.rmkx) + input_modes_on());
    base_ = frame_of(*pc_);
    mode_ = Mode::overlay;
    renderer_.assume(base_);
    too_small_ = false;
    quick_returns_ = 0;
    update_restore();
}

void hold_failed_output(CommBlock* block, FrontEnd* front, int status) {
    block->wait_for_key = 1;
    front->set_note(term_command_status_text(front->language(), status));
}

// The simulated PC in a terminal: its screen drawn, the terminal's keys fed to
// its keyboard and its clicks to the mouse driver, its clock following the
// wall clock, and the terminal handed back to commands in its normal mode.
//
// The picture lives on the alternate screen. After a command the terminal's
// normal screen still shows what the command wrote; the PC's screen is then
// laid over it from the bottom (so a key prompt on the last row stands below
// the command's output) until the program draws above its last row, when the
// alternate screen takes over again. A terminal without an alternate screen
// is cleared before it is handed back. On a larger terminal the picture
// stands centred.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/terminal/key_decoder.h"
#include "host/terminal/renderer.h"
#include "host/terminal/term_caps.h"
#include "host/terminal/term_io.h"
#include "menu/core/launcher.h"
#include "pc/sim/sim.h"

class FrontEnd {
public:
    // ms_into_second: how far the wall clock is into the second that the PC's
    // start time names, so that the PC's seconds turn with the wall's.
    FrontEnd(SimPc* pc, TermIo* io, const TermCaps& caps, int esc_timeout_ms,
             int ms_into_second = 0);

    // Takes the terminal (raw mode, keypad keys, pastes bracketed, and the
    // mouse reports when the PC's mouse driver is the host's and the terminal
    // has them) and becomes the PC's on_key_wait.
    void attach();
    // What on_key_wait does: draw, then sleep on the terminal until a key, the
    // next turn of the PC's second (when the program only polls), or the end of
    // an Esc's grace time.
    void key_wait(bool block);
    // The normal screen and mode again, with the PC's text screen written on
    // it (a closing message, the line before a command's output).
    void hand_back();
    // After a command: raw mode again; the PC's screen is laid over the
    // normal screen until it changes above its last row.
    void take_back();

    // A note shown at the right of the PC's last row while that row is laid
    // over a command's output (the key prompt after a failed command); gone
    // when the picture is drawn whole again.
    void set_note(const std::string& text);

    // The language the tool gave the programs: its own notes take it too.
    uint8_t language() const;

    // Exposed for tests.
    bool on_alternate_screen() const { return mode_ == Mode::alternate; }

private:
    enum class Mode { overlay, alternate };

    void present();
    // The terminal's input modes for the PC (keypad keys, bracketed paste,
    // mouse reports) on, and back to what a command or the shell expects.
    std::string input_modes_on() const;
    std::string input_modes_off() const;
    // Hands the events to the PC's keyboard and mouse driver; false when none
    // was for them.
    bool push_events(const std::vector<InputEvent>& events);
    void show_too_small(int rows, int cols, const Frame& f, std::string* out);
    // Ctrl+L and resizes: everything drawn again (over a command's output,
    // only the row laid over it).
    void repaint();
    void add_note(Frame* f) const;
    bool overlay_holds(const Frame& f) const;
    void enter_alternate(std::string* out);
    void update_restore();
    uint64_t wall_virtual_ms();
    void catch_up_clock();

    SimPc* pc_;
    TermIo* io_;
    const TermCaps& caps_;
    Renderer renderer_;
    KeyDecoder decoder_;
    Mode mode_ = Mode::overlay;
    Frame base_;
    std::string note_;  // code page 865
    bool raw_ = false;
    bool too_small_ = false;
    bool overlay_drawn_ = false;  // the normal screen's cursor is not where a command left it
    int small_rows_ = 0, small_cols_ = 0;
    int term_rows_ = 0, term_cols_ = 0;
    bool cursor_style_used_ = false;
    bool mouse_;  // clicks are reported to the PC's mouse driver
    int quick_returns_ = 0;
    uint64_t wall_anchor_ = 0, virtual_anchor_ = 0, last_feed_ = 0;
};

// After a command that ended with a non-zero status: its output is held with
// the key prompt (as if the item asked for it), the status shown beside it.
void hold_failed_output(CommBlock* block, FrontEnd* front, int status);

// The keyboard BIOS (interrupt 16h) on the BIOS ring buffer at 0040:001E, fed
// by push_key, a key script or the host's on_key_wait; the DOS idle call.
#include "pc/sim/key_script.h"
#include "pc/sim/sim_state.h"

namespace {

bool ring_empty(const SimPc& pc) { return bda16(pc, BDA_KBD_HEAD) == bda16(pc, BDA_KBD_TAIL); }

uint16_t ring_next(const SimPc& pc, uint16_t at) {
    at = (uint16_t)(at + 2);
    return at >= bda16(pc, BDA_KBD_END_PTR) ? bda16(pc, BDA_KBD_START_PTR) : at;
}

// As the BIOS stores a keystroke: false when the ring is full (it holds one
// key fewer than its 16 words, so that full and empty differ).
bool ring_put(SimPc& pc, uint16_t word) {
    uint16_t tail = bda16(pc, BDA_KBD_TAIL);
    uint16_t next = ring_next(pc, tail);
    if (next == bda16(pc, BDA_KBD_HEAD)) return false;
    set_mem16(pc, BDA_SEG * 16u + tail, word);
    set_bda16(pc, BDA_KBD_TAIL, next);
    return true;
}

uint16_t ring_take(SimPc& pc) {
    uint16_t head = bda16(pc, BDA_KBD_HEAD);
    uint16_t word = mem16(pc, BDA_SEG * 16u + head);
    set_bda16(pc, BDA_KBD_HEAD, ring_next(pc, head));
    return word;
}

void drain_overflow(SimPc& pc) {
    auto& overflow = pc.state->overflow;
    while (!overflow.empty() && ring_put(pc, overflow.front())) overflow.pop_front();
}

// The ring is empty and the program polls (block false) or waits in
// bios_read_key (block true): the script's next steps run until a key is
// queued or, for a poll, a millisecond of a wait has passed.
void run_script(SimPc& pc, bool block) {
    SimPc::State& st = *pc.state;
    for (;;) {
        if (st.step >= st.script.size()) sim_stop_run(124);
        ScriptStep& step = st.script[st.step];
        switch (step.kind) {
        case ScriptStep::snap:
            pc.snap(step.name);
            st.step++;
            st.step_progress = 0;
            continue;
        case ScriptStep::keys:
            while (st.step_progress < step.words.size() &&
                   ring_put(pc, step.words[st.step_progress]))
                st.step_progress++;
            if (st.step_progress == step.words.size()) {
                st.step++;
                st.step_progress = 0;
            }
            return;
        case ScriptStep::click:
            // Like a key, a click is one step the program gets to see before
            // the script goes on.
            pc.mouse_event(step.x, step.y, step.button);
            st.step++;
            st.step_progress = 0;
            return;
        case ScriptStep::wait:
            // A wait ends by virtual time, however the program spends it:
            // polling, or in delays between polls.
            if (!st.waiting) {
                st.waiting = true;
                st.wait_until = pc.now_ms + step.ms;
            }
            if (block && pc.now_ms < st.wait_until) pc.advance_ms(st.wait_until - pc.now_ms);
            if (pc.now_ms >= st.wait_until) {
                st.waiting = false;
                st.step++;
                continue;
            }
            pc.advance_ms(1);
            return;
        }
    }
}

// Brings keys into the empty ring from wherever they come.
void feed(SimPc& pc, bool block) {
    drain_overflow(pc);
    if (!ring_empty(pc)) return;
    if (pc.state->script_loaded) {
        run_script(pc, block);
    } else if (pc.on_key_wait) {
        pc.on_key_wait(block);
        drain_overflow(pc);
    } else {
        sim_stop_run(124);
    }
}

}  // namespace

void sim_keyboard_power_on(SimPc& pc) {
    set_bda16(pc, BDA_KBD_START_PTR, BDA_KBD_BUFFER);
    set_bda16(pc, BDA_KBD_END_PTR, BDA_KBD_BUFFER_END);
    set_bda16(pc, BDA_KBD_HEAD, BDA_KBD_BUFFER);
    set_bda16(pc, BDA_KBD_TAIL, BDA_KBD_BUFFER);
    set_bda8(pc, BDA_KBD_FLAGS, 0);
    set_bda8(pc, BDA_BREAK, 0);
}

void SimPc::push_key(uint16_t word) {
    drain_overflow(*this);
    if (!state->overflow.empty() || !ring_put(*this, word)) state->overflow.push_back(word);
}

bool SimPc::load_script(const std::string& text, std::string* error) {
    std::vector<ScriptStep> steps;
    if (!sim_parse_script(text, &steps, error)) return false;
    state->script = steps;
    state->script_loaded = true;
    state->step = 0;
    state->step_progress = 0;
    state->waiting = false;
    return true;
}

bool SimPc::script_done() const { return state->step >= state->script.size(); }
bool SimPc::has_script() const { return state->script_loaded; }

// int 16h, ah=01h
bool bios_key_ready() {
    SimPc& pc = sim_pc();
    if (ring_empty(pc)) feed(pc, false);
    return !ring_empty(pc);
}

// int 16h, ah=00h
uint16_t bios_read_key() {
    SimPc& pc = sim_pc();
    while (ring_empty(pc)) feed(pc, true);
    return ring_take(pc);
}

// The ring and the keys queued behind it; the rest of a script step that
// did not fit the ring comes later, as it would on the DOS machine's feeder.
void bios_flush_keys() {
    SimPc& pc = sim_pc();
    set_bda16(pc, BDA_KBD_HEAD, bda16(pc, BDA_KBD_TAIL));
    pc.state->overflow.clear();
}

// int 28h: nothing to give time to; counted for tests.
void dos_idle() { sim_pc().idle_calls++; }

void pc_text_field_waits(bool on) { sim_pc().state->text_field = on; }

bool SimPc::text_field_waits() const { return state->text_field; }

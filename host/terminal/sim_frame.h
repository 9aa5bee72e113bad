// The simulated PC's screen as a frame, and as plain text lines.
#pragma once
#include <string>

#include "host/terminal/frame.h"
#include "host/terminal/glyphs.h"
#include "pc/sim/sim.h"

// The active page, the cursor where the BIOS keeps it, hidden when its start
// line has bit 5 set (the hidden shape 20h).
Frame frame_of(const SimPc& pc);

// The frame's text as a program at a prompt would leave it on a normal
// terminal: the rows down to the last written one or the cursor's row,
// trailing blanks cut, each ended by CR LF, so the cursor ends up on the row
// below. Written with the glyphs' plain forms (no line-drawing set).
std::string frame_as_lines(const Frame& f, const GlyphTable& glyphs);

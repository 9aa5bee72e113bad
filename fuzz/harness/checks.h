// Invariants the fuzz targets and the soak check after every step of a run.
// Each returns an empty text when it holds, else what broke.
#pragma once
#include <string>

#include "tests/support/folder.h"
#include "menu/core/launcher.h"
#include "pc/sim/sim.h"

// "VAKO%04d.VKO": the only files VAKOMAIN may ever delete.
bool is_numbered_menu_name(const std::string& upper_name);

// VAKOMAIN's files, now against the last check: a vanished file is a
// numbered menu file; a file that changed or appeared is a complete 2531-byte
// menu image, or vako.cfg a complete 402-byte one; no file becomes read-only.
std::string check_menu_program_files(const FolderState& before, const FolderState& now);

// VAKOINST's files: only VAKO.COM may change, and only in bytes 5 to 87, which
// then hold a launcher block in its stored form; its length and its date and
// time (the host mtime) stay.
std::string check_config_program_files(const FolderState& before, const FolderState& now,
                                       long mtime_before, long mtime_now);

// The block VAKOMAIN handed back for its exit status: untouched after 255 or a
// run stopped at a key wait (124); after 0 the signature stays, the tail ends
// with a line feed inside command_tail, current_item is an item, the launcher's
// error is cleared, and a menu_file the run changed is a bare name.
std::string check_block(const CommBlock& lent, const CommBlock& back, int status);

// The running program holds no open file: every file is opened, used and
// closed within one operation.
std::string check_no_open_files(const SimPc& pc);
// At a program's normal end: it owns no DOS memory beyond its environment and
// its own block (every window's save area was given back).
std::string check_memory_returned(const SimPc& pc);

// After VAKOMAIN ends normally the display is in the mode, and has the rows,
// it had when the program started.
std::string check_screen_restored(int mode_before, int rows_before, const SimPc& pc);

// Prints what broke and aborts, so that libFuzzer keeps the input.
void require(const std::string& broken);

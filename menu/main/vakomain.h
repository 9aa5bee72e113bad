// The menu program's entry: the main sequence; returns the exit code.
#pragma once

int vakomain_main();
// Every piece of the menu program's static state, the screen library's and the
// run-time's back to a fresh start: the one reset a caller needs.
void vakomain_reset();
// On Linux, in a terminal: the few texts that name DOS things (the closing
// line, F9's command, F10's label) take their Linux forms from the next start.
void vakomain_linux_forms(bool on);

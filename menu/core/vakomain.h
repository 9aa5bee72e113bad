// The menu program's entry: the main sequence; returns the exit code.
#pragma once

int vakomain_main();
// Every piece of the menu program's static state back to a fresh start.
void vakomain_reset();

// VAKOTEKS.EXE: the menus of the current directory as text, from the DOS
// prompt. Switches in the DOS manner; returns the exit code.
#pragma once

int vakoteks_main();

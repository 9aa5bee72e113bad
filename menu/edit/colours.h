// F5: the colours dialog of the menu program.
#pragma once

void choose_colours();

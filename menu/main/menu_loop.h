// The menu screen's key loop: every key of the menu screen and what it starts.
#pragma once

void menu_loop();

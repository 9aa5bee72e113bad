// The keys a click on the menu screen stands for (a ClickMap of screen/keyboard.h).
#pragma once
#include <stdint.h>

struct Click;
int16_t menu_click_keys(const Click* click, int16_t* keys);

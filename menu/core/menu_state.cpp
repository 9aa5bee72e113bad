/*
 * Holds the single definition behind the aliases the modules use.
 */
#include "menu/core/menu_state.h"

MenuProgramState menu_program;

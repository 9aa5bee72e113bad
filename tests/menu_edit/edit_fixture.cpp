/*
 * Each run builds the launcher block from menu_file and current_item before the body starts, so
 * both are set before run is called. start_menu then loads settings and menu in start-up order and
 * draws.
 */
#include "edit_fixture.h"

#include "menu/core/launcher.h"
#include "menu/core/menu_file.h"
#include "menu/core/menu_screen.h"
#include "menu/edit/settings.h"
#include "menu/main/screen_setup.h"
#include "menu/main/vakomain.h"
#include "screen/video.h"

int EditTest::run(const std::string& script, std::function<void()> body) {
    block = launcher_block(menu_file.c_str(), current_item);
    return run_body(script, std::move(body), vakomain_reset);
}

void EditTest::start_menu() {
    load_settings();
    handshake();
    init_screen();
    menu_default();
    menu_load();
    draw_menu_screen();
}

// Program-wide state of the configuration program: the block it fills, its two
// outcome flags and the attributes setup_screen chooses.
#include "config/launcher_config.h"
#include "rt/text.h"

namespace vakoinst {

LauncherConfig launcher_config;
int16_t config_failed, user_aborted;
int16_t main_fill_attr, main_frame_attr, error_fill_attr, error_frame_attr, input_attr;

void config_state_reset() {
    rt_memset(&launcher_config, 0, sizeof launcher_config);
    config_failed = 0;
    user_aborted = 0;
    main_fill_attr = main_frame_attr = 0;
    error_fill_attr = error_frame_attr = 0;
    input_attr = 0;
}

}  // namespace vakoinst

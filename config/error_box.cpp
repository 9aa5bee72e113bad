// The configuration program's error box, in its error colours.
#include "config/launcher_config.h"
#include "screen/error_box.h"

namespace vakoinst {

void show_error_box(const char* message) { error_box(message, error_fill_attr, error_frame_attr); }

}  // namespace vakoinst

// The screen blanker: the blanking text shown on a dark screen until a key.
#pragma once

void screen_saver();

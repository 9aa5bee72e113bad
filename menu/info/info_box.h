// F1: the information box.
#pragma once

void show_info_box();

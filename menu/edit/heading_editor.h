// F4: the heading.
#pragma once

void edit_heading();

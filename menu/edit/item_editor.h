// F2: the item editor.
#pragma once

void edit_item();

// F3: deleting an item.
#pragma once

void delete_item();

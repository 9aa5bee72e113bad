// One vako at a time on a data folder: two would each write their own image
// of a menu over the other's and leave submenu files nobody names.
#pragma once
#include <string>

// Takes the folder's lock for the rest of this process's life (the kernel lets
// it go when the process ends, however it ends; the commands vako runs do not
// inherit it). False and a one-line message naming the other process when
// another vako holds it; nothing in the folder is touched either way.
bool lock_data_folder(const std::string& folder, std::string* error);

// The id of the process that holds a lock on the file (device and inode) as
// the kernel lists it in /proc/locks; 0 when none is found.
long lock_holder(const std::string& locks_text, unsigned long dev_major, unsigned long dev_minor,
                 unsigned long inode);

// Saving a whole file image without ever losing the copy already on disk.
#pragma once
#include <stdint.h>

enum : int16_t { SAVE_OK = 0, SAVE_CANNOT_CREATE = 1, SAVE_WRITE_FAILED = 2 };

// Writes size bytes of image under name (a bare name in the current
// directory). The image goes to a temporary file beside it first; only when
// that is complete is the old file replaced (its read-only attribute cleared).
// On failure the old file stays as it was and the temporary file is removed.
int16_t safe_save(const char* name, const void* image, uint16_t size);

// A save cut short between its two renames (the power lost) leaves the old
// image under its aside name and nothing under name itself: this puts it back.
// Called before a file is looked for, so that it is not taken for missing.
void safe_recover(const char* name);

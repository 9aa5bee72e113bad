// Saving a whole file image without ever losing the copy already on disk.
#pragma once
#include <stdint.h>

enum : int16_t { SAVE_OK = 0, SAVE_CANNOT_CREATE = 1, SAVE_WRITE_FAILED = 2 };

// The kind of file a save keeps: lengths[0] is the length of the image it
// writes; a file already under the name is replaced only when its length is
// one of the lengths (0 ends the list early).
struct SavedKind {
    uint16_t lengths[3];
};

// Writes the image (kind.lengths[0] bytes) under name (a bare name in the
// current directory). The image goes to a temporary file beside it first; only
// when that is complete is the old file replaced (its read-only attribute
// cleared). Anything under the name that is not a file of this kind (a folder,
// a file of another length, a device) is left alone: SAVE_CANNOT_CREATE, and
// nothing is written. On failure the old file stays as it was and the
// temporary file is removed.
int16_t safe_save(const char* name, const SavedKind& kind, const void* image);

// A save cut short before its last rename (the power lost) leaves nothing
// under name, the whole new image under its temporary name when it got that
// far, and the old file under its aside name when there was one: the new
// image is put in place when it is whole, else the old one. Called before a
// file is looked for, so that it is not taken for missing.
void safe_recover(const char* name, const SavedKind& kind);

// safe_save for a name whose file was found damaged when it was read: a file
// of damaged_length bytes then, a length of no file of the kind. When the name
// still holds a file of that length, it is first renamed to a free name of its
// own beside it (the same base name with the extension SKD, or SK1 to SK9 when
// that is taken), so that its bytes are kept and the save can take its place.
// kept gets that name (13 bytes) while it holds the damaged bytes: after the
// save succeeded, or when they could not be put back after it failed; else
// kept is empty and the damaged file is under its name as before. Anything else under the name
// (a folder, a file of another length) is refused as safe_save refuses it.
int16_t safe_save_over_damaged(const char* name, const SavedKind& kind, const void* image,
                               int32_t damaged_length, char* kept);

#include "menu/core/safe_save.h"

#include "pc/pc.h"
#include "rt/text.h"

// The temporary names: the same base name with the extension "$$$" for the
// new image and "$$O" for the old file while it is moved aside, so that each
// file has its own and they stay in the same directory.
static void sibling_name(const char* name, const char* extension, char* out) {
    uint16_t n = 0;
    while (n < 8 && name[n] && name[n] != '.') {
        out[n] = name[n];
        n++;
    }
    out[n++] = '.';
    for (uint16_t i = 0; i < 3; i++) out[n++] = extension[i];
    out[n] = 0;
}

enum : uint8_t { HELD_NOTHING, HELD_OF_KIND, HELD_OTHER };

// What holds a name: nothing, a file of the kind, or anything else (a folder,
// a file of another length or that cannot be read, a device, whose length
// DOS gives as 0).
static uint8_t held_by(const char* name, const SavedKind& kind) {
    int16_t attr = dos_get_attr(name);
    if (attr == -1) return HELD_NOTHING;
    if (attr & DOS_ATTR_DIRECTORY) return HELD_OTHER;
    int16_t handle = dos_open(name, DOS_READ);
    if (handle < 0) return HELD_OTHER;
    int32_t length = dos_seek(handle, 0, DOS_SEEK_END);
    dos_close(handle);
    for (uint16_t i = 0; i < 3 && kind.lengths[i] != 0; i++)
        if (length == kind.lengths[i]) return HELD_OF_KIND;
    return HELD_OTHER;
}

// Clears a set read-only attribute; false when there is no such file.
static bool make_writable(const char* name) {
    int16_t attr = dos_get_attr(name);
    if (attr == -1) return false;
    if (attr & DOS_ATTR_READ_ONLY) dos_set_attr(name, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY));
    return true;
}

int16_t safe_save(const char* name, const SavedKind& kind, const void* image) {
    char temp[13], old[13];
    sibling_name(name, "$$$", temp);
    sibling_name(name, "$$O", old);
    // A file under one of the save's own temporary names would be taken for a
    // leftover and removed: it is not saved at all.
    if (rt_same_dos_name(name, temp) || rt_same_dos_name(name, old)) return SAVE_CANNOT_CREATE;
    uint8_t held = held_by(name, kind);
    // A whole copy left by an interrupted save takes the name back first: no
    // copy is deleted while the name holds none.
    if (held == HELD_NOTHING) {
        safe_recover(name, kind);
        held = held_by(name, kind);
    }
    if (held == HELD_OTHER) return SAVE_CANNOT_CREATE;
    // Left over from an interrupted save; an old copy only once the name
    // holds a file of its own.
    if (make_writable(temp)) dos_delete(temp);
    if (held == HELD_OF_KIND && make_writable(old)) dos_delete(old);

    uint16_t size = kind.lengths[0];
    int16_t handle = dos_create(temp, 0);
    if (handle < 0) return SAVE_CANNOT_CREATE;
    int16_t written = dos_write(handle, image, size);
    // DOS may only find the disk full when the last buffer is flushed at close.
    int16_t closed = dos_close(handle);
    if (written != (int16_t)size || closed < 0) {
        dos_delete(temp);
        return SAVE_WRITE_FAILED;
    }

    // The old file is moved aside, not deleted, so that it can come back when
    // the new one cannot take its name: the name holds the old image or the
    // new one, never neither.
    bool had_old = held == HELD_OF_KIND && make_writable(name);
    if (had_old && dos_rename(name, old) < 0) {
        dos_delete(temp);
        return SAVE_CANNOT_CREATE;
    }
    if (dos_rename(temp, name) < 0) {
        // Only once the old file is back is the new image given up.
        if (!had_old || dos_rename(old, name) == 0) dos_delete(temp);
        return SAVE_WRITE_FAILED;
    }
    // The name holds the new image: what is left under the old copy's name
    // goes (should this fail, the next save removes it).
    if (make_writable(old)) dos_delete(old);
    return SAVE_OK;
}

void safe_recover(const char* name, const SavedKind& kind) {
    char temp[13], old[13];
    sibling_name(name, "$$$", temp);
    sibling_name(name, "$$O", old);
    if (rt_same_dos_name(name, temp) || rt_same_dos_name(name, old)) return;
    if (dos_get_attr(name) != -1) return;
    // The new image was closed before the old file was moved aside, so a whole
    // one is the later copy. Only the length written counts as whole.
    SavedKind whole = {{kind.lengths[0], 0, 0}};
    if (held_by(temp, whole) == HELD_OF_KIND && dos_rename(temp, name) == 0) {
        if (held_by(old, kind) == HELD_OF_KIND && make_writable(old)) dos_delete(old);
        return;
    }
    if (held_by(old, kind) == HELD_OF_KIND) dos_rename(old, name);
}

// A first free name of the kept copy's; false when all ten are taken.
static bool free_kept_name(const char* name, char* kept) {
    char extension[4] = "SKD";
    for (char last = '0'; last <= '9'; last++) {
        if (last != '0') extension[2] = last;
        sibling_name(name, extension, kept);
        rt_upper_ascii(kept);
        if (dos_get_attr(kept) == -1) return true;
    }
    return false;
}

int16_t safe_save_over_damaged(const char* name, const SavedKind& kind, const void* image,
                               int32_t damaged_length, char* kept) {
    kept[0] = 0;
    int16_t attr = dos_get_attr(name);
    bool aside = false;
    if (attr != -1 && !(attr & DOS_ATTR_DIRECTORY)) {
        int16_t handle = dos_open(name, DOS_READ);
        int32_t length = -1;
        if (handle >= 0) {
            length = dos_seek(handle, 0, DOS_SEEK_END);
            dos_close(handle);
        }
        aside = length == damaged_length && free_kept_name(name, kept) && make_writable(name) &&
                dos_rename(name, kept) == 0;
    }
    // The damaged file goes back when the save failed; should even that
    // fail, kept still tells where its bytes are.
    int16_t result = safe_save(name, kind, image);
    if (!aside || (result != SAVE_OK && dos_rename(kept, name) == 0)) kept[0] = 0;
    return result;
}

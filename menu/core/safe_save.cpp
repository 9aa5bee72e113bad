#include "menu/core/safe_save.h"

#include "pc/pc.h"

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

// DOS names: the letters a to z match their capitals.
static bool same_dos_name(const char* a, const char* b) {
    for (;; a++, b++) {
        char x = (*a >= 'a' && *a <= 'z') ? (char)(*a - 0x20) : *a;
        char y = (*b >= 'a' && *b <= 'z') ? (char)(*b - 0x20) : *b;
        if (x != y) return false;
        if (x == 0) return true;
    }
}

// Clears a set read-only attribute; false when there is no such file.
static bool make_writable(const char* name) {
    int16_t attr = dos_get_attr(name);
    if (attr == -1) return false;
    if (attr & DOS_ATTR_READ_ONLY) dos_set_attr(name, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY));
    return true;
}

int16_t safe_save(const char* name, const void* image, uint16_t size) {
    char temp[13], old[13];
    sibling_name(name, "$$$", temp);
    sibling_name(name, "$$O", old);
    // A file under one of the save's own temporary names would be taken for a
    // leftover and removed: it is not saved at all.
    if (same_dos_name(name, temp) || same_dos_name(name, old)) return SAVE_CANNOT_CREATE;
    // Left over from an interrupted save.
    if (make_writable(temp)) dos_delete(temp);
    if (make_writable(old)) dos_delete(old);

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
    bool had_old = make_writable(name);
    if (had_old && dos_rename(name, old) < 0) {
        dos_delete(temp);
        return SAVE_CANNOT_CREATE;
    }
    if (dos_rename(temp, name) < 0) {
        // Only once the old file is back is the new image given up.
        if (!had_old || dos_rename(old, name) == 0) dos_delete(temp);
        return SAVE_WRITE_FAILED;
    }
    if (had_old) dos_delete(old);  // should this fail, the next save removes it
    return SAVE_OK;
}

void safe_recover(const char* name) {
    char old[13];
    sibling_name(name, "$$O", old);
    if (same_dos_name(name, old)) return;
    if (dos_get_attr(name) == -1 && dos_get_attr(old) != -1) dos_rename(old, name);
}

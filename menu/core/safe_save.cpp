#include "menu/core/safe_save.h"

#include "pc/pc.h"

// The temporary name: the same base name with the extension "$$$", so that
// each file has its own and it stays in the same directory.
static void temporary_name(const char* name, char* out) {
    uint16_t n = 0;
    while (n < 8 && name[n] && name[n] != '.') {
        out[n] = name[n];
        n++;
    }
    out[n++] = '.';
    out[n++] = '$';
    out[n++] = '$';
    out[n++] = '$';
    out[n] = 0;
}

// Clears a set read-only attribute; false when there is no such file.
static bool make_writable(const char* name) {
    int16_t attr = dos_get_attr(name);
    if (attr == -1) return false;
    if (attr & DOS_ATTR_READ_ONLY) dos_set_attr(name, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY));
    return true;
}

int16_t safe_save(const char* name, const void* image, uint16_t size) {
    char temp[13];
    temporary_name(name, temp);
    if (make_writable(temp)) dos_delete(temp);  // left over from an interrupted save

    int16_t handle = dos_create(temp, 0);
    if (handle < 0) return SAVE_CANNOT_CREATE;
    int16_t written = dos_write(handle, image, size);
    // DOS may only find the disk full when the last buffer is flushed at close.
    int16_t closed = dos_close(handle);
    if (written != (int16_t)size || closed < 0) {
        dos_delete(temp);
        return SAVE_WRITE_FAILED;
    }

    if (make_writable(name)) {
        if (dos_delete(name) < 0) {
            dos_delete(temp);
            return SAVE_CANNOT_CREATE;
        }
    }
    // The old file is gone now; should the rename fail, the temporary file
    // keeps the new image rather than nothing at all.
    if (dos_rename(temp, name) < 0) return SAVE_WRITE_FAILED;
    return SAVE_OK;
}

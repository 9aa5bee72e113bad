/*
 * Condenses a file's contents into a length and a running checksum, and lets a save go ahead only
 * while that pair still matches the disk. A mark is begun by mark_start, grown by mark_bytes and
 * finished by mark_rest; mark_file does the whole round by name. save_marked takes a fresh mark
 * with the directory held, compares it with the caller's, and after a successful save moves the
 * caller's mark on to the new image.
 */
#include "menu/core/shared_file.h"

#include "pc/pc.h"

// FNV-1a over the bytes, continued from sum.
static uint32_t add_bytes(uint32_t sum, const uint8_t* bytes, uint16_t count) {
    for (uint16_t i = 0; i < count; i++) sum = (sum ^ bytes[i]) * 16777619u;
    return sum;
}

static const uint32_t sum_start = 2166136261u;

void mark_start(FileMark* mark) {
    mark->length = 0;
    mark->sum = sum_start;
}

void mark_bytes(FileMark* mark, const void* bytes, int16_t count) {
    if (count <= 0) return;
    mark->sum = add_bytes(mark->sum, (const uint8_t*)bytes, (uint16_t)count);
    mark->length += count;
}

void mark_rest(int16_t handle, FileMark* mark) {
    uint8_t buf[128];
    int16_t got;
    do {
        // A short read ends the loop: a 256-byte file takes a third read, whose 0 bytes mark_bytes
        // passes over.
        got = dos_read(handle, buf, sizeof buf);
        mark_bytes(mark, buf, got);
    } while (got == (int16_t)sizeof buf);
}

void mark_missing(FileMark* mark) {
    mark_start(mark);
    mark->length = -1;
}

void mark_file(const char* name, FileMark* mark) {
    mark_missing(mark);
    int16_t attr = dos_get_attr(name);
    if (attr == -1) return;
    int16_t handle = (attr & DOS_ATTR_DIRECTORY) ? -1 : dos_open(name, DOS_READ);
    // Something under the name that cannot be read (a folder) is a copy of
    // its own kind: a save refuses it anyway.
    mark->length = -2;
    if (handle < 0) return;
    mark_start(mark);
    mark_rest(handle, mark);
    dos_close(handle);
}

int16_t save_marked(const char* name, const SavedKind& kind, const void* image, FileMark* mark,
                    int32_t damaged_length, char* kept) {
    kept[0] = 0;
    if (!dos_hold_directory()) return SAVE_CANNOT_CREATE;
    FileMark now;
    mark_file(name, &now);
    int16_t result = SAVE_CHANGED_ELSEWHERE;
    if (now.length == mark->length && now.sum == mark->sum) {
        result = damaged_length >= 0
                     ? safe_save_over_damaged(name, kind, image, damaged_length, kept)
                     : safe_save(name, kind, image);
        if (result == SAVE_OK) {
            mark->length = kind.lengths[0];
            // Starts from the same value as mark_start, so a later mark_file of these bytes gives
            // an equal mark.
            mark->sum = add_bytes(sum_start, (const uint8_t*)image, kind.lengths[0]);
        }
    }
    dos_release_directory();
    return result;
}

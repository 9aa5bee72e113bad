// Files that other sessions may change too: several menus (terminals,
// logins) can work on one folder at once. Each keeps a mark of the copy it
// read, and a save goes ahead only while the file on disk is still that copy,
// so that no session undoes another's save.
#pragma once
#include <stdint.h>

#include "menu/core/safe_save.h"

// What a session read: the file's length (-1: there was none) and a sum of
// its bytes.
struct FileMark {
    int32_t length;
    uint32_t sum;
};

// Beside safe_save's results: another session changed the file since it was
// marked, and nothing was written.
enum : int16_t { SAVE_CHANGED_ELSEWHERE = 3 };

// Marks the file as it is on disk now.
void mark_file(const char* name, FileMark* mark);
// The mark of a file read through an open handle: mark_start, then the
// bytes as they are read, then mark_rest reads on to the end.
void mark_start(FileMark* mark);
// The mark of a name that holds no file.
void mark_missing(FileMark* mark);
void mark_bytes(FileMark* mark, const void* bytes, int16_t count);
void mark_rest(int16_t handle, FileMark* mark);

// safe_save with the folder held, when the file is still the marked copy;
// after the save the mark is the new image's. damaged_length: -1, or the
// length of a damaged copy that this run read, which is then set aside first
// (safe_save_over_damaged; kept names where its bytes went, or is empty).
int16_t save_marked(const char* name, const SavedKind& kind, const void* image, FileMark* mark,
                    int32_t damaged_length, char* kept);

// DOS file services by handle, interrupt 21h. Names are near strings in the
// data segment (DS:DX).
#include "pc/dos/interrupts.h"
#include "pc/pc.h"

namespace {

// AX as DOS returned it, or -1 when DOS set the carry flag.
int16_t call(uint16_t ax, uint16_t bx, uint16_t cx, const void* dx) {
    // AX is read as signed, so a transfer must not exceed 32767 bytes: 40000 would come back as
    // -25536.
    Regs r = {ax, bx, cx, near_offset(dx), 0, 0, 0};
    return int21(&r) ? (int16_t)-1 : (int16_t)r.ax;
}

}  // namespace

// An existing file of that name is cut to length zero.
int16_t dos_create(const char* name, uint8_t attr) { return call(0x3C00, 0, attr, name); }

int16_t dos_open(const char* name, uint8_t mode) {
    return call((uint16_t)(0x3D00 | mode), 0, 0, name);
}

int16_t dos_close(int16_t handle) { return call(0x3E00, (uint16_t)handle, 0, 0) < 0 ? -1 : 0; }

// Fewer bytes than count, or 0 at the end of the file, is no failure.
int16_t dos_read(int16_t handle, void* buf, uint16_t count) {
    return call(0x3F00, (uint16_t)handle, count, buf);
}

// A full disk gives a count below the one asked for, without carry, so callers must compare the
// two. A count of 0 sets the file's length to the current position.
int16_t dos_write(int16_t handle, const void* buf, uint16_t count) {
    return call(0x4000, (uint16_t)handle, count, buf);
}

int16_t dos_delete(const char* name) { return call(0x4100, 0, 0, name) < 0 ? -1 : 0; }

int32_t dos_seek(int16_t handle, int32_t pos, uint8_t whence) {
    // The signed offset is split over CX:DX: -2 from the end goes in as FFFFh:FFFEh.
    Regs r = {(uint16_t)(0x4200 | whence),
              (uint16_t)handle,
              (uint16_t)((uint32_t)pos >> 16),
              (uint16_t)pos,
              0,
              0,
              0};
    if (int21(&r)) return -1;
    return (int32_t)((uint32_t)r.dx << 16 | r.ax);
}

int16_t dos_get_attr(const char* name) {
    // The attributes come back in CX, which call() does not hand on.
    Regs r = {0x4300, 0, 0, near_offset(name), 0, 0, 0};
    return int21(&r) ? (int16_t)-1 : (int16_t)r.cx;
}

int16_t dos_set_attr(const char* name, uint16_t attr) {
    return call(0x4301, 0, attr, name) < 0 ? -1 : 0;
}

int16_t dos_rename(const char* from, const char* to) {
    Regs r = {0x5600, 0, 0, near_offset(from), 0, near_offset(to), 0};  // ES:DI the new name
    return int21(&r) ? -1 : 0;
}

int16_t dos_get_stamp(int16_t handle, uint16_t* time, uint16_t* date) {
    Regs r = {0x5700, (uint16_t)handle, 0, 0, 0, 0, 0};
    // On failure time and date are left untouched.
    if (int21(&r)) return -1;
    *time = r.cx;
    *date = r.dx;
    return 0;
}

// Both words are in DOS's packed form: 12:30:10 is 12 << 11 | 30 << 5 | 5, or 63C5h.
int16_t dos_set_stamp(int16_t handle, uint16_t time, uint16_t date) {
    Regs r = {0x5701, (uint16_t)handle, time, date, 0, 0, 0};
    return int21(&r) ? -1 : 0;
}

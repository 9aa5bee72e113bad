#include "rt/environment.h"

#include "pc/pc.h"

// The environment is at most 32 KB of NUL-ended "NAME=value" strings, ended by
// an empty one; its segment is in the PSP at 2Ch.
bool rt_getenv(const char* name, char* value, uint16_t size) {
    uint16_t env = peek16(dos_psp(), 0x2C);
    if (env == 0 || size == 0) return false;
    uint16_t off = 0;
    while (off < 0x8000 && peek8(env, off) != 0) {
        uint16_t i = 0;
        while (name[i] && peek8(env, (uint16_t)(off + i)) == (uint8_t)name[i]) i++;
        off = (uint16_t)(off + i);
        if (name[i] == 0 && peek8(env, off) == '=') {
            off++;
            uint16_t n = 0;
            while (n + 1 < size && off < 0x8000 && peek8(env, off) != 0)
                value[n++] = (char)peek8(env, off++);
            value[n] = 0;
            return true;
        }
        while (off < 0x8000 && peek8(env, off) != 0) off++;
        off++;
    }
    return false;
}

/*
 * Plain byte loops over NUL-ended strings and counted memory, keeping no state between calls.
 * Upper-casing and name comparison both go through rt_upper_char, so they treat letters alike.
 * Counts are 16-bit, and a count of 0 touches no memory.
 */
#include "rt/text.h"

uint16_t rt_strlen(const char* s) {
    uint16_t n = 0;
    while (s[n]) n++;
    return n;
}

uint16_t rt_strnlen(const char* s, uint16_t field_size) {
    uint16_t n = 0;
    while (n < field_size && s[n]) n++;
    return n;
}

int16_t rt_strcmp(const char* a, const char* b) {
    while (*a && *a == *b) {
        a++;
        b++;
    }
    // Bytes compare unsigned, so characters from 80h up sort after ASCII: 9Bh against 'z' (7Ah)
    // gives 33.
    return (int16_t)((uint8_t)*a - (uint8_t)*b);
}

void rt_strcpy_bounded(char* dst, uint16_t dst_size, const char* src) {
    if (dst_size == 0) return;
    uint16_t n = 0;
    while (n + 1 < dst_size && src[n]) {
        dst[n] = src[n];
        n++;
    }
    dst[n] = 0;
}

void rt_memcpy(void* dst, const void* src, uint16_t count) {
    uint8_t* d = (uint8_t*)dst;
    const uint8_t* s = (const uint8_t*)src;
    while (count--) *d++ = *s++;
}

void rt_memmove(void* dst, const void* src, uint16_t count) {
    uint8_t* d = (uint8_t*)dst;
    const uint8_t* s = (const uint8_t*)src;
    // A destination above the source is filled from the end, count 3 going 2, 1, 0, so no
    // overlapping byte is overwritten before it is read.
    if (d < s) {
        while (count--) *d++ = *s++;
    } else {
        while (count--) d[count] = s[count];
    }
}

void rt_memset(void* dst, uint8_t value, uint16_t count) {
    uint8_t* d = (uint8_t*)dst;
    while (count--) *d++ = value;
}

int16_t rt_memcmp(const void* a, const void* b, uint16_t count) {
    const uint8_t* p = (const uint8_t*)a;
    const uint8_t* q = (const uint8_t*)b;
    for (uint16_t i = 0; i < count; i++)
        if (p[i] != q[i]) return (int16_t)(p[i] - q[i]);
    return 0;
}

void rt_upper_ascii(char* s) {
    for (; *s; s++) *s = rt_upper_char(*s);
}

bool rt_same_dos_name(const char* a, const char* b) {
    for (;; a++, b++) {
        char x = rt_upper_char(*a);
        // A shorter name fails here, its NUL differing from the other's character, so neither is
        // read past its end.
        if (x != rt_upper_char(*b)) return false;
        if (x == 0) return true;
    }
}

int16_t rt_atoi(const char* s) {
    while (*s == ' ') s++;
    int16_t sign = 1;
    if (*s == '-' || *s == '+') {
        if (*s == '-') sign = -1;
        s++;
    }
    int32_t value = 0;
    while (*s >= '0' && *s <= '9') {
        value = value * 10 + (*s - '0');
        // Clamping after each digit keeps value from overflowing however long the number is:
        // -40000 ends as -32767.
        if (value > 32767) value = 32767;  // the fields hold at most three digits
        s++;
    }
    return (int16_t)(sign * value);
}

void remove_blanks(char* text) {
    char* out = text;
    for (char* in = text; *in; in++)
        if (*in != ' ') *out++ = *in;
    *out = 0;
}

#include "rt/format.h"

// One engine for both builds, so that every screen comes out byte for byte the
// same. 32-bit arithmetic only: the DOS build has no 64-bit division helpers.

namespace {

// The output buffer: characters beyond size - 1 are dropped, but counted as
// dropped so that nothing is ever written past the end.
struct Out {
    char* buf;
    uint16_t size;
    uint16_t len;
};

void put(Out* out, char ch) {
    if (out->len + 1 < out->size) out->buf[out->len++] = ch;
}

void put_repeat(Out* out, char ch, int32_t count) {
    while (count-- > 0) put(out, ch);
}

struct Field {
    bool left;  // '-': pad on the right
    bool zero;  // '0': pad numbers with zeros
    int32_t width;
    int32_t precision;  // -1: none given
};

// Writes body (len bytes) with sign/prefix and padding as field asks.
void put_field(Out* out, const Field& field, const char* prefix, const char* body, int32_t len,
               int32_t zeros) {
    int32_t prefix_len = 0;
    while (prefix[prefix_len]) prefix_len++;
    int32_t pad = field.width - prefix_len - zeros - len;
    if (!field.left && !field.zero) put_repeat(out, ' ', pad);
    for (int32_t i = 0; i < prefix_len; i++) put(out, prefix[i]);
    if (!field.left && field.zero) put_repeat(out, '0', pad);
    put_repeat(out, '0', zeros);
    for (int32_t i = 0; i < len; i++) put(out, body[i]);
    if (field.left) put_repeat(out, ' ', pad);
}

void put_number(Out* out, Field field, uint32_t value, bool negative, uint32_t base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char text[12];
    int32_t len = 0;
    // With a precision of 0 the value 0 prints no digits at all.
    if (!(value == 0 && field.precision == 0)) {
        do {
            text[len++] = digits[value % base];
            value /= base;
        } while (value);
    }
    char body[12];
    for (int32_t i = 0; i < len; i++) body[i] = text[len - 1 - i];
    int32_t zeros = field.precision > len ? field.precision - len : 0;
    if (field.precision >= 0) field.zero = false;
    put_field(out, field, negative ? "-" : "", body, len, zeros);
}

int32_t read_number(const char** p) {
    int32_t n = 0;
    while (**p >= '0' && **p <= '9') {
        if (n < 10000) n = n * 10 + (**p - '0');  // wider than any buffer
        (*p)++;
    }
    return n;
}

}  // namespace

uint16_t rt_vformat(char* buf, uint16_t size, const char* fmt, va_list args) {
    Out out = {buf, size, 0};
    const char* p = fmt;
    while (*p) {
        if (*p != '%') {
            put(&out, *p++);
            continue;
        }
        const char* start = p++;
        Field field = {false, false, 0, -1};
        for (;; p++) {
            if (*p == '-') field.left = true;
            else if (*p == '0') field.zero = true;
            else break;
        }
        if (*p == '*') {
            field.width = va_arg(args, int);
            if (field.width < 0) {
                field.left = true;
                field.width = -field.width;
            }
            p++;
        } else {
            field.width = read_number(&p);
        }
        if (*p == '.') {
            p++;
            if (*p == '*') {
                field.precision = va_arg(args, int);
                if (field.precision < 0) field.precision = -1;
                p++;
            } else {
                field.precision = read_number(&p);
            }
        }
        if (field.left) field.zero = false;
        bool is_long = false;
        if (*p == 'l') {
            is_long = true;
            p++;
        }
        char conv = *p;
        if (conv) p++;
        switch (conv) {
        case 'd':
        case 'i': {
            // A long is read as long and then taken as 32 bits, which also
            // keeps an int32_t passed for %ld right on a 64-bit host.
            int32_t v = is_long ? (int32_t)va_arg(args, long) : (int32_t)va_arg(args, int);
            uint32_t magnitude = v < 0 ? 0u - (uint32_t)v : (uint32_t)v;
            put_number(&out, field, magnitude, v < 0, 10, false);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint32_t v = is_long ? (uint32_t)va_arg(args, unsigned long)
                                 : (uint32_t)va_arg(args, unsigned int);
            put_number(&out, field, v, false, conv == 'u' ? 10 : 16, conv == 'X');
            break;
        }
        case 'c': {
            char ch = (char)va_arg(args, int);
            field.zero = false;
            put_field(&out, field, "", &ch, 1, 0);
            break;
        }
        case 's': {
            const char* s = va_arg(args, const char*);
            if (!s) s = "";
            int32_t len = 0;
            while (s[len] && (field.precision < 0 || len < field.precision)) len++;
            field.zero = false;
            put_field(&out, field, "", s, len, 0);
            break;
        }
        case '%': put(&out, '%'); break;
        default:
            // Not a conversion this engine knows: the text stands as written.
            for (const char* q = start; q < p; q++) put(&out, *q);
            break;
        }
    }
    if (size) buf[out.len] = 0;
    return out.len;
}

uint16_t rt_format(char* buf, uint16_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    uint16_t n = rt_vformat(buf, size, fmt, args);
    va_end(args);
    return n;
}

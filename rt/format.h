// Formatting into a bounded buffer, the printf conversions the programs use:
// %d %i %u %x %X %ld %lu %li %c %s %%, with the flags '-' and '0', a width and a
// precision (numbers or '*'). Output longer than the buffer is cut, never overrun.
// Pass longs (not int32_t) for %ld, %lu and %li: the argument checks say so.
#pragma once
#include <stdarg.h>
#include <stdint.h>

// Writes at most size - 1 characters and a NUL; returns the number written.
uint16_t rt_vformat(char* buf, uint16_t size, const char* fmt, va_list args);
uint16_t rt_format(char* buf, uint16_t size, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));

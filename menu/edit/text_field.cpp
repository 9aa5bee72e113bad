/*
 * Bounded copies between fixed fields and working texts; the two must not overlap, since
 * text_to_field clears the field before it copies the text in.
 */
#include "menu/edit/text_field.h"

#include "rt/text.h"

void field_to_text(char* dst, uint16_t dst_size, const char* field, uint16_t field_size) {
    if (dst_size == 0) return;
    uint16_t n = rt_strnlen(field, field_size);
    if (n > dst_size - 1) n = dst_size - 1;
    rt_memcpy(dst, field, n);
    dst[n] = 0;
}

void text_to_field(char* field, uint16_t field_size, const char* text) {
    uint16_t n = rt_strnlen(text, field_size);
    rt_memset(field, 0, field_size);
    rt_memcpy(field, text, n);
}

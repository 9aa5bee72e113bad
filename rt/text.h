// Strings and memory. Text fields read from files or from the launcher may lack
// their NUL: the bounded forms never read past the field.
#pragma once
#include <stdint.h>

uint16_t rt_strlen(const char* s);
uint16_t rt_strnlen(const char* s, uint16_t field_size);
int16_t rt_strcmp(const char* a, const char* b);
// Copies at most dst_size - 1 characters and always ends dst with a NUL.
void rt_strcpy_bounded(char* dst, uint16_t dst_size, const char* src);
void rt_memcpy(void* dst, const void* src, uint16_t count);
void rt_memmove(void* dst, const void* src, uint16_t count);
void rt_memset(void* dst, uint8_t value, uint16_t count);
int16_t rt_memcmp(const void* a, const void* b, uint16_t count);
// Upper-cases the letters a to z only (DOS names, the texts); code page 865
// letters stay as they are.
inline char rt_upper_char(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }
void rt_upper_ascii(char* s);
// Two DOS names alike, the letters a to z matching their capitals.
bool rt_same_dos_name(const char* a, const char* b);
// Leading blanks, an optional sign, digits up to the first other character.
int16_t rt_atoi(const char* s);
// Removes every blank (20h) in place, keeping the order of the rest.
void remove_blanks(char* text);

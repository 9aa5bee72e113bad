// Fixed-size text fields of the menu and settings files, taken into and put
// back from NUL-terminated working texts.
#pragma once
#include <stdint.h>

// A field that may fill its size without a NUL, read bounded into a working
// text of dst_size bytes (longer text is cut; dst always ends with a NUL).
void field_to_text(char* dst, uint16_t dst_size, const char* field, uint16_t field_size);
// A working text into a field: at most field_size bytes of it (a text that fills
// the field has no NUL there), the rest of the field zero.
void text_to_field(char* field, uint16_t field_size, const char* text);

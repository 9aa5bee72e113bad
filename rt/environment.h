// The running program's environment variables.
#pragma once
#include <stdint.h>

// Copies the value of the variable NAME (as DOS keeps it, upper case) into
// value, cut to size - 1 characters; false when there is no such variable.
bool rt_getenv(const char* name, char* value, uint16_t size);

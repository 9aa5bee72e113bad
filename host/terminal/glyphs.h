// How a code page 865 character is sent to a UTF-8 terminal.
#pragma once
#include <cstdint>
#include <string>

// The UTF-8 bytes that show the character (00h as a blank).
const std::string& cp865_utf8(uint8_t code);

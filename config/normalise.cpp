// The stored forms of the directory and the command interpreter path.
#include "config/launcher_config.h"
#include "rt/text.h"

namespace vakoinst {

void normalise_command_path(char* text) {
    remove_blanks(text);
    rt_upper_ascii(text);
}

void normalise_directory(char* text) {
    normalise_command_path(text);
    uint16_t length = rt_strlen(text);
    if (length > 0 && text[length - 1] == '\\') text[--length] = 0;
    if (text[0] != '\\') {
        rt_memmove(text + 1, text, (uint16_t)(length + 1));
        text[0] = '\\';
    }
}

}  // namespace vakoinst

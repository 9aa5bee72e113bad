// UTF-8 here; the build hands the compiler a code page 865 copy.
#include "texts/texts.h"

// ---- shared by both programs ----
const char txt_no_memory[] = "For lite minne tilgjengelig.\r\n";
const char txt_error_title[] = " Feil ";
const char txt_error_format[] = "%s.  Trykk ESC";
const char txt_version[] = "v1.7.1";
// ---- menu program: core ----
// ---- menu program: editing and settings ----
// ---- menu program: information screens ----
// ---- configuration program ----

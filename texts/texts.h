// Every Norwegian screen text of both programs. texts.cpp is kept in UTF-8; the
// build converts it to code page 865, so the programs see the PC's bytes.
#pragma once

// ---- shared by both programs ----
extern const char txt_no_memory[];         // "For lite minne tilgjengelig.\r\n"
extern const char txt_error_title[];       // " Feil "
extern const char txt_error_format[];      // "%s.  Trykk ESC"
extern const char txt_version[];           // "v1.7.1"
// ---- menu program: core ----
// ---- menu program: editing and settings ----
// ---- menu program: information screens ----
// ---- configuration program ----

// The machine as the programs see it: memory by segment:offset, the BIOS and DOS
// services they call, I/O ports. Exactly one backend implements this per build:
// pc/dos (real interrupts) or pc/sim (the simulated PC). The programs never ask
// which one they run on.
#pragma once
#include <stdint.h>

// A far address as the PC stores it: offset first, then segment.
struct FarPtr {
    uint16_t off;
    uint16_t seg;
};

// ---- Memory -------------------------------------------------------------
uint8_t peek8(uint16_t seg, uint16_t off);
uint16_t peek16(uint16_t seg, uint16_t off);  // little-endian
void poke8(uint16_t seg, uint16_t off, uint8_t value);
void poke16(uint16_t seg, uint16_t off, uint16_t value);
// Copies between far memory and the program's own (near) data.
void far_read(FarPtr src, void* dst, uint16_t count);
void far_write(FarPtr dst, const void* src, uint16_t count);
// Far to far; the two areas do not overlap.
void far_copy(FarPtr dst, FarPtr src, uint16_t count);

// ---- BIOS video, interrupt 10h -----------------------------------------
void bios_set_mode(uint8_t mode);                                  // ah=00h
void bios_set_cursor_shape(uint8_t start, uint8_t end);            // ah=01h
void bios_set_cursor_pos(uint8_t page, uint8_t row, uint8_t col);  // ah=02h
void bios_select_page(uint8_t page);                               // ah=05h
// ah=06h / ah=07h: lines 0 blanks the whole rectangle; corners are 0-based.
void bios_scroll_up(uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                    uint8_t right);
void bios_scroll_down(uint8_t lines, uint8_t attr, uint8_t top, uint8_t left, uint8_t bottom,
                      uint8_t right);
uint16_t bios_read_char_attr(uint8_t page);    // ah=08h: attr << 8 | char
void bios_teletype(uint8_t ch, uint8_t page);  // ah=0Eh
void bios_load_font_8x8(uint8_t block);        // ah=11h al=12h
uint8_t bios_ega_info();  // ah=12h bl=10h: BL as returned; 10h means no EGA or VGA

// ---- BIOS keyboard, interrupt 16h; DOS idle, interrupt 28h ---------------
bool bios_key_ready();     // ah=01h: a key is waiting (not taken)
uint16_t bios_read_key();  // ah=00h: scan code << 8 | character, waits
// Empties the BIOS keyboard buffer (head = tail at 0040:001A): keys typed
// ahead and not yet taken are dropped.
void bios_flush_keys();
void dos_idle();  // int 28h

// ---- Mouse driver, interrupt 33h ----------------------------------------
// Positions are text cells, 0-based; buttons: bit 0 left, bit 1 right.
// mouse_reset must come first: until it has found a driver, the other calls do
// nothing and give zeros, so a PC without one is never asked.
uint16_t mouse_reset();  // ax=0000h: number of buttons, 0 when there is no driver
void mouse_show();       // ax=0001h: the driver draws its pointer (a show count)
void mouse_hide();       // ax=0002h
struct MouseState {
    uint16_t buttons;  // held down now
    uint8_t col, row;
};
void mouse_status(MouseState* state);  // ax=0003h
// ax=0005h / ax=0006h: presses or releases of one button (0 left, 1 right)
// since the last such call; the count is then cleared. at: where the last came.
uint16_t mouse_presses(uint16_t button, MouseState* at);
uint16_t mouse_releases(uint16_t button, MouseState* at);

// ---- Other BIOS services and ports -------------------------------------
uint16_t bios_memory_kb();      // int 12h: conventional memory in KB
void pc_delay_ms(uint16_t ms);  // int 15h ah=86h on a real machine
uint8_t port_in(uint16_t port);
void port_out(uint16_t port, uint8_t value);

// ---- DOS, interrupt 21h -------------------------------------------------
struct DosDate {
    uint16_t year;
    uint8_t month, day, weekday;
};
struct DosTime {
    uint8_t hour, minute, second, hundredths;
};

uint8_t dos_major();  // ah=30h
uint8_t dos_minor();
uint8_t dos_get_drive();            // ah=19h: 0 = A:
void dos_set_drive(uint8_t drive);  // ah=0Eh
void dos_get_date(DosDate* date);   // ah=2Ah
void dos_get_time(DosTime* time);   // ah=2Ch
uint16_t dos_code_page();           // ax=6601h: the active code page, 0 where DOS lacks it

enum : uint8_t { DOS_READ = 0, DOS_WRITE = 1, DOS_READ_WRITE = 2 };
enum : uint8_t { DOS_SEEK_SET = 0, DOS_SEEK_CUR = 1, DOS_SEEK_END = 2 };
enum : uint8_t { DOS_ATTR_READ_ONLY = 0x01, DOS_ATTR_DIRECTORY = 0x10 };

// Handles are 0 or more; every call gives -1 on failure.
int16_t dos_create(const char* name, uint8_t attr);                     // ah=3Ch
int16_t dos_open(const char* name, uint8_t mode);                       // ah=3Dh
int16_t dos_close(int16_t handle);                                      // ah=3Eh
int16_t dos_read(int16_t handle, void* buf, uint16_t count);            // ah=3Fh, count <= 32767
int16_t dos_write(int16_t handle, const void* buf, uint16_t count);     // ah=40h
int16_t dos_delete(const char* name);                                   // ah=41h
int32_t dos_seek(int16_t handle, int32_t pos, uint8_t whence);          // ah=42h: new position
int16_t dos_get_attr(const char* name);                                 // ax=4300h
int16_t dos_set_attr(const char* name, uint16_t attr);                  // ax=4301h
int16_t dos_rename(const char* from, const char* to);                   // ah=56h
int16_t dos_get_stamp(int16_t handle, uint16_t* time, uint16_t* date);  // ax=5700h
int16_t dos_set_stamp(int16_t handle, uint16_t time, uint16_t date);    // ax=5701h

// ah=4Eh / ah=4Fh with the disk transfer area set (ah=1Ah) to the record:
// the entries of a directory that match a pattern with "*" and "?". attr
// adds folders (DOS_ATTR_DIRECTORY) to the plain files. 0, or -1 when nothing
// (more) matches. The record carries the search from one call to the next.
#pragma pack(push, 1)
struct DosFind {
    uint8_t reserved[21];
    uint8_t attr;
    uint16_t time, date;
    uint32_t size;
    char name[13];
};
#pragma pack(pop)
static_assert(sizeof(DosFind) == 43, "the disk transfer area of a search");
int16_t dos_find_first(const char* pattern, uint16_t attr, DosFind* found);
int16_t dos_find_next(DosFind* found);

FarPtr dos_list_of_lists();               // ah=52h
uint16_t dos_psp();                       // ah=62h: the running program's PSP segment
uint16_t dos_alloc(uint16_t paragraphs);  // ah=48h: segment, or 0 when refused
void dos_free(uint16_t segment);          // ah=49h
uint16_t dos_largest_free();              // ah=48h bx=FFFFh: paragraphs

// Holds the current directory for this program alone while it replaces a
// file there: other programs that share the folder (another terminal's menu)
// wait until it is let go. Calls nest. False when it cannot be held; on DOS,
// which runs one program at a time, it always can.
bool dos_hold_directory();
void dos_release_directory();
// The owner of the machine has locked the menus: nothing in them may be
// changed and no command interpreter opened. Only a host can lock them; the
// DOS backend answers false.
bool pc_menus_locked();
// The program waits for keys in a text field (on), or no longer (off): where a
// host's front-end may type pasted text. Nothing on DOS.
void pc_text_field_waits(bool on);

// Runs text through the command interpreter named by COMSPEC ("/C text") and
// waits. -1 when the interpreter cannot be started, else its exit code.
int16_t dos_run_command(const char* text);
[[noreturn]] void dos_exit(uint8_t code);  // ah=4Ch

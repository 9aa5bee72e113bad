// DOSTEST.EXE: the machine interface of the DOS build checked on a real DOS
// (DOSBox). Writes one line per check into DOSTEST.TXT, "ok" or "FAIL", and
// "done" at the end; the ctest wrapper reads it.
#include "pc/pc.h"
#include "rt/format.h"
#include "rt/text.h"

namespace {

// Six groups of checks run one after the other from the main function, each trying one part of the
// machine interface and reading the result back from memory, disk or BIOS data. Every result goes
// through check, which writes a report line and counts failures. The report must exist before the
// first check, since lines are only appended to it. The count decides the last line and the exit
// code.
const char report_name[] = "DOSTEST.TXT";
int16_t failures = 0;

// Each line is appended and the file closed again, so that a check that
// crashes the machine leaves the lines before it.
void line(const char* text) {
    int16_t report = dos_open(report_name, DOS_WRITE);
    if (report < 0) return;
    // A freshly opened file stands at offset 0; without the seek each line would overwrite the
    // first.
    dos_seek(report, 0, DOS_SEEK_END);
    dos_write(report, text, rt_strlen(text));
    dos_write(report, "\r\n", 2);
    dos_close(report);
}

void check(bool ok, const char* what, int32_t detail = 0) {
    char buf[80];
    rt_format(buf, sizeof buf, "%s %s %ld", ok ? "ok" : "FAIL", what, (long)detail);
    line(buf);
    if (!ok) failures++;
}

void check_far_memory() {
    uint16_t before = dos_largest_free();
    // Two 64 KB blocks: a full-segment copy between them.
    uint16_t a = dos_alloc(0x1000), b = dos_alloc(0x1000);
    check(a != 0 && b != 0, "alloc two 64 KB blocks", a);
    // Sizes are in 16-byte paragraphs, so 0x1000 is 64 KB. The sum is made in 32 bits because it
    // could wrap in 16.
    check((uint32_t)dos_largest_free() + 0x2000 <= before, "largest free shrinks",
          dos_largest_free());
    for (uint16_t i = 0; i < 64; i++) poke16(a, (uint16_t)(i * 1024 + 1), (uint16_t)(0x1234 + i));
    poke8(a, 0xFFFE, 0x5A);
    poke8(a, 0xFFFF, 0x66);
    // The copy covers offsets 0 to 0xFFFE, so this last byte must stay 0x77 and not become the
    // 0x66 of block a.
    poke8(b, 0xFFFF, 0x77);
    FarPtr src = {0, a}, dst = {0, b};
    far_copy(dst, src, 0xFFFF);
    bool same = peek8(b, 0xFFFE) == 0x5A && peek8(b, 0xFFFF) == 0x77;
    for (uint16_t i = 0; i < 64; i++)
        same = same && peek16(b, (uint16_t)(i * 1024 + 1)) == 0x1234 + i;
    check(same, "far_copy of 65535 bytes");

    char near_buf[7] = "abcdef";
    FarPtr odd = {3, b};
    far_write(odd, near_buf, 5);
    char back[7] = {0};
    // Bytes 3 to 7 are written. The sixth byte compared below is the zero already in back, and
    // offset 8 must still match block a, so one byte too many shows either way.
    far_read(odd, back, 5);
    check(rt_memcmp(back, "abcde", 6) == 0 && peek8(b, 8) == peek8(a, 8), "far_write/far_read odd");

    // The library's memmove both ways, with a count the compiler cannot see.
    char overlap[10] = "123456789";
    volatile uint16_t count = 5;
    // "123456789" becomes "121234589" here and "212344589" after the next move; a copy in the
    // wrong direction would repeat bytes.
    __builtin_memmove(overlap + 2, overlap, count);
    __builtin_memmove(overlap, overlap + 1, count);
    check(rt_memcmp(overlap, "212344589", 10) == 0, "memmove overlapping");

    dos_free(b);
    dos_free(a);
    check(dos_largest_free() == before, "free gives it back", dos_largest_free());
}

void check_files() {
    const char* name = "TEST1.DAT";
    int16_t h = dos_create(name, 0);
    check(h >= 0, "create", h);
    check(dos_write(h, "hello world", 11) == 11, "write");
    check(dos_seek(h, 0, DOS_SEEK_END) == 11, "seek end");
    check(dos_seek(h, 6, DOS_SEEK_SET) == 6, "seek set");
    char buf[8] = {0};
    check(dos_read(h, buf, 8) == 5 && rt_memcmp(buf, "world", 5) == 0, "read short at the end");
    // 2000-03-04 12:34:56
    uint16_t time = (uint16_t)(12 << 11 | 34 << 5 | 28), date = (uint16_t)(20 << 9 | 3 << 5 | 4);
    // DOS keeps seconds halved and years from 1980, hence 28 for 56 seconds and 20 for 2000.
    check(dos_set_stamp(h, time, date) == 0, "set stamp");
    check(dos_close(h) == 0, "close");
    h = dos_open(name, DOS_READ);
    uint16_t t2 = 0, d2 = 0;
    check(h >= 0 && dos_get_stamp(h, &t2, &d2) == 0 && d2 >= (1 << 9), "get stamp",
          (int32_t)d2 << 16 | t2);
    dos_close(h);
    // DOSBox accepts a new stamp and attributes but keeps neither.
    if (t2 != time || d2 != date) line("skip stamp kept: not kept by this DOS");

    check(dos_set_attr(name, DOS_ATTR_READ_ONLY) == 0, "set read-only");
    if (dos_get_attr(name) & DOS_ATTR_READ_ONLY) {
        check(dos_open(name, DOS_READ_WRITE) == -1, "read-only refuses writing");
        // Must come before the delete below, which DOS refuses for a read-only file.
        check(dos_set_attr(name, 0) == 0 && dos_get_attr(name) == 0, "clear attributes");
    } else {
        line("skip read-only: not kept by this DOS");
    }
    check(dos_rename(name, "TEST2.DAT") == 0 && dos_get_attr(name) == -1 &&
              dos_get_attr("TEST2.DAT") >= 0,
          "rename");
    check(dos_delete("TEST2.DAT") == 0 && dos_open("TEST2.DAT", DOS_READ) == -1, "delete");
    check(dos_delete("TEST2.DAT") == -1, "delete missing fails");
}

void check_system() {
    check(dos_major() >= 2, "version", dos_major() * 100 + dos_minor());
    check(dos_get_drive() == 2, "drive C:", dos_get_drive());
    dos_set_drive(2);
    DosDate d;
    DosTime t;
    dos_get_date(&d);
    dos_get_time(&t);
    check(d.year >= 1980 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 &&
              d.weekday <= 6,
          "date", d.year);
    check(t.hour < 24 && t.minute < 60 && t.second < 60 && t.hundredths < 100, "time", t.hour);
    uint16_t psp = dos_psp();
    check(peek16(psp, 0) == 0x20CD, "PSP starts with int 20h", psp);
    FarPtr lol = dos_list_of_lists();
    // DOS keeps the segment of its first memory block in the word just before this list; 'M' marks
    // a block with more after it.
    uint16_t first_mcb = peek16(lol.seg, (uint16_t)(lol.off - 2));
    check(peek8(first_mcb, 0) == 'M', "first memory block", first_mcb);
    check(bios_memory_kb() >= 512, "int 12h", bios_memory_kb());
    uint16_t start = peek16(0x40, 0x6C);
    pc_delay_ms(220);
    // The timer ticks about every 55 ms, so 220 ms is near 4. The 16-bit difference survives a
    // wrap: from 0xFFFE to 2 is still 4.
    uint16_t ticks = (uint16_t)(peek16(0x40, 0x6C) - start);
    check(ticks >= 3 && ticks <= 6, "delay 220 ms", ticks);
}

// A key into the BIOS keyboard buffer, as the keyboard interrupt puts it there.
void put_typed_key(uint16_t word) {
    uint16_t tail = peek16(0x40, 0x1C);
    poke16(0x40, tail, word);
    tail = (uint16_t)(tail + 2);
    // The buffer is a ring whose start and end offsets are at 0x80 and 0x82. With the usual 0x1E
    // and 0x3E, a key stored at 0x3C sends the tail back to 0x1E.
    if (tail >= peek16(0x40, 0x82)) tail = peek16(0x40, 0x80);
    poke16(0x40, 0x1C, tail);
}

void check_video() {
    bios_set_mode(3);
    check(peek8(0x40, 0x49) == 3, "mode 3");
    bios_set_cursor_pos(0, 5, 7);
    bios_teletype('Q', 0);
    // Low byte 0x51 is 'Q', high byte 0x07 the attribute the mode set left there.
    check(peek16(0xB800, (5 * 80 + 7) * 2) == 0x0751, "teletype into video memory",
          peek16(0xB800, (5 * 80 + 7) * 2));
    // Teletype moved the cursor on, so it goes back to the cell to be read.
    bios_set_cursor_pos(0, 5, 7);
    check(bios_read_char_attr(0) == 0x0751, "read char and attribute");
    // A count of 0 lines clears the whole window; offset 3998 is its last cell, (24 * 80 + 79) *
    // 2.
    bios_scroll_up(0, 0x1E, 0, 0, 24, 79);
    check(peek16(0xB800, 0) == 0x1E20 && peek16(0xB800, 3998) == 0x1E20, "blank the screen");
    check(bios_ega_info() != 0x10, "EGA information", bios_ega_info());
    bios_load_font_8x8(0);
    // The BIOS stores the number of rows less one.
    check(peek8(0x40, 0x84) == 49, "8x8 font gives 50 rows", peek8(0x40, 0x84));
    bios_set_mode(3);
    check(!bios_key_ready(), "no key waiting");
    put_typed_key(0x246A);
    put_typed_key(0x1E61);
    check(bios_key_ready() && bios_read_key() == 0x246A, "a key typed ahead");
    bios_flush_keys();
    check(!bios_key_ready(), "the key typed after it dropped");
}

// An old DOS without a mouse driver leaves the int 33h vector zero or on a
// bare IRET: the driver must then count as missing without being called.
void check_mouse() {
    // Vector 33h lies at 0x33 * 4 = 0xCC, offset first. It is saved because the real driver is
    // needed again below.
    uint16_t off = peek16(0, 0xCC), seg = peek16(0, 0xCE);
    uint16_t iret = dos_alloc(1);
    poke8(iret, 0, 0xCF);
    poke16(0, 0xCC, 0);
    poke16(0, 0xCE, iret);
    check(mouse_reset() == 0, "mouse: a vector on an IRET is no driver");
    mouse_show();
    poke16(0, 0xCE, 0);
    check(mouse_reset() == 0, "mouse: a zero vector is no driver");
    // The vector goes back before the paragraph holding the IRET is freed, and before the real
    // driver is called.
    poke16(0, 0xCC, off);
    poke16(0, 0xCE, seg);
    dos_free(iret);
    uint16_t buttons = mouse_reset();
    check(buttons >= 2, "mouse: DOSBox's driver answers", buttons);
    mouse_show();
    mouse_hide();
}

void check_command() {
    int16_t rc = dos_run_command("echo ran>RUN.TXT");
    check(rc == 0, "run a command", rc);
    // A return code of 0 alone does not prove that the shell did anything; the redirected file
    // does.
    check(dos_get_attr("RUN.TXT") >= 0, "the command ran");
    dos_delete("RUN.TXT");
}

}  // namespace

extern "C" int vako_program_main() {
    // Creating the file also empties a report from an earlier run.
    int16_t report = dos_create(report_name, 0);
    if (report < 0) return 1;
    dos_close(report);
    check_far_memory();
    check_files();
    check_system();
    check_video();
    check_mouse();
    check_command();
    // A report ending in neither word means the run stopped partway.
    line(failures ? "failed" : "done");
    return failures ? 1 : 0;
}

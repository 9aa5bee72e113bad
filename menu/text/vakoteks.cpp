// The command line (the PSP's tail), the files and the screen output of
// VAKOTEKS; the work is the shared code of menu_text.h.
//   VAKOTEKS /E [file] [/M:menu]   export     VAKOTEKS /K [/F]            check
//   VAKOTEKS /I file [/R]          import     VAKOTEKS /S folder [file]   scan
#include "menu/text/vakoteks.h"

#include "menu/text/menu_text.h"
#include "pc/pc.h"
#include "rt/text.h"
#include "texts/texts.h"

namespace {

enum : int16_t { STDOUT = 1, STDERR = 2, MAX_WORDS = 4, WORD_SIZE = 80 };

struct Args {
    char action;  // E, I, K or S
    bool replace, fix;
    char menu[13];
    char words[MAX_WORDS][WORD_SIZE];
    int16_t count;
};
Args args;

// Each blank-separated word of the tail; a switch may follow a word or
// another switch without a blank ("/I MENY.TXT/R").
bool read_tail() {
    uint16_t psp = dos_psp();
    uint8_t length = peek8(psp, 0x80);
    char tail[128];
    uint16_t n = 0;
    for (uint16_t i = 0; i < length && i < 126; i++) {
        char c = (char)peek8(psp, (uint16_t)(0x81 + i));
        if (c == '\r') break;
        tail[n++] = c;
    }
    tail[n] = 0;
    rt_memset(&args, 0, sizeof args);
    for (uint16_t i = 0; i < n;) {
        if (tail[i] == ' ' || tail[i] == '\t') {
            i++;
            continue;
        }
        char word[WORD_SIZE];
        uint16_t w = 0;
        do {
            if (w + 1u >= sizeof word) return false;
            word[w++] = tail[i++];
        } while (i < n && tail[i] != ' ' && tail[i] != '\t' && tail[i] != '/');
        word[w] = 0;
        if (word[0] != '/') {
            if (args.count == MAX_WORDS) return false;
            rt_strcpy_bounded(args.words[args.count++], WORD_SIZE, word);
            continue;
        }
        char s = rt_upper_char(word[1]);
        if (s == 'M' && word[2] == ':') {
            if (rt_strlen(word + 3) > 12) return false;
            rt_strcpy_bounded(args.menu, sizeof args.menu, word + 3);
            continue;
        }
        if (word[2] != 0) return false;
        if (s == 'R') args.replace = true;
        else if (s == 'F') args.fix = true;
        else if ((s == 'E' || s == 'I' || s == 'K' || s == 'S') && !args.action) args.action = s;
        else return false;
    }
    return true;
}

void put_text(int16_t handle, const char* text) { dos_write(handle, text, rt_strlen(text)); }

void report_line(void* context, const char* text) {
    int16_t handle = (int16_t)(intptr_t)context;
    put_text(handle, text);
    put_text(handle, "\r\n");
}

int16_t read_handle(void* context, char* buffer, uint16_t count) {
    return dos_read((int16_t)(intptr_t)context, buffer, count);
}

bool rewind_handle(void* context, int32_t offset) {
    return dos_seek((int16_t)(intptr_t)context, offset, DOS_SEEK_SET) == offset;
}

// On DOS a directory is there when DOS gives it the folder attribute. A
// root has no attributes to give, and floppy drives are not asked (an empty
// drive would stop the check with DOS's own question).
int16_t probe_directory(const char* directory, void*) {
    char dir[52];
    rt_strcpy_bounded(dir, sizeof dir, directory);
    uint16_t n = rt_strlen(dir);
    if (n > 1 && dir[n - 1] == '\\' && dir[n - 2] != ':') dir[--n] = 0;
    bool drive = n >= 2 && dir[1] == ':';
    const char* rest = drive ? dir + 2 : dir;
    if (rest[0] == 0 || (rest[0] == '\\' && rest[1] == 0)) return DIR_UNKNOWN;
    char letter = rt_upper_char(dir[0]);
    if (drive && (letter == 'A' || letter == 'B')) return DIR_UNKNOWN;
    int16_t attr = dos_get_attr(dir);
    return attr != -1 && (attr & DOS_ATTR_DIRECTORY) ? DIR_EXISTS : DIR_MISSING;
}

// The scan's folders, one search record for each level of the walk.
struct DosLister {
    DosFind found[TEXT_MAX_DEPTH + 2];
    bool pending[TEXT_MAX_DEPTH + 2];  // found[depth] holds an entry not yet given
};
DosLister lister;

bool lister_open(void*, const char* folder, int16_t depth) {
    char pattern[64];
    uint16_t n = rt_strlen(folder);
    if (n + 5u > sizeof pattern) return false;
    rt_memcpy(pattern, folder, n);
    if (n > 0 && folder[n - 1] != '\\' && folder[n - 1] != ':') pattern[n++] = '\\';
    rt_memcpy(pattern + n, "*.*", 4);
    lister.pending[depth] = dos_find_first(pattern, DOS_ATTR_DIRECTORY, &lister.found[depth]) == 0;
    return true;
}

bool is_program(const char* name) {
    uint16_t n = rt_strlen(name);
    if (n < 5 || name[n - 4] != '.') return false;
    const char* e = name + n - 3;
    return rt_strcmp(e, "EXE") == 0 || rt_strcmp(e, "COM") == 0 || rt_strcmp(e, "BAT") == 0;
}

bool lister_next(void*, int16_t depth, ScanEntry* entry) {
    while (lister.pending[depth]) {
        const DosFind& f = lister.found[depth];
        rt_strcpy_bounded(entry->name, sizeof entry->name, f.name);
        entry->folder = (f.attr & DOS_ATTR_DIRECTORY) != 0;
        entry->program = !entry->folder && is_program(f.name);
        lister.pending[depth] = dos_find_next(&lister.found[depth]) == 0;
        if (entry->name[0] != '.') return true;
    }
    return false;
}

void lister_close(void*, int16_t depth) { lister.pending[depth] = false; }

// A folder for the scan: with its drive and from the root, so that the
// items' directories hold wherever the menu runs; upper case, as DOS has it.
bool full_folder(const char* word) {
    return rt_strlen(word) >= 3 && word[1] == ':' && word[2] == '\\';
}

// Where a text goes: the file named by word, made at the first line (so
// that a refused export leaves a file of that name as it was), else
// standard output.
struct Output {
    const char* file;  // 0: standard output
    int16_t handle;    // -1 until the file is made
};
Output output;

bool write_output(void*, const char* bytes, uint16_t count) {
    if (output.handle < 0) {
        output.handle = dos_create(output.file, 0);
        if (output.handle < 0) return false;
    }
    return dos_write(output.handle, bytes, count) == (int16_t)count;
}

TextOut output_to(int16_t word) {
    output.file = word < args.count ? args.words[word] : nullptr;
    output.handle = output.file ? (int16_t)-1 : (int16_t)STDOUT;
    TextOut out = {write_output, nullptr, false, false};
    return out;
}

// Closes the file; a text that failed half-way is not left behind.
int16_t output_done(bool ok, const TextOut& out) {
    if (output.file && output.handle >= 0) {
        if (dos_close(output.handle) < 0) ok = false;
        if (!ok) dos_delete(output.file);
    }
    if (out.failed) report_line((void*)(intptr_t)STDERR, txt_teks_cannot_write);
    return ok && !out.failed ? 0 : 1;
}

int16_t export_menus(TextReport* report) {
    const char* root = args.menu[0] ? args.menu : main_menu_name;
    TextOut out = output_to(0);
    bool ok = text_export(root, &out, report);
    return output_done(ok, out);
}

int16_t import_menus(TextReport* report) {
    int16_t handle = dos_open(args.words[0], DOS_READ);
    if (handle < 0) {
        report_line((void*)(intptr_t)STDERR, txt_teks_cannot_read);
        return 1;
    }
    TextIn in = {read_handle, rewind_handle, (void*)(intptr_t)handle};
    bool ok = text_import(&in, args.replace, report);
    dos_close(handle);
    return ok ? 0 : 1;
}

int16_t scan_folder(TextReport* report) {
    char root[WORD_SIZE];
    rt_strcpy_bounded(root, sizeof root, args.words[0]);
    rt_upper_ascii(root);
    if (!full_folder(root)) {
        report_line((void*)(intptr_t)STDERR, txt_teks_full_folder);
        return 2;
    }
    ScanLister scan = {lister_open, lister_next, lister_close, nullptr, '\\', "", false};
    TextOut out = output_to(1);
    bool ok = text_scan(root, &scan, &out, report);
    return output_done(ok, out);
}

}  // namespace

void menu_text_language(uint8_t language) { texts_select_teks(language); }

int vakoteks_main() {
    texts_select_teks(texts_language_of_environment());
    TextReport to_screen = {report_line, (void*)(intptr_t)STDERR};
    bool words_fit = false;
    if (read_tail()) {
        switch (args.action) {
        case 'E': words_fit = args.count <= 1 && !args.replace && !args.fix; break;
        case 'I': words_fit = args.count == 1 && !args.fix && !args.menu[0]; break;
        case 'K': words_fit = args.count == 0 && !args.replace && !args.menu[0]; break;
        case 'S':
            words_fit =
                args.count >= 1 && args.count <= 2 && !args.replace && !args.fix && !args.menu[0];
            break;
        default: break;
        }
    }
    if (!words_fit) {
        put_text(STDOUT, txt_teks_usage);
        return 2;
    }
    if (args.action == 'E') return export_menus(&to_screen);
    if (args.action == 'I') return import_menus(&to_screen);
    if (args.action == 'S') return scan_folder(&to_screen);
    TextReport findings = {report_line, (void*)(intptr_t)STDOUT};
    return text_check(args.fix, probe_directory, nullptr, &findings) == 0 ? 0 : 1;
}

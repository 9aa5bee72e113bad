// The simulated PC and the harness are built without AddressSanitizer, the
// programs with it. A DOS read that runs past a program's buffer must still be
// reported: the PC fills the buffer through the sanitizer's memcpy and read.
// ctest runs this over a host and a memory folder and expects the report.
#include <cstring>
#include <string>

#include "tests/support/folder.h"

int main(int argc, char** argv) {
    bool memory = argc > 1 && std::strcmp(argv[1], "memory") == 0;
    SimFolder folder(memory ? FolderPlace::memory : FolderPlace::host);
    folder.put("A.TXT", std::string(64, 'x'));
    SimOptions options;
    folder.attach(&options);
    SimPc pc(options);
    sim_install(&pc);
    int16_t handle = dos_open("A.TXT", DOS_READ);
    char* buf = new char[16];
    int16_t got = dos_read(handle, buf, 32);
    delete[] buf;
    dos_close(handle);
    return got == 32 ? 0 : 1;
}

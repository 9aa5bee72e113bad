// DOS file services (interrupt 21h) on the host folder that is the current
// directory of drive C:, or on the memory folder that stands in for it.
// Handles index the running program's handle table in its PSP (20 entries at
// PSP:0018h), which points into the system file table.
// The read-only attribute is the owner-write permission bit missing (honoured
// even for root); the DOS date and time stamp is the file's mtime, taken as UTC
// and set from the virtual clock whenever the program writes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/sim/dos_names.h"
#include "pc/sim/sim_state.h"

namespace {

const int file_table_size = 40;  // FILES=40
const int handle_table_size = 20;
const int first_file_entry = 3;  // 0 AUX, 1 CON, 2 PRN

uint32_t handle_table(const SimPc& pc) { return pc.state->current_psp * 16u + 0x18; }

SimFile* file_of(SimPc& pc, int16_t handle) {
    if (handle < 0 || handle >= handle_table_size) return nullptr;
    uint8_t entry = pc.mem[handle_table(pc) + handle];
    if (entry >= pc.state->files.size()) return nullptr;
    SimFile& file = pc.state->files[entry];
    return file.used ? &file : nullptr;
}

// A free handle and a free entry of the file table; false when either is used up.
bool free_slots(SimPc& pc, int16_t* handle, int* entry) {
    *handle = -1;
    *entry = -1;
    for (int16_t h = 0; h < handle_table_size; h++)
        if (pc.mem[handle_table(pc) + h] == 0xFF) {
            *handle = h;
            break;
        }
    for (int e = first_file_entry; e < (int)pc.state->files.size(); e++)
        if (!pc.state->files[e].used) {
            *entry = e;
            break;
        }
    return *handle >= 0 && *entry >= 0;
}

int16_t install(SimPc& pc, int fd, uint8_t mode, const std::string& upper, const std::string& path,
                int16_t handle, int entry, const std::shared_ptr<SimMemoryFile>& memory = nullptr) {
    SimFile& file = pc.state->files[entry];
    file.used = true;
    file.device = false;
    file.fd = fd;
    file.mode = mode;
    file.dos_name = upper;
    file.host_path = path;
    file.memory = memory;
    file.pos = 0;
    pc.mem[handle_table(pc) + handle] = (uint8_t)entry;
    return handle;
}

bool fault_matches(const FileFault& f, FileOp op, const std::string& upper) {
    if (f.op != op || f.count == 0) return false;
    if (f.name.empty()) return true;
    std::string name;
    return sim_dos_name(f.name, &name) && name == upper;
}

// A fault that makes this call fail, counted down; false when none applies.
bool take_fault(SimPc& pc, FileOp op, const std::string& upper) {
    for (FileFault& f : pc.faults)
        if (fault_matches(f, op, upper)) {
            if (f.count > 0) f.count--;
            return true;
        }
    return false;
}

// Read and write faults: how many of count bytes may go through (-1: the call
// fails), counted against the fault's budget.
long byte_fault(SimPc& pc, FileOp op, const std::string& upper, long count) {
    for (FileFault& f : pc.faults) {
        if (!fault_matches(f, op, upper)) continue;
        if (f.after_bytes < 0) {
            if (f.count > 0) f.count--;
            return -1;
        }
        if (count <= f.after_bytes) {
            f.after_bytes -= count;
            return count;
        }
        long allowed = f.after_bytes;
        f.after_bytes = 0;
        if (f.count > 0) f.count--;
        return allowed;
    }
    return count;
}

bool read_only(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// DOS stamps: time = hour << 11 | minute << 5 | second / 2,
// date = (year - 1980) << 9 | month << 5 | day.
void to_dos_stamp(int64_t seconds, uint16_t* time, uint16_t* date) {
    SimCivil c = sim_civil(seconds);
    if (c.year < 1980) c = SimCivil{1980, 1, 1, 0, 0, 0, 0};
    if (c.year > 2107) c = SimCivil{2107, 12, 31, 23, 59, 58, 0};
    *time = (uint16_t)(c.hour << 11 | c.minute << 5 | c.second / 2);
    *date = (uint16_t)((c.year - 1980) << 9 | c.month << 5 | c.day);
}

int64_t from_dos_stamp(uint16_t time, uint16_t date) {
    int month = date >> 5 & 15, day = date & 31;
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    if (day < 1) day = 1;
    return sim_seconds(1980 + (date >> 9), month, day, time >> 11, time >> 5 & 63, (time & 31) * 2);
}

void set_mtime(int fd, int64_t seconds) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = (time_t)seconds;
    times[1].tv_nsec = 0;
    futimens(fd, times);
}

// The virtual clock as a directory entry keeps it (2-second steps).
int64_t stamp_now(const SimPc& pc) {
    uint16_t time, date;
    to_dos_stamp(pc.state->start_seconds + (int64_t)(pc.now_ms / 1000), &time, &date);
    return from_dos_stamp(time, date);
}

void stamp_now(SimPc& pc, int fd) { set_mtime(fd, stamp_now(pc)); }

SimMemoryFolder* memory_folder(const SimPc& pc) { return pc.options.memory.get(); }

void mark_changed(SimPc& pc, const std::string& upper) {
    if (SimMemoryFolder* folder = memory_folder(pc)) folder->changed.insert(upper);
}

// A file written through a handle is named by the name it has now, which a
// rename since it was opened may have changed (none once it is deleted).
void mark_changed(SimPc& pc, const SimMemoryFile* file) {
    SimMemoryFolder* folder = memory_folder(pc);
    for (const auto& [name, held] : folder->files)
        if (held.get() == file) folder->changed.insert(name);
}

// A DOS name of the current directory of C:, and its host entry if there is one.
struct Entry {
    std::string upper, path;
    bool exists = false;
    HostKind kind = HostKind::file;
    std::shared_ptr<SimMemoryFile> memory;  // in the memory folder: the file, when it exists
    bool file() const { return exists && kind == HostKind::file; }
    bool read_only() const { return memory ? memory->read_only : ::read_only(path); }
};

bool resolve(SimPc& pc, const char* name, Entry* e) {
    SimMemoryFolder* folder = memory_folder(pc);
    if (pc.state->drive != 2 || (!folder && pc.options.dir.empty())) return false;
    if (!sim_dos_name(name, &e->upper)) return false;
    if (folder) {
        auto at = folder->files.find(e->upper);
        e->exists = at != folder->files.end();
        if (e->exists) e->memory = at->second;
        return true;
    }
    e->exists = sim_find_host_file(pc, e->upper, &e->path, &e->kind);
    return true;
}

// ah=3Ch in the memory folder: an existing file is emptied in place, so that
// handles open on it see it empty, as the host's truncation does.
int16_t create_in_memory(SimPc& pc, Entry& e, uint8_t attr, int16_t handle, int entry) {
    std::shared_ptr<SimMemoryFile> file = e.memory;
    if (!file) {
        file = std::make_shared<SimMemoryFile>();
        memory_folder(pc)->files[e.upper] = file;
    }
    file->bytes.clear();
    file->mtime = stamp_now(pc);
    if (attr & DOS_ATTR_READ_ONLY) file->read_only = true;
    mark_changed(pc, e.upper);
    return install(pc, -1, DOS_READ_WRITE, e.upper, "", handle, entry, file);
}

}  // namespace

void sim_files_power_on(SimPc& pc) {
    pc.state->files.assign(file_table_size, SimFile());
    for (int e = 0; e < first_file_entry; e++) {
        pc.state->files[e].used = true;
        pc.state->files[e].device = true;
        pc.state->files[e].mode = DOS_READ_WRITE;
    }
}

void sim_files_close_program(SimPc& pc, uint16_t psp) {
    uint32_t table = psp * 16u + 0x18;
    for (int h = 0; h < handle_table_size; h++) {
        uint8_t entry = pc.mem[table + h];
        if (entry >= first_file_entry && entry < pc.state->files.size()) {
            SimFile& file = pc.state->files[entry];
            if (file.used && file.fd >= 0) close(file.fd);
            file = SimFile();
            pc.mem[table + h] = 0xFF;
        }
    }
}

void sim_files_shutdown(SimPc& pc) {
    for (SimFile& file : pc.state->files)
        if (file.used && !file.device) {
            if (file.fd >= 0) close(file.fd);
            file = SimFile();
        }
}

// ah=3Ch: a new, empty file; an existing one is truncated unless read-only.
int16_t dos_create(const char* name, uint8_t attr) {
    SimPc& pc = sim_pc();
    Entry e;
    int16_t handle;
    int entry;
    if (!resolve(pc, name, &e) || (attr & 0x18)) return -1;
    if (take_fault(pc, FileOp::create, e.upper)) return -1;
    // A folder or anything else under the name is not truncated (access denied).
    if (e.exists && (e.kind != HostKind::file || e.read_only())) return -1;
    if (!free_slots(pc, &handle, &entry)) return -1;
    if (memory_folder(pc)) return create_in_memory(pc, e, attr, handle, entry);
    int fd = open(e.path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    stamp_now(pc, fd);
    if (attr & DOS_ATTR_READ_ONLY) {
        struct stat st;
        if (fstat(fd, &st) == 0) fchmod(fd, st.st_mode & 07555);
    }
    return install(pc, fd, DOS_READ_WRITE, e.upper, e.path, handle, entry);
}

// ah=3Dh: the access mode in bits 0-2; writing is refused on a read-only file.
int16_t dos_open(const char* name, uint8_t mode) {
    SimPc& pc = sim_pc();
    Entry e;
    int16_t handle;
    int entry;
    uint8_t access = mode & 7;
    if (access > DOS_READ_WRITE) return -1;
    if (!resolve(pc, name, &e)) return -1;
    if (take_fault(pc, FileOp::open, e.upper)) return -1;
    if (!e.file()) return -1;  // a folder cannot be opened as a file
    if (access != DOS_READ && e.read_only()) return -1;
    if (!free_slots(pc, &handle, &entry)) return -1;
    if (e.memory) return install(pc, -1, access, e.upper, "", handle, entry, e.memory);
    int flags = access == DOS_READ ? O_RDONLY : access == DOS_WRITE ? O_WRONLY : O_RDWR;
    // Never blocks: the entry was a plain file a moment ago.
    int fd = open(e.path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    return install(pc, fd, access, e.upper, e.path, handle, entry);
}

// ah=3Eh
int16_t dos_close(int16_t handle) {
    SimPc& pc = sim_pc();
    SimFile* file = file_of(pc, handle);
    if (!file) return -1;
    pc.mem[handle_table(pc) + handle] = 0xFF;
    if (file->device) return 0;
    bool failed = take_fault(pc, FileOp::close, file->dos_name);
    // What was written is on the disk before close reports it done, so that a
    // rename that follows never puts an empty or partial file in place.
    if (file->fd >= 0) {
        if (!failed && file->written && pc.options.durable && fsync(file->fd) != 0) failed = true;
        if (close(file->fd) != 0) failed = true;
    }
    *file = SimFile();
    return failed ? -1 : 0;
}

namespace {

// A memory folder's files end here, as on a full disk: a seek far past the
// end and a write there would otherwise take that much of the host's memory.
const size_t memory_file_limit = 16u << 20;

// ah=40h in the memory folder; count -1 cuts the file at the position. A
// write past the end fills the gap with zeros, as the host does.
int16_t write_in_memory(SimPc& pc, SimFile& file, const void* buf, long count) {
    std::string& bytes = file.memory->bytes;
    if (count > 0 && file.pos + (size_t)count > memory_file_limit)
        count = file.pos < memory_file_limit ? (long)(memory_file_limit - file.pos) : 0;
    if (count < 0) {
        bytes.resize(file.pos);
        count = 0;
    } else if (count > 0) {
        if (bytes.size() < file.pos + (size_t)count) bytes.resize(file.pos + (size_t)count);
        std::memcpy(&bytes[file.pos], buf, (size_t)count);
        file.pos += (uint32_t)count;
    }
    file.written = true;
    file.memory->mtime = stamp_now(pc);
    mark_changed(pc, file.memory.get());
    return (int16_t)count;
}

}  // namespace

// ah=3Fh
int16_t dos_read(int16_t handle, void* buf, uint16_t count) {
    SimPc& pc = sim_pc();
    if (count > 32767) sim_fault("dos_read of more than 32767 bytes");
    SimFile* file = file_of(pc, handle);
    if (!file || file->mode == DOS_WRITE) return -1;
    if (file->device) return 0;
    long allowed = byte_fault(pc, FileOp::read, file->dos_name, count);
    if (allowed < 0) return -1;
    if (file->memory) {
        const std::string& bytes = file->memory->bytes;
        size_t got = file->pos < bytes.size() ? bytes.size() - file->pos : 0;
        if (got > (size_t)allowed) got = (size_t)allowed;
        if (got) std::memcpy(buf, bytes.data() + file->pos, got);
        file->pos += (uint32_t)got;
        return (int16_t)got;
    }
    ssize_t got = read(file->fd, buf, (size_t)allowed);
    return got < 0 ? -1 : (int16_t)got;
}

// ah=40h: count 0 cuts the file at the current position, as DOS does.
int16_t dos_write(int16_t handle, const void* buf, uint16_t count) {
    SimPc& pc = sim_pc();
    if (count > 32767) sim_fault("dos_write of more than 32767 bytes");
    SimFile* file = file_of(pc, handle);
    if (!file || file->mode == DOS_READ) return -1;
    if (file->device) return (int16_t)count;
    long allowed = byte_fault(pc, FileOp::write, file->dos_name, count);
    if (allowed < 0) return -1;
    if (file->memory) return write_in_memory(pc, *file, buf, count == 0 ? -1 : allowed);
    ssize_t done;
    if (count == 0) {
        off_t at = lseek(file->fd, 0, SEEK_CUR);
        done = (at < 0 || ftruncate(file->fd, at) != 0) ? -1 : 0;
    } else {
        done = allowed ? write(file->fd, buf, (size_t)allowed) : 0;
    }
    if (done < 0) return -1;
    file->written = true;
    stamp_now(pc, file->fd);
    return (int16_t)done;
}

// ah=42h: the new position from the start.
int32_t dos_seek(int16_t handle, int32_t pos, uint8_t whence) {
    SimPc& pc = sim_pc();
    SimFile* file = file_of(pc, handle);
    if (!file || whence > DOS_SEEK_END) return -1;
    if (file->device) return 0;
    if (file->memory) {
        int64_t base = whence == DOS_SEEK_SET   ? 0
                       : whence == DOS_SEEK_CUR ? (int64_t)file->pos
                                                : (int64_t)file->memory->bytes.size();
        int64_t at = base + pos;
        if (at < 0 || at > 0x7FFFFFFF) return -1;
        file->pos = (uint32_t)at;
        return (int32_t)at;
    }
    int how = whence == DOS_SEEK_SET ? SEEK_SET : whence == DOS_SEEK_CUR ? SEEK_CUR : SEEK_END;
    off_t at = lseek(file->fd, pos, how);
    return at < 0 || at > 0x7FFFFFFF ? -1 : (int32_t)at;
}

// ah=41h
int16_t dos_delete(const char* name) {
    SimPc& pc = sim_pc();
    Entry e;
    if (!resolve(pc, name, &e)) return -1;
    if (take_fault(pc, FileOp::remove, e.upper)) return -1;
    if (!e.file() || e.read_only()) return -1;
    if (SimMemoryFolder* folder = memory_folder(pc)) {
        folder->files.erase(e.upper);
        mark_changed(pc, e.upper);
        return 0;
    }
    // A link goes, not the file it points to.
    return unlink(e.path.c_str()) == 0 ? 0 : -1;
}

// ah=56h: the new name must not exist yet. A folder may be renamed too.
// Replacing a file by moving it aside and renaming its new copy onto its name
// keeps what the host knows of it (sim_rename_host_file, host_replace.cpp).
int16_t dos_rename(const char* from, const char* to) {
    SimPc& pc = sim_pc();
    Entry f, t;
    if (!resolve(pc, from, &f) || !resolve(pc, to, &t)) return -1;
    if (take_fault(pc, FileOp::rename, f.upper) || take_fault(pc, FileOp::rename, t.upper))
        return -1;
    if (!f.exists || f.kind == HostKind::other || t.exists) return -1;
    if (f.kind == HostKind::file && f.read_only()) return -1;
    if (SimMemoryFolder* folder = memory_folder(pc)) {
        folder->files[t.upper] = f.memory;
        folder->files.erase(f.upper);
        mark_changed(pc, f.upper);
        mark_changed(pc, t.upper);
        return 0;
    }
    return sim_rename_host_file(pc, f.upper, f.path, t.upper, t.path) ? 0 : -1;
}

// ax=4300h: only the read-only bit is kept on the host.
int16_t dos_get_attr(const char* name) {
    SimPc& pc = sim_pc();
    Entry e;
    if (!resolve(pc, name, &e)) return -1;
    if (take_fault(pc, FileOp::get_attr, e.upper) || !e.exists) return -1;
    if (e.kind == HostKind::folder) return DOS_ATTR_DIRECTORY;
    if (e.kind == HostKind::other) return 0;  // seen, but neither opened nor replaced
    return e.read_only() ? DOS_ATTR_READ_ONLY : 0;
}

// ax=4301h: read-only, hidden, system and archive may be set.
int16_t dos_set_attr(const char* name, uint16_t attr) {
    SimPc& pc = sim_pc();
    Entry e;
    if (!resolve(pc, name, &e) || (attr & ~0x27)) return -1;
    if (take_fault(pc, FileOp::set_attr, e.upper) || !e.file()) return -1;
    if (e.memory) {
        e.memory->read_only = (attr & DOS_ATTR_READ_ONLY) != 0;
        mark_changed(pc, e.upper);
        return 0;
    }
    struct stat st;
    if (stat(e.path.c_str(), &st) != 0) return -1;
    mode_t mode = (attr & DOS_ATTR_READ_ONLY) ? (st.st_mode & 07555) : (st.st_mode | S_IWUSR);
    return chmod(e.path.c_str(), mode & 07777) == 0 ? 0 : -1;
}

// ax=5700h
int16_t dos_get_stamp(int16_t handle, uint16_t* time, uint16_t* date) {
    SimPc& pc = sim_pc();
    SimFile* file = file_of(pc, handle);
    if (!file || file->device) return -1;
    if (take_fault(pc, FileOp::get_stamp, file->dos_name)) return -1;
    if (file->memory) {
        to_dos_stamp(file->memory->mtime, time, date);
        return 0;
    }
    struct stat st;
    if (fstat(file->fd, &st) != 0) return -1;
    to_dos_stamp((int64_t)st.st_mtime, time, date);
    return 0;
}

// ax=5701h: kept when the file is closed without another write.
int16_t dos_set_stamp(int16_t handle, uint16_t time, uint16_t date) {
    SimPc& pc = sim_pc();
    SimFile* file = file_of(pc, handle);
    if (!file || file->device) return -1;
    if (take_fault(pc, FileOp::set_stamp, file->dos_name)) return -1;
    if (file->memory) {
        file->memory->mtime = from_dos_stamp(time, date);
        mark_changed(pc, file->memory.get());
        return 0;
    }
    set_mtime(file->fd, from_dos_stamp(time, date));
    return 0;
}

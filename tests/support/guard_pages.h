// Bytes with a page on each side that nothing may touch, for buffers a test
// hands to the programs' code: a read or write one byte before the first or
// past the last of them faults at once in any build, not only under the
// sanitizers (which see the same through their own red zones).
#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

class GuardedBytes {
public:
    // size bytes (at most a page), placed right after the first guard page
    // (Edge::before) or right before the second (Edge::after).
    enum class Edge { before, after };
    GuardedBytes(size_t size, Edge edge) {
        page_ = (size_t)sysconf(_SC_PAGESIZE);
        if (size > page_) std::abort();
        void* p =
            mmap(nullptr, 3 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) std::abort();
        base_ = static_cast<char*>(p);
        if (mprotect(base_, page_, PROT_NONE) != 0 ||
            mprotect(base_ + 2 * page_, page_, PROT_NONE) != 0)
            std::abort();
        data_ = edge == Edge::before ? base_ + page_ : base_ + 2 * page_ - size;
    }
    ~GuardedBytes() { munmap(base_, 3 * page_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    char* data() const { return data_; }

private:
    size_t page_ = 0;
    char* base_ = nullptr;
    char* data_ = nullptr;
};

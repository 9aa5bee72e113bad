// An allocator for the simulated PC's memory: the block comes zeroed from
// calloc, and elements made without a value are left as they are, so the
// pages the PC never touches are never written and cost the host nothing.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

template <class T>
struct ZeroedPages {
    using value_type = T;
    ZeroedPages() = default;
    template <class U>
    ZeroedPages(const ZeroedPages<U>&) {}

    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (!p) std::abort();  // the host has no memory left for the PC
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }

    // Without a value: default-initialised, which leaves calloc's zeros.
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroedPages<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const ZeroedPages<U>&) const {
        return false;
    }
};

#include "HeapCounter.h"

#include <cstdlib>
#include <new>

// Counting replacements of the global allocation functions, so a benchmark can tell what a frame
// allocates. In a file of their own so no caller sees malloc and delete paired inline.

namespace {
std::int64_t count = 0;
}

namespace Zundrel::Bench {
std::int64_t HeapAllocations() {
    return count;
}
}  // namespace Zundrel::Bench

void* operator new(std::size_t size) {
    ++count;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

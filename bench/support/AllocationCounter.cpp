#include "bench/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Replaces the global allocation functions so the benchmarks can count what a frame allocates.
// Kept in its own file: seen inline, the malloc/free pairing trips the compiler's new/delete check.

namespace {
std::int64_t allocations = 0;
}

namespace Zundrel::Bench {
std::int64_t HeapAllocationCount() {
    return allocations;
}
}  // namespace Zundrel::Bench

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

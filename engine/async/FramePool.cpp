#include "engine/async/FramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZUNDREL_FRAME_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUNDREL_FRAME_POOL_ASAN 1
#endif
#endif

#if defined(ZUNDREL_FRAME_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define ZUNDREL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ZUNDREL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ZUNDREL_POISON(address, size) ((void)(address), (void)(size))
#define ZUNDREL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Zundrel::Engine::FramePool {

namespace {

constexpr std::size_t kSmallestClass = 64;
constexpr std::size_t kClassCount = 8;  // 64 bytes up to 8 KiB
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kMinBlocksPerChunk = 4;
// One cache line: blocks start on line boundaries.
constexpr std::size_t kHeaderBytes = 64;

struct FreeBlock {
    FreeBlock* next;
};

// Chunks stay linked from here so leak checkers see them as reachable.
struct ChunkHeader {
    ChunkHeader* next;
};

struct PoolState {
    std::array<FreeBlock*, kClassCount> freeLists{};
    ChunkHeader* chunks = nullptr;
    std::size_t blocksInUse = 0;
    std::size_t heapAllocations = 0;
};

constinit PoolState pool;

constexpr std::size_t ClassSize(std::size_t index) {
    return kSmallestClass << index;
}

// The smallest class that holds size, or kClassCount when none does.
std::size_t ClassIndex(std::size_t size) {
    std::size_t index = 0;
    while (index < kClassCount && ClassSize(index) < size) {
        ++index;
    }
    return index;
}

void Refill(std::size_t index) {
    const std::size_t blockSize = ClassSize(index);
    std::size_t blocks = kChunkBytes / blockSize;
    if (blocks < kMinBlocksPerChunk) {
        blocks = kMinBlocksPerChunk;
    }
    // Cache-line aligned, so a frame of up to 64 * n bytes spans n lines.
    auto* raw = static_cast<unsigned char*>(
        ::operator new (kHeaderBytes + blocks * blockSize, std::align_val_t{kHeaderBytes}));
    ++pool.heapAllocations;
    auto* header = reinterpret_cast<ChunkHeader*>(raw);
    header->next = pool.chunks;
    pool.chunks = header;
    for (std::size_t i = blocks; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(raw + kHeaderBytes + i * blockSize);
        block->next = pool.freeLists[index];
        pool.freeLists[index] = block;
        ZUNDREL_POISON(block, blockSize);
    }
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t index = ClassIndex(size);
    if (index == kClassCount) {
        ++pool.heapAllocations;
        ++pool.blocksInUse;
        return ::operator new(size);
    }
    if (pool.freeLists[index] == nullptr) {
        Refill(index);
    }
    FreeBlock* block = pool.freeLists[index];
    ZUNDREL_UNPOISON(block, ClassSize(index));
    pool.freeLists[index] = block->next;
    ++pool.blocksInUse;
    return block;
}

void Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    --pool.blocksInUse;
    const std::size_t index = ClassIndex(size);
    if (index == kClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freeLists[index];
    pool.freeLists[index] = freed;
    // A later touch of a freed frame shows up under AddressSanitizer as a use after poison.
    ZUNDREL_POISON(freed, ClassSize(index));
}

std::size_t BlocksInUse() noexcept {
    return pool.blocksInUse;
}
std::size_t HeapAllocations() noexcept {
    return pool.heapAllocations;
}

}  // namespace Zundrel::Engine::FramePool

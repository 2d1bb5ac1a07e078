#pragma once

#include <cstddef>

namespace Zundrel::Engine::FramePool {

// Size-class free lists for coroutine frames and completion-source states, so that starting and
// finishing tasks in steady play does not touch the heap once each class has warmed up.
// Single-threaded, like the rest of the task system; blocks are never handed back to the heap.

void* Allocate(std::size_t size);
// size must be the size given to Allocate.
void Free(void* block, std::size_t size) noexcept;

// Blocks handed out and not yet freed (a test's leak check).
std::size_t BlocksInUse() noexcept;
// Times the pool itself went to the heap (new chunks, or blocks too big for any class).
std::size_t HeapAllocations() noexcept;

}  // namespace Zundrel::Engine::FramePool

#pragma once

#include <cstdint>

namespace Zundrel::Bench {

// Heap allocations made through global operator new since the program started.
std::int64_t HeapAllocationCount();

}  // namespace Zundrel::Bench

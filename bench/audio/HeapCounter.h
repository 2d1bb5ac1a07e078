#pragma once

#include <cstdint>

namespace Zundrel::Bench {

// Global operator new calls since the program started.
std::int64_t HeapAllocations();

}  // namespace Zundrel::Bench

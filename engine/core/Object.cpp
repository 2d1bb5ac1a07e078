#include "engine/core/Object.h"

namespace Zundrel::Engine {

// The tables are never destroyed: an object in static storage (a tool's or a benchmark's world) can
// release its handle at exit after every other static has gone.
std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static auto* const slots = [] {
        auto* s = new std::vector<Slot>();
        s->reserve(4096);
        s->push_back({});  // index 0 stays unused so a zero handle is never valid
        return s;
    }();
    return *slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    static auto* const free = new std::vector<uint32_t>();
    return *free;
}

Handle HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    auto& slots = Slots();
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    FreeList().push_back(handle.index);
}

}  // namespace Zundrel::Engine

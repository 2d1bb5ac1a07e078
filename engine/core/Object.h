#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Zundrel::Engine {

// A slot in the table of live engine objects. A slot is reused after its object dies, with the
// generation bumped, so an old handle to it reads null instead of a stranger.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const Handle&) const = default;
};

class Object;

// The table behind every Ref: one entry per live scene object or component.
class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle) {
        auto& slots = Slots();
        if (handle.generation == 0 || handle.index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

// Base of everything a Ref can point at. Not copyable: identity is the handle.
class Object {
public:
    Object() : handle_(HandleTable::Acquire(this)) {}
    virtual ~Object() { HandleTable::Release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle_; }

private:
    Handle handle_;
};

// A weak reference to a scene object or component: reads null once the target is destroyed.
// Safe to keep across awaits and frames; costs one table lookup per read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr) {
            handle_ = static_cast<const Object*>(target)->GetHandle();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(HandleTable::Resolve(handle_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    bool operator==(const T* other) const { return Get() == other; }
    Handle GetHandle() const { return handle_; }

private:
    Handle handle_;
};

}  // namespace Zundrel::Engine

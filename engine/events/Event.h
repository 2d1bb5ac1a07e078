#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zundrel::Engine {

// Names one handler added to an event; unique across all events, so a stray handle removes nothing.
struct EventHandle {
    uint64_t id = 0;

    explicit operator bool() const noexcept { return id != 0; }
    bool operator==(const EventHandle& other) const noexcept = default;
};

namespace Detail {
uint64_t NextEventHandleId() noexcept;
// what is null for exceptions not derived from std::exception.
void LogEventHandlerFailure(const char* what);
}  // namespace Detail

// The game's multicast event. Adding appends, even a handler already there; removing takes out the
// last matching occurrence or does nothing. Invoke calls the list as it was when the invoke began:
// handlers added or removed meanwhile (also by the handlers themselves) count from the next invoke.
// A handler that throws is logged (Log::Error) and the others still run. Invoking allocates nothing:
// the list is shared with running invokes and copied only when changed during one.
// Handlers are callables (stored by value, removed by the handle Add returns) or an object with a
// member function (removed by the same pair, or by handle).
template <typename... Args>
class Event {
public:
    Event() noexcept = default;
    // A copy shares the handler list until either side changes it.
    Event(const Event& other) noexcept : list_(other.list_) {
        if (list_ != nullptr) {
            ++list_->refs;
        }
    }
    Event(Event&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    Event& operator=(Event other) noexcept {
        std::swap(list_, other.list_);
        return *this;
    }
    ~Event() { Release(list_); }

    template <typename Handler>
    requires(std::is_invocable_v<std::decay_t<Handler>&, Args&...> &&
             !std::is_same_v<std::decay_t<Handler>, EventHandle>) EventHandle Add(Handler&& handler) {
        Entry entry = Entry::FromCallable(std::forward<Handler>(handler));
        return Append(std::move(entry));
    }

    template <typename Target, typename Class>
    requires std::is_base_of_v<Class, Target> EventHandle Add(Target* target,
                                                              void (Class::*method)(Args...)) {
        return Append(Entry::FromMethod(static_cast<Class*>(target), method));
    }
    template <typename Target, typename Class>
    requires std::is_base_of_v<Class, Target> EventHandle Add(const Target* target,
                                                              void (Class::*method)(Args...) const) {
        return Append(Entry::FromMethod(static_cast<const Class*>(target), method));
    }

    // Removes the handler added under this handle; false when it is not (or no longer) here.
    bool Remove(EventHandle handle) {
        return RemoveLast([&](const Entry& entry) { return handle && entry.handle == handle; });
    }
    // Removes the last occurrence of the pair; false when the pair is not here.
    template <typename Target, typename Class>
    requires std::is_base_of_v<Class, Target>
    bool Remove(Target* target, void (Class::*method)(Args...)) {
        return RemoveMethod(Entry::FromMethod(static_cast<Class*>(target), method));
    }
    template <typename Target, typename Class>
    requires std::is_base_of_v<Class, Target>
    bool Remove(const Target* target, void (Class::*method)(Args...) const) {
        return RemoveMethod(Entry::FromMethod(static_cast<const Class*>(target), method));
    }

    void Clear() noexcept {
        Release(list_);
        list_ = nullptr;
    }
    std::size_t Count() const noexcept { return list_ != nullptr ? list_->entries.size() : 0; }

    void Invoke(Args... args) const {
        List* const list = list_;
        if (list == nullptr) {
            return;
        }
        // Holding the list makes it the snapshot: changes during the loop go to a copy, and the loop
        // survives the event itself being destroyed by a handler.
        ++list->refs;
        const Entry* const end = list->entries.data() + list->entries.size();
        for (const Entry* entry = list->entries.data(); entry != end; ++entry) {
            try {
                (*entry)(args...);
            } catch (const std::exception& e) {
                Detail::LogEventHandlerFailure(e.what());
            } catch (...) {
                Detail::LogEventHandlerFailure(nullptr);
            }
        }
        Release(list);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    // One handler: a call through one function pointer, whatever the kind. Small callables and
    // (object, member function) pairs live in the entry itself; larger callables on the heap.
    class Entry {
    public:
        using Invoke = void (*)(const Entry&, Args&...);

        template <typename Handler>
        static Entry FromCallable(Handler&& handler) {
            using Stored = std::decay_t<Handler>;
            Entry entry;
            if constexpr (FitsInline<Stored>()) {
                ::new (static_cast<void*>(entry.storage_)) Stored(std::forward<Handler>(handler));
                entry.invoke_ = &CallInline<Stored>;
                if constexpr (!std::is_trivially_copyable_v<Stored>) {
                    entry.manage_ = &ManageInline<Stored>;
                }
            } else {
                Stored* const stored = new Stored(std::forward<Handler>(handler));
                std::memcpy(entry.storage_, &stored, sizeof(stored));
                entry.invoke_ = &CallHeap<Stored>;
                entry.manage_ = &ManageHeap<Stored>;
            }
            return entry;
        }

        template <typename Class, typename Method>
        static Entry FromMethod(Class* target, Method method) {
            static_assert(sizeof(void*) + sizeof(Method) <= kStorageBytes,
                          "member function pointer too large");
            Entry entry;
            auto* const object = const_cast<std::remove_const_t<Class>*>(target);
            std::memcpy(entry.storage_, &object, sizeof(object));
            std::memcpy(entry.storage_ + sizeof(void*), &method, sizeof(Method));
            entry.invoke_ = &CallMethod<Class, Method>;
            return entry;
        }

        Entry() = default;
        Entry(const Entry& other) : handle(other.handle), invoke_(other.invoke_), manage_(other.manage_) {
            if (manage_ != nullptr) {
                manage_(Op::Copy, *this, &other);
            } else {
                std::memcpy(storage_, other.storage_, kStorageBytes);
            }
        }
        Entry(Entry&& other) noexcept : handle(other.handle), invoke_(other.invoke_), manage_(other.manage_) {
            if (manage_ != nullptr) {
                manage_(Op::Move, *this, &other);
            } else {
                std::memcpy(storage_, other.storage_, kStorageBytes);
            }
        }
        Entry& operator=(const Entry& other) {
            if (this != &other) {
                Entry copy(other);
                *this = std::move(copy);
            }
            return *this;
        }
        Entry& operator=(Entry&& other) noexcept {
            if (this != &other) {
                this->~Entry();
                ::new (static_cast<void*>(this)) Entry(std::move(other));
            }
            return *this;
        }
        ~Entry() {
            if (manage_ != nullptr) {
                manage_(Op::Destroy, *this, nullptr);
            }
        }

        void operator()(Args&... args) const { invoke_(*this, args...); }
        // Same kind of handler on the same object and method (meaningful for member pairs).
        bool SameMethod(const Entry& other) const noexcept {
            return manage_ == nullptr && invoke_ == other.invoke_ &&
                   std::memcmp(storage_, other.storage_, kStorageBytes) == 0;
        }

        EventHandle handle;

    private:
        enum class Op { Copy, Move, Destroy };
        using Manage = void (*)(Op, Entry& self, const Entry* other);

        // An object and a member function pointer; or a callable of a few pointers.
        static constexpr std::size_t kStorageBytes = 3 * sizeof(void*);

        template <typename Stored>
        static constexpr bool FitsInline() {
            return sizeof(Stored) <= kStorageBytes && alignof(Stored) <= alignof(void*) &&
                   std::is_nothrow_move_constructible_v<Stored>;
        }

        template <typename Stored>
        Stored* InlineObject() const noexcept {
            return std::launder(reinterpret_cast<Stored*>(const_cast<unsigned char*>(storage_)));
        }
        template <typename Stored>
        Stored* HeapObject() const noexcept {
            Stored* stored;
            std::memcpy(&stored, storage_, sizeof(stored));
            return stored;
        }

        template <typename Stored>
        static void CallInline(const Entry& entry, Args&... args) {
            (*entry.InlineObject<Stored>())(args...);
        }
        template <typename Stored>
        static void CallHeap(const Entry& entry, Args&... args) {
            (*entry.HeapObject<Stored>())(args...);
        }
        template <typename Class, typename Method>
        static void CallMethod(const Entry& entry, Args&... args) {
            Class* object;
            Method method;
            std::memcpy(&object, entry.storage_, sizeof(object));
            std::memcpy(&method, entry.storage_ + sizeof(void*), sizeof(Method));
            (object->*method)(args...);
        }

        template <typename Stored>
        static void ManageInline(Op op, Entry& self, const Entry* other) {
            switch (op) {
                case Op::Copy:
                    ::new (static_cast<void*>(self.storage_)) Stored(*other->InlineObject<Stored>());
                    break;
                case Op::Move:
                    ::new (static_cast<void*>(self.storage_))
                        Stored(std::move(*other->InlineObject<Stored>()));
                    break;
                case Op::Destroy:
                    self.InlineObject<Stored>()->~Stored();
                    break;
            }
        }
        template <typename Stored>
        static void ManageHeap(Op op, Entry& self, const Entry* other) {
            switch (op) {
                case Op::Copy: {
                    Stored* const copy = new Stored(*other->HeapObject<Stored>());
                    std::memcpy(self.storage_, &copy, sizeof(copy));
                    break;
                }
                case Op::Move: {
                    // The moved-from entry gives its object up and destroys nothing.
                    Entry& from = const_cast<Entry&>(*other);
                    std::memcpy(self.storage_, from.storage_, sizeof(Stored*));
                    Stored* const none = nullptr;
                    std::memcpy(from.storage_, &none, sizeof(none));
                    break;
                }
                case Op::Destroy:
                    delete self.HeapObject<Stored>();
                    break;
            }
        }

        Invoke invoke_ = nullptr;
        Manage manage_ = nullptr;  // null when the storage is plain bytes
        alignas(void*) unsigned char storage_[kStorageBytes] = {};
    };

    struct List {
        uint32_t refs = 1;  // the event, its copies and running invokes
        std::vector<Entry> entries;
    };

    EventHandle Append(Entry entry) {
        entry.handle = EventHandle{Detail::NextEventHandleId()};
        const EventHandle handle = entry.handle;
        Writable().push_back(std::move(entry));
        return handle;
    }

    bool RemoveMethod(const Entry& key) {
        return RemoveLast([&](const Entry& entry) { return entry.SameMethod(key); });
    }

    template <typename Matches>
    bool RemoveLast(Matches matches) {
        if (list_ == nullptr) {
            return false;
        }
        const std::vector<Entry>& entries = list_->entries;
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (matches(entries[i])) {
                std::vector<Entry>& writable = Writable();
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    // The list to change: a private copy when an invoke (or a copied event) still reads this one.
    std::vector<Entry>& Writable() {
        if (list_ == nullptr) {
            list_ = new List();
        } else if (list_->refs > 1) {
            List* const copy = new List{1, list_->entries};
            Release(list_);
            list_ = copy;
        }
        return list_->entries;
    }

    static void Release(List* list) noexcept {
        if (list != nullptr && --list->refs == 0) {
            delete list;
        }
    }

    List* list_ = nullptr;  // null while no handler was ever added
};

}  // namespace Zundrel::Engine

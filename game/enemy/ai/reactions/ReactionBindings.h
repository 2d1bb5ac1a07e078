#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy {

// The handlers a reaction component adds to its source's events when it starts. Clear (called when the
// component is destroyed) removes each of them while its source still lives; a missing source binds nothing.
class ReactionBindings {
public:
    ReactionBindings() = default;
    ReactionBindings(const ReactionBindings&) = delete;
    ReactionBindings& operator=(const ReactionBindings&) = delete;
    ~ReactionBindings() { Clear(); }

    template <class S, class I, class Owner, class... Args>
    bool Add(S* source, Engine::Event<Args...>& (I::*event)(), Owner* owner,
             void (Owner::*handler)(Args...)) {
        I* target = source;
        if (target == nullptr) {
            return false;
        }
        const Engine::EventHandle handle = (target->*event)().Add(owner, handler);
        undo_.emplace_back([ref = Engine::InterfaceRef<I>(target), event, handle] {
            if (I* alive = ref.Get()) {
                (alive->*event)().Remove(handle);
            }
        });
        return true;
    }

    bool Empty() const { return undo_.empty(); }

    void Clear() {
        std::vector<std::function<void()>> undo = std::move(undo_);
        undo_.clear();
        for (auto& remove : undo) {
            remove();
        }
    }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace Zundrel::Game::IA::Enemy

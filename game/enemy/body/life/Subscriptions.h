#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy {

// Handlers added for the length of one sequence; each is removed when the list is cleared or goes, and a
// source destroyed meanwhile is skipped.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class I, class... Args, class Handler>
    void Add(I* source, Engine::Event<Args...>& (I::*event)(), Handler&& handler) {
        if (source == nullptr) {
            return;
        }
        const Engine::EventHandle handle = (source->*event)().Add(std::forward<Handler>(handler));
        undo_.emplace_back([ref = Engine::InterfaceRef<I>(source), event, handle] {
            if (I* alive = ref.Get()) {
                (alive->*event)().Remove(handle);
            }
        });
    }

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

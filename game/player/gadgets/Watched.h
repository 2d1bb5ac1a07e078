#pragma once

#include "engine/core/Object.h"

namespace Zundrel::Game::Player {

// A service or component reached through one of its interfaces. When the target is an engine object (a
// component), the pointer reads null once it is destroyed, so unsubscribing at teardown never touches a
// dead object; other targets (plain services) are taken to outlive their users.
template <class I>
class Watched {
public:
    Watched() = default;
    Watched(I* target) : target_(target), object_(dynamic_cast<Engine::Object*>(target)) {
        tracked_ = object_.Get() != nullptr;
    }

    I* Get() const { return tracked_ && !object_ ? nullptr : target_; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* target_ = nullptr;
    Engine::Ref<Engine::Object> object_;
    bool tracked_ = false;
};

}  // namespace Zundrel::Game::Player

#pragma once

namespace Zundrel::Game::Environment {

// The one-shot flag of a trigger component: false lets it fire again.
class IDoneSettable {
public:
    virtual ~IDoneSettable() = default;

    virtual bool Done() const = 0;
    virtual void SetDone(bool value) = 0;
};

}  // namespace Zundrel::Game::Environment

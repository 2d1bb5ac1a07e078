#pragma once

#include "engine/core/Component.h"
#include "foundation/interface/IAvailable.h"

namespace Zundrel::Game::Data {

// Base of components that can be switched available or not; available until told otherwise.
class Available : public Engine::Component, public IAvailable {
public:
    bool IsAvailable() const override { return isAvailable; }
    void SetIsAvailable(bool value) override { isAvailable = value; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("isAvailable", &Available::isAvailable);
    }

    bool isAvailable = true;

protected:
    Available() = default;
};

}  // namespace Zundrel::Game::Data

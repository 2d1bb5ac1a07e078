#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "game/world/interface/IChecker.h"

namespace Zundrel::Game::Environment {

// A numbered target of the level; checking it announces its number.
// Header-only, because puzzles and reactions of other areas listen to it and check it.
class Checker : public Engine::Component, public IChecker {
public:
    int checkerID = 0;

    Engine::Event<int>& OnCheck() override { return onCheck_; }
    void Check() override { onCheck_.Invoke(checkerID); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkerID", &Checker::checkerID);
    }

private:
    Engine::Event<int> onCheck_;
};

}  // namespace Zundrel::Game::Environment

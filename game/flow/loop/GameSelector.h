#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/flow/interface/ZundrelGame.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game {

// A game the launcher can be given in place of the game loop: it runs the first game of its list.
class GameSelector final : public ZundrelGame {
public:
    std::vector<Engine::Ref<ZundrelGame>> games;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("games", &GameSelector::games);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&GameSelector::canvasRoot);
    }

    // False when the list is empty; otherwise true once the first game's sequence has ended.
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override;

    Views::ICanvasRoot* canvasRoot = nullptr;  // injected, not used
};

}  // namespace Zundrel::Game

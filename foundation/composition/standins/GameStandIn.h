#pragma once

#include "engine/core/Fields.h"
#include "game/flow/interface/ZundrelGame.h"

namespace Zundrel::Composition {

// Takes the game loop's place until it is built: on the hand-over it loads the scene of the build list
// it is given (the menu, so a run still walks the scenes) and then waits, like the endless loop, until
// the token is cancelled.
class GameStandIn final : public Game::ZundrelGame {
public:
    int sceneToLoad = -1;  // build index; -1 loads nothing

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sceneToLoad", &GameStandIn::sceneToLoad);
    }

    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override;
};

}  // namespace Zundrel::Composition

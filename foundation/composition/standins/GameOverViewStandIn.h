#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IEndGameViews.h"

namespace Zundrel::Composition {

// The game-over screen until the menus are built: a plain view whose shows go into the trace (kind
// "view", name "GameOver"). It lives in the canvas root's template, so it takes no injection.
class GameOverViewStandIn final : public Views::View, public Views::IGameOverUIView {
public:
    using View::Hide;
    using View::Show;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
    }

    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowGameOver(const std::string& subtitleKey, Engine::CancellationToken token) override;
};

}  // namespace Zundrel::Composition

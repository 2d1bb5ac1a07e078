#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IMainGame.h"

namespace Zundrel::Game {

// Logs and traces (kind "loop") every stage of the game loop and its restarter, so a run's trace shows
// them in order. Sits on the
// game loop's object.
class GameLoopTracer final : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&GameLoopTracer::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;

    IGameRestarter* gameRestarter = nullptr;  // injected when bound

private:
    struct Wire {
        Engine::Event<>* event;
        Engine::EventHandle handle;
        bool ofRestarter;
    };
    void Add(Engine::Event<>& event, const char* name, bool ofRestarter);

    Engine::InterfaceRef<IMainGame> mainGame_;
    Engine::InterfaceRef<IGameRestarter> restarter_;
    std::vector<Wire> wires_;
};

}  // namespace Zundrel::Game

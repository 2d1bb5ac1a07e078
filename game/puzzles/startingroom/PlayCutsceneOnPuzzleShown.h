#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "game/puzzles/interface/IPuzzle.h"

namespace Zundrel::Game::Cutscenes {
class ICutsceneManager;
}
namespace Zundrel::Views {
class ISceneTransitionView;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Puzzles {

// Plays a cutscene when the set-up on its object is announced, then closes it behind the transition
// screen.
class PlayCutsceneOnPuzzleShown : public Engine::Component {
public:
    std::string cutsceneName;
    // Seconds; 0 closes the screen over 0.1 s, otherwise over what is left of the cutscene plus 0.1 s.
    float fadeTime = 1.0f;
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;   // injected
    Views::ISceneTransitionView* transitionView = nullptr;    // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneName", &PlayCutsceneOnPuzzleShown::cutsceneName);
        f.Field("fadeTime", &PlayCutsceneOnPuzzleShown::fadeTime);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayCutsceneOnPuzzleShown::cutsceneManager);
        f.Inject(&PlayCutsceneOnPuzzleShown::transitionView);
        f.Inject(&PlayCutsceneOnPuzzleShown::ctProvider);
    }

private:
    Engine::Task<> PlayCutscene();

    Engine::InterfaceRef<IPuzzle> puzzle_;  // on the same object
    Engine::EventHandle shownHandle_;
};

}  // namespace Zundrel::Game::Puzzles

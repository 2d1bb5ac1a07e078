#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"

namespace Zundrel::Game::Cutscenes {
class ICutsceneManager;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Interaction {

// Plays a cutscene when the player has finished hiding in a hiding place: on the first end of hiding
// only, unless repeatEachTime.
class PlayCutsceneOnEndHidding : public Engine::Component {
public:
    Engine::Ref<HideOnEnterPlace> hideOnEnterPlace;
    std::string cutsceneName;
    bool repeatEachTime = false;
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;   // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hideOnEnterPlace", &PlayCutsceneOnEndHidding::hideOnEnterPlace);
        f.Field("cutsceneName", &PlayCutsceneOnEndHidding::cutsceneName);
        f.Field("repeatEachTime", &PlayCutsceneOnEndHidding::repeatEachTime);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayCutsceneOnEndHidding::cutsceneManager);
        f.Inject(&PlayCutsceneOnEndHidding::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnEndHidding();
    Engine::Task<> PlayCutscene();
    void Unsubscribe();

    Engine::Ref<HideOnEnterPlace> subscribed_;  // listened to since Start
};

}  // namespace Zundrel::Game::Interaction

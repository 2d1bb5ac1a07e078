#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/cutscenes/timeline/Cutscene.h"

namespace Zundrel::Data {
class ISettings;
}
namespace Zundrel::Game {
class IPauseController;
}
namespace Zundrel::Game::Input {
class IGameInputControllerManager;
}
namespace Zundrel::Game::Player {
class IPlayer;
}
namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::Views {
class ICanvasRoot;
}
namespace Zundrel::Views::Input {
class ICutsceneInputView;
}

namespace Zundrel::Game::Cutscenes {

// Plays the level's cutscenes by name and hides the game around them: pauses it unless the cutscene
// runs on game time, hides the player, marked enemies, HUD and controls, offers the skip button, and
// gives everything back afterwards.
class CutsceneManager final : public Engine::Component, public ICutsceneManager {
public:
    std::vector<Engine::Ref<Cutscene>> cutscenes;
    Engine::Color defaultSkyboxColor{};
    Zundrel::Data::ISettings* settings = nullptr;                              // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                  // injected
    IPauseController* pauseController = nullptr;                               // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                // injected
    Player::IPlayer* player = nullptr;                                         // injected; may be absent

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutscenes", &CutsceneManager::cutscenes);
        f.Field("defaultSkyboxColor", &CutsceneManager::defaultSkyboxColor);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CutsceneManager::settings);
        f.Inject(&CutsceneManager::gameInputControllerManager);
        f.Inject(&CutsceneManager::canvasRoot);
        f.Inject(&CutsceneManager::pauseController);
        f.Inject(&CutsceneManager::timeAdapter);
        f.InjectOptional(&CutsceneManager::player);
    }

    void Awake() override;
    void OnDestroy() override;

    const std::vector<ICutscene*>& Cutscenes() const override { return cutscenesView_; }
    Engine::Task<> PlayCutscene(const std::string& name, float fadeOutTime, bool keepActiveOnEnd,
                                bool showGameOnEnd, Engine::CancellationToken cancellationToken) override;
    bool IsPlaying() const override { return isPlaying_; }
    Engine::Event<>& OnCutsceneBegin() override { return onCutsceneBegin_; }
    Engine::Event<>& OnCutsceneSkip() override { return onCutsceneSkip_; }
    Engine::Event<>& OnCutsceneEnd() override { return onCutsceneEnd_; }
    void StopCutscene(const std::string& cutsceneName) override;
    void StopCutscenes() override;
    Engine::Task<> PlayCutscene(ICutscene* cutscene, float fadeOutDuration, bool keepActiveOnEnd,
                                bool showGameOnEnd, Engine::CancellationToken cancellationToken) override;
    const std::string& LastCutscenePlayedName() const override { return lastCutscenePlayedName_; }

    // The ambient sky colour now (the engine draws no sky; the colour is what the level asks for).
    Engine::Color SkyboxColor() const { return skyboxColor_; }

private:
    void OnSkip();
    // Hides the skip view and stops listening to it; once per play.
    void EndSkip();
    void HideGame(ICutscene& cutscene, Engine::CancellationToken token);
    Engine::Task<> ShowGame(ICutscene& cutscene, Engine::CancellationToken token);
    void RestoreSky();
    void SetFog(bool on);
    ICutscene* Find(const std::string& name) const;

    std::vector<ICutscene*> cutscenesView_;
    Engine::InterfaceRef<Views::Input::ICutsceneInputView> skipView_;
    ICutscene* skipping_ = nullptr;  // the cutscene the skip view is offered for
    Engine::EventHandle skipHandle_;
    Engine::CancellationToken skipToken_;
    bool isPlaying_ = false;
    std::string lastCutscenePlayedName_;
    Engine::Color skyboxColor_{};
    Engine::Event<> onCutsceneBegin_, onCutsceneEnd_, onCutsceneSkip_;
};

}  // namespace Zundrel::Game::Cutscenes

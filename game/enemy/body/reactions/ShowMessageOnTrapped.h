#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::IA::Enemy {

// Tells the player how long a trapped enemy stays down, when the player is near it or sees the trap.
class ShowMessageOnTrapped : public Engine::Component {
public:
    static constexpr float kNearDistance = 5.0f;

    // A localisation key; "{0}" takes the seconds.
    std::string message;
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Player::IPlayer* player = nullptr;                                  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("message", &ShowMessageOnTrapped::message);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowMessageOnTrapped::canvasRoot);
        f.Inject(&ShowMessageOnTrapped::localizationService);
        f.Inject(&ShowMessageOnTrapped::player);
        f.Inject(&ShowMessageOnTrapped::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

    // Whether a ray from the player towards this enemy meets a trap first.
    bool PlayerSeesTrap() const;

private:
    void OnTrapped(float time);

    Engine::InterfaceRef<HitEnemy::ITrappable> trappableEnemy_;
};

}  // namespace Zundrel::Game::IA::Enemy

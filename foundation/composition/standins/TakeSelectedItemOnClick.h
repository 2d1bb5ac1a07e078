#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/interaction/reactions/buttons/ShowUIButton.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Composition {

// A press response for the demo level until the HUD's own responses are built: a click of the
// contextual button on its object makes the player interact with what is selected, which takes an
// item into the hand, and says so in the log.
class TakeSelectedItemOnClick final : public Engine::Component {
public:
    Engine::Ref<Game::Interaction::ShowUIButtonOnSelect> button;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("button", &TakeSelectedItemOnClick::button);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TakeSelectedItemOnClick::player);
        f.Inject(&TakeSelectedItemOnClick::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

    Game::Player::IPlayer* player = nullptr;                  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void OnClick();

    Engine::EventHandle clickHandle_;
};

}  // namespace Zundrel::Composition

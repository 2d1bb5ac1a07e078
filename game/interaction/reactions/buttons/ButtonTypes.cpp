#include "game/interaction/reactions/buttons/ButtonTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/buttons/ActionButtons.h"
#include "game/interaction/reactions/buttons/ButtonReactions.h"
#include "game/interaction/reactions/buttons/HintButtons.h"
#include "game/interaction/reactions/buttons/RewardedVideoButtons.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

void RegisterButtonTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<ShowActionButtonOnGrabDrop>(registry, "ShowActionButtonOnGrabDrop");
    Engine::RegisterInjectableComponent<ShowActionButtonOnSelect>(registry, "ShowActionButtonOnSelect");
    Engine::RegisterInjectableComponent<ShowRewardedVideoButtonOnSelect>(registry,
                                                                         "ShowRewardedVideoButtonOnSelect");
    Engine::RegisterInjectableComponent<ShowRewardedVideoButtonOnGrabDrop>(
        registry, "ShowRewardedVideoButtonOnGrabDrop");
    Engine::RegisterInjectableComponent<ShowHintButtonOnSelect>(registry, "ShowHintButtonOnSelect");
    Engine::RegisterInjectableComponent<ShowHintButtonOnPlayerGrabDrop>(registry,
                                                                        "ShowHintButtonOnPlayerGrabDrop");
    Engine::RegisterInjectableComponent<ShowTrapInteractableButtonOnInteract>(
        registry, "ShowTrapInteractableButtonOnInteract");
    Engine::RegisterInjectableComponent<EnableHUDOnSelect>(registry, "EnableHUDOnSelect");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnSelect>(registry,
                                                                       "AchieveCheckableEventOnSelect");
}

}  // namespace Zundrel::Game::Interaction

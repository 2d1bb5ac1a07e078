/*
 * Makes the cutscene components known to the type registry, each under a name string that here
 * equals its class name. The cutscene itself, its subtitles and the manager come first, then the
 * reactions and the triggers that start cutscenes. CutsceneManager.h only forward-declares the
 * interfaces injected into the manager, so the service headers included here bring in their full
 * definitions.
 */
#include "game/cutscenes/CutsceneTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/cutscenes/manager/CutsceneManager.h"
#include "game/cutscenes/reactions/CutsceneReactions.h"
#include "game/cutscenes/subtitles/CutsceneSubtitles.h"
#include "game/cutscenes/timeline/Cutscene.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Cutscenes {

// Fills the registry passed in and keeps no state of its own. A new cutscene component needs its
// own line here to be registered by this function.
void RegisterCutsceneTypes(Engine::TypeRegistry& registry) {
    // The name is a separate string, not derived from the type, so renaming a class leaves the
    // registered name as it was until the string is changed too.
    Engine::RegisterInjectableComponent<Cutscene>(registry, "Cutscene");
    Engine::RegisterInjectableComponent<CutsceneSubtitles>(registry, "CutsceneSubtitles");
    Engine::RegisterInjectableComponent<CutsceneManager>(registry, "CutsceneManager");

    using Engine::RegisterInjectableComponent;
    // From here on come components that act around a cutscene. Those with a begin and an end
    // variant are registered once per variant, because the moment they react to is part of the
    // type and not a field.
    RegisterInjectableComponent<AchieveCheckableEventOnBeginCutscene>(registry,
                                                                      "AchieveCheckableEventOnBeginCutscene");
    RegisterInjectableComponent<AchieveCheckableEventOnEndCutscene>(registry,
                                                                    "AchieveCheckableEventOnEndCutscene");
    RegisterInjectableComponent<ActiveObjectOnBeginCutscene>(registry, "ActiveObjectOnBeginCutscene");
    RegisterInjectableComponent<ActiveObjectOnEndCutscene>(registry, "ActiveObjectOnEndCutscene");
    RegisterInjectableComponent<ActiveOtherObjectsOnBeginCutscene>(registry,
                                                                   "ActiveOtherObjectsOnBeginCutscene");
    RegisterInjectableComponent<ActiveOtherObjectsOnEndCutscene>(registry, "ActiveOtherObjectsOnEndCutscene");
    RegisterInjectableComponent<ActivateEnemyOnEndCutscene>(registry, "ActivateEnemyOnEndCutscene");
    RegisterInjectableComponent<ChangeLayerOfObjectOnBeginCutscene>(registry,
                                                                    "ChangeLayerOfObjectOnBeginCutscene");
    RegisterInjectableComponent<ChangeLayerOfObjectOnEndCutscene>(registry,
                                                                  "ChangeLayerOfObjectOnEndCutscene");
    RegisterInjectableComponent<EnableRigidbodyOnBeginCutscene>(registry, "EnableRigidbodyOnBeginCutscene");
    RegisterInjectableComponent<KillEnemyOnBeginCutscene>(registry, "KillEnemyOnBeginCutscene");
    RegisterInjectableComponent<MovePlayerToTransformOnBeginCutscene>(registry,
                                                                      "MovePlayerToTransformOnBeginCutscene");
    RegisterInjectableComponent<PlayAmbienceSoundOnBeginCutscene>(registry,
                                                                  "PlayAmbienceSoundOnBeginCutscene");
    RegisterInjectableComponent<ResetEnemyOnEndCutscene>(registry, "ResetEnemyOnEndCutscene");
    RegisterInjectableComponent<SendAnalyticEventOnEndCutscene>(registry, "SendAnalyticEventOnEndCutscene");
    RegisterInjectableComponent<SetBooleanAnimatorParameterOnEndCutscene>(
        registry, "SetBooleanAnimatorParameterOnEndCutscene");
    RegisterInjectableComponent<ShowTextOnEndCutscene>(registry, "ShowTextOnEndCutscene");
    // This one and the next listen to the manager's own begin and end events, so they are not tied
    // to one cutscene name.
    RegisterInjectableComponent<DisableAudiolistenerOnCutscenes>(registry, "DisableAudiolistenerOnCutscenes");
    RegisterInjectableComponent<ChangeCameraDepthOnCutscenesBegin>(registry,
                                                                   "ChangeCameraDepthOnCutscenesBegin");
    // The last two work the other way round: a collider entering their trigger makes them ask the
    // manager to play a cutscene.
    RegisterInjectableComponent<PlayCutsceneOnPlayerTriggerEnter>(registry,
                                                                  "PlayCutsceneOnPlayerTriggerEnter");
    RegisterInjectableComponent<PlayCutsceneOnTriggerEnterByTag>(registry, "PlayCutsceneOnTriggerEnterByTag");
}

}  // namespace Zundrel::Game::Cutscenes

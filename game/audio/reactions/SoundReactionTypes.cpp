/*
 * Registers the sound components of SoundReactions.h in one call, each as an injectable component
 * under a string name. That header only forward-declares the injected interfaces, so their
 * definitions are included here, beside the templates that handle the injected fields. A new
 * reaction class needs its own line in the function below before the registry knows it.
 */
#include "game/audio/reactions/SoundReactionTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/reactions/SoundReactions.h"

namespace Zundrel::Game::Audio {

void RegisterSoundReactionTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<PlayOrStopSoundOnAchieveOrFailCheckableEvent>(
        registry, "PlayOrStopSoundOnAchieveOrFailCheckableEvent");
    Engine::RegisterInjectableComponent<PlaySoundOnEnable>(registry, "PlaySoundOnEnable");
    Engine::RegisterInjectableComponent<PlaySoundAndFollowOnEnable>(registry, "PlaySoundAndFollowOnEnable");
    Engine::RegisterInjectableComponent<PlaySoundOnAchieveCheckableEvent>(registry,
                                                                          "PlaySoundOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<PlaySoundOnAchieveCheckableEvents>(
        registry, "PlaySoundOnAchieveCheckableEvents");
    Engine::RegisterInjectableComponent<PlaySoundAndFollowOnAchieveCheckableEvent>(
        registry, "PlaySoundAndFollowOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<ChangeSoundNameOnAchieveCheckableEvent>(
        registry, "ChangeSoundNameOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<StopAllSoundsOnAchieveCheckableEvent>(
        registry, "StopAllSoundsOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<PlaySoundOnTriggerEnter>(registry, "PlaySoundOnTriggerEnter");
    Engine::RegisterInjectableComponent<SoundPlayer>(registry, "SoundPlayer");
    // The registered name leaves out the class's Behaviour suffix, so a search for the class name
    // does not find uses of this string. The other registrations in this function use the class
    // name unchanged.
    Engine::RegisterInjectableComponent<RandomizableSetOfSoundsBehaviour>(registry,
                                                                          "RandomizableSetOfSounds");
}

}  // namespace Zundrel::Game::Audio

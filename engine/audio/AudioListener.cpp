/*
 * Registers the listener with the world's audio system while it is enabled, and does nothing when
 * the world has none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Zundrel::Engine {

void AudioListener::OnEnable() {
    if (AudioSystem* system = world().Get<AudioSystem>()) {
        system->AddListener(*this);
    }
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = world().Get<AudioSystem>()) {
        system->RemoveListener(*this);
    }
}

}  // namespace Zundrel::Engine

/*
 * Declares the zone component that holds the audio settings of an area and the controller that
 * applies them. The controller reaches zones through IAudioZone and learns of entries from a zone
 * detector given to OnStartGame or OnStartLevel. Until one of these is called it is subscribed to
 * nothing, though ForceEnterZone can still apply a zone directly.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/audio/interface/IAudioZone.h"
#include "game/audio/interface/IAudioZonesController.h"
#include "game/enemy/ai/interface/IZoneDetector.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::Game {
class IGameRestarter;
}

namespace Zundrel::Game::Audio {

class IAudioProvider;

// A trigger volume that names its ambience, may switch a reverb zone on and owns 3D sound objects.
class AudioZone final : public Engine::Component, public Scene::IZoneTrigger, public IAudioZone {
public:
    std::string ambientSound;
    // When false, entering the zone switches the current reverb off, even if reverbZone is set.
    bool reverbActivated = false;
    Engine::Ref<Engine::AudioReverbZone> reverbZone;
    // Objects are activated on entry and deactivated when a zone that does not list them is
    // entered.
    std::vector<Engine::Ref<Engine::SceneObject>> zone3DSounds;
    bool filter3DSounds = false;
    // Read only while filter3DSounds is true, as the cutoff of the low-pass filter.
    float lowPassFrequency = 22000.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ambientSound", &AudioZone::ambientSound);
        f.Field("reverbActivated", &AudioZone::reverbActivated);
        f.Field("reverbZone", &AudioZone::reverbZone);
        f.Field("zone3DSounds", &AudioZone::zone3DSounds);
        f.Field("filter3DSounds", &AudioZone::filter3DSounds);
        f.Field("lowPassFrequency", &AudioZone::lowPassFrequency, Engine::kNotNegative);
    }

    const std::string& AmbientSound() const override { return ambientSound; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Zone3DSounds() const override {
        return zone3DSounds;
    }
    bool ReverbActivated() const override { return reverbActivated; }
    // Null when no reverb zone is set or the reference no longer resolves, so callers have to test
    // it.
    Engine::AudioReverbZone* ReverbZone() const override { return reverbZone.Get(); }
    bool Filter3SSounds() const override { return filter3DSounds; }
    float LowPassFrequency() const override { return lowPassFrequency; }
    void SetAmbientSound(const std::string& soundName) override;
};

// Cross-fades the ambience to the audio zone the player enters, switches its reverb and wakes its 3D
// sounds, putting the previous zone's to sleep.
class AudioZonesController final : public Engine::Component, public IAudioZonesController {
public:
    IAudioProvider* audioProvider = nullptr;     // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;     // injected
    // Used for the fade-out, the fade-in and the wait in Transition, so the three span the same
    // time.
    float transitionDuration = 0.5f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transitionDuration", &AudioZonesController::transitionDuration, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // These are declared with Inject, not InjectOptional as in the sound reactions; Transition
        // uses timeAdapter without a null test.
        f.Inject(&AudioZonesController::audioProvider);
        f.Inject(&AudioZonesController::timeAdapter);
        f.Inject(&AudioZonesController::gameRestarter);
    }

    void OnStartGame(IA::IZoneDetector& zoneDetector) override;
    void OnStartLevel(IA::IZoneDetector& zoneDetector) override;
    void ForceEnterZone(IAudioZone* zone, Engine::CancellationToken cancellationToken) override;
    void OnDestroy() override;

    const std::string& CurrentAmbientSound() const { return currentAmbientSound_; }
    bool DoingTransition() const { return doingTransition_; }

private:
    void Begin(IA::IZoneDetector& zoneDetector, bool untilLevelEnd);
    void End();
    void Unsubscribe();
    void OnEnterZone(IAudioZone* zone, Engine::CancellationToken token);
    Engine::Task<> Transition(std::string sound, Engine::CancellationToken token);
    void SetFilter(Engine::SceneObject& object, const IAudioZone& zone);

    struct AudioZoneStatus {
        Engine::InterfaceRef<IAudioZone> zone;
        bool isActive = false;
    };
    // Filled by Begin; OnEnterZone uses it to check whether some zone still names the current
    // ambience.
    std::vector<AudioZoneStatus> zonesStatus_;
    // Empty when no ambience counts as current, which makes the next entry start a transition.
    std::string currentAmbientSound_;
    Engine::Ref<Engine::AudioReverbZone> currentReverbZone_;
    // Points into the zone's own vector and owns nothing, so it may be read only after
    // currentZone_ has been found to resolve. Both are set together.
    const std::vector<Engine::Ref<Engine::SceneObject>>* currentZone3DSounds_ = nullptr;
    Engine::InterfaceRef<IAudioZone> currentZone_;  // owner of currentZone3DSounds_
    // Empty until the first transition, then replaced for each new one.
    std::optional<Engine::CancellationTokenSource> transitionCancellationToken_;
    Engine::InterfaceRef<IA::IZoneDetector> detector_;
    // Each handle is valid only for the event that issued it: the detector's entry event, and the
    // end event chosen by untilLevelEnd_.
    Engine::EventHandle detectorHandle_, endHandle_;
    // Must keep its value while subscribed, since Unsubscribe uses it to choose between OnEndLevel
    // and OnEndGame.
    bool untilLevelEnd_ = false;
    bool subscribed_ = false;
    bool doingTransition_ = false;
    bool transitionInterrupted_ = false;
};

}  // namespace Zundrel::Game::Audio

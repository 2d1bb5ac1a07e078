/*
 * Keeps ambience, reverb and 3D sound objects in step with the last audio zone entered. Begin
 * resets the state, collects the zones and subscribes to the detector and to the end event of the
 * game or level. Each entry then runs OnEnterZone, which starts a Transition if the ambience
 * differs, switches the reverb and exchanges the active sound objects. End unsubscribes, fades the
 * ambience out and disables the reverb. The current zone, its sound list, the reverb and the
 * ambience name are remembered between entries, as each entry works on the difference from the
 * previous one.
 */
#include "game/audio/zones/AudioZones.h"

#include <algorithm>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::Audio {

namespace {

// Called with a non-null object, so references that no longer resolve do not match.
bool Holds(const std::vector<Engine::Ref<Engine::SceneObject>>& list, const Engine::SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Engine::Ref<Engine::SceneObject>& r) { return r.Get() == object; });
}

}  // namespace

// An empty name is ignored, so this cannot be used to silence a zone. Setting a name starts
// nothing by itself; the controller reads it when a zone is entered.
void AudioZone::SetAmbientSound(const std::string& soundName) {
    if (!soundName.empty()) {
        ambientSound = soundName;
    }
}

void AudioZonesController::OnStartGame(IA::IZoneDetector& zoneDetector) {
    Begin(zoneDetector, false);
}

void AudioZonesController::OnStartLevel(IA::IZoneDetector& zoneDetector) {
    Begin(zoneDetector, true);
}

void AudioZonesController::Begin(IA::IZoneDetector& zoneDetector, bool untilLevelEnd) {
    // Must come before untilLevelEnd_ is overwritten, because Unsubscribe uses the old value to
    // find the event that holds endHandle_. When a level starts after OnStartGame, the old value
    // false leads it to OnEndGame, and only then is OnEndLevel subscribed.
    Unsubscribe();
    untilLevelEnd_ = untilLevelEnd;
    if (gameRestarter != nullptr) {
        Engine::Event<>& end = untilLevelEnd ? gameRestarter->OnEndLevel() : gameRestarter->OnEndGame();
        endHandle_ = end.Add(this, &AudioZonesController::End);
    }
    detector_ = &zoneDetector;
    // With no current zone, the first entry has no earlier sound objects to put to sleep, and the
    // empty ambience name makes it start a transition.
    currentAmbientSound_.clear();
    currentReverbZone_ = nullptr;
    currentZone3DSounds_ = nullptr;
    currentZone_ = nullptr;
    zonesStatus_.clear();
    // The zones are collected once per Begin; those created afterwards are not in the list that
    // OnEnterZone checks ambience names against.
    for (IAudioZone* zone : world().FindObjectsOfType<IAudioZone>()) {
        zonesStatus_.push_back({zone, false});
    }
    detectorHandle_ = zoneDetector.OnEnterAudioZone().Add(this, &AudioZonesController::OnEnterZone);
    subscribed_ = true;
}

void AudioZonesController::Unsubscribe() {
    // Begin, End and OnDestroy all call this, in varying order, so the flag makes repeated calls
    // do nothing.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (gameRestarter != nullptr) {
        Engine::Event<>& end = untilLevelEnd_ ? gameRestarter->OnEndLevel() : gameRestarter->OnEndGame();
        end.Remove(endHandle_);
    }
    // The detector is held by a reference that may no longer resolve; then there is nothing left
    // to remove the handler from.
    if (IA::IZoneDetector* detector = detector_.Get()) {
        detector->OnEnterAudioZone().Remove(detectorHandle_);
    }
}

// Runs as the handler of the end event and removes its own subscription first, so each Begin leads
// to at most one End.
void AudioZonesController::End() {
    Unsubscribe();
    if (!currentAmbientSound_.empty() && audioProvider != nullptr) {
        audioProvider->StopSoundWithFade(currentAmbientSound_, transitionDuration);
    }
    if (Engine::AudioReverbZone* reverb = currentReverbZone_.Get()) {
        reverb->SetEnabled(false);
    }
}

void AudioZonesController::OnDestroy() {
    Unsubscribe();
    // Transition touches members after its delay, so the pending delay is cancelled when the
    // component goes away.
    if (transitionCancellationToken_) {
        transitionCancellationToken_->Cancel();
    }
}

void AudioZonesController::ForceEnterZone(IAudioZone* zone, Engine::CancellationToken cancellationToken) {
    OnEnterZone(zone, cancellationToken);
}

// The token handed in is not used, also when it comes from ForceEnterZone; a transition runs on
// the controller's own token source. A null zone leaves everything as it was.
void AudioZonesController::OnEnterZone(IAudioZone* zone, Engine::CancellationToken) {
    if (zone == nullptr) {
        return;
    }
    // The ambience counts only while some zone still names it.
    const bool known =
        std::any_of(zonesStatus_.begin(), zonesStatus_.end(), [this](const AudioZoneStatus& s) {
            return s.zone.Get() != nullptr && s.zone->AmbientSound() == currentAmbientSound_;
        });
    if (!known) {
        currentAmbientSound_.clear();
    }
    // Entering a zone with the same ambience leaves the sound running, so neighbouring zones can
    // share one without a restart.
    if (currentAmbientSound_.empty() || zone->AmbientSound() != currentAmbientSound_) {
        // The old source has to be cancelled before emplace replaces it; afterwards its token
        // could no longer be reached from here.
        if (transitionCancellationToken_) {
            transitionCancellationToken_->Cancel();
        }
        transitionCancellationToken_.emplace();
        Transition(zone->AmbientSound(), transitionCancellationToken_->Token()).Forget();
    }

    // A zone without reverb switches the remembered one off. One that activates reverb but has no
    // reverb zone to give leaves the current one unchanged.
    if (!zone->ReverbActivated()) {
        if (Engine::AudioReverbZone* reverb = currentReverbZone_.Get()) {
            reverb->SetEnabled(false);
        }
    } else if (Engine::AudioReverbZone* reverb = zone->ReverbZone()) {
        reverb->SetEnabled(true);
        Engine::AudioReverbZone* previous = currentReverbZone_.Get();
        // Without the comparison, entering a second zone with the same reverb would switch off
        // what was enabled just above.
        if (previous != nullptr && previous != reverb) {
            previous->SetEnabled(false);
        }
        currentReverbZone_ = reverb;
    }

    const std::vector<Engine::Ref<Engine::SceneObject>>& sounds = zone->Zone3DSounds();
    const std::vector<Engine::Ref<Engine::SceneObject>>* previous =
        currentZone_.Get() != nullptr ? currentZone3DSounds_ : nullptr;
    // Comparing addresses detects that the same zone was entered again, in which case nothing is
    // put to sleep.
    if (previous != nullptr && previous != &sounds) {
        for (const Engine::Ref<Engine::SceneObject>& entry : *previous) {
            Engine::SceneObject* object = entry.Get();
            // Objects listed by both zones stay awake. Going from a zone with A and B to one with
            // B and C stops and deactivates A, skips B and wakes C.
            if (object == nullptr || Holds(sounds, object)) {
                continue;
            }
            if (audioProvider != nullptr) {
                audioProvider->StopAll3DSoundOfTransform(object->transform());
            }
            object->SetActive(false);
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& entry : sounds) {
        if (Engine::SceneObject* object = entry.Get()) {
            if (!object->activeSelf()) {
                object->SetActive(true);
            }
            // Applied also to objects that were already active, because the new zone may filter
            // differently from the last one.
            SetFilter(*object, *zone);
        }
    }
    currentZone3DSounds_ = &sounds;
    currentZone_ = zone;
}

// Works on the sounds playing on the object at this moment; the filter sits on each audio source's
// own object, not on the zone's sound object. An existing filter is reused with a new cutoff, and
// one left by an earlier zone is removed if this zone does not filter.
void AudioZonesController::SetFilter(Engine::SceneObject& object, const IAudioZone& zone) {
    Engine::AudioManager* manager = world().Get<Engine::AudioManager>();
    if (manager == nullptr) {
        return;
    }
    std::vector<Engine::SoundHandle> playing;
    manager->GetSoundsOfTransform(object.transform(), playing);
    for (Engine::SoundHandle sound : playing) {
        Engine::AudioSource* source = manager->SourceOf(sound);
        if (source == nullptr) {
            continue;
        }
        Engine::SceneObject& sourceObject = source->gameObject();
        auto* filter = sourceObject.GetComponent<Engine::AudioLowPassFilter>();
        if (zone.Filter3SSounds()) {
            if (filter == nullptr) {
                filter = &sourceObject.AddComponent<Engine::AudioLowPassFilter>();
            }
            filter->cutoffFrequency = zone.LowPassFrequency();
        } else if (filter != nullptr) {
            world().DestroyImmediate(*filter);
        }
    }
}

// The name is taken by value so that the coroutine owns its copy, whatever happens to the zone's
// string.
Engine::Task<> AudioZonesController::Transition(std::string sound, Engine::CancellationToken token) {
    if (doingTransition_) {
        Engine::Log::Info(
            "TRANSITION INTERRUPTED! Stopping" + sound +
            " abruptly as it needs to be stopped so it can be played again now. Continuing the new "
            "transition...");
        if (audioProvider != nullptr) {
            audioProvider->StopSound(sound);
        }
        transitionInterrupted_ = true;
    }
    doingTransition_ = true;
    Engine::AudioManager* manager = world().Get<Engine::AudioManager>();
    // The fade-in target is the volume of the sound's group, or 1.0 when there is no manager or no
    // value for it.
    const float volume = manager != nullptr ? manager->GroupVolume(sound).value_or(1.0f) : 1.0f;
    // Recorded before currentAmbientSound_ is overwritten, so that "from" still names the old
    // ambience. The fade-out below depends on the same order.
    Engine::Trace::Record("audio", "AmbienceCrossFade",
                          {{"from", currentAmbientSound_},
                           {"to", sound},
                           {"volume", volume},
                           {"seconds", Engine::Trace::Seconds(transitionDuration)}});
    if (!currentAmbientSound_.empty() && audioProvider != nullptr) {
        audioProvider->StopSoundWithFade(currentAmbientSound_, transitionDuration);
    }
    if (audioProvider != nullptr) {
        std::unique_ptr<IAudioResult> played = audioProvider->PlaySound(sound, 0.0f, 1.0f, 0.0f);
        // The fade is applied to the variation this call started, and needs both a result and a
        // manager.
        if (played != nullptr && manager != nullptr) {
            manager->FadeSoundToVolume(played->actingVariation(), volume, transitionDuration);
        }
    }
    // Set before the wait, so a zone entered during the fade is already compared with the new
    // ambience.
    currentAmbientSound_ = sound;
    co_await timeAdapter->Delay(Utils::TimeSpan(transitionDuration), token);
    if (transitionInterrupted_) {
        transitionInterrupted_ = false;
    } else {
        doingTransition_ = false;
    }
}

}  // namespace Zundrel::Game::Audio

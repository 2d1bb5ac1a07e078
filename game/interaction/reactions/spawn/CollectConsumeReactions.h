/*
 * Declares four small components that get their settings as named fields and their services by
 * injection. DeclareFields and DeclareInjections tell the engine which members to fill, and
 * OnCollect or DoOnConsume then uses both. The classes keep no other state, so each call depends
 * only on these members and on the services behind them.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IAchieveEventConfigurable.h"
#include "game/interaction/interface/IOnCollect.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/world/interface/INoiseManager.h"
#include "game/world/interface/NoiseIntensity.h"

// Reactions to a collectable being collected and to an item being used up.
namespace Zundrel::Game::Interaction {

// Achieves a checkable event; once-only, it does not achieve again while the event stays achieved.
class AchieveEventOnCollect : public Engine::Component, public IOnCollect, public IAchieveEventConfigurable {
public:
    // Looked up by name at each collection, so a new name counts from the next one.
    std::string eventToAchieve;
    // When false, the event is achieved on each collection, whatever its state.
    bool achieveEventJustOnce = true;
    // While this is null, OnCollect does nothing.
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        // The quoted name is the key for the value, so a member can be renamed without changing
        // the key.
        f.Field("eventToAchieve", &AchieveEventOnCollect::eventToAchieve);
        f.Field("achieveEventJustOnce", &AchieveEventOnCollect::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveEventOnCollect::checkableEventsProvider);
    }

    void OnCollect() override;
    // Replaces the name set by the field. It does not touch an event already achieved under the
    // old name.
    void SetEventToAchieveName(const std::string& value) override { eventToAchieve = value; }
};

// A 3D sound at the collectable and a noise there.
class PlaySoundOnCollect : public Engine::Component, public IOnCollect {
public:
    std::string audioName;
    // The default is not filtered out: OnCollect passes Silence to the noise manager like any
    // other intensity.
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    // This and noiseManager are independent; either may be null without stopping the other.
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnCollect::audioName);
        f.Field("noiseIntensity", &PlaySoundOnCollect::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnCollect::audioProvider);
        f.Inject(&PlaySoundOnCollect::noiseManager);
    }

    void OnCollect() override;
};

// Achieves the named event on each consumption. Unlike AchieveEventOnCollect it has no once-only
// mode and does not read the event's state first.
class AchieveEventOnConsume : public OnConsume {
public:
    std::string achieveEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("achieveEventName", &AchieveEventOnConsume::achieveEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveEventOnConsume::checkableEventsProvider);
    }

    void DoOnConsume() override;
};

// The counterpart of AchieveEventOnConsume: it fails the named event on each consumption, without
// asking whether it was achieved before.
class FailCheckableEventOnConsume : public OnConsume {
public:
    std::string failEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("failEventName", &FailCheckableEventOnConsume::failEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnConsume::checkableEventsProvider);
    }

    void DoOnConsume() override;
};

}  // namespace Zundrel::Game::Interaction

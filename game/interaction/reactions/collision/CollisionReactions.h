#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/net/MeshFilter.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Template.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/world/interface/IModificableString.h"
#include "game/world/interface/INoiseManager.h"

// Reactions to an item or prop hitting something. The OnCollision ones are called by the body's
// collisionable only while its collision events are on and it moves fast enough.
namespace Zundrel::Game::Interaction {

// A dropped item that falls far enough achieves one event; a shorter fall of more than 2 achieves
// another. Each hit is judged against the height of the last drop (0 before any).
class AchieveCheckableEventOnFallFromHeight : public OnCollision {
public:
    static constexpr float kShortFall = 2.0f;

    std::string eventToAchieveOnCollisionName;
    std::string eventToAchieveOnCollisionFailedName;
    bool achieveEventJustOnce = true;
    float heightNeeded = 4.0f;
    float droppedY = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnCollisionName",
                &AchieveCheckableEventOnFallFromHeight::eventToAchieveOnCollisionName);
        f.Field("eventToAchieveOnCollisionFailedName",
                &AchieveCheckableEventOnFallFromHeight::eventToAchieveOnCollisionFailedName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnFallFromHeight::achieveEventJustOnce);
        f.Field("heightNeeded", &AchieveCheckableEventOnFallFromHeight::heightNeeded);
        f.Field("droppedY", &AchieveCheckableEventOnFallFromHeight::droppedY);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnFallFromHeight::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;
    void DoOnCollision(const Engine::Collision& collision) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    Engine::InterfaceRef<IGrabbable> grabbable_;
    Engine::EventHandle dropHandle_;
};

// Achieves an event on a hit, once unless told otherwise (the event's own state decides).
class AchieveCheckableEventOnCollision : public OnCollision {
public:
    std::string eventToAchieveOnCollisionName;
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnCollisionName",
                &AchieveCheckableEventOnCollision::eventToAchieveOnCollisionName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnCollision::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnCollision::checkableEventsProvider);
    }

    void DoOnCollision(const Engine::Collision& collision) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Achieves an event the first time its body touches something of the required tag; needs no
// collisionable.
class AchieveCheckableEventByTagOnCollision : public Engine::Component {
public:
    std::string requiredTag;
    std::string eventToAchieveOnCollision;
    bool done = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("requiredTag", &AchieveCheckableEventByTagOnCollision::requiredTag);
        f.Field("eventToAchieveOnCollision",
                &AchieveCheckableEventByTagOnCollision::eventToAchieveOnCollision);
        f.Field("done", &AchieveCheckableEventByTagOnCollision::done);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventByTagOnCollision::checkableEventsProvider);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Achieves one event when the right item hits it and another at every wrong item, until the right
// one came; needs no collisionable.
class AchieveCheckableEventByGrabbableOnCollision : public Engine::Component {
public:
    std::string grabbable_name;
    std::string eventToAchieveOnCorrectItem;
    std::string eventToAchieveOnIncorrectItem;
    bool done = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("grabbable_name", &AchieveCheckableEventByGrabbableOnCollision::grabbable_name);
        f.Field("eventToAchieveOnCorrectItem",
                &AchieveCheckableEventByGrabbableOnCollision::eventToAchieveOnCorrectItem);
        f.Field("eventToAchieveOnIncorrectItem",
                &AchieveCheckableEventByGrabbableOnCollision::eventToAchieveOnIncorrectItem);
        f.Field("done", &AchieveCheckableEventByGrabbableOnCollision::done);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventByGrabbableOnCollision::checkableEventsProvider);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Plays a sound where the body hit and makes a noise where it is.
class PlaySoundOnCollision : public OnCollision, public Environment::IModificableString {
public:
    std::string audioName;
    bool playOnce = false;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    bool played = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnCollision::audioName);
        f.Field("playOnce", &PlaySoundOnCollision::playOnce);
        f.Field("noiseIntensity", &PlaySoundOnCollision::noiseIntensity);
        f.Field("played", &PlaySoundOnCollision::played);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnCollision::audioProvider);
        f.Inject(&PlaySoundOnCollision::noiseManager);
    }

    void DoOnCollision(const Engine::Collision& collision) override;
    void SetStringValue(const std::string& value) override { audioName = value; }

    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected
};

// The sound a hit on something of that tag makes.
struct SoundNameByTag {
    std::string tag;
    std::string soundName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("tag", &SoundNameByTag::tag);
        f.Field("soundName", &SoundNameByTag::soundName);
    }
};

// Plays the sound of the tag it hit (the default one for other tags) where it hit; no noise.
class PlaySoundByTagOnCollision : public OnCollision {
public:
    std::vector<SoundNameByTag> soundsByTags;
    std::string defaultSoundName;
    bool playOnce = false;
    bool played = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundsByTags", &PlaySoundByTagOnCollision::soundsByTags);
        f.Field("defaultSoundName", &PlaySoundByTagOnCollision::defaultSoundName);
        f.Field("playOnce", &PlaySoundByTagOnCollision::playOnce);
        f.Field("played", &PlaySoundByTagOnCollision::played);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundByTagOnCollision::audioProvider);
    }

    void DoOnCollision(const Engine::Collision& collision) override;

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
};

// Breaks into its pieces at the first hit, optionally blowing them apart from the contact point.
class BreakOnCollision : public OnCollision {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> break_pieces;
    bool searchPiecesInChild = false;
    bool disableInteraction = false;
    bool disableOnBreak = false;
    bool met = false;
    bool doExplosionForce = false;
    float explosionForce = 200.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("break_pieces", &BreakOnCollision::break_pieces);
        f.Field("searchPiecesInChild", &BreakOnCollision::searchPiecesInChild);
        f.Field("disableInteraction", &BreakOnCollision::disableInteraction);
        f.Field("disableOnBreak", &BreakOnCollision::disableOnBreak);
        f.Field("met", &BreakOnCollision::met);
        f.Field("doExplosionForce", &BreakOnCollision::doExplosionForce);
        f.Field("explosionForce", &BreakOnCollision::explosionForce);
    }

    void DoOnCollision(const Engine::Collision& collision) override;
};

// At every hit switches two objects and releases its pieces.
class BreakOnNewPiecesOnCollision : public OnCollision {
public:
    Engine::Ref<Engine::SceneObject> objectToEnable;
    Engine::Ref<Engine::SceneObject> objectToDisable;
    std::vector<Engine::Ref<Engine::SceneObject>> break_pieces;
    bool disableInteraction = false;
    bool disableOnBreak = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToEnable", &BreakOnNewPiecesOnCollision::objectToEnable);
        f.Field("objectToDisable", &BreakOnNewPiecesOnCollision::objectToDisable);
        f.Field("break_pieces", &BreakOnNewPiecesOnCollision::break_pieces);
        f.Field("disableInteraction", &BreakOnNewPiecesOnCollision::disableInteraction);
        f.Field("disableOnBreak", &BreakOnNewPiecesOnCollision::disableOnBreak);
    }

    void DoOnCollision(const Engine::Collision& collision) override;
};

// Makes the item of the source on its object appear above it (or at a spawn point) when it is hit.
class AppearItemOnCollision : public OnCollision {
public:
    static constexpr float kAboveObject = 0.5f;

    bool spawnInProceduralPoint = false;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    bool disableOnCollision = false;
    bool meetOnce = false;
    bool met = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spawnInProceduralPoint", &AppearItemOnCollision::spawnInProceduralPoint);
        f.Field("spawnPoint", &AppearItemOnCollision::spawnPoint);
        f.Field("disableOnCollision", &AppearItemOnCollision::disableOnCollision);
        f.Field("meetOnce", &AppearItemOnCollision::meetOnce);
        f.Field("met", &AppearItemOnCollision::met);
    }

    void Awake() override;
    void DoOnCollision(const Engine::Collision& collision) override;

private:
    Engine::InterfaceRef<IAppearItemSource> appearItemSource_;  // on its own object, taken on creation
};

// Leaves a mark where it first hits something not excluded, stuck to what it hit.
class DecalOnCollision : public OnCollision {
public:
    static constexpr float kSurfaceOffset = 0.02f;

    Engine::AssetRef<Engine::Template> decal;
    std::vector<Engine::AssetRef<Engine::Mesh>> decalMeshes;
    bool met = false;
    std::vector<std::string> excludedTags;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("decal", &DecalOnCollision::decal);
        f.Field("decalMeshes", &DecalOnCollision::decalMeshes);
        f.Field("met", &DecalOnCollision::met);
        f.Field("excludedTags", &DecalOnCollision::excludedTags);
    }

    void DoOnCollision(const Engine::Collision& collision) override;
};

// Moves objects to another layer at every hit.
class ChangeLayerOnCollision : public OnCollision {
public:
    std::string layerName;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToChangeLayer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("layerName", &ChangeLayerOnCollision::layerName);
        f.Field("objectsToChangeLayer", &ChangeLayerOnCollision::objectsToChangeLayer);
    }

    void DoOnCollision(const Engine::Collision& collision) override;
};

// Shows the stun overlay when it hits the player.
class ShowStunPlayer2DEffectViewOnCollision : public OnCollision {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowStunPlayer2DEffectViewOnCollision::gameInputControllerManager);
    }

    void DoOnCollision(const Engine::Collision& collision) override;

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
};

// Stuns the player it hits; only its first hit counts unless rebounds are worth it too.
class StunPlayerOnCollision : public OnCollision {
public:
    bool reboundIsWorth = false;
    bool rebound = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("reboundIsWorth", &StunPlayerOnCollision::reboundIsWorth);
        f.Field("rebound", &StunPlayerOnCollision::rebound);
    }

    void DoOnCollision(const Engine::Collision& collision) override;
};

}  // namespace Zundrel::Game::Interaction

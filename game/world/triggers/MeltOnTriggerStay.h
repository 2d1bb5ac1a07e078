/*
 * Holds the settings and run-time state of a melt that happens once per component. The trigger
 * callbacks and Update decide when it begins, and the private coroutine then carries it through
 * using the helpers below it. Scene references and injected providers are tested before use, so a
 * cube set up without a sound, an effect or a puddle still melts.
 */
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"

// An ice cube that melts once it lies still in a gas volume, leaving a puddle, then achieves an event.
namespace Zundrel::Game::Environment {

class MeltOnTriggerStay final : public Engine::Component {
public:
    std::string otherTag;  // of the gas volume
    std::string eventToAchieveOnMelt;
    Engine::Ref<Engine::SceneObject> waterDecal;  // the puddle
    Engine::Ref<Engine::SceneObject> iceCubeGraphics;
    Engine::Ref<Engine::SceneObject> vfxMelting;
    std::string meltingSoundName;
    std::string customEventStartMelting;
    std::string customEventMelted;
    Engine::Ref<Engine::SceneObject> iceCubeItem;  // carries the cube's interactable
    // Counts down to zero during the melt and is read as a share of 100. A cube set to 50 starts
    // its shrinking at about half way, with a scale near 0.55.
    float frozenAmount = 100.0f;
    // Never cleared again, which is what limits the cube to one melt.
    bool startedMelting = false;
    // Only matters until the melt starts; Melt itself does not read it.
    bool insideGas = false;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected

    // startedMelting and insideGas are left out because they are run-time state, not settings.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("otherTag", &MeltOnTriggerStay::otherTag);
        f.Field("eventToAchieveOnMelt", &MeltOnTriggerStay::eventToAchieveOnMelt);
        f.Field("waterDecal", &MeltOnTriggerStay::waterDecal);
        f.Field("iceCubeGraphics", &MeltOnTriggerStay::iceCubeGraphics);
        f.Field("vfxMelting", &MeltOnTriggerStay::vfxMelting);
        f.Field("meltingSoundName", &MeltOnTriggerStay::meltingSoundName);
        f.Field("customEventStartMelting", &MeltOnTriggerStay::customEventStartMelting);
        f.Field("customEventMelted", &MeltOnTriggerStay::customEventMelted);
        f.Field("iceCubeItem", &MeltOnTriggerStay::iceCubeItem);
        f.Field("frozenAmount", &MeltOnTriggerStay::frozenAmount, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MeltOnTriggerStay::checkableEventsProvider);
        f.Inject(&MeltOnTriggerStay::audioProvider);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Task<> Melt();
    void PlacePuddle();
    // Expects t within 0 to 1; the caller clamps it, as the blend itself does not.
    void ShrinkTo(float t);
    void SetItemEnabled(bool value);
    void FireCustomEvent(const std::string& name);

    // Both are looked up in Start and may be empty, so each use checks them.
    Engine::Ref<Engine::BoxCollider> collider_;
    Engine::Ref<Engine::Rigidbody> rb_;
};

}  // namespace Zundrel::Game::Environment

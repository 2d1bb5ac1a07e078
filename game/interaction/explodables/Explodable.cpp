/*
 * Runs a bomb from being set off to its blast. Explode starts ExplodableSequence::Run and returns
 * without waiting; the sequence calls BeginCountDown, waits, plays the end sound, waits again,
 * then calls EndCountDown, fails the events and calls Blast. The bomb may disappear during either
 * wait, so the sequence carries its own copies of what it needs to fail the events. Awake and
 * OnEnable put the effect and the idle trigger back to hidden.
 */
#include "game/interaction/explodables/Explodable.h"

#include <cmath>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/enemy/body/interface/IHittableByExplosion.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Interaction {

namespace {

// Rounds to the nearest millisecond, so 10.0 seconds gives 10000; truncating could lose one when
// the float product lands just under a whole number.
int Milliseconds(float seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0f));
}

void Record(const char* name, const Engine::SceneObject& bomb) {
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("explodables", name, {{"item", bomb.name}});
    }
}

}  // namespace

// The sequence lives outside the bomb so that a bomb destroyed during its countdown still fails its
// events; everything it touches of the bomb goes through the weak reference.
struct ExplodableSequence {
    // The arguments are taken by value because a coroutine keeps them in its own frame: the event
    // names stay valid after the bomb is gone, and later edits to the bomb's list do not reach a
    // running sequence.
    static Engine::Task<> Run(Engine::Ref<Explodable> bomb, CheckableEvents::ICheckableEventsProvider* events,
                              Utils::ITimeAdapter* time, std::vector<std::string> failEvents,
                              int countDownMs) {
        bomb->SetInteractableEnabled(false);
        bomb->BeginCountDown();
        // Without a time adapter both waits are skipped and the blast follows the countdown's
        // start directly.
        if (time != nullptr) {
            co_await time->Delay(countDownMs);
        }
        if (bomb != nullptr && bomb->audioProvider != nullptr) {
            bomb->audioProvider->Play3DSoundAtTransform(bomb->countDownEndSoundName, bomb->transform());
        }
        if (time != nullptr) {
            co_await time->Delay(Explodable::kEndSoundMilliseconds);
        }
        if (bomb != nullptr) {
            // This has to come before Blast: it stops every 3D sound on the bomb's transform and
            // would cut off the explosion sound too.
            bomb->EndCountDown();
            bomb->SetInteractableEnabled(true);
        }
        // Deliberately outside the bomb checks, so the events fail even when the bomb no longer
        // exists.
        if (events != nullptr) {
            for (const std::string& name : failEvents) {
                events->GetCheckableEvent(name)->Fail();
            }
        }
        // The reference can still be set while destruction is under way; such a bomb does not
        // blast.
        if (bomb != nullptr && !bomb->IsBeingDestroyed()) {
            bomb->Blast();
        }
    }
};

void Explodable::Awake() {
    Disarm();
}

void Explodable::OnEnable() {
    Disarm();
}

// Reached on every enable as well, so re-enabling a bomb during its countdown hides the idle
// trigger while the sequence runs on.
void Explodable::Disarm() {
    if (idleOnTriggerEnter != nullptr) {
        idleOnTriggerEnter->SetActive(false);
    }
    if (explosionEffect != nullptr) {
        explosionEffect->SetActive(false);
    }
}

void Explodable::SetInteractableEnabled(bool value) {
    if (auto* interactable = gameObject().GetComponent<IInteractable>()) {
        interactable->SetEnabled(value);
    }
}

void Explodable::Explode() {
    ExplodableSequence::Run(Engine::Ref<Explodable>(this), checkableEventsProvider, timeAdapter,
                            failEventsOnExplode, Milliseconds(countDownToExplosion))
        .Forget();
}

void Explodable::BeginCountDown() {
    // The collider flag and the layer are set before the object is activated, so the trigger is
    // already configured when it becomes active.
    if (idleOnTriggerEnter != nullptr) {
        if (auto* trigger = idleOnTriggerEnter->GetComponent<Engine::Collider>()) {
            trigger->isTrigger = true;
        }
        const int layer = Engine::Layers::NameToLayer(triggerLayerName);
        if (layer >= 0) {
            idleOnTriggerEnter->SetLayer(layer);
        } else {
            Engine::Log::Warning("Explodable '" + gameObject().name + "': no layer named '" +
                                 triggerLayerName + "' (triggerLayerName); the idle trigger keeps its layer");
        }
        idleOnTriggerEnter->SetActive(true);
    }
    Record("CountDown", gameObject());
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(countDownSoundName, transform());
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), Environment::Noise::NoiseIntensity::Alarm);
    }
}

void Explodable::EndCountDown() {
    if (audioProvider != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
    if (idleOnTriggerEnter != nullptr) {
        idleOnTriggerEnter->SetActive(false);
    }
}

void Explodable::Blast() {
    Record("Explosion", gameObject());
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(explosionSoundName, transform());
    }
    if (explosionEffect != nullptr) {
        explosionEffect->SetActive(true);
    }
    const Engine::Vector3 position = transform().position();
    if (player != nullptr && player->PlayerMovement() != nullptr &&
        player->PlayerMovement()->CharacterController() != nullptr) {
        const Engine::Vector3 playerPosition =
            player->PlayerMovement()->CharacterController()->transform().position();
        // The comparison is strict: with a range of 1.7, a player at exactly 1.7 units survives
        // and gets the camera shake instead. That shake has no distance limit; only its strength
        // varies, with CanStandup.
        if (glm::distance(position, playerPosition) < explosionRange) {
            player->ForceDeath();
        } else if (Player::IPlayerCamera* camera = player->PlayerCamera()) {
            if (player->CanStandup()) {
                camera->ShakeCameraStrong();
            } else {
                camera->ShakeCameraSoft();
            }
        }
    }
    // Covers the whole world, with distance as the only filter: walls between the bomb and a
    // hittable are not considered.
    for (auto* hittable : world().FindObjectsOfType<IA::Enemy::HitEnemy::IHittableByExplosion>()) {
        Engine::Component* owner = Engine::ComponentOf(hittable);
        if (owner == nullptr) {
            continue;
        }
        // The raise counts towards the distance. At range 1.7 and equal height, a hittable 1.65
        // units away sideways measures about 1.68 and is hit, while one at 1.68 measures about
        // 1.71 and is not.
        const Engine::Vector3 raised =
            owner->transform().position() + Engine::Vector3{0.0f, kHittableRaise, 0.0f};
        if (glm::distance(raised, position) < explosionRange) {
            hittable->HitByExplosion();
        }
    }
}

// Leaves a running countdown alone: the sequence goes on and will show the effect again when it
// blasts.
void Explodable::Recharge() {
    if (explosionEffect != nullptr) {
        explosionEffect->SetActive(false);
    }
    if (checkableEventsProvider != nullptr && !achieveEventOnRecharge.empty()) {
        checkableEventsProvider->GetCheckableEvent(achieveEventOnRecharge)->Achieve();
    }
}

}  // namespace Zundrel::Game::Interaction

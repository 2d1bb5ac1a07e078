/*
 * Turns physics contacts into game effects: events, sounds, broken pieces, appearing items,
 * decals, layer changes and stuns. Most reactions do their work in DoOnCollision, while the two
 * that match a tag or an item override OnCollisionEnter. The small helpers at the top read the hit
 * point, tag and player out of a collision. Several reactions keep a flag on the component, set at
 * the first hit they accept, to act just once.
 */
#include "game/interaction/reactions/collision/CollisionReactions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/reactions/collision/PieceBreaking.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IStunPlayer2DEffectView.h"

namespace Zundrel::Game::Interaction {
namespace {

// Where the hit happened: its first contact point, else where the body is.
Engine::Vector3 HitPoint(const Engine::Collision& collision, const Engine::Transform& fallback) {
    return collision.contactCount > 0 ? collision.GetContact(0).point : fallback.position();
}

const std::string& OtherTag(const Engine::Collision& collision) {
    // Static, so the reference returned when there is no collider stays valid.
    static const std::string kNone;
    return collision.collider != nullptr ? collision.collider->tag() : kNone;
}

// The player that was hit: on the other object or one of its ancestors.
Player::IPlayer* HitPlayer(const Engine::Collision& collision) {
    if (collision.collider == nullptr) {
        return nullptr;
    }
    return collision.gameObject().GetComponentInParent<Player::IPlayer>(true);
}

// The turn that takes the up axis to `normal`.
Engine::Quaternion UpTo(const Engine::Vector3& normal) {
    const Engine::Vector3 n = glm::normalize(normal);
    // The cross product is the axis to turn about. For a wall with normal (1, 0, 0) it is (0, 0,
    // -1), and a turn of 90 degrees about it takes up to the normal.
    const Engine::Vector3 axis = glm::cross(Engine::Math::kUp, n);
    // Up and normal are parallel here, so there is no axis to normalize: a floor needs no turn,
    // and a ceiling gets a half turn about the right axis.
    if (glm::length(axis) < 1e-6f) {
        return n.y >= 0.0f ? glm::identity<Engine::Quaternion>()
                           : Engine::Math::AngleAxis(180.0f, Engine::Math::kRight);
    }
    return Engine::Math::AngleAxis(Engine::Math::Angle(Engine::Math::kUp, n), glm::normalize(axis));
}

void DisableInteractable(Engine::Component& self) {
    if (auto* interactable = self.GetComponent<IInteractable>()) {
        interactable->SetEnabled(false);
    }
}

}  // namespace

void AchieveCheckableEventOnFallFromHeight::Start() {
    IGrabbable* grabbable = GetComponent<IGrabbable>();
    if (grabbable == nullptr) {
        return;
    }
    grabbable_.Reset(grabbable);
    // Each drop overwrites the height, so a fall is measured from the latest release.
    dropHandle_ = grabbable->OnDrop().Add([this] { droppedY = transform().position().y; });
}

void AchieveCheckableEventOnFallFromHeight::OnDestroy() {
    // The grabbable may already be gone, in which case there is no event left to remove the
    // handler from.
    if (IGrabbable* grabbable = grabbable_.Get(); grabbable != nullptr && dropHandle_) {
        grabbable->OnDrop().Remove(dropHandle_);
    }
    grabbable_.Reset();
    dropHandle_ = {};
}

void AchieveCheckableEventOnFallFromHeight::DoOnCollision(const Engine::Collision&) {
    const float currentY = transform().position().y;
    // Dropped at 3.0 and landing at 1.0 gives a fall of 2.0, which passes a heightNeeded of 1.5. A
    // fall of exactly 1.5 does not, and an object that ends up higher than its drop point triggers
    // neither event.
    const float fall = std::abs(droppedY - currentY);
    const bool fellDown = droppedY > currentY;
    if (fall > heightNeeded && fellDown) {
        auto checkableEvent = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCollisionName);
        // The check reads the event itself, so an achieve made elsewhere also counts as the one
        // time.
        if (achieveEventJustOnce && checkableEvent->Achieved()) {
            return;
        }
        checkableEvent->Achieve();
    } else if (fall > kShortFall && fellDown && !eventToAchieveOnCollisionFailedName.empty()) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCollisionFailedName)->Achieve();
    }
}

void AchieveCheckableEventOnCollision::DoOnCollision(const Engine::Collision&) {
    auto checkableEvent = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCollisionName);
    if (achieveEventJustOnce && checkableEvent->Achieved()) {
        return;
    }
    checkableEvent->Achieve();
}

void AchieveCheckableEventByTagOnCollision::OnCollisionEnter(const Engine::Collision& collision) {
    if (done) {
        return;
    }
    const std::string& tag = OtherTag(collision);
    // Other tags leave done unset, so the component goes on waiting for the right one.
    if (tag == requiredTag) {
        done = true;
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCollision)->Achieve();
    } else {
        Engine::Log::Info("no lanza evento, porque ha detectado otro tag:" + tag);
    }
}

void AchieveCheckableEventByGrabbableOnCollision::OnCollisionEnter(const Engine::Collision& collision) {
    if (done || collision.collider == nullptr) {
        return;
    }
    // Looks on the collider's own object only, not on its parents.
    auto* grabbable = collision.collider->gameObject().GetComponent<IGrabbable>();
    if (grabbable == nullptr) {
        return;
    }
    const std::string identifier = grabbable->ItemIdentifier();
    if (identifier == grabbable_name) {
        done = true;
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCorrectItem)->Achieve();
    } else {
        Engine::Log::Info("ha colisionado: " + identifier);
        // A wrong item does not set done, so each further wrong hit achieves this event again
        // until the right item arrives.
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnIncorrectItem)->Achieve();
    }
}

void PlaySoundOnCollision::DoOnCollision(const Engine::Collision& collision) {
    if (playOnce && played) {
        return;
    }
    played = true;
    audioProvider->Play3DSoundAtPosition(audioName, HitPoint(collision, transform()));
    // The noise is placed at this object, while the sound plays at the contact point.
    noiseManager->AddNoise(transform().position(), noiseIntensity);
}

void PlaySoundByTagOnCollision::DoOnCollision(const Engine::Collision& collision) {
    if (playOnce && played) {
        return;
    }
    played = true;
    const std::string& tag = OtherTag(collision);
    // The first entry with the tag wins, so later duplicates are ignored; with no match the
    // default sound plays.
    const auto entry = std::find_if(soundsByTags.begin(), soundsByTags.end(),
                                    [&](const SoundNameByTag& sound) { return sound.tag == tag; });
    const std::string& soundName = entry != soundsByTags.end() ? entry->soundName : defaultSoundName;
    audioProvider->Play3DSoundAtPosition(soundName, HitPoint(collision, transform()));
}

void BreakOnCollision::DoOnCollision(const Engine::Collision& collision) {
    if (met) {
        return;
    }
    met = true;
    // Replaces any pieces listed in the scene. They are gathered before this object may be
    // switched off below.
    if (searchPiecesInChild) {
        break_pieces = ActiveObjectsOfHierarchy(gameObject());
    }
    const Engine::Vector3 point = HitPoint(collision, transform());
    // A null point asks for a release without the explosion push.
    ReleasePieces(break_pieces, doExplosionForce ? &point : nullptr, explosionForce);
    if (disableInteraction) {
        DisableInteractable(*this);
    }
    if (disableOnBreak) {
        gameObject().SetActive(false);
    }
}

// Has no flag of its own, so every call repeats the swap and the release.
void BreakOnNewPiecesOnCollision::DoOnCollision(const Engine::Collision&) {
    if (objectToEnable) {
        objectToEnable->SetActive(true);
    }
    if (objectToDisable) {
        objectToDisable->SetActive(false);
    }
    ReleasePieces(break_pieces);
    if (disableInteraction) {
        DisableInteractable(*this);
    }
    if (disableOnBreak) {
        gameObject().SetActive(false);
    }
}

void AppearItemOnCollision::Awake() {
    appearItemSource_.Reset(GetComponent<IAppearItemSource>());
}

void AppearItemOnCollision::DoOnCollision(const Engine::Collision&) {
    if (meetOnce && met) {
        return;
    }
    met = true;
    Engine::Log::Info("Break on colision");
    IAppearItemSource* source = appearItemSource_.Get();
    Engine::SceneObject* item = source != nullptr ? source->GetItem() : nullptr;
    if (item == nullptr) {
        Engine::Log::Error("AppearItemOnCollision on '" + gameObject().name + "': no item to appear");
    } else {
        item->SetActive(true);
        // The spawn point is used only when it is set and spawnInProceduralPoint is off; otherwise
        // the item appears kAboveObject over this object.
        const Engine::Vector3 place = !spawnPoint || spawnInProceduralPoint
                                          ? transform().position() + Engine::Vector3{0.0f, kAboveObject, 0.0f}
                                          : spawnPoint->transform().position();
        item->transform().SetPosition(place);
        if (auto* body = item->GetComponent<Engine::Rigidbody>()) {
            // Hands the item over to physics, so it can fall from where it was placed.
            body->isKinematic = false;
        }
    }
    // Applies even when there was no item to show.
    if (disableOnCollision) {
        gameObject().SetActive(false);
    }
}

void DecalOnCollision::DoOnCollision(const Engine::Collision& collision) {
    // A hit without a contact point or on an excluded tag does not use up the single mark.
    if (met || collision.collider == nullptr || collision.contactCount == 0) {
        return;
    }
    const std::string& tag = OtherTag(collision);
    if (std::find(excludedTags.begin(), excludedTags.end(), tag) != excludedTags.end()) {
        return;
    }
    // Set before the decal is checked, so a component with no decal or meshes stops at its first
    // accepted hit.
    met = true;
    if (decal == nullptr || decalMeshes.empty()) {
        return;
    }
    const Engine::ContactPoint& contact = collision.GetContact(0);
    Engine::SceneObject& mark = Engine::Instantiate(world(), *decal);
    if (auto* filter = mark.GetComponent<Engine::MeshFilter>()) {
        filter->sharedMesh =
            decalMeshes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(decalMeshes.size())))];
    }
    // Lifted slightly along the normal so that the mark does not lie in the same plane as the
    // surface.
    mark.transform().SetPosition(contact.point + contact.normal * kSurfaceOffset);
    mark.transform().SetRotation(UpTo(contact.normal));
    // As a child of the object that was hit, the mark follows it when it moves.
    mark.transform().SetParent(&collision.collider->transform(), true);
}

void ChangeLayerOnCollision::DoOnCollision(const Engine::Collision&) {
    // Looked up on every hit; a negative result means the name is unknown, and no object is
    // changed.
    const int layer = Engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Error("ChangeLayerOnCollision on '" + gameObject().name + "': no layer named '" +
                           layerName + "'");
        return;
    }
    for (const auto& object : objectsToChangeLayer) {
        if (object) {
            object->SetLayer(layer);
        }
    }
}

void ShowStunPlayer2DEffectViewOnCollision::DoOnCollision(const Engine::Collision& collision) {
    // Unlike the stun below, this does not ask whether the player is alive.
    if (HitPlayer(collision) == nullptr) {
        return;
    }
    if (auto* view = UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IStunPlayer2DEffectView>(
            gameInputControllerManager->GameInputViews())) {
        view->Show(Engine::CancellationToken{}).Forget();
    }
}

void StunPlayerOnCollision::DoOnCollision(const Engine::Collision& collision) {
    // The first hit of any kind sets rebound, even one on a wall. If the object then bounces into
    // the player, it stuns only when reboundIsWorth is set.
    if (rebound && !reboundIsWorth) {
        return;
    }
    rebound = true;
    Player::IPlayer* player = HitPlayer(collision);
    if (player != nullptr && player->Alive()) {
        player->Stun();
    }
}

}  // namespace Zundrel::Game::Interaction

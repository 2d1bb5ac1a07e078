/*
 * Tracks which zones a body stands in through trigger enter and exit calls, and answers the
 * current zone from that record. Entering lists a zone in currentZones_ and then raises the event;
 * leaving moves it to previousZone_, the fallback while no zone is overlapped. Awake and Start
 * subscribe to the location changer and the game restarter, and OnDestroy undoes both.
 * AIZoneLimits separately turns its references into a list of live zones.
 */
#include "game/enemy/ai/zones/ZoneDetector.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/audio/interface/IAudioZone.h"
#include "game/world/interface/IHintTrigger.h"

namespace Zundrel::Game::IA {

// The result refers to a buffer refilled at each call, so a caller must not hold it across another
// call.
const std::vector<Scene::ZoneTrigger*>& AIZoneLimits::WalkableZones() const {
    zones_.clear();
    for (const auto& ref : walkableZones) {
        if (Scene::ZoneTrigger* zone = ref.Get()) {
            zones_.push_back(zone);
        }
    }
    return zones_;
}

void ZoneDetector::Awake() {
    zoneLimits_ = GetComponent<IAIZoneLimits>();
    locationChanger_.Reset(GetComponent<ILocationChanger>());
    if (ILocationChanger* changer = locationChanger_.Get()) {
        changer->OnStartInNewLocation().Add(this, &ZoneDetector::ForgetPreviousZone);
    }
    currentZones_.clear();
    onEnterZone_.Add(this, &ZoneDetector::OnZoneEntered);
}

void ZoneDetector::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Add(this, &ZoneDetector::OnEndGame);
    }
}

// Mirrors the subscriptions of Awake and Start, which gave out a pointer to this detector; a new
// subscription there needs its removal here.
void ZoneDetector::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Remove(this, &ZoneDetector::OnEndGame);
    }
    if (ILocationChanger* changer = locationChanger_.Get()) {
        changer->OnStartInNewLocation().Remove(this, &ZoneDetector::ForgetPreviousZone);
    }
}

void ZoneDetector::OnZoneEntered(Scene::ILocationTrigger* /*zone*/, Engine::CancellationToken /*ct*/) {}

void ZoneDetector::ForgetPreviousZone(Scene::Location /*location*/) {
    previousZone_ = nullptr;
}

// Destroyed zones are dropped first. With several zones overlapped each call draws anew, so two
// calls in a row can differ; a caller that needs one consistent answer keeps the result.
Scene::ZoneTrigger* ZoneDetector::CurrentZone() {
    std::erase_if(currentZones_, [](const Engine::Ref<Scene::ZoneTrigger>& zone) { return !zone; });
    if (currentZones_.empty()) {
        return previousZone_.Get();
    }
    return currentZones_[static_cast<size_t>(
                             Engine::Random::Range(0, static_cast<int>(currentZones_.size())))]
        .Get();
}

// Both records get the zone, so CurrentZone and PreviousZone agree right afterwards. Null means
// defaultZone; if that is empty too, the overlap list is still emptied and previousZone_ stays.
void ZoneDetector::ForceZone(Scene::ZoneTrigger* zone) {
    currentZones_.clear();
    if (zone == nullptr) {
        zone = defaultZone.Get();
    }
    if (zone != nullptr) {
        previousZone_ = zone;
        currentZones_.emplace_back(zone);
    }
}

Engine::CancellationToken ZoneDetector::Token() const {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

bool ZoneDetector::IsPlayer() const {
    return gameObject().CompareTag("Player");
}

void ZoneDetector::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& object = other.gameObject();
    if (object.GetComponent<Scene::IZoneTrigger>() == nullptr) {
        return;
    }
    if (auto* location = object.GetComponent<Scene::ILocationTrigger>()) {
        if (auto* zone = dynamic_cast<Scene::ZoneTrigger*>(location)) {
            // A repeated enter must not list the zone twice, since an exit erases one entry and
            // would leave the other behind.
            const bool listed = std::any_of(currentZones_.begin(), currentZones_.end(),
                                            [zone](const auto& ref) { return ref.Get() == zone; });
            if (!listed) {
                currentZones_.emplace_back(zone);
            }
        }
        // Raised after the listing, so a handler asking for CurrentZone already finds the new zone
        // among the candidates.
        onEnterZone_.Invoke(location, Token());
    }
    if (!IsPlayer()) {
        return;
    }
    if (auto* hint = object.GetComponent<Scene::IHintTrigger>()) {
        currentHintTrigger_.Reset(hint);
        hint->DoOnEnterZone();
    }
    if (auto* audioZone = object.GetComponent<Audio::IAudioZone>()) {
        onEnterAudioZone_.Invoke(audioZone, Token());
    }
}

void ZoneDetector::OnTriggerExit(Engine::Collider& other) {
    Engine::SceneObject& object = other.gameObject();
    if (object.GetComponent<Scene::IZoneTrigger>() == nullptr) {
        return;
    }
    if (auto* zone = dynamic_cast<Scene::ZoneTrigger*>(object.GetComponent<Scene::ILocationTrigger>())) {
        auto it = std::find_if(currentZones_.begin(), currentZones_.end(),
                               [zone](const auto& ref) { return ref.Get() == zone; });
        // An exit from a zone that is not listed, for example after ForceZone cleared the list,
        // leaves previousZone_ alone.
        if (it != currentZones_.end()) {
            currentZones_.erase(it);
            previousZone_ = zone;
        }
    }
    if (auto* hint = object.GetComponent<Scene::IHintTrigger>();
        hint != nullptr && IsPlayer() && currentHintTrigger_) {
        hint->DoOnExitZone();
        currentHintTrigger_.Reset();
    }
}

void ZoneDetector::OnEndGame() {
    currentZones_.clear();
    if (Scene::IHintTrigger* hint = currentHintTrigger_.Get()) {
        hint->DoOnExitZone();
        currentHintTrigger_.Reset();
    }
}

}  // namespace Zundrel::Game::IA

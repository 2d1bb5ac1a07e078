/*
 * Carries out the visible side of checkable events: material swaps after a delay, sprite and
 * colour changes, and an alpha fade. The material classes share ChangeMaterialReaction, which
 * keeps the subscription and the timing, while each subclass supplies the test for its kind of
 * renderer and the write to it. The image and text reactions act at once and do nothing where the
 * component is missing.
 */
#include "game/world/reactions/LookReactions.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zundrel::Game::Environment {

namespace {

// Replaces the first material slot only: a renderer with three materials keeps its second and
// third, and one with no slots gains its first.
template <class Renderer>
void PutMaterial(Renderer& renderer, const Engine::AssetRef<Engine::Material>& material) {
    if (renderer.sharedMaterials.empty()) {
        renderer.sharedMaterials.push_back(material);
    } else {
        renderer.sharedMaterials.front() = material;
    }
}

}  // namespace

void ChangeMaterialReaction::Awake() {
    // A name written before this ran has subscribed already.
    if (!subscribed && !eventToCheckName.empty()) {
        Listen();
        subscribed = true;
    }
}

// The old subscription is dropped before the name changes, so the reaction never answers to both
// events.
void ChangeMaterialReaction::SetEventToAchieveName(const std::string& eventName) {
    if (subscribed) {
        StopListening();
    }
    eventToCheckName = eventName;
    Listen();
    subscribed = true;
}

Engine::Task<> ChangeMaterialReaction::ChangeMaterial() {
    LogReaction(true);
    if (!HasRenderer()) {
        co_return;
    }
    // Halves go to the even millisecond.
    const int milliseconds = static_cast<int>(std::nearbyint(static_cast<double>(delay) * 1000.0));
    // A delay of 0.0625 s is 62.5 ms and waits 62. Without a time adapter the material changes
    // with no wait.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(milliseconds);
    }
    // The renderer may have gone during the wait, and SetMaterial dereferences it without a test,
    // so the check is repeated.
    if (HasRenderer()) {
        SetMaterial(changeMaterial);
    }
}

bool ChangeMaterialOnAchieveCheckableEvent::HasRenderer() const {
    return GetComponent<Engine::MeshRenderer>() != nullptr;
}

void ChangeMaterialOnAchieveCheckableEvent::SetMaterial(const Engine::AssetRef<Engine::Material>& material) {
    PutMaterial(*GetComponent<Engine::MeshRenderer>(), material);
}

// An event achieved before this object existed is picked up here, and takes the same delayed path
// as a fresh achievement.
void ChangeMaterialSkinRendererOnAchieveCheckableEvent::Awake() {
    ChangeMaterialReaction::Awake();
    CheckableEvents::ICheckableEventsProvider* provider = EventsProvider();
    if (provider != nullptr && provider->GetCheckableEvent(eventToCheckName)->Achieved()) {
        EventCheckableOnAchieve();
    }
}

bool ChangeMaterialSkinRendererOnAchieveCheckableEvent::HasRenderer() const {
    return GetComponent<Engine::SkinnedMeshRenderer>() != nullptr;
}

void ChangeMaterialSkinRendererOnAchieveCheckableEvent::SetMaterial(
    const Engine::AssetRef<Engine::Material>& material) {
    PutMaterial(*GetComponent<Engine::SkinnedMeshRenderer>(), material);
}

void ChangeSpriteOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetSprite(sprite);
    }
}

void ChangeUIColorOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->color = color;
    }
    if (auto* text = GetComponent<Engine::Text>()) {
        text->color = color;
    }
}

void FadeImageOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    auto* image = GetComponent<Engine::Image>();
    if (image == nullptr) {
        return;
    }
    // The colour is set before the tween manager is looked up, so without a manager the image
    // stays at startColor.
    image->color = startColor;
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        return;
    }
    // The tween calls the lambdas after this method has returned, so they capture a reference
    // object by value.
    Engine::Ref<Engine::Image> target = image;
    tweens
        ->To([target] { return target->color.a; }, [target](float alpha) { target->color.a = alpha; },
             endAlpha, duration)
        .SetTarget(image);
}

}  // namespace Zundrel::Game::Environment

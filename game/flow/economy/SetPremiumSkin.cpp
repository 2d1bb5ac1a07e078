/*
 * Chooses between two lists of scene objects by one saved flag, read at Start. Without a save
 * service the flag counts as not set.
 */
#include "game/flow/economy/SetPremiumSkin.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Items {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        // Empty entries in the editor-set lists are skipped.
        if (Engine::SceneObject* skin = object.Get()) {
            skin->SetActive(active);
        }
    }
}

}  // namespace

void SetPremiumSkin::Start() {
    bool unlocked = false;
    if (saveLoadService != nullptr) {
        unlocked = saveLoadService->LoadService().LoadBoolProperty(skinUnlockedProperty);
    } else {
        Engine::Log::Error("SetPremiumSkin on '" + gameObject().name +
                           "': no preference-store service was injected; showing the normal skins");
    }
    // The premium list is applied last in both branches, so it decides for an object that is in
    // both lists.
    if (unlocked) {
        SetAll(normalSkins, false);
        SetAll(premiumSkins, true);
    } else {
        SetAll(normalSkins, true);
        SetAll(premiumSkins, false);
    }
}

}  // namespace Zundrel::Game::Items

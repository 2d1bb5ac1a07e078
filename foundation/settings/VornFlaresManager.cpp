/*
 * Applies the flares switch to the listed scene objects. Awake and each event of the switch start
 * their own Refresh, while Start and OnDestroy add and remove the event handler.
 */
#include "foundation/settings/VornFlaresManager.h"

#include "engine/log/Log.h"

namespace Vorn::Code::Managers {

void VornFlaresManager::Awake() {
    Refresh().Forget();
}

void VornFlaresManager::Start() {
    if (ivornExtraSettings != nullptr) {
        // The handle is kept because a lambda cannot be named again for removal.
        subscription_ =
            ivornExtraSettings->FlaresSettings().OnUpdateFlares().Add([this] { OnUpdateFlares(); });
    }
}

void VornFlaresManager::OnDestroy() {
    if (subscription_ && ivornExtraSettings != nullptr) {
        ivornExtraSettings->FlaresSettings().OnUpdateFlares().Remove(subscription_);
        subscription_ = {};
    }
}

void VornFlaresManager::OnUpdateFlares() {
    Refresh().Forget();
}

Zundrel::Engine::Task<> VornFlaresManager::Refresh() {
    if (ivornExtraSettings == nullptr || timeAdapter == nullptr) {
        Zundrel::Engine::Log::Error(
            "VornFlaresManager on '" + gameObject().name +
            "': not injected (extra settings or time adapter missing); flares unchanged");
        co_return;
    }
    co_await timeAdapter->Delay(1000);
    // Read after the wait, so overlapping refreshes agree: switched on at 0 ms and off at 400 ms,
    // the runs ending at 1000 and 1400 ms both hide the flares.
    const bool allowed = ivornExtraSettings->FlaresSettings().AreFlaresAllowed();
    for (const auto& flare : flaresInScene) {
        if (Zundrel::Engine::SceneObject* object = flare.Get()) {
            object->SetActive(allowed);
        }
    }
}

}  // namespace Vorn::Code::Managers

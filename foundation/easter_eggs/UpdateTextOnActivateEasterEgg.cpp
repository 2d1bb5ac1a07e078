/*
 * Keeps one Text in step with the outcome of the last typed name. Start takes the Text from its
 * own object, writes defaultText and subscribes to the manager; after that each success or failure
 * overwrites the text through Show.
 */
#include "foundation/easter_eggs/UpdateTextOnActivateEasterEgg.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::EasterEggs {

void UpdateTextOnActivateEasterEgg::Start() {
    text = GetComponent<Engine::Text>();
    if (text == nullptr) {
        Engine::Log::Error("UpdateTextOnActivateEasterEgg on '" + gameObject().name +
                           "': the object has no Text; the greeted name cannot be shown");
    }
    // Written before the manager is looked up, so the default also appears in a scene that has
    // none.
    Show(defaultText);
    manager_ = world().FindObjectOfType<EasterEggsManager>();
    if (auto* manager = manager_.Get()) {
        success_ = manager->OnActivateYoutuberSuccess.Add(this, &UpdateTextOnActivateEasterEgg::OnSuccess);
        fail_ = manager->OnActivateYoutuberFail.Add(this, &UpdateTextOnActivateEasterEgg::OnFail);
    }
}

void UpdateTextOnActivateEasterEgg::OnDestroy() {
    if (auto* manager = manager_.Get()) {
        manager->OnActivateYoutuberSuccess.Remove(success_);
        manager->OnActivateYoutuberFail.Remove(fail_);
    }
    success_ = {};
    fail_ = {};
}

// This is the name the manager looked up, in the player's spelling as stored, not the channel's
// channelName.
void UpdateTextOnActivateEasterEgg::OnSuccess(const std::string& name) {
    Show(name);
}

void UpdateTextOnActivateEasterEgg::OnFail() {
    if (localizationService == nullptr) {
        Engine::Log::Error("UpdateTextOnActivateEasterEgg on '" + gameObject().name +
                           "': no localisation service was injected; showing the key '" + errorText + "'");
        Show(errorText);
        return;
    }
    Show(localizationService->GetLocalizedText(errorText));
}

void UpdateTextOnActivateEasterEgg::Show(const std::string& value) {
    // Start has already logged a missing Text, so here the value is dropped quietly.
    if (auto* target = text.Get()) {
        target->text = value;
    }
}

}  // namespace Zundrel::Game::EasterEggs

/*
 * Turns a press of a menu button into one action: a link, an analytics event, a sound fade or a
 * scene change. OnClickComponent finds the button on its own object in Awake and forwards its
 * clicks to the subclass's OnClick until OnDestroy takes the listener off. The actions skip an
 * analytics or audio service that is null, while a missing scene manager is logged.
 */
#include "ui/menus/buttons/MenuButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::Views {

void OnClickComponent::Awake() {
    button_ = GetComponent<Engine::Button>();
    if (Engine::Button* button = button_.Get()) {
        // The listener captures this, so OnDestroy has to remove it by the kept handle before the
        // component goes.
        click_ = button->onClick.AddListener([this] { OnClick(); });
    } else {
        Engine::Log::Error(std::string(name()) + " on '" + gameObject().name + "': the object has no button");
    }
}

void OnClickComponent::OnDestroy() {
    if (Engine::Button* button = button_.Get()) {
        button->onClick.RemoveListener(click_);
    }
    click_ = {};
}

void EnterURLOnClick::SendAnalyticsEvent() {
    // Writes the default back into the field, so an empty target reads "Undefined" from the first
    // report on.
    if (targetName.empty()) {
        targetName = "Undefined";
    }
    if (analytics != nullptr) {
        analytics->CustomEvent("UI_Click_External", {{"Target", targetName}, {"Placement", placement}});
    }
}

void EnterURLOnClick::OnClick() {
    if (analytics != nullptr) {
        SendAnalyticsEvent();
    }
    Engine::Application::OpenURL(world(), url);
}

void EnterURLByPlatformOnClick::OnClick() {
    // Needs no null check here: SendAnalyticsEvent makes its own before it sends.
    SendAnalyticsEvent();
    Engine::Application::OpenURL(world(), url);
}

void SendAnalyticsEventOnClick::OnClick() {
    if (analytics != nullptr) {
        analytics->SimpleEvent(eventName);
    }
}

void StopSoundOnClick::OnClick() {
    if (audioProvider != nullptr) {
        audioProvider->StopSoundWithFade(audioName, 1.0f);
    }
}

void LoadSceneOnPressButton::OnPressed() {
    Engine::SceneManager* scenes = world().Get<Engine::SceneManager>();
    if (scenes == nullptr) {
        Engine::Log::Error("LoadSceneOnPressButton on '" + gameObject().name +
                           "': no scene manager in this run");
        return;
    }
    scenes->LoadScene(sceneToLoad, Engine::LoadSceneMode::Single);
}

void SelectButtonByPlatform::Start() {
    if (Engine::Button* other = iphoneButton.Get()) {
        other->interactable = false;
        other->gameObject().SetActive(false);
    }
    if (Engine::Button* own = androidButton.Get()) {
        own->gameObject().SetActive(true);
        own->interactable = true;
    }
}

const std::string& ItemInfoView::ItemName() const {
    // Static because the method returns a reference, which must outlive the call when no label is
    // set.
    static const std::string kNone;
    const Engine::Text* label = itemName.Get();
    return label != nullptr ? label->text : kNone;
}

void ItemInfoView::SetItemName(const std::string& value) {
    if (Engine::Text* label = itemName.Get()) {
        label->text = value;
    }
}

}  // namespace Zundrel::Views

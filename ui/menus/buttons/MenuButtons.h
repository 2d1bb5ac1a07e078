#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputView.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/ITouchScreenTutorialView.h"
#include "ui/widgets/interface/PressButtons.h"

// Menu buttons with one job each, wired to the button on their own object when they are created.
namespace Zundrel::Views {

// The common part of the click components: the button of their own object and its click.
class OnClickComponent : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnClick() = 0;

private:
    Engine::Ref<Engine::Button> button_;
    Engine::EventHandle click_;
};

// Opens an outside link and reports it to analytics when it has an analytics service.
class EnterURLOnClick : public OnClickComponent {
public:
    std::string url;
    std::string targetName;  // "Undefined" once reported empty
    std::string placement;
    Services::IAnalyticsService* analytics = nullptr;  // injected, optional

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("url", &EnterURLOnClick::url);
        f.Field("targetName", &EnterURLOnClick::targetName);
        f.Field("placement", &EnterURLOnClick::placement);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&EnterURLOnClick::analytics);
    }

protected:
    void OnClick() override;
    // "UI_Click_External" with "Target" and "Placement".
    void SendAnalyticsEvent();
};

// The same, reporting always; appleURL is kept for the other store and not used here.
class EnterURLByPlatformOnClick final : public EnterURLOnClick {
public:
    std::string appleURL;

    template <class F>
    static void DeclareFields(F& f) {
        EnterURLOnClick::DeclareFields(f);
        f.Field("appleURL", &EnterURLByPlatformOnClick::appleURL);
    }

protected:
    void OnClick() override;
};

// Sends a simple analytics event of the editor-set name.
class SendAnalyticsEventOnClick final : public OnClickComponent {
public:
    std::string eventName;
    Services::IAnalyticsService* analytics = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventName", &SendAnalyticsEventOnClick::eventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SendAnalyticsEventOnClick::analytics);
    }

protected:
    void OnClick() override;
};

// Fades a sound group out over a second.
class StopSoundOnClick final : public OnClickComponent {
public:
    std::string audioName;                                 // sound-group name
    Game::Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &StopSoundOnClick::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopSoundOnClick::audioProvider);
    }

protected:
    void OnClick() override;
};

// Loads a scene by name, alone, straight through the engine, when the button is pressed.
class LoadSceneOnPressButton final : public UI::Widgets::OnPressButton {
public:
    std::string sceneToLoad;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sceneToLoad", &LoadSceneOnPressButton::sceneToLoad);
    }

protected:
    void OnPressed() override;
};

// Shows the button of this platform and hides the other's.
class SelectButtonByPlatform final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> iphoneButton;
    Engine::Ref<Engine::Button> androidButton;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("iphoneButton", &SelectButtonByPlatform::iphoneButton);
        f.Field("androidButton", &SelectButtonByPlatform::androidButton);
    }

    void Start() override;
};

// The label of the game controls that names the selected item.
class ItemInfoView final : public View, public IItemInfoView {
public:
    Engine::Ref<Engine::Text> itemName;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("itemName", &ItemInfoView::itemName);
    }

    const std::string& ItemName() const override;
    void SetItemName(const std::string& value) override;
};

// The touch-screen panel of the tutorial's camera step; only a view.
class TouchScreenTutorialView final : public View, public ITouchScreenTutorialView {};

}  // namespace Zundrel::Views

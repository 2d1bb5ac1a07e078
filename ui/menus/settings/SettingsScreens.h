/*
 * Declares the settings screens, the language list, the skin switches and the performance warning,
 * with the fields and services each one asks for. A screen registers its widgets in Start through
 * a WidgetListeners member, and each change runs a handler that writes to the settings model and
 * then to the service concerned. VornSettingsUIView extends SettingsUIView through its virtual
 * handlers and shares its listener list. Most services are injected as optional, so the handlers
 * check the pointers before use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/IVornExtraSettings.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/ISettingsView.h"
#include "ui/menus/settings/WidgetListeners.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::Views {

// The settings screen of the main menu: each widget change goes into the settings model and is applied
// to the running game at once.
class SettingsUIView : public View, public virtual ISettingsView {
public:
    using View::Hide;
    using View::Show;

    // References are resolved with Get() at each use and an empty one is skipped, so a layout may
    // leave out a button.
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> creditsButton;
    Engine::Ref<Engine::Button> languagesButton;
    // Read as a float, like the other sliders; the value goes into the model as it is, with no
    // scaling here.
    Engine::Ref<UI::Widgets::Widget> sensitivitySlider;
    Engine::Ref<UI::Widgets::Widget> musicSlider;
    Engine::Ref<UI::Widgets::Widget> soundSlider;
    Engine::Ref<UI::Widgets::Widget> joystickSlider;
    // Read as an integer, which is stored directly as the graphics quality.
    Engine::Ref<UI::Widgets::Widget> qualityWidget;
    Engine::Ref<UI::Widgets::CustomCheckboxWidget> trapSkinWidget;  // optional
    // The base screen reads this as an integer and the derived one as a boolean, so the widget has
    // to suit the screen it sits on.
    Engine::Ref<UI::Widgets::Widget> vibrationWidget;               // optional
    // Opened over this screen: the button handlers show the view and do not hide the settings.
    Engine::Ref<View> creditsView;
    Engine::Ref<View> languagesView;
    std::string idFormat;  // not used

    template <class F>
    static void DeclareFields(F& f) {
        // Base fields are declared first; a derived class has to make this call itself, since
        // static templates are not virtual.
        View::DeclareFields(f);
        f.Field("backButton", &SettingsUIView::backButton);
        f.Field("creditsButton", &SettingsUIView::creditsButton);
        f.Field("languagesButton", &SettingsUIView::languagesButton);
        f.Field("sensitivitySlider", &SettingsUIView::sensitivitySlider);
        f.Field("musicSlider", &SettingsUIView::musicSlider);
        f.Field("soundSlider", &SettingsUIView::soundSlider);
        f.Field("joystickSlider", &SettingsUIView::joystickSlider);
        f.Field("qualityWidget", &SettingsUIView::qualityWidget);
        f.Field("trapSkinWidget", &SettingsUIView::trapSkinWidget);
        f.Field("vibrationWidget", &SettingsUIView::vibrationWidget);
        f.Field("creditsView", &SettingsUIView::creditsView);
        f.Field("languagesView", &SettingsUIView::languagesView);
        f.Field("idFormat", &SettingsUIView::idFormat);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        // Optional, so the screen also works where a service is absent: the change is still stored
        // and only its live effect is left out.
        f.InjectOptional(&SettingsUIView::audioProvider);
        f.InjectOptional(&SettingsUIView::gameInputControllerManager);
        f.InjectOptional(&SettingsUIView::ctProvider);
    }

    // Gives users of ISettingsView the switch itself; null when the layout has none.
    UI::Widgets::CustomCheckboxWidget* TrapSkinWidget() const override { return trapSkinWidget.Get(); }
    void Start() override;
    void OnDestroy() override;

    Game::Audio::IAudioProvider* audioProvider = nullptr;                            // injected
    Game::Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                         // injected

protected:
    // Stores the chosen quality and applies it. An override should call this version first, or the
    // choice never reaches the model.
    virtual void OnUpdateGraphics();
    // Can be replaced as a whole, as the derived screen does to read its widget differently.
    virtual void OnUpdateVibration();
    // The token from ctProvider, or one that never cancels when there is no provider. It is
    // fetched anew for each show or hide.
    Engine::CancellationToken AppToken() const;

    // Protected so that a derived Start can add its own widgets; they must go in here to be
    // released by OnDestroy.
    WidgetListeners listeners_;

private:
    // Starts the hide and returns at once; the click does not wait for it to end.
    void BackButtonOnClick() { Hide(AppToken()).Forget(); }
    void CreditsButtonOnClick();
    void LanguagesButtonOnClick();
    // Not virtual, and private: a derived screen cannot change how music, sound and joystick size
    // are handled.
    void OnUpdateMusic();
    void OnUpdateSound();
    void OnUpdateJoystick();
};

// The settings screen of this game: adds the camera view distance and the flares switch.
class VornSettingsUIView final : public SettingsUIView {
public:
    // Its value is used directly as the camera's far clip distance.
    Engine::Ref<UI::Widgets::Widget> cameraDistanceViewSlider;
    Engine::Ref<UI::Widgets::Widget> flaresWidget;  // optional

    template <class F>
    static void DeclareFields(F& f) {
        // Brings in the fields of the base screen, and through it those of View.
        SettingsUIView::DeclareFields(f);
        f.Field("cameraDistanceViewSlider", &VornSettingsUIView::cameraDistanceViewSlider);
        f.Field("flaresWidget", &VornSettingsUIView::flaresWidget);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Without this call the base services would stay null and music, sound and joystick
        // changes would only be stored.
        SettingsUIView::DeclareInjections(f);
        f.InjectOptional(&VornSettingsUIView::player);
        f.InjectOptional(&VornSettingsUIView::vornExtraSettings);
    }

    // Adds to the base registrations, so it must call the base version.
    void Start() override;

    // Needed only to reach the camera; without it the view distance is stored but not applied.
    Game::Player::IPlayer* player = nullptr;                                  // injected
    Vorn::Code::Interfaces::IVornExtraSettings* vornExtraSettings = nullptr;  // injected

protected:
    // Adds an announcement through vornExtraSettings after the base work, which the performance
    // warning listens for.
    void OnUpdateGraphics() override;
    void OnUpdateVibration() override;

private:
    void OnUpdateCameraDistance();
    // Writes to the flares settings, whose update event also refreshes the performance warning.
    void OnUpdateFlaresWidget();
};

// The language list: choosing one switches every localised text at once.
class LanguagesUIView final : public View {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<UI::Widgets::Widget> languageSelection;  // option values are language ids

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("backButton", &LanguagesUIView::backButton);
        f.Field("languageSelection", &LanguagesUIView::languageSelection);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        // The only service asked for here; the back button needs no token provider because Show
        // leaves its token in ct_.
        f.InjectOptional(&LanguagesUIView::localizationService);
    }

    // Does the normal show and also remembers the token, so a caller decides with one token how
    // both showing and hiding can be cancelled.
    Engine::Task<> Show(Engine::CancellationToken token) override;
    void Start() override;
    void OnDestroy() override;

    Game::Localization::ILocalizationService* localizationService = nullptr;  // injected

private:
    void BackButtonOnClick() { Hide(ct_).Forget(); }
    // Stores the id first and then hands the stored one to the localization service; does nothing
    // without a settings model.
    void OnUpdateLanguage();

    // Token of the latest Show; a second Show replaces it.
    Engine::CancellationToken ct_;
    WidgetListeners listeners_;
};

// The trap-skin switch that stays put, with a popup, while the skin is locked.
class SelectTrapSkinWidget final : public UI::Widgets::CustomCheckboxWidget {
public:
    // Texts handed to the popup when a click meets a locked skin.
    std::vector<std::string> popup_data_enable;

    template <class F>
    static void DeclareFields(F& f) {
        CustomCheckboxWidget::DeclareFields(f);
        f.Field("popup_data_enable", &SelectTrapSkinWidget::popup_data_enable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SelectTrapSkinWidget::settings);
        f.InjectOptional(&SelectTrapSkinWidget::canvasRoot);
        f.InjectOptional(&SelectTrapSkinWidget::ctProvider);
    }

    // Checks the lock on each click, so a skin unlocked while the screen is open works at the next
    // click.
    void CheckboxClicked() override;
    // Flips without looking at the lock; that check belongs to CheckboxClicked, so a direct call
    // changes the switch in any case.
    void OnChangeValue();

    // Asked only whether the skin is unlocked; the choice itself is stored by the settings screen
    // that listens to this widget.
    Data::ISettings* settings = nullptr;                      // injected
    // Source of the game views among which the popup is looked up.
    ICanvasRoot* canvasRoot = nullptr;                        // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
};

// The skin switch that always flips.
class SelectSkinWidget final : public UI::Widgets::CustomCheckboxWidget {
public:
    template <class F>
    static void DeclareFields(F& f) {
        CustomCheckboxWidget::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SelectSkinWidget::settings);
        f.InjectOptional(&SelectSkinWidget::canvasRoot);
        f.InjectOptional(&SelectSkinWidget::ctProvider);
    }

    // Goes straight to the flip, with no lock to check and no popup.
    void CheckboxClicked() override { OnChangeValue(); }
    void OnChangeValue();

    Data::ISettings* settings = nullptr;                      // injected
    ICanvasRoot* canvasRoot = nullptr;                        // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
};

// A warning that reacts to a quality or flares announcement.
class ActivateResourcesPerformaceWarninText : public Engine::Component {
public:
    // Takes no value: an implementation has to read the current state itself, whichever
    // announcement led to the call.
    virtual void OnUpdateValue() = 0;
};

// Shown while the quality is the one that warrants it, or while flares are allowed.
class VornActivateResourcesPerformaceWarningText final : public ActivateResourcesPerformaceWarninText {
public:
    // Quality that shows the warning by itself; 2 holds unless the field data sets another.
    int intToReach = 2;
    Engine::Ref<Engine::SceneObject> element;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("intToReach", &VornActivateResourcesPerformaceWarningText::intToReach);
        f.Field("element", &VornActivateResourcesPerformaceWarningText::element);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&VornActivateResourcesPerformaceWarningText::settings);
        f.InjectOptional(&VornActivateResourcesPerformaceWarningText::vornExtraSettings);
    }

    // Subscribes to both events and keeps the handles. It must be paired with OnDisable, as a
    // second run would overwrite handles still in use.
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateValue() override;

    Data::ISettings* settings = nullptr;                                      // injected
    Vorn::Code::Interfaces::IVornExtraSettings* vornExtraSettings = nullptr;  // injected
    // State read at the last OnUpdateValue, updated even when element is empty; writing to it from
    // outside has no effect on the warning.
    int selectedQuality = 0;
    bool areFlaresActivated = false;

private:
    // One handle for each event source; they are not interchangeable, and each goes back to the
    // event that issued it.
    Engine::EventHandle onQuality_;
    Engine::EventHandle onFlares_;
};

// Editor data only.
class TextPerformaceManager final : public Engine::Component {
public:
    int intToReach = 0;
    Engine::Ref<Engine::Text> text;

    template <class F>
    static void DeclareFields(F& f) {
        // Both members are only declared as fields; the component has no behaviour of its own.
        f.Field("intToReach", &TextPerformaceManager::intToReach);
        f.Field("text", &TextPerformaceManager::text);
    }
};

}  // namespace Zundrel::Views

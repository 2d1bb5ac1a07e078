/*
 * Declares the pause screen as a base class with the common widgets and events, and a final class
 * that adds lives, camera distance and flares. The base registers its handlers once and reaches
 * the variable behaviour through protected virtual methods, so the derived class overrides
 * reactions rather than wiring. Both put their widget listeners into one shared list, which the
 * base clears on destruction. Outside code learns of continue and exit through two events, reached
 * by virtual accessors.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/IVornExtraSettings.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IPauseUIView.h"
#include "ui/menus/settings/WidgetListeners.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::Views {

// The pause screen: the difficulty being played, continue and back to menu, and the in-game settings,
// each written into the settings model the moment its widget changes.
class PauseUIView : public View, public virtual IPauseUIView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Text> gameModeText;  // optional
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> backToMenuButton;
    Engine::Ref<UI::Widgets::Widget> sensitivitySlider;
    Engine::Ref<UI::Widgets::Widget> transparencySlider;
    Engine::Ref<UI::Widgets::Widget> musicSlider;
    Engine::Ref<UI::Widgets::Widget> soundSlider;
    Engine::Ref<UI::Widgets::Widget> joystickSlider;   // optional
    Engine::Ref<UI::Widgets::Widget> vibrationWidget;  // optional: an option row here, a check box in Vorn
    Engine::Ref<UI::Widgets::Widget> qualityWidget;    // optional
    Engine::Ref<UI::Widgets::CustomCheckboxWidget> trapSkinWidget;  // optional
    // No listener is attached to this one in Start; it is only handed out through
    // ControlsHintsWidget.
    Engine::Ref<UI::Widgets::Widget> controlsHintsWidget;
    // The position in the list is the numeric value of the mode, so the order of the entries
    // matters. A mode past the end gives an empty name, not an error.
    std::vector<std::string> gamemodes_keys;  // by DifficultyMode

    template <class F>
    static void DeclareFields(F& f) {
        // Each level calls its parent's list first. Without this call the fields that View
        // declares would be missing from both pause screens.
        View::DeclareFields(f);
        f.Field("gameModeText", &PauseUIView::gameModeText);
        f.Field("continueButton", &PauseUIView::continueButton);
        f.Field("backToMenuButton", &PauseUIView::backToMenuButton);
        f.Field("sensitivitySlider", &PauseUIView::sensitivitySlider);
        f.Field("transparencySlider", &PauseUIView::transparencySlider);
        f.Field("musicSlider", &PauseUIView::musicSlider);
        f.Field("soundSlider", &PauseUIView::soundSlider);
        f.Field("joystickSlider", &PauseUIView::joystickSlider);
        f.Field("vibrationWidget", &PauseUIView::vibrationWidget);
        f.Field("qualityWidget", &PauseUIView::qualityWidget);
        f.Field("trapSkinWidget", &PauseUIView::trapSkinWidget);
        f.Field("controlsHintsWidget", &PauseUIView::controlsHintsWidget);
        f.Field("gamemodes_keys", &PauseUIView::gamemodes_keys);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        // All five may stay null, so each use has to check first. settings_ is not declared in
        // this class but inherited.
        f.InjectOptional(&PauseUIView::audioProvider);
        f.InjectOptional(&PauseUIView::gameInputControllerManager);
        f.InjectOptional(&PauseUIView::localizationService);
        f.InjectOptional(&PauseUIView::ctProvider);
        f.InjectOptional(&PauseUIView::canvasRoot);
    }

    UI::Widgets::Widget* ControlsHintsWidget() const { return controlsHintsWidget.Get(); }
    Engine::Event<>& OnContinueGameActionBegin() override { return onContinueGameActionBegin_; }
    // Code that raises or subscribes to the exit event should go through this accessor, since the
    // member behind it differs between the two classes.
    Engine::Event<>& OnExitGameActionBegin() override { return onExitGameActionBegin_; }
    // A plain hide: the exit event is raised by the button path, not by this call.
    Engine::Task<> BackToMenu(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;

    void Start() override;
    void OnDestroy() override;

    Game::Audio::IAudioProvider* audioProvider = nullptr;                            // injected
    Game::Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Game::Localization::ILocalizationService* localizationService = nullptr;         // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                         // injected
    ICanvasRoot* canvasRoot = nullptr;                                               // injected

protected:
    // These three are the points of variation. They are called from handlers registered in the
    // base Start, so an override takes effect without a registration of its own.
    virtual void OnUpdateVibration();
    virtual void OnUpdateGraphics();
    virtual void BackToMenuButtonOnClick();
    // Falls back to the None token when there is no provider, so callers can pass the result on
    // unchecked.
    Engine::CancellationToken AppToken() const;

    // Overwritten by each show, so a popup opened from the screen follows the latest one.
    Engine::CancellationToken cancellationToken_;  // of the last show
    // Protected so that a derived Start can add to it; anything added is removed by the base
    // OnDestroy.
    WidgetListeners listeners_;

private:
    void ContinueButtonOnClick();
    // Start and OnDestroy register and remove this one fixed method, and the virtual call inside
    // picks the behaviour of the actual class.
    void OnBackToMenuClick() { BackToMenuButtonOnClick(); }
    Engine::Task<> ConfirmAndLeave();
    void OnUpdateJoystick();

    Engine::Event<> onContinueGameActionBegin_;
    // Private, so a derived class cannot raise it by name and has to use the accessor.
    Engine::Event<> onExitGameActionBegin_;
};

// The pause screen of this game: it also shows the lives left, returns from its show at once and leaves
// without a confirmation.
class VornPauseUIView final : public PauseUIView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<UI::Widgets::Widget> cameraDistanceViewSlider;
    Engine::Ref<UI::Widgets::Widget> flaresWidget;  // optional
    Engine::Ref<Engine::Text> livesText;

    template <class F>
    static void DeclareFields(F& f) {
        // Goes through PauseUIView, which in turn calls View, so the three lists are declared from
        // the base down.
        PauseUIView::DeclareFields(f);
        f.Field("cameraDistanceViewSlider", &VornPauseUIView::cameraDistanceViewSlider);
        f.Field("flaresWidget", &VornPauseUIView::flaresWidget);
        f.Field("livesText", &VornPauseUIView::livesText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PauseUIView::DeclareInjections(f);
        f.InjectOptional(&VornPauseUIView::player);
        f.InjectOptional(&VornPauseUIView::ivornExtraSettings);
    }

    // Redirects the accessor to this class's own event. Subscribers and the button handler both
    // come through here, so they meet on the same object.
    Engine::Event<>& OnExitGameActionBegin() override { return onExitGameActionBegin_; }
    // Hands back a finished task, so awaiting it says nothing about whether the fade is over.
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;
    void Start() override;

    // May be null, and its camera may be too; the distance slider checks both at each change.
    Game::Player::IPlayer* player = nullptr;                                   // injected
    Vorn::Code::Interfaces::IVornExtraSettings* ivornExtraSettings = nullptr;  // injected

protected:
    void OnUpdateVibration() override;
    void OnUpdateGraphics() override;
    // Raises the exit event straight away, so the popup path of the base is not used by this
    // class.
    void BackToMenuButtonOnClick() override;

private:
    // Distinct from the base member of the same name, which is never raised for this class because
    // the base also raises through the accessor.
    Engine::Event<> onExitGameActionBegin_;
};

}  // namespace Zundrel::Views

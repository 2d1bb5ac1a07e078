/*
 * Carries widget changes on the settings screens into the settings model and from there to audio,
 * input, camera, quality and language. Start connects buttons and widgets to handlers and
 * OnDestroy disconnects them; a handler stores the widget's value first and then passes on what
 * the model holds. The skin switches flip themselves and then publish the change through
 * UpdateValue. The performance warning works the other way round: it listens to quality and flares
 * events and shows or hides its element.
 */
#include "ui/menus/settings/SettingsScreens.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IPlayerCamera.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Views {

namespace {

// Side of the square movement input, in size-delta units, at a JoystickSize() of 1.
constexpr float kJoystickUnits = 400.0f;

// Without a provider the callers still get a usable token, one that never cancels.
Engine::CancellationToken TokenOf(Utils::ICancellationTokenProvider* provider) {
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken::None();
}

}  // namespace

Engine::CancellationToken SettingsUIView::AppToken() const {
    return TokenOf(ctProvider);
}

void SettingsUIView::Start() {
    View::Start();
    if (Engine::Button* button = backButton.Get()) {
        button->onClick.AddListener(this, &SettingsUIView::BackButtonOnClick);
    }
    if (Engine::Button* button = creditsButton.Get()) {
        button->onClick.AddListener(this, &SettingsUIView::CreditsButtonOnClick);
    }
    if (Engine::Button* button = languagesButton.Get()) {
        button->onClick.AddListener(this, &SettingsUIView::LanguagesButtonOnClick);
    }
    UI::Widgets::CustomCheckboxWidget* trapSkin = trapSkinWidget.Get();
    // The callback receives no value, so the lambda keeps the widget pointer and reads isOn when
    // the change arrives. The pointer is held until RemoveAll in OnDestroy.
    listeners_.Listen(trapSkin, [this, trapSkin] {
        if (settings_ != nullptr) {
            settings_->SetTrapSkinSelected(trapSkin->isOn);
        }
    });
    UI::Widgets::Widget* sensitivity = sensitivitySlider.Get();
    listeners_.Listen(sensitivity, [this, sensitivity] {
        if (settings_ != nullptr) {
            settings_->SetSensivityValue(FloatOf(sensitivity));
        }
    });
    listeners_.Listen(musicSlider.Get(), [this] { OnUpdateMusic(); });
    listeners_.Listen(soundSlider.Get(), [this] { OnUpdateSound(); });
    // OnUpdateGraphics and OnUpdateVibration are virtual, so these lambdas reach the override of a
    // derived screen without a second registration there.
    listeners_.Listen(qualityWidget.Get(), [this] { OnUpdateGraphics(); });
    listeners_.Listen(joystickSlider.Get(), [this] { OnUpdateJoystick(); });
    listeners_.Listen(vibrationWidget.Get(), [this] { OnUpdateVibration(); });
}

// Removes just this object's handlers from the buttons; other listeners on the same buttons stay.
void SettingsUIView::OnDestroy() {
    if (Engine::Button* button = backButton.Get()) {
        button->onClick.RemoveListener(this, &SettingsUIView::BackButtonOnClick);
    }
    if (Engine::Button* button = creditsButton.Get()) {
        button->onClick.RemoveListener(this, &SettingsUIView::CreditsButtonOnClick);
    }
    if (Engine::Button* button = languagesButton.Get()) {
        button->onClick.RemoveListener(this, &SettingsUIView::LanguagesButtonOnClick);
    }
    listeners_.RemoveAll();
}

void SettingsUIView::CreditsButtonOnClick() {
    if (View* view = creditsView.Get()) {
        view->Show(AppToken()).Forget();
    }
}

void SettingsUIView::LanguagesButtonOnClick() {
    if (View* view = languagesView.Get()) {
        view->Show(AppToken()).Forget();
    }
}

void SettingsUIView::OnUpdateMusic() {
    if (settings_ == nullptr) {
        return;
    }
    settings_->SetMusic(FloatOf(musicSlider.Get()));
    if (audioProvider != nullptr) {
        // Reads the value back from the model instead of the slider, so audio plays at the volume
        // that is actually stored.
        audioProvider->SetMusicVolume(settings_->Music());
    }
}

void SettingsUIView::OnUpdateSound() {
    if (settings_ == nullptr) {
        return;
    }
    settings_->SetSound(FloatOf(soundSlider.Get()));
    if (audioProvider != nullptr) {
        audioProvider->SetSoundVolume(settings_->Sound());
    }
}

// The size is stored even when no movement input exists at the moment; only the live resize needs
// the whole chain of controller, movement input and rectangle.
void SettingsUIView::OnUpdateJoystick() {
    if (settings_ == nullptr) {
        return;
    }
    settings_->SetJoystickSize(FloatOf(joystickSlider.Get()));
    Game::Input::IGameInputController* controller =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    Input::IGameMovementInputView* movement = controller != nullptr ? controller->MovementInput() : nullptr;
    if (Engine::RectTransform* rect = movement != nullptr ? movement->RectTransform() : nullptr) {
        // A stored size of 0.5 gives 0.5 * 400 = 200, so the rectangle becomes 200 by 200; one
        // side for both axes keeps it square.
        const float side = settings_->JoystickSize() * kJoystickUnits;
        rect->SetSizeDelta({side, side});
    }
}

void SettingsUIView::OnUpdateGraphics() {
    if (settings_ != nullptr) {
        settings_->SetGraphicsQuality(IntOf(qualityWidget.Get()));
        // UpdateQuality takes no argument and works from the model, so the new quality has to be
        // stored before this call.
        settings_->UpdateQuality();
    }
}

void SettingsUIView::OnUpdateVibration() {
    if (settings_ != nullptr) {
        // Exactly 1 means on; any other option value turns vibration off.
        settings_->UpdateVibration(IntOf(vibrationWidget.Get()) == 1);
    }
}

void VornSettingsUIView::Start() {
    // The base connects the shared widgets first. The two listeners added below join the same
    // listeners_, so the base OnDestroy removes them too.
    SettingsUIView::Start();
    listeners_.Listen(cameraDistanceViewSlider.Get(), [this] { OnUpdateCameraDistance(); });
    listeners_.Listen(flaresWidget.Get(), [this] { OnUpdateFlaresWidget(); });
}

void VornSettingsUIView::OnUpdateGraphics() {
    // The base stores and applies the quality first, so whoever reacts to QualityUpdated reads the
    // new value from the settings.
    SettingsUIView::OnUpdateGraphics();
    if (vornExtraSettings != nullptr) {
        vornExtraSettings->QualityUpdated();
    }
}

// Replaces the base handler rather than extending it: the widget is read as a boolean here, not
// compared with option 1.
void VornSettingsUIView::OnUpdateVibration() {
    if (settings_ != nullptr) {
        settings_->UpdateVibration(BoolOf(vibrationWidget.Get()));
    }
}

void VornSettingsUIView::OnUpdateCameraDistance() {
    if (settings_ == nullptr) {
        return;
    }
    settings_->SetCameraDistanceView(FloatOf(cameraDistanceViewSlider.Get()));
    if (Game::Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr) {
        // The stored distance becomes the far clip plane of the live camera; without a player or
        // camera it is only stored.
        camera->SetCameraFarClipPlane(settings_->CameraDistanceView());
    }
}

void VornSettingsUIView::OnUpdateFlaresWidget() {
    if (vornExtraSettings != nullptr) {
        // The flares switch lives in the extra settings, so this handler works without settings_.
        vornExtraSettings->FlaresSettings().SetAreFlaresAllowed(BoolOf(flaresWidget.Get()));
    }
}

Engine::Task<> LanguagesUIView::Show(Engine::CancellationToken token) {
    // Copied before the move below, since token must not be relied on after it; the back button
    // later hides the view with this copy.
    ct_ = token;
    return View::Show(std::move(token));
}

void LanguagesUIView::Start() {
    View::Start();
    if (Engine::Button* button = backButton.Get()) {
        button->onClick.AddListener(this, &LanguagesUIView::BackButtonOnClick);
    }
    listeners_.Listen(languageSelection.Get(), [this] { OnUpdateLanguage(); });
}

void LanguagesUIView::OnDestroy() {
    if (Engine::Button* button = backButton.Get()) {
        button->onClick.RemoveListener(this, &LanguagesUIView::BackButtonOnClick);
    }
    listeners_.RemoveAll();
}

void LanguagesUIView::OnUpdateLanguage() {
    if (settings_ == nullptr) {
        return;
    }
    settings_->SetLanguage(IntOf(languageSelection.Get()));
    if (localizationService != nullptr) {
        // Passes on the id the model holds after the change, so the texts and the saved choice
        // agree.
        localizationService->SetLanguage(settings_->Language());
    }
}

void SelectTrapSkinWidget::CheckboxClicked() {
    // Missing settings count as locked, so the click then leads to the popup and isOn keeps its
    // value.
    if (settings != nullptr && settings->TrapSkinUnlocked()) {
        OnChangeValue();
        return;
    }
    IPopupAcceptMessageView* popup =
        canvasRoot != nullptr ? UI::Utilities::ViewExtensions::GetFirstViewOfType<IPopupAcceptMessageView>(
                                    canvasRoot->GameViews())
                              : nullptr;
    if (popup != nullptr) {
        // The popup gets its own copy of the texts, and the click handler returns without waiting
        // for the answer.
        popup
            ->ShowAndWaitToAccept(std::optional<std::vector<std::string>>(popup_data_enable),
                                  TokenOf(ctProvider))
            .Forget();
    }
}

void SelectTrapSkinWidget::OnChangeValue() {
    // Flips the state: a switch that is on goes off, and the reverse. UpdateValue comes after the
    // flip so that it works with the new state.
    if (isOn) {
        SetDisable();
    } else {
        SetEnable();
    }
    UpdateValue();
}

void SelectSkinWidget::OnChangeValue() {
    if (isOn) {
        SetDisable();
    } else {
        SetEnable();
    }
    UpdateValue();
}

void VornActivateResourcesPerformaceWarningText::OnEnable() {
    if (vornExtraSettings != nullptr) {
        // The handles are kept because a lambda cannot be named again later; OnDisable needs them
        // to remove these two subscriptions.
        onQuality_ =
            vornExtraSettings->QualityServiceUpdater().OnQualityUpdated().Add([this] { OnUpdateValue(); });
        onFlares_ = vornExtraSettings->FlaresSettings().OnUpdateFlares().Add([this] { OnUpdateValue(); });
    }
}

void VornActivateResourcesPerformaceWarningText::OnDisable() {
    if (vornExtraSettings != nullptr) {
        vornExtraSettings->QualityServiceUpdater().OnQualityUpdated().Remove(onQuality_);
        vornExtraSettings->FlaresSettings().OnUpdateFlares().Remove(onFlares_);
    }
}

void VornActivateResourcesPerformaceWarningText::OnUpdateValue() {
    selectedQuality = settings != nullptr ? settings->GraphicsQuality() : 0;
    areFlaresActivated =
        vornExtraSettings != nullptr && vornExtraSettings->FlaresSettings().AreFlaresAllowed();
    if (Engine::SceneObject* object = element.Get()) {
        // Equality, not a threshold: with intToReach 2, quality 2 shows the element, while 1 or 3
        // shows it only if flares are allowed. Missing settings read as quality 0.
        object->SetActive(selectedQuality == intToReach || areFlaresActivated);
    }
}

}  // namespace Zundrel::Views

/*
 * Connects the pause screen's widgets to the settings model and its buttons to the continue and
 * exit events. Start registers the listeners, Show fills in the texts, stores the token and sends
 * the game input controls away, and OnDestroy removes the listeners again. The base screen asks
 * through a popup before it raises the exit event, while the Vorn screen raises it directly.
 * Injected services may be null, and a step whose service is absent is skipped or falls back to a
 * plain value.
 */
#include "ui/menus/pause/PauseUIView.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IPlayerCamera.h"
#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Views {

namespace {

constexpr float kJoystickUnits = 400.0f;

// Replaces every match of from, going on after the inserted text, so a replacement that itself
// contains from is not expanded again. For "Lives: {0}" and "3" the match is at 7, the text
// becomes "Lives: 3", and the search resumes at 8. from must not be empty, because an empty text
// matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

Engine::CancellationToken PauseUIView::AppToken() const {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
}

void PauseUIView::Start() {
    View::Start();
    if (Engine::Button* button = continueButton.Get()) {
        button->onClick.AddListener(this, &PauseUIView::ContinueButtonOnClick);
    }
    if (Engine::Button* button = backToMenuButton.Get()) {
        button->onClick.AddListener(this, &PauseUIView::OnBackToMenuClick);
    }
    // The sensitivity, transparency and trap skin callbacks keep this pointer as it is at Start,
    // whereas the music and sound ones read settings_ at each change.
    Data::ISettings* model = settings_;
    UI::Widgets::Widget* sensitivity = sensitivitySlider.Get();
    listeners_.Listen(sensitivity, [model, sensitivity] {
        if (model != nullptr) {
            model->SetSensivityValue(FloatOf(sensitivity));
        }
    });
    UI::Widgets::Widget* transparency = transparencySlider.Get();
    listeners_.Listen(transparency, [model, transparency] {
        if (model != nullptr) {
            model->SetTransparency(FloatOf(transparency));
            // Comes after the setter, so the update works with the new value.
            model->UpdateTransparency();
        }
    });
    UI::Widgets::Widget* music = musicSlider.Get();
    listeners_.Listen(music, [this, music] {
        if (settings_ != nullptr) {
            settings_->SetMusic(FloatOf(music));
            if (audioProvider != nullptr) {
                // The volume is read back from the model rather than from the slider, so the audio
                // gets the value the model holds.
                audioProvider->SetMusicVolume(settings_->Music());
            }
        }
    });
    UI::Widgets::Widget* sound = soundSlider.Get();
    listeners_.Listen(sound, [this, sound] {
        if (settings_ != nullptr) {
            settings_->SetSound(FloatOf(sound));
            if (audioProvider != nullptr) {
                audioProvider->SetSoundVolume(settings_->Sound());
            }
        }
    });
    listeners_.Listen(joystickSlider.Get(), [this] { OnUpdateJoystick(); });
    // The lambda makes a virtual call, so a derived screen changes the reaction by overriding the
    // method, without registering anything anew. The vibration listener works the same way.
    listeners_.Listen(qualityWidget.Get(), [this] { OnUpdateGraphics(); });
    UI::Widgets::CustomCheckboxWidget* trapSkin = trapSkinWidget.Get();
    listeners_.Listen(trapSkin, [model, trapSkin] {
        if (model != nullptr) {
            model->SetTrapSkinSelected(trapSkin->isOn);
        }
    });
    listeners_.Listen(vibrationWidget.Get(), [this] { OnUpdateVibration(); });
}

void PauseUIView::OnDestroy() {
    if (Engine::Button* button = continueButton.Get()) {
        button->onClick.RemoveListener(this, &PauseUIView::ContinueButtonOnClick);
    }
    if (Engine::Button* button = backToMenuButton.Get()) {
        button->onClick.RemoveListener(this, &PauseUIView::OnBackToMenuClick);
    }
    // Also covers the listeners that VornPauseUIView adds in its Start, since both classes share
    // this list; that class therefore needs no OnDestroy.
    listeners_.RemoveAll();
}

Engine::Task<> PauseUIView::Show(Engine::CancellationToken cancellationToken) {
    if (Engine::Text* text = gameModeText.Get()) {
        // The mode is used as an index into the keys. Without a model it is the zero value, which
        // picks the first key. With three keys a mode of 3 fails the test 3 < 3, the key is empty,
        // and without a localization service the text becomes "-  -".
        const auto mode =
            static_cast<size_t>(settings_ != nullptr ? settings_->DifficultyMode() : Data::DifficultyMode{});
        const std::string key = mode < gamemodes_keys.size() ? gamemodes_keys[mode] : std::string();
        const std::string name =
            localizationService != nullptr ? localizationService->GetLocalizedText(key) : key;
        text->text = "- " + name + " -";
    }
    // Kept for the confirmation popup, which opens later from a click that brings no token.
    cancellationToken_ = cancellationToken;
    if (gameInputControllerManager != nullptr) {
        gameInputControllerManager->Hide(cancellationToken).Forget();
    }
    // Not a coroutine: the texts and the token are already set when the caller receives the task,
    // which covers only the show of View.
    return View::Show(std::move(cancellationToken));
}

// Only hides the screen; it raises no exit event.
Engine::Task<> PauseUIView::BackToMenu(Engine::CancellationToken cancellationToken) {
    co_await Hide(std::move(cancellationToken));
}

void PauseUIView::ContinueButtonOnClick() {
    onContinueGameActionBegin_.Invoke();
    if (gameInputControllerManager != nullptr) {
        // Uses the application's token and not that of the show, so the controls' return does not
        // depend on whether the show was cancelled.
        gameInputControllerManager->Show(AppToken()).Forget();
    }
}

void PauseUIView::BackToMenuButtonOnClick() {
    ConfirmAndLeave().Forget();
}

Engine::Task<> PauseUIView::ConfirmAndLeave() {
    // With no canvas root or no popup among its views there is nobody to ask, so the exit goes
    // ahead at once.
    IPopupAcceptCancelPauseView* popup =
        canvasRoot != nullptr
            ? UI::Utilities::ViewExtensions::GetFirstViewOfType<IPopupAcceptCancelPauseView>(
                  canvasRoot->GameViews())
            : nullptr;
    if (popup == nullptr) {
        OnExitGameActionBegin().Invoke();
        co_return;
    }
    // The screen can be destroyed while the popup is open. self is a local that turns false in
    // that case, and it is tested before any member is touched.
    const Engine::Ref<Engine::Component> self = this;
    const bool accepted = co_await popup->ShowAndWaitForAcceptOrCancel(cancellationToken_);
    if (self && accepted) {
        // Raised through the virtual accessor, because a derived class can supply an event of its
        // own.
        OnExitGameActionBegin().Invoke();
    }
}

void PauseUIView::OnUpdateJoystick() {
    if (gameInputControllerManager == nullptr) {
        return;
    }
    Game::Input::IGameInputController* controller = gameInputControllerManager->GameInputController();
    if (controller == nullptr) {
        return;
    }
    for (const Engine::Ref<View>& view : controller->InputViews()) {
        if (auto* movement = dynamic_cast<Input::IGameMovementInputView*>(view.Get())) {
            if (Engine::RectTransform* rect = movement->RectTransform()) {
                // A slider value of 0.5 gives a square of 200 by 200. Only the first movement view
                // found is resized; the return below ends the search.
                const float side = FloatOf(joystickSlider.Get()) * kJoystickUnits;
                rect->SetSizeDelta({side, side});
            }
            return;
        }
    }
}

void PauseUIView::OnUpdateGraphics() {
    if (settings_ != nullptr) {
        settings_->SetGraphicsQuality(IntOf(qualityWidget.Get()));
        settings_->UpdateQuality();
    }
}

void PauseUIView::OnUpdateVibration() {
    if (settings_ != nullptr) {
        // The widget is an option row here: index 1 means on, any other index off.
        settings_->UpdateVibration(IntOf(vibrationWidget.Get()) == 1);
    }
}

void VornPauseUIView::Start() {
    // Has to run, since it starts View and wires the buttons and shared settings; this method only
    // adds to them.
    PauseUIView::Start();
    UI::Widgets::Widget* distance = cameraDistanceViewSlider.Get();
    listeners_.Listen(distance, [this, distance] {
        if (settings_ == nullptr) {
            return;
        }
        settings_->SetCameraDistanceView(FloatOf(distance));
        // The camera is looked up at each change, so a missing player or camera just leaves the
        // distance stored in the model.
        if (Game::Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr) {
            camera->SetCameraFarClipPlane(settings_->CameraDistanceView());
        }
    });
    UI::Widgets::Widget* flares = flaresWidget.Get();
    listeners_.Listen(flares, [this, flares] {
        if (ivornExtraSettings != nullptr) {
            ivornExtraSettings->FlaresSettings().SetAreFlaresAllowed(BoolOf(flares));
        }
    });
}

Engine::Task<> VornPauseUIView::Show(Engine::CancellationToken cancellationToken) {
    // The base call sets gameModeText before it returns, so the log line below already sees the
    // new text. Its fade is not awaited.
    PauseUIView::Show(cancellationToken).Forget();
    // The lives as they stand now: losing one while the screen is open leaves the line as it is.
    if (Engine::Text* text = livesText.Get()) {
        // Without a localization service the line is the bare placeholder, so three lives show as
        // "3". Without a model the count is 0.
        const std::string line = localizationService != nullptr
                                     ? localizationService->GetLocalizedText("pause_remaining_lifes")
                                     : "{0}";
        text->text =
            ReplaceAll(line, "{0}", std::to_string(settings_ != nullptr ? settings_->CurrentGameLifes() : 0));
    }
    Engine::Log::Info("Pause screen: '" + (gameModeText ? gameModeText->text : std::string()) + "', '" +
                      (livesText ? livesText->text : std::string()) + "'");
    return Engine::CompletedTask();
}

void VornPauseUIView::BackToMenuButtonOnClick() {
    OnExitGameActionBegin().Invoke();
}

void VornPauseUIView::OnUpdateGraphics() {
    // Runs first, so the extra settings are told only after the model holds the new quality.
    PauseUIView::OnUpdateGraphics();
    if (ivornExtraSettings != nullptr) {
        ivornExtraSettings->QualityUpdated();
    }
}

void VornPauseUIView::OnUpdateVibration() {
    if (settings_ != nullptr) {
        // Replaces the base version instead of extending it: the widget is a check box here, so it
        // is read as a bool and not as an option index.
        settings_->UpdateVibration(BoolOf(vibrationWidget.Get()));
    }
}

}  // namespace Zundrel::Views

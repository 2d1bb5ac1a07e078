/*
 * Carries the choices made on the play page into the settings and turns its button clicks into
 * events. Start subscribes a handler to each widget that is present. When a widget announces a
 * change, the handler gets no value with it: it reads the current one back from the widget, mostly
 * through Bool or Int, and stores it in settings_. OnDestroy undoes the same subscriptions,
 * handler by handler. VornPlayMenu adds the flares option and extends the quality change through
 * the virtual OnUpdateGraphics.
 */
#include "ui/menus/play/PlayMenu.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/DifficultyMode.h"

namespace Zundrel::Views {

namespace {

using UI::Widgets::IBoolWidget;
using UI::Widgets::IIntWidget;
using UI::Widgets::Widget;

}  // namespace

Engine::Task<> PlayMenu::Show(Engine::CancellationToken cancellationToken) {
    if (Engine::Button* traps = playWithTrapsGameButton.Get()) {
        traps->interactable = true;
    }
    if (View* shown = header.Get()) {
        // Not awaited, so the header appears alongside the page and the returned task ends with
        // the page's own showing.
        shown->Show(cancellationToken).Forget();
    }
    co_await View::Show(cancellationToken);
}

void PlayMenu::Start() {
    View::Start();
    if (Engine::Button* play = playGameButton.Get()) {
        play->onClick.AddListener(this, &PlayMenu::OnPlay);
    } else {
        Engine::Log::Error("PlayMenu on '" + gameObject().name + "': field 'playGameButton' is empty");
    }
    if (Engine::Button* traps = playWithTrapsGameButton.Get()) {
        traps->onClick.AddListener(this, &PlayMenu::OnPlayWithTraps);
    }
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.AddListener(this, &PlayMenu::OnClose);
    }
    // The third argument decides what an empty field means: a required one is logged, while an
    // empty tutorialWidget is passed over silently. Either way Start goes on with the remaining
    // widgets.
    Listen(selectionDifficultyWidget, "selectionDifficultyWidget", true, &PlayMenu::OnUpdateDifficulty);
    Listen(tutorialWidget, "tutorialWidget", false, &PlayMenu::OnUpdateTutorial);
    Listen(skipIntro, "skipIntro", true, &PlayMenu::OnUpdateSkipIntro);
    Listen(interactionPreviewWidget, "interactionPreviewWidget", true, &PlayMenu::OnUpdateInteractionPreview);
    Listen(darkerWidget, "darkerWidget", true, &PlayMenu::OnUpdateDarker);
    Listen(subtitlesWidget, "subtitlesWidget", true, &PlayMenu::OnUpdateSubtitles);
    // The handler forwards to the virtual OnUpdateGraphics, so on a VornPlayMenu a quality change
    // also reaches ivornExtraSettings.
    Listen(graphicsQualityWidget, "graphicsQualityWidget", true, &PlayMenu::OnUpdateGraphicsHandler);
    if (UI::Widgets::CustomCheckboxWidget* skin = trapSkinWidget.Get()) {
        skin->OnUpdateValue().Add(this, &PlayMenu::OnUpdateTrapSkin);
    }
}

// Each reference is looked up again, because a button or widget may already be gone; then there is
// nothing to unsubscribe. A subscription added to Start needs its counterpart here with the same
// handler.
void PlayMenu::OnDestroy() {
    if (Engine::Button* play = playGameButton.Get()) {
        play->onClick.RemoveListener(this, &PlayMenu::OnPlay);
    }
    if (Engine::Button* traps = playWithTrapsGameButton.Get()) {
        traps->onClick.RemoveListener(this, &PlayMenu::OnPlayWithTraps);
    }
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.RemoveListener(this, &PlayMenu::OnClose);
    }
    StopListening(selectionDifficultyWidget, &PlayMenu::OnUpdateDifficulty);
    StopListening(tutorialWidget, &PlayMenu::OnUpdateTutorial);
    StopListening(skipIntro, &PlayMenu::OnUpdateSkipIntro);
    StopListening(interactionPreviewWidget, &PlayMenu::OnUpdateInteractionPreview);
    StopListening(darkerWidget, &PlayMenu::OnUpdateDarker);
    StopListening(subtitlesWidget, &PlayMenu::OnUpdateSubtitles);
    StopListening(graphicsQualityWidget, &PlayMenu::OnUpdateGraphicsHandler);
    if (UI::Widgets::CustomCheckboxWidget* skin = trapSkinWidget.Get()) {
        skin->OnUpdateValue().Remove(this, &PlayMenu::OnUpdateTrapSkin);
    }
}

void PlayMenu::Listen(const Engine::Ref<Widget>& widget, const char* field, bool required,
                      void (PlayMenu::*handler)()) {
    if (Widget* live = widget.Get()) {
        live->OnUpdateValue().Add(this, handler);
    } else if (required) {
        Engine::Log::Error("PlayMenu on '" + gameObject().name + "': field '" + field +
                           "' is empty; its option does not reach the settings");
    }
}

void PlayMenu::StopListening(const Engine::Ref<Widget>& widget, void (PlayMenu::*handler)()) {
    if (Widget* live = widget.Get()) {
        live->OnUpdateValue().Remove(this, handler);
    }
}

// The widget must be present, since the error text reads its name. The callers meet this by
// running on that widget's own update event.
bool PlayMenu::Bool(const Engine::Ref<Widget>& widget) const {
    const auto* box = dynamic_cast<const IBoolWidget*>(widget.Get());
    if (box == nullptr) {
        Engine::Log::Error("PlayMenu on '" + gameObject().name + "': '" + widget->gameObject().name +
                           "' holds no bool widget");
        return false;
    }
    return box->GetBool();
}

int PlayMenu::Int(const Engine::Ref<Widget>& widget) const {
    const auto* options = dynamic_cast<const IIntWidget*>(widget.Get());
    // A widget of another kind gives 0, which the caller cannot tell from a chosen 0:
    // OnUpdateDifficulty would store the mode numbered 0.
    if (options == nullptr) {
        Engine::Log::Error("PlayMenu on '" + gameObject().name + "': '" + widget->gameObject().name +
                           "' holds no option widget");
        return 0;
    }
    return options->GetInt();
}

void PlayMenu::OnPlay() {
    Engine::Log::Info("PlayGameButtonOnClick");
    onClickStartGame_.Invoke();
}

void PlayMenu::OnPlayWithTraps() {
    // Stored before the event is raised, so a listener that starts the game at once finds the
    // count in place; by default it is 5.
    settings_->SetStartTraps(startWithTrapsIfClicked);
    onClickStartGame_.Invoke();
}

void PlayMenu::OnClose() {
    onClickCloseMenu_.Invoke();
}

void PlayMenu::OnUpdateDifficulty() {
    // The option's number becomes the enum value directly, so the widget's values have to follow
    // the numbering of DifficultyMode.
    settings_->SetDifficultyMode(static_cast<Data::DifficultyMode>(Int(selectionDifficultyWidget)));
}

void PlayMenu::OnUpdateTutorial() {
    settings_->SetTutorial(Bool(tutorialWidget));
}

void PlayMenu::OnUpdateSkipIntro() {
    settings_->SetSkipIntro(Bool(skipIntro));
}

void PlayMenu::OnUpdateInteractionPreview() {
    settings_->SetInteractionPreview(Bool(interactionPreviewWidget));
}

void PlayMenu::OnUpdateDarker() {
    settings_->SetDarker(Bool(darkerWidget));
}

void PlayMenu::OnUpdateSubtitles() {
    settings_->SetSubtitles(Bool(subtitlesWidget));
}

void PlayMenu::OnUpdateTrapSkin() {
    if (const UI::Widgets::CustomCheckboxWidget* skin = trapSkinWidget.Get()) {
        settings_->SetTrapSkinSelected(skin->isOn);
    }
}

void PlayMenu::OnUpdateGraphics() {
    // UpdateQuality is given no value, so the new quality has to be in the settings first.
    settings_->SetGraphicsQuality(Int(graphicsQualityWidget));
    settings_->UpdateQuality();
}

void VornPlayMenu::Start() {
    PlayMenu::Start();
    if (Widget* flares = flaresWidget.Get()) {
        // Subscribed directly because Listen takes a handler of PlayMenu, and a pointer to a
        // member of the derived class does not convert to that type.
        flares->OnUpdateValue().Add(this, &VornPlayMenu::OnUpdateFlares);
    } else {
        Engine::Log::Error("VornPlayMenu on '" + gameObject().name + "': field 'flaresWidget' is empty");
    }
}

void VornPlayMenu::OnDestroy() {
    PlayMenu::OnDestroy();
    if (Widget* flares = flaresWidget.Get()) {
        flares->OnUpdateValue().Remove(this, &VornPlayMenu::OnUpdateFlares);
    }
}

void VornPlayMenu::OnUpdateGraphics() {
    // The base call comes first, so the new quality is stored and applied before QualityUpdated is
    // called.
    PlayMenu::OnUpdateGraphics();
    ivornExtraSettings->QualityUpdated();
}

void VornPlayMenu::OnUpdateFlares() {
    ivornExtraSettings->FlaresSettings().SetAreFlaresAllowed(Bool(flaresWidget));
}

}  // namespace Zundrel::Views

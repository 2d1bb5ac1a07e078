#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/IVornExtraSettings.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IPlayMenu.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::Views {

// The options of a game about to start. Each widget stores its own value; the page copies every value
// it announces into the settings at once, which is where the game loop reads them. Its buttons only raise
// the page's events (the play-with-traps button also asks for more traps in hand).
class PlayMenu : public View, public IPlayMenu {
public:
    using View::Show;

    Engine::Ref<View> header;  // may be empty
    Engine::Ref<Engine::Button> playGameButton;
    Engine::Ref<Engine::Button> playWithTrapsGameButton;         // may be empty
    Engine::Ref<Engine::Button> closeButton;                     // may be empty
    Engine::Ref<UI::Widgets::Widget> selectionDifficultyWidget;  // an option widget of DifficultyMode values
    Engine::Ref<UI::Widgets::Widget> tutorialWidget;             // a check box; may be empty
    Engine::Ref<UI::Widgets::Widget> interactionPreviewWidget;   // check boxes from here
    Engine::Ref<UI::Widgets::Widget> skipIntro;
    Engine::Ref<UI::Widgets::Widget> darkerWidget;
    Engine::Ref<UI::Widgets::Widget> graphicsQualityWidget;  // an option widget
    Engine::Ref<UI::Widgets::Widget> subtitlesWidget;
    Engine::Ref<UI::Widgets::CustomCheckboxWidget> trapSkinWidget;  // may be empty
    int startWithTrapsIfClicked = 5;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("header", &PlayMenu::header);
        f.Field("playGameButton", &PlayMenu::playGameButton);
        f.Field("playWithTrapsGameButton", &PlayMenu::playWithTrapsGameButton);
        f.Field("closeButton", &PlayMenu::closeButton);
        f.Field("selectionDifficultyWidget", &PlayMenu::selectionDifficultyWidget);
        f.Field("tutorialWidget", &PlayMenu::tutorialWidget);
        f.Field("interactionPreviewWidget", &PlayMenu::interactionPreviewWidget);
        f.Field("skipIntro", &PlayMenu::skipIntro);
        f.Field("darkerWidget", &PlayMenu::darkerWidget);
        f.Field("graphicsQualityWidget", &PlayMenu::graphicsQualityWidget);
        f.Field("subtitlesWidget", &PlayMenu::subtitlesWidget);
        f.Field("trapSkinWidget", &PlayMenu::trapSkinWidget);
        f.Field("startWithTrapsIfClicked", &PlayMenu::startWithTrapsIfClicked, Engine::kNotNegative);
    }

    Engine::Event<>& OnClickStartGame() override { return onClickStartGame_; }
    Engine::Event<>& OnClickCloseMenu() override { return onClickCloseMenu_; }
    UI::Widgets::CustomCheckboxWidget* TrapSkinWidget() const { return trapSkinWidget.Get(); }

    // Makes the play-with-traps button usable again and shows the header beside the page.
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;

    void Start() override;
    void OnDestroy() override;

protected:
    // The quality option: stored in the settings and applied.
    virtual void OnUpdateGraphics();
    // The subscriptions of Start, each paired with its removal in OnDestroy.
    void Listen(const Engine::Ref<UI::Widgets::Widget>& widget, const char* field, bool required,
                void (PlayMenu::*handler)());
    void StopListening(const Engine::Ref<UI::Widgets::Widget>& widget, void (PlayMenu::*handler)());
    bool Bool(const Engine::Ref<UI::Widgets::Widget>& widget) const;
    int Int(const Engine::Ref<UI::Widgets::Widget>& widget) const;

private:
    void OnPlay();
    void OnPlayWithTraps();
    void OnClose();
    void OnUpdateDifficulty();
    void OnUpdateTutorial();
    void OnUpdateSkipIntro();
    void OnUpdateInteractionPreview();
    void OnUpdateDarker();
    void OnUpdateSubtitles();
    void OnUpdateTrapSkin();
    void OnUpdateGraphicsHandler() { OnUpdateGraphics(); }

    Engine::Event<> onClickStartGame_;
    Engine::Event<> onClickCloseMenu_;
};

// The game's own play menu: also the flares switch, and quality changes are announced to their listeners.
class VornPlayMenu final : public PlayMenu {
public:
    Engine::Ref<UI::Widgets::Widget> flaresWidget;  // a check box

    template <class F>
    static void DeclareFields(F& f) {
        PlayMenu::DeclareFields(f);
        f.Field("flaresWidget", &VornPlayMenu::flaresWidget);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&VornPlayMenu::ivornExtraSettings);
    }

    void Start() override;
    void OnDestroy() override;

    Vorn::Code::Interfaces::IVornExtraSettings* ivornExtraSettings = nullptr;  // injected

protected:
    void OnUpdateGraphics() override;

private:
    void OnUpdateFlares();
};

}  // namespace Zundrel::Views

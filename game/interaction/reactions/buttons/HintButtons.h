#pragma once

#include <string>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "game/hints/interface/IHintsManager.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/hints/interface/IInteractableHint.h"
#include "game/interaction/reactions/buttons/ShowUIButton.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IShowViewCondition.h"

namespace Zundrel::Game::Interaction {

// The hint button while its object is selected and has a hint to give; a tap shows the hint. It
// ignores its conditions: the hint's own decide.
class ShowHintButtonOnSelect : public ShowUIButtonOnSelect {
public:
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowHintButtonOnSelect::ctProvider);
    }

    // Finds the hint of its object and the scene's hints manager.
    void Start() override;
    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override;
    void ClickView() override;

private:
    Views::Input::IGameInputView* View() const;
    // The shown-before icon for a hint seen already, the video icon otherwise.
    void SetIcon(Views::Input::IGameInputView& view) const;

    Engine::InterfaceRef<Vorn::Game::Hints::IInteractableHint> hint_;
    Engine::InterfaceRef<Vorn::Game::Hints::IHintsManager> hintsManager_;
};

// The hint button while the player holds an item with a description: a tap unlocks the description and
// shows it for 12 seconds. It also follows its conditions' dirty events.
class ShowHintButtonOnPlayerGrabDrop : public ShowUIButtonOnPlayerGrabDrop {
public:
    static constexpr float kDescriptionSeconds = 12.0f;

    Engine::AssetRef<Engine::Sprite> videoIcon;
    // A typed asset event achieved with the item while the button is up; empty for none.
    std::string hintItemButtonActiveEventName;
    Engine::Color hintTextColor;
    Vorn::Game::Hints::IHintsMediator* hintsMediator = nullptr;         // injected when the game has hints
    Input::IGameInputControllerManager* gameInput = nullptr;            // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected
    CheckableEvents::CheckableAssetEventsProvider* checkableAssetEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ShowUIButtonOnPlayerGrabDrop::DeclareFields(f);
        f.Field("videoIcon", &ShowHintButtonOnPlayerGrabDrop::videoIcon);
        f.Field("hintItemButtonActiveEventName",
                &ShowHintButtonOnPlayerGrabDrop::hintItemButtonActiveEventName);
        f.Field("hintTextColor", &ShowHintButtonOnPlayerGrabDrop::hintTextColor);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowHintButtonOnPlayerGrabDrop::player);
        f.InjectOptional(&ShowHintButtonOnPlayerGrabDrop::hintsMediator);
        f.Inject(&ShowHintButtonOnPlayerGrabDrop::gameInput);
        f.Inject(&ShowHintButtonOnPlayerGrabDrop::localizationService);
        f.Inject(&ShowHintButtonOnPlayerGrabDrop::canvasRoot);
        f.Inject(&ShowHintButtonOnPlayerGrabDrop::ctProvider);
        f.Inject(&ShowHintButtonOnPlayerGrabDrop::checkableAssetEventsProvider);
    }

    // The grabber's events, then the conditions' dirty events.
    void Start() override;
    void OnDestroy() override;
    void OnGrab(IGrabbable* grabbable) override;
    void OnDrop() override;
    void ClickView() override;

private:
    Views::Input::IGameInputView* View() const;
    Engine::CancellationToken Token() const;
    void OnConditionsDirty();
    void ShowButton(IGrabbable* item);
    void HideButton();
    void UnlockHint();
    bool DescriptionUnlocked(const Scriptables::Items::IItemData& itemData) const;

    Views::ConditionDirtyHandlers dirtyHandlers_;
};

}  // namespace Zundrel::Game::Interaction

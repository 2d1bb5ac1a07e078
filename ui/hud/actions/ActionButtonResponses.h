#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interface/IShowUIButton.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {
class IFillable;
class IGrabbable;
class IRewardedVideoShown;
}  // namespace Zundrel::Game::Interaction

namespace Zundrel::Views {

// What a press of an object's contextual button does.
class IActionButtonResponse {
public:
    virtual ~IActionButtonResponse() = default;
    virtual void OnClickButton() = 0;
};

// Listens to the contextual button on its object: only while the button is on screen does a press reach
// OnClickButton.
class ActionButtonResponse : public Engine::Component, public IActionButtonResponse {
public:
    // The object carrying the contextual button.
    Engine::Ref<Engine::SceneObject> button;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("button", &ActionButtonResponse::button);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnClickButton() override {}
    void OnShowView();
    void OnHideView();

protected:
    IShowUIButton* Button() const { return button_.Get(); }

private:
    Engine::InterfaceRef<IShowUIButton> button_;
    Engine::EventHandle showHandle_;
    Engine::EventHandle hideHandle_;
    Engine::EventHandle clickHandle_;
    bool listensClicks_ = false;
};

// Crafts the item in the hand with the selected one; the result appears where the selected one was and
// goes into the hand.
class ActionButtonCraftResponse final : public ActionButtonResponse {
public:
    Game::Player::IPlayer* player = nullptr;                  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActionButtonCraftResponse::player);
        f.Inject(&ActionButtonCraftResponse::ctProvider);
    }

    void Awake() override;
    void OnClickButton() override;

private:
    Engine::InterfaceRef<Game::Interaction::IGrabbable> grabbable_;  // this object's own item
};

// Sets the item off when it is an explosive.
class ActionButtonExplodeResponse final : public ActionButtonResponse {
public:
    Game::Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActionButtonExplodeResponse::player);
    }

    void Awake() override;
    void OnClickButton() override;

private:
    Engine::InterfaceRef<Game::Interaction::IGrabbable> grabbable_;
};

// Makes the player use an interactable.
class ActionButtonInteractResponse final : public ActionButtonResponse {
public:
    Engine::Ref<Engine::SceneObject> interactable;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ActionButtonResponse::DeclareFields(f);
        f.Field("interactable", &ActionButtonInteractResponse::interactable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActionButtonInteractResponse::ctProvider);
    }

    void OnClickButton() override;
};

// Empties a container item's first free instance.
class ActionButtonUnFillResponse final : public ActionButtonResponse {
public:
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> fillableAsset;
    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected, optional

    template <class F>
    static void DeclareFields(F& f) {
        ActionButtonResponse::DeclareFields(f);
        f.Field("fillableAsset", &ActionButtonUnFillResponse::fillableAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&ActionButtonUnFillResponse::itemsFacade);
    }

    void Start() override;
    void OnClickButton() override;

private:
    Engine::InterfaceRef<Game::Interaction::IFillable> fillable_;
};

// Achieves a checkable event once the rewarded button's reward was granted: once per press.
class ActionButtonRewardedVideoResponse final : public ActionButtonResponse {
public:
    std::string achieveEventOnRewardedVideoShown;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ActionButtonResponse::DeclareFields(f);
        f.Field("achieveEventOnRewardedVideoShown",
                &ActionButtonRewardedVideoResponse::achieveEventOnRewardedVideoShown);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActionButtonRewardedVideoResponse::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnClickButton() override;

private:
    void OnRewardedVideoShown();

    Engine::InterfaceRef<Game::Interaction::IRewardedVideoShown> rewarded_;
    Engine::EventHandle rewardedHandle_;
    bool listensReward_ = false;
};

}  // namespace Zundrel::Views

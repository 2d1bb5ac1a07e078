/*
 * Declares two views that share one ray test and differ in where its screen point comes from: the
 * pointer position of a tap, or the crosshair's position when a key goes down. Both raise
 * OnActionBegin only after a hit, and ForceAction skips the test in both. Distance and layer mask
 * are set per view and passed to the test on each use.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// Casts the player's camera ray through the screen point: a hit on a selectable selects it and
// gives true; anything else unselects and gives false.
bool CheckInteraction(const Engine::World& world, Game::Player::IPlayer* player, Engine::Vector2 screenPoint,
                      float interactDistance, uint32_t inputLayerMask);

// Interaction by tapping the world: a tap whose ray hits a selectable raises OnActionBegin.
class GameInputScreenView final : public View,
                                  public virtual IGameInputView,
                                  public Engine::IPointerDownHandler {
public:
    // Length of the ray; a selectable farther from the ray's origin than this is not hit.
    float interactDistance = 0.0f;
    // One bit per physics layer. The default has all 32 bits set, so no layer is filtered out
    // until the field is narrowed.
    uint32_t inputLayerMask = 0xFFFFFFFFu;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(Game::Data::BidimensionalInput input) override { input_ = input; }
    // There is no icon or label on this view, so both setters accept the call and change nothing.
    void ChangeIcon(Engine::AssetRef<Engine::Sprite>) override {}
    void ChangeText(const std::string&) override {}
    // Casts no ray and selects nothing, so handlers may find no selected item, unlike after a tap.
    void ForceAction() override { onActionBegin_.Invoke(); }
    // Ignored: taps keep raising the action whatever is passed here.
    void CanInteract(bool) override {}
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("interactDistance", &GameInputScreenView::interactDistance);
        f.Field("inputLayerMask", &GameInputScreenView::inputLayerMask);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        // CheckInteraction needs the player for its camera and its item selector; while this is
        // null a tap raises nothing.
        f.Inject(&GameInputScreenView::player);
    }

    Game::Player::IPlayer* player = nullptr;  // injected

private:
    // Invoked by a tap that hits and by ForceAction.
    Engine::Event<> onActionBegin_;
    Game::Data::BidimensionalInput input_;
};

// Interaction by key while the crosshair rests on a selectable.
class GameInputKeyboardScreenView final : public View, public virtual IGameInputView {
public:
    // Read in each Update, so a changed value takes effect from the next frame.
    Engine::KeyCode key = Engine::KeyCode::None;
    Engine::Ref<Engine::Image> icon;
    // The on-screen crosshair.
    Engine::Ref<Engine::RectTransform> centerPoint;
    // Ray length for the crosshair test, with the same role as interactDistance in the tap view.
    float interactDistace = 0.0f;
    // Optional: ChangeText does nothing while this is empty.
    Engine::Ref<Engine::Text> updateText;
    uint32_t inputLayerMask = 0xFFFFFFFFu;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return input_; }
    void SetInput(Game::Data::BidimensionalInput input) override { input_ = input; }
    void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) override;
    void ChangeText(const std::string& text) override;
    // Works without the key, the crosshair or a hit, and leaves the player's selection as it is.
    void ForceAction() override { onActionBegin_.Invoke(); }
    // Unlike GameInputKeyboardView, this view cannot be greyed out; Update has no such flag to
    // look at.
    void CanInteract(bool) override {}

    // Casts the ray only in the frame the key goes down, so moving the crosshair over an item does
    // not select it by itself.
    void Update() override;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("key", &GameInputKeyboardScreenView::key);
        f.Field("icon", &GameInputKeyboardScreenView::icon);
        f.Field("centerPoint", &GameInputKeyboardScreenView::centerPoint);
        // The string is the name the value is declared under; it has to stay equal to the one in
        // stored data, whatever the member is called.
        f.Field("interactDistace", &GameInputKeyboardScreenView::interactDistace);
        f.Field("updateText", &GameInputKeyboardScreenView::updateText);
        f.Field("inputLayerMask", &GameInputKeyboardScreenView::inputLayerMask);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&GameInputKeyboardScreenView::player);
    }

    Game::Player::IPlayer* player = nullptr;  // injected

private:
    Engine::Event<> onActionBegin_;
    Game::Data::BidimensionalInput input_;
};

}  // namespace Zundrel::Views::Input

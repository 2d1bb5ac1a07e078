#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/input/interface/IGameInputView.h"
#include "game/input/joysticks/TouchJoystick.h"

namespace Zundrel::Views::Input {

// The walking joystick of the touch scheme: one step per drag event, Input = knob offset / 100.
class GameMovementInputMobile final : public TouchJoystick,
                                      public virtual IGameMovementInputView,
                                      public Engine::IPointerDownHandler,
                                      public Engine::IPointerUpHandler,
                                      public Engine::IDragHandler {
public:
    static constexpr float kDivisor = 100.0f;

    Engine::RectTransform* RectTransform() const override { return TouchJoystick::RectTransform(); }
    Engine::Event<>& OnActionBegin() override { return TouchJoystick::OnActionBegin(); }
    Engine::Event<>& OnActionEnd() override { return TouchJoystick::OnActionEnd(); }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return TouchJoystick::Input(); }
    void SetInput(float horizontal, float vertical) override {
        TouchJoystick::SetInput(horizontal, vertical);
    }
    void SetToOrigin() override { ActionEnds(); }

    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData&) override { ActionEnds(); }
    void OnDrag(Engine::PointerEventData& eventData) override { Step(eventData, kDivisor); }

protected:
    bool RestsOnAdClosed() const override { return true; }
};

// The look joystick of the touch scheme: while a finger holds it, one step per frame on the last
// pointer event, so a knob held off-centre keeps turning the camera. Input = offset / joystickAccuracy.
class GameLookInputMobileJoystick final : public TouchJoystick,
                                          public virtual IGameLookInputView,
                                          public Engine::IPointerDownHandler,
                                          public Engine::IPointerUpHandler,
                                          public Engine::IDragHandler {
public:
    int joystickAccuracy = 50;

    Engine::Event<>& OnActionBegin() override { return TouchJoystick::OnActionBegin(); }
    bool Visible() const override { return View::Visible(); }
    bool Available() const override { return available_; }
    void SetAvailable(bool value) override { available_ = value; }
    Game::Data::BidimensionalInput Input() const override { return TouchJoystick::Input(); }
    void SetInput(float horizontal, float vertical) override {
        TouchJoystick::SetInput(horizontal, vertical);
    }
    // Also lets go of the held knob, so an advert or a cutscene ends the turning until the next press.
    void ActionEnds() override;

    using View::Hide;
    using View::Show;
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override { lastEventData_ = eventData; }
    void Update() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        TouchJoystick::DeclareFields(f);
        f.Field("joystickAccuracy", &GameLookInputMobileJoystick::joystickAccuracy);
    }

private:
    Engine::PointerEventData lastEventData_;
    bool available_ = false;
    bool doInputLook_ = false;
    bool reportedAccuracy_ = false;  // a bad joystickAccuracy was logged
};

}  // namespace Zundrel::Views::Input

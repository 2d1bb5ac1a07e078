#pragma once

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "foundation/interface/BidimensionalInput.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IGameRestarter.h"
#include "services/interface/IAdsService.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// Where the knob goes for a pointer, as an offset from the ring's centre in world units: the pointer's
// offset cut to whole units on each axis, brought back onto the ring when it lies beyond ringRadius.
Engine::Vector2 JoystickOffset(Engine::Vector2 pointer, Engine::Vector2 centre, float ringRadius);

// An on-screen joystick: a knob moved inside a ring of 100 canvas units. Each step puts the knob under
// the pointer (kept on the ring) and reads Input as the knob's local offset over a divisor. Adverts,
// the end of a game, cutscenes and hiding the control return the knob to rest and end the input.
// The knob and the ring are siblings under a parent that carries the canvas scale, the ring at its origin.
class TouchJoystick : public View {
public:
    Engine::Ref<Engine::RectTransform> joyStickTransform;    // the knob
    Engine::Ref<Engine::RectTransform> backgroundTransform;  // the ring
    // Its transform's scale sizes the ring.
    Engine::Ref<Engine::Canvas> canvasParent;

    Engine::Event<>& OnActionBegin() { return onActionBegin_; }
    Engine::Event<>& OnActionEnd() { return onActionEnd_; }
    Game::Data::BidimensionalInput Input() const { return input_; }
    void SetInput(float horizontal, float vertical) { input_ = {horizontal, vertical}; }
    Engine::RectTransform* RectTransform() const { return GetComponent<Engine::RectTransform>(); }
    // Knob back onto the ring's centre, then OnActionEnd; Input keeps its last value.
    virtual void ActionEnds();
    void SetToOrigin() { ActionEnds(); }

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("joyStickTransform", &TouchJoystick::joyStickTransform);
        f.Field("backgroundTransform", &TouchJoystick::backgroundTransform);
        f.Field("canvasParent", &TouchJoystick::canvasParent);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&TouchJoystick::ads);
        f.Inject(&TouchJoystick::gameRestarter);
        f.InjectOptional(&TouchJoystick::cutsceneManager);
    }

    Services::IAdsService* ads = nullptr;                          // injected
    Game::IGameRestarter* gameRestarter = nullptr;                 // injected
    Game::Cutscenes::ICutsceneManager* cutsceneManager = nullptr;  // injected when bound

protected:
    // One step for the pointer: knob, Input, then OnActionBegin.
    void Step(const Engine::PointerEventData& eventData, float divisor);
    // The movement joystick also rests when an advert closes.
    virtual bool RestsOnAdClosed() const { return false; }

private:
    void Rest() { ActionEnds(); }

    Engine::Event<> onActionBegin_;
    Engine::Event<> onActionEnd_;
    Engine::Vector3 startPosition_{0.0f};
    Game::Data::BidimensionalInput input_;
    bool subscribed_ = false;
    // What Start subscribed to; a service destroyed first (at the end of a run) is not touched.
    Engine::InterfaceRef<Services::IAdsService> subscribedAds_;
    Engine::InterfaceRef<Game::IGameRestarter> subscribedRestarter_;
    Engine::InterfaceRef<Game::Cutscenes::ICutsceneManager> subscribedCutscenes_;
};

}  // namespace Zundrel::Views::Input

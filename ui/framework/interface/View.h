#pragma once

#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The base of every screen, panel, popup, input control and HUD element: a canvas group on the view's
// own object, shown and hidden by fading its alpha. Visible changes at the start of a show or hide,
// before the fade; the object is switched on when a fade-in starts and off once a fade-out has ended
// with no show in between. A fade runs on unscaled time only when the game is paused as it starts.
// Overlapping shows and hides are safe: the later one kills the running fade and fades on from the
// alpha it reached, and the earlier one skips its closing steps.
// A subclass that overrides one Show or Hide brings the other overloads back with `using View::Show;`
// (or Hide), since -Woverloaded-virtual refuses hiding them.
// Header-only, because views of every area derive from it through the interface target.
class View : public Engine::Component, public virtual IGameView {
public:
    // Default fade times in seconds.
    float showTimeSeconds = 0.2f;
    float hideTimeSeconds = 0.2f;
    // What the highlight pulse scales; may be empty.
    Engine::Ref<Engine::RectTransform> highLightRectTransform;
    // Writes the trace lines of shows and hides to the log.
    bool logEnabled = false;

    Engine::Event<>& OnShow() final { return onShow_; }
    Engine::Event<>& OnHide() final { return onHide_; }
    void SetHighLight(bool value) final { DoHighLight(highLightRectTransform.Get(), value); }
    // Remembers previousWindow (for every later completed hide) and shows.
    Engine::Task<> Show(IWindow* previousWindow, Engine::CancellationToken cancellationToken) final;

    virtual bool Visible() const { return visible_; }
    virtual void SetVisible(bool value) { visible_ = value; }

    // Makes the view transparent and inactive, unless it was shown before its first frame.
    void Start() override;
    // Takes the canvas group of the view's object and resets its scale.
    void Awake() override;

    Engine::Task<> Hide(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;
    // Ends when the fade has ended (completed, killed, or left through the token) and the closing
    // steps have run; a view already shown ends at once.
    Engine::Task<> Show(float showSeconds, Engine::CancellationToken cancellationToken) override;
    // Switches the object on and starts the fade-in to 1, or to 1 - transparency for a transparentable.
    virtual Engine::Tween ShowTween(float duration);
    // Starts the fade-out to 0; switches nothing off.
    virtual Engine::Tween HideTween(float duration);
    // Ends when the fade has ended and, unless a show came in meanwhile, OnHide was raised, the object
    // switched off and the previous window shown; a hidden view ends at once.
    Engine::Task<> Hide(float hideSeconds, Engine::CancellationToken cancellationToken) override;
    // On: an endless elastic pulse adding 0.2 to the rect's scale; off: stops it and resets the scale.
    virtual void DoHighLight(Engine::RectTransform* rectTransform, bool highLight);

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
    void SetCanvasGroup(Engine::CanvasGroup* group) { canvasGroup_ = group; }
    // The fade that runs or ran last.
    const Engine::Tween& FadeTween() const { return tweenerShowHide_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("showTimeSeconds", &View::showTimeSeconds, Engine::kNotNegative);
        f.Field("hideTimeSeconds", &View::hideTimeSeconds, Engine::kNotNegative);
        f.Field("highLightRectTransform", &View::highLightRectTransform);
        f.Field("logEnabled", &View::logEnabled);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&View::pauseController_);
        f.Inject(&View::settings_);
    }

protected:
    bool GamePaused() const { return pauseController_ != nullptr && pauseController_->IsPaused(); }
    // The tween manager of the view's world; null (logged) when the world has none.
    Engine::TweenManager* Tweens() const;
    // A linear tween of the canvas group's alpha, on unscaled time while the game is paused; an inert
    // tween when there is no group or no tween manager.
    Engine::Tween FadeTo(float alpha, float duration);
    void Trace(std::string_view text) const;
    std::string TracePaused(std::string_view format) const;

    Game::IPauseController* pauseController_ = nullptr;
    Data::ISettings* settings_ = nullptr;

private:
    IWindow* PreviousWindow() const;

    Engine::Event<> onShow_;
    Engine::Event<> onHide_;
    Engine::Ref<Engine::CanvasGroup> canvasGroup_;  // the group the fades drive
    Engine::Tween tweenerShowHide_;                 // the fade that runs or ran last
    Engine::Tween dot_;                             // the running highlight pulse
    Engine::InterfaceRef<IWindow> previousWindow_;  // shown again after every completed hide, while it lives
    bool visible_ = false;
};

}  // namespace Zundrel::Views

#include "ui/framework/interface/View.inl"

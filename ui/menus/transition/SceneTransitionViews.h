#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/ILifeProgressView.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Views {

// The curtain the game loop raises around scene loads; it can carry a title and a subtitle, each a HUD
// message line (any view implementing IGameMessageView) among its children.
class VornSceneTransitionView : public View, public virtual ISceneTransitionView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<View> titleMessage;
    Engine::Ref<View> subtitleMessage;  // optional

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("titleMessage", &VornSceneTransitionView::titleMessage);
        f.Field("subtitleMessage", &VornSceneTransitionView::subtitleMessage);
    }

    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Hide(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Hide(float hideSeconds, Engine::CancellationToken cancellationToken) override;
    // Never waits for the messages: they run on their own display time.
    Engine::Task<> ShowTitle(const std::string& title, const std::string& subttitle,
                             Engine::CancellationToken cancellationToken) override;

protected:
    // Starts hiding one message line over these seconds, without waiting.
    static void HideMessage(View* message, float seconds, Engine::CancellationToken cancellationToken);
};

// The older overlay: its hides also take the subtitle away, its subtitle text is set without showing the
// line first, and it carries the lamp sequence.
class SceneTransitionView final : public VornSceneTransitionView {
public:
    using View::Show;
    using VornSceneTransitionView::Hide;

    Engine::Ref<View> lifeProgressView;  // a view implementing ILifeProgressView

    template <class F>
    static void DeclareFields(F& f) {
        VornSceneTransitionView::DeclareFields(f);
        f.Field("lifeProgressView", &SceneTransitionView::lifeProgressView);
    }

    Engine::Task<> Hide(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Hide(float hideSeconds, Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowTitle(const std::string& title, const std::string& subttitle,
                             Engine::CancellationToken cancellationToken) override;
    ILifeProgressView* LifeProgressView() const override;
};

// A plain curtain over a respawn.
class RespawnTransitionView final : public View, public IRespawnTransitionView {};

}  // namespace Zundrel::Views

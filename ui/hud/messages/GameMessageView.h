#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/hud/interface/IGameTextNotificationView.h"
#include "ui/hud/interface/ISubtitleMessageView.h"
#include "ui/hud/messages/MessageCountdownView.h"

namespace Zundrel::Views {

// The one-line HUD message. A new text while one shows replaces it and renews the countdown, the same
// text changes nothing.
class GameMessageView : public MessageCountdownView, public virtual IGameMessageView {
public:
    Engine::Ref<Engine::Text> textMesh;
    // Used when a caller passes a duration of 0.
    float showTextTime = 1.0f;
    // Used when a caller passes the colour (0, 0, 0, 0).
    Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    int defaultMaxFontSize = 40;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("textMesh", &GameMessageView::textMesh);
        f.Field("showTextTime", &GameMessageView::showTextTime);
        f.Field("defaultColor", &GameMessageView::defaultColor);
        f.Field("defaultMaxFontSize", &GameMessageView::defaultMaxFontSize);
    }

    void SetMessage(const std::string& message) override;
    Engine::Event<>& OnShowMessage() override { return onShowMessage_; }
    Engine::Task<> ShowMessage(const std::string& message, float duration, int maxFontSize,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override;
    Engine::Task<> ShowMessage(const std::string& message, float duration,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override;
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken cancellationToken,
                               Engine::Color color) override;

protected:
    // The view hides.
    Engine::Task<> EndShowing(Engine::CancellationToken cancellationToken) override;

private:
    Engine::Event<> onShowMessage_;
};

// The text notification line, found apart from the main message line.
class GameTextNofificationView final : public GameMessageView, public IGameTextNotificationView {
public:
    GameTextNofificationView() { showTextTime = 1.0f; }
};

// One line of the subtitle panel.
class SubtitleMessageView final : public GameMessageView, public ISubtitleMessageView {};

}  // namespace Zundrel::Views

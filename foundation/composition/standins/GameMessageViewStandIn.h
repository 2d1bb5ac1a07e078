#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Composition {

// The HUD message line until the HUD is built: each message goes into the trace (kind "hud", name
// "Message") and stays for its time, or messageSeconds of unscaled time when none is given. It lives in
// the canvas root's template, so it takes no injection (the pause service is made from that canvas).
class GameMessageViewStandIn final : public Views::View, public Views::IGameMessageView {
public:
    using View::Hide;
    using View::Show;

    float messageSeconds = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("messageSeconds", &GameMessageViewStandIn::messageSeconds);
    }

    void SetMessage(const std::string& message) override { message_ = message; }
    Engine::Event<>& OnShowMessage() override { return onShowMessage_; }
    Engine::Task<> ShowMessage(const std::string& message, float duration, int maxFontSize,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override;
    Engine::Task<> ShowMessage(const std::string& message, float duration,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override;
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken cancellationToken,
                               Engine::Color color) override;

private:
    Engine::Event<> onShowMessage_;
    std::string message_;
};

}  // namespace Zundrel::Composition

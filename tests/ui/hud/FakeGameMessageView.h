#pragma once

#include <string>
#include <vector>

#include "engine/async/Waits.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Views::Testing {

// The HUD message line for tests: every text put up is kept in order; each message stays for
// showSeconds of game time (0: its task ends at once).
class FakeGameMessageView final : public View, public IGameMessageView {
public:
    using View::Hide;
    using View::Show;

    std::vector<std::string> messages;
    std::vector<Engine::Color> colors;
    double showSeconds = 0.0;

    void SetMessage(const std::string& message) override { messages.push_back(message); }
    Engine::Event<>& OnShowMessage() override { return onShowMessage_; }
    Engine::Task<> ShowMessage(const std::string& message, float, int,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override {
        return ShowMessage(message, cancellationToken, color);
    }
    Engine::Task<> ShowMessage(const std::string& message, float, Engine::CancellationToken cancellationToken,
                               Engine::Color color) override {
        return ShowMessage(message, cancellationToken, color);
    }
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken cancellationToken,
                               Engine::Color color) override {
        messages.push_back(message);
        colors.push_back(color);
        onShowMessage_.Invoke();
        if (showSeconds > 0.0) {
            co_await Engine::Delay(Engine::Seconds(showSeconds), cancellationToken);
        }
    }

private:
    Engine::Event<> onShowMessage_;
};

}  // namespace Zundrel::Views::Testing

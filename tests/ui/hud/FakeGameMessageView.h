/*
 * Records what is put on the message line so tests can read it back. The ShowMessage overloads all
 * end in Put, which stores the entry, raises the show event and then waits if showSeconds is
 * positive.
 */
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
    // Filled together with durations, one entry for each ShowMessage. SetMessage adds to messages
    // alone, so after it the indexes no longer match.
    std::vector<Engine::Color> colors;
    std::vector<float> durations;  // 0 for a message given no duration
    double showSeconds = 0.0;

    void SetMessage(const std::string& message) override { messages.push_back(message); }
    Engine::Event<>& OnShowMessage() override { return onShowMessage_; }
    Engine::Task<> ShowMessage(const std::string& message, float duration, int,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override {
        return Put(message, duration, cancellationToken, color);
    }
    Engine::Task<> ShowMessage(const std::string& message, float duration,
                               Engine::CancellationToken cancellationToken, Engine::Color color) override {
        return Put(message, duration, cancellationToken, color);
    }
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken cancellationToken,
                               Engine::Color color) override {
        return Put(message, 0.0f, cancellationToken, color);
    }

private:
    Engine::Task<> Put(const std::string& message, float duration,
                       Engine::CancellationToken cancellationToken, Engine::Color color) {
        // The message is a reference and is copied before the wait; reading it after the co_await
        // would depend on the caller's string still being alive.
        messages.push_back(message);
        durations.push_back(duration);
        colors.push_back(color);
        // Raised once all three lists are filled, so a listener already finds the new entry.
        onShowMessage_.Invoke();
        // The duration argument is only recorded; the wait depends on showSeconds alone.
        if (showSeconds > 0.0) {
            co_await Engine::Delay(Engine::Seconds(showSeconds), cancellationToken);
        }
    }

    Engine::Event<> onShowMessage_;
};

}  // namespace Zundrel::Views::Testing

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Testing {

// The accept-message popup for tests: hands the key of each message it is asked to show to Noted (a list
// joined, "?" where there is no key of its own); the player never accepts.
class NotingAcceptMessagePopup : public Views::View, public Views::IPopupAcceptMessageView {
public:
    Engine::Event<>& OnAcceptEvent() override { return accept_; }
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken) override { return Note("?"); }
    Engine::Task<> ShowAndWaitToAccept(const std::string& key, Engine::CancellationToken) override {
        return Note(key);
    }
    Engine::Task<> ShowAndWaitToAccept(const std::optional<std::vector<std::string>>& keys,
                                       Engine::CancellationToken) override {
        std::string joined;
        for (const std::string& key : keys.value_or(std::vector<std::string>{})) {
            joined += key;
        }
        return Note(joined);
    }
    Engine::Task<> ShowAndWaitToAccept(const std::string&, const std::string& key,
                                       Engine::CancellationToken) override {
        return Note(key);
    }
    Engine::Task<> ShowAndWaitToAccept(const std::string&, const std::optional<std::vector<std::string>>&,
                                       Engine::CancellationToken) override {
        return Note("?");
    }

protected:
    virtual void Noted(const std::string& key) = 0;

private:
    Engine::Task<> Note(const std::string& key) {
        Noted(key);
        return accepted_.GetTask();
    }
    Engine::Event<> accept_;
    Engine::TaskCompletionSource<> accepted_;
};

}  // namespace Zundrel::Testing

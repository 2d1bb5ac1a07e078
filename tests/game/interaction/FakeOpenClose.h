/*
 * Keeps a door's state in memory, so that code which opens and closes doors can be tested without
 * movement or waiting.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/interaction/interface/IOpenClose.h"

namespace Zundrel::Game::Interaction::Testing {

// A door for tests: its open state is a field, its moves take effect at once and are noted by name.
class FakeOpenClose final : public Engine::Component, public IOpenClose {
public:
    bool open = false;
    std::vector<std::string> calls;

    bool IsOpen() const override { return open; }
    void SetRotationOpen(Engine::Vector3) override {}
    void SetRotationClosed(Engine::Vector3) override {}
    void SetPositionOpen(Engine::Vector3) override {}
    void SetPositionClosed(Engine::Vector3) override {}
    // SetOpen and SetClosed raise none of these four events; a test that needs one invokes it
    // through its accessor.
    Engine::Event<>& OnStartInteraction() override { return events_[0]; }
    Engine::Event<>& OnEndInteraction() override { return events_[1]; }
    Engine::Event<>& OnOpen() override { return events_[2]; }
    Engine::Event<>& OnClose() override { return events_[3]; }
    // Closing a closed door is noted as well, so `calls` shows repeats that `open` alone would
    // hide. Both flags are ignored.
    Engine::Task<> SetClosed(bool, bool) override {
        calls.push_back("SetClosed");
        open = false;
        return Engine::CompletedTask();
    }
    Engine::Task<> SetOpen(bool, bool) override {
        calls.push_back("SetOpen");
        open = true;
        return Engine::CompletedTask();
    }

private:
    // In order: start, end, open, close.
    Engine::Event<> events_[4];
};

}  // namespace Zundrel::Game::Interaction::Testing

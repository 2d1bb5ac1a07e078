/*
 * An on-screen controls manager that changes no view and only logs what it was asked. Nearly every
 * interface method passes its own name to one private helper, which appends it to a shared list
 * and returns a finished task, so the order of the list is the order of the calls. Tests set the
 * public fields first, run the code under test, then read the list or ask for a count.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/input/interface/IGameInputControllerManager.h"

namespace Zundrel::Game::Input::Testing {

// The on-screen controls manager for tests: every show and hide ends at once and is recorded by name in
// `calls`; the scheme, views and actions are public fields, and a test raises onControllersChanged.
class FakeGameInputControllerManager : public IGameInputControllerManager {
public:
    // Null until a test sets it, and not owned. ChangeControls leaves it alone.
    IGameInputController* currentController = nullptr;
    std::vector<Engine::Ref<Views::View>> views;
    std::vector<Engine::Ref<InputAction>> actions;
    // ChangeControls does not raise this; a test invokes it with the index it wants to announce,
    // after setting currentController if the handler reads that.
    Engine::Event<int> onControllersChanged;
    std::vector<std::string> calls;
    int shows = 0;       // Show
    int forceHides = 0;  // ForceHide

    // How often the named method was asked.
    int Count(const std::string& method) const {
        // Compares whole names, so "Show" does not match "ShowInput". The overloads of
        // ChangeControls share one name: one call of each gives 2.
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }

    const std::vector<Engine::Ref<Views::View>>& GameInputViews() const override { return views; }
    IGameInputController* GameInputController() const override { return currentController; }
    const std::vector<Engine::Ref<InputAction>>& InputActions() const override { return actions; }
    // Here and below the token is ignored, so a call made with a cancelled token is recorded like
    // the rest.
    Engine::Task<> ShowMoveCameraInput(Engine::CancellationToken) override {
        return Note("ShowMoveCameraInput");
    }
    Engine::Task<> ShowMovePlayerInput(Engine::CancellationToken) override {
        return Note("ShowMovePlayerInput");
    }
    // The stance flag is dropped: the list tells that the controls were shown, not for which
    // stance.
    Engine::Task<> ShowControlsView(bool, Engine::CancellationToken) override {
        return Note("ShowControlsView");
    }
    Engine::Task<> HideControlsView(Engine::CancellationToken) override { return Note("HideControlsView"); }
    Engine::Task<> ShowMovementControlsView(bool, Engine::CancellationToken) override {
        return Note("ShowMovementControlsView");
    }
    Engine::Task<> HideMovementControlsView(Engine::CancellationToken) override {
        return Note("HideMovementControlsView");
    }
    Engine::Task<> ShowInteractionControlsView(Engine::CancellationToken) override {
        return Note("ShowInteractionControlsView");
    }
    Engine::Task<> HideInteractionControlsView(Engine::CancellationToken) override {
        return Note("HideInteractionControlsView");
    }
    // The item name is not kept either, only the fact of the call.
    Engine::Task<> ShowItemInfoView(const std::string&, Engine::CancellationToken) override {
        return Note("ShowItemInfoView");
    }
    Engine::Task<> HideItemInfoView(Engine::CancellationToken) override { return Note("HideItemInfoView"); }
    Engine::Task<> Show(Engine::CancellationToken) override {
        // Recorded both as a number and by name, so a test can check how often or in what order.
        ++shows;
        return Note("Show");
    }
    Engine::Task<> Hide(Engine::CancellationToken) override { return Note("Hide"); }
    Engine::Task<> ShowInput(Engine::CancellationToken) override { return Note("ShowInput"); }
    Engine::Task<> HideInput(Engine::CancellationToken) override { return Note("HideInput"); }
    // Returns nothing, so it writes to the list itself instead of going through Note.
    void ForceHide() override {
        ++forceHides;
        calls.push_back("ForceHide");
    }
    Engine::Task<> ChangeControls() override { return Note("ChangeControls"); }
    Engine::Task<> ChangeControls(int) override { return Note("ChangeControls"); }
    Engine::Event<int>& OnControllersChanged() override { return onControllersChanged; }

private:
    // The name is stored before the task exists, so the entry is there as soon as the call
    // returns, awaited or not.
    Engine::Task<> Note(const char* method) {
        calls.push_back(method);
        return Engine::CompletedTask();
    }
};

}  // namespace Zundrel::Game::Input::Testing

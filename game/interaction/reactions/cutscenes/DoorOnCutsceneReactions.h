#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "game/interaction/interface/IOpenClose.h"

namespace Zundrel::Game::Cutscenes {
class ICutscene;
class ICutsceneManager;
}  // namespace Zundrel::Game::Cutscenes

// Doors that snap open or closed, without animation, when a named cutscene begins or ends. A name that
// matches no cutscene of the manager leaves the door alone.
namespace Zundrel::Game::Interaction {

// What the door reactions share: the door of their own object and the cutscene they listen to.
class DoorOnCutsceneBase : public Engine::Component {
public:
    std::string cutsceneName;
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneName", &DoorOnCutsceneBase::cutsceneName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoorOnCutsceneBase::cutsceneManager);
    }

    void OnDestroy() override;

protected:
    // Takes the door of its own object, finds the cutscene and subscribes to the event.
    void Listen();
    virtual Engine::Event<>& EventOf(Cutscenes::ICutscene& cutscene) const = 0;
    virtual void React(IOpenClose& door) = 0;

private:
    void OnCutsceneEvent();

    Engine::InterfaceRef<IOpenClose> openClose_;
    Engine::InterfaceRef<Cutscenes::ICutscene> cutscene_;  // null when none matched
};

// Closes the door when the cutscene begins; the cutscene is looked up when it starts.
class CloseOnBeginCutscene : public DoorOnCutsceneBase {
public:
    void Start() override { Listen(); }

protected:
    Engine::Event<>& EventOf(Cutscenes::ICutscene& cutscene) const override;
    void React(IOpenClose& door) override;
};

// Opens the door, unless it is open, when the cutscene ends.
class OpenOnEndCutscene : public DoorOnCutsceneBase {
public:
    void Awake() override { Listen(); }

protected:
    Engine::Event<>& EventOf(Cutscenes::ICutscene& cutscene) const override;
    void React(IOpenClose& door) override;
};

// Closes the door, whatever its state, when the cutscene ends.
class CloseOnEndCutscene : public DoorOnCutsceneBase {
public:
    void Awake() override { Listen(); }

protected:
    Engine::Event<>& EventOf(Cutscenes::ICutscene& cutscene) const override;
    void React(IOpenClose& door) override;
};

}  // namespace Zundrel::Game::Interaction

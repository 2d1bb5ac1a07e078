#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"

namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}
namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::Views {
class ICanvasRoot;
}
namespace Zundrel::Game::Interaction {
class IInteractable;
}

namespace Zundrel::Game::Puzzles {

// Something that takes an order of steps.
class IPassword {
public:
    virtual ~IPassword() = default;
    virtual void SetPassword(const std::vector<int>& newPassword) = 0;
};

// What an order puzzle shows when an attempt was right, and when it was wrong.
class IRightPasswordFeedback {
public:
    virtual ~IRightPasswordFeedback() = default;
    virtual Engine::Task<> ShowRightPasswordFeedback(Engine::CancellationToken cancellationToken) = 0;
};
class IWrongPasswordFeedback {
public:
    virtual ~IWrongPasswordFeedback() = default;
    virtual Engine::Task<> ShowWrongPasswordFeedback(Engine::CancellationToken cancellationToken) = 0;
};

// A row of interactables to be used in one order. Each use switches the used one off; once the whole row
// has been used the attempt is judged: right, the row stays off and the right feedback plays; wrong, the
// wrong feedback plays and then the row is switched on again for a new attempt.
class PasswordOfInteractables : public Engine::Component, public IPassword {
public:
    // The row, in its fixed order; each object carries an interactable.
    std::vector<Engine::Ref<Engine::SceneObject>> interactableObjects;
    // password[i]: the step, counted from 1, at which the i-th interactable of the row must be used.
    std::vector<int> password;

    void Start() override;
    void OnDestroy() override;
    // Taken only when it has one step per interactable of the row.
    void SetPassword(const std::vector<int>& newPassword) override;

    // Uses made in the current attempt.
    int Count() const { return count_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableObjects", &PasswordOfInteractables::interactableObjects);
        f.Field("password", &PasswordOfInteractables::password);
    }

private:
    Engine::Task<> HandleUse(size_t row);

    std::vector<Engine::InterfaceRef<Interaction::IInteractable>> interactables_;  // the row's, in order
    std::vector<Engine::EventHandle> handles_;                                     // one per interactable
    Engine::InterfaceRef<IRightPasswordFeedback> rightPasswordFeedback_;
    Engine::InterfaceRef<IWrongPasswordFeedback> wrongPasswordFeedback_;
    bool rightPassword_ = true;  // no use of this attempt was out of order
    int count_ = 0;
};

// Right: after a second the meshes take the right material and the puzzle's event is achieved.
class RightPasswordFeedbackMaterials : public Engine::Component, public IRightPasswordFeedback {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Engine::AssetRef<Engine::Material> rightMaterial;
    std::string eventToAchieveName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

    Engine::Task<> ShowRightPasswordFeedback(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("renderers", &RightPasswordFeedbackMaterials::renderers);
        f.Field("rightMaterial", &RightPasswordFeedbackMaterials::rightMaterial);
        f.Field("eventToAchieveName", &RightPasswordFeedbackMaterials::eventToAchieveName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RightPasswordFeedbackMaterials::checkableEventsProvider);
        f.Inject(&RightPasswordFeedbackMaterials::timeAdapter);
    }
};

// Wrong: after a second the meshes flash between the initial and the neutral material, then the message
// shows (as written, untranslated) for the message line's own time.
class WrongPasswordFeedbackMaterials : public Engine::Component, public IWrongPasswordFeedback {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Engine::AssetRef<Engine::Material> initialMaterial;
    Engine::AssetRef<Engine::Material> neutralMaterial;
    std::string wrongText;
    Views::ICanvasRoot* canvasRoot = nullptr;    // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    Engine::Task<> ShowWrongPasswordFeedback(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("renderers", &WrongPasswordFeedbackMaterials::renderers);
        f.Field("initialMaterial", &WrongPasswordFeedbackMaterials::initialMaterial);
        f.Field("neutralMaterial", &WrongPasswordFeedbackMaterials::neutralMaterial);
        f.Field("wrongText", &WrongPasswordFeedbackMaterials::wrongText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&WrongPasswordFeedbackMaterials::canvasRoot);
        f.Inject(&WrongPasswordFeedbackMaterials::timeAdapter);
    }
};

// Draws the order of the puzzle beside it when the level loads, and puts the numbered keys beside the
// interactables so the player can read it: the key at slot i names the step of the i-th interactable.
class PuzzleRandomizer : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> keysTransforms;  // one slot per interactable, row order
    std::vector<Engine::Ref<Engine::SceneObject>> keys;            // key number k at position k - 1

    void Awake() override;
    void GeneratePassword();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("keysTransforms", &PuzzleRandomizer::keysTransforms);
        f.Field("keys", &PuzzleRandomizer::keys);
    }

private:
    Engine::InterfaceRef<IPassword> passwordTerminal_;  // on the same object
};

}  // namespace Zundrel::Game::Puzzles

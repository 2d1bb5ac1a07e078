#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/tutorial/ControlsTutorial.h"

namespace Zundrel::Engine {
class Text;
}

namespace Zundrel::Game::Tutorial {

// One interaction the interactables step waits for: the object's interactable and selectable, the name
// shown while it waits and the in-world label above it.
struct InteractableTutorialMode {
    Engine::Ref<Engine::SceneObject> Interactable;
    Engine::Ref<Engine::SceneObject> Selectable;
    std::string TutorialItemName;  // localisation key
    std::string OriginalItemName;  // the selectable's own name, kept during the step
    std::string TutorialHudText;   // localisation key

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Interactable", &InteractableTutorialMode::Interactable);
        f.Field("Selectable", &InteractableTutorialMode::Selectable);
        f.Field("TutorialItemName", &InteractableTutorialMode::TutorialItemName);
        f.Field("OriginalItemName", &InteractableTutorialMode::OriginalItemName);
        f.Field("TutorialHudText", &InteractableTutorialMode::TutorialHudText);
    }
};

// An object shown with a label for the whole interactables step.
struct SelectableHud {
    Engine::Ref<Engine::SceneObject> Selectable;
    std::string TutorialHudText;  // localisation key

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Selectable", &SelectableHud::Selectable);
        f.Field("TutorialHudText", &SelectableHud::TutorialHudText);
    }
};

// Waits for one interaction after another, each object enabled, renamed and labelled while it waits;
// the interact button is highlighted whenever it shows. A kill ends the entry being waited for and the
// step goes on to the next. Returns the last entry's result (false for none).
class InteractablesTutorial final : public ControlsTutorial {
public:
    std::vector<InteractableTutorialMode> interactablesTutorial;
    std::vector<SelectableHud> selectableHuds;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactablesTutorial", &InteractablesTutorial::interactablesTutorial);
        f.Field("selectableHuds", &InteractablesTutorial::selectableHuds);
    }
    void Inject(Localization::ILocalizationService* locService, Player::IItemsInteractorPreview* preview,
                Input::IGameInputControllerManager* manager) {
        localizationService = locService;
        itemsInteractorPreview = preview;
        gameInputControllerManager = manager;
    }

    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;
    void OnDestroy() override;

    Localization::ILocalizationService* localizationService = nullptr;         // injected
    Player::IItemsInteractorPreview* itemsInteractorPreview = nullptr;         // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected

private:
    void HighLightInteractInputView();
    void LeaveInteractButton();
    // The text of the in-world label of the selectable on `object`; null when it has none.
    Engine::Text* LabelOf(Engine::SceneObject* object) const;
    void SetLabel(Engine::SceneObject* object, const std::string& text) const;

    // The interact button of the scheme current when the step began.
    Engine::InterfaceRef<Views::Input::IGameInputView> interactInputView_;
};

}  // namespace Zundrel::Game::Tutorial

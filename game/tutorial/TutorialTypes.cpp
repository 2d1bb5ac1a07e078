/*
 * Lists the tutorial components for the type registry, pairing each class with the name scene
 * files use for it.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/di/Container.h"
#include "game/tutorial/ControlTutorials.h"
#include "game/tutorial/InteractablesTutorial.h"
#include "game/tutorial/MessageTutorials.h"
#include "game/tutorial/Tutorial.h"

namespace Zundrel::Game::Tutorial {

// Class and string are independent: the compiler catches a wrong class but accepts any string.
// Renaming a class can leave its string alone, whereas changing a string cuts off scenes that use
// the old name. A new mini tutorial needs its header and a line here.
void RegisterGameTutorialTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<Tutorial>(registry, "Tutorial");
    RegisterInjectableComponent<CameraControlTutorial>(registry, "CameraControlTutorial");
    RegisterInjectableComponent<PlayerMovementControlTutorial>(registry, "PlayerMovementControlTutorial");
    RegisterInjectableComponent<BendDownControlTutorial>(registry, "BendDownControlTutorial");
    RegisterInjectableComponent<StandUpControlTutorial>(registry, "StandUpControlTutorial");
    RegisterInjectableComponent<InteractablesTutorial>(registry, "InteractablesTutorial");
    RegisterInjectableComponent<HintsButtonTutorial>(registry, "HintsButtonTutorial");
    RegisterInjectableComponent<ShowTextTutorial>(registry, "ShowTextTutorial");
}

}  // namespace Zundrel::Game::Tutorial

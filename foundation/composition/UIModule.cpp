/*
 * Binds the four view interfaces to components on copies of this installer's templates. Each
 * binding is required and non-lazy, so the copies are made when the container is built. An empty
 * field costs only its own interface: the error is logged and the bindings after it still go
 * ahead.
 */
#include "foundation/composition/UIModule.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/composition/TemplateBinding.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/IGameSelectionView.h"
#include "ui/menus/interface/IMainMenu.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Qennet::Config {

void UIModule::InstallBindings(Zundrel::Engine::Container& c) {
    using Zundrel::Composition::BindTemplate;
    namespace Views = Zundrel::Views;
    // InstallerName() is virtual, so a derived installer's errors carry its own name, as in
    // "VornUIModule on 'Menu'".
    const std::string self = std::string(InstallerName()) + " on '" + gameObject().name + "'";
    BindTemplate<Views::ICanvasRoot>(c, canvasRoot, self, "canvasRoot", "ICanvasRoot", false, true);
    BindTemplate<Views::IMainMenu>(c, mainMenu, self, "mainMenu", "IMainMenu", false, true);
    BindTemplate<Views::IGameSelectionView>(c, gameSelectionView, self, "gameSelectionView",
                                            "IGameSelectionView", false, true);
    BindTemplate<Views::ISceneTransitionView>(c, transitionView, self, "transitionView",
                                              "ISceneTransitionView", false, true);
}

}  // namespace Qennet::Config

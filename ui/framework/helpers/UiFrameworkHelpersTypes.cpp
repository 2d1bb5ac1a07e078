/*
 * Enters the helper components and the concrete conditions in the engine's type registry, each
 * under a fixed string name. It keeps no state of its own; everything goes into the registry
 * passed in.
 */
#include "ui/framework/helpers/UiFrameworkHelpersTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "ui/framework/helpers/LockButtonUntilCheckableEvent.h"
#include "ui/framework/helpers/ProgressBars.h"
#include "ui/framework/helpers/ShowVFXOnShowView.h"
#include "ui/framework/helpers/ShowViewConditions.h"
#include "ui/framework/helpers/Transparentables.h"
#include "ui/framework/helpers/ViewButtons.h"
#include "ui/framework/interface/IImageSwapperView.h"

namespace Zundrel::Views {

void RegisterUiFrameworkHelpersTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // The string is the name scene files use for the type, so changing it would leave existing
    // scenes pointing at an unknown name.
    RegisterInjectableComponent<CanvasGroupTransparentable>(registry, "CanvasGroupTransparentable");
    RegisterInjectableComponent<CanvasGroupRecordTransparentable>(registry,
                                                                  "CanvasGroupRecordTransparentable");
    RegisterInjectableComponent<ImageSwapperView>(registry, "ImageSwapperView");
    // The registered name leaves out the namespace, so names must be unique across namespaces.
    RegisterInjectableComponent<UI::Utilities::ShowViewOnClickButton>(registry, "ShowViewOnClickButton");
    RegisterInjectableComponent<ClosableOnClickButtonView>(registry, "ClosableOnClickButtonView");
    // This component declares fields but no injections, so the plain registration is enough.
    registry.RegisterComponent<ShowVFXOnShowView>("ShowVFXOnShowView");
    RegisterInjectableComponent<LockButtonUntilCheckableEvent>(registry, "LockButtonUntilCheckableEvent");
    registry.RegisterComponent<UI::Utilities::SliderProgressBarManager>("SliderProgressBarManager");

    // Only the concrete conditions are registered; their base ShowViewCondition has pure virtual
    // methods and cannot be created.
    RegisterInjectableComponent<ShowViewCheckableAchievedCondition>(registry,
                                                                    "ShowViewCheckableAchievedCondition");
    RegisterInjectableComponent<ShowViewCheckableAssetAchievedCondition>(
        registry, "ShowViewCheckableAssetAchievedCondition");
    RegisterInjectableComponent<ShowViewGrabbedItemCondition>(registry, "ShowViewGrabbedItemCondition");
}

}  // namespace Zundrel::Views

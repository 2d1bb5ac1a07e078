/*
 * Gives the registry a name for each developer scene component and for the preferences asset. The
 * names are string literals, so renaming a class leaves its registered name as it was until the
 * literal is changed too.
 */
#include "foundation/dev_tools/DevToolTypes.h"

#include "foundation/dev_tools/CustomEditorPreferences.h"
#include "foundation/dev_tools/SceneArrangers.h"
#include "foundation/dev_tools/SceneFinders.h"
#include "foundation/dev_tools/ZundrelEditorHelper.h"

namespace Zundrel::Utils {

void RegisterFoundationDevToolTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<ShaderInMeshRenderersFinder>("ShaderInMeshRenderersFinder");
    registry.RegisterComponent<TriggerCollidersFinder>("TriggerCollidersFinder");
    registry.RegisterComponent<StaticMeshFinder>("StaticMeshFinder");
    registry.RegisterComponent<DrawCubeGizmo>("DrawCubeGizmo");
    registry.RegisterComponent<MoveObjectsEditor>("MoveObjectsEditor");
    registry.RegisterComponent<ZundrelEditorHelper>("ZundrelEditorHelper");
    registry.RegisterComponent<SetDataTest>("SetDataTest");
    // Registered as an asset, not a component, since it derives from Engine::Asset and sits on no
    // scene object.
    registry.RegisterAsset<Scriptables::CustomEditorPreferences>("CustomEditorPreferences");
}

}  // namespace Zundrel::Utils

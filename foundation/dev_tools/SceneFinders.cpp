/*
 * Searches the loaded scenes, or the subtree of one chosen object, and leaves the hits in public
 * lists on the finder for others to read. Each search empties its own list first, so results never
 * mix with those of an earlier run. The two searches over all scenes look at renderers' materials,
 * and the two subtree searches need parentToFind to be set.
 */
#include "foundation/dev_tools/SceneFinders.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/interaction/interface/ISelectable.h"

namespace Zundrel::Utils {

void ShaderInMeshRenderersFinder::FindShaders() {
    meshList.clear();
    for (Engine::MeshRenderer* renderer : world().FindObjectsOfType<Engine::MeshRenderer>(true)) {
        for (const Engine::AssetRef<Engine::Material>& material : renderer->sharedMaterials) {
            // Empty material slots and materials without a shader are passed over, so an empty
            // shaderName matches nothing.
            if (material == nullptr || material->shader.empty()) {
                continue;
            }
            // The comparison is of the whole name, case included.
            if (material->shader == shaderName) {
                Engine::Log::Info("shader encontrado en:" + renderer->gameObject().name);
                meshList.push_back({renderer});
            } else {
                Engine::Log::Info("Usa otro shader:" + material->shader);
            }
        }
    }
}

void ShaderInMeshRenderersFinder::FindTextures() {
    texturesList.clear();
    for (Engine::MeshRenderer* renderer : world().FindObjectsOfType<Engine::MeshRenderer>(true)) {
        for (const Engine::AssetRef<Engine::Material>& material : renderer->sharedMaterials) {
            if (material == nullptr || material->shader.empty() || material->mainTexture() == nullptr) {
                continue;
            }
            const auto& texture = material->mainTexture();
            // A texture counts as listed when an entry holds an equal reference, so two materials
            // sharing one texture give one entry. The scan grows with the list, which is fine for
            // a tool run by hand.
            const bool listed =
                std::any_of(texturesList.begin(), texturesList.end(),
                            [&](const TextureInScene& entry) { return entry.texture == texture; });
            if (!listed) {
                // Only the first renderer met is kept, so the order of the world's search decides
                // which object is named.
                texturesList.push_back({texture, &renderer->gameObject()});
            }
        }
    }
}

void TriggerCollidersFinder::FindStaticMeshes() {
    // Cleared before the parent check, so a finder without a parent ends with an empty list and
    // not an old one.
    collidersFound.clear();
    Engine::SceneObject* parent = parentToFind.Get();
    if (parent == nullptr) {
        Engine::Log::Error("TriggerCollidersFinder on '" + gameObject().name +
                           "': field 'parentToFind' is empty; nothing to search");
        return;
    }
    for (Engine::Collider* collider : parent->GetComponentsInChildren<Engine::Collider>(true)) {
        // Both conditions must hold: a solid collider on a selectable is left out, and so is a
        // trigger with no selectable.
        if (collider->isTrigger && collider->GetComponent<Game::Interaction::ISelectable>() != nullptr) {
            collidersFound.push_back({collider});
        }
    }
}

void StaticMeshFinder::FindStaticMeshes() {
    nonStaticMeshes.clear();
    Engine::SceneObject* parent = parentToFind.Get();
    if (parent == nullptr) {
        Engine::Log::Error("StaticMeshFinder on '" + gameObject().name +
                           "': field 'parentToFind' is empty; nothing to search");
        return;
    }
    for (Engine::MeshRenderer* renderer : parent->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        // The static mark is read from the renderer's own object, not from its parents.
        if (!renderer->gameObject().isStatic) {
            nonStaticMeshes.push_back({renderer});
        }
    }
}

}  // namespace Zundrel::Utils

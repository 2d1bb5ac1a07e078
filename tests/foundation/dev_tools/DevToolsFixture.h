/*
 * Shared scaffolding for the scene tool tests: a world with one scene, helpers that fill it with
 * renderers and materials, and a minimal selectable to attach to objects. Tests inherit the
 * fixture and build their objects in its scene, then let the tools search them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/interaction/interface/ISelectable.h"

namespace Zundrel::Utils::Testing {

// Stands for the interaction module's selectable: only its presence matters to the tools.
class FakeSelectable final : public Engine::Component, public Game::Interaction::ISelectable {
public:
    const std::string& ItemName() const override { return name_; }
    void SetItemName(const std::string& itemName) override { name_ = itemName; }
    // Item name and localized name share one string, so whichever setter ran last decides what
    // both getters return.
    const std::string& LocalizedName() const override { return name_; }
    Game::Interaction::IInteractable* Interactable() const override { return nullptr; }
    Game::Interaction::IGrabbable* Grabbable() const override { return nullptr; }
    Game::Interaction::IConsumable* Consumable() const override { return nullptr; }
    const std::vector<Engine::Ref<Engine::Collider>>& Collider() const override { return colliders_; }
    std::shared_ptr<const Engine::Sprite> InteractIcon() const override { return nullptr; }
    // Reports the object's own switch only; an inactive parent does not change it.
    bool IsActive() const override { return gameObject().activeSelf(); }
    Engine::Transform& Transform() const override { return transform(); }
    void SetLocalizedName(const std::string& localizedName) override { name_ = localizedName; }
    void Select() override {}
    void Unselect() override {}

private:
    std::string name_;
    std::vector<Engine::Ref<Engine::Collider>> colliders_;
};

class DevToolsFixture {
protected:
    // An empty shader name stands for a material without a shader, and leaving out the texture
    // sets a null main texture.
    static std::shared_ptr<Engine::Material> MakeMaterial(
        const std::string& shader, std::shared_ptr<const Engine::Texture2D> texture = {}) {
        auto material = std::make_shared<Engine::Material>();
        material->shader = shader;
        material->SetMainTexture(std::move(texture));
        return material;
    }
    // Materials are shared, not cloned, so passing one pointer to two renderers makes both show
    // the same material. Without a parent the object becomes a root of the level scene.
    Engine::MeshRenderer& AddRenderer(const char* name,
                                      std::vector<std::shared_ptr<Engine::Material>> materials,
                                      Engine::SceneObject* parent = nullptr) {
        auto& renderer = world.CreateObject(name, parent, &level).AddComponent<Engine::MeshRenderer>();
        for (auto& material : materials) {
            renderer.sharedMaterials.push_back(material);
        }
        return renderer;
    }

    Engine::World world;
    // Must stay below world, since members are initialised in declaration order and this reference
    // comes from it.
    Engine::Scene& level = world.CreateScene("Level");
};

}  // namespace Zundrel::Utils::Testing

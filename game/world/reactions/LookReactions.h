#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/net/Material.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interface/IAchieveEventConfigurable.h"
#include "game/world/reactions/CheckableEventListener.h"

// Reactions to a checkable event that change how things look: materials, sprites, colours, fades.
namespace Zundrel::Game::Environment {

// Gives the renderer on its object another material a moment after each achievement. It listens from its
// creation, and another component may point it at a different event at run time.
class ChangeMaterialReaction : public CheckableEventReactionBase,
                               public Interaction::IAchieveEventConfigurable {
public:
    Engine::AssetRef<Engine::Material> changeMaterial;
    Engine::AssetRef<Engine::Material> startMaterial;  // kept for the levels that set it; unused
    float delay = 0.0f;                                // seconds
    Utils::ITimeAdapter* timeAdapter = nullptr;        // injected
    bool subscribed = false;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("changeMaterial", &ChangeMaterialReaction::changeMaterial);
        f.Field("startMaterial", &ChangeMaterialReaction::startMaterial);
        f.Field("delay", &ChangeMaterialReaction::delay, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ChangeMaterialReaction::timeAdapter);
    }

    void Awake() override;
    void Start() override {}
    void SetEventToAchieveName(const std::string& eventName) override;
    void EventCheckableOnAchieve() { ChangeMaterial().Forget(); }

protected:
    void OnAchieved() override { EventCheckableOnAchieve(); }
    // Puts the material on the renderer of the member's kind; false when the object has none.
    virtual bool HasRenderer() const = 0;
    virtual void SetMaterial(const Engine::AssetRef<Engine::Material>& material) = 0;

private:
    Engine::Task<> ChangeMaterial();
};

// On a mesh renderer.
class ChangeMaterialOnAchieveCheckableEvent final : public ChangeMaterialReaction {
protected:
    bool HasRenderer() const override;
    void SetMaterial(const Engine::AssetRef<Engine::Material>& material) override;
};

// On a skinned mesh renderer; it also reacts at its creation when its event is already achieved.
class ChangeMaterialSkinRendererOnAchieveCheckableEvent final : public ChangeMaterialReaction {
public:
    void Awake() override;

protected:
    bool HasRenderer() const override;
    void SetMaterial(const Engine::AssetRef<Engine::Material>& material) override;
};

// Gives the image on its object another sprite.
class ChangeSpriteOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::AssetRef<Engine::Sprite> sprite;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("sprite", &ChangeSpriteOnAchieveCheckableEvent::sprite);
    }

    void EventCheckableOnAchieve() override;
};

// Tints the image and the text on its object.
class ChangeUIColorOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Color color;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("color", &ChangeUIColorOnAchieveCheckableEvent::color);
    }

    void EventCheckableOnAchieve() override;
};

// Sets the image on its object to a colour and fades its alpha from there.
class FadeImageOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Color startColor;
    float endAlpha = 0.0f;
    float duration = 0.0f;  // seconds

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("startColor", &FadeImageOnAchieveCheckableEvent::startColor);
        f.Field("endAlpha", &FadeImageOnAchieveCheckableEvent::endAlpha);
        f.Field("duration", &FadeImageOnAchieveCheckableEvent::duration, Engine::kNotNegative);
    }

    void EventCheckableOnAchieve() override;
};

}  // namespace Zundrel::Game::Environment

#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/enemy/ai/characters/CharacterWalkerNavigation.h"
#include "game/enemy/ai/interface/CharacterBehaviour.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"

namespace Zundrel::Game::Character {

// A character that walks about: each begin walks it to a new destination.
class CharacterPatrol : public CharacterBehaviour {
public:
    void BeginBehaviour() override { WalkToNewDestination(); }

protected:
    virtual void WalkToNewDestination() = 0;
};

// Walks to one of its transforms, drawn at random each time.
class CharacterPatrolByTransforms : public CharacterPatrol {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> transformsToWalk;
    Engine::Ref<CharacterWalkerNavigation> characterWalkerNavigation;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformsToWalk", &CharacterPatrolByTransforms::transformsToWalk);
        f.Field("characterWalkerNavigation", &CharacterPatrolByTransforms::characterWalkerNavigation);
    }

protected:
    void WalkToNewDestination() override;
};

// Walks to a random waypoint of one of its zones, drawn at random each time.
class CharacterPatrolByZones : public CharacterPatrol {
public:
    std::vector<Engine::Ref<Scene::ZoneTrigger>> zones;
    Engine::Ref<CharacterWalkerNavigation> characterWalkerNavigation;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("zones", &CharacterPatrolByZones::zones);
        f.Field("characterWalkerNavigation", &CharacterPatrolByZones::characterWalkerNavigation);
    }

protected:
    void WalkToNewDestination() override;
};

}  // namespace Zundrel::Game::Character

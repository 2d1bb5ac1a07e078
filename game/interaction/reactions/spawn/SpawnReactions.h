#pragma once

#include "engine/animation/MethodTarget.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/net/MeshFilter.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/items/Grabbable.h"
#include "game/player/interface/IPlayer.h"

// Reactions to an item handed out by the appear-item source on their own object.
namespace Zundrel::Game::Interaction {

// An item handed out by the source goes straight into the player's hand.
class GrabGrabbableOnSpawn : public Engine::Component {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GrabGrabbableOnSpawn::player);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpawnItem(Engine::SceneObject* item, Engine::CancellationToken token);
    Engine::Task<> Grab(Engine::Ref<Engine::SceneObject> item, Engine::CancellationToken token);

    Engine::Ref<AppearItemSource> source_;
};

// Gives the item handed out by the source another mesh.
class ChangeMeshOfItemOnSpawn : public Engine::Component {
public:
    Engine::AssetRef<Engine::Mesh> meshToApply;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("meshToApply", &ChangeMeshOfItemOnSpawn::meshToApply);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpawnItem(Engine::SceneObject* item, Engine::CancellationToken token);

    Engine::Ref<AppearItemSource> appearItemSource_;
};

// Puts an item into the player's hand when an animation calls GrabGrabbable.
class GrabGrabbableOnAnimationEvent : public Engine::Component,
                                      public Engine::MethodTarget<GrabGrabbableOnAnimationEvent> {
public:
    Engine::Ref<Grabbable> grabbable;
    Player::IPlayer* player = nullptr;                        // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("grabbable", &GrabGrabbableOnAnimationEvent::grabbable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GrabGrabbableOnAnimationEvent::player);
        f.Inject(&GrabGrabbableOnAnimationEvent::ctProvider);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("GrabGrabbable", &GrabGrabbableOnAnimationEvent::GrabGrabbable);
    }

    void GrabGrabbable();
};

// The mesh of the first mesh filter in the item's hierarchy, inactive parts included.
void SetItemMesh(Engine::SceneObject& item, const Engine::AssetRef<Engine::Mesh>& mesh);

}  // namespace Zundrel::Game::Interaction

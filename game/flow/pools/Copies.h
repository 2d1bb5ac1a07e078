#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/net/MeshFilter.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/interface/ICopyMaker.h"

namespace Zundrel::Engine {
class Template;
}

namespace Zundrel::Utils {

// Makes a loose copy of an object (the template of what this object shows), thrown from this object's
// pose when a force is set.
class CopyMaker final : public Engine::Component, public ICopyMaker {
public:
    Engine::AssetRef<Engine::Template> objectToCopy;
    Engine::Vector3 addForce{0.0f};   // zero: the copy gets no physics
    float destroyCopyOnSeconds = -1;  // -1: the copy stays for good
    bool freezeRotation = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToCopy", &CopyMaker::objectToCopy);
        f.Field("addForce", &CopyMaker::addForce);
        f.Field("destroyCopyOnSeconds", &CopyMaker::destroyCopyOnSeconds);
        f.Field("freezeRotation", &CopyMaker::freezeRotation);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CopyMaker::factory);
    }

    Engine::Event<>& OnCopied() override { return onCopied_; }
    // The copy, or null (with an error) when it could not be made.
    Engine::SceneObject* MakeCopy() override;

    IZundrelFactory* factory = nullptr;  // injected

private:
    Engine::Event<> onCopied_;
};

// Base of the reactions to a copy being made by the copy maker on the same object.
class OnCopied : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    virtual void DoOnCopied() = 0;

private:
    ICopyMaker* copyMaker_ = nullptr;
    Engine::Ref<Engine::Object> copyMakerAlive_;
};

// Once the copy exists the original disappears: the listed filters lose their mesh.
class HideMeshesOnCopied final : public OnCopied {
public:
    std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("meshFilters", &HideMeshesOnCopied::meshFilters);
    }

    void DoOnCopied() override;
};

}  // namespace Zundrel::Utils

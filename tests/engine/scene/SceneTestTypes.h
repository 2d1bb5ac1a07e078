#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine::SceneTest {

// The folder of the scene tests' data files.
inline std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/scene";
}

// Lifecycle calls seen by Probe components, as "<object>.<call>".
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct ItemData : Asset {
    std::string displayName;
    int weight = 0;
    AssetRef<ItemData> next;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("displayName", &ItemData::displayName);
        f.Field("weight", &ItemData::weight);
        f.Field("next", &ItemData::next);
    }
};

struct SoundData : Asset {
    float volume = 1.0f;
    Ref<SceneObject> source;  // not allowed in an asset file: assets hold no object references
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("volume", &SoundData::volume);
        f.Field("source", &SoundData::source);
    }
};

struct Waypoint {
    Ref<SceneObject> at;
    float wait = 0.0f;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("at", &Waypoint::at);
        f.Field("wait", &Waypoint::wait);
    }
};

// Records its lifecycle, and what its references held when it awoke.
class Probe : public Component {
public:
    Ref<SceneObject> target;
    std::vector<Waypoint> route;
    std::string seenAtAwake;  // the target's name when Awake ran

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("target", &Probe::target);
        f.Field("route", &Probe::route);
    }
    void Awake() override {
        seenAtAwake = target ? target->name : "";
        Calls().push_back(gameObject().name + ".Awake");
    }
    void OnEnable() override { Calls().push_back(gameObject().name + ".OnEnable"); }
    void OnDestroy() override { Calls().push_back(gameObject().name + ".OnDestroy"); }
};

class Door : public Component {
public:
    float speed = 1.0f;
    bool locked = false;
    std::string label;
    Vector3 hinge{0.0f};
    Ref<Door> partner;
    AssetRef<ItemData> key;
    AssetRef<Template> debris;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("speed", &Door::speed);
        f.Field("locked", &Door::locked);
        f.Field("label", &Door::label);
        f.Field("hinge", &Door::hinge);
        f.Field("partner", &Door::partner);
        f.Field("key", &Door::key);
        f.Field("debris", &Door::debris);
    }
};

// Component is not the first base here: fields must be reached through the full object.
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual bool IsOpen() const = 0;
    long long padding = 0x5151;
};
class Hatch : public IOpenable, public Component {
public:
    int code = 0;
    bool IsOpen() const override { return code == 42; }
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("code", &Hatch::code);
    }
};

// Known to no registry: copies of live objects leave it out.
class Unregistered : public Component {};

inline void RegisterTestTypes(TypeRegistry& types) {
    types.RegisterComponent<Probe>("Probe");
    types.RegisterComponent<Door>("Door");
    types.RegisterComponent<Hatch>("Hatch");
    types.RegisterAsset<ItemData>("ItemData");
    types.RegisterAsset<SoundData>("SoundData");
}

}  // namespace Zundrel::Engine::SceneTest

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

// Small builders and receivers shared by the animation tests.
namespace Zundrel::Engine::Testing {

inline std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, bool loop = false,
                                               std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

// The arguments follow the order of AnimationEvent's fields, so an integer argument needs the
// string and the float spelled out before it, as in At(0.2f, "SetLevel", "", 0.0f, 7).
inline AnimationEvent At(float time, std::string function, std::string s = {}, float f = 0.0f, int i = 0) {
    return AnimationEvent{time, std::move(function), std::move(s), f, i};
}

// The clip may be null, which makes a state that plays nothing.
inline AnimatorState MakeState(std::string name, AssetRef<AnimationClip> clip,
                               std::vector<AnimatorTransition> transitions = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.transitions = std::move(transitions);
    return s;
}

// Answers asset paths from a map, as the asset database would.
class MapResolver final : public ReferenceResolver {
public:
    // Filled by the test; an asset must be in here before another that refers to it is read.
    std::map<std::string, std::shared_ptr<const Asset>> assets;
    // Drops the callback without calling it, so references to scene objects stay unset with this
    // resolver.
    void ResolveObject(int64_t, std::function<void(SceneObject&)>) override {}
    std::shared_ptr<const Asset> LoadAsset(std::string_view path) override {
        auto it = assets.find(std::string(path));
        if (it == assets.end()) {
            // An unknown path throws instead of giving null, so a wrong reference fails where it
            // is read.
            throw LoadError("test", "", std::string(path), "no such asset");
        }
        return it->second;
    }
};

// Records the named calls it receives, with the argument it got.
class EventRecorder : public Component, public MethodTarget<EventRecorder> {
public:
    // Grows in the order of the calls until a test clears it.
    std::vector<std::string> calls;

    // The quoted names are what events are matched against; a method left out here cannot be
    // reached by name.
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("OnStep", &EventRecorder::OnStep);
        m.Add("OnCrawlStep", &EventRecorder::OnCrawlStep);
        m.Add("PlaySound", &EventRecorder::PlaySound);
        m.Add("SetLevel", &EventRecorder::SetLevel);
        m.Add("Scale", &EventRecorder::Scale);
        m.Add("Toggle", &EventRecorder::Toggle);
        m.Add("Named", &EventRecorder::Named);
    }
    void OnStep() { calls.push_back("OnStep"); }
    void OnCrawlStep() { calls.push_back("OnCrawlStep"); }
    void PlaySound(std::string_view sound) { calls.push_back("PlaySound(" + std::string(sound) + ")"); }
    void SetLevel(int level) { calls.push_back("SetLevel(" + std::to_string(level) + ")"); }
    // Cuts the text to four characters without rounding: 2.5 becomes "2.500000" and then "2.50",
    // while 12.5 would become "12.5".
    void Scale(float f) { calls.push_back("Scale(" + std::to_string(f).substr(0, 4) + ")"); }
    void Toggle(bool on) { calls.push_back(on ? "Toggle(on)" : "Toggle(off)"); }
    void Named(const std::string& text) { calls.push_back("Named(" + text + ")"); }
};

}  // namespace Zundrel::Engine::Testing

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// A moment of a clip that calls a named method on the components of the animated object
// ("OnStep", "PlaySound" with "Slap"). One optional argument of each kind; the receiving
// member takes the one of its type.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("time", &AnimationEvent::time);
        f.Field("functionName", &AnimationEvent::functionName);
        f.Field("stringParameter", &AnimationEvent::stringParameter);
        f.Field("floatParameter", &AnimationEvent::floatParameter);
        f.Field("intParameter", &AnimationEvent::intParameter);
    }
};

// A clip as data: its name, length and events. There are no curves or poses; an animator plays
// clips only for their timing and their events.
class AnimationClip : public Asset {
public:
    std::string name;  // states and override controllers find clips by this name
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AnimationClip::name);
        f.Field("length", &AnimationClip::length);
        f.Field("loop", &AnimationClip::loop);
        f.Field("events", &AnimationClip::events);
    }
};

// "path" or "(built in code)" for log lines about an asset.
std::string AssetLabel(const Asset& asset);

}  // namespace Zundrel::Engine

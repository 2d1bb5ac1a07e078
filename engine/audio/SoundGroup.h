#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// How a sound group picks the variation to play.
enum class SoundVariationMode { Random = 0, InOrder = 1 };

// One clip a sound group may play, with its own level.
struct SoundVariation {
    AssetRef<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clip", &SoundVariation::clip);
        f.Field("volume", &SoundVariation::volume);
        f.Field("pitch", &SoundVariation::pitch);
    }
};

// A named sound the game asks for ("DoorOpen"): variations, level, pitch range, 3D settings and bus.
class SoundGroup : public Asset {
public:
    std::string name;
    std::vector<SoundVariation> variations;
    SoundVariationMode variationMode = SoundVariationMode::Random;
    float volume = 1.0f;
    float pitchMin = 1.0f;  // each play multiplies the variation's pitch by a value in [pitchMin, pitchMax]
    float pitchMax = 1.0f;
    std::string bus;  // empty: no bus
    bool loop = false;
    // Used by the 3D plays; 2D plays are always flat.
    float spatialBlend = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 50.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AudioMixerGroupRef output;  // overrides the bus's output when set
    // While a sound of the group plays, music is lowered to duckLevel, rising back over duckReleaseTime.
    bool duckMusic = false;
    float duckLevel = 0.4f;
    float duckReleaseTime = 0.5f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &SoundGroup::name);
        f.Field("variations", &SoundGroup::variations);
        f.Field("variationMode", &SoundGroup::variationMode);
        f.Field("volume", &SoundGroup::volume);
        f.Field("pitchMin", &SoundGroup::pitchMin);
        f.Field("pitchMax", &SoundGroup::pitchMax);
        f.Field("bus", &SoundGroup::bus);
        f.Field("loop", &SoundGroup::loop);
        f.Field("spatialBlend", &SoundGroup::spatialBlend);
        f.Field("minDistance", &SoundGroup::minDistance);
        f.Field("maxDistance", &SoundGroup::maxDistance);
        f.Field("rolloffMode", &SoundGroup::rolloffMode);
        f.Field("output", &SoundGroup::output);
        f.Field("duckMusic", &SoundGroup::duckMusic);
        f.Field("duckLevel", &SoundGroup::duckLevel);
        f.Field("duckReleaseTime", &SoundGroup::duckReleaseTime);
    }
};

// A bus gathers sound groups so they can be faded, muted and paused together.
struct SoundBusSettings {
    std::string name;
    float volume = 1.0f;
    AudioMixerGroupRef output;  // where the bus's groups play unless a group says otherwise

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &SoundBusSettings::name);
        f.Field("volume", &SoundBusSettings::volume);
        f.Field("output", &SoundBusSettings::output);
    }
};

}  // namespace Zundrel::Engine

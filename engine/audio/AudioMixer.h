#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Fade.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// How a mixer's snapshot transitions count time: with the game (stopping at time scale 0) or not.
enum class AudioMixerUpdateMode { Normal = 0, UnscaledTime = 1 };

// A group of the mixer: its gain is the exposed volume parameter (decibels) times its parents' gains.
struct AudioMixerGroupSettings {
    std::string name;
    std::string parent;           // empty for a top group
    std::string volumeParameter;  // exposed parameter holding the group's volume in dB; empty for 0 dB

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AudioMixerGroupSettings::name);
        f.Field("parent", &AudioMixerGroupSettings::parent);
        f.Field("volumeParameter", &AudioMixerGroupSettings::volumeParameter);
    }
};

// Values of exposed parameters; a parameter a snapshot leaves out takes the mixer's default.
struct AudioMixerSnapshotSettings {
    std::string name;
    std::map<std::string, float> values;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AudioMixerSnapshotSettings::name);
        f.Field("values", &AudioMixerSnapshotSettings::values);
    }
};

// A mixer as data: exposed float parameters with defaults, groups and snapshots.
class AudioMixerAsset : public Asset {
public:
    std::string name;
    std::map<std::string, float> parameters;  // exposed name -> default value
    std::vector<AudioMixerGroupSettings> groups;
    std::vector<AudioMixerSnapshotSettings> snapshots;
    std::string startSnapshot;  // applied when the mixer is first used; none when empty
    AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::Normal;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AudioMixerAsset::name);
        f.Field("parameters", &AudioMixerAsset::parameters);
        f.Field("groups", &AudioMixerAsset::groups);
        f.Field("snapshots", &AudioMixerAsset::snapshots);
        f.Field("startSnapshot", &AudioMixerAsset::startSnapshot);
        f.Field("updateMode", &AudioMixerAsset::updateMode);
    }
};

// A field naming a group of a mixer: { "mixer": "audio/Sfx.json", "group": "Footsteps" }.
struct AudioMixerGroupRef {
    AssetRef<AudioMixerAsset> mixer;
    std::string group;

    bool empty() const { return mixer == nullptr; }
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mixer", &AudioMixerGroupRef::mixer);
        f.Field("group", &AudioMixerGroupRef::group);
    }
};

// A field naming a snapshot of a mixer: { "mixer": "audio/Sfx.json", "snapshot": "Hidden" }.
struct AudioMixerSnapshotRef {
    AssetRef<AudioMixerAsset> mixer;
    std::string snapshot;

    bool empty() const { return mixer == nullptr; }
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mixer", &AudioMixerSnapshotRef::mixer);
        f.Field("snapshot", &AudioMixerSnapshotRef::snapshot);
    }
};

// The live state of one mixer asset. Parameters follow the snapshots until SetFloat takes one over;
// ClearFloat hands it back. Unknown names are logged with the mixer's name and change nothing.
class AudioMixer {
public:
    explicit AudioMixer(AssetRef<AudioMixerAsset> asset);

    const AudioMixerAsset& asset() const { return *asset_; }
    const std::string& name() const { return asset_->name; }
    AudioMixerUpdateMode updateMode;

    // False (and a log line) when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;
    bool ClearFloat(std::string_view parameter);

    // Index of the snapshot, or -1.
    int FindSnapshot(std::string_view snapshot) const;
    // Moves every parameter not taken over by SetFloat to the snapshot's values over the time.
    bool TransitionTo(std::string_view snapshot, float seconds);
    void TransitionTo(int snapshotIndex, float seconds);
    // The snapshot last transitioned to; empty before any.
    std::string_view currentSnapshot() const;
    bool transitioning() const { return transition_.active; }

    int FindGroup(std::string_view group) const;
    // Linear gain of the group: its volume parameter and those of its parents; 1 for -1.
    float GroupGain(int groupIndex) const;

    // Advances a running transition by the frame's time in this mixer's update mode.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    struct Parameter {
        std::string name;
        float snapshotValue = 0.0f;  // where the snapshots have put it
        float from = 0.0f;           // value when the running transition began
        float target = 0.0f;         // the running transition's snapshot value
        float overrideValue = 0.0f;  // the SetFloat value, while overridden
        bool overridden = false;
    };
    int FindParameter(std::string_view parameter) const;
    void LogUnknown(std::string_view what, std::string_view parameter) const;

    AssetRef<AudioMixerAsset> asset_;
    std::vector<Parameter> parameters_;  // sorted by name, as the asset's map
    std::vector<int> groupParent_;       // index of each group's parent, -1 for a top group
    std::vector<int> groupVolume_;       // parameter index of each group's volume, -1 for none
    Audio::Fade transition_;             // progress 0..1 of the running snapshot transition
    int currentSnapshot_ = -1;
};

}  // namespace Zundrel::Engine

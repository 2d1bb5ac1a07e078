/*
 * Holds the live values of a mixer asset's named parameters, blends them between snapshots and
 * turns them into group gains. The constructor resolves parent and volume parameter names into
 * indices, so GroupGain walks the hierarchy without string searches. A parameter has two layers: a
 * snapshot value, which TransitionTo aims and Advance moves, and an override, which SetFloat lays
 * on top and ClearFloat lifts. A timed transition progresses only through calls to Advance.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <string>

#include "engine/audio/Decibels.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

// updateMode is read from the asset before the move; members initialise in declaration order, so
// it must stay declared ahead of asset_.
AudioMixer::AudioMixer(AssetRef<AudioMixerAsset> asset)
    : updateMode(asset->updateMode), asset_(std::move(asset)) {
    parameters_.reserve(asset_->parameters.size());
    // FindParameter binary-searches parameters_, and nothing here sorts it, so the asset's
    // parameters must iterate in name order.
    for (const auto& [name, value] : asset_->parameters) {
        parameters_.push_back(Parameter{name, value, value, value, 0.0f, false});
    }
    const auto& groups = asset_->groups;
    groupParent_.assign(groups.size(), -1);
    groupVolume_.assign(groups.size(), -1);
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].parent.empty()) {
            // The search covers the asset's whole group list, so a parent may be listed after its
            // child.
            groupParent_[i] = FindGroup(groups[i].parent);
            // A group that names itself becomes a root; longer cycles pass this test and are left
            // to the step bound in GroupGain.
            if (groupParent_[i] < 0 || groupParent_[i] == static_cast<int>(i)) {
                Log::Warning("Audio mixer '" + asset_->name + "': group '" + groups[i].name +
                             "' names an unknown parent '" + groups[i].parent + "'");
                groupParent_[i] = -1;
            }
        }
        if (!groups[i].volumeParameter.empty()) {
            groupVolume_[i] = FindParameter(groups[i].volumeParameter);
            if (groupVolume_[i] < 0) {
                Log::Warning("Audio mixer '" + asset_->name + "': group '" + groups[i].name +
                             "' names an unknown volume parameter '" + groups[i].volumeParameter + "'");
            }
        }
    }
    if (!asset_->startSnapshot.empty()) {
        TransitionTo(asset_->startSnapshot, 0.0f);
    }
}

int AudioMixer::FindParameter(std::string_view parameter) const {
    auto it = std::lower_bound(parameters_.begin(), parameters_.end(), parameter,
                               [](const Parameter& p, std::string_view n) { return p.name < n; });
    return it != parameters_.end() && it->name == parameter ? static_cast<int>(it - parameters_.begin()) : -1;
}

void AudioMixer::LogUnknown(std::string_view what, std::string_view parameter) const {
    Log::Warning("Audio mixer '" + asset_->name + "' has no " + std::string(what) + " '" +
                 std::string(parameter) + "'");
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const int i = FindParameter(parameter);
    if (i < 0) {
        LogUnknown("exposed parameter", parameter);
        return false;
    }
    // The override wins at once and through later transitions, while the snapshot value keeps
    // moving beneath it.
    parameters_[static_cast<size_t>(i)].overridden = true;
    parameters_[static_cast<size_t>(i)].overrideValue = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const int i = FindParameter(parameter);
    if (i < 0) {
        LogUnknown("exposed parameter", parameter);
        return std::nullopt;
    }
    const Parameter& p = parameters_[static_cast<size_t>(i)];
    return p.overridden ? p.overrideValue : p.snapshotValue;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const int i = FindParameter(parameter);
    if (i < 0) {
        LogUnknown("exposed parameter", parameter);
        return false;
    }
    // The parameter drops straight to wherever its snapshot value is by now, without a blend.
    parameters_[static_cast<size_t>(i)].overridden = false;
    return true;
}

int AudioMixer::FindSnapshot(std::string_view snapshot) const {
    const auto& snapshots = asset_->snapshots;
    for (size_t i = 0; i < snapshots.size(); ++i) {
        if (snapshots[i].name == snapshot) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const int index = FindSnapshot(snapshot);
    if (index < 0) {
        LogUnknown("snapshot", snapshot);
        return false;
    }
    TransitionTo(index, seconds);
    return true;
}

void AudioMixer::TransitionTo(int snapshotIndex, float seconds) {
    if (snapshotIndex < 0 || snapshotIndex >= static_cast<int>(asset_->snapshots.size())) {
        return;
    }
    const auto& values = asset_->snapshots[static_cast<size_t>(snapshotIndex)].values;
    // Unknown names are only reported; the snapshot's other values still apply.
    for (const auto& [name, value] : values) {
        if (FindParameter(name) < 0) {
            Log::Warning("Audio mixer '" + asset_->name + "': snapshot '" +
                         asset_->snapshots[static_cast<size_t>(snapshotIndex)].name +
                         "' sets an unknown parameter '" + name + "'");
        }
    }
    for (Parameter& p : parameters_) {
        auto it = values.find(p.name);
        // Starting from the present value lets a new transition interrupt a running one without a
        // jump.
        p.from = p.snapshotValue;
        // A parameter the snapshot leaves out returns to the asset's default, not to its last
        // value.
        p.target = it != values.end() ? it->second : asset_->parameters.at(p.name);
    }
    currentSnapshot_ = snapshotIndex;
    // Advance skips an inactive transition, so one that is complete on starting has to land its
    // values here.
    if (transition_.Start(0.0f, 1.0f, seconds) >= 1.0f) {
        for (Parameter& p : parameters_) {
            p.snapshotValue = p.target;
        }
    }
}

std::string_view AudioMixer::currentSnapshot() const {
    return currentSnapshot_ < 0 ? std::string_view{}
                                : asset_->snapshots[static_cast<size_t>(currentSnapshot_)].name;
}

int AudioMixer::FindGroup(std::string_view group) const {
    const auto& groups = asset_->groups;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == group) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Multiplies the linear gains from the group up to its root: 0.5 under a parent of 0.5 gives 0.25.
// A negative index gives 1, and a group without a volume parameter changes nothing.
float AudioMixer::GroupGain(int groupIndex) const {
    float gain = 1.0f;
    // Bounded walk: a parent cycle in bad data cannot hang the frame.
    for (size_t steps = 0; groupIndex >= 0 && steps <= groupParent_.size(); ++steps) {
        const int volume = groupVolume_[static_cast<size_t>(groupIndex)];
        if (volume >= 0) {
            const Parameter& p = parameters_[static_cast<size_t>(volume)];
            gain *= Audio::DecibelsToLinear(p.overridden ? p.overrideValue : p.snapshotValue);
        }
        groupIndex = groupParent_[static_cast<size_t>(groupIndex)];
    }
    return gain;
}

void AudioMixer::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!transition_.active) {
        return;
    }
    const float t =
        transition_.Advance(updateMode == AudioMixerUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
    for (Parameter& p : parameters_) {
        // Blends in the parameter's own unit, so volumes move evenly in decibels: from -10 to 0 at
        // t = 0.25 gives -7.5.
        p.snapshotValue = p.from + (p.target - p.from) * t;
    }
}

}  // namespace Zundrel::Engine

#include "app/SoundOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Zundrel::App {

SoundOutput::SoundOutput(Engine::World& world, const std::filesystem::path& dataFolder)
    : world_(world), audio_(world.Get<Engine::AudioSystem>()) {
    if (audio_ == nullptr) {
        return;
    }
    device_ = Engine::AudioDeviceOutput::Open(dataFolder);
    if (device_ != nullptr) {
        audio_->SetOutput(device_.get());
        world.Set<Engine::AudioDeviceOutput>(device_.get());
    }
}

SoundOutput::~SoundOutput() {
    if (device_ != nullptr) {
        world_.Set<Engine::AudioDeviceOutput>(nullptr);
        audio_->SetOutput(nullptr);
    }
}

}  // namespace Zundrel::App

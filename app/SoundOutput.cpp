/*
 * Opens the sound device and lends it to the world's audio system while the object lives. The
 * constructor registers the device in both places once it has opened, and the destructor takes it
 * out again.
 */
#include "app/SoundOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Zundrel::App {

SoundOutput::SoundOutput(Engine::World& world, const std::filesystem::path& dataFolder, std::ostream& out)
    : world_(world), audio_(world.Get<Engine::AudioSystem>()) {
    // With no audio system device_ stays null, so the destructor has nothing to undo.
    if (audio_ == nullptr) {
        return;
    }
    // Told on the run's output, not the log: a windowed run's trace stays the headless one.
    Engine::Result<std::unique_ptr<Engine::AudioDeviceOutput>> opened =
        Engine::AudioDeviceOutput::Open(dataFolder);
    if (!opened) {
        out << "sound: none (" << opened.Error() << ")\n";
        return;
    }
    device_ = std::move(opened).Value();
    out << "sound: " << device_->driver() << ", " << Engine::AudioDeviceOutput::kSampleRate << " Hz stereo\n";
    audio_->SetOutput(device_.get());
    world.Set<Engine::AudioDeviceOutput>(device_.get());
}

SoundOutput::~SoundOutput() {
    // The borrowed pointers are cleared first, because device_ itself is destroyed after this body
    // has run.
    if (device_ != nullptr) {
        world_.Set<Engine::AudioDeviceOutput>(nullptr);
        audio_->SetOutput(nullptr);
    }
}

}  // namespace Zundrel::App

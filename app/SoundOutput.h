#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "engine/audiodevice/AudioDeviceOutput.h"

namespace Zundrel::Engine {
class AudioSystem;
class World;
}  // namespace Zundrel::Engine

namespace Zundrel::App {

// A windowed run's sound: the device output on the world's audio system while the object lives, also
// set on the world (tests watch it). It must go before the audio system and the world.
class SoundOutput {
public:
    // Says on `out` which device plays, or why the run stays silent without one.
    SoundOutput(Engine::World& world, const std::filesystem::path& dataFolder, std::ostream& out);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    Engine::World& world_;
    Engine::AudioSystem* audio_;
    std::unique_ptr<Engine::AudioDeviceOutput> device_;  // null: silent
};

}  // namespace Zundrel::App

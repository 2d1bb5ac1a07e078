#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IZoneDetector.h"

namespace Zundrel::Composition {

// The player's zone detector until the zone graph is built: the body stands in no zone and enters none,
// so the audio and teleport zones start with nothing to follow.
class ZoneDetectorStandIn final : public Engine::Component, public Game::IA::IZoneDetector {
public:
    Game::Scene::ZoneTrigger* PreviousZone() const override { return nullptr; }
    Game::Scene::ZoneTrigger* CurrentZone() override { return nullptr; }
    Game::Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Game::Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return onEnterZone_;
    }
    Engine::Event<Game::Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return onEnterAudioZone_;
    }
    void ForceZone(Game::Scene::ZoneTrigger*) override {}
    Game::IA::IAIZoneLimits* ZoneLimits() const override { return nullptr; }

private:
    Engine::Event<Game::Scene::ILocationTrigger*, Engine::CancellationToken> onEnterZone_;
    Engine::Event<Game::Audio::IAudioZone*, Engine::CancellationToken> onEnterAudioZone_;
};

}  // namespace Zundrel::Composition

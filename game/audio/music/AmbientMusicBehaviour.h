#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::Game {
class IGameRestarter;
class IEnemiesStarter;
}  // namespace Zundrel::Game
namespace Zundrel::Game::Player {
class IPlayerChaseDetector;
}
namespace Zundrel::Data::Progression {
class IGameProgressService;
}

namespace Zundrel::Game::Audio {

class IMusicController;

// The level's music: long game-time silences broken by random ambient pieces, chase music while an
// enemy chases the player, nothing once the player is dead or the game is over.
class AmbientMusicBase : public Engine::Component {
public:
    int musicRateMin = 40;
    int minMusicDuration = 20;
    int maxMusicDuration = 30;
    int musicRateMax = 80;
    float fadeTime = 2.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;                   // injected
    IGameRestarter* gameRestarter = nullptr;                      // injected
    Player::IPlayerChaseDetector* chaseAudioBehaviour = nullptr;  // injected
    IMusicController* musicController = nullptr;                  // injected
    std::vector<std::string> ambientMusicNames;
    std::string chaseMusicName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("musicRateMin", &AmbientMusicBase::musicRateMin, Engine::kNotNegative);
        f.Field("minMusicDuration", &AmbientMusicBase::minMusicDuration, Engine::kNotNegative);
        f.Field("maxMusicDuration", &AmbientMusicBase::maxMusicDuration, Engine::kNotNegative);
        f.Field("musicRateMax", &AmbientMusicBase::musicRateMax, Engine::kNotNegative);
        f.Field("fadeTime", &AmbientMusicBase::fadeTime, Engine::kNotNegative);
        f.Field("ambientMusicNames", &AmbientMusicBase::ambientMusicNames);
        f.Field("chaseMusicName", &AmbientMusicBase::chaseMusicName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AmbientMusicBase::timeAdapter);
        f.Inject(&AmbientMusicBase::gameRestarter);
        f.Inject(&AmbientMusicBase::chaseAudioBehaviour);
        f.Inject(&AmbientMusicBase::musicController);
    }

    void Start() override;
    void OnDestroy() override;

    bool Playing() const { return playing_; }
    bool GameIsPlaying() const { return gameIsPlaying_; }

protected:
    virtual void OnEndGameEventReceived() = 0;
    virtual void OnDeadEventReceived() = 0;
    // Starts the loop without waiting; nothing when it already runs.
    void BeginLoop();
    void Stop();

    bool gameIsPlaying_ = false;

private:
    Engine::Task<> MusicLoop();
    // True when the wait source completed before the milliseconds passed.
    Engine::Task<bool> WaitOrBreak(int milliseconds, Engine::Task<bool> broken);
    // Completes the loop's current wait; the loop may run on inside this call.
    void BreakWait();
    void OnStartChase();
    void OnEndChase();
    void OnPlayerDead();
    void OnEndGame();
    void Unsubscribe();

    bool playing_ = false;
    std::optional<Engine::TaskCompletionSource<bool>> tcs_;
    IEnemiesStarter* enemiesStarter_ = nullptr;
    Engine::EventHandle endGameHandle_, startChaseHandle_, endChaseHandle_, deadHandle_;
    bool subscribed_ = false;
};

class AmbientMusicBehaviour final : public AmbientMusicBase {
public:
    Zundrel::Data::Progression::IGameProgressService* gameProgress = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        AmbientMusicBase::DeclareInjections(f);
        f.Inject(&AmbientMusicBehaviour::gameProgress);
    }

    void Start() override;
    void OnDestroy() override;

protected:
    void OnEndGameEventReceived() override;
    void OnDeadEventReceived() override {}

private:
    void OnNewLifeStarts();

    Engine::EventHandle newLifeHandle_;
    bool newLifeSubscribed_ = false;
};

}  // namespace Zundrel::Game::Audio

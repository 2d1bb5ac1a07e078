/*
 * Alternates random silences with random ambient pieces and gives way to chase music. A new life
 * starts MusicLoop, whose waits race a timer against a task that BreakWait completes. A chase
 * breaks the wait, and the loop itself then starts the chase music and ends; when the chase is
 * over, the music fades and a new loop starts if a life is still being played. Death and the end
 * of the game go through Stop, which ends the loop without starting music.
 */
#include "game/audio/music/AmbientMusicBehaviour.h"

#include "engine/async/WhenAny.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IMusicController.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayerChaseDetector.h"

namespace Zundrel::Game::Audio {

void AmbientMusicBase::Start() {
    if (gameRestarter != nullptr) {
        endGameHandle_ = gameRestarter->OnEndGame().Add(this, &AmbientMusicBase::OnEndGame);
    }
    if (chaseAudioBehaviour != nullptr) {
        startChaseHandle_ = chaseAudioBehaviour->OnStartChase().Add(this, &AmbientMusicBase::OnStartChase);
        endChaseHandle_ = chaseAudioBehaviour->OnEndChase().Add(this, &AmbientMusicBase::OnEndChase);
    }
    enemiesStarter_ = world().FindObjectOfType<IEnemiesStarter>();
    if (enemiesStarter_ != nullptr) {
        deadHandle_ = enemiesStarter_->OnPlayerIsDead().Add(this, &AmbientMusicBase::OnPlayerDead);
    }
    subscribed_ = true;
}

void AmbientMusicBase::Unsubscribe() {
    // Runs from both OnEndGame and OnDestroy; the flag lets the handles be removed only once.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Remove(endGameHandle_);
    }
    if (chaseAudioBehaviour != nullptr) {
        chaseAudioBehaviour->OnStartChase().Remove(startChaseHandle_);
        chaseAudioBehaviour->OnEndChase().Remove(endChaseHandle_);
    }
    if (enemiesStarter_ != nullptr) {
        enemiesStarter_->OnPlayerIsDead().Remove(deadHandle_);
    }
}

void AmbientMusicBase::OnDestroy() {
    Unsubscribe();
    playing_ = false;
    gameIsPlaying_ = false;
}

void AmbientMusicBase::BeginLoop() {
    // The flag stays set while a loop runs, so a new life does not start a second one beside it.
    if (!playing_) {
        MusicLoop().Forget();
    }
}

Engine::Task<bool> AmbientMusicBase::WaitOrBreak(int milliseconds, Engine::Task<bool> broken) {
    co_await Engine::WhenAny(timeAdapter->Delay(milliseconds), broken);
    // Completion alone counts as a break; the value does not matter, and BreakWait in fact sets
    // false.
    co_return broken.IsCompleted();
}

Engine::Task<> AmbientMusicBase::MusicLoop() {
    playing_ = true;
    while (playing_) {
        // One source serves both waits of a round, so a break during the silence also skips the
        // piece.
        tcs_.emplace();
        const Engine::Task<bool> wait = tcs_->GetTask();
        const int silence = Engine::Random::Range(musicRateMin, musicRateMax);
        bool broken = co_await WaitOrBreak(silence * 1000, wait);
        // With no names listed, the loop goes on with silences alone.
        if (!broken && !ambientMusicNames.empty()) {
            // Three names give an index from 0 to 2.
            const int index = Engine::Random::Range(0, static_cast<int>(ambientMusicNames.size()));
            musicController->ChangeMusic(ambientMusicNames[static_cast<size_t>(index)]);
            const int duration = Engine::Random::Range(minMusicDuration, maxMusicDuration);
            broken = co_await WaitOrBreak(duration * 1000, wait);
        }
        // Tells a chase from a stop: both break the wait, but Stop has already cleared the flag,
        // so neither the chase music nor a fade follows.
        if (playing_) {
            if (broken) {
                playing_ = false;
                musicController->ChangeMusicPlayRandom(chaseMusicName);
            } else {
                musicController->FadeCurrentMusic(0.0f, fadeTime);
            }
        }
        tcs_.reset();
    }
}

void AmbientMusicBase::BreakWait() {
    if (tcs_ && !tcs_->IsCompleted()) {
        Engine::TaskCompletionSource<bool> pending = *tcs_;  // a copy: the resumed loop drops tcs_
        pending.TrySetResult(false);
    }
}

void AmbientMusicBase::OnStartChase() {
    // A waiting loop starts the chase music itself once broken; starting it here too would switch
    // the music twice.
    if (playing_ && tcs_) {
        BreakWait();
        return;
    }
    musicController->ChangeMusicPlayRandom(chaseMusicName);
    Engine::Log::Info("RANDOM CHASE!");
}

void AmbientMusicBase::OnEndChase() {
    musicController->FadeCurrentMusic(0.0f, fadeTime);
    // False after a death or the end of the game, so a chase that ends late only fades the music.
    if (gameIsPlaying_) {
        BeginLoop();
    }
}

void AmbientMusicBase::Stop() {
    // Must be cleared before BreakWait: the loop may resume inside that call and would otherwise
    // take the stop for a chase.
    playing_ = false;
    gameIsPlaying_ = false;
    BreakWait();
}

void AmbientMusicBase::OnPlayerDead() {
    OnDeadEventReceived();
    Stop();
}

void AmbientMusicBase::OnEndGame() {
    // Done first, so later chase or death events no longer reach this object.
    Unsubscribe();
    OnEndGameEventReceived();
    Stop();
}

void AmbientMusicBehaviour::Start() {
    AmbientMusicBase::Start();
    if (gameProgress != nullptr) {
        newLifeHandle_ = gameProgress->OnNewLifeStarts().Add(this, &AmbientMusicBehaviour::OnNewLifeStarts);
        newLifeSubscribed_ = true;
    }
}

void AmbientMusicBehaviour::OnEndGameEventReceived() {
    // Called at the end of the game and again from OnDestroy; the flag makes the second call
    // harmless.
    if (newLifeSubscribed_) {
        gameProgress->OnNewLifeStarts().Remove(newLifeHandle_);
        newLifeSubscribed_ = false;
    }
}

void AmbientMusicBehaviour::OnDestroy() {
    OnEndGameEventReceived();
    AmbientMusicBase::OnDestroy();
}

void AmbientMusicBehaviour::OnNewLifeStarts() {
    // Set here and not in Start, so a chase that ends before the first life does not start the
    // loop.
    gameIsPlaying_ = true;
    BeginLoop();
}

}  // namespace Zundrel::Game::Audio

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyInDrugsBehaviour.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// A drugged enemy stops with its eyes closed, plays its drugged clips and voice for secondsInDrugs and then
// reports the end of the behaviour. The end of the game, a catch or an accidental death of the player, or
// leaving the behaviour cut the time short without the report.
class EnemyInDrugsBehaviour : public EnemyBehaviour, public IEnemyInDrugsBehaviour {
public:
    float secondsInDrugs = 6.0f;  // also how long each drugged clip is held
    std::string inDrugsVoice;     // sound group
    std::vector<Engine::AssetRef<Engine::AnimationClip>> inDrugsClips;

    Player::IPlayer* player = nullptr;              // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;     // injected
    IGameRestarter* gameRestarter = nullptr;        // injected
    Audio::IAudioProvider* audioService = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("secondsInDrugs", &EnemyInDrugsBehaviour::secondsInDrugs);
        f.Field("inDrugsVoice", &EnemyInDrugsBehaviour::inDrugsVoice);
        f.Field("inDrugsClips", &EnemyInDrugsBehaviour::inDrugsClips);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyInDrugsBehaviour::player);
        f.Inject(&EnemyInDrugsBehaviour::timeAdapter);
        f.Inject(&EnemyInDrugsBehaviour::gameRestarter);
        f.Inject(&EnemyInDrugsBehaviour::audioService);
    }

    EnemyInDrugsBehaviour() { myState_ = State::InDrugs; }
    void OnDestroy() override;

    // Ends when the drugged time is over or cut short.
    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override;

    bool InDrugs() const { return inDrugs_; }

private:
    // Ends the drugged wait it was started for once the time is over; a newer begin has its own.
    Engine::Task<> DoCountDown(Engine::TaskCompletionSource<bool> drugged, Engine::CancellationToken ct);
    void NotContinue();
    void Subscribe();
    void Unsubscribe();

    std::optional<Engine::TaskCompletionSource<bool>> tcs_;
    bool inDrugs_ = false;
    bool subscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/flow/interface/GameScore.h"

namespace Zundrel::Game::Score {

// The base of the displays of a score: told every new total.
class GameScoreShower : public Engine::Component {
public:
    Engine::Ref<GameScore> gameScore;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameScore", &GameScoreShower::gameScore);
    }

    void Start() override;
    void OnDestroy() override;
    virtual void DoOnUpdateScore(int score) = 0;

private:
    Engine::Ref<GameScore> subscribed_;
};

// Shows the score as objects: the first `score` objects of one list on, the first `score` of the other
// off (and the rest the other way round). Nothing changes before the first update.
class ObjectsScoreShower final : public GameScoreShower {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToShowScore;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToHideScore;

    template <class F>
    static void DeclareFields(F& f) {
        GameScoreShower::DeclareFields(f);
        f.Field("objectsToShowScore", &ObjectsScoreShower::objectsToShowScore);
        f.Field("objectsToHideScore", &ObjectsScoreShower::objectsToHideScore);
    }

    void DoOnUpdateScore(int score) override;
};

}  // namespace Zundrel::Game::Score

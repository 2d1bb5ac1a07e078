/*
 * Connects score displays to a GameScore's update event from Start to OnDestroy and shows the
 * total by switching objects on and off.
 */
#include "game/flow/minigames/ScoreShowers.h"

#include "engine/log/Log.h"

namespace Zundrel::Game::Score {

void GameScoreShower::Start() {
    GameScore* score = gameScore.Get();
    if (score == nullptr) {
        Engine::Log::Error("GameScoreShower on '" + gameObject().name + "': field 'gameScore' is not set");
        return;
    }
    score->OnUpdateScore.Add(this, &GameScoreShower::DoOnUpdateScore);
    subscribed_ = score;
}

void GameScoreShower::OnDestroy() {
    if (GameScore* score = subscribed_.Get()) {
        score->OnUpdateScore.Remove(this, &GameScoreShower::DoOnUpdateScore);
    }
}

void ObjectsScoreShower::DoOnUpdateScore(int score) {
    for (size_t i = 0; i < objectsToShowScore.size(); ++i) {
        if (Engine::SceneObject* object = objectsToShowScore[i].Get()) {
            // With a score of 2 and three objects, 0 and 1 go on and 2 goes off. The signed cast
            // matters: compared as size_t, a negative score would become huge and switch
            // everything on.
            object->SetActive(static_cast<long long>(i) < score);
        }
    }
    for (size_t j = 0; j < objectsToHideScore.size(); ++j) {
        if (Engine::SceneObject* object = objectsToHideScore[j].Get()) {
            object->SetActive(static_cast<long long>(j) >= score);
        }
    }
}

}  // namespace Zundrel::Game::Score

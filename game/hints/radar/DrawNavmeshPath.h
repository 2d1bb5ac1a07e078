#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/net/LineRenderer.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Hints {

// Draws the advanced radar's path on the navigation mesh from the player's feet to a reachable point
// near the target; the end point is sampled again only when the target moves.
class DrawNavmeshPath final : public Engine::Component {
public:
    static constexpr float kTargetMoveToResample = 0.1f;
    static constexpr int kSamples = 30;
    static constexpr float kSampleRadius = 2.0f;

    // Its object is off while no path is shown.
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float floorYDistance = 0.1f;  // height of the line above the path
    int areaMaskToCheck = -1;
    int agentToCheck = 0;
    int areaCostToCheck = 1;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("lineRenderer", &DrawNavmeshPath::lineRenderer);
        f.Field("floorYDistance", &DrawNavmeshPath::floorYDistance);
        f.Field("areaMaskToCheck", &DrawNavmeshPath::areaMaskToCheck);
        f.Field("agentToCheck", &DrawNavmeshPath::agentToCheck);
        f.Field("areaCostToCheck", &DrawNavmeshPath::areaCostToCheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DrawNavmeshPath::player);
    }

    void Start() override;
    void ShowPath(Engine::Vector3 target);
    void HidePath();

    // What was last drawn; the line is off when no reachable point was found near the target.
    const std::vector<Engine::Vector3>& Points() const { return points_; }

private:
    void Draw();
    void SetLineActive(bool active);
    // The sampled point nearest the target among the tries, or none.
    std::optional<Engine::Vector3> ReachablePointNear(Engine::Vector3 target) const;

    Engine::Vector3 targetPosition_{0.0f};
    std::optional<Engine::Vector3> lastCalculatePos_;
    bool needRecalculate_ = false;
    bool hasTarget_ = false;
    Engine::NavMeshPath path_;
    std::vector<Engine::Vector3> points_;
};

}  // namespace Zundrel::Game::Hints

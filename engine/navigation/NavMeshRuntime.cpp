// Per-frame upkeep of the mesh: installation, the frame update and state that resets with a build.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInternal.h"

namespace Zundrel::Engine {

namespace {

// Each update call of the Detour tile cache builds at most one tile, so this caps the tiles built
// in a frame. What is left over waits for the next frame through pendingTiles_.
constexpr int kMaxTileBuildsPerFrame = 64;

}  // namespace

void NavMesh::Updater::Run(World& world) {
    mesh_.Update(world.clock.deltaTime);
}

void NavMesh::Install(World& world, FrameLoop& loop) {
    world.Set<NavMesh>(this);
    loop.Add(FramePhase::EndOfFrame, updater_);
    AdoptComponents(world);
}

void NavMesh::Uninstall(World& world, FrameLoop& loop) {
    // Clears the world's entry only while it still points here, so a mesh installed later keeps
    // its place.
    if (world.Get<NavMesh>() == this) {
        world.Set<NavMesh>(nullptr);
    }
    loop.Remove(updater_);
}

void NavMesh::AdoptComponents(World& world) {
    for (NavMeshObstacle* obstacle : world.FindObjectsOfType<NavMeshObstacle>()) {
        if (obstacle->isActiveAndEnabled()) {
            Register(*obstacle);
        }
    }
    for (OffMeshLink* link : world.FindObjectsOfType<OffMeshLink>()) {
        if (link->isActiveAndEnabled()) {
            Register(*link);
        }
    }
}

void NavMesh::ResetRuntimeState() {
    for (ObstacleRecord& record : obstacles_) {
        record.carvedRef = 0;
        record.fresh = true;
        record.hasShape = false;
    }
    pendingTiles_ = false;
    pendingRemovals_.clear();
    tilesToRebuild_.clear();
    areaFlags_.fill(0);
    nextFlagBit_ = 0;
    flagOverflowLogged_ = false;
    linkCostOverrides_.clear();
    for (LinkRecord& record : links_) {
        // Runs after the flags and cost overrides above are cleared, because the area worked out
        // here comes from the link's area and cost override. Unused slots are passed over.
        if (record.used) {
            record.detourArea = DetourAreaForLink(record.area, record.costOverride);
        }
    }
}

void NavMesh::TileOf(const Vector3& p, int& tx, int& ty) const {
    // floor matters before the origin: with 6.4 m tiles, a point 0.5 m below origin_.x gives
    // floor(-0.08) = -1, where a plain cast would give 0.
    tx = static_cast<int>(std::floor((p.x - origin_.x) / tileWorldSize_));
    ty = static_cast<int>(std::floor((p.z - origin_.z) / tileWorldSize_));
}

void NavMesh::Update(float deltaTime) {
    if (tileCache_ == nullptr) {
        return;
    }
    requested_ = false;
    tilesRebuilt_ = false;
    UpdateObstacles(deltaTime);
    UpdateLinks();
    // pendingTiles_ keeps the loop running on later frames even when nothing new was requested,
    // until the cache says it is up to date.
    if (requested_ || pendingTiles_) {
        bool upToDate = false;
        for (int i = 0; i < kMaxTileBuildsPerFrame && !upToDate; ++i) {
            tileCache_->update(0.0f, navMesh_, &upToDate);
        }
        pendingTiles_ = !upToDate;
        tilesRebuilt_ = true;
    }
    if (tilesRebuilt_) {
        // Links are patched after the tile loop, so they are matched to the rebuilt tiles.
        // version_ rises once a frame, however many tiles were built.
        PatchLinks();
        ++version_;
    }
    // Changed links are reported last, after any patching, and the list is then emptied so each
    // change is reported in one frame only.
    for (size_t slot : linksChanged_) {
        ReportLink(links_[slot]);
    }
    linksChanged_.clear();
}

}  // namespace Zundrel::Engine

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/loop/FrameLoop.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/result/Result.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace Zundrel::Engine {

class NavMeshObstacle;
class OffMeshLink;
class Scene;
class SceneManager;
class World;
struct NavMeshGrid;

// What a build or load produced.
struct NavMeshBuildReport {
    bool ok = false;      // the mesh is usable (it may still hold no walkable area: see polygons)
    bool loaded = false;  // it came from a saved build, not from the geometry
    int tiles = 0;        // navigation tiles holding polygons
    int polygons = 0;     // walkable polygons
    std::string message;  // what went wrong, or a one-line summary
};

// The level's navigation mesh: built from static geometry (or loaded from a saved build), tiled so that
// obstacles carve it at run time, crossed by off-mesh links, and queried for paths, nearest points, rays
// and edges. One per world: world.Set<NavMesh>(&mesh), or Install. Queries never throw; they report
// failure in their result. All of it runs on the main thread.
class NavMesh {
public:
    explicit NavMesh(const NavMeshSettings& settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Becomes the world's mesh, takes in the obstacles and links already enabled, and updates carving
    // once per frame at the end of the frame.
    void Install(World& world, FrameLoop& loop);
    void Uninstall(World& world, FrameLoop& loop);

    const NavMeshSettings& settings() const { return settings_; }
    // Area names and costs apply at once; build settings at the next build.
    void SetSettings(const NavMeshSettings& settings);

    // --- building
    NavMeshBuildReport Build(const std::vector<NavMeshBuildSource>& sources,
                             std::string_view label = "sources");
    // From the box and mesh colliders on static, active objects of the scene (every loaded scene when null).
    NavMeshBuildReport Build(World& world, Scene* scene = nullptr);
    // Loads the saved build at savedBuild when it matches these sources and settings; otherwise (missing,
    // corrupt or stale file, each logged) builds from the sources, and saves the result when asked.
    NavMeshBuildReport LoadOrBuild(const std::vector<NavMeshBuildSource>& sources,
                                   const std::filesystem::path& savedBuild,
                                   std::string_view label = "sources", bool saveAfterBuild = false);
    // The same for a scene, with the saved build next to its file: dataFolder / SavedBuildPathFor(scene.path)
    // (scene paths are relative to the data folder). A scene made in code (no path) is just built.
    NavMeshBuildReport LoadOrBuild(World& world, Scene& scene, const std::filesystem::path& dataFolder,
                                   bool saveAfterBuild = false);
    // From now on, each scene the manager loads gets its mesh through LoadOrBuild (saved build next to
    // its file, in dataFolder): a single load replaces the mesh, or clears it when the new scene has no
    // navigation geometry; an additive load with geometry replaces it, one without leaves it. The
    // manager must outlive the following (StopFollowingSceneLoads, or this mesh's end).
    void FollowSceneLoads(SceneManager& scenes, World& world, const std::filesystem::path& dataFolder,
                          bool saveAfterBuild = false);
    void StopFollowingSceneLoads();
    // Writes the tiles of the current build (not obstacles or links: those are scene objects).
    Status Save(const std::filesystem::path& path) const;
    // "scenes/Level.scene.json" -> "scenes/Level.navmesh"
    static std::filesystem::path SavedBuildPathFor(const std::filesystem::path& sceneFile);
    // A fingerprint of sources and build settings; a saved build is stale when it differs.
    uint64_t InputHash(const std::vector<NavMeshBuildSource>& sources) const;
    void Clear();

    bool isBuilt() const { return tileCache_ != nullptr; }
    int tileCount() const;
    int polygonCount() const;
    // Changes whenever tiles change (carving, links, rebuilds), so agents know to check their paths.
    uint64_t version() const { return version_; }
    // Changes with every build or load: polygon ids of an older build mean nothing.
    uint64_t buildStamp() const { return buildStamp_; }
    // No carving or link change is waiting for a tile rebuild.
    bool isUpToDate() const { return !pendingTiles_; }

    // --- areas
    int GetAreaFromName(std::string_view name) const;  // -1 when no area has that name
    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);
    // A filter with the mesh's agent type and area costs.
    NavMeshQueryFilter MakeFilter(uint32_t areaMask = kNavAllAreas) const;

    // --- queries
    // The path between two points on the mesh; Invalid (no corners) when either is off the mesh.
    NavMeshPath CalculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask = kNavAllAreas) const;
    // The same into an existing path (its storage is reused); true when the path is complete or partial.
    bool CalculatePath(const Vector3& from, const Vector3& to, const NavMeshQueryFilter& filter,
                       NavMeshPath& path) const;
    // The point of the mesh nearest to point, when one lies within maxDistance.
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance,
                                             uint32_t areaMask = kNavAllAreas) const;
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance,
                                             const NavMeshQueryFilter& filter) const;
    // Walks a straight line over the mesh surface from `from` toward `to`, stopping at the first edge.
    NavMeshRaycastResult Raycast(const Vector3& from, const Vector3& to,
                                 uint32_t areaMask = kNavAllAreas) const;
    // The nearest boundary edge of the walkable surface within maxDistance of a point on the mesh.
    std::optional<NavMeshHit> FindClosestEdge(const Vector3& point, uint32_t areaMask = kNavAllAreas,
                                              float maxDistance = 100.0f) const;

    // --- obstacles and links (their components call these when enabled and disabled)
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);
    void Register(OffMeshLink& link);
    void Unregister(OffMeshLink& link);
    // Takes in the enabled obstacles and links of the world that are not registered yet.
    void AdoptComponents(World& world);
    // Follows obstacles (moves, carving switched on or off) and links (moved, area, activation), then
    // rebuilds the affected tiles. Run once per frame by Install; tests may call it directly.
    void Update(float deltaTime);

    // --- for agents and tools (Detour level)
    struct LinkInfo {
        Ref<OffMeshLink> link;
        int area = kNavAreaWalkable;
        bool biDirectional = true;
    };
    dtNavMeshQuery* detourQuery() const { return query_; }
    const dtNavMesh* detourNavMesh() const { return navMesh_; }
    void ToDetourFilter(const NavMeshQueryFilter& filter, dtQueryFilter& out) const;
    // Nearest polygon to p within the box, by true distance; 0 when none.
    uint32_t FindNearestPolygon(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                                Vector3& nearest) const;
    // The box within which a point counts as on the mesh (path ends, agent placement).
    Vector3 queryExtents() const;
    // The link behind an off-mesh polygon, or null.
    const LinkInfo* LinkOfPolygon(uint32_t polygon) const;
    int AreaOfPolygon(uint32_t polygon) const;
    // Fraction of the move from `from` to `to` an agent of this radius and height can make before it
    // would enter an enabled obstacle (1: none in the way). Agents already inside one are let out.
    float ObstacleFreeFraction(const Vector3& from, const Vector3& to, float radius, float height) const;

private:
    struct ObstacleRecord;
    struct LinkRecord;
    class TileProcess;
    class LayerCompressor;
    class LinearAllocator;
    class Updater final : public FrameSystem {
    public:
        explicit Updater(NavMesh& mesh) : mesh_(mesh) {}
        void Run(World& world) override;

    private:
        NavMesh& mesh_;
    };

    NavMeshBuildReport Finish(NavMeshBuildReport report, std::string_view label);
    Status Load(const std::filesystem::path& path, uint64_t expectedHash);
    Status CreateDetour(const NavMeshGrid& grid);
    void DestroyDetour();
    void ResetRuntimeState();
    uint16_t FlagForArea(int area);
    uint16_t FlagsForMask(uint32_t mask) const;
    int DetourAreaForLink(int area, float costOverride);
    void UpdateObstacles(float deltaTime);
    void UpdateLinks();
    void Snapshot(LinkRecord& record, OffMeshLink& link);
    void SnapshotLinks();
    void QueueTiles(const Vector3& point);
    void ReportLink(const LinkRecord& record) const;
    void PatchLinks();
    float LinkRadius() const;
    void TileOf(const Vector3& p, int& tx, int& ty) const;

    NavMeshSettings settings_;
    SceneManager* followedScenes_ = nullptr;
    EventHandle sceneLoadedHandle_;
    NavMeshBuildSettings built_;  // the settings of the current build
    Updater updater_{*this};

    // Detour objects, owned (freed with the dt*/rc* free functions).
    dtNavMesh* navMesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtTileCache* tileCache_ = nullptr;
    std::unique_ptr<LinearAllocator> allocator_;
    std::unique_ptr<LayerCompressor> compressor_;
    std::unique_ptr<TileProcess> process_;
    float tileWorldSize_ = 0.0f;  // metres per tile side
    Vector3 origin_{0.0f};        // corner of tile (0, 0)
    int tilesX_ = 0;
    int tilesZ_ = 0;

    std::array<uint16_t, kNavAreaCount> areaFlags_{};  // Detour polygon flag of each area (0: none yet)
    uint16_t nextFlagBit_ = 0;
    bool flagOverflowLogged_ = false;
    std::vector<float> linkCostOverrides_;  // cost of Detour areas 32, 33, ...: links with their own cost

    std::vector<ObstacleRecord> obstacles_;
    std::vector<LinkRecord> links_;                    // slot i holds link user id i + 1; empty slots reused
    std::vector<size_t> linksChanged_;                 // slots UpdateLinks rebuilt this frame (reused)
    std::vector<std::pair<int, int>> tilesToRebuild_;  // tile columns links changed in (reused)
    std::vector<uint32_t> pendingRemovals_;            // obstacle removals the tile cache had no room for yet
    bool pendingTiles_ = false;                        // tile cache work left for the next frame
    bool requested_ = false;                           // obstacle requests were queued this frame
    bool tilesRebuilt_ = false;                        // tiles changed this frame: link stubs need patching

    uint64_t version_ = 1;
    uint64_t buildStamp_ = 0;
    uint64_t inputHash_ = 0;

    // Scratch for queries, sized once.
    mutable std::vector<uint32_t> pathPolys_;
    mutable std::vector<float> straightPath_;
    mutable std::vector<unsigned char> straightFlags_;
    mutable std::vector<uint32_t> straightRefs_;
};

}  // namespace Zundrel::Engine

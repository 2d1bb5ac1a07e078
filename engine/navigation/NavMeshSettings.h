#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/navigation/NavArea.h"

namespace Zundrel::Engine {

// How the mesh is voxelised from the level: the one agent type it serves and the voxel grid.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;     // metres kept clear of walls
    float agentHeight = 2.0f;     // clearance needed under ceilings
    float agentMaxClimb = 0.4f;   // step height the agent walks up
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.1f;        // voxel width, metres
    float cellHeight = 0.05f;     // voxel height, metres (mesh heights sit up to one voxel high)
    int tileSize = 64;            // voxels per tile side (tiles are what carving rebuilds)
    int maxLayersPerTile = 8;     // floors stacked over one tile
    float maxEdgeError = 1.3f;    // voxels a simplified edge may stray from the raw outline
    int maxObstacles = 256;       // carving obstacles alive at once
    int maxSearchNodes = 4096;    // A* nodes per query

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("agentTypeID", &NavMeshBuildSettings::agentTypeID);
        f.Field("agentRadius", &NavMeshBuildSettings::agentRadius);
        f.Field("agentHeight", &NavMeshBuildSettings::agentHeight);
        f.Field("agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb);
        f.Field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope);
        f.Field("cellSize", &NavMeshBuildSettings::cellSize);
        f.Field("cellHeight", &NavMeshBuildSettings::cellHeight);
        f.Field("tileSize", &NavMeshBuildSettings::tileSize);
        f.Field("maxLayersPerTile", &NavMeshBuildSettings::maxLayersPerTile);
        f.Field("maxEdgeError", &NavMeshBuildSettings::maxEdgeError);
        f.Field("maxObstacles", &NavMeshBuildSettings::maxObstacles);
        f.Field("maxSearchNodes", &NavMeshBuildSettings::maxSearchNodes);
    }
};

// One named area and its default cost per metre.
struct NavAreaInfo {
    std::string name;
    float cost = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &NavAreaInfo::name);
        f.Field("cost", &NavAreaInfo::cost);
    }
};

// The level's navigation set-up as a data asset: build settings plus the area table (index = area).
// The first three areas are always Walkable, Not Walkable and Jump; the game names the rest (climb,
// crouch, teleport...).
class NavMeshSettings : public Asset {
public:
    NavMeshBuildSettings build;
    std::vector<NavAreaInfo> areas = DefaultAreas();

    static std::vector<NavAreaInfo> DefaultAreas() {
        return {{"Walkable", 1.0f}, {"Not Walkable", 1.0f}, {"Jump", 2.0f}};
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("build", &NavMeshSettings::build);
        f.Field("areas", &NavMeshSettings::areas);
    }
};

}  // namespace Zundrel::Engine

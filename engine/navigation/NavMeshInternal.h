#pragma once

// Shared by the navigation module's own .cpp files: the Detour-facing pieces of NavMesh.

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"

namespace Zundrel::Engine {

static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "polygon ids are kept as uint32_t");

// The tile grid of one build.
struct NavMeshGrid {
    dtTileCacheParams cache{};
    dtNavMeshParams mesh{};
    int tilesX = 0;
    int tilesZ = 0;
};

// The Detour mesh parameters that go with a tile cache grid.
void MeshParamsFor(const dtTileCacheParams& cache, dtNavMeshParams& mesh);

// Decodes (count, value) byte pairs; false when the input is malformed or would overrun maxOut.
bool RunLengthDecode(const unsigned char* in, int inSize, unsigned char* out, int maxOut, int* outSize);

// The Detour user id of one direction of the link in slot `slot`.
inline constexpr unsigned int kReverseLinkBit = 0x80000000u;
inline unsigned int LinkUserId(size_t slot, bool reverse) {
    return static_cast<unsigned int>(slot + 1) | (reverse ? kReverseLinkBit : 0u);
}

// Recast keeps 0 for "no walkable surface", so walkable areas are stored one up.
inline unsigned char RecastAreaOf(int area) {
    return area == kNavAreaNotWalkable ? 0 : static_cast<unsigned char>(area + 1);
}

inline const float* Ptr(const Vector3& v) {
    return &v.x;
}
inline float* Ptr(Vector3& v) {
    return &v.x;
}
static_assert(sizeof(Vector3) == sizeof(float) * 3, "vectors are read as float triples");

// "(x, y, z)" with two decimals, for log lines.
inline std::string DescribePoint(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return text;
}
inline Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}

struct NavMesh::ObstacleRecord {
    Ref<NavMeshObstacle> obstacle;
    NavMeshObstacle::WorldShape shape;        // where it is this frame
    NavMeshObstacle::WorldShape carvedShape;  // where it carves, when carvedRef is set
    dtObstacleRef carvedRef = 0;
    float stillTime = 0.0f;  // seconds without moving
    bool hasShape = false;
    bool fresh = true;  // just added or carving just switched on: carve without waiting
    bool wantedCarve = false;
    bool fullLogged = false;
};

struct NavMesh::LinkRecord {
    Ref<OffMeshLink> link;
    bool used = false;
    bool applied = false;  // the fields below are in the mesh
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    // What the ends were read from: a change here always moves the link; a move of the objects only
    // with autoUpdatePositions.
    Handle startObject;
    Handle endObject;
    Vector3 startPoint{0.0f};
    Vector3 endPoint{0.0f};
    bool biDirectional = true;
    int area = kNavAreaWalkable;
    float costOverride = -1.0f;
    bool activated = true;
    int detourArea = 0;
    LinkInfo info;
    bool startOnMesh = false;  // found by the last PatchLinks
    bool endOnMesh = false;
};

// Temporary memory for tile rebuilds: one block reused, grown to the largest tile seen.
class NavMesh::LinearAllocator final : public dtTileCacheAlloc {
public:
    explicit LinearAllocator(size_t capacity) : buffer_(capacity) {}
    void reset() override;
    void* alloc(size_t size) override;
    void free(void*) override {}

private:
    std::vector<unsigned char> buffer_;
    std::vector<std::vector<unsigned char>> overflow_;  // blocks taken when buffer_ ran out
    size_t used_ = 0;
    size_t highWater_ = 0;
};

// Tile layers are stored run-length coded: (count, value) byte pairs. Flat floors shrink to little.
class NavMesh::LayerCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override { return bufferSize * 2; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                      int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                        int maxBufferSize, int* bufferSize) override;
};

// Gives each rebuilt tile its areas, flags and off-mesh links.
class NavMesh::TileProcess final : public dtTileCacheMeshProcess {
public:
    explicit TileProcess(NavMesh& mesh) : mesh_(mesh) {}
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

private:
    NavMesh& mesh_;
    std::vector<float> verts_;
    std::vector<float> radii_;
    std::vector<unsigned char> dirs_;
    std::vector<unsigned char> areas_;
    std::vector<unsigned short> flags_;
    std::vector<unsigned int> ids_;
};

}  // namespace Zundrel::Engine

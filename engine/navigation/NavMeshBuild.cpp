/*
 * Turns world-space triangles into a Detour navigation mesh cut into square tiles. Build checks
 * the settings, flattens the sources, lays a grid over their bounds and runs Recast per tile; each
 * resulting layer is compressed into the tile cache, and a second pass over the grid makes
 * polygons from those layers. During that pass the tile cache calls back into the allocator,
 * compressor and tile process defined here, so they must outlive it. CreateDetour, SnapshotLinks,
 * adding layers, building tiles and Finish have to run in that order, and loading a saved build
 * follows the same sequence.
 */
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInternal.h"

namespace Zundrel::Engine {

namespace {

// Recast's complaints go to the engine log.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) {}

protected:
    // Progress messages are dropped and the other categories become warnings. The length is
    // clamped at zero before the cast, since a negative int would turn into an enormous size_t.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_PROGRESS) {
            Log::Warning("NavMesh build: " + std::string(msg, static_cast<size_t>(std::max(len, 0))));
        }
    }
};

// Everything the build rasterises, flattened.
struct Geometry {
    // Packed x, y, z, the layout Recast reads, so vertex i starts at element i * 3.
    std::vector<float> vertices;
    std::vector<int> triangles;
    // Runs parallel to triangles: one entry here for every three indices there. AppendSource adds
    // to both or to neither.
    std::vector<unsigned char> areas;  // Recast area per triangle
    Vector3 bmin{0.0f};
    Vector3 bmax{0.0f};
};

// Adds one source; a source with bad indices or non-finite vertices is left out with a log line.
void AppendSource(const NavMeshBuildSource& source, float walkableCos, Geometry& geometry) {
    const std::string name = source.name.empty() ? std::string("(unnamed source)") : source.name;
    if (source.indices.size() % 3 != 0) {
        Log::Warning("NavMesh build: source '" + name + "' has " + std::to_string(source.indices.size()) +
                     " indices, not a whole number of triangles; left out");
        return;
    }
    // All vertices and indices are checked before anything is appended, so a rejected source
    // leaves geometry exactly as it was. The magnitude limit also bounds the extents that MakeGrid
    // later divides into tiles.
    for (const Vector3& v : source.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || std::abs(v.x) > 1.0e6f ||
            std::abs(v.y) > 1.0e6f || std::abs(v.z) > 1.0e6f) {
            Log::Warning("NavMesh build: source '" + name +
                         "' has a vertex that is not a finite position; left out");
            return;
        }
    }
    for (int index : source.indices) {
        if (index < 0 || static_cast<size_t>(index) >= source.vertices.size()) {
            Log::Warning("NavMesh build: source '" + name + "' has index " + std::to_string(index) +
                         " outside its " + std::to_string(source.vertices.size()) + " vertices; left out");
            return;
        }
    }
    int area = source.area;
    if (area < 0 || area >= kNavAreaCount) {
        Log::Warning("NavMesh build: source '" + name + "' has area " + std::to_string(area) +
                     " (areas are 0..31); built as Walkable");
        area = kNavAreaWalkable;
    }
    // A source's indices count from its own first vertex, so they are shifted by the vertices
    // already collected: with 8 in place, index 2 becomes 10. This must be read before the loop
    // below appends more.
    const int base = static_cast<int>(geometry.vertices.size() / 3);
    for (const Vector3& v : source.vertices) {
        // The very first vertex seeds both corners. Without this the bounds would stretch to
        // include the world origin, because bmin and bmax start at zero. Vertices that no triangle
        // uses still widen the bounds.
        if (geometry.vertices.empty()) {
            geometry.bmin = geometry.bmax = v;
        }
        geometry.bmin = glm::min(geometry.bmin, v);
        geometry.bmax = glm::max(geometry.bmax, v);
        geometry.vertices.insert(geometry.vertices.end(), {v.x, v.y, v.z});
    }
    for (size_t t = 0; t + 2 < source.indices.size(); t += 3) {
        const Vector3& a = source.vertices[static_cast<size_t>(source.indices[t])];
        const Vector3& b = source.vertices[static_cast<size_t>(source.indices[t + 1])];
        const Vector3& c = source.vertices[static_cast<size_t>(source.indices[t + 2])];
        const Vector3 n = glm::cross(b - a, c - a);
        const float length = glm::length(n);
        // Written as a negated comparison so that a NaN length is skipped too. Passing this test
        // also keeps the division below away from zero.
        if (!(length > 1.0e-12f)) {
            continue;  // degenerate
        }
        // n.y / length is the cosine of the angle between the face and straight up, so a larger
        // value means flatter ground. With a 45 degree limit walkableCos is about 0.707: a 30
        // degree ramp (0.866) passes, a 60 degree one (0.5) does not, and a ceiling is negative.
        // Failing triangles are still added, with the null area, so they obstruct without being
        // walkable.
        const bool walkable = n.y / length > walkableCos;
        geometry.triangles.insert(
            geometry.triangles.end(),
            {base + source.indices[t], base + source.indices[t + 1], base + source.indices[t + 2]});
        geometry.areas.push_back(walkable ? RecastAreaOf(area) : RC_NULL_AREA);
    }
}

// Returns an empty string when the settings can be used, otherwise a description of the first one
// that breaks its rule. The float tests have the form !(inside the range) because every comparison
// with NaN is false, which makes NaN fail here instead of slipping through.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    auto bad = [](const char* field, float value, const char* rule) {
        return std::string("build setting ") + field + " = " + std::to_string(value) + " (" + rule + ")";
    };
    if (!(s.agentRadius >= 0.0f && s.agentRadius < 100.0f))
        return bad("agentRadius", s.agentRadius, "0..100");
    if (!(s.agentHeight > 0.0f && s.agentHeight < 100.0f))
        return bad("agentHeight", s.agentHeight, "above 0");
    if (!(s.agentMaxClimb >= 0.0f && s.agentMaxClimb < 100.0f))
        return bad("agentMaxClimb", s.agentMaxClimb, "0 or more");
    if (!(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f))
        return bad("agentMaxSlope", s.agentMaxSlope, "0..90 degrees");
    if (!(s.cellSize >= 0.01f && s.cellSize <= 10.0f))
        return bad("cellSize", s.cellSize, "0.01..10");
    if (!(s.cellHeight >= 0.01f && s.cellHeight <= 10.0f))
        return bad("cellHeight", s.cellHeight, "0.01..10");
    // The upper limit comes from the tile layer header, which keeps width and height in one byte
    // each.
    if (s.tileSize < 16 || s.tileSize > 255)
        return bad("tileSize", static_cast<float>(s.tileSize), "16..255");
    if (s.maxLayersPerTile < 1 || s.maxLayersPerTile > 32)
        return bad("maxLayersPerTile", static_cast<float>(s.maxLayersPerTile), "1..32");
    if (!(s.maxEdgeError >= 0.0f && s.maxEdgeError < 100.0f))
        return bad("maxEdgeError", s.maxEdgeError, "0..100");
    if (s.maxObstacles < 1 || s.maxObstacles > 65535)
        return bad("maxObstacles", static_cast<float>(s.maxObstacles), "1..65535");
    if (s.maxSearchNodes < 16 || s.maxSearchNodes > 65535)
        return bad("maxSearchNodes", static_cast<float>(s.maxSearchNodes), "16..65535");
    // Uses the same rounding as VoxelsOf, so the test sees the value Recast will get. A height of
    // 0.5 with cellHeight 0.2 gives 2.5, rounded up to 3, and passes; 0.4 gives 2 and is refused.
    if (static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - 1.0e-3f)) < 3)
        return bad("agentHeight", s.agentHeight, "at least three cellHeight");
    return {};
}

// Agent sizes counted in cells: radius and border in cellSize units, height and climb in
// cellHeight units.
struct Voxels {
    int walkableRadius = 0;
    int walkableHeight = 0;
    int walkableClimb = 0;
    int border = 0;
};

// Rounding goes against the agent each time: radius and height up, climb down. With both cell
// sizes at 0.25, a height of 1.8 (7.2 cells) becomes 8 and a climb of 0.4 (1.6 cells) becomes 1.
// Expects settings that passed CheckSettings, since it divides by the cell sizes.
Voxels VoxelsOf(const NavMeshBuildSettings& s) {
    Voxels v;
    // A little slack so 0.4 / 0.1 counts as 4 voxels whatever the float rounding.
    v.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1.0e-3f));
    v.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - 1.0e-3f));
    v.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight + 1.0e-3f));
    // The border is the strip rasterised around a tile so that erosion near its edge sees the
    // neighbouring geometry. It has to be wider than the radius, or walls just outside the tile
    // would be overlooked.
    v.border = v.walkableRadius + 3;
    return v;
}

// Lays the tile grid over the geometry; fails when the level needs more tiles than polygon ids allow.
std::string MakeGrid(const NavMeshBuildSettings& s, const Vector3& bmin, const Vector3& bmax,
                     NavMeshGrid& grid) {
    // World length of a tile's side. With tileSize 48 and cellSize 0.25 it is 12, so a level 100
    // wide needs ceil(8.33) = 9 tiles. The max with 1 below keeps one tile when the geometry has
    // no extent along an axis.
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((bmax.x - bmin.x) / tileWorld)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((bmax.z - bmin.z) / tileWorld)));
    // Multiplied as long long because the product of two large tile counts could overflow an int
    // before the limit is tested.
    const long long maxTiles = static_cast<long long>(grid.tilesX) * grid.tilesZ * s.maxLayersPerTile;
    if (maxTiles > (1 << 12)) {
        return "the level needs " + std::to_string(grid.tilesX) + " x " + std::to_string(grid.tilesZ) +
               " tiles of " + std::to_string(s.maxLayersPerTile) +
               " layers, more than 4096; raise tileSize or cellSize, or lower maxLayersPerTile";
    }
    const Voxels v = VoxelsOf(s);

    dtTileCacheParams& c = grid.cache;
    std::memset(&c, 0, sizeof(c));
    c.orig[0] = bmin.x;
    c.orig[1] = bmin.y;
    c.orig[2] = bmin.z;
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.width = s.tileSize;
    c.height = s.tileSize;
    c.walkableHeight = s.agentHeight;
    c.walkableRadius = s.agentRadius;
    // The tile cache counts climb in whole voxels; hand it the voxel value so both stages agree.
    c.walkableClimb = static_cast<float>(v.walkableClimb) * s.cellHeight + s.cellHeight * 0.01f;
    c.maxSimplificationError = s.maxEdgeError;
    c.maxTiles = static_cast<int>(maxTiles);
    c.maxObstacles = s.maxObstacles;

    // The mesh parameters are derived from the finished cache parameters, so orig, cs, width,
    // height and maxTiles must be set by now.
    MeshParamsFor(c, grid.mesh);
    return {};
}

}  // namespace

void MeshParamsFor(const dtTileCacheParams& cache, dtNavMeshParams& mesh) {
    // Polygon ids share 22 bits between tile and polygon index (the rest is the salt Detour needs).
    const unsigned int tileBits = dtIlog2(dtNextPow2(static_cast<unsigned int>(cache.maxTiles)));
    const unsigned int polyBits = std::min(16u, 22u - tileBits);
    std::memset(&mesh, 0, sizeof(mesh));
    dtVcopy(mesh.orig, cache.orig);
    mesh.tileWidth = static_cast<float>(cache.width) * cache.cs;
    mesh.tileHeight = static_cast<float>(cache.height) * cache.cs;
    mesh.maxTiles = cache.maxTiles;
    mesh.maxPolys = 1 << polyBits;
}

// --- the Detour helpers

void NavMesh::LinearAllocator::reset() {
    if (!overflow_.empty()) {
        buffer_.assign(highWater_ + highWater_ / 2, 0);
        overflow_.clear();
    }
    used_ = 0;
    highWater_ = 0;
}

void* NavMesh::LinearAllocator::alloc(size_t size) {
    // Rounds up to a multiple of 16 so that successive blocks keep their spacing: 20 becomes 32,
    // and 32 stays 32.
    const size_t aligned = (size + 15) & ~static_cast<size_t>(15);
    highWater_ += aligned;
    if (used_ + aligned <= buffer_.size()) {
        void* p = buffer_.data() + used_;
        used_ += aligned;
        return p;
    }
    // A request that does not fit gets a block of its own rather than failing. highWater_ has
    // already counted it, so the next reset can size the buffer for the full load.
    overflow_.emplace_back(aligned);
    return overflow_.back().data();
}

// Run-length encoding as pairs of count and value: 7 7 7 0 becomes 3 7 1 0. A count has to fit a
// byte, so 300 equal bytes are stored as runs of 255 and 45. Input without repeats doubles in
// size, and when the output has no room for another pair the call fails without setting
// compressedSize.
dtStatus NavMesh::LayerCompressor::compress(const unsigned char* buffer, int bufferSize,
                                            unsigned char* compressed, int maxCompressedSize,
                                            int* compressedSize) {
    int out = 0;
    for (int i = 0; i < bufferSize;) {
        const unsigned char value = buffer[i];
        int run = 1;
        while (i + run < bufferSize && run < 255 && buffer[i + run] == value) {
            ++run;
        }
        if (out + 2 > maxCompressedSize) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        compressed[out++] = static_cast<unsigned char>(run);
        compressed[out++] = value;
        i += run;
    }
    *compressedSize = out;
    return DT_SUCCESS;
}

// Reverses LayerCompressor::compress and also serves the check of saved files, so it assumes
// nothing about its input. An odd size, a zero count or a run past maxOut ends in false, with
// outSize left unset though part of out may be written. Empty input decodes to zero bytes and
// succeeds.
bool RunLengthDecode(const unsigned char* in, int inSize, unsigned char* out, int maxOut, int* outSize) {
    if (inSize < 0 || inSize % 2 != 0) {
        return false;
    }
    int written = 0;
    for (int i = 0; i < inSize; i += 2) {
        const int run = in[i];
        if (run == 0 || written + run > maxOut) {
            return false;
        }
        std::memset(out + written, in[i + 1], static_cast<size_t>(run));
        written += run;
    }
    *outSize = written;
    return true;
}

dtStatus NavMesh::LayerCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                              unsigned char* buffer, int maxBufferSize, int* bufferSize) {
    return RunLengthDecode(compressed, compressedSize, buffer, maxBufferSize, bufferSize)
               ? DT_SUCCESS
               : DT_FAILURE | DT_INVALID_PARAM;
}

// Runs for each tile layer the cache turns into polygons, also when obstacles cause a rebuild. It
// translates areas, sets the flags queries filter on, and supplies the links that start in this
// tile.
void NavMesh::TileProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                   unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        const int area =
            polyAreas[i] == 0 ? kNavAreaNotWalkable : std::min(polyAreas[i] - 1, kNavAreaCount - 1);
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = mesh_.FlagForArea(area);
    }
    verts_.clear();
    radii_.clear();
    dirs_.clear();
    areas_.clear();
    flags_.clear();
    ids_.clear();
    // Detour joins a link's ends only within one tile and its neighbours, and teleports reach farther.
    // So each direction of a link goes in as a one-way stub that starts and ends at its own start, in the
    // tile holding that start; NavMesh::PatchLinks then points the stub's far end at the polygon under
    // the real end.
    const float radius = mesh_.LinkRadius();
    for (size_t i = 0; i < mesh_.links_.size(); ++i) {
        const LinkRecord& r = mesh_.links_[i];
        if (!r.used || !r.applied || !r.activated) {
            continue;
        }
        for (int direction = 0; direction < (r.biDirectional ? 2 : 1); ++direction) {
            const Vector3& from = direction == 0 ? r.start : r.end;
            // The range includes the lower edge and excludes the upper one, so a start exactly on
            // the border of two tiles goes into one of them and not both. Height is not compared
            // here.
            if (from.x < params->bmin[0] || from.x >= params->bmax[0] || from.z < params->bmin[2] ||
                from.z >= params->bmax[2]) {
                continue;
            }
            verts_.insert(verts_.end(), {from.x, from.y, from.z, from.x, from.y, from.z});
            radii_.push_back(radius);
            // Zero marks the connection as one-way. A two-way link is two such stubs, told apart
            // by the direction passed to LinkUserId.
            dirs_.push_back(0);
            areas_.push_back(static_cast<unsigned char>(r.detourArea));
            flags_.push_back(mesh_.FlagForArea(r.area));
            ids_.push_back(LinkUserId(i, direction == 1));
        }
    }
    // params only borrows these arrays, and Detour reads them after this method returns. That is
    // why they are members and not locals; they stay valid until the next tile clears them.
    params->offMeshConVerts = verts_.data();
    params->offMeshConRad = radii_.data();
    params->offMeshConDir = dirs_.data();
    params->offMeshConAreas = areas_.data();
    params->offMeshConFlags = flags_.data();
    params->offMeshConUserID = ids_.data();
    params->offMeshConCount = static_cast<int>(ids_.size());
}

// --- building

void NavMesh::DestroyDetour() {
    dtFreeNavMeshQuery(query_);
    query_ = nullptr;
    dtFreeTileCache(tileCache_);
    tileCache_ = nullptr;
    dtFreeNavMesh(navMesh_);
    navMesh_ = nullptr;
    process_.reset();
    compressor_.reset();
    allocator_.reset();
    tilesX_ = 0;
    tilesZ_ = 0;
}

// Replaces whatever mesh was there with an empty one for this grid. built_ must already hold the
// new settings, because the query's node count is read from it.
Status NavMesh::CreateDetour(const NavMeshGrid& grid) {
    DestroyDetour();
    ResetRuntimeState();
    allocator_ = std::make_unique<LinearAllocator>(size_t{1} << 20);
    compressor_ = std::make_unique<LayerCompressor>();
    process_ = std::make_unique<TileProcess>(*this);
    tileCache_ = dtAllocTileCache();
    navMesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    // The null tests come first and short-circuit the init calls. The mesh is initialised before
    // the query, which is bound to it. Any failure tears everything down, so either all three
    // objects are ready or none exists.
    if (tileCache_ == nullptr || navMesh_ == nullptr || query_ == nullptr ||
        dtStatusFailed(tileCache_->init(&grid.cache, allocator_.get(), compressor_.get(), process_.get())) ||
        dtStatusFailed(navMesh_->init(&grid.mesh)) ||
        dtStatusFailed(query_->init(navMesh_, built_.maxSearchNodes))) {
        DestroyDetour();
        return Failure{"could not set up the Detour mesh (out of memory or bad grid)"};
    }
    origin_ = ToVector(grid.cache.orig);
    tileWorldSize_ = grid.mesh.tileWidth;
    tilesX_ = grid.tilesX;
    tilesZ_ = grid.tilesZ;
    return {};
}

// The hash is zeroed along with the mesh it described, and version_ moves on so that losing the
// mesh counts as a change just as a build does.
void NavMesh::Clear() {
    DestroyDetour();
    ResetRuntimeState();
    inputHash_ = 0;
    ++version_;
}

NavMeshBuildReport NavMesh::Build(const std::vector<NavMeshBuildSource>& sources, std::string_view label) {
    NavMeshBuildReport report;
    const NavMeshBuildSettings settings = settings_.build;
    if (std::string problem = CheckSettings(settings); !problem.empty()) {
        Clear();
        report.message = "NavMesh: cannot build " + std::string(label) + ": " + problem;
        Log::Error(report.message);
        return report;
    }
    built_ = settings;
    const float walkableCos = std::cos(settings.agentMaxSlope * 3.14159265358979f / 180.0f);
    Geometry geometry;
    for (const NavMeshBuildSource& source : sources) {
        AppendSource(source, walkableCos, geometry);
    }
    if (geometry.triangles.empty()) {
        Clear();
        report.message = "NavMesh: cannot build " + std::string(label) + ": no geometry to build from";
        Log::Warning(report.message);
        return report;
    }
    NavMeshGrid grid;
    if (std::string problem = MakeGrid(settings, geometry.bmin, geometry.bmax, grid); !problem.empty()) {
        Clear();
        report.message = "NavMesh: cannot build " + std::string(label) + ": " + problem;
        Log::Error(report.message);
        return report;
    }
    if (Status made = CreateDetour(grid); !made) {
        report.message = "NavMesh: cannot build " + std::string(label) + ": " + made.Error();
        Log::Error(report.message);
        return report;
    }

    // Has to come after CreateDetour, which resets the runtime state, and before the tiles are
    // built, because TileProcess::process reads links_ while that happens.
    SnapshotLinks();
    const Voxels voxels = VoxelsOf(settings);
    const float margin = static_cast<float>(voxels.border) * settings.cellSize;

    // Which triangles reach into each tile (with its border).
    std::vector<std::vector<int>> buckets(static_cast<size_t>(grid.tilesX * grid.tilesZ));
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    for (int t = 0; t < triangleCount; ++t) {
        float minX = FLT_MAX, maxX = -FLT_MAX, minZ = FLT_MAX, maxZ = -FLT_MAX;
        for (int k = 0; k < 3; ++k) {
            const float* v =
                &geometry
                     .vertices[static_cast<size_t>(geometry.triangles[static_cast<size_t>(t * 3 + k)]) * 3];
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]);
            maxZ = std::max(maxZ, v[2]);
        }
        // The triangle's range is widened by the margin, so a tile also receives triangles that
        // touch only its border. With tiles of 12, a margin of 1.25 and the origin at 0, a
        // triangle from x = 12.5 to 13 gives 0.94 and 1.19, hence tiles 0 and 1. Clamping keeps
        // triangles at the outer edge inside the grid.
        const int x0 = std::clamp(static_cast<int>(std::floor((minX - margin - origin_.x) / tileWorldSize_)),
                                  0, grid.tilesX - 1);
        const int x1 = std::clamp(static_cast<int>(std::floor((maxX + margin - origin_.x) / tileWorldSize_)),
                                  0, grid.tilesX - 1);
        const int z0 = std::clamp(static_cast<int>(std::floor((minZ - margin - origin_.z) / tileWorldSize_)),
                                  0, grid.tilesZ - 1);
        const int z1 = std::clamp(static_cast<int>(std::floor((maxZ + margin - origin_.z) / tileWorldSize_)),
                                  0, grid.tilesZ - 1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                buckets[static_cast<size_t>(z * grid.tilesX + x)].push_back(t);
            }
        }
    }

    RecastLog ctx;
    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
    bool layersDropped = false;
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const std::vector<int>& bucket = buckets[static_cast<size_t>(tz * grid.tilesX + tx)];
            if (bucket.empty()) {
                continue;
            }
            tileTriangles.clear();
            tileAreas.clear();
            for (int t : bucket) {
                tileTriangles.insert(tileTriangles.end(), geometry.triangles.begin() + t * 3,
                                     geometry.triangles.begin() + t * 3 + 3);
                tileAreas.push_back(geometry.areas[static_cast<size_t>(t)]);
            }
            // Cell count and world bounds must describe the same square: tileSize 48 with a border
            // of 5 gives 58 cells, and at 0.25 that is 14.5, equal to 12 plus two margins of 1.25.
            // All tiles share the level's lowest y, so their voxel heights line up across edges.
            // agentHeight on top gives even a flat level some vertical extent.
            const int size = settings.tileSize + voxels.border * 2;
            float bmin[3] = {origin_.x + static_cast<float>(tx) * tileWorldSize_ - margin, geometry.bmin.y,
                             origin_.z + static_cast<float>(tz) * tileWorldSize_ - margin};
            float bmax[3] = {bmin[0] + tileWorldSize_ + margin * 2.0f, geometry.bmax.y + settings.agentHeight,
                             bmin[2] + tileWorldSize_ + margin * 2.0f};

            rcHeightfield* solid = rcAllocHeightfield();
            rcCompactHeightfield* compact = rcAllocCompactHeightfield();
            rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
            bool ok = solid != nullptr && compact != nullptr && layers != nullptr &&
                      rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, settings.cellSize,
                                          settings.cellHeight) &&
                      rcRasterizeTriangles(&ctx, geometry.vertices.data(), vertexCount, tileTriangles.data(),
                                           tileAreas.data(), static_cast<int>(tileAreas.size()), *solid,
                                           voxels.walkableClimb);
            if (ok) {
                // The order matters. The first filter makes low obstacles such as kerbs walkable,
                // and the ledge filter must run after it to take back spans that border a drop.
                // The last one removes floors without enough headroom.
                rcFilterLowHangingWalkableObstacles(&ctx, voxels.walkableClimb, *solid);
                rcFilterLedgeSpans(&ctx, voxels.walkableHeight, voxels.walkableClimb, *solid);
                rcFilterWalkableLowHeightSpans(&ctx, voxels.walkableHeight, *solid);
                // Erosion pulls walkable cells back from walls by the agent's radius, so the path
                // of its centre keeps the body clear. It needs the border cells, which the layer
                // step then trims off, leaving layers of tileSize cells a side.
                ok = rcBuildCompactHeightfield(&ctx, voxels.walkableHeight, voxels.walkableClimb, *solid,
                                               *compact) &&
                     rcErodeWalkableArea(&ctx, voxels.walkableRadius, *compact) &&
                     rcBuildHeightfieldLayers(&ctx, *compact, voxels.border, voxels.walkableHeight, *layers);
            }
            if (ok) {
                for (int i = 0; i < layers->nlayers; ++i) {
                    if (i >= settings.maxLayersPerTile) {
                        layersDropped = true;
                        break;
                    }
                    const rcHeightfieldLayer& layer = layers->layers[i];
                    dtTileCacheLayerHeader header;
                    // Zeroed first so that bytes not assigned below are defined; Save later writes
                    // this header out as it is stored.
                    std::memset(&header, 0, sizeof(header));
                    header.magic = DT_TILECACHE_MAGIC;
                    header.version = DT_TILECACHE_VERSION;
                    header.tx = tx;
                    // Detour's tile y is the engine's z axis.
                    header.ty = tz;
                    header.tlayer = i;
                    dtVcopy(header.bmin, layer.bmin);
                    dtVcopy(header.bmax, layer.bmax);
                    header.width = static_cast<unsigned char>(layer.width);
                    header.height = static_cast<unsigned char>(layer.height);
                    header.minx = static_cast<unsigned char>(layer.minx);
                    header.maxx = static_cast<unsigned char>(layer.maxx);
                    header.miny = static_cast<unsigned char>(layer.miny);
                    header.maxy = static_cast<unsigned char>(layer.maxy);
                    header.hmin = static_cast<unsigned short>(layer.hmin);
                    header.hmax = static_cast<unsigned short>(layer.hmax);
                    unsigned char* data = nullptr;
                    int dataSize = 0;
                    // On success the cache owns data and frees it with the tile. On failure it
                    // still belongs to this loop, or is null if compression failed, and dtFree
                    // takes both. Only this layer is lost; the build goes on.
                    if (dtStatusFailed(dtBuildTileCacheLayer(compressor_.get(), &header, layer.heights,
                                                             layer.areas, layer.cons, &data, &dataSize)) ||
                        dtStatusFailed(
                            tileCache_->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                        dtFree(data);
                        Log::Warning("NavMesh build: tile (" + std::to_string(tx) + ", " +
                                     std::to_string(tz) + ") layer " + std::to_string(i) +
                                     " could not be stored");
                    }
                }
            } else {
                Log::Warning("NavMesh build: tile (" + std::to_string(tx) + ", " + std::to_string(tz) +
                             ") could not be voxelised; it stays empty");
            }
            rcFreeHeightfieldLayerSet(layers);
            rcFreeCompactHeightfield(compact);
            rcFreeHeightField(solid);
        }
    }
    if (layersDropped) {
        Log::Warning("NavMesh build: some tiles hold more than " + std::to_string(settings.maxLayersPerTile) +
                     " stacked floors; the extra floors were left out (raise maxLayersPerTile)");
    }
    // Polygons are made in a separate pass once all layers are stored. Each call handles every
    // layer stacked at that grid position.
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            tileCache_->buildNavMeshTilesAt(tx, tz, navMesh_);
        }
    }
    inputHash_ = InputHash(sources);
    report.ok = true;
    return Finish(report, label);
}

// The common end of building and loading. Links are patched first because they need finished
// polygons, then reported, and the obstacles follow. A mesh without polygons still leaves
// report.ok as it was and only changes the message to a warning.
NavMeshBuildReport NavMesh::Finish(NavMeshBuildReport report, std::string_view label) {
    // Shared by all NavMesh objects, so no two builds in one run get the same stamp, even from
    // different meshes.
    static uint64_t nextStamp = 0;
    buildStamp_ = ++nextStamp;
    ++version_;
    report.tiles = tileCount();
    report.polygons = polygonCount();
    if (report.polygons == 0) {
        report.message = "NavMesh: " + std::string(label) +
                         " has no walkable area for this agent; every path and sample query will fail";
        Log::Warning(report.message);
    } else {
        report.message = "NavMesh: " + std::string(report.loaded ? "loaded " : "built ") +
                         std::string(label) + ": " + std::to_string(report.tiles) + " tiles, " +
                         std::to_string(report.polygons) + " polygons";
        Log::Info(report.message);
    }
    PatchLinks();
    for (LinkRecord& record : links_) {
        if (record.used && record.applied) {
            ReportLink(record);
        }
    }
    Update(0.0f);  // obstacles carve the new mesh at once
    return report;
}

// FNV-1a over everything that shapes the stored tiles, used to tell whether a saved build still
// fits. Source order counts; source names do not, so renaming an object keeps the file valid.
// maxSearchNodes is left out because it only sizes the query. A new setting that affects the tiles
// has to be mixed in here, or old files would still be accepted.
uint64_t NavMesh::InputHash(const std::vector<NavMeshBuildSource>& sources) const {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    const NavMeshBuildSettings& s = settings_.build;
    // Changing this number alters every hash, which makes all earlier saved builds stale.
    const int format = 1;
    mix(&format, sizeof(format));
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.maxEdgeError}) {
        mix(&f, sizeof(f));
    }
    for (int i : {s.agentTypeID, s.tileSize, s.maxLayersPerTile, s.maxObstacles}) {
        mix(&i, sizeof(i));
    }
    for (const NavMeshBuildSource& source : sources) {
        // Mixing the counts ahead of the data marks where one source ends and the next begins.
        const uint64_t counts[2] = {source.vertices.size(), source.indices.size()};
        mix(&source.area, sizeof(source.area));
        mix(counts, sizeof(counts));
        mix(source.vertices.data(), source.vertices.size() * sizeof(Vector3));
        mix(source.indices.data(), source.indices.size() * sizeof(int));
    }
    return hash;
}

}  // namespace Zundrel::Engine

/*
 * Saves a built navigation mesh to disk, restores it, and decides between loading and building
 * when a scene arrives. Save stores the compressed layers rather than polygons, so Load puts them
 * back into a fresh tile cache and has the polygons rebuilt. Load checks the whole file before it
 * touches the current mesh, and LoadOrBuild falls back to Build whenever it refuses.
 * FollowSceneLoads ties this to scene loading. The field order in Save and Load must stay
 * identical.
 */
#include <cmath>
#include <cstring>
#include <set>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInternal.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"

// A saved build: "ZNAV", format version, the input hash, the tile cache grid, then every compressed
// tile layer as Detour stores it, and an FNV-1a checksum of all that. Native byte order.

namespace Zundrel::Engine {

namespace {

constexpr char kMagic[4] = {'Z', 'N', 'A', 'V'};
constexpr uint32_t kFormatVersion = 1;

uint64_t Checksum(const std::byte* data, size_t size) {
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ static_cast<uint64_t>(data[i])) * 1099511628211ull;
    }
    return hash;
}

// Appends the raw bytes of each value with no padding between them, so the layout is set purely by
// the order of the calls.
class Writer {
public:
    void Raw(const void* data, size_t size) {
        const auto* p = static_cast<const std::byte*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    template <class T>
    void Put(const T& value) {
        Raw(&value, sizeof(T));
    }
    std::vector<std::byte> bytes;
};

// Walks over bytes it does not own, which must outlive it and any pointer taken from here().
class Reader {
public:
    Reader(const std::byte* data, size_t size) : data_(data), size_(size) {}
    bool Raw(void* out, size_t size) {
        // pos_ never passes size_ as long as callers respect Skip's limit, so the subtraction
        // cannot wrap; pos_ + size could. A failed read moves nothing.
        if (size > size_ - pos_) {
            return false;
        }
        std::memcpy(out, data_ + pos_, size);
        pos_ += size;
        return true;
    }
    template <class T>
    bool Get(T& value) {
        return Raw(&value, sizeof(T));
    }
    const std::byte* here() const { return data_ + pos_; }
    size_t left() const { return size_ - pos_; }
    // Does no check of its own: the caller must have compared n with left() first.
    void Skip(size_t n) { pos_ += n; }

private:
    const std::byte* data_;
    size_t size_;
    size_t pos_ = 0;
};

bool Finite(float v) {
    return std::isfinite(v);
}

// A stored tile layer must describe a layer of this grid, and its cells may only connect to cells
// inside it (the tile builder follows those connections without checking).
std::string CheckLayer(const std::byte* data, int size, const dtTileCacheParams& params, int tilesX,
                       int tilesZ, int maxLayers, std::vector<unsigned char>& scratch) {
    // The cell data starts at the header size rounded up to four bytes, where Detour's layer
    // builder puts it.
    const int headerSize = dtAlign4(sizeof(dtTileCacheLayerHeader));
    if (size < headerSize) {
        return "a tile is shorter than its header";
    }
    dtTileCacheLayerHeader h;
    // Copied out rather than cast, because layers have arbitrary lengths and one may start at an
    // unaligned address.
    std::memcpy(&h, data, sizeof(h));
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION) {
        return "a tile has a wrong magic number or version";
    }
    if (h.tx < 0 || h.tx >= tilesX || h.ty < 0 || h.ty >= tilesZ || h.tlayer < 0 || h.tlayer >= maxLayers) {
        return "a tile lies outside the grid";
    }
    if (h.width != params.width || h.height != params.height || h.minx > h.maxx || h.maxx >= h.width ||
        h.miny > h.maxy || h.maxy >= h.height || h.hmin > h.hmax) {
        return "a tile has bad dimensions";
    }
    for (int i = 0; i < 3; ++i) {
        if (!Finite(h.bmin[i]) || !Finite(h.bmax[i]) || h.bmin[i] > h.bmax[i]) {
            return "a tile has bad bounds";
        }
    }
    const float tileWorld = static_cast<float>(params.width) * params.cs;
    // Allows one cell of difference for float rounding. With the origin at 0 and tiles of 12, tile
    // 2 has to begin within a cell of 24.
    if (std::abs(h.bmin[0] - (params.orig[0] + static_cast<float>(h.tx) * tileWorld)) > params.cs ||
        std::abs(h.bmin[2] - (params.orig[2] + static_cast<float>(h.ty) * tileWorld)) > params.cs) {
        return "a tile's bounds do not match its place in the grid";
    }
    const int cells = h.width * h.height;
    // A layer is three planes of one byte per cell: heights, areas, connections. A 48 x 48 tile
    // has 2304 cells and must decode to exactly 6912 bytes. The spare fourth plane lets slightly
    // long data decode and then fail the count.
    scratch.resize(static_cast<size_t>(cells) * 4);
    int decoded = 0;
    const auto* compressed = reinterpret_cast<const unsigned char*>(data) + headerSize;
    if (!RunLengthDecode(compressed, size - headerSize, scratch.data(), cells * 4, &decoded) ||
        decoded != cells * 3) {
        return "a tile's cells do not decode";
    }
    const unsigned char* cons = scratch.data() + cells * 2;
    for (int y = 0; y < h.height; ++y) {
        for (int x = 0; x < h.width; ++x) {
            // The low four bits are links towards -x, +z, +x and -z in that order, so the cell at
            // (0, 0) may only have bits 2 and 4. The high bits are not examined.
            const int c = cons[x + y * h.width] & 0xf;
            if (((c & 1) && x == 0) || ((c & 2) && y == h.height - 1) || ((c & 4) && x == h.width - 1) ||
                ((c & 8) && y == 0)) {
                return "a tile's cells connect outside the tile";
            }
        }
    }
    return {};
}

}  // namespace

std::filesystem::path NavMesh::SavedBuildPathFor(const std::filesystem::path& sceneFile) {
    // "scenes/Level.scene.json" -> "scenes/Level.navmesh"
    std::string name = sceneFile.filename().string();
    const size_t dot = name.find('.');
    // Cuts at the first dot, which drops double extensions whole. A name that begins with a dot is
    // kept in full, since cutting there would leave nothing.
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return sceneFile.parent_path() / (name + ".navmesh");
}

Status NavMesh::Save(const std::filesystem::path& path) const {
    if (tileCache_ == nullptr) {
        return Failure{"NavMesh: nothing to save to '" + path.string() + "': the mesh is not built"};
    }
    Writer w;
    w.Raw(kMagic, sizeof(kMagic));
    w.Put(kFormatVersion);
    w.Put(inputHash_);
    const dtTileCacheParams& p = *tileCache_->getParams();
    for (float f : {p.orig[0], p.orig[1], p.orig[2], p.cs, p.ch, p.walkableHeight, p.walkableRadius,
                    p.walkableClimb, p.maxSimplificationError}) {
        w.Put(f);
    }
    for (int32_t i : {p.width, p.height, p.maxTiles, p.maxObstacles, tilesX_, tilesZ_}) {
        w.Put(i);
    }
    // The count precedes the tiles in the file, so it takes a pass of its own. Both loops must
    // skip empty slots by the same test, or Load would read the wrong number of tiles.
    uint32_t count = 0;
    for (int i = 0; i < tileCache_->getTileCount(); ++i) {
        const dtCompressedTile* tile = tileCache_->getTile(i);
        count += tile->header != nullptr && tile->dataSize > 0 ? 1 : 0;
    }
    w.Put(count);
    for (int i = 0; i < tileCache_->getTileCount(); ++i) {
        const dtCompressedTile* tile = tileCache_->getTile(i);
        if (tile->header == nullptr || tile->dataSize <= 0) {
            continue;
        }
        w.Put(static_cast<uint32_t>(tile->dataSize));
        w.Raw(tile->data, static_cast<size_t>(tile->dataSize));
    }
    // The checksum is computed before Put appends it, so it covers all bytes but its own.
    w.Put(Checksum(w.bytes.data(), w.bytes.size()));
    Status written = Files::WriteAllBytesAtomic(path, w.bytes);
    if (!written) {
        return Failure{"NavMesh: could not save '" + path.string() + "': " + written.Error()};
    }
    return {};
}

// Up to the assignment of built_ a failure leaves the current mesh untouched; after that it leaves
// none. The error texts are sentence endings that LoadOrBuild puts after the file name. Finish is
// left to the caller.
Status NavMesh::Load(const std::filesystem::path& path, uint64_t expectedHash) {
    Result<std::vector<std::byte>> read = Files::ReadAllBytes(path);
    if (!read) {
        return Failure{"could not be read (" + read.Error() + ")"};
    }
    const std::vector<std::byte>& bytes = read.Value();
    // Magic, version, hash and checksum: 4 + 4 + 8 + 8 = 24 bytes. Having at least these makes the
    // checksum's position valid and lets the first three reads go unchecked.
    constexpr size_t kFixed = sizeof(kMagic) + sizeof(uint32_t) + sizeof(uint64_t) * 2;
    if (bytes.size() < kFixed) {
        return Failure{"is too short to be a saved navigation build"};
    }
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + bytes.size() - sizeof(stored), sizeof(stored));
    if (stored != Checksum(bytes.data(), bytes.size() - sizeof(stored))) {
        return Failure{"is corrupt (its checksum does not match)"};
    }
    Reader r(bytes.data(), bytes.size() - sizeof(stored));
    char magic[4];
    uint32_t version = 0;
    uint64_t hash = 0;
    r.Raw(magic, sizeof(magic));
    r.Get(version);
    r.Get(hash);
    if (std::memcmp(magic, kMagic, sizeof(kMagic)) != 0) {
        return Failure{"is not a saved navigation build"};
    }
    if (version != kFormatVersion) {
        return Failure{"was saved in format " + std::to_string(version) + ", not " +
                       std::to_string(kFormatVersion)};
    }
    if (hash != expectedHash) {
        return Failure{
            "is stale (the scene's geometry or the navigation settings changed since it was saved)"};
    }
    dtTileCacheParams p;
    std::memset(&p, 0, sizeof(p));
    int32_t tilesX = 0;
    int32_t tilesZ = 0;
    bool ok = true;
    for (float* f : {&p.orig[0], &p.orig[1], &p.orig[2], &p.cs, &p.ch, &p.walkableHeight, &p.walkableRadius,
                     &p.walkableClimb, &p.maxSimplificationError}) {
        ok = ok && r.Get(*f) && Finite(*f);
    }
    for (int32_t* i : {&p.width, &p.height, &p.maxTiles, &p.maxObstacles, &tilesX, &tilesZ}) {
        ok = ok && r.Get(*i);
    }
    const NavMeshBuildSettings& s = settings_.build;
    // Exact float comparison works because the file holds the same bits the settings had. The tile
    // limit is recomputed too: 9 x 7 tiles with 4 layers must give 252. Agent sizes are not
    // compared here, being part of the hash.
    if (!ok || p.cs != s.cellSize || p.ch != s.cellHeight || p.width != s.tileSize ||
        p.height != s.tileSize || p.maxObstacles != s.maxObstacles || tilesX < 1 || tilesZ < 1 ||
        static_cast<long long>(tilesX) * tilesZ * s.maxLayersPerTile != p.maxTiles ||
        p.maxTiles > (1 << 12)) {
        return Failure{"is corrupt (its tile grid does not fit the navigation settings)"};
    }
    uint32_t count = 0;
    if (!r.Get(count) || count > static_cast<uint32_t>(p.maxTiles)) {
        return Failure{"is corrupt (bad tile count)"};
    }
    // These pointers lead into bytes, which stays alive until the function returns.
    std::vector<std::pair<const std::byte*, int>> layers;
    std::set<std::tuple<int, int, int>> places;
    std::vector<unsigned char> scratch;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (!r.Get(size) || size > r.left()) {
            return Failure{"is corrupt (a tile runs past the end of the file)"};
        }
        const std::string problem =
            CheckLayer(r.here(), static_cast<int>(size), p, tilesX, tilesZ, s.maxLayersPerTile, scratch);
        if (!problem.empty()) {
            return Failure{"is corrupt (" + problem + ")"};
        }
        dtTileCacheLayerHeader h;
        std::memcpy(&h, r.here(), sizeof(h));
        // One grid position may hold several layers, but each combination of x, y and layer number
        // only once.
        if (!places.insert({h.tx, h.ty, h.tlayer}).second) {
            return Failure{"is corrupt (two tiles in one place)"};
        }
        layers.emplace_back(r.here(), static_cast<int>(size));
        r.Skip(size);
    }
    if (r.left() != 0) {
        return Failure{"is corrupt (bytes after the last tile)"};
    }

    built_ = s;
    NavMeshGrid grid;
    grid.cache = p;
    MeshParamsFor(p, grid.mesh);
    grid.tilesX = tilesX;
    grid.tilesZ = tilesZ;
    if (Status made = CreateDetour(grid); !made) {
        return Failure{made.Error()};
    }
    SnapshotLinks();
    for (const auto& [data, size] : layers) {
        // Allocated with dtAlloc because the cache releases it with dtFree. Once addTile succeeds
        // the cache owns the copy; if it refuses, the copy is freed here.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
        if (copy == nullptr) {
            Clear();
            return Failure{"could not be loaded (out of memory)"};
        }
        std::memcpy(copy, data, static_cast<size_t>(size));
        if (dtStatusFailed(tileCache_->addTile(copy, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(copy);
            Clear();
            return Failure{"could not be loaded (a tile was refused)"};
        }
    }
    for (int tz = 0; tz < tilesZ_; ++tz) {
        for (int tx = 0; tx < tilesX_; ++tx) {
            tileCache_->buildNavMeshTilesAt(tx, tz, navMesh_);
        }
    }
    inputHash_ = expectedHash;
    return {};
}

// An empty path means neither loading nor saving. A file that cannot be used costs only a warning
// and a build, and a failed save does not spoil the report, since the mesh in memory is fine.
NavMeshBuildReport NavMesh::LoadOrBuild(const std::vector<NavMeshBuildSource>& sources,
                                        const std::filesystem::path& savedBuild, std::string_view label,
                                        bool saveAfterBuild) {
    if (!savedBuild.empty() && Files::Exists(savedBuild)) {
        const Status loaded = Load(savedBuild, InputHash(sources));
        if (loaded) {
            // loaded is set before Finish, which picks its wording from it.
            NavMeshBuildReport report;
            report.ok = true;
            report.loaded = true;
            return Finish(report, label);
        }
        Log::Warning("NavMesh: saved build '" + savedBuild.string() + "' " + loaded.Error() + "; building " +
                     std::string(label) + " instead");
    } else if (!savedBuild.empty()) {
        Log::Info("NavMesh: no saved build at '" + savedBuild.string() + "'; building " + std::string(label));
    }
    NavMeshBuildReport report = Build(sources, label);
    if (report.ok && saveAfterBuild && !savedBuild.empty()) {
        if (Status saved = Save(savedBuild); !saved) {
            Log::Warning(saved.Error());
        }
    }
    return report;
}

NavMeshBuildReport NavMesh::LoadOrBuild(World& world, Scene& scene, const std::filesystem::path& dataFolder,
                                        bool saveAfterBuild) {
    // Comes first so that components in the world are taken up before the mesh is made. A scene
    // without a path gets an empty save path and is built each time.
    AdoptComponents(world);
    const std::filesystem::path saved =
        scene.path.empty() ? std::filesystem::path() : dataFolder / SavedBuildPathFor(scene.path);
    return LoadOrBuild(CollectNavMeshSources(world, &scene), saved, "scene '" + scene.name + "'",
                       saveAfterBuild);
}

// The handler keeps this object and world by reference, so both must outlive the subscription;
// dataFolder is copied. Calling again replaces the earlier subscription, so one load never
// triggers two builds.
void NavMesh::FollowSceneLoads(SceneManager& scenes, World& world, const std::filesystem::path& dataFolder,
                               bool saveAfterBuild) {
    StopFollowingSceneLoads();
    followedScenes_ = &scenes;
    sceneLoadedHandle_ =
        scenes.sceneLoaded.Add([this, &world, dataFolder, saveAfterBuild](Scene& scene, LoadSceneMode mode) {
            if (CollectNavMeshSources(world, &scene).empty()) {
                // A menu or a scene of props: the previous level's mesh must not outlive its level.
                if (mode == LoadSceneMode::Single && isBuilt()) {
                    Clear();
                }
                return;
            }
            LoadOrBuild(world, scene, dataFolder, saveAfterBuild);
        });
}

// Does nothing when no manager is followed, so repeated calls are harmless. The followed manager
// must still exist at this point.
void NavMesh::StopFollowingSceneLoads() {
    if (followedScenes_ != nullptr) {
        followedScenes_->sceneLoaded.Remove(sceneLoadedHandle_);
        followedScenes_ = nullptr;
        sceneLoadedHandle_ = {};
    }
}

}  // namespace Zundrel::Engine

/*
 * Draws a scene from above as a PNG, with an optional trace of a played game on top.
 * DrawLevelPicture builds the scene's objects without running them, and the Collect functions and
 * ReadTrace reduce everything to flat points, triangles and polygons in a Level. Since a Level
 * holds copies, the objects can be discarded before any drawing starts. The bounds of the
 * collected data then fix the scale and the picture size, and Canvas converts metres to pixels.
 * Layers are painted in a fixed order, later ones covering earlier ones.
 */
#include "app/LevelPicture.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "app/Png.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::App {

using namespace Engine;

namespace {

constexpr uint32_t kBackground = 0xFFFFFF;
constexpr uint32_t kFloor = 0xD9D4CC;
constexpr uint32_t kSolid = 0x4A4A4A;
constexpr uint32_t kTrigger = 0x2E9E44;
constexpr uint32_t kNavMesh = 0x3C78D8;
constexpr uint32_t kSpawn = 0xF08C00;
constexpr uint32_t kWaypoint = 0x00B8C8;
constexpr uint32_t kPath = 0xD62828;
constexpr uint32_t kDeath = 0x000000;
constexpr uint32_t kItem = 0xE8C000;
constexpr uint32_t kEvent = 0xC020C0;
constexpr float kFloorTop = 0.2f;  // a solid whose top is no higher is floor

// A place on the ground plane; the height is dropped.
struct Point {
    float x, z;
};
struct Triangle {
    Point a, b, c;
};
// One collider, in one of two forms: triangles with a radius of 0, or a radius and centre with no
// triangles. Drawing code tests `radius > 0` before it uses `centre`.
struct Shape {
    std::vector<Triangle> triangles;  // boxes and meshes, seen from above
    Point centre{0, 0};
    float radius = 0;  // spheres and capsules
    bool trigger = false;
    bool floor = false;
};
// Carries its own colour so that one list can hold several kinds of dots.
struct Marker {
    Point at;
    uint32_t colour;
};

// Everything drawn, in metres.
struct Level {
    std::vector<Shape> shapes;
    // Unlike the other members these keep full 3D vertices, as the navigation build needs heights.
    std::vector<NavMeshBuildSource>
        navSources;  // the solid colliders of static objects, as a run builds from
    std::vector<std::vector<Point>> navPolygons;
    std::vector<Marker> markers;
    std::vector<std::vector<Point>> path;  // one piece per day
    std::vector<Marker> events;
    std::vector<Point> deaths;
};

Point Flat(const Vector3& v) {
    return {v.x, v.z};
}

// Turns each collider into a Shape, gathers the sources for the navigation mesh, and marks objects
// by name. The name test runs once per object and outside the collider loop, so an empty object
// without colliders still gets its marker.
void CollectShapes(const std::vector<SceneObject*>& objects, Level& level) {
    for (SceneObject* object : objects) {
        for (Collider* collider : object->GetComponents<Collider>()) {
            Shape shape;
            shape.trigger = collider->isTrigger;
            std::vector<Vector3> vertices;
            std::vector<int32_t> indices;
            if (collider->AppendWorldTriangles(vertices, indices)) {
                // Starts below any height so that the first vertex replaces it.
                float top = -std::numeric_limits<float>::infinity();
                for (const Vector3& v : vertices) {
                    top = std::max(top, v.y);
                }
                // A slab with its top at 0.1 is floor, a wall reaching 2.5 is solid. Triggers are
                // never floor, whatever their height, so they are drawn in the trigger layer only.
                shape.floor = !shape.trigger && top <= kFloorTop;
                if (object->isStatic && !shape.trigger) {
                    NavMeshBuildSource source;
                    // Copied rather than moved, because the triangles below still read the
                    // vertices.
                    source.vertices = vertices;
                    source.indices.assign(indices.begin(), indices.end());
                    source.name = object->name;
                    level.navSources.push_back(std::move(source));
                }
                // The test on i + 2 leaves out an incomplete last triple: 7 indices give two
                // triangles.
                for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                    shape.triangles.push_back({Flat(vertices[static_cast<size_t>(indices[i])]),
                                               Flat(vertices[static_cast<size_t>(indices[i + 1])]),
                                               Flat(vertices[static_cast<size_t>(indices[i + 2])])});
                }
            } else {
                const Vector3 scale = object->transform().lossyScale();
                // The radius grows with the largest axis, and the sign is ignored so that mirrored
                // objects keep a positive radius: scale (1, 2, -3) turns a radius of 0.5 into 1.5.
                const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
                if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
                    shape.centre = Flat(object->transform().TransformPoint(sphere->center));
                    shape.radius = sphere->radius * largest;
                } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
                    // A capsule is drawn as a disc of its radius; its height and direction play no
                    // part.
                    shape.centre = Flat(object->transform().TransformPoint(capsule->center));
                    shape.radius = capsule->radius * largest;
                } else {
                    // A collider with neither triangles nor a known round form is left out of the
                    // picture and of the collider count.
                    continue;
                }
            }
            level.shapes.push_back(std::move(shape));
        }
        const std::string& name = object->name;
        // A case-sensitive search anywhere in the name. "Spawn" is tested first, so a name holding
        // both words gets the spawn colour.
        if (name.find("Spawn") != std::string::npos) {
            level.markers.push_back({Flat(object->transform().position()), kSpawn});
        } else if (name.find("Waypoint") != std::string::npos) {
            level.markers.push_back({Flat(object->transform().position()), kWaypoint});
        }
    }
}

// Builds a navigation mesh from the collected sources and copies its polygons out as flat
// outlines. It must run after CollectShapes, which fills navSources; without sources, or when the
// build yields no mesh, no polygons are added.
void CollectNavMesh(const std::string& sceneName, Level& level) {
    if (level.navSources.empty()) {
        return;
    }
    NavMesh mesh;
    mesh.Build(level.navSources, sceneName);
    const dtNavMesh* detour = mesh.detourNavMesh();
    if (detour == nullptr) {
        return;
    }
    for (int t = 0; t < detour->getMaxTiles(); ++t) {
        const dtMeshTile* tile = detour->getTile(t);
        // getMaxTiles counts slots, not tiles in use, and an unused slot has no header.
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links between two points and have no area to fill.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                continue;
            }
            std::vector<Point> polygon;
            for (int v = 0; v < poly.vertCount; ++v) {
                // Vertices are stored as packed x, y, z floats, so vertex 4 starts at float 12,
                // and its x and z are floats 12 and 14.
                const float* xyz = &tile->verts[poly.verts[v] * 3];
                polygon.push_back({xyz[0], xyz[2]});
            }
            level.navPolygons.push_back(std::move(polygon));
        }
    }
}

// The spawn positions item assets list ("positions": [{"position": [x, y, z]}, ...]) anywhere in them.
void CollectItemSpawns(const Json& json, Level& level) {
    if (json.is_object()) {
        if (auto positions = json.find("positions"); positions != json.end() && positions->is_array()) {
            for (const Json& entry : *positions) {
                // Entries of another form are passed over without an error. The height is not
                // tested, as only x and z are used.
                if (entry.is_object() && entry.contains("position") && entry["position"].is_array() &&
                    entry["position"].size() == 3 && entry["position"][0].is_number() &&
                    entry["position"][2].is_number()) {
                    level.markers.push_back(
                        {{entry["position"][0].get<float>(), entry["position"][2].get<float>()}, kSpawn});
                }
            }
        }
        // The search goes on into every value, including the list just read. That adds nothing
        // twice, because an entry's "position" is not itself a "positions" list.
        for (const auto& [key, value] : json.items()) {
            CollectItemSpawns(value, level);
        }
    } else if (json.is_array()) {
        for (const Json& value : json) {
            CollectItemSpawns(value, level);
        }
    }
}

// Reads x and z from a "position" of three elements, so [4, 0.5, -2] gives (4, -2). On false, `at`
// is left unchanged.
bool PositionOf(const Json& values, Point& at) {
    const auto p = values.find("position");
    if (p == values.end() || !p->is_array() || p->size() != 3 || !(*p)[0].is_number() ||
        !(*p)[2].is_number()) {
        return false;
    }
    at = {(*p)[0].get<float>(), (*p)[2].get<float>()};
    return true;
}

// Only the game scene's part of the trace: from its last load before the first game ended.
bool ReadTrace(const std::string& path, const std::string& sceneName, Level& level, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the trace file '" + path + "'";
        return false;
    }
    bool inScene = false;
    int lineNumber = 0;
    for (std::string text; std::getline(in, text);) {
        ++lineNumber;
        // With exceptions switched off a bad line comes back as a discarded value, which the next
        // test turns into an error naming the file and line. An empty line counts as bad too.
        const Json line = Json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object() || !line.contains("kind") || !line.contains("values")) {
            error = path + ":" + std::to_string(lineNumber) + ": not a trace line";
            return false;
        }
        const std::string kind = line.value("kind", "");
        const std::string name = line.value("name", "");
        const Json& values = line["values"];
        if (kind == "scene" && values.is_object()) {
            const std::string action = values.value("action", "");
            if (action == "loaded") {
                // Loading any other scene also ends the recording. Points already collected stay
                // in the level, so several visits to the scene add up.
                inScene = name == sceneName;
            } else if (action == "unloaded" && name == sceneName) {
                inScene = false;
            }
            continue;
        }
        if (!inScene || !values.is_object()) {
            continue;
        }
        Point at{};
        if (kind == "day" && name == "start") {
            // Starting a new piece keeps the end of one day from being joined by a line to the
            // start of the next.
            level.path.emplace_back();
        } else if (kind == "player" && name == "pose" && PositionOf(values, at)) {
            // Poses may come before the first day starts; they get a piece of their own.
            if (level.path.empty()) {
                level.path.emplace_back();
            }
            level.path.back().push_back(at);
        } else if (kind == "death" && PositionOf(values, at)) {
            level.deaths.push_back(at);
        } else if (kind == "items" && name == "placed" && PositionOf(values, at)) {
            // These lines carry their own position, unlike the "Achieve" lines below, which are
            // placed at the player's latest pose.
            level.events.push_back({at, kItem});
        } else if (kind == "checkable" && name == "Achieve" && !level.path.empty() &&
                   !level.path.back().empty()) {
            // The condition above makes both back() calls valid. An event that comes before the
            // day's first pose is dropped, as there is no place to draw it.
            level.events.push_back({level.path.back().back(), kEvent});
        }
    }
    return true;
}

// Metres to pixels: x to the right, z up.
class Canvas {
public:
    // Keeps a reference to the picture, which must outlive the canvas.
    Canvas(float minX, float maxZ, float scale, Picture& picture)
        : minX_(minX), maxZ_(maxZ), scale_(scale), picture_(picture) {}

    // With minX = -5, maxZ = 10 and a scale of 20, the point (-3, 4) lands on pixel (40, 120).
    float PixelX(float x) const { return (x - minX_) * scale_; }
    // Flipped, because picture rows count downwards while z grows upwards on the page.
    float PixelY(float z) const { return (maxZ_ - z) * scale_; }

    // Fills every pixel whose centre lies inside the triangle, going through its bounding box
    // clipped to the picture.
    void Triangle(const Triangle& t, uint32_t colour, float alpha) {
        const float ax = PixelX(t.a.x), ay = PixelY(t.a.z), bx = PixelX(t.b.x), by = PixelY(t.b.z),
                    cx = PixelX(t.c.x), cy = PixelY(t.c.z);
        // Twice the signed area; the sign depends on the winding.
        const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        // Triangles seen edge-on, such as the faces of a vertical wall, have no area from above,
        // and the divisions below would fail on them.
        if (std::fabs(area) < 1e-6f) {
            return;
        }
        const int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx})));
        const int x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
        const int y0 = static_cast<int>(std::floor(std::min({ay, by, cy})));
        const int y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
        for (int y = std::max(0, y0); y <= std::min(picture_.height - 1, y1); ++y) {
            for (int x = std::max(0, x0); x <= std::min(picture_.width - 1, x1); ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // Each weight is the signed area spanned by one edge and the pixel centre, as a
                // share of the whole. Dividing by the signed area makes them positive inside for
                // either winding. For corners (0, 0), (4, 0), (0, 4) in pixels and pixel (1, 1),
                // the area is 16 and the weights are 0.375, 0.25 and 0.375.
                const float w0 = ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / area;
                const float w1 = ((cx - bx) * (py - by) - (cy - by) * (px - bx)) / area;
                const float w2 = ((ax - cx) * (py - cy) - (ay - cy) * (px - cx)) / area;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) {
                    Touch(x, y, colour, alpha);
                }
            }
        }
    }
    // Fills a fan of triangles around the first point, which is right for convex outlines such as
    // navigation polygons. Five points give three triangles, fewer than three give none.
    void Polygon(const std::vector<Point>& points, uint32_t colour, float alpha) {
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            Triangle({points[0], points[i], points[i + 1]}, colour, alpha);
        }
    }
    // The centre is in metres but the radius in pixels: callers multiply by the scale for real
    // sizes and pass a plain number for dots of constant size.
    void Disc(Point centre, float radiusPixels, uint32_t colour, float alpha = 1.0f) {
        const float cx = PixelX(centre.x), cy = PixelY(centre.z);
        const int r = static_cast<int>(std::ceil(radiusPixels));
        for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
            for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy <= radiusPixels * radiusPixels) {
                    Touch(x, y, colour, alpha);
                }
            }
        }
    }
    void Line(Point from, Point to, uint32_t colour, float widthPixels) {
        const float x0 = PixelX(from.x), y0 = PixelY(from.z), x1 = PixelX(to.x), y1 = PixelY(to.z);
        const float length = std::hypot(x1 - x0, y1 - y0);
        // Discs are stamped at most one pixel apart, so the line has no gaps: a length of 2.5
        // gives 3 steps and 4 discs. The minimum of 1 avoids a division by zero when both ends
        // coincide.
        const int steps = std::max(1, static_cast<int>(std::ceil(length)));
        for (int i = 0; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            DiscAtPixel(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, widthPixels / 2, colour);
        }
    }
    void Cross(Point at, float halfPixels, uint32_t colour) {
        // Line takes metres, so the size is converted back: 7 pixels at 20 pixels per metre are
        // 0.35 m. The cross therefore looks equally large at any scale.
        const float m = halfPixels / scale_;
        Line({at.x - m, at.z - m}, {at.x + m, at.z + m}, colour, 3);
        Line({at.x - m, at.z + m}, {at.x + m, at.z - m}, colour, 3);
    }

private:
    void Touch(int x, int y, uint32_t colour, float alpha) { picture_.Blend(x, y, colour, alpha); }
    void DiscAtPixel(float cx, float cy, float radius, uint32_t colour) {
        const int r = static_cast<int>(std::ceil(radius));
        for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
            for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy <= radius * radius + 0.25f) {
                    picture_.Blend(x, y, colour);
                }
            }
        }
    }

    float minX_, maxZ_, scale_;
    Picture& picture_;
};

}  // namespace

// Collects, measures, paints and writes, in that order. It returns 0 once the picture is written
// and 1 after printing a single error.
int DrawLevelPicture(const LevelPictureRequest& request, const TypeRegistry& types, std::ostream& out,
                     std::ostream& err) {
    AssetDatabase assets(request.dataFolder, types);
    World world;
    world.Set<AssetDatabase>(&assets);
    Level level;
    std::string scenePath = request.scene;
    try {
        if (scenePath.empty()) {
            const std::vector<std::string> scenes = SceneManager::ReadBuildList(assets);
            if (scenes.empty()) {
                err << "zundrel: build.json lists no scene to draw\n";
                return 1;
            }
            // Without a requested scene, the last one in the build list is drawn.
            scenePath = scenes.back();
        }
        const std::shared_ptr<const SceneData> data = assets.LoadSceneData(scenePath);
        Scene& scene = world.CreateScene(SceneNameFromPath(scenePath));
        BuildOptions options;
        options.assets = &assets;
        SceneBuild build = SceneBuild::Create(world, scene, *data, options);
        CollectShapes(build.objects(), level);
        CollectNavMesh(scene.name, level);
        // The objects must exist until both Collect calls are done; after that only the copies in
        // `level` are used.
        build.Discard();
        std::error_code ignored;
        const std::filesystem::path items = request.dataFolder / "items";
        // A missing or unreadable items folder gives an end iterator, so a level without items is
        // drawn without an error.
        for (auto it = std::filesystem::recursive_directory_iterator(items, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->path().extension() == ".json") {
                CollectItemSpawns(
                    assets.ReadJson(
                        std::filesystem::relative(it->path(), request.dataFolder).generic_string()),
                    level);
            }
        }
    } catch (const std::exception& e) {
        err << "zundrel: " << e.what() << "\n";
        return 1;
    }
    if (!request.trace.empty()) {
        std::string error;
        // Uses the name derived from the same path as the scene above, because the trace
        // identifies scenes by name and not by file.
        if (!ReadTrace(request.trace, SceneNameFromPath(scenePath), level, error)) {
            err << "zundrel: " << error << "\n";
            return 1;
        }
    }

    // The bounds start inverted, so the first included point sets all four sides.
    float minX = std::numeric_limits<float>::infinity(), minZ = minX;
    float maxX = -minX, maxZ = -minX;
    const auto include = [&](Point p, float r = 0) {
        minX = std::min(minX, p.x - r);
        maxX = std::max(maxX, p.x + r);
        minZ = std::min(minZ, p.z - r);
        maxZ = std::max(maxZ, p.z + r);
    };
    for (const Shape& shape : level.shapes) {
        for (const Triangle& t : shape.triangles) {
            include(t.a);
            include(t.b);
            include(t.c);
        }
        // Without this test, the default centre of a triangle shape would pull the origin into the
        // bounds.
        if (shape.radius > 0) {
            include(shape.centre, shape.radius);
        }
    }
    for (const Marker& m : level.markers) {
        include(m.at);
    }
    // Only poses widen the bounds here; item and death positions from the trace do not.
    size_t poses = 0;
    for (const auto& piece : level.path) {
        for (const Point& p : piece) {
            include(p);
        }
        poses += piece.size();
    }
    // Still infinite means that nothing was included, and no size could be worked out.
    if (!std::isfinite(minX)) {
        err << "zundrel: " << scenePath << " holds nothing to draw\n";
        return 1;
    }
    // Besides leaving a border, the margin makes each side at least 2 m, so the scale below never
    // divides by zero, even for a single point.
    constexpr float kMargin = 1.0f;
    minX -= kMargin;
    minZ -= kMargin;
    maxX += kMargin;
    maxZ += kMargin;
    // Big levels get fewer pixels per metre rather than an endless picture.
    constexpr float kLargestSide = 4000.0f;
    // A level 400 m by 100 m with its margin, requested at 20 pixels per metre, is limited to 4000
    // / 400 = 10 and becomes 4000 by 1000 pixels.
    const float scale = std::min(request.pixelsPerMetre, kLargestSide / std::max(maxX - minX, maxZ - minZ));
    Picture picture(static_cast<int>(std::ceil((maxX - minX) * scale)),
                    static_cast<int>(std::ceil((maxZ - minZ) * scale)), kBackground);
    Canvas canvas(minX, maxZ, scale, picture);

    // Floors go first, since everything else stands on them.
    for (const Shape& shape : level.shapes) {
        if (shape.floor) {
            for (const Triangle& t : shape.triangles) {
                canvas.Triangle(t, kFloor, 1.0f);
            }
        }
    }
    for (const auto& polygon : level.navPolygons) {
        // Translucent, so the floor stays visible below. Solids are painted afterwards and cover
        // whatever part of the mesh lies under them.
        canvas.Polygon(polygon, kNavMesh, 0.35f);
    }
    for (const Shape& shape : level.shapes) {
        if (shape.floor || shape.trigger) {
            continue;
        }
        for (const Triangle& t : shape.triangles) {
            canvas.Triangle(t, kSolid, 1.0f);
        }
        if (shape.radius > 0) {
            canvas.Disc(shape.centre, shape.radius * scale, kSolid);
        }
    }
    for (const Shape& shape : level.shapes) {
        if (!shape.trigger) {
            continue;
        }
        for (const Triangle& t : shape.triangles) {
            // A closed body covers a pixel with both its upper and its lower faces, so its colour
            // is blended in at least twice, while the disc of a round trigger is blended once.
            canvas.Triangle(t, kTrigger, 0.15f);
        }
        if (shape.radius > 0) {
            canvas.Disc(shape.centre, shape.radius * scale, kTrigger, 0.3f);
        }
    }
    for (const Marker& m : level.markers) {
        canvas.Disc(m.at, 5, m.colour);
    }
    for (const auto& piece : level.path) {
        // Starts at the second pose, so a piece with a single pose draws no line, though it still
        // counts in the printed number of poses.
        for (size_t i = 1; i < piece.size(); ++i) {
            canvas.Line(piece[i - 1], piece[i], kPath, 3);
        }
    }
    for (const Marker& e : level.events) {
        canvas.Disc(e.at, 4, e.colour);
    }
    for (const Point& d : level.deaths) {
        canvas.Cross(d, 7, kDeath);
    }
    if (!WritePng(picture, request.output)) {
        err << "zundrel: cannot write the picture '" << request.output << "'\n";
        return 1;
    }
    // The scale printed is the one used, which may be lower than requested. The number of poses is
    // added only when a trace was given.
    out << "zundrel: " << request.output << ": " << scenePath << " from above, " << picture.width << " x "
        << picture.height << " px at " << scale << " px/m; " << level.shapes.size() << " colliders, "
        << level.navPolygons.size() << " navigation polygons, " << level.markers.size()
        << " spawn and waypoint positions"
        << (request.trace.empty() ? std::string() : ", " + std::to_string(poses) + " poses of the player")
        << "\n";
    return 0;
}

}  // namespace Zundrel::App

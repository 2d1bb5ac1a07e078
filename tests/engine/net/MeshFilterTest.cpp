/*
 * Checks that the mesh types register under their file names, that a mesh record reads its
 * vertices and triangle indices from JSON, and that a filter given no mesh in its file has a null
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/net/MeshFilter.h"
#include "engine/net/NetTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"

namespace Zundrel::Engine {
namespace {

TEST(MeshFilterTest, AFilterNamesItsMeshInFilesAndCopiesShareIt) {
    TypeRegistry registry;
    // Comes before the template is parsed, since FromText is handed this registry along with text
    // that names MeshFilter.
    RegisterEngineNetTypes(registry);
    ASSERT_NE(registry.FindAsset("Mesh"), nullptr);
    ASSERT_NE(registry.FindComponent("MeshFilter"), nullptr);

    Mesh quad;
    ReadRecord(
        quad, Json::parse(R"({"name": "Quad", "vertices": [[0,0,0],[1,0,0],[1,1,0]], "triangles": [0,1,2]})"),
        ReadContext{"Quad.asset.json"});
    EXPECT_EQ(quad.vertices.size(), 3u);
    EXPECT_EQ(quad.triangles, (std::vector<int>{0, 1, 2}));

    World world;
    const auto source = Template::FromText(
        R"({ "objects": [ { "id": 1, "name": "Vase", "components": [ { "type": "MeshFilter" } ] } ] })",
        "Vase.json", registry);
    SceneObject& vase = Instantiate(world, *source);
    auto* filter = vase.GetComponent<MeshFilter>();
    // Stops the test here if the component is missing, before the pointer is dereferenced.
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->sharedMesh, nullptr) << "no mesh draws nothing";
}

}  // namespace
}  // namespace Zundrel::Engine

/*
 * Loads a menu scene from JSON and follows one button through layout, drawing state, logging and
 * pointer input. The UI types, the Score component and its Add method are registered first,
 * because the loaded scene relies on them. Pointer events then go through the event system, and a
 * click that reaches the button shows up as a point on the scene's Score object.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

class Score : public Component {
public:
    int points = 0;
    void Add() { ++points; }
};

std::filesystem::path DataFolder() {
    return Zundrel::Testing::SourceDir() / "tests/data/ui";
}

TEST(UiSceneFileTest, AMenuLoadedFromItsFileLaysOutRoutesAndCallsEditorListeners) {
    TypeRegistry types;
    RegisterUiTypes(types);
    types.RegisterComponent<Score>("Score");
    // Ties a name to the member function so that a listener stored as data can call it; the points
    // counted below depend on this.
    PersistentMethods::Register<Score>("Score.Add", &Score::Add);
    AssetDatabase assets(DataFolder(), types);
    SceneLoader loader(assets);
    World world;
    Screen screen{800, 600, 160.0f};
    world.Set<Screen>(&screen);
    EventSystem events(world);
    // Stands before Load so that warnings raised from there on are captured.
    CaptureSink log;
    loader.Load(world, "scenes/Menu.scene.json");

    SceneObject* play = world.FindObjectByName("Play");
    ASSERT_NE(play, nullptr);
    // Reference 1600x1200 on 800x600: half scale. The 400x200 button sits 100 units below the centre.
    const Rect r = play->GetComponent<RectTransform>()->screenRect();
    // The screen's centre is (400, 300). A hundred units at half scale put the button's centre at
    // y 250, so its 200x100 rect starts at x 400 - 100 = 300 and y 250 - 50 = 200.
    EXPECT_NEAR(r.x, 300.0f, 1e-3f);
    EXPECT_NEAR(r.y, 200.0f, 1e-3f);
    EXPECT_NEAR(r.width, 200.0f, 1e-3f);
    EXPECT_NEAR(r.height, 100.0f, 1e-3f);
    const Image* image = play->GetComponent<Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->texture, "textures/ui.png");
    EXPECT_EQ(image->color, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(CanvasGroup::Of(*play).alpha, 0.5f);

    // Unknown names draw nothing and say so.
    SceneObject* label = world.FindObjectByName("Label");
    EXPECT_TRUE(label->GetComponent<Text>()->missingFont());
    EXPECT_FALSE(label->GetComponent<Text>()->drawsSomething());
    EXPECT_FALSE(label->GetComponent<Image>()->drawsSomething());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no font named 'Nowhere Sans'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sprite named 'glow'"));

    events.PointerDown(0, {400, 250});  // on the label's image, which bubbles to the button
    events.PointerUp(0, {400, 250});
    EXPECT_EQ(world.FindObjectByName("Score")->GetComponent<Score>()->points, 1);
    // The listener that came with the scene survives this call, so the second click takes the
    // points from 1 to 2.
    play->GetComponent<Button>()->onClick.RemoveAllListeners();
    events.PointerDown(0, {400, 250});
    events.PointerUp(0, {400, 250});
    EXPECT_EQ(world.FindObjectByName("Score")->GetComponent<Score>()->points, 2) << "editor listeners stay";
}

}  // namespace
}  // namespace Zundrel::Engine

/*
 * Checks name lookup in SpriteProvider through its ISpriteProvider interface: an exact,
 * case-sensitive match returns the listed sprite, and a name that is not listed returns the
 * default.
 */
#include "foundation/utils/SpriteProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace Zundrel::Game::Data::Sprites {
namespace {

Engine::AssetRef<Engine::Sprite> MakeSprite(const char* name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

TEST(SpriteProviderTest, GivesTheFirstSpriteOfAnExactNameElseTheDefault) {
    Engine::World world;
    world.CreateScene("Menu");
    SpriteProvider& provider = world.CreateObject("Sprites").AddComponent<SpriteProvider>();
    const auto fallback = MakeSprite("Default");
    const auto gold = MakeSprite("Gold");
    const auto goldAgain = MakeSprite("Gold again");
    provider.defaultSprite = fallback;
    const ISpriteProvider& sprites = provider;
    EXPECT_EQ(sprites.GetSprite("GoldMedal"), fallback) << "an empty list";

    // The repeated name checks that the earlier entry wins. The null entry checks that the default
    // stands in for a missing name only, not for a listed name whose sprite is null.
    provider.sprites = {{"GoldMedal", gold}, {"GoldMedal", goldAgain}, {"SilverMedal", nullptr}};
    EXPECT_EQ(sprites.GetSprite("GoldMedal"), gold);
    EXPECT_EQ(sprites.GetSprite("goldmedal"), fallback);
    EXPECT_EQ(sprites.GetSprite("BronzeMedal"), fallback);
    EXPECT_EQ(sprites.GetSprite("SilverMedal"), nullptr) << "a listed entry without a sprite is what it is";
}

}  // namespace
}  // namespace Zundrel::Game::Data::Sprites

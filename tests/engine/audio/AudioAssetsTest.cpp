/*
 * Reads audio assets and a component from inline JSON and checks that the values reach the audio
 * manager and the audio source. An in-memory resolver finds the type named in the JSON, creates
 * the asset and reads its fields, handing itself on so that paths inside a file load the same way.
 * One LoadAsset call on the settings thus brings in groups, playlists, clips and a mixer. The
 * registry has to be filled before the first load.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioManagerSettings.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Zundrel::Engine {
namespace {

using Testing::AudioFixture;

// Hands out assets read from inline JSON by path, as the asset database will from data/.
class InlineAssets final : public ReferenceResolver {
public:
    explicit InlineAssets(const TypeRegistry& registry) : registry_(registry) {}
    std::map<std::string, Json> files;

    // The audio data refers to assets by path and to no scene objects, so a call here means a
    // field was read as the wrong kind of reference.
    void ResolveObject(int64_t, std::function<void(SceneObject&)>) override {
        ADD_FAILURE() << "no objects here";
    }
    std::shared_ptr<const Asset> LoadAsset(std::string_view path) override {
        const std::string key(path);
        // A path asked for again gives the same shared object, so two assets naming one clip share
        // it.
        if (auto it = loaded_.find(key); it != loaded_.end()) {
            return it->second;
        }
        // A path that was not entered in files makes at() throw std::out_of_range, so a typing
        // error in a test doesn't pass as an empty asset.
        const Json& file = files.at(key);
        const AssetType* type = registry_.FindAsset(file.at("type").get<std::string>());
        if (type == nullptr) {
            throw LoadError(key, "", "type", "unknown asset type");
        }
        std::shared_ptr<Asset> asset = type->create();
        asset->path = key;
        // Passing this as the resolver lets the reader turn paths within the fields into assets by
        // calling back into LoadAsset.
        ReadContext context{key, key, "", this};
        type->read(*asset, file.at("fields"), context);
        // Stored after the read has succeeded: if read throws, the half-filled asset is not cached
        // and a later call starts over.
        loaded_[key] = asset;
        return asset;
    }

private:
    // Held by reference, so the registry must outlive this object.
    const TypeRegistry& registry_;
    std::map<std::string, std::shared_ptr<const Asset>> loaded_;
};

class AudioAssetsTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Has to come before any LoadAsset, which looks up types by name and throws LoadError for
        // one it can't find.
        RegisterAudioTypes(registry);
        // These are plain entries until LoadAsset parses them into assets, so a file may be listed
        // before or after the ones it refers to.
        assets.files["audio/door1.json"] =
            Json::parse(R"({"type": "AudioClip", "fields": {"name": "door1", "length": 0.8}})");
        assets.files["audio/door2.json"] =
            Json::parse(R"({"type": "AudioClip", "fields": {"name": "door2", "length": 1.2,
                                                      "file": "audio/door2.ogg"}})");
        assets.files["audio/theme.json"] =
            Json::parse(R"({"type": "AudioClip", "fields": {"name": "theme", "length": 90}})");
        assets.files["audio/Sfx.json"] = Json::parse(R"({"type": "AudioMixer", "fields": {
            "name": "Sfx", "parameters": {"SFXVolume": 0}, "groups": [{"name": "Master", "volumeParameter": "SFXVolume"}]}})");
        assets.files["audio/groups/Door.json"] = Json::parse(R"({"type": "SoundGroup", "fields": {
            "name": "Door", "bus": "Sfx", "volume": 0.7, "variationMode": 1,
            "variations": [{"clip": "audio/door1.json"}, {"clip": "audio/door2.json", "volume": 0.5}],
            "output": {"mixer": "audio/Sfx.json", "group": "Master"}}})");
        assets.files["audio/playlists/Menu.json"] = Json::parse(R"({"type": "Playlist", "fields": {
            "name": "Menu", "crossFadeTime": 2, "songs": [{"clip": "audio/theme.json", "name": "Main theme"}]}})");
        assets.files["audio/AudioManager.json"] = Json::parse(R"({"type": "AudioManagerSettings", "fields": {
            "groups": ["audio/groups/Door.json"], "playlists": ["audio/playlists/Menu.json"],
            "buses": [{"name": "Sfx", "volume": 0.5}], "masterVolume": 0.9}})");
    }
    TypeRegistry registry;
    // Declared after the registry it refers to, so it is built later and destroyed earlier.
    InlineAssets assets{registry};
};

TEST_F(AudioAssetsTest, AudioTypesAreRegisteredUnderTheirNames) {
    for (const char* name :
         {"AudioSource", "AudioListener", "AudioReverbZone", "AudioLowPassFilter", "PlaylistController"}) {
        EXPECT_NE(registry.FindComponent(name), nullptr) << name;
    }
    for (const char* name : {"AudioClip", "AudioMixer", "SoundGroup", "Playlist", "AudioManagerSettings"}) {
        EXPECT_NE(registry.FindAsset(name), nullptr) << name;
    }
}

TEST_F(AudioAssetsTest, SettingsFileConfiguresGroupsBusesAndPlaylists) {
    // LoadAsset returns the base type. The cast gives null if the file produced some other asset,
    // which the next check catches before the pointer is used.
    auto settings =
        std::dynamic_pointer_cast<const AudioManagerSettings>(assets.LoadAsset("audio/AudioManager.json"));
    ASSERT_NE(settings, nullptr);
    manager.Configure(*settings);
    const SoundGroup* door = manager.FindGroup("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->variations.size(), 2u);
    EXPECT_EQ(door->variations[1].clip->file, "audio/door2.ogg");
    // The file's variationMode of 1 makes plays go through the variations in list order, so the
    // two calls give door1 and then door2.
    const PlaySoundResult first = manager.PlaySound("Door");
    const PlaySoundResult second = manager.PlaySound("Door");
    EXPECT_EQ(first.source->clip->name, "door1");
    EXPECT_EQ(second.source->clip->name, "door2");
    // Group 0.7, variation 0.5, bus 0.5 and master 0.9 multiply to 0.1575. The tolerance allows
    // for float rounding.
    EXPECT_NEAR(second.source->volume, 0.7f * 0.5f * 0.5f * 0.9f, 1e-5f);
    EXPECT_EQ(second.source->outputAudioMixerGroup.group, "Master");
    ASSERT_NE(manager.FindPlaylist("Menu"), nullptr);
    // The song's own name from the playlist is shown, not the clip's name, which is "theme".
    EXPECT_EQ(manager.FindPlaylist("Menu")->songs[0].displayName(), "Main theme");
}

TEST_F(AudioAssetsTest, WrongFieldsNameTheFileAndField) {
    assets.files["audio/bad.json"] =
        Json::parse(R"({"type": "SoundGroup", "fields": {"name": "Bad", "volume": "loud"}})");
    try {
        assets.LoadAsset("audio/bad.json");
        FAIL() << "a string volume must not load";
    } catch (const LoadError& e) {
        // The error must carry the path and the JSON key, so that whoever edits the data can find
        // the faulty value.
        EXPECT_EQ(e.file, "audio/bad.json");
        EXPECT_EQ(e.field, "volume");
    }
}

TEST_F(AudioAssetsTest, SourceFieldsReadFromAComponentRecord) {
    const ComponentType* type = registry.FindComponent("AudioSource");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> component = type->create();
    // The resolver goes in with the context because the record's clip is a path that has to become
    // a loaded asset.
    ReadContext context{"scene.json", "Radio", "", &assets};
    ReadFields(*type->fields, component.get(),
               Json::parse(R"({"clip": "audio/theme.json", "loop": true, "spatialBlend": 1, "volume": 0.4,
                               "rolloffMode": 1, "playOnAwake": false})"),
               context);
    // The cast is unchecked. It holds because the component was created by the type registered as
    // "AudioSource".
    const auto& source = static_cast<const AudioSource&>(*component);
    EXPECT_EQ(source.clip->name, "theme");
    EXPECT_TRUE(source.loop);
    // Enums are stored as numbers in the data: 1 is read as Linear.
    EXPECT_EQ(source.rolloffMode, AudioRolloffMode::Linear);
    EXPECT_FALSE(source.playOnAwake);
}

}  // namespace
}  // namespace Zundrel::Engine

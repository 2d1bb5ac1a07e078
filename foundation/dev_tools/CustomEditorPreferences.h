/*
 * Plain settings asset: accessors read and write public members, and DeclareFields ties those
 * members to field names. The setters check nothing and act on nothing else, so values can be set
 * in any order.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Scriptables {

// A designer's wish for editor play: start in a given scene with the player at a custom place. The game
// itself reads none of it.
class CustomEditorPreferences : public Engine::Asset {
public:
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    bool UseCustomSpawnPosition() const { return useCustomStartPosition; }
    void SetUseCustomSpawnPosition(bool value) { useCustomStartPosition = value; }
    void SetScene(const std::string& name) { sceneName = name; }
    Engine::Vector3 PlayerStartPosition() const { return playerStartPosition; }
    void SetPlayerStartPosition(const Engine::Vector3& value) { playerStartPosition = value; }
    Engine::Vector3 PlayerStartEulerAngles() const { return playerStartEulerAngles; }
    void SetPlayerStartEulerAngles(const Engine::Vector3& value) { playerStartEulerAngles = value; }

    // The strings are the field names seen by whatever visitor F is passed in. They are separate
    // from the accessor names: UseCustomSpawnPosition works on the field "useCustomStartPosition".
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("active", &CustomEditorPreferences::active);
        f.Field("useCustomStartPosition", &CustomEditorPreferences::useCustomStartPosition);
        f.Field("sceneName", &CustomEditorPreferences::sceneName);
        f.Field("playerStartPosition", &CustomEditorPreferences::playerStartPosition);
        f.Field("playerStartEulerAngles", &CustomEditorPreferences::playerStartEulerAngles);
    }

    // The two flags are independent: turning active off leaves the custom position and its flag as
    // they were. A new asset has both off, no scene name and zero vectors.
    bool active = false;
    bool useCustomStartPosition = false;
    std::string sceneName;
    Engine::Vector3 playerStartPosition{0.0f};
    Engine::Vector3 playerStartEulerAngles{0.0f};
};

}  // namespace Zundrel::Scriptables

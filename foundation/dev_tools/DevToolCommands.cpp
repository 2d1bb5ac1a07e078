/*
 * Maps command-line names to functions that run the scene tools or wipe the preference store, and
 * prints the results. RunDevTool looks the name up in a fixed table and calls the function with
 * the context. The scene commands gather their tool components from the world, let each do its
 * work, then print from the lists or transform it leaves behind. The preference command uses the
 * store alone. Exit codes are 0 for done, 1 for a preference store that is absent or cannot be
 * written, and 2 for an unknown name.
 */
#include "foundation/dev_tools/DevToolCommands.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/dev_tools/SceneArrangers.h"
#include "foundation/dev_tools/SceneFinders.h"
#include "foundation/dev_tools/ZundrelEditorHelper.h"

namespace Zundrel::Utils {

namespace {

// "Level/Props/Lamp": the object's place in its hierarchy.
std::string PathOf(const Engine::SceneObject* object) {
    // Callers pass null when an entry's reference no longer leads to an object, so a listing still
    // shows a line for it.
    if (object == nullptr) {
        return "(destroyed)";
    }
    std::string path = object->name;
    // Builds the path from the leaf upwards by putting each parent in front: "Lamp", "Props/Lamp",
    // "Level/Props/Lamp".
    for (const Engine::Transform* up = object->transform().parent(); up != nullptr; up = up->parent()) {
        path = up->Owner().name + "/" + path;
    }
    return path;
}

template <class T>
std::vector<T*> ToolsInScenes(DevToolContext& context, std::string_view command) {
    // The true asks for inactive objects too. With no tool found the caller's loop runs zero times
    // and the command still returns 0, so the printed line is the only sign of it.
    std::vector<T*> tools = context.world.FindObjectsOfType<T>(true);
    if (tools.empty()) {
        context.out << command << ": no component of this tool is in the loaded scenes\n";
    }
    return tools;
}

// The count is of matching materials, not renderers: a renderer with two matching materials is
// printed twice.
int FindShaders(DevToolContext& c) {
    for (auto* finder : ToolsInScenes<ShaderInMeshRenderersFinder>(c, "find-shaders")) {
        finder->FindShaders();
        c.out << PathOf(&finder->gameObject()) << ": " << finder->meshList.size()
              << " material(s) with shader '" << finder->shaderName << "'\n";
        for (const auto& entry : finder->meshList) {
            // The reference is tested before use, since gameObject() can be called only on a live
            // renderer.
            c.out << "  " << PathOf(entry.mesh ? &entry.mesh->gameObject() : nullptr) << "\n";
        }
    }
    return 0;
}

int FindTextures(DevToolContext& c) {
    for (auto* finder : ToolsInScenes<ShaderInMeshRenderersFinder>(c, "find-textures")) {
        finder->FindTextures();
        c.out << PathOf(&finder->gameObject()) << ": " << finder->texturesList.size() << " texture(s)\n";
        for (const auto& entry : finder->texturesList) {
            // texture needs no null test because FindTextures lists only materials that have a
            // main texture; obj does go through PathOf's null case.
            c.out << "  " << (entry.texture->path.empty() ? "(made at run time)" : entry.texture->path)
                  << " first on " << PathOf(entry.obj.Get()) << "\n";
        }
    }
    return 0;
}

int FindTriggerColliders(DevToolContext& c) {
    for (auto* finder : ToolsInScenes<TriggerCollidersFinder>(c, "find-trigger-colliders")) {
        // Despite its name this call searches for trigger colliders. A finder with no parentToFind
        // logs an error and is printed here with a count of 0.
        finder->FindStaticMeshes();
        c.out << PathOf(&finder->gameObject()) << ": " << finder->collidersFound.size()
              << " trigger collider(s) on selectables\n";
        for (const auto& entry : finder->collidersFound) {
            c.out << "  " << PathOf(entry.collider ? &entry.collider->gameObject() : nullptr) << "\n";
        }
    }
    return 0;
}

int FindNonStaticMeshes(DevToolContext& c) {
    for (auto* finder : ToolsInScenes<StaticMeshFinder>(c, "find-non-static-meshes")) {
        // As with the trigger search, a finder without a parent object shows 0, so a zero needs
        // checking against the log.
        finder->FindStaticMeshes();
        c.out << PathOf(&finder->gameObject()) << ": " << finder->nonStaticMeshes.size()
              << " mesh renderer(s) not marked static\n";
        for (const auto& entry : finder->nonStaticMeshes) {
            c.out << "  " << PathOf(entry.mesh ? &entry.mesh->gameObject() : nullptr) << "\n";
        }
    }
    return 0;
}

int SetPositionToZero(DevToolContext& c) {
    for (auto* gizmo : ToolsInScenes<DrawCubeGizmo>(c, "set-position-to-zero")) {
        // Running this twice is harmless to the boxes: the second time the position is zero, so
        // nothing is added to their centres.
        gizmo->SetPositionToZero();
        c.out << PathOf(&gizmo->gameObject()) << ": moved to the origin, its boxes kept in place\n";
    }
    return 0;
}

int MoveObjects(DevToolContext& c) {
    for (auto* mover : ToolsInScenes<MoveObjectsEditor>(c, "move-objects")) {
        // Unlike the move to the origin, this adds up: each run shifts the object by minus
        // moveVector again. The position is read afterwards so that the printed one is the new
        // one.
        mover->MoveObjectsVector();
        const Engine::Vector3 p = mover->transform().position();
        c.out << PathOf(&mover->gameObject()) << ": now at (" << p.x << ", " << p.y << ", " << p.z << ")\n";
    }
    return 0;
}

int DeletePrefs(DevToolContext& c) {
    // The context may carry no store, so this must come before the dereference below.
    if (c.preferences == nullptr) {
        c.out << "delete-prefs: no preference store is open; nothing was deleted\n";
        return 1;
    }
    const ZundrelEditorHelper::DeletePrefsOutcome outcome = ZundrelEditorHelper::DeletePrefs(*c.preferences);
    c.out << "delete-prefs: every entry of " << c.preferences->File().string()
          << " was deleted (settings, progress, hints, age gate, preference-store saves).\n"
          << "delete-prefs: the save cipher's per-install key was kept: it lives in its own owner-only file "
             "in the "
             "data directory, so the saved files stay readable.\n";
    if (outcome.keptLegacyKeyEntry) {
        c.out << "delete-prefs: an older copy of that key in the preference store was kept as well.\n";
    }
    // The outcome's write result decides the exit code, so a script can tell a wipe that did not
    // reach the disk from a finished one.
    if (!outcome.saved) {
        c.out << "delete-prefs: the emptied store could not be written: " << outcome.saved.Error() << "\n";
        return 1;
    }
    return 0;
}

// Table order is the order of the printed help. The scene commands repeat their name as a literal
// when they call ToolsInScenes, so a rename has to be made in both places.
constexpr DevToolCommand kCommands[] = {
    {"find-shaders", "ShaderInMeshRenderersFinder.FindShaders: renderers whose materials use shaderName",
     &FindShaders},
    {"find-textures",
     "ShaderInMeshRenderersFinder.FindTextures: each main texture once, with its first object",
     &FindTextures},
    {"find-trigger-colliders", "TriggerCollidersFinder.FindStaticMeshes: trigger colliders on selectables",
     &FindTriggerColliders},
    {"find-non-static-meshes", "StaticMeshFinder.FindStaticMeshes: mesh renderers not marked static",
     &FindNonStaticMeshes},
    {"set-position-to-zero", "DrawCubeGizmo.SetPositionToZero: objects to the origin, boxes kept in place",
     &SetPositionToZero},
    {"move-objects", "MoveObjectsEditor.MoveObjectsVector: objects moved by minus moveVector", &MoveObjects},
    {"delete-prefs", "ZundrelEditorHelper.DeletePrefs: wipes the preference store (the save key is kept)",
     &DeletePrefs},
};

}  // namespace

// The table has static storage, so this span, and the pointers from FindDevToolCommand, stay valid
// for the whole run.
std::span<const DevToolCommand> DevToolCommands() {
    return kCommands;
}

const DevToolCommand* FindDevToolCommand(std::string_view name) {
    for (const DevToolCommand& command : kCommands) {
        // The match is exact and case-sensitive: "Find-Shaders" is unknown.
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

int RunDevTool(std::string_view name, DevToolContext& context) {
    if (const DevToolCommand* command = FindDevToolCommand(name)) {
        // The tool's own exit code is passed on unchanged.
        return command->run(context);
    }
    context.out << "unknown developer tool '" << name << "'; the tools are:\n";
    for (const DevToolCommand& command : kCommands) {
        context.out << "  " << command.name << "  " << command.help << "\n";
    }
    return 2;
}

}  // namespace Zundrel::Utils

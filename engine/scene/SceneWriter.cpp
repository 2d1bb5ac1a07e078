#include <typeinfo>
#include <unordered_map>

#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"

namespace Zundrel::Engine {

WrittenTree WriteObjectTree(const SceneObject& root, const TypeRegistry& types) {
    WrittenTree out;
    std::vector<const SceneObject*> order;
    std::unordered_map<const SceneObject*, int64_t> ids;
    std::vector<const SceneObject*> stack{&root};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        ids.emplace(o, static_cast<int64_t>(order.size()));
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->Owner());
        }
    }

    WriteContext context;
    int64_t nextExternal = static_cast<int64_t>(order.size()) + 1;
    std::unordered_map<const SceneObject*, int64_t> externalIds;
    context.objectId = [&](const SceneObject& target) -> int64_t {
        if (const auto it = ids.find(&target); it != ids.end()) {
            return it->second;
        }
        const auto [it, added] = externalIds.emplace(&target, nextExternal);
        if (added) {
            out.externals.emplace(nextExternal++, const_cast<SceneObject*>(&target));
        }
        return it->second;
    };

    Json objects = Json::array();
    for (const SceneObject* o : order) {
        Json entry = Json::object();
        entry["id"] = ids[o];
        entry["name"] = o->name;
        entry["tag"] = o->tag;
        entry["layer"] = o->layer();
        entry["active"] = o->activeSelf();
        entry["static"] = o->isStatic;
        if (o != &root) {
            entry["parent"] = ids[o->ParentObject()];
        }
        const Transform& t = o->transform();
        FieldCodec<Vector3>::Write(t.localPosition(), entry["position"], context);
        // As a quaternion: exact, where Euler angles would round.
        const Quaternion q = t.localRotation();
        entry["rotation"] = Json::array({q.x, q.y, q.z, q.w});
        FieldCodec<Vector3>::Write(t.localScale(), entry["scale"], context);
        Json components = Json::array();
        for (const auto& c : o->components()) {
            const Component& component = *c;
            if (component.IsBeingDestroyed()) {
                continue;
            }
            const ComponentType* type = types.FindComponent(std::type_index(typeid(component)));
            if (type == nullptr) {
                Log::Warning("copy of '" + root.name + "': " + Detail::TypeName(typeid(component)) + " on '" +
                             o->name + "' is not a registered component type and is left out");
                continue;
            }
            Json fields = Json::object();
            WriteFields(*type->fields, dynamic_cast<const void*>(&component), fields, context);
            components.push_back(
                {{"type", type->name}, {"enabled", component.enabled()}, {"fields", std::move(fields)}});
        }
        entry["components"] = std::move(components);
        objects.push_back(std::move(entry));
    }
    out.document = Json{{"objects", std::move(objects)}};
    return out;
}

}  // namespace Zundrel::Engine

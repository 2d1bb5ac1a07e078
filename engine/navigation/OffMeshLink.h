#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavArea.h"

namespace Zundrel::Engine {

// A connection between two points of the mesh that no walkable surface joins: a ladder, a climb, a
// teleport pair. Each end is an object's position, or a point in this object's space when no object is
// set; both must lie on the mesh (within the agent's step height). The fields may be changed at run time:
// the mesh follows within a frame. Area Not Walkable (1) or activated false closes the link.
class OffMeshLink : public Component {
public:
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    Vector3 startPoint{0.0f};  // used when startTransform is not set
    Vector3 endPoint{0.0f, 0.0f, 1.0f};
    bool biDirectional = true;
    int area = kNavAreaWalkable;
    float costOverride = -1.0f;  // cost per metre instead of the area's; negative: the area's
    bool activated = true;
    bool autoUpdatePositions = false;  // follow the ends when they move (else they are read when enabled)

    Vector3 StartPosition() const;
    Vector3 EndPosition() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("startTransform", &OffMeshLink::startTransform);
        f.Field("endTransform", &OffMeshLink::endTransform);
        f.Field("startPoint", &OffMeshLink::startPoint);
        f.Field("endPoint", &OffMeshLink::endPoint);
        f.Field("biDirectional", &OffMeshLink::biDirectional);
        f.Field("area", &OffMeshLink::area);
        f.Field("costOverride", &OffMeshLink::costOverride);
        f.Field("activated", &OffMeshLink::activated);
        f.Field("autoUpdatePositions", &OffMeshLink::autoUpdatePositions);
    }
};

}  // namespace Zundrel::Engine

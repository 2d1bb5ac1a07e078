#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zundrel::Utils {

// One solid cube an editor draws.
struct GizmoCube {
    Engine::Vector3 center{0.0f};
    Engine::Vector3 size{1.0f};
    Engine::Color color;
};

// Shows the box colliders of its object as solid cubes in the editor (always, or while selected), and can
// move the object to the origin while its boxes stay where they are in the world.
class DrawCubeGizmo final : public Engine::Component {
public:
    Engine::Color gizmoColor;
    bool showGizmosAlways = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gizmoColor", &DrawCubeGizmo::gizmoColor);
        f.Field("showGizmosAlways", &DrawCubeGizmo::showGizmosAlways);
    }

    // The cubes to draw now: one per box collider when showGizmosAlways is set or the object is selected.
    void OnDrawGizmos(bool selected, std::vector<GizmoCube>& out) const;
    // The same cubes, whatever the settings (the zone graph's drawing asks for them).
    void DrawGizmoExternal(std::vector<GizmoCube>& out) const;
    // Adds the object's world position to each box's centre, then moves the object to the origin.
    void SetPositionToZero();
};

// Moves its object by the opposite of moveVector.
class MoveObjectsEditor final : public Engine::Component {
public:
    Engine::Vector3 moveVector{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("moveVector", &MoveObjectsEditor::moveVector);
    }

    void MoveObjectsVector();
};

// An empty component.
class SetDataTest final : public Engine::Component {};

}  // namespace Zundrel::Utils

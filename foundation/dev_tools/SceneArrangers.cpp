/*
 * Draws box colliders as cubes and shifts objects, working on the component's own transform and
 * boxes.
 */
#include "foundation/dev_tools/SceneArrangers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Zundrel::Utils {

void DrawCubeGizmo::OnDrawGizmos(bool selected, std::vector<GizmoCube>& out) const {
    if (showGizmosAlways || selected) {
        DrawGizmoExternal(out);
    }
}

void DrawCubeGizmo::DrawGizmoExternal(std::vector<GizmoCube>& out) const {
    // Centred at the object's world position plus the box's centre; rotation and scale are not applied.
    const Engine::Vector3 position = transform().position();
    for (const Engine::BoxCollider* box : gameObject().GetComponents<Engine::BoxCollider>()) {
        out.push_back({position + box->center, box->size, gizmoColor});
    }
}

void DrawCubeGizmo::SetPositionToZero() {
    // Copied before anything moves. With the object at x = 2 and a box centre at x = 1 the cube is
    // at 3; afterwards the centre is 3, the object is at 0, and the cube is still at 3.
    const Engine::Vector3 position = transform().position();
    for (Engine::BoxCollider* box : gameObject().GetComponents<Engine::BoxCollider>()) {
        box->center += position;
    }
    transform().SetPosition(Engine::Vector3(0.0f));
}

void MoveObjectsEditor::MoveObjectsVector() {
    // Subtracts: from x = 5 with moveVector x = 2 the object goes to 3.
    transform().SetPosition(transform().position() - moveVector);
}

}  // namespace Zundrel::Utils

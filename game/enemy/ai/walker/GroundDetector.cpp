/*
 * Turns step events into 3D sounds: each one casts a ray below the character, keeps the tag of
 * what it hits and picks the sound from that tag. Controller hits write the same tag, which serves
 * when the ray finds nothing.
 */
#include "game/enemy/ai/walker/GroundDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Zundrel::Game::Character {

void GroundDetector::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
    if (hit.collider == nullptr) {
        return;
    }
    lastColliderName_ = hit.collider->gameObject().name;
    lastSurface_ = hit.collider->tag();
}

void GroundDetector::ReadSurfaceBelow() {
    // Cast along the character's own down axis, not the world's. A miss keeps the last tag, so a
    // step over a gap sounds like the surface before it.
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), transform().position(), -transform().up());
    if (hit) {
        lastSurface_ = hit.collider->tag();
    }
}

void GroundDetector::OnStep() {
    ReadSurfaceBelow();
    if (lastSurface_ == "CarpetSurface") {
        Play(carpetStep);
    } else if (lastSurface_ == "TrashSurface") {
        Play(trashStep);
    } else if (lastSurface_ == "CementSurface") {
        Play(cementStep);
    } else if (lastSurface_ == "TileSurface") {
        Play(tileStep);
    } else if (lastSurface_ == "MetallicSurface") {
        Play(metalStep);
    }
}

void GroundDetector::OnCrawlStep() {
    ReadSurfaceBelow();
    // Before any surface has been read the tag is empty, which gives the normal crawl, whereas
    // OnStep stays silent.
    Play(lastSurface_ == "MetallicSurface" ? crouchMetalStep : crouchNormalStep);
}

void GroundDetector::Play(const std::string& soundName) {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(soundName, transform());
    }
}

}  // namespace Zundrel::Game::Character

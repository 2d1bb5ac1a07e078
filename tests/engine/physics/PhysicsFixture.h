/*
 * Gives physics tests a world, a frame loop and a physics world wired together, with helpers that
 * build objects in code. Steps drives the loop, which runs the physics installed in it, and
 * loggers added by Listen append what their objects hear to one shared list, in order of arrival.
 * Tests read that list to check both what was raised and in which order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine::PhysicsTest {

// Serves as both the fixed step and the frame time passed to the loop, so that one Step call means
// one physics step at normal time scale.
inline constexpr float kStep = 0.02f;

// Writes every trigger and collision callback its object receives as "<object>:<Event>:<other>".
class ContactLog : public Component {
public:
    // Not owned. While it is null, callbacks are received but not written.
    std::vector<std::string>* log = nullptr;
    // Set on enter only, so later stays and exits leave the impact data as it was.
    Collision lastCollision;

    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        lastCollision = c;
        Write("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Write("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Write("CollisionExit", *c.collider); }

private:
    void Write(const char* event, Collider& other) {
        if (log != nullptr) {
            log->push_back(gameObject().name + ":" + event + ":" + other.gameObject().name);
        }
    }
};

// A world with a physics world in its frame loop; objects are made in code.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        world.clock.fixedDeltaTime = kStep;
        physics.Install(loop);
    }

    SceneObject& Object(const std::string& name, const Vector3& position, SceneObject* parent = nullptr) {
        SceneObject& o = world.CreateObject(name, parent);
        // Set after parenting, so the position is in world space even for a child.
        o.transform().SetPosition(position);
        return o;
    }
    SceneObject& Box(const std::string& name, const Vector3& position, const Vector3& size,
                     bool trigger = false) {
        SceneObject& o = Object(name, position);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        // Size and trigger flag are set after the component was added; syncing here lets a query
        // see them with no step.
        physics.SyncTransforms();
        return o;
    }
    SceneObject& Ball(const std::string& name, const Vector3& position, float radius, bool trigger = false) {
        SceneObject& o = Object(name, position);
        auto& s = o.AddComponent<SphereCollider>();
        s.radius = radius;
        s.isTrigger = trigger;
        physics.SyncTransforms();
        return o;
    }
    // A 20 x 1 x 20 floor whose top is at y = 0.
    SceneObject& Floor() { return Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}); }
    Rigidbody& Body(SceneObject& o, bool kinematic = false) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.isKinematic = kinematic;
        return rb;
    }
    ContactLog& Listen(SceneObject& o) {
        auto& l = o.AddComponent<ContactLog>();
        l.log = &events;
        return l;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kStep);
        }
    }

    // Must be declared before the loop and the physics world, which are built from it in
    // declaration order.
    World world;
    FrameLoop loop{world};
    PhysicsWorld physics{world};
    std::vector<std::string> events;
};

}  // namespace Zundrel::Engine::PhysicsTest

/*
 * Follows an InterfaceRef through the destruction of its target, for an interface implemented by a
 * component and for one implemented by a plain object. A component target makes the reference read
 * null once the component is gone; a plain object has no owning component, so the reference keeps
 * returning the pointer and the object must outlive it.
 */
#include "engine/core/InterfaceRef.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace Zundrel::Engine {
namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

// The interface is the second base, so its pointer is not the component's address.
class GreeterComponent : public Component, public IGreeter {
public:
    int Greet() const override { return 7; }
};

class PlainGreeter : public IGreeter {
public:
    int Greet() const override { return 3; }
};

TEST(InterfaceRefTest, ComponentTargetReadsNullOnceItsComponentIsDestroyed) {
    World world;
    SceneObject& object = world.CreateObject("greeter");
    auto& component = object.AddComponent<GreeterComponent>();
    IGreeter* greeter = object.GetComponent<IGreeter>();
    // Makes sure the two addresses really differ, so that the checks below cover a pointer that is
    // offset from its component.
    ASSERT_NE(static_cast<void*>(greeter), static_cast<void*>(&component));
    EXPECT_EQ(ComponentOf(greeter), &component);

    InterfaceRef<IGreeter> ref = greeter;
    // Taken before the destruction, so the loop below shows that a copy follows the component's
    // life by itself.
    const InterfaceRef<IGreeter> copy = ref;
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref == greeter);
    EXPECT_EQ(ref->Greet(), 7);
    EXPECT_EQ(ref.Owner(), &component);

    world.DestroyImmediate(object);
    const InterfaceRef<IGreeter>* held[] = {&ref, &copy};
    for (const InterfaceRef<IGreeter>* each : held) {
        EXPECT_FALSE(*each);
        EXPECT_EQ(each->Get(), nullptr);
        EXPECT_EQ(each->Owner(), nullptr);
    }
}

TEST(InterfaceRefTest, PlainObjectLivesForTheRunAndResetRetargets) {
    PlainGreeter plain;
    EXPECT_EQ(ComponentOf<IGreeter>(&plain), nullptr);
    EXPECT_EQ(ComponentOf<IGreeter>(nullptr), nullptr);

    InterfaceRef<IGreeter> ref = &plain;
    EXPECT_EQ(ref.Get(), &plain);
    // A null owner does not mean an empty reference: Get still returns the plain object.
    EXPECT_EQ(ref.Owner(), nullptr);

    // Retargeted from a destroyed component to a plain object, it reads the new one.
    World world;
    SceneObject& object = world.CreateObject("greeter");
    ref.Reset(&object.AddComponent<GreeterComponent>());
    EXPECT_TRUE(ref);
    world.DestroyImmediate(object);
    EXPECT_FALSE(ref);
    // The reference reads null at this point because its component died; a new target must not
    // inherit that state.
    ref.Reset(&plain);
    EXPECT_EQ(ref->Greet(), 3);
    ref.Reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

}  // namespace
}  // namespace Zundrel::Engine

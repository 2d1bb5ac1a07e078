#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Engine {

// A cart that rides along a rail. Callers only read and write its speed, as often as each frame; how it
// follows its rail is the cart's own business.
class RailCart : public Component {
public:
    // Metres per second along the rail; negative rides backwards.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float metresPerSecond) = 0;
};

// The engine's cart: rides its object along the polyline through its points at its speed, facing the way
// it goes. A looped rail closes back to its first point; an open one holds the cart at either end.
class RailPathCart final : public RailCart {
public:
    std::vector<Ref<SceneObject>> points;
    bool looped = false;
    float speed = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("points", &RailPathCart::points);
        f.Field("looped", &RailPathCart::looped);
        f.Field("speed", &RailPathCart::speed);
    }

    float Speed() const override { return speed; }
    void SetSpeed(float metresPerSecond) override { speed = metresPerSecond; }
    // Metres from the first point along the rail.
    float Travelled() const { return travelled_; }

    // Puts the cart on its first point.
    void Start() override;
    void Update() override;

private:
    // Fills `length` with the rail's length; false when it has fewer than two points.
    bool Length(float& length) const;
    void Place();

    float travelled_ = 0.0f;
};

}  // namespace Zundrel::Engine

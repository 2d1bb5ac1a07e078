// A world in static storage made before any object existed: it is destroyed after every static the
// engine made since, and its objects must still release their handles then. Exits 0 or crashes.
#include <memory>

#include "engine/core/World.h"

namespace {

std::unique_ptr<Zundrel::Engine::World> world;

}  // namespace

int main() {
    world = std::make_unique<Zundrel::Engine::World>();
    for (int i = 0; i < 100; ++i) {
        world->CreateObject("Kept");
    }
    return 0;
}
